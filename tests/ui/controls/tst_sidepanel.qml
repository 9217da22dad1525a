import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import OVConstants

Item {
    id: root
    width: 200
    height: 200

    Window {
        id: win
        width: 960
        height: 540
        visible: true

        Menu {
            id: panel
            title: "Pump status"
            height: parent.height

            Rectangle {
                id: declaredChild
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 10
                color: "red"
            }
        }
    }

    TestCase {
        name: "SidePanel"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            win.width = 960
            win.height = 540
            panel.isOpen = true
            panel.state = "default"
            panel.iconSrc = OVIcons.tickCircle
            panel.displayOpenCloseButton = true
        }

        function part(name) {
            const item = findChild(panel, name)
            verify(item, name)
            return item
        }

        function test_widthsAndInsets_data() {
            return [
                { tag: "960 open", w: 960, h: 540, open: true, width: 218, side: 6, top: 16, bottom: 6, gap: 16 },
                { tag: "960 collapsed", w: 960, h: 540, open: false, width: 91, side: 6, top: 16, bottom: 6, gap: 16 },
                { tag: "800 open", w: 800, h: 480, open: true, width: 218, side: 6, top: 16, bottom: 6, gap: 16 },
                { tag: "1280 open", w: 1280, h: 720, open: true, width: 290.67, side: 8, top: 21.33, bottom: 8, gap: 21.33 },
                { tag: "1280 collapsed", w: 1280, h: 720, open: false, width: 95, side: 8, top: 21.33, bottom: 8, gap: 21.33 },
                { tag: "1920 open", w: 1920, h: 1080, open: true, width: 436, side: 12, top: 32, bottom: 12, gap: 32 },
                { tag: "1920 collapsed", w: 1920, h: 1080, open: false, width: 103, side: 12, top: 32, bottom: 12, gap: 32 }
            ]
        }

        function test_widthsAndInsets(data) {
            win.width = data.w
            win.height = data.h
            panel.isOpen = data.open
            tryVerify(() => Math.abs(panel.width - data.width) < 0.01, 2000, "panel width " + panel.width)
            tryCompare(panel, "height", data.h)
            fuzzyCompare(panel.widthLessPadding, data.open ? panel.openWidth : 79, 0.01)
            compare(panel.height, data.h)

            const area = part("contentArea")
            compare(declaredChild.parent, area)
            const areaPos = area.mapToItem(panel, 0, 0)
            fuzzyCompare(areaPos.x, data.side, 0.01)
            fuzzyCompare(area.width, panel.width - 2 * data.side, 0.01)
            fuzzyCompare(area.width, panel.widthLessPadding, 0.01)
            const grid = part("titleContent")
            tryVerify(() => Math.abs(area.mapToItem(panel, 0, 0).y - (data.top + grid.height + data.gap)) < 0.01, 2000,
                      "content area below the title row and its gap")
            fuzzyCompare(grid.mapToItem(panel, 0, 0).y, data.top, 0.01)
            if (data.open)
                compare(panel.titleHeight, grid.height)
            fuzzyCompare(area.mapToItem(panel, 0, 0).y + area.height, panel.height - data.bottom, 0.01)
            // Items declared in the panel reach from the area's top to its bottom.
            compare(declaredChild.height, area.height)
        }

        function test_titleRowLayouts() {
            const title = part("menuTitle")
            const icon = part("iconLoader")
            const arrow = part("drawerIcon")
            waitForRendering(panel)

            // Open: icon, title, arrow in one row.
            verify(title.visible)
            compare(arrow.rotation, 0)
            verify(icon.x < title.x && title.x < arrow.x)
            compare(Math.round(icon.y + icon.height / 2), Math.round(arrow.y + arrow.height / 2))
            verify(Math.abs(arrow.x + arrow.width - part("titleContent").width) < 1, "arrow at the right")
            const titleContent = part("titleContent")
            compare(titleContent.rows, 1)
            compare(titleContent.columns, 3)

            // Collapsed: arrow stacked above the icon, both centred, title hidden.
            mouseClick(arrow)
            compare(panel.isOpen, false)
            tryCompare(panel, "width", 91)
            compare(title.visible, false)
            compare(arrow.rotation, 180)
            tryVerify(() => arrow.y + arrow.height <= icon.y)
            const centre = titleContent.width / 2
            fuzzyCompare(arrow.x + arrow.width / 2, centre, 0.6)
            fuzzyCompare(icon.x + icon.width / 2, centre, 0.6)

            // A second click restores the open presentation.
            mouseClick(arrow)
            compare(panel.isOpen, true)
            tryCompare(panel, "width", 218)
            verify(title.visible)
            compare(arrow.rotation, 0)
        }

        function test_statusIcon_data() {
            return [
                { tag: "error", state: "error", fill: OVColours.red, circle: true },
                { tag: "warning", state: "warning", fill: OVColours.orange, circle: true },
                { tag: "default", state: "default", fill: OVColours.green, circle: false },
                { tag: "empty", state: "", fill: OVColours.green, circle: false },
                { tag: "other text", state: "running", fill: OVColours.green, circle: false },
                { tag: "case differs", state: "Error", fill: OVColours.green, circle: false }
            ]
        }

        function test_statusIcon(data) {
            panel.state = data.state
            const loaded = part("iconLoader").item
            verify(loaded)
            if (data.circle) {
                compare(loaded.width, 20)
                compare(loaded.radius, 10)
                compare(loaded.color, OVColours.white)
                const triangle = loaded.children[0]
                compare(triangle.source, OVIcons.warningTriangle)
                compare(triangle.iconFillColor, data.fill)
                compare(Qt.point(triangle.x, triangle.y), Qt.point(4, 4))
                compare(triangle.width, 12)
            } else {
                compare(loaded.source, OVIcons.tickCircle)
                compare(loaded.iconFillColor, data.fill)
                compare(loaded.width, 20)
                compare(loaded.height, 20)
            }
        }

        function test_shortIconSource() {
            panel.iconSrc = "x"
            const arrow = part("drawerIcon")
            compare(arrow.width, 0)
            compare(arrow.height, 0)
            compare(part("iconLoader").item.width, 0)
            compare(part("iconLoader").item.source, "")
            // A click where the arrow used to be does nothing.
            mouseClick(panel, panel.width - 14, 24)
            compare(panel.isOpen, true)
            panel.state = "warning"
            compare(part("iconLoader").item.width, 20)
        }

        function test_hiddenArrow() {
            panel.displayOpenCloseButton = false
            compare(part("drawerIcon").visible, false)
        }

        function test_titleIsAccessible() {
            compare(part("menuTitle").Accessible.name, "Pump status")
        }
    }
}
