import QtQuick
import QtTest
import OVConstants
import RERar

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: tileComponent
        FaultButton {
            width: 255
            height: implicitHeight
            name: "Overvoltage"
        }
    }

    Component {
        id: backdropComponent
        Rectangle {
            width: 300
            height: 100
            color: "#FFFFFF"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "clickedChanged"
        }
    }

    TestCase {
        id: testCase
        name: "FaultButton"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function makeTile(props) {
            const tile = createTemporaryObject(tileComponent, root, props || {})
            verify(tile)
            waitForRendering(tile)
            return tile
        }

        function parts(tile) {
            return {
                background: findChild(tile, "faultButtonBackground"),
                shadow: findChild(tile, "faultButtonShadow"),
                text: findChild(tile, "faultButtonText"),
                icon: findChild(tile, "faultButtonIcon")
            }
        }

        function test_looks_data() {
            const primary = OVColours.primary
            return [
                { tag: "disabled", enabled: false, checked: false, severe: true, state: "disabled",
                  shadow: false, bg: "#e6edf4", text: OVColours.addOpacity(primary, 0.56), icon: primary,
                  iconOpacity: 0.56 },
                { tag: "disabled and active", enabled: false, checked: true, severe: true, state: "disabled",
                  shadow: false, bg: "#e6edf4", text: OVColours.addOpacity(primary, 0.56), icon: primary,
                  iconOpacity: 0.56 },
                { tag: "inactive", enabled: true, checked: false, severe: true, state: "default",
                  shadow: true, bg: "#d1deec", text: primary, icon: primary, iconOpacity: 1 },
                { tag: "inactive, less severe", enabled: true, checked: false, severe: false, state: "default",
                  shadow: true, bg: "#d1deec", text: primary, icon: primary, iconOpacity: 1 },
                { tag: "severe fault", enabled: true, checked: true, severe: true, state: "fault",
                  shadow: false, bg: OVColours.red, text: OVColours.white, icon: OVColours.white, iconOpacity: 1 },
                { tag: "less severe fault", enabled: true, checked: true, severe: false, state: "warning",
                  shadow: false, bg: OVColours.orange, text: primary, icon: OVColours.white, iconOpacity: 1 },
            ]
        }

        function test_looks(data) {
            const tile = makeTile({ enabled: data.enabled, checked: data.checked, faultTypeIsSevere: data.severe })
            const p = parts(tile)
            compare(tile.state, data.state)
            compare(p.shadow.visible, data.shadow)
            // The blends are given to the nearest 8-bit value.
            fuzzyCompare(p.background.color.r, Qt.color(data.bg).r, 1 / 255)
            fuzzyCompare(p.background.color.g, Qt.color(data.bg).g, 1 / 255)
            fuzzyCompare(p.background.color.b, Qt.color(data.bg).b, 1 / 255)
            compare(p.background.color.a, 1)
            compare(p.text.color, Qt.color(data.text))
            compare(p.icon.iconFillColor, Qt.color(data.icon))
            fuzzyCompare(p.icon.svgOpacity, data.iconOpacity, 1e-6)
            compare(p.background.radius, 8)
        }

        // The base colour only feeds the disabled and inactive looks.
        function test_backgroundColour_data() {
            return [
                { tag: "disabled", enabled: false, checked: false, follows: true },
                { tag: "inactive", enabled: true, checked: false, follows: true },
                { tag: "fault", enabled: true, checked: true, follows: false },
            ]
        }

        function test_backgroundColour(data) {
            const tile = makeTile({ enabled: data.enabled, checked: data.checked })
            const p = parts(tile)
            // Read as text: a colour read from a property follows later changes of it.
            const before = [String(p.background.color), String(p.text.color)]
            tile.backgroundColor = "#5DA322"
            const after = [String(p.background.color), String(p.text.color)]
            compare(before[0] === after[0], !data.follows)
            compare(before[1] === after[1], !data.follows)
            if (data.follows)
                compare(p.icon.iconFillColor, Qt.color("#5DA322"))
        }

        function test_lookFollowsChecked() {
            const tile = makeTile()
            compare(tile.state, "default")
            tile.checked = true
            compare(tile.state, "fault")
            tile.faultTypeIsSevere = false
            compare(tile.state, "warning")
            tile.enabled = false
            compare(tile.state, "disabled")
            tile.enabled = true
            tile.checked = false
            compare(tile.state, "default")
        }

        // A click flips `clicked` only while the tile is enabled, and never touches `checked`.
        function test_clicks_data() {
            return [
                { tag: "enabled", enabled: true, checked: false, changes: 1 },
                { tag: "enabled, active", enabled: true, checked: true, changes: 1 },
                { tag: "disabled", enabled: false, checked: false, changes: 0 },
                { tag: "disabled, active", enabled: false, checked: true, changes: 0 },
            ]
        }

        function test_clicks(data) {
            const tile = makeTile({ enabled: data.enabled, checked: data.checked })
            const spy = createTemporaryObject(spyComponent, testCase, { target: tile })
            mouseClick(tile)
            compare(spy.count, data.changes)
            compare(tile.clicked, data.changes === 1)
            compare(tile.checked, data.checked)
            const state = tile.state
            mouseClick(tile, 5, 5)
            compare(spy.count, 2 * data.changes)
            compare(tile.clicked, false)
            compare(tile.state, state)
        }

        function test_otherPresses() {
            const tile = makeTile()
            const spy = createTemporaryObject(spyComponent, testCase, { target: tile })
            mouseClick(tile, 10, 10, Qt.RightButton)
            mouseClick(tile, 10, 10, Qt.MiddleButton)
            compare(spy.count, 0)
            // A press released outside the tile is no click.
            mousePress(tile, 10, 10)
            mouseMove(tile, tile.width + 40, tile.height + 40)
            mouseRelease(tile, tile.width + 40, tile.height + 40)
            compare(spy.count, 0)
            mouseDoubleClickSequence(tile, 10, 10)
            compare(spy.count, 2)
            compare(tile.clicked, false)
        }

        function test_text_data() {
            return [
                { tag: "name only", title: "", name: "Stall", text: "<p><b>Stall</b></p>", accessible: "Stall" },
                { tag: "title and name", title: "Motor", name: "Stall",
                  text: "<p><b>Motor</b></p><p>Stall</p>", accessible: "Motor\nStall" },
                { tag: "blank title", title: " ", name: "Stall", text: "<p><b> </b></p><p>Stall</p>",
                  accessible: " \nStall" },
            ]
        }

        function test_text(data) {
            const tile = makeTile({ title: data.title, name: data.name })
            const text = parts(tile).text
            compare(text.text, data.text)
            compare(text.textFormat, Text.StyledText)
            compare(text.Accessible.name, data.accessible)
            compare(text.font.pixelSize, 12)
            compare(text.font.family, OVFonts.notoSansRegular.family)
            if (data.title.length > 0)
                verify(text.lineCount >= 2)
        }

        function test_sizes_data() {
            return [
                { tag: "default icon", iconSource: OVIcons.warningCircle, iconSize: 24, extra: 59 },
                { tag: "empty icon", iconSource: "", iconSize: 0, extra: 35 },
                { tag: "one-character icon", iconSource: "x", iconSize: 0, extra: 35 },
            ]
        }

        function test_sizes(data) {
            const tile = makeTile({ iconSource: data.iconSource })
            const p = parts(tile)
            compare(tile.hasIcon, data.iconSize > 0)
            compare(p.icon.width, data.iconSize)
            compare(p.icon.height, data.iconSize)
            compare(p.icon.source, data.iconSize > 0 ? data.iconSource : "")
            compare(tile.implicitHeight, 14 + p.text.contentHeight)
            fuzzyCompare(tile.minWidth, p.text.implicitWidth + data.extra, 1e-6)
            // The text cell and the icon keep the paddings from the edges.
            const textLeft = p.text.mapToItem(tile, 0, 0).x
            compare(textLeft, 12)
            fuzzyCompare(p.text.width, tile.width - 12 - 12 - 5 - data.iconSize,
                         1)
            if (data.iconSize > 0) {
                const iconPos = p.icon.mapToItem(tile, 0, 0)
                compare(iconPos.x + 24, tile.width - 12)
                compare(iconPos.y, (tile.height - 24) / 2)
            }
        }

        // What this run's scene graph draws (the software one offscreen): the tile, its text, and
        // below the inactive tile its shadow, 3 px down and fading over 6 px.
        function test_drawn_data() {
            return [
                { tag: "inactive", checked: false, shadow: true },
                { tag: "fault", checked: true, shadow: false }
            ]
        }

        function test_drawn(data) {
            const backdrop = createTemporaryObject(backdropComponent, root)
            const tile = createTemporaryObject(tileComponent, backdrop, { x: 20, y: 20, checked: data.checked })
            waitForRendering(backdrop)
            const image = grabImage(backdrop)
            const p = parts(tile)
            const fill = image.pixel(20 + 4, 20 + tile.height / 2)
            verify(Math.abs(fill.r - p.background.color.r) < 0.02 && Math.abs(fill.b - p.background.color.b) < 0.02,
                   "tile " + fill + ", expected " + p.background.color)
            // Some pixels of the text's cell have the text's colour.
            const textBox = p.text.mapToItem(backdrop, 0, 0)
            let textPixels = 0
            for (let y = Math.floor(textBox.y); y < textBox.y + p.text.contentHeight; ++y) {
                for (let x = Math.floor(textBox.x); x < textBox.x + p.text.contentWidth; ++x) {
                    const c = image.pixel(x, y)
                    if (Math.abs(c.r - p.text.color.r) < 0.1 && Math.abs(c.g - p.text.color.g) < 0.1
                            && Math.abs(c.b - p.text.color.b) < 0.1)
                        ++textPixels
                }
            }
            verify(textPixels > 20, textPixels + " text pixels")
            const darkness = y => 1 - image.pixel(20 + tile.width / 2, 20 + tile.height + y).r
            const sideDarkness = 1 - image.pixel(20 - 2, 20 + tile.height / 2).r
            if (data.shadow) {
                verify(darkness(1) > 0.07 && darkness(1) < 0.13, "shadow 1 px below: " + darkness(1))
                verify(darkness(4) > 0.01 && darkness(4) < darkness(1), "shadow 4 px below: " + darkness(4))
                verify(sideDarkness > 0.01 && sideDarkness < darkness(1), "shadow beside: " + sideDarkness)
            } else {
                compare(darkness(1), 0)
            }
            compare(darkness(9), 0)
            compare(image.pixel(20 + tile.width / 2, 20 - 4).r, 1)
        }

        function test_wrappingMakesTheTileTaller() {
            const tile = makeTile({ width: 120, name: "Overvoltage on the supply of the motor drive" })
            const text = parts(tile).text
            verify(text.lineCount > 1)
            compare(tile.implicitHeight, 14 + text.contentHeight)
            verify(tile.implicitHeight > 14 + 20)
            verify(tile.minWidth > tile.width)
        }
    }
}
