import QtQuick
import QtQuick.Shapes
import QtTest
import contents

// The plot layer on its own: tick labels, the conversions between values and pixels, where the
// tick labels stand, and the switch between the plots with and without the motor limit.
Item {
    id: root
    width: 800
    height: 400

    Component {
        id: plotComponent
        InputChartAxesAndPlot {
            width: 600
            height: 300
            xMin: 0
            xMax: 25
            yMin: 0
            yMax: 290
            lowInput: 4
            highInput: 20
            speedAtLowInput: 0
            speedAtHighInput: 160
            motorSpeedLimit: 120
            inputAtMotorLimit: 16
            speedAtLowInputHigherThanSpeedAtHighInput: false
            inputMaxDecimalPlaces: 2
            speedMaxDecimalPlaces: 1
        }
    }

    TestCase {
        name: "InputChartAxesAndPlot"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop|TypeError|ReferenceError|Unable to assign/)
        }

        function makePlot(props) {
            return createTemporaryObject(plotComponent, root, props)
        }

        function texts(repeater) {
            var result = []
            for (var i = 0; i < repeater.count; ++i)
                result.push(repeater.itemAt(i).text)
            return result
        }

        function test_getLabels_data() {
            return [
                { tag: "0 to 129.5 in two", min: 0, max: 129.5, ticks: 2, expected: [0, 64.75, 129.5] },
                { tag: "0 to 33.3 in two", min: 0, max: 33.3, ticks: 2, expected: [0, 16.65, 33.3] },
                { tag: "5 to 5", min: 5, max: 5, ticks: 2, expected: [] },
                { tag: "5 to 4", min: 5, max: 4, ticks: 2, expected: [] },
                { tag: "0 to 11 in five", min: 0, max: 11, ticks: 5, expected: [0, 2.2, 4.4, 6.6, 8.8, 11] },
            ]
        }

        function test_getLabels(row) {
            var plot = makePlot({})
            compare(plot.getLabels(row.min, row.max, row.ticks, []), row.expected)
        }

        // The three pages' axes, in the test's locale.
        function test_tickTexts_data() {
            var de = Qt.locale().decimalPoint === ","
            return [
                { tag: "current", xMax: 25, inputDecimals: 2, yMax: 290,
                  bottom: de ? ["0,00", "5,00", "10,00", "15,00", "20,00", "25,00"]
                             : ["0.00", "5.00", "10.00", "15.00", "20.00", "25.00"],
                  left: de ? ["0,0", "145,0", "290,0"] : ["0.0", "145.0", "290.0"] },
                { tag: "voltage", xMax: 11, inputDecimals: 2, yMax: 290,
                  bottom: de ? ["0,00", "2,20", "4,40", "6,60", "8,80", "11,00"]
                             : ["0.00", "2.20", "4.40", "6.60", "8.80", "11.00"],
                  left: de ? ["0,0", "145,0", "290,0"] : ["0.0", "145.0", "290.0"] },
                { tag: "frequency", xMax: 2000, inputDecimals: 0, yMax: 2400,
                  bottom: de ? ["0", "400", "800", "1.200", "1.600", "2.000"]
                             : ["0", "400", "800", "1,200", "1,600", "2,000"],
                  left: de ? ["0,0", "1.200,0", "2.400,0"] : ["0.0", "1,200.0", "2,400.0"] },
                { tag: "no speed range", xMax: 25, inputDecimals: 2, yMax: 0,
                  bottom: de ? ["0,00", "5,00", "10,00", "15,00", "20,00", "25,00"]
                             : ["0.00", "5.00", "10.00", "15.00", "20.00", "25.00"],
                  left: [] },
            ]
        }

        function test_tickTexts(row) {
            var plot = makePlot({ xMax: row.xMax, inputMaxDecimalPlaces: row.inputDecimals, yMax: row.yMax })
            var left = findChild(plot, "leftLabelRepeater")
            var bottom = findChild(plot, "bottomLabelRepeater")
            compare(texts(left), row.left)
            compare(texts(bottom), row.bottom)
        }

        // An axes box 300 pixels wide over 0 to 25 mA.
        function test_conversions() {
            var plot = makePlot({})
            plot.width = plot.axesLeftMargin + 300
            var axes = findChild(plot, "axes")
            compare(axes.width, 300)
            compare(plot.xPxConvertToVal(5), 0.417)
            compare(plot.xPxConvertToVal(0), 0)
            compare(plot.xPxConvertToVal(300), 25)
            compare(plot.xConvertToPx(0), 0)
            compare(plot.xConvertToPx(12.5), 150)
            compare(plot.xConvertToPx(25), 300)
            compare(plot.yConvertToPx(290), 0)
            compare(plot.yConvertToPx(0), axes.height)
            fuzzyCompare(plot.yConvertToPx(145), axes.height / 2, 1e-9)
            compare(plot.pixelDifferenceBetweenTwoInputs(5, 20), 180)
            compare(plot.pixelDifferenceBetweenTwoInputs(20, 5), 180)
        }

        // A chart 300 pixels high with the 12-pixel font: measure height 16, bottom margin 32,
        // axes from y 9 to 268, label tops at 251, 130 and 9.
        function test_leftLabelPlaces() {
            var plot = makePlot({})
            var axes = findChild(plot, "axes")
            compare(plot.axesTopMargin, 9)
            compare(plot.axesBottomMargin, 32)
            compare(axes.y, 9)
            compare(axes.y + axes.height, 268)
            var left = findChild(plot, "leftLabelRepeater")
            var tops = []
            for (var i = 0; i < left.count; ++i)
                tops.push(left.itemAt(i).mapToItem(plot, 0, 0).y)
            compare(tops, [251, 130, 9])
            // Right-aligned, chartSpacing left of the vertical axis.
            compare(left.itemAt(0).mapToItem(plot, left.itemAt(0).width, 0).x, plot.axesLeftMargin - 8)
        }

        // The input labels start chartSpacing - tinySpacing left of the vertical axis and step by
        // the truncated share of their row.
        function test_bottomLabelPlaces() {
            var plot = makePlot({})
            var bottom = findChild(plot, "bottomLabelRepeater")
            var row = findChild(plot, "bottomAxisLabelsBackground")
            compare(row.x, plot.axesLeftMargin - 8 + 4)
            var gap = Math.trunc(row.width / 5)
            for (var i = 0; i < bottom.count; ++i) {
                var p = bottom.itemAt(i).mapToItem(plot, 0, 0)
                compare(p.x, row.x + gap * i, "label " + i)
                compare(p.y, 268 + 16 - 9, "label " + i + " top")
            }
        }

        function shapePaths(plot) {
            var loader = findChild(plot, "loadMainPlotLines")
            var shape = loader.item.children[0]
            var paths = []
            for (var i = 0; i < shape.data.length; ++i) {
                if (shape.data[i] instanceof ShapePath)
                    paths.push(shape.data[i])
            }
            return paths
        }

        // Made on its own the layer draws the plain line; the chart's flag switches the variant.
        function test_plotVariant() {
            var plot = makePlot({})
            compare(shapePaths(plot).length, 1)
            plot.showMotorLimit = true
            tryCompare(findChild(plot, "loadMainPlotLines"), "status", Loader.Ready)
            var paths = shapePaths(plot)
            compare(paths.length, 2)
            compare(paths[1].strokeStyle, ShapePath.DashLine)
            plot.showMotorLimit = false
            compare(shapePaths(plot).length, 1)
        }

        // The pixel points of the drawn line: solid up to the limit crossing, dashed beyond.
        function test_plotPixels() {
            var plot = makePlot({})
            plot.width = plot.axesLeftMargin + 500 // 20 pixels per mA
            var h = findChild(plot, "axes").height
            var y = v => h - v * h / 290
            var line = plot.plotLine(true)
            var solid = plot.pixelRuns(line.solid)
            compare(solid.length, 1)
            var xs = solid[0].map(p => Math.round(p.x))
            compare(xs, [0, 80, 320, 500])
            fuzzyCompare(solid[0][2].y, y(120), 1e-9)
            var dashed = plot.pixelRuns(line.dashed)
            compare(dashed[0].map(p => Math.round(p.x)), [320, 400, 500])
            fuzzyCompare(dashed[0][2].y, y(160), 1e-9)
        }
    }
}
