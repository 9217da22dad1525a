import QtQuick
import QtQuick.Controls
import QtTest
import OVConstants
import contents

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: slotComponent
        LabelAndControl {
            x: 40
            y: 40
            label: "Acceleration"
            Rectangle {
                objectName: "control"
                implicitWidth: 60
                implicitHeight: 30
                color: OVColours.backgroundBlue
            }
        }
    }

    TestCase {
        name: "LabelAndControl"
        when: windowShown

        readonly property bool german: TestRig.localeName.indexOf("de") === 0

        function init() {
            failOnWarning(/Binding loop/)
        }

        function make(props) {
            var slot = createTemporaryObject(slotComponent, root, props || {})
            verify(slot !== null)
            return slot
        }
        function part(slot, name) { return findChild(slot, name) }

        function test_noLimitsTakesNoRoom() {
            var slot = make()
            var limit = part(slot, "limitText")
            verify(!limit.visible)
            var title = part(slot, "titleText")
            var control = part(slot, "control")
            waitForRendering(slot)
            var spacing = OVSpacing.getVerticalProportion(OVSpacing.componentSpacing / 2, root.Window.height)
            compare(control.mapToItem(slot, 0, 0).y, title.height + spacing)
            compare(slot.implicitHeight, title.height + spacing + 30)
        }

        function test_limitComesAndGoes() {
            var slot = make()
            waitForRendering(slot)
            var heightWithout = slot.implicitHeight
            slot.min = 0
            slot.max = 10
            verify(part(slot, "limitText").visible)
            tryVerify(function() { return slot.implicitHeight > heightWithout })
            slot.min = Number.POSITIVE_INFINITY
            verify(!part(slot, "limitText").visible)
            tryCompare(slot, "implicitHeight", heightWithout)
        }

        function test_limitText_data() {
            return [
                { tag: "whole", min: 0, max: 3000, places: 0, en: "Min. 0 Max. 3000", de: "Min. 0 Max. 3000" },
                { tag: "one decimal", min: 0, max: 300, places: 1, en: "Min. 0.0 Max. 300.0", de: "Min. 0,0 Max. 300,0" },
                { tag: "max not set", min: 5, places: 0, en: "Min. 5 Max. 0", de: "Min. 5 Max. 0" },
                { tag: "rounded", min: 1.26, max: 12.74, places: 1, en: "Min. 1.3 Max. 12.7", de: "Min. 1,3 Max. 12,7" }
            ]
        }
        function test_limitText(data) {
            var props = { min: data.min, decimalPlaces: data.places }
            if (data.max !== undefined)
                props.max = data.max
            var slot = make(props)
            compare(part(slot, "limitText").text, german ? data.de : data.en)
        }

        function test_widthFollowsTheWidest() {
            var slot = make()
            verify(slot.implicitWidth >= part(slot, "titleText").implicitWidth - 1)
            verify(slot.implicitWidth >= 60)
            slot.label = "A title that is much wider than the control it names"
            verify(slot.implicitWidth > 200)
            slot.label = "X"
            part(slot, "control").implicitWidth = 400
            tryCompare(slot, "implicitWidth", 400)
        }

        function test_gallery() {
            var sizes = [ [960, 540], [1920, 1080] ]
            for (var i = 0; i < sizes.length; ++i) {
                root.Window.window.width = sizes[i][0]
                root.Window.window.height = sizes[i][1]
                root.width = sizes[i][0]
                root.height = sizes[i][1]
                var a = make({ min: 1, max: 3000 })
                var b = make({ label: "Prime speed", min: 0.1, max: 300, decimalPlaces: 1, x: 300 })
                var c = make({ label: "DHCP", x: 560 })
                waitForRendering(root)
                TestRig.saveImage(grabImage(root), "labelandcontrol-" + sizes[i][0])
                a.destroy(); b.destroy(); c.destroy()
            }
            root.Window.window.width = 960
            root.Window.window.height = 540
            root.width = 960
            root.height = 540
        }
    }
}
