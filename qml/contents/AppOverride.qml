import QtQuick
import RERar
import cpp.SetOutcome 1.0
import cpp.PumpApplicationSpeedController 1.0

AppOverrideForm {
    id: appOverride

    // Speed Sets sent and not yet ended: the box is told the outcome of the latest only.
    property int speedSetsPending: 0
    // The value the page's message is about (a later acceptance of it clears the message).
    property string outcomeValue: ""
    // What was last asked of each switch (override, Run/Brake, direction) on this pump: a Set
    // whose answer came late or not at all, while the pump reports the value asked, took.
    property var asked: ({})

    // The speed the control reports, as whole drpm: only a finite, non-negative value within
    // the pump's maximum goes out (the slot's 16 bits would wrap anything larger), and
    // nothing while the maximum is not known yet.
    function sendSpeed(newVal) {
        if (!appOverride.enabled)
            return
        var drpm = appOverride.speedQuantity.toPump(newVal)
        if (isNaN(drpm) || !(PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm > 0)) {
            appOverride.speedEdit.sentOutcome(false)
            return
        }
        speedSetsPending += 1
        PumpApplicationSpeedController.setApplicationSpeedDrpm(drpm)
    }

    // The switch is not checkable: it still shows the direction before the click.
    function toggleDirection() {
        if (!appOverride.enabled)
            return
        if (!directionSwitch.checked)
            request("motorDirection", PumpApplicationSpeedController.Anticlockwise)
        else
            request("motorDirection", PumpApplicationSpeedController.Clockwise)
    }

    // Every switch of the override sends through here, so that its outcome is judged against
    // the value asked.
    function request(value, wanted) {
        asked[value] = wanted
        if (value === "applicationOverrideActive")
            PumpApplicationSpeedController.setApplicationOverrideActive(wanted)
        else if (value === "pumpApplicationSpeedEnable")
            PumpApplicationSpeedController.setApplicationSpeedEnable(wanted)
        else if (value === "motorDirection")
            PumpApplicationSpeedController.setMotorDirection(wanted)
    }

    function reportedValue(value) {
        if (value === "applicationOverrideActive")
            return PumpApplicationSpeedController.applicationOverrideActive
        if (value === "pumpApplicationSpeedEnable")
            return PumpApplicationSpeedController.pumpApplicationSpeedEnable
        if (value === "motorDirection")
            return PumpApplicationSpeedController.motorDirection
        return undefined
    }

    // The pump reports the value last asked of the switch.
    function reportsAsked(value) {
        return Known.has(PumpApplicationSpeedController, value) && asked.hasOwnProperty(value) && reportedValue(value) === asked[value]
    }

    // A report of the value asked ends what was said of its late or lost answer.
    function pumpReported(value) {
        if (value === outcomeValue && reportsAsked(value)) {
            outcomeValue = ""
            outcomeMessage = ""
        }
    }

    function label(value) {
        if (value === "applicationOverrideActive")
            return qsTr("the override switch")
        if (value === "pumpApplicationSpeedEnable")
            return qsTr("Run/Brake")
        if (value === "motorDirection")
            return qsTr("the direction")
        if (value === "pumpMaxApplicationSpeedDrpm")
            return qsTr("its maximum speed")
        return qsTr("the speed")
    }

    function outcomeText(value, outcome) {
        return Outcome.text(Outcome.apply, outcome, label(value))
    }

    function speedSetEnded(outcome) {
        speedSetsPending = Math.max(0, speedSetsPending - 1)
        if (speedSetsPending === 0)
            appOverride.speedEdit.sentOutcome(outcome === SetOutcome.Accepted)
    }

    Connections {
        target: PumpApplicationSpeedController
        function onSetFinished(value, outcome) {
            var speed = value === "pumpApplicationSpeedDrpm" || value === "pumpMaxApplicationSpeedDrpm"
            if (speed)
                appOverride.speedSetEnded(outcome)
            if (outcome === SetOutcome.Accepted) {
                if (value === appOverride.outcomeValue) {
                    appOverride.outcomeValue = ""
                    appOverride.outcomeMessage = ""
                }
                return
            }
            // The box itself marks a speed the pump refused or did not answer.
            if (speed && outcome !== SetOutcome.NotKnown)
                return
            // The pump already reports what was asked: the answer was lost or came late.
            if (outcome !== SetOutcome.NotKnown && appOverride.reportsAsked(value)) {
                appOverride.pumpReported(value)
                return
            }
            appOverride.outcomeValue = value
            appOverride.outcomeMessage = appOverride.outcomeText(value, outcome)
        }
        // The pump went: nothing said of it holds for the next.
        function onKnownChanged() {
            if (Known.any(PumpApplicationSpeedController))
                return
            appOverride.speedSetsPending = 0
            appOverride.asked = {}
            appOverride.outcomeValue = ""
            appOverride.outcomeMessage = ""
        }
        function onApplicationOverrideActiveChanged() {
            appOverride.pumpReported("applicationOverrideActive")
        }
        function onPumpApplicationSpeedEnableChanged() {
            appOverride.pumpReported("pumpApplicationSpeedEnable")
        }
        function onMotorDirectionChanged() {
            appOverride.pumpReported("motorDirection")
        }
    }

    Connections {
        target: appOverride.speedEdit
        function onChanged(newVal) {
            appOverride.sendSpeed(newVal)
        }
    }

    Connections {
        target: appOverride.directionSwitch
        function onClicked() {
            appOverride.toggleDirection()
        }
    }
}
