import QtQuick
import cpp.PumpSpeedRangeController 1.0
import "qrc:/RERar/NumberText.js" as NumberText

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
        var rpm = NumberText.read(speedEdit.userInputText)
        if (isNaN(rpm) || rpm < 0)
            return
        var drpm = Math.round(rpm * 10)
        if (!isFinite(drpm) || drpm === PumpSpeedRangeController.enableLineTargetSpeedDrpm)
            return
        PumpSpeedRangeController.setEnableLineSpeedDrpm(drpm)
    }

    // A longer limit or speed text widens the box; a model text cut while it was narrower
    // is shown again whole.
    Connections {
        target: fixedSpeed.speedEdit
        function onMaximumLengthChanged() {
            var shown = fixedSpeed.speedEdit.userInputText
            var model = fixedSpeed.speedEdit.modelValue
            if (shown !== model && model.indexOf(shown) === 0 && !fixedSpeed.speedEdit.activeFocus)
                fixedSpeed.speedEdit.cancel()
        }
    }

    Component.onCompleted: speedEdit.saveFunction = saveSpeed
}
