import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

// Looks that follow the pointer: needs a real pointer, so it runs under Xvfb.
Item {
    id: root
    width: 600
    height: 400

    Flickable {
        id: view
        x: 20
        y: 20
        width: 200
        height: 150
        contentHeight: 600
        ScrollBar.vertical: ScrollBar {
            id: bar
            hoverEnabled: true
        }
    }

    Flickable {
        id: passiveView
        x: 240
        y: 20
        width: 200
        height: 150
        contentHeight: 600
        ScrollBar.vertical: ScrollBar {
            id: passiveBar
            hoverEnabled: true
            interactive: false
        }
    }

    TabBar {
        id: tabBar
        x: 20
        y: 200
        width: 400
        TabButton { id: checkedTab; text: "Fixed speed" }
        TabButton { id: otherTab; text: "App override" }
    }

    ComboBox {
        id: combo
        x: 20
        y: 280
        model: ["a", "b"]
    }

    TestCase {
        name: "Hover"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_scrollBarNarrowsUnderPointer() {
            tryCompare(bar, "state", "default")
            compare(bar.width, 17)
            mouseMove(bar, bar.width / 2, bar.height / 2)
            tryCompare(bar, "hovered", true)
            compare(bar.state, "hovered")
            // At once, not animated.
            compare(bar.width, 13)
            compare(bar.contentItem.width, 6)
            tryVerify(() => Math.abs(bar.contentItem.color.a - 0.5) < 0.01)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(bar, "hovered", false)
            compare(bar.width, 17)
            tryCompare(bar, "state", "default")
        }

        function test_disabledBarKeepsWidth() {
            bar.enabled = false
            mouseMove(bar, bar.width / 2, bar.height / 2)
            wait(50)
            compare(bar.width, 17)
            compare(bar.contentItem.width, 10)
            verify(bar.state !== "hovered")
            bar.enabled = true
        }

        function test_passiveBarNeverHovered() {
            tryCompare(passiveBar, "state", "default")
            mouseMove(passiveBar, passiveBar.width / 2, passiveBar.height / 2)
            tryCompare(passiveBar, "hovered", true)
            compare(passiveBar.state, "")
            compare(passiveBar.width, 12)
            compare(passiveBar.contentItem.width, 4)
        }

        function test_hoveredTab() {
            const pill = findChild(otherTab.background, "pill")
            compare(pill.color, OVColours.darkBackgroundBlue)
            mouseMove(otherTab, otherTab.width / 2, otherTab.height / 2)
            tryCompare(otherTab, "hovered", true)
            compare(pill.color, OVColours.primary)
            compare(otherTab.contentItem.children[1].color, OVColours.white)
            // Checked wins over hovered.
            mouseMove(checkedTab, checkedTab.width / 2, checkedTab.height / 2)
            tryCompare(checkedTab, "hovered", true)
            compare(findChild(checkedTab.background, "pill").color, OVColours.white)
            compare(checkedTab.contentItem.children[1].color, OVColours.primary)
        }

        function test_comboHovered() {
            mouseMove(combo, combo.width / 2, combo.height / 2)
            tryCompare(combo, "hovered", true)
            compare(combo.state, "hovered")
            compare(combo.indicatorIconOpacity, 1)
            combo.flat = true
            // A flat combo box never takes "hovered": base state, declared defaults.
            compare(combo.state, "")
            compare(combo.indicatorIconOpacity, 1)
            compare(combo.indicatorIconRotation, 0)
            combo.flat = false
        }
    }
}
