import QtQuick
import QtTest
import RERar

Item {
    id: root
    width: 400
    height: 300

    Box {
        id: box
        width: 100
        height: 50
    }

    TestCase {
        name: "Box"
        when: windowShown

        // The outline is loaded while the box is in a window.
        function shapeOf(b) {
            return b.background.item
        }

        function outlineOf(b) {
            return shapeOf(b).data[0].pathElements[0].path
        }

        function setSides(left, top, right, bottom) {
            box.leftBorder = left
            box.topBorder = top
            box.rightBorder = right
            box.bottomBorder = bottom
        }

        function setCorners(rounded) {
            box.roundedCornerTopLeft = rounded
            box.roundedCornerTopRight = rounded
            box.roundedCornerBottomRight = rounded
            box.roundedCornerBottomLeft = rounded
        }

        function init() {
            failOnWarning(/Binding loop/)
            box.width = 100
            box.height = 50
            box.borderWidth = 2
            box.radius = 4
            setSides(true, true, true, true)
            setCorners(false)
        }

        // 100 x 50, border 2, radius 4, every corner flag set: a corner is rounded only where
        // both its sides are drawn, and only one side (or top with right) is ever left out.
        function test_sideCombinations_data() {
            return [
                { tag: "none missing", missing: "",
                  path: "M1,5a4,4 0 0 1 4,-4h90a4,4 0 0 1 4,4v40a4,4 0 0 1 -4,4h-90a4,4 0 0 1 -4,-4v-40" },
                { tag: "top", missing: "t", path: "M99,1v44a4,4 0 0 1 -4,4h-90a4,4 0 0 1 -4,-4v-44" },
                { tag: "right", missing: "r", path: "M99,49h-94a4,4 0 0 1 -4,-4v-40a4,4 0 0 1 4,-4h94" },
                { tag: "bottom", missing: "b", path: "M1,49v-44a4,4 0 0 1 4,-4h90a4,4 0 0 1 4,4v44" },
                { tag: "left", missing: "l", path: "M1,1h94a4,4 0 0 1 4,4v40a4,4 0 0 1 -4,4h-94" },
                { tag: "top right", missing: "tr", path: "M99,49h-94a4,4 0 0 1 -4,-4v-44" },
                { tag: "top bottom", missing: "tb", path: "M99,1v48h-98v-48" },
                { tag: "top left", missing: "tl", path: "M99,1v44a4,4 0 0 1 -4,4h-94v-48" },
                { tag: "right bottom", missing: "rb", path: "M99,49h-98v-44a4,4 0 0 1 4,-4h94" },
                { tag: "right left", missing: "rl", path: "M99,49h-98v-48h98" },
                { tag: "bottom left", missing: "bl", path: "M1,49v-48h94a4,4 0 0 1 4,4v44" },
                { tag: "top right bottom", missing: "trb", path: "M99,49h-98v-48" },
                { tag: "top right left", missing: "trl", path: "M99,49h-98v-48" },
                { tag: "top bottom left", missing: "tbl", path: "M99,1v48h-98v-48" },
                { tag: "right bottom left", missing: "rbl", path: "M99,49h-98v-48h98" },
                { tag: "all four", missing: "trbl", path: "M99,49h-98v-48" }
            ]
        }

        function test_sideCombinations(data) {
            setCorners(true)
            setSides(!data.missing.includes("l"), !data.missing.includes("t"),
                     !data.missing.includes("r"), !data.missing.includes("b"))
            compare(outlineOf(box), data.path)
        }

        function test_cornerCases_data() {
            return [
                { tag: "default square", w: 100, h: 50, b: 2, r: 4, corners: "", missing: "",
                  path: "M1,1h98v48h-98v-48" },
                // Border 1: every line on a half pixel, written with a point in every locale.
                { tag: "combo box, border 1", w: 200, h: 40, b: 1, r: 3, corners: "tl tr br bl", missing: "",
                  path: "M0.5,3.5a3,3 0 0 1 3,-3h193a3,3 0 0 1 3,3v33a3,3 0 0 1 -3,3h-193a3,3 0 0 1 -3,-3v-33" },
                { tag: "combo list, top corners square", w: 200, h: 40, b: 1, r: 3, corners: "br bl", missing: "",
                  path: "M0.5,0.5h199v36a3,3 0 0 1 -3,3h-193a3,3 0 0 1 -3,-3v-36" },
                { tag: "chart axes", w: 300, h: 150, b: 2, r: 4, corners: "", missing: "tr",
                  path: "M299,149h-298v-148" },
                { tag: "flag beside missing top", w: 100, h: 50, b: 2, r: 4, corners: "tr", missing: "t",
                  path: "M99,1v48h-98v-48" },
                { tag: "flag beside missing right", w: 100, h: 50, b: 2, r: 4, corners: "br", missing: "r",
                  path: "M99,49h-98v-48h98" },
                { tag: "flag beside missing top and right", w: 100, h: 50, b: 2, r: 4, corners: "br", missing: "tr",
                  path: "M99,49h-98v-48" },
                { tag: "radius 0 writes empty arcs", w: 100, h: 50, b: 2, r: 0, corners: "tl tr br bl", missing: "",
                  path: "M1,1a0,0 0 0 1 0,-0h98a0,0 0 0 1 0,0v48a0,0 0 0 1 -0,0h-98a0,0 0 0 1 -0,-0v-48" },
                { tag: "fractional radius", w: 50, h: 30, b: 3, r: 2.5, corners: "tl", missing: "",
                  path: "M1.5,4a2.5,2.5 0 0 1 2.5,-2.5h44.5v27h-47v-24.5" }
            ]
        }

        function test_cornerCases(data) {
            box.width = data.w
            box.height = data.h
            box.borderWidth = data.b
            box.radius = data.r
            box.roundedCornerTopLeft = data.corners.includes("tl")
            box.roundedCornerTopRight = data.corners.includes("tr")
            box.roundedCornerBottomRight = data.corners.includes("br")
            box.roundedCornerBottomLeft = data.corners.includes("bl")
            box.topBorder = !data.missing.includes("t")
            box.rightBorder = !data.missing.includes("r")
            compare(outlineOf(box), data.path)
        }

        function test_outlineFollowsSize() {
            setCorners(true)
            box.width = 60
            compare(outlineOf(box), "M1,5a4,4 0 0 1 4,-4h50a4,4 0 0 1 4,4v40a4,4 0 0 1 -4,4h-50a4,4 0 0 1 -4,-4v-40")
            box.radius = 2
            compare(outlineOf(box), "M1,3a2,2 0 0 1 2,-2h54a2,2 0 0 1 2,2v44a2,2 0 0 1 -2,2h-54a2,2 0 0 1 -2,-2v-44")
        }

        function test_fillStops() {
            const shapePath = shapeOf(box).data[0]
            const stops = shapePath.fillGradient.stops
            box.color = "#336699"
            box.secondaryColor = "#FF0000"
            box.useGradient = false
            compare(stops[0].position, 0.3)
            compare(stops[1].position, 0.9)
            verify(Qt.colorEqual(stops[1].color, "#336699"))
            box.useGradient = true
            verify(Qt.colorEqual(stops[0].color, "#336699"))
            verify(Qt.colorEqual(stops[1].color, "#FF0000"))
            compare(shapePath.fillGradient.y2, 50)
            box.useGradient = false
            box.color = "transparent"
            box.secondaryColor = "#5DA322"
        }

        function test_clipPassesToShape() {
            compare(shapeOf(box).clip, false)
            box.clip = true
            compare(shapeOf(box).clip, true)
            box.clip = false
        }
    }
}
