import QtQuick
import QtQuick.Layouts
import QtTest
import OVConstants
import contents

// The current and frequency pages in a page body, in view and edit mode, at the two window
// sizes (build/ui-shots/ovchart-gallery/<locale>).
Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        anchors.fill: parent
        color: OVColours.paleBackgroundBlue
    }

    FocusScope {
        id: elsewhere
        width: 1
        height: 1
    }

    SubTabBody {
        id: body
        anchors.fill: parent
        anchors.margins: 8
        // Room below for the activity bar the Control tab puts there.
        anchors.bottomMargin: 60
    }

    Component {
        id: currentPage
        OVChart {
            anchors.fill: parent
            inputPin: 6
            inputUnit: "mA"
            inputMaxDecimalPlaces: 2
            speedMaxDecimalPlaces: 1
            varianceMaxDecimalPlaces: 2
            inputDivisor: 1000
            speedDivisor: 10
            hasFilter: true
            requiredInputDifference: 1.5
            xMin: 0
            xMax: 25
            input: 12.3456
            speedAtActualInputDrpm: 1234
            speedResolution: 1.2
            motorSpeedLimit: 400
            filterNumSamples: 25
            filterMaxNumSamples: 100
            filterInputVarianceDrpm: 1234.5
            filterOutputVarianceDrpm: 56.7
            speedRangeProfileDrpm: ({ MinimumSpeedDrpm: 100, MaximumSpeedDrpm: 4500, MinimumInput: 4000,
                                      MaximumInput: 20000, Hysteresis: 5 })
            speedRangeLimitsProfileDrpm: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0,
                                            MaximumInput: 25000, Hysteresis: 0 })
        }
    }

    Component {
        id: frequencyPage
        OVChart {
            anchors.fill: parent
            inputPin: 8
            inputUnit: "Hz"
            inputMaxDecimalPlaces: 0
            speedMaxDecimalPlaces: 1
            inputDivisor: 1
            speedDivisor: 10
            hasFilter: false
            requiredInputDifference: 2
            xMin: 0
            xMax: 2000
            disableUseActualInput: true
            input: 1500.4
            speedAtActualInputDrpm: 12345
            motorSpeedLimit: 2000
            speedRangeProfileDrpm: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 12345, MinimumInput: 100,
                                      MaximumInput: 1800, Hysteresis: 5 })
            speedRangeLimitsProfileDrpm: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 20000, MinimumInput: 0,
                                            MaximumInput: 2000, Hysteresis: 0 })
        }
    }

    TestCase {
        name: "OVChartGallery"
        when: windowShown

        function shoot(name) {
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), name + "-" + root.width + "x" + root.height)
        }

        function test_gallery_data() {
            return [
                { tag: "current 960x540", page: currentPage, name: "current", w: 960, h: 540 },
                { tag: "current 1920x1080", page: currentPage, name: "current", w: 1920, h: 1080 },
                { tag: "frequency 960x540", page: frequencyPage, name: "frequency", w: 960, h: 540 },
                { tag: "frequency 1920x1080", page: frequencyPage, name: "frequency", w: 1920, h: 1080 }
            ]
        }
        function test_gallery(row) {
            Window.window.width = row.w
            Window.window.height = row.h
            root.width = row.w
            root.height = row.h
            tryCompare(Window.window, "height", row.h)
            var page = createTemporaryObject(row.page, body)
            verify(page !== null)
            shoot(row.name + "-view")
            page.editMode = true
            // The colour fades run 300 ms.
            wait(400)
            shoot(row.name + "-edit")
            elsewhere.forceActiveFocus()
        }
    }
}
