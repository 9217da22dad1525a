import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants
import RERar
import contents
import UrlRecorder 1.0
import cpp.PumpLogModel 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpDetailsController 1.0
import cpp.FirmwareUpdateController 1.0
import "qrc:/contents/links.js" as Links
import cpp.LogReadOutcome 1.0
import cpp.SetOutcome 1.0

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: tabComponent
        MaintenanceTab {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "MaintenanceTab"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            UrlRecorder.clear()
            PumpLogModel.reset()
            PumpSettingsController.clearCalls()
            PumpSettingsController.report("settingsFolder", "")
            PumpSettingsController.report("configSaveResult", "")
            PumpSettingsController.report("configSaveSuccess", false)
            PumpSettingsController.report("configLoadResult", "")
            PumpSettingsController.report("configLoadSuccess", false)
            PumpSettingsController.report("settingsBusy", false)
            PumpDetailsController.report("pumpSerial", "VA24-000117")
            PumpDetailsController.report("appVersion", Qt.application.version)
            PumpDetailsController.report("known", { pumpSerial: true, appVersion: true })
            FirmwareUpdateController.report("updating", false)
            FirmwareUpdateController.report("updateEnabled", false)
        }
        function cleanup() {
            Window.window.width = 960
            Window.window.height = 540
        }

        function make() {
            var tab = createTemporaryObject(tabComponent, root)
            verify(tab !== null)
            waitForRendering(tab)
            PumpLogModel.clearCalls()
            return tab
        }
        function part(tab, name) {
            var found = findChild(tab, name)
            verify(found !== null, name)
            return found
        }
        // The user's answer to the file dialog that opened (Qt Widgets' own, a window of its
        // own): `path` typed into its "File name" and accepted, or Cancel for an empty path.
        function answer(dialog, path) {
            tryCompare(dialog, "visible", true)
            verify(TestRig.answerFileDialog(path), "the file dialog answered " + (path !== "" ? path : "Cancel"))
            tryCompare(dialog, "visible", false)
        }
        function localPath(url) {
            return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
        }
        function callNames(model) {
            return model.calls.map(function (c) { return c.name })
        }

        function test_completionReadsTheLogOnce() {
            PumpLogModel.clearCalls()
            var tab = createTemporaryObject(tabComponent, root)
            compare(callNames(PumpLogModel), ["getPumpLog"])
            compare(tab.logView.model, PumpLogModel)
        }

        // Each button: the calls it makes and the confirmation it shows at once.
        function test_buttons_data() {
            return [
                { tag: "Refresh log says nothing before the answer", button: "refreshLogButton",
                  logCalls: ["getPumpLog"], settingsCalls: [], snackbar: "" },
                // The pump's answer brings its message (test_resetFollowsThePumpsAnswer).
                { tag: "Reset pump", button: "resetPumpButton", logCalls: [], settingsCalls: ["resetPump"],
                  snackbar: "", notYet: "resetSnackbar" },
                { tag: "Clear log only asks", button: "clearLogButton", logCalls: [], settingsCalls: [],
                  snackbar: "", dialog: true }
            ]
        }
        function test_buttons(data) {
            var tab = make()
            var button = part(tab, data.button)
            waitForRendering(button)
            mouseClick(button)
            compare(callNames(PumpLogModel), data.logCalls)
            compare(callNames(PumpSettingsController), data.settingsCalls)
            compare(tab.clearLogDialog.visible, !!data.dialog)
            if (data.notYet !== undefined)
                verify(!part(tab, data.notYet).visible)
            if (data.snackbar !== "") {
                var snackbar = part(tab, data.snackbar)
                verify(snackbar.visible)
                compare(snackbar.text, data.text)
                compare(snackbar.iconSrc, OVIcons.tickCircle)
                tryCompare(snackbar, "visible", false, 5000)
            }
        }

        // "Applied & Restarting" only once the pump acknowledged the reset; a refusal or no
        // answer says the pump was not reset, and why.
        function test_resetFollowsThePumpsAnswer_data() {
            return [
                { tag: "acknowledged", outcome: SetOutcome.Accepted, text: "Applied & Restarting", icon: OVIcons.tickCircle },
                { tag: "refused", outcome: SetOutcome.Refused, text: "Pump not reset: the pump refused",
                  icon: OVIcons.warningCircle },
                { tag: "no answer", outcome: SetOutcome.TimedOut, text: "Pump reset not confirmed: no answer from the pump",
                  icon: OVIcons.warningCircle },
                { tag: "not sent", outcome: SetOutcome.NotSent, text: "Pump not reset: the request could not be sent",
                  icon: OVIcons.warningCircle }
            ]
        }
        function test_resetFollowsThePumpsAnswer(data) {
            var tab = make()
            var snackbar = part(tab, "resetSnackbar")
            mouseClick(part(tab, "resetPumpButton"))
            wait(50)
            verify(!snackbar.visible)
            PumpSettingsController.resetFinished(data.outcome)
            tryCompare(snackbar, "visible", true)
            compare(snackbar.text, qsTranslate("Outcome", data.text))
            compare(snackbar.iconSrc, data.icon)
            tryCompare(snackbar, "visible", false, 5000)
        }

        // The warning stays until one of its own buttons answers; only "Continue" clears.
        function test_clearLogWarning_data() {
            return [
                { tag: "Cancel", answer: "clearLogNoBtn", cleared: false },
                { tag: "Continue", answer: "clearLogYesBtn", cleared: true }
            ]
        }
        function test_clearLogWarning(data) {
            var tab = make()
            var dialog = tab.clearLogDialog
            mouseClick(tab.clearLogButton)
            tryCompare(dialog, "opened", true)
            compare(part(dialog.contentItem, "clearLogMessage").text,
                    qsTranslate("MaintenanceTabForm.ui", "The log will be permanently deleted from the pump memory."))
            compare(dialog.title, qsTranslate("MaintenanceTabForm.ui", "Warning"))
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, 5)
            verify(dialog.visible)
            compare(PumpLogModel.calls.length, 0)

            mouseClick(part(dialog.contentItem, data.answer))
            tryCompare(dialog, "visible", false)
            compare(callNames(PumpLogModel), data.cleared ? ["clearPumpLog"] : [])
            // Only the pump's answer is announced.
            var applied = part(tab, "logAppliedSnackbar")
            verify(!applied.visible)
            if (data.cleared) {
                PumpLogModel.logClearFinished(SetOutcome.Accepted)
                verify(applied.visible)
                compare(applied.text, qsTranslate("Outcome", "Applied"))
                tryCompare(applied, "visible", false, 5000)
            }
        }

        // Refresh and clear announce the pump's answer: success only when it read the whole log
        // or took the clear; a refusal or silence names what failed. A read the user did not ask
        // for (the first, or the one after a clear) says nothing.
        function test_logOutcomes_data() {
            return [
                { tag: "read whole", action: "refresh", outcome: LogReadOutcome.Complete, ok: true, text: "Applied" },
                { tag: "read refused", action: "refresh", outcome: LogReadOutcome.Refused, text: "Log not read: the pump refused" },
                { tag: "read unanswered", action: "refresh", outcome: LogReadOutcome.TimedOut,
                  text: "Log not read: no answer from the pump" },
                { tag: "read cut short", action: "refresh", outcome: LogReadOutcome.CutShort,
                  text: "Log incomplete: Refresh log reads it again" },
                { tag: "clear taken", action: "clear", outcome: SetOutcome.Accepted, ok: true, text: "Applied" },
                { tag: "clear refused", action: "clear", outcome: SetOutcome.Refused, text: "Log not cleared: the pump refused" },
                { tag: "clear unanswered", action: "clear", outcome: SetOutcome.TimedOut,
                  text: "Log not cleared: no answer from the pump" },
                { tag: "clear not sent", action: "clear", outcome: SetOutcome.NotSent,
                  text: "Log not cleared: the request could not be sent" },
                { tag: "read not asked for", action: "", outcome: LogReadOutcome.TimedOut, silent: true }
            ]
        }
        function test_logOutcomes(data) {
            var tab = make()
            if (data.action === "refresh") {
                mouseClick(tab.refreshLogButton)
            } else if (data.action === "clear") {
                mouseClick(tab.clearLogButton)
                tryCompare(tab.clearLogDialog, "opened", true)
                mouseClick(part(tab.clearLogDialog.contentItem, "clearLogYesBtn"))
                tryCompare(tab.clearLogDialog, "visible", false)
            }
            var applied = part(tab, "logAppliedSnackbar")
            var failed = part(tab, "logFailedSnackbar")
            if (data.action === "clear")
                PumpLogModel.logClearFinished(data.outcome)
            else
                PumpLogModel.logReadFinished(data.outcome)
            if (data.silent) {
                verify(!applied.visible && !failed.visible)
                return
            }
            var shown = data.ok ? applied : failed
            verify(shown.visible)
            verify(!(data.ok ? failed : applied).visible)
            compare(shown.text, qsTranslate("Outcome", data.text))
            compare(shown.iconSrc, data.ok ? OVIcons.tickCircle : OVIcons.warningCircle)
            if (!data.ok)
                TestRig.saveImage(grabImage(root), "maintenance-log-" + data.tag.replace(/ /g, "-"))
            // One announcement per request: a later read the user did not ask for says nothing.
            tryCompare(shown, "visible", false, 5000)
            PumpLogModel.logReadFinished(LogReadOutcome.Refused)
            verify(!failed.visible)
        }

        // Export goes out only for a whole read of this pump's log under its reported serial
        // number: otherwise the button is off and the page says why. Refresh waits for a running read.
        function test_exportBlocked_data() {
            return [
                { tag: "reading", reading: true, complete: false, serial: true,
                  reason: "Reading the log from the pump" },
                { tag: "reading over a complete log", reading: true, complete: true, serial: true,
                  reason: "Reading the log from the pump" },
                { tag: "incomplete", reading: false, complete: false, serial: true,
                  reason: "Log incomplete: Refresh log reads it again" },
                { tag: "serial not reported", reading: false, complete: true, serial: false,
                  reason: "Waiting for the pump's serial number" },
                { tag: "possible", reading: false, complete: true, serial: true, reason: "" }
            ]
        }
        function test_exportBlocked(data) {
            var tab = make()
            PumpLogModel.logReading = data.reading
            PumpLogModel.logComplete = data.complete
            PumpDetailsController.report("known", data.serial ? { pumpSerial: true, appVersion: true } : {})
            var reason = part(tab, "exportBlockedText")
            var blocked = data.reason !== ""
            compare(tab.exportButton.enabled, !blocked)
            compare(reason.visible, blocked)
            compare(reason.text, blocked ? qsTranslate("MaintenanceTab", data.reason) : "")
            compare(tab.refreshLogButton.enabled, !data.reading)
            mouseClick(tab.exportButton)
            wait(50)
            compare(findChild(tab, "exportLogFileDialog").visible, !blocked)
            compare(TestRig.fileDialogShown(), !blocked)
            if (!blocked)
                answer(findChild(tab, "exportLogFileDialog"), "")
            compare(PumpLogModel.callsOf("proposedExportFile").length, blocked ? 0 : 1)
            if (blocked && data.tag === "reading")
                TestRig.saveImage(grabImage(root), "maintenance-export-while-reading")
        }

        // Accepted files go unchanged to the controller; a cancelled dialog sends nothing. The
        // dialogs open in the folder the controller names (not the program's own), titled, with
        // the filter, and a save dialog's button says so.
        function test_settingsFiles_data() {
            var save = qsTranslate("MaintenanceTabForm.ui", "Save")
            var open = qsTranslate("SessionFileDialog", "Open")
            var saveTitle = qsTranslate("SessionFileDialog", "Save settings")
            var loadTitle = qsTranslate("SessionFileDialog", "Load settings")
            return [
                { tag: "save", dialog: "pumpSaveSettingsFileDialog", button: "saveConfigButton", accept: true,
                  calls: ["save"], mode: DesktopFileDialog.SaveFile, label: save, title: saveTitle },
                { tag: "save cancelled", dialog: "pumpSaveSettingsFileDialog", button: "saveConfigButton",
                  accept: false, calls: [], mode: DesktopFileDialog.SaveFile, label: save, title: saveTitle },
                { tag: "load", dialog: "pumpLoadSettingsFileDialog", button: "loadConfigButton", accept: true,
                  calls: ["load"], mode: DesktopFileDialog.OpenFile, label: open, title: loadTitle },
                { tag: "load cancelled", dialog: "pumpLoadSettingsFileDialog", button: "loadConfigButton",
                  accept: false, calls: [], mode: DesktopFileDialog.OpenFile, label: open, title: loadTitle }
            ]
        }
        function test_settingsFiles(data) {
            var tab = make()
            var dialog = findChild(tab, data.dialog)
            verify(dialog !== null)
            compare(dialog.fileMode, data.mode)
            // No suffix from the dialog: it would add it inside a typed "#" or "?" (the file's
            // reader adds it to a name that has none).
            compare(dialog.defaultSuffix, "")
            compare(dialog.acceptLabel, data.label)
            compare(dialog.nameFilters, [qsTranslate("MaintenanceTabForm.ui", "JSON files (*.json)")])
            PumpSettingsController.report("settingsFolder", "file:///tmp")
            var button = part(tab, data.button)
            waitForRendering(button)
            mouseClick(button)
            tryCompare(dialog, "visible", true)
            compare(String(dialog.currentFolder), "file:///tmp")
            // The dialog's window shows the same.
            var shown = TestRig.fileDialogState()
            compare(shown.title, data.title)
            compare(shown.save, data.mode === DesktopFileDialog.SaveFile)
            compare(shown.nameFilters, [qsTranslate("MaintenanceTabForm.ui", "JSON files (*.json)")])
            compare(shown.accept, data.label)
            compare(shown.reject, qsTranslate("MaintenanceTabForm.ui", "Cancel"))
            compare(shown.folder, "/tmp")
            // A new name to save to; a file that exists to open.
            var file = data.mode === DesktopFileDialog.SaveFile ? "file://" + TestRig.scratchFolder + "/pump-settings.json"
                                                                : String(Qt.resolvedUrl("CMakeLists.txt"))
            answer(dialog, data.accept ? localPath(file) : "")
            // The save's proposed name is asked for as the dialog opens.
            compare(callNames(PumpSettingsController).filter(function (name) { return name !== "proposedSaveName" }),
                    data.calls)
            if (data.accept)
                compare(String(PumpSettingsController.callsOf(data.calls[0])[0].args[0]), file)
            compare(PumpLogModel.calls.length, 0)
        }

        // While a save or load runs, neither can be started from here.
        function test_settingsBusy() {
            var tab = make()
            var save = part(tab, "saveConfigButton")
            var load = part(tab, "loadConfigButton")
            verify(save.enabled && load.enabled)
            PumpSettingsController.report("settingsBusy", true)
            verify(!save.enabled && !load.enabled)
            mouseClick(save)
            mouseClick(load)
            wait(100)
            verify(!findChild(tab, "pumpSaveSettingsFileDialog").visible)
            verify(!findChild(tab, "pumpLoadSettingsFileDialog").visible)
            compare(PumpSettingsController.calls.length, 0)
            PumpSettingsController.report("settingsBusy", false)
            verify(save.enabled && load.enabled)
        }

        function test_resultSnackbars_data() {
            return [
                { tag: "saved", which: "Save", text: "Success", success: true, icon: OVIcons.tickCircle },
                { tag: "save failed", which: "Save", text: "Could not open file", success: false, icon: OVIcons.warningCircle },
                { tag: "loaded", which: "Load", text: "Success. Rebooting pump...", success: true, icon: OVIcons.tickCircle },
                { tag: "bad file", which: "Load", text: "Invalid file format", success: false, icon: OVIcons.warningCircle },
                { tag: "load refused", which: "Load", text: "Busy: another save or load is running", success: false,
                  icon: OVIcons.warningCircle }
            ]
        }
        function test_resultSnackbars(data) {
            var tab = make()
            var snackbar = part(tab, data.which === "Save" ? "saveConfigSnackBar" : "loadConfigSnackBar")
            var other = part(tab, data.which === "Save" ? "loadConfigSnackBar" : "saveConfigSnackBar")
            PumpSettingsController.report("config" + data.which + "Result", data.text)
            PumpSettingsController.report("config" + data.which + "Success", data.success)
            verify(snackbar.visible)
            verify(!other.visible)
            compare(snackbar.text, data.text)
            compare(snackbar.iconSrc, data.icon)
            tryCompare(snackbar, "visible", false, 5000)
        }

        // An export that cannot be written says so with the model's reason, as a warning; one
        // that is written says nothing.
        function test_exportFailureIsSaid_data() {
            return [
                { tag: "written", result: true, reason: "" },
                { tag: "folder chosen as the file", result: false, reason: "Filename refers to a directory" },
                { tag: "folder gone", result: false, reason: "No such file or directory" }
            ]
        }
        function test_exportFailureIsSaid(data) {
            var tab = make()
            PumpLogModel.exportResult = data.result
            PumpLogModel.exportFailure = data.reason
            mouseClick(tab.exportButton)
            var file = TestRig.scratchFolder + "/pump.log"
            answer(findChild(tab, "exportLogFileDialog"), file)
            var exports = PumpLogModel.callsOf("exportTo")
            compare(exports.length, 1)
            compare(exports[0].args[0], "file://" + file)
            var failed = part(tab, "exportFailedSnackbar")
            compare(failed.visible, !data.result)
            if (!data.result) {
                compare(failed.text, qsTranslate("MaintenanceTab", "Export failed: %1").arg(data.reason))
                compare(failed.iconSrc, OVIcons.warningCircle)
            }
            compare(part(tab, "logAppliedSnackbar").visible, false)
        }

        // The export asks for its file without blocking; the write follows the answer.
        function test_export_data() {
            return [
                { tag: "accepted", complete: true, accept: true, opened: true },
                { tag: "cancelled", complete: true, accept: false, opened: true },
                { tag: "incomplete log: not possible", complete: false, accept: false, opened: false }
            ]
        }
        function test_export(data) {
            var tab = make()
            PumpLogModel.logComplete = data.complete
            PumpLogModel.exportFolder = "file://" + TestRig.scratchFolder
            PumpDetailsController.report("appVersion", "1.4.2")
            var dialog = findChild(tab, "exportLogFileDialog")
            verify(dialog !== null)
            compare(dialog.fileMode, DesktopFileDialog.SaveFile)
            compare(dialog.defaultSuffix, "")
            compare(dialog.acceptLabel, qsTranslate("MaintenanceTabForm.ui", "Save"))
            mouseClick(tab.exportButton)
            compare(dialog.visible, data.opened)
            // Not possible: the user is told why, and how to get the whole log.
            compare(tab.exportButton.enabled, data.complete)
            compare(part(tab, "exportBlockedText").text,
                    data.complete ? "" : qsTranslate("Outcome", "Log incomplete: Refresh log reads it again"))
            var proposed = "file://" + TestRig.scratchFolder + "/VA24-000117_261214_120000.log"
            if (data.opened) {
                // The model's proposed file stands in the dialog; accepted as it is, it is the file.
                compare(String(dialog.currentFolder), "file://" + TestRig.scratchFolder)
                var shown = TestRig.fileDialogState()
                compare([shown.folder, shown.name], [TestRig.scratchFolder, "VA24-000117_261214_120000.log"])
                compare(shown.title, qsTranslate("SessionFileDialog", "Export log"))
                if (data.accept)
                    verify(TestRig.acceptFileDialog(), "the proposed file accepted")
                else
                    verify(TestRig.answerFileDialog(""), "the file dialog cancelled")
                tryCompare(dialog, "visible", false)
            }
            var exports = PumpLogModel.callsOf("exportTo")
            compare(exports.length, data.accept ? 1 : 0)
            if (data.accept)
                compare(exports[0].args, [proposed, "VA24-000117", "1.4.2", Qt.application.version])
            compare(PumpLogModel.callsOf("exportCsv").length, 0)
        }

        // The pump goes away while a file dialog is open: the main screen, and the tab with it,
        // are destroyed; the dialog goes too, nothing is sent, and the next tab works.
        function test_dialogOpenWhenTheTabGoes_data() {
            return [
                { tag: "export", button: "exportLogButton", dialog: "exportLogFileDialog" },
                { tag: "save settings", button: "saveConfigButton", dialog: "pumpSaveSettingsFileDialog" },
                { tag: "load settings", button: "loadConfigButton", dialog: "pumpLoadSettingsFileDialog" },
                { tag: "firmware bundle", button: "browseButton", dialog: "" }
            ]
        }
        function test_dialogOpenWhenTheTabGoes(data) {
            FirmwareUpdateController.clearCalls()
            var tab = tabComponent.createObject(root)
            waitForRendering(tab)
            var dialog = data.dialog !== "" ? findChild(tab, data.dialog) : findChild(tab, "firmwareUpgrade").bundleFileDialog
            mouseClick(part(tab, data.button))
            tryCompare(dialog, "visible", true)
            TestRig.clearQmlWarnings()
            tab.destroy()
            tryVerify(function () { return findChild(root, "logView") === null })
            wait(50)
            // Nothing of the dialog is left over the next screen.
            tryVerify(function () { return !TestRig.fileDialogShown() }, 2000, "the file dialog stays open")
            var overlay = root.Window.window.contentItem.Overlay.overlay
            tryVerify(function () {
                for (var i = 0; i < overlay.children.length; ++i) {
                    if (overlay.children[i].visible)
                        return false
                }
                return true
            }, 2000, "a popup stays in the window")
            compare(PumpLogModel.callsOf("exportTo").length, 0)
            compare(callNames(PumpSettingsController).filter(function (name) { return name !== "proposedSaveName" }), [])
            compare(FirmwareUpdateController.callsOf("loadBundle").length, 0)
            compare(TestRig.qmlWarnings, [])

            var next = make()
            var nextDialog = data.dialog !== "" ? findChild(next, data.dialog) : findChild(next, "firmwareUpgrade").bundleFileDialog
            mouseClick(part(next, data.button))
            answer(nextDialog, "")
        }

        // Pump text is shown as it came, never as markup; the newest entry comes into view.
        function test_logRows() {
            var tab = make()
            var entries = []
            for (var i = 0; i < 60; ++i)
                entries.push(i + "h 0m 0s 0ms: entry " + i)
            entries.push("1h 0m 0s 0ms: <b>bold</b> <a href=\"file:///etc/passwd\">x</a> and a long entry that wraps onto a second line")
            PumpLogModel.setLog(entries)
            var view = tab.logView
            tryCompare(view, "count", entries.length)
            // The whole newest entry is in view, also when the rows differ in height.
            var last = null
            tryVerify(function () {
                last = view.itemAtIndex(entries.length - 1)
                if (last === null)
                    return false
                var bottom = last.mapToItem(view, 0, last.height).y
                return bottom <= view.height - view.bottomMargin + 0.5 && bottom > view.height - view.bottomMargin - 2
            }, 2000)
            compare(last.textFormat, Text.PlainText)
            compare(last.text, entries[entries.length - 1])

            // An empty log leaves an empty list.
            PumpLogModel.setLog([])
            tryCompare(view, "count", 0)
        }

        // The log's list runs from the frame's edge to its edge, within the frame's padding on every
        // side: rows scroll out of sight at the frame's border, not in the middle of the white box.
        // At rest the first and the newest row keep the padding from the edge.
        function test_logFillsItsFrame_data() {
            return [
                { tag: "960x540", width: 960, height: 540 },
                { tag: "1920x1080", width: 1920, height: 1080 }
            ]
        }
        function test_logFillsItsFrame(data) {
            Window.window.width = data.width
            Window.window.height = data.height
            root.width = data.width
            root.height = data.height
            var tab = make()
            var entries = []
            for (var i = 0; i < 80; ++i)
                entries.push("0h " + i + "m 12s 250ms: Motor started, speed " + (i * 10) + " RPM")
            PumpLogModel.setLog(entries)
            var view = tab.logView
            tryCompare(view, "count", entries.length)
            var frame = part(tab, "logFrame")
            var pad = frame.padding
            verify(pad > 0, "the frame has a padding")
            waitForRendering(tab)
            var at = view.mapToItem(frame, 0, 0)
            var edges = {
                left: at.x, top: at.y,
                right: frame.width - at.x - view.width, bottom: frame.height - at.y - view.height
            }
            for (var side in edges)
                verify(edges[side] >= 0 && edges[side] <= pad + 0.5,
                       side + " edge " + edges[side] + " px from the frame's, padding " + pad)
            verify(view.clip)
            verify(view.contentHeight > view.height, "the rows scroll")

            // The newest row comes into view above the padding, and the first one below it.
            var last = null
            tryVerify(function () {
                last = view.itemAtIndex(entries.length - 1)
                return last !== null && Math.abs(last.mapToItem(frame, 0, last.height).y - (frame.height - pad)) < 1.5
            }, 2000, "the newest row ends at the padding")
            // Scrolled back to the top, as far as the list goes.
            view.contentY = view.originY - view.topMargin
            var first = null
            tryVerify(function () {
                first = view.itemAtIndex(0)
                return first !== null && Math.abs(first.mapToItem(frame, 0, 0).y - pad) < 1.5
            }, 2000, "the first row begins at the padding")
        }

        // The address is ours, quoted, in the locale's language; only the words are translated.
        function test_downloadLink() {
            var tab = make()
            var text = part(tab, "instructionText")
            var language = TestRig.localeName.substring(0, 2)
            var address = "https://www.orvane.com/" + language + "/literature/other-resources/software-and-devices/"
            verify(text.text.indexOf("<a href=\"" + address + "\">") >= 0, text.text)
            compare(text.textFormat, Text.RichText)
            verify(text.words.indexOf("href") < 0)
            verify(text.words.indexOf("%2") >= 0 && text.words.indexOf("%3") > text.words.indexOf("%2"))
            verify(text.text.indexOf(String(OVColours.action)) >= 0)

            // Click on the link: the page opens through the allow-list.
            waitForRendering(text)
            var point = null
            for (var y = 2; y < text.height && point === null; y += 3) {
                for (var x = 2; x < text.width; x += 4) {
                    if (text.linkAt(x, y) !== "") {
                        point = { x: x, y: y }
                        break
                    }
                }
            }
            verify(point !== null, "the link is drawn")
            mouseClick(text, point.x, point.y)
            compare(UrlRecorder.opened, [address])
        }

        function test_downloadPageLanguage_data() {
            return [
                { tag: "de_DE", name: "de_DE", language: "de" },
                { tag: "es_419", name: "es_419", language: "es" },
                { tag: "pt_BR", name: "pt_BR", language: "pt" },
                { tag: "C", name: "C", language: "en" },
                { tag: "empty", name: "", language: "en" }
            ]
        }
        function test_downloadPageLanguage(data) {
            var page = Links.downloadPage(data.name)
            compare(page, "https://www.orvane.com/" + data.language + "/literature/other-resources/software-and-devices/")
            verify(Links.isKnown(page))
        }

        function gallery(tab, name) {
            waitForRendering(tab)
            TestRig.saveImage(grabImage(root), name)
        }

        function test_gallery_data() {
            return [
                { tag: "960x540", width: 960, height: 540 },
                { tag: "1920x1080", width: 1920, height: 1080 }
            ]
        }
        function test_gallery(data) {
            Window.window.width = data.width
            Window.window.height = data.height
            root.width = data.width
            root.height = data.height
            var tab = make()
            var entries = []
            for (var i = 0; i < 30; ++i)
                entries.push("0h " + i + "m 12s 250ms: Motor started, speed " + (i * 10) + " RPM")
            PumpLogModel.setLog(entries)
            tryCompare(tab.logView, "count", entries.length)
            wait(100)
            gallery(tab, "maintenance-" + data.tag)

            FirmwareUpdateController.report("updateEnabled", true)
            PumpDetailsController.report("appVersion", "1.17.2")
            gallery(tab, "maintenance-bundle-mismatch-" + data.tag)

            mouseClick(tab.clearLogButton)
            tryCompare(tab.clearLogDialog, "opened", true)
            gallery(tab, "maintenance-clear-warning-" + data.tag)
            mouseClick(tab.clearLogNoBtn)
            tryCompare(tab.clearLogDialog, "visible", false)
            root.width = 960
            root.height = 540
        }
    }
}
