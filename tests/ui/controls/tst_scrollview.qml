import QtQuick
import QtQuick.Controls
import QtTest

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: viewComponent
        ScrollView {
            id: view
            property real innerWidth: 100
            property real innerHeight: 50
            property int horizontalPolicy: ScrollBar.AsNeeded
            width: 200
            height: 100
            ScrollBar.horizontal.policy: horizontalPolicy
            Rectangle {
                implicitWidth: view.innerWidth
                implicitHeight: view.innerHeight
                color: "lightsteelblue"
            }
        }
    }

    TestCase {
        name: "ScrollView"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function paddings(view) {
            return [view.leftPadding, view.topPadding, view.rightPadding, view.bottomPadding]
        }

        function test_paddingsByPolicy_data() {
            return [
                { tag: "licence panel: tall text, horizontal off", compact: false, hoverOnly: false,
                  w: 100, h: 400, hPolicy: ScrollBar.AlwaysOff, state: "vScroll", pads: [6, 6, 18, 6] },
                { tag: "both bars needed", compact: false, hoverOnly: false,
                  w: 600, h: 400, hPolicy: ScrollBar.AsNeeded, state: "vAndHScroll", pads: [6, 6, 18, 18] },
                { tag: "wide content only", compact: false, hoverOnly: false,
                  w: 600, h: 50, hPolicy: ScrollBar.AsNeeded, state: "hScroll", pads: [6, 6, 6, 18] },
                { tag: "not compact, fits", compact: false, hoverOnly: false,
                  w: 100, h: 50, hPolicy: ScrollBar.AsNeeded, state: "", pads: [6, 6, 6, 6] },
                { tag: "compact overlay (pumphead text)", compact: true, hoverOnly: true,
                  w: 100, h: 400, hPolicy: ScrollBar.AlwaysOff, state: "CompactOverlay", pads: [0, 0, 0, 0] },
                { tag: "compact, always shown", compact: true, hoverOnly: false,
                  w: 600, h: 400, hPolicy: ScrollBar.AsNeeded, state: "Compact", pads: [6, 6, 6, 6] }
            ]
        }

        function test_paddingsByPolicy(data) {
            const view = createTemporaryObject(viewComponent, root, {
                compact: data.compact, appearOnlyOnHover: data.hoverOnly,
                innerWidth: data.w, innerHeight: data.h, horizontalPolicy: data.hPolicy })
            verify(view)
            tryCompare(view, "state", data.state)
            tryVerify(() => JSON.stringify(paddings(view)) === JSON.stringify(data.pads), 3000,
                      "paddings " + paddings(view))
            const vBar = view.ScrollBar.vertical
            compare(vBar.y, view.topPadding)
            compare(vBar.height, view.availableHeight)
            compare(vBar.x, view.width - vBar.width)
            if (data.state === "vScroll") {
                // Interactive, not compact: 17 thick, within the 18 px padding.
                compare(vBar.width, 17)
                verify(vBar.visible)
                compare(view.ScrollBar.horizontal.visible, false)
            }
        }

        function test_widenedPaddingStays() {
            const view = createTemporaryObject(viewComponent, root, {
                compact: false, appearOnlyOnHover: false, innerWidth: 100, innerHeight: 50 })
            compare(view.state, "")
            compare(paddings(view), [6, 6, 6, 6])
            view.innerHeight = 400
            tryCompare(view, "state", "vScroll")
            tryCompare(view, "rightPadding", 18)
            view.innerHeight = 50
            tryCompare(view, "state", "")
            wait(400) // no transition leads into the base state: nothing may animate back
            compare(view.rightPadding, 18)
        }

        function test_compactOverlayAnimatesFromSix() {
            const view = createTemporaryObject(viewComponent, root, { innerHeight: 400 })
            compare(view.state, "CompactOverlay")
            verify(view.leftPadding > 0, "starts from the 6 px padding")
            tryCompare(view, "leftPadding", 0)
            const vBar = view.ScrollBar.vertical
            compare(vBar.compact, true)
            compare(vBar.appearOnlyOnHover, true)
            compare(vBar.visible, false)
            compare(vBar.width, 11)
        }

        function test_optionsReachBothBars() {
            const view = createTemporaryObject(viewComponent, root, { innerWidth: 600, innerHeight: 400 })
            view.darkBackground = true
            view.interactive = false
            for (const bar of [view.ScrollBar.vertical, view.ScrollBar.horizontal]) {
                compare(bar.lightVersion, true)
                compare(bar.interactive, false)
                compare(bar.hoverEnabled, true)
                compare(bar.parent, view)
            }
            compare(view.ScrollBar.horizontal.x, view.leftPadding)
            compare(view.ScrollBar.horizontal.y, view.height - view.ScrollBar.horizontal.height)
            compare(view.ScrollBar.horizontal.width, view.availableWidth)
        }

        function test_mirroredBarOnTheLeft() {
            const view = createTemporaryObject(viewComponent, root, {
                compact: false, appearOnlyOnHover: false, innerHeight: 400,
                horizontalPolicy: ScrollBar.AlwaysOff })
            view.LayoutMirroring.enabled = true
            compare(view.ScrollBar.vertical.x, 0)
            tryCompare(view, "rightPadding", 18)
            compare(view.leftPadding, 6)
        }
    }
}
