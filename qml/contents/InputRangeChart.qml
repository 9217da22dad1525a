import QtQuick
import RERar
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0

// The Control tab's page of one analogue input ("current", "voltage" or "frequency"): the
// chart bound to the pump's values of that input. The controllers name an input's values and
// requests after it (currentProfileDrpm, applyCurrentSpeedRangeDrpm, setCurrentNumSamples), so
// the input's name finds them; a value not reported comes in as NaN or null.
OVChart {
    id: inputChart

    required property string inputKind
    // The values controller's measured input, in the pump's units.
    required property string measuredName
    // The page's edit group, in the page's activity bar: its edit mode, and what it reads again.
    property EditButtonGroup editGroup: null

    readonly property string capitalised: inputKind.charAt(0).toUpperCase() + inputKind.slice(1)

    function known(controller, name) {
        return Known.has(controller, inputKind + name)
    }

    function reported(controller, name, otherwise) {
        return known(controller, name) ? controller[inputKind + name] : otherwise
    }

    objectName: inputKind + "Chart"
    editMode: editGroup !== null && editGroup.checked
    readingValues: editGroup !== null && editGroup.readingValues
    input: Known.has(PumpValuesController, measuredName) ? PumpValuesController[measuredName] / inputDivisor : NaN
    speedMaxDecimalPlaces: 1
    varianceMaxDecimalPlaces: hasFilter ? 2 : 0
    speedDivisor: 10
    motorSpeedLimit: PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm / 10
    speedResolution: known(PumpSpeedRangeController, "SpeedResolutionDrpm")
                     ? PumpSpeedRangeController[inputKind + "SpeedResolutionDrpm"] / 10 : NaN
    filterInputVarianceDrpm: hasFilter ? reported(PumpAnalogFilterController, "InputVarianceDrpm", NaN) : 0
    filterOutputVarianceDrpm: hasFilter ? reported(PumpAnalogFilterController, "OutputVarianceDrpm", NaN) : 0
    filterMaxNumSamples: hasFilter ? reported(PumpAnalogFilterController, "NumSamplesMax", NaN) : 0
    filterNumSamples: hasFilter ? reported(PumpAnalogFilterController, "NumSamples", NaN) : 0
    actualSpeed: PumpValuesController.pumpActualSpeedDrpm / 10
    speedRangeProfileDrpm: reported(PumpSpeedRangeController, "ProfileDrpm", null)
    speedRangeLimitsProfileDrpm: reported(PumpSpeedRangeController, "LimitsDrpm", null)
    speedAtActualInputDrpm: reported(PumpSpeedRangeController, "TargetSpeedDrpm", NaN)
    setSpeedRangeDrpm: function (speedAtLowInput, speedAtHighInput, lowInput, highInput, hysteresis) {
        PumpSpeedRangeController["apply" + capitalised + "SpeedRangeDrpm"](speedAtLowInput, speedAtHighInput,
                                                                          lowInput, highInput, hysteresis)
    }
    setFilterNumSamples: hasFilter ? PumpAnalogFilterController["set" + capitalised + "NumSamples"] : undefined
    speedRangeSetName: inputKind + "SpeedRange"
    filterSetName: hasFilter ? inputKind + "NumSamples" : ""
    xMin: 0
}
