import QtQuick
import QtQuick.Controls
import QtTest
import contents
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpAnalogFilterController 1.0

// The analogue-input page with its speed-range and filter editors, wired to the controller
// stand-ins as the Control tab wires it: what it shows, what Apply sends and when it sends
// nothing.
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
            setSpeedRangeDrpm: function (speedAtLowInput, speedAtHighInput, lowInput, highInput, hysteresis) {
                PumpSpeedRangeController.setCurrentSpeedRangeDrpm(speedAtLowInput, speedAtHighInput, lowInput,
                                                                  highInput, hysteresis)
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
            disableUseActualInput: true
            setSpeedRangeDrpm: function (speedAtLowInput, speedAtHighInput, lowInput, highInput, hysteresis) {
                PumpSpeedRangeController.setFrequencySpeedRangeDrpm(speedAtLowInput, speedAtHighInput, lowInput,
                                                                    highInput, hysteresis)
            }
        }
    }

    TestCase {
        name: "OVChart"
        when: windowShown

        readonly property var currentLimits: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0,
                                                  MaximumInput: 25000, Hysteresis: 0 })
        readonly property var frequencyLimits: ({ MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0,
                                                    MaximumInput: 2000, Hysteresis: 0 })

        // "12.5" with the locale's decimal separator.
        function d(text) {
            return String(text).replace(".", Qt.locale().decimalPoint)
        }

        function profile(speedLow, speedHigh, inputLow, inputHigh, hysteresis) {
            return { MinimumSpeedDrpm: speedLow, MaximumSpeedDrpm: speedHigh, MinimumInput: inputLow,
                     MaximumInput: inputHigh, Hysteresis: hysteresis === undefined ? 7 : hysteresis }
        }

        function init() {
            failOnWarning(/Binding loop/)
            PumpSpeedRangeController.clearCalls()
            PumpAnalogFilterController.clearCalls()
            elsewhere.forceActiveFocus()
        }

        function makeCurrent(range, extra) {
            var props = { speedRangeProfileDrpm: range || profile(0, 2000, 4000, 20000),
                          speedRangeLimitsProfileDrpm: currentLimits, filterNumSamples: 25,
                          filterMaxNumSamples: 100 }
            for (var k in extra)
                props[k] = extra[k]
            var page = createTemporaryObject(currentPage, root, props)
            verify(page !== null)
            return page
        }

        function makeFrequency(range) {
            var page = createTemporaryObject(frequencyPage, root, {
                speedRangeProfileDrpm: range || profile(0, 2000, 100, 1000),
                speedRangeLimitsProfileDrpm: frequencyLimits })
            verify(page !== null)
            return page
        }

        function editor(page) {
            return findChild(page, "analogeInputs")
        }

        function box(page, name) {
            return name === "lowInput" ? editor(page).lowInputEditText
                 : name === "highInput" ? editor(page).highInputEditText
                 : name === "speedLow" ? editor(page).speedAtLowInputEditText
                 : editor(page).speedAtHighInputEditText
        }

        // Edit mode shows the "Use actual" buttons, which moves the boxes: click once the
        // page has been laid out and drawn again.
        function enterEditMode(page) {
            page.editMode = true
            waitForRendering(page)
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Click into the box and replace its text by typing; the box keeps the focus.
        function typeInto(item, text) {
            mouseClick(item)
            tryVerify(function () { return item.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeText(text)
        }

        function edit(page, name, text) {
            typeInto(box(page, name), d(text))
            elsewhere.forceActiveFocus()
        }

        function sentRanges() {
            return PumpSpeedRangeController.calls.filter(function (c) {
                return /SpeedRangeDrpm$/.test(c.name)
            }).map(function (c) { return [c.name].concat(c.args) })
        }

        function sentSamples() {
            return PumpAnalogFilterController.calls.map(function (c) { return [c.name].concat(c.args) })
        }

        function samplesField(page) {
            return findChild(page, "filterNumSamplesEdit")
        }

        // --- speed-range editor -------------------------------------------------------------

        function test_interlock_limits_data() {
            return [
                { tag: "low below high less the difference", range: profile(0, 2000, 4000, 20000),
                  name: "lowInput", text: "18.50", acceptable: true, otherAcceptable: true },
                { tag: "low within the difference", range: profile(0, 2000, 4000, 20000),
                  name: "lowInput", text: "18.51", acceptable: false, otherAcceptable: false },
                { tag: "high at low plus the difference", range: profile(0, 2000, 4000, 20000),
                  name: "highInput", text: "5.50", acceptable: true, otherAcceptable: true },
                { tag: "high within the difference", range: profile(0, 2000, 4000, 20000),
                  name: "highInput", text: "5.49", acceptable: false, otherAcceptable: false },
                { tag: "high too low makes the untouched low box unacceptable", range: profile(0, 2000, 9000, 20000),
                  name: "highInput", text: "10.00", acceptable: false, otherAcceptable: false },
                { tag: "high above the maximum", range: profile(0, 2000, 4000, 20000),
                  name: "highInput", text: "25.01", acceptable: false, otherAcceptable: true }
            ]
        }
        function test_interlock_limits(row) {
            var page = makeCurrent(row.range)
            enterEditMode(page)
            var edited = box(page, row.name)
            var other = box(page, row.name === "lowInput" ? "highInput" : "lowInput")
            typeInto(edited.inputTextBox, d(row.text))
            compare(edited.acceptableInput, row.acceptable)
            compare(other.acceptableInput, row.otherAcceptable)
            // One tip shows at a time, held by the box that asked for it last.
            compare(edited.ToolTip.visible || other.ToolTip.visible, !(row.acceptable && row.otherAcceptable))
            compare(page.inputsAcceptable, row.acceptable && row.otherAcceptable)
            // Apply while the box holds the text sends nothing unacceptable.
            page.apply()
            if (!page.inputsAcceptable)
                compare(sentRanges(), [])
        }

        function test_high_box_corrects_itself_and_frees_the_low_box() {
            var page = makeCurrent(profile(0, 2000, 9000, 20000))
            enterEditMode(page)
            edit(page, "highInput", "10.00")
            compare(box(page, "highInput").userInputText, d("10.50"))
            verify(box(page, "highInput").acceptableInput)
            verify(box(page, "lowInput").acceptableInput)
            verify(page.inputsAcceptable)
        }

        function test_tool_tip_texts() {
            var page = makeCurrent()
            compare(box(page, "lowInput").ToolTip.text,
                    "Input must be " + d("1.50") + " less than high input and greater than min")
            compare(box(page, "highInput").ToolTip.text,
                    "Input must be " + d("1.50") + " greater than low input and less than max")
            compare(box(page, "speedLow").ToolTip.text, "Speed can't be negative and must be within min/max")
            var freq = makeFrequency()
            compare(box(freq, "lowInput").ToolTip.text, "Input must be 2 less than high input and greater than min")
        }

        function test_apply_data() {
            var base = profile(100, 2000, 4000, 8000, 7)
            return [
                { tag: "speed at low input", range: base, edits: [["speedLow", "12.5"]],
                  sent: [["setCurrentSpeedRangeDrpm", 125, 2000, 4000, 8000, 7]] },
                { tag: "all four", range: profile(0, 0, 0, 20000, 3),
                  edits: [["speedLow", "10.0"], ["speedHigh", "200.0"], ["lowInput", "4.00"], ["highInput", "8.00"]],
                  sent: [["setCurrentSpeedRangeDrpm", 100, 2000, 4000, 8000, 3]] },
                { tag: "2.01 is sent as 2010", range: base, edits: [["lowInput", "2.01"]],
                  sent: [["setCurrentSpeedRangeDrpm", 100, 2000, 2010, 8000, 7]] },
                { tag: "8.03 is sent as 8030", range: base, edits: [["highInput", "8.03"]],
                  sent: [["setCurrentSpeedRangeDrpm", 100, 2000, 4000, 8030, 7]] },
                { tag: "a pump value of 2.01 goes back whole", range: profile(100, 2000, 2010, 8040, 7),
                  edits: [["speedLow", "12.5"]], sent: [["setCurrentSpeedRangeDrpm", 125, 2000, 2010, 8040, 7]] },
                { tag: "a pump value shown rounded goes back as it is", range: profile(100, 2000, 4005, 8000, 7),
                  edits: [["speedHigh", "150.0"]], sent: [["setCurrentSpeedRangeDrpm", 100, 1500, 4005, 8000, 7]] },
                { tag: "nothing edited", range: base, edits: [], sent: [] },
                { tag: "nothing edited, pump values not on the shown grid", range: profile(100, 2000, 2010, 8030, 7),
                  edits: [], sent: [] },
                { tag: "same values typed", range: base, edits: [["speedLow", "10.0"], ["lowInput", "4.00"]], sent: [] },
                { tag: "untouched box out of range", range: profile(100, 7000, 4000, 8000, 7),
                  edits: [["speedLow", "12.5"]], sent: [] }
            ]
        }
        function test_apply(row) {
            var page = makeCurrent(row.range)
            enterEditMode(page)
            for (var i = 0; i < row.edits.length; ++i)
                edit(page, row.edits[i][0], row.edits[i][1])
            page.apply()
            compare(sentRanges(), row.sent)
            compare(sentSamples(), [])
            if (row.sent.length > 0) {
                // The boxes follow the pump's range again until it reports the new one.
                compare(box(page, "speedLow").userInputText, d((row.range.MinimumSpeedDrpm / 10).toFixed(1)))
                compare(box(page, "lowInput").userInputText, d((row.range.MinimumInput / 1000).toFixed(2)))
            }
        }

        function test_unfinished_texts_data() {
            return [
                { tag: "decimal separator alone", name: "speedLow", text: "." },
                { tag: "exponent mark", name: "speedHigh", text: "1e" },
                { tag: "empty", name: "lowInput", text: "", bottom: 5.5 },
                { tag: "sign", name: "highInput", text: "-" },
                { tag: "unfinished low input", name: "lowInput", text: "1e", bottom: 2.5 }
            ]
        }
        function test_unfinished_texts(row) {
            // While the box keeps the focus its text stays as typed: nothing throws, nothing
            // is sent (the filter's changed number neither), and Apply is not offered.
            var page = makeCurrent(profile(100, 2000, 4000, 8000))
            enterEditMode(page)
            var field = samplesField(page)
            typeInto(field, "30")
            typeInto(box(page, row.name).inputTextBox, d(row.text))
            compare(page.inputsAcceptable, false)
            verify(editor(page).speedRangeValuesChanged())
            page.apply()
            compare(sentRanges(), [])
            compare(sentSamples(), [])
            // The other box's limit keeps the last number that read.
            if (row.bottom !== undefined)
                compare(box(page, "highInput").validator.bottom, row.bottom)
        }

        function test_cancel_sends_nothing() {
            var page = makeCurrent(profile(100, 2000, 4000, 8000))
            enterEditMode(page)
            edit(page, "speedLow", "12.5")
            edit(page, "highInput", "9.00")
            page.cancel()
            compare(box(page, "speedLow").userInputText, d("10.0"))
            compare(box(page, "highInput").userInputText, d("8.00"))
            page.editMode = false
            page.apply()
            compare(sentRanges(), [])
            compare(sentSamples(), [])
        }

        function test_refused_apply_keeps_the_typed_value() {
            // An untouched box out of its limits blocks the range; the typed value stays
            // until Cancel, and Apply is not offered meanwhile.
            var page = makeCurrent(profile(100, 7000, 4000, 8000))
            enterEditMode(page)
            edit(page, "speedLow", "12.5")
            compare(page.inputsAcceptable, false)
            page.apply()
            page.editMode = false
            compare(box(page, "speedLow").userInputText, d("12.5"))
            page.cancel()
            compare(box(page, "speedLow").userInputText, d("10.0"))
            compare(sentRanges(), [])
        }

        function test_new_profile_replaces_typed_text() {
            var page = makeCurrent(profile(100, 2000, 4000, 8000))
            enterEditMode(page)
            edit(page, "speedLow", "12.5")
            page.speedRangeProfileDrpm = profile(300, 2000, 4000, 8000)
            compare(box(page, "speedLow").userInputText, d("30.0"))
            page.apply()
            compare(sentRanges(), [])
        }

        function test_long_speeds_are_never_cut() {
            // A speed of four digits and a decimal fits its box, and goes back unchanged.
            var page = makeCurrent(profile(100, 12345, 4000, 8000),
                                   { speedRangeLimitsProfileDrpm: { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 20000,
                                                                    MinimumInput: 0, MaximumInput: 25000 } })
            compare(box(page, "speedHigh").userInputText, d("1234.5"))
            enterEditMode(page)
            edit(page, "speedLow", "12.5")
            page.apply()
            compare(sentRanges(), [["setCurrentSpeedRangeDrpm", 125, 12345, 4000, 8000, 7]])
        }

        function test_use_actual_data() {
            return [
                { tag: "inside", input: 12.3456, low: true, high: true, lowText: "12.35" },
                { tag: "at the low box's top", input: 18.5, low: false, high: true },
                { tag: "at the minimum", input: 0, low: false, high: false },
                { tag: "below the high box's bottom", input: 5.5, low: true, high: false, lowText: "5.50" },
                { tag: "at the maximum", input: 25, low: false, high: false },
                { tag: "not reported by this pump", input: NaN, low: false, high: false }
            ]
        }
        function test_use_actual(row) {
            var page = makeCurrent(profile(100, 2000, 4000, 20000), { input: row.input })
            var lowButton = findChild(page, "useActualLowInputButton")
            var highButton = findChild(page, "useActualHighInputButton")
            compare(lowButton.visible, false)
            enterEditMode(page)
            compare(lowButton.visible, true)
            compare(lowButton.enabled, row.low)
            compare(highButton.enabled, row.high)
            if (!row.low) {
                // A click on a button not offered copies nothing.
                var before = box(page, "lowInput").userInputText
                lowButton.clicked()
                highButton.clicked()
                compare(box(page, "lowInput").userInputText, before)
            }
            if (row.low) {
                mouseClick(lowButton)
                compare(box(page, "lowInput").userInputText, d(row.lowText))
                page.apply()
                compare(sentRanges(), [["setCurrentSpeedRangeDrpm", 100, 2000,
                                        Math.round(Number(row.lowText) * 1000), 20000, 7]])
            }
        }

        function test_use_actual_follows_the_other_box() {
            var page = makeCurrent(profile(100, 2000, 4000, 20000), { input: 12 })
            enterEditMode(page)
            var lowButton = findChild(page, "useActualLowInputButton")
            verify(lowButton.enabled)
            typeInto(box(page, "highInput").inputTextBox, d("13.00"))
            compare(lowButton.enabled, false)
            page.input = 11.4
            compare(lowButton.enabled, true)
        }

        // --- page ---------------------------------------------------------------------------

        function test_header_data() {
            return [
                { tag: "current", page: "current", input: 4.5, speed: 1234, res: 12,
                  actual: "Actual input (Pin 6) <b>" + d("4.50") + " mA</b> | Resulting speed: <b>" + d("123.4") + " RPM</b>",
                  resolution: "<b>Speed resolution:</b> " + d("1.2") + " RPM" },
                { tag: "frequency", page: "frequency", input: 1500.4, speed: 12345, res: 0,
                  actual: "Actual input (Pin 8) <b>" + (1500).toLocaleString(Qt.locale(), 'f', 0)
                          + " Hz</b> | Resulting speed: <b>" + (1234.5).toLocaleString(Qt.locale(), 'f', 1) + " RPM</b>",
                  resolution: "<b>Speed resolution:</b> " + d("0.0") + " RPM" }
            ]
        }
        function test_header(row) {
            var page = row.page === "current" ? makeCurrent() : makeFrequency()
            page.input = row.input
            page.speedAtActualInputDrpm = row.speed
            page.speedResolution = row.res / 10
            compare(findChild(page, "actualInputText").text, row.actual)
            compare(findChild(page, "speedResText").text, row.resolution)
        }

        function test_hints_data() {
            return [
                { tag: "current", page: "current", speed: "Min. " + d("0.0") + " Max. " + d("600.0"),
                  input: "Min. " + d("0.00") + " Max. " + d("25.00"), speedHeading: "Speed (RPM):",
                  inputHeading: "Input (mA):" },
                { tag: "frequency", page: "frequency", speed: "Min. " + d("0.0") + " Max. " + d("600.0"),
                  input: "Min. 0 Max. 2000", speedHeading: "Speed (RPM):",
                  inputHeading: "Input (Hz):" }
            ]
        }
        function test_hints(row) {
            var page = row.page === "current" ? makeCurrent() : makeFrequency()
            compare(findChild(page, "speedHint").text, row.speed)
            compare(findChild(page, "inputHint").text, row.input)
            compare(findChild(page, "speedHeading").text, row.speedHeading)
            compare(findChild(page, "inputHeading").text, row.inputHeading)
        }

        function test_limits_before_the_pump_answers() {
            var initial = { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0, MaximumInput: 1, Hysteresis: 1 }
            var page = makeCurrent(initial, { speedRangeLimitsProfileDrpm: initial })
            compare(page.minSpeed, 0)
            compare(page.maxSpeed, 600)
            compare(page.minInput, 0)
            compare(page.maxInput, 0.001)
            compare(findChild(page, "ovChartView").yMax, 600)
            page.speedRangeLimitsProfileDrpm = currentLimits
            compare(page.maxInput, 25)
            var freq = makeFrequency(initial)
            freq.speedRangeLimitsProfileDrpm = initial
            compare(freq.maxInput, 1)
        }

        function test_chart_follows_the_page() {
            var page = makeCurrent(profile(100, 2000, 4000, 20000), { input: 7.5, motorSpeedLimit: 150 })
            var chart = findChild(page, "ovChartView")
            compare([chart.lowInput, chart.highInput, chart.speedAtLowInput, chart.speedAtHighInput], [4, 20, 10, 200])
            compare([chart.actualInput, chart.motorSpeedLimit, chart.xMin, chart.xMax, chart.yMin], [7.5, 150, 0, 25, 0])
            page.input = 8.25
            compare(chart.actualInput, 8.25)
        }

        function test_page_without_records() {
            // A page without the pump's records shows dashes, nothing sendable, and sends nothing.
            var page = createTemporaryObject(currentPage, root, { input: NaN, speedAtActualInputDrpm: NaN,
                                                                  speedResolution: NaN, filterNumSamples: NaN,
                                                                  filterMaxNumSamples: NaN,
                                                                  filterInputVarianceDrpm: NaN,
                                                                  filterOutputVarianceDrpm: NaN })
            verify(page !== null)
            verify(isNaN(page.maxSpeed))
            compare(page.valuesKnown, false)
            var dash = "\u2014"
            for (var name of ["speedLow", "speedHigh", "lowInput", "highInput"])
                compare(box(page, name).userInputText, dash, name)
            compare(findChild(page, "speedHint").text, "Min. " + dash + " Max. " + dash)
            compare(findChild(page, "actualInputText").text,
                    "Actual input (Pin 6) <b>" + dash + " mA</b> | Resulting speed: <b>" + dash + " RPM</b>")
            compare(findChild(page, "speedResText").text, "<b>Speed resolution:</b> " + dash + " RPM")
            compare(samplesField(page).text, dash)
            compare(findChild(page, "samplesHint").text, "Min. 1 Max. " + dash)
            compare(findChild(page, "preFilterRange").text, dash + " RPM")
            // The chart draws no point and no line of values it does not have.
            var chart = findChild(page, "ovChartView")
            compare(findChild(chart, "lowInputMarker").visible, false)
            compare(findChild(chart, "actualInputMarker").visible, false)
            enterEditMode(page)
            page.apply()
            compare(sentRanges(), [])
            compare(sentSamples(), [])
            compare(page.inputsAcceptable, false)
            // A profile alone, without its limits, is still not enough.
            page.speedRangeProfileDrpm = profile(100, 2000, 4000, 20000)
            compare(page.valuesKnown, false)
            edit(page, "speedHigh", "150.0")
            page.apply()
            compare(sentRanges(), [])
        }

        function test_frequency_page() {
            var page = makeFrequency(profile(0, 2000, 100, 1000))
            enterEditMode(page)
            compare(findChild(page, "useActualLowInputButton").visible, false)
            compare(findChild(page, "useActualHighInputButton").visible, false)
            compare(samplesField(page), null)
            compare(box(page, "lowInput").userInputText, "100")
            compare(box(page, "lowInput").validator.top, 998)
            compare(box(page, "highInput").validator.bottom, 102)
            typeInto(box(page, "highInput").inputTextBox, "101")
            compare(box(page, "highInput").acceptableInput, false)
            compare(page.inputsAcceptable, false)
            edit(page, "highInput", "102")
            verify(page.inputsAcceptable)
            edit(page, "lowInput", "50")
            page.apply()
            compare(sentRanges(), [["setFrequencySpeedRangeDrpm", 0, 2000, 50, 102, 7]])
            compare(sentSamples(), [])
        }

        // Typing into one input box moves the other's limit; the other box's text is never cut
        // to a shorter length by it ("998" into "99" while the high box holds "9").
        function test_other_box_is_never_cut() {
            var page = makeFrequency(profile(0, 2200, 0, 1000))
            enterEditMode(page)
            typeInto(box(page, "lowInput").inputTextBox, "998")
            typeInto(box(page, "highInput").inputTextBox, "999")
            compare(box(page, "lowInput").userInputText, "998")
            compare(page.inputsAcceptable, false)
            typeInto(box(page, "highInput").inputTextBox, "1500")
            elsewhere.forceActiveFocus()
            compare(box(page, "lowInput").userInputText, "998")
            page.apply()
            compare(sentRanges(), [["setFrequencySpeedRangeDrpm", 0, 2200, 998, 1500, 7]])
        }

        // --- filter editor ------------------------------------------------------------------

        function test_filter_limits_data() {
            return [
                { tag: "above the maximum", type: "150", shows: "100", sent: [100] },
                { tag: "more digits than the maximum", type: "1000", shows: "100", sent: [100] },
                { tag: "zero", type: "0", shows: "1", sent: [1] },
                // No number is never turned into a limit, and no keystroke is dropped.
                { tag: "empty", type: "", shows: "", sent: [] },
                { tag: "minus sign", type: "-5", shows: "-5", sent: [] },
                { tag: "letter", type: "a7", shows: "a7", sent: [] }
            ]
        }
        function test_filter_limits(row) {
            var page = makeCurrent()
            enterEditMode(page)
            var field = samplesField(page)
            typeInto(field, row.type)
            elsewhere.forceActiveFocus()
            compare(field.text, row.shows)
            page.apply()
            compare(sentSamples(), row.sent.map(function (n) { return ["setCurrentNumSamples", n] }))
        }

        function test_filter_apply_data() {
            return [
                { tag: "same number", type: "25", sent: [] },
                { tag: "same number with a leading zero", type: "025", sent: [] },
                { tag: "new number", type: "30", sent: [["setCurrentNumSamples", 30]] },
                { tag: "the maximum", type: "100", sent: [["setCurrentNumSamples", 100]] }
            ]
        }
        function test_filter_apply(row) {
            var page = makeCurrent()
            enterEditMode(page)
            typeInto(samplesField(page), row.type)
            elsewhere.forceActiveFocus()
            page.apply()
            compare(sentSamples(), row.sent)
            compare(sentRanges(), [])
        }

        function test_filter_reads_grouped_numbers() {
            // No box takes group separators: "1,000" and "1.000" are 1 with three decimals in
            // every locale, which a count of samples cannot have: never a thousand, never 1.
            var page = makeCurrent(undefined, { filterMaxNumSamples: 2000 })
            enterEditMode(page)
            var field = samplesField(page)
            typeInto(field, "1" + Qt.locale().groupSeparator + "000")
            elsewhere.forceActiveFocus()
            compare(field.acceptableInput, false)
            compare(page.inputsAcceptable, false)
            page.apply()
            compare(sentSamples(), [])
        }

        function test_filter_without_range() {
            var page = makeCurrent(undefined, { filterMaxNumSamples: 0, filterNumSamples: 0 })
            compare(findChild(page, "samplesHint").text, "Min. 1 Max. 0")
            // The untouched field blocks nothing.
            compare(page.inputsAcceptable, true)
            enterEditMode(page)
            typeInto(samplesField(page), "5")
            page.apply()
            compare(sentSamples(), [])
        }

        // Where Apply is disabled, the page says why; an untouched filter field never blocks it.
        function test_apply_warning_data() {
            return [
                { tag: "samples not reported yet, untouched", extra: { filterNumSamples: 0 }, warning: "" },
                { tag: "samples outside the maximum, untouched", extra: { filterNumSamples: 150 }, warning: "" },
                { tag: "samples typed with a sign", samples: "-5", warning: "Check the number of samples" },
                { tag: "samples typed as an exponent", samples: "1e1", warning: "Check the number of samples" },
                { tag: "speed typed as an exponent", speed: "5e-2", warning: "Check the speed range" },
                { tag: "both", speed: "15e-2", samples: "-5", warning: "Check the speed range" },
                { tag: "acceptable typed values", speed: "12.5", samples: "30", warning: "" }
            ]
        }
        function test_apply_warning(row) {
            var page = makeCurrent(undefined, row.extra)
            enterEditMode(page)
            if (row.speed !== undefined)
                typeInto(box(page, "speedLow"), row.speed)
            if (row.samples !== undefined)
                typeInto(samplesField(page), row.samples)
            elsewhere.forceActiveFocus()
            compare(page.applyWarning, row.warning)
            compare(page.inputsAcceptable, row.warning === "")
            page.apply()
            if (row.warning !== "") {
                compare(sentRanges(), [])
                compare(sentSamples(), [])
            }
        }

        function test_filter_untouched_out_of_range() {
            // The pump's own number is never corrected; nothing is sent while it stands, and it
            // blocks nothing.
            var page = makeCurrent(undefined, { filterNumSamples: 150 })
            enterEditMode(page)
            var field = samplesField(page)
            compare(field.text, "150")
            mouseClick(field)
            elsewhere.forceActiveFocus()
            compare(field.text, "150")
            compare(page.inputsAcceptable, true)
            page.apply()
            compare(sentSamples(), [])
        }

        function test_filter_ranges_data() {
            return [
                { tag: "zero", drpm: 0, shows: d("0.00") + " RPM" },
                { tag: "two decimals", drpm: 1234.5, shows: d("123.45") + " RPM" },
                { tag: "grouped", drpm: 12345.67, shows: (1234.57).toLocaleString(Qt.locale(), 'f', 2) + " RPM" }
            ]
        }
        function test_filter_ranges(row) {
            var page = makeCurrent(undefined, { filterInputVarianceDrpm: row.drpm, filterOutputVarianceDrpm: row.drpm })
            compare(findChild(page, "preFilterRange").text, row.shows)
            compare(findChild(page, "postFilterRange").text, row.shows)
        }

        function test_filter_follows_the_pump_in_view_mode() {
            var page = makeCurrent()
            var field = samplesField(page)
            page.filterNumSamples = 40
            compare(field.text, "40")
            compare(field.enabled, false)
        }

        function test_cancelled_filter_edit_stays_cancelled() {
            var page = makeCurrent()
            enterEditMode(page)
            var field = samplesField(page)
            typeInto(field, "150")
            elsewhere.forceActiveFocus()
            compare(field.text, "100")
            page.cancel()
            page.editMode = false
            compare(field.text, "25")
            // The next edit starts from the pump's number, and follows it.
            enterEditMode(page)
            compare(field.text, "25")
            page.filterNumSamples = 30
            compare(field.text, "30")
            edit(page, "speedLow", "12.5")
            page.apply()
            compare(sentSamples(), [])
            compare(sentRanges().length, 1)
        }

        function test_apply_sends_range_before_filter() {
            var page = makeCurrent(profile(100, 2000, 4000, 8000))
            enterEditMode(page)
            typeInto(samplesField(page), "30")
            edit(page, "speedLow", "12.5")
            page.apply()
            compare(PumpSpeedRangeController.calls.length + PumpAnalogFilterController.calls.length, 2)
            compare(sentRanges(), [["setCurrentSpeedRangeDrpm", 125, 2000, 4000, 8000, 7]])
            compare(sentSamples(), [["setCurrentNumSamples", 30]])
        }

        function test_cancel_leaves_the_filter_alone() {
            var page = makeCurrent()
            enterEditMode(page)
            var field = samplesField(page)
            typeInto(field, "30")
            elsewhere.forceActiveFocus()
            page.cancel()
            compare(field.text, "30")
            compare(sentSamples(), [])
        }
    }
}
