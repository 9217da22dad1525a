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

    // The outline the ring surrounds: the parent, or an item beside the mark, and the radius of
    // its corners (its user says: an outline may be a rectangle or any item).
    property Item target: parent
    property real targetRadius: 0
    // The attached Window of an item in a popup reads the real window.
    readonly property real windowScale: OVSpacing.focusMarkScale(Window.width, Window.height)
    readonly property real darkWidth: Math.round(OVSpacing.focusMarkWidth * windowScale)
    readonly property real lightWidth: Math.round(OVSpacing.focusMarkGap * windowScale)
    property bool shown: false
    // Just outside the outline, or inside it where a clipping box around the control would cut the
    // ring outside (a row at a list's edge, a button in the file dialog's path bar).
    property real outset: _cutOutside ? -(darkWidth + lightWidth) : darkWidth + lightWidth

    readonly property bool _inTarget: target === parent
    // Taken when the ring shows, as the place is.
    readonly property bool _cutOutside: shown && target !== null && _clippedAround(target, darkWidth + lightWidth)

    function _clippedAround(item, band) {
        for (let box = item.parent; box; box = box.parent) {
            if (!box.clip)
                continue
            // Half a pixel is the rounding of the ring's place, not a cut.
            const around = item.mapToItem(box, -band + 0.5, -band + 0.5, item.width + 2 * band - 1,
                                          item.height + 2 * band - 1)
            if (around.x < 0 || around.y < 0 || around.x + around.width > box.width
                    || around.y + around.height > box.height)
                return true
        }
        return false
    }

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
