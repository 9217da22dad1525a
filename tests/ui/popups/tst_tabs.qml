import QtQuick
import QtQuick.Window
import QtTest
import OVConstants
import RERar

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: tabsComponent
        Tabs {
            width: 600
            height: 400
            tabTitles: ["Control", "Setup", "Maintenance"]
            Item { objectName: "page0" }
            Item { objectName: "page1" }
            Item { objectName: "page2" }
        }
    }

    Component {
        id: windowComponent
        Window {
            property alias tabs: tabsInWindow
            visible: true
            Tabs {
                id: tabsInWindow
                width: 600
                height: 400
                tabTitles: ["Control", "Setup", "Maintenance"]
                warningCircles: [0, 1, 2]
            }
        }
    }

    TestCase {
        id: testCase
        name: "Tabs"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function makeTabs(props) {
            props = props || {}
            // Qt 6.4 drops a list<string> given in createObject's initial properties.
            const titles = props.tabTitles
            delete props.tabTitles
            const tabs = createTemporaryObject(tabsComponent, root, props)
            verify(tabs)
            if (titles !== undefined)
                tabs.tabTitles = titles
            waitForRendering(tabs)
            return tabs
        }

        function label(tabs, i) {
            return findChild(tabs, "tabLabel" + i)
        }

        function labelPath(tabs, i) {
            return norm(findChild(label(tabs, i), "tabBorder").data[0].pathElements[0].path)
        }

        function dividerPath(tabs, i) {
            return norm(findChild(label(tabs, i), "dividerLine").data[0].pathElements[0].path)
        }

        function bodyPath(tabs) {
            return norm(findChild(tabs, "tabBodyBorder").data[0].pathElements[0].path)
        }

        function norm(text) {
            return text.replace(/\s+/g, " ").trim()
        }

        // Follows a path of M, h, v and relative arc commands and returns the points it visits.
        function walk(path) {
            const tokens = path.match(/[MhvaA]|-?[0-9.]+(?:e-?[0-9]+)?|-/g)
            const points = []
            let x = 0, y = 0
            let i = 0
            function num() {
                let sign = 1
                while (tokens[i] === "-") { sign = -sign; ++i }
                return sign * Number(tokens[i++])
            }
            while (i < tokens.length) {
                const cmd = tokens[i++]
                if (cmd === "M") { x = num(); y = num() }
                else if (cmd === "h") { x += num() }
                else if (cmd === "v") { y += num() }
                else if (cmd === "a") {
                    num(); num(); num(); num(); num()
                    x += num(); y += num()
                } else {
                    fail("unexpected path token " + cmd)
                }
                points.push([x, y])
            }
            return points
        }

        function test_workedExample() {
            const tabs = makeTabs({ warningCircles: [2] })
            compare(tabs.borderWidth, 2)
            compare(tabs.radius, 4)
            compare(findChild(tabs, "tabRow").height, 32)
            for (let i = 0; i < 3; ++i)
                compare(label(tabs, i).width, 200, "label " + i)
            compare(tabs.tabBodySideBetweenCorners, "359")
            compare(tabs.tabBodyWidthBetweenCorners, "590")
            compare(tabs.tabLabelHeight, "27")
            compare(label(tabs, 0).endTabLabelWidthBetweenCorners, "191")

            compare(bodyPath(tabs),
                    "M595,32 a4,4 0 0 1 4,4 v359 a4,4 0 0 1 -4,4 h-590 a4,4 0 0 1 -4,-4 v-359 v-4")
            compare(walk(bodyPath(tabs)),
                    [[595, 32], [599, 36], [599, 395], [595, 399], [5, 399], [1, 395], [1, 36], [1, 32]])
            compare(labelPath(tabs, 0), "M1,32 v-27 a4,4 0 0 1 4,-4 h191 a4,4 0 0 1 4,4 v27")
            compare(walk(labelPath(tabs, 0)), [[1, 32], [1, 5], [5, 1], [196, 1], [200, 5], [200, 32]])
            compare(labelPath(tabs, 1), "M0,32 h200")
            compare(labelPath(tabs, 2), "M1,32 h193")
            compare(walk(labelPath(tabs, 2)), [[1, 32], [194, 32]])

            compare(dividerPath(tabs, 0), "")
            compare(dividerPath(tabs, 1), "")
            compare(dividerPath(tabs, 2), "M0,5 v22")
            compare(label(tabs, 2).x, 400)

            for (let i = 0; i < 3; ++i)
                compare(findChild(label(tabs, i), "warningDot").visible, i === 2, "dot " + i)
            const dot = findChild(label(tabs, 2), "warningDot")
            compare([dot.x, dot.y, dot.width, dot.height, dot.radius], [188, 6, 6, 6, 3])
            compare(dot.color, OVColours.red)

            tabs.activeIndex = 1
            compare(bodyPath(tabs),
                    "M595,32 a4,4 0 0 1 4,4 v359 a4,4 0 0 1 -4,4 h-590 a4,4 0 0 1 -4,-4 v-359 a4,4 0 0 1 4,-4")
            compare(walk(bodyPath(tabs)).pop(), [5, 32])
            compare(labelPath(tabs, 0), "M6,32 h194")
            compare(labelPath(tabs, 1), "M0,32 v-27 a4,4 0 0 1 4,-4 h192 a4,4 0 0 1 4,4 v27")
            compare(walk(labelPath(tabs, 1)), [[0, 32], [0, 5], [4, 1], [196, 1], [200, 5], [200, 32]])
            for (let i = 0; i < 3; ++i)
                compare(dividerPath(tabs, i), "", "divider " + i)

            tabs.activeIndex = 2
            compare(bodyPath(tabs),
                    "M599,32 v4 v359 a4,4 0 0 1 -4,4 h-590 a4,4 0 0 1 -4,-4 v-359 a4,4 0 0 1 4,-4")
            compare(labelPath(tabs, 2), "M0,32 v-27 a4,4 0 0 1 4,-4 h191 a4,4 0 0 1 4,4 v27")
            compare(walk(labelPath(tabs, 2)).pop(), [199, 32])
            compare(dividerPath(tabs, 1), "M0,5 v22")
        }

        // Which body outline, which labels are active and which carry a divider.
        function test_activeIndexCases_data() {
            return [
                { tag: "first", titles: 3, active: 0, body: "first", activeLabels: [0], dividers: [2] },
                { tag: "middle", titles: 3, active: 1, body: "middle", activeLabels: [1], dividers: [] },
                { tag: "last", titles: 3, active: 2, body: "last", activeLabels: [2], dividers: [1] },
                { tag: "middle of four", titles: 4, active: 1, body: "middle", activeLabels: [1], dividers: [3] },
                { tag: "negative", titles: 3, active: -1, body: "middle", activeLabels: [], dividers: [1, 2] },
                { tag: "past the end", titles: 3, active: 3, body: "middle", activeLabels: [], dividers: [1, 2] },
                { tag: "one title", titles: 1, active: 0, body: "first", activeLabels: [0], dividers: [] },
                { tag: "no titles, 0", titles: 0, active: 0, body: "first", activeLabels: [], dividers: [] },
                { tag: "no titles, -1", titles: 0, active: -1, body: "last", activeLabels: [], dividers: [] },
                { tag: "no titles, 1", titles: 0, active: 1, body: "middle", activeLabels: [], dividers: [] },
            ]
        }

        function test_activeIndexCases(data) {
            const titles = ["A", "B", "C", "D"].slice(0, data.titles)
            const tabs = makeTabs({ tabTitles: titles, activeIndex: data.active })
            const expectedBody = { first: tabs.firstTabBodyBorder, middle: tabs.middleTabBodyBorder,
                                   last: tabs.lastTabBodyBorder }[data.body]
            compare(bodyPath(tabs), norm(expectedBody))
            for (let i = 0; i < data.titles; ++i) {
                const active = data.activeLabels.indexOf(i) >= 0
                // An active label is a three-sided outline: it climbs from the row's bottom.
                compare(labelPath(tabs, i).indexOf(" v-") >= 0, active, "label " + i + " active")
                compare(dividerPath(tabs, i) !== "", data.dividers.indexOf(i) >= 0, "divider " + i)
            }
            // The row keeps its height without titles.
            compare(findChild(tabs, "tabRow").height, 32)
            const body = findChild(tabs, "tabBody")
            // The body shows the page at activeIndex, if there is one, whatever the titles.
            for (let p = 0; p < 3; ++p)
                compare(findChild(body, "page" + p).visible, p === data.active, "page " + p)
        }

        function test_oneTitleReachesTheRightEdge() {
            const tabs = makeTabs({ tabTitles: ["Only"] })
            compare(label(tabs, 0).width, 600)
            const points = walk(labelPath(tabs, 0))
            compare(points[0], [1, 32])
            compare(points[points.length - 1], [600, 32])
            compare(walk(bodyPath(tabs))[0], [595, 32])
        }

        function test_clickChangesThePage() {
            const tabs = makeTabs()
            tabs.activeIndex = Qt.binding(function () { return 0 })
            const spy = createTemporaryObject(signalSpyComponent, testCase,
                                              { target: tabs, signalName: "activeIndexChanged" })
            const body = findChild(tabs, "tabBody")
            verify(findChild(body, "page0").visible)
            mouseClick(label(tabs, 2))
            compare(tabs.activeIndex, 2)
            compare(spy.count, 1)
            verify(findChild(body, "page2").visible)
            verify(!findChild(body, "page0").visible)
            compare(walk(bodyPath(tabs))[0], [599, 32])
            mouseClick(label(tabs, 2))
            compare(spy.count, 1, "clicking the active label changes nothing")
            mouseClick(label(tabs, 1))
            compare(tabs.activeIndex, 1)
            verify(findChild(body, "page1").visible)
            // A right click is no click.
            mouseClick(label(tabs, 0), 10, 10, Qt.RightButton)
            compare(tabs.activeIndex, 1)
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }

        // As a tab bar: Tab stops on the active label only, the arrow keys choose the next or
        // the previous page and stop at the ends; the focus ring shows for the keyboard only.
        function test_keyboard() {
            const tabs = makeTabs()
            const body = findChild(tabs, "tabBody")
            compare(label(tabs, 0).activeFocusOnTab, true)
            compare(label(tabs, 1).activeFocusOnTab, false)
            label(tabs, 0).forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(label(tabs, 0), "focusRing").visible)
            keyClick(Qt.Key_Right)
            compare(tabs.activeIndex, 1)
            verify(label(tabs, 1).activeFocus)
            verify(findChild(body, "page1").visible)
            compare(label(tabs, 1).activeFocusOnTab, true)
            compare(label(tabs, 0).activeFocusOnTab, false)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(tabs.activeIndex, 2)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(tabs.activeIndex, 0)
            verify(findChild(body, "page0").visible)
            // A click gives the label the focus (an open edit elsewhere ends) without the ring.
            mouseClick(label(tabs, 2))
            verify(label(tabs, 2).activeFocus)
            verify(!findChild(label(tabs, 2), "focusRing").visible)
        }

        function test_warningDots_data() {
            return [
                { tag: "empty", circles: [], dots: [false, false, false] },
                { tag: "two", circles: [2], dots: [false, false, true] },
                { tag: "zero and one", circles: [0, 1], dots: [true, true, false] },
                { tag: "digit as text", circles: ["2"], dots: [false, false, false] },
                { tag: "no such label", circles: [3, -1], dots: [false, false, false] },
            ]
        }

        function test_warningDots(data) {
            const tabs = makeTabs()
            tabs.warningCircles = data.circles
            for (let i = 0; i < 3; ++i)
                compare(findChild(label(tabs, i), "warningDot").visible, data.dots[i], "dot " + i)
            tabs.warningCircles = []
            for (let i = 0; i < 3; ++i)
                verify(!findChild(label(tabs, i), "warningDot").visible)
        }

        function test_borderOff() {
            const tabs = makeTabs({ border: false })
            compare(tabs.borderWidth, 0)
            compare(tabs.borderColour, Qt.rgba(0, 0, 0, 0))
            const bodyShapePath = findChild(tabs, "tabBodyBorder").data[0]
            compare(bodyShapePath.strokeWidth, 0)
            compare(findChild(label(tabs, 0), "tabBorder").data[0].strokeWidth, 0)
            // Dividers ignore the border.
            compare(findChild(label(tabs, 2), "dividerLine").data[0].strokeWidth, 1)
            compare(dividerPath(tabs, 2), "M0,5 v22")
            const body = findChild(tabs, "tabBody")
            compare([body.x, body.y, body.width, body.height], [0, 32, 600, 368])
            tabs.tabBodyPadding = 3
            compare([body.x, body.y, body.width, body.height], [3, 35, 594, 362])
            tabs.border = true
            compare([body.x, body.y, body.width, body.height], [5, 36, 590, 359])
        }

        function test_gradient() {
            const tabs = makeTabs()
            const gradient = findChild(tabs, "tabBodyBorder").data[0].fillGradient
            compare(gradient.y2, 400 - 32)
            compare(gradient.stops[0].position, 0.3)
            compare(gradient.stops[0].color, OVColours.backgroundBlue)
            compare(gradient.stops[1].position, 0.9)
            compare(gradient.stops[1].color, Qt.rgba(0, 0, 0, 0))
            tabs.useGradient = false
            compare(gradient.stops[1].color, OVColours.backgroundBlue)
        }

        function test_wideTitleKeepsItsMinimum() {
            const tabs = makeTabs({ tabTitles: ["A", "A very very long title indeed for a tab", "C"] })
            const text = findChild(label(tabs, 1), "tabTitle")
            verify(label(tabs, 1).width >= text.implicitWidth + 10)
            verify(label(tabs, 1).width > 200)
            // The layout places labels on whole pixels.
            fuzzyCompare(label(tabs, 0).width, label(tabs, 2).width, 1)
            fuzzyCompare(label(tabs, 0).width + label(tabs, 1).width + label(tabs, 2).width, 600, 0.01)
            // The outline of each label follows its own width.
            const w = label(tabs, 2).width
            fuzzyCompare(walk(labelPath(tabs, 2)).pop()[0], w - 6, 1e-9)
        }

        // The row height, outlines and the dot follow the window.
        function test_windowSizes_data() {
            return [
                { tag: "960x540", w: 960, h: 540, pad: 5, row: 32, dot: 6 },
                { tag: "800x500", w: 800, h: 500, pad: 5, row: 32, dot: 6 },
                { tag: "1920x1080", w: 1920, h: 1080, pad: 10, row: 42, dot: 12 },
                { tag: "1920x720", w: 1920, h: 720, pad: 5 / 540 * 720, row: 22 + 2 * (5 / 540 * 720), dot: 8 },
            ]
        }

        function test_windowSizes(data) {
            const win = createTemporaryObject(windowComponent, testCase, { width: data.w, height: data.h })
            verify(win)
            const tabs = win.tabs
            tryCompare(tabs, "tabHeightPaddingResponsive", data.pad)
            compare(findChild(tabs, "tabRow").height, data.row)
            compare(findChild(label(tabs, 0), "warningDot").width, data.dot)
            compare(findChild(label(tabs, 1), "warningDot").x, 200 - 6 - data.dot)
            compare(findChild(label(tabs, 1), "warningDot").y, 6)
            compare(walk(bodyPath(tabs))[0], [595, data.row])
            compare(dividerPath(tabs, 2), "M0," + data.pad + " v22")
            compare(findChild(tabs, "tabBody").y, data.row + 1)
        }

        // Each tab is read once, with its title: the tab is, its title text is left out of the tree.
        function test_titlesAreAccessible() {
            const tabs = makeTabs()
            for (let i = 0; i < 3; ++i) {
                const tab = label(tabs, i)
                const text = findChild(tab, "tabTitle")
                compare(tab.Accessible.role, Accessible.PageTab)
                compare(tab.Accessible.name, tabs.tabTitles[i])
                compare(text.text, tabs.tabTitles[i])
                verify(text.Accessible.ignored)
                compare(text.textFormat, Text.PlainText)
            }
        }
    }
}
