import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpValuesController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpFaultsSortFilterProxyModel 1.0

Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        id: panel
        color: OVColours.primary
        width: 218
        height: 500
        PumpStatus {
            id: status
            x: 6
            y: 6
            width: 206
            height: 488
        }
    }

    Component {
        id: statusComponent
        PumpStatus { width: 206; height: 300 }
    }

    TestCase {
        name: "PumpStatus"
        when: windowShown

        readonly property bool comma: TestRig.localeName === "de_DE"

        function init() {
            failOnWarning(/Binding loop/)
            PumpApplicationSpeedController.report("applicationOverrideActive", false)
            PumpApplicationSpeedController.report("motorDirection", 0)
            PumpSettingsController.report("pumpControlInput", "")
            PumpValuesController.report("isMotorEnergized", true)
            PumpValuesController.report("enableLineAsserted", false)
            PumpValuesController.report("isPumpRunningEnabled", false)
            PumpValuesController.report("pumpCoverOpen", false)
            PumpValuesController.report("direction", "Forward")
            PumpValuesController.report("directionIsForward", true)
            // Every controller that says what its pump reported: everything.
            for (var controller of [PumpValuesController, PumpApplicationSpeedController, PumpSettingsController,
                                    PumpSpeedRangeController]) {
                if ("known" in controller)
                    controller.report("known", everyValue(controller))
            }
            status.collapsedForm = false
        }

        // Every property of the stand-in, as reported by the pump.
        function everyValue(controller) {
            var all = {}
            for (var name in controller.notifySignals)
                all[name] = true
            return all
        }

        function row(name) { return findChild(status, name) }
        function text(name) { return row(name).secondaryText }
        // "4.0" in English, "4,0" in German.
        function n(english) { return comma ? english.replace(".", ",") : english }

        function test_subscribesOnCompletion() {
            PumpValuesController.clearCalls()
            PumpApplicationSpeedController.clearCalls()
            PumpFaultsSortFilterProxyModel.clearCalls()
            var fresh = createTemporaryObject(statusComponent, root)
            verify(fresh !== null)
            compare(PumpValuesController.callsOf("subscribe").length, 1)
            compare(PumpFaultsSortFilterProxyModel.calls.map(function (c) { return c.name + ":" + c.args[0] }),
                    ["setFilterRegularExpression:true"])
            compare(PumpApplicationSpeedController.calls.map(function (c) { return c.name }),
                    ["subscribe", "getApplicationOverrideActive", "getMaxApplicationSpeed",
                     "getApplicationSpeedEnable"])
        }

        function test_numbers_data() {
            return [
                { tag: "speed negative", prop: "pumpActualSpeedDrpm", value: -1234, row: "speedStatus", expected: "123.4 RPM" },
                { tag: "speed zero", prop: "pumpActualSpeedDrpm", value: 0, row: "speedStatus", expected: "0.0 RPM" },
                { tag: "supply", prop: "pumpBusVoltage", value: 24000, row: "supplyStatus", expected: "24.0V" },
                { tag: "power", prop: "powerUsageW", value: 3.5, row: "powerUsageStatus", expected: "3.5W" },
                { tag: "temperature", prop: "pumpTemperature", value: 41.26, row: "temperatureStatus", expected: "41.3°C" }
            ]
        }
        function test_numbers(data) {
            PumpValuesController.report(data.prop, data.value)
            compare(text(data.row), n(data.expected))
        }

        function test_groupSeparator() {
            PumpValuesController.report("pumpActualSpeedDrpm", 123456)
            compare(text("speedStatus"), comma ? "12.345,6 RPM" : "12,345.6 RPM")
        }

        function test_controlInput_data() {
            return [
                { tag: "current", input: "Current", prop: "pumpInputCurrentUa", value: 4000, expected: n("4.0 mA") },
                { tag: "voltage", input: "Voltage", prop: "pumpInputVoltageMv", value: 7260, expected: n("7.3 V") },
                { tag: "frequency", input: "Frequency", prop: "pumpInputFrequencyHz", value: 500, expected: n("500.0 Hz") },
                { tag: "network", input: "Network", expected: "Network" },
                { tag: "none", input: "None", expected: "None" },
                { tag: "application", input: "Application", expected: "Application" },
                { tag: "not yet reported", input: "", expected: "" },
                { tag: "override wins", input: "Current", override: true, expected: "App override" }
            ]
        }
        function test_controlInput(data) {
            if (data.prop)
                PumpValuesController.report(data.prop, data.value)
            PumpSettingsController.report("pumpControlInput", data.input)
            PumpApplicationSpeedController.report("applicationOverrideActive", data.override === true)
            compare(text("controlStatus"), data.expected)
        }

        function test_enableLineSpeed() {
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 1505)
            PumpSettingsController.report("pumpControlInput", "Enable line")
            compare(text("controlStatus"), n("150.5 RPM"))
        }

        function test_brakeRun_data() {
            return [
                { tag: "not energised", energised: false, input: "Current", line: true, running: true, expected: "Inactive" },
                { tag: "network run", energised: true, input: "Network", line: false, running: true, expected: "Run" },
                { tag: "network brake", energised: true, input: "Network", line: true, running: false, expected: "Brake" },
                { tag: "enable line run", energised: true, input: "Current", line: true, running: false, expected: "Run" },
                { tag: "enable line brake", energised: true, input: "Voltage", line: false, running: true, expected: "Brake" },
                { tag: "nothing reported", energised: true, input: "", line: true, running: false, expected: "Run" }
            ]
        }
        function test_brakeRun(data) {
            PumpValuesController.report("isMotorEnergized", data.energised)
            PumpSettingsController.report("pumpControlInput", data.input)
            PumpValuesController.report("enableLineAsserted", data.line)
            PumpValuesController.report("isPumpRunningEnabled", data.running)
            compare(text("motorStatus"), data.expected)
        }

        function test_direction_data() {
            return [
                { tag: "forward", override: false, reported: "Forward", forward: true, motor: 1, expected: "Clockwise" },
                { tag: "reverse", override: false, reported: "Reverse", forward: false, motor: 0,
                  expected: "Counter-clockwise" },
                // The direction's text comes translated: only the flag says which way.
                { tag: "forward, in German", override: false, reported: "Vorwärts", forward: true, motor: 1,
                  expected: "Clockwise" },
                { tag: "reverse, in Japanese", override: false, reported: "逆転", forward: false, motor: 0,
                  expected: "Counter-clockwise" },
                { tag: "override clockwise", override: true, reported: "Reverse", forward: false, motor: 0,
                  expected: "Clockwise" },
                { tag: "override anticlockwise", override: true, reported: "Forward", forward: true, motor: 1,
                  expected: "Counter-clockwise" }
            ]
        }
        function test_direction(data) {
            PumpValuesController.report("direction", data.reported)
            PumpValuesController.report("directionIsForward", data.forward)
            PumpApplicationSpeedController.report("motorDirection", data.motor)
            PumpApplicationSpeedController.report("applicationOverrideActive", data.override)
            compare(text("directionStatus"), data.expected)
        }

        function test_coverAndPrime() {
            compare(text("guardStatus"), "Closed")
            verify(!status.warningActive)
            PumpValuesController.report("pumpCoverOpen", true)
            compare(text("guardStatus"), "Open")
            verify(row("guardStatus").warningActive)
            verify(row("guardStatus").showBorder)
            verify(status.warningActive)
            PumpValuesController.report("pumpPrimeInputState", true)
            compare(text("primeStatus"), "Active")
            PumpValuesController.report("pumpPrimeInputState", false)
            compare(text("primeStatus"), "Inactive")
        }

        function test_faultsAndSeparator() {
            PumpFaultsSortFilterProxyModel.reset()
            status.collapsedForm = true
            status.collapsedForm = false
            var bar = findChild(status, "horizontalBar9")
            tryCompare(status, "count", 0)
            verify(!bar.visible)
            PumpFaultsSortFilterProxyModel.setFaults([false, false, false, true, false, false, false])
            tryCompare(status, "count", 1)
            tryVerify(function () { return bar.visible })
            // Collapsed: no fault rows, separators between the rows, square rows.
            status.collapsedForm = true
            tryCompare(status, "count", 0)
            tryVerify(function () { return !bar.visible })
            verify(row("speedStatus").squareForm)
            var calls = PumpFaultsSortFilterProxyModel.callsOf("setFilterRegularExpression")
            compare(calls[calls.length - 1].args[0], "None")
            status.collapsedForm = false
            tryCompare(status, "count", 1)
        }

        function test_notKnown_data() {
            return [
                { tag: "speed", row: "speedStatus", prop: "pumpActualSpeedDrpm", value: 1500 },
                { tag: "direction", row: "directionStatus", prop: "direction", value: "Reverse" },
                { tag: "current input", row: "controlStatus", prop: "pumpInputCurrentUa", value: 15000, input: "Current" },
                { tag: "voltage input", row: "controlStatus", prop: "pumpInputVoltageMv", value: 5000, input: "Voltage" },
                { tag: "frequency input", row: "controlStatus", prop: "pumpInputFrequencyHz", value: 50, input: "Frequency" },
                { tag: "supply", row: "supplyStatus", prop: "pumpBusVoltage", value: 24000 },
                { tag: "power", row: "powerUsageStatus", prop: "powerUsageW", value: 3.5 },
                { tag: "motor", row: "motorStatus", prop: "isMotorEnergized", value: true },
                { tag: "cover", row: "guardStatus", prop: "pumpCoverOpen", value: true },
                { tag: "temperature", row: "temperatureStatus", prop: "pumpTemperature", value: 41 },
                { tag: "prime", row: "primeStatus", prop: "pumpPrimeInputState", value: true }
            ]
        }
        // A value the pump has not reported (another pump's, or the start value) is a dash,
        // and a cover not reported open raises no warning; the pump's report shows it.
        function test_notKnown(data) {
            if (data.input)
                PumpSettingsController.report("pumpControlInput", data.input)
            PumpValuesController.report(data.prop, data.value)
            var known = everyValue(PumpValuesController)
            delete known[data.prop]
            if (data.prop === "direction")
                delete known.directionIsForward
            PumpValuesController.report("known", known)
            compare(text(data.row), "\u2014")
            verify(!row(data.row).warningActive)
            known[data.prop] = true
            PumpValuesController.report("known", known)
            verify(text(data.row) !== "\u2014")
        }

        function test_nothingKnownGallery() {
            PumpValuesController.report("known", {})
            PumpSettingsController.report("pumpControlInput", "Current")
            for (var name of ["speedStatus", "directionStatus", "controlStatus", "supplyStatus", "powerUsageStatus",
                              "motorStatus", "guardStatus", "temperatureStatus", "primeStatus"])
                compare(text(name), "\u2014", name)
            verify(!status.warningActive)
            waitForRendering(panel)
            TestRig.saveImage(grabImage(panel), "pumpstatus-nothing-known")
        }

        function test_gallery() {
            PumpValuesController.report("pumpActualSpeedDrpm", -1234)
            PumpValuesController.report("pumpBusVoltage", 24000)
            PumpValuesController.report("powerUsageW", 12.25)
            PumpValuesController.report("pumpTemperature", 38.4)
            PumpValuesController.report("pumpInputCurrentUa", 12500)
            PumpSettingsController.report("pumpControlInput", "Current")
            PumpValuesController.report("pumpCoverOpen", true)
            PumpFaultsSortFilterProxyModel.setFaults([true, false, false, false, false, true, false])
            waitForRendering(panel)
            TestRig.saveImage(grabImage(panel), "pumpstatus-cover-open-faults")
            PumpFaultsSortFilterProxyModel.reset()
        }
    }
}
