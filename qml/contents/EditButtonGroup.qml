import QtQuick
import OVConstants
import RERar
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0

// A page binds its edit mode to checked and does its work on apply and cancel. The group
// stays in edit mode 250 ms after Apply or Cancel, so those handlers still read the edited values.
//
// Apply says what the pump made of it: the page names each Set it sends (expectSet, from its
// apply handler), and the snackbar opens once the pump has answered every one of them, with
// onApplyMessage only when it accepted them all. A page that must ask the user before a Set
// holds the result until the answer (holdResult, releaseResult).
EditButtonGroupForm {
    id: editButtonGroup

    property string nextState: ""
    property string onApplyMessage: ""

    // The running Apply: its Sets without an answer yet, {value, label}, and the labels of
    // those the pump refused or never answered, or that were not sent as the pump has not
    // reported a value they need.
    property var pendingSets: []
    property var refusedLabels: []
    property var unansweredLabels: []
    property var notKnownLabels: []
    property var acceptedValues: []
    property int holds: 0
    property bool collecting: false

    // Longer than a Set with its resends takes; a Set that could not be sent at all, or one
    // lost with the connection, gets no answer.
    property int answerTimeoutMs: 3000

    signal cancel()
    signal apply()
    signal edit()
    // Every Set of the Apply is answered (values by name), just before the snackbar opens: a
    // page may still change onApplyMessage here.
    signal answered(var acceptedValues)

    readonly property bool checked: state === "editing"

    function expectSet(value, label) {
        if (!collecting)
            startCollecting()
        var pending = pendingSets.slice()
        pending.push({ value: value, label: label })
        pendingSets = pending
        if (holds === 0)
            answerTimer.restart()
    }

    // Each of [{value, label}], as a page's apply() returns them.
    function expectSets(sets) {
        if (!sets)
            return
        for (var i = 0; i < sets.length; ++i)
            expectSet(sets[i].value, sets[i].label)
    }

    function holdResult() {
        holds += 1
        answerTimer.stop()
    }

    function releaseResult() {
        if (holds === 0)
            return
        holds -= 1
        if (holds === 0 && pendingSets.length > 0)
            answerTimer.restart()
        finishWhenAnswered()
    }

    // A controller's report of a Set; values this Apply did not send are not its business.
    function setFinished(value, outcome) {
        if (!collecting)
            return
        var pending = pendingSets.slice()
        for (var i = 0; i < pending.length; ++i) {
            if (pending[i].value !== value)
                continue
            var label = pending[i].label
            pending.splice(i, 1)
            pendingSets = pending
            if (outcome === "accepted")
                acceptedValues = acceptedValues.concat([value])
            else if (outcome === "refused")
                refusedLabels = refusedLabels.concat([label])
            else if (outcome === "notKnown")
                notKnownLabels = notKnownLabels.concat([label])
            else
                unansweredLabels = unansweredLabels.concat([label])
            finishWhenAnswered()
            return
        }
    }

    function startCollecting() {
        pendingSets = []
        refusedLabels = []
        unansweredLabels = []
        notKnownLabels = []
        acceptedValues = []
        holds = 0
        answerTimer.stop()
        collecting = true
    }

    function finishWhenAnswered() {
        if (!collecting || holds > 0 || pendingSets.length > 0)
            return
        collecting = false
        answerTimer.stop()
        answered(acceptedValues)
        var success = refusedLabels.length === 0 && unansweredLabels.length === 0 && notKnownLabels.length === 0
        if (refusedLabels.length > 0)
            //: %1: the labels of the boxes whose values the pump refused, as shown, joined by ", "
            appliedSnackbar.text = qsTr("Not applied: the pump refused %1").arg(refusedLabels.join(", "))
        else if (notKnownLabels.length > 0)
            //: %1: the labels of the boxes whose values were not sent because the pump has not yet
            //: reported a value they need, joined by ", "
            appliedSnackbar.text = qsTr("Not applied: the pump has not reported %1").arg(notKnownLabels.join(", "))
        else if (unansweredLabels.length > 0)
            //: %1: the labels of the boxes whose values the pump never answered, joined by ", "
            appliedSnackbar.text = qsTr("Not applied: no answer from the pump for %1").arg(unansweredLabels.join(", "))
        else
            appliedSnackbar.text = onApplyMessage
        appliedSnackbar.iconSrc = success ? OVIcons.tickCircle : OVIcons.warningCircle
        appliedSnackbar.open()
    }

    editButton.onClicked: {
        state = "editing"
        edit()
    }

    cancelButton.onClicked: {
        cancel()
        nextState = "view"
        // A second click while it runs leaves the first return time in place.
        if (!stateChangeTimer.running)
            stateChangeTimer.start()
    }

    applyButton.onClicked: {
        startCollecting()
        apply()
        nextState = "view"
        if (!stateChangeTimer.running)
            stateChangeTimer.start()
        finishWhenAnswered()
    }

    Timer {
        id: stateChangeTimer
        objectName: "stateChangeTimer"
        interval: 250
        repeat: false
        running: false
        onTriggered: editButtonGroup.state = editButtonGroup.nextState
    }

    Timer {
        id: answerTimer
        objectName: "answerTimer"
        interval: editButtonGroup.answerTimeoutMs
        repeat: false
        onTriggered: {
            var labels = editButtonGroup.unansweredLabels.slice()
            for (var i = 0; i < editButtonGroup.pendingSets.length; ++i)
                labels.push(editButtonGroup.pendingSets[i].label)
            editButtonGroup.unansweredLabels = labels
            editButtonGroup.pendingSets = []
            editButtonGroup.finishWhenAnswered()
        }
    }

    Connections {
        target: PumpSettingsController
        function onSetFinished(value, outcome) { editButtonGroup.setFinished(value, outcome) }
    }
    Connections {
        target: PumpNetworkController
        function onSetFinished(value, outcome) { editButtonGroup.setFinished(value, outcome) }
    }
    Connections {
        target: PumpSpeedRangeController
        function onSetFinished(value, outcome) { editButtonGroup.setFinished(value, outcome) }
    }
    Connections {
        target: PumpAnalogFilterController
        function onSetFinished(value, outcome) { editButtonGroup.setFinished(value, outcome) }
    }

    Snackbar {
        id: appliedSnackbar
        objectName: "appliedSnackbar"
        iconSrc: OVIcons.tickCircle
    }
}
