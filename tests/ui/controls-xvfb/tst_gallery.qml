import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import OVConstants

// Every control of the style in each of its states, grabbed at both design sizes.
Item {
    id: root
    width: 200
    height: 200

    Window {
        id: win
        width: 960
        height: 540
        visible: true
        color: OVColours.white

        Loader {
            id: page
            anchors.fill: parent
        }
    }

    readonly property real s: win.width / 960

    Component {
        id: sidePanels
        Row {
            spacing: 4 * root.s
            Repeater {
                model: [
                    { open: true, state: "default" }, { open: true, state: "warning" },
                    { open: true, state: "error" }, { open: false, state: "default" },
                    { open: false, state: "error" }
                ]
                Menu {
                    required property var modelData
                    height: win.height
                    title: "Pump status"
                    isOpen: modelData.open
                    state: modelData.state
                    Rectangle {
                        width: parent.width
                        height: 40
                        color: OVColours.addOpacity(OVColours.white, 0.2)
                    }
                }
            }
        }
    }

    Component {
        id: tabs
        Column {
            spacing: 20 * root.s
            padding: 20 * root.s
            Rectangle {
                width: win.width - 40 * root.s
                height: tabBar.height + 60 * root.s
                color: OVColours.darkBackgroundBlue
                TabBar {
                    id: tabBar
                    objectName: "tabBar"
                    width: parent.width
                    background: Rectangle { color: "transparent" }
                    TabButton { text: "Current (mA)"; iconSrc: OVIcons.currentCircle || ""; showIndicator: true }
                    TabButton { text: "Voltage (V)"; iconSrc: OVIcons.voltageCircle || "" }
                    TabButton { objectName: "hoverMe"; text: "Frequency (Hz)"; iconSrc: OVIcons.frequencyCircle || "" }
                    TabButton { text: "Fixed speed"; iconSrc: OVIcons.fixedSpeedCircle || "" }
                    TabButton {
                        text: "App override"; iconSrc: OVIcons.manualModeCircle || ""
                        showIndicator: true; indicatorColor: OVColours.addOpacity(OVColours.primary, 0.13)
                    }
                }
                Rectangle {
                    anchors.top: tabBar.bottom
                    anchors.topMargin: -OVSpacing.tabRadius
                    width: parent.width
                    height: 60 * root.s
                    color: OVColours.white
                }
            }
        }
    }

    Component {
        id: fields
        Column {
            spacing: 16 * root.s
            padding: 30 * root.s
            topPadding: 80 * root.s
            Row {
                spacing: 16 * root.s
                TextField { }
                TextField { text: "192.168.1.100" }
                TextField { text: "192.168.1.100"; enabled: false }
                TextField {
                    objectName: "unacceptable"
                    text: "12"
                    validator: IntValidator { bottom: 100; top: 200 }
                    ToolTip.visible: !acceptableInput
                    ToolTip.text: "Speed must be within min/max values"
                }
            }
            Item { width: 1; height: 20 * root.s }
            Column {
                width: 400 * root.s
                ProgressBar { width: parent.width; from: 0; to: 100; value: 0 }
                ProgressBar { width: parent.width; from: 0; to: 100; value: 50 }
                ProgressBar { width: parent.width; from: 0; to: 100; value: 99 }
                ProgressBar { width: parent.width; from: 0; to: 100; value: 100 }
            }
        }
    }

    Component {
        id: combos
        Grid {
            columns: 4
            spacing: 20 * root.s
            padding: 20 * root.s
            ComboBox { model: ["Head A", "Head B", "Head C"] }
            ComboBox { model: ["Disabled"]; enabled: false }
            ComboBox { model: ["Flat"]; flat: true }
            ComboBox {
                objectName: "openCombo"
                model: ["First", "Second", "Third", "Fourth"]
                itemSelectedIndex: 1
            }
            ComboBox { model: ["Editable"]; editable: true }
        }
    }

    Component {
        id: scrolling
        Row {
            id: scrollRow
            spacing: 20 * root.s
            padding: 20 * root.s
            readonly property string longText: "Orvane Link drives a peristaltic pump over a serial port. "
                                               .repeat(30)
            ScrollView {
                width: 200 * root.s
                height: 200 * root.s
                compact: false
                appearOnlyOnHover: false
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                Text { width: 150 * root.s; text: scrollRow.longText; wrapMode: Text.Wrap }
            }
            ScrollView {
                width: 200 * root.s
                height: 200 * root.s
                compact: false
                appearOnlyOnHover: false
                Rectangle {
                    implicitWidth: 500 * root.s
                    implicitHeight: 500 * root.s
                    gradient: Gradient {
                        GradientStop { position: 0; color: OVColours.white }
                        GradientStop { position: 1; color: OVColours.darkBackgroundBlue }
                    }
                }
            }
            ScrollView {
                objectName: "hoverView"
                width: 200 * root.s
                height: 200 * root.s
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                Text { width: 200 * root.s; text: scrollRow.longText; wrapMode: Text.Wrap }
            }
            Rectangle {
                width: 200 * root.s
                height: 200 * root.s
                color: OVColours.primary
                ListView {
                    objectName: "darkList"
                    anchors.fill: parent
                    anchors.margins: 6
                    model: 30
                    interactive: false
                    delegate: Text { text: "Fault " + index; color: OVColours.white }
                    ScrollBar.vertical: ScrollBar {
                        compact: true
                        lightVersion: true
                        interactive: false
                        viewWindowHovered: true
                    }
                }
            }
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function sizes_data() {
            return [{ tag: "960x540", w: 960, h: 540 }, { tag: "1920x1080", w: 1920, h: 1080 }]
        }

        function show(component, w, h) {
            win.width = w
            win.height = h
            page.sourceComponent = null
            page.sourceComponent = component
            waitForRendering(page.item)
            wait(400) // let the 250 and 300 ms colour and padding transitions finish
        }

        // The grab draws a fresh frame of the window.
        function save(name, w) {
            TestRig.saveImage(grabImage(win.contentItem), name + "_" + w)
        }

        function test_sidePanel_data() { return sizes_data() }
        function test_sidePanel(data) {
            show(sidePanels, data.w, data.h)
            save("sidepanel", data.w)
        }

        function test_tabBar_data() { return sizes_data() }
        function test_tabBar(data) {
            show(tabs, data.w, data.h)
            const hoverMe = findChild(page.item, "hoverMe")
            mouseMove(hoverMe, hoverMe.width / 2, hoverMe.height / 2)
            tryVerify(() => hoverMe.hovered)
            save("tabbar", data.w)
            mouseMove(page.item, 1, 1)
        }

        function test_fieldsAndProgress_data() { return sizes_data() }
        function test_fieldsAndProgress(data) {
            show(fields, data.w, data.h)
            const field = findChild(page.item, "unacceptable")
            tryVerify(() => field.ToolTip.visible)
            save("textfield_progressbar_tooltip", data.w)
        }

        function test_comboBoxes_data() { return sizes_data() }
        function test_comboBoxes(data) {
            show(combos, data.w, data.h)
            save("combobox", data.w)
            const combo = findChild(page.item, "openCombo")
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const list = combo.popup.contentItem
            waitForRendering(list)
            const row = list.itemAtIndex(2)
            mouseMove(row, row.width / 2, row.height / 2)
            tryCompare(combo, "highlightedIndex", 2)
            wait(400)
            save("combobox_open", data.w)
            combo.popup.close()
        }

        function test_scrolling_data() { return sizes_data() }
        function test_scrolling(data) {
            show(scrolling, data.w, data.h)
            save("scroll", data.w)
            const view = findChild(page.item, "hoverView")
            mouseMove(view, view.width / 2, view.height / 2)
            tryVerify(() => view.ScrollBar.vertical.visible)
            wait(400)
            save("scroll_hover_view", data.w)
            const bar = view.ScrollBar.vertical
            mouseMove(bar, bar.width / 2, bar.height / 2)
            tryVerify(() => bar.hovered)
            wait(400)
            save("scroll_hover_bar", data.w)
            mouseMove(page.item, 1, 1)
        }
    }
}
