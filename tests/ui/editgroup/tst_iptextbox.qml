import QtQuick
import QtTest
import OVConstants
import contents

Item {
    id: root
    width: 960
    height: 540

    property string shownAddress: "10.0.0.1"

    Component {
        id: fieldComponent
        IpTextBox {
            x: 100
            y: 100
            known: true
        }
    }

    Component {
        id: macValidatorComponent
        RegularExpressionValidator { regularExpression: /^([0-9A-F]{2}:){5}[0-9A-F]{2}$/ }
    }

    TestCase {
        name: "IpTextBox"
        when: windowShown

        readonly property string tipText: "Address should be in the form xxx.xxx.xxx.xxx where 'xxx' can be a 1-3 digit number"

        function init() {
            failOnWarning(/Binding loop/)
        }

        function make(props) {
            var field = createTemporaryObject(fieldComponent, root, props || {})
            verify(field !== null)
            return field
        }

        function type(field, keys) {
            field.forceActiveFocus()
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
        }

        // Keys typed into an empty field: every one stays, and the text is judged as an address.
        function test_typedKeys_data() {
            return [
                { tag: "address", keys: "192.168.0.10", acceptable: true },
                { tag: "zeros", keys: "0.0.0.0", acceptable: true },
                { tag: "top", keys: "255.255.255.255", acceptable: true },
                { tag: "two hundreds", keys: "249.200.199.100", acceptable: true },
                { tag: "256", keys: "256", acceptable: false },
                { tag: "300", keys: "1.300", acceptable: false },
                { tag: "a leading zero is never dropped into another address", keys: "010.1.1.1", acceptable: false },
                { tag: "zero octet then digit", keys: "1.0", acceptable: false },
                { tag: "double zero", keys: "10.00", acceptable: false },
                { tag: "unfinished", keys: "1.2.3", acceptable: false },
                { tag: "trailing dot", keys: "192.168.", acceptable: false },
                { tag: "letter", keys: "1a", acceptable: false },
                { tag: "blank", keys: "1 ", acceptable: false },
                { tag: "sign", keys: "-1", acceptable: false },
                { tag: "leading dot", keys: ".1", acceptable: false },
                { tag: "double dot", keys: "1..2", acceptable: false },
                { tag: "fourth digit", keys: "1234", acceptable: false },
                { tag: "fifth octet is never joined into the fourth", keys: "1.2.3.4.5", acceptable: false }
            ]
        }
        function test_typedKeys(data) {
            var field = make()
            type(field, data.keys)
            compare(field.text, data.keys)
            compare(field.acceptableInput, data.acceptable)
            tryCompare(field.ToolTip, "visible", !data.acceptable)
        }

        // Text from a binding stays as it is and is judged; leading zeros are not an address,
        // so the box, once the user is in it, shows its tip instead of looking valid. A text
        // given to the box the user is not editing shows none.
        function test_setText_data() {
            return [
                { tag: "address", text: "10.1.0.1", acceptable: true },
                { tag: "leading zeros", text: "010.001.000.001", acceptable: false },
                { tag: "one leading zero", text: "192.168.01.1", acceptable: false },
                { tag: "out of range", text: "300.1.1.1", acceptable: false },
                { tag: "empty", text: "", acceptable: false }
            ]
        }
        function test_setText(data) {
            var field = make({ text: data.text })
            compare(field.text, data.text)
            compare(field.acceptableInput, data.acceptable)
            compare(field.ToolTip.visible, false)
            field.forceActiveFocus()
            tryCompare(field.ToolTip, "visible", !data.acceptable)
            if (!data.acceptable)
                compare(field.ToolTip.text, tipText)
        }

        // Escape takes back what was typed: the pump's address again, followed again.
        function test_escape() {
            var field = make()
            field.pumpText = Qt.binding(function () { return root.shownAddress })
            type(field, "1.2")
            compare(field.text, "10.0.0.11.2")
            keyClick(Qt.Key_Escape)
            compare(field.text, "10.0.0.1")
            root.shownAddress = "10.0.0.2"
            tryCompare(field, "text", "10.0.0.2")
            root.shownAddress = "10.0.0.1"
        }

        // The box follows the pump's address until the user types in it; focus, a click or a
        // selection change nothing. Typed, it keeps the text through the pump's reports until
        // the page gives it back.
        function test_followsThePumpUntilTyped_data() {
            return [
                { tag: "focus", act: function (field) { field.forceActiveFocus() }, follows: true },
                { tag: "click", act: function (field) { mouseClick(field) }, follows: true },
                { tag: "selection", act: function (field) { field.forceActiveFocus(); field.selectAll() },
                  follows: true },
                { tag: "arrow key", act: function (field) { field.forceActiveFocus(); keyClick(Qt.Key_Left) },
                  follows: true },
                { tag: "typed", act: function (field) { type(field, "9") }, follows: false }
            ]
        }
        function test_followsThePumpUntilTyped(data) {
            var field = make()
            field.pumpText = Qt.binding(function () { return root.shownAddress })
            compare(field.text, "10.0.0.1")
            data.act(field)
            var shown = field.text
            root.shownAddress = "10.0.0.2"
            compare(field.text, data.follows ? "10.0.0.2" : shown)
            // The pump reports the same again: a typed text stays as typed.
            root.shownAddressChanged()
            compare(field.text, data.follows ? "10.0.0.2" : shown)
            field.followPump()
            compare(field.text, "10.0.0.2")
            root.shownAddress = "10.0.0.3"
            compare(field.text, "10.0.0.3")
            root.shownAddress = "10.0.0.1"
        }

        function test_emptyWidth() {
            var field = make()
            compare(field.implicitWidth, 3 * OVSpacing.smallPadding)
            compare(field.implicitHeight, 30)
        }

        function test_enabledAndDisabled() {
            var field = make({ text: "192.168.0.10" })
            var enabledWidth = field.implicitWidth
            verify(enabledWidth > 3 * OVSpacing.smallPadding)
            compare(field.font.family, OVFonts.notoSansRegular.family)
            verify(Qt.colorEqual(field.background.color, OVColours.white))
            field.enabled = false
            compare(field.font.family, OVFonts.notoSansItalic.family)
            compare(field.font.styleName, OVFonts.notoSansItalic.styleName)
            compare(field.implicitWidth, enabledWidth)
            verify(Qt.colorEqual(field.background.color, "transparent"))
            verify(Qt.colorEqual(field.background.border.color, OVColours.black))
            // A disabled box is a display: nobody edits it, so nothing is refused by a tip.
            field.text = "1.2"
            field.forceActiveFocus()
            wait(50)
            compare(field.ToolTip.visible, false)
        }

        // Whether the address is known comes from the pump's report, never from the text: a
        // reported or typed dash is no address and says so while the box is edited; the dash of an
        // address not reported has nothing to correct, shows no tip, and looks as every value not
        // known (upright, black) even in a disabled box, where a reported address is italic and
        // faded. A disabled box is edited by nobody and shows no tip.
        function test_knownFromTheReport_data() {
            var dash = "\u2014"
            return [
                { tag: "not reported", known: false, enabled: false, text: dash, tip: false, italic: false },
                { tag: "not reported, box enabled", known: false, enabled: true, text: dash, tip: false, italic: false },
                { tag: "reported dash", known: true, enabled: true, text: dash, tip: true, italic: false },
                { tag: "reported dash, box disabled", known: true, enabled: false, text: dash, tip: false, italic: true },
                { tag: "reported address, box disabled", known: true, enabled: false, text: "10.0.0.1", tip: false,
                  italic: true }
            ]
        }
        function test_knownFromTheReport(row) {
            var field = make({ known: row.known, enabled: row.enabled, text: row.text })
            field.forceActiveFocus()
            tryCompare(field.ToolTip, "visible", row.tip)
            // Nor does the field show a tip of its own once it is in the window.
            wait(100)
            compare(field.ToolTip.visible, row.tip)
            var face = row.italic ? OVFonts.notoSansItalic : OVFonts.notoSansRegular
            compare(field.font.family, face.family)
            compare(field.font.styleName, face.styleName)
            var colour = row.italic ? field.disabledTextColour : OVColours.black
            tryVerify(function () { return Qt.colorEqual(field.color, colour) }, 1000, "text colour")
        }

        function test_otherValidatorKeepsAddressTip() {
            var validator = createTemporaryObject(macValidatorComponent, root)
            var field = make({ validator: validator, text: "00:11:22:33:44:55" })
            compare(field.acceptableInput, true)
            verify(field.ipValidator !== validator)
            field.forceActiveFocus()
            field.text = "00:11"
            compare(field.acceptableInput, false)
            tryCompare(field.ToolTip, "visible", true)
            compare(field.ToolTip.text, tipText)
        }

        function test_gallery() {
            var sizes = [ [960, 540], [1920, 1080] ]
            for (var i = 0; i < sizes.length; ++i) {
                root.Window.window.width = sizes[i][0]
                root.Window.window.height = sizes[i][1]
                root.width = sizes[i][0]
                root.height = sizes[i][1]
                var good = make({ text: "192.168.0.10" })
                var bad = make({ text: "010.001.000.001", y: 200 })
                var off = make({ text: "10.0.0.1", y: 300, enabled: false })
                bad.forceActiveFocus()
                tryCompare(bad.ToolTip, "visible", true)
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "ipfield-" + sizes[i][0])
                good.destroy(); bad.destroy(); off.destroy()
            }
            root.Window.window.width = 960
            root.Window.window.height = 540
            root.width = 960
            root.height = 540
        }
    }
}
