import QtQuick
import QtTest
import contents
import cpp.PumpSessionController 1.0
import cpp.PumpSettingsController 1.0
import cpp.SetOutcome 1.0

// An Apply still waiting for the pump's answers when the connection ends, or whose Sets ended
// unanswered just before (a pulled cable fails them before the session notices): the session
// is told which values went unanswered, once, and the group says nothing more of it itself.
Item {
    id: root
    width: 960
    height: 540

    Component {
        id: groupComponent
        EditButtonGroup {
            x: 200
            y: 200
            property var sends: []
            onApplyMessage: "Applied"
            answerTimeoutMs: 300
            onApply: expectSets(sends)
        }
    }

    TestCase {
        name: "ApplyCutShort"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            PumpSessionController.report("pumpConnected", true)
            PumpSessionController.clearCalls()
        }

        function snackbar(group) {
            for (var i = 0; i < group.data.length; ++i) {
                if (group.data[i].objectName === "outcomeSnackbar")
                    return group.data[i]
            }
            return null
        }

        function reports() {
            return PumpSessionController.callsOf("reportCutShort").map(function (call) { return call.args[0] })
        }

        function test_connectionEnds_data() {
            var sends = [{ value: "acceleration", label: "Acceleration" },
                         { value: "deceleration", label: "Deceleration" },
                         { value: "primeSpeed", label: "Prime speed" }]
            return [
                { tag: "two of three unanswered", sends: sends, answered: ["acceleration"], connected: false,
                  report: "Not applied: the connection was lost before the pump answered for Deceleration, Prime speed" },
                { tag: "all unanswered", sends: sends.slice(0, 1), answered: [], connected: false,
                  report: "Not applied: the connection was lost before the pump answered for Acceleration" },
                { tag: "unanswered just before the loss", sends: sends.slice(0, 2), answered: ["acceleration"],
                  timedOut: ["deceleration"], connected: false,
                  report: "Not applied: the connection was lost before the pump answered for Deceleration" },
                { tag: "unanswered long before the loss", sends: sends.slice(0, 2), answered: ["acceleration"],
                  timedOut: ["deceleration"], before: 4000, connected: false, report: "" },
                { tag: "all answered just before the loss", sends: sends.slice(0, 2),
                  answered: ["acceleration", "deceleration"], connected: false, report: "" },
                { tag: "the session only re-announces the connection", sends: sends, answered: [], connected: true,
                  report: "" },
                { tag: "nothing applied", sends: [], answered: [], connected: false, report: "" },
            ]
        }
        function test_connectionEnds(data) {
            var group = createTemporaryObject(groupComponent, root, { sends: data.sends })
            mouseClick(group.editButton)
            if (data.sends.length > 0) {
                mouseClick(group.applyButton)
                for (var i = 0; i < data.answered.length; ++i)
                    PumpSettingsController.setFinished(data.answered[i], SetOutcome.Accepted)
                for (var j = 0; j < (data.timedOut || []).length; ++j)
                    PumpSettingsController.setFinished(data.timedOut[j], SetOutcome.TimedOut)
                if (data.before)
                    group.answeredAt -= data.before
            }
            PumpSessionController.report("pumpConnected", data.connected)
            PumpSessionController.report("pumpConnected", data.connected)
            compare(reports(), data.report === "" ? [] : [data.report])
            if (data.report === "")
                return
            // Said once; a Set given up late and the group's own wait add nothing to it.
            var shown = snackbar(group).visible
            PumpSettingsController.setFinished("primeSpeed", SetOutcome.TimedOut)
            wait(group.answerTimeoutMs + 200)
            if (!shown)
                verify(!snackbar(group).visible)
            PumpSessionController.report("pumpConnected", false)
            compare(reports().length, 1)
        }
    }
}
