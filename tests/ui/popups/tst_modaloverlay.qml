import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import OVConstants
import RERar

Item {
    id: root
    width: 960
    height: 540

    property int openerClicks: 0
    property int behindClicks: 0

    // Something under the popup that must not see presses while the popup is open.
    MouseArea {
        id: behind
        anchors.fill: parent
        onClicked: root.behindClicks++
    }

    Button {
        id: opener
        x: 20
        y: 20
        text: "Open"
        onClicked: {
            root.openerClicks++
            if (root.popupToOpen)
                root.popupToOpen.open()
        }
    }

    property var popupToOpen: null

    Component {
        id: overlayComponent
        ModalOverlay {
            title: "About"
            Rectangle {
                objectName: "userContent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "lightgrey"
            }
        }
    }

    Component {
        id: windowComponent
        Window {
            property alias overlay: overlayInWindow
            visible: true
            ModalOverlay {
                id: overlayInWindow
                title: "Warning"
            }
        }
    }

    TestCase {
        id: testCase
        name: "ModalOverlay"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            root.openerClicks = 0
            root.behindClicks = 0
            root.popupToOpen = null
        }

        function cleanup() {
            root.Window.window.width = 960
            root.Window.window.height = 540
            root.width = 960
            root.height = 540
        }

        function makeOverlay(props) {
            const popup = createTemporaryObject(overlayComponent, root, props || {})
            verify(popup)
            return popup
        }

        function openAndWait(popup) {
            popup.open()
            tryCompare(popup, "opened", true)
            waitForRendering(root)
        }

        function sceneRect(item) {
            const p = item.mapToItem(null, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }

        function test_forms_data() {
            return [
                { tag: "dialog", isDialog: true, w: 377, h: 176, top: 16, bottom: 12, side: 12,
                  inner: [353, 148], closeButton: false, spacing: 16 },
                { tag: "overlay", isDialog: false, w: 768, h: 432, top: 4, bottom: 12, side: 12,
                  inner: [744, 416], closeButton: true, spacing: 12 },
            ]
        }

        function test_forms(data) {
            const popup = makeOverlay({ isDialog: data.isDialog })
            verify(!popup.visible)
            openAndWait(popup)
            compare([popup.width, popup.height], [data.w, data.h])
            compare([popup.topPadding, popup.bottomPadding, popup.leftPadding, popup.rightPadding],
                    [data.top, data.bottom, data.side, data.side])
            compare([popup.availableWidth, popup.availableHeight], data.inner)
            compare(popup.modal, true)
            compare(popup.closePolicy, data.isDialog ? Popup.NoAutoClose
                                                     : Popup.CloseOnEscape | Popup.CloseOnPressOutside)
            const bg = sceneRect(popup.background)
            compare([bg.x, bg.y, bg.width, bg.height], [(960 - data.w) / 2, (540 - data.h) / 2, data.w, data.h])
            compare(popup.background.color, OVColours.white)
            compare(popup.background.radius, 4)
            compare(findChild(popup.contentItem, "closeButton").visible, data.closeButton)
            compare(findChild(popup.contentItem, "overlayContent").spacing, data.spacing)
            compare(findChild(popup.contentItem, "titleRow").spacing, 11)
            // The user's item fills what the title row leaves.
            const content = findChild(popup.contentItem, "userContent")
            const row = findChild(popup.contentItem, "titleRow")
            compare(content.width, data.inner[0])
            compare(content.y, row.height + data.spacing)
            compare(content.height, data.inner[1] - row.height - data.spacing)
            popup.close()
            verify(!popup.visible)
        }

        function test_userSizeStaysCentred() {
            const popup = makeOverlay({ isDialog: true, width: 500, height: 300 })
            openAndWait(popup)
            const bg = sceneRect(popup.background)
            compare([bg.x, bg.y, bg.width, bg.height], [230, 120, 500, 300])
            popup.close()
        }

        // Title row: height sums, icon and title placement.
        function test_titleRow_data() {
            return [
                { tag: "dialog with icon", isDialog: true, icon: OVIcons.warningCircle, title: "Warning",
                  barHeight: 74, iconSize: 30, centred: true },
                { tag: "dialog without icon", isDialog: true, icon: "", title: "Warning", barHeight: 44,
                  iconSize: 0, centred: true },
                { tag: "one-character icon", isDialog: true, icon: "x", title: "Warning", barHeight: 44,
                  iconSize: 0, centred: true },
                { tag: "empty title", isDialog: true, icon: "", title: "", barHeight: 44, iconSize: 0,
                  centred: true },
                { tag: "overlay with icon", isDialog: false, icon: OVIcons.warningCircle, title: "About",
                  barHeight: 74, iconSize: 30, centred: false },
                { tag: "overlay without icon", isDialog: false, icon: "", title: "About", barHeight: 44,
                  iconSize: 0, centred: false },
            ]
        }

        function test_titleRow(data) {
            const popup = makeOverlay({ isDialog: data.isDialog, iconSrc: data.icon, title: data.title,
                                        iconColour: OVColours.orange })
            openAndWait(popup)
            compare(popup.titleBarHeight, data.barHeight)
            const icon = findChild(popup.contentItem, "dialogIcon")
            const title = findChild(popup.contentItem, "titleText")
            compare([icon.width, icon.height], [data.iconSize, data.iconSize])
            compare(icon.visible, data.iconSize > 0)
            compare(icon.source, data.iconSize > 0 ? data.icon : "")
            compare(icon.iconFillColor, OVColours.orange)
            compare(title.text, data.title)
            compare(title.Accessible.name, data.title)
            compare(title.font.pixelSize, 16)
            compare(title.color, OVColours.black)
            const inner = popup.availableWidth
            const first = data.iconSize > 0 ? icon : title
            const left = first.mapToItem(popup.contentItem, 0, 0).x
            const right = title.mapToItem(popup.contentItem, title.width, 0).x
            if (data.centred) {
                // Icon and title stand in the middle of the row.
                fuzzyCompare((left + right) / 2, inner / 2, 1.01)
            } else {
                compare(left, 0)
                const close = findChild(popup.contentItem, "closeButton")
                compare(close.mapToItem(popup.contentItem, close.width, 0).x, inner)
                compare([close.width, close.height, close.radius], [32, 32, 16])
            }
            if (data.iconSize > 0)
                compare(title.mapToItem(popup.contentItem, 0, 0).x - (left + 30), 11)
            popup.close()
        }

        // How each form closes: close button, Escape and presses outside. A dialog that only
        // tells something closes on Escape too, never on a press outside.
        function test_closing_data() {
            return [
                { tag: "dialog", isDialog: true, escape: false, outside: false },
                { tag: "dialog closed by Escape", isDialog: true, closesOnEscape: true, escape: true,
                  outside: false },
                { tag: "overlay", isDialog: false, escape: true, outside: true },
            ]
        }

        function test_closing(data) {
            const popup = makeOverlay({ isDialog: data.isDialog, closesOnEscape: data.closesOnEscape === true })

            openAndWait(popup)
            keyClick(Qt.Key_Escape)
            wait(0)
            compare(popup.opened, !data.escape, "Escape")
            popup.close()

            openAndWait(popup)
            mouseClick(root, 5, root.height - 5)
            compare(popup.opened, !data.outside, "press outside")
            compare(root.behindClicks, 0, "the press outside reaches nothing behind")
            popup.close()

            // A press inside never closes it.
            openAndWait(popup)
            mouseClick(popup.contentItem, 100, 100)
            verify(popup.opened)
            compare(root.behindClicks, 0)

            if (!data.isDialog) {
                const close = findChild(popup.contentItem, "closeButton")
                mouseClick(close)
                verify(!popup.opened, "close button")
                openAndWait(popup)
                // A corner of the square, outside the circle, also closes.
                mouseClick(close, 1, 1)
                verify(!popup.opened, "corner of the close button")
            }
            popup.close()
            compare(root.behindClicks, 0)
        }

        function test_closeButtonHover() {
            const popup = makeOverlay({ isDialog: false })
            openAndWait(popup)
            const close = findChild(popup.contentItem, "closeButton")
            verify(!close.hovered)
            compare(close.color.a.toFixed(2), "0.05")
            mouseMove(close, 16, 16)
            tryCompare(close, "hovered", true)
            tryVerify(function () { return Math.abs(close.color.a - 0.113) < 0.01 }, 3000)
            mouseMove(root, 5, 5)
            tryCompare(close, "hovered", false)
            tryVerify(function () { return Math.abs(close.color.a - 0.05) < 0.01 }, 3000)
            popup.close()
        }

        // The close button is a disc that reads as a button at rest, and it lies with its focus
        // ring wholly inside the panel, in either window size.
        function test_closeButtonInsideThePanel_data() {
            return [
                { tag: "960x540", w: 960, h: 540 },
                { tag: "1920x1080", w: 1920, h: 1080 },
            ]
        }

        function test_closeButtonInsideThePanel(data) {
            root.Window.window.width = data.w
            root.Window.window.height = data.h
            root.width = data.w
            root.height = data.h
            const popup = makeOverlay({ isDialog: false })
            openAndWait(popup)
            const close = findChild(popup.contentItem, "closeButton")
            for (let i = 0; i < 6 && !close.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            waitForRendering(root)
            const panel = sceneRect(popup.background)
            const ring = sceneRect(findChild(close, "focusMark"))
            verify(ring.x > panel.x && ring.y > panel.y && ring.x + ring.width < panel.x + panel.width
                   && ring.y + ring.height < panel.y + panel.height,
                   JSON.stringify([ring.x, ring.y, ring.width, ring.height, panel.x, panel.y]))
            verify(!close.hovered)
            verify(close.color.a > 0.03, "a fill at rest: " + close.color)
            TestRig.saveImage(grabImage(root), "overlay-close-" + data.tag)
            popup.close()
        }

        // The popup takes the keyboard focus, so Space and Enter cannot press the opener again,
        // and hands the focus back when it closes.
        function test_focus_data() {
            return [
                { tag: "dialog", isDialog: true },
                { tag: "overlay", isDialog: false },
            ]
        }

        function test_focus(data) {
            const popup = makeOverlay({ isDialog: data.isDialog })
            root.popupToOpen = popup
            mouseClick(opener)
            compare(root.openerClicks, 1)
            tryCompare(popup, "opened", true)
            verify(!opener.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(root.openerClicks, 1)
            keyClick(Qt.Key_Escape)
            compare(popup.opened, data.isDialog)
            if (data.isDialog) {
                keyClick(Qt.Key_Space)
                compare(root.openerClicks, 1)
                popup.close()
            }
            tryCompare(popup, "opened", false)
            tryVerify(function () { return opener.activeFocus })
            keyClick(Qt.Key_Space)
            compare(root.openerClicks, 2, "the opener has the focus back")
            popup.close()
        }

        // Spacings follow the window; the panel and its paddings do not.
        function test_windowSizes_data() {
            return [
                { tag: "960x540 dialog", w: 960, h: 540, isDialog: true, column: 16, row: 11 },
                { tag: "960x540 overlay", w: 960, h: 540, isDialog: false, column: 12, row: 11 },
                { tag: "1920x1080 dialog", w: 1920, h: 1080, isDialog: true, column: 32, row: 22 },
                { tag: "1920x1080 overlay", w: 1920, h: 1080, isDialog: false, column: 24, row: 22 },
            ]
        }

        function test_windowSizes(data) {
            const win = createTemporaryObject(windowComponent, testCase, { width: data.w, height: data.h })
            verify(win)
            const popup = win.overlay
            popup.isDialog = data.isDialog
            popup.open()
            tryCompare(popup, "opened", true)
            tryCompare(findChild(popup.contentItem, "overlayContent"), "spacing", data.column)
            compare(findChild(popup.contentItem, "titleRow").spacing, data.row)
            compare([popup.width, popup.height], data.isDialog ? [377, 176] : [768, 432])
            compare(popup.leftPadding, 12)
            const p = popup.background.mapToItem(null, 0, 0)
            compare([p.x, p.y], [(data.w - popup.width) / 2, (data.h - popup.height) / 2])
            popup.close()
        }

        function dimmers() {
            const overlay = opener.Overlay.overlay
            const found = []
            for (let i = 0; i < overlay.children.length; ++i) {
                const item = overlay.children[i]
                if (item.visible && item.color !== undefined
                        && Qt.colorEqual(item.color, OVColours.addOpacity(OVColours.black, 0.22)))
                    found.push(item)
            }
            return found
        }

        function test_dimming() {
            const popup = makeOverlay({ isDialog: true })
            compare(dimmers().length, 0)
            openAndWait(popup)
            const dim = dimmers()
            compare(dim.length, 1)
            compare([dim[0].width, dim[0].height], [960, 540])
            popup.close()
            tryVerify(function () { return dimmers().length === 0 })
        }
    }
}
