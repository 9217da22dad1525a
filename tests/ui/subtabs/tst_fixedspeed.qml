import QtQuick
import QtQuick.Controls
import QtTest
import contents
import cpp.PumpSpeedRangeController 1.0

// The fixed-speed page: what it shows and what Apply sends, as steps against a fresh page.
Item {
    id: root
    width: 960
    height: 540

    FocusScope {
        id: elsewhere
        width: 10
        height: 10
    }

    Component {
        id: pageComponent
        FixedSpeed {
            y: 20
            width: 600
            height: 300
        }
    }

    TestCase {
        name: "FixedSpeed"
        when: windowShown

        // "12.5" with the locale's decimal separator.
        function d(text) {
            return text.replace(".", Qt.locale().decimalPoint)
        }

        function report(lower, upper, speed) {
            PumpSpeedRangeController.report("enableLineLowerLimitDrpm", lower)
            PumpSpeedRangeController.report("enableLineUpperLimitDrpm", upper)
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", speed)
            reportKnown(["enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm", "enableLineTargetSpeedDrpm"])
        }

        function reportKnown(names) {
            var known = {}
            for (var i = 0; i < names.length; ++i)
                known[names[i]] = true
            PumpSpeedRangeController.report("known", known)
        }

        function init() {
            failOnWarning(/Binding loop/)
            report(0, 0, 0)
            PumpSpeedRangeController.clearCalls()
            elsewhere.forceActiveFocus()
        }

        function sent() {
            return PumpSpeedRangeController.callsOf("setEnableLineSpeedDrpm").map(function (c) { return c.args[0] })
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function makePage(lower, upper, speed) {
            report(lower, upper, speed)
            var page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            page.editMode = true
            return page
        }

        // Click into the box, replace its text by typing, leave it.
        function edit(page, text) {
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeText(text)
            elsewhere.forceActiveFocus()
        }

        function test_shows_without_cutting_data() {
            return [
                { tag: "limits of 0 reported", limits: [0, 0], speed: 0, text: "0.0", minMax: "Min. 0.0 Max. 0.0" },
                { tag: "below 1000", limits: [30, 4000], speed: 1235, text: "123.5", minMax: "Min. 3.0 Max. 400.0" },
                { tag: "above 1000", limits: [0, 40000], speed: 12345, text: "1234.5",
                  minMax: "Min. 0.0 Max. 4000.0" },
                { tag: "seven characters", limits: [0, 100000], speed: 100000, text: "10000.0",
                  minMax: "Min. 0.0 Max. 10000.0" },
                { tag: "speed above unknown limits", limits: [0, 0], speed: 100000, text: "10000.0",
                  minMax: "Min. 0.0 Max. 0.0" }
            ]
        }
        function test_shows_without_cutting(row) {
            var page = makePage(row.limits[0], row.limits[1], row.speed)
            compare(page.speedEdit.userInputText, d(row.text))
            var minMax = row.minMax.replace(/([0-9])\.([0-9])( |$)/g, "$1" + Qt.locale().decimalPoint + "$2$3")
            compare(findChild(page, "minMaxFixedSpeedText").text, minMax)
            // Apply with nothing edited sends nothing, whatever the length of the number.
            page.apply()
            compare(sent(), [])
            compare(page.speedEdit.userInputText, d(row.text))
        }

        // Until the pump reports the speed and its limits, the page shows dashes (the numbers the
        // controller holds are not this pump's) and sends nothing, whatever is typed.
        function test_not_reported_data() {
            var dashes = "Min. — Max. —"
            return [
                { tag: "nothing", known: [], text: "—", minMax: dashes },
                { tag: "limits only", known: ["enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"],
                  text: "—", minMax: "Min. 3.0 Max. 400.0" },
                { tag: "speed and one limit", known: ["enableLineTargetSpeedDrpm", "enableLineUpperLimitDrpm"],
                  text: "100.0", minMax: dashes }
            ]
        }
        function test_not_reported(row) {
            var page = makePage(30, 4000, 1000)
            reportKnown(row.known)
            compare(page.valuesKnown, false)
            compare(page.speedEdit.userInputText, d(row.text))
            var minMax = row.minMax.replace(/([0-9])\.([0-9])( |$)/g, "$1" + Qt.locale().decimalPoint + "$2$3")
            compare(findChild(page, "minMaxFixedSpeedText").text, minMax)
            edit(page, d("250.5"))
            page.apply()
            page.speedEdit.saveFunction()
            compare(sent(), [])
        }

        function test_speed_arriving_after_limits() {
            // The speed text and the box's length change together; the text is never left cut.
            var page = makePage(0, 0, 0)
            report(0, 0, 100000)
            compare(page.speedEdit.userInputText, d("10000.0"))
            report(0, 100000, 100000)
            compare(page.speedEdit.userInputText, d("10000.0"))
            page.apply()
            compare(sent(), [])
        }

        function test_apply_data() {
            return [
                { tag: "typed 1234.5", limits: [0, 40000], speed: 1000, type: "1234.5", sent: [12345] },
                { tag: "typed 12.5", limits: [30, 4000], speed: 1000, type: "12.5", sent: [125] },
                { tag: "typed 12.3", limits: [30, 4000], speed: 1000, type: "12.3", sent: [123] },
                { tag: "same value typed", limits: [0, 40000], speed: 12345, type: "1234.5", sent: [] },
                { tag: "same value with a leading zero", limits: [0, 40000], speed: 1235, type: "0123.5", sent: [] },
                { tag: "above the top goes to the top", limits: [30, 4000], speed: 1000, type: "5000", sent: [4000] },
                { tag: "below the bottom goes to the bottom", limits: [30, 4000], speed: 1000, type: "1", sent: [30] },
                { tag: "empty with limits unknown", limits: [0, 0], speed: 0, type: "", sent: [] },
                { tag: "unreadable with limits unknown", limits: [0, 0], speed: 0, type: "-", sent: [] },
                { tag: "rejected with limits unknown", limits: [0, 0], speed: 0, type: "50", sent: [] },
                { tag: "negative within negative limits", limits: [-100, 4000], speed: 1000, type: "-5", sent: [] }
            ]
        }
        function test_apply(row) {
            var page = makePage(row.limits[0], row.limits[1], row.speed)
            edit(page, d(row.type))
            page.apply()
            compare(sent(), row.sent)
            // The box shows the pump's value again until the pump reports the new one.
            compare(page.speedEdit.userInputText,
                    d((row.speed / 10).toFixed(1)))
        }

        function test_texts_set_from_outside_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "unreadable", text: "abc" },
                { tag: "sign alone", text: "-" },
                { tag: "negative", text: "-12.5" },
                { tag: "above the top", text: "500.0" },
                { tag: "two decimals", text: "12.25" }
            ]
        }
        function test_texts_set_from_outside(row) {
            // While the box holds the focus it pulls no text to a limit: a text the validator
            // rejects must still never reach the pump.
            var page = makePage(30, 4000, 1000)
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            page.speedEdit.userInputText = d(row.text)
            compare(page.speedEdit.acceptableInput, false)
            page.speedEdit.saveFunction()
            page.apply()
            compare(sent(), [])
        }

        function test_cancel_sends_nothing() {
            var page = makePage(30, 4000, 1000)
            edit(page, d("250.5"))
            compare(page.speedEdit.userInputText, d("250.5"))
            page.cancel()
            compare(sent(), [])
            compare(page.speedEdit.userInputText, d("100.0"))
        }

        function test_view_mode_takes_no_input() {
            var page = makePage(30, 4000, 1000)
            page.editMode = false
            mouseClick(page.speedEdit)
            typeText("9")
            compare(page.speedEdit.inputTextBox.activeFocus, false)
            compare(page.speedEdit.userInputText, d("100.0"))
            page.apply()
            compare(sent(), [])
        }

        function test_tool_tip_follows_the_text() {
            var page = makePage(30, 4000, 1000)
            compare(page.speedEdit.ToolTip.visible, false)
            compare(page.speedEdit.ToolTip.text, qsTr("Speed must be within min/max values"))
            mouseClick(page.speedEdit)
            keyClick(Qt.Key_Delete)
            compare(page.speedEdit.ToolTip.visible, true)
            typeText(d("50.5"))
            compare(page.speedEdit.ToolTip.visible, false)
        }

        // The tip follows the pump's report, not the box's text: the dash of a speed not reported
        // has nothing to correct; a dash over a reported speed is no speed and says so.
        function test_tool_tip_follows_the_report_data() {
            var limits = ["enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"]
            return [
                { tag: "speed not reported", known: limits, text: null, tip: false },
                { tag: "dash over a reported speed", known: limits.concat(["enableLineTargetSpeedDrpm"]),
                  text: "\u2014", tip: true }
            ]
        }
        function test_tool_tip_follows_the_report(row) {
            var page = makePage(30, 4000, 1000)
            reportKnown(row.known)
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            if (row.text !== null)
                page.speedEdit.userInputText = row.text
            compare(page.speedEdit.userInputText, "\u2014")
            compare(page.speedEdit.acceptableInput, false)
            compare(page.speedEdit.ToolTip.visible, row.tip)
        }

        // The tip belongs to the box being edited: not over a value the box was given in view
        // mode (a pump whose limits lag behind), nor once the box is left.
        function test_tool_tip_only_while_edited() {
            var page = makePage(30, 4000, 1000)
            page.editMode = false
            page.speedEdit.userInputText = "abc"
            compare(page.speedEdit.acceptableInput, false)
            compare(page.speedEdit.ToolTip.visible, false)
            page.editMode = true
            compare(page.speedEdit.ToolTip.visible, false)
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            page.speedEdit.userInputText = "abc"
            tryCompare(page.speedEdit.ToolTip, "visible", true)
            elsewhere.forceActiveFocus()
            tryCompare(page.speedEdit.ToolTip, "visible", false)
        }

        function test_follows_the_pump_in_view_mode() {
            var page = makePage(30, 4000, 1000)
            page.editMode = false
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 2345)
            compare(page.speedEdit.userInputText, d("234.5"))
        }
    }
}
