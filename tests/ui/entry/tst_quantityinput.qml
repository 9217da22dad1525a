import QtQuick
import QtTest
import OVConstants
import RERar

// QuantityInput's value protocol, as event sequences run against a fresh box.
Item {
    id: root
    width: 400
    height: 200

    // Somewhere for the focus to go when the box is left.
    FocusScope {
        id: elsewhere
        width: 10
        height: 10
    }

    Component {
        id: doubleBox
        QuantityInput {
            y: 50
            unit: "RPM"
            validator: DoubleValidator {
                bottom: 10
                top: 100
                decimals: 1
                notation: DoubleValidator.StandardNotation
            }
        }
    }

    Component {
        id: intBox
        QuantityInput {
            y: 50
            unit: "RPM/s"
            validator: IntValidator {
                bottom: 1
                top: 500
            }
        }
    }

    Component {
        id: regExpBox
        QuantityInput {
            y: 50
            unit: "IP"
            validator: RegularExpressionValidator {
                regularExpression: /[0-9]{3}/
            }
        }
    }

    Component {
        id: plainBox
        QuantityInput {
            y: 50
            unit: "x"
        }
    }

    TestCase {
        id: testCase
        name: "QuantityInput"
        when: windowShown

        // "12.5" written with the locale's decimal separator.
        function d(text) {
            return text.replace(".", Qt.locale().decimalPoint)
        }

        function init() {
            failOnWarning(/Binding loop/)
            failOnWarning(/Error|TypeError|ReferenceError|Invalid format/)
            elsewhere.forceActiveFocus()
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Runs steps against a new box; returns the box and the texts saved.
        function run(component, props, steps) {
            var box = createTemporaryObject(component, root, props)
            verify(box !== null)
            var saved = []
            box.saveFunction = function () { saved.push(box.userInputText) }
            for (var i = 0; i < steps.length; ++i) {
                var step = steps[i]
                var what = step[0]
                if (what === "model")
                    box.textValueFromModel = step[1]
                else if (what === "focus")
                    mouseClick(box)
                else if (what === "tab")
                    box.forceActiveFocus(Qt.TabFocusReason)
                else if (what === "blur")
                    elsewhere.forceActiveFocus()
                else if (what === "type")
                    typeText(step[1])
                else if (what === "write")
                    box.userInputText = step[1]
                else if (what === "erase")
                    keyClick(Qt.Key_Delete)
                else if (what === "escape")
                    keyClick(Qt.Key_Escape)
                else if (what === "save")
                    box.save()
                else if (what === "cancel")
                    box.cancel()
                else if (what === "setValue")
                    box.setValue(step[1])
                else if (what === "increment")
                    box.increment()
                else if (what === "decrement")
                    box.decrement()
                else if (what === "top")
                    box.validator.top = step[1]
                else if (what === "bottom")
                    box.validator.bottom = step[1]
                else if (what === "text")
                    compare(box.userInputText, step[1], "text after step " + i)
                else if (what === "saved")
                    compare(saved, step[1], "texts saved after step " + i)
                else if (what === "acceptable")
                    compare(box.acceptableInput, step[1], "acceptableInput after step " + i)
                else if (what === "focused")
                    compare(box.inputTextBox.activeFocus, step[1], "text focus after step " + i)
                else if (what === "state")
                    compare(box.state, step[1], "state after step " + i)
                else
                    fail("unknown step " + what)
            }
            return { box: box, saved: saved }
        }

        function test_protocol_data() {
            return [
                { tag: "start shows the model text", steps: [
                    ["text", d("50.0")], ["acceptable", true], ["state", "default"], ["saved", []] ] },
                { tag: "model change while focused replaces the edit and keeps the focus", steps: [
                    ["focus"], ["type", d("77.7")], ["text", d("77.7")], ["model", d("20.0")],
                    ["text", d("20.0")], ["focused", true], ["blur"], ["text", d("20.0")], ["saved", []] ] },
                { tag: "model change while held by an edit", steps: [
                    ["focus"], ["type", "42"], ["blur"], ["text", "42"], ["model", d("60.0")], ["text", d("60.0")] ] },
                { tag: "focus in and out changes nothing", steps: [
                    ["focus"], ["focused", true], ["state", "focused"], ["blur"], ["text", d("50.0")],
                    ["state", "default"], ["saved", []] ] },
                { tag: "save with the model text does not save", steps: [
                    ["focus"], ["blur"], ["save"], ["saved", []], ["text", d("50.0")],
                    ["model", d("51.0")], ["text", d("51.0")] ] },
                { tag: "save with a changed text saves it once and follows the model", steps: [
                    ["focus"], ["type", d("42.5")], ["blur"], ["save"], ["saved", [d("42.5")]],
                    ["text", d("50.0")], ["model", d("42.5")], ["text", d("42.5")] ] },
                { tag: "save compares exact texts", steps: [
                    ["focus"], ["type", "50"], ["blur"], ["save"], ["saved", ["50"]] ] },
                { tag: "cancel drops the edit", steps: [
                    ["focus"], ["type", "42"], ["blur"], ["cancel"], ["text", d("50.0")], ["saved", []],
                    ["model", d("45.0")], ["text", d("45.0")] ] },
                { tag: "clamp to the top", steps: [
                    ["focus"], ["type", "150"], ["text", "150"], ["state", "error"], ["blur"],
                    ["text", d("100.0")], ["acceptable", true], ["saved", []] ] },
                { tag: "a fraction above the top goes to the top", steps: [
                    ["focus"], ["write", d("100.5")], ["blur"], ["text", d("100.0")] ] },
                { tag: "clamp to the bottom", steps: [
                    ["focus"], ["type", "5"], ["blur"], ["text", d("10.0")] ] },
                { tag: "an empty box stays empty: no number is never a limit", steps: [
                    ["focus"], ["erase"], ["text", ""], ["blur"], ["text", ""] ] },
                { tag: "no clamp while focused, even for a written value", steps: [
                    ["focus"], ["setValue", 250], ["text", d("250.0")], ["blur"], ["text", d("100.0")] ] },
                { tag: "setValue while not focused clamps at once", steps: [
                    ["setValue", 3], ["text", d("10.0")], ["setValue", 42.26], ["text", d("42.3")] ] },
                { tag: "clamp before autoSaveOnBlur saves", props: { autoSaveOnBlur: true }, steps: [
                    ["focus"], ["type", "999"], ["blur"], ["saved", [d("100.0")]], ["text", d("50.0")] ] },
                { tag: "increment and decrement step by one", steps: [
                    ["increment"], ["text", d("51.0")], ["decrement"], ["decrement"], ["text", d("49.0")] ] },
                { tag: "increment past the top clamps", props: { textValueFromModel: d("99.5") }, steps: [
                    ["increment"], ["text", d("100.0")] ] },
                { tag: "increment leaves an unreadable text alone", steps: [
                    ["focus"], ["write", "-"], ["increment"], ["decrement"], ["text", "-"] ] },
                { tag: "limits changed while an error shows: acceptable at once, no clamp", steps: [
                    ["focus"], ["type", "150"], ["acceptable", false], ["top", 200], ["acceptable", true],
                    ["state", "focused"], ["blur"], ["text", "150"] ] },
                { tag: "limits narrowed under a held text: error, clamp only on the next focus loss", steps: [
                    ["top", 200], ["focus"], ["type", "150"], ["blur"], ["text", "150"], ["top", 120],
                    ["acceptable", false], ["state", "error"], ["text", "150"], ["focus"], ["blur"],
                    ["text", d("120.0")] ] },
                { tag: "a top of 0 still clamps", props: { textValueFromModel: d("0.0") }, steps: [
                    ["bottom", 0], ["top", 0], ["focus"], ["type", "5"], ["blur"], ["text", d("0.0")] ] },
                { tag: "an empty range clamps once per focus loss and ends", steps: [
                    ["bottom", 60], ["top", 40], ["focus"], ["type", "70"], ["blur"], ["text", d("40.0")],
                    ["acceptable", false], ["focus"], ["blur"], ["text", d("60.0")], ["acceptable", false],
                    ["saved", []] ] },
                { tag: "a long text is kept whole", steps: [
                    ["focus"], ["type", "0000050"], ["text", "0000050"], ["blur"], ["text", "0000050"] ] },
                { tag: "Escape gives the model's text back and saves nothing", steps: [
                    ["focus"], ["type", "70"], ["escape"], ["text", d("50.0")], ["blur"], ["save"], ["saved", []] ] },
                { tag: "the model's text follows the pump again after Escape", steps: [
                    ["focus"], ["type", "70"], ["escape"], ["focused", true], ["model", d("60.0")], ["text", d("60.0")],
                    ["blur"], ["save"], ["saved", []] ] }
            ]
        }

        function test_protocol(data) {
            var props = { textValueFromModel: d("50.0") }
            if (data.props)
                for (var k in data.props)
                    props[k] = data.props[k]
            run(doubleBox, props, data.steps)
        }

        // Number.fromLocaleString throws for these; every path must read them as
        // no number: the clamp leaves them as typed (never a limit), increment too.
        function test_unreadable_texts_data() {
            return [ { tag: "-", text: "-" }, { tag: ".", text: "." }, { tag: ",", text: "," },
                     { tag: "+", text: "+" }, { tag: "1e", text: "1e" }, { tag: "empty", text: "" },
                     { tag: "letters", text: "abc" } ]
        }

        function test_unreadable_texts(data) {
            var r = run(doubleBox, { textValueFromModel: d("50.0") }, [
                ["focus"], ["write", data.text], ["increment"], ["decrement"], ["text", data.text],
                ["blur"], ["text", data.text], ["saved", []] ])
            r = run(intBox, { textValueFromModel: "100" }, [
                ["focus"], ["write", data.text], ["blur"], ["text", data.text] ])
        }

        function test_int_validator_writes_plain_numbers() {
            run(intBox, { textValueFromModel: "100" }, [
                ["focus"], ["type", "9999"], ["blur"], ["text", "500"],
                ["setValue", 0], ["text", "1"], ["setValue", 250], ["text", "250"] ])
        }

        function test_regexp_validator_never_clamps() {
            run(regExpBox, { textValueFromModel: "123" }, [
                ["focus"], ["type", "12"], ["blur"], ["text", "12"], ["acceptable", false], ["state", "error"],
                ["setValue", 7], ["text", "7"], ["save"], ["saved", ["7"]], ["text", "123"] ])
        }

        function test_no_validator() {
            run(plainBox, { textValueFromModel: "abc" }, [
                ["focus"], ["type", "anything"], ["acceptable", true], ["state", "focused"], ["blur"],
                ["text", "anything"], ["save"], ["saved", ["anything"]] ])
        }

        // Values of 1000 and more: written without group separators, so a
        // maximumLength sized for the top never cuts them.
        function test_thousands_are_never_cut_data() {
            return [
                { tag: "typed", steps: [["focus"], ["type", d("1999.9")], ["blur"], ["text", d("1999.9")]], expect: 1999.9 },
                { tag: "clamped to the top", steps: [["focus"], ["type", "3000"], ["blur"], ["text", d("2000.0")]], expect: 2000 },
                { tag: "set", steps: [["setValue", 1234.5], ["text", d("1234.5")]], expect: 1234.5 },
                { tag: "incremented", steps: [["model", d("1998.9")], ["increment"], ["text", d("1999.9")]], expect: 1999.9 }
            ]
        }

        function test_thousands_are_never_cut(data) {
            var props = { textValueFromModel: d("1000.0") }
            var box = createTemporaryObject(doubleBox, root, props)
            box.validator.top = 2000
            var received = []
            box.saveFunction = function () {
                received.push(Number.fromLocaleString(Qt.locale(), box.userInputText))
            }
            var steps = data.steps
            for (var i = 0; i < steps.length; ++i) {
                var s = steps[i]
                if (s[0] === "focus") mouseClick(box)
                else if (s[0] === "type") typeText(s[1])
                else if (s[0] === "blur") elsewhere.forceActiveFocus()
                else if (s[0] === "setValue") box.setValue(s[1])
                else if (s[0] === "increment") box.increment()
                else if (s[0] === "model") box.textValueFromModel = s[1]
                else if (s[0] === "text") compare(box.userInputText, s[1])
            }
            verify(box.acceptableInput)
            box.save()
            compare(received, [data.expect])
        }

        function test_disabled_box() {
            var box = createTemporaryObject(doubleBox, root, { textValueFromModel: d("50.0"), enabled: false })
            compare(box.state, "disabled")
            mouseClick(box)
            verify(!box.activeFocus)
            typeText("7")
            compare(box.userInputText, d("50.0"))
            box.forceActiveFocus(Qt.TabFocusReason)
            verify(box.activeFocus, "Tab still reaches a disabled box")
            verify(!box.inputTextBox.activeFocus)
            verify(!box.inputTextBox.cursorVisible)
            box.quantityInputHovered = true
            compare(box.state, "disabled")
        }

        function test_focus_selects_all_and_shows_the_caret() {
            var box = createTemporaryObject(doubleBox, root, { textValueFromModel: d("50.0") })
            mouseClick(box)
            verify(box.inputTextBox.activeFocus)
            verify(box.inputTextBox.cursorVisible)
            compare(box.inputTextBox.selectedText, d("50.0"))
            elsewhere.forceActiveFocus()
            verify(!box.inputTextBox.cursorVisible)
            compare(box.inputTextBox.selectedText, "")
            box.forceActiveFocus(Qt.TabFocusReason)
            compare(box.inputTextBox.selectedText, d("50.0"))
        }

        function test_empty_model_text_shows_an_error() {
            var box = createTemporaryObject(doubleBox, root, {})
            verify(!box.acceptableInput)
            compare(box.state, "error")
        }

        function test_states() {
            var box = createTemporaryObject(doubleBox, root, { textValueFromModel: d("50.0") })
            compare(box.state, "default")
            box.success = true
            compare(box.state, "success")
            box.success = false
            // default -> hoveredDefault animates
            box.quantityInputHovered = true
            compare(box.state, "hoveredDefault")
            verify(box.unitLabelColor !== OVColours.addOpacity(OVColours.action, OVColours.opacity26Percent),
                   "the change to hoveredDefault is animated")
            tryCompare(box, "unitLabelColor", OVColours.addOpacity(OVColours.action, OVColours.opacity26Percent))
            // hoveredDefault -> hoveredError is not paired: at once
            // an unacceptable model text is not clamped: the box shows the error
            box.textValueFromModel = "500"
            compare(box.state, "hoveredError")
            compare(box.unitLabelColor, OVColours.addOpacity(OVColours.red, OVColours.opacity26Percent))
            box.quantityInputHovered = false
            compare(box.state, "error")
            tryCompare(box, "borderColor", OVColours.red)
            compare(box.unitTextColor, OVColours.redContrast)
            box.textValueFromModel = d("50.0")
            mouseClick(box)
            compare(box.state, "focused")
            tryCompare(box, "unitLabelColor", OVColours.action)
            compare(box.unitTextColor, OVColours.actionContrast)
            box.enabled = false
            compare(box.state, "disabled")
            tryCompare(box, "unitLabelColor", OVColours.addOpacity(OVColours.black, OVColours.opacity4Percent))
        }

        function test_hover_area_follows_the_pointer() {
            var box = createTemporaryObject(doubleBox, root, { textValueFromModel: d("50.0") })
            mouseMove(box, 5, 5)
            tryCompare(box, "quantityInputHovered", true)
            mouseMove(root, 300, 190)
            tryCompare(box, "quantityInputHovered", false)
        }

        function test_outline_paths() {
            var box = createTemporaryObject(doubleBox, root, { textValueFromModel: d("50.0") })
            compare(box.implicitHeight, 34)
            compare(box.topLeftCorner, "a3,3 0 0 1 3,-3")
            compare(box.bottomRightCorner, "a3,3 0 0 1 -3,3")
            compare(box.controlAvailableHeight, "33")
            compare(box.controlHeightBetweenCorners, "27")
            compare(box.yAtBottomInput, "33.5")
            compare(box.yAtTopInput, "0.5")
            compare(Number(box.inputWidthBetweenCorners), Number(box.inputWidth) - 3.5)
            compare(Number(box.unitWidthBetweenCorners), Number(box.unitWidth) - 3.5)
        }
    }
}
