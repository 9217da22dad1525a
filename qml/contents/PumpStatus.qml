import QtQuick
import QtQuick.Layouts
import OVConstants
import RERar
import cpp.PumpValuesController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpFaultsSortFilterProxyModel 1.0

// The body of the "Pump status" side panel: nine live rows, then the active faults.
FaultList {
    id: pumpStatusRoot

    readonly property bool warningActive: speedStatus.warningActive || directionStatus.warningActive
                                          || controlStatus.warningActive || supplyStatus.warningActive
                                          || powerUsageStatus.warningActive || motorStatus.warningActive
                                          || guardStatus.warningActive || temperatureStatus.warningActive
                                          || primeStatus.warningActive

    darkBackground: true
    faultsModel: PumpFaultsSortFilterProxyModel
    interactive: false

    // What a row shows for a value the connected pump has not reported.
    readonly property string notKnown: Known.dash

    function valueKnown(name) {
        return Known.has(PumpValuesController, name)
    }

    // One decimal in the user's locale; a reading that is not a number shows as not known.
    function fixed1(value) {
        var number = Number(value)
        return isFinite(number) ? number.toLocaleString(Qt.locale(), "f", 1) : notKnown
    }

    function applyFaultFilter() {
        PumpFaultsSortFilterProxyModel.setFilterRegularExpression(collapsedForm ? "None" : "true")
    }

    onCollapsedFormChanged: applyFaultFilter()

    Component.onCompleted: {
        PumpValuesController.subscribe()
        applyFaultFilter()
        PumpApplicationSpeedController.subscribe()
        PumpApplicationSpeedController.getApplicationOverrideActive()
        PumpApplicationSpeedController.getMaxApplicationSpeed()
        PumpApplicationSpeedController.getApplicationSpeedEnable()
    }

    component PanelRow: StatusBar {
        squareForm: pumpStatusRoot.collapsedForm
        Layout.preferredWidth: pumpStatusRoot.width
        isError: false
        okColour: OVColours.primaryContrast
        warningStateIcon: OVIcons.warningCircle
        useProportionalSpacing: true
    }

    component Separator: Rectangle {
        color: OVColours.primaryContrast
        implicitHeight: OVSpacing.thinBorderWidth
        Layout.preferredHeight: OVSpacing.thinBorderWidth
        Layout.preferredWidth: pumpStatusRoot.width
        visible: pumpStatusRoot.collapsedForm
    }

    PanelRow {
        id: speedStatus
        objectName: "speedStatus"
        primaryText: qsTr("Speed")
        normalStateIcon: OVIcons.speed
        secondaryText: pumpStatusRoot.valueKnown("pumpActualSpeedDrpm")
                       ? qsTr("%1 RPM").arg(pumpStatusRoot.fixed1(Math.abs(PumpValuesController.pumpActualSpeedDrpm) / 10))
                       : pumpStatusRoot.notKnown
    }
    Separator { id: horizontalBar1 }

    PanelRow {
        id: directionStatus
        objectName: "directionStatus"

        property string appOverrideDirectionText:
            PumpApplicationSpeedController.motorDirection === PumpApplicationSpeedController.Anticlockwise
                ? qsTr("Counter-clockwise") : qsTr("Clockwise")
        // The direction's text is translated: the flag decides.
        property string analogInputDirectionText:
            PumpValuesController.directionIsForward ? qsTr("Clockwise") : qsTr("Counter-clockwise")

        function getDirection() {
            if (!Known.has(PumpApplicationSpeedController, "applicationOverrideActive"))
                return pumpStatusRoot.notKnown
            if (PumpApplicationSpeedController.applicationOverrideActive)
                return Known.has(PumpApplicationSpeedController, "motorDirection")
                        ? appOverrideDirectionText : pumpStatusRoot.notKnown
            return pumpStatusRoot.valueKnown("direction") ? analogInputDirectionText : pumpStatusRoot.notKnown
        }

        primaryText: qsTr("Direction")
        normalStateIcon: OVIcons.direction
        secondaryText: getDirection()
    }
    Separator { id: horizontalBar2 }

    PanelRow {
        id: controlStatus
        objectName: "controlStatus"

        // A reading of the control input, or not known.
        function reading(name, text) {
            return pumpStatusRoot.valueKnown(name) ? text : pumpStatusRoot.notKnown
        }

        function getControlInput() {
            if (!Known.has(PumpApplicationSpeedController, "applicationOverrideActive")
                    || !Known.has(PumpSettingsController, "pumpControlInput"))
                return pumpStatusRoot.notKnown
            if (PumpApplicationSpeedController.applicationOverrideActive)
                //: Control input: the application has taken the pump's speed and direction over from the other
                //: control inputs. Beside "Control" in the narrow status panel: keep it short.
                return qsTr("App override")
            switch (PumpSettingsController.pumpControlInput) {
            case "Current":
                return reading("pumpInputCurrentUa",
                               qsTr("%1 mA").arg(pumpStatusRoot.fixed1(PumpValuesController.pumpInputCurrentUa / 1000)))
            case "Voltage":
                return reading("pumpInputVoltageMv",
                               qsTr("%1 V").arg(pumpStatusRoot.fixed1(PumpValuesController.pumpInputVoltageMv / 1000)))
            case "Frequency":
                return reading("pumpInputFrequencyHz",
                               qsTr("%1 Hz").arg(pumpStatusRoot.fixed1(PumpValuesController.pumpInputFrequencyHz)))
            case "Enable line":
                if (!Known.has(PumpSpeedRangeController, "enableLineTargetSpeedDrpm"))
                    return pumpStatusRoot.notKnown
                return qsTr("%1 RPM").arg(pumpStatusRoot.fixed1(PumpSpeedRangeController.enableLineTargetSpeedDrpm / 10))
            case "Network":
                return qsTr("Network")
            default:
                // "None", "Application" or nothing reported yet: shown as the pump names it.
                return PumpSettingsController.pumpControlInput
            }
        }

        primaryText: qsTr("Control")
        normalStateIcon: OVIcons.control
        secondaryText: getControlInput()
    }
    Separator { id: horizontalBar3 }

    PanelRow {
        id: supplyStatus
        objectName: "supplyStatus"
        primaryText: qsTr("Supply")
        normalStateIcon: OVIcons.voltageDC
        secondaryText: pumpStatusRoot.valueKnown("pumpBusVoltage")
                       ? qsTr("%1V").arg(pumpStatusRoot.fixed1(PumpValuesController.pumpBusVoltage / 1000))
                       : pumpStatusRoot.notKnown
    }
    Separator { id: horizontalBar4 }

    PanelRow {
        id: powerUsageStatus
        objectName: "powerUsageStatus"
        primaryText: qsTr("Power")
        normalStateIcon: OVIcons.watts
        secondaryText: pumpStatusRoot.valueKnown("powerUsageW")
                       ? qsTr("%1W").arg(pumpStatusRoot.fixed1(PumpValuesController.powerUsageW))
                       : pumpStatusRoot.notKnown
    }
    Separator { id: horizontalBar5 }

    PanelRow {
        id: motorStatus
        objectName: "motorStatus"

        function getMotorStatusText() {
            if (!pumpStatusRoot.valueKnown("isMotorEnergized"))
                return pumpStatusRoot.notKnown
            if (!PumpValuesController.isMotorEnergized)
                //: State of the motor (not energised), shown beside "Brake/run": agrees with the word for the motor.
                return qsTr("Inactive", "motor")
            if (!Known.has(PumpSettingsController, "pumpControlInput"))
                return pumpStatusRoot.notKnown
            if (PumpSettingsController.pumpControlInput === "Network") {
                if (!pumpStatusRoot.valueKnown("isPumpRunningEnabled"))
                    return pumpStatusRoot.notKnown
                return PumpValuesController.isPumpRunningEnabled ? qsTr("Run") : qsTr("Brake")
            }
            if (!pumpStatusRoot.valueKnown("enableLineAsserted"))
                return pumpStatusRoot.notKnown
            return PumpValuesController.enableLineAsserted ? qsTr("Run") : qsTr("Brake")
        }

        primaryText: qsTr("Brake/run")
        normalStateIcon: OVIcons.enable
        secondaryText: getMotorStatusText()
    }
    Separator { id: horizontalBar6 }

    PanelRow {
        id: guardStatus
        objectName: "guardStatus"

        readonly property bool known: pumpStatusRoot.valueKnown("pumpCoverOpen")
        readonly property bool open: known && PumpValuesController.pumpCoverOpen

        primaryText: qsTr("Cover")
        normalStateIcon: OVIcons.guard
        secondaryText: !known ? pumpStatusRoot.notKnown : open ? qsTr("Open") : qsTr("Closed")
        warningActive: open
        showBorder: open
    }
    Separator { id: horizontalBar7 }

    PanelRow {
        id: temperatureStatus
        objectName: "temperatureStatus"
        primaryText: qsTr("Temperature")
        normalStateIcon: OVIcons.temperature
        secondaryText: pumpStatusRoot.valueKnown("pumpTemperature")
                       ? qsTr("%1°C").arg(pumpStatusRoot.fixed1(PumpValuesController.pumpTemperature))
                       : pumpStatusRoot.notKnown
    }
    Separator { id: horizontalBar8 }

    PanelRow {
        id: primeStatus
        objectName: "primeStatus"
        primaryText: qsTr("Prime")
        normalStateIcon: OVIcons.activeInput
        secondaryText: !pumpStatusRoot.valueKnown("pumpPrimeInputState")
                       ? pumpStatusRoot.notKnown
                       //: State of the prime input (on), shown beside "Prime": agrees with the word for priming.
                       : PumpValuesController.pumpPrimeInputState ? qsTr("Active", "prime input")
                                                                  //: State of the prime input (off), shown beside "Prime".
                                                                  : qsTr("Inactive", "prime input")
    }
    Separator {
        id: horizontalBar9
        objectName: "horizontalBar9"
        visible: !pumpStatusRoot.collapsedForm && pumpStatusRoot.count > 0
        Layout.topMargin: OVSpacing.componentSpacing
        Layout.bottomMargin: OVSpacing.componentSpacing
    }
}
