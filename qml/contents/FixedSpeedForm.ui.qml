import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpSpeedRangeController 1.0
import "qrc:/RERar/NumberText.js" as NumberText

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "FixedSpeedForm" instead of "FixedSpeedForm.ui", where no translation is.

// The enable-line speed with the limits the pump reports for it.
Item {
    id: fixedSpeedRoot

    property alias speedEdit: speedEdit
    property bool editMode: false

    // The box holds the longest of the texts it may be given, so nothing shown is ever cut.
    readonly property string lowerLimitText: NumberText.format(PumpSpeedRangeController.enableLineLowerLimitDrpm / 10, 1)
    readonly property string upperLimitText: NumberText.format(PumpSpeedRangeController.enableLineUpperLimitDrpm / 10, 1)
    readonly property string speedText: NumberText.format(PumpSpeedRangeController.enableLineTargetSpeedDrpm / 10, 1)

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
                        text: qsTranslate("FixedSpeedForm.ui", "Min. %1 Max. %2")
                            .arg((PumpSpeedRangeController.enableLineLowerLimitDrpm / 10).toLocaleString(Qt.locale(), 'f', 1))
                            .arg((PumpSpeedRangeController.enableLineUpperLimitDrpm / 10).toLocaleString(Qt.locale(), 'f', 1))
                    }
                }

                RowLayout {
                    id: pumpEditItems
                    Layout.alignment: Qt.AlignTop

                    QuantityInput {
                        id: speedEdit
                        unit: qsTranslate("FixedSpeedForm.ui", "RPM")
                        textValueFromModel: fixedSpeedRoot.speedText
                        validator: DoubleValidator {
                            decimals: 1
                            notation: DoubleValidator.StandardNotation
                            bottom: PumpSpeedRangeController.enableLineLowerLimitDrpm / 10
                            top: PumpSpeedRangeController.enableLineUpperLimitDrpm / 10
                        }
                        ToolTip.visible: !acceptableInput
                        ToolTip.text: qsTranslate("FixedSpeedForm.ui", "Speed must be within min/max values")
                        enabled: fixedSpeedRoot.editMode
                        maximumLength: Math.max(6, fixedSpeedRoot.lowerLimitText.length,
                                                fixedSpeedRoot.upperLimitText.length, fixedSpeedRoot.speedText.length)
                    }
                }
            }
        }
    }
}
