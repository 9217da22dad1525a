import QtQuick
import QtQuick.Controls
import QtTest

Item {
    id: root
    width: 400
    height: 300

    Item {
        id: carrier
        x: 150
        y: 150
        width: 60
        height: 20
    }

    ToolTip {
        id: sizedTip
        parent: carrier
        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 30
        }
    }

    ToolTip {
        id: orphanTip
        parent: null
    }

    Component {
        id: pageComponent
        Item {
            width: 300
            height: 100
            y: 180
        }
    }

    Component {
        id: unacceptableField
        TextField {
            text: "12"
            validator: IntValidator { bottom: 100; top: 200 }
            ToolTip.text: "Input must be between 100 and 200"
        }
    }

    TestCase {
        name: "ToolTip"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function cleanup() {
            sizedTip.close()
            carrier.ToolTip.hide()
        }

        function test_placement() {
            sizedTip.open()
            tryCompare(sizedTip, "opened", true)
            compare(sizedTip.width, 100)
            compare(sizedTip.height, 30)
            compare(sizedTip.x, -20)
            compare(sizedTip.y, -33)
        }

        function test_noParentItem() {
            compare(orphanTip.x, 0)
        }

        function test_sizeFromText() {
            carrier.ToolTip.show("Speed must be within min/max values")
            const tip = carrier.ToolTip.toolTip
            tryCompare(tip, "opened", true)
            compare(tip.width, tip.contentItem.implicitWidth + 12)
            compare(tip.height, tip.contentItem.implicitHeight + 12)
            compare(tip.y, -tip.height - 3)
            compare(tip.margins, 6)
            compare(tip.contentItem.Accessible.name, "Speed must be within min/max values")
        }

        // Markup from data is shown as it is.
        function test_plainText() {
            carrier.ToolTip.show("<b>bold</b>")
            const tip = carrier.ToolTip.toolTip
            compare(tip.contentItem.textFormat, Text.PlainText)
        }

        function test_pressOutsideCloses() {
            carrier.ToolTip.show("Press outside")
            const tip = carrier.ToolTip.toolTip
            tryCompare(tip, "opened", true)
            mousePress(root, 10, 10)
            tryCompare(tip, "visible", false)
            mouseRelease(root, 10, 10)
        }

        // A field that starts out unacceptable before it is in a window shows its tip once the
        // user edits it there, and never asks for a window it cannot find.
        function test_tipOfFieldCreatedOutsideWindow() {
            failOnWarning(/cannot find any window/)
            const field = createTemporaryObject(unacceptableField, null)
            verify(field)
            compare(field.acceptableInput, false)
            compare(field.ToolTip.visible, false)
            field.parent = root
            field.x = 100
            field.y = 200
            field.forceActiveFocus()
            tryVerify(() => field.ToolTip.visible, 2000, "tip shown once the field is edited in a window")
            const tip = field.ToolTip.toolTip
            tryCompare(tip, "opened", true)
            compare(tip.text, "Input must be between 100 and 200")
            field.text = "150"
            tryCompare(tip, "visible", false)
        }

        // A refused value's tip lies under its box from the box's left edge: it hides neither the
        // limits line above the box nor what lies left of the box's page (the status panel).
        function test_refusalTipUnderTheBox() {
            const field = createTemporaryObject(unacceptableField, root, { x: 10, y: 100 })
            field.forceActiveFocus()
            const tip = field.ToolTip.toolTip
            tryCompare(tip, "opened", true)
            compare(tip.x, 0)
            compare(tip.y, field.height + 3)
            const onScreen = tip.contentItem.mapToItem(root, 0, 0)
            verify(onScreen.y >= field.y + field.height, "under the box")
            verify(onScreen.x >= field.x, "not left of the box")
        }

        // A field's tip shows only while the user edits it on the page shown and its text is
        // refused: not over a value it was given, from a hidden page, in a disabled or read-only
        // field, nor once the text is acceptable or the field is left.
        function test_tipOnlyWhileEdited_data() {
            return [
                { tag: "edited and refused", tip: true },
                { tag: "not edited", focus: false, tip: false },
                { tag: "acceptable", text: "150", tip: false },
                { tag: "page hidden", pageVisible: false, tip: false },
                { tag: "disabled", enabled: false, tip: false },
                { tag: "read-only", readOnly: true, tip: false },
                { tag: "no tip text", tipText: "", tip: false }
            ]
        }
        function test_tipOnlyWhileEdited(row) {
            const page = createTemporaryObject(pageComponent, root)
            const field = createTemporaryObject(unacceptableField, page)
            if (row.tipText !== undefined)
                field.ToolTip.text = row.tipText
            if (row.text !== undefined)
                field.text = row.text
            field.enabled = row.enabled !== false
            field.readOnly = row.readOnly === true
            if (row.focus !== false)
                field.forceActiveFocus()
            page.visible = row.pageVisible !== false
            wait(20)
            compare(field.ToolTip.visible, row.tip)
            if (row.tip) {
                // Left, or its page hidden (another tab chosen), the field takes its tip away.
                page.visible = false
                tryCompare(field.ToolTip, "visible", false)
                page.visible = true
                field.forceActiveFocus()
                tryCompare(field.ToolTip, "visible", true)
                carrier.forceActiveFocus()
                tryCompare(field.ToolTip, "visible", false)
            }
        }
    }
}
