import QtQuick
import QtQuick.Layouts
import QtTest
import OVConstants
import contents

// The activity bar's row, paddings and scaling, and the body that lays nothing out.
Item {
    id: root
    width: 960
    height: 540

    Component {
        id: emptyBar
        SubTabActivityBar {
            width: 400
        }
    }

    Component {
        id: filledBar
        SubTabActivityBar {
            width: 400
            Rectangle { objectName: "first"; implicitWidth: 50; implicitHeight: 30 }
            Item { objectName: "spacer"; Layout.fillWidth: true }
            Rectangle { objectName: "last"; implicitWidth: 60; implicitHeight: 20; Layout.alignment: Qt.AlignRight }
        }
    }

    Component {
        id: body
        SubTabBody {
            width: 300
            height: 200
            Rectangle { objectName: "loose"; implicitWidth: 40; implicitHeight: 25 }
        }
    }

    Component {
        id: detachedBar
        SubTabActivityBar {}
    }

    TestCase {
        name: "SubTabFrames"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }
        function cleanup() {
            Window.window.width = 960
            Window.window.height = 540
        }

        function test_empty_bar_is_its_paddings() {
            var bar = createTemporaryObject(emptyBar, root)
            compare(bar.implicitHeight, 2 * OVSpacing.smallPadding)
            compare(bar.color, OVColours.backgroundBlue)
            compare(bar.radius, OVSpacing.smallRadius)
        }

        function test_row_layout_and_scaling_data() {
            return [
                { tag: "design size", w: 960, h: 540, factorW: 1, factorH: 1 },
                { tag: "below design size", w: 800, h: 500, factorW: 1, factorH: 1 },
                { tag: "twice the design size", w: 1920, h: 1080, factorW: 2, factorH: 2 },
                { tag: "wider only", w: 1920, h: 540, factorW: 2, factorH: 1 }
            ]
        }
        function test_row_layout_and_scaling(row) {
            Window.window.width = row.w
            Window.window.height = row.h
            tryCompare(Window.window, "height", row.h)
            var bar = createTemporaryObject(filledBar, root)
            var first = findChild(bar, "first")
            var last = findChild(bar, "last")
            var spacer = findChild(bar, "spacer")
            tryCompare(last, "width", 60)
            var pad = OVSpacing.smallPadding
            compare(bar.implicitHeight, 30 + 2 * pad * row.factorH)
            var rowItem = first.parent
            compare(rowItem.y, pad * row.factorH)
            compare(rowItem.x + first.x, pad * row.factorW)
            // The right edge is inset by the larger spacing.
            compare(rowItem.x + last.x + last.width, 400 - OVSpacing.spacing * row.factorW)
            compare(spacer.x - first.x - first.width, OVSpacing.spacing * row.factorW)
            // A taller bar keeps its row at the top padding.
            bar.height = 200
            compare(rowItem.y, pad * row.factorH)
        }

        function test_window_resize_rescales() {
            var bar = createTemporaryObject(filledBar, root)
            compare(bar.implicitHeight, 30 + 2 * OVSpacing.smallPadding)
            Window.window.height = 1080
            tryCompare(bar, "implicitHeight", 30 + 4 * OVSpacing.smallPadding)
            Window.window.height = 540
            tryCompare(bar, "implicitHeight", 30 + 2 * OVSpacing.smallPadding)
        }

        function test_bar_in_no_window_keeps_design_values() {
            var bar = createTemporaryObject(detachedBar, null)
            verify(bar !== null)
            compare(bar.implicitHeight, 2 * OVSpacing.smallPadding)
        }

        function test_body_places_nothing() {
            var b = createTemporaryObject(body, root)
            var loose = findChild(b, "loose")
            compare(loose.parent, b)
            compare(loose.x, 0)
            compare(loose.y, 0)
            compare(loose.width, 40)
            compare(loose.height, 25)
            compare(b.color, OVColours.white)
            compare(b.radius, OVSpacing.smallRadius)
        }
    }
}
