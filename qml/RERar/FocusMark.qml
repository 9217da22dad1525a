import QtQuick
import QtQuick.Window
import OVConstants

// The style's one mark of the keyboard focus, for every kind of control: a ring just outside
// the outline it surrounds (inside it for a negative outset). Put it inside that outline, or
// beside it in the same parent, and show it from the focused item's KeyboardFocus.shown, so a
// click draws nothing.
// The ring is a dark line with a light one inside it: whatever it sits on, light or dark, one of
// the two stands out from it. Both grow with the window.
Rectangle {
    id: mark

    // The outline the ring surrounds: the parent, or an item beside the mark.
    property Item target: parent
    property real targetRadius: target && target.radius !== undefined ? target.radius : 0
    // The attached Window of an item in a popup reads the real window.
    readonly property real windowScale: OVSpacing.focusMarkScale(Window.width, Window.height)
    readonly property real darkWidth: Math.round(OVSpacing.focusMarkWidth * windowScale)
    readonly property real lightWidth: Math.round(OVSpacing.focusMarkGap * windowScale)
    property real outset: darkWidth + lightWidth
    property bool shown: false

    readonly property bool _inTarget: target === parent

    objectName: "focusMark"
    visible: shown && target !== null && target.visible
    // On the window's whole pixels (the parent may lie between two, as in a popup): the smoothing
    // of its edges then comes out the same under every scene graph. Taken when the ring shows.
    readonly property point _origin: shown && parent ? parent.mapToItem(null, 0, 0) : Qt.point(0, 0)
    x: Math.round(_origin.x + (target && !_inTarget ? target.x : 0) - outset) - _origin.x
    y: Math.round(_origin.y + (target && !_inTarget ? target.y : 0) - outset) - _origin.y
    width: Math.round((target ? target.width : 0) + 2 * outset)
    height: Math.round((target ? target.height : 0) + 2 * outset)
    // Above the control's own parts: the ring lies beside them and covers none.
    z: 100
    radius: Math.round(Math.max(0, targetRadius + outset))
    color: "transparent"
    border.width: darkWidth
    border.color: OVColours.focusMarkDark

    Rectangle {
        anchors.fill: parent
        anchors.margins: mark.darkWidth
        radius: Math.max(0, mark.radius - mark.darkWidth)
        color: "transparent"
        border.width: mark.lightWidth
        border.color: OVColours.focusMarkLight
    }
}
