import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 960
    height: 540

    property bool modelValue: false

    Button {
        id: filled
        x: 20
        y: 20
        text: "Continue"
        mainColour: OVColours.green
        iconSource: OVIcons.tick
    }

    Button {
        id: outlined
        x: 20
        y: 80
        text: "Export log"
        outline: true
        mainColour: OVColours.black
    }

    Switch {
        id: flipping
        x: 20
        y: 140
        checked: root.modelValue
        onClicked: root.modelValue = !checked
    }

    Item {
        id: away
        x: 600
        y: 400
        width: 100
        height: 100
    }

    TestCase {
        name: "Hover"
        when: windowShown

        // Texts keep 8 bits a channel, other colours 16: compare at 8 bits, alpha included.
        function sameColour(a, b) {
            const x = Qt.color("" + a)
            const y = Qt.color("" + b)
            return [x.r, x.g, x.b, x.a].every((v, i) => Math.abs(v - [y.r, y.g, y.b, y.a][i]) <= 1.01 / 255)
        }

        function init() {
            failOnWarning(/Binding loop/)
            mouseMove(away, 50, 50)
            root.modelValue = false
            tryCompare(flipping, "state", "default")
        }

        function test_platformHovers() {
            verify(Application.styleHints.useHoverEffects)
            compare(filled.hoverEnabled, true)
        }

        function test_buttonHover_data() {
            return [
                { tag: "filled", button: "filled", state: "hovered", fill: OVColours.addOpacity(OVColours.green, 0.65),
                  text: OVColours.white, border: "transparent" },
                { tag: "outline", button: "outlined", state: "hoveredOutline", fill: "transparent",
                  text: OVColours.addOpacity(OVColours.black, 0.65), border: OVColours.addOpacity(OVColours.black, 0.65) }
            ]
        }

        function test_buttonHover(data) {
            const b = data.button === "filled" ? filled : outlined
            const before = b.state
            mouseMove(b, b.width / 2, b.height / 2)
            tryCompare(b, "hovered", true)
            compare(b.state, data.state)
            verify(sameColour(b.background.color, data.fill), "fill " + b.background.color)
            verify(sameColour(b.contentItem.children[1].color, data.text), "text " + b.contentItem.children[1].color)
            verify(sameColour(b.background.border.color, data.border))
            compare(b.contentItem.children[0].svgOpacity, 0.65)
            mouseMove(away, 50, 50)
            tryCompare(b, "hovered", false)
            compare(b.state, before)
            compare(b.contentItem.children[0].svgOpacity, 1)
        }

        function test_disabledButtonIgnoresHover() {
            filled.enabled = false
            mouseMove(filled, filled.width / 2, filled.height / 2)
            wait(50)
            compare(filled.state, "disabled")
            filled.enabled = true
            tryCompare(filled, "state", "hovered")
        }

        function test_switchHoverFades() {
            mouseMove(flipping, 10, flipping.height / 2)
            tryCompare(flipping, "state", "hoveredDefault")
            // Only the indicator half fades, to the same colour at 0.65.
            tryVerify(() => sameColour(flipping.indicatorColor, OVColours.addOpacity(OVColours.black, 0.65)), 3000)
            compare(flipping.indicatorPosX, 0)
            verify(sameColour(flipping.leftIndicatorTextColor, OVColours.white))
            mouseMove(away, 50, 50)
            tryCompare(flipping, "state", "default")
            tryVerify(() => sameColour(flipping.indicatorColor, OVColours.black), 3000)
        }

        function test_clickWithPointerOnSlides() {
            mouseMove(flipping, 10, flipping.height / 2)
            tryCompare(flipping, "state", "hoveredDefault")
            const half = flipping.actualWidth / 2
            mouseClick(flipping, 10, flipping.height / 2)
            compare(root.modelValue, true)
            compare(flipping.state, "hoveredChecked")
            // Slides over 300 ms rather than jumping.
            verify(flipping.indicatorPosX < half)
            tryVerify(() => flipping.indicatorPosX > 0 && flipping.indicatorPosX < half, 3000)
            tryCompare(flipping, "indicatorPosX", half, 3000)
            tryVerify(() => sameColour(flipping.indicatorColor, OVColours.addOpacity(OVColours.green, 0.65)), 3000)
            tryVerify(() => sameColour(flipping.rightIndicatorTextColor, OVColours.white), 3000)
        }

        function test_changeWithPointerAwayJumps() {
            root.modelValue = true
            compare(flipping.state, "checked")
            compare(flipping.indicatorPosX, flipping.actualWidth / 2)
        }

        function test_disabledWhileHoveredChangesAtOnce() {
            mouseMove(flipping, 10, flipping.height / 2)
            tryCompare(flipping, "state", "hoveredDefault")
            tryVerify(() => sameColour(flipping.indicatorColor, OVColours.addOpacity(OVColours.black, 0.65)), 3000)
            flipping.enabled = false
            compare(flipping.state, "disabledDefault")
            verify(sameColour(flipping.indicatorColor, OVColours.addOpacity(OVColours.black, 0.3)))
            compare(flipping.objectOpacity, 0.6)
            flipping.enabled = true
            tryCompare(flipping, "state", "hoveredDefault")
        }
    }
}
