import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import OVConstants
import RERar

// Two-option pill that shows a value and never toggles it: not checkable, so a click only emits
// clicked and the user changes the value bound to checked. An indicator half lies under the chosen
// side; the look follows enabled, hovered and checked through six states.
T.Button {
    id: switchRoot

    property real sidePadding: 12
    property string leftIconSrc: OVIcons.close
    property string rightIconSrc: OVIcons.tick
    property real maxWidth: parent ? parent.width : 0
    property string leftLabel: qsTr("Inactive")
    property string rightLabel: qsTr("Active")
    property color leftColor: OVColours.black
    property color rightColor: OVColours.green
    property color leftContrastText: OVColours.white
    property color rightContrastText: OVColours.white
    property color backgroundContrastText: OVColours.black
    property color backgroundColor: OVColours.white
    property real objectOpacity: 1.0
    property real indicatorPosX
    property color indicatorColor
    property color leftIconFillColor
    property color leftIndicatorTextColor
    property color rightIconFillColor
    property color rightIndicatorTextColor
    property real disabledOpacity: OVColours.opacity30Percent
    property real iconScale: OVFonts.fontSmallHeadingSize
    // Both halves are sized by the label that is drawn wider (a translation may make the shorter
    // text the wider one); equal widths pick the left label.
    property string biggestLabel: rightLabelMetrics.width > leftLabelMetrics.width ? rightLabel : leftLabel
    property real fixedOverheadWidth: 2 * (iconScale + sidePadding) + 4 * OVSpacing.componentSpacing
    property real labelWidth: fixedOverheadWidth + 2 * labelFontMetrics.width
    property real maxTextWidth: (maxWidth - fixedOverheadWidth) / 2 + 1
    property real labelHeight: Math.max(leftTextElement.contentHeight, rightTextElement.contentHeight)
                               + 2 * OVSpacing.smallPadding
    property real actualWidth: Math.min(labelWidth, maxWidth)

    implicitWidth: labelWidth
    implicitHeight: labelHeight
    state: "default"
    // Read as what it sets (its text, which is never drawn) and the side chosen.
    Accessible.name: {
        const side = checked ? rightLabel : leftLabel
        return text === "" || text === side ? side : text + ": " + side
    }

    AdobeTextMetrics {
        id: labelFontMetrics
        font.pixelSize: OVFonts.fontSmallHeadingSize
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        text: switchRoot.biggestLabel
    }
    AdobeTextMetrics {
        id: leftLabelMetrics
        font: labelFontMetrics.font
        text: switchRoot.leftLabel
    }
    AdobeTextMetrics {
        id: rightLabelMetrics
        font: labelFontMetrics.font
        text: switchRoot.rightLabel
    }

    FocusMark {
        target: switchRoot.background
        targetRadius: switchBackground.radius
        shown: switchRoot.KeyboardFocus.shown
    }

    background: Rectangle {
        id: switchBackground
        x: 0
        y: 0
        width: switchRoot.actualWidth
        height: switchRoot.labelHeight
        radius: OVSpacing.largeRadius
        // The background colour's own alpha is never used.
        color: Qt.rgba(switchRoot.backgroundColor.r, switchRoot.backgroundColor.g, switchRoot.backgroundColor.b,
                       switchRoot.objectOpacity)
    }

    indicator: Rectangle {
        x: 0
        y: 0
        color: "transparent"
        width: switchRoot.actualWidth
        height: childrenRect.height

        Rectangle {
            id: indicatorHalf
            x: switchRoot.indicatorPosX
            y: 0
            width: switchRoot.actualWidth / 2
            height: switchRoot.labelHeight
            radius: OVSpacing.largeRadius
            color: switchRoot.indicatorColor
        }

        Item {
            id: leftHalf
            x: OVSpacing.componentSpacing
            width: leftRow.implicitWidth
            height: leftRow.implicitHeight

            RowLayout {
                id: leftRow
                spacing: OVSpacing.smallPadding

                SvgImg {
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: switchRoot.iconScale
                    Layout.preferredHeight: switchRoot.iconScale
                    width: switchRoot.iconScale
                    height: switchRoot.iconScale
                    source: switchRoot.leftIconSrc
                    aspectRatioMode: Qt.KeepAspectRatio
                    iconFillColor: switchRoot.leftIconFillColor
                    opacity: switchRoot.objectOpacity
                }

                Text {
                    id: leftTextElement
                    font: labelFontMetrics.font
                    color: switchRoot.leftIndicatorTextColor
                    text: switchRoot.leftLabel
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    topPadding: OVSpacing.smallPadding
                    bottomPadding: OVSpacing.smallPadding
                    Layout.maximumWidth: switchRoot.maxTextWidth
                    Layout.minimumHeight: contentHeight + 2 * OVSpacing.smallPadding
                }
            }
        }

        Item {
            id: rightHalf
            x: switchRoot.actualWidth / 2 + OVSpacing.componentSpacing
            width: rightRow.implicitWidth
            height: rightRow.implicitHeight

            RowLayout {
                id: rightRow
                spacing: OVSpacing.smallPadding

                SvgImg {
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: switchRoot.iconScale
                    Layout.preferredHeight: switchRoot.iconScale
                    width: switchRoot.iconScale
                    height: switchRoot.iconScale
                    source: switchRoot.rightIconSrc
                    aspectRatioMode: Qt.KeepAspectRatio
                    iconFillColor: switchRoot.rightIconFillColor
                    opacity: switchRoot.objectOpacity
                }

                Text {
                    id: rightTextElement
                    font: labelFontMetrics.font
                    color: switchRoot.rightIndicatorTextColor
                    text: switchRoot.rightLabel
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    topPadding: OVSpacing.smallPadding
                    bottomPadding: OVSpacing.smallPadding
                    Layout.maximumWidth: switchRoot.maxTextWidth
                    Layout.minimumHeight: contentHeight + 2 * OVSpacing.smallPadding
                }
            }
        }
    }

    states: [
        State {
            name: "default"
            when: switchRoot.enabled && !switchRoot.hovered && !switchRoot.checked
            PropertyChanges {
                target: switchRoot
                indicatorPosX: 0
                indicatorColor: switchRoot.leftColor
                leftIconFillColor: switchRoot.leftContrastText
                leftIndicatorTextColor: switchRoot.leftContrastText
                rightIconFillColor: switchRoot.backgroundContrastText
                rightIndicatorTextColor: switchRoot.backgroundContrastText
                objectOpacity: 1.0
            }
        },
        State {
            name: "checked"
            when: switchRoot.enabled && !switchRoot.hovered && switchRoot.checked
            PropertyChanges {
                target: switchRoot
                indicatorPosX: switchRoot.actualWidth / 2
                indicatorColor: switchRoot.rightColor
                leftIconFillColor: switchRoot.backgroundContrastText
                leftIndicatorTextColor: switchRoot.backgroundContrastText
                rightIconFillColor: switchRoot.rightContrastText
                rightIndicatorTextColor: switchRoot.rightContrastText
                objectOpacity: 1.0
            }
        },
        State {
            name: "hoveredDefault"
            when: switchRoot.enabled && switchRoot.hovered && !switchRoot.checked
            PropertyChanges {
                target: switchRoot
                indicatorPosX: 0
                indicatorColor: OVColours.addOpacity(switchRoot.leftColor, OVColours.opacity65Percent)
                leftIconFillColor: switchRoot.leftContrastText
                leftIndicatorTextColor: switchRoot.leftContrastText
                rightIconFillColor: switchRoot.backgroundContrastText
                rightIndicatorTextColor: switchRoot.backgroundContrastText
                objectOpacity: 1.0
            }
        },
        State {
            name: "hoveredChecked"
            when: switchRoot.enabled && switchRoot.hovered && switchRoot.checked
            PropertyChanges {
                target: switchRoot
                indicatorPosX: switchRoot.actualWidth / 2
                indicatorColor: OVColours.addOpacity(switchRoot.rightColor, OVColours.opacity65Percent)
                leftIconFillColor: switchRoot.backgroundContrastText
                leftIndicatorTextColor: switchRoot.backgroundContrastText
                rightIconFillColor: switchRoot.rightContrastText
                rightIndicatorTextColor: switchRoot.rightContrastText
                objectOpacity: 1.0
            }
        },
        State {
            name: "disabledDefault"
            when: !switchRoot.enabled && !switchRoot.checked
            PropertyChanges {
                target: switchRoot
                indicatorPosX: 0
                indicatorColor: Qt.rgba(switchRoot.leftColor.r, switchRoot.leftColor.g, switchRoot.leftColor.b,
                                        switchRoot.disabledOpacity)
                leftIconFillColor: Qt.rgba(switchRoot.leftContrastText.r, switchRoot.leftContrastText.g,
                                           switchRoot.leftContrastText.b, switchRoot.disabledOpacity)
                leftIndicatorTextColor: Qt.rgba(switchRoot.leftContrastText.r, switchRoot.leftContrastText.g,
                                                switchRoot.leftContrastText.b, 2 * switchRoot.disabledOpacity)
                rightIconFillColor: Qt.rgba(switchRoot.backgroundContrastText.r, switchRoot.backgroundContrastText.g,
                                            switchRoot.backgroundContrastText.b, switchRoot.disabledOpacity)
                rightIndicatorTextColor: Qt.rgba(switchRoot.backgroundContrastText.r,
                                                 switchRoot.backgroundContrastText.g,
                                                 switchRoot.backgroundContrastText.b, 2 * switchRoot.disabledOpacity)
                objectOpacity: 2 * switchRoot.disabledOpacity
            }
        },
        State {
            name: "disabledChecked"
            when: !switchRoot.enabled && switchRoot.checked
            PropertyChanges {
                target: switchRoot
                indicatorPosX: switchRoot.actualWidth / 2
                indicatorColor: Qt.rgba(switchRoot.rightColor.r, switchRoot.rightColor.g, switchRoot.rightColor.b,
                                        switchRoot.disabledOpacity)
                leftIconFillColor: Qt.rgba(switchRoot.backgroundContrastText.r, switchRoot.backgroundContrastText.g,
                                           switchRoot.backgroundContrastText.b, switchRoot.disabledOpacity)
                leftIndicatorTextColor: Qt.rgba(switchRoot.backgroundContrastText.r,
                                                switchRoot.backgroundContrastText.g,
                                                switchRoot.backgroundContrastText.b, 2 * switchRoot.disabledOpacity)
                rightIconFillColor: Qt.rgba(switchRoot.rightContrastText.r, switchRoot.rightContrastText.g,
                                            switchRoot.rightContrastText.b, switchRoot.disabledOpacity)
                rightIndicatorTextColor: Qt.rgba(switchRoot.rightContrastText.r, switchRoot.rightContrastText.g,
                                                 switchRoot.rightContrastText.b, 2 * switchRoot.disabledOpacity)
                objectOpacity: 2 * switchRoot.disabledOpacity
            }
        }
    ]

    // Five pairs animate, both ways; every other change applies at once. objectOpacity is not
    // animated, but a binding that a transition leaves out applies only when it ends, hence the
    // action; a reversed run would fire it at its end, hence one direction at a time.
    transitions: [
        Transition {
            from: "default"
            to: "hoveredDefault,disabledDefault"
            PropertyAction { property: "objectOpacity" }
            NumberAnimation { property: "indicatorPosX"; duration: 300 }
            ColorAnimation {
                properties: "indicatorColor,leftIconFillColor,leftIndicatorTextColor,rightIconFillColor,rightIndicatorTextColor"
                duration: 300
            }
        },
        Transition {
            from: "checked"
            to: "hoveredChecked,disabledChecked"
            PropertyAction { property: "objectOpacity" }
            NumberAnimation { property: "indicatorPosX"; duration: 300 }
            ColorAnimation {
                properties: "indicatorColor,leftIconFillColor,leftIndicatorTextColor,rightIconFillColor,rightIndicatorTextColor"
                duration: 300
            }
        },
        Transition {
            from: "hoveredDefault"
            to: "default,hoveredChecked"
            PropertyAction { property: "objectOpacity" }
            NumberAnimation { property: "indicatorPosX"; duration: 300 }
            ColorAnimation {
                properties: "indicatorColor,leftIconFillColor,leftIndicatorTextColor,rightIconFillColor,rightIndicatorTextColor"
                duration: 300
            }
        },
        Transition {
            from: "hoveredChecked"
            to: "checked,hoveredDefault"
            PropertyAction { property: "objectOpacity" }
            NumberAnimation { property: "indicatorPosX"; duration: 300 }
            ColorAnimation {
                properties: "indicatorColor,leftIconFillColor,leftIndicatorTextColor,rightIconFillColor,rightIndicatorTextColor"
                duration: 300
            }
        },
        Transition {
            from: "disabledDefault"
            to: "default"
            PropertyAction { property: "objectOpacity" }
            NumberAnimation { property: "indicatorPosX"; duration: 300 }
            ColorAnimation {
                properties: "indicatorColor,leftIconFillColor,leftIndicatorTextColor,rightIconFillColor,rightIndicatorTextColor"
                duration: 300
            }
        },
        Transition {
            from: "disabledChecked"
            to: "checked"
            PropertyAction { property: "objectOpacity" }
            NumberAnimation { property: "indicatorPosX"; duration: 300 }
            ColorAnimation {
                properties: "indicatorColor,leftIconFillColor,leftIndicatorTextColor,rightIconFillColor,rightIndicatorTextColor"
                duration: 300
            }
        }
    ]
}
