import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 400
    height: 300

    TextMetrics {
        id: measure
        font.pixelSize: OVFonts.fontPointSize
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
    }

    Component {
        id: plainField
        TextField { }
    }

    // Measured as the style measures its text.
    // The sample-count field's form: a background of its own with an explicit size.
    Component {
        id: ownBackgroundField
        TextField {
            background: Rectangle {
                width: 94
                height: 32
                color: "white"
                border.width: 1
            }
        }
    }

    // A derived field with its own background and implicit size, as the address box has.
    Component {
        id: derivedField
        TextField {
            implicitWidth: 120
            implicitHeight: 30
            background: Rectangle {
                implicitWidth: parent ? parent.implicitWidth : 0
                implicitHeight: parent ? parent.implicitHeight : 0
                color: "transparent"
            }
        }
    }

    TestCase {
        name: "TextField"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function colourClose(actual, expected) {
            const a = Qt.color(actual), e = Qt.color(expected)
            return Math.abs(a.r - e.r) < 0.01 && Math.abs(a.g - e.g) < 0.01
                   && Math.abs(a.b - e.b) < 0.01 && Math.abs(a.a - e.a) < 0.01
        }

        function test_implicitSize_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "address", text: "192.168.1.100" },
                { tag: "number", text: "12,5" }
            ]
        }

        function test_implicitSize(data) {
            const field = createTemporaryObject(plainField, root, { text: data.text })
            verify(field)
            measure.text = data.text
            fuzzyCompare(field.implicitWidth, measure.width + 14, 0.01)
            compare(field.implicitHeight, 30)
            compare(field.width, field.implicitWidth)
            // The background covers the whole field.
            compare(field.background.width, field.width)
            compare(field.background.height, field.height)
            compare([field.leftPadding, field.topPadding, field.rightPadding, field.bottomPadding], [7, 7, 7, 7])
            compare(field.font.pixelSize, 12)
            compare(field.font.family, OVFonts.notoSansRegular.family)
            if (data.text === "")
                compare(Qt.size(field.implicitWidth, field.implicitHeight), Qt.size(14, 30))
        }

        function test_givenSizeStretchesBackground() {
            const field = createTemporaryObject(plainField, root, { width: 243, height: 40 })
            compare(field.background.width, 243)
            compare(field.background.height, 40)
            compare(field.implicitHeight, 30)
        }

        function test_implicitSizeFollowsText() {
            const field = createTemporaryObject(plainField, root)
            field.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_0)
            compare(field.text, "10")
            measure.text = "10"
            fuzzyCompare(field.implicitWidth, measure.width + 14, 0.01)
        }

        function test_replacedBackgroundSize() {
            const own = createTemporaryObject(ownBackgroundField, root)
            compare(Qt.size(own.implicitWidth, own.implicitHeight), Qt.size(94, 32))
            const derived = createTemporaryObject(derivedField, root, { text: "10.0.0.1" })
            compare(Qt.size(derived.implicitWidth, derived.implicitHeight), Qt.size(120, 30))
            compare(derived.background.width, 120)
        }

        function test_coloursFollowEnabled() {
            const field = createTemporaryObject(plainField, root, { enabled: false, text: "x" })
            const disabledText = OVColours.addOpacity(OVColours.black, 0.7)
            const disabledBorder = OVColours.addOpacity(OVColours.black, 0.15)
            tryVerify(() => colourClose(field.color, disabledText), 3000)
            tryVerify(() => colourClose(field.background.border.color, disabledBorder), 3000)
            tryVerify(() => colourClose(field.background.color, "transparent"), 3000)

            field.enabled = true
            // Animated, not switched.
            verify(!colourClose(field.background.color, OVColours.white))
            tryVerify(() => colourClose(field.color, OVColours.black), 3000)
            tryVerify(() => colourClose(field.background.border.color, OVColours.black), 3000)
            tryVerify(() => colourClose(field.background.color, OVColours.white), 3000)

            field.enabled = false
            tryVerify(() => colourClose(field.background.color, "transparent"), 3000)
            tryVerify(() => colourClose(field.color, disabledText), 3000)
        }

        function test_derivedFieldKeepsTextFade() {
            const field = createTemporaryObject(derivedField, root)
            tryVerify(() => colourClose(field.color, OVColours.black), 3000)
            field.enabled = false
            tryVerify(() => colourClose(field.color, OVColours.addOpacity(OVColours.black, 0.7)), 3000)
            // The replacement background is not animated by the style.
            compare(field.background.color, Qt.color("transparent"))
        }
    }
}
