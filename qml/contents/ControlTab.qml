import QtQuick
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0

// What controls the pump: the switches send the user's choice and show only what the pump
// reports back; handing the pump to a remote input asks first.
ControlTabForm {
    id: controlTabRoot

    // Sub-tab changes during construction are not the user's: the completion handler applies
    // the filter-data rule once, in its place among the requests.
    property bool followsSubTab: false

    pumpApplicationOverrideActive: PumpApplicationSpeedController.applicationOverrideActive
    currentControlInputActive: PumpSettingsController.pumpControlInput === "Current"
    voltageControlInputActive: PumpSettingsController.pumpControlInput === "Voltage"
    frequencyControlInputActive: PumpSettingsController.pumpControlInput === "Frequency"
    enableLineControlInputActive: PumpSettingsController.pumpControlInput === "Enable line"
    networkControlInputActive: PumpSettingsController.pumpControlInput === "Network"
    runNowSwitch.checked: PumpApplicationSpeedController.pumpApplicationSpeedEnable

    function activateCurrentInputControl() {
        PumpSettingsController.setControlInput("Current")
    }

    function activateVoltageInputControl() {
        PumpSettingsController.setControlInput("Voltage")
    }

    function activateFrequencyInputControl() {
        PumpSettingsController.setControlInput("Frequency")
    }

    function activateSpeedInputControl() {
        PumpSettingsController.setControlInput("Enable line")
    }

    // Always off: the flag may have been reported again while the dialog was open, and
    // "Continue" must never turn the override on.
    function deactivateAppOverride() {
        appOverrideBody.request("applicationOverrideActive", false)
        appOverrideBody.request("pumpApplicationSpeedEnable", false)
    }

    // An input without units of its own ("Application") is named as the pump names it.
    function getCurrentActiveControlUnits() {
        if (currentControlInputActive)
            return qsTr("mA")
        if (voltageControlInputActive)
            return qsTr("V")
        if (frequencyControlInputActive)
            return qsTr("Hz")
        if (enableLineControlInputActive)
            return qsTr("Fixed speed")
        if (networkControlInputActive)
            return qsTr("Network")
        return PumpSettingsController.pumpControlInput
    }

    function warnBefore(yesFunction, units) {
        pumpUnderRemoteControlWarningDialog.onYesClickedFunction = yesFunction
        pumpUnderRemoteControlWarningDialog.warningUnits = units
        pumpUnderRemoteControlWarningDialog.open()
    }

    // checked is the state the pump reported last: an active input is switched off at once,
    // an inactive one only after the warning.
    function inputSwitchClicked(active, activate, units) {
        if (active)
            PumpSettingsController.setControlInput("None")
        else
            warnBefore(activate, units)
    }

    // The live filter data of the analogue input viewed; other pages leave the last one running.
    function followFilterData(index) {
        if (index === 0) {
            PumpAnalogFilterController.unsubscribeVoltageFilterData()
            PumpAnalogFilterController.subscribeCurrentFilterData()
        } else if (index === 1) {
            PumpAnalogFilterController.unsubscribeCurrentFilterData()
            PumpAnalogFilterController.subscribeVoltageFilterData()
        }
    }

    currentActiveSlider.onClicked: inputSwitchClicked(currentActiveSlider.checked, activateCurrentInputControl,
                                                      qsTr("mA"))
    voltageActiveSlider.onClicked: inputSwitchClicked(voltageActiveSlider.checked, activateVoltageInputControl,
                                                      qsTr("V"))
    frequencyActiveSlider.onClicked: inputSwitchClicked(frequencyActiveSlider.checked, activateFrequencyInputControl,
                                                        qsTr("Hz"))
    speedActiveSlider.onClicked: inputSwitchClicked(speedActiveSlider.checked, activateSpeedInputControl,
                                                    qsTr("Fixed speed"))

    overrideActiveSlider.onClicked: {
        if (!overrideActiveSlider.checked) {
            appOverrideBody.request("applicationOverrideActive", true)
            return
        }
        var input = PumpSettingsController.pumpControlInput
        // With no input to hand the pump to ("None", or not reported yet) there is nothing to warn about.
        if (input === "None" || input === "")
            deactivateAppOverride()
        else
            warnBefore(deactivateAppOverride, getCurrentActiveControlUnits())
    }

    runNowSwitch.onClicked: appOverrideBody.request("pumpApplicationSpeedEnable", !runNowSwitch.checked)

    subTabBar.onCurrentIndexChanged: {
        if (followsSubTab)
            followFilterData(subTabBar.currentIndex)
    }

    // An override that becomes active brings the tab to its page; later reports leave the
    // user's page alone.
    onPumpApplicationOverrideActiveChanged: {
        if (pumpApplicationOverrideActive)
            subTabBar.currentIndex = 4
    }

    // Only the first report chooses the page: the controller notifies on every answer. An
    // active override keeps its page.
    Connections {
        id: controlInputConnection
        target: PumpSettingsController
        function onPumpControlInputChanged() {
            controlInputConnection.enabled = false
            if (controlTabRoot.pumpApplicationOverrideActive)
                return
            switch (PumpSettingsController.pumpControlInput) {
            case "Current":
                controlTabRoot.subTabBar.currentIndex = 0
                break
            case "Voltage":
                controlTabRoot.subTabBar.currentIndex = 1
                break
            case "Frequency":
                controlTabRoot.subTabBar.currentIndex = 2
                break
            case "Enable line":
                controlTabRoot.subTabBar.currentIndex = 3
                break
            }
        }
    }

    // A change of the control input the pump did not take is said at once; the switches keep
    // showing the pump's input, read again in case an unanswered change took effect after all.
    function controlInputNotChanged(outcome) {
        var text = Outcome.text(Outcome.controlInput, outcome)
        if (text === "")
            return
        controlInputSnackbar.text = text
        controlInputSnackbar.open()
        PumpSettingsController.getControlInput()
    }

    Connections {
        target: PumpSettingsController
        function onSetFinished(value, outcome) {
            if (value === "controlInput")
                controlTabRoot.controlInputNotChanged(outcome)
        }
    }

    Component.onCompleted: {
        if (pumpApplicationOverrideActive)
            subTabBar.currentIndex = 4
        followFilterData(subTabBar.currentIndex)
        PumpApplicationSpeedController.subscribe()
        PumpApplicationSpeedController.getApplicationOverrideActive()
        PumpApplicationSpeedController.getMaxApplicationSpeed()
        PumpApplicationSpeedController.getApplicationSpeedEnable()
        PumpSettingsController.getControlInput()
        PumpSpeedRangeController.subscribe()
        PumpSpeedRangeController.getEnableLineSpeed()
        PumpSpeedRangeController.getAllSpeedRanges()
        PumpSpeedRangeController.getAllSpeedRangeLimits()
        PumpAnalogFilterController.getCurrentNumSamples()
        PumpAnalogFilterController.getVoltageNumSamples()
        followsSubTab = true
    }
}
