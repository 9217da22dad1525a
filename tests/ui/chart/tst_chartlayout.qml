import QtQuick
import QtTest
import "qrc:/contents/chartlayout.js" as ChartLayout

// The chart's placement arithmetic on plain numbers: tick values, the plot line's points, how a
// line is split where a point cannot be placed, and where the value and motor-limit labels go.
TestCase {
    name: "ChartLayout"

    function init() {
        failOnWarning(/Binding loop|TypeError|ReferenceError/)
    }

    function points(list) {
        return list.map(p => "(" + p.x + ", " + p.y + ")").join(" ")
    }

    function test_tickLabels_data() {
        return [
            { tag: "current 0 to 25", min: 0, max: 25, ticks: 5, expected: [0, 5, 10, 15, 20, 25] },
            // The running sum lands on 11 exactly.
            { tag: "voltage 0 to 11", min: 0, max: 11, ticks: 5, expected: [0, 2.2, 4.4, 6.6, 8.8, 11] },
            { tag: "frequency 0 to 2000", min: 0, max: 2000, ticks: 5, expected: [0, 400, 800, 1200, 1600, 2000] },
            { tag: "speed 0 to 129.5", min: 0, max: 129.5, ticks: 2, expected: [0, 64.75, 129.5] },
            { tag: "speed 0 to 33.3", min: 0, max: 33.3, ticks: 2, expected: [0, 16.65, 33.3] },
            { tag: "speed 0 to 290", min: 0, max: 290, ticks: 2, expected: [0, 145, 290] },
            { tag: "offset range", min: 10, max: 20, ticks: 2, expected: [10, 15, 20] },
            { tag: "empty range", min: 5, max: 5, ticks: 2, expected: [] },
            { tag: "inverted range", min: 5, max: 4, ticks: 2, expected: [] },
            { tag: "NaN bound", min: 0, max: NaN, ticks: 2, expected: [] },
            { tag: "infinite bound", min: 0, max: Infinity, ticks: 2, expected: [] },
            { tag: "no steps", min: 0, max: 10, ticks: 0, expected: [0] },
        ]
    }

    function test_tickLabels(row) {
        compare(ChartLayout.tickLabels(row.min, row.max, row.ticks, []), row.expected)
    }

    function test_tickLabels_append() {
        compare(ChartLayout.tickLabels(0, 10, 2, [99]), [99, 0, 5, 10])
    }

    // Steps below the spacing of doubles near the bounds leave the tick where it is; the loop
    // still ends after ticks + 1 labels.
    function test_tickLabels_bounded_data() {
        return [
            { tag: "step lost at 1e17", min: 1e17, max: 1e17 + 64, ticks: 1000 },
            { tag: "negative steps", min: 0, max: 10, ticks: -2 },
        ]
    }

    function test_tickLabels_bounded(row) {
        var labels = ChartLayout.tickLabels(row.min, row.max, row.ticks, [])
        verify(labels.length <= Math.max(0, row.ticks + 1), "labels: " + labels.length)
        if (row.tag === "step lost at 1e17")
            compare(labels.length, 1001)
    }

    function test_plotLine_data() {
        return [
            { tag: "rising without limit", falling: false, low: [4, 0], high: [20, 160], limit: false,
              crossing: NaN, motor: 200,
              solid: [[0, 0], [4, 0], [20, 160], [25, 160]], dashed: [] },
            { tag: "falling without limit", falling: true, low: [4, 160], high: [20, 0], limit: false,
              crossing: NaN, motor: 200,
              solid: [[25, 0], [20, 0], [4, 160], [0, 160]], dashed: [] },
            { tag: "rising with limit", falling: false, low: [4, 0], high: [20, 160], limit: true,
              crossing: 16, motor: 120,
              solid: [[0, 0], [4, 0], [16, 120], [25, 120]], dashed: [[16, 120], [20, 160], [25, 160]] },
            { tag: "falling with limit", falling: true, low: [4, 160], high: [20, 0], limit: true,
              crossing: 8, motor: 120,
              solid: [[25, 0], [20, 0], [8, 120], [0, 120]], dashed: [[8, 120], [4, 160], [0, 160]] },
            // Both speeds above the limit: the crossing lies left of the low input, and the dashed
            // part runs from it through the lower point to the upper one.
            { tag: "both above limit", falling: false, low: [4, 150], high: [20, 200], limit: true,
              crossing: -5.6, motor: 120,
              solid: [[0, 150], [4, 150], [-5.6, 120], [25, 120]],
              dashed: [[-5.6, 120], [20, 200], [25, 200]] },
        ]
    }

    function test_plotLine(row) {
        var line = ChartLayout.plotLine(row.falling, 0, 25, row.low[0], row.low[1], row.high[0], row.high[1],
                                        row.limit, row.crossing, row.motor)
        var asPoints = list => list.map(p => ({ x: p[0], y: p[1] }))
        compare(points(line.solid), points(asPoints(row.solid)), "solid")
        compare(points(line.dashed), points(asPoints(row.dashed)), "dashed")
    }

    function test_finiteRuns_data() {
        var a = { x: 0, y: 0 }, b = { x: 1, y: 1 }, c = { x: 2, y: 2 }, d = { x: 3, y: 3 }
        return [
            { tag: "all finite", line: [a, b, c, d], expected: [[a, b, c, d]] },
            { tag: "NaN x inside", line: [a, b, { x: NaN, y: 5 }, c, d], expected: [[a, b], [c, d]] },
            { tag: "infinite y inside", line: [a, b, { x: 5, y: Infinity }, c, d], expected: [[a, b], [c, d]] },
            { tag: "minus infinity", line: [a, b, { x: -Infinity, y: 5 }, c], expected: [[a, b]] },
            { tag: "first point missing", line: [{ x: NaN, y: NaN }, b, c], expected: [[b, c]] },
            { tag: "last point missing", line: [a, b, { x: NaN, y: 0 }], expected: [[a, b]] },
            { tag: "lone points", line: [a, { x: NaN, y: 0 }, b, { x: NaN, y: 0 }, c], expected: [] },
            { tag: "nothing finite", line: [{ x: NaN, y: 0 }, { x: 0, y: Infinity }], expected: [] },
            { tag: "empty", line: [], expected: [] },
        ]
    }

    function test_finiteRuns(row) {
        var runs = ChartLayout.finiteRuns(row.line)
        compare(runs.length, row.expected.length, "runs")
        for (var i = 0; i < runs.length; ++i)
            compare(points(runs[i]), points(row.expected[i]), "run " + i)
    }

    // Strict: halfway counts as nearer the far end.
    function test_nearerStart_data() {
        return [
            { tag: "near the start", value: 4, min: 0, max: 25, expected: true },
            { tag: "halfway", value: 12.5, min: 0, max: 25, expected: false },
            { tag: "near the end", value: 20, min: 0, max: 25, expected: false },
            { tag: "NaN", value: NaN, min: 0, max: 25, expected: false },
        ]
    }

    function test_nearerStart(row) {
        compare(ChartLayout.nearerStart(row.value, row.min, row.max), row.expected)
    }

    function test_valueLabelOffset_data() {
        return [
            { tag: "bottom-left marker: above right", left: true, bottom: true, x: 5, y: -21 },
            { tag: "top-right marker: below left", left: false, bottom: false, x: -55, y: 5 },
            { tag: "top-left marker: below right", left: true, bottom: false, x: 5, y: 5 },
            { tag: "bottom-right marker: above left", left: false, bottom: true, x: -55, y: -21 },
        ]
    }

    function test_valueLabelOffset(row) {
        var offset = ChartLayout.valueLabelOffset(row.left, row.bottom, 50, 16, 5)
        compare(offset.x, row.x, "x")
        compare(offset.y, row.y, "y")
    }

    function test_roomUnder_data() {
        return [
            { tag: "room", width: 100, stretch: 105, expected: true },
            { tag: "exactly the stretch", width: 100, stretch: 104, expected: false },
            { tag: "too wide", width: 100, stretch: 60, expected: false },
            { tag: "infinite stretch", width: 100, stretch: Infinity, expected: true },
            { tag: "no stretch known", width: 100, stretch: NaN, expected: false },
        ]
    }

    function test_roomUnder(row) {
        compare(ChartLayout.roomUnder(row.width, 4, row.stretch), row.expected)
    }

    // The four placements of the motor-limit label, with a label of 100 x 16 and a spacing of 9.
    function test_motorLimitPlacement_data() {
        return [
            { tag: "rising with room", falling: false, room: true, input: 25, x: -109, y: 8 },
            { tag: "rising without room", falling: false, room: false, input: 16, x: -109, y: -8 },
            { tag: "falling with room", falling: true, room: true, input: 0, x: 9, y: 8 },
            { tag: "falling without room", falling: true, room: false, input: 16, x: 9, y: -8 },
        ]
    }

    function test_motorLimitPlacement(row) {
        compare(ChartLayout.motorLimitAnchorInput(row.room, row.falling, 0, 25, 16), row.input, "anchor input")
        var offset = ChartLayout.motorLimitOffset(row.falling, row.room, 100, 16, 9)
        compare(offset.x, row.x, "x")
        compare(offset.y, row.y, "y")
    }
}
