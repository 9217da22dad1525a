import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpSimulatedFaultsModel 1.0

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "AppOverrideForm" instead of "AppOverrideForm.ui", where no translation is.

// The application override: speed, direction and simulated faults, each sent at once.
Rectangle {
    id: appOverrideRoot

    property alias directionSwitch: directionSwitch
    property alias speedEdit: speedEdit
    property alias speedQuantity: speedQuantity
    // Our own flag: only the three controls follow it, the page itself stays enabled.
    property bool enabled: true
    // The switch that turns the override on and off: a typed speed is sent when the edit ends
    // anywhere else, and dropped when this switch takes the focus.
    property Item overrideSwitch: null
    // What became of the last override, Run/Brake or direction request the pump did not take.
    property string outcomeMessage: ""
    // What the pump has reported.
    readonly property bool valuesKnown: Known.has(PumpApplicationSpeedController, "applicationOverrideActive")
                                        && Known.has(PumpApplicationSpeedController, "pumpApplicationSpeedEnable")
                                        && Known.has(PumpApplicationSpeedController, "pumpApplicationSpeedDrpm")
                                        && Known.has(PumpApplicationSpeedController, "pumpMaxApplicationSpeedDrpm")

    radius: OVSpacing.smallRadius
    color: "transparent"

    // The application speed: RPM with one decimal on screen, drpm to the pump.
    Quantity {
        id: speedQuantity
        bottom: 0
        top: PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm / scale
        decimals: 1
        scale: 10
        unit: qsTranslate("AppOverrideForm.ui", "RPM")
        pumpValue: Known.has(PumpApplicationSpeedController, "pumpApplicationSpeedDrpm")
                   ? PumpApplicationSpeedController.pumpApplicationSpeedDrpm : NaN
    }

    // A click beside the controls takes the focus, so the speed box ends its entry; it is no
    // Tab stop, having nothing to show.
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
            id: controlPanel
            objectName: "overrideControlPanel"
            Layout.fillHeight: true
            Layout.fillWidth: true

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                RowLayout {
                    Text {
                        id: setSpeedTitle
                        objectName: "setSpeedTitle"
                        font.family: OVFonts.notoSansSemiBold.family
                        font.weight: OVFonts.notoSansSemiBold.weight
                        font.styleName: OVFonts.notoSansSemiBold.styleName
                        font.pixelSize: OVFonts.fontSmallHeadingSize
                        textFormat: Text.PlainText
                        text: qsTranslate("AppOverrideForm.ui", "Set Speed")
                    }

                    Text {
                        id: minMaxSpeedText
                        objectName: "minMaxSpeedText"
                        Layout.alignment: Qt.AlignTop
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        textFormat: Text.PlainText
                        text: Known.has(PumpApplicationSpeedController, "pumpMaxApplicationSpeedDrpm")
                              ? speedQuantity.limitsText
                              : qsTranslate("Quantity", "Min. %1 Max. %2").arg(speedQuantity.text(0))
                                .arg(Known.dash)
                    }
                }

                SliderCombo {
                    id: speedEdit
                    objectName: "overrideSpeedEdit"
                    decimalPlaces: speedQuantity.decimals
                    enabled: appOverrideRoot.enabled
                    discardingItem: appOverrideRoot.overrideSwitch
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    unit: speedQuantity.unit
                    label: setSpeedTitle.text
                    limitsText: minMaxSpeedText.text
                    maxValue: speedQuantity.top
                    minValue: speedQuantity.bottom
                    valueFromModel: speedQuantity.pumpValue / speedQuantity.scale
                }

                Divider {
                    Layout.fillWidth: true
                    Layout.topMargin: OVSpacing.margin
                    Layout.bottomMargin: OVSpacing.margin
                }

                Text {
                    id: directionTitle
                    Layout.bottomMargin: OVSpacing.componentSpacing
                    font.family: OVFonts.notoSansBold.family
                    font.weight: OVFonts.notoSansBold.weight
                    font.styleName: OVFonts.notoSansBold.styleName
                    font.pixelSize: OVFonts.fontSmallHeadingSize
                    textFormat: Text.PlainText
                    text: qsTranslate("AppOverrideForm.ui", "Set Direction")
                }

                Switch {
                    id: directionSwitch
                    objectName: "overrideDirectionSwitch"
                    text: directionTitle.text
                    // A direction the pump has not reported is not shown as its own, nor toggled.
                    enabled: appOverrideRoot.enabled && Known.has(PumpApplicationSpeedController, "motorDirection")
                    Layout.alignment: Qt.AlignTop
                    checked: PumpApplicationSpeedController.motorDirection === PumpApplicationSpeedController.Anticlockwise
                    leftIconSrc: OVIcons.flowClockwise
                    rightIconSrc: OVIcons.flowAnticlockwise
                    leftColor: OVColours.green
                    rightColor: OVColours.green
                    backgroundColor: OVColours.backgroundBlue
                    leftContrastText: OVColours.white
                    rightContrastText: OVColours.white
                    backgroundContrastText: OVColours.addOpacity(OVColours.black, OVColours.opacity65Percent)
                    leftLabel: qsTranslate("AppOverrideForm.ui", "Clockwise")
                    rightLabel: qsTranslate("AppOverrideForm.ui", "Counter-clockwise")
                }

                // A request the pump refused or did not answer, said where the user looks.
                Text {
                    id: outcomeText
                    objectName: "overrideOutcomeText"
                    Layout.fillWidth: true
                    Layout.topMargin: OVSpacing.margin
                    font.family: OVFonts.notoSansSemiBold.family
                    font.weight: OVFonts.notoSansSemiBold.weight
                    font.styleName: OVFonts.notoSansSemiBold.styleName
                    font.pixelSize: OVFonts.fontPointSize
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: OVColours.red
                    text: appOverrideRoot.outcomeMessage
                    visible: text !== ""
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                    Accessible.ignored: text === ""
                }

                // Otherwise whether the pump's values are still awaited.
                WaitingNote {
                    objectName: "overrideWaitingNote"
                    Layout.fillWidth: true
                    Layout.topMargin: OVSpacing.margin
                    wrapMode: Text.WordWrap
                    visible: !outcomeText.visible && !appOverrideRoot.valuesKnown
                }
            }
        }

        GradientBox {
            id: faultPanel
            objectName: "overrideFaultPanel"
            //: Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.
            title: qsTranslate("AppOverrideForm.ui", "Test Faults")
            Layout.fillHeight: true
            Layout.preferredWidth: OVSpacing.getHorizontalProportion(OVSpacing.faultListWidth, Window.width)

            FaultList {
                id: faultList
                objectName: "overrideFaultList"
                width: parent.width
                height: parent.height
                enabled: appOverrideRoot.enabled
                interactive: true
                faultsModel: PumpSimulatedFaultsModel
            }
        }
    }
}
