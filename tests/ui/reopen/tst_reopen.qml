import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import OVConstants
import RERar

// A popup that closes leaves the window with everything in it, and opening it again brings the
// same items back. Each case opens and closes one popup many times and reads an outline pixel of
// a box inside it at every opening.
Item {
    id: root
    width: 600
    height: 540

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    // A popup whose own background is a box.
    Component {
        id: boxPopup
        T.Popup {
            readonly property Item box: background
            x: 40
            y: 40
            width: 200
            height: 120
            background: Box {
                borderWidth: 2
                borderColor: "#ff0000"
                color: "#ffffff"
                radius: 4
                roundedCornerTopLeft: true
                roundedCornerBottomRight: true
            }
        }
    }

    // A combo box's list: the list's frame is a box.
    Component {
        id: comboList
        ComboBox {
            x: 40
            y: 40
            model: ["First", "Second", "Third"]
            readonly property T.Popup target: popup
            readonly property Item box: popup.background.children[0]
        }
    }

    // A combo box in a popup, as in a file dialog's type filter: the combo box's face is a box.
    Component {
        id: comboInPopup
        T.Popup {
            x: 40
            y: 40
            width: 300
            height: 100
            padding: 20
            readonly property Item box: combo.background.children[0]
            contentItem: Item {
                ComboBox {
                    id: combo
                    model: ["Text files (*.txt)", "All files (*)"]
                }
            }
        }
    }

    Component {
        id: plainBox
        Box {
            width: 100
            height: 50
            roundedCornerTopLeft: true
        }
    }

    TestCase {
        name: "Reopen"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        // The middle of the box's left side, in the window.
        function leftSide(box) {
            return box.mapToItem(root, 0, Math.floor(box.height / 2))
        }

        function colourAt(p) {
            const image = grabImage(root)
            return Qt.rgba(image.red(p.x, p.y) / 255, image.green(p.x, p.y) / 255, image.blue(p.x, p.y) / 255, 1)
        }

        function near(a, b) {
            return Math.abs(a.r - b.r) < 0.1 && Math.abs(a.g - b.g) < 0.1 && Math.abs(a.b - b.b) < 0.1
        }

        function test_outlineAtEveryOpening_data() {
            return [
                { tag: "popup framed by a box", component: boxPopup, line: "#ff0000" },
                { tag: "combo box list", component: comboList, line: OVColours.black },
                { tag: "combo box in a popup", component: comboInPopup, line: OVColours.black }
            ]
        }

        function test_outlineAtEveryOpening(data) {
            const made = createTemporaryObject(data.component, root)
            verify(made)
            const popup = made.target !== undefined ? made.target : made
            const line = Qt.color(data.line)
            for (let opening = 1; opening <= 30; ++opening) {
                popup.open()
                tryCompare(popup, "opened", true)
                const box = made.box
                verify(box.Window.window !== null, "opening " + opening)
                const p = leftSide(box)
                const seen = colourAt(p)
                verify(near(seen, line), "opening " + opening + ": " + seen + ", expected " + line)
                popup.close()
                tryCompare(popup, "visible", false)
                // Gone from the window, and from its picture.
                compare(box.Window.window, null, "closing " + opening)
                verify(!near(colourAt(p), line), "closing " + opening)
            }
        }

        // Out of the window the box holds no outline; back in it, a new one drawing the same.
        function test_outlineMadeAnewOnReturn() {
            const box = createTemporaryObject(plainBox, root)
            const first = box.background.item
            verify(first)
            const path = first.data[0].pathElements[0].path
            box.parent = null
            compare(box.background.item, null)
            box.parent = root
            const second = box.background.item
            verify(second)
            verify(second !== first)
            compare(second.data[0].pathElements[0].path, path)
            compare([second.width, second.height], [100, 50])
        }
    }
}
