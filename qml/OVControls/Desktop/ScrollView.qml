import QtQuick
import QtQuick.Templates as T
import OVConstants

T.ScrollView {
    id: control

    property bool darkBackground: false
    property bool appearOnlyOnHover: true
    property bool compact: true
    property bool interactive: true

    readonly property bool verticalBarNeeded: barNeeded(ScrollBar.vertical)
    readonly property bool horizontalBarNeeded: barNeeded(ScrollBar.horizontal)

    function barNeeded(bar) {
        return !!bar && bar.policy !== T.ScrollBar.AlwaysOff && bar.size < 1.0
    }

    function barOffOrFits(bar) {
        return !bar || bar.policy === T.ScrollBar.AlwaysOff || bar.size >= 1.0
    }

    hoverEnabled: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Only until the first transition sets the four sides.
    padding: OVSpacing.componentSpacing

    ScrollBar.vertical: ScrollBar {
        id: verticalScrollBar
        parent: control
        hoverEnabled: true
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        viewWindowHovered: control.hovered
        lightVersion: control.darkBackground
        appearOnlyOnHover: control.appearOnlyOnHover
        compact: control.compact
        interactive: control.interactive
    }

    ScrollBar.horizontal: ScrollBar {
        id: horizontalScrollBar
        parent: control
        hoverEnabled: true
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        viewWindowHovered: control.hovered
        lightVersion: control.darkBackground
        appearOnlyOnHover: control.appearOnlyOnHover
        compact: control.compact
        interactive: control.interactive
    }

    states: [
        State {
            name: "vAndHScroll"
            when: !control.compact && control.verticalBarNeeded && control.horizontalBarNeeded
        },
        State {
            name: "Compact"
            when: control.compact && !control.appearOnlyOnHover
        },
        State {
            name: "CompactOverlay"
            when: control.compact && control.appearOnlyOnHover
        },
        State {
            name: "vScroll"
            when: !control.compact && control.verticalBarNeeded && control.barOffOrFits(control.ScrollBar.horizontal)
        },
        State {
            name: "hScroll"
            when: !control.compact && control.horizontalBarNeeded && control.barOffOrFits(control.ScrollBar.vertical)
        }
    ]

    component PaddingAnimation: Transition {
        id: paddingTransition
        property Item view
        property real left
        property real top
        property real right
        property real bottom
        NumberAnimation { target: paddingTransition.view; property: "leftPadding"; to: paddingTransition.left }
        NumberAnimation { target: paddingTransition.view; property: "topPadding"; to: paddingTransition.top }
        NumberAnimation { target: paddingTransition.view; property: "rightPadding"; to: paddingTransition.right }
        NumberAnimation { target: paddingTransition.view; property: "bottomPadding"; to: paddingTransition.bottom }
    }

    readonly property real narrowPadding: OVSpacing.componentSpacing
    readonly property real widePadding: 3 * OVSpacing.componentSpacing

    transitions: [
        PaddingAnimation {
            view: control
            to: "vAndHScroll"
            left: control.narrowPadding; top: control.narrowPadding
            right: control.widePadding; bottom: control.widePadding
        },
        PaddingAnimation {
            view: control
            to: "Compact"
            left: control.narrowPadding; top: control.narrowPadding
            right: control.narrowPadding; bottom: control.narrowPadding
        },
        PaddingAnimation {
            view: control
            to: "CompactOverlay"
            left: 0; top: 0; right: 0; bottom: 0
        },
        PaddingAnimation {
            view: control
            to: "vScroll"
            left: control.narrowPadding; top: control.narrowPadding
            right: control.widePadding; bottom: control.narrowPadding
        },
        PaddingAnimation {
            view: control
            to: "hScroll"
            left: control.narrowPadding; top: control.narrowPadding
            right: control.narrowPadding; bottom: control.widePadding
        }
    ]
}
