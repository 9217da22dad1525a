import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import OVConstants

Item {
    id: root
    width: 200
    height: 200

    Window {
        id: win
        width: 960
        height: 540
        visible: true

        TabBar {
            id: bar
            width: 900
            TabButton { id: first; text: "Current (mA)"; iconSrc: OVIcons.tickCircle }
            TabButton { id: second; text: "Voltage (V)"; iconSrc: OVIcons.tickCircle; showIndicator: true }
            TabButton { id: third; text: "App override" }
        }
    }

    Component {
        id: barWithHiddenTab
        TabBar {
            width: 600
            TabButton { text: "Current (mA)" }
            TabButton { text: "Voltage (V)"; visible: false; width: 0 }
            TabButton { text: "App override" }
        }
    }

    Component {
        id: freshBar
        TabBar {
            width: 900
            TabButton { text: "Current (mA)" }
            TabButton { text: "Voltage (V)" }
            TabButton { text: "Frequency (Hz)" }
            TabButton { text: "App override" }
        }
    }

    TextMetrics {
        id: measure
        font.pixelSize: OVFonts.fontHeading2PointSize
        font.family: OVFonts.notoSansSemiBold.family
        font.weight: OVFonts.notoSansSemiBold.weight
        font.styleName: OVFonts.notoSansSemiBold.styleName
    }

    TestCase {
        name: "TabBar"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            win.width = 960
            win.height = 540
            bar.currentIndex = 0
            waitForWindowSize()
        }

        function waitForWindowSize() {
            tryVerify(() => bar.Window.width === win.width && bar.Window.height === win.height, 3000,
                      "window size reached the controls")
        }

        function dot(button) {
            return findChild(button.background, "statusDot")
        }

        function pill(button) {
            return findChild(button.background, "pill")
        }

        function test_scaling_data() {
            return [
                { tag: "960x540", w: 960, h: 540, pads: [9, 12, 4.5, 4.5], spacing: 3, dot: 6 },
                { tag: "800x480", w: 800, h: 480, pads: [9, 12, 4.5, 4.5], spacing: 3, dot: 6 },
                { tag: "1366x768", w: 1366, h: 768, pads: [9 * 768 / 540, 12 * 768 / 540, 4.5 * 1366 / 960, 4.5 * 1366 / 960], spacing: 4, dot: 6 * 768 / 540 },
                { tag: "1920x1080", w: 1920, h: 1080, pads: [18, 24, 9, 9], spacing: 6, dot: 12 },
                { tag: "1920x540", w: 1920, h: 540, pads: [9, 12, 9, 9], spacing: 6, dot: 6 }
            ]
        }

        function near(a, b) {
            return Math.abs(a - b) < 1e-6
        }

        function test_scaling(data) {
            win.width = data.w
            win.height = data.h
            waitForWindowSize()
            const b = second
            tryVerify(() => near(b.topPadding, data.pads[0]) && near(b.bottomPadding, data.pads[1])
                      && near(b.leftPadding, data.pads[2]) && near(b.rightPadding, data.pads[3]), 3000,
                      "paddings " + [b.topPadding, b.bottomPadding, b.leftPadding, b.rightPadding])
            tryCompare(b.contentItem, "spacing", data.spacing)
            tryVerify(() => near(dot(b).width, data.dot), 3000, "dot " + dot(b).width)
            compare(dot(b).height, dot(b).width)
            fuzzyCompare(dot(b).x, b.width - 8 - b.leftPadding - 1.5, 1e-6)
            compare(dot(b).y, 8)
            measure.text = b.text
            fuzzyCompare(b.implicitWidth, 20 + 3 * data.spacing + measure.width + 6 + data.pads[2] + data.pads[3], 1e-6)
        }

        function test_implicitSizeAt960() {
            measure.text = first.text
            fuzzyCompare(first.implicitWidth, measure.width + 44, 1e-6)
            measure.text = third.text
            fuzzyCompare(third.implicitWidth, measure.width + 24, 1e-6)
            compare(first.implicitHeight, first.contentItem.children[1].implicitHeight + 21)
            compare(third.contentItem.children[0].width, 0)
            compare(third.contentItem.children[0].height, 0)
            fuzzyCompare(third.contentWidth, measure.width, 1e-6)
            measure.text = first.text
            fuzzyCompare(first.contentWidth, measure.width + 23, 1e-6)
        }

        function test_checkedTabReachesBottom() {
            compare(first.checked, true)
            compare(first.bottomInset, 0)
            compare(second.bottomInset, 6)
            compare(first.topInset, 3)
            compare([first.leftInset, first.rightInset], [1.5, 1.5])
            compare(first.background.y + first.background.height, first.height)
            compare(second.background.y + second.background.height, second.height - 6)
            const labelY = second.contentItem.y
            mouseClick(second)
            compare(bar.currentIndex, 1)
            compare(second.bottomInset, 0)
            compare(second.contentItem.y, labelY)
            compare(second.height, first.height)
        }

        function test_colours() {
            compare(pill(first).color, OVColours.white)
            compare(first.contentItem.children[1].color, OVColours.primary)
            compare(first.contentItem.children[0].iconFillColor, OVColours.primary)
            compare(pill(second).color, OVColours.darkBackgroundBlue)
            compare(second.contentItem.children[1].color, OVColours.primary)
            compare(pill(first).radius, 4)
        }

        function test_indicator() {
            verify(dot(second).visible)
            compare(dot(second).color, OVColours.green)
            compare(dot(first).visible, false)
            first.indicatorColor = "red"
            compare(dot(first).visible, false)
            first.indicatorColor = OVColours.green
        }

        // Hidden the way the screen hides tabs on network pumps: the others share the width.
        function test_hiddenTabTakesNoRoom() {
            const other = createTemporaryObject(barWithHiddenTab, win.contentItem)
            verify(other)
            const buttons = [other.itemAt(0), other.itemAt(1), other.itemAt(2)]
            compare(buttons[1].width, 0)
            compare(buttons[0].width, 300)
            compare(buttons[2].width, 300)
            compare(buttons[0].x, 0)
            compare(buttons[2].x, 300)
        }

        // The tab that the keys give the focus stacks above the others, the first time too: its
        // ring reaches past the gap, and the next tab, drawn later, would cover its side.
        function test_focusedTabStacksAboveTheOthers() {
            const other = createTemporaryObject(freshBar, win.contentItem)
            verify(other)
            win.requestActivate()
            tryVerify(() => win.active)
            for (let i = 0; i < other.count; ++i) {
                const button = other.itemAt(i)
                keyClick(Qt.Key_Shift)
                button.forceActiveFocus(Qt.TabFocusReason)
                tryVerify(() => button.KeyboardFocus.shown, 1000, "ring shown on tab " + i)
                for (let j = 0; j < other.count; ++j) {
                    if (j !== i)
                        verify(button.z > other.itemAt(j).z,
                               "tab " + i + " at z " + button.z + ", tab " + j + " at z " + other.itemAt(j).z)
                }
            }
        }

        function test_barCannotFlickWhenButtonsFit() {
            const list = bar.contentItem
            compare(list.contentX, 0)
            bar.currentIndex = 2
            compare(list.contentX, 0)
            compare(list.spacing, 0)
        }
    }
}
