import QtQuick
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0

// Stand-in until the tab's own page lands. It makes the two requests of the real tab that
// the status panel relies on (the control input and the fixed speed).
Item {
    Component.onCompleted: {
        PumpSettingsController.getControlInput()
        PumpSpeedRangeController.getEnableLineSpeed()
    }
}
