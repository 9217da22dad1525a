import QtQuick
import cpp.PumpSpeedRangeController 1.0

FixedSpeedForm {
    id: fixedSpeed

    function apply() {
        speedEdit.save()
    }

    function cancel() {
        speedEdit.cancel()
    }

    // Only a number the editor accepts reaches the pump, as whole drpm, and only when it
    // differs from the speed the pump reported.
    function saveSpeed() {
        if (!speedEdit.acceptableInput)
            return
        var drpm = speedQuantity.typedToPump(speedEdit.userInputText)
        if (isNaN(drpm) || drpm === PumpSpeedRangeController.enableLineTargetSpeedDrpm)
            return
        PumpSpeedRangeController.setEnableLineSpeedDrpm(drpm)
    }

    Component.onCompleted: speedEdit.saveFunction = saveSpeed
}
