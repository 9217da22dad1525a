import QtQuick
import QtQuick.Templates as T

T.ToolTip {
    id: control

    // A box's refusal tip (a box tells showsRefusal) lies under the box from its left edge: above
    // the box is its own limits line, and a tip centred on a box near the tab's left edge reaches
    // over the status panel. Any other tip is centred above its item.
    readonly property bool underBox: parent !== null && parent.showsRefusal !== undefined
    x: !parent || underBox ? 0 : (parent.width - implicitWidth) / 2
    y: underBox ? parent.height + 3 : -implicitHeight - 3

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    margins: 6
    padding: 6

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: control.palette.toolTipText
        Accessible.role: Accessible.ToolTip
        Accessible.name: text
    }

    background: Rectangle {
        border.color: control.palette.dark
        color: control.palette.toolTipBase
    }
}
