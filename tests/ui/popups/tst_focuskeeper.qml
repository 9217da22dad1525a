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
        property Item focusFallback: edit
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

        // A control its own action hides hands the focus to its fallback, as the keyboard gave it
        // (the focus mark shows) or as the pointer did (no mark).
        function test_hiddenControlHandsToItsFallback_data() {
            return [
                { tag: "keyboard", reason: Qt.TabFocusReason, mark: true },
                { tag: "pointer", reason: Qt.MouseFocusReason, mark: false }
            ]
        }

        function test_hiddenControlHandsToItsFallback(data) {
            apply.forceActiveFocus(data.reason)
            tryVerify(function () { return keeper.lastStop === apply })
            root.editing = false
            tryVerify(function () { return edit.activeFocus })
            compare(edit.visualFocus, data.mark)
        }

        // A popup that closes gives the focus back to the control that had it.
        function test_closedPopupGivesItBack() {
            popup.open()
            tryVerify(function () { return !opener.activeFocus && keeper.awayInPopup })
            popup.close()
            tryVerify(function () { return opener.activeFocus })
            verify(opener.visualFocus)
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
