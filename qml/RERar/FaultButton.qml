import QtQuick
import QtQuick.Layouts
import OVConstants
import RERar

// A tile standing for one fault. A click only flips `clicked`; the look follows `checked`,
// which the user sets from its model.
Item {
    id: root

    property string title: ""
    property string name: ""
    property string iconSource: OVIcons.warningCircle
    property bool hasIcon: iconSource.length > 1
    // `enabled` is the Item's own property (default true).
    property bool faultTypeIsSevere: true
    property bool checked: false
    property color backgroundColor: OVColours.primary
    property real radius: OVSpacing.faultButtonRadius
    property real topPadding: OVSpacing.smallPadding
    property real bottomPadding: OVSpacing.smallPadding
    property real leftPadding: OVSpacing.padding
    property real rightPadding: OVSpacing.padding
    property real leftInset: 3
    property real rightInset: 3
    // The unwrapped width of the text, so that the tile can be sized to one line.
    property real minWidth: leftPadding + rightPadding + buttonText.implicitWidth + content.spacing
                            + (hasIcon ? OVSpacing.faultButtonIconSize : 0) + leftInset + rightInset
    property bool clicked: false

    implicitHeight: topPadding + bottomPadding + buttonText.contentHeight

    function plain(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    MouseArea {
        id: mouseArea
        objectName: "faultButtonMouseArea"
        anchors.fill: parent
        onClicked: {
            if (root.enabled)
                root.clicked = !root.clicked
        }
    }

    // The inactive tile's soft shadow, 3 px down: a picture of a tile with the standard corners
    // blurred by 6 px (tools/art/make_pictures.py), its middle stretched. Any scene graph draws it.
    BorderImage {
        id: shadow
        objectName: "faultButtonShadow"
        readonly property int reach: 6
        x: -reach
        y: -reach + 3
        width: root.width + 2 * reach
        height: root.height + 2 * reach
        source: "qrc:/images/fault-tile-shadow.png"
        // The blur on both sides of the edge and the corner's radius.
        border { left: 20; right: 20; top: 20; bottom: 20 }
        visible: false
    }

    Rectangle {
        id: background
        objectName: "faultButtonBackground"
        anchors.fill: parent
        radius: root.radius

        AdobeTextMetrics {
            id: textMeasure
            text: root.name
            font.family: OVFonts.notoSansRegular.family
            font.styleName: OVFonts.notoSansRegular.styleName
            font.weight: OVFonts.notoSansRegular.weight
            font.pixelSize: OVFonts.fontFaultButton
        }

        RowLayout {
            id: content
            anchors.fill: parent
            spacing: 5

            Text {
                id: buttonText
                objectName: "faultButtonText"
                Layout.leftMargin: root.leftPadding
                Layout.fillWidth: true
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                font: textMeasure.font
                // The names are data: escaped, so that only our own tags are markup.
                text: root.title.length > 0
                      ? "<p><b>" + root.plain(root.title) + "</b></p><p>" + root.plain(root.name) + "</p>"
                      : "<p><b>" + root.plain(root.name) + "</b></p>"
                // A plain Text is not in the accessibility tree of Qt 6.4 by itself.
                Accessible.role: Accessible.StaticText
                Accessible.name: root.title.length > 0 ? root.title + "\n" + root.name : root.name
            }

            SvgImg {
                id: buttonIcon
                objectName: "faultButtonIcon"
                Layout.rightMargin: root.rightPadding
                Layout.alignment: Qt.AlignRight
                source: root.hasIcon ? root.iconSource : ""
                width: root.hasIcon ? OVSpacing.faultButtonIconSize : 0
                height: root.hasIcon ? OVSpacing.faultButtonIconSize : 0
            }
        }
    }

    states: [
        State {
            name: "disabled"
            when: !root.enabled
            PropertyChanges {
                target: background
                color: OVColours.blendColours(root.backgroundColor, OVColours.white, OVColours.opacity10Percent)
            }
            PropertyChanges {
                target: buttonText
                color: OVColours.addOpacity(root.backgroundColor, OVColours.opacity56Percent)
            }
            PropertyChanges {
                target: buttonIcon
                iconFillColor: root.backgroundColor
                svgOpacity: OVColours.opacity56Percent
            }
        },
        State {
            name: "default"
            when: root.enabled && !root.checked
            PropertyChanges {
                target: background
                color: OVColours.blendColours(root.backgroundColor, OVColours.white, OVColours.opacity18Percent)
            }
            PropertyChanges {
                target: shadow
                visible: true
            }
            PropertyChanges {
                target: buttonText
                color: root.backgroundColor
            }
            PropertyChanges {
                target: buttonIcon
                iconFillColor: root.backgroundColor
                svgOpacity: 1
            }
        },
        State {
            name: "fault"
            when: root.enabled && root.checked && root.faultTypeIsSevere
            PropertyChanges {
                target: background
                color: OVColours.red
            }
            PropertyChanges {
                target: buttonText
                color: OVColours.white
            }
            PropertyChanges {
                target: buttonIcon
                iconFillColor: OVColours.white
                svgOpacity: 1
            }
        },
        State {
            name: "warning"
            when: root.enabled && root.checked && !root.faultTypeIsSevere
            PropertyChanges {
                target: background
                color: OVColours.orange
            }
            PropertyChanges {
                target: buttonText
                color: OVColours.primary
            }
            PropertyChanges {
                target: buttonIcon
                iconFillColor: OVColours.white
                svgOpacity: 1
            }
        }
    ]
}
