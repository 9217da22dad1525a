import QtQuick
import QtTest
import RERar 1.0

// Whether the focus came by the keyboard: by Tab, or moved by the program after a key; a click,
// or a move after one, is not.
Item {
    id: root
    width: 200
    height: 100

    Rectangle {
        id: first
        width: 40
        height: 40
        activeFocusOnTab: true
        MouseArea {
            anchors.fill: parent
            onClicked: first.forceActiveFocus()
        }
    }

    Rectangle {
        id: second
        x: 50
        width: 40
        height: 40
        activeFocusOnTab: true
    }

    // A list's way: the scope is the stop, its row takes the focus inside it.
    FocusScope {
        id: scope
        x: 100
        width: 40
        height: 40
        activeFocusOnTab: true
        Item {
            id: row
            anchors.fill: parent
            focus: true
        }
    }

    TestCase {
        name: "KeyboardFocus"
        when: windowShown

        function init() {
            // A click on the empty part of the window: the last press was not a key.
            mouseClick(root, 190, 90)
            scope.forceActiveFocus()
            first.forceActiveFocus()
            compare(first.KeyboardFocus.shown, false)
        }

        function test_shown_data() {
            return [
                { tag: "Tab", act: () => keyClick(Qt.Key_Tab), item: second, shown: true },
                { tag: "Backtab", act: () => { second.forceActiveFocus(); keyClick(Qt.Key_Backtab) }, item: first, shown: true },
                { tag: "a click", act: () => { second.forceActiveFocus(); mouseClick(first) }, item: first, shown: false },
                // A popup closing or a message passing after a key.
                { tag: "moved after a key", act: () => { keyClick(Qt.Key_Space); second.forceActiveFocus() }, item: second, shown: true },
                { tag: "moved after a click", act: () => { keyClick(Qt.Key_Space); mouseClick(root, 190, 90); second.forceActiveFocus() }, item: second, shown: false },
                { tag: "a scope round the focused row", act: () => { keyClick(Qt.Key_Tab); keyClick(Qt.Key_Tab) }, item: scope, shown: true },
            ]
        }

        function test_shown(data) {
            data.act()
            verify(data.item.activeFocus)
            compare(data.item.KeyboardFocus.shown, data.shown)
            // Only the focused item (and the scope round it) shows it.
            for (const other of [first, second, scope]) {
                if (other !== data.item)
                    compare(other.KeyboardFocus.shown, false, other)
            }
        }

        function test_goesWithTheFocus() {
            keyClick(Qt.Key_Tab)
            compare(second.KeyboardFocus.shown, true)
            mouseClick(first)
            compare(second.KeyboardFocus.shown, false)
            compare(first.KeyboardFocus.shown, false)
        }
    }
}
