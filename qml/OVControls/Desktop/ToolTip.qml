import QtQuick
import QtQuick.Templates as T
import RERar

T.ToolTip {
    id: control

    // Centred above its item, or under it from its left edge where the item says so (a box's
    // refusal tip: above the box is its own limits line).
    readonly property bool underBox: parent !== null && ToolTipPlace.underItemOf(parent)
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
