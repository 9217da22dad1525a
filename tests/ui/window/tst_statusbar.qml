import QtQuick
import QtTest
import OVConstants
import contents
import UrlRecorder 1.0

Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        id: ground
        color: OVColours.primary
        width: 400
        height: 300
        Column {
            id: column
            x: 10
            y: 10
            spacing: 6
            width: 206
        }
    }

    Component {
        id: rowComponent
        StatusBar {
            width: 206
            normalStateIcon: OVIcons.speed
            warningStateIcon: OVIcons.warningCircle
            primaryText: "Speed"
            secondaryText: "123.4 RPM"
        }
    }

    Component {
        id: listItemComponent
        AboutPumpListItem { width: 320 }
    }

    TestCase {
        name: "StatusBar"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            UrlRecorder.clear()
        }

        function make(props) {
            var row = createTemporaryObject(rowComponent, column, props || {})
            verify(row !== null)
            return row
        }
        function part(row, name) { return findChild(row, name) }

        function test_fourStates_data() {
            return [
                { tag: "default", warning: false, square: false, state: "default",
                  icon: OVColours.green, text: OVColours.primaryContrast, iconSrc: OVIcons.speed, white: false },
                { tag: "warning", warning: true, square: false, state: "warning",
                  icon: OVColours.red, text: OVColours.primaryContrast, iconSrc: OVIcons.warningCircle, white: true },
                { tag: "defaultThin", warning: false, square: true, state: "defaultThin",
                  icon: OVColours.green, text: OVColours.primaryContrast, iconSrc: OVIcons.speed, white: false },
                { tag: "warningThin", warning: true, square: true, state: "warningThin",
                  icon: OVColours.red, text: OVColours.red, iconSrc: OVIcons.speed, white: false }
            ]
        }
        function test_fourStates(data) {
            var row = make({ warningActive: data.warning, squareForm: data.square, showBorder: true })
            compare(row.state, data.state)
            compare(Qt.colorEqual(row.iconColour, data.icon), true, "icon colour")
            compare(Qt.colorEqual(row.secondaryTextColour, data.text), true, "text colour")
            compare(Qt.colorEqual(row.color, OVColours.primaryDark), true, "fill")
            compare(row.border.width, OVSpacing.borderWidth)
            compare(part(row, "statusIcon").source, data.iconSrc)
            compare(part(row, "primaryTextBox").visible, !data.square)
            waitForRendering(row)
            TestRig.saveImage(grabImage(row), "statusbar-" + data.tag)
        }

        function test_orangeWhenNotAnError() {
            var row = make({ warningActive: true, isError: false })
            compare(Qt.colorEqual(row.iconColour, OVColours.orange), true)
        }

        function test_emptySecondaryHidesValueAndDots() {
            var row = make({ secondaryText: "" })
            verify(!part(row, "secondaryTextBox").visible)
            verify(!part(row, "dottedLine").visible)
        }

        // A long fault name wraps at the room it has, 14 px per line, and the row grows.
        function test_longPrimaryTextWraps() {
            var row = make({ secondaryText: "", primaryText: "Overtemperature of the drive electronics, motor stopped" })
            var box = part(row, "primaryTextBox")
            compare(box.wrapMode, Text.Wrap)
            verify(box.lineCount > 1)
            verify(row.height >= box.lineCount * 14)
            verify(box.width <= row.width)
        }

        // A long value is held to what leaves room for the dots, wraps, and the name keeps its width.
        function test_longSecondaryTextWraps() {
            var row = make({ secondaryText: "Counter-clockwise and rather more than that" })
            var box = part(row, "secondaryTextBox")
            compare(box.wrapMode, Text.Wrap)
            compare(box.width, box.maxSecondTextWidthLinear)
            verify(box.lineCount > 1)
            compare(part(row, "primaryTextBox").wrapMode, Text.NoWrap)
            verify(row.height > 26)
            waitForRendering(row)
            TestRig.saveImage(grabImage(row), "statusbar-long-value")
        }

        // Text from the pump is shown as its characters, never as markup or a link.
        function test_markupIsPlainByDefault() {
            var row = make({ secondaryText: "<a href=file:///etc/passwd>S</a>" })
            var box = part(row, "secondaryTextBox")
            compare(box.textFormat, Text.PlainText)
            // Drawn as its characters (it wraps in the narrow row), not as a one-letter link.
            verify(box.implicitWidth > 100)
            mouseClick(box, box.width - 3, box.height / 2)
            mouseClick(box, box.width / 2, box.height / 2)
            compare(UrlRecorder.opened, [])
        }

        function test_onlyKnownLinksOpen_data() {
            return [
                { tag: "licence page", href: "https://zlib.net/zlib_license.html", opens: true },
                { tag: "download page", href: "https://www.orvane.com/de/literature/other-resources/software-and-devices/", opens: true },
                { tag: "file", href: "file:///etc/passwd", opens: false },
                { tag: "plain http", href: "http://zlib.net/zlib_license.html", opens: false },
                { tag: "unknown https", href: "https://example.com/", opens: false },
                { tag: "look-alike", href: "https://zlib.net/zlib_license.html.example.com/", opens: false }
            ]
        }
        function test_onlyKnownLinksOpen(data) {
            var row = createTemporaryObject(listItemComponent, column, {
                primaryText: "zlib",
                secondaryText: "<a href='" + data.href + "'>View licence</a>",
                secondaryTextFormat: Text.StyledText
            })
            var box = part(row, "secondaryTextBox")
            tryVerify(function () { return box.width > 0 })
            compare(box.wrapMode, Text.NoWrap)
            mouseClick(box, box.width - 5, box.height / 2)
            compare(UrlRecorder.opened, data.opens ? [data.href] : [])
        }

        function test_aboutListItemLook() {
            var row = createTemporaryObject(listItemComponent, column, { primaryText: "Product", secondaryText: "Varnel" })
            compare(row.state, "default")
            compare(Qt.colorEqual(row.iconColour, OVColours.black), true)
            compare(Qt.colorEqual(row.secondaryTextColour, OVColours.black), true)
            compare(row.border.width, 0)
            compare(part(row, "statusIcon").width, 10)
        }
    }
}
