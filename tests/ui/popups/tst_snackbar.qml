import QtQuick
import QtQuick.Controls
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

    MouseArea {
        anchors.fill: parent
        onClicked: root.behindClicks++
    }

    Button {
        id: opener
        x: 20
        y: 20
        text: "Apply"
        onClicked: {
            root.openerClicks++
            snackbar.open()
        }
    }

    Snackbar {
        id: snackbar
        text: "Applied"
        iconSrc: OVIcons.tickCircle
    }

    // The clear-log flow: a warning whose "Continue" closes it and confirms with the snackbar.
    ModalOverlay {
        id: warning
        isDialog: true
        title: "Warning"
        Button {
            id: continueButton
            text: "Continue"
            onClicked: {
                warning.close()
                snackbar.open()
            }
        }
    }

    Component {
        id: snackbarComponent
        Snackbar {}
    }

    Component {
        id: windowComponent
        Window {
            property alias snackbar: snackbarInWindow
            visible: true
            Snackbar {
                id: snackbarInWindow
                text: "Applied"
                iconSrc: OVIcons.tickCircle
            }
        }
    }

    SignalSpy {
        id: displayRuns
        signalName: "runningChanged"
    }

    SignalSpy {
        id: aboutToShow
        target: snackbar
        signalName: "aboutToShow"
    }

    TestCase {
        id: testCase
        name: "Snackbar"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            root.openerClicks = 0
            root.behindClicks = 0
        }

        function cleanup() {
            snackbar.close()
            snackbar.text = "Applied"
            snackbar.iconSrc = OVIcons.tickCircle
        }

        function message(popup) {
            return findChild(popup.contentItem, "snackbarText")
        }

        function test_sizes_data() {
            return [
                { tag: "empty text with icon", text: "", icon: OVIcons.tickCircle, iconSize: 20 },
                { tag: "text with icon", text: "Applied & restarting", icon: OVIcons.tickCircle, iconSize: 20 },
                { tag: "text without icon", text: "Faults Cleared", icon: "", iconSize: 0 },
                { tag: "one-character icon", text: "Applied", icon: "x", iconSize: 0 },
            ]
        }

        function test_sizes(data) {
            const popup = createTemporaryObject(snackbarComponent, root, { text: data.text, iconSrc: data.icon })
            popup.open()
            tryCompare(popup, "opened", true)
            const text = message(popup)
            const icon = findChild(popup.contentItem, "snackbarIcon")
            compare([icon.width, icon.height], [data.iconSize, data.iconSize])
            compare(icon.source, data.iconSize > 0 ? data.icon : "")
            verify(icon.visible, "the icon stays in the row")
            compare([popup.topPadding, popup.bottomPadding, popup.leftPadding, popup.rightPadding], [12, 12, 12, 12])
            compare(popup.height, 43)
            // Icon, its two 1 px margins, the spacing of 9 and the paddings.
            // The row layout rounds the text's width up to whole pixels.
            const expected = data.iconSize + 2 + 9 + text.implicitWidth + 24
            verify(popup.width >= expected && popup.width < expected + 1, popup.width + " for " + expected)
            if (data.text === "")
                compare(popup.width, 55)
            const p = popup.background.mapToItem(null, 0, 0)
            fuzzyCompare(p.x, (960 - popup.width) / 2, 1e-6)
            fuzzyCompare(p.y, (540 - 43) / 2, 1e-6)
            compare(text.font.pixelSize, 14)
            compare(text.textFormat, Text.PlainText)
            compare(text.Accessible.name, data.text)
            popup.close()
        }

        function test_closesAfter1200ms() {
            const start = Date.now()
            snackbar.open()
            verify(snackbar.opened)
            tryCompare(snackbar, "opened", false, 10000)
            const elapsed = Date.now() - start
            // A coarse timer may fire up to 5 % early.
            verify(elapsed >= 1140, "closed after " + elapsed + " ms")
        }

        // The snackbar closes on the clock its first open started: a second open() while it
        // shows neither shows it again nor starts that clock again (a timer that is restarted
        // stops and runs again). Judged by the clock's own runs, not by the wall clock, which a
        // loaded machine stretches.
        function test_secondOpenDoesNotExtend() {
            const timer = findChild(snackbar.contentItem, "displayTimer")
            verify(timer)
            displayRuns.target = timer
            aboutToShow.clear()
            displayRuns.clear()
            snackbar.open()
            tryCompare(timer, "running", true)
            compare(displayRuns.count, 1)
            snackbar.open()
            compare(aboutToShow.count, 1)
            tryCompare(snackbar, "opened", false, 10000)
            // Started once, stopped once: by the close.
            compare(displayRuns.count, 2)
            compare(timer.interval, 1200)
        }

        function test_textChangeWhileOpen() {
            snackbar.open()
            const width = snackbar.width
            snackbar.text = "Applied & Restarting"
            compare(message(snackbar).text, "Applied & Restarting")
            tryVerify(function () { return snackbar.width > width })
            verify(snackbar.opened)
        }

        function test_fade() {
            tryCompare(snackbar.background, "opacity", 0, 1000)
            compare(findChild(snackbar.contentItem, "snackBarContent").opacity, 0)
            snackbar.open()
            tryCompare(snackbar.background, "opacity", 1, 1000)
            tryCompare(findChild(snackbar.contentItem, "snackBarContent"), "opacity", 1, 1000)
            snackbar.close()
            tryCompare(snackbar.background, "opacity", 0, 1000)
        }

        function test_closing_data() {
            return [
                { tag: "Escape", key: Qt.Key_Escape },
                { tag: "press outside", key: 0 },
            ]
        }

        function test_closing(data) {
            snackbar.open()
            verify(snackbar.opened)
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(root, 5, root.height - 5)
            verify(!snackbar.opened)
            compare(root.behindClicks, 0, "the press reaches nothing under the snackbar")
        }

        // The snackbar takes the keyboard focus, so Space and Enter cannot press the opener again,
        // and hands it back when it closes.
        function test_focus() {
            for (let attempt = 0; attempt < 3; ++attempt) {
                snackbar.close()
                root.openerClicks = 0
                mouseClick(opener)
                compare(root.openerClicks, 1)
                verify(snackbar.opened)
                keyClick(Qt.Key_Space)
                keyClick(Qt.Key_Return)
                keyClick(Qt.Key_Enter)
                // On a machine too loaded to send the keys within 1200 ms, try again.
                if (!snackbar.opened)
                    continue
                compare(root.openerClicks, 1, "the keys went to the snackbar")
                tryCompare(snackbar, "opened", false, 10000)
                tryVerify(function () { return opener.activeFocus })
                keyClick(Qt.Key_Space)
                compare(root.openerClicks, 2)
                snackbar.close()
                return
            }
            fail("the snackbar closed before the keys were sent each time")
        }

        function test_focusThroughDialogAndSnackbar() {
            for (let attempt = 0; attempt < 3; ++attempt) {
                snackbar.close()
                root.openerClicks = 0
                opener.forceActiveFocus()
                keyClick(Qt.Key_Space)
                compare(root.openerClicks, 1)
                snackbar.close()
                warning.open()
                verify(warning.opened)
                keyClick(Qt.Key_Space)
                compare(root.openerClicks, 1, "Space under the warning")
                mouseClick(continueButton)
                verify(!warning.opened)
                verify(snackbar.opened)
                keyClick(Qt.Key_Space)
                keyClick(Qt.Key_Return)
                if (!snackbar.opened)
                    continue
                compare(root.openerClicks, 1, "Space under the snackbar")
                tryCompare(snackbar, "opened", false, 10000)
                tryVerify(function () { return opener.activeFocus })
                return
            }
            fail("the snackbar closed before the keys were sent each time")
        }

        // Paddings, spacing and the icon's margins follow the window; the height of the text does not.
        function test_windowSizes_data() {
            return [
                { tag: "960x540", w: 960, h: 540, padH: 12, padV: 12, spacing: 9, margin: 1, marginV: 1 },
                { tag: "1920x1080", w: 1920, h: 1080, padH: 24, padV: 24, spacing: 18, margin: 2, marginV: 2 },
                { tag: "1920x720", w: 1920, h: 720, padH: 24, padV: 16, spacing: 18, margin: 2, marginV: 1 / 540 * 720 },
            ]
        }

        function test_windowSizes(data) {
            const win = createTemporaryObject(windowComponent, testCase, { width: data.w, height: data.h })
            verify(win)
            const popup = win.snackbar
            popup.open()
            tryCompare(popup, "opened", true)
            tryCompare(popup, "leftPadding", data.padH)
            fuzzyCompare(popup.topPadding, data.padV, 1e-9)
            compare(popup.rightPadding, data.padH)
            fuzzyCompare(popup.height, 19 + 2 * data.padV, 1e-9)
            const row = findChild(popup.contentItem, "snackBarContent")
            compare(row.spacing, data.spacing)
            const icon = findChild(popup.contentItem, "snackbarIcon")
            waitForRendering(popup.contentItem)
            // The icon's margins make the row.
            compare(icon.x, data.margin)
            fuzzyCompare(icon.y, data.marginV, 1e-9)
            verify(row.height >= 20 + 2 * data.marginV && row.height < 21 + 2 * data.marginV)
            const p = popup.background.mapToItem(null, 0, 0)
            fuzzyCompare(p.x, (data.w - popup.width) / 2, 1e-6)
            fuzzyCompare(p.y, (data.h - popup.height) / 2, 1e-6)
            popup.close()
        }
    }
}
