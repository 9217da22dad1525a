import QtQuick
import QtTest
import OVConstants
import contents
import RERar
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0
import cpp.PumpFaultsSortFilterProxyModel 1.0
import cpp.SetOutcome 1.0

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: mainScreenComponent
        MainScreen {
            anchors.fill: parent
            // As the start-up screen sets it.
            needNewPumpFirmware: Known.versionMismatch(PumpDetailsController)
        }
    }

    TestCase {
        name: "MainScreen"
        when: windowShown

        property var screen: null

        function initTestCase() {
            Qt.application.version = "1.18.0"
        }

        function init() {
            failOnWarning(/Binding loop/)
            PumpDetailsController.report("appVersion", "1.18.0")
            PumpDetailsController.report("known", { appVersion: true })
            PumpValuesController.report("pumpCoverOpen", false)
            PumpValuesController.report("known", everyValue(PumpValuesController))
            PumpValuesController.clearCalls()
            PumpFaultsSortFilterProxyModel.reset()
        }

        function cleanup() {
            Window.window.width = 960
            Window.window.height = 540
        }

        // Every property of the stand-in, as reported by the pump.
        function everyValue(controller) {
            var all = {}
            for (var name in controller.notifySignals)
                all[name] = true
            return all
        }

        function make() {
            screen = createTemporaryObject(mainScreenComponent, root)
            verify(screen !== null)
            waitForRendering(screen)
            return screen
        }
        function child(name) { return findChild(screen, name) }

        function test_tabAndDotFollowTheVersions_data() {
            return [{ tag: "equal", version: "1.18.0", tab: 0, dots: [] },
                    { tag: "different", version: "1.17.2", tab: 2, dots: [2] },
                    { tag: "reported as zeros", version: "0.0.0", tab: 2, dots: [2] },
                    // A version not reported is no mismatch.
                    { tag: "not yet known", version: "", known: false, tab: 0, dots: [] }]
        }
        function test_tabAndDotFollowTheVersions(data) {
            PumpDetailsController.report("appVersion", data.version)
            PumpDetailsController.report("known", data.known === false ? {} : { appVersion: true })
            make()
            var tabs = child("mainTabs")
            compare(tabs.activeIndex, data.tab)
            compare(tabs.warningCircles, data.dots)
            TestRig.saveImage(grabImage(root), "mainscreen-version-" + data.tag.replace(/ /g, "-") + "-960x540")
        }

        // Details arriving later turn the screen to Control and drop the dot, until the user picks a tab.
        function test_matchingDetailsLaterMoveToControl() {
            PumpDetailsController.report("appVersion", "0.0.0")
            make()
            var tabs = child("mainTabs")
            compare(tabs.activeIndex, 2)
            PumpDetailsController.report("appVersion", "1.18.0")
            compare(tabs.activeIndex, 0)
            compare(tabs.warningCircles, [])
        }

        function test_tabClickEndsTheBinding() {
            PumpDetailsController.report("appVersion", "1.17.2")
            make()
            var tabs = child("mainTabs")
            compare(tabs.activeIndex, 2)
            // The first tab label sits at the left of the frame's top row.
            mouseClick(tabs, tabs.width / 6, 16)
            compare(tabs.activeIndex, 0)
            PumpDetailsController.report("appVersion", "1.18.0")
            PumpDetailsController.report("appVersion", "1.17.0")
            compare(tabs.activeIndex, 0)
            compare(tabs.warningCircles, [2])
        }

        function test_sidePanelState_data() {
            return [{ tag: "fault and cover open", fault: true, cover: true, state: "error" },
                    { tag: "fault", fault: true, cover: false, state: "error" },
                    { tag: "cover open", fault: false, cover: true, state: "warning" },
                    { tag: "neither", fault: false, cover: false, state: "default" }]
        }
        function test_sidePanelState(data) {
            make()
            PumpFaultsSortFilterProxyModel.setFaults([data.fault, false, false, false, false, false, false])
            PumpValuesController.report("pumpCoverOpen", data.cover)
            compare(child("leftScreen").state, data.state)
            waitForRendering(screen)
            TestRig.saveImage(grabImage(root), "mainscreen-panel-" + data.tag.replace(/ /g, "-") + "-960x540")
        }

        function test_clearFaultsButton() {
            make()
            var clear = child("clearFaultsBtn")
            var about = child("aboutBtn")
            var status = child("pumpStatus")
            verify(!clear.visible)
            var tallStatus = status.height
            PumpFaultsSortFilterProxyModel.setFaults([false, false, true, false, false, false, false])
            verify(clear.visible)
            tryCompare(clear, "height", about.height)
            tryVerify(function () { return status.height < tallStatus })
            // Shorter by the button and one spacing of the column.
            compare(tallStatus - status.height, clear.height + child("btnContainer").spacing)

            mouseClick(clear)
            compare(PumpValuesController.callsOf("acknowledgeFaults").length, 1)
            var snackbar = findChild(screen, "faultClearedSnackbar")
            // Nothing is announced before the pump has answered.
            wait(50)
            verify(!snackbar.visible)
            PumpValuesController.faultsAcknowledged(SetOutcome.Accepted)
            tryVerify(function () { return snackbar.opened })
            compare(snackbar.text, "Faults Cleared")
            TestRig.saveImage(grabImage(root), "mainscreen-faults-cleared-960x540")
            // Only the pump's next report takes the button away.
            verify(clear.visible)
            PumpFaultsSortFilterProxyModel.setFaults([false, false, false, false, false, false, false])
            verify(!clear.visible)
            tryVerify(function () { return !snackbar.visible }, 3000)
        }

        function test_clearFaultsFailures_data() {
            return [
                { tag: "refused", outcome: SetOutcome.Refused, expected: "Faults not cleared: the pump refused" },
                { tag: "no answer", outcome: SetOutcome.TimedOut, expected: "Faults not cleared: no answer from the pump" },
                { tag: "not sent", outcome: SetOutcome.NotSent, expected: "Faults not cleared: the request could not be sent" }
            ]
        }
        // A refusal or silence says what failed, never that the faults were cleared.
        function test_clearFaultsFailures(data) {
            make()
            PumpFaultsSortFilterProxyModel.setFaults([false, false, true, false, false, false, false])
            mouseClick(child("clearFaultsBtn"))
            var snackbar = findChild(screen, "faultClearedSnackbar")
            PumpValuesController.faultsAcknowledged(data.outcome)
            tryVerify(function () { return snackbar.opened })
            compare(snackbar.text, qsTranslate("Outcome", data.expected))
            verify(snackbar.text !== qsTranslate("Outcome", "Faults Cleared"))
            compare(snackbar.iconSrc, OVIcons.warningCircle)
            TestRig.saveImage(grabImage(root), "mainscreen-faults-" + data.tag.replace(/ /g, "-") + "-960x540")
            PumpFaultsSortFilterProxyModel.setFaults([false, false, false, false, false, false, false])
            tryVerify(function () { return !snackbar.visible }, 3000)
        }

        function test_aboutOpensOneOverlay() {
            make()
            var loader = child("aboutAppOverlayLoader")
            compare(loader.item, null)
            mouseClick(child("aboutBtn"))
            var overlay = loader.item
            verify(overlay !== null)
            tryVerify(function () { return overlay.opened })
            overlay.close()
            tryVerify(function () { return !overlay.visible })
            mouseClick(child("aboutBtn"))
            compare(loader.item, overlay)
            tryVerify(function () { return overlay.opened })
            overlay.close()
            tryVerify(function () { return !overlay.visible })
        }

        // Before the pump's values every page that waits for them says so with the same note,
        // and a value not reported is the same upright black dash in every kind of box.
        function test_notKnownLooksAlike() {
            ;[PumpAnalogFilterController, PumpApplicationSpeedController, PumpNetworkController,
              PumpSettingsController, PumpSpeedRangeController].forEach(function (controller) {
                controller.report("known", {})
            })
            make()
            var notes = ["currentWaitingNote", "fixedSpeedWaitingNote", "setupWaitingText", "overrideWaitingNote"]
            var first = child(notes[0])
            notes.forEach(function (name) {
                var note = child(name)
                verify(note !== null, name)
                compare(note.text, first.text, name)
                compare(note.font.family, OVFonts.notoSansRegular.family, name)
                compare(note.font.styleName, OVFonts.notoSansRegular.styleName, name)
                compare(note.font.weight, OVFonts.notoSansRegular.weight, name)
                compare(note.font.italic, false, name)
                compare(note.font.pixelSize, first.font.pixelSize, name)
                verify(Qt.colorEqual(note.color, OVColours.black), name)
            })
            // Value boxes show their text in an inner input; the rest are fields and texts.
            var setup = child("setupTab")
            var boxes = [{ name: "acceleration", item: setup.acceleration.inputTextBox },
                         { name: "fixedSpeedInput", item: child("fixedSpeedInput").inputTextBox },
                         { name: "ipAddressText", item: setup.ipAddressText },
                         { name: "macAddressText", item: setup.macAddressText },
                         { name: "filterNumSamplesEdit", item: child("filterNumSamplesEdit") },
                         { name: "dhcpNotKnown", item: child("dhcpNotKnown") },
                         { name: "pumpHeadNotKnown", item: child("pumpHeadNotKnown") }]
            boxes.forEach(function (box) {
                var item = box.item
                verify(item !== null && item !== undefined, box.name)
                compare(item.text, "\u2014", box.name)
                compare(item.font.family, OVFonts.notoSansRegular.family, box.name)
                compare(item.font.styleName, OVFonts.notoSansRegular.styleName, box.name)
                tryVerify(function () { return Qt.colorEqual(item.color, OVColours.black) }, 1000, box.name)
            })
        }

        function test_galleryAtFullHd() {
            Window.window.width = 1920
            Window.window.height = 1080
            root.width = 1920
            root.height = 1080
            PumpFaultsSortFilterProxyModel.setFaults([true, false, false, false, true, false, false])
            make()
            waitForRendering(screen)
            TestRig.saveImage(grabImage(root), "mainscreen-faults-1920x1080")
            root.width = 960
            root.height = 540
        }
    }
}
