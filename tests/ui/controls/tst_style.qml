import QtQuick
import QtQuick.Controls
import QtTest

Item {
    id: root
    width: 400
    height: 300

    Component { id: menuComponent; Menu { } }
    Component { id: paneComponent; Pane { } }
    Component { id: popupComponent; Popup { } }
    Component { id: stackComponent; StackView { } }
    Component { id: areaComponent; TextArea { text: "Licence" } }

    Item {
        id: carrier
        width: 40
        height: 20
    }

    TestCase {
        name: "StyleResolution"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        // Under a plain QtQuick.Controls import, Menu is the side panel, not a popup menu.
        function test_menuIsTheSidePanel() {
            const menu = createTemporaryObject(menuComponent, root)
            verify(menu)
            compare(typeof menu.isOpen, "boolean")
            compare(menu.isOpen, true)
            compare(typeof menu.open, "undefined")
            verify(menu instanceof Item)
        }

        function test_basicControlsResolve_data() {
            return [
                { tag: "Pane", component: paneComponent },
                { tag: "Popup", component: popupComponent },
                { tag: "StackView", component: stackComponent },
                { tag: "TextArea", component: areaComponent }
            ]
        }

        function test_basicControlsResolve(data) {
            const object = createTemporaryObject(data.component, root)
            verify(object, data.tag + " resolves")
        }

        function test_attachedToolTipIsTheStyles() {
            carrier.ToolTip.text = "<i>tip</i>"
            carrier.ToolTip.visible = true
            const tip = carrier.ToolTip.toolTip
            verify(tip)
            tryCompare(tip, "opened", true)
            // Only the style's tip shows its text as plain text.
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(tip.contentItem.text, "<i>tip</i>")
            carrier.ToolTip.visible = false
        }
    }
}
