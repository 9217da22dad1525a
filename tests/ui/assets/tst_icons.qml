import QtQuick
import QtTest
import OVConstants
import RERar
import "iconnames.js" as IconNames

Item {
    id: root
    width: 400
    height: 400

    // The icon in red over pure green: every pixel is then ink, background or a blend of the two.
    Component {
        id: iconComponent
        Rectangle {
            property alias source: icon.source
            width: 48
            height: 48
            color: "#00FF00"
            SvgImg {
                id: icon
                anchors.fill: parent
                iconFillColor: "#FF0000"
                aspectRatioMode: Qt.KeepAspectRatio
            }
        }
    }

    TestCase {
        id: testCase
        name: "Icons"
        when: windowShown


        function isBackground(p) {
            return p.r === 0 && p.g === 1 && p.b === 0
        }

        // Counts the inked pixels (more red than green) and where they lie.
        function coverage(image) {
            let opaque = 0
            let left = image.width
            let right = -1
            let top = image.height
            let bottom = -1
            let offColour = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const p = image.pixel(x, y)
                    if (Math.abs(p.r + p.g - 1) > 0.06 || p.b > 0.03)
                        ++offColour
                    if (p.r <= 0.5)
                        continue
                    ++opaque
                    left = Math.min(left, x)
                    right = Math.max(right, x)
                    top = Math.min(top, y)
                    bottom = Math.max(bottom, y)
                }
            }
            return { opaque: opaque, width: right - left + 1, height: bottom - top + 1, offColour: offColour }
        }

        function grabIcon(name, w, h) {
            const icon = createTemporaryObject(iconComponent, root, { source: OVIcons[name], width: w, height: h })
            verify(icon)
            waitForRendering(icon)
            return grabImage(icon)
        }

        // Each name is a path of OVIcons, and no two share a file.
        function test_allFortyThreeIcons() {
            compare(IconNames.names.length, 43)
            let files = {}
            for (const name of IconNames.names) {
                const path = OVIcons[name]
                verify(typeof path === "string" && path.startsWith(":icons/"), name)
                verify(files[path] === undefined, path + " twice")
                files[path] = name
            }
        }

        function test_iconDraws_data() {
            return IconNames.names.map(name => ({ tag: name }))
        }

        // Each path opens, survives SvgImg's rewriting, takes the fill colour everywhere and fills its box
        // along at least one side (a view box that does not fit the drawing would leave it small or cut).
        function test_iconDraws(data) {
            const image = grabIcon(data.tag, 64, 64)
            const c = coverage(image)
            verify(c.opaque > 64 * 64 / 40, data.tag + " draws only " + c.opaque + " pixels")
            compare(c.offColour, 0, data.tag + " has pixels in a colour of its own")
            verify(Math.max(c.width, c.height) >= 30, data.tag + " spans only " + c.width + " x " + c.height)
        }

        function test_cutOutHasHoleInsideDisc_data() {
            return IconNames.names.filter(name => name.endsWith("Circle") || name === "circle")
                              .map(name => ({ tag: name, cutOut: name !== "circle" }))
        }

        // A disc whose edge is drawn; a cut-out symbol leaves untouched pixels inside it, the plain
        // circle none.
        function test_cutOutHasHoleInsideDisc(data) {
            const size = 64
            const image = grabIcon(data.tag, size, size)
            const c = size / 2
            const r = size / 2
            for (const angle of [0, 90, 180, 270]) {
                const a = angle * Math.PI / 180
                const p = image.pixel(Math.floor(c + 0.9 * r * Math.cos(a)), Math.floor(c + 0.9 * r * Math.sin(a)))
                verify(p.r > 0.99, data.tag + ": the disc's rim at " + angle + " degrees is not drawn")
            }
            let holes = 0
            for (let y = 0; y < size; ++y) {
                for (let x = 0; x < size; ++x) {
                    const dx = x + 0.5 - c
                    const dy = y + 0.5 - c
                    if (dx * dx + dy * dy < (0.7 * r) * (0.7 * r) && isBackground(image.pixel(x, y)))
                        ++holes
                }
            }
            if (data.cutOut)
                verify(holes > 20, data.tag + ": only " + holes + " transparent pixels inside the disc")
            else
                compare(holes, 0)
        }

        // The two warning icons cross their file names; each property shows what its name says.
        function test_warningIcons() {
            compare(OVIcons.warningCircle, ":icons/icon-warning-triangle.svg")
            compare(OVIcons.warningTriangle, ":icons/icon-warning.svg")
            const bare = grabIcon("warningTriangle", 64, 64)
            verify(isBackground(bare.pixel(1, 1)))  // outside the triangle: no disc behind it
        }
    }
}
