pragma Singleton
import QtQml
import OVConstants
import cpp.LogReadOutcome 1.0
import cpp.SetOutcome 1.0

// The words and the icon of a message that tells how a request ended, one choice per action
// and outcome for every screen. A log read ends with a LogReadOutcome, everything else with a
// SetOutcome.
QtObject {
    // A value of a page or a switch; the text names it (several: joined with the list separator).
    readonly property string apply: "apply"
    // The values a page reads before it offers Edit (Refused or TimedOut).
    readonly property string valuesRead: "valuesRead"
    readonly property string controlInput: "controlInput"
    readonly property string faultsClear: "faultsClear"
    readonly property string reset: "reset"
    readonly property string logRead: "logRead"
    readonly property string logClear: "logClear"

    function succeeded(action, outcome) {
        return action === logRead ? outcome === LogReadOutcome.Complete : outcome === SetOutcome.Accepted
    }

    function icon(action, outcome) {
        return successIcon(succeeded(action, outcome))
    }

    // For an end the screen has as a flag: the tick for success, the warning otherwise.
    function successIcon(success) {
        return success ? OVIcons.tickCircle : OVIcons.warningCircle
    }

    // Empty where the screen says nothing of that end.
    function text(action, outcome, names) {
        switch (action) {
        case apply:
            return applyText(outcome, names)
        case valuesRead:
            if (outcome === SetOutcome.Refused)
                //: A page read the pump's values (again) before Edit; the pump refused, so the page stays in view mode
                return qsTr("Values not read: the pump refused")
            //: A page read the pump's values (again) before Edit; the pump did not answer, so the page stays in view mode
            return qsTr("Values not read: no answer from the pump")
        case controlInput:
            if (outcome === SetOutcome.Refused)
                return qsTr("Control input not changed: the pump refused it")
            if (outcome === SetOutcome.TimedOut)
                return qsTr("Control input not changed: no answer from the pump")
            return ""
        case faultsClear:
            if (outcome === SetOutcome.Accepted)
                return qsTr("Faults Cleared")
            if (outcome === SetOutcome.Refused)
                return qsTr("Faults not cleared: the pump refused")
            if (outcome === SetOutcome.NotSent)
                return qsTr("Faults not cleared: the request could not be sent")
            return qsTr("Faults not cleared: no answer from the pump")
        case reset:
            if (outcome === SetOutcome.Accepted)
                return qsTr("Applied & Restarting")
            if (outcome === SetOutcome.Refused)
                return qsTr("Pump not reset: the pump refused")
            if (outcome === SetOutcome.NotSent)
                return qsTr("Pump not reset: the request could not be sent")
            // Unanswered is not refused: the pump may still restart.
            return qsTr("Pump reset not confirmed: no answer from the pump")
        case logRead:
            if (outcome === LogReadOutcome.Complete)
                return qsTr("Applied")
            if (outcome === LogReadOutcome.Refused)
                return qsTr("Log not read: the pump refused")
            if (outcome === LogReadOutcome.TimedOut)
                return qsTr("Log not read: no answer from the pump")
            return qsTr("Log incomplete: Refresh log reads it again")
        case logClear:
            if (outcome === SetOutcome.Accepted)
                return qsTr("Applied")
            if (outcome === SetOutcome.Refused)
                return qsTr("Log not cleared: the pump refused")
            if (outcome === SetOutcome.NotSent)
                return qsTr("Log not cleared: the request could not be sent")
            return qsTr("Log not cleared: no answer from the pump")
        }
        return ""
    }

    function applyText(outcome, names) {
        switch (outcome) {
        case SetOutcome.Accepted:
            return qsTr("Applied")
        case SetOutcome.Refused:
            //: %1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator
            return qsTr("Not applied: the pump refused %1").arg(names)
        case SetOutcome.NotKnown:
            //: %1: the labels of the boxes whose values were not sent because the pump has not yet
            //: reported a value they need, joined by the list separator
            return qsTr("Not applied: the pump has not reported %1").arg(names)
        case SetOutcome.NotSent:
            //: %1: the labels of the boxes whose values could not be sent, joined by the list separator
            return qsTr("Not applied: the request could not be sent for %1").arg(names)
        case SetOutcome.ReadRefused:
            // Apply's own read of the pump's values, refused: nothing was sent.
            return text(valuesRead, SetOutcome.Refused)
        case SetOutcome.RestartUnderWay:
            //: A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request
            return qsTr("Not applied: a restart of the pump is under way")
        case SetOutcome.PumpChanged:
            //: Apply read the pump's range again before sending: the pump had changed it meanwhile, so that with the
            //: numbers typed the range would break the page's limits; nothing was sent, and the page now shows the
            //: pump's range
            return qsTr("Not applied: the pump's range changed; the page shows it now")
        }
        //: %1: the labels of the boxes whose values the pump never answered, joined by the list separator
        return qsTr("Not applied: no answer from the pump for %1").arg(names)
    }
}
