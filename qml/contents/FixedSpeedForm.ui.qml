import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpSpeedRangeController 1.0

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "FixedSpeedForm" instead of "FixedSpeedForm.ui", where no translation is.

// The enable-line speed with the limits the pump reports for it.
Item {
    id: fixedSpeedRoot

    property alias speedEdit: speedEdit
    property alias speedQuantity: speedQuantity
    property bool editMode: false

    readonly property bool speedKnown: Known.has(PumpSpeedRangeController, "enableLineTargetSpeedDrpm")
    readonly property bool limitsKnown: Known.has(PumpSpeedRangeController, "enableLineLowerLimitDrpm")
                                        && Known.has(PumpSpeedRangeController, "enableLineUpperLimitDrpm")
    // The speed and both limits: Edit is offered only then.
    readonly property bool valuesKnown: speedKnown && limitsKnown && !readingSpeed
    // The speed is being read again for an edit (the page's edit group says).
    property bool readingSpeed: false

    // The enable-line speed: RPM with one decimal on screen, drpm to the pump; never negative
    // (the direction is set apart), whatever limits the pump reports. A dash until reported.
    Quantity {
        id: speedQuantity
        bottom: fixedSpeedRoot.limitsKnown ? Math.max(0, PumpSpeedRangeController.enableLineLowerLimitDrpm / scale) : NaN
        top: fixedSpeedRoot.limitsKnown ? PumpSpeedRangeController.enableLineUpperLimitDrpm / scale : NaN
        decimals: 1
        scale: 10
        unit: qsTranslate("FixedSpeedForm.ui", "RPM")
        pumpValue: fixedSpeedRoot.speedKnown ? PumpSpeedRangeController.enableLineTargetSpeedDrpm : NaN
    }

    // A click beside the editor takes its focus, so the editor applies its limits.
    Pane {
        anchors.fill: parent
        focusPolicy: Qt.ClickFocus
        background: Rectangle {
            color: "transparent"
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, Window.width)
        anchors.rightMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, Window.width)
        anchors.topMargin: OVSpacing.getVerticalProportion(OVSpacing.veryLargeMargin, Window.height)
        anchors.bottomMargin: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)
        spacing: OVSpacing.getHorizontalProportion(OVSpacing.panelSpacing, Window.width)

        GradientBox {
            id: contentBox
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: OVSpacing.getVerticalProportion(OVSpacing.fixedSpeedPanelHeight, Window.height)
            Layout.minimumHeight: contentBox.implicitHeight + minMaxFixedSpeedText.height + pumpEditItems.height

            ColumnLayout {
                spacing: OVSpacing.getVerticalProportion(OVSpacing.spacing, Window.height)

                RowLayout {
                    Text {
                        font.family: OVFonts.notoSansSemiBold.family
                        font.weight: OVFonts.notoSansSemiBold.weight
                        font.styleName: OVFonts.notoSansSemiBold.styleName
                        font.pixelSize: OVFonts.fontSmallHeadingSize
                        textFormat: Text.PlainText
                        text: qsTranslate("FixedSpeedForm.ui", "Speed")
                    }

                    Text {
                        id: minMaxFixedSpeedText
                        objectName: "minMaxFixedSpeedText"
                        Layout.alignment: Qt.AlignTop
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        textFormat: Text.PlainText
                        // Limits not reported show as dashes.
                        text: speedQuantity.limitsText
                    }
                }

                RowLayout {
                    id: pumpEditItems
                    Layout.alignment: Qt.AlignTop

                    QuantityInput {
                        id: speedEdit
                        objectName: "fixedSpeedInput"
                        quantity: speedQuantity
                        unit: speedQuantity.unit
                        label: qsTranslate("FixedSpeedForm.ui", "Speed")
                        ToolTip.text: qsTranslate("FixedSpeedForm.ui", "Speed must be within min/max values")
                        enabled: fixedSpeedRoot.editMode
                    }
                }
            }
        }
    }
}
