import QtQuick
import QtTest
import OVConstants
import contents

// The speed-range chart in each of its line variants at the two window sizes, on the white of
// a page body (build/ui-shots/chart-gallery/<locale>).
Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    InputChart {
        id: chart
        x: Math.round(root.width * 0.03)
        y: Math.round(root.height * 0.05)
        width: Math.round(root.width * 0.94)
        height: Math.round(root.height * 0.45)
        xMin: 0
        xMax: 25
        yMin: 0
        yMax: 290
        speedUnit: "RPM"
        inputUnit: "mA"
        inputMaxDecimalPlaces: 2
        speedMaxDecimalPlaces: 1
    }

    TestCase {
        name: "ChartGallery"
        when: windowShown

        readonly property var current: ({ xMax: 25, inputUnit: "mA", inputMaxDecimalPlaces: 2 })
        readonly property var voltage: ({ xMax: 11, inputUnit: "V", inputMaxDecimalPlaces: 2 })
        readonly property var frequency: ({ xMax: 2000, inputUnit: "Hz", inputMaxDecimalPlaces: 0 })

        function variants() {
            return [
                { name: "current-rising-limit", axis: current, low: [4, 20], high: [20, 290], limit: 240, actual: 12 },
                { name: "current-rising-nolimit", axis: current, low: [4, 20], high: [20, 260], limit: 290, actual: 12 },
                { name: "current-falling-limit", axis: current, low: [4, 290], high: [20, 20], limit: 240, actual: 8 },
                { name: "current-falling-nolimit", axis: current, low: [4, 260], high: [20, 20], limit: 290, actual: 22 },
                { name: "current-on-low-point", axis: current, low: [4, 20], high: [20, 260], limit: 290, actual: 4 },
                { name: "voltage-falling-limit-noroom", axis: voltage, low: [0.5, 290], high: [10, 0], limit: 280,
                  actual: 5 },
                { name: "frequency-rising-limit", axis: frequency, low: [100, 0], high: [1900, 290],
                  limit: 280, actual: 1000 },
                { name: "current-both-above-limit", axis: current, low: [4, 200], high: [20, 280], limit: 120,
                  actual: 12 },
                { name: "current-equal-inputs", axis: current, low: [4, 0], high: [4, 290], limit: 240, actual: 12 },
                { name: "current-flat-above-limit", axis: current, low: [4, 200], high: [20, 200], limit: 120,
                  actual: 12 },
            ]
        }

        function test_gallery_data() {
            return [{ tag: "960x540", w: 960, h: 540 }, { tag: "1920x1080", w: 1920, h: 1080 }]
        }

        function test_gallery(row) {
            Window.window.width = row.w
            Window.window.height = row.h
            root.width = row.w
            root.height = row.h
            tryCompare(Window.window, "height", row.h)
            for (var v of variants()) {
                chart.xMax = v.axis.xMax
                chart.inputUnit = v.axis.inputUnit
                chart.inputMaxDecimalPlaces = v.axis.inputMaxDecimalPlaces
                chart.lowInput = v.low[0]
                chart.speedAtLowInput = v.low[1]
                chart.highInput = v.high[0]
                chart.speedAtHighInput = v.high[1]
                chart.motorSpeedLimit = v.limit
                chart.actualInput = v.actual
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), v.name + "-" + row.w + "x" + row.h)
            }
        }
    }
}
