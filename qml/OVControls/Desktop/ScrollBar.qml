import QtQuick
import QtQuick.Templates as T
import OVConstants

T.ScrollBar {
    id: control

    property bool appearOnlyOnHover: false
    property bool lightVersion: false
    property bool compact: false
    property color mainColour: lightVersion ? OVColours.addOpacity(OVColours.primary, OVColours.opacity90Percent)
                                            : OVColours.primary
    property color scrollBarBackground: lightVersion ? OVColours.white : "transparent"
    property real defaultHandleOpacity: OVColours.opacity10Percent
    property real enabledHandleOpacity: OVColours.opacity50Percent
    property real defaultTrackOpacity: OVColours.opacity10Percent
    property real enabledTrackOpacity: OVColours.opacity20Percent
    property real overallOpacity: appearOnlyOnHover ? OVColours.opacity65Percent : 1.0
    // Set by the owner: the pointer is over the scrolled view.
    property bool viewWindowHovered: false
    property bool scrollBarAlwaysOff: policy === T.ScrollBar.AlwaysOff
    property bool textOverflow: size < 1.0
    property int hoveredBarWidth: OVSpacing.componentSpacing
    // Where the view is, as a screen reader reads a scroll bar: a value between its two ends.
    readonly property real value: position
    readonly property real minimumValue: 0
    readonly property real maximumValue: Math.max(0, 1 - size)

    function getBottomSpacing() {
        if (orientation === Qt.Horizontal)
            return compact ? 0 : OVSpacing.componentSpacing
        return 0
    }

    function getRightSpacing() {
        if (orientation === Qt.Vertical)
            return compact ? 0 : OVSpacing.componentSpacing
        return 0
    }

    function getDimensions() {
        if (interactive)
            return hovered && enabled ? hoveredBarWidth : OVSpacing.scrollBarDefaultWidth
        return OVSpacing.scrollBarThinWidth
    }

    function colourWithAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    policy: T.ScrollBar.AsNeeded
    padding: interactive ? OVSpacing.interactiveScrollBarPadding : OVSpacing.passiveScrollBarPadding
    rightPadding: getRightSpacing()
    rightInset: getRightSpacing()
    bottomPadding: getBottomSpacing()
    bottomInset: getBottomSpacing()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    visible: !(scrollBarAlwaysOff || !textOverflow
               || (appearOnlyOnHover && textOverflow && !viewWindowHovered && !hovered))

    contentItem: Rectangle {
        implicitWidth: control.getDimensions()
        implicitHeight: control.getDimensions()
        color: control.mainColour
        opacity: 0.0
        radius: OVSpacing.scrollBarRadius
    }

    background: Rectangle {
        property color background: control.scrollBarBackground
        property color mainColor: control.colourWithAlpha(control.mainColour, control.defaultTrackOpacity)

        implicitWidth: control.getDimensions()
        implicitHeight: control.getDimensions()
        color: background
        opacity: 0.0
        radius: OVSpacing.scrollBarRadius

        Rectangle {
            anchors.fill: parent
            radius: OVSpacing.scrollBarRadius
            color: parent.mainColor
        }
    }

    // The state is left unset at creation, so whichever state holds first is entered
    // through its transition; a bar whose view is already hovered then fades in.
    states: [
        State {
            name: "invisible"
            when: !control.visible
        },
        State {
            name: "enabled"
            when: control.visible && control.viewWindowHovered && !control.hovered && control.enabled
        },
        State {
            name: "default"
            when: control.visible && !control.viewWindowHovered && !control.hovered
        },
        State {
            name: "hovered"
            when: control.interactive && control.visible && control.hovered && control.enabled
        }
    ]

    transitions: [
        Transition {
            to: "invisible"
            NumberAnimation {
                targets: [control.contentItem, control.background]
                property: "opacity"
                to: 0.0
            }
        },
        Transition {
            to: "enabled"
            ColorAnimation {
                target: control.contentItem
                property: "color"
                to: control.colourWithAlpha(control.mainColour, control.enabledHandleOpacity)
            }
            ColorAnimation {
                target: control.background
                property: "mainColor"
                to: control.colourWithAlpha(control.mainColour, control.enabledTrackOpacity)
            }
            NumberAnimation {
                targets: [control.contentItem, control.background]
                property: "opacity"
                to: control.overallOpacity
            }
        },
        Transition {
            to: "default"
            ColorAnimation {
                target: control.contentItem
                property: "color"
                to: control.colourWithAlpha(control.mainColour, control.defaultHandleOpacity)
            }
            ColorAnimation {
                target: control.background
                property: "mainColor"
                to: control.colourWithAlpha(control.mainColour, control.defaultTrackOpacity)
            }
            NumberAnimation {
                targets: [control.contentItem, control.background]
                property: "opacity"
                to: control.overallOpacity
            }
        },
        Transition {
            to: "hovered"
            ColorAnimation {
                target: control.contentItem
                property: "color"
                to: control.colourWithAlpha(control.mainColour, control.enabledHandleOpacity)
            }
            ColorAnimation {
                target: control.background
                property: "mainColor"
                to: control.colourWithAlpha(control.mainColour, control.enabledTrackOpacity)
            }
            NumberAnimation {
                targets: [control.contentItem, control.background]
                property: "opacity"
                to: control.overallOpacity
            }
        }
    ]
}
