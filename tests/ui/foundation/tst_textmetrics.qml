import QtQuick
import QtTest
import OVConstants
import RERar

Item {
    id: root
    width: 400
    height: 200

    AdobeTextMetrics {
        id: metrics
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: 12
    }

    Divider {
        id: divider
        width: 300
    }

    TestCase {
        name: "TextMetrics"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            metrics.font.pixelSize = 12
            metrics.text = ""
        }

        function test_heightFollowsPixelSizeOnly_data() {
            return [
                { tag: "12", size: 12, height: 16 },
                { tag: "14", size: 14, height: 19 },
                { tag: "16", size: 16, height: 22 },
                { tag: "9", size: 9, height: 12 }
            ]
        }

        function test_heightFollowsPixelSizeOnly(data) {
            metrics.font.pixelSize = data.size
            for (const text of ["", "x", "Inactive", "Counter-clockwise", "ÄÖÜ gjpqy"]) {
                metrics.text = text
                compare(metrics.height, data.height, text)
                compare(metrics.boundingRect.height, data.height, text)
            }
        }

        function test_emptyTextHasNoWidth() {
            metrics.text = ""
            compare(metrics.width, 0)
            compare(metrics.height, 16)
        }

        function test_textChangesWidthNotHeight() {
            metrics.text = "Run"
            const narrow = metrics.width
            const narrowRectWidth = metrics.boundingRect.width
            verify(narrow > 0)
            metrics.text = "Counter-clockwise"
            verify(metrics.width > narrow)
            compare(metrics.boundingRect.width, metrics.width)
            verify(metrics.boundingRect.width > narrowRectWidth)
            compare(metrics.height, 16)
        }

        function test_widthIsQtsMeasure() {
            // The measured font is the one a Text given the measurer's font draws with.
            metrics.text = "Inactive"
            const probe = Qt.createQmlObject("import QtQuick; Text { text: 'Inactive' }", root)
            probe.font = metrics.font
            fuzzyCompare(probe.implicitWidth, metrics.width, 1)
            probe.destroy()
        }

        function test_dividerDefaults() {
            const top = divider.children[0]
            const bottom = divider.children[1]
            compare(divider.height, 4)
            compare([top.x, top.y, top.width, top.height], [0, 0, 300, 2])
            compare([bottom.x, bottom.y, bottom.width, bottom.height], [0, 2, 300, 2])
            verify(Qt.colorEqual(top.color, Qt.rgba(OVColours.primary.r, OVColours.primary.g, OVColours.primary.b, 0.08)))
            verify(Qt.colorEqual(bottom.color, "#FFFFFF"))
        }

        function test_dividerTallerKeepsTheSeamAt2() {
            divider.height = 6
            const top = divider.children[0]
            const bottom = divider.children[1]
            compare([top.y, top.height], [-1, 3])
            compare([bottom.y, bottom.height], [2, 3])
            divider.height = 4
        }

        function test_dividerOpacityReplacesColourAlpha() {
            divider.topColour = Qt.rgba(1, 0, 0, 0.5)
            divider.topOpacity = 0.25
            divider.bottomColour = "#00000000"
            const top = divider.children[0]
            const bottom = divider.children[1]
            fuzzyCompare(top.color.a, 0.25, 1e-4)
            compare(top.color.r, 1)
            // The bottom line's alpha is its opacity (1), not the colour's 0.
            compare(bottom.color.a, 1)
            divider.topColour = OVColours.primary
            divider.topOpacity = OVColours.opacity8Percent
            divider.bottomColour = OVColours.white
        }
    }
}
