import QtQuick
import cpp.PumpApplicationSpeedController 1.0

AppOverrideForm {
    id: appOverride

    // The speed the control reports, as whole drpm: only a finite, non-negative value within
    // the pump's maximum goes out (the slot's 16 bits would wrap anything larger), and
    // nothing while the maximum is not known yet.
    function sendSpeed(newVal) {
        if (!appOverride.enabled)
            return
        var drpm = appOverride.speedQuantity.toPump(newVal)
        if (isNaN(drpm) || !(PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm > 0))
            return
        PumpApplicationSpeedController.setApplicationSpeedDrpm(drpm)
    }

    // The switch is not checkable: it still shows the direction before the click.
    function toggleDirection() {
        if (!appOverride.enabled)
            return
        if (!directionSwitch.checked)
            PumpApplicationSpeedController.setMotorDirection(PumpApplicationSpeedController.Anticlockwise)
        else
            PumpApplicationSpeedController.setMotorDirection(PumpApplicationSpeedController.Clockwise)
    }

    Connections {
        target: appOverride.speedEdit
        function onChanged(newVal) {
            appOverride.sendSpeed(newVal)
        }
    }

    Connections {
        target: appOverride.directionSwitch
        function onClicked() {
            appOverride.toggleDirection()
        }
    }
}
