import QtQuick
import QtTest
import contents
import UrlRecorder 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpSettingsController 1.0

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: aboutComponent
        AboutAppOverlay {}
    }
    Component {
        id: informationComponent
        PumpInformationOverlay {}
    }

    TestCase {
        name: "AboutOverlays"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            UrlRecorder.clear()
            PumpDetailsController.report("productDescription", "Varnel 120 peristaltic pump")
            PumpDetailsController.report("partNumber", "120-0042-01")
            PumpDetailsController.report("pumpSerial", "SN-000123")
            PumpDetailsController.report("known", { productDescription: true, partNumber: true, pumpSerial: true,
                                                    pumpType: true, protocolVersion: true, motorType: true })
        }
        function cleanup() {
            Window.window.width = 960
            Window.window.height = 540
        }

        function open(component) {
            var overlay = createTemporaryObject(component, root)
            verify(overlay !== null)
            overlay.open()
            tryVerify(function () { return overlay.opened })
            return overlay
        }
        function row(overlay, name) { return findChild(overlay.contentItem, name) }

        function test_pumpRowsAndAttributions() {
            var overlay = open(aboutComponent)
            compare(overlay.width, 768)
            compare(overlay.height, 432)
            compare(row(overlay, "productRow").secondaryText, "Varnel 120 peristaltic pump")
            compare(row(overlay, "partNumberRow").secondaryText, "120-0042-01")
            compare(row(overlay, "serialNumberRow").secondaryText, "SN-000123")
            // A value that arrives while open shows at once.
            PumpDetailsController.report("pumpSerial", "SN-000124")
            compare(row(overlay, "serialNumberRow").secondaryText, "SN-000124")
            var names = ["minizipRow", "zlibRow", "qtRow", "notoSansRow"]
            for (var i = 0; i < names.length; ++i) {
                var r = row(overlay, names[i])
                compare(r.secondaryTextFormat, Text.StyledText)
                verify(/^<a href='https:\/\/[^']+'>View licence<\/a>$/.test(r.secondaryText), r.secondaryText)
            }
            compare(row(overlay, "notoSansRow").primaryText, "Noto Sans")
            var licence = findChild(overlay.contentItem, "eulaTextBox")
            verify(licence.text.indexOf("licence agreement") >= 0, licence.text.substring(0, 80))
            verify(licence.readOnly)
            waitForRendering(overlay.contentItem)
            TestRig.saveImage(grabImage(root), "about-960x540")
        }

        function test_licenceLinkOpensAndOverlayStays() {
            var overlay = open(aboutComponent)
            var box = findChild(row(overlay, "qtRow"), "secondaryTextBox")
            waitForRendering(box)
            mouseClick(box, box.width / 2, box.height / 2)
            compare(UrlRecorder.opened, ["https://doc.qt.io/qt-6/lgpl.html"])
            verify(overlay.opened)
        }

        // Pump texts are data: an anchor in a serial number is shown, not followed.
        function test_pumpTextStaysPlain() {
            PumpDetailsController.report("pumpSerial", "<a href=file:///etc/passwd>S</a>")
            PumpDetailsController.report("productDescription", "<img src=\"http://example.invalid/x.png\">")
            var overlay = open(aboutComponent)
            var serial = findChild(row(overlay, "serialNumberRow"), "secondaryTextBox")
            compare(serial.textFormat, Text.PlainText)
            compare(serial.text, "<a href=file:///etc/passwd>S</a>")
            mouseClick(serial, serial.width / 2, serial.height / 2)
            mouseClick(serial, serial.width - 3, serial.height / 2)
            compare(UrlRecorder.opened, [])
            waitForRendering(overlay.contentItem)
            TestRig.saveImage(grabImage(root), "about-markup-as-text")
        }

        function test_emptyValuesShowLabelsOnly() {
            PumpDetailsController.report("pumpSerial", "")
            var overlay = open(aboutComponent)
            verify(!findChild(row(overlay, "serialNumberRow"), "secondaryTextBox").visible)
        }

        // Details the connected pump has not reported (the last pump's, or none yet) are dashes,
        // in both overlays; the pump's report shows them.
        function test_notReportedDetails() {
            PumpDetailsController.report("known", {})
            var about = open(aboutComponent)
            for (var name of ["productRow", "partNumberRow", "serialNumberRow"])
                compare(row(about, name).secondaryText, "\u2014", name)
            waitForRendering(about.contentItem)
            TestRig.saveImage(grabImage(root), "about-not-reported")
            PumpDetailsController.report("known", { pumpSerial: true })
            compare(row(about, "serialNumberRow").secondaryText, "SN-000123")
            compare(row(about, "partNumberRow").secondaryText, "\u2014")
            about.close()
            tryVerify(function () { return !about.visible })
            var information = open(informationComponent)
            compare(findChild(information.contentItem, "informationSerialRow").secondaryText, "SN-000123")
            PumpDetailsController.report("known", {})
            compare(findChild(information.contentItem, "informationSerialRow").secondaryText, "\u2014")
        }

        function test_galleryAtFullHd() {
            Window.window.width = 1920
            Window.window.height = 1080
            root.width = 1920
            root.height = 1080
            var overlay = open(aboutComponent)
            compare(overlay.width, 768)
            waitForRendering(overlay.contentItem)
            TestRig.saveImage(grabImage(root), "about-1920x1080")
            root.width = 960
            root.height = 540
        }

        function test_pumpInformationOverlay() {
            PumpDetailsController.report("pumpType", "Varnel 120")
            PumpDetailsController.report("protocolVersion", "V2.1.0")
            PumpDetailsController.report("motorType", "Brushless")
            PumpSettingsController.report("pumpHead", "<b>Head</b>")
            var overlay = open(informationComponent)
            compare(overlay.title, "App Information")
            var serial = findChild(overlay.contentItem, "informationSerialRow")
            compare(serial.secondaryText, "SN-000123")
            waitForRendering(overlay.contentItem)
            TestRig.saveImage(grabImage(root), "pump-information-960x540")
        }
    }
}
