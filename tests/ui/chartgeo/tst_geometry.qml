import QtQuick
import QtTest
import "qrc:/contents/geometry.js" as Geometry

// The chart's line and circle arithmetic. Zero spans and non-finite inputs must come back
// as non-finite numbers (or false), never as an exception, so the chart can hide the point.
TestCase {
    id: testCase
    name: "Geometry"

    function init() {
        failOnWarning(/Binding loop|TypeError|ReferenceError/)
    }

    // Tells NaN, +Infinity and -Infinity apart; finite values compare with a small tolerance.
    function checkNumber(actual, expected, what) {
        if (isNaN(expected))
            verify(isNaN(actual), what + ": expected NaN, got " + actual)
        else if (!isFinite(expected))
            verify(actual === expected, what + ": expected " + expected + ", got " + actual)
        else
            fuzzyCompare(actual, expected, 1e-12, what)
    }

    function test_gradient_data() {
        return [
            // Argument order: x1, x2, y1, y2.
            { tag: "rising", x1: 4, x2: 20, y1: 0, y2: 160, expected: 10 },
            { tag: "falling", x1: 4, x2: 20, y1: 160, y2: 0, expected: -10 },
            { tag: "horizontal", x1: 4, x2: 20, y1: 50, y2: 50, expected: 0 },
            { tag: "vertical rising", x1: 4, x2: 4, y1: 0, y2: 160, expected: Infinity },
            { tag: "vertical falling", x1: 4, x2: 4, y1: 160, y2: 0, expected: Infinity },
            { tag: "single point", x1: 4, x2: 4, y1: 50, y2: 50, expected: NaN },
            { tag: "zero point", x1: 0, x2: 0, y1: 0, y2: 0, expected: NaN },
            { tag: "negative inputs", x1: -10, x2: -2, y1: 0, y2: 40, expected: 5 },
            { tag: "device units", x1: 4000, x2: 20000, y1: 0, y2: 6000, expected: 0.375 },
            { tag: "NaN x", x1: NaN, x2: 20, y1: 0, y2: 160, expected: NaN },
            { tag: "NaN y", x1: 4, x2: 20, y1: NaN, y2: 160, expected: NaN },
            { tag: "infinite x", x1: 4, x2: Infinity, y1: 0, y2: 160, expected: 0 },
            { tag: "infinite y", x1: 4, x2: 20, y1: 0, y2: Infinity, expected: Infinity },
            { tag: "infinite both", x1: 4, x2: Infinity, y1: 0, y2: Infinity, expected: NaN }
        ]
    }

    function test_gradient(data) {
        checkNumber(Geometry.getLineGradient(data.x1, data.x2, data.y1, data.y2), data.expected,
                    "getLineGradient(" + data.x1 + ", " + data.x2 + ", " + data.y1 + ", " + data.y2 + ")")
    }

    // Falling and rising forms agree with the ordinary slope wherever the inputs differ.
    function test_gradient_matches_slope() {
        var points = [[0, 0], [1, 3], [2.5, -7], [-4, 6000], [20000, 0.5]]
        for (var i = 0; i < points.length; ++i) {
            for (var j = 0; j < points.length; ++j) {
                var a = points[i], b = points[j]
                if (a[0] === b[0])
                    continue
                fuzzyCompare(Geometry.getLineGradient(a[0], b[0], a[1], b[1]),
                             (b[1] - a[1]) / (b[0] - a[0]), 1e-12, i + "-" + j)
            }
        }
    }

    function test_intercept_data() {
        return [
            { tag: "worked example", g: 10, x: 20, y: 160, expected: -40 },
            { tag: "falling", g: -10, x: 20, y: 0, expected: 200 },
            { tag: "horizontal", g: 0, x: 20, y: 50, expected: 50 },
            { tag: "through origin", g: 3, x: 0, y: 0, expected: 0 },
            // A vertical line has no intercept: the chart must see a non-finite value.
            { tag: "vertical", g: Infinity, x: 4, y: 160, expected: -Infinity },
            { tag: "vertical at zero", g: Infinity, x: 0, y: 160, expected: NaN },
            { tag: "NaN gradient", g: NaN, x: 4, y: 50, expected: NaN },
            { tag: "NaN point", g: 1, x: NaN, y: 50, expected: NaN }
        ]
    }

    function test_intercept(data) {
        checkNumber(Geometry.getLineIntercept(data.g, data.x, data.y), data.expected,
                    "getLineIntercept(" + data.g + ", " + data.x + ", " + data.y + ")")
    }

    // The chart anchors the line at the high point; the low point must lie on it too.
    function test_line_through_both_points() {
        var lines = [[4, 20, 0, 160], [4, 20, 160, 0], [0, 10, 300, 300], [1000, 5000, 100, 6000]]
        for (var i = 0; i < lines.length; ++i) {
            var l = lines[i]
            var g = Geometry.getLineGradient(l[0], l[1], l[2], l[3])
            var c = Geometry.getLineIntercept(g, l[1], l[3])
            fuzzyCompare(g * l[0] + c, l[2], 1e-9, "low point of line " + i)
            fuzzyCompare(g * l[1] + c, l[3], 1e-9, "high point of line " + i)
        }
    }

    function test_distance_data() {
        return [
            { tag: "3-4-5", x1: 0, y1: 0, x2: 3, y2: 4, expected: 5 },
            { tag: "reversed", x1: 3, y1: 4, x2: 0, y2: 0, expected: 5 },
            { tag: "same point", x1: 7, y1: -2, x2: 7, y2: -2, expected: 0 },
            { tag: "horizontal", x1: -1, y1: 5, x2: 4, y2: 5, expected: 5 },
            { tag: "vertical", x1: 2, y1: -3, x2: 2, y2: 9, expected: 12 },
            { tag: "NaN", x1: NaN, y1: 0, x2: 0, y2: 0, expected: NaN },
            { tag: "infinite", x1: Infinity, y1: 0, x2: 0, y2: 0, expected: Infinity }
        ]
    }

    function test_distance(data) {
        checkNumber(Geometry.distanceBetweenTwoPoints(data.x1, data.y1, data.x2, data.y2), data.expected,
                    "distance " + data.tag)
    }

    function test_circles_data() {
        return [
            { tag: "touching", x1: 0, y1: 0, r1: 1, x2: 2, y2: 0, r2: 1, expected: false },
            { tag: "overlapping", x1: 0, y1: 0, r1: 1, x2: 1.999, y2: 0, r2: 1, expected: true },
            { tag: "touching diagonally", x1: 0, y1: 0, r1: 2, x2: 3, y2: 4, r2: 3, expected: false },
            { tag: "overlapping diagonally", x1: 0, y1: 0, r1: 2.001, x2: 3, y2: 4, r2: 3, expected: true },
            { tag: "apart", x1: 0, y1: 0, r1: 1, x2: 10, y2: 10, r2: 1, expected: false },
            { tag: "same centre", x1: 5, y1: 5, r1: 1, x2: 5, y2: 5, r2: 1, expected: true },
            { tag: "zero radii same centre", x1: 5, y1: 5, r1: 0, x2: 5, y2: 5, r2: 0, expected: false },
            // A point the chart cannot place overlaps nothing.
            { tag: "NaN centre", x1: NaN, y1: 0, r1: 1, x2: 0, y2: 0, r2: 1, expected: false },
            { tag: "NaN radius", x1: 0, y1: 0, r1: NaN, x2: 0, y2: 0, r2: 1, expected: false },
            { tag: "infinite centre", x1: Infinity, y1: 0, r1: 1, x2: 0, y2: 0, r2: 1, expected: false }
        ]
    }

    function test_circles(data) {
        compare(Geometry.doesCircleCircleIntersect(data.x1, data.y1, data.r1, data.x2, data.y2, data.r2),
                data.expected, data.tag)
        compare(Geometry.doesCircleCircleIntersect(data.x2, data.y2, data.r2, data.x1, data.y1, data.r1),
                data.expected, data.tag + " (swapped)")
    }

    // Results do not depend on the locale (the script formats nothing) and nothing is kept
    // between calls.
    function test_pure() {
        var first = Geometry.getLineGradient(4, 20, 0, 160)
        Geometry.getLineGradient(4, 4, 50, 50)
        Geometry.doesCircleCircleIntersect(NaN, 0, 1, 0, 0, 1)
        compare(Geometry.getLineGradient(4, 20, 0, 160), first)
        compare(Geometry.getLineGradient(4, 20, 0, 160), 10)
    }

    // The chart documents import the script by relative path from inside the module; a
    // document at the module's own address must find it there.
    function test_relative_import_from_module() {
        var probe = Qt.createQmlObject(
                    'import QtQuick; import "geometry.js" as Geometry; QtObject {'
                    + ' property real gradient: Geometry.getLineGradient(4, 20, 160, 0);'
                    + ' property real intercept: Geometry.getLineIntercept(gradient, 20, 0);'
                    + ' property bool overlaps: Geometry.doesCircleCircleIntersect(0, 0, 1, 1.999, 0, 1) }',
                    testCase, "qrc:/contents/GeometryProbe.qml")
        verify(probe !== null)
        compare(probe.gradient, -10)
        compare(probe.intercept, 200)
        compare(probe.overlaps, true)
        probe.destroy()
    }
}
