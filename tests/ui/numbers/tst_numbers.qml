import QtQuick
import QtQuick.Controls
import QtTest
import contents
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0

// Every kind of box that puts a number into the pump, fed the same texts key by key in the
// test's locale: what would reach the pump. A keystroke a box does not take must never join
// the digits around it into another number.
Item {
    id: root
    width: 960
    height: 540

    FocusScope {
        id: elsewhere
        width: 10
        height: 10
    }

    Component {
        id: overridePage
        AppOverride {
            y: 20
            width: 900
            height: 460
        }
    }
    Component {
        id: fixedSpeedPage
        FixedSpeed {
            y: 20
            width: 600
            height: 300
            editMode: true
        }
    }
    Component {
        id: setupTab
        SetupTab {
            width: root.width
            height: root.height
        }
    }
    Component {
        id: currentPage
        OVChart {
            width: 960
            height: 520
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
            editMode: true
            speedRangeProfileDrpm: ({ MinimumSpeedDrpm: 100, MaximumSpeedDrpm: 2000, MinimumInput: 4000,
                                      MaximumInput: 20000, Hysteresis: 7 })
            speedRangeLimitsProfileDrpm: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0,
                                            MaximumInput: 25000, Hysteresis: 0 })
            filterNumSamples: 25
            filterMaxNumSamples: 100
            setSpeedRangeDrpm: function (speedLow, speedHigh, inputLow, inputHigh, hysteresis) {
                PumpSpeedRangeController.setCurrentSpeedRangeDrpm(speedLow, speedHigh, inputLow, inputHigh, hysteresis)
            }
            setFilterNumSamples: PumpAnalogFilterController.setCurrentNumSamples
        }
    }
    Component {
        id: frequencyPage
        OVChart {
            width: 960
            height: 520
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
            editMode: true
            disableUseActualInput: true
            speedRangeProfileDrpm: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 2000, MinimumInput: 100,
                                      MaximumInput: 1000, Hysteresis: 7 })
            speedRangeLimitsProfileDrpm: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0,
                                            MaximumInput: 2000, Hysteresis: 0 })
            setSpeedRangeDrpm: function (speedLow, speedHigh, inputLow, inputHigh, hysteresis) {
                PumpSpeedRangeController.setFrequencySpeedRangeDrpm(speedLow, speedHigh, inputLow, inputHigh, hysteresis)
            }
        }
    }

    TestCase {
        name: "Numbers"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            PumpApplicationSpeedController.report("known", { pumpMaxApplicationSpeedDrpm: true,
                                                   pumpApplicationSpeedDrpm: true })
            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", 4000)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 100)
            PumpSpeedRangeController.report("enableLineLowerLimitDrpm", 0)
            PumpSpeedRangeController.report("enableLineUpperLimitDrpm", 4000)
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 100)
            PumpSpeedRangeController.report("known", { enableLineLowerLimitDrpm: true, enableLineUpperLimitDrpm: true,
                                                       enableLineTargetSpeedDrpm: true, currentLimitsDrpm: true })
            PumpSpeedRangeController.report("currentLimitsDrpm", { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 4000,
                                                                  MinimumInput: 0, MaximumInput: 1, Hysteresis: 1 })
            PumpDetailsController.report("known", { isNetworkPump: true, isStepperPump: true })
            PumpDetailsController.report("isNetworkPump", false)
            PumpDetailsController.report("isStepperPump", false)
            PumpValuesController.report("enableLineAsserted", false)
            PumpValuesController.report("pumpActualSpeedDrpm", 0)
            PumpSettingsController.report("celerationLimits", { minimumRpmPerSec: 10, maximumRpmPerSec: 2000 })
            PumpSettingsController.report("acceleration", 500)
            PumpSettingsController.report("deceleration", 400)
            PumpSettingsController.report("primeSpeedDrpm", 2000)
            PumpSettingsController.report("pumpHead", "HA1")
            PumpSettingsController.report("known", { acceleration: true, deceleration: true, celerationLimits: true,
                                                     primeSpeedDrpm: true, pumpHead: true })
            PumpHeadsSortFilterProxyModel.reset()
            PumpHeadsSortFilterProxyModel.setPumpHeads([
                { pumpheadid: "HA1", name: "HA1", description: "Three rollers.", ratedspeeddrpm: 4000,
                  bldccompatible: true, steppercompatible: true }])
            clearCalls()
            elsewhere.forceActiveFocus()
        }

        function clearCalls() {
            PumpApplicationSpeedController.clearCalls()
            PumpSpeedRangeController.clearCalls()
            PumpSettingsController.clearCalls()
            PumpAnalogFilterController.clearCalls()
        }

        function argsOf(standIn, slot, index) {
            return standIn.callsOf(slot).map(function (c) { return c.args[index] })
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Click into the box and type over its text, key by key.
        function typeInto(item, focusItem, text) {
            mouseClick(item)
            tryVerify(function () { return focusItem.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeText(text)
        }

        // Each kind: the page, the box to type into, how the user ends the edit and what the
        // pump was sent (pump units). "half" is what 12.5 sends (null: nothing, the box takes
        // no decimals), "big" what 9999999 sends (pulled to the top), "zero" what 0 sends,
        // "fifty" what 0000050 sends, "fiftyHalf" 0050.5 and "quarter" 100.25 (null: nothing,
        // more decimals than the box takes).
        readonly property var kinds: [
            { name: "override speed", half: 125, big: 4000, zero: 0, fifty: 500, fiftyHalf: 505, quarter: null,
              make: function () { return createTemporaryObject(overridePage, root) },
              box: function (p) { return findChild(p.speedEdit, "sliderComboUI").textInput },
              commit: function (p) { keyClick(Qt.Key_Return) },
              sent: function () { return argsOf(PumpApplicationSpeedController, "setApplicationSpeedDrpm", 0) } },
            { name: "fixed speed", half: 125, big: 4000, zero: 0, fifty: 500, fiftyHalf: 505, quarter: null,
              make: function () { return createTemporaryObject(fixedSpeedPage, root) },
              box: function (p) { return p.speedEdit },
              commit: function (p) { elsewhere.forceActiveFocus(); p.apply() },
              sent: function () { return argsOf(PumpSpeedRangeController, "setEnableLineSpeedDrpm", 0) } },
            { name: "acceleration", half: null, big: 2000, zero: 10, fifty: 50, fiftyHalf: null, quarter: null,
              make: function () { return makeSetup() },
              box: function (p) { return p.acceleration },
              commit: function (p) { applySetup(p) },
              sent: function () { return argsOf(PumpSettingsController, "setAcceleration", 0) } },
            { name: "deceleration", half: null, big: 2000, zero: 10, fifty: 50, fiftyHalf: null, quarter: null,
              make: function () { return makeSetup() },
              box: function (p) { return p.deceleration },
              commit: function (p) { applySetup(p) },
              sent: function () { return argsOf(PumpSettingsController, "setDeceleration", 0) } },
            { name: "prime speed", half: 125, big: 4000, zero: 0, fifty: 500, fiftyHalf: 505, quarter: null,
              make: function () { return makeSetup() },
              box: function (p) { return p.primeSpeedEdit },
              commit: function (p) { applySetup(p) },
              sent: function () { return argsOf(PumpSettingsController, "setPrimeSpeedDrpm", 0) } },
            { name: "analogue speed", half: 125, big: 6000, zero: 0, fifty: 500, fiftyHalf: 505, quarter: null,
              make: function () { return makeChart(currentPage) },
              box: function (p) { return findChild(p, "analogeInputs").speedAtLowInputEditText },
              commit: function (p) { elsewhere.forceActiveFocus(); p.apply() },
              sent: function () { return argsOf(PumpSpeedRangeController, "setCurrentSpeedRangeDrpm", 0) } },
            { name: "analogue input in mA", half: 12500, big: 18500, zero: 0, fifty: 18500, fiftyHalf: 18500,
              quarter: 18500,
              make: function () { return makeChart(currentPage) },
              box: function (p) { return findChild(p, "analogeInputs").lowInputEditText },
              commit: function (p) { elsewhere.forceActiveFocus(); p.apply() },
              sent: function () { return argsOf(PumpSpeedRangeController, "setCurrentSpeedRangeDrpm", 2) } },
            { name: "analogue input in Hz", half: null, big: 998, zero: 0, fifty: 50, fiftyHalf: null, quarter: null,
              make: function () { return makeChart(frequencyPage) },
              box: function (p) { return findChild(p, "analogeInputs").lowInputEditText },
              commit: function (p) { elsewhere.forceActiveFocus(); p.apply() },
              sent: function () { return argsOf(PumpSpeedRangeController, "setFrequencySpeedRangeDrpm", 2) } },
            { name: "filter samples", half: null, big: 100, zero: 1, fifty: 50, fiftyHalf: null, quarter: null,
              make: function () { return makeChart(currentPage) },
              box: function (p) { return findChild(p, "filterNumSamplesEdit") },
              commit: function (p) { elsewhere.forceActiveFocus(); p.apply() },
              sent: function () { return argsOf(PumpAnalogFilterController, "setCurrentNumSamples", 0) } }
        ]

        function makeSetup() {
            var tab = createTemporaryObject(setupTab, root)
            verify(tab !== null)
            waitForRendering(tab)
            mouseClick(findChild(tab, "editButton"))
            compare(tab.editControl.checked, true)
            return tab
        }

        function applySetup(tab) {
            elsewhere.forceActiveFocus()
            var apply = findChild(tab, "applyButton")
            if (apply.enabled)
                mouseClick(apply)
        }

        function makeChart(component) {
            var page = createTemporaryObject(component, root)
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        function test_typed_texts_data() {
            var rows = []
            for (var k = 0; k < kinds.length; ++k) {
                var kind = kinds[k]
                var texts = [
                    { text: "12.5", sent: kind.half }, { text: "12,5", sent: kind.half },
                    { text: "-5", sent: null }, { text: "15e-2", sent: null }, { text: "1e3", sent: null },
                    { text: "", sent: null }, { text: ".", sent: null }, { text: "1,000", sent: null },
                    { text: "1.000", sent: null }, { text: "9999999", sent: kind.big }, { text: "0", sent: kind.zero },
                    { text: "0000050", sent: kind.fifty }, { text: "0050.5", sent: kind.fiftyHalf },
                    { text: "100.25", sent: kind.quarter }
                ]
                for (var t = 0; t < texts.length; ++t)
                    rows.push({ tag: kind.name + ": \"" + texts[t].text + "\"", kind: k, text: texts[t].text,
                                sent: texts[t].sent === null ? [] : [texts[t].sent] })
            }
            return rows
        }
        function test_typed_texts(row) {
            var kind = kinds[row.kind]
            var page = kind.make()
            verify(page !== null)
            var box = kind.box(page)
            verify(box !== null)
            var focusItem = box.inputTextBox !== undefined ? box.inputTextBox : box
            clearCalls()
            typeInto(box, focusItem, row.text)
            // What the user typed is what the box holds, no keystroke dropped.
            compare(boxText(box), row.text)
            kind.commit(page)
            compareSent(kind, row.sent)
        }

        function boxText(box) {
            return box.inputTextBox !== undefined ? box.inputTextBox.text : box.text
        }

        function compareSent(kind, expected) {
            var sent = kind.sent()
            compare(sent.length, expected.length, "sent " + JSON.stringify(sent))
            for (var i = 0; i < sent.length; ++i)
                verify(sent[i] === expected[i], "sent " + JSON.stringify(sent) + ", expected " + JSON.stringify(expected))
        }

        // Escape drops what was typed: the box shows the pump's value again and ending the edit
        // afterwards (a click elsewhere, Return, Apply) sends nothing.
        function test_escape_data() {
            var rows = []
            for (var k = 0; k < kinds.length; ++k) {
                rows.push({ tag: kinds[k].name + ": a number", kind: k, text: "30" })
                rows.push({ tag: kinds[k].name + ": no number", kind: k, text: "3x" })
            }
            return rows
        }
        function test_escape(row) {
            var kind = kinds[row.kind]
            var page = kind.make()
            var box = kind.box(page)
            var focusItem = box.inputTextBox !== undefined ? box.inputTextBox : box
            var before = boxText(box)
            clearCalls()
            typeInto(box, focusItem, row.text)
            compare(boxText(box), row.text)
            keyClick(Qt.Key_Escape)
            compare(boxText(box), before)
            mouseClick(root, root.width - 2, root.height - 2)
            elsewhere.forceActiveFocus()
            kind.commit(page)
            compareSent(kind, [])
            compare(boxText(box), before)
        }

        // Each box that shows a value names it, with its label and unit, in the accessibility tree.
        function test_boxes_are_named() {
            var tab = makeSetup()
            compare(tab.acceleration.inputTextBox.Accessible.role, Accessible.EditableText)
            compare(tab.acceleration.inputTextBox.Accessible.name, "Acceleration: 500 RPM/s")
            compare(tab.deceleration.inputTextBox.Accessible.name, "Deceleration: 400 RPM/s")
            compare(tab.primeSpeedEdit.inputTextBox.Accessible.name, "Prime speed: " + (200).toLocaleString(Qt.locale(), 'f', 1) + " RPM")
            compare(tab.primeSpeedEdit.inputTextBox.Accessible.description,
                    "Min. " + (0).toLocaleString(Qt.locale(), 'f', 1) + " Max. " + (400).toLocaleString(Qt.locale(), 'f', 1))
            // The name follows what the box holds.
            typeInto(tab.acceleration, tab.acceleration.inputTextBox, "750")
            compare(tab.acceleration.inputTextBox.Accessible.name, "Acceleration: 750 RPM/s")

            var page = makeChart(currentPage)
            var editor = findChild(page, "analogeInputs")
            var dp = Qt.locale().decimalPoint
            compare(editor.speedAtLowInputEditText.inputTextBox.Accessible.name, "Speed (RPM): Low: 10" + dp + "0 RPM")
            compare(editor.speedAtHighInputEditText.inputTextBox.Accessible.name, "Speed (RPM): High: 200" + dp + "0 RPM")
            compare(editor.lowInputEditText.inputTextBox.Accessible.name, "Input (mA): Low: 4" + dp + "00 mA")
            compare(editor.highInputEditText.inputTextBox.Accessible.name, "Input (mA): High: 20" + dp + "00 mA")
            var samples = findChild(page, "filterNumSamplesEdit")
            compare(samples.Accessible.role, Accessible.EditableText)
            compare(samples.Accessible.name, "Number of samples: 25")

            var override = createTemporaryObject(overridePage, root)
            var face = findChild(override.speedEdit, "sliderComboUI")
            compare(face.textInput.Accessible.name, "Set Speed: 10" + dp + "0 RPM")
        }
    }
}
