import QtQuick
import QtQuick.Dialogs
import OVConstants
import RERar
import cpp.PumpLogModel 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpDetailsController 1.0

MaintenanceTabForm {
    id: tabRoot

    logView.model: PumpLogModel

    Component.onCompleted: PumpLogModel.getPumpLog()
    // A dialog whose owner goes (the pump went away) would stay open over the next screen.
    Component.onDestruction: exportLogFileDialog.close()

    refreshLogButton.onClicked: {
        PumpLogModel.getPumpLog()
        appliedSnackbar.open()
    }

    // The file is asked for without blocking: the write follows the dialog's answer, and a
    // tab destroyed meanwhile (the pump went away) takes the dialog with it.
    exportButton.onClicked: {
        if (!PumpLogModel.logComplete) {
            logIncompleteSnackbar.open()
            return
        }
        exportLogFileDialog.selectedFile = PumpLogModel.proposedExportFile(PumpDetailsController.pumpSerial)
        exportLogFileDialog.open()
    }

    clearLogButton.onClicked: clearLogDialog.open()

    clearLogYesBtn.onClicked: {
        clearLogDialog.close()
        PumpLogModel.clearPumpLog()
        appliedSnackbar.open()
    }

    clearLogNoBtn.onClicked: clearLogDialog.close()

    // The message follows the pump's answer: a restart is announced only once it was acknowledged.
    resetButton.onClicked: PumpSettingsController.resetPump()

    function resetMessage(outcome) {
        switch (outcome) {
        case "accepted":
            return qsTr("Applied & Restarting")
        case "refused":
            return qsTr("Pump not reset: the pump refused")
        case "notSent":
            return qsTr("Pump not reset: the request could not be sent")
        default:
            return qsTr("Pump not reset: no answer from the pump")
        }
    }

    // One settings save or load at a time; the controller still refuses, and reports, a late start.
    saveConfigButton.enabled: !PumpSettingsController.settingsBusy
    loadConfigButton.enabled: !PumpSettingsController.settingsBusy

    onSaveSettings: (filePath) => PumpSettingsController.save(filePath)
    onLoadSettings: (filePath) => PumpSettingsController.load(filePath)

    FileDialog {
        id: exportLogFileDialog
        objectName: "exportLogFileDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Log files (*.log)")]
        defaultSuffix: "log"
        onAccepted: PumpLogModel.exportTo(exportLogFileDialog.selectedFile, PumpDetailsController.pumpSerial,
                                          PumpDetailsController.appVersion, Qt.application.version)
    }

    // The list makes its delegates a moment after an update; the newest entry is shown then.
    // The first move reaches an end estimated from the rows seen so far; once the last rows
    // are laid out, the second reaches the true end (rows differ in height where they wrap).
    Timer {
        id: positionTimer
        interval: 50
        repeat: false
        onTriggered: {
            tabRoot.logView.forceLayout()
            tabRoot.logView.positionViewAtEnd()
            tabRoot.logView.forceLayout()
            tabRoot.logView.positionViewAtEnd()
        }
    }

    Connections {
        target: PumpLogModel
        function onRowsInserted() {
            positionTimer.start()
        }
        function onExportFailed(reason) {
            //: %1: why the file could not be written, as the system says it
            exportFailedSnackbar.text = qsTr("Export failed: %1").arg(reason)
            exportFailedSnackbar.open()
        }
    }

    Connections {
        target: PumpSettingsController
        function onConfigSaveResultReceived() {
            saveConfigSnackBar.open()
        }
        function onConfigLoadResultReceived() {
            loadConfigSnackBar.open()
        }
        function onResetFinished(outcome) {
            resetSnackbar.text = tabRoot.resetMessage(outcome)
            resetSnackbar.iconSrc = outcome === "accepted" ? OVIcons.tickCircle : OVIcons.warningCircle
            resetSnackbar.open()
        }
    }

    Snackbar {
        id: resetSnackbar
        objectName: "resetSnackbar"
    }

    Snackbar {
        id: appliedSnackbar
        objectName: "logAppliedSnackbar"
        text: qsTr("Applied")
        iconSrc: OVIcons.tickCircle
    }

    Snackbar {
        id: logIncompleteSnackbar
        objectName: "logIncompleteSnackbar"
        text: qsTr("Log incomplete: Refresh log reads it again")
        iconSrc: OVIcons.warningCircle
    }

    Snackbar {
        id: exportFailedSnackbar
        objectName: "exportFailedSnackbar"
        iconSrc: OVIcons.warningCircle
    }

    Snackbar {
        id: loadConfigSnackBar
        objectName: "loadConfigSnackBar"
        text: PumpSettingsController.configLoadResult
        iconSrc: PumpSettingsController.configLoadSuccess ? OVIcons.tickCircle : OVIcons.warningCircle
    }

    Snackbar {
        id: saveConfigSnackBar
        objectName: "saveConfigSnackBar"
        text: PumpSettingsController.configSaveResult
        iconSrc: PumpSettingsController.configSaveSuccess ? OVIcons.tickCircle : OVIcons.warningCircle
    }
}
