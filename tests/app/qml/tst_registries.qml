import QtQuick
import QtTest
import cpp.PumpSessionController 1.0
import cpp.PumpDetailsController
import cpp.PumpDetailsController 1.0 as Again
import cpp.PumpHeadsSortFilterProxyModel
import cpp.PumpFaultsSortFilterProxyModel
import cpp.PumpSimulatedFaultsModel 1.0
import cpp.PumpNetworkController
import cpp.PumpApplicationSpeedController
import cpp.PumpValuesController 1.0
import cpp.PumpSpeedRangeController
import cpp.PumpSettingsController 1.0
import cpp.PumpAnalogFilterController
import cpp.PumpLogModel 1.0
import cpp.PumpTorqueTargetsModel
import cpp.FirmwareUpdateController 1.0
import cpp.SetOutcome 1.0
import cpp.LogReadOutcome 1.0

TestCase {
    name: "Registries"

    function test_sessionBeforeAnyPump() {
        compare(PumpSessionController.pumpConnected, false)
        compare(PumpSessionController.sessionStatus, "")
    }

    // Nothing is invented before a pump has said who it is.
    function test_detailsBeforeAnyPump() {
        compare(PumpDetailsController.known, {})
        compare(PumpDetailsController.deviceType, "")
        compare(PumpDetailsController.appVersion, "")
        compare(PumpDetailsController.protocolVersion, "")
        compare(PumpDetailsController.pumpType, "")
        compare(PumpDetailsController.motorType, "")
        compare(PumpDetailsController.headType, "")
        compare(PumpDetailsController.pumpSerial, "")
        compare(PumpDetailsController.partNumber, "")
        compare(PumpDetailsController.productDescription, "")
        compare(PumpDetailsController.isStepperPump, false)
        compare(PumpDetailsController.isNetworkPump, false)
    }

    function test_settingsBeforeAnyPump() {
        compare(PumpSettingsController.pumpControlInput, "")
        compare(PumpSettingsController.pumpHead, "")
        compare(PumpSettingsController.primeSpeedDrpm, 0)
        compare(PumpSettingsController.acceleration, 0)
        compare(PumpSettingsController.celerationLimits.maximumRpmPerSec, 0)
        compare(PumpSettingsController.configLoadResult, "")
        // A file that is not there reports at once, without a pump.
        PumpSettingsController.load("file:///nonexistent/settings.json")
        compare(PumpSettingsController.configLoadSuccess, false)
        compare(PumpSettingsController.configLoadResult, "Could not open file")
    }

    function test_networkBeforeAnyPump() {
        compare(PumpNetworkController.dhcpEnabled, false)
        compare(PumpNetworkController.ipAddress, "0.0.0.0")
        compare(PumpNetworkController.subnetMask, "0.0.0.0")
        compare(PumpNetworkController.gatewayAddress, "0.0.0.0")
        compare(PumpNetworkController.macAddress, "")
        // A text that is not a plain dotted quad is refused before anything is sent.
        compare(PumpNetworkController.setIpConfig(false, "192.168.1.010", "255.255.255.0", "192.168.1.1"), false)
    }

    // The filter is the only way to the pumphead model; the model has no module of its own.
    function test_pumpHeadsBeforeAnyPump() {
        compare(PumpHeadsSortFilterProxyModel.rowCount(), 0)
        compare(PumpHeadsSortFilterProxyModel.sourceModel.rowCount(), 0)
        verify(PumpHeadsSortFilterProxyModel.sourceModel.pumpHeadInLaunch("None"))
        verify(!PumpHeadsSortFilterProxyModel.sourceModel.pumpHeadInLaunch(""))
        let error = ""
        try {
            Qt.createQmlObject("import QtQml; import cpp.PumpHeadsModel; QtObject {}", this)
        } catch (e) {
            error = e.message
        }
        verify(error.indexOf("cpp.PumpHeadsModel") >= 0, error)
    }

    function test_valuesBeforeAnyPump() {
        compare(PumpValuesController.isNetworkPump, false)
        compare(PumpValuesController.pumpCoverOpen, false)
        compare(PumpValuesController.pumpBusVoltage, 0)
        compare(PumpValuesController.pumpInputCurrentUa, 0)
        compare(PumpValuesController.pumpInputFrequencyHz, 0)
        compare(PumpValuesController.pumpInputVoltageMv, 0)
        compare(PumpValuesController.enableLineAsserted, false)
        compare(PumpValuesController.pumpTemperature, 0)
        compare(PumpValuesController.pumpTargetSpeedDrpm, 0)
        compare(PumpValuesController.pumpActualSpeedDrpm, 0)
        compare(PumpValuesController.pumpPrimeInputState, false)
        compare(PumpValuesController.direction, "Forward")
        compare(PumpValuesController.directionIsForward, true)
        compare(PumpValuesController.powerUsageW, 0)
        compare(PumpValuesController.isMotorEnergized, false)
        compare(PumpValuesController.isPumpRunningEnabled, false)
    }

    // The direction is the one property QML writes; it shows at once, the speed only
    // when the pump answers.
    function test_applicationSpeedBeforeAnyPump() {
        compare(PumpApplicationSpeedController.applicationOverrideActive, false)
        compare(PumpApplicationSpeedController.pumpApplicationSpeedDrpm, 0)
        compare(PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm, 0)
        compare(PumpApplicationSpeedController.pumpApplicationSpeedEnable, false)
        compare(PumpApplicationSpeedController.motorDirection, PumpApplicationSpeedController.Clockwise)
        PumpApplicationSpeedController.setApplicationSpeedDrpm(800)
        PumpApplicationSpeedController.motorDirection = PumpApplicationSpeedController.Anticlockwise
        compare(PumpApplicationSpeedController.motorDirection, 1)
        compare(PumpApplicationSpeedController.pumpApplicationSpeedDrpm, 0)
        PumpApplicationSpeedController.motorDirection = PumpApplicationSpeedController.Clockwise
        compare(PumpApplicationSpeedController.motorDirection, 0)
    }

    // The fault model is reached only through its filter; both lists hold the seven
    // faults from the start, and a simulated fault shows only once the pump takes it.
    function test_faultsBeforeAnyPump() {
        const filter = PumpFaultsSortFilterProxyModel
        compare(filter.faultActive, false)
        compare(filter.rowCount(), 7)
        compare(filter.data(filter.index(2, 0), 0), "Overcurrent")
        filter.setFilterRegularExpression("true")
        compare(filter.rowCount(), 0)
        filter.setFilterRegularExpression("")
        compare(filter.rowCount(), 7)

        const simulated = PumpSimulatedFaultsModel
        compare(simulated.rowCount(), 7)
        compare(simulated.data(simulated.index(6, 0), 0), "Hardware")
        compare(simulated.data(simulated.index(6, 0), 2), "")
        simulated.enableFault(2)
        compare(simulated.data(simulated.index(2, 0), 1), false)
    }

    // The profiles reach QML as records read by field name; a set shows nothing until
    // the pump answers.
    function test_speedRangesBeforeAnyPump() {
        const c = PumpSpeedRangeController
        for (const profile of [c.currentProfileDrpm, c.currentLimitsDrpm, c.frequencyProfileDrpm,
                               c.frequencyLimitsDrpm, c.voltageProfileDrpm, c.voltageLimitsDrpm]) {
            compare([profile.MinimumSpeedDrpm, profile.MaximumSpeedDrpm, profile.MinimumInput,
                     profile.MaximumInput, profile.Hysteresis], [0, 6000, 0, 1, 1])
        }
        compare([c.currentSpeedResolutionDrpm, c.frequencySpeedResolutionDrpm, c.voltageSpeedResolutionDrpm], [0, 0, 0])
        compare([c.currentTargetSpeedDrpm, c.frequencyTargetSpeedDrpm, c.voltageTargetSpeedDrpm], [0, 0, 0])
        compare([c.enableLineTargetSpeedDrpm, c.enableLineLowerLimitDrpm, c.enableLineUpperLimitDrpm], [0, 0, 0])

        c.setCurrentSpeedRangeDrpm(3000, 200, 4000, 20000, 100)
        c.setEnableLineSpeedDrpm(1500)
        compare(c.currentProfileDrpm.MinimumSpeedDrpm, 0)
        compare(c.enableLineTargetSpeedDrpm, 0)
    }

    // Counts, data and spreads are 0 until the pump reports; a set shows nothing by itself.
    function test_analogFilterBeforeAnyPump() {
        const c = PumpAnalogFilterController
        compare([c.currentNumSamples, c.currentNumSamplesMax, c.voltageNumSamples, c.voltageNumSamplesMax],
                [0, 0, 0, 0])
        for (const data of [c.currentFilterData, c.voltageFilterData])
            compare([data.input, data.output, data.inputVariance, data.outputVariance], [0, 0, 0, 0])
        compare([c.currentInputVarianceDrpm, c.currentOutputVarianceDrpm,
                 c.voltageInputVarianceDrpm, c.voltageOutputVarianceDrpm], [0, 0, 0, 0])
        c.setVoltageNumSamples(8)
        compare(c.voltageNumSamples, 0)
    }

    function test_logAndTorqueModelsBeforeAnyPump() {
        compare(PumpLogModel.rowCount(), 0)
        compare(PumpTorqueTargetsModel.rowCount(), 0)
        PumpLogModel.getPumpLog()
        PumpTorqueTargetsModel.getTorqueTargets()
        compare(PumpLogModel.rowCount(), 0)
        compare(PumpTorqueTargetsModel.rowCount(), 0)
    }

    // Properties are read-only texts and flags; a bad bundle is reported at once.
    function test_firmwareUpdateBeforeAnyPump() {
        const c = FirmwareUpdateController
        const stamp = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d: /
        compare(c.images.length, 0)
        compare(c.progressText, "Firmware not loaded or not connected [  0%]")
        compare(c.progressValue, 0)
        compare(c.status.replace(stamp, ""), "[  0%] Firmware not loaded or not connected")
        compare([c.updateEnabled, c.updating], [false, false])
        compare(c.errorDescription, "")

        let errors = 0
        const count = () => { ++errors }
        c.errorOccurred.connect(count)
        c.loadBundle("file:///no/such/dir/pump.bundle")
        c.errorOccurred.disconnect(count)
        compare(errors, 1)
        compare(c.errorDescription, "The selected firmware bundle could not be opened.")
        compare(c.status.replace(stamp, ""), "The selected firmware bundle could not be opened.")

        c.startUpdate(0)
        compare([c.updateEnabled, c.updating], [false, false])
        compare(c.progressText, "Firmware not loaded or not connected [  0%]")
    }

    // The outcomes as a screen's handler receives them from a real controller.
    property var ended: []
    Connections {
        target: PumpSettingsController
        function onSetFinished(value, outcome) { ended = ended.concat([[value, outcome]]) }
    }

    // Without a pump nothing is sent: the Set ends as NotKnown once the call has returned,
    // as the number the published type names.
    function test_outcomeArrivesAsItsType() {
        ended = []
        PumpSettingsController.setAcceleration(750)
        compare(ended.length, 0)
        tryVerify(() => ended.length === 1)
        compare(ended[0][0], "acceleration")
        compare(typeof ended[0][1], "number")
        verify(ended[0][1] === SetOutcome.NotKnown, String(ended[0][1]))
        // Distinct numbers, none missing.
        const all = [SetOutcome.Accepted, SetOutcome.Refused, SetOutcome.TimedOut, SetOutcome.NotKnown,
                     SetOutcome.NotSent, SetOutcome.ReadRefused, SetOutcome.PumpChanged, SetOutcome.RestartUnderWay]
        compare(all.filter((v, i) => typeof v === "number" && all.indexOf(v) === i).length, 8)
    }

    // The log model's read outcomes have their own published type.
    function test_logReadOutcomeIsPublished() {
        const all = [LogReadOutcome.Complete, LogReadOutcome.Refused, LogReadOutcome.TimedOut, LogReadOutcome.CutShort,
                     LogReadOutcome.Incomplete]
        compare(all.filter((v, i) => typeof v === "number" && all.indexOf(v) === i).length, 5)
    }

    function test_oneObjectPerModule() {
        verify(PumpDetailsController === Again.PumpDetailsController)
    }
}
