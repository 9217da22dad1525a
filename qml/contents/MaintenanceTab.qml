import QtQuick
import QtQuick.Window
import OVConstants
import RERar
import cpp.LogReadOutcome 1.0
import cpp.PumpLogModel 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpDetailsController 1.0
import cpp.FirmwareUpdateController 1.0

MaintenanceTabForm {
    id: tabRoot

    logView.model: PumpLogModel

    Component.onCompleted: PumpLogModel.getPumpLog()
    // A dialog whose owner goes (the pump went away) would stay open over the next screen.
    Component.onDestruction: exportLogFileDialog.close()

    // The user asked for a read: its end is announced.
    property bool refreshAsked: false
    readonly property bool serialKnown: Known.has(PumpDetailsController, "pumpSerial")
    readonly property bool firmwareVersionKnown: Known.has(PumpDetailsController, "appVersion")
    // Only a whole read of this pump's log goes out, under this pump's serial number.
    readonly property string exportBlockedReason:
        PumpLogModel.logReading ? qsTr("Reading the log from the pump")
                                : !PumpLogModel.logComplete ? Outcome.text(Outcome.logRead, LogReadOutcome.Incomplete)
                                                            : !serialKnown ? qsTr("Waiting for the pump's serial number")
                                                                           : ""

    exportBlockedText.text: exportBlockedReason
    exportButton.enabled: exportBlockedReason === ""
    // The read that runs ends with its own message.
    refreshLogButton.enabled: !PumpLogModel.logReading

    function showLogOutcome(action, outcome) {
        var success = Outcome.succeeded(action, outcome)
        var shown = success ? appliedSnackbar : logFailedSnackbar
        var other = success ? logFailedSnackbar : appliedSnackbar
        other.close()
        shown.text = Outcome.text(action, outcome)
        shown.iconSrc = Outcome.icon(action, outcome)
        shown.open()
    }

    refreshLogButton.onClicked: {
        refreshAsked = true
        PumpLogModel.getPumpLog()
    }

    // The file is asked for without blocking: the write follows the dialog's answer, and a
    // tab destroyed meanwhile (the pump went away) takes the dialog with it.
    exportButton.onClicked: {
        if (exportBlockedReason !== "") {
            logIncompleteSnackbar.text = exportBlockedReason
            logIncompleteSnackbar.open()
            return
        }
        const proposal = PumpLogModel.proposedExportFile(PumpDetailsController.pumpSerial)
        exportLogFileDialog.openFrom(exportButton, exportLogFileDialog.folderOf(proposal),
                                     exportLogFileDialog.fileName(proposal))
    }

    // A firmware transfer under way, which a log clear, a reset or a load would cut, is let run.
    readonly property bool transferRunning: FirmwareUpdateController.updating

    // A clear awaiting its answer, also a late one, is not sent again.
    clearLogButton.enabled: !PumpLogModel.logClearing && !transferRunning
    clearLogYesBtn.enabled: !PumpLogModel.logClearing && !transferRunning
    clearLogButton.onClicked: clearLogDialog.open()

    clearLogYesBtn.onClicked: {
        clearLogDialog.close()
        PumpLogModel.clearPumpLog()
    }

    clearLogNoBtn.onClicked: clearLogDialog.close()

    // The message follows the pump's answer: a restart is announced only once it was acknowledged.
    // One reset at a time, none under a settings save or load (the controller refuses them too).
    resetButton.enabled: !PumpSettingsController.resetBusy && !transferRunning
    resetButton.onClicked: PumpSettingsController.resetPump()

    // One settings save or load at a time; the controller still refuses, and reports, a late start.
    // A load ends in a restart: not while another restart is under way.
    saveConfigButton.enabled: !PumpSettingsController.settingsBusy
    loadConfigButton.enabled: !PumpSettingsController.settingsBusy && !PumpSettingsController.resetBusy
                              && !transferRunning

    // The settings dialogs open where the last settings file of this run was, else in the home
    // folder; left alone they would open in the program's own working folder.
    saveConfigButton.onClicked: tabRoot.pumpSaveSettingsFileDialog.openFrom(
                                    saveConfigButton, PumpSettingsController.settingsFolder,
                                    PumpSettingsController.proposedSaveName(serialKnown ? PumpDetailsController.pumpSerial
                                                                                        : ""))
    loadConfigButton.onClicked: tabRoot.pumpLoadSettingsFileDialog.openFrom(loadConfigButton,
                                                                            PumpSettingsController.settingsFolder, "")

    onSaveSettings: (filePath, agreed) => PumpSettingsController.save(filePath, agreed)
    onLoadSettings: (filePath) => PumpSettingsController.load(filePath)

    SessionFileDialog {
        id: exportLogFileDialog
        objectName: "exportLogFileDialog"
        title: qsTranslate("SessionFileDialog", "Export log")
        fileMode: DesktopFileDialog.SaveFile
        saveSuffix: "log"
        nameFilters: [qsTr("Log files (*.log)")]
        onChosen: (file, agreed) => PumpLogModel.exportTo(file, PumpDetailsController.pumpSerial,
                                                          tabRoot.firmwareVersionKnown ? PumpDetailsController.appVersion : "",
                                                          Qt.application.version, agreed)
    }

    // The list makes its delegates a moment after an update; the newest entry is shown then.
    // The first move reaches an end estimated from the rows seen so far; once the last rows
    // are laid out, the second reaches the true end (rows differ in height where they wrap).
    Timer {
        id: positionTimer
        interval: 50
        repeat: false
        onTriggered: {
            // The newest row is the current one, where the keys start.
            tabRoot.logView.currentIndex = tabRoot.logView.count - 1
            tabRoot.logView.forceLayout()
            tabRoot.logView.positionViewAtEnd()
            tabRoot.logView.forceLayout()
            tabRoot.logView.positionViewAtEnd()
            // That end leaves out the list's bottom margin: the newest entry keeps the frame's padding.
            var view = tabRoot.logView
            if (view.contentHeight + view.topMargin + view.bottomMargin > view.height)
                view.contentY = view.originY + view.contentHeight + view.bottomMargin - view.height
        }
    }

    Connections {
        target: PumpLogModel
        function onRowsInserted() {
            positionTimer.start()
        }
        function onLogReadFinished(outcome) {
            if (!tabRoot.refreshAsked)
                return
            tabRoot.refreshAsked = false
            tabRoot.showLogOutcome(Outcome.logRead, outcome)
        }
        function onLogClearFinished(outcome) {
            tabRoot.showLogOutcome(Outcome.logClear, outcome)
        }
        function onExportFailed(reason) {
            //: %1: why the file could not be written, as the system says it
            exportFailedSnackbar.text = qsTr("Export failed: %1").arg(reason)
            exportFailedSnackbar.open()
        }
    }

    // A tab no longer shown (its session ended) opens no message.
    Connections {
        target: PumpSettingsController
        enabled: tabRoot.Window.window !== null
        function onConfigSaveResultReceived() {
            saveConfigSnackBar.open()
        }
        function onConfigLoadResultReceived() {
            loadConfigSnackBar.open()
        }
        function onResetFinished(outcome) {
            resetSnackbar.text = Outcome.text(Outcome.reset, outcome)
            resetSnackbar.iconSrc = Outcome.icon(Outcome.reset, outcome)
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
        iconSrc: OVIcons.warningCircle
    }

    // A refresh or clear of the log that the pump refused or left unanswered.
    Snackbar {
        id: logFailedSnackbar
        objectName: "logFailedSnackbar"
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
        iconSrc: Outcome.successIcon(PumpSettingsController.configLoadSuccess)
    }

    Snackbar {
        id: saveConfigSnackBar
        objectName: "saveConfigSnackBar"
        text: PumpSettingsController.configSaveResult
        iconSrc: Outcome.successIcon(PumpSettingsController.configSaveSuccess)
    }
}
