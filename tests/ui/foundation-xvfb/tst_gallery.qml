import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import OVConstants
import RERar

// Every component of the foundation in each of its states, at the two reference window sizes.
// The PNGs go to the gallery folder; look at them after a change.
Item {
    id: root
    width: 960
    height: 540

    readonly property real gap: OVSpacing.getHorizontalProportion(OVSpacing.margin, Window.width)

    Rectangle {
        anchors.fill: parent
        color: OVColours.background
    }

    Flow {
        id: buttons
        visible: false
        anchors.fill: parent
        anchors.margins: root.gap
        spacing: root.gap

        Button { text: "Default" }
        Button { text: "Disabled"; enabled: false }
        Button { text: "Outline"; outline: true; lessRounded: true; mainColour: OVColours.black }
        Button { text: "Outline disabled"; outline: true; lessRounded: true; mainColour: OVColours.black; enabled: false }
        Button { text: qsTr("Cancel"); lessRounded: true; mainColour: OVColours.red; iconSource: OVIcons.close }
        Button { text: qsTr("Continue"); lessRounded: true; mainColour: OVColours.green; iconSource: OVIcons.tick }
        Button { text: "Continue"; lessRounded: true; mainColour: OVColours.green; iconSource: OVIcons.tick; enabled: false }
        Button { text: "Cancel 12"; lessRounded: true; mainColour: OVColours.red; iconSource: OVIcons.close; fontSize: OVFonts.fontSmallHeadingSize }
        Button { text: "Font 16"; lessRounded: true; iconSource: OVIcons.tick; fontSize: 16 }
        Button { text: "Edit"; lessRounded: true; mainColour: OVColours.action }
        Button { text: "Apply"; lessRounded: true; mainColour: OVColours.green }
        Button { text: "Reset pump"; lessRounded: true; mainColour: OVColours.green; textColour: OVColours.greenContrast }
        Button { text: "Browse"; lessRounded: true; mainColour: OVColours.black; textColour: OVColours.white }
        Button { text: "Clear Faults"; lessRounded: true; mainColour: OVColours.orange; textColour: OVColours.black }
        Button { text: "Ok" }
        Button { text: "Outline with icon"; outline: true; lessRounded: true; mainColour: OVColours.black; iconSource: OVIcons.tick }
        Button {
            width: 90
            text: "About this application"
            lessRounded: true
            wrapText: true
            mainColour: OVColours.primaryDarkest
            textColour: OVColours.primaryContrast
        }
        Button { width: 70; text: "A text wider than its box"; lessRounded: true }
    }

    Flow {
        id: switches
        visible: false
        anchors.fill: parent
        anchors.margins: root.gap
        spacing: root.gap

        Item { width: 200; height: 40; Switch {} }
        Item { width: 200; height: 40; Switch { checked: true } }
        Item { width: 200; height: 40; Switch { enabled: false } }
        Item { width: 200; height: 40; Switch { enabled: false; checked: true } }
        Item { width: 200; height: 40; Switch { leftLabel: "Brake"; rightLabel: "Run"; leftIconSrc: OVIcons.stop; rightIconSrc: OVIcons.play } }
        Item { width: 200; height: 40; Switch { leftLabel: "Brake"; rightLabel: "Run"; leftIconSrc: OVIcons.stop; rightIconSrc: OVIcons.play; checked: true } }
        Item {
            width: 300
            height: 40
            Switch {
                leftLabel: "Clockwise"
                rightLabel: "Counter-clockwise"
                leftIconSrc: OVIcons.flowClockwise
                rightIconSrc: OVIcons.flowAnticlockwise
                leftColor: OVColours.green
                rightColor: OVColours.green
                backgroundColor: OVColours.backgroundBlue
                backgroundContrastText: OVColours.addOpacity(OVColours.black, 0.65)
            }
        }
        Item {
            width: 300
            height: 40
            Switch {
                leftLabel: "Clockwise"
                rightLabel: "Counter-clockwise"
                leftIconSrc: OVIcons.flowClockwise
                rightIconSrc: OVIcons.flowAnticlockwise
                leftColor: OVColours.green
                rightColor: OVColours.green
                backgroundColor: OVColours.backgroundBlue
                backgroundContrastText: OVColours.addOpacity(OVColours.black, 0.65)
                checked: true
                enabled: false
            }
        }
        Item { width: 200; height: 40; Switch { checked: true; rightColor: OVColours.addOpacity(OVColours.primary, 0.26) } }
        // Narrower than its labels: the pill keeps the parent's width and the labels wrap.
        Item { width: 150; height: 80; Switch { leftLabel: "Counter-clockwise direction"; rightLabel: "Clockwise" } }
        Item { width: 200; height: 40; Switch { leftLabel: ""; rightLabel: "" } }
    }

    Flow {
        id: boxes
        visible: false
        anchors.fill: parent
        anchors.margins: root.gap
        spacing: root.gap

        Box { width: 100; height: 50 }
        Box { width: 100; height: 50; roundedCornerTopLeft: true; roundedCornerTopRight: true; roundedCornerBottomLeft: true; roundedCornerBottomRight: true }
        Box { width: 100; height: 50; topBorder: false; roundedCornerBottomLeft: true; roundedCornerBottomRight: true }
        Box { width: 100; height: 50; rightBorder: false; roundedCornerTopLeft: true; roundedCornerBottomLeft: true }
        Box { width: 100; height: 50; bottomBorder: false; roundedCornerTopLeft: true; roundedCornerTopRight: true }
        Box { width: 100; height: 50; leftBorder: false; roundedCornerTopRight: true; roundedCornerBottomRight: true }
        // Chart axes: only the triangle under the diagonal is filled.
        Box { width: 100; height: 50; topBorder: false; rightBorder: false; color: OVColours.action200 }
        Box { width: 200; height: 40; borderWidth: 1; radius: 3; color: OVColours.white; roundedCornerTopLeft: true; roundedCornerTopRight: true; roundedCornerBottomLeft: true; roundedCornerBottomRight: true }
        Box { width: 200; height: 40; borderWidth: 1; radius: 3; color: OVColours.white; roundedCornerBottomLeft: true; roundedCornerBottomRight: true }
        Box { width: 100; height: 80; color: OVColours.white; secondaryColor: OVColours.green; useGradient: true; radius: 10; roundedCornerTopLeft: true; roundedCornerBottomRight: true }
        Box { width: 100; height: 50; color: OVColours.paleBackgroundBlue; borderColor: OVColours.primary; borderWidth: 4; radius: 12; roundedCornerTopLeft: true; roundedCornerTopRight: true; roundedCornerBottomLeft: true; roundedCornerBottomRight: true }
    }

    RowLayout {
        id: panels
        visible: false
        anchors.fill: parent
        anchors.margins: root.gap
        spacing: root.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: root.gap

            GradientBox {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Pump log"
                Rectangle { anchors.fill: parent; color: "transparent"; border.color: OVColours.red }
            }
            GradientBox {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Rectangle { anchors.fill: parent; color: "transparent"; border.color: OVColours.red }
            }
            GradientBox {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Gradient"
                solidBackground: false
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: root.gap

            InstructionNote {
                Layout.fillWidth: true
                title: "Software resources"
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    font.family: OVFonts.notoSansRegular.family
                    font.pixelSize: OVFonts.fontPointSize
                    text: "The newest software versions can be downloaded from the maker's web site."
                }
            }
            InstructionNote { Layout.fillWidth: true }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                color: OVColours.paleBackgroundBlue
                Divider {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function resize(w, h) {
            root.Window.window.width = w
            root.Window.window.height = h
            root.width = w
            root.height = h
            tryCompare(root.Window, "width", w)
        }

        function show(group) {
            for (const g of [buttons, switches, boxes, panels])
                g.visible = g === group
        }

        function shoot(group, name, hoverItem) {
            show(group)
            if (hoverItem) {
                mouseMove(hoverItem, 10, 10)
                tryCompare(hoverItem, "hovered", true)
            } else {
                mouseMove(root, 1, 1)
            }
            waitForRendering(root)
            wait(400) // let the switches' fades end
            TestRig.saveImage(grabImage(root), name)
        }

        function test_gallery_data() {
            return [ { tag: "960x540", w: 960, h: 540 }, { tag: "1920x1080", w: 1920, h: 1080 } ]
        }

        function test_gallery(data) {
            resize(data.w, data.h)
            shoot(buttons, "buttons-" + data.tag)
            shoot(switches, "switches-" + data.tag)
            shoot(boxes, "boxes-" + data.tag)
            shoot(panels, "panels-" + data.tag)
            // Hovered looks: the first filled button, the first outline button, an unchecked and a checked switch.
            shoot(buttons, "buttons-hovered-filled-" + data.tag, buttons.children[0])
            shoot(buttons, "buttons-hovered-outline-" + data.tag, buttons.children[2])
            shoot(switches, "switches-hovered-default-" + data.tag, switches.children[0].children[0])
            shoot(switches, "switches-hovered-checked-" + data.tag, switches.children[1].children[0])
            mouseMove(root, 1, 1)
            resize(960, 540)
        }
    }
}
