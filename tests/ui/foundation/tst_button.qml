import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 960
    height: 540

    TextMetrics {
        id: measure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: 12
    }

    Component {
        id: buttonComponent
        Button {}
    }

    TestCase {
        name: "Button"
        when: windowShown

        // Texts keep 8 bits a channel, other colours 16: compare at 8 bits, alpha included.
        function sameColour(a, b) {
            const x = Qt.color("" + a)
            const y = Qt.color("" + b)
            return [x.r, x.g, x.b, x.a].every((v, i) => Math.abs(v - [y.r, y.g, y.b, y.a][i]) <= 1.01 / 255)
        }

        function init() {
            failOnWarning(/Binding loop/)
            root.Window.window.width = 960
        }

        function make(props) {
            const b = createTemporaryObject(buttonComponent, root, props)
            verify(b)
            return b
        }

        function textWidth(text, size) {
            measure.font.pixelSize = size
            measure.text = text
            return measure.width
        }

        function iconOf(b) { return b.contentItem.children[0] }
        function labelOf(b) { return b.contentItem.children[1] }

        function test_isTheStyleButton() {
            const b = make({})
            verify(b.hasOwnProperty("mainColour"))
            compare(b.text, "MyButton")
            compare(b.checkable, false)
        }

        function test_size_data() {
            return [
                { tag: "text", text: "Continue", icon: "", fontSize: 0, extra: 24, iconSide: 0, size: 12 },
                { tag: "icon", text: "Continue", icon: OVIcons.tick, fontSize: 0, extra: 43, iconSide: 12, size: 12 },
                { tag: "one-character path is no icon", text: "Cancel", icon: "x", fontSize: 0, extra: 24, iconSide: 0, size: 12 },
                { tag: "font 16 with icon", text: "Cancel", icon: OVIcons.close, fontSize: 16, extra: 43, iconSide: 16, size: 16 },
                { tag: "font 12 given", text: "Cancel", icon: OVIcons.close, fontSize: 12, extra: 43, iconSide: 12, size: 12 },
                { tag: "empty text", text: "", icon: "", fontSize: 0, extra: 24, iconSide: 0, size: 12 },
                { tag: "long German text", text: "Protokoll exportieren", icon: "", fontSize: 0, extra: 24, iconSide: 0, size: 12 }
            ]
        }

        function test_size(data) {
            const b = make({ text: data.text, iconSource: data.icon, fontSize: data.fontSize })
            fuzzyCompare(b.implicitWidth, textWidth(data.text, data.size) + data.extra, 0.01)
            compare(b.implicitHeight, 32)
            compare(b.height, 32)
            compare(labelOf(b).font.pixelSize, data.size)
            compare(iconOf(b).width, data.iconSide)
            compare(iconOf(b).height, data.iconSide)
            compare(iconOf(b).source, data.iconSide > 0 ? data.icon : "")
            compare(b.contentItem.spacing, data.iconSide > 0 ? 7 : 0)
            compare(b.contentItem.x, 12)
            compare(b.contentItem.y, 3.5)
        }

        function test_wrappedTextKeepsTheHeight() {
            const b = make({ text: "About this application and its licence", wrapText: true, width: 90 })
            compare(b.height, 32)
            compare(labelOf(b).wrapMode, Text.WordWrap)
            verify(labelOf(b).lineCount > 1)
            b.wrapText = false
            compare(labelOf(b).lineCount, 1)
            compare(labelOf(b).elide, Text.ElideNone)
        }

        function test_iconGapScalesWithWindowButNotTheWidth() {
            const b = make({ text: "Continue", iconSource: OVIcons.tick })
            const natural = b.implicitWidth
            root.Window.window.width = 1920
            tryCompare(b.contentItem, "spacing", 14)
            compare(b.implicitWidth, natural)
            root.Window.window.width = 960
            tryCompare(b.contentItem, "spacing", 7)
        }

        function test_baseFontChangesNothing() {
            const b = make({ text: "Save" })
            const w = b.implicitWidth
            b.font.pixelSize = 30
            b.font.family = "Serif"
            compare(b.implicitWidth, w)
            compare(labelOf(b).font.pixelSize, 12)
            compare(labelOf(b).font.family, OVFonts.notoSansRegular.family)
        }

        function test_corners() {
            const b = make({})
            compare(b.background.radius, 26)
            b.lessRounded = true
            compare(b.background.radius, 4)
        }

        // The states that need no pointer; hover is tested under a real window system.
        function test_states_data() {
            const c = "#5DA322"
            const t = "#FFFFFF"
            const a15 = Qt.rgba(0x5D / 255, 0xA3 / 255, 0x22 / 255, 0.15)
            return [
                { tag: "default", enabled: true, outline: false, state: "default",
                  text: t, fill: c, border: "transparent", borderWidth: 0, iconOpacity: 1 },
                { tag: "disabled", enabled: false, outline: false, state: "disabled",
                  text: t, fill: a15, border: "transparent", borderWidth: 0, iconOpacity: 1 },
                { tag: "defaultOutline", enabled: true, outline: true, state: "defaultOutline",
                  text: c, fill: "transparent", border: c, borderWidth: 1, iconOpacity: 1 },
                { tag: "disabledOutline", enabled: false, outline: true, state: "disabledOutline",
                  text: a15, fill: "transparent", border: a15, borderWidth: 1, iconOpacity: 1 }
            ]
        }

        function test_states(data) {
            const b = make({ mainColour: "#5DA322", text: "Apply", iconSource: OVIcons.tick,
                             enabled: data.enabled, outline: data.outline })
            compare(b.state, data.state)
            verify(sameColour(labelOf(b).color, data.text), "text " + labelOf(b).color)
            verify(sameColour(b.background.color, data.fill), "fill " + b.background.color)
            verify(sameColour(b.background.border.color, data.border), "border " + b.background.border.color)
            compare(b.background.border.width, data.borderWidth)
            compare(iconOf(b).svgOpacity, data.iconOpacity)
            // The icon keeps the text colour in every look.
            verify(sameColour(iconOf(b).iconFillColor, "#FFFFFF"))
        }

        function test_stateFollowsInputs() {
            const b = make({})
            compare(b.state, "default")
            b.enabled = false
            compare(b.state, "disabled")
            b.outline = true
            compare(b.state, "disabledOutline")
            b.enabled = true
            compare(b.state, "defaultOutline")
            b.outline = false
            compare(b.state, "default")
        }

        function test_colourChangesShowAtOnce() {
            const b = make({ enabled: false, mainColour: OVColours.green })
            b.mainColour = OVColours.red
            verify(sameColour(b.background.color, OVColours.addOpacity(OVColours.red, 0.15)))
            b.enabled = true
            b.colourInUse = OVColours.orange
            verify(sameColour(b.background.color, OVColours.orange))
            b.textColour = OVColours.black
            verify(sameColour(labelOf(b).color, OVColours.black))
            verify(sameColour(iconOf(b).iconFillColor, OVColours.black))
        }

        function test_clickEmitsClicked() {
            const b = make({ text: "Continue" })
            const spy = createTemporaryObject(signalSpyComponent, root, { target: b, signalName: "clicked" })
            mouseClick(b)
            compare(spy.count, 1)
            compare(b.checked, false)
            b.enabled = false
            mouseClick(b)
            compare(spy.count, 1)
        }

        function test_hoverFollowsStyleHint() {
            const b = make({})
            compare(b.hoverEnabled, Application.styleHints.useHoverEffects)
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
