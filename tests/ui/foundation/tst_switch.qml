import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 960
    height: 540

    property bool modelValue: false

    TextMetrics {
        id: measure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: 12
    }

    Item {
        id: holder
        width: 600
        height: 200
    }

    Component {
        id: switchComponent
        Switch {}
    }

    Component {
        id: boundSwitchComponent
        Switch {
            checked: root.modelValue
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Switch"
        when: windowShown

        // Texts keep 8 bits a channel, other colours 16: compare at 8 bits, alpha included.
        function sameColour(a, b) {
            const x = Qt.color("" + a)
            const y = Qt.color("" + b)
            return [x.r, x.g, x.b, x.a].every((v, i) => Math.abs(v - [y.r, y.g, y.b, y.a][i]) <= 1.01 / 255)
        }

        function init() {
            failOnWarning(/Binding loop/)
            holder.width = 600
            root.modelValue = false
        }

        function make(props) {
            const s = createTemporaryObject(switchComponent, holder, props)
            verify(s)
            return s
        }

        function widthOf(text) {
            measure.text = text
            return measure.width
        }

        function leftLabelOf(s) { return s.indicator.children[1].children[0].children[1] }
        function rightLabelOf(s) { return s.indicator.children[2].children[0].children[1] }
        function leftIconOf(s) { return s.indicator.children[1].children[0].children[0] }
        function rightIconOf(s) { return s.indicator.children[2].children[0].children[0] }
        function indicatorHalfOf(s) { return s.indicator.children[0] }
        function rgba(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

        function test_width_data() {
            return [
                { tag: "defaults", left: "", right: "", measured: "Inactive" },
                { tag: "Brake and Run", left: "Brake", right: "Run", measured: "Brake" },
                { tag: "direction", left: "Clockwise", right: "Counter-clockwise", measured: "Counter-clockwise" },
                // Fewer characters but drawn wider: the wider label sizes both halves.
                { tag: "shorter text drawn wider", left: "iiiiiiii", right: "WWWWW", measured: "WWWWW" },
                { tag: "left shorter, drawn wider", left: "MMMM", right: "lllllll", measured: "MMMM" },
                { tag: "German", left: "Gegen den Uhrzeigersinn", right: "Im Uhrzeigersinn", measured: "Gegen den Uhrzeigersinn" }
            ]
        }

        function test_width(data) {
            const props = {}
            if (data.left !== "")
                props.leftLabel = data.left
            if (data.right !== "")
                props.rightLabel = data.right
            const s = make(props)
            compare(s.fixedOverheadWidth, 72)
            fuzzyCompare(s.implicitWidth, 72 + 2 * widthOf(data.measured), 0.01)
            compare(s.biggestLabel, data.measured)
            compare(s.actualWidth, s.labelWidth)
            compare(s.background.width, s.actualWidth)
            compare(indicatorHalfOf(s).width, s.actualWidth / 2)
            // At the natural width neither label wraps.
            compare(leftLabelOf(s).lineCount, 1)
            compare(rightLabelOf(s).lineCount, 1)
            compare(s.implicitHeight, leftLabelOf(s).contentHeight + 14)
        }

        function test_equalWidthsPickTheLeftLabel() {
            const s = make({ leftLabel: "ab", rightLabel: "ba" })
            compare(s.biggestLabel, "ab")
        }

        function test_emptyLabels() {
            const s = make({ leftLabel: "", rightLabel: "" })
            compare(s.implicitWidth, 72)
            compare(s.actualWidth, 72)
        }

        function test_positions() {
            const s = make({ leftLabel: "Brake", rightLabel: "Run" })
            const half = s.actualWidth / 2
            compare(leftIconOf(s).mapToItem(s, 0, 0).x, 6)
            compare(rightIconOf(s).mapToItem(s, 0, 0).x, half + 6)
            compare(leftLabelOf(s).mapToItem(s, 0, 0).x, 6 + 12 + 7)
            compare(rightLabelOf(s).mapToItem(s, 0, 0).x, half + 6 + 12 + 7)
            compare([leftIconOf(s).width, leftIconOf(s).height], [12, 12])
            compare(leftIconOf(s).source, OVIcons.close)
            compare(rightIconOf(s).source, OVIcons.tick)
            compare(leftIconOf(s).aspectRatioMode, Qt.KeepAspectRatio)
        }

        function test_narrowParentWrapsAndGrows() {
            holder.width = 140
            const s = make({ leftLabel: "Counter-clockwise direction", rightLabel: "Clockwise" })
            const natural = 72 + 2 * widthOf("Counter-clockwise direction")
            fuzzyCompare(s.implicitWidth, natural, 0.01)
            compare(s.actualWidth, 140)
            compare(s.maxTextWidth, 140 / 2 - 35)
            compare(s.background.width, 140)
            verify(leftLabelOf(s).lineCount > rightLabelOf(s).lineCount)
            // The pill is as tall as the taller label; each label keeps its own lines.
            compare(s.labelHeight, leftLabelOf(s).contentHeight + 14)
            compare(s.background.height, s.labelHeight)
            compare(indicatorHalfOf(s).height, s.labelHeight)
            verify(rightLabelOf(s).height < leftLabelOf(s).height)
            holder.width = 600
            tryCompare(s, "actualWidth", natural)
            tryCompare(leftLabelOf(s), "lineCount", 1)
        }

        function test_clickLeavesABoundValueAlone() {
            const s = createTemporaryObject(boundSwitchComponent, holder)
            const spy = createTemporaryObject(signalSpyComponent, root, { target: s, signalName: "clicked" })
            for (let i = 0; i < 3; ++i) {
                mouseClick(s)
                compare(spy.count, i + 1)
                compare(s.checked, false)
            }
            // The binding survived the clicks.
            root.modelValue = true
            compare(s.checked, true)
            compare(s.state, "checked")
            mouseClick(s)
            compare(s.checked, true)
            root.modelValue = false
            compare(s.checked, false)
            compare(s.state, "default")
        }

        // Values of the four states reachable without a pointer, with the declared colours.
        function test_states_data() {
            const black = OVColours.black
            const white = OVColours.white
            const green = OVColours.green
            return [
                { tag: "default", enabled: true, checked: false, state: "default", posHalf: false,
                  indicator: black, leftIcon: white, leftText: white, rightIcon: black, rightText: black, opacity: 1 },
                { tag: "checked", enabled: true, checked: true, state: "checked", posHalf: true,
                  indicator: green, leftIcon: black, leftText: black, rightIcon: white, rightText: white, opacity: 1 },
                { tag: "disabledDefault", enabled: false, checked: false, state: "disabledDefault", posHalf: false,
                  indicator: rgba(black, 0.3), leftIcon: rgba(white, 0.3), leftText: rgba(white, 0.6),
                  rightIcon: rgba(black, 0.3), rightText: rgba(black, 0.6), opacity: 0.6 },
                { tag: "disabledChecked", enabled: false, checked: true, state: "disabledChecked", posHalf: true,
                  indicator: rgba(green, 0.3), leftIcon: rgba(black, 0.3), leftText: rgba(black, 0.6),
                  rightIcon: rgba(white, 0.3), rightText: rgba(white, 0.6), opacity: 0.6 }
            ]
        }

        function test_states(data) {
            const s = make({ enabled: data.enabled, checked: data.checked })
            compare(s.state, data.state)
            // A switch created disabled and unchecked fades once; wait for the end values.
            tryVerify(() => sameColour(s.indicatorColor, data.indicator)
                      && sameColour(s.leftIconFillColor, data.leftIcon)
                      && sameColour(s.leftIndicatorTextColor, data.leftText)
                      && sameColour(s.rightIconFillColor, data.rightIcon)
                      && sameColour(s.rightIndicatorTextColor, data.rightText), 3000,
                      [s.indicatorColor, s.leftIconFillColor, s.leftIndicatorTextColor, s.rightIconFillColor,
                       s.rightIndicatorTextColor].join(" "))
            compare(s.indicatorPosX, data.posHalf ? s.actualWidth / 2 : 0)
            compare(indicatorHalfOf(s).x, s.indicatorPosX)
            fuzzyCompare(s.objectOpacity, data.opacity, 1e-9)
            // What the drawing shows of them.
            verify(sameColour(indicatorHalfOf(s).color, data.indicator))
            verify(sameColour(leftLabelOf(s).color, data.leftText))
            verify(sameColour(rightLabelOf(s).color, data.rightText))
            fuzzyCompare(leftIconOf(s).opacity, data.opacity, 1e-6)
            verify(sameColour(s.background.color, rgba(OVColours.white, data.opacity)))
        }

        function test_checkedChangeIsImmediateWithoutPointer() {
            const s = make({})
            s.checked = true
            compare(s.state, "checked")
            compare(s.indicatorPosX, s.actualWidth / 2)
            verify(sameColour(s.indicatorColor, OVColours.green))
            s.enabled = false
            s.checked = false
            compare(s.state, "disabledDefault")
            compare(s.indicatorPosX, 0)
        }

        function test_disablingFadesColoursButNotOpacity() {
            const s = make({})
            s.enabled = false
            compare(s.state, "disabledDefault")
            // The background alpha and the icons' opacity drop at once ...
            compare(s.objectOpacity, 0.6)
            // ... while the colours fade over 300 ms.
            verify(s.indicatorColor.a > 0.3)
            tryVerify(() => Math.abs(s.indicatorColor.a - 0.3) < 0.01, 3000)
            s.enabled = true
            compare(s.objectOpacity, 1)
            tryVerify(() => sameColour(s.indicatorColor, OVColours.black), 3000)
        }

        function test_translucentSourcesAreReplacedNotMultiplied() {
            const s = make({ backgroundColor: rgba(OVColours.backgroundBlue, 0.2),
                             backgroundContrastText: rgba(OVColours.black, 0.65),
                             leftColor: OVColours.green, rightColor: OVColours.green })
            // Enabled: the label keeps the colour's own alpha.
            fuzzyCompare(s.rightIndicatorTextColor.a, 0.65, 0.01)
            fuzzyCompare(s.background.color.a, 1, 0.01)
            s.enabled = false
            tryVerify(() => Math.abs(s.rightIconFillColor.a - 0.3) < 0.01, 3000)
            fuzzyCompare(s.rightIndicatorTextColor.a, 0.6, 0.01)
            fuzzyCompare(s.background.color.a, 0.6, 0.01)
            compare(Math.round(s.background.color.b * 255), Math.round(OVColours.backgroundBlue.b * 255))
        }

        function test_liveValuesFollowAtOnce() {
            const s = make({ checked: true })
            holder.width = 600
            const before = s.indicatorPosX
            s.leftLabel = "A much longer left label"
            verify(s.indicatorPosX > before)
            compare(s.indicatorPosX, s.actualWidth / 2)
            s.rightColor = OVColours.primary
            verify(sameColour(s.indicatorColor, OVColours.primary))
        }
    }
}
