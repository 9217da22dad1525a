import QtQuick
import QtTest
import RERar 1.0

Item {
    id: root
    width: 100
    height: 100

    property bool alert: false

    SvgImg {
        id: icon
        width: 20
        height: 20
        source: ":/data/left-half.svg"
        iconFillColor: root.alert ? "#ff0000" : "#00ff00"
    }

    SvgImg {
        id: hole
        x: 30
        width: 20
        height: 20
        source: ":/data/hole.svg"
        fillRule: SvgImg.EvenOdd
    }

    SvgImg {
        id: unsized
        source: ":/data/hole.svg"
    }

    FileReader {
        id: reader
        source: ":license/licence.html"
    }

    SignalSpy {
        id: contentSpy
        target: reader
        signalName: "fileContentChanged"
    }

    TestCase {
        name: "QmlTypes"
        when: windowShown

        // The grab shows the window's white where an item draws nothing.
        readonly property var background: [255, 255, 255, 255]

        function rgba(item, x, y) {
            const image = grabImage(item)
            return [image.red(x, y), image.green(x, y), image.blue(x, y), image.alpha(x, y)]
        }

        function test_svgImgRedrawsWhenTheBoundFillChanges() {
            compare(rgba(icon, 5, 10), [0, 255, 0, 255])
            compare(rgba(icon, 15, 10), background)
            root.alert = true
            tryCompare(icon, "iconFillColor", Qt.color("#ff0000"))
            tryVerify(() => rgba(icon, 5, 10).toString() === [255, 0, 0, 255].toString())
            root.alert = false
            tryVerify(() => rgba(icon, 5, 10).toString() === [0, 255, 0, 255].toString())
        }

        function test_svgImgFillRuleEnumFromQml() {
            compare(hole.fillRule, SvgImg.EvenOdd)
            compare(rgba(hole, 1, 1), [0, 0, 0, 255])
            compare(rgba(hole, 10, 10), background)
        }

        function test_svgImgHasNoImplicitSize() {
            compare(unsized.implicitWidth, 0)
            compare(unsized.implicitHeight, 0)
            compare(unsized.width, 0)
            compare(unsized.aspectRatioMode, Qt.IgnoreAspectRatio)
        }

        function test_fileReaderReadsAndFallsBack() {
            compare(reader.fileContent, "<p>Licence \u00a9 Orvane \u2014 caf\u00e9</p>\n")
            contentSpy.clear()
            reader.source = ":/data/missing.txt"
            compare(contentSpy.count, 1)
            compare(reader.fileContent, ":/data/missing.txt not found. Unable to return file content.")
            reader.setSource(":license/licence.html")
            compare(contentSpy.count, 2)
            compare(reader.source, ":license/licence.html")
            compare(reader.fileContent, "<p>Licence \u00a9 Orvane \u2014 caf\u00e9</p>\n")
        }

        function test_fileReaderRequiresASource() {
            let created = null
            try {
                created = Qt.createQmlObject("import RERar 1.0; FileReader {}", root)
            } catch (error) {
                verify(String(error.qmlErrors[0].message).indexOf("source") >= 0, error.qmlErrors[0].message)
            }
            compare(created, null)
        }
    }
}
