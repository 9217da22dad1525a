import QtQuick
import QtQml.Models
import OVConstants
import RERar
import cpp.SetOutcome 1.0
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSessionController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0

// A page binds its edit mode to checked and does its work on apply and cancel. The group
// stays in edit mode 250 ms after Apply or Cancel, so those handlers still read the edited values.
//
// Apply says what the pump made of it: the page names each Set it sends (expectSet, from its
// apply handler), and the snackbar opens once the pump has answered every one of them, with
// onApplyMessage only when it accepted them all. A page that must ask the user before a Set
// holds the result until the answer (holdResult, releaseResult). A Set sent once (an address
// change) may be answered after its time-out: that late answer replaces what the message said
// of it (lateSetFinished).
EditButtonGroupForm {
    id: editButtonGroup

    property string nextState: ""
    property string onApplyMessage: ""
    // The page this group edits: Edit hides itself, so the keyboard focus moves to the page's
    // first box (Cancel when the page has none that takes it).
    property Item editTarget: null

    // The running Apply: its Sets without an answer yet, {value, label}, and the labels of
    // those the pump refused or never answered, or that were not sent: the pump has not
    // reported a value they need, or the request could not go out.
    property var pendingSets: []
    property var refusedLabels: []
    property var unansweredLabels: []
    property var notKnownLabels: []
    property var notSentLabels: []
    // Not sent either: the pump refused the read before the Set, or had changed the value since
    // the page read it, and the Set would break the page's rules.
    property var readRefusedLabels: []
    property var pumpChangedLabels: []
    property var restartLabels: []
    property var acceptedValues: []
    // Of the last Apply, the Sets told as unanswered, {value, label}: a late answer may still come.
    property var unansweredSets: []
    property int holds: 0
    property bool collecting: false

    // Every value the page waits for before it offers Edit, named once:
    // [{controller, edited, waited, read}]. `edited` are those the page's Apply sends back
    // untouched: Edit first reads them again, and edit mode starts only on the pump's answer to
    // every one of those reads (with valuesKnown), so an Apply never puts back a value the pump
    // changed since the page last read it. `waited` are those the page only waits for (limits,
    // a list). `read` asks the pump for them (none: the controller's readAgain).
    //
    // A read the pump refuses, one given up, one without an end within answerTimeoutMs, or the
    // pump gone meanwhile leaves the page in view mode with Edit offered again, and says so.
    // A first read given up would leave the page waiting for a value nobody asks for: while the
    // page is shown in view mode without its values, the group asks again for those not
    // reported, every answerTimeoutMs, missingReadRounds times. Then the page says so
    // (valuesNotRead) and Edit is offered: it asks once more and opens the boxes once every
    // value is in.
    property var values: []
    property bool valuesKnown: true
    property bool awaitingValues: false
    property bool userCancelled: false

    // Of `values`: what the page waits for, [{controller, names, read}], and what Edit reads
    // again, [{controller, names}].
    readonly property var needs: values.map(function (value) {
        return { controller: value.controller, names: (value.edited || []).concat(value.waited || []),
                 read: value.read }
    })
    readonly property var reads: values.filter(function (value) {
        return value.edited && value.edited.length > 0
    }).map(function (value) { return { controller: value.controller, names: value.edited } })
    // True while a read of this page's Edit has not ended: the page shows none of the values
    // being read as its own.
    readonly property bool readingValues: readsPending()
    // The controllers of `values`, each once: the group hears how their reads end.
    readonly property var readControllers: values.map(function (value) { return value.controller })
        .filter(function (controller, at, all) { return all.indexOf(controller) === at })

    property int missingReadRounds: 3
    property int missingReadsAsked: 0
    property bool valuesNotRead: false
    // Of the last read asked for a missing value: the pump refused it.
    property bool missingReadRefused: false

    // As long as the longest Set of an Apply takes to end, a range Apply's read before it
    // included; a Set that could not be sent at all, or one lost with the connection, gets no answer.
    property int answerTimeoutMs: ApplyRules.answerWaitMs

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

    function enterEditing() {
        state = "editing"
        edit()
        focusTheEditedPage()
    }

    function stopAwaitingValues() {
        awaitingValues = false
        readTimer.stop()
    }

    // True while a read of this page's Edit has not ended.
    function readsPending() {
        for (var i = 0; i < reads.length; ++i) {
            for (var j = 0; j < reads[i].names.length; ++j) {
                if (Known.reading(reads[i].controller, reads[i].names[j]))
                    return true
            }
        }
        return false
    }

    function enterEditingWhenRead() {
        if (!awaitingValues || !valuesKnown || readsPending())
            return
        stopAwaitingValues()
        enterEditing()
    }

    // The controller ended reads without a value (readLost or readRefused, before it ends
    // them): one of this Edit's reads among them keeps the page in view mode.
    function readsEndedWithout(controller, names, refused) {
        var ours = needs
        for (var i = 0; i < ours.length; ++i) {
            if (ours[i].controller !== controller)
                continue
            for (var j = 0; j < names.length; ++j) {
                if (ours[i].names.indexOf(names[j]) >= 0) {
                    missingReadRefused = refused
                    if (awaitingValues)
                        readsNotDone(refused)
                    return
                }
            }
        }
    }

    // Asks the pump for each value the page waits for that it has not reported and that is not
    // being read already.
    function readMissing() {
        for (var i = 0; i < needs.length; ++i) {
            var need = needs[i]
            var missing = need.names.filter(function (name) {
                return !Known.has(need.controller, name) && !Known.reading(need.controller, name)
            })
            if (missing.length === 0)
                continue
            if (need.read)
                need.read()
            else
                need.controller.readAgain(missing)
        }
    }

    onValuesKnownChanged: {
        if (valuesKnown) {
            missingReadsAsked = 0
            valuesNotRead = false
            missingReadRefused = false
        }
        enterEditingWhenRead()
    }

    function readsUnanswered() {
        readsNotDone(false)
    }

    function readsNotDone(refused) {
        if (!awaitingValues)
            return
        stopAwaitingValues()
        var outcome = refused ? SetOutcome.Refused : SetOutcome.TimedOut
        outcomeSnackbar.text = Outcome.text(Outcome.valuesRead, outcome)
        outcomeSnackbar.iconSrc = Outcome.icon(Outcome.valuesRead, outcome)
        outcomeSnackbar.open()
    }

    function holdResult() {
        holds += 1
        answerTimer.stop()
    }

    // The user answered a question of the Apply with "Cancel": nothing of it was sent.
    function cancelResult() {
        userCancelled = true
        releaseResult()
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
            if (outcome === SetOutcome.Accepted)
                acceptedValues = acceptedValues.concat([value])
            else if (outcome === SetOutcome.Refused)
                refusedLabels = refusedLabels.concat([label])
            else if (outcome === SetOutcome.NotKnown)
                notKnownLabels = notKnownLabels.concat([label])
            else if (outcome === SetOutcome.NotSent)
                notSentLabels = notSentLabels.concat([label])
            else if (outcome === SetOutcome.ReadRefused)
                readRefusedLabels = readRefusedLabels.concat([label])
            else if (outcome === SetOutcome.PumpChanged)
                pumpChangedLabels = pumpChangedLabels.concat([label])
            else if (outcome === SetOutcome.RestartUnderWay)
                restartLabels = restartLabels.concat([label])
            else {
                unansweredLabels = unansweredLabels.concat([label])
                unansweredSets = unansweredSets.concat([{ value: value, label: label }])
            }
            finishWhenAnswered()
            return
        }
    }

    // The late answer of a Set the last Apply told as unanswered: the message says it now.
    function lateSetFinished(value, outcome) {
        if (collecting)
            return
        for (var i = 0; i < unansweredSets.length; ++i) {
            if (unansweredSets[i].value !== value)
                continue
            var label = unansweredSets[i].label
            var sets = unansweredSets.slice()
            sets.splice(i, 1)
            unansweredSets = sets
            var labels = unansweredLabels.slice()
            var at = labels.indexOf(label)
            if (at >= 0)
                labels.splice(at, 1)
            unansweredLabels = labels
            if (outcome === SetOutcome.Accepted)
                acceptedValues = acceptedValues.concat([value])
            else if (outcome === SetOutcome.Refused)
                refusedLabels = refusedLabels.concat([label])
            else
                unansweredLabels = unansweredLabels.concat([label])
            showResult()
            return
        }
    }

    function startCollecting() {
        pendingSets = []
        refusedLabels = []
        unansweredLabels = []
        notKnownLabels = []
        notSentLabels = []
        readRefusedLabels = []
        pumpChangedLabels = []
        restartLabels = []
        acceptedValues = []
        unansweredSets = []
        userCancelled = false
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
        // Nothing was sent: the user cancelled what the Apply asked about.
        if (userCancelled && acceptedValues.length === 0 && firstFailure() === null)
            return
        showResult()
    }

    // The first kind of failure of the last Apply, as {outcome, labels}; null when there is none.
    function firstFailure() {
        var failures = [{ outcome: SetOutcome.Refused, labels: refusedLabels },
                        { outcome: SetOutcome.PumpChanged, labels: pumpChangedLabels },
                        { outcome: SetOutcome.ReadRefused, labels: readRefusedLabels },
                        { outcome: SetOutcome.RestartUnderWay, labels: restartLabels },
                        { outcome: SetOutcome.NotKnown, labels: notKnownLabels },
                        { outcome: SetOutcome.NotSent, labels: notSentLabels },
                        { outcome: SetOutcome.TimedOut, labels: unansweredLabels }]
        for (var i = 0; i < failures.length; ++i) {
            if (failures[i].labels.length > 0)
                return failures[i]
        }
        return null
    }

    function showResult() {
        var failed = firstFailure()
        //: Between the box labels of a list, as in "Acceleration, Prime speed": the language's list separator ("、" in Japanese and Chinese)
        var separator = qsTr(", ", "list separator")
        var outcome = failed === null ? SetOutcome.Accepted : failed.outcome
        outcomeSnackbar.text = failed === null ? onApplyMessage
                                               : Outcome.text(Outcome.apply, outcome, failed.labels.join(separator))
        outcomeSnackbar.iconSrc = Outcome.icon(Outcome.apply, outcome)
        outcomeSnackbar.open()
    }

    function contains(outer, item) {
        for (var it = item; it; it = it.parent) {
            if (it === outer)
                return true
        }
        return false
    }

    // The first item of the page in the Tab order that is on screen and enabled (the chain of
    // Qt 6.4 also lists a disabled focus scope).
    function firstBoxOf(page) {
        if (!page || !page.visible)
            return null
        var candidate = page.nextItemInFocusChain(true)
        for (var i = 0; i < 100 && candidate && contains(page, candidate); ++i) {
            if (candidate.enabled && candidate.visible)
                return candidate
            candidate = candidate.nextItemInFocusChain(true)
        }
        return null
    }

    function focusTheEditedPage() {
        var box = firstBoxOf(editTarget)
        if (box)
            box.forceActiveFocus()
        else if (editButton.activeFocus)
            cancelButton.forceActiveFocus()
    }

    // Not while the last Apply's Sets wait for their answers: the page would read and send
    // beside them.
    editButton.enabled: (valuesKnown || valuesNotRead) && !awaitingValues && !collecting
    editButton.onClicked: {
        if (awaitingValues || collecting || !(valuesKnown || valuesNotRead))
            return
        if (valuesKnown && (!reads || reads.length === 0)) {
            enterEditing()
            return
        }
        awaitingValues = true
        readTimer.restart()
        if (!valuesKnown)
            readMissing()
        for (var i = 0; i < reads.length; ++i)
            reads[i].controller.readAgain(reads[i].names)
        enterEditingWhenRead()
    }

    cancelButton.onClicked: {
        cancel()
        nextState = "view"
        // A second click while it runs leaves the first return time in place.
        if (!stateChangeTimer.running)
            stateChangeTimer.start()
    }

    // One Apply per edit: a second click while the first one's Sets wait for their answers,
    // or while the page returns to view mode, sends nothing and leaves the first one's message
    // to follow its own answers.
    applyButton.onClicked: {
        if (collecting || stateChangeTimer.running)
            return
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
        id: missingReadTimer
        interval: editButtonGroup.answerTimeoutMs
        repeat: true
        running: editButtonGroup.needs.length > 0 && !editButtonGroup.valuesKnown && !editButtonGroup.valuesNotRead
                 && !editButtonGroup.awaitingValues && editButtonGroup.state === "view" && editButtonGroup.visible
                 && PumpSessionController.pumpConnected
        onTriggered: {
            if (editButtonGroup.missingReadsAsked >= editButtonGroup.missingReadRounds) {
                editButtonGroup.valuesNotRead = true
                return
            }
            editButtonGroup.missingReadsAsked += 1
            editButtonGroup.readMissing()
        }
    }

    Timer {
        id: readTimer
        interval: editButtonGroup.answerTimeoutMs
        repeat: false
        onTriggered: editButtonGroup.readsUnanswered()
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
            editButtonGroup.unansweredSets = editButtonGroup.unansweredSets.concat(editButtonGroup.pendingSets)
            editButtonGroup.pendingSets = []
            editButtonGroup.finishWhenAnswered()
        }
    }

    // What became of the Sets a page sends; only an address Set may be answered late.
    Instantiator {
        model: [PumpSettingsController, PumpNetworkController, PumpSpeedRangeController, PumpAnalogFilterController]
        delegate: Connections {
            required property QtObject modelData
            target: modelData
            ignoreUnknownSignals: true
            function onSetFinished(value, outcome) { editButtonGroup.setFinished(value, outcome) }
            function onLateSetFinished(value, outcome) { editButtonGroup.lateSetFinished(value, outcome) }
        }
    }
    // How the reads of the page's controllers end; a controller that reads nothing again (a
    // model, the details) has none of these signals.
    Instantiator {
        model: editButtonGroup.readControllers
        delegate: Connections {
            required property QtObject modelData
            target: modelData
            ignoreUnknownSignals: true
            function onReadLost(names) { editButtonGroup.readsEndedWithout(modelData, names, false) }
            function onReadRefused(names) { editButtonGroup.readsEndedWithout(modelData, names, true) }
            function onReadingChanged() { editButtonGroup.enterEditingWhenRead() }
        }
    }
    // The connection ended while this Apply waited for answers, or just after its Sets ended
    // unanswered (a pulled cable fails them before the session notices): this screen goes with
    // the connection, so the session keeps the word for the next screens.
    property double answeredAt: 0
    Connections {
        target: editButtonGroup
        function onAnswered() { editButtonGroup.answeredAt = Date.now() }
    }
    Connections {
        target: PumpSessionController
        function onConnectedStatusChanged() {
            editButtonGroup.readsUnanswered()
            const recent = Date.now() - editButtonGroup.answeredAt < 3000
            if (PumpSessionController.pumpConnected || !(editButtonGroup.collecting || recent))
                return
            var labels = editButtonGroup.unansweredLabels.concat(
                        editButtonGroup.pendingSets.map(function (set) { return set.label }))
            editButtonGroup.collecting = false
            editButtonGroup.pendingSets = []
            editButtonGroup.answeredAt = 0
            answerTimer.stop()
            if (labels.length === 0)
                return
            //: %1: the labels of the boxes whose values the pump had not answered, joined by the list separator
            PumpSessionController.reportCutShort(
                qsTr("Not applied: the connection was lost before the pump answered for %1")
                    .arg(labels.join(qsTr(", ", "list separator"))))
        }
    }

    // How the last Edit's reads or the last Apply's Sets ended.
    Snackbar {
        id: outcomeSnackbar
        objectName: "outcomeSnackbar"
        iconSrc: OVIcons.tickCircle
    }
}
