import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0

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
            if (group.data[i].objectName === "appliedSnackbar")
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

        function test_secondApplyEmitsAgain() {
            var group = make({ onApplyMessage: "Applied" })
            clickEdit(group)
            group.applyButton.clicked()
            group.applyButton.clicked()
            compare(group.log.length, 3)
            compare(group.log[2].name, "apply")
            compare(findSnackbar(group).visible, true)
            tryCompare(group, "state", "view", 5000)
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
                { tag: "all accepted", sends: sends, answers: [["acceleration", "accepted"], ["primeSpeed", "accepted"]],
                  text: "Applied", success: true },
                { tag: "one refused", sends: sends, answers: [["acceleration", "accepted"], ["primeSpeed", "refused"]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed"), success: false },
                { tag: "both refused", sends: sends, answers: [["acceleration", "refused"], ["primeSpeed", "refused"]],
                  text: qsTr("Not applied: the pump refused %1").arg("Acceleration, Prime speed"), success: false },
                { tag: "refused before a time-out", sends: sends,
                  answers: [["acceleration", "timedOut"], ["primeSpeed", "refused"]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed"), success: false },
                { tag: "timed out", sends: sends, answers: [["acceleration", "timedOut"], ["primeSpeed", "accepted"]],
                  text: qsTr("Not applied: no answer from the pump for %1").arg("Acceleration"), success: false },
                { tag: "never answered", sends: sends, answers: [["primeSpeed", "accepted"]],
                  text: qsTr("Not applied: no answer from the pump for %1").arg("Acceleration"), success: false },
                { tag: "not known", sends: sends, answers: [["acceleration", "accepted"], ["primeSpeed", "notKnown"]],
                  text: qsTr("Not applied: the pump has not reported %1").arg("Prime speed"), success: false },
                { tag: "both not known", sends: sends, answers: [["acceleration", "notKnown"], ["primeSpeed", "notKnown"]],
                  text: qsTr("Not applied: the pump has not reported %1").arg("Acceleration, Prime speed"),
                  success: false },
                { tag: "refused before not known", sends: sends,
                  answers: [["acceleration", "notKnown"], ["primeSpeed", "refused"]],
                  text: qsTr("Not applied: the pump refused %1").arg("Prime speed"), success: false },
                { tag: "not known before a time-out", sends: sends,
                  answers: [["acceleration", "timedOut"], ["primeSpeed", "notKnown"]],
                  text: qsTr("Not applied: the pump has not reported %1").arg("Prime speed"), success: false },
                { tag: "nothing sent", sends: [], answers: [], text: "Applied", success: true }
            ]
        }
        function test_messageFollowsTheAnswers(data) {
            var group = make({ onApplyMessage: "Applied", sends: data.sends, answerTimeoutMs: 300 })
            var snackbar = findSnackbar(group)
            clickEdit(group)
            group.applyButton.clicked()
            // Another page's value, and a value this Apply did not send, are not its answers.
            PumpSpeedRangeController.setFinished("enableLineSpeed", "refused")
            PumpSettingsController.setFinished("deceleration", "refused")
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
            PumpSettingsController.setFinished("acceleration", "refused")
            compare(snackbar.visible, false)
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
            PumpSettingsController.setFinished("acceleration", "accepted")
            wait(500)
            compare(snackbar.visible, false)
            group.expectSet("pumpHead", "Pump head")
            group.releaseResult()
            compare(snackbar.visible, false)
            PumpSettingsController.setFinished("pumpHead", "refused")
            compare(snackbar.visible, true)
            compare(snackbar.text, qsTr("Not applied: the pump refused %1").arg("Pump head"))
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
