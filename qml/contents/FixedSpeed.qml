import QtQuick
import cpp.PumpSpeedRangeController 1.0

FixedSpeedForm {
    id: fixedSpeed

    // The Sets sent, [{value, label}], for the edit group to wait for.
    property var sentSets: []

    function apply() {
        sentSets = []
        speedEdit.save()
        return sentSets
    }

    function cancel() {
        speedEdit.cancel()
    }

    // Only a number the editor accepts reaches the pump, as whole drpm, and only when it
    // differs from the speed the pump reported; nothing before the pump has reported the
    // speed and its limits.
    function saveSpeed() {
        if (!valuesKnown || !speedEdit.acceptableInput)
            return
        var drpm = speedQuantity.typedToPump(speedEdit.userInputText)
        if (isNaN(drpm) || drpm === PumpSpeedRangeController.enableLineTargetSpeedDrpm)
            return
        PumpSpeedRangeController.setEnableLineSpeedDrpm(drpm)
        sentSets = [{ value: "enableLineSpeed", label: speedEdit.label }]
    }

    Component.onCompleted: speedEdit.saveFunction = saveSpeed
}
