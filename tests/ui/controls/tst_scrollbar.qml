import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: viewWithBar
        Flickable {
            id: view
            property alias bar: theBar
            property bool barHovered: false
            property bool hoverOnly: false
            property bool light: false
            width: 200
            height: 100
            contentWidth: 200
            contentHeight: 400
            ScrollBar.vertical: ScrollBar {
                id: theBar
                viewWindowHovered: view.barHovered
                appearOnlyOnHover: view.hoverOnly
                lightVersion: view.light
            }
        }
    }

    Component {
        id: horizontalView
        Flickable {
            property alias bar: theBar
            width: 200
            height: 100
            contentWidth: 800
            contentHeight: 100
            ScrollBar.horizontal: ScrollBar { id: theBar }
        }
    }

    TestCase {
        name: "ScrollBar"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function makeView(props, component) {
            const view = createTemporaryObject(component || viewWithBar, root, props || {})
            verify(view)
            return view
        }

        function alpha(colour) {
            return Qt.color(colour).a
        }

        // Resting thickness; the hovered thickness needs a pointer and is checked under Xvfb.
        function test_thickness_data() {
            return [
                { tag: "interactive compact", interactive: true, compact: true, thickness: 11, handle: 10 },
                { tag: "interactive", interactive: true, compact: false, thickness: 17, handle: 10 },
                { tag: "passive compact", interactive: false, compact: true, thickness: 6, handle: 4 },
                { tag: "passive", interactive: false, compact: false, thickness: 12, handle: 4 }
            ]
        }

        function test_thickness(data) {
            for (const component of [viewWithBar, horizontalView]) {
                const view = makeView({}, component)
                const bar = view.bar
                bar.interactive = data.interactive
                bar.compact = data.compact
                const vertical = bar.orientation === Qt.Vertical
                compare(vertical ? bar.implicitWidth : bar.implicitHeight, data.thickness)
                compare(vertical ? bar.width : bar.height, data.thickness)
                const handle = bar.contentItem
                tryCompare(handle, vertical ? "width" : "height", data.handle)
                // The handle ends flush with the track, which stops short of the far side spacing.
                const far = data.compact ? 0 : 6
                if (vertical) {
                    compare(handle.x + handle.width, bar.width - far)
                    compare(bar.background.width, bar.width - far)
                    compare(bar.background.x, 0)
                } else {
                    compare(handle.y + handle.height, bar.height - far)
                    compare(bar.background.height, bar.height - far)
                }
                fuzzyCompare(bar.minimumSize, vertical ? bar.width / bar.height : bar.height / bar.width, 1e-9)
            }
        }

        function test_visibility_data() {
            return [
                { tag: "overflow", contentHeight: 400, policy: ScrollBar.AsNeeded, hoverOnly: false, viewHovered: false, visible: true },
                { tag: "fits", contentHeight: 100, policy: ScrollBar.AsNeeded, hoverOnly: false, viewHovered: true, visible: false },
                { tag: "always off", contentHeight: 400, policy: ScrollBar.AlwaysOff, hoverOnly: false, viewHovered: true, visible: false },
                { tag: "always on, fits", contentHeight: 50, policy: ScrollBar.AlwaysOn, hoverOnly: false, viewHovered: true, visible: false },
                { tag: "always on, overflow", contentHeight: 400, policy: ScrollBar.AlwaysOn, hoverOnly: false, viewHovered: false, visible: true },
                { tag: "hover only, away", contentHeight: 400, policy: ScrollBar.AsNeeded, hoverOnly: true, viewHovered: false, visible: false },
                { tag: "hover only, over view", contentHeight: 400, policy: ScrollBar.AsNeeded, hoverOnly: true, viewHovered: true, visible: true },
                { tag: "hover only, fits", contentHeight: 100, policy: ScrollBar.AsNeeded, hoverOnly: true, viewHovered: true, visible: false }
            ]
        }

        function test_visibility(data) {
            const view = makeView({ contentHeight: data.contentHeight })
            const bar = view.bar
            bar.policy = data.policy
            bar.appearOnlyOnHover = data.hoverOnly
            bar.viewWindowHovered = data.viewHovered
            compare(bar.visible, data.visible)
            if (!data.visible) {
                compare(bar.state, "invisible")
                return
            }
            const expectedState = data.viewHovered ? "enabled" : "default"
            compare(bar.state, expectedState)
            const overall = data.hoverOnly ? 0.65 : 1.0
            tryCompare(bar.contentItem, "opacity", overall)
            tryCompare(bar.background, "opacity", overall)
            const handleAlpha = data.viewHovered ? 0.5 : 0.1
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - handleAlpha) < 0.01)
            const trackAlpha = data.viewHovered ? 0.2 : 0.1
            tryVerify(() => Math.abs(alpha(bar.background.mainColor) - trackAlpha) < 0.01)
        }

        // Created while the pointer is over its view: the first state's transition still runs.
        function test_hoveredAtCreation() {
            const view = makeView({ barHovered: true })
            const bar = view.bar
            compare(bar.state, "enabled")
            tryCompare(bar.contentItem, "opacity", 1.0)
            tryCompare(bar.background, "opacity", 1.0)
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - 0.5) < 0.01)
        }

        function test_hoveredAtCreationHoverOnly() {
            const view = makeView({ barHovered: true, hoverOnly: true })
            const bar = view.bar
            verify(bar.visible)
            tryCompare(bar.contentItem, "opacity", 0.65)
        }

        function test_pointerEntersAndLeavesView() {
            const view = makeView({})
            const bar = view.bar
            tryCompare(bar.contentItem, "opacity", 1.0)
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - 0.1) < 0.01)
            bar.viewWindowHovered = true
            compare(bar.state, "enabled")
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - 0.5) < 0.01)
            tryVerify(() => Math.abs(alpha(bar.background.mainColor) - 0.2) < 0.01)
            bar.viewWindowHovered = false
            compare(bar.state, "default")
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - 0.1) < 0.01)
        }

        // Hover-only bar: hidden at once when the pointer leaves, fades in from transparent next time.
        function test_hoverOnlyLeavesAtOnce() {
            const view = makeView({ hoverOnly: true })
            const bar = view.bar
            bar.viewWindowHovered = true
            tryCompare(bar.contentItem, "opacity", 0.65)
            bar.viewWindowHovered = false
            compare(bar.visible, false)
            tryCompare(bar.contentItem, "opacity", 0)
            bar.viewWindowHovered = true
            verify(bar.contentItem.opacity < 0.65)
            tryCompare(bar.contentItem, "opacity", 0.65)
        }

        function test_lightVersion() {
            const view = makeView({ light: true })
            const bar = view.bar
            compare(bar.scrollBarBackground, OVColours.white)
            compare(bar.background.color, OVColours.white)
            fuzzyCompare(alpha(bar.mainColour), 0.9, 0.01)
            tryCompare(bar.contentItem, "opacity", 1.0)
            // The states rebuild the handle colour from red, green and blue alone.
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - 0.1) < 0.01)
        }

        // A disabled bar over a hovered view matches no state and keeps its look.
        function test_disabledOverHoveredView() {
            const view = makeView({})
            const bar = view.bar
            tryCompare(bar.contentItem, "opacity", 1.0)
            bar.enabled = false
            bar.viewWindowHovered = true
            compare(bar.state, "")
            tryVerify(() => Math.abs(alpha(bar.contentItem.color) - 0.1) < 0.01)
            compare(bar.implicitWidth, 17)
        }
    }
}
