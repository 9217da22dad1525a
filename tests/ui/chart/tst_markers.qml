import QtQuick
import QtTest
import contents

// The marker layer on its own over an axes box of 20 pixels per mA and one pixel per RPM, so
// a marker radius of 5 pixels is 0.25 mA and the enlargement distance 0.5.
Item {
    id: root
    width: 600
    height: 400

    function xPx(v) { return v * 20 }
    function yPx(v) { return 300 - v }
    function xVal(px) { return px / 20 }

    Component {
        id: markersComponent
        InputChartMarkers {
            width: 500
            height: 300
            markerRadius: 5
            xPxConvertToVal: root.xVal
            xConvertToPx: root.xPx
            yConvertToPx: root.yPx
            lowInput: 4
            speedAtLowInput: 0
            highInput: 20
            speedAtHighInput: 160
            actualInput: 12
            speedAtActualInput: 80
        }
    }

    TestCase {
        name: "InputChartMarkers"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop|TypeError|ReferenceError|Unable to assign/)
        }

        function makeMarkers(props) {
            return createTemporaryObject(markersComponent, root, props)
        }

        function test_enlargement_data() {
            return [
                { tag: "far from both", actual: [12, 80], enlarged: false },
                { tag: "on the low point", actual: [4, 0], enlarged: true },
                { tag: "on the high point", actual: [20, 160], enlarged: true },
                // Strict: exactly two radii apart is no overlap.
                { tag: "exactly 2r from the high point", actual: [19.5, 160], enlarged: false },
                { tag: "just inside 2r of the high point", actual: [19.51, 160], enlarged: true },
                // Left of the low point at its speed, as the clamp puts it.
                { tag: "below the low input, inside 2r", actual: [3.6, 0], enlarged: true },
                { tag: "below the low input, outside 2r", actual: [3.4, 0], enlarged: false },
                // Input and speed count alike.
                { tag: "speed difference only", actual: [20, 159.6], enlarged: true },
                { tag: "speed unknown", actual: [4, NaN], enlarged: false },
            ]
        }

        function test_enlargement(row) {
            var markers = makeMarkers({ actualInput: row.actual[0], speedAtActualInput: row.actual[1] })
            var marker = findChild(markers, "actualInputMarker")
            compare(markers.actualInputOverlapsHighOrLowInput(), row.enlarged)
            var radius = row.enlarged ? 5 * 7 / 4 : 5
            compare(marker.radius, radius)
            compare(marker.width, 2 * radius)
            compare(marker.height, 2 * radius)
        }

        // Each marker is a circle centred on its point; the present one is drawn first.
        function test_places() {
            var markers = makeMarkers({ actualInput: 4, speedAtActualInput: 0 })
            var items = [findChild(markers, "actualInputMarker"), findChild(markers, "lowInputMarker"),
                         findChild(markers, "highInputMarker")]
            var points = [[4, 0], [4, 0], [20, 160]]
            for (var i = 0; i < items.length; ++i) {
                var m = items[i]
                verify(m.visible, m.objectName)
                compare(m.x + m.width / 2, xPx(points[i][0]), m.objectName + " x")
                compare(m.y + m.height / 2, yPx(points[i][1]), m.objectName + " y")
                compare(m.radius, m.width / 2, m.objectName + " is round")
            }
            compare(items[1].width, 10)
            var order = []
            for (var c = 0; c < markers.children.length; ++c)
                order.push(markers.children[c].objectName)
            compare(order, ["actualInputMarker", "lowInputMarker", "highInputMarker"])
        }

        function test_nonFinite_data() {
            return [
                { tag: "present speed NaN", props: { speedAtActualInput: NaN }, hidden: ["actualInputMarker"] },
                { tag: "present input infinite", props: { actualInput: Infinity }, hidden: ["actualInputMarker"] },
                { tag: "low input NaN", props: { lowInput: NaN }, hidden: ["lowInputMarker"] },
                { tag: "high speed infinite", props: { speedAtHighInput: -Infinity }, hidden: ["highInputMarker"] },
            ]
        }

        function test_nonFinite(row) {
            var markers = makeMarkers(row.props)
            for (var name of ["actualInputMarker", "lowInputMarker", "highInputMarker"]) {
                var m = findChild(markers, name)
                compare(m.visible, row.hidden.indexOf(name) < 0, name)
                verify(isFinite(m.x) && isFinite(m.y), name + " has a finite place")
            }
        }
    }
}
