import QtQuick
import QtTest
import OVConstants
import contents
import cpp.FirmwareUpdateController 1.0
import cpp.PumpDetailsController 1.0
import "qrc:/contents/bundlename.js" as BundleName

Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        id: host
        color: OVColours.backgroundBlue
        x: 20
        y: 20
        width: 320
        height: 260
    }

    Component {
        id: panelComponent
        PumpFirmwareUpgrade {
            anchors.fill: parent
            anchors.margins: OVSpacing.panelMargin
        }
    }

    SignalSpy {
        id: completeSpy
        signalName: "updateComplete"
    }

    TestCase {
        name: "PumpFirmwareUpgrade"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            FirmwareUpdateController.report("updating", false)
            FirmwareUpdateController.report("updateEnabled", false)
            FirmwareUpdateController.report("progressValue", 0)
            FirmwareUpdateController.report("errorDescription", "")
            FirmwareUpdateController.report("bundleFolder", "")
            PumpDetailsController.report("appVersion", Qt.application.version)
            PumpDetailsController.report("known", { appVersion: true })
            FirmwareUpdateController.clearCalls()
            completeSpy.clear()
        }

        function make() {
            var panel = createTemporaryObject(panelComponent, host)
            verify(panel !== null)
            completeSpy.target = panel
            return panel
        }
        function part(panel, name) { return findChild(panel, name) }
        function snackbar(panel) { return part(panel, "firmwareSnackbar") }

        function waitSnackbarClosed(panel) {
            tryCompare(snackbar(panel), "visible", false, 5000)
        }

        // Only the controller's success confirms; progress figures never do, whatever they are.
        function test_progressSequences_data() {
            return [
                { tag: "0 50 98 100, no success", values: [0, 50, 98, 100], success: false, confirmations: 0 },
                { tag: "failure after 99", values: [0, 99, 100], success: false, confirmations: 0 },
                { tag: "99 50 99, no success", values: [99, 50, 99], success: false, confirmations: 0 },
                { tag: "98 jumps to 100, success", values: [0, 98, 100], success: true, confirmations: 1 },
                { tag: "99 100, success", values: [0, 99, 100], success: true, confirmations: 1 },
                { tag: "above 100, no success", values: [20, 150], success: false, confirmations: 0 }
            ]
        }
        function test_progressSequences(data) {
            var panel = make()
            FirmwareUpdateController.report("updateEnabled", true)
            FirmwareUpdateController.report("updating", true)
            compare(panel.state, "updating")
            var bar = part(panel, "updateProgress")
            for (var i = 0; i < data.values.length; ++i) {
                FirmwareUpdateController.report("progressValue", data.values[i])
                compare(bar.value, Math.min(data.values[i], 100))
                verify(!snackbar(panel).visible, "no confirmation at " + data.values[i])
            }
            if (data.values[data.values.length - 1] > 100)
                compare(bar.position, 1)
            FirmwareUpdateController.report("updating", false)
            FirmwareUpdateController.report("updateEnabled", !data.success)
            if (data.success)
                FirmwareUpdateController.updateSucceeded()
            compare(completeSpy.count, data.confirmations)
            compare(snackbar(panel).visible, data.confirmations > 0)
            if (data.confirmations > 0) {
                compare(snackbar(panel).text, "Firmware Updated")
                compare(snackbar(panel).iconSrc, OVIcons.tickCircle)
                waitSnackbarClosed(panel)
            }
            compare(panel.state, data.success ? "default" : "selectingFile")
        }

        function test_states_data() {
            return [
                { tag: "default", state: "default", updating: false, enabled: false, browse: true, name: false, bar: false, apply: false },
                { tag: "selectingFile", state: "selectingFile", updating: false, enabled: true, browse: true, name: true, bar: false, apply: true },
                { tag: "updating with a bundle", state: "updating", updating: true, enabled: true, browse: false, name: false, bar: true, apply: false },
                { tag: "updating without a bundle", state: "updating", updating: true, enabled: false, browse: false, name: false, bar: true, apply: false }
            ]
        }
        function test_states(data) {
            var panel = make()
            FirmwareUpdateController.report("updateEnabled", data.enabled)
            FirmwareUpdateController.report("updating", data.updating)
            compare(panel.state, data.state)
            compare(panel.loadFirmwareBundle.visible, data.browse)
            compare(part(panel, "fileBox").visible, data.browse)
            compare(part(panel, "fileBundleNameText").visible, data.name)
            compare(part(panel, "updateProgress").visible, data.bar)
            compare(panel.startFirmwareUpdate.visible, data.apply)
            compare(panel.startFirmwareUpdate.enabled, data.apply)
            tryCompare(panel.startFirmwareUpdate, "opacity", data.apply ? 1 : 0)
            tryCompare(part(panel, "updateProgress"), "opacity", data.bar ? 1 : 0)
            if (data.apply) {
                mouseClick(panel.startFirmwareUpdate)
                compare(FirmwareUpdateController.callsOf("startUpdate").length, 1)
                compare(FirmwareUpdateController.callsOf("startUpdate")[0].args[0], 0)
            }
        }

        function test_bundleFileName_data() {
            return [
                { tag: "plain", url: "file:///C:/fw/pump.bundle", name: "pump" },
                { tag: "only the trailing suffix", url: "file:///tmp/a.bundle.bundle", name: "a.bundle" },
                { tag: "not a suffix", url: "file:///tmp/x.bundles", name: "x.bundles" },
                { tag: "suffix inside", url: "file:///tmp/fw.bundle.zip", name: "fw.bundle.zip" },
                { tag: "blank decoded", url: "file:///tmp/my%20pump.bundle", name: "my pump" },
                { tag: "percent decoded", url: "file:///tmp/100%25%20ready.bundle", name: "100% ready" },
                { tag: "markup stays text", url: "file:///tmp/%3Cb%3Ebold%3C%2Fb%3E.bundle", name: "<b>bold</b>" },
                // A name typed into Qt's own dialog: no scheme, a "#" parsed as a fragment.
                { tag: "typed, no scheme", url: Qt.url("/tmp/my pump #2.bundle"), name: "my pump #2" },
                { tag: "typed, a percent", url: Qt.url("/tmp/100%.bundle"), name: "100%" }
            ]
        }
        function test_bundleFileName(data) {
            compare(BundleName.shownName(data.url), data.name)
        }

        // Browse, and the user's answer to the file dialog that opened (Qt Widgets' own, a window
        // of its own): `path` typed into its "File name" and accepted, or Cancel for an empty path.
        function browse(panel, path) {
            var button = part(panel, "browseButton")
            waitForRendering(button)
            mouseClick(button)
            tryCompare(panel.bundleFileDialog, "visible", true)
            verify(TestRig.answerFileDialog(path), "the file dialog answered " + (path !== "" ? path : "Cancel"))
            tryCompare(panel.bundleFileDialog, "visible", false)
        }

        // The accepted file names the box before the controller reads it, and shows as plain text.
        function test_acceptedFile() {
            var panel = make()
            var file = String(Qt.resolvedUrl("CMakeLists.txt"))
            browse(panel, decodeURIComponent(file.replace(/^file:\/\//, "")))
            compare(panel.bundleFileName, "CMakeLists.txt")
            var loads = FirmwareUpdateController.callsOf("loadBundle")
            compare(loads.length, 1)
            compare(String(loads[0].args[0]), file)
            FirmwareUpdateController.report("updateEnabled", true)
            var nameText = part(panel, "fileBundleNameText")
            compare(nameText.text, "CMakeLists.txt")
            compare(nameText.textFormat, Text.PlainText)
            verify(nameText.visible)
        }

        // Browse opens where the controller says (the last bundle's folder, or the home), not in
        // the program's own folder.
        function test_browseOpensInTheControllersFolder() {
            var panel = make()
            FirmwareUpdateController.report("bundleFolder", "file:///tmp")
            var browse = part(panel, "browseButton")
            waitForRendering(browse)
            mouseClick(browse)
            tryCompare(panel.bundleFileDialog, "visible", true)
            compare(String(panel.bundleFileDialog.currentFolder), "file:///tmp")
            // The dialog's window shows the same, titled, with the bundles' filter.
            var shown = TestRig.fileDialogState()
            compare(shown.folder, "/tmp")
            compare(shown.save, false)
            compare(shown.title, qsTranslate("SessionFileDialog", "Choose a firmware bundle"))
            compare(shown.nameFilters, [qsTranslate("PumpFirmwareUpgrade", "Bundle files (*.bundle)")])
            compare(shown.accept, qsTranslate("SessionFileDialog", "Open"))
            verify(TestRig.answerFileDialog(""), "the file dialog cancelled")
            tryCompare(panel.bundleFileDialog, "visible", false)
            compare(FirmwareUpdateController.callsOf("loadBundle").length, 0)
        }

        function test_cancelledDialogChangesNothing() {
            var panel = make()
            panel.bundleFileName = "earlier"
            browse(panel, "")
            compare(panel.bundleFileName, "earlier")
            compare(FirmwareUpdateController.calls.length, 0)
        }

        function test_errorPopup_data() {
            return [
                { tag: "ok button", close: "ok" },
                { tag: "escape", close: "escape" }
            ]
        }
        function test_errorPopup(data) {
            var panel = make()
            var popup = panel.firmwareUpdateErrorPopup
            FirmwareUpdateController.report("errorDescription", "The selected firmware bundle is invalid.")
            FirmwareUpdateController.errorOccurred()
            verify(popup.visible)
            compare(findChild(popup.contentItem, "errorDescription").text, "The selected firmware bundle is invalid.")
            compare(panel.state, "default")
            tryCompare(popup, "opened", true)
            // The dialogs' own form, centred in the window rather than on the panel.
            compare([popup.width, popup.height], [OVSpacing.dialogWidth, OVSpacing.dialogHeight])
            compare(popup.isDialog, true)
            var at = popup.background.mapToItem(null, 0, 0)
            compare([at.x, at.y], [(root.Window.window.width - popup.width) / 2,
                                   (root.Window.window.height - popup.height) / 2])
            if (data.close === "ok")
                mouseClick(panel.firmwareUpdateErrorPopupCloseButton)
            else
                keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        function test_versionBanner_data() {
            return [
                { tag: "equal", version: Qt.application.version, shown: false },
                { tag: "newer", version: Qt.application.version + ".1", shown: true },
                { tag: "zeros", version: "0.0.0", shown: true },
                // Not reported: a dash, and no mismatch.
                { tag: "not known", version: "", known: false, shown: false }
            ]
        }
        function test_versionBanner(data) {
            var panel = make()
            PumpDetailsController.report("appVersion", data.version)
            PumpDetailsController.report("known", data.known === false ? {} : { appVersion: true })
            compare(part(panel, "firmwareUpdateWarningNotice").visible, data.shown)
            compare(part(panel, "pumpVersionRow").secondaryText, data.known === false ? "\u2014" : "V" + data.version)
        }

        function test_gallery() {
            var sizes = [ [960, 540, 320, 260], [1920, 1080, 640, 520] ]
            for (var i = 0; i < sizes.length; ++i) {
                root.Window.window.width = sizes[i][0]
                root.Window.window.height = sizes[i][1]
                root.width = sizes[i][0]
                root.height = sizes[i][1]
                host.width = sizes[i][2]
                host.height = sizes[i][3]
                init()
                PumpDetailsController.report("appVersion", "1.17.2")
                var panel = make()
                var suffix = "-" + sizes[i][0]
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "firmware-default" + suffix)
                panel.bundleFileName = "pump firmware 1.18.0"
                FirmwareUpdateController.report("updateEnabled", true)
                tryCompare(panel.startFirmwareUpdate, "opacity", 1)
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "firmware-selectingFile" + suffix)
                FirmwareUpdateController.report("updating", true)
                FirmwareUpdateController.report("progressValue", 40)
                tryCompare(part(panel, "updateProgress"), "opacity", 1)
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "firmware-updating" + suffix)
                FirmwareUpdateController.report("updating", false)
                FirmwareUpdateController.report("updateEnabled", false)
                FirmwareUpdateController.updateSucceeded()
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "firmware-updated" + suffix)
                waitSnackbarClosed(panel)
                FirmwareUpdateController.report("errorDescription",
                    "The selected firmware file does not contain any firmware for this pump model.")
                FirmwareUpdateController.errorOccurred()
                tryCompare(panel.firmwareUpdateErrorPopup, "opened", true)
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "firmware-error" + suffix)
                panel.firmwareUpdateErrorPopup.close()
                tryCompare(panel.firmwareUpdateErrorPopup, "visible", false)
                panel.destroy()
            }
            root.Window.window.width = 960
            root.Window.window.height = 540
            root.width = 960
            root.height = 540
            host.width = 320
            host.height = 260
            init()
        }
    }
}
