import QtQuick
import QtTest
import contents

// The label layer on its own over a 500 x 300 axes box: 0 to 25 mA at 20 pixels per mA and
// 0 to 300 RPM at one pixel per RPM.
Item {
    id: root
    width: 600
    height: 400

    function xPx(v) { return v * 20 }
    function yPx(v) { return 300 - v }
    function pxDiff(a, b) { return Math.abs(xPx(a) - xPx(b)) }

    Component {
        id: labelsComponent
        InputChartLabels {
            width: 500
            height: 300
            markerRadius: 5
            xConvertToPx: root.xPx
            yConvertToPx: root.yPx
            pixelDifferenceBetweenTwoInputs: root.pxDiff
            xMin: 0
            xMax: 25
            yMin: 0
            yMax: 300
            speedUnit: "RPM"
            inputUnit: "mA"
            inputMaxDecimalPlaces: 2
            speedMaxDecimalPlaces: 1
            lowInput: 4
            speedAtLowInput: 0
            highInput: 20
            speedAtHighInput: 160
        }
    }

    TestCase {
        name: "InputChartLabels"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop|TypeError|ReferenceError|Unable to assign/)
        }

        function makeLabels(props) {
            return createTemporaryObject(labelsComponent, root, props)
        }

        function number(v, decimals) {
            return v.toLocaleString(Qt.locale(), 'f', decimals)
        }

        // Each value label sits diagonally off its marker, towards the middle of the plot.
        function test_valueLabels_data() {
            return [
                { tag: "low point near the bottom-left", low: [1, 10], high: [20, 160], box: "lowInputLabelBox",
                  point: [1, 10], right: true, above: true },
                { tag: "high point near the top-right", low: [4, 0], high: [24, 290], box: "highInputLabelBox",
                  point: [24, 290], right: false, above: false },
                { tag: "low point exactly halfway", low: [12.5, 150], high: [20, 160], box: "lowInputLabelBox",
                  point: [12.5, 150], right: false, above: false },
                { tag: "high point top-left", low: [4, 0], high: [6, 280], box: "highInputLabelBox",
                  point: [6, 280], right: true, above: false },
                { tag: "low point bottom-right (falling)", low: [22, 20], high: [24, 10], box: "lowInputLabelBox",
                  point: [22, 20], right: false, above: true },
            ]
        }

        function test_valueLabels(row) {
            var labels = makeLabels({ lowInput: row.low[0], speedAtLowInput: row.low[1],
                                      highInput: row.high[0], speedAtHighInput: row.high[1] })
            var box = findChild(labels, row.box)
            verify(box.visible)
            verify(box.width > 0 && box.height > 0)
            var cx = xPx(row.point[0]), cy = yPx(row.point[1])
            compare(box.x, row.right ? cx + 5 : cx - box.width - 5, "x")
            compare(box.y, row.above ? cy - box.height - 5 : cy + 5, "y")
            compare(box.children[0].text, number(row.point[0], 2) + " mA")
        }

        function test_unitLabels() {
            var labels = makeLabels({})
            var y = findChild(labels, "yAxisUnitsLabel")
            var x = findChild(labels, "xAxisUnitsLabel")
            compare(y.text, "RPM")
            compare(y.x, 8)
            compare(y.y, 0)
            compare(x.text, "mA")
            compare(x.x + x.width, 500)
            compare(x.y + x.height, 300 - 8)
        }

        // The four placements of the motor-limit label; a stretch of 9 mA is 180 pixels, wider
        // than the label, and a stretch of 1 mA is 20 pixels, narrower.
        function test_motorLimitLabel_data() {
            return [
                { tag: "rising, room under", falling: false, crossing: 16, room: true, anchor: 25 },
                { tag: "rising, no room", falling: false, crossing: 24, room: false, anchor: 24 },
                { tag: "falling, room under", falling: true, crossing: 9, room: true, anchor: 0 },
                { tag: "falling, no room", falling: true, crossing: 1, room: false, anchor: 1 },
                // A flat line above the limit meets it nowhere: the stretch is endless.
                { tag: "flat above the limit", falling: false, crossing: -Infinity, room: true, anchor: 25 },
            ]
        }

        function test_motorLimitLabel(row) {
            var labels = makeLabels({ showMotorLimit: true, motorSpeedLimit: 120, inputAtMotorLimit: row.crossing,
                                      speedAtLowInputHigherThanSpeedAtHighInput: row.falling })
            var box = findChild(labels, "motorSpeedLimitLabelBox")
            verify(box.visible)
            verify(box.width > 40 && box.width < 180, "label width " + box.width)
            compare(box.roomUnder(), row.room, "roomUnder")
            compare(box.getXPosInputVal(), row.anchor, "anchor input")
            compare(box.x, row.falling ? xPx(row.anchor) + 9 : xPx(row.anchor) - box.width - 9, "x")
            compare(box.y, row.room ? yPx(120) + box.height / 2 : yPx(120) - box.height / 2, "y")
        }

        // Label width plus tinySpacing equal to the stretch is no room (strict).
        function test_motorLimitExactFit() {
            var labels = makeLabels({ showMotorLimit: true, motorSpeedLimit: 120, inputAtMotorLimit: 16 })
            var box = findChild(labels, "motorSpeedLimitLabelBox")
            var stretch = box.width + 4
            labels.pixelDifferenceBetweenTwoInputs = function () { return stretch }
            compare(box.roomUnder(), false)
            compare(box.getXPosInputVal(), 16)
            compare(box.y, yPx(120) - box.height / 2)
            stretch = box.width + 4.5
            labels.pixelDifferenceBetweenTwoInputs = function () { return stretch }
            compare(box.roomUnder(), true)
        }

        function test_motorLimitHidden_data() {
            return [
                { tag: "limit not exceeded", show: false, crossing: 16, limit: 120 },
                { tag: "crossing unknown", show: true, crossing: NaN, limit: 120 },
                { tag: "limit unknown", show: true, crossing: 16, limit: NaN },
            ]
        }

        function test_motorLimitHidden(row) {
            var labels = makeLabels({ showMotorLimit: row.show, motorSpeedLimit: row.limit,
                                      inputAtMotorLimit: row.crossing })
            var box = findChild(labels, "motorSpeedLimitLabelBox")
            compare(box.visible, false)
            verify(isFinite(box.x) && isFinite(box.y))
        }

        // The limit is written in the locale, with its group separator and no unit.
        function test_motorLimitText() {
            var labels = makeLabels({ showMotorLimit: true, motorSpeedLimit: 1234.5, inputAtMotorLimit: 16 })
            var text = findChild(labels, "motorSpeedLimitLabelBox").children[0].text
            compare(text, Qt.locale().decimalPoint === "," ? "Motor limit - 1.234,5" : "Motor limit - 1,234.5")
        }

        // Value labels whose point has no finite position are hidden, never placed at infinity.
        function test_valueLabelsHidden() {
            var labels = makeLabels({ lowInput: NaN, speedAtHighInput: Infinity })
            for (var name of ["lowInputLabelBox", "highInputLabelBox"]) {
                var box = findChild(labels, name)
                compare(box.visible, false, name)
                verify(isFinite(box.x) && isFinite(box.y), name)
            }
        }
    }
}
