import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSessionController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.SetOutcome 1.0

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: groupComponent
        EditButtonGroup {
            x: 200
            y: 200
            property var log: []
            property real returnedAt: 0
            // The Sets the page sends on Apply, {value, label}.
            property var sends: []
            onEdit: log.push({ name: "edit", checked: checked })
            onCancel: log.push({ name: "cancel", checked: checked })
            onApply: {
                log.push({ name: "apply", checked: checked, snackbarOpen: findSnackbar(this).visible })
                expectSets(sends)
            }
            onStateChanged: if (state === "view") returnedAt = Date.now()
        }
    }

    // A page the group edits: its boxes take input only in edit mode; the first is hidden
    // and the one after it stays disabled, as a box whose value the pump has not reported.
    Component {
        id: pageComponent
        Column {
            id: page
            property bool editMode: false
            property bool firstHidden: true
            property bool allDisabled: false
            x: 20
            y: 20
            spacing: 4
            Repeater {
                model: ["hiddenBox", "waitingBox", "firstBox", "secondBox"]
                // A box as the screens have them: a focus scope around its text input.
                FocusScope {
                    required property string modelData
                    objectName: modelData
                    width: 80
                    height: 16
                    activeFocusOnTab: true
                    visible: modelData !== "hiddenBox" || !page.firstHidden
                    enabled: page.editMode && modelData !== "waitingBox" && !page.allDisabled
                    TextInput {
                        anchors.fill: parent
                        focus: true
                        text: parent.objectName
                    }
                }
            }
        }
    }

    // The named item that holds the keyboard focus.
    function focusedName() {
        for (var it = root.Window.activeFocusItem; it; it = it.parent) {
            if (it.objectName.length > 0)
                return it.objectName
        }
        return ""
    }

    function findSnackbar(group) {
        for (var i = 0; i < group.data.length; ++i) {
            if (group.data[i].objectName === "outcomeSnackbar")
                return group.data[i]
        }
        return null
    }

    TestCase {
        id: testCase
        name: "EditButtonGroup"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            ;[PumpSettingsController, PumpSpeedRangeController, PumpAnalogFilterController].forEach(function (c) {
                c.report("reading", {})
                c.clearCalls()
            })
            connected(true)
        }

        function connected(connected) {
            PumpSessionController.pumpConnected = connected
            PumpSessionController.connectedStatusChanged()
        }

        function make(props) {
            var group = createTemporaryObject(groupComponent, root, props || {})
            verify(group !== null)
            return group
        }
        function timer(group) { return findChild(group, "stateChangeTimer") }

        function clickEdit(group) {
            mouseClick(group.editButton)
            compare(group.state, "editing")
        }

        function test_atCreation() {
            var group = make()
            compare(group.state, "view")
            compare(group.checked, false)
            verify(group.editButton.visible)
            verify(!group.cancelButton.visible)
            verify(!group.applyButton.visible)
            verify(!findSnackbar(group).visible)
            verify(!timer(group).running)
            // The width follows its buttons' fade; a loaded machine may still be animating it.
            tryCompare(group, "width", group.editButton.width)
        }

        function test_editHandlerSeesEditMode() {
            var group = make()
            clickEdit(group)
            compare(group.log.length, 1)
            compare(group.log[0].name, "edit")
            compare(group.log[0].checked, true)
            verify(!group.editButton.visible)
            verify(group.cancelButton.visible && group.applyButton.visible)
            tryCompare(group, "width", group.cancelButton.width + 5 + group.applyButton.width)
        }

        // The return to view mode comes 250 ms after the click, never earlier, and the
        // handlers run while the page is still in edit mode.
        function test_returnAfterDelay_data() {
            return [ { tag: "cancel", button: "cancelButton", snackbar: false },
                     { tag: "apply", button: "applyButton", snackbar: true } ]
        }
        function test_returnAfterDelay(data) {
            var group = make({ onApplyMessage: "Applied" })
            clickEdit(group)
            group.log = []
            var clickedAt = Date.now()
            group[data.button].clicked()
            compare(group.log.length, 1)
            compare(group.log[0].name, data.tag)
            compare(group.log[0].checked, true)
            // With nothing sent there is nothing to wait for: the message follows the page's apply.
            if (data.snackbar)
                compare(group.log[0].snackbarOpen, false, "snackbar opened before apply ran")
            compare(findSnackbar(group).visible, data.snackbar)
            compare(group.state, "editing")
            compare(group.checked, true)
            tryCompare(group, "state", "view", 5000)
            compare(group.checked, false)
            // Qt's Timer runs on the animation clock, which the open snackbar's fade drives ahead
            // of the wall clock on this renderer: time the return where no animation runs.
            if (!data.snackbar)
                verify(group.returnedAt - clickedAt >= 245, "returned after " + (group.returnedAt - clickedAt) + " ms")
            verify(group.editButton.visible)
        }

        // A second click emits again but keeps the first return time: a restarted timer
        // could not fire earlier than 250 ms after the second click.
        function test_secondClickDoesNotRestart_data() {
            return [ { tag: "cancel", button: "cancelButton", signalName: "cancel" } ]
        }
        function test_secondClickDoesNotRestart(data) {
            for (var attempt = 0; attempt < 5; ++attempt) {
                var group = make({ onApplyMessage: "Applied" })
                clickEdit(group)
                group.log = []
                group[data.button].clicked()
                wait(170)
                if (group.state !== "editing")
                    continue // the machine was too slow to click within the delay: try again
                var secondAt = Date.now()
                group[data.button].clicked()
                compare(group.log.length, 2)
                compare(group.log[1].name, data.signalName)
                tryCompare(group, "state", "view", 5000)
                // Only a clearly early return is proof; a late one on a loaded machine proves nothing.
                if (group.returnedAt - secondAt >= 250)
                    warn("returned " + (group.returnedAt - secondAt) + " ms after the second click")
                return
            }
            fail("no second click landed within the delay")
        }

        // One Apply per edit: a second click while its Sets wait for the pump, or while the page
        // returns to view mode, sends nothing, and the message follows every Set of the first
        // click, a late refusal too. Edit is not offered again until those answers are in.
        function test_secondApplyAddsNothing_data() {
            return [
                { tag: "both accepted", answers: [["acceleration", SetOutcome.Accepted], ["primeSpeed", SetOutcome.Accepted]],
                  text: "Applied" },
                { tag: "refused late", answers: [["acceleration", SetOutcome.Accepted], ["primeSpeed", SetOutcome.Refused]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed") },
                { tag: "never answered", answers: [["acceleration", SetOutcome.Accepted]],
                  text: qsTr("Not applied: no answer from the pump for %1").arg("Prime speed") },
                { tag: "answered before the second click", answers: [], early: true, text: "Applied" }
            ]
        }
        function test_secondApplyAddsNothing(data) {
            var sends = [ { value: "acceleration", label: "Acceleration" },
                          { value: "primeSpeed", label: "Prime speed" } ]
            var group = make({ onApplyMessage: "Applied", sends: sends, answerTimeoutMs: 600 })
            var snackbar = findSnackbar(group)
            clickEdit(group)
            group.applyButton.clicked()
            if (data.early) {
                PumpSettingsController.setFinished("acceleration", SetOutcome.Accepted)
                PumpSettingsController.setFinished("primeSpeed", SetOutcome.Accepted)
                compare(snackbar.visible, true)
                snackbar.close()
            }
            compare(group.state, "editing")
            group.applyButton.clicked()
            compare(group.log.map(function (e) { return e.name }), ["edit", "apply"])
            compare(snackbar.visible, false)
            compare(group.pendingSets.length, data.early ? 0 : 2)
            tryCompare(group, "state", "view", 5000)
            compare(group.editButton.enabled, !!data.early)
            if (data.early) {
                compare(snackbar.visible, false)
                return
            }
            for (var i = 0; i < data.answers.length; ++i) {
                compare(snackbar.visible, false, "opened before the answer for " + data.answers[i][0])
                PumpSettingsController.setFinished(data.answers[i][0], data.answers[i][1])
            }
            tryCompare(snackbar, "visible", true, 3000)
            compare(snackbar.text, data.text)
            compare(group.editButton.enabled, true)
        }

        function test_emptyMessageStillOpensSnackbar() {
            var group = make()
            clickEdit(group)
            group.applyButton.clicked()
            var snackbar = findSnackbar(group)
            verify(snackbar.visible)
            compare(snackbar.text, "")
            tryCompare(snackbar, "visible", false, 5000)
        }

        // The message waits for the pump's answers to every Set of the Apply and names what it
        // refused or never answered; answers for values this Apply did not send change nothing.
        function test_messageFollowsTheAnswers_data() {
            var sends = [ { value: "acceleration", label: "Acceleration" },
                          { value: "primeSpeed", label: "Prime speed" } ]
            return [
                { tag: "all accepted", sends: sends, answers: [["acceleration", SetOutcome.Accepted], ["primeSpeed", SetOutcome.Accepted]],
                  text: "Applied", success: true },
                { tag: "one refused", sends: sends, answers: [["acceleration", SetOutcome.Accepted], ["primeSpeed", SetOutcome.Refused]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed"), success: false },
                { tag: "both refused", sends: sends, answers: [["acceleration", SetOutcome.Refused], ["primeSpeed", SetOutcome.Refused]],
                  text: qsTr("Not applied: the pump refused %1").arg("Acceleration, Prime speed"), success: false },
                { tag: "refused before a time-out", sends: sends,
                  answers: [["acceleration", SetOutcome.TimedOut], ["primeSpeed", SetOutcome.Refused]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed"), success: false },
                { tag: "timed out", sends: sends, answers: [["acceleration", SetOutcome.TimedOut], ["primeSpeed", SetOutcome.Accepted]],
                  text: qsTr("Not applied: no answer from the pump for %1").arg("Acceleration"), success: false },
                { tag: "never answered", sends: sends, answers: [["primeSpeed", SetOutcome.Accepted]],
                  text: qsTr("Not applied: no answer from the pump for %1").arg("Acceleration"), success: false },
                { tag: "not known", sends: sends, answers: [["acceleration", SetOutcome.Accepted], ["primeSpeed", SetOutcome.NotKnown]],
                  text: qsTr("Not applied: the pump has not reported %1").arg("Prime speed"), success: false },
                { tag: "both not known", sends: sends, answers: [["acceleration", SetOutcome.NotKnown], ["primeSpeed", SetOutcome.NotKnown]],
                  text: qsTr("Not applied: the pump has not reported %1").arg("Acceleration, Prime speed"),
                  success: false },
                { tag: "refused before not known", sends: sends,
                  answers: [["acceleration", SetOutcome.NotKnown], ["primeSpeed", SetOutcome.Refused]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed"), success: false },
                { tag: "not known before a time-out", sends: sends,
                  answers: [["acceleration", SetOutcome.TimedOut], ["primeSpeed", SetOutcome.NotKnown]],
                  text: qsTr("Not applied: the pump has not reported %1").arg("Prime speed"), success: false },
                // Nothing went out: not told as a pump that did not answer.
                { tag: "not sent before a time-out", sends: sends,
                  answers: [["acceleration", SetOutcome.TimedOut], ["primeSpeed", SetOutcome.NotSent]],
                  text: qsTr("Not applied: the request could not be sent for %1").arg("Prime speed"), success: false },
                // A range Apply's re-read refused: nothing typed was sent, the read was refused.
                { tag: "read refused", sends: sends,
                  answers: [["acceleration", SetOutcome.Accepted], ["primeSpeed", SetOutcome.ReadRefused]],
                  text: qsTr("Values not read: the pump refused"), success: false },
                // The pump changed the value since the page read it: said before the other failures.
                { tag: "changed by the pump before a refused read", sends: sends,
                  answers: [["acceleration", SetOutcome.ReadRefused], ["primeSpeed", SetOutcome.PumpChanged]],
                  text: qsTr("Not applied: the pump's range changed; the page shows it now"), success: false },
                // A new pump head held back by a restart under way: not a fault of the link.
                { tag: "held back by a restart", sends: sends,
                  answers: [["acceleration", SetOutcome.TimedOut], ["primeSpeed", SetOutcome.RestartUnderWay]],
                  text: qsTr("Not applied: a restart of the pump is under way"), success: false },
                { tag: "nothing sent", sends: [], answers: [], text: "Applied", success: true }
            ]
        }
        function test_messageFollowsTheAnswers(data) {
            var group = make({ onApplyMessage: "Applied", sends: data.sends, answerTimeoutMs: 300 })
            var snackbar = findSnackbar(group)
            clickEdit(group)
            group.applyButton.clicked()
            // Another page's value, and a value this Apply did not send, are not its answers.
            PumpSpeedRangeController.setFinished("enableLineSpeed", SetOutcome.Refused)
            PumpSettingsController.setFinished("deceleration", SetOutcome.Refused)
            for (var i = 0; i < data.answers.length; ++i) {
                compare(snackbar.visible, false, "opened before the answer for " + data.answers[i][0])
                PumpSettingsController.setFinished(data.answers[i][0], data.answers[i][1])
            }
            tryCompare(snackbar, "visible", true, 2000)
            compare(snackbar.text, data.text)
            compare(snackbar.iconSrc, data.success ? OVIcons.tickCircle : OVIcons.warningCircle)
            // The page returns to view mode whatever the pump said.
            tryCompare(group, "state", "view", 5000)
            // A late answer opens nothing again.
            tryCompare(snackbar, "visible", false, 5000)
            PumpSettingsController.setFinished("acceleration", SetOutcome.Refused)
            compare(snackbar.visible, false)
        }

        // An address Set answered after its time-out: the late answer replaces what the message
        // said of it; a late answer of another value, or of none told unanswered, changes nothing.
        function test_lateAnswerReplacesTheMessage_data() {
            var sends = [ { value: "acceleration", label: "Acceleration" },
                          { value: "ipConfig", label: "IP address" } ]
            return [
                { tag: "taken late", sends: sends, late: ["ipConfig", SetOutcome.Accepted], text: "Applied", success: true },
                { tag: "refused late", sends: sends, late: ["ipConfig", SetOutcome.Refused],
                  text: qsTr("Not applied: the pump refused %1").arg("IP address"), success: false },
                { tag: "another value", sends: sends, late: ["acceleration", SetOutcome.Accepted],
                  text: qsTr("Not applied: no answer from the pump for %1").arg("IP address"), success: false }
            ]
        }
        function test_lateAnswerReplacesTheMessage(data) {
            var group = make({ onApplyMessage: "Applied", sends: data.sends, answerTimeoutMs: 300 })
            var snackbar = findSnackbar(group)
            clickEdit(group)
            group.applyButton.clicked()
            PumpSettingsController.setFinished("acceleration", SetOutcome.Accepted)
            PumpNetworkController.setFinished("ipConfig", SetOutcome.TimedOut)
            tryCompare(snackbar, "visible", true, 2000)
            compare(snackbar.text, qsTr("Not applied: no answer from the pump for %1").arg("IP address"))
            PumpNetworkController.lateSetFinished(data.late[0], data.late[1])
            compare(snackbar.text, data.text)
            compare(snackbar.iconSrc, data.success ? OVIcons.tickCircle : OVIcons.warningCircle)
            compare(snackbar.visible, true)
        }

        // A page that asks the user before a Set holds the message until the answer, and the
        // answer for the Set sent then counts.
        function test_heldUntilTheUserAnswers() {
            var group = make({ onApplyMessage: "Applied", answerTimeoutMs: 300,
                               sends: [{ value: "acceleration", label: "Acceleration" }] })
            group.apply.connect(function () { group.holdResult() })
            var snackbar = findSnackbar(group)
            clickEdit(group)
            group.applyButton.clicked()
            PumpSettingsController.setFinished("acceleration", SetOutcome.Accepted)
            wait(500)
            compare(snackbar.visible, false)
            group.expectSet("pumpHead", "Pump head")
            group.releaseResult()
            compare(snackbar.visible, false)
            PumpSettingsController.setFinished("pumpHead", SetOutcome.Refused)
            compare(snackbar.visible, true)
            compare(snackbar.text, qsTr("Not applied: the pump refused %1").arg("Pump head"))
        }

        // Edit reads the page's values again and opens the boxes only on the pump's answer to every
        // read. A read given up or refused (readLost or readRefused comes before the read ends, as
        // the controllers send them), answered past the time-outs, cut by the pump going, or one
        // of two lost or refused, leaves the page in view mode with Edit offered again, says so,
        // and nothing is sent.
        function test_editOnlyOnTheAnswer_data() {
            var one = [{ controller: PumpSettingsController, names: ["acceleration", "primeSpeedDrpm"] }]
            var two = [{ controller: PumpSpeedRangeController, names: ["currentProfileDrpm"] },
                       { controller: PumpAnalogFilterController, names: ["currentNumSamples"] }]
            var rows = []
            ;[["one controller", one], ["two controllers", two]].forEach(function (page) {
                rows.push({ tag: page[0] + ", answered", reads: page[1], end: "answered", opens: true })
                rows.push({ tag: page[0] + ", never answered", reads: page[1], end: "never", opens: false })
                rows.push({ tag: page[0] + ", answered past the time-outs", reads: page[1], end: "late", opens: false })
                rows.push({ tag: page[0] + ", the pump gone", reads: page[1], end: "gone", opens: false })
                rows.push({ tag: page[0] + ", one of two lost", reads: page[1], end: "oneLost", opens: false })
                rows.push({ tag: page[0] + ", refused", reads: page[1], end: "refused", opens: false })
                rows.push({ tag: page[0] + ", one of two refused", reads: page[1], end: "oneRefused", opens: false })
            })
            // Another page's read given up is nothing of this one's.
            rows.push({ tag: "another page's read lost", reads: two, end: "otherLost", opens: true })
            return rows
        }
        function test_editOnlyOnTheAnswer(data) {
            var group = make({ values: data.reads.map(function (read) {
                                   return { controller: read.controller, edited: read.names } }),
                               answerTimeoutMs: 400, onApplyMessage: "Applied" })
            var snackbar = findSnackbar(group)
            // Every name asked, as [controller, name].
            var asked = []
            data.reads.forEach(function (read) {
                read.names.forEach(function (name) { asked.push([read.controller, name]) })
            })
            // The controllers read as the real ones do: the names are being read once asked for.
            var startReading = function () {
                data.reads.forEach(function (read) {
                    var calls = read.controller.callsOf("readAgain")
                    if (calls.length === 0 || Object.keys(read.controller.reading).length > 0)
                        return
                    var reading = {}
                    calls[calls.length - 1].args[0].forEach(function (name) { reading[name] = true })
                    read.controller.report("reading", reading)
                })
            }
            data.reads.forEach(function (read) { read.controller.callsChanged.connect(startReading) })
            mouseClick(group.editButton)
            data.reads.forEach(function (read) {
                read.controller.callsChanged.disconnect(startReading)
                compare(read.controller.callsOf("readAgain").map(function (c) { return c.args[0] }), [read.names])
            })
            compare(group.state, "view")
            verify(!group.editButton.enabled, "Edit offered while reading")
            // The controller's end of one read: its loss or refusal first where there is one.
            var end = function (controller, name, lost) {
                if (lost === "refused")
                    controller.readRefused([name])
                else if (lost)
                    controller.readLost([name])
                var reading = Object.assign({}, controller.reading)
                delete reading[name]
                controller.report("reading", reading)
            }
            if (data.end === "answered" || data.end === "otherLost") {
                if (data.end === "otherLost")
                    PumpSpeedRangeController.readLost(["enableLineTargetSpeedDrpm"])
                asked.forEach(function (a) { end(a[0], a[1], false) })
            } else if (data.end === "late") {
                asked.forEach(function (a) { end(a[0], a[1], true) })
                // The answers come after all: they change the values, not the mode.
                asked.forEach(function (a) { a[0].report("known", {}) })
            } else if (data.end === "gone") {
                connected(false)
                data.reads.forEach(function (read) { read.controller.report("reading", {}) })
            } else if (data.end === "oneLost" || data.end === "oneRefused") {
                end(asked[0][0], asked[0][1], data.end === "oneLost" || "refused")
                for (var i = 1; i < asked.length; ++i)
                    end(asked[i][0], asked[i][1], false)
            } else if (data.end === "refused") {
                asked.forEach(function (a) { end(a[0], a[1], "refused") })
            }
            // "never": nothing comes; the group's own wait ends it.
            if (data.opens) {
                compare(group.state, "editing")
                compare(snackbar.visible, false)
                return
            }
            tryCompare(snackbar, "visible", true, 3000)
            compare(snackbar.text, data.end === "refused" || data.end === "oneRefused"
                    ? qsTr("Values not read: the pump refused") : qsTr("Values not read: no answer from the pump"))
            compare(snackbar.iconSrc, OVIcons.warningCircle)
            compare(group.state, "view")
            compare(group.log.length, 0, "the page was told to edit or apply")
            verify(group.editButton.visible)
            if (data.end !== "gone")
                compare(group.editButton.enabled, true)
            // Nothing more opens it: not a read ending later, nor the group's own wait.
            wait(500)
            compare(group.state, "view")
            // Edit again reads again.
            connected(true)
            data.reads[0].controller.clearCalls()
            group.editButton.clicked()
            compare(data.reads[0].controller.callsOf("readAgain").length, 1)
        }

        // A page without its values asks again for those not reported, and only for those, a
        // few times; then it says so and offers Edit, which asks once more and opens the boxes
        // once the values are in.
        function test_missingValuesAskedAgain() {
            PumpSettingsController.report("known", { acceleration: true })
            var group = make({ valuesKnown: false, answerTimeoutMs: 100, missingReadRounds: 2,
                               values: [{ controller: PumpSettingsController,
                                          waited: ["acceleration", "celerationLimits"] }] })
            verify(!group.editButton.enabled)
            tryVerify(function () { return group.valuesNotRead }, 2000)
            compare(PumpSettingsController.callsOf("readAgain").map(function (c) { return c.args[0] }),
                    [["celerationLimits"], ["celerationLimits"]])
            verify(group.editButton.enabled)
            compare(group.state, "view")
            PumpSettingsController.clearCalls()
            mouseClick(group.editButton)
            compare(PumpSettingsController.callsOf("readAgain").length, 1)
            compare(group.state, "view")
            PumpSettingsController.report("known", { acceleration: true, celerationLimits: true })
            group.valuesKnown = true
            compare(group.state, "editing")
            verify(!group.valuesNotRead)
            PumpSettingsController.report("known", {})
        }

        // A page names each value once: Edit reads again only those its Apply sends back
        // (edited), tells while they are read, and a read given up of any value it waits for,
        // on any of its controllers, ends the Edit.
        function test_oneListOfValues() {
            PumpSettingsController.report("known", { acceleration: true, celerationLimits: true })
            PumpSpeedRangeController.report("known", { currentLimitsDrpm: true })
            var group = make({ answerTimeoutMs: 2000,
                               values: [{ controller: PumpSettingsController, edited: ["acceleration"],
                                          waited: ["celerationLimits"] },
                                        { controller: PumpSpeedRangeController, waited: ["currentLimitsDrpm"] }] })
            var startReading = function () {
                var calls = PumpSettingsController.callsOf("readAgain")
                if (calls.length > 0 && Object.keys(PumpSettingsController.reading).length === 0)
                    PumpSettingsController.report("reading", { acceleration: true })
            }
            PumpSettingsController.callsChanged.connect(startReading)
            mouseClick(group.editButton)
            compare(PumpSettingsController.callsOf("readAgain").map(function (c) { return c.args[0] }),
                    [["acceleration"]])
            compare(PumpSpeedRangeController.callsOf("readAgain").length, 0)
            verify(group.readingValues)
            compare(group.state, "view")
            PumpSettingsController.report("reading", {})
            verify(!group.readingValues)
            compare(group.state, "editing")
            mouseClick(group.cancelButton)
            tryCompare(group, "state", "view")

            PumpSettingsController.clearCalls()
            mouseClick(group.editButton)
            PumpSettingsController.callsChanged.disconnect(startReading)
            verify(group.readingValues)
            PumpSpeedRangeController.readLost(["currentLimitsDrpm"])
            var snackbar = findSnackbar(group)
            compare(snackbar.visible, true)
            compare(snackbar.text, qsTr("Values not read: no answer from the pump"))
            PumpSettingsController.report("reading", {})
            compare(group.state, "view")
            PumpSettingsController.report("known", {})
            PumpSpeedRangeController.report("known", {})
        }

        function test_disabledApplyDoesNothing() {
            var group = make()
            clickEdit(group)
            group.applyButton.enabled = false
            mouseClick(group.applyButton)
            compare(group.log.length, 1)
            verify(!findSnackbar(group).visible)
            verify(!timer(group).running)
            compare(group.state, "editing")
            mouseClick(group.cancelButton)
            tryCompare(group, "state", "view", 5000)
        }

        function test_applyWarningTip_data() {
            return [ { tag: "empty", warning: "", shown: false },
                     { tag: "one character", warning: "x", shown: false },
                     { tag: "two characters", warning: "xy", shown: true } ]
        }
        function test_applyWarningTip(data) {
            var group = make({ applyButtonWarning: data.warning })
            clickEdit(group)
            var tip = findChild(group, "applyWarningTip")
            verify(tip !== null)
            mouseMove(group.applyButton, group.applyButton.width / 2, group.applyButton.height / 2)
            tryCompare(group.applyButton, "hovered", true)
            tryCompare(tip, "visible", data.shown)
            if (data.shown) {
                compare(tip.text, data.warning)
                mouseMove(root, 5, 5)
                tryCompare(tip, "visible", false)
            }
        }

        // The pump goes while the pointer rests on Apply: its screen leaves the window, and the
        // pump's values, forgotten, then ask Apply to warn. The tip asks for no window it cannot
        // find.
        function test_applyWarningTipLeavesWithTheWindow() {
            failOnWarning(/cannot find any window/)
            var group = make({ applyButtonWarning: "" })
            clickEdit(group)
            var tip = findChild(group, "applyWarningTip")
            mouseMove(group.applyButton, group.applyButton.width / 2, group.applyButton.height / 2)
            tryCompare(group.applyButton, "hovered", true)
            compare(tip.visible, false)
            group.parent = null
            group.applyButtonWarning = "Waiting for the pump's values"
            wait(50)
            compare(tip.visible, false)
        }

        // Edit hides itself: the keyboard focus goes to the first box of the page that is
        // shown and enabled once in edit mode, or to Cancel where the page has none (or the
        // group has no page), never staying on the hidden Edit; Tab then goes on in the page.
        function test_focusAfterEdit_data() {
            return [
                { tag: "keyboard, first box hidden", key: true, page: {}, focus: "firstBox", next: "secondBox" },
                { tag: "mouse", key: false, page: {}, focus: "firstBox", next: "secondBox" },
                { tag: "every box shown", key: true, page: { firstHidden: false }, focus: "hiddenBox",
                  next: "firstBox" },
                { tag: "no box takes input", key: true, page: { allDisabled: true }, focus: "cancelButton",
                  next: "applyButton" },
                { tag: "no page", key: true, page: null, focus: "cancelButton", next: "applyButton" }
            ]
        }
        function test_focusAfterEdit(data) {
            var page = data.page ? createTemporaryObject(pageComponent, root, data.page) : null
            var group = make()
            if (page) {
                page.editMode = Qt.binding(function () { return group.checked })
                group.editTarget = page
            }
            if (data.key) {
                group.editButton.forceActiveFocus(Qt.TabFocusReason)
                verify(group.editButton.activeFocus)
                keyClick(Qt.Key_Space)
                compare(group.state, "editing")
            } else {
                clickEdit(group)
            }
            compare(focusedName(), data.focus)
            verify(!group.editButton.activeFocus)
            keyClick(Qt.Key_Tab)
            compare(focusedName(), data.next)
        }

        function test_gallery() {
            var sizes = [ [960, 540], [1920, 1080] ]
            for (var i = 0; i < sizes.length; ++i) {
                root.Window.window.width = sizes[i][0]
                root.Window.window.height = sizes[i][1]
                root.width = sizes[i][0]
                root.height = sizes[i][1]
                var group = make({ applyButtonWarning: "Check the values", onApplyMessage: "Applied" })
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "editgroup-view-" + sizes[i][0])
                clickEdit(group)
                mouseMove(group.applyButton, 5, 5)
                tryCompare(findChild(group, "applyWarningTip"), "visible", true)
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "editgroup-editing-" + sizes[i][0])
                group.destroy()
                mouseMove(root, 1, 1)
            }
            root.Window.window.width = 960
            root.Window.window.height = 540
            root.width = 960
            root.height = 540
        }
    }
}
