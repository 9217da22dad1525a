import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants

Item {
    id: root
    width: 400
    height: 300

    ProgressBar {
        id: bar
        from: 0
        to: 100
    }

    ProgressBar {
        id: wide
        y: 100
        width: 300
        height: 100
        from: 0
        to: 100
        value: 50
    }

    TestCase {
        name: "ProgressBar"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function fill(control) {
            const item = findChild(control.contentItem, "fill")
            verify(item)
            return item
        }

        function test_fill_data() {
            return [
                { tag: "empty", value: 0, position: 0, fill: 0, complete: false },
                { tag: "half", value: 50, position: 0.5, fill: 100, complete: false },
                { tag: "99", value: 99, position: 0.99, fill: 198, complete: false },
                { tag: "full", value: 100, position: 1, fill: 200, complete: true },
                { tag: "above to", value: 120, position: 1, fill: 200, complete: true },
                { tag: "below from", value: -5, position: 0, fill: 0, complete: false }
            ]
        }

        function test_fill(data) {
            bar.value = data.value
            fuzzyCompare(bar.position, data.position, 1e-9)
            fuzzyCompare(fill(bar).width, data.fill, 1e-6)
            compare(bar.complete, data.complete)
        }

        function test_geometry() {
            compare(bar.width, 200)
            compare(bar.height, 64)
            compare(bar.background.height, 6)
            compare(bar.background.y, 29)
            compare(bar.background.width, 200)
            compare(bar.contentItem.y, 29)
            compare(bar.contentItem.height, 6)
            compare(bar.color, OVColours.green)
            compare(bar.backgroundColor, OVColours.addOpacity(OVColours.primary, 0.13))
        }

        // A taller bar keeps a 6 px track in the middle; the fill takes the padded height.
        function test_tallerBar() {
            compare(wide.background.height, 6)
            compare(wide.background.y, 47)
            compare(wide.contentItem.y, 29)
            compare(wide.contentItem.height, 42)
            compare(fill(wide).width, 150)
        }
    }
}
