import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants
import RERar

// Pixel probes at computed positions: they hold whatever the fonts do to the text pixels.
Item {
    id: root
    width: 400
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Box {
        id: thickBox
        x: 10
        y: 10
        width: 100
        height: 50
    }

    Box {
        id: thinBox
        x: 130
        y: 10
        width: 100
        height: 50
        borderWidth: 1
        borderColor: "#000000"
    }

    Box {
        id: gradientBox
        x: 250
        y: 10
        width: 100
        height: 100
        borderWidth: 1
        borderColor: "#FF0000"
        color: "#FF0000"
        secondaryColor: "#0000FF"
        useGradient: true
    }

    Box {
        id: axes
        x: 10
        y: 130
        width: 100
        height: 100
        topBorder: false
        rightBorder: false
        color: "#00FF00"
        borderColor: "#000000"
    }

    Divider {
        id: divider
        x: 130
        y: 130
        width: 100
    }

    Item {
        x: 130
        y: 150
        width: 260
        height: 40
        Switch {
            id: checkedSwitch
            checked: true
            leftLabel: "Brake"
            rightLabel: "Run"
        }
    }

    Button {
        id: outlineButton
        x: 130
        y: 200
        text: "Save"
        outline: true
        lessRounded: true
        mainColour: OVColours.black
    }

    TestCase {
        name: "Probes"
        when: windowShown

        function near(pixel, expected, tolerance) {
            const e = Qt.color("" + expected)
            return Math.abs(pixel.r - e.r) <= tolerance && Math.abs(pixel.g - e.g) <= tolerance
                && Math.abs(pixel.b - e.b) <= tolerance
        }

        // One grab per test: a window grab is slow on a software GL.
        property var image

        function probe(item, x, y, expected, what) {
            const p = item.mapToItem(root, x, y)
            const pixel = image.pixel(Math.floor(p.x), Math.floor(p.y))
            verify(near(pixel, expected, 0.05), what + ": " + pixel + " at " + p.x + "," + p.y + ", expected " + expected)
        }

        function init() {
            image = grabImage(root)
        }

        function test_strokeLiesInsideTheItem() {
            probe(thickBox, -1, 25, "#FFFFFF", "outside left")
            probe(thickBox, 0, 25, OVColours.black, "first stroke column")
            probe(thickBox, 1, 25, OVColours.black, "second stroke column")
            probe(thickBox, 2, 25, "#FFFFFF", "transparent fill")
            probe(thickBox, 50, 49, OVColours.black, "last stroke row")
            probe(thickBox, 50, 50, "#FFFFFF", "below")
            probe(thickBox, 100, 25, "#FFFFFF", "right of the box")
        }

        function test_onePixelStrokeCoversWholePixels() {
            probe(thinBox, 0, 25, "#000000", "left column")
            probe(thinBox, 1, 25, "#FFFFFF", "inside")
            probe(thinBox, 99, 25, "#000000", "right column")
            probe(thinBox, 50, 0, "#000000", "top row")
            probe(thinBox, 50, 1, "#FFFFFF", "inside top")
        }

        function test_gradientFill() {
            probe(gradientBox, 50, 20, "#FF0000", "above 30 %")
            probe(gradientBox, 50, 95, "#0000FF", "below 90 %")
            const mid = gradientBox.mapToItem(root, 50, 60)
            const pixel = image.pixel(mid.x, mid.y)
            verify(pixel.r > 0.2 && pixel.b > 0.2, "blended middle " + pixel)
        }

        function test_openOutlineFillsBelowTheDiagonal() {
            probe(axes, 20, 80, "#00FF00", "under the diagonal")
            probe(axes, 80, 20, "#FFFFFF", "above the diagonal")
            probe(axes, 99, 50, "#FFFFFF", "no right side")
            probe(axes, 50, 0, "#FFFFFF", "no top side")
            probe(axes, 0, 50, "#000000", "left side")
        }

        function test_divider() {
            probe(divider, 50, 1, OVColours.blendColours(OVColours.primary, "#FFFFFF", 0.08), "faint upper line")
            probe(divider, 50, 3, "#FFFFFF", "white lower line")
        }

        function test_switchHalves() {
            const s = checkedSwitch
            compare(s.indicatorPosX, s.actualWidth / 2)
            // Between the right label's end and the pill's edge the indicator half shows.
            probe(s, s.actualWidth - 8, s.height / 2, OVColours.green, "checked half")
            probe(s, s.actualWidth / 2 - 8, s.height / 2, "#FFFFFF", "unchecked half")
            probe(s, s.actualWidth + 2, s.height / 2, "#FFFFFF", "beyond the pill")
        }

        function test_outlineButton() {
            probe(outlineButton, 0, 16, OVColours.black, "border")
            probe(outlineButton, 3, 16, "#FFFFFF", "no fill")
        }
    }
}
