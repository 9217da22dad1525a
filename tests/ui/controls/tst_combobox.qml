import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 600
    height: 540

    ListModel {
        id: heads
        ListElement { name: "Head A"; code: 1 }
        ListElement { name: "Head B"; code: 2 }
        ListElement { code: 3 }
    }

    Component {
        id: comboComponent
        ComboBox {
            x: 20
            y: 20
            model: ["First", "Second", "", "Fourth"]
        }
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function make(props) {
            const combo = createTemporaryObject(comboComponent, root, props || {})
            verify(combo)
            return combo
        }

        function openList(combo) {
            combo.popup.open()
            tryCompare(combo.popup, "opened", true)
            const list = combo.popup.contentItem
            tryVerify(() => list.count === combo.count)
            waitForRendering(list) // rows are placed when the window polishes
            return list
        }

        function rows(combo) {
            const list = openList(combo)
            const result = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                verify(row, "row " + i)
                result.push(row)
            }
            return result
        }

        function test_implicitSize() {
            const combo = make()
            compare(combo.implicitWidth, 200)
            compare(combo.implicitHeight, 40)
            compare(combo.rightPadding, 18)
            compare(combo.leftPadding, 0)
            compare(combo.indicator.x, 200 - 36)
            compare(combo.indicator.y, 11)
            compare(combo.contentItem.leftPadding, 12)
            compare(combo.contentItem.rightPadding, 1)
            compare(combo.contentItem.enabled, false)
            compare(combo.displayText, "First")
        }

        function test_rowText_data() {
            return [
                { tag: "texts", model: ["a", "b"], role: "", texts: ["a", "b"] },
                { tag: "objects by role", model: [{ name: "x" }, { name: "y" }, { other: 1 }], role: "name", texts: ["x", "y", ""] },
                { tag: "list model by role", model: heads, role: "name", texts: ["Head A", "Head B", ""] },
                { tag: "numbers by role", model: heads, role: "code", texts: ["1", "2", "3"] }
            ]
        }

        function test_rowText(data) {
            const combo = make({ model: data.model, textRole: data.role })
            const found = rows(combo).map(r => r.text)
            compare(found, data.texts)
            compare(combo.displayText, data.texts[0])
        }

        function test_ticks_data() {
            return [
                { tag: "defaults: first row and empty rows", text: "", index: 0, ticked: [true, false, true, false] },
                { tag: "by text and index at once", text: "Fourth", index: 1, ticked: [false, true, false, true] },
                { tag: "by text only", text: "Second", index: -1, ticked: [false, true, false, false] }
            ]
        }

        function test_ticks(data) {
            const combo = make({ itemSelectedText: data.text, itemSelectedIndex: data.index })
            const all = rows(combo)
            compare(all.map(r => r.checked), data.ticked)
            for (const row of all) {
                const tick = findChild(row, "tick")
                compare(tick.visible, row.checked)
                compare(row.background.color, OVColours.addOpacity(OVColours.primary,
                        row.checked ? 1 : row.highlighted ? 0.13 : 0.04))
            }
        }

        function test_popupGeometry() {
            const combo = make()
            const list = openList(combo)
            compare(combo.popup.y, combo.height - 1)
            compare(combo.popup.width, combo.width)
            compare([combo.popup.leftPadding, combo.popup.topPadding], [9, 9])
            compare(list.spacing, 4)
            tryCompare(combo.popup, "height", list.contentHeight + 18)
            // Box and list read as one outline while the list is open.
            const box = combo.background.children[0]
            compare(box.roundedCornerBottomLeft, false)
            compare(box.roundedCornerTopLeft, true)
            combo.popup.close()
            tryCompare(combo.popup, "opened", false)
            compare(box.roundedCornerBottomLeft, true)
        }

        function test_longListIsCut() {
            const many = []
            for (let i = 0; i < 40; ++i)
                many.push("Item " + i)
            const combo = make({ model: many })
            openList(combo)
            tryCompare(combo.popup, "height", combo.Window.height - 12)
            verify(combo.popup.contentItem.contentHeight > combo.popup.height)
        }

        function test_clickSelectsRow() {
            const combo = make()
            const all = rows(combo)
            // Clicked through the window, where the list lies over the rest.
            const at = all[3].mapToItem(root, all[3].width / 2, all[3].height / 2)
            mouseClick(root, at.x, at.y)
            tryCompare(combo.popup, "visible", false)
            compare(combo.currentIndex, 3)
            compare(combo.displayText, "Fourth")
        }

        function test_chevronStates() {
            const combo = make()
            compare(combo.state, "default")
            compare(combo.indicatorIconOpacity, 1)
            combo.enabled = false
            compare(combo.state, "disabled")
            // Fades over 300 ms.
            verify(combo.indicatorIconOpacity > 0.15)
            tryVerify(() => Math.abs(combo.indicatorIconOpacity - 0.15) < 1e-6, 2000)
            compare(combo.indicator.svgOpacity, combo.indicatorIconOpacity)
            combo.enabled = true
            tryVerify(() => combo.indicatorIconOpacity === 1, 2000)

            combo.popup.open()
            tryCompare(combo, "state", "down")
            tryCompare(combo, "indicatorIconRotation", 180)
            tryCompare(combo, "indicatorIconOpacity", 1)
            compare(combo.indicator.rotation, 180)
            combo.popup.close()
            tryCompare(combo, "state", "default")
            tryCompare(combo, "indicatorIconRotation", 0)
        }

        function test_disabledAtCreation() {
            const combo = make({ enabled: false })
            tryVerify(() => Math.abs(combo.indicatorIconOpacity - 0.15) < 1e-6, 2000)
        }

        function test_editableField() {
            const combo = make({ editable: true })
            verify(combo.contentItem.enabled)
            verify(combo.contentItem.background.visible)
            compare(combo.contentItem.background.border.width, 1)
            compare(combo.contentItem.background.border.color, OVColours.black)
            combo.flat = true
            compare(combo.contentItem.background.visible, false)
        }

        function test_flatDrawsNoBox() {
            const combo = make({ flat: true })
            const box = combo.background.children[0]
            compare(box.visible, false)
            combo.popup.open()
            tryVerify(() => box.visible)
        }

        function test_mirrored() {
            const combo = make()
            combo.LayoutMirroring.enabled = true
            compare(combo.leftPadding, 18)
            compare(combo.rightPadding, 0)
            compare(combo.indicator.x, 18)
            compare(combo.contentItem.rightPadding, 12)
            compare(combo.contentItem.leftPadding, 1)
        }
    }
}
