import QtQuick
import QtQuick.Controls
import QtTest
import contents
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0
import cpp.SetOutcome 1.0

// The Setup tab against the stand-ins: every controller call it makes, in one ordered log.
Item {
    id: root
    width: 960
    height: 540

    // Calls of all controllers in the order they were made: "Controller.slot(args)".
    property var log: []

    function record(prefix, standIn) {
        var calls = standIn.calls
        if (calls.length === 0)
            return
        var last = calls[calls.length - 1]
        var all = log.slice()
        all.push(prefix + "." + last.name + "(" + last.args.map(function (a) { return JSON.stringify(a) }).join(",") + ")")
        log = all
    }

    Connections { target: PumpSettingsController; function onCallsChanged() { root.record("Settings", PumpSettingsController) } }
    Connections { target: PumpNetworkController; function onCallsChanged() { root.record("Network", PumpNetworkController) } }
    Connections { target: PumpHeadsSortFilterProxyModel; function onCallsChanged() { root.record("Heads", PumpHeadsSortFilterProxyModel) } }

    readonly property var pumpHeads: [
        { pumpheadid: "HA1", name: "HA1", description: "Three rollers.", ratedspeeddrpm: 4000,
          bldccompatible: true, steppercompatible: true },
        { pumpheadid: "HC1", name: "HC1", description: "Cassette head.", ratedspeeddrpm: 1650,
          bldccompatible: true, steppercompatible: true },
        { pumpheadid: "HD1", name: "HD1", description: "Heavy-duty head.", ratedspeeddrpm: 3000,
          bldccompatible: true, steppercompatible: true }
    ]

    FocusScope {
        id: elsewhere
        width: 10
        height: 10
    }

    Component {
        id: tabComponent
        SetupTab {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "SetupTab"
        when: windowShown

        property var tab: null

        // "12.5" with the locale's decimal separator.
        function d(text) {
            return String(text).replace(".", Qt.locale().decimalPoint)
        }

        function pump(values) {
            var v = Object.assign({
                network: false, stepper: false, enableLine: false, actualSpeed: 0,
                acceleration: 500, deceleration: 400, limits: [10, 2000], prime: 2000,
                primeTop: 4000, motorLimit: 4000, head: "HA1", dhcp: false,
                ip: "192.168.1.57", mask: "255.255.255.0", gateway: "192.168.1.1",
                mac: "02:4f:52:56:00:2a", unknown: []
            }, values || {})
            // Every value reported but those named in unknown.
            var known = function (names) {
                var map = {}
                names.forEach(function (n) { if (v.unknown.indexOf(n) < 0) map[n] = true })
                return map
            }
            PumpSettingsController.report("known", known(["acceleration", "deceleration", "celerationLimits",
                                                          "primeSpeedDrpm", "pumpHead"]))
            PumpNetworkController.report("known", known(["dhcpEnabled", "ipAddress", "subnetMask",
                                                         "gatewayAddress", "macAddress"]))
            PumpDetailsController.report("known", known(["isNetworkPump", "isStepperPump"]))
            PumpDetailsController.report("isNetworkPump", v.network)
            PumpDetailsController.report("isStepperPump", v.stepper)
            PumpValuesController.report("enableLineAsserted", v.enableLine)
            PumpValuesController.report("pumpActualSpeedDrpm", v.actualSpeed)
            PumpSettingsController.report("celerationLimits", { minimumRpmPerSec: v.limits[0], maximumRpmPerSec: v.limits[1] })
            PumpSettingsController.report("acceleration", v.acceleration)
            PumpSettingsController.report("deceleration", v.deceleration)
            PumpSettingsController.report("primeSpeedDrpm", v.prime)
            PumpSettingsController.report("pumpHead", v.head)
            PumpSpeedRangeController.report("known", known(["currentLimitsDrpm"]))
            PumpApplicationSpeedController.report("known", known(["pumpMaxApplicationSpeedDrpm"]))
            PumpSpeedRangeController.report("currentLimitsDrpm", { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: v.primeTop,
                                                                  MinimumInput: 0, MaximumInput: 1, Hysteresis: 1 })
            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", v.motorLimit)
            PumpNetworkController.report("dhcpEnabled", v.dhcp)
            PumpNetworkController.report("ipAddress", v.ip)
            PumpNetworkController.report("subnetMask", v.mask)
            PumpNetworkController.report("gatewayAddress", v.gateway)
            PumpNetworkController.report("macAddress", v.mac)
        }

        function init() {
            failOnWarning(/Binding loop/)
            pump()
            PumpHeadsSortFilterProxyModel.reset()
            PumpHeadsSortFilterProxyModel.setPumpHeads(root.pumpHeads)
            clearLog()
            elsewhere.forceActiveFocus()
        }

        function clearLog() {
            PumpSettingsController.clearCalls()
            PumpNetworkController.clearCalls()
            PumpHeadsSortFilterProxyModel.clearCalls()
            root.log = []
        }

        // The tab for the pump given, its completion requests already made and forgotten.
        function make(values) {
            pump(values)
            tab = createTemporaryObject(tabComponent, root)
            verify(tab !== null)
            waitForRendering(tab)
            clearLog()
            return tab
        }

        // Only what the tab sent to the pump, not what it asked of the proxy.
        function sent() {
            return root.log.filter(function (c) { return c.indexOf("Heads.") !== 0 })
        }

        function button(name) {
            var b = findChild(tab, name)
            verify(b !== null, name)
            return b
        }

        // The Apply's message, once it shows.
        function appliedMessage() {
            var group = tab.editControl
            for (var i = 0; i < group.data.length; ++i) {
                if (group.data[i].objectName === "outcomeSnackbar") {
                    tryCompare(group.data[i], "visible", true, 3000)
                    return group.data[i].text
                }
            }
            return "<no snackbar>"
        }

        function snackbarShown() {
            var group = tab.editControl
            for (var i = 0; i < group.data.length; ++i) {
                if (group.data[i].objectName === "outcomeSnackbar")
                    return group.data[i].visible
            }
            return false
        }

        // The pump's answer to a Set, as the controller reports it.
        function answerSet(value, outcome) {
            PumpSettingsController.setFinished(value, outcome === undefined ? SetOutcome.Accepted : outcome)
        }

        function startEditing() {
            mouseClick(button("editButton"))
            compare(tab.editControl.checked, true)
            // Edit reads again what the Apply may send (the stand-in answers at once); the tests
            // look at what follows.
            verify(root.log.indexOf('Settings.readAgain(["acceleration","deceleration","primeSpeedDrpm","pumpHead"])') >= 0,
                   root.log)
            root.log = root.log.filter(function (c) { return c.indexOf(".readAgain(") < 0 })
        }

        function finish(buttonName) {
            mouseClick(button(buttonName))
            tryCompare(tab.editControl, "checked", false, 3000)
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Click into the box, replace its text by typing, leave it.
        function type(edit, text) {
            mouseClick(edit)
            tryVerify(function () { return edit.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeText(text)
            elsewhere.forceActiveFocus()
        }

        function card(id) {
            var selector = tab.pumpHeadSelector
            for (var i = 0; i < selector.count; ++i) {
                var c = selector.itemAtIndex(i)
                if (c && c.pumpheadid === id)
                    return c
            }
            return null
        }

        function pick(id) {
            tryVerify(function () { return card(id) !== null }, 3000, "card " + id)
            mouseClick(card(id), 30, 30)
            compare(tab.pumpHeadSelector.userSelectedPumpHead.pumpheadid, id)
        }

        function test_completion_requests_data() {
            return [
                { tag: "analogue pump", network: false, calls: [] },
                { tag: "network pump", network: true, calls: ["Network.subscribe()", "Network.getMacAddress()"] }
            ]
        }
        function test_completion_requests(row) {
            pump({ network: row.network })
            clearLog()
            tab = createTemporaryObject(tabComponent, root)
            verify(tab !== null)
            var expected = ["Settings.subscribe()", "Settings.getAcceleration()", "Settings.getDeceleration()",
                            "Settings.getCelerationLimits()", "Settings.getPrimeSpeed()", "Settings.getPumpHead()",
                            "Heads.getPumpHeads()"].concat(row.calls)
            compare(root.log.filter(function (c) { return c.indexOf("Heads.set") !== 0 }), expected)
        }

        // Until this pump reports a value its box shows a dash, and no Edit is offered while
        // anything an Apply sends or compares with is missing: the reason is on screen.
        function test_not_known_data() {
            var all = ["acceleration", "deceleration", "celerationLimits", "primeSpeedDrpm", "pumpHead"]
            var ip = ["dhcpEnabled", "ipAddress", "subnetMask", "gatewayAddress"]
            return [
                { tag: "nothing reported", network: true, unknown: all.concat(ip).concat(["macAddress"]),
                  dashes: ["accelerationInput", "decelerationInput", "primeSpeedInput", "ipAddressText",
                           "subnetMaskText", "gatewayAddressText", "macAddressText", "dhcpNotKnown",
                           "pumpHeadNotKnown"], editable: false },
                { tag: "only the limits missing", network: false, unknown: ["celerationLimits"], dashes: [],
                  editable: false },
                { tag: "prime speed missing", network: false, unknown: ["primeSpeedDrpm"],
                  dashes: ["primeSpeedInput"], editable: false },
                { tag: "IP configuration missing", network: true, unknown: ip,
                  dashes: ["ipAddressText", "subnetMaskText", "gatewayAddressText", "dhcpNotKnown"], editable: false },
                { tag: "IP configuration missing on a pump without the module (the fields are hidden)",
                  network: false, unknown: ip, dashes: ["ipAddressText", "subnetMaskText", "gatewayAddressText"],
                  editable: true },
                { tag: "only the MAC missing: shown as a dash, nothing to send", network: true,
                  unknown: ["macAddress"], dashes: ["macAddressText"], editable: true },
                // The heads offered are those of the pump's motor: not another motor's.
                { tag: "motor type missing", network: false, unknown: ["isStepperPump"],
                  dashes: ["pumpHeadNotKnown"], editable: false },
                { tag: "list of heads missing", network: false, unknown: [], noHeads: true,
                  dashes: ["pumpHeadNotKnown"], editable: false }
            ]
        }
        function test_not_known(row) {
            if (row.noHeads)
                PumpHeadsSortFilterProxyModel.reset()
            make({ network: row.network, unknown: row.unknown })
            var dash = "\u2014"
            ;["accelerationInput", "decelerationInput", "primeSpeedInput"].forEach(function (name) {
                var box = button(name)
                compare(box.quantity.valueText === dash, row.dashes.indexOf(name) >= 0, name)
            })
            ;["ipAddressText", "subnetMaskText", "gatewayAddressText", "macAddressText"].forEach(function (name) {
                var field = button(name)
                compare(field.text === dash, row.dashes.indexOf(name) >= 0, name)
            })
            compare(button("dhcpNotKnown").visible, row.network && row.dashes.indexOf("dhcpNotKnown") >= 0)
            compare(button("dhcpSwitch").visible, row.network && row.dashes.indexOf("dhcpNotKnown") < 0)
            compare(button("pumpHeadNotKnown").visible, row.dashes.indexOf("pumpHeadNotKnown") >= 0)
            compare(button("pumpHeadSelector").visible, row.dashes.indexOf("pumpHeadNotKnown") < 0)
            compare(button("editButton").enabled, row.editable)
            var waiting = button("setupWaitingText")
            compare(waiting.visible, !row.editable)
            compare(waiting.text, qsTranslate("WaitingNote", "Waiting for the pump's values"))
            mouseClick(button("editButton"))
            compare(tab.editControl.checked, row.editable)
            // Edit only reads again what the Apply may send; nothing while it waits.
            compare(sent(), row.editable
                    ? ['Settings.readAgain(["acceleration","deceleration","primeSpeedDrpm","pumpHead"])'] : [])
        }

        // The values arrive after the tab is built: the dashes give way and Edit is offered.
        function test_values_arrive_later() {
            var all = ["acceleration", "deceleration", "celerationLimits", "primeSpeedDrpm", "pumpHead",
                       "dhcpEnabled", "ipAddress", "subnetMask", "gatewayAddress", "macAddress"]
            make({ network: true, unknown: all })
            compare(button("ipAddressText").text, "\u2014")
            verify(!button("editButton").enabled)
            pump({ network: true, ip: "10.1.2.3", acceleration: 650 })
            compare(button("ipAddressText").text, "10.1.2.3")
            compare(tab.acceleration.userInputText, "650")
            verify(button("editButton").enabled)
            verify(!button("setupWaitingText").visible)
            startEditing()
            type(tab.ipAddressText, "10.1.2.4")
            mouseClick(button("applyButton"))
            compare(sent(), ["Network.setIpConfig(false,\"10.1.2.4\",\"255.255.255.0\",\"192.168.1.1\")"])
        }

        // An address box follows the pump's address until the user types in it: a click into it,
        // its focus or a selection keep nothing, so an Apply of another address sends the pump's
        // own; a typed address stays through the pump's reports and is the one sent.
        function test_addressFollowsThePumpUntilTyped_data() {
            var rows = []
            ;["ipAddressText", "subnetMaskText", "gatewayAddressText"].forEach(function (box) {
                rows.push({ tag: box + ", clicked", box: box, act: "click" })
                rows.push({ tag: box + ", selected", box: box, act: "select" })
                rows.push({ tag: box + ", typed", box: box, act: "type" })
            })
            return rows
        }
        function test_addressFollowsThePumpUntilTyped(row) {
            make({ network: true })
            startEditing()
            var box = button(row.box)
            mouseClick(box)
            tryVerify(function () { return box.activeFocus })
            if (row.act === "select")
                box.selectAll()
            if (row.act === "type") {
                keyClick(Qt.Key_A, Qt.ControlModifier)
                typeText("10.9.9.9")
            }
            // The pump's own addresses change meanwhile.
            PumpNetworkController.report("ipAddress", "192.168.7.7")
            PumpNetworkController.report("subnetMask", "255.255.0.0")
            PumpNetworkController.report("gatewayAddress", "192.168.7.1")
            var sentAddresses = { ipAddressText: "192.168.7.7", subnetMaskText: "255.255.0.0",
                                  gatewayAddressText: "192.168.7.1" }
            if (row.act === "type") {
                compare(box.text, "10.9.9.9")
                sentAddresses[row.box] = "10.9.9.9"
            } else {
                compare(box.text, sentAddresses[row.box])
                // Another address typed, as the user changes only that one.
                var other = row.box === "gatewayAddressText" ? "ipAddressText" : "gatewayAddressText"
                type(button(other), "10.8.8.8")
                sentAddresses[other] = "10.8.8.8"
            }
            elsewhere.forceActiveFocus()
            mouseClick(button("applyButton"))
            compare(sent(), ["Network.setIpConfig(false,\"" + sentAddresses.ipAddressText + "\",\""
                             + sentAddresses.subnetMaskText + "\",\"" + sentAddresses.gatewayAddressText + "\")"])
        }

        // Everything changed at once goes in one order, and the end of edit mode reads back
        // exactly what was sent.
        function test_apply_order() {
            make({ network: true, dhcp: false, motorLimit: 3000 })
            startEditing()
            type(tab.acceleration, "600")
            type(tab.deceleration, "700")
            type(tab.primeSpeedEdit, d("150.5"))
            type(tab.ipAddressText, "10.0.0.7")
            pick("HD1")
            mouseClick(button("applyButton"))
            ;["acceleration", "deceleration", "primeSpeed", "pumpHead"].forEach(function (v) { answerSet(v) })
            // The restart is said by its own answer, not by the head's.
            compare(appliedMessage(), qsTr("Applied"))
            compare(sent(), ["Settings.setAcceleration(600)", "Settings.setDeceleration(700)",
                             "Settings.setPrimeSpeedDrpm(1505)",
                             "Network.setIpConfig(false,\"10.0.0.7\",\"255.255.255.0\",\"192.168.1.1\")",
                             "Settings.setPumpHead(\"HD1\")"])
            tryCompare(tab.editControl, "checked", false, 3000)
            compare(sent().slice(5), ["Settings.getAcceleration()", "Settings.getDeceleration()",
                                      "Network.getMacAddress()", "Settings.getPrimeSpeed()",
                                      "Settings.getPumpHead()"])
            // The boxes show the pump's values until it reports the new ones.
            compare(tab.acceleration.userInputText, "500")
            compare(tab.ipAddressText.text, "192.168.1.57")
        }

        function restartMessage() {
            var message = findChild(tab, "pumpHeadRestartSnackbar")
            verify(message !== null)
            tryCompare(message, "visible", true, 3000)
            return message.text
        }

        // The restart's words come with its acknowledgement, after edit mode ended (250 ms after
        // Apply): the head's acceptance says only "Applied".
        function test_restart_message_outlasts_edit_mode() {
            make({ motorLimit: 3000 })
            startEditing()
            pick("HD1")
            mouseClick(button("applyButton"))
            answerSet("pumpHead")
            compare(appliedMessage(), qsTr("Applied"))
            tryCompare(tab.editControl, "checked", false, 3000)
            verify(!findChild(tab, "pumpHeadRestartSnackbar").visible)
            PumpSettingsController.pumpHeadRestartFinished(true, "")
            compare(restartMessage(), qsTranslate("Outcome", "Applied & Restarting"))
            // The next Apply without a new head says only that.
            PumpSettingsController.report("pumpHead", "HD1")
            // A click outside closes the modal snackbar.
            mouseClick(root, 5, 5)
            tryVerify(function () { return !findChild(tab, "pumpHeadRestartSnackbar").visible }, 3000)
            tryVerify(function () { return !snackbarShown() }, 3000)
            startEditing()
            type(tab.acceleration, "600")
            mouseClick(button("applyButton"))
            answerSet("acceleration")
            compare(appliedMessage(), qsTr("Applied"))
        }

        function test_reads_back_only_what_was_sent() {
            make({ motorLimit: 3000 })
            startEditing()
            type(tab.acceleration, "600")
            pick("HD1")
            finish("applyButton")
            compare(sent(), ["Settings.setAcceleration(600)", "Settings.setPumpHead(\"HD1\")",
                             "Settings.getAcceleration()", "Settings.getPumpHead()"])
        }

        function test_rated_speed_warning_data() {
            return [
                { tag: "rated speed equal", head: "HD1", motorLimit: 3000, answer: "", warns: false, sent: true },
                { tag: "rated speed above", head: "HA1", motorLimit: 3000, startHead: "HD1", answer: "", warns: false, sent: true },
                { tag: "rated speed below, continue", head: "HC1", motorLimit: 3000, answer: "pumpHeadWarningContinue",
                  warns: true, sent: true },
                { tag: "rated speed below, cancel", head: "HC1", motorLimit: 3000, answer: "pumpHeadWarningCancel",
                  warns: true, sent: false }
            ]
        }
        function test_rated_speed_warning(row) {
            make({ head: row.startHead || "HA1", motorLimit: row.motorLimit })
            startEditing()
            pick(row.head)
            mouseClick(button("applyButton"))
            var dialog = tab.pumpHeadMaxSpeedWarning
            compare(dialog.opened || dialog.visible, row.warns)
            // The message waits for the user's answer in the warning.
            if (row.warns)
                compare(snackbarShown(), false)
            if (row.warns) {
                compare(sent(), [])
                compare(dialog.newSpeedRpm, d("165.0"))
                var message = findChild(dialog.contentItem, "pumpHeadWarningText")
                verify(message !== null)
                verify(message.text.indexOf(d("165.0") + " RPM") >= 0, message.text)
                compare(message.textFormat, Text.PlainText)
                // The dialog outlives edit mode.
                tryCompare(tab.editControl, "checked", false, 3000)
                verify(dialog.visible)
                var answer = findChild(dialog.contentItem, row.answer)
                verify(answer !== null)
                mouseClick(answer)
                tryCompare(dialog, "visible", false)
            }
            compare(sent().filter(function (c) { return c.indexOf("setPumpHead") >= 0 }),
                    row.sent ? ["Settings.setPumpHead(\"" + row.head + "\")"] : [])
            if (row.sent)
                answerSet("pumpHead")
            // "Cancel" in the warning sent nothing: no word of success.
            if (row.sent) {
                compare(appliedMessage(), qsTr("Applied"))
            } else {
                wait(300)
                compare(snackbarShown(), false)
            }
            if (!row.warns) {
                tryCompare(tab.editControl, "checked", false, 3000)
                compare(sent(), ["Settings.setPumpHead(\"" + row.head + "\")", "Settings.getPumpHead()"])
            }
            // Cancel in the warning leaves the pick; the next Cancel of the group drops it.
            compare(tab.pumpHeadSelector.userSelectedPumpHead.pumpheadid,
                    row.sent ? (row.startHead || "HA1") : row.head)
        }

        // A refused value is named by its box's label; the boxes show the pump's value again.
        function test_refusal_names_the_box_data() {
            return [
                { tag: "acceleration", box: "acceleration", text: "600", value: "acceleration",
                  label: qsTranslate("SetupTabForm.ui", "Acceleration") },
                { tag: "deceleration", box: "deceleration", text: "700", value: "deceleration",
                  label: qsTranslate("SetupTabForm.ui", "Deceleration") },
                { tag: "prime speed", box: "primeSpeedEdit", text: "150.5", value: "primeSpeed",
                  label: qsTranslate("SetupTabForm.ui", "Prime speed") }
            ]
        }
        function test_refusal_names_the_box(row) {
            make()
            var shown = tab[row.box].userInputText
            startEditing()
            type(tab[row.box], d(row.text))
            mouseClick(button("applyButton"))
            compare(snackbarShown(), false)
            answerSet(row.value, SetOutcome.Refused)
            compare(appliedMessage(), qsTr("Not applied: the pump refused %1").arg(row.label))
            tryCompare(tab.editControl, "checked", false, 3000)
            compare(tab[row.box].userInputText, shown)
        }

        // The head's answer is said, also when the head went on "Continue" after edit mode ended;
        // the restart is announced only by its own acknowledgement, never by the head's or by the
        // Apply that follows it; a refused or unanswered head announces no restart.
        function test_restart_follows_the_heads_answer_data() {
            return [
                { tag: "at once, accepted", head: "HD1", outcome: SetOutcome.Accepted, text: qsTr("Applied") },
                { tag: "at once, refused", head: "HD1", outcome: SetOutcome.Refused,
                  text: qsTr("Not applied: the pump refused %1").arg(qsTranslate("SetupTabForm.ui", "Pump head")) },
                { tag: "continue, accepted", head: "HC1", outcome: SetOutcome.Accepted, text: qsTr("Applied") },
                { tag: "continue, no answer", head: "HC1", outcome: SetOutcome.TimedOut,
                  text: qsTr("Not applied: no answer from the pump for %1").arg(qsTranslate("SetupTabForm.ui", "Pump head")) }
            ]
        }
        function test_restart_follows_the_heads_answer(row) {
            make({ motorLimit: 3000 })
            startEditing()
            pick(row.head)
            mouseClick(button("applyButton"))
            if (row.head === "HC1") {
                // The warning outlives edit mode; "Continue" sends the head then.
                tryCompare(tab.editControl, "checked", false, 3000)
                compare(snackbarShown(), false)
                mouseClick(findChild(tab.pumpHeadMaxSpeedWarning.contentItem, "pumpHeadWarningContinue"))
                tryCompare(tab.pumpHeadMaxSpeedWarning, "visible", false)
            }
            compare(snackbarShown(), false)
            answerSet("pumpHead", row.outcome)
            compare(appliedMessage(), row.text)
            verify(!findChild(tab, "pumpHeadRestartSnackbar").visible)
            if (row.head !== "HC1")
                return
            // The Apply that follows, before the pump restarts.
            tryCompare(tab.editControl, "checked", false, 3000)
            mouseClick(root, 5, 5)
            tryVerify(function () { return !snackbarShown() }, 3000)
            startEditing()
            type(tab.acceleration, "600")
            mouseClick(button("applyButton"))
            answerSet("acceleration")
            compare(appliedMessage(), qsTr("Applied"))
            verify(!findChild(tab, "pumpHeadRestartSnackbar").visible)
        }

        function test_continue_after_the_pump_changed_head_sends_nothing() {
            make({ motorLimit: 3000 })
            startEditing()
            pick("HC1")
            mouseClick(button("applyButton"))
            verify(tab.pumpHeadMaxSpeedWarning.visible)
            // The pump reports a new head (its own panel); the pick goes with it.
            PumpSettingsController.report("pumpHead", "HC1")
            mouseClick(findChild(tab.pumpHeadMaxSpeedWarning.contentItem, "pumpHeadWarningContinue"))
            compare(sent().filter(function (c) { return c.indexOf("setPumpHead") >= 0 }), [])
        }

        function test_dhcp_data() {
            return [
                { tag: "switched on", dhcp: false, clicks: 1, edit: "",
                  sent: ["Network.setIpConfig(true,\"192.168.1.57\",\"255.255.255.0\",\"192.168.1.1\")"] },
                { tag: "switched off", dhcp: true, clicks: 1, edit: "",
                  sent: ["Network.setIpConfig(false,\"192.168.1.57\",\"255.255.255.0\",\"192.168.1.1\")",
                         "Network.getMacAddress()"] },
                { tag: "switched off, address typed", dhcp: true, clicks: 1, edit: "10.1.2.3",
                  sent: ["Network.setIpConfig(false,\"10.1.2.3\",\"255.255.255.0\",\"192.168.1.1\")",
                         "Network.getMacAddress()"] },
                { tag: "switched twice", dhcp: true, clicks: 2, edit: "", sent: [] },
                { tag: "address typed, switched twice", dhcp: false, clicks: 2, edit: "10.1.2.3", sent: [] },
                { tag: "static address typed", dhcp: false, clicks: 0, edit: "10.1.2.3",
                  sent: ["Network.setIpConfig(false,\"10.1.2.3\",\"255.255.255.0\",\"192.168.1.1\")",
                         "Network.getMacAddress()"] }
            ]
        }
        function test_dhcp(row) {
            make({ network: true, dhcp: row.dhcp })
            startEditing()
            var switchFirst = row.tag.indexOf("switched") === 0
            if (!switchFirst && row.edit.length > 0)
                type(tab.ipAddressText, row.edit)
            for (var i = 0; i < row.clicks; ++i) {
                mouseClick(tab.dhcpSwitch)
                compare(tab.dhcpSwitch.checked, (i % 2 === 0) ? !row.dhcp : row.dhcp)
            }
            compare(tab.ipAddressText.enabled, !tab.dhcpSwitch.checked)
            if (switchFirst && row.edit.length > 0)
                type(tab.ipAddressText, row.edit)
            // The pump reports its configuration again while the user edits (it changes and
            // changes back, so the stand-in's own bindings see it as the real controller's do).
            PumpNetworkController.report("ipAddress", "192.168.1.58")
            PumpNetworkController.report("ipAddress", "192.168.1.57")
            finish("applyButton")
            compare(sent(), row.sent)
            compare(tab.dhcpSwitch.checked, row.dhcp)
            compare(tab.ipAddressText.text, "192.168.1.57")
        }

        function test_incomplete_address_disables_apply_data() {
            return [
                { tag: "three parts", text: "10.0.0" },
                { tag: "empty", text: "" },
                { tag: "trailing dot", text: "10.0.0." }
            ]
        }
        function test_incomplete_address_disables_apply(row) {
            make({ network: true })
            startEditing()
            type(tab.gatewayAddressText, row.text)
            compare(tab.editControl.applyButton.enabled, false)
            tab.applyChanges()
            compare(sent(), [])
        }

        // Values of 1000 and more, shown and applied untouched: the boxes hold them whole.
        function test_nothing_changed_data() {
            return [
                { tag: "small values", values: {}, texts: ["500", "400", "200.0"] },
                { tag: "above 1000", values: { acceleration: 1500, deceleration: 1999, limits: [10, 2000],
                                               prime: 12345, primeTop: 40000, motorLimit: 40000 },
                  texts: ["1500", "1999", "1234.5"] },
                { tag: "limits of five digits", values: { acceleration: 10000, deceleration: 25000, limits: [10, 30000],
                                                          prime: 100000, primeTop: 100000, motorLimit: 60000 },
                  texts: ["10000", "25000", "10000.0"] },
                { tag: "network pump", values: { network: true, dhcp: true, acceleration: 1500 },
                  texts: ["1500", "400", "200.0"] }
            ]
        }
        function test_nothing_changed(row) {
            make(row.values)
            compare([tab.acceleration.userInputText, tab.deceleration.userInputText, tab.primeSpeedEdit.userInputText],
                    row.texts.map(d))
            startEditing()
            finish("applyButton")
            compare(sent(), [])
            compare(appliedMessage(), qsTr("Applied"))
            compare([tab.acceleration.userInputText, tab.deceleration.userInputText, tab.primeSpeedEdit.userInputText],
                    row.texts.map(d))
        }

        function test_values_arriving_before_their_limits() {
            make({ acceleration: 0, limits: [0, 0], prime: 0, primeTop: 6000 })
            // The pump answers the values first, then the limits.
            PumpSettingsController.report("acceleration", 15000)
            PumpSettingsController.report("primeSpeedDrpm", 123456)
            PumpSettingsController.report("celerationLimits", { minimumRpmPerSec: 10, maximumRpmPerSec: 20000 })
            PumpSpeedRangeController.report("currentLimitsDrpm", { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 200000,
                                                                  MinimumInput: 0, MaximumInput: 1, Hysteresis: 1 })
            compare(tab.acceleration.userInputText, "15000")
            compare(tab.primeSpeedEdit.userInputText, d("12345.6"))
            startEditing()
            finish("applyButton")
            compare(sent(), [])
        }

        function test_typed_values_data() {
            return [
                { tag: "acceleration", edit: "acceleration", text: "750", sent: ["Settings.setAcceleration(750)"] },
                { tag: "acceleration at the top", edit: "acceleration", text: "2000", sent: ["Settings.setAcceleration(2000)"] },
                { tag: "acceleration above the top", edit: "acceleration", text: "2500", sent: ["Settings.setAcceleration(2000)"] },
                { tag: "acceleration below the bottom", edit: "acceleration", text: "5", sent: ["Settings.setAcceleration(10)"] },
                { tag: "acceleration, same value in another form", edit: "acceleration", text: "0500", sent: [] },
                { tag: "deceleration", edit: "deceleration", text: "1234", sent: ["Settings.setDeceleration(1234)"] },
                { tag: "prime speed", edit: "primeSpeedEdit", text: "150.5", sent: ["Settings.setPrimeSpeedDrpm(1505)"] },
                { tag: "prime speed with tenths", edit: "primeSpeedEdit", text: "100.3",
                  sent: ["Settings.setPrimeSpeedDrpm(1003)"] },
                { tag: "prime speed, whole", edit: "primeSpeedEdit", text: "7", sent: ["Settings.setPrimeSpeedDrpm(70)"] },
                { tag: "prime speed zero", edit: "primeSpeedEdit", text: "0", sent: ["Settings.setPrimeSpeedDrpm(0)"] },
                { tag: "prime speed above the top", edit: "primeSpeedEdit", text: "450", sent: ["Settings.setPrimeSpeedDrpm(4000)"] },
                { tag: "prime speed, same value", edit: "primeSpeedEdit", text: "200", sent: [] }
            ]
        }
        function test_typed_values(row) {
            make()
            startEditing()
            type(tab[row.edit], d(row.text))
            finish("applyButton")
            var reads = { acceleration: "Settings.getAcceleration()", deceleration: "Settings.getDeceleration()",
                          primeSpeedEdit: "Settings.getPrimeSpeed()" }
            compare(sent(), row.sent.length > 0 ? row.sent.concat([reads[row.edit]]) : [])
        }

        // Texts the validators refuse never reach the pump, even when saved directly.
        function test_unacceptable_texts_data() {
            return [
                { tag: "acceleration empty", edit: "acceleration", text: "" },
                { tag: "acceleration sign alone", edit: "acceleration", text: "-" },
                { tag: "acceleration negative", edit: "acceleration", text: "-50" },
                { tag: "acceleration with decimals", edit: "acceleration", text: "600.5" },
                { tag: "acceleration unreadable", edit: "acceleration", text: "abc" },
                { tag: "prime speed empty", edit: "primeSpeedEdit", text: "" },
                { tag: "prime speed negative", edit: "primeSpeedEdit", text: "-1.0" },
                { tag: "prime speed two decimals", edit: "primeSpeedEdit", text: "12.25" },
                { tag: "prime speed exponent", edit: "primeSpeedEdit", text: "1e2" },
                { tag: "prime speed above the top", edit: "primeSpeedEdit", text: "400.1" }
            ]
        }
        function test_unacceptable_texts(row) {
            make()
            startEditing()
            var edit = tab[row.edit]
            mouseClick(edit)
            tryVerify(function () { return edit.activeFocus })
            // While the box has the focus nothing pulls the text to a limit.
            edit.userInputText = d(row.text)
            compare(edit.acceptableInput, false)
            compare(edit.ToolTip.visible, true)
            compare(tab.editControl.applyButton.enabled, false)
            edit.saveFunction()
            tab.applyChanges()
            compare(sent(), [])
        }

        // The prime speed's tip names its top, or says by the dash that the pump has not
        // reported it; a box nobody edits shows no tip, whatever it holds.
        function test_prime_speed_tip_data() {
            return [
                { tag: "top reported", unknown: [], top: d("400.0") },
                { tag: "top not reported", unknown: ["currentLimitsDrpm"], top: "\u2014" }
            ]
        }
        function test_prime_speed_tip(row) {
            make({ unknown: row.unknown })
            var edit = tab.primeSpeedEdit
            compare(edit.ToolTip.text, "Prime speed must be between 0.0 and " + row.top)
            compare(edit.acceptableInput, row.unknown.length === 0)
            compare(edit.ToolTip.visible, false)
        }

        function test_limits_unknown_take_only_zero() {
            make({ acceleration: 0, deceleration: 0, limits: [0, 0] })
            compare(tab.acceleration.userInputText, "0")
            startEditing()
            type(tab.acceleration, "50")
            finish("applyButton")
            compare(sent(), [])
        }

        function test_locked_stepper_pump_data() {
            return [
                { tag: "stepper, enable line asserted", stepper: true, enableLine: true, speed: 0, locked: true, primeFocus: true },
                { tag: "stepper, motor turning", stepper: true, enableLine: false, speed: -120, locked: true, primeFocus: false },
                { tag: "stepper, idle", stepper: true, enableLine: false, speed: 0, locked: false, primeFocus: false },
                { tag: "brushless, enable line asserted", stepper: false, enableLine: true, speed: 900, locked: false, primeFocus: false }
            ]
        }
        function test_locked_stepper_pump(row) {
            make({ stepper: row.stepper, enableLine: row.enableLine, actualSpeed: row.speed })
            if (row.primeFocus)
                tryCompare(tab.primeSpeedEdit, "activeFocus", true)
            startEditing()
            compare(tab.cantEditCeleration, row.locked)
            compare(tab.acceleration.enabled, !row.locked)
            compare(tab.deceleration.enabled, !row.locked)
            compare(tab.primeSpeedEdit.enabled, true)
            compare(tab.editControl.applyButton.enabled, !row.locked)
            // The tab's own flag is the enable line; the item itself stays enabled.
            compare(tab.enabled, row.enableLine)
            verify(tab.visible)
            if (row.primeFocus) {
                compare(tab.primeSpeedEdit.activeFocus, true)
                // Tab leaves the only box that takes input and reaches Cancel, never cycling back.
                var cancel = findChild(tab.editControl, "cancelButton")
                var stops = []
                for (var i = 0; i < 10 && !cancel.activeFocus; ++i) {
                    keyClick(Qt.Key_Tab)
                    stops.push(tab.primeSpeedEdit.activeFocus)
                }
                compare(stops[0], false)
                verify(cancel.activeFocus, "Tab never reached Cancel")
            }
            if (row.locked)
                tab.acceleration.userInputText = "900"
            else
                type(tab.acceleration, "900")
            tab.applyChanges()
            compare(sent().filter(function (c) { return c.indexOf("setAcceleration") >= 0 }).length,
                    row.locked ? 0 : 1)
        }

        // The pumphead box is as high as the settings boxes beside it.
        function headBoxSpansRows(rows) {
            var head = findChild(tab, "pumpHeadBox")
            var celeration = findChild(tab, "celerationLayout")
            var beside = rows === 1 ? celeration.height
                                    : tab.networkAddressLayout.y + tab.networkAddressLayout.height - celeration.y
            return celeration.height > 0 && Math.abs(head.height - beside) < 1
        }

        function test_non_network_pump() {
            // Addresses the pump never reported do not hold Apply back and are never sent.
            make({ network: false, ip: "", mask: "", gateway: "", mac: "" })
            compare(tab.networkAddressLayout.visible, false)
            tryVerify(function () { return headBoxSpansRows(1) })
            startEditing()
            compare(tab.editControl.applyButton.enabled, true)
            finish("applyButton")
            compare(sent(), [])
        }

        function test_layout_follows_the_pump_details() {
            make({ network: false, stepper: false })
            PumpDetailsController.report("isNetworkPump", true)
            compare(tab.networkAddressLayout.visible, true)
            tryVerify(function () { return headBoxSpansRows(2) })
            compare(sent(), ["Network.subscribe()", "Network.getMacAddress()"])
            PumpDetailsController.report("isStepperPump", true)
            compare(PumpHeadsSortFilterProxyModel.callsOf("setIsStepperPump").map(function (c) { return c.args[0] }), [true])
            PumpValuesController.report("pumpActualSpeedDrpm", 50)
            compare(tab.cantEditCeleration, true)
            PumpDetailsController.report("isNetworkPump", false)
            compare(tab.networkAddressLayout.visible, false)
        }

        function test_mac_address_field_data() {
            return [
                { tag: "lower case, as the controller gives it", mac: "02:4f:52:56:00:2a", acceptable: true },
                { tag: "upper case", mac: "02:4F:52:56:00:2A", acceptable: true },
                { tag: "dashes", mac: "02-4f-52-56-00-2a", acceptable: true },
                { tag: "not read yet", mac: "", acceptable: true },
                { tag: "five pairs", mac: "02:4f:52:56:00", acceptable: false },
                { tag: "not hexadecimal", mac: "02:4g:52:56:00:2a", acceptable: false }
            ]
        }
        function test_mac_address_field(row) {
            make({ network: true, mac: row.mac })
            compare(tab.macAddressText.text, row.mac)
            compare(tab.macAddressText.acceptableInput, row.acceptable)
            // Every form the controller gives, and the field before it is read, shows no tip.
            if (row.acceptable)
                tryCompare(tab.macAddressText.ToolTip, "visible", false)
            startEditing()
            compare(tab.macAddressText.enabled, false)
            // The MAC takes no part in the addresses' validity.
            compare(tab.editControl.applyButton.enabled, true)
        }

        function test_cancel_sends_nothing() {
            make({ network: true, dhcp: true, motorLimit: 3000 })
            startEditing()
            type(tab.acceleration, "600")
            type(tab.primeSpeedEdit, d("150.5"))
            mouseClick(tab.dhcpSwitch)
            type(tab.ipAddressText, "10.0.0.7")
            pick("HD1")
            finish("cancelButton")
            compare(sent(), [])
            compare(tab.acceleration.userInputText, "500")
            compare(tab.primeSpeedEdit.userInputText, d("200.0"))
            compare(tab.dhcpSwitch.checked, true)
            compare(tab.ipAddressText.text, "192.168.1.57")
            compare(tab.pumpHeadSelector.userSelectedPumpHead.pumpheadid, "HA1")
        }

        // An id the pump reported is sent back as it came, whatever characters it holds.
        function test_pump_head_id_is_data() {
            PumpHeadsSortFilterProxyModel.knownNames = PumpHeadsSortFilterProxyModel.knownNames.concat(["H(1)*"])
            PumpHeadsSortFilterProxyModel.setPumpHeads(root.pumpHeads.concat([
                { pumpheadid: "H(1)*", name: "H(1)*", description: "<b>bold</b>", ratedspeeddrpm: 5000,
                  bldccompatible: true, steppercompatible: true }]))
            make({ motorLimit: 3000 })
            startEditing()
            pick("H(1)*")
            finish("applyButton")
            compare(sent(), ["Settings.setPumpHead(\"H(1)*\")", "Settings.getPumpHead()"])
        }
    }
}
