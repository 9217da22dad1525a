import QtQuick
import RERar
import "NumberText.js" as NumberText

// Sets a value in steps of 0.1 with the buttons and the arrow keys (held: an
// accelerating repeat), the value box or the slider, and reports each new value
// through changed(). A value reported is shown until the owner tells its outcome
// (sentOutcome) or the model reports it back, so the next step starts from it. An
// accepted value is followed by what the model reports next (a pump may take another
// value than the one sent); a refused or unanswered one shows the model value with
// "Not applied" until the model reports the value sent. Otherwise the display returns
// to the model value 200 ms after the last save or model change.
Item {
    id: sliderComboRoot

    property int decimalPlaces: 0
    property string unit: ""
    // What the box sets and its limits, for the accessibility tree.
    property string label: ""
    property string limitsText: ""
    // Our own flag: the item stays enabled so that it keeps its key events.
    property bool enabled: true
    property real maxValue: 0
    property real minValue: 0
    property real valueFromModel: 0
    property int pressAndHeldDelayMs: 500
    property int startingRateOfChange: 500
    property int rateOfChange: 100
    property int speedValueUpdateRate: 100
    property int pumpSpeedUpdateDelayTime: 200
    // How long a value sent waits at most for its outcome before the model value is shown
    // again (without a notice: only the outcome says whether it was applied).
    property int sentHoldMs: 3000
    // How long an accepted value waits for the model's next report.
    property int acceptedHoldMs: 1000
    // See SliderComboUI: the item whose focus drops a typed value.
    property Item discardingItem: null
    // The last value sent, shown until the model reports it.
    property bool holdingSent: false
    property real sentValue: NaN
    // The last value sent was accepted: the model's next report is its result.
    property bool sentAccepted: false
    readonly property string notice: sliderComboUI.notice

    signal changed(real newVal)

    implicitWidth: sliderComboUI.implicitWidth
    implicitHeight: sliderComboUI.implicitHeight

    // Which arrow keys went down here and have not been dealt with since; a
    // release counts only for a press that is still live.
    property bool leftKeyHeld: false
    property bool rightKeyHeld: false

    function valueIncrement() {
        if (!enabled)
            return
        var current = sliderComboUI.displayVal
        if (!isFinite(current) || !(current < sliderComboUI.maxValue))
            return
        var candidate = NumberText.roundToTenths(current + 0.1)
        if (candidate <= sliderComboUI.maxValue)
            sliderComboUI.displayVal = candidate
    }

    function valueDecrement() {
        if (!enabled)
            return
        var current = sliderComboUI.displayVal
        if (!isFinite(current) || !(current > sliderComboUI.minValue))
            return
        var candidate = NumberText.roundToTenths(current - 0.1)
        if (candidate >= sliderComboUI.minValue)
            sliderComboUI.displayVal = candidate
    }

    function saveValue() {
        var value = sliderComboUI.displayVal
        // Only a finite value inside the limits goes to the pump: with limits not
        // yet known or a model value outside them there is nothing to send.
        if (isFinite(value) && value >= sliderComboUI.minValue && value <= sliderComboUI.maxValue) {
            holdSent(value)
            changed(value)
        }
        speedDisplayUpdateDelay.restart()
    }

    // Values not known (NaN) are the same as nothing.
    function sameValue(a, b) {
        return isFinite(a) && isFinite(b)
            && NumberText.format(a, decimalPlaces) === NumberText.format(b, decimalPlaces)
    }

    function holdSent(value) {
        sliderComboUI.notice = ""
        sentValue = value
        sentAccepted = false
        acceptedHold.stop()
        holdingSent = !sameValue(value, valueFromModel)
        if (holdingSent)
            sentHold.restart()
        else
            sentHold.stop()
    }

    function releaseSent() {
        holdingSent = false
        sentAccepted = false
        sentHold.stop()
        acceptedHold.stop()
    }

    // How the last value reported through changed() ended: accepted, or not (refused,
    // unanswered or not sent), which shows the model value, marked. The owner judges the
    // outcome: the style knows nothing of the pump's.
    function sentOutcome(accepted) {
        if (accepted) {
            sliderComboUI.notice = ""
            if (holdingSent) {
                sentAccepted = true
                sentHold.stop()
                acceptedHold.restart()
            }
            return
        }
        releaseSent()
        // An answer lost or late while the pump already reports the value sent: it took it.
        //: Beside a value box: the pump did not take the value sent and kept the one shown.
        sliderComboUI.notice = sameValue(valueFromModel, sentValue) ? "" : qsTr("Not applied")
        showModelValue()
    }

    function showModelValue() {
        sliderComboUI.displayVal = Qt.binding(function () { return sliderComboRoot.valueFromModel })
    }

    function startSendingPumpUpdates() {
        rateOfChange = startingRateOfChange
        speedUpdateTimer.restart()
    }

    function stopSendingPumpAndDisplayUpdates() {
        speedUpdateTimer.stop()
        valueIncrementer.stop()
        valueDecrementer.stop()
    }

    // The next repeat interval after a repeated step.
    function reducedRate(rate) {
        if (rate > 300)
            return rate - 100
        if (rate > 200)
            return rate - 50
        if (rate > 100)
            return rate - 25
        if (rate > 50)
            return rate - 5
        if (rate > 2)
            return rate - 1
        return rate
    }

    function scrollRateDecrease() {
        rateOfChange = reducedRate(rateOfChange)
    }

    function leftArrowPressedAndReleased() {
        valueDecrement()
    }

    function leftArrowHeldAndReleased() {
        stopSendingPumpAndDisplayUpdates()
    }

    function rightArrowPressedAndReleased() {
        valueIncrement()
    }

    function rightArrowHeldAndReleased() {
        stopSendingPumpAndDisplayUpdates()
    }

    // Ends every repeat and the periodic saves when the release that would end
    // them cannot come: the combo is disabled, the window or the focus goes
    // away, a press is cancelled, or the item goes.
    function stopAllRepeats() {
        stopSendingPumpAndDisplayUpdates()
        leftTimer.stop()
        rightTimer.stop()
        leftKeyHeld = false
        rightKeyHeld = false
    }

    onEnabledChanged: {
        if (!enabled) {
            stopAllRepeats()
            releaseSent()
            sliderComboUI.notice = ""
            showModelValue()
        }
    }

    // The value box holds no edit of a window the user has left.
    function dropEdit() {
        stopAllRepeats()
        sliderComboUI.dropEdit()
    }

    readonly property bool windowActive: Window.active
    onWindowActiveChanged: {
        if (!windowActive)
            stopAllRepeats()
    }

    // The keys reach the handlers while the item or its face has the focus;
    // focus leaving takes any key repeat with it.
    readonly property bool hasKeyboardFocus: activeFocus || sliderComboUI.activeFocus
    onHasKeyboardFocusChanged: {
        if (!hasKeyboardFocus)
            stopAllRepeats()
    }

    onValueFromModelChanged: {
        var asSent = sameValue(valueFromModel, sentValue)
        if (holdingSent && (asSent || sentAccepted))
            releaseSent()
        if (asSent)
            sliderComboUI.notice = ""
        speedDisplayUpdateDelay.restart()
    }

    Component.onDestruction: stopAllRepeats()

    Keys.onPressed: function (event) {
        event.accepted = false
        if (sliderComboUI.textInput.activeFocus || !enabled)
            return
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Left) {
            leftKeyHeld = true
            leftTimer.restart()
        } else if (event.key === Qt.Key_Right) {
            rightKeyHeld = true
            rightTimer.restart()
        }
    }

    Keys.onReleased: function (event) {
        event.accepted = false
        if (sliderComboUI.textInput.activeFocus || !enabled)
            return
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Left) {
            if (!leftKeyHeld)
                return
            leftKeyHeld = false
            if (leftTimer.running)
                leftArrowPressedAndReleased()
            else
                leftArrowHeldAndReleased()
            saveValue()
            leftTimer.stop()
        } else if (event.key === Qt.Key_Right) {
            if (!rightKeyHeld)
                return
            rightKeyHeld = false
            if (rightTimer.running)
                rightArrowPressedAndReleased()
            else
                rightArrowHeldAndReleased()
            saveValue()
            rightTimer.stop()
        }
    }

    SliderComboUI {
        id: sliderComboUI
        objectName: "sliderComboUI"
        sliderSpeedUpdateRate: sliderComboRoot.speedValueUpdateRate
        decimalPlaces: sliderComboRoot.decimalPlaces
        decimals: sliderComboRoot.decimalPlaces
        unit: sliderComboRoot.unit
        label: sliderComboRoot.label
        limitsText: sliderComboRoot.limitsText
        enabled: sliderComboRoot.enabled
        maxValue: sliderComboRoot.maxValue
        minValue: sliderComboRoot.minValue
        width: sliderComboRoot.width
        height: sliderComboRoot.height
        focus: true
        displayVal: sliderComboRoot.valueFromModel
        saveValue: sliderComboRoot.saveValue
        discardingItem: sliderComboRoot.discardingItem

        minusBtnHover.onClicked: {
            sliderComboRoot.valueDecrement()
            sliderComboRoot.saveValue()
        }
        minusBtnHover.onReleased: {
            if (valueDecrementer.running) {
                sliderComboRoot.stopSendingPumpAndDisplayUpdates()
                sliderComboRoot.saveValue()
            }
        }
        minusBtnHover.onPressAndHold: {
            sliderComboRoot.startSendingPumpUpdates()
            valueDecrementer.restart()
        }
        minusBtnHover.onCanceled: sliderComboRoot.stopAllRepeats()

        plusBtnHover.onClicked: {
            sliderComboRoot.valueIncrement()
            sliderComboRoot.saveValue()
        }
        plusBtnHover.onReleased: {
            if (valueIncrementer.running) {
                sliderComboRoot.stopSendingPumpAndDisplayUpdates()
                sliderComboRoot.saveValue()
            }
        }
        plusBtnHover.onPressAndHold: {
            sliderComboRoot.startSendingPumpUpdates()
            valueIncrementer.restart()
        }
        plusBtnHover.onCanceled: sliderComboRoot.stopAllRepeats()
    }

    Timer {
        id: leftTimer
        interval: sliderComboRoot.pressAndHeldDelayMs
        repeat: false
        onTriggered: {
            sliderComboRoot.startSendingPumpUpdates()
            valueDecrementer.restart()
        }
    }

    Timer {
        id: rightTimer
        interval: sliderComboRoot.pressAndHeldDelayMs
        repeat: false
        onTriggered: {
            sliderComboRoot.startSendingPumpUpdates()
            valueIncrementer.restart()
        }
    }

    Timer {
        id: valueIncrementer
        interval: sliderComboRoot.rateOfChange
        repeat: true
        onTriggered: {
            sliderComboRoot.valueIncrement()
            sliderComboRoot.scrollRateDecrease()
        }
    }

    Timer {
        id: valueDecrementer
        interval: sliderComboRoot.rateOfChange
        repeat: true
        onTriggered: {
            sliderComboRoot.valueDecrement()
            sliderComboRoot.scrollRateDecrease()
        }
    }

    Timer {
        id: speedUpdateTimer
        interval: sliderComboRoot.speedValueUpdateRate
        repeat: true
        onTriggered: sliderComboRoot.saveValue()
    }

    Timer {
        id: speedDisplayUpdateDelay
        interval: sliderComboRoot.pumpSpeedUpdateDelayTime
        repeat: false
        onTriggered: {
            if (!sliderComboRoot.holdingSent)
                sliderComboRoot.showModelValue()
        }
    }

    // No outcome in time: the model's value again; the outcome may still mark it.
    Timer {
        id: sentHold
        interval: sliderComboRoot.sentHoldMs
        repeat: false
        onTriggered: {
            sliderComboRoot.releaseSent()
            sliderComboRoot.showModelValue()
        }
    }

    // Accepted, and the model reported nothing new (it had the result already).
    Timer {
        id: acceptedHold
        interval: sliderComboRoot.acceptedHoldMs
        repeat: false
        onTriggered: {
            sliderComboRoot.releaseSent()
            sliderComboRoot.showModelValue()
        }
    }
}
