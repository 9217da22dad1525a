import QtQuick
import QtTest
import RERar

// SliderCombo: stepping, the repeat rate, saving and the cases where a repeat
// must end without its release. Times are real; margins are wide.
Item {
    id: root
    width: 600
    height: 300

    FocusScope {
        id: elsewhere
        width: 10
        height: 10
    }

    Component {
        id: comboComponent
        SliderCombo {
            x: 20
            y: 40
            width: 400
            decimalPlaces: 1
            unit: "RPM"
            minValue: 0
            maxValue: 320
            valueFromModel: 100
        }
    }

    Component {
        id: otherWindow
        Window {
            width: 100
            height: 100
        }
    }

    TestCase {
        id: testCase
        name: "SliderCombo"
        when: windowShown

        property var saves: []
        property real startTime: 0

        function d(text) {
            return text.replace(".", Qt.locale().decimalPoint)
        }

        function init() {
            failOnWarning(/Binding loop/)
            failOnWarning(/Error|TypeError|ReferenceError|Invalid format/)
            saves = []
            elsewhere.forceActiveFocus()
        }

        function make(props) {
            var combo = createTemporaryObject(comboComponent, root, props || {})
            verify(combo !== null)
            combo.changed.connect(function (v) {
                testCase.saves.push({ value: v, at: Date.now() - testCase.startTime })
            })
            return combo
        }

        function face(combo) {
            var f = findChild(combo, "sliderComboUI")
            verify(f !== null)
            return f
        }

        function savedValues() {
            return saves.map(function (s) { return s.value })
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function checkAllFiniteAndInRange(combo) {
            for (var i = 0; i < saves.length; ++i) {
                verify(isFinite(saves[i].value), "changed carried " + saves[i].value)
                verify(saves[i].value >= combo.minValue && saves[i].value <= combo.maxValue,
                       "changed carried " + saves[i].value + " outside the limits")
            }
        }

        // A value that is not a whole number of tenths only lasts while the
        // handle cannot write it back (here: held in a drag that has not moved
        // since); stepping from it still lands on tenths.
        function test_stepping_data() {
            return [
                { tag: "319.9 up to the maximum", from: 319.9, up: true, expect: 320 },
                { tag: "at the maximum nothing", from: 320, up: true, expect: 320 },
                { tag: "12.25 up lands on tenths", from: 12.25, up: true, expect: 12.4, held: true },
                { tag: "12.25 down lands on tenths", from: 12.25, up: false, expect: 12.2, held: true },
                { tag: "319.95 up passes the maximum: dropped", from: 319.95, up: true, expect: 319.95, held: true },
                { tag: "0.1 down to the minimum", from: 0.1, up: false, expect: 0 },
                { tag: "at the minimum nothing", from: 0, up: false, expect: 0 },
                { tag: "0.05 down gives 0, not -0", from: 0.05, up: false, expect: 0, held: true },
                { tag: "100 up", from: 100, up: true, expect: 100.1 },
                { tag: "disabled: nothing", from: 100, up: true, expect: 100, enabled: false }
            ]
        }

        function test_stepping(data) {
            var props = { valueFromModel: data.from }
            if (data.enabled !== undefined)
                props.enabled = data.enabled
            var combo = make(props)
            var f = face(combo)
            var handle = findChild(combo, "sliderHandle")
            if (data.held) {
                mousePress(handle, 9, 9)
                mouseMove(handle, 40, 9)
                mouseMove(handle, 45, 9)
                tryVerify(function () { return handle.children[0].drag.active })
                f.displayVal = data.from
            }
            compare(f.displayVal, data.from)
            if (data.up)
                combo.valueIncrement()
            else
                combo.valueDecrement()
            compare(f.displayVal, data.expect)
            verify(1 / f.displayVal !== -Infinity, "no negative zero")
            if (data.held) {
                mouseRelease(handle, 9, 9)
                return
            }
            compare(saves.length, 0, "stepping alone does not save")
        }

        function test_many_steps_stay_on_tenths() {
            var combo = make({ valueFromModel: 0 })
            var f = face(combo)
            for (var i = 0; i < 30; ++i)
                combo.valueIncrement()
            compare(f.displayVal, 3)
            compare(f.textInput.text, d("3.0"))
            for (i = 0; i < 7; ++i)
                combo.valueDecrement()
            compare(f.displayVal, 2.3)
        }

        function test_rate_table_data() {
            return [
                { tag: "500", rate: 500, next: 400 }, { tag: "301", rate: 301, next: 201 },
                { tag: "300", rate: 300, next: 250 }, { tag: "201", rate: 201, next: 151 },
                { tag: "200", rate: 200, next: 175 }, { tag: "101", rate: 101, next: 76 },
                { tag: "100", rate: 100, next: 95 }, { tag: "51", rate: 51, next: 46 },
                { tag: "50", rate: 50, next: 49 }, { tag: "3", rate: 3, next: 2 },
                { tag: "2", rate: 2, next: 2 }, { tag: "1", rate: 1, next: 1 }
            ]
        }

        function test_rate_table(data) {
            var combo = make()
            compare(combo.reducedRate(data.rate), data.next)
            combo.rateOfChange = data.rate
            combo.scrollRateDecrease()
            compare(combo.rateOfChange, data.next)
        }

        function test_rate_sequence() {
            var combo = make()
            var rate = 500, total = 0, intervals = []
            for (var i = 0; i < 66; ++i) {
                intervals.push(rate)
                total += rate
                rate = combo.reducedRate(rate)
            }
            compare(intervals.slice(0, 10), [500, 400, 300, 250, 200, 175, 150, 125, 100, 95])
            compare(total, 4147)
            for (i = 0; i < 600; ++i)
                rate = combo.reducedRate(rate)
            compare(rate, 2)
        }

        // A click sends once; the value sent stays on screen until the model reports it (past
        // the 200 ms return), so the next click steps from it; a model that never reports it
        // is shown again after the hold, marked only when the owner says the Set failed.
        function test_click_saves_once_and_holds_the_value_until_reported() {
            var combo = make()
            var f = face(combo)
            mouseClick(f.plusBtnHover)
            compare(savedValues(), [100.1])
            wait(400)
            compare(f.displayVal, 100.1)
            mouseClick(f.plusBtnHover)
            compare(savedValues(), [100.1, 100.2])
            // an older report does not take the display back
            combo.valueFromModel = 100.1
            wait(400)
            compare(f.displayVal, 100.2)
            combo.valueFromModel = 100.2
            wait(400)
            compare(f.displayVal, 100.2)
            verify(f.textInput.text === d("100.2"))
            compare(f.notice, "")

            combo.sentHoldMs = 300
            mouseClick(f.minusBtnHover)
            compare(savedValues(), [100.1, 100.2, 100.1])
            compare(f.displayVal, 100.1)
            tryCompare(f, "displayVal", 100.2, 2000)
            compare(f.notice, "", "no outcome: nothing known of it")
            combo.sentOutcome(false)
            compare(f.notice, "Not applied")
            wait(400)
            compare(saves.length, 3)

            // An answer lost after the pump reported the value sent: nothing to mark.
            mouseClick(f.plusBtnHover)
            compare(savedValues(), [100.1, 100.2, 100.1, 100.3])
            combo.valueFromModel = 100.3
            combo.sentOutcome(false)
            compare(f.notice, "")
            compare(f.displayVal, 100.3)
        }

        // One real hold of the Right key: first save at about 600 ms, then about
        // every 100 ms, one more at the release and nothing after it.
        function test_key_hold_sequence() {
            var combo = make()
            var f = face(combo)
            combo.forceActiveFocus()
            startTime = Date.now()
            keyPress(Qt.Key_Right)
            tryVerify(function () { return saves.length >= 8 }, 5000)
            var first = saves[0].at
            verify(first >= 450 && first <= 2000, "first save at " + first + " ms")
            var gaps = []
            for (var i = 1; i < saves.length; ++i)
                gaps.push(saves[i].at - saves[i - 1].at)
            var mean = (saves[saves.length - 1].at - first) / (saves.length - 1)
            verify(mean >= 60 && mean <= 300, "saves every " + mean + " ms: " + gaps)
            // the first repeated step comes 500 ms after the repeat starts
            tryVerify(function () { return f.displayVal > 100 }, 3000)
            var before = saves.length
            keyRelease(Qt.Key_Right)
            compare(saves.length, before + 1, "one save at the release")
            var last = saves[saves.length - 1].value
            verify(last > 100 && last <= 101, "held value " + last)
            wait(500)
            compare(saves.length, before + 1, "nothing after the release")
        }

        function test_key_released_early_steps_once() {
            var combo = make()
            combo.forceActiveFocus()
            keyPress(Qt.Key_Left)
            keyRelease(Qt.Key_Left)
            compare(savedValues(), [99.9])
            wait(700)
            compare(saves.length, 1)
        }

        function test_button_hold_sequence() {
            var combo = make()
            var f = face(combo)
            startTime = Date.now()
            mousePress(f.plusBtnHover)
            tryVerify(function () { return saves.length >= 3 }, 5000)
            verify(saves[0].at >= 600, "first save after the press-and-hold moment, at " + saves[0].at)
            tryVerify(function () { return f.displayVal > 100 }, 3000)
            var before = saves.length
            mouseRelease(f.plusBtnHover)
            compare(saves.length, before + 1, "one save at the release, no click")
            wait(500)
            compare(saves.length, before + 1)
        }

        // Each way a held key or button can lose its release: after it, no
        // further changed.
        function test_repeat_stops_data() {
            return [
                { tag: "key, disabled while held", key: true, stop: "disable" },
                { tag: "key, focus lost", key: true, stop: "blur" },
                { tag: "key, window deactivated", key: true, stop: "deactivate" },
                { tag: "key, item destroyed", key: true, stop: "destroy" },
                { tag: "key, item taken out of its window", key: true, stop: "unparent" },
                { tag: "key before its repeat starts, disabled", key: true, stop: "disable", early: true },
                { tag: "key before its repeat starts, focus lost", key: true, stop: "blur", early: true },
                { tag: "button, disabled while held", key: false, stop: "disable" },
                { tag: "button, press cancelled", key: false, stop: "cancel" },
                { tag: "button, window deactivated", key: false, stop: "deactivate" },
                { tag: "button, focus lost", key: false, stop: "blur" },
                { tag: "button, item destroyed", key: false, stop: "destroy" },
                { tag: "button, item taken out of its window", key: false, stop: "unparent" }
            ]
        }

        function test_repeat_stops(data) {
            var combo = make()
            var f = face(combo)
            var button = f.plusBtnHover
            if (data.key) {
                combo.forceActiveFocus()
                keyPress(Qt.Key_Right)
            } else {
                mousePress(button)
            }
            if (data.early)
                wait(100)
            else
                tryVerify(function () { return saves.length >= 2 }, 5000)

            var extra = null
            if (data.stop === "disable") {
                combo.enabled = false
            } else if (data.stop === "blur") {
                elsewhere.forceActiveFocus()
            } else if (data.stop === "cancel") {
                button.visible = false
            } else if (data.stop === "deactivate") {
                // no parent: a transient child would keep the test window active
                extra = otherWindow.createObject(null)
                extra.show()
                extra.requestActivate()
                tryVerify(function () { return !combo.windowActive }, 3000, "the test window lost activation")
            } else if (data.stop === "unparent") {
                combo.parent = null
            } else if (data.stop === "destroy") {
                // The item lives until its deletion and may save until then: with the next
                // periodic save an hour away, nothing comes from its deletion nor after it.
                combo.speedValueUpdateRate = 3600000
                var before = saves.length
                var gone = false
                var watch = Qt.createQmlObject("import QtQml; QtObject { signal gone(); Component.onDestruction: gone() }",
                                               combo)
                watch.gone.connect(function () { gone = true })
                combo.destroy()
                tryVerify(function () { return gone }, 3000, "the item was deleted")
                compare(saves.length, before, "no changed at the deletion")
            }
            var count = saves.length
            wait(1200)
            compare(saves.length, count, "no changed after the repeat was stopped")

            if (extra !== null) {
                extra.close()
                extra.destroy()
                root.Window.window.requestActivate()
                tryVerify(function () { return root.Window.active }, 3000)
            }
            if (data.stop === "destroy")
                return
            if (data.stop === "unparent")
                combo.parent = root
            // The release that comes late (or to another item) saves nothing either.
            if (data.key)
                keyRelease(Qt.Key_Right)
            else
                mouseRelease(button)
            wait(300)
            compare(saves.length, count, "a late release saves nothing")
            if (data.stop === "disable") {
                combo.enabled = true
                wait(700)
                compare(saves.length, count, "enabling again starts nothing")
            }
        }

        function test_drag_saves_periodically_and_once_at_release() {
            var combo = make({ valueFromModel: 0 })
            var f = face(combo)
            var handle = findChild(combo, "sliderHandle")
            mousePress(handle, 9, 9)
            mouseMove(handle, 60, 9)
            mouseMove(handle, 120, 9)
            tryVerify(function () { return saves.length >= 3 }, 3000)
            var before = saves.length
            mouseRelease(handle, 9, 9)
            compare(saves.length, before + 1)
            var last = saves[saves.length - 1].value
            verify(last > 0 && last <= 320)
            compare(Math.round(last * 10) / 10, last, "a multiple of 0.1")
            compare(handle.x, handle.convertValToXPos(last))
            wait(400)
            compare(saves.length, before + 1)
            checkAllFiniteAndInRange(combo)
        }

        function test_drag_ended_by_disabling_saves_nothing() {
            var combo = make({ valueFromModel: 0 })
            var handle = findChild(combo, "sliderHandle")
            mousePress(handle, 9, 9)
            mouseMove(handle, 60, 9)
            mouseMove(handle, 120, 9)
            tryVerify(function () { return saves.length >= 2 }, 3000)
            combo.enabled = false
            var count = saves.length
            wait(500)
            mouseRelease(handle, 9, 9)
            wait(200)
            compare(saves.length, count)
        }

        function test_drag_saves_stop_when_the_window_loses_activation() {
            var combo = make({ valueFromModel: 0 })
            var handle = findChild(combo, "sliderHandle")
            mousePress(handle, 9, 9)
            mouseMove(handle, 60, 9)
            mouseMove(handle, 120, 9)
            tryVerify(function () { return saves.length >= 2 }, 3000)
            var extra = otherWindow.createObject(null)
            extra.show()
            extra.requestActivate()
            tryVerify(function () { return !combo.windowActive }, 3000)
            var count = saves.length
            wait(500)
            compare(saves.length, count, "no periodic saves without the window")
            extra.close()
            extra.destroy()
            root.Window.window.requestActivate()
            tryVerify(function () { return root.Window.active }, 3000)
            mouseRelease(handle, 9, 9)
        }

        function test_window_size_scales_the_spacing_and_keeps_the_value() {
            var combo = make({ valueFromModel: 123.4 })
            var f = face(combo)
            var window = root.Window.window
            var oldWidth = window.width, oldHeight = window.height
            compare(combo.implicitHeight, 32 + 21 + 4 + 21)
            var handle = findChild(combo, "sliderHandle")
            var oldX = handle.x
            window.height = 1080
            tryCompare(combo, "implicitHeight", 32 + 42 + 4 + 42)
            combo.width = 800
            verify(handle.x > oldX)
            compare(f.displayVal, 123.4)
            compare(saves.length, 0)
            window.width = oldWidth
            window.height = oldHeight
        }

        // Limits 0 and 0, as at start before the pump's maximum is known.
        function test_zero_range_writes_no_nan() {
            var combo = make({ maxValue: 0, valueFromModel: 0 })
            var f = face(combo)
            var handle = findChild(combo, "sliderHandle")
            compare(handle.x, 0)
            compare(f.textInput.text, d("0.0"))
            compare(findChild(combo, "disabledControl").textValueFromModel, d("0.0"))
            mouseClick(f.plusBtnHover)
            mouseClick(f.minusBtnHover)
            combo.forceActiveFocus()
            keyPress(Qt.Key_Right)
            keyRelease(Qt.Key_Right)
            verify(isFinite(f.displayVal))
            verify(f.textInput.text.indexOf("NaN") < 0)
            checkAllFiniteAndInRange(combo)
            // a model value above a maximum that is not known yet is shown but never sent
            saves = []
            combo.valueFromModel = 5
            tryCompare(f, "displayVal", 5, 2000)
            compare(handle.x, 0)
            mouseClick(f.plusBtnHover)
            compare(saves.length, 0)
            // the maximum arrives: the handle finds its place
            combo.maxValue = 320
            verify(handle.x > 0)
            compare(f.displayVal, 5)
        }

        function test_empty_range_saves_nothing() {
            var combo = make({ minValue: 10, maxValue: 5, valueFromModel: 7 })
            var f = face(combo)
            compare(findChild(combo, "sliderHandle").x, 0)
            mouseClick(f.plusBtnHover)
            mouseClick(f.minusBtnHover)
            mouseClick(f.textInput)
            typeText("8")
            keyClick(Qt.Key_Return)
            compare(saves.length, 0)
            // Not sent, and said so: the text stays, marked.
            compare(f.textInput.text, "8")
            compare(f.refused, true)
        }

        function test_commit_data() {
            return [
                { tag: "within limits", typed: "123.4", text: "123.4", saved: [123.4] },
                { tag: "above the maximum", typed: "999", text: "320.0", saved: [320] },
                { tag: "below the minimum", typed: "2", min: 5, text: "5.0", saved: [5] },
                { tag: "empty returns to the previous value", typed: "", text: "100.0", saved: [] },
                { tag: "a lone decimal point", write: ".", text: ".", saved: [], refused: true },
                { tag: "a lone comma", write: ",", text: ",", saved: [], refused: true },
                { tag: "a lone minus", write: "-", text: "-", saved: [], refused: true },
                { tag: "a lone plus", write: "+", text: "+", saved: [], refused: true },
                { tag: "1e", write: "1e", text: "1e", saved: [], refused: true },
                { tag: "thousands", typed: "1999.9", max: 2000, text: "1999.9", saved: [1999.9] },
                { tag: "thousands clamped", typed: "3000", max: 2000, text: "2000.0", saved: [2000] },
                { tag: "no decimal places: a point is never dropped into 125", typed: "12.5", places: 0, text: "12.5",
                  saved: [], refused: true },
                { tag: "leading zeros are never cut", typed: "0000050", text: "50.0", saved: [50] },
                { tag: "more decimals than the box takes", typed: "100.25", text: "100.25", saved: [], refused: true }
            ]
        }

        function test_commit(data) {
            var props = {}
            if (data.min !== undefined) props.minValue = data.min
            if (data.max !== undefined) props.maxValue = data.max
            if (data.places !== undefined) props.decimalPlaces = data.places
            var combo = make(props)
            var f = face(combo)
            mouseClick(f.textInput)
            verify(f.textInput.activeFocus)
            compare(f.textInput.selectedText, f.textInput.text)
            if (data.write !== undefined)
                f.textInput.text = data.write
            else if (data.typed === "")
                keyClick(Qt.Key_Delete)
            else
                typeText(d(data.typed))
            keyClick(Qt.Key_Return)
            verify(!f.textInput.activeFocus)
            compare(f.textInput.text, data.write !== undefined ? data.text : d(data.text))
            compare(f.refused, data.refused === true)
            compare(savedValues(), data.saved)
            checkAllFiniteAndInRange(combo)
        }

        function test_unit_hidden_while_typing() {
            var combo = make()
            var f = face(combo)
            var unitText = null
            var row = f.textInput.parent
            for (var i = 0; i < row.children.length; ++i)
                if (row.children[i] !== f.textInput)
                    unitText = row.children[i]
            verify(unitText.visible)
            mouseClick(f.textInput)
            verify(!unitText.visible)
            keyClick(Qt.Key_Return)
            verify(unitText.visible)
        }

        function test_typed_value_is_committed_before_the_button_steps() {
            var combo = make()
            var f = face(combo)
            mouseClick(f.textInput)
            typeText(d("12.3"))
            mouseClick(f.plusBtnHover)
            compare(savedValues(), [12.3, 12.4])
        }

        function test_value_off_the_tenths_is_shown_on_them() {
            var combo = make({ valueFromModel: 12.34 })
            var f = face(combo)
            compare(f.displayVal, 12.3)
            compare(f.textInput.text, d("12.3"))
        }

        function test_disabled_combo_ignores_keys_and_buttons() {
            var combo = make({ enabled: false })
            var f = face(combo)
            combo.forceActiveFocus()
            keyPress(Qt.Key_Right)
            keyRelease(Qt.Key_Right)
            keyPress(Qt.Key_Left)
            wait(700)
            keyRelease(Qt.Key_Left)
            mouseClick(f.plusBtnHover)
            compare(saves.length, 0)
            compare(f.displayVal, 100)
            var box = findChild(combo, "disabledControl")
            compare(box.opacity, 1)
            compare(box.textValueFromModel, d("100.0"))
            compare(box.unit, "RPM")
            compare(combo.implicitWidth, box.implicitWidth)
            // enabling cross-fades to the slider face
            combo.enabled = true
            verify(box.opacity > 0)
            tryCompare(box, "opacity", 0)
        }

        function test_arrow_keys_move_the_cursor_while_typing() {
            var combo = make()
            var f = face(combo)
            mouseClick(f.textInput)
            keyPress(Qt.Key_Left)
            keyRelease(Qt.Key_Left)
            keyPress(Qt.Key_Right)
            wait(700)
            keyRelease(Qt.Key_Right)
            compare(saves.length, 0)
            compare(f.displayVal, 100)
        }
    }
}
