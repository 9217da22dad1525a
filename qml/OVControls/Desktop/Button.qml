import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import OVConstants
import RERar

// Push button: a filled or an outline look, round or slightly rounded ends, an optional icon
// before the text. The look follows enabled, hovered and outline through six states.
T.Button {
    id: buttonRoot

    property string iconSource: ""
    property bool outline: false
    property bool lessRounded: false
    property color colourInUse: mainColour
    property color mainColour: OVColours.primary
    property color textColour: OVColours.white
    property int iconRotation: 0
    property int fontSize: 0
    property color hoveredColour: OVColours.addOpacity(mainColour, OVColours.opacity65Percent)
    property color disabledColour: OVColours.addOpacity(mainColour, OVColours.opacity15Percent)
    property bool wrapText: false
    property color btnBackgroundColor
    property color btnBackgroundBorderColor
    property color btnContentItemColor
    property real btnContentItemOpacity: 1

    hoverEnabled: Application.styleHints.useHoverEffects
    text: qsTr("MyButton")
    // Named by its label whenever a screen reader starts, not only when it ran before the button
    // was made.
    Accessible.name: text
    // The icon's allowance is fixed, whatever the drawn icon size or gap.
    implicitWidth: textSize.width + leftPadding + rightPadding
                   + (iconSource.length > 1 ? OVSpacing.buttonIconSize + OVSpacing.smallPadding : 0)
    implicitHeight: OVSpacing.buttonAndInputPxHeight
    leftPadding: OVSpacing.mediumMargin
    rightPadding: OVSpacing.mediumMargin
    topPadding: OVSpacing.smallPadding / 2
    bottomPadding: OVSpacing.smallPadding / 2
    state: "default"

    AdobeTextMetrics {
        id: textSize
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: buttonRoot.fontSize !== 0 ? buttonRoot.fontSize : Math.floor(OVFonts.fontPointSize)
        text: buttonRoot.text
    }

    contentItem: RowLayout {
        spacing: buttonRoot.iconSource.length > 1
                 ? OVSpacing.getHorizontalProportion(OVSpacing.smallPadding, buttonRoot.Window.width) : 0

        SvgImg {
            readonly property real side: buttonRoot.iconSource.length > 1
                                         ? (buttonRoot.fontSize !== 0 ? buttonRoot.fontSize : OVFonts.fontPointSize) : 0
            source: buttonRoot.iconSource.length > 1 ? buttonRoot.iconSource : ""
            width: side
            height: side
            Layout.preferredWidth: side
            Layout.preferredHeight: side
            iconFillColor: buttonRoot.textColour
            svgOpacity: buttonRoot.btnContentItemOpacity
            rotation: buttonRoot.iconRotation
        }

        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter
            color: buttonRoot.btnContentItemColor
            text: buttonRoot.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: textSize.font
            wrapMode: buttonRoot.wrapText ? Text.WordWrap : Text.NoWrap
        }
    }

    FocusMark {
        target: buttonRoot.background
        targetRadius: buttonBackground.radius
        shown: buttonRoot.KeyboardFocus.shown
    }

    background: Rectangle {
        id: buttonBackground
        color: buttonRoot.btnBackgroundColor
        // 26 on a 32 px button gives fully round ends.
        radius: buttonRoot.lessRounded ? OVSpacing.smallRadius : OVSpacing.largeRadius
        border.width: buttonRoot.outline ? OVSpacing.smallBorderWidth : 0
        border.color: buttonRoot.btnBackgroundBorderColor
    }

    states: [
        State {
            name: "default"
            when: !buttonRoot.hovered && buttonRoot.enabled && !buttonRoot.outline
            PropertyChanges {
                target: buttonRoot
                btnContentItemColor: buttonRoot.textColour
                btnContentItemOpacity: 1
                btnBackgroundColor: buttonRoot.colourInUse
                btnBackgroundBorderColor: "transparent"
            }
        },
        State {
            name: "hovered"
            when: buttonRoot.hovered && buttonRoot.enabled && !buttonRoot.outline
            PropertyChanges {
                target: buttonRoot
                btnContentItemColor: buttonRoot.textColour
                btnContentItemOpacity: OVColours.opacity65Percent
                btnBackgroundColor: buttonRoot.hoveredColour
                btnBackgroundBorderColor: "transparent"
            }
        },
        State {
            name: "disabled"
            when: !buttonRoot.enabled && !buttonRoot.outline
            PropertyChanges {
                target: buttonRoot
                btnContentItemColor: buttonRoot.textColour
                btnContentItemOpacity: 1
                btnBackgroundColor: buttonRoot.disabledColour
                btnBackgroundBorderColor: "transparent"
            }
        },
        State {
            name: "defaultOutline"
            when: !buttonRoot.hovered && buttonRoot.enabled && buttonRoot.outline
            PropertyChanges {
                target: buttonRoot
                btnContentItemColor: buttonRoot.colourInUse
                btnContentItemOpacity: 1
                btnBackgroundColor: "transparent"
                btnBackgroundBorderColor: buttonRoot.colourInUse
            }
        },
        State {
            name: "hoveredOutline"
            when: buttonRoot.hovered && buttonRoot.enabled && buttonRoot.outline
            PropertyChanges {
                target: buttonRoot
                btnContentItemColor: buttonRoot.hoveredColour
                btnContentItemOpacity: OVColours.opacity65Percent
                btnBackgroundColor: "transparent"
                btnBackgroundBorderColor: buttonRoot.hoveredColour
            }
        },
        State {
            name: "disabledOutline"
            when: !buttonRoot.enabled && buttonRoot.outline
            PropertyChanges {
                target: buttonRoot
                btnContentItemColor: buttonRoot.disabledColour
                btnContentItemOpacity: 1
                btnBackgroundColor: "transparent"
                btnBackgroundBorderColor: buttonRoot.disabledColour
            }
        }
    ]
}
