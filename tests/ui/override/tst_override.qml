import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import contents
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpSimulatedFaultsModel 1.0
import cpp.SetOutcome 1.0

// The application override page: what it shows, and what reaches the controller and the
// fault model from the slider, the buttons, the keys, the text box, the direction switch
// and the fault tiles, with the page enabled and disabled.
Item {
    id: root
    width: 960
    height: 540

    FocusScope {
        id: elsewhere
        width: 10
        height: 10
    }

    // The Control tab's override switch, beside the page.
    Button {
        id: outsideButton
        objectName: "outsideButton"
        x: 900
        y: 500
        width: 50
        height: 30
        text: "Off"
    }

    // Another control beside the page: the Control tab's Run switch.
    Button {
        id: runButton
        x: 840
        y: 500
        width: 50
        height: 30
        text: "Run"
        onClicked: PumpApplicationSpeedController.setApplicationSpeedEnable(true)
    }

    // Another program's window: activating it takes the activation from the test's window.
    // Made without a parent: a transient child would keep the test window active.
    Component {
        id: otherProgram
        Window {
            width: 50
            height: 50
        }
    }
    property var otherWindow: null

    Component {
        id: pageComponent
        AppOverride {
            y: 20
            width: 900
            height: 460
            overrideSwitch: outsideButton
        }
    }

    TestCase {
        name: "AppOverride"
        when: windowShown

        // "12.5" with the locale's decimal separator.
        function d(text) {
            return text.replace(".", Qt.locale().decimalPoint)
        }

        readonly property var allKnown: ({ applicationOverrideActive: true, pumpApplicationSpeedEnable: true,
                                             pumpApplicationSpeedDrpm: true, pumpMaxApplicationSpeedDrpm: true,
                                             motorDirection: true })

        function report(maximum, speed, direction) {
            PumpApplicationSpeedController.report("known", allKnown)
            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", maximum)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", speed)
            PumpApplicationSpeedController.report("motorDirection", direction || 0)
        }

        function init() {
            failOnWarning(/Binding loop/)
            report(0, 0, 0)
            PumpApplicationSpeedController.clearCalls()
            PumpSimulatedFaultsModel.reset()
            elsewhere.forceActiveFocus()
        }

        function speeds() {
            return PumpApplicationSpeedController.callsOf("setApplicationSpeedDrpm").map(function (c) { return c.args[0] })
        }
        function directions() {
            return PumpApplicationSpeedController.callsOf("setMotorDirection").map(function (c) { return c.args[0] })
        }
        function faultCalls() {
            return PumpSimulatedFaultsModel.callsOf("enableFault").map(function (c) { return c.args[0] })
        }
        function allCalls() {
            return PumpApplicationSpeedController.calls.length + PumpSimulatedFaultsModel.calls.length
        }

        function makePage(maximum, speed, direction) {
            report(maximum, speed, direction)
            var page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        function face(page) {
            var f = findChild(page.speedEdit, "sliderComboUI")
            verify(f !== null)
            return f
        }

        function collect(item, name, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                collect(child, name, found)
            }
            return found
        }
        function tiles(page) {
            var list = findChild(page, "overrideFaultList")
            tryVerify(function () { return collect(list, "faultTile", []).length === PumpSimulatedFaultsModel.count })
            return collect(list, "faultTile", []).sort(function (a, b) { return a.parent.index - b.parent.index })
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Every speed sent is a whole, non-negative number of drpm within the pump's maximum.
        function checkSpeedsSound(maximum) {
            var sent = speeds()
            for (var i = 0; i < sent.length; ++i) {
                verify(typeof sent[i] === "number" && isFinite(sent[i]), "sent " + sent[i])
                verify(sent[i] === Math.round(sent[i]), "sent " + sent[i] + ", not whole drpm")
                verify(sent[i] >= 0 && sent[i] <= maximum, "sent " + sent[i] + " outside 0.." + maximum)
            }
        }

        function test_shows_data() {
            return [
                { tag: "before the pump answers", max: 0, speed: 0, minMax: "Min. 0.0 Max. 0.0", text: "0.0" },
                { tag: "360 RPM maximum", max: 3600, speed: 1235, minMax: "Min. 0.0 Max. 360.0", text: "123.5" },
                { tag: "maximum above 1000 RPM", max: 40000, speed: 12345,
                  minMax: "Min. 0.0 Max. 4000.0", text: "1234.5" },
                { tag: "largest maximum", max: 65535, speed: 65535,
                  minMax: "Min. 0.0 Max. 6553.5", text: "6553.5" }
            ]
        }
        function test_shows(row) {
            var page = makePage(row.max, row.speed)
            var minMax = row.minMax.replace(/([0-9])\.([0-9])( |$)/g, "$1" + Qt.locale().decimalPoint + "$2$3")
            var limits = findChild(page, "minMaxSpeedText")
            compare(limits.text, minMax)
            compare(limits.textFormat, Text.PlainText)
            compare(page.speedEdit.minValue, 0)
            compare(page.speedEdit.maxValue, row.max / 10)
            compare(face(page).textInput.text, d(row.text))
            compare(page.directionSwitch.checked, false)
            compare(page.directionSwitch.leftLabel, "Clockwise")
            compare(page.directionSwitch.rightLabel, "Counter-clockwise")
            compare(tiles(page).map(function (t) { return t.name }), PumpSimulatedFaultsModel.faultNames)
            // Showing sends nothing.
            wait(50)
            compare(allCalls(), 0)
        }

        // The pump's reports move the display with no input.
        function test_follows_the_pump() {
            var page = makePage(3600, 1000, 0)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 2345)
            tryCompare(face(page).textInput, "text", d("234.5"))
            PumpApplicationSpeedController.report("motorDirection", 1)
            compare(page.directionSwitch.checked, true)
            PumpApplicationSpeedController.report("motorDirection", 0)
            compare(page.directionSwitch.checked, false)
            compare(allCalls(), 0)
        }

        // The speed may arrive before the maximum: it is never left cut to the box's shorter length.
        function test_speed_arriving_before_the_maximum_data() {
            return [
                { tag: "1234.5 before 4000.0", max: 40000, speed: 12345, text: "1234.5" },
                { tag: "6553.5 before 6553.5", max: 65535, speed: 65535, text: "6553.5" },
                { tag: "12.5 before 360.0", max: 3600, speed: 125, text: "12.5" }
            ]
        }
        function test_speed_arriving_before_the_maximum(row) {
            var page = makePage(0, 0)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", row.speed)
            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", row.max)
            tryCompare(face(page).textInput, "text", d(row.text))
            compare(allCalls(), 0)
        }

        // A value the control reports goes out as whole drpm within the maximum, or not at all.
        function test_reported_value_data() {
            return [
                { tag: "360.0 at the maximum", max: 3600, value: 360, sent: [3600] },
                { tag: "0.7 is 7, not 7.000000000000001", max: 3600, value: 0.7, sent: [7] },
                { tag: "1.1 is 11", max: 3600, value: 1.1, sent: [11] },
                { tag: "12.25 rounds to 123", max: 3600, value: 12.25, sent: [123] },
                { tag: "0", max: 3600, value: 0, sent: [0] },
                { tag: "-0 goes as 0", max: 3600, value: -0, sent: [0] },
                { tag: "7000 above a 360 maximum", max: 3600, value: 7000, sent: [] },
                { tag: "7000 would wrap the 16 bits", max: 65535, value: 7000, sent: [] },
                { tag: "just above the maximum", max: 3600, value: 360.06, sent: [] },
                { tag: "NaN", max: 3600, value: NaN, sent: [] },
                { tag: "infinity", max: 3600, value: Infinity, sent: [] },
                { tag: "negative", max: 3600, value: -5, sent: [] },
                { tag: "small negative", max: 3600, value: -0.04, sent: [] },
                { tag: "maximum not known yet", max: 0, value: 0, sent: [] }
            ]
        }
        function test_reported_value(row) {
            var page = makePage(row.max, 1000)
            page.speedEdit.changed(row.value)
            compare(speeds(), row.sent)
            // compare() is fuzzy for numbers: the slot takes only whole drpm.
            checkSpeedsSound(row.max)
            var sent = speeds()
            if (sent.length > 0)
                verify(1 / sent[0] > 0, "no negative zero")
        }

        function test_buttons_data() {
            return [
                { tag: "plus", button: "plusBtnHover", speed: 1000, sent: [1001] },
                { tag: "minus", button: "minusBtnHover", speed: 1000, sent: [999] },
                { tag: "plus to 0.7", button: "plusBtnHover", speed: 6, sent: [7] },
                { tag: "plus at the maximum", button: "plusBtnHover", speed: 3600, sent: [3600] },
                { tag: "minus at 0", button: "minusBtnHover", speed: 0, sent: [0] }
            ]
        }
        function test_buttons(row) {
            var page = makePage(3600, row.speed)
            mouseClick(face(page)[row.button])
            compare(speeds(), row.sent)
            checkSpeedsSound(3600)
        }

        function test_button_held_sends_a_growing_speed() {
            var page = makePage(3600, 1000)
            var f = face(page)
            mousePress(f.plusBtnHover)
            tryVerify(function () { return speeds().length >= 3 }, 5000)
            tryVerify(function () { return speeds()[speeds().length - 1] > 1000 }, 3000)
            var before = speeds().length
            mouseRelease(f.plusBtnHover)
            compare(speeds().length, before + 1, "once more on release")
            var sent = speeds()
            for (var i = 1; i < sent.length; ++i)
                verify(sent[i] >= sent[i - 1], "growing: " + sent)
            checkSpeedsSound(3600)
            wait(300)
            compare(speeds().length, before + 1, "nothing after the release")
        }

        function test_keys_data() {
            return [
                { tag: "right", key: Qt.Key_Right, sent: [1001] },
                { tag: "left", key: Qt.Key_Left, sent: [999] }
            ]
        }
        function test_keys(row) {
            var page = makePage(3600, 1000)
            page.speedEdit.forceActiveFocus()
            keyPress(row.key)
            keyRelease(row.key)
            compare(speeds(), row.sent)
        }

        function test_key_held_sends_until_released() {
            var page = makePage(3600, 1000)
            page.speedEdit.forceActiveFocus()
            keyPress(Qt.Key_Right)
            tryVerify(function () { return speeds().length >= 3 }, 5000)
            tryVerify(function () { return speeds()[speeds().length - 1] > 1000 }, 3000)
            var before = speeds().length
            keyRelease(Qt.Key_Right)
            compare(speeds().length, before + 1)
            checkSpeedsSound(3600)
            wait(300)
            compare(speeds().length, before + 1)
        }

        function test_slider_drag() {
            var page = makePage(3600, 0)
            var handle = findChild(page.speedEdit, "sliderHandle")
            mousePress(handle, 9, 9)
            mouseMove(handle, 60, 9)
            mouseMove(handle, 160, 9)
            tryVerify(function () { return speeds().length >= 2 }, 3000)
            var before = speeds().length
            mouseRelease(handle, 9, 9)
            compare(speeds().length, before + 1, "once at the end of the drag")
            var last = speeds()[speeds().length - 1]
            verify(last > 0, "dragged to " + last)
            compare(last, Math.round(face(page).displayVal * 10))
            checkSpeedsSound(3600)
        }

        // Typed texts, ended with Return: the box pulls a number into the limits, and an empty
        // text sends nothing.
        function test_typed_data() {
            return [
                { tag: "12.5", max: 3600, type: "12.5", sent: [125] },
                { tag: "above a 360 maximum", max: 3600, type: "700", sent: [3600] },
                { tag: "7000 with the largest maximum", max: 65535, type: "7000", sent: [65535] },
                { tag: "empty", max: 3600, type: "", sent: [] },
                { tag: "separator alone", max: 3600, type: ".", sent: [] },
                { tag: "a minus sign is never dropped into 5.0", max: 3600, type: "-5", sent: [] },
                { tag: "leading zeros are kept, not cut into 0", max: 3600, type: "0000050", sent: [500] },
                { tag: "leading zeros and a decimal", max: 3600, type: "0050.5", sent: [505] },
                { tag: "too many decimals are refused, not cut", max: 3600, type: "100.25", sent: [] }
            ]
        }
        function test_typed(row) {
            var page = makePage(row.max, 1000)
            var f = face(page)
            mouseClick(f.textInput)
            tryVerify(function () { return f.textInput.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeText(d(row.type))
            compare(f.textInput.text, d(row.type))
            keyClick(Qt.Key_Return)
            compare(speeds(), row.sent)
            checkSpeedsSound(row.max)
        }

        // A text that is not sent stays in the box, marked and said, until it is edited,
        // escaped or a new value comes; it never turns silently back into the pump's speed.
        function test_refused_text_says_so() {
            var page = makePage(3600, 1000)
            var f = face(page)
            var hint = findChild(f, "hintText")
            compare(hint.visible, false)
            mouseClick(f.textInput)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText(d("100.25"))
            keyClick(Qt.Key_Return)
            compare(speeds(), [])
            compare(f.textInput.text, d("100.25"))
            compare(f.refused, true)
            compare(hint.visible, true)
            compare(hint.text, "Not sent")
            compare(f.textInput.Accessible.description, "Not sent")
            // Corrected: sent, and the mark goes.
            mouseClick(f.textInput)
            compare(f.textInput.text, d("100.25"))
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            compare(f.refused, false)
            keyClick(Qt.Key_Return)
            compare(speeds(), [1002])
            compare(hint.visible, false)
            // A new value from the pump replaces a refused text.
            mouseClick(f.textInput)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText("1x")
            keyClick(Qt.Key_Return)
            compare(f.refused, true)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 1500)
            tryCompare(f.textInput, "text", d("150.0"))
            compare(f.refused, false)
            compare(speeds(), [1002])
        }

        // Only a press ends the edit: the pointer passing over the window does not.
        function test_pointer_moves_keep_the_edit() {
            var page = makePage(3600, 1000)
            var f = face(page)
            mouseClick(f.textInput)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText("30")
            mouseMove(root, 930, 5)
            mouseMove(page, page.width / 2, page.height / 2)
            mouseMove(runButton)
            wait(50)
            verify(f.textInput.activeFocus)
            compare(f.textInput.text, "30")
            compare(speeds(), [])
            keyClick(Qt.Key_Return)
            compare(speeds(), [300])
        }

        // Run takes the focus on its press: the typed speed goes to the pump before the Run.
        function test_typed_speed_goes_before_run() {
            var page = makePage(3600, 300)
            var f = face(page)
            mouseClick(f.textInput)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText("5")
            mouseClick(runButton)
            var names = PumpApplicationSpeedController.calls.map(function (c) { return c.name })
            compare(names, ["setApplicationSpeedDrpm", "setApplicationSpeedEnable"])
            compare(speeds(), [50])
            compare(f.textInput.text, d("5.0"))
        }

        // Tab walks the page's shown controls only: the read-only copy of the box that stands
        // in while the override is off is never a stop, nor a transparent pane, and the keys
        // pressed at each stop change the speed only as the shown control does.
        function test_tab_reaches_no_hidden_box() {
            var page = makePage(3600, 1000)
            var hiddenBox = findChild(page.speedEdit, "disabledControl")
            tryCompare(hiddenBox, "opacity", 0)
            elsewhere.forceActiveFocus()
            var stops = []
            for (var i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab)
                var item = root.Window.activeFocusItem
                stops.push(item)
                for (var p = item; p; p = p.parent) {
                    verify(p !== hiddenBox, "Tab stop " + i + " is in the hidden box")
                    verify(p.visible && p.opacity > 0, "Tab stop " + i + " (" + item + ") is not shown")
                }
            }
            verify(stops.indexOf(face(page).textInput) >= 0, "the shown box is a Tab stop")
        }

        // A value sent is shown until the pump reports it, so the next step starts from it, with
        // a pump answering later than the display's 200 ms return.
        function test_sent_value_held_until_reported() {
            var page = makePage(3600, 2000)
            var f = face(page)
            mouseClick(f.plusBtnHover)
            compare(speeds(), [2001])
            wait(450)
            compare(f.textInput.text, d("200.1"))
            mouseClick(f.plusBtnHover)
            compare(speeds(), [2001, 2002])
            // An older report does not take the box back.
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 2001)
            wait(300)
            compare(f.textInput.text, d("200.2"))
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 2002)
            wait(300)
            compare(f.textInput.text, d("200.2"))
            compare(findChild(f, "hintText").visible, false)
        }

        // The box learns from the Set's own outcome whether a speed was applied. A pump that
        // clamps (accepts 350.0, runs 300.0) is followed, unmarked; a refused or unanswered Set
        // shows the pump's value with "Not applied" until the pump reports the value sent; no
        // outcome at all shows the pump's value unmarked. "+" steps from what the box shows.
        function test_speed_outcome_data() {
            return [
                { tag: "accepted, clamped, reported", outcome: SetOutcome.Accepted, report: 3000, text: "300.0", hint: "",
                  plus: 3001 },
                { tag: "accepted, the pump had the clamped speed already", outcome: SetOutcome.Accepted, report: -1,
                  text: "300.0", hint: "", plus: 3001 },
                { tag: "accepted as sent", outcome: SetOutcome.Accepted, report: 3500, text: "350.0", hint: "", plus: 3501 },
                { tag: "refused", outcome: SetOutcome.Refused, report: -1, text: "300.0", hint: "Not applied", plus: 3001 },
                { tag: "not answered", outcome: SetOutcome.TimedOut, report: -1, text: "300.0", hint: "Not applied", plus: 3001 },
                { tag: "not known", outcome: SetOutcome.NotKnown, report: -1, text: "300.0", hint: "Not applied", plus: 3001 },
                { tag: "no outcome in time", outcome: "", report: -1, text: "300.0", hint: "", plus: 3001 }
            ]
        }
        function test_speed_outcome(row) {
            var page = makePage(4000, 3000)
            page.speedEdit.sentHoldMs = 400
            page.speedEdit.acceptedHoldMs = 300
            var f = face(page)
            var hint = findChild(f, "hintText")
            mouseClick(f.textInput)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText("350")
            keyClick(Qt.Key_Return)
            compare(speeds(), [3500])
            compare(f.textInput.text, d("350.0"))
            if (row.outcome !== "")
                PumpApplicationSpeedController.setFinished("pumpApplicationSpeedDrpm", row.outcome)
            if (row.report >= 0)
                PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", row.report)
            tryCompare(f.textInput, "text", d(row.text))
            wait(500)
            compare(f.textInput.text, d(row.text))
            compare(hint.visible, row.hint !== "")
            compare(hint.text, row.hint)
            mouseClick(f.plusBtnHover)
            compare(speeds(), [3500, row.plus])
            // A new value sent clears the mark.
            compare(hint.visible, false)
        }

        // Only the latest Set's outcome counts, and a mark clears when the pump reports the value sent.
        function test_not_applied_follows_the_latest_set() {
            var page = makePage(4000, 3000)
            var f = face(page)
            var hint = findChild(f, "hintText")
            mouseClick(f.plusBtnHover)
            mouseClick(f.plusBtnHover)
            compare(speeds(), [3001, 3002])
            PumpApplicationSpeedController.setFinished("pumpApplicationSpeedDrpm", SetOutcome.Refused)
            compare(hint.visible, false, "an older Set's refusal")
            PumpApplicationSpeedController.setFinished("pumpApplicationSpeedDrpm", SetOutcome.TimedOut)
            compare(hint.text, "Not applied")
            tryCompare(f.textInput, "text", d("300.0"))
            // The pump took it after all.
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 3002)
            compare(hint.visible, false)
            tryCompare(f.textInput, "text", d("300.2"))
            // Other values' outcomes are not the box's.
            PumpApplicationSpeedController.setFinished("motorDirection", SetOutcome.Refused)
            compare(hint.visible, false)
        }

        // A refused or unanswered override switch, Run/Brake or direction is said on the page; an
        // accepted one of the same clears it, and so does the pump going.
        function test_outcome_said_on_the_page_data() {
            return [
                { tag: "override refused", value: "applicationOverrideActive", outcome: SetOutcome.Refused,
                  text: "Not applied: the pump refused the override switch" },
                { tag: "override not answered", value: "applicationOverrideActive", outcome: SetOutcome.TimedOut,
                  text: "Not applied: no answer from the pump for the override switch" },
                { tag: "run refused", value: "pumpApplicationSpeedEnable", outcome: SetOutcome.Refused,
                  text: "Not applied: the pump refused Run/Brake" },
                { tag: "run not answered", value: "pumpApplicationSpeedEnable", outcome: SetOutcome.TimedOut,
                  text: "Not applied: no answer from the pump for Run/Brake" },
                { tag: "run not known", value: "pumpApplicationSpeedEnable", outcome: SetOutcome.NotKnown,
                  text: "Not applied: the pump has not reported Run/Brake" },
                { tag: "direction refused", value: "motorDirection", outcome: SetOutcome.Refused,
                  text: "Not applied: the pump refused the direction" },
                { tag: "direction not answered", value: "motorDirection", outcome: SetOutcome.TimedOut,
                  text: "Not applied: no answer from the pump for the direction" },
                { tag: "speed not known", value: "pumpApplicationSpeedDrpm", outcome: SetOutcome.NotKnown,
                  text: "Not applied: the pump has not reported the speed" },
                { tag: "speed refused: said by the box", value: "pumpApplicationSpeedDrpm", outcome: SetOutcome.Refused,
                  text: "" }
            ]
        }
        function test_outcome_said_on_the_page(row) {
            var page = makePage(3600, 1000)
            // Said on the disabled page too: an override switched on that the pump refused.
            page.enabled = false
            var said = findChild(page, "overrideOutcomeText")
            compare(said.visible, false)
            PumpApplicationSpeedController.setFinished(row.value, row.outcome)
            compare(said.visible, row.text !== "")
            if (row.text === "")
                return
            if (Qt.locale().name === "en_GB")
                compare(said.text, row.text)
            compare(said.textFormat, Text.PlainText)
            PumpApplicationSpeedController.setFinished("applicationOverrideActive" === row.value
                                                       ? "motorDirection" : "applicationOverrideActive", SetOutcome.Accepted)
            compare(said.visible, true, "another value's acceptance")
            PumpApplicationSpeedController.setFinished(row.value, SetOutcome.Accepted)
            compare(said.visible, false)
            PumpApplicationSpeedController.setFinished(row.value, row.outcome)
            compare(said.visible, true)
            PumpApplicationSpeedController.report("known", {})
            compare(said.visible, false)
            compare(findChild(page, "overrideWaitingNote").visible, true)
            compare(allCalls(), 0)
        }

        // Values the pump has not reported: a dash in the box and the limits, a word on the page,
        // and nothing typed or stepped reaches the controller.
        function test_not_known() {
            var page = makePage(3600, 1000)
            PumpApplicationSpeedController.report("known", {})
            var f = face(page)
            var said = findChild(page, "overrideWaitingNote")
            tryCompare(f.textInput, "text", "\u2014")
            verify(findChild(page, "minMaxSpeedText").text.indexOf("\u2014") > 0)
            compare(said.visible, true)
            compare(findChild(page, "overrideOutcomeText").visible, false)
            if (Qt.locale().name === "en_GB")
                compare(said.text, "Waiting for the pump's values")
            mouseClick(f.plusBtnHover)
            mouseClick(f.textInput)
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            wait(50)
            compare(speeds(), [])
            PumpApplicationSpeedController.report("known", allKnown)
            tryCompare(f.textInput, "text", d("100.0"))
            compare(said.visible, false)
        }

        // A typed speed goes to the pump when the user ends the edit anywhere in the window, as
        // Return does: never by Escape, because the window lost activation, the focus went to
        // the override switch or the box was disabled; the text then returns to the pump's value.
        function test_commit_only_by_the_user_data() {
            return [
                { tag: "Return", end: function (page) { keyClick(Qt.Key_Return) }, sent: [3000] },
                { tag: "Enter", end: function (page) { keyClick(Qt.Key_Enter) }, sent: [3000] },
                { tag: "click on the page's direction switch", end: function (page) {
                    mouseClick(page.directionSwitch) }, sent: [3000] },
                { tag: "click on the page", end: function (page) {
                    mouseClick(page, page.width - 5, page.height - 5) }, sent: [3000] },
                { tag: "click on Run beside the page", end: function (page) { mouseClick(runButton) }, sent: [3000] },
                // A press that never becomes a click ends the edit all the same, and Run is not clicked.
                { tag: "press on Run, dragged off, released elsewhere", end: function (page) {
                    mousePress(runButton)
                    mouseMove(root, 930, 5)
                    mouseRelease(root, 930, 5)
                    compare(PumpApplicationSpeedController.callsOf("setApplicationSpeedEnable").length, 0) },
                  sent: [3000] },
                { tag: "click where nothing takes the focus", end: function (page) {
                    mouseClick(root, 930, 5) }, sent: [3000] },
                { tag: "click on the override switch", end: function (page) { mouseClick(outsideButton) }, sent: [] },
                { tag: "Escape", end: function (page) { keyClick(Qt.Key_Escape) }, sent: [] },
                { tag: "Escape, then a click on the page", end: function (page) {
                    keyClick(Qt.Key_Escape); mouseClick(page, page.width - 5, page.height - 5) }, sent: [] },
                { tag: "window deactivated", end: function (page) {
                    root.otherWindow = otherProgram.createObject(null)
                    root.otherWindow.show()
                    root.otherWindow.requestActivate()
                    tryVerify(function () { return !root.Window.window.active }, 3000)
                    wait(50) }, sent: [] },
                { tag: "page disabled", end: function (page) { page.enabled = false }, sent: [] }
            ]
        }
        function test_commit_only_by_the_user(row) {
            var page = makePage(4000, 1000)
            var f = face(page)
            mouseClick(f.textInput)
            tryVerify(function () { return f.textInput.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText("300")
            row.end(page)
            compare(speeds(), row.sent)
            if (row.sent.length === 0) {
                tryCompare(f.textInput, "text", d("100.0"))
                compare(f.refused, false)
            }
            if (root.otherWindow) {
                root.otherWindow.close()
                root.otherWindow.destroy()
                root.otherWindow = null
                root.Window.window.requestActivate()
                tryVerify(function () { return root.Window.window.active }, 3000)
                // The first press after coming back sends nothing either, nor does Return.
                compare(f.textInput.text, d("100.0"))
                keyClick(Qt.Key_Return)
                mouseClick(page, page.width - 5, page.height - 5)
                compare(speeds(), row.sent)
                compare(f.textInput.text, d("100.0"))
            }
            // Nothing pending comes out later.
            elsewhere.forceActiveFocus()
            wait(50)
            compare(speeds(), row.sent)
        }

        // The switch is not checkable: it shows the direction before the click and asks for the other.
        function test_direction_data() {
            return [
                { tag: "clockwise asks for counter-clockwise", direction: 0, sent: [1] },
                { tag: "counter-clockwise asks for clockwise", direction: 1, sent: [0] }
            ]
        }
        function test_direction(row) {
            var page = makePage(3600, 1000, row.direction)
            compare(page.directionSwitch.checked, row.direction === 1)
            mouseClick(page.directionSwitch)
            compare(directions(), row.sent)
            compare(page.directionSwitch.checked, row.direction === 1, "moves only with the controller")
            compare(speeds(), [])
        }

        function test_test_faults() {
            var page = makePage(3600, 1000)
            var list = tiles(page)
            compare(list.length, 7)
            mouseClick(list[4])
            compare(faultCalls(), [4])
            compare(list[4].checked, false, "lit only once the pump confirms")
            PumpSimulatedFaultsModel.acknowledge(4)
            compare(tiles(page)[4].checked, true)
            // A second click raises the same fault again.
            mouseClick(tiles(page)[4])
            compare(faultCalls(), [4, 4])
            mouseClick(tiles(page)[0])
            compare(faultCalls(), [4, 4, 0])
            PumpSimulatedFaultsModel.report([false, false, false, false, false, false, false])
            compare(tiles(page)[4].checked, false)
            compare(speeds(), [])
            compare(directions(), [])
        }

        // Names are shown as they are, never as markup or a link.
        function test_fault_names_are_plain_text() {
            var odd = "<a href=\"http://example.invalid\">Stall</a> & <b>more</b>"
            PumpSimulatedFaultsModel.reset(["Overvoltage", odd])
            var page = makePage(3600, 1000)
            var list = tiles(page)
            compare(list.length, 2)
            var text = findChild(list[1], "faultButtonText")
            verify(text.text.indexOf("<a") < 0, text.text)
            verify(text.text.indexOf("<b>more") < 0, text.text)
            compare(text.linkAt(text.width / 2, text.height / 2), "")
            verify(text.text.indexOf("&lt;a href") >= 0, text.text)
        }

        function test_disabled_sends_nothing_data() {
            return [
                { tag: "plus", act: function (page, f) { mouseClick(f.plusBtnHover) } },
                { tag: "minus", act: function (page, f) { mouseClick(f.minusBtnHover) } },
                { tag: "plus held", act: function (page, f) {
                    mousePress(f.plusBtnHover); wait(1200); mouseRelease(f.plusBtnHover) } },
                { tag: "key", act: function (page, f) {
                    page.speedEdit.forceActiveFocus(); keyPress(Qt.Key_Right); keyRelease(Qt.Key_Right) } },
                { tag: "key held", act: function (page, f) {
                    page.speedEdit.forceActiveFocus(); keyPress(Qt.Key_Right); wait(900); keyRelease(Qt.Key_Right) } },
                { tag: "drag", act: function (page, f) {
                    var handle = findChild(page.speedEdit, "sliderHandle")
                    mousePress(handle, 9, 9); mouseMove(handle, 60, 9); mouseMove(handle, 160, 9)
                    wait(300); mouseRelease(handle, 9, 9) } },
                { tag: "typing", act: function (page, f) {
                    mouseClick(f.textInput); typeText("25"); keyClick(Qt.Key_Return); elsewhere.forceActiveFocus() } },
                { tag: "direction", act: function (page, f) { mouseClick(page.directionSwitch) } },
                { tag: "fault tile", act: function (page, f) { mouseClick(tiles(page)[2]) } }
            ]
        }
        function test_disabled_sends_nothing(row) {
            var page = makePage(3600, 1000)
            page.enabled = false
            compare(page.speedEdit.enabled, false)
            compare(page.directionSwitch.enabled, false)
            compare(findChild(page, "overrideFaultList").enabled, false)
            row.act(page, face(page))
            wait(300)
            compare(allCalls(), 0)
            // The shown speed and direction still follow the pump.
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 2000)
            PumpApplicationSpeedController.report("motorDirection", 1)
            tryCompare(findChild(page.speedEdit, "disabledControl"), "userInputText", d("200.0"))
            compare(page.directionSwitch.checked, true)
        }

        // Enabled again, the same page sends.
        function test_enabled_again() {
            var page = makePage(3600, 1000)
            page.enabled = false
            mouseClick(face(page).plusBtnHover)
            compare(allCalls(), 0)
            page.enabled = true
            tryVerify(function () { return face(page).plusBtnHover.enabled })
            mouseClick(face(page).plusBtnHover)
            compare(speeds(), [1001])
        }
    }
}
