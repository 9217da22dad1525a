import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "SetupTabForm" instead of "SetupTabForm.ui", where no translation is.

// Acceleration, deceleration, prime speed, the network module's addressing and the pumphead.
// The logic lives in SetupTab.
Item {
    id: contentBox

    readonly property bool isStepperPump: PumpDetailsController.isStepperPump
    readonly property bool isNetworkPump: PumpDetailsController.isNetworkPump
    // The enable line; the item's own enabled flag is never written, so the tab stays usable.
    property bool enabled: PumpValuesController.enableLineAsserted
    readonly property bool cantEditCeleration: isStepperPump
                                               && (enabled || PumpValuesController.pumpActualSpeedDrpm !== 0)
    property bool displayValueForDHCPEnabledSwitch: PumpNetworkController.dhcpEnabled
    // The pumphead warning compares with it: NaN until the pump has reported it.
    readonly property bool motorSpeedLimitKnown: Known.has(PumpApplicationSpeedController, "pumpMaxApplicationSpeedDrpm")
    readonly property double motorSpeedLimit: motorSpeedLimitKnown ? PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm
                                                                   : NaN
    property string onApplyMessage: ""

    // What the connected pump has reported: a value not reported shows as a dash and is never sent.
    readonly property bool ipConfigKnown: Known.has(PumpNetworkController, "ipAddress")
    readonly property bool macKnown: Known.has(PumpNetworkController, "macAddress")
    // The head shows among the heads that suit the pump's motor: the list and the motor type
    // count as part of it (an unreported motor type would offer another motor's heads).
    readonly property bool pumpHeadKnown: Known.has(PumpSettingsController, "pumpHead")
                                          && Known.has(PumpHeadsSortFilterProxyModel, "pumpHeads")
                                          && Known.has(PumpDetailsController, "isStepperPump")
    // Every value an Apply of this tab may send, compare with or bound by, none of them being
    // read again for an edit.
    readonly property bool valuesKnown: Known.has(PumpSettingsController, "acceleration")
                                        && Known.has(PumpSettingsController, "deceleration")
                                        && Known.has(PumpSettingsController, "celerationLimits")
                                        && Known.has(PumpSettingsController, "primeSpeedDrpm") && pumpHeadKnown
                                        && primeSpeedLimitKnown && motorSpeedLimitKnown
                                        && (!isNetworkPump || ipConfigKnown)
                                        && !editControl.readingValues

    // The limits arrive as records; until then they are NaN, shown as a dash.
    readonly property var celerationLimits: Known.has(PumpSettingsController, "celerationLimits")
                                            ? PumpSettingsController.celerationLimits : null
    readonly property double minimumCeleration: celerationLimits ? celerationLimits.minimumRpmPerSec : NaN
    readonly property double maximumCeleration: celerationLimits ? celerationLimits.maximumRpmPerSec : NaN
    // The prime speed goes up to the top of the current input's range.
    readonly property bool primeSpeedLimitKnown: Known.has(PumpSpeedRangeController, "currentLimitsDrpm")
    readonly property var currentLimits: primeSpeedLimitKnown ? PumpSpeedRangeController.currentLimitsDrpm : null
    readonly property double primeSpeedTopRpm: currentLimits ? currentLimits.MaximumSpeedDrpm / 10 : NaN

    // The pump's values as the boxes show them: the locale's decimal separator, no group separator.
    readonly property string accelerationText: accelerationQuantity.valueText
    readonly property string decelerationText: decelerationQuantity.valueText
    readonly property string primeSpeedText: primeSpeedQuantity.valueText

    property alias accelerationQuantity: accelerationQuantity
    property alias decelerationQuantity: decelerationQuantity
    property alias primeSpeedQuantity: primeSpeedQuantity

    // Whole RPM/s, within the limits the pump reports.
    Quantity {
        id: accelerationQuantity
        bottom: contentBox.minimumCeleration
        top: contentBox.maximumCeleration
        unit: qsTranslate("SetupTabForm.ui", "RPM/s")
        pumpValue: Known.has(PumpSettingsController, "acceleration") ? PumpSettingsController.acceleration : NaN
    }
    Quantity {
        id: decelerationQuantity
        bottom: contentBox.minimumCeleration
        top: contentBox.maximumCeleration
        unit: qsTranslate("SetupTabForm.ui", "RPM/s")
        pumpValue: Known.has(PumpSettingsController, "deceleration") ? PumpSettingsController.deceleration : NaN
    }
    // RPM with one decimal on screen, drpm to the pump, up to the top of the current range.
    Quantity {
        id: primeSpeedQuantity
        bottom: 0
        top: contentBox.primeSpeedTopRpm
        decimals: 1
        scale: 10
        unit: qsTranslate("SetupTabForm.ui", "RPM")
        pumpValue: Known.has(PumpSettingsController, "primeSpeedDrpm") ? PumpSettingsController.primeSpeedDrpm : NaN
    }

    property alias acceleration: acceleration
    property alias deceleration: deceleration
    property alias primeSpeedEdit: primeSpeedEdit
    property alias editControl: editControl
    property alias pumpHeadSelector: pumpHeadSelector
    property alias dhcpSwitch: dhcpSwitch
    property alias macAddressText: macAddressText
    property alias ipAddressText: ipAddressText
    property alias subnetMaskText: subnetMaskText
    property alias gatewayAddressText: gatewayAddressText
    property alias pumpHeadMaxSpeedWarning: pumpHeadMaxSpeedWarning
    property alias networkAddressLayout: networkAddressLayout
    property alias waitingText: waitingText
    // The labels as shown, naming the values in the Apply's result.
    readonly property string dhcpLabel: dhcpSlot.label
    readonly property string ipAddressLabel: ipAddressSlot.label
    readonly property string subnetMaskLabel: subnetMaskSlot.label
    readonly property string gatewayAddressLabel: gatewayAddressSlot.label
    readonly property string pumpHeadLabel: pumpHeadBox.title

    ModalOverlay {
        id: pumpHeadMaxSpeedWarning
        objectName: "pumpHeadMaxSpeedWarning"

        property var onYesClickedFunction: function () {}
        property var onNoClickedFunction: function () {}
        property string newSpeedRpm: ""

        isDialog: true
        iconSrc: OVIcons.warningCircle
        iconColour: OVColours.orange
        title: qsTranslate("SetupTabForm.ui", "Warning")
        message: pumpHeadWarningText.text + "\n" + pumpHeadWarningDetail.text
        width: OVSpacing.dialogWidth
        height: dialogContent.height + topPadding + bottomPadding + titleBarHeight

        ColumnLayout {
            id: dialogContent
            Layout.preferredWidth: OVSpacing.dialogWidth - pumpHeadMaxSpeedWarning.leftPadding
                                   - pumpHeadMaxSpeedWarning.rightPadding
            spacing: OVSpacing.getVerticalProportion(OVSpacing.componentSpacing, Window.height)

            Text {
                id: pumpHeadWarningText
                objectName: "pumpHeadWarningText"
                Layout.preferredWidth: dialogContent.Layout.preferredWidth
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
                text: qsTranslate("SetupTabForm.ui", "The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.")
                        .arg(pumpHeadMaxSpeedWarning.newSpeedRpm)
            }

            Text {
                id: pumpHeadWarningDetail
                Layout.preferredWidth: dialogContent.Layout.preferredWidth
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.family: OVFonts.notoSansBold.family
                font.weight: OVFonts.notoSansBold.weight
                font.styleName: OVFonts.notoSansBold.styleName
                font.pixelSize: OVFonts.fontPointSize
                text: qsTranslate("SetupTabForm.ui", "This may include analogue speed inputs, fixed speed settings and the prime speed.")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: noBtn.height

                Button {
                    id: noBtn
                    objectName: "pumpHeadWarningCancel"
                    mainColour: OVColours.red
                    lessRounded: true
                    text: qsTranslate("SetupTabForm.ui", "Cancel")
                    iconSource: OVIcons.close
                    onClicked: {
                        pumpHeadMaxSpeedWarning.onNoClickedFunction()
                        pumpHeadMaxSpeedWarning.close()
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: yesBtn
                    objectName: "pumpHeadWarningContinue"
                    mainColour: OVColours.green
                    lessRounded: true
                    text: qsTranslate("SetupTabForm.ui", "Continue")
                    iconSource: OVIcons.tick
                    onClicked: {
                        pumpHeadMaxSpeedWarning.onYesClickedFunction()
                        pumpHeadMaxSpeedWarning.close()
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            color: OVColours.white
            radius: OVSpacing.smallRadius
            anchors.fill: parent
            anchors.topMargin: OVSpacing.margin
            anchors.leftMargin: OVSpacing.margin
            anchors.rightMargin: OVSpacing.margin
            anchors.bottomMargin: setupTabActivityBar.height

            GridLayout {
                id: setupBoxes
                anchors.fill: parent
                anchors.leftMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, Window.width)
                anchors.rightMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, Window.width)
                anchors.topMargin: OVSpacing.getVerticalProportion(OVSpacing.veryLargeMargin, Window.height)
                anchors.bottomMargin: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)
                columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.panelSpacing, Window.width)
                rowSpacing: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)
                columns: 2
                rows: contentBox.isNetworkPump ? 2 : 1

                GradientBox {
                    id: celerationLayout
                    objectName: "celerationLayout"
                    Layout.row: 0
                    Layout.column: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    solidBackground: true

                    Flow {
                        anchors.fill: parent
                        spacing: OVSpacing.getHorizontalProportion(OVSpacing.celerationSpacing, Window.width)

                        LabelAndControl {
                            id: accelerationSlot
                            label: qsTranslate("SetupTabForm.ui", "Acceleration")
                            quantity: accelerationQuantity

                            QuantityInput {
                                id: acceleration
                                objectName: "accelerationInput"
                                quantity: accelerationQuantity
                                unit: accelerationQuantity.unit
                                label: accelerationSlot.label
                                enabled: editControl.checked && !contentBox.cantEditCeleration
                                KeyNavigation.tab: deceleration
                                ToolTip.text: qsTranslate("SetupTabForm.ui", "Acceleration must be within min/max")
                            }
                        }

                        LabelAndControl {
                            id: decelerationSlot
                            label: qsTranslate("SetupTabForm.ui", "Deceleration")
                            quantity: decelerationQuantity

                            QuantityInput {
                                id: deceleration
                                objectName: "decelerationInput"
                                quantity: decelerationQuantity
                                unit: decelerationQuantity.unit
                                label: decelerationSlot.label
                                enabled: editControl.checked && !contentBox.cantEditCeleration
                                KeyNavigation.tab: primeSpeedEdit
                                ToolTip.text: qsTranslate("SetupTabForm.ui", "Deceleration must be within min/max")
                            }
                        }

                        LabelAndControl {
                            id: primeSpeedSlot
                            label: qsTranslate("SetupTabForm.ui", "Prime speed")
                            quantity: primeSpeedQuantity

                            QuantityInput {
                                id: primeSpeedEdit
                                objectName: "primeSpeedInput"
                                quantity: primeSpeedQuantity
                                unit: primeSpeedQuantity.unit
                                label: primeSpeedSlot.label
                                enabled: editControl.checked
                                focus: contentBox.cantEditCeleration && contentBox.enabled
                                // No Tab target: Tab goes on to Cancel and Apply, which a cycle
                                // through the three boxes would never reach.
                                ToolTip.text: qsTranslate("SetupTabForm.ui", "Prime speed must be between 0.0 and %1")
                                                .arg(primeSpeedQuantity.limitText(primeSpeedQuantity.top))
                            }
                        }
                    }
                }

                GradientBox {
                    id: networkAddressLayout
                    objectName: "networkAddressLayout"
                    Layout.row: 1
                    Layout.column: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    solidBackground: true
                    visible: contentBox.isNetworkPump

                    GridLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.panelSpacing, Window.width)
                        rowSpacing: OVSpacing.getVerticalProportion(2 * OVSpacing.panelSpacing, Window.height)
                        columns: 3

                        LabelAndControl {
                            id: dhcpSlot
                            Layout.columnSpan: 2
                            label: qsTranslate("SetupTabForm.ui", "DHCP")

                            Switch {
                                id: dhcpSwitch
                                objectName: "dhcpSwitch"
                                text: dhcpSlot.label
                                visible: contentBox.ipConfigKnown
                                checkable: false
                                checked: contentBox.displayValueForDHCPEnabledSwitch
                                enabled: editControl.checked
                            }

                            Text {
                                objectName: "dhcpNotKnown"
                                visible: !contentBox.ipConfigKnown
                                textFormat: Text.PlainText
                                font.family: OVFonts.notoSansRegular.family
                                font.weight: OVFonts.notoSansRegular.weight
                                font.styleName: OVFonts.notoSansRegular.styleName
                                font.pixelSize: OVFonts.fontPointSize
                                color: OVColours.black
                                text: Known.dash
                            }
                        }

                        LabelAndControl {
                            id: macAddressSlot
                            Layout.fillWidth: true
                            label: qsTranslate("SetupTabForm.ui", "MAC address")

                            IpTextBox {
                                label: macAddressSlot.label
                                id: macAddressText
                                objectName: "macAddressText"
                                known: contentBox.macKnown
                                Layout.fillWidth: true
                                enabled: false
                                text: contentBox.macKnown ? PumpNetworkController.macAddress : Known.dash
                            }
                        }

                        LabelAndControl {
                            id: ipAddressSlot
                            Layout.fillWidth: true
                            label: qsTranslate("SetupTabForm.ui", "IP address")

                            IpTextBox {
                                label: ipAddressSlot.label
                                id: ipAddressText
                                objectName: "ipAddressText"
                                known: contentBox.ipConfigKnown
                                Layout.fillWidth: true
                                enabled: editControl.checked && !dhcpSwitch.checked
                                pumpText: contentBox.ipConfigKnown ? PumpNetworkController.ipAddress : Known.dash
                            }
                        }

                        LabelAndControl {
                            id: subnetMaskSlot
                            Layout.fillWidth: true
                            label: qsTranslate("SetupTabForm.ui", "Subnet mask")

                            IpTextBox {
                                label: subnetMaskSlot.label
                                id: subnetMaskText
                                objectName: "subnetMaskText"
                                known: contentBox.ipConfigKnown
                                Layout.fillWidth: true
                                enabled: editControl.checked && !dhcpSwitch.checked
                                pumpText: contentBox.ipConfigKnown ? PumpNetworkController.subnetMask : Known.dash
                            }
                        }

                        LabelAndControl {
                            id: gatewayAddressSlot
                            Layout.fillWidth: true
                            label: qsTranslate("SetupTabForm.ui", "Gateway address")

                            IpTextBox {
                                label: gatewayAddressSlot.label
                                id: gatewayAddressText
                                objectName: "gatewayAddressText"
                                known: contentBox.ipConfigKnown
                                Layout.fillWidth: true
                                enabled: editControl.checked && !dhcpSwitch.checked
                                pumpText: contentBox.ipConfigKnown ? PumpNetworkController.gatewayAddress : Known.dash
                            }
                        }
                    }
                }

                GradientBox {
                    id: pumpHeadBox
                    objectName: "pumpHeadBox"
                    Layout.row: 0
                    Layout.column: 1
                    Layout.rowSpan: contentBox.isNetworkPump ? 2 : 1
                    Layout.preferredWidth: OVSpacing.getHorizontalProportion(OVSpacing.pumpHeadSelectorWidth, Window.width)
                    Layout.fillHeight: true
                    solidBackground: true
                    title: qsTranslate("SetupTabForm.ui", "Pump head")

                    PumpHeadSelector {
                        id: pumpHeadSelector
                        objectName: "pumpHeadSelector"
                        anchors.fill: parent
                        visible: contentBox.pumpHeadKnown
                        currentPumpHeadId: contentBox.pumpHeadKnown ? PumpSettingsController.pumpHead : ""
                        editable: editControl.checked
                    }

                    Text {
                        objectName: "pumpHeadNotKnown"
                        anchors.centerIn: parent
                        visible: !contentBox.pumpHeadKnown
                        textFormat: Text.PlainText
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        color: OVColours.black
                        text: Known.dash
                    }
                }
            }
        }

        SubTabActivityBar {
            id: setupTabActivityBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            Item {
                Layout.fillWidth: true
            }

            // Why Edit is not offered yet.
            WaitingNote {
                id: waitingText
                objectName: "setupWaitingText"
                visible: !contentBox.valuesKnown
                notRead: editControl.valuesNotRead
                refused: editControl.missingReadRefused
            }

            EditButtonGroup {
                id: editControl
                objectName: "setupEditButtons"
                Layout.alignment: Qt.AlignRight
                editTarget: setupBoxes
                valuesKnown: contentBox.valuesKnown
                // What the Apply may send, as the pump holds it now, is read again; the network
                // settings come by their subscription, asked for again.
                values: [{ controller: PumpSettingsController,
                           edited: ["acceleration", "deceleration", "primeSpeedDrpm", "pumpHead"],
                           waited: ["celerationLimits"] },
                         { controller: PumpSpeedRangeController, waited: ["currentLimitsDrpm"] },
                         { controller: PumpHeadsSortFilterProxyModel, waited: ["pumpHeads"],
                           read: PumpHeadsSortFilterProxyModel.getPumpHeads },
                         { controller: PumpDetailsController, waited: ["isStepperPump"],
                           read: PumpDetailsController.requestDetails },
                         { controller: PumpApplicationSpeedController, waited: ["pumpMaxApplicationSpeedDrpm"],
                           read: PumpApplicationSpeedController.getMaxApplicationSpeed }]
                        .concat(contentBox.isNetworkPump ? [{ controller: PumpNetworkController, waited: ["ipAddress"],
                                                               read: PumpNetworkController.subscribe }] : [])
            }
        }
    }

    // A property binding: the name only looks like a handler.
    Binding {
        target: editControl
        property: "onApplyMessage"
        value: contentBox.onApplyMessage
    }
}
