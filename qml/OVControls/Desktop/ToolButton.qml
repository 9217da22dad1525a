import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import OVConstants
import RERar

// An icon button of the dialogs Qt draws (the file dialog's "Parent folder"), with the style's
// ring for the keyboard's focus.
T.ToolButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6
    hoverEnabled: Application.styleHints.useHoverEffects

    icon.width: 24
    icon.height: 24
    icon.color: enabled ? OVColours.primary : OVColours.addOpacity(OVColours.primary, OVColours.opacity15Percent)

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.icon.color
    }

    FocusMark {
        target: control.background
        targetRadius: toolButtonBackground.radius
        shown: control.KeyboardFocus.shown
    }

    background: Rectangle {
        id: toolButtonBackground
        implicitWidth: 40
        implicitHeight: 40
        radius: OVSpacing.tinyRadius
        color: OVColours.addOpacity(OVColours.primary, control.down ? OVColours.opacity15Percent
                                                       : control.hovered ? OVColours.opacity4Percent : 0)
    }
}
