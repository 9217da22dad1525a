import QtQuick
import OVConstants

// The style's one mark of the keyboard focus, for every kind of control: a ring just outside
// the outline it surrounds (inside it for a negative outset). Put it inside that outline, or
// beside it in the same parent, and show it from the focused item's KeyboardFocus.shown, so a
// click draws nothing.
Rectangle {
    id: mark

    // The outline the ring surrounds: the parent, or an item beside the mark.
    property Item target: parent
    property real targetRadius: target && target.radius !== undefined ? target.radius : 0
    property real outset: OVSpacing.focusMarkGap + OVSpacing.focusMarkWidth
    property bool shown: false

    readonly property bool _inTarget: target === parent

    objectName: "focusMark"
    visible: shown && target !== null && target.visible
    x: (target && !_inTarget ? target.x : 0) - outset
    y: (target && !_inTarget ? target.y : 0) - outset
    width: (target ? target.width : 0) + 2 * outset
    height: (target ? target.height : 0) + 2 * outset
    // Above the control's own parts: the ring lies beside them and covers none.
    z: 100
    radius: Math.max(0, targetRadius + outset)
    color: "transparent"
    border.width: OVSpacing.focusMarkWidth
    border.color: OVColours.focusMark
}
