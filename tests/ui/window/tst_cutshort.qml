import QtQuick
import QtTest
import contents
import cpp.PumpSessionController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpFaultsSortFilterProxyModel 1.0

// What a lost connection cut short: on the start-up screen while a pump is looked for (only what
// the loss just past cut short), on the main screen until closed, naming the pump it is about
// when another one is connected; readable, and over none of the controls the user needs.
Item {
    id: root
    width: 960
    height: 540

    Component {
        id: startUpComponent
        StartUp { anchors.fill: parent }
    }
    Component {
        id: mainScreenComponent
        MainScreen { anchors.fill: parent }
    }

    TestCase {
        name: "CutShort"
        when: windowShown

        // Long reports of one loss, as the controllers word them, and the German length.
        readonly property var english: [
            "Firmware update not completed: the connection was lost at Programming (50%). The pump may need the update again.",
            "Not applied: the connection was lost before the pump answered for Acceleration, Deceleration, Prime speed"]
        readonly property var german: [
            "Firmware-Aktualisierung nicht abgeschlossen: Die Verbindung ging bei „Programmierung“ (50 %) verloren. Die Pumpe muss möglicherweise erneut aktualisiert werden.",
            "Nicht übernommen: Die Verbindung ging verloren, bevor die Pumpe für Beschleunigung, Verzögerung, Ansauggeschwindigkeit antwortete"]

        function initTestCase() {
            Qt.application.version = "1.18.0"
        }

        function init() {
            failOnWarning(/Binding loop/)
            PumpDetailsController.report("appVersion", "1.18.0")
            PumpSessionController.report("pumpConnected", false)
            PumpSessionController.report("cutShortReports", [])
            PumpSessionController.report("cutShortByLastLoss", true)
            PumpSessionController.report("cutShortOtherPump", "")
            PumpSessionController.clearCalls()
            PumpFaultsSortFilterProxyModel.reset()
        }

        function cleanup() {
            PumpSessionController.report("cutShortReports", [])
            root.width = 960
            root.height = 540
            Window.window.width = 960
            Window.window.height = 540
        }

        function resize(size) {
            Window.window.width = size.width
            Window.window.height = size.height
            root.width = size.width
            root.height = size.height
        }

        function rect(item) { return item.mapToItem(root, 0, 0, item.width, item.height) }
        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }
        function inside(inner, outer) {
            return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.width <= outer.x + outer.width + 0.5
                    && inner.y + inner.height <= outer.y + outer.height + 0.5
        }

        function reportTexts(panel) {
            var texts = []
            var stack = [panel]
            while (stack.length > 0) {
                var item = stack.pop()
                if (item.objectName === "cutShortReportText" && item.visible)
                    texts.push(item)
                for (var i = item.children.length - 1; i >= 0; --i)
                    stack.push(item.children[i])
            }
            return texts
        }

        // The shown texts in their order, once each is laid out within the panel's width (the
        // layout settles on the frame after the reports arrive); where they scroll, the last
        // line can be brought into the panel.
        function shownTexts(panel) {
            var items = reportTexts(panel)
            var area = findChild(panel, "cutShortTextArea")
            tryVerify(function () {
                return items.every(function (item) {
                    var r = rect(item)
                    return r.x >= rect(panel).x && r.x + r.width <= rect(panel).x + rect(panel).width + 0.5
                            && !item.truncated && item.contentHeight <= item.height + 0.5
                }) && area.contentHeight >= items[items.length - 1].y + items[items.length - 1].height - 0.5
            }, 3000, "texts laid out within their panel")
            area.contentY = Math.max(0, area.contentHeight - area.height)
            var last = rect(items[items.length - 1])
            verify(last.y + last.height <= rect(area).y + rect(area).height + 0.5, "the last line reachable")
            area.contentY = 0
            return items.map(function (item) { return item.text })
        }

        function visiblePanel(screen) {
            var panel = findChild(screen, "cutShortReports")
            return panel && panel.visible ? panel : null
        }

        function test_startUpWhileLooking_data() {
            return [{ tag: "English 960x540", reports: english, size: Qt.size(960, 540) },
                    { tag: "German 960x540", reports: german, size: Qt.size(960, 540) },
                    { tag: "German 1920x1080", reports: german, size: Qt.size(1920, 1080) },
                    { tag: "markup stays text", reports: ["<b>Load</b> not completed"], size: Qt.size(960, 540) }]
        }
        function test_startUpWhileLooking(data) {
            resize(data.size)
            var startUp = createTemporaryObject(startUpComponent, root)
            tryVerify(function () { return findChild(startUp, "appStackView").currentItem.objectName === "connectingPage" }, 3000)
            compare(visiblePanel(startUp), null)

            PumpSessionController.report("cutShortReports", data.reports)
            var panel = visiblePanel(startUp)
            verify(panel !== null)
            waitForRendering(startUp)
            compare(shownTexts(panel), data.reports)
            verify(inside(rect(panel), Qt.rect(0, 0, root.width, root.height)), "within the window")
            // Clear of the logo and the connecting animation in the middle.
            var page = findChild(startUp, "appStackView").currentItem
            verify(!overlaps(rect(panel), rect(findChild(page, "connectingLabel"))), "clear of CONNECTING")
            verify(!overlaps(rect(panel), rect(findChild(page, "connectingSocket").parent.parent)), "clear of the logo")
            if (data.tag.indexOf("markup") >= 0) {
                var text = findChild(panel, "cutShortReportText")
                compare(text.text, "<b>Load</b> not completed")
                // Drawn as written, tags and all: far wider than the words alone.
                var words = Qt.createQmlObject('import QtQuick; TextMetrics { text: "Load not completed" }', text)
                words.font = text.font
                verify(text.contentWidth > words.advanceWidth + 30, text.contentWidth + " vs " + words.advanceWidth)
                words.destroy()
            }
            wait(400)
            TestRig.saveImage(grabImage(root), "cutshort-startup-" + data.tag.replace(/ /g, "-"))

            // Found: the start-up screen leaves it to the main screen.
            PumpSessionController.report("pumpConnected", true)
            compare(visiblePanel(startUp), null)
        }

        // The reports of an earlier loss are not shown as this one's while looking; the session
        // still holds them for the next main screen.
        function test_startUpShowsOnlyTheLastLoss() {
            var startUp = createTemporaryObject(startUpComponent, root)
            tryVerify(function () { return findChild(startUp, "appStackView").currentItem.objectName === "connectingPage" }, 3000)
            PumpSessionController.report("cutShortByLastLoss", false)
            PumpSessionController.report("cutShortReports", english)
            compare(visiblePanel(startUp), null)
            PumpSessionController.report("cutShortByLastLoss", true)
            var panel = visiblePanel(startUp)
            verify(panel !== null)
            compare(shownTexts(panel), english)
            // Nor does it name a pump: the one lost is the one it is about.
            PumpSessionController.report("cutShortOtherPump", "OV-1")
            compare(findChild(panel, "cutShortPumpText").visible, false)
        }

        function test_mainScreenUntilClosed_data() {
            return [{ tag: "English 960x540", reports: english, size: Qt.size(960, 540), faults: false },
                    { tag: "German 960x540 with faults", reports: german, size: Qt.size(960, 540), faults: true },
                    { tag: "German 1920x1080", reports: german, size: Qt.size(1920, 1080), faults: true },
                    { tag: "another pump 960x540", reports: english, size: Qt.size(960, 540), faults: true,
                      otherPump: "<b>OV-FIRST-0017</b>" },
                    { tag: "of an earlier loss 960x540", reports: english, size: Qt.size(960, 540), faults: false,
                      earlierLoss: true }]
        }
        function test_mainScreenUntilClosed(data) {
            resize(data.size)
            PumpSessionController.report("pumpConnected", true)
            if (data.faults)
                PumpFaultsSortFilterProxyModel.setFaults([true, false, false, false, true, false, false])
            var screen = createTemporaryObject(mainScreenComponent, root)
            waitForRendering(screen)
            compare(visiblePanel(screen), null)
            var status = findChild(screen, "pumpStatus")
            var tallStatus = status.height

            if (data.earlierLoss)
                PumpSessionController.report("cutShortByLastLoss", false)
            if (data.otherPump)
                PumpSessionController.report("cutShortOtherPump", data.otherPump)
            PumpSessionController.report("cutShortReports", data.reports)
            var panel = visiblePanel(screen)
            verify(panel !== null)
            waitForRendering(screen)
            compare(shownTexts(panel), data.reports)
            var about = findChild(panel, "cutShortPumpText")
            compare(about.visible, data.otherPump !== undefined)
            if (data.otherPump) {
                // First, within the panel, the serial number as the pump gave it, not as markup.
                compare(about.text, "About pump " + data.otherPump + ":")
                compare(about.textFormat, Text.PlainText)
                verify(rect(about).y < rect(reportTexts(panel)[0]).y)
                verify(inside(rect(about), rect(panel)), "the pump named inside the panel")
                verify(panel.Accessible.name.indexOf("About pump " + data.otherPump + ":") === 0)
            }
            // In the side panel, above its buttons, taking its room from the status rows.
            var side = rect(findChild(screen, "leftScreen"))
            verify(inside(rect(panel), side), "inside the side panel")
            verify(!overlaps(rect(panel), rect(findChild(screen, "mainTabs"))), "clear of the tabs")
            verify(!overlaps(rect(panel), rect(findChild(screen, "aboutBtn"))), "clear of About")
            if (data.faults)
                verify(!overlaps(rect(panel), rect(findChild(screen, "clearFaultsBtn"))), "clear of Clear Faults")
            verify(!overlaps(rect(panel), rect(status)), "clear of the status rows")
            verify(status.height < tallStatus)
            verify(status.height > 0)
            var close = findChild(panel, "cutShortDismissButton")
            verify(inside(rect(close), rect(panel)), "the close button inside")
            TestRig.saveImage(grabImage(root), "cutshort-mainscreen-" + data.tag.replace(/ /g, "-"))

            mouseClick(close)
            compare(PumpSessionController.callsOf("dismissCutShortReports").length, 1)
            // The session's list empties; the panel goes with it and gives the room back.
            PumpSessionController.report("cutShortReports", [])
            compare(visiblePanel(screen), null)
            tryCompare(status, "height", tallStatus)
        }
    }
}
