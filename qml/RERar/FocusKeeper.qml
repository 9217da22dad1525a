import QtQuick
import QtQuick.Templates as T
import RERar

// Keeps the keyboard focus on a control when an action takes it away: a popup or dialog that
// closes gives it back to the control that had it before (also Qt's own file dialogs, which do
// not), and a control that an action hides (Apply, Cancel, Clear Faults) hands it to the control
// it names as its KeyboardFocus.fallback. A control that drops the focus
// itself while shown and enabled (a box that ends its edit) is left so. Whether the mark shows
// is KeyboardFocus's to say, from what the user last pressed. One in the window, beside its
// content.
Item {
    id: keeper

    // The last Tab stop outside the popups that had the focus.
    property Item lastStop: null
    // The focus went into a popup after lastStop had it.
    property bool awayInPopup: false

    readonly property var window: Window.window
    readonly property Item overlay: T.Overlay.overlay

    width: 0
    height: 0

    function shown(item) {
        for (var it = item; it; it = it.parent) {
            if (!it.visible || it.opacity === 0)
                return false
        }
        return true
    }

    function inPopup(item) {
        for (var it = item; it; it = it.parent) {
            if (it === overlay)
                return it !== item
        }
        return false
    }

    // The Tab stop an item belongs to: itself, or the stop it sits in (a box's text).
    function stopOf(item) {
        for (var it = item; it; it = it.parent) {
            if (it.activeFocusOnTab)
                return it
        }
        return null
    }

    function check() {
        if (!window || !window.active)
            return
        var focused = window.activeFocusItem
        // A popup holds it (a message takes it, so that Space does not press a button again).
        if (focused && shown(focused) && inPopup(focused)) {
            awayInPopup = true
            return
        }
        var stop = stopOf(focused)
        if (stop && shown(stop)) {
            if (stop !== lastStop || awayInPopup) {
                lastStop = stop
                awayInPopup = false
            }
            return
        }
        if (!lastStop)
            return
        var target = null
        if (!shown(lastStop))
            target = KeyboardFocus.fallbackOf(lastStop)
        else if (awayInPopup || !lastStop.enabled)
            target = lastStop
        if (!target || !shown(target))
            return
        awayInPopup = false
        target.forceActiveFocus()
    }

    Connections {
        target: keeper.window
        function onActiveFocusItemChanged() { Qt.callLater(keeper.check) }
    }
    // A control hidden keeps the focus (Tab would then go on from where it was hidden).
    readonly property bool lastStopUsable: lastStop !== null && lastStop.visible && lastStop.enabled
    onLastStopUsableChanged: Qt.callLater(keeper.check)
}
