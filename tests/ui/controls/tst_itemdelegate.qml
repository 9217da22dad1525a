import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtTest
import OVConstants

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: rowComponent
        ItemDelegate {
            width: 240
            text: "Pumphead"
        }
    }

    Component {
        id: indicatorComponent
        Flickable {
            width: 100
            height: 100
            contentHeight: 400
            ScrollIndicator.vertical: ScrollIndicator { }
        }
    }

    TestCase {
        name: "ItemDelegateAndScrollIndicator"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function test_rowLooks_data() {
            return [
                { tag: "plain", checked: false, highlighted: false, alpha: 0.04, label: OVColours.black, tick: false },
                { tag: "highlighted", checked: false, highlighted: true, alpha: 0.13, label: OVColours.black, tick: false },
                { tag: "checked", checked: true, highlighted: false, alpha: 1, label: OVColours.primaryContrast, tick: true },
                { tag: "checked and highlighted", checked: true, highlighted: true, alpha: 1, label: OVColours.primaryContrast, tick: true }
            ]
        }

        function test_rowLooks(data) {
            const row = createTemporaryObject(rowComponent, root, { checked: data.checked, highlighted: data.highlighted })
            compare(row.background.color, OVColours.addOpacity(OVColours.primary, data.alpha))
            compare(row.background.radius, 3)
            const label = findChild(row, "label")
            const tick = findChild(row, "tick")
            compare(label.color, data.label)
            compare(tick.visible, data.tick)
            if (data.tick)
                compare(tick.iconFillColor, OVColours.primaryContrast)
            compare([row.leftPadding, row.topPadding, row.rightPadding, row.bottomPadding], [7, 7, 31, 7])
            compare(row.font.pixelSize, 12)
        }

        function test_implicitSize() {
            const row = createTemporaryObject(rowComponent, root, { text: "" })
            compare(row.implicitWidth, 100)
            compare(row.implicitHeight, 40)
            row.text = "A pumphead with a long descriptive name"
            const label = findChild(row, "label")
            // The row layout settles its implicit size when polished, in whole pixels.
            tryVerify(() => Math.abs(row.implicitWidth - (label.implicitWidth + 38)) < 1, 2000,
                      "label + 38: " + row.implicitWidth)
            row.checked = true
            tryVerify(() => Math.abs(row.implicitWidth - (label.implicitWidth + 4 + 14 + 38)) < 1, 2000,
                      "label, gap, tick + 38: " + row.implicitWidth)
        }

        function test_labelAlignment_data() {
            return [
                { tag: "icon only", display: AbstractButton.IconOnly, alignment: Qt.AlignCenter },
                { tag: "text under icon", display: AbstractButton.TextUnderIcon, alignment: Qt.AlignCenter },
                { tag: "text only", display: AbstractButton.TextOnly, alignment: Qt.AlignLeft },
                { tag: "text beside icon", display: AbstractButton.TextBesideIcon, alignment: Qt.AlignLeft }
            ]
        }

        function test_labelAlignment(data) {
            const row = createTemporaryObject(rowComponent, root, { display: data.display })
            compare(findChild(row, "label").alignment & Qt.AlignHorizontal_Mask, data.alignment & Qt.AlignHorizontal_Mask)
        }

        function test_mirroredRow() {
            const row = createTemporaryObject(rowComponent, root, { checked: true })
            waitForRendering(row)
            const label = findChild(row, "label")
            const tick = findChild(row, "tick")
            tryVerify(() => label.x < tick.x)
            row.LayoutMirroring.enabled = true
            row.LayoutMirroring.childrenInherit = true
            tryVerify(() => tick.x < label.x, 2000, "tick left of the label when mirrored")
        }

        // Transparent in every state; its state and fade still run.
        function test_scrollIndicator() {
            const view = createTemporaryObject(indicatorComponent, root)
            const indicator = view.ScrollIndicator.vertical
            compare(indicator.implicitWidth, 8)
            compare(indicator.contentItem.color, Qt.color("transparent"))
            verify(indicator.contentItem.visible)
            compare(indicator.contentItem.opacity, 0)
            indicator.active = true
            compare(indicator.contentItem.opacity, 0.75)
            indicator.active = false
            // Held 450 ms, then faded over 200 ms.
            verify(indicator.contentItem.opacity > 0)
            tryCompare(indicator.contentItem, "opacity", 0, 3000)
            view.contentHeight = 50
            compare(indicator.contentItem.visible, false)
        }
    }
}
