import QtQuick
import QtTest
import contents

// The chart's line, its meeting point with the motor limit and the present input's speed
// clamped to the drawn line; and that nothing without a finite position is drawn.
Item {
    id: root
    width: 700
    height: 400

    Component {
        id: chartComponent
        InputChart {
            width: 600
            height: 300
            xMin: 0
            xMax: 25
            yMin: 0
            yMax: 290
            speedUnit: "RPM"
            inputUnit: "mA"
            inputMaxDecimalPlaces: 2
            speedMaxDecimalPlaces: 1
        }
    }

    TestCase {
        name: "InputChart"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop|TypeError|ReferenceError|Unable to assign/)
        }

        function makeChart(props) {
            return createTemporaryObject(chartComponent, root, props)
        }

        // Tells NaN and the two infinities apart; finite values with a small tolerance.
        function checkNumber(actual, expected, what) {
            if (isNaN(expected))
                verify(isNaN(actual), what + ": expected NaN, got " + actual)
            else if (!isFinite(expected))
                verify(actual === expected, what + ": expected " + expected + ", got " + actual)
            else
                fuzzyCompare(actual, expected, 1e-9, what)
        }

        function test_line_data() {
            return [
                { tag: "rising above the limit", low: [4, 0], high: [20, 160], limit: 120,
                  gradient: 10, intercept: -40, falling: false, show: true, crossing: 16, top: 120, bottom: 0 },
                { tag: "falling above the limit", low: [4, 160], high: [20, 0], limit: 120,
                  gradient: -10, intercept: 200, falling: true, show: true, crossing: 8, top: 120, bottom: 0 },
                { tag: "highest speed at the limit", low: [4, 0], high: [20, 120], limit: 120,
                  gradient: 7.5, intercept: -30, falling: false, show: false, crossing: 20, top: 120, bottom: 0 },
                { tag: "flat below the limit", low: [4, 50], high: [20, 50], limit: 120,
                  gradient: 0, intercept: 50, falling: false, show: false, crossing: Infinity, top: 50, bottom: 50 },
                { tag: "flat above the limit", low: [4, 50], high: [20, 50], limit: 30,
                  gradient: 0, intercept: 50, falling: false, show: true, crossing: -Infinity, top: 30, bottom: 50 },
                { tag: "flat at the limit", low: [4, 50], high: [20, 50], limit: 50,
                  gradient: 0, intercept: 50, falling: false, show: false, crossing: NaN, top: 50, bottom: 50 },
                { tag: "equal inputs", low: [4, 0], high: [4, 160], limit: 120,
                  gradient: Infinity, intercept: -Infinity, falling: false, show: true, crossing: NaN, top: 120, bottom: 0 },
                { tag: "equal inputs, falling", low: [4, 160], high: [4, 0], limit: 120,
                  gradient: Infinity, intercept: -Infinity, falling: true, show: true, crossing: NaN, top: 120, bottom: 0 },
                { tag: "one point", low: [4, 50], high: [4, 50], limit: 120,
                  gradient: NaN, intercept: NaN, falling: false, show: false, crossing: NaN, top: 50, bottom: 50 },
            ]
        }

        function test_line(row) {
            var chart = makeChart({ lowInput: row.low[0], speedAtLowInput: row.low[1], highInput: row.high[0],
                                    speedAtHighInput: row.high[1], motorSpeedLimit: row.limit })
            checkNumber(chart.lineGradient, row.gradient, "lineGradient")
            checkNumber(chart.lineIntercept, row.intercept, "lineIntercept")
            compare(chart.speedAtLowInputHigherThanSpeedAtHighInput, row.falling, "falling")
            compare(chart.showMotorLimit, row.show, "showMotorLimit")
            checkNumber(chart.inputAtMotorLimit, row.crossing, "inputAtMotorLimit")
            checkNumber(chart.topSpeedLimit, row.top, "topSpeedLimit")
            checkNumber(chart.bottomSpeedLimit, row.bottom, "bottomSpeedLimit")
            compare(chart.markerRadius, 5, "markerRadius")
        }

        // The present input's speed on the drawn line, as the live input moves.
        function test_speedAtActualInput_data() {
            return [
                { tag: "on the rising line", low: [4, 0], high: [20, 160], limit: 120, inputs: [12, 4, 16],
                  speeds: [80, 0, 120] },
                { tag: "above the limit and below the range", low: [4, 0], high: [20, 160], limit: 120,
                  inputs: [18, 2, 25], speeds: [120, 0, 120] },
                { tag: "falling line", low: [4, 160], high: [20, 0], limit: 120, inputs: [6, 12, 25, 0],
                  speeds: [120, 80, 0, 120] },
                { tag: "beyond the high input, below the limit", low: [4, 0], high: [20, 100], limit: 120,
                  inputs: [24], speeds: [100] },
                { tag: "beyond the high input, above the limit", low: [4, 0], high: [20, 100], limit: 80,
                  inputs: [24], speeds: [80] },
                { tag: "flat line", low: [4, 50], high: [20, 50], limit: 120, inputs: [0, 4, 12, 25],
                  speeds: [50, 50, 50, 50] },
                { tag: "flat line above the limit", low: [4, 50], high: [20, 50], limit: 30, inputs: [0, 12],
                  speeds: [30, 30] },
                { tag: "both speeds above the limit", low: [4, 150], high: [20, 200], limit: 120,
                  inputs: [0, 4, 12, 25], speeds: [120, 120, 120, 120] },
                { tag: "equal inputs", low: [4, 0], high: [4, 160], limit: 120, inputs: [0, 4, 10],
                  speeds: [NaN, NaN, NaN] },
                { tag: "one point", low: [4, 50], high: [4, 50], limit: 120, inputs: [0, 4],
                  speeds: [NaN, NaN] },
            ]
        }

        function test_speedAtActualInput(row) {
            var chart = makeChart({ lowInput: row.low[0], speedAtLowInput: row.low[1], highInput: row.high[0],
                                    speedAtHighInput: row.high[1], motorSpeedLimit: row.limit })
            for (var i = 0; i < row.inputs.length; ++i) {
                chart.actualInput = row.inputs[i]
                checkNumber(chart.speedAtActualInput, row.speeds[i], "input " + row.inputs[i])
            }
        }

        // The derived values follow every input at once.
        function test_live() {
            var chart = makeChart({ lowInput: 4, speedAtLowInput: 0, highInput: 20, speedAtHighInput: 160,
                                    motorSpeedLimit: 200, actualInput: 12 })
            compare(chart.showMotorLimit, false)
            compare(chart.speedAtActualInput, 80)
            chart.motorSpeedLimit = 120
            compare(chart.showMotorLimit, true)
            compare(chart.inputAtMotorLimit, 16)
            chart.speedAtHighInput = 80
            compare(chart.showMotorLimit, false)
            compare(chart.speedAtActualInput, 40)
            chart.speedAtLowInput = 100
            compare(chart.speedAtLowInputHigherThanSpeedAtHighInput, true)
            compare(chart.speedAtActualInput, 90)
        }

        function markers(chart) {
            var m = findChild(chart, "chartMarkers")
            return { actual: findChild(m, "actualInputMarker"), low: findChild(m, "lowInputMarker"),
                     high: findChild(m, "highInputMarker") }
        }

        // Points without a finite position are neither drawn nor placed anywhere.
        function test_nonFinite_data() {
            return [
                { tag: "ordinary", low: [4, 0], high: [20, 160], limit: 120, yMax: 290, actual: true, lowHigh: true,
                  motorLabel: true, valueLabels: true, solidRuns: 1, dashedRuns: 1 },
                { tag: "equal inputs", low: [4, 0], high: [4, 160], limit: 120, yMax: 290, actual: false,
                  lowHigh: true, motorLabel: false, valueLabels: true, solidRuns: 1, dashedRuns: 1 },
                // The stretch at the limit is endless: the label goes to the end of the axis.
                { tag: "flat above the limit", low: [4, 50], high: [20, 50], limit: 30, yMax: 290, actual: true,
                  lowHigh: true, motorLabel: true, valueLabels: true, solidRuns: 1, dashedRuns: 1 },
                { tag: "one point above the limit", low: [4, 50], high: [4, 50], limit: 30, yMax: 290,
                  actual: false, lowHigh: true, motorLabel: false, valueLabels: true, solidRuns: 1, dashedRuns: 1 },
                // A speed axis without a span: no y position exists.
                { tag: "no speed range", low: [4, 0], high: [20, 160], limit: 120, yMax: 0, actual: false,
                  lowHigh: false, motorLabel: false, valueLabels: false, solidRuns: 0, dashedRuns: 0 },
            ]
        }

        function test_nonFinite(row) {
            var chart = makeChart({ lowInput: row.low[0], speedAtLowInput: row.low[1], highInput: row.high[0],
                                    speedAtHighInput: row.high[1], motorSpeedLimit: row.limit, actualInput: 12,
                                    yMax: row.yMax })
            var m = markers(chart)
            compare(m.actual.visible, row.actual, "actual-input marker")
            compare(m.low.visible, row.lowHigh, "low marker")
            compare(m.high.visible, row.lowHigh, "high marker")
            var labels = findChild(chart, "chartLabels")
            compare(findChild(labels, "motorSpeedLimitLabelBox").visible, row.motorLabel, "motor-limit label")
            compare(findChild(labels, "lowInputLabelBox").visible, row.valueLabels, "low label")
            compare(findChild(labels, "highInputLabelBox").visible, row.valueLabels, "high label")
            var plot = findChild(chart, "mainChart")
            var line = plot.plotLine(chart.showMotorLimit)
            compare(plot.pixelRuns(line.solid).length, row.solidRuns, "solid runs")
            compare(plot.pixelRuns(line.dashed).length, chart.showMotorLimit ? row.dashedRuns : 0, "dashed runs")
            for (var item of [m.actual, m.low, m.high])
                verify(isFinite(item.x) && isFinite(item.y), item.objectName + " at a finite place")
        }

        // The markers and labels lie on the axes box of the plot layer, so a value converted by
        // the plot's functions lands on the same pixel in every layer.
        function test_layersShareTheAxesBox() {
            var chart = makeChart({ lowInput: 4, speedAtLowInput: 0, highInput: 20, speedAtHighInput: 160,
                                    motorSpeedLimit: 200, actualInput: 12 })
            var plot = findChild(chart, "mainChart")
            var axes = findChild(plot, "axes")
            var m = markers(chart)
            var centre = m.actual.mapToItem(axes, m.actual.radius, m.actual.radius)
            fuzzyCompare(centre.x, plot.xConvertToPx(12), 1e-6, "x")
            fuzzyCompare(centre.y, plot.yConvertToPx(80), 1e-6, "y")
            var low = m.low.mapToItem(chart, m.low.width / 2, m.low.height / 2)
            fuzzyCompare(low.x, plot.axesLeftMargin + plot.xConvertToPx(4), 1e-6, "low x in the chart")
            fuzzyCompare(low.y, plot.axesTopMargin + plot.yConvertToPx(0), 1e-6, "low y in the chart")
        }

        // The marker radius in input units follows the width of the axes box: the same values
        // enlarge the present-input marker on a narrow chart and not on a wide one.
        function test_enlargementFollowsWidth() {
            var chart = makeChart({ lowInput: 4, speedAtLowInput: 0, highInput: 20, speedAtHighInput: 160,
                                    motorSpeedLimit: 200, actualInput: 3.55 })
            var plot = findChild(chart, "mainChart")
            var m = markers(chart)
            chart.width = plot.axesLeftMargin + 300 // r = 5 / 12 = 0.417
            compare(m.actual.radius, 5 * 7 / 4)
            chart.width = plot.axesLeftMargin + 600 // r = 0.208
            compare(m.actual.radius, 5)
            compare(m.actual.width, 10)
        }
    }
}
