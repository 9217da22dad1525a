import QtQuick
import QtQuick.Window
import OVConstants
import RERar
import cpp.FirmwareUpdateController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.SetOutcome 1.0

SetupTabForm {
    id: setUpRoot

    readonly property bool accelerationIsValid: acceleration.acceptableInput && !cantEditCeleration
    readonly property bool decelerationIsValid: deceleration.acceptableInput && !cantEditCeleration
    readonly property bool primeSpeedIsValid: primeSpeedEdit.acceptableInput
    // The address fields of a pump without a network module are hidden and never sent.
    readonly property bool ipConfigIsValid: !isNetworkPump || (ipAddressText.acceptableInput
                                                               && subnetMaskText.acceptableInput
                                                               && gatewayAddressText.acceptableInput)
    readonly property bool pumpHeadIsValid: true
    readonly property bool newPumpHeadPicked: {
        var id = pickedPumpHeadId()
        return id.length > 0 && id !== PumpSettingsController.pumpHead
    }

    // Set when that value is sent; cleared, and the value read again, when edit mode ends.
    property bool accelerationChanged: false
    property bool decelerationChanged: false
    property bool ipConfigChanged: false
    property bool primeSpeedChanged: false
    property bool pumpHeadChanged: false
    // The controller gives the MAC in lower case, and nothing before it is read. The pattern is
    // set once the field holds the validator, so that the text already shown is checked with it.
    property var macValidator: RegularExpressionValidator {}

    property bool completed: false

    macAddressText.validator: macValidator

    // Nothing is edited, nor sent, against values this pump has not reported; nor while an
    // address Set, which restarts the network module, may still be answered; nor a new pump
    // head, which restarts the pump, while another restart is under way or while a firmware
    // transfer, which the restart would cut, runs.
    editControl.applyButton.enabled: valuesKnown && accelerationIsValid && decelerationIsValid && primeSpeedIsValid
                                     && ipConfigIsValid && pumpHeadIsValid && !PumpNetworkController.ipConfigBusy
                                     && !(newPumpHeadPicked && (PumpSettingsController.resetBusy
                                                                || FirmwareUpdateController.updating))

    // The restart a new head brings is said once the pump has acknowledged it (below).
    Binding {
        target: setUpRoot
        property: "onApplyMessage"
        value: qsTr("Applied")
    }

    // A whole number of RPM/s the box accepts, within the limits and not the pump's own.
    function celerationToSend(edit, current) {
        if (!edit.acceptableInput)
            return NaN
        var value = edit.quantity.typedToPump(edit.userInputText)
        if (isNaN(value) || value === Math.round(Number(current)))
            return NaN
        return value
    }

    function saveAcceleration() {
        var value = celerationToSend(acceleration, PumpSettingsController.acceleration)
        if (isNaN(value))
            return
        PumpSettingsController.setAcceleration(value)
        editControl.expectSet("acceleration", acceleration.label)
        accelerationChanged = true
    }

    function saveDeceleration() {
        var value = celerationToSend(deceleration, PumpSettingsController.deceleration)
        if (isNaN(value))
            return
        PumpSettingsController.setDeceleration(value)
        editControl.expectSet("deceleration", deceleration.label)
        decelerationChanged = true
    }

    function savePrimeSpeed() {
        if (!primeSpeedEdit.acceptableInput)
            return
        var drpm = primeSpeedQuantity.typedToPump(primeSpeedEdit.userInputText)
        if (isNaN(drpm) || drpm === Number(PumpSettingsController.primeSpeedDrpm))
            return
        PumpSettingsController.setPrimeSpeedDrpm(drpm)
        editControl.expectSet("primeSpeed", primeSpeedEdit.label)
        primeSpeedChanged = true
    }

    function restoreAddresses() {
        ipAddressText.followPump()
        subnetMaskText.followPump()
        gatewayAddressText.followPump()
    }

    function restoreDhcpSwitch() {
        displayValueForDHCPEnabledSwitch = Qt.binding(function () { return PumpNetworkController.dhcpEnabled })
    }

    function restorePumpHeadPick() {
        pumpHeadSelector.userSelectedPumpHead = Qt.binding(function () {
            return { pumpheadid: pumpHeadSelector.currentPumpHeadId }
        })
    }

    function pickedPumpHeadId() {
        var pick = pumpHeadSelector.userSelectedPumpHead
        if (pick === null || pick === undefined || typeof pick.pumpheadid !== "string")
            return ""
        return pick.pumpheadid
    }

    // Sends the pick only while it is not the pump's head: the pump restarts on every head set.
    function applyNewPumpHead() {
        var id = pickedPumpHeadId()
        if (id.length > 0 && id !== PumpSettingsController.pumpHead) {
            PumpSettingsController.setPumpHead(id)
            editControl.expectSet("pumpHead", pumpHeadLabel)
        }
        restorePumpHeadPick()
        pumpHeadChanged = true
    }

    // A locked acceleration box cannot take input: the prime speed keeps the focus then.
    function enterEditMode() {
        if (cantEditCeleration)
            primeSpeedEdit.focus = true
        else
            acceleration.focus = true
    }

    function exitEditMode() {
        if (accelerationChanged) {
            accelerationChanged = false
            PumpSettingsController.getAcceleration()
        }
        if (decelerationChanged) {
            decelerationChanged = false
            PumpSettingsController.getDeceleration()
        }
        if (ipConfigChanged) {
            ipConfigChanged = false
            PumpNetworkController.getMacAddress()
        }
        if (primeSpeedChanged) {
            primeSpeedChanged = false
            PumpSettingsController.getPrimeSpeed()
        }
        if (pumpHeadChanged) {
            pumpHeadChanged = false
            PumpSettingsController.getPumpHead()
        }
    }

    function cancelChanges() {
        acceleration.cancel()
        deceleration.cancel()
        primeSpeedEdit.cancel()
        restoreAddresses()
        restoreDhcpSwitch()
        restorePumpHeadPick()
    }

    // The labels of the network settings that differ from the pump's.
    function changedNetworkLabels(dhcpShown) {
        if (dhcpShown !== PumpNetworkController.dhcpEnabled)
            return [dhcpLabel]
        var labels = []
        if (ipAddressText.text !== PumpNetworkController.ipAddress)
            labels.push(ipAddressLabel)
        if (subnetMaskText.text !== PumpNetworkController.subnetMask)
            labels.push(subnetMaskLabel)
        if (gatewayAddressText.text !== PumpNetworkController.gatewayAddress)
            labels.push(gatewayAddressLabel)
        return labels
    }

    function applyChanges() {
        if (accelerationIsValid && accelerationText !== acceleration.userInputText)
            acceleration.save()
        if (decelerationIsValid && decelerationText !== deceleration.userInputText)
            deceleration.save()
        if (primeSpeedIsValid && primeSpeedText !== primeSpeedEdit.userInputText)
            primeSpeedEdit.save()

        if (isNetworkPump) {
            var dhcpShown = displayValueForDHCPEnabledSwitch
            if (dhcpShown !== PumpNetworkController.dhcpEnabled && dhcpShown) {
                if (PumpNetworkController.setIpConfig(true, PumpNetworkController.ipAddress,
                                                      PumpNetworkController.subnetMask,
                                                      PumpNetworkController.gatewayAddress))
                    editControl.expectSet("ipConfig", dhcpLabel)
            }
            if (ipConfigIsValid && !dhcpShown
                    && (dhcpShown !== PumpNetworkController.dhcpEnabled
                        || ipAddressText.text !== PumpNetworkController.ipAddress
                        || subnetMaskText.text !== PumpNetworkController.subnetMask
                        || gatewayAddressText.text !== PumpNetworkController.gatewayAddress)) {
                var labels = changedNetworkLabels(dhcpShown)
                if (PumpNetworkController.setIpConfig(false, ipAddressText.text, subnetMaskText.text,
                                                      gatewayAddressText.text))
                    editControl.expectSet("ipConfig", labels.join(qsTranslate("EditButtonGroup", ", ", "list separator")))
                ipConfigChanged = true
            }
        }

        var picked = pickedPumpHeadId()
        if (picked.length > 0 && picked !== PumpSettingsController.pumpHead) {
            var rated = Number(pumpHeadSelector.userSelectedPumpHead.ratedSpeedDrpm)
            if (isFinite(rated) && rated >= motorSpeedLimit) {
                applyNewPumpHead()
            } else {
                // The result waits for the user's answer, and for the head's if it is sent.
                editControl.holdResult()
                pumpHeadMaxSpeedWarning.onYesClickedFunction = function () {
                    applyNewPumpHead()
                    editControl.releaseResult()
                }
                pumpHeadMaxSpeedWarning.onNoClickedFunction = editControl.cancelResult
                pumpHeadMaxSpeedWarning.newSpeedRpm = primeSpeedQuantity.pumpText(rated)
                pumpHeadMaxSpeedWarning.open()
            }
        }

        restoreAddresses()
        restoreDhcpSwitch()
    }

    function requestNetworkSettings() {
        PumpNetworkController.subscribe()
        PumpNetworkController.getMacAddress()
    }

    dhcpSwitch.onClicked: {
        displayValueForDHCPEnabledSwitch = !dhcpSwitch.checked
        restoreAddresses()
    }

    Connections {
        target: setUpRoot.editControl
        function onCheckedChanged() {
            if (setUpRoot.editControl.checked)
                setUpRoot.enterEditMode()
            else
                setUpRoot.exitEditMode()
        }
        function onApply() { setUpRoot.applyChanges() }
        function onCancel() { setUpRoot.cancelChanges() }
    }

    // The restart that follows a new head, once the pump answered it: acknowledged (also late,
    // after it was said unanswered), or not done. A tab no longer shown opens no message.
    Connections {
        target: PumpSettingsController
        enabled: setUpRoot.Window.window !== null
        function onPumpHeadRestartFinished(restarted, message) {
            restartSnackbar.text = restarted ? Outcome.text(Outcome.reset, SetOutcome.Accepted) : message
            restartSnackbar.iconSrc = Outcome.successIcon(restarted)
            restartSnackbar.open()
        }
    }

    Snackbar {
        id: restartSnackbar
        objectName: "pumpHeadRestartSnackbar"
    }

    // The pump's details may arrive after the tab is built, or still be the previous pump's.
    onIsNetworkPumpChanged: {
        if (completed && isNetworkPump)
            requestNetworkSettings()
    }

    Component.onCompleted: {
        macValidator.regularExpression = /^(([0-9A-Fa-f]{2}[:-]){5}[0-9A-Fa-f]{2})?$/
        acceleration.saveFunction = saveAcceleration
        deceleration.saveFunction = saveDeceleration
        primeSpeedEdit.saveFunction = savePrimeSpeed

        PumpSettingsController.subscribe()
        PumpSettingsController.getAcceleration()
        PumpSettingsController.getDeceleration()
        PumpSettingsController.getCelerationLimits()
        PumpSettingsController.getPrimeSpeed()
        PumpSettingsController.getPumpHead()
        PumpHeadsSortFilterProxyModel.getPumpHeads()
        if (isNetworkPump)
            requestNetworkSettings()
        completed = true
    }
}
