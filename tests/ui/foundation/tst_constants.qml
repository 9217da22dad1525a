import QtQuick
import QtTest
import OVConstants

TestCase {
    name: "Constants"

    // Channels as 8-bit integers, so a colour compares with its "#RRGGBB" text.
    function rgb8(c) {
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255)]
    }

    function test_horizontalProportion_data() {
        return [
            { tag: "exactly 960 is not larger", value: 12, window: 960, expected: 12 },
            { tag: "961 scales", value: 12, window: 961, expected: 12 / 960 * 961 },
            { tag: "1200", value: 12, window: 1200, expected: 15 },
            { tag: "1920", value: 12, window: 1920, expected: 24 },
            { tag: "narrower than design", value: 12, window: 800, expected: 12 },
            { tag: "zero before the window is known", value: 7, window: 0, expected: 7 },
            { tag: "fraction", value: 6.5, window: 1920, expected: 13 }
        ]
    }

    function test_horizontalProportion(data) {
        fuzzyCompare(OVSpacing.getHorizontalProportion(data.value, data.window), data.expected, 1e-9)
    }

    function test_verticalProportion_data() {
        return [
            { tag: "exactly 540 is not larger", value: 8, window: 540, expected: 8 },
            { tag: "541 scales", value: 8, window: 541, expected: 8 / 540 * 541 },
            { tag: "1080", value: 8, window: 1080, expected: 16 },
            { tag: "smaller", value: 8, window: 300, expected: 8 },
            // The width threshold must not leak into the vertical rule.
            { tag: "960 high", value: 5, window: 960, expected: 5 / 540 * 960 }
        ]
    }

    function test_verticalProportion(data) {
        fuzzyCompare(OVSpacing.getVerticalProportion(data.value, data.window), data.expected, 1e-9)
    }

    function test_scalingIsIndependentPerDirection() {
        // A window wider than 16:9 grows horizontal values by more.
        compare(OVSpacing.getHorizontalProportion(10, 2400), 25)
        compare(OVSpacing.getVerticalProportion(10, 1080), 20)
    }

    function test_blendColours_data() {
        return [
            { tag: "darkBackgroundBlue", c1: OVColours.primary, c2: OVColours.white, ratio: 0.26, expected: "#bdcfe3" },
            { tag: "backgroundBlue", c1: OVColours.primary, c2: OVColours.white, ratio: 0.13, expected: "#dee7f1" },
            { tag: "paleBackgroundBlue", c1: OVColours.primary, c2: OVColours.white, ratio: 0.05, expected: "#f2f6fa" },
            { tag: "midBackgroundBlue", c1: OVColours.primary, c2: OVColours.white, ratio: 0.18, expected: "#d1deec" },
            // Colours given as text must blend the same; untyped they came out black.
            { tag: "texts", c1: "#004893", c2: "#FFFFFF", ratio: 0.26, expected: "#bdcfe3" },
            { tag: "colour name", c1: "#004893", c2: "white", ratio: 0.13, expected: "#dee7f1" },
            { tag: "ratio 1 gives the first", c1: Qt.rgba(0.2, 0.4, 0.6, 0.3), c2: "#FFFFFF", ratio: 1, expected: "#336699" },
            { tag: "ratio 0 gives the second", c1: OVColours.primary, c2: "#8000FF00", ratio: 0, expected: "#00ff00" }
        ]
    }

    function test_blendColours(data) {
        const result = OVColours.blendColours(data.c1, data.c2, data.ratio)
        compare(rgb8(result), rgb8(Qt.color(data.expected)))
        // Always opaque, whatever the arguments' alphas.
        compare(result.a, 1)
    }

    function test_paletteTints() {
        compare(rgb8(OVColours.darkBackgroundBlue), rgb8(Qt.color("#BDCFE3")))
        compare(rgb8(OVColours.backgroundBlue), rgb8(Qt.color("#DEE7F1")))
        compare(rgb8(OVColours.paleBackgroundBlue), rgb8(Qt.color("#F2F6FA")))
        compare(rgb8(OVColours.midBackgroundBlue), rgb8(Qt.color("#D1DEEC")))
    }

    function test_addOpacity_data() {
        return [
            { tag: "opaque source", colour: OVColours.primary, opacity: 0.5 },
            { tag: "replaces, not multiplies", colour: OVColours.addOpacity(OVColours.primary, 0.5), opacity: 0.08 },
            { tag: "text source", colour: "#004893", opacity: 0.65 },
            { tag: "text with alpha", colour: "#20004893", opacity: 1 },
            { tag: "zero", colour: OVColours.black, opacity: 0 }
        ]
    }

    function test_addOpacity(data) {
        const result = OVColours.addOpacity(data.colour, data.opacity)
        const source = Qt.color("" + data.colour)
        compare(rgb8(result), rgb8(source))
        // Colours keep 16 bits a channel.
        fuzzyCompare(result.a, data.opacity, 1e-4)
    }

    function test_derivedValuesAreExact() {
        compare(OVSpacing.distanceConnectingAnimation, 556 / 3)
        compare(OVSpacing.overlayHorizontalMarginFactor, 97 / 960)
        compare(OVSpacing.overlayVerticalMarginFactor, 103 / 540)
        compare(OVSpacing.factorMarkerEnlarges, 1.75)
    }
}
