import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Layouts
import OVConstants
import RERar

T.ItemDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    topPadding: OVSpacing.smallPadding
    bottomPadding: OVSpacing.smallPadding
    leftPadding: OVSpacing.smallPadding
    // Room for the combo box's chevron.
    rightPadding: OVSpacing.smallPadding + 24
    spacing: OVSpacing.tinySpacing

    font.family: OVFonts.notoSansRegular.family
    font.weight: OVFonts.notoSansRegular.weight
    font.styleName: OVFonts.notoSansRegular.styleName
    font.pixelSize: OVFonts.fontPointSize

    hoverEnabled: true

    contentItem: RowLayout {
        spacing: control.spacing
        // The direction comes from the delegate alone, never mirrored twice.
        LayoutMirroring.enabled: false
        layoutDirection: control.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        IconLabel {
            objectName: "label"
            icon: control.icon
            text: control.text
            font: control.font
            display: control.display
            alignment: control.display === IconLabel.IconOnly || control.display === IconLabel.TextUnderIcon
                       ? Qt.AlignCenter : Qt.AlignLeft
            color: control.checked ? OVColours.primaryContrast : OVColours.black
        }

        SvgImg {
            objectName: "tick"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: OVSpacing.tinyIconSize
            Layout.preferredHeight: OVSpacing.tinyIconSize
            width: OVSpacing.tinyIconSize
            height: OVSpacing.tinyIconSize
            visible: control.checked
            source: OVIcons.tick
            aspectRatioMode: Qt.KeepAspectRatio
            iconFillColor: control.checked ? OVColours.primaryContrast : OVColours.black
        }
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        radius: OVSpacing.tinyRadius
        color: OVColours.addOpacity(OVColours.primary,
                                    control.checked ? 1
                                    : control.highlighted ? OVColours.opacity13Percent
                                    : OVColours.opacity4Percent)
    }
}
