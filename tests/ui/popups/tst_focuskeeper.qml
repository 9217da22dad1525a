import QtQuick
import QtQuick.Controls
import QtTest
import RERar

Item {
    id: root
    width: 960
    height: 540

    property bool editing: true

    FocusKeeper {
        id: keeper
    }

    Button {
        id: edit
        x: 20
        y: 20
        text: "Edit"
        visible: !root.editing
    }

    Button {
        id: apply
        KeyboardFocus.fallback: edit
        x: 120
        y: 20
        text: "Apply"
        visible: root.editing
    }

    Button {
        id: opener
        x: 220
        y: 20
        text: "Open"
    }

    TextField {
        id: box
        x: 320
        y: 20
        width: 100
    }

    Popup {
        id: popup
        x: 100
        y: 100
        width: 200
        height: 100
        modal: true
        focus: true

        Button {
            text: "Close"
        }
    }

    TestCase {
        name: "FocusKeeper"
        when: windowShown

        function init() {
            Window.window.requestActivate()
            tryVerify(function () { return Window.window.active })
            root.editing = true
            opener.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return keeper.lastStop === opener })
        }

        // A control its own action hides hands the focus to its fallback: the mark shows there
        // after a key (the keyboard is in use), not after a click.
        function test_hiddenControlHandsToItsFallback_data() {
            return [
                { tag: "keyboard", reason: Qt.TabFocusReason, press: () => keyClick(Qt.Key_Shift), mark: true },
                { tag: "pointer", reason: Qt.MouseFocusReason, press: () => mouseClick(root, 900, 500), mark: false }
            ]
        }

        function test_hiddenControlHandsToItsFallback(data) {
            apply.forceActiveFocus(data.reason)
            tryVerify(function () { return keeper.lastStop === apply })
            data.press()
            root.editing = false
            tryVerify(function () { return edit.activeFocus })
            compare(edit.KeyboardFocus.shown, data.mark)
        }

        // A popup that closes by a key gives the focus back to the control that had it, with the mark.
        function test_closedPopupGivesItBack() {
            popup.open()
            tryVerify(function () { return !opener.activeFocus && keeper.awayInPopup })
            keyClick(Qt.Key_Shift)
            popup.close()
            tryVerify(function () { return opener.activeFocus })
            verify(opener.KeyboardFocus.shown)
        }

        // A box that drops the focus itself (its edit ended by a press elsewhere) is left so.
        function test_droppedFocusLeftAlone() {
            box.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return keeper.lastStop === box })
            box.focus = false
            wait(50)
            verify(!box.activeFocus)
            verify(!opener.activeFocus)
        }
    }
}
