import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import OVConstants
import RERar

// Renders the fault tile, the tab frame and both popups under a real X server, checks the
// tile's shadow and the dimming in a real window and writes the gallery.
Item {
    id: root
    width: 960
    height: 540

    Component {
        id: faultWindow
        Window {
            id: win
            visible: true
            color: OVColours.paleBackgroundBlue
            property alias column: column

            ColumnLayout {
                id: column
                x: OVSpacing.getHorizontalProportion(40, win.width)
                y: OVSpacing.getVerticalProportion(30, win.height)
                width: OVSpacing.getHorizontalProportion(OVSpacing.faultListWidth, win.width)
                spacing: OVSpacing.getVerticalProportion(OVSpacing.interactiveListSpacing, win.height) + 6

                FaultButton {
                    objectName: "tileDefault"
                    Layout.fillWidth: true
                    name: "Overvoltage"
                }
                FaultButton {
                    objectName: "tileFault"
                    Layout.fillWidth: true
                    name: "Undervoltage"
                    checked: true
                }
                FaultButton {
                    objectName: "tileWarning"
                    Layout.fillWidth: true
                    name: "Overcurrent"
                    checked: true
                    faultTypeIsSevere: false
                }
                FaultButton {
                    objectName: "tileDisabled"
                    Layout.fillWidth: true
                    name: "Software"
                    enabled: false
                }
                FaultButton {
                    objectName: "tileDisabledActive"
                    Layout.fillWidth: true
                    name: "Stall"
                    enabled: false
                    checked: true
                }
                FaultButton {
                    objectName: "tileTitle"
                    Layout.fillWidth: true
                    title: "Motor"
                    name: "Over temperature of the motor windings, reported by the drive"
                }
                FaultButton {
                    objectName: "tileNoIcon"
                    Layout.fillWidth: true
                    name: "Hardware"
                    iconSource: ""
                }
            }
        }
    }

    Component {
        id: tabsWindow
        Window {
            id: win
            visible: true
            color: OVColours.white
            property alias tabs: tabs

            Tabs {
                id: tabs
                anchors.fill: parent
                anchors.margins: OVSpacing.getHorizontalProportion(20, win.width)
                tabTitles: ["Control", "Setup", "Maintenance"]
                warningCircles: [2]

                Repeater {
                    model: 3
                    Item {
                        required property int index
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Text {
                            anchors.centerIn: parent
                            text: "Page " + (parent.index + 1)
                            font.pixelSize: 16
                            color: OVColours.black
                        }
                    }
                }
            }
        }
    }

    Component {
        id: popupWindow
        Window {
            id: win
            visible: true
            color: OVColours.white
            property alias dialog: dialog
            property alias overlay: overlay
            property alias snackbar: snackbar
            property alias opener: opener

            Button {
                id: opener
                x: 40
                y: 40
                text: "Clear log"
            }

            Text {
                x: 40
                y: 120
                width: win.width - 80
                wrapMode: Text.WordWrap
                text: "Something behind the popup, dimmed while it shows."
                font.pixelSize: 16
                color: OVColours.black
            }

            ModalOverlay {
                id: dialog
                isDialog: true
                title: "Warning"
                iconSrc: OVIcons.warningCircle
                iconColour: OVColours.orange

                ColumnLayout {
                    Layout.preferredWidth: dialog.width - dialog.leftPadding - dialog.rightPadding
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "This will clear the pump log."
                        font.pixelSize: 12
                        color: OVColours.black
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Button { text: "Cancel" }
                        Item { Layout.fillWidth: true }
                        Button { text: "Continue" }
                    }
                }
            }

            ModalOverlay {
                id: overlay
                title: "About"

                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    GradientBox {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    GradientBox {
                        title: "End user licence agreement"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }

            Snackbar {
                id: snackbar
                text: "Applied & Restarting"
                iconSrc: OVIcons.tickCircle
            }
        }
    }

    TestCase {
        id: testCase
        name: "PopupsGallery"
        when: windowShown

        readonly property var sizes: [[960, 540], [1920, 1080]]

        function init() {
            failOnWarning(/Binding loop/)
        }

        // grabImage renders the window itself; waiting for a frame that nothing asks for only times out.
        function save(win, name) {
            TestRig.saveImage(grabImage(win.contentItem), name + "-" + win.width + "x" + win.height)
        }

        function makeWindow(component, size) {
            const win = createTemporaryObject(component, testCase, { width: size[0], height: size[1] })
            verify(win)
            tryCompare(win, "active", true)
            waitForRendering(win.contentItem)
            return win
        }

        // The inactive tile casts a shadow 3 px downwards; the other looks cast none.
        function test_faultTileShadow() {
            const win = makeWindow(faultWindow, sizes[0])
            function darknessBelow(name) {
                const tile = findChild(win.column, name)
                const image = grabImage(win.contentItem)
                const p = tile.mapToItem(null, tile.width / 2, tile.height + 2)
                const c = image.pixel(Math.round(p.x), Math.round(p.y))
                return 1 - (c.r + c.g + c.b) / 3
            }
            const backdrop = 1 - (Qt.color(OVColours.paleBackgroundBlue).r + Qt.color(OVColours.paleBackgroundBlue).g
                                  + Qt.color(OVColours.paleBackgroundBlue).b) / 3
            verify(darknessBelow("tileDefault") > backdrop + 0.02, "shadow under the inactive tile")
            fuzzyCompare(darknessBelow("tileFault"), backdrop, 0.01)
            fuzzyCompare(darknessBelow("tileDisabled"), backdrop, 0.01)
        }

        function test_faultTiles() {
            for (const size of sizes) {
                const win = makeWindow(faultWindow, size)
                save(win, "faultbutton")
                win.destroy()
            }
        }

        function test_tabs() {
            for (const size of sizes) {
                const win = makeWindow(tabsWindow, size)
                for (let i = 0; i < 3; ++i) {
                    win.tabs.activeIndex = i
                    save(win, "tabs-active" + i)
                }
                win.tabs.border = false
                win.tabs.activeIndex = 0
                save(win, "tabs-noborder")
                win.destroy()
            }
        }

        function test_popups() {
            for (const size of sizes) {
                const win = makeWindow(popupWindow, size)
                save(win, "popups-closed")
                const dialog = win.dialog
                dialog.open()
                tryCompare(dialog, "opened", true)
                // The window behind is dimmed.
                const image = grabImage(win.contentItem)
                const corner = image.pixel(5, win.height - 5)
                verify(corner.r < 0.9, "dimmed corner " + corner)
                save(win, "modaloverlay-dialog")
                dialog.close()

                win.overlay.open()
                tryCompare(win.overlay, "opened", true)
                save(win, "modaloverlay-overlay")
                const close = findChild(win.overlay.contentItem, "closeButton")
                mouseMove(close, 16, 16)
                tryCompare(close, "hovered", true)
                tryVerify(function () { return Math.abs(close.color.a - 0.113) < 0.01 }, 3000)
                save(win, "modaloverlay-overlay-closehover")
                win.overlay.close()

                win.snackbar.open()
                tryCompare(win.snackbar.background, "opacity", 1, 1000)
                save(win, "snackbar")
                tryCompare(win.snackbar, "opened", false, 10000)
                win.destroy()
            }
        }
    }
}
