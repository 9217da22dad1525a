import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0
import cpp.SetOutcome 1.0

// The Control tab against the controller stand-ins: its requests, the sub-tab it selects,
// and every switch and dialog path as the calls it makes.
Item {
    id: root
    width: 960
    height: 540

    // Every call to the four controllers, in the order made: "Controller.slot".
    property var sequence: []

    function record(prefix, calls) {
        if (calls.length > 0)
            sequence = sequence.concat([prefix + "." + calls[calls.length - 1].name])
    }
    Connections {
        target: PumpAnalogFilterController
        function onCallsChanged() { root.record("Filter", PumpAnalogFilterController.calls) }
    }
    Connections {
        target: PumpApplicationSpeedController
        function onCallsChanged() { root.record("AppSpeed", PumpApplicationSpeedController.calls) }
    }
    Connections {
        target: PumpSettingsController
        function onCallsChanged() { root.record("Settings", PumpSettingsController.calls) }
    }
    Connections {
        target: PumpSpeedRangeController
        function onCallsChanged() { root.record("SpeedRange", PumpSpeedRangeController.calls) }
    }

    FocusScope {
        id: elsewhere
        width: 1
        height: 1
    }

    Component {
        id: tabComponent
        ControlTab {
            x: 10
            y: 10
            width: 760
            height: 500
        }
    }

    TestCase {
        id: testCase
        name: "ControlTab"
        when: windowShown

        property var tab: null

        function init() {
            failOnWarning(/Binding loop/)
            PumpDetailsController.report("isNetworkPump", false)
            PumpSettingsController.report("pumpControlInput", "")
            PumpApplicationSpeedController.report("applicationOverrideActive", false)
            PumpApplicationSpeedController.report("pumpApplicationSpeedEnable", false)
            PumpApplicationSpeedController.report("known", { applicationOverrideActive: true,
                                                   pumpApplicationSpeedEnable: true })
            PumpSpeedRangeController.report("known", {})
            PumpAnalogFilterController.report("known", {})
            clearAll()
            elsewhere.forceActiveFocus()
        }

        // The controller's properties the pump has reported, by name.
        function reportKnown(controller, names) {
            var known = {}
            for (var i = 0; i < names.length; ++i)
                known[names[i]] = true
            controller.report("known", known)
        }
        // What a page's Apply needs: the input's range and limits, and its filter's count and maximum.
        function pageNames(input, filter) {
            var names = [input + "ProfileDrpm", input + "LimitsDrpm"]
            return { range: names, filter: filter ? [input + "NumSamples", input + "NumSamplesMax"] : [] }
        }

        function clearAll() {
            PumpAnalogFilterController.clearCalls()
            PumpApplicationSpeedController.clearCalls()
            PumpSettingsController.clearCalls()
            PumpSpeedRangeController.clearCalls()
            root.sequence = []
        }

        function make() {
            tab = createTemporaryObject(tabComponent, root)
            verify(tab !== null)
            waitForRendering(tab)
            return tab
        }

        // A tab made, its completion requests and its first control-input report behind it.
        function makeSettled(controlInput) {
            make()
            PumpSettingsController.report("pumpControlInput", controlInput)
            clearAll()
            return tab
        }

        function child(name) {
            var found = findChild(tab, name)
            verify(found !== null, name)
            return found
        }
        function dialog() { return tab.pumpUnderRemoteControlWarningDialog }
        function dialogButton(name) {
            var found = findChild(dialog().contentItem, name)
            verify(found !== null, name)
            return found
        }
        function args(controller, name) {
            return controller.callsOf(name).map(function (c) { return c.args[0] })
        }
        function clickTab(index) {
            var names = ["currentTabButton", "voltageTabButton", "frequencyTabButton", "fixedSpeedTabButton",
                         "appOverrideTabButton"]
            mouseClick(child(names[index]))
            compare(tab.subTabBar.currentIndex, index)
        }
        function answerDialog(answer) {
            tryCompare(dialog(), "opened", true)
            mouseClick(dialogButton(answer === "continue" ? "yesBtn" : "noBtn"))
            tryCompare(dialog(), "visible", false)
        }

        function test_completion_requests_data() {
            var requests = ["AppSpeed.subscribe", "AppSpeed.getApplicationOverrideActive",
                            "AppSpeed.getMaxApplicationSpeed", "AppSpeed.getApplicationSpeedEnable",
                            "Settings.getControlInput", "SpeedRange.subscribe", "SpeedRange.getEnableLineSpeed",
                            "SpeedRange.getAllSpeedRanges", "SpeedRange.getAllSpeedRangeLimits",
                            "Filter.getCurrentNumSamples", "Filter.getVoltageNumSamples"]
            return [
                { tag: "analogue pump", network: false, tab: 0,
                  calls: ["Filter.unsubscribeVoltageFilterData", "Filter.subscribeCurrentFilterData"].concat(requests) },
                { tag: "network pump", network: true, tab: 4, calls: requests }
            ]
        }
        function test_completion_requests(row) {
            PumpDetailsController.report("isNetworkPump", row.network)
            clearAll()
            make()
            compare(root.sequence, row.calls)
            compare(tab.subTabBar.currentIndex, row.tab)
        }

        // Sub-tabs the user visits after the first page, and the filter-data calls made.
        function test_filter_data_follows_the_sub_tab_data() {
            return [
                { tag: "frequency, fixed speed, override keep current", moves: [2, 3, 4], calls: [] },
                { tag: "voltage", moves: [1],
                  calls: ["Filter.unsubscribeCurrentFilterData", "Filter.subscribeVoltageFilterData"] },
                { tag: "via frequency to voltage", moves: [2, 1],
                  calls: ["Filter.unsubscribeCurrentFilterData", "Filter.subscribeVoltageFilterData"] },
                { tag: "voltage, override, current", moves: [1, 4, 0],
                  calls: ["Filter.unsubscribeCurrentFilterData", "Filter.subscribeVoltageFilterData",
                          "Filter.unsubscribeVoltageFilterData", "Filter.subscribeCurrentFilterData"] }
            ]
        }
        function test_filter_data_follows_the_sub_tab(row) {
            makeSettled("None")
            for (var i = 0; i < row.moves.length; ++i)
                clickTab(row.moves[i])
            compare(root.sequence, row.calls)
        }

        // The first control-input report picks the page; later ones leave the user's choice.
        function test_first_control_input_report_data() {
            return [
                { tag: "Current", input: "Current", tab: 0 },
                { tag: "Voltage", input: "Voltage", tab: 1 },
                { tag: "Frequency", input: "Frequency", tab: 2 },
                { tag: "Enable line", input: "Enable line", tab: 3 },
                { tag: "None", input: "None", tab: 0 },
                { tag: "Application", input: "Application", tab: 0 },
                { tag: "unchanged empty value", input: "", tab: 0 },
                { tag: "Network on a network pump", input: "Network", tab: 4, network: true }
            ]
        }
        function test_first_control_input_report(row) {
            PumpDetailsController.report("isNetworkPump", row.network === true)
            make()
            PumpSettingsController.report("pumpControlInput", row.input)
            compare(tab.subTabBar.currentIndex, row.tab)
            // The next answer, changed or not, leaves the selection.
            PumpSettingsController.report("pumpControlInput", "Frequency")
            compare(tab.subTabBar.currentIndex, row.tab)
            PumpSettingsController.report("pumpControlInput", row.input)
            compare(tab.subTabBar.currentIndex, row.tab)
            // The bound flags and the switches still follow every report.
            PumpSettingsController.report("pumpControlInput", "Voltage")
            compare(tab.voltageControlInputActive, true)
            compare(tab.voltageActiveSlider.checked, true)
            compare(tab.voltageActiveSlider.text, qsTr("Active"))
            compare(tab.currentActiveSlider.text, qsTr("Inactive"))
        }

        // The override's page is chosen when the override becomes active; its reports
        // (ten a second) leave the page the user chose.
        function test_override_becoming_active_selects_its_page() {
            make()
            PumpApplicationSpeedController.report("applicationOverrideActive", true)
            compare(tab.subTabBar.currentIndex, 4)
            // The first control-input report does not move away from an active override ...
            PumpSettingsController.report("pumpControlInput", "Frequency")
            compare(tab.subTabBar.currentIndex, 4)
            // ... and the next reports of the active override leave the user's page.
            clickTab(0)
            PumpApplicationSpeedController.report("applicationOverrideActive", true)
            PumpApplicationSpeedController.report("applicationOverrideActive", true)
            compare(tab.subTabBar.currentIndex, 0)
            wait(150)
            compare(tab.subTabBar.currentIndex, 0)
            compare(tab.currentActiveSlider.visible, true)
            // An inactive override leaves the user's page; active again, it brings back its own.
            clickTab(3)
            PumpApplicationSpeedController.report("applicationOverrideActive", false)
            compare(tab.subTabBar.currentIndex, 3)
            PumpApplicationSpeedController.report("applicationOverrideActive", true)
            compare(tab.subTabBar.currentIndex, 4)
        }

        // A tab built while the override is active opens on its page.
        function test_tab_built_under_an_active_override() {
            PumpApplicationSpeedController.report("applicationOverrideActive", true)
            make()
            compare(tab.subTabBar.currentIndex, 4)
            PumpSettingsController.report("pumpControlInput", "Current")
            compare(tab.subTabBar.currentIndex, 4)
        }

        // Input switches: the state the pump reported, the click, the dialog's answer, what is sent.
        function test_input_switch_data() {
            return [
                { tag: "current off, Continue", slider: "currentActiveSlider", input: "None", answer: "continue",
                  units: "mA", sent: ["Current"] },
                { tag: "current off, Cancel", slider: "currentActiveSlider", input: "None", answer: "cancel",
                  units: "mA", sent: [] },
                { tag: "voltage off, Continue", slider: "voltageActiveSlider", input: "Current", answer: "continue",
                  units: "V", sent: ["Voltage"] },
                { tag: "frequency off, Continue", slider: "frequencyActiveSlider", input: "Enable line",
                  answer: "continue", units: "Hz", sent: ["Frequency"] },
                { tag: "fixed speed off, Continue", slider: "speedActiveSlider", input: "", answer: "continue",
                  units: "Fixed speed", sent: ["Enable line"] },
                { tag: "fixed speed off, Cancel", slider: "speedActiveSlider", input: "Voltage", answer: "cancel",
                  units: "Fixed speed", sent: [] },
                { tag: "current on", slider: "currentActiveSlider", input: "Current", sent: ["None"] },
                { tag: "voltage on", slider: "voltageActiveSlider", input: "Voltage", sent: ["None"] },
                { tag: "frequency on", slider: "frequencyActiveSlider", input: "Frequency", sent: ["None"] },
                { tag: "fixed speed on", slider: "speedActiveSlider", input: "Enable line", sent: ["None"] }
            ]
        }
        function test_input_switch(row) {
            makeSettled(row.input)
            var index = ["currentActiveSlider", "voltageActiveSlider", "frequencyActiveSlider",
                         "speedActiveSlider"].indexOf(row.slider)
            tab.subTabBar.currentIndex = index
            clearAll()
            var slider = tab[row.slider]
            var wasChecked = slider.checked
            mouseClick(slider)
            if (row.answer === undefined) {
                // An active input goes off at once.
                compare(dialog().visible, false)
            } else {
                tryCompare(dialog(), "opened", true)
                compare(dialog().warningUnits, qsTr(row.units))
                compare(findChild(dialog().contentItem, "remoteInputText").text,
                        qsTr("The active remote input will be: %1").arg(qsTr(row.units)))
                compare(root.sequence, [])
                answerDialog(row.answer)
            }
            compare(args(PumpSettingsController, "setControlInput"), row.sent)
            compare(root.sequence.length, row.sent.length)
            // The switch waits for the pump's report.
            compare(slider.checked, wasChecked)
            if (row.sent.length > 0) {
                PumpSettingsController.report("pumpControlInput", row.sent[0])
                compare(slider.checked, row.sent[0] !== "None")
                compare(slider.text, row.sent[0] !== "None" ? qsTr("Active") : qsTr("Inactive"))
            }
        }

        // The override switch: override and input reported, the click, the dialog, the calls.
        function test_override_switch_data() {
            var off = [["setApplicationOverrideActive", false], ["setApplicationSpeedEnable", false]]
            return [
                { tag: "on, no dialog, run state left", override: false, input: "Current",
                  calls: [["setApplicationOverrideActive", true]] },
                { tag: "off with input None", override: true, input: "None", calls: off },
                { tag: "off before any input report", override: true, input: "", calls: off },
                { tag: "off with current, Continue", override: true, input: "Current", answer: "continue",
                  units: "mA", calls: off },
                { tag: "off with voltage, Cancel", override: true, input: "Voltage", answer: "cancel",
                  units: "V", calls: [] },
                { tag: "off with frequency, Continue", override: true, input: "Frequency", answer: "continue",
                  units: "Hz", calls: off },
                { tag: "off with enable line, Continue", override: true, input: "Enable line", answer: "continue",
                  units: "Fixed speed", calls: off },
                { tag: "off with network, Continue", override: true, input: "Network", answer: "continue",
                  units: "Network", calls: off },
                { tag: "off with an input without units names it", override: true, input: "Application",
                  answer: "continue", units: "Application", untranslated: true, calls: off },
                { tag: "off, override reported off while the dialog is open", override: true, input: "Current",
                  answer: "continue", units: "mA", reportWhileOpen: false, calls: off },
                { tag: "off, override reported on again while the dialog is open", override: true,
                  input: "Current", answer: "continue", units: "mA", reportWhileOpen: true, calls: off }
            ]
        }
        function test_override_switch(row) {
            PumpApplicationSpeedController.report("applicationOverrideActive", row.override)
            PumpApplicationSpeedController.report("pumpApplicationSpeedEnable", true)
            makeSettled(row.input)
            tab.subTabBar.currentIndex = 4
            clearAll()
            mouseClick(tab.overrideActiveSlider)
            if (row.answer === undefined) {
                compare(dialog().visible, false)
            } else {
                tryCompare(dialog(), "opened", true)
                var units = row.untranslated ? row.units : qsTr(row.units)
                compare(dialog().warningUnits, units)
                compare(findChild(dialog().contentItem, "remoteInputText").text,
                        qsTr("The active remote input will be: %1").arg(units))
                compare(root.sequence, [])
                if (row.reportWhileOpen !== undefined)
                    PumpApplicationSpeedController.report("applicationOverrideActive", row.reportWhileOpen)
                answerDialog(row.answer)
            }
            var made = PumpApplicationSpeedController.calls.map(function (c) { return [c.name, c.args[0]] })
            compare(made, row.calls)
            compare(PumpSettingsController.calls, [])
        }

        function test_run_brake_data() {
            return [
                { tag: "braking, run", override: true, running: false, sent: [true] },
                { tag: "running, brake", override: true, running: true, sent: [false] },
                { tag: "override off: disabled", override: false, running: true, sent: [] },
                { tag: "run/brake not reported: disabled", override: true, running: false, sent: [], unknown: true }
            ]
        }
        function test_run_brake(row) {
            PumpApplicationSpeedController.report("applicationOverrideActive", row.override)
            PumpApplicationSpeedController.report("pumpApplicationSpeedEnable", row.running)
            if (row.unknown)
                PumpApplicationSpeedController.report("known", { applicationOverrideActive: true })
            makeSettled("None")
            tab.subTabBar.currentIndex = 4
            clearAll()
            compare(tab.runNowSwitch.checked, row.running)
            compare(tab.runNowSwitch.enabled, row.override && !row.unknown)
            compare(child("appOverrideBody").enabled, row.override)
            mouseClick(tab.runNowSwitch)
            compare(args(PumpApplicationSpeedController, "setApplicationSpeedEnable"), row.sent)
            compare(root.sequence.length, row.sent.length)
            compare(tab.runNowSwitch.checked, row.running)
        }

        // Each switch of the override whose value the pump has not reported is disabled, shows the
        // pump's (start) value and sends nothing; reported, the same click sends one request.
        function test_switch_not_reported_data() {
            var all = ["applicationOverrideActive", "pumpApplicationSpeedEnable", "pumpApplicationSpeedDrpm",
                       "pumpMaxApplicationSpeedDrpm", "motorDirection"]
            function without(name) { return all.filter(function (n) { return n !== name }) }
            return [
                { tag: "override, reported", known: all, override: false, switchName: "overrideActiveSlider",
                  sent: [["setApplicationOverrideActive", true]] },
                { tag: "override withheld", known: without("applicationOverrideActive"), override: false,
                  switchName: "overrideActiveSlider", sent: [] },
                { tag: "run/brake, reported", known: all, override: true, switchName: "runNowSwitch",
                  sent: [["setApplicationSpeedEnable", true]] },
                { tag: "run/brake withheld", known: without("pumpApplicationSpeedEnable"), override: true,
                  switchName: "runNowSwitch", sent: [] },
                { tag: "direction, reported", known: all, override: true, switchName: "overrideDirectionSwitch",
                  sent: [["setMotorDirection", PumpApplicationSpeedController.Anticlockwise]] },
                { tag: "direction withheld (the speed not reported)",
                  known: without("motorDirection").filter(function (n) { return n !== "pumpApplicationSpeedDrpm" }),
                  override: true, switchName: "overrideDirectionSwitch", sent: [] }
            ]
        }
        function test_switch_not_reported(row) {
            PumpApplicationSpeedController.report("applicationOverrideActive", row.override)
            PumpApplicationSpeedController.report("pumpApplicationSpeedEnable", false)
            PumpApplicationSpeedController.report("motorDirection", PumpApplicationSpeedController.Clockwise)
            reportKnown(PumpApplicationSpeedController, row.known)
            makeSettled("None")
            tab.subTabBar.currentIndex = 4
            var item = child(row.switchName)
            tryVerify(function () { return item.visible })
            waitForRendering(tab)
            clearAll()
            compare(item.enabled, row.sent.length > 0)
            compare(item.checked, false)
            mouseClick(item)
            var made = PumpApplicationSpeedController.calls.map(function (c) { return [c.name, c.args[0]] })
            compare(made, row.sent)
            compare(item.checked, false, "moves only with the pump's report")
        }

        // A Set of a switch answered late or not at all, while the pump reports the value asked,
        // took: nothing is said, or what was said goes with the report. A value the pump does not
        // report is said, whatever else it reports.
        function test_late_answer_then_report_data() {
            return [
                { tag: "override, report before the time-out", switchName: "overrideActiveSlider",
                  value: "applicationOverrideActive", outcome: SetOutcome.TimedOut, before: true },
                { tag: "override, report after the time-out", switchName: "overrideActiveSlider",
                  value: "applicationOverrideActive", outcome: SetOutcome.TimedOut, before: false },
                { tag: "run/brake, report before the time-out", switchName: "runNowSwitch",
                  value: "pumpApplicationSpeedEnable", outcome: SetOutcome.TimedOut, before: true },
                { tag: "run/brake, report after the time-out", switchName: "runNowSwitch",
                  value: "pumpApplicationSpeedEnable", outcome: SetOutcome.TimedOut, before: false },
                { tag: "direction, report after the time-out", switchName: "overrideDirectionSwitch",
                  value: "motorDirection", outcome: SetOutcome.TimedOut, before: false },
                { tag: "run/brake refused, then reported as asked", switchName: "runNowSwitch",
                  value: "pumpApplicationSpeedEnable", outcome: SetOutcome.Refused, before: false }
            ]
        }
        function test_late_answer_then_report(row) {
            // The override is on for Run/Brake and the direction, off for the override switch.
            var overrideOn = row.value !== "applicationOverrideActive"
            var asked = { applicationOverrideActive: true, pumpApplicationSpeedEnable: true,
                          motorDirection: PumpApplicationSpeedController.Anticlockwise }
            var start = { applicationOverrideActive: overrideOn, pumpApplicationSpeedEnable: false,
                          motorDirection: PumpApplicationSpeedController.Clockwise }
            PumpApplicationSpeedController.report("applicationOverrideActive", overrideOn)
            PumpApplicationSpeedController.report("pumpApplicationSpeedEnable", false)
            PumpApplicationSpeedController.report("motorDirection", PumpApplicationSpeedController.Clockwise)
            reportKnown(PumpApplicationSpeedController, ["applicationOverrideActive", "pumpApplicationSpeedEnable",
                                                         "pumpApplicationSpeedDrpm", "pumpMaxApplicationSpeedDrpm",
                                                         "motorDirection"])
            makeSettled("None")
            tab.subTabBar.currentIndex = 4
            var item = child(row.switchName)
            tryVerify(function () { return item.visible && item.enabled })
            var said = child("overrideOutcomeText")
            clearAll()
            mouseClick(item)
            compare(PumpApplicationSpeedController.calls.length, 1)

            // Another value's report clears nothing.
            var other = row.value === "pumpApplicationSpeedEnable" ? "motorDirection" : "pumpApplicationSpeedEnable"
            if (row.before) {
                PumpApplicationSpeedController.report(row.value, asked[row.value])
                PumpApplicationSpeedController.setFinished(row.value, row.outcome)
                compare(said.visible, false)
                wait(50)
                compare(said.visible, false)
            } else {
                PumpApplicationSpeedController.setFinished(row.value, row.outcome)
                compare(said.visible, true)
                PumpApplicationSpeedController.report(other, asked[other])
                PumpApplicationSpeedController.report(row.value, start[row.value])
                compare(said.visible, true, "not the value asked")
                PumpApplicationSpeedController.report(row.value, asked[row.value])
                compare(said.visible, false)
            }
            compare(PumpApplicationSpeedController.calls.length, 1)
        }

        function test_network_pump_layout_data() {
            return [{ tag: "known at creation", late: false }, { tag: "reported after creation", late: true }]
        }
        function test_network_pump_layout(row) {
            PumpDetailsController.report("isNetworkPump", !row.late)
            make()
            PumpDetailsController.report("isNetworkPump", true)
            waitForRendering(tab)
            var names = ["currentTabButton", "voltageTabButton", "frequencyTabButton", "fixedSpeedTabButton"]
            for (var i = 0; i < names.length; ++i) {
                compare(child(names[i]).visible, false, names[i])
                compare(child(names[i]).width, 0, names[i])
            }
            var overrideButton = child("appOverrideTabButton")
            compare(overrideButton.width, overrideButton.implicitWidth)
            verify(overrideButton.width < tab.subTabBar.width / 2)
            tryVerify(function () {
                return overrideButton.mapToItem(tab.subTabBar, 0, 0).x === tab.subTabBar.leftPadding
            }, 2000, "the override button at the left")
            compare(tab.subTabBar.currentIndex, 4)
            verify(child("appOverrideBody").visible)
            verify(child("appOverrideActivityBar").visible)
            // The analogue pages stay hidden even when their index is selected.
            tab.subTabBar.currentIndex = 0
            verify(!child("currentChart").visible)
            verify(!tab.currentActiveSlider.visible)
            verify(child("appOverrideBody").visible)
            verify(tab.overrideActiveSlider.visible)
        }

        function test_analogue_pump_layout() {
            make()
            var names = ["currentTabButton", "voltageTabButton", "frequencyTabButton", "fixedSpeedTabButton",
                         "appOverrideTabButton"]
            var width = child(names[0]).width
            verify(width > 50)
            for (var i = 0; i < names.length; ++i) {
                verify(child(names[i]).visible, names[i])
                fuzzyCompare(child(names[i]).width, width, 1, names[i])
            }
            // The bar is as tall as its buttons, labels on one line.
            compare(tab.subTabBar.contentHeight, child(names[0]).implicitHeight)
            // The pages overlap the bar by the tab radius; the activity bar sits at the foot.
            var bodies = child("subTabBodies")
            compare(bodies.y, tab.subTabBar.height - OVSpacing.tabRadius)
            var bars = child("subTabActivityBars")
            compare(bars.y + bars.height, tab.height)
            verify(bodies.y + bodies.height <= bars.y)
        }

        // While the override is active, the configured input shows pale: dot and switch.
        function test_override_colours_data() {
            return [
                { tag: "override active", override: true,
                  dot: OVColours.addOpacity(OVColours.primary, 0.13),
                  right: OVColours.addOpacity(OVColours.primary, 0.26) },
                { tag: "override inactive", override: false, dot: OVColours.green, right: OVColours.green }
            ]
        }
        function test_override_colours(row) {
            PumpApplicationSpeedController.report("applicationOverrideActive", row.override)
            makeSettled("Current")
            var button = child("currentTabButton")
            compare(button.showIndicator, true)
            verify(Qt.colorEqual(button.indicatorColor, row.dot), String(button.indicatorColor))
            verify(Qt.colorEqual(tab.currentActiveSlider.rightColor, row.right))
            verify(Qt.colorEqual(tab.speedActiveSlider.rightColor, row.right))
            var overrideButton = child("appOverrideTabButton")
            compare(overrideButton.showIndicator, row.override)
            verify(Qt.colorEqual(overrideButton.indicatorColor, OVColours.green))
            verify(Qt.colorEqual(tab.overrideActiveSlider.rightColor, OVColours.green))
        }

        // Each chart's setters reach its own input's slots with the arguments unchanged.
        function test_chart_setters_data() {
            return [
                { tag: "current", chart: "currentChart", range: "applyCurrentSpeedRangeDrpm",
                  samples: "setCurrentNumSamples" },
                { tag: "voltage", chart: "voltageChart", range: "applyVoltageSpeedRangeDrpm",
                  samples: "setVoltageNumSamples" },
                { tag: "frequency", chart: "frequencyChart", range: "applyFrequencySpeedRangeDrpm" }
            ]
        }
        function test_chart_setters(row) {
            makeSettled("None")
            var chart = child(row.chart)
            chart.setSpeedRangeDrpm(100, 2000, 4000, 20000, 30)
            compare(PumpSpeedRangeController.calls.length, 1)
            compare(PumpSpeedRangeController.callsOf(row.range).length, 1)
            compare(PumpSpeedRangeController.callsOf(row.range)[0].args, [100, 2000, 4000, 20000, 30])
            if (row.samples !== undefined) {
                chart.setFilterNumSamples(7)
                compare(args(PumpAnalogFilterController, row.samples), [7])
                compare(PumpAnalogFilterController.calls.length, 1)
            } else {
                verify(!chart.setFilterNumSamples)
                compare(chart.hasFilter, false)
            }
        }

        // A chart's Apply is offered only while its page holds values it would send: not before
        // the pump's records arrive, then once they do.
        function test_chart_apply_offered_data() {
            var limits = function (top) {
                return { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0, MaximumInput: top, Hysteresis: 0 }
            }
            var range = function (low, high) {
                return { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 2000, MinimumInput: low, MaximumInput: high, Hysteresis: 7 }
            }
            return [
                { tag: "current", index: 0, chart: "currentChart", group: "currentEditbtngrp", input: "current",
                  limits: limits(25000), range: range(4000, 20000), filter: true },
                { tag: "voltage", index: 1, chart: "voltageChart", group: "voltageEditbtngrp", input: "voltage",
                  limits: limits(11000), range: range(1000, 10000), filter: true },
                { tag: "frequency", index: 2, chart: "frequencyChart", group: "frequencyEditbtngrp",
                  input: "frequency", limits: limits(2000), range: range(100, 1000), filter: false }
            ]
        }
        function test_chart_apply_offered(row) {
            var records = [[PumpSpeedRangeController, row.input + "ProfileDrpm"],
                           [PumpSpeedRangeController, row.input + "LimitsDrpm"]]
            if (row.filter)
                records = records.concat([[PumpAnalogFilterController, row.input + "NumSamples"],
                                          [PumpAnalogFilterController, row.input + "NumSamplesMax"]])
            for (var i = 0; i < records.length; ++i)
                records[i][0].report(records[i][1], i < 2 ? undefined : 0)
            makeSettled("None")
            clickTab(row.index)
            var chart = child(row.chart)
            var group = child(row.group)
            var note = child(row.input + "WaitingNote")
            // Before the pump's records: Edit is not offered, and the page says why.
            compare(group.editButton.enabled, false)
            verify(note.visible)
            compare(note.text, qsTranslate("WaitingNote", "Waiting for the pump's values"))
            mouseClick(group.editButton)
            wait(50)
            compare(chart.editMode, false)
            compare(chart.inputsAcceptable, false)

            PumpSpeedRangeController.report(row.input + "LimitsDrpm", row.limits)
            PumpSpeedRangeController.report(row.input + "ProfileDrpm", row.range)
            if (row.filter) {
                PumpAnalogFilterController.report(row.input + "NumSamplesMax", 100)
                PumpAnalogFilterController.report(row.input + "NumSamples", 25)
            }
            // Values alone, not reported by this pump, do not count.
            compare(group.editButton.enabled, false)
            var names = pageNames(row.input, row.filter)
            reportKnown(PumpSpeedRangeController, names.range)
            reportKnown(PumpAnalogFilterController, names.filter)
            compare(group.editButton.enabled, true)
            compare(note.visible, false)
            mouseClick(group.editButton)
            tryCompare(chart, "editMode", true)
            tryCompare(chart, "inputsAcceptable", true)
            compare(group.applyButton.enabled, true)
            // Nothing edited: Apply sends nothing.
            clearAll()
            mouseClick(group.applyButton)
            tryCompare(chart, "editMode", false)
            compare(root.sequence, [])
            for (i = 0; i < records.length; ++i)
                records[i][0].report(records[i][1], i < 2 ? undefined : 0)
        }

        // The fixed-speed page through its edit group: Apply is offered only for a speed the page
        // would send; Cancel sends nothing.
        function test_fixed_speed_edit_group() {
            PumpSpeedRangeController.report("enableLineLowerLimitDrpm", 30)
            PumpSpeedRangeController.report("enableLineUpperLimitDrpm", 4000)
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 1000)
            reportKnown(PumpSpeedRangeController, ["enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm",
                                                   "enableLineTargetSpeedDrpm"])
            makeSettled("None")
            clickTab(3)
            var group = child("fixedSpeedEditbtngrp")
            var page = child("fixedSpeedBody")
            mouseClick(group.editButton)
            tryCompare(page, "editMode", true)
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            compare(group.applyButton.enabled, false)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            compare(group.applyButton.enabled, true)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_0)
            // 5000 RPM lies above the top.
            compare(group.applyButton.enabled, false)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(group.applyButton.enabled, true)
            mouseClick(group.cancelButton)
            tryCompare(page, "editMode", false)
            compare(PumpSpeedRangeController.callsOf("setEnableLineSpeedDrpm"), [])

            mouseClick(group.editButton)
            tryCompare(page, "editMode", true)
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            mouseClick(group.applyButton)
            compare(args(PumpSpeedRangeController, "setEnableLineSpeedDrpm"), [500])
            var snackbar = snackbarOf(group)
            // The message waits for the pump's answer.
            compare(snackbar.visible, false)
            PumpSpeedRangeController.setFinished("enableLineSpeed", SetOutcome.Accepted)
            compare(snackbar.text, qsTr("Applied"))
            tryCompare(snackbar, "opened", true)
            tryCompare(page, "editMode", false)
        }

        function snackbarOf(group) {
            for (var i = 0; i < group.data.length; ++i) {
                if (group.data[i].objectName === "outcomeSnackbar")
                    return group.data[i]
            }
            return null
        }

        function typeInto(box, text) {
            mouseClick(box)
            tryVerify(function () { return box.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Each page's Apply names what the pump refused by the label of the box the user changed,
        // and says "Applied" only when the pump took every Set; the answers of another page's
        // values are not its own.
        function test_refusal_named_on_each_page_data() {
            var rows = test_chart_apply_offered_data()
            var result = []
            for (var i = 0; i < rows.length; ++i) {
                var range = Object.assign({}, rows[i], { tag: rows[i].tag + " range refused", refuse: "range" })
                result.push(range)
                if (rows[i].filter) {
                    result.push(Object.assign({}, rows[i], { tag: rows[i].tag + " samples refused", refuse: "samples" }))
                    result.push(Object.assign({}, rows[i], { tag: rows[i].tag + " both taken", refuse: "" }))
                }
            }
            return result
        }
        function test_refusal_named_on_each_page(row) {
            makeSettled("None")
            PumpSpeedRangeController.report(row.input + "LimitsDrpm", row.limits)
            PumpSpeedRangeController.report(row.input + "ProfileDrpm", row.range)
            if (row.filter) {
                PumpAnalogFilterController.report(row.input + "NumSamplesMax", 100)
                PumpAnalogFilterController.report(row.input + "NumSamples", 25)
            }
            var names = pageNames(row.input, row.filter)
            reportKnown(PumpSpeedRangeController, names.range)
            reportKnown(PumpAnalogFilterController, names.filter)
            clickTab(row.index)
            var chart = child(row.chart)
            var group = child(row.group)
            mouseClick(group.editButton)
            tryCompare(chart, "editMode", true)
            var high = findChild(chart, "speedAtHighInputTextEdit")
            typeInto(high, "150")
            if (row.filter)
                typeInto(findChild(chart, "filterNumSamplesEdit"), "40")
            tryCompare(group.applyButton, "enabled", true)
            mouseClick(group.applyButton)
            var snackbar = snackbarOf(group)
            PumpSpeedRangeController.setFinished("enableLineSpeed", SetOutcome.Refused)
            var rangeValue = row.input + "SpeedRange"
            PumpSpeedRangeController.setFinished(rangeValue, row.refuse === "range" ? SetOutcome.Refused : SetOutcome.Accepted)
            if (row.filter) {
                compare(snackbar.visible, false)
                PumpAnalogFilterController.setFinished(row.input + "NumSamples",
                                                       row.refuse === "samples" ? SetOutcome.Refused : SetOutcome.Accepted)
            }
            tryCompare(snackbar, "opened", true)
            var refused = row.refuse === "range" ? high.label
                        : row.refuse === "samples" ? qsTranslate("OVChartFilterInput", "Number of samples") : ""
            compare(snackbar.text, refused === "" ? qsTr("Applied")
                                                  : qsTranslate("Outcome", "Not applied: the pump refused %1").arg(refused))
            tryCompare(chart, "editMode", false)
        }
            // Each page until the pump has reported what its Apply would send: the values as dashes,
        // Edit not offered with the reason beside it; each missing value alone keeps it so.
        function test_page_waits_for_the_pumps_values_data() {
            var profile = { MinimumSpeedDrpm: 100, MaximumSpeedDrpm: 2000, MinimumInput: 4000, MaximumInput: 20000,
                            Hysteresis: 7 }
            var limits = { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000, MinimumInput: 0, MaximumInput: 25000,
                           Hysteresis: 0 }
            var rows = []
            var pages = [{ name: "current", index: 0, filter: true }, { name: "voltage", index: 1, filter: true },
                         { name: "frequency", index: 2, filter: false }]
            for (var p = 0; p < pages.length; ++p) {
                var page = pages[p]
                var names = pageNames(page.name, page.filter)
                var all = names.range.concat(names.filter)
                for (var m = -1; m < all.length; ++m) {
                    rows.push({ tag: page.name + (m < 0 ? ": nothing reported" : ": all but " + all[m]),
                                page: page, missing: m < 0 ? all : [all[m]], names: names,
                                profile: profile, limits: limits })
                }
            }
            return rows
        }
        function test_page_waits_for_the_pumps_values(row) {
            var input = row.page.name
            PumpSpeedRangeController.report(input + "ProfileDrpm", row.profile)
            PumpSpeedRangeController.report(input + "LimitsDrpm", row.limits)
            PumpSpeedRangeController.report(input + "SpeedResolutionDrpm", 7)
            PumpSpeedRangeController.report(input + "TargetSpeedDrpm", 1234)
            if (row.page.filter) {
                PumpAnalogFilterController.report(input + "NumSamples", 25)
                PumpAnalogFilterController.report(input + "NumSamplesMax", 100)
                PumpAnalogFilterController.report(input + "InputVarianceDrpm", 40)
            }
            var absent = function (n) { return row.missing.indexOf(n) < 0 }
            reportKnown(PumpSpeedRangeController, row.names.range.filter(absent))
            reportKnown(PumpAnalogFilterController, row.names.filter.filter(absent))
            makeSettled("None")
            clickTab(row.page.index)
            var chart = child(input + "Chart")
            var group = child(input + "Editbtngrp")
            compare(group.editButton.enabled, false)
            verify(child(input + "WaitingNote").visible)
            mouseClick(group.editButton)
            wait(50)
            compare(chart.editMode, false)
            var dash = "\u2014"
            // Not reported: a dash in the boxes and headers, never the number the controller holds.
            var profileShown = row.missing.indexOf(input + "ProfileDrpm") < 0
            compare(findChild(chart, "speedAtHighInputTextEdit").userInputText,
                    profileShown ? findChild(chart, "speedAtHighInputTextEdit").quantity.text(200) : dash)
            compare(findChild(chart, "lowInputEditText").userInputText === dash, !profileShown)
            var limitsShown = row.missing.indexOf(input + "LimitsDrpm") < 0
            compare(findChild(chart, "speedHint").text.indexOf(dash) >= 0, !limitsShown)
            compare(findChild(chart, "inputHint").text.indexOf(dash) >= 0, !limitsShown)
            // The resolution, the target speed and the measured input were not reported here.
            verify(findChild(chart, "speedResText").text.indexOf(dash) >= 0, findChild(chart, "speedResText").text)
            verify(findChild(chart, "actualInputText").text.indexOf(dash) >= 0)
            if (row.page.filter) {
                var samplesShown = row.missing.indexOf(input + "NumSamples") < 0
                compare(findChild(chart, "filterNumSamplesEdit").text, samplesShown ? "25" : dash)
                compare(findChild(chart, "preFilterRange").text.indexOf(dash), 0)
            }
            // Once all is reported, Edit is offered.
            reportKnown(PumpSpeedRangeController, row.names.range)
            reportKnown(PumpAnalogFilterController, row.names.filter)
            compare(group.editButton.enabled, true)
            compare(child(input + "WaitingNote").visible, false)
        }

        // "Use actual" needs this pump's own measured input: the values controller keeps no
        // record of it here, so the buttons are shown in edit mode but not offered.
        function test_use_actual_needs_the_pumps_input() {
            PumpSpeedRangeController.report("currentProfileDrpm", { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 2000,
                                                                    MinimumInput: 4000, MaximumInput: 20000,
                                                                    Hysteresis: 7 })
            PumpSpeedRangeController.report("currentLimitsDrpm", { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 6000,
                                                                   MinimumInput: 0, MaximumInput: 25000, Hysteresis: 0 })
            PumpAnalogFilterController.report("currentNumSamples", 25)
            PumpAnalogFilterController.report("currentNumSamplesMax", 100)
            var names = pageNames("current", true)
            reportKnown(PumpSpeedRangeController, names.range)
            reportKnown(PumpAnalogFilterController, names.filter)
            PumpValuesController.report("pumpInputCurrentUa", 15000)
            makeSettled("None")
            var chart = child("currentChart")
            var group = child("currentEditbtngrp")
            mouseClick(group.editButton)
            tryCompare(chart, "editMode", true)
            var low = findChild(chart, "useActualLowInputButton")
            var high = findChild(chart, "useActualHighInputButton")
            verify(low.visible && high.visible)
            // 15 mA held by the controller, never reported by this pump: neither button copies it.
            verify(isNaN(chart.input))
            compare(low.enabled, false)
            compare(high.enabled, false)
            var before = findChild(chart, "highInputEditText").userInputText
            mouseClick(high)
            compare(findChild(chart, "highInputEditText").userInputText, before)
            mouseClick(group.cancelButton)
            tryCompare(chart, "editMode", false)
            PumpValuesController.report("pumpInputCurrentUa", 0)
        }

        // A change of the control input the pump did not take is said where the user looks, and
        // the pump's input is read again; the switches still show what the pump reported.
        function test_control_input_not_changed_data() {
            return [
                { tag: "refused", outcome: SetOutcome.Refused,
                  text: qsTranslate("Outcome", "Control input not changed: the pump refused it") },
                { tag: "no answer", outcome: SetOutcome.TimedOut,
                  text: qsTranslate("Outcome", "Control input not changed: no answer from the pump") },
                { tag: "accepted: nothing said", outcome: SetOutcome.Accepted, text: "" },
                { tag: "another value refused: not this switch's", outcome: SetOutcome.Refused, value: "primeSpeed", text: "" }
            ]
        }
        function test_control_input_not_changed(row) {
            makeSettled("Voltage")
            clickTab(0)
            mouseClick(tab.currentActiveSlider)
            answerDialog("continue")
            compare(args(PumpSettingsController, "setControlInput"), ["Current"])
            clearAll()
            PumpSettingsController.setFinished(row.value || "controlInput", row.outcome)
            var snackbar = tab.controlInputSnackbar
            if (row.text === "") {
                wait(50)
                compare(snackbar.visible, false)
                compare(root.sequence, [])
            } else {
                tryCompare(snackbar, "opened", true)
                compare(snackbar.text, row.text)
                compare(snackbar.iconSrc, OVIcons.warningCircle)
                compare(root.sequence, ["Settings.getControlInput"])
            }
            compare(tab.currentActiveSlider.checked, false)
            compare(tab.voltageActiveSlider.checked, true)
            tryCompare(snackbar, "visible", false, 5000)
        }
    }
}
