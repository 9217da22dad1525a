import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpSpeedRangeController 1.0

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "ControlTabForm" instead of "ControlTabForm.ui", where no translation is.

// The Control tab's layout: five sub-tabs (the three analogue inputs, the fixed speed and the
// application override), their pages, their activity bars and the remote-control warning.
// The switches, the sub-tab selection and the dialog get their behaviour from ControlTab.
Item {
    id: controlTab

    property bool pumpApplicationOverrideActive: false
    property bool currentControlInputActive: false
    property bool voltageControlInputActive: false
    property bool frequencyControlInputActive: false
    property bool enableLineControlInputActive: false
    property bool networkControlInputActive: false
    property alias subTabBar: subTabBar
    property alias runNowSwitch: runNowSwitch
    property alias currentActiveSlider: currentBar.activeSwitch
    property alias voltageActiveSlider: voltageBar.activeSwitch
    property alias frequencyActiveSlider: frequencyBar.activeSwitch
    property alias speedActiveSlider: speedActiveSlider
    property alias overrideActiveSlider: overrideActiveSlider
    property alias appOverrideBody: appOverrideBody
    property alias pumpUnderRemoteControlWarningDialog: pumpUnderRemoteControlWarningDialog
    readonly property int currentDecimalPlaces: 2
    readonly property int voltageDecimalPlaces: 2
    readonly property int frequencyDecimalPlaces: 0
    readonly property int currentInputDivisor: 1000
    readonly property int voltageInputDivisor: 1000
    readonly property int frequencyInputDivisor: 1
    // Why a page's Edit is not offered: a value its Apply would send has not been reported.
    readonly property string waitingText: qsTranslate("ControlTabForm.ui", "Waiting for the pump's values")
    property alias controlInputSnackbar: controlInputSnackbar

    ModalOverlay {
        id: pumpUnderRemoteControlWarningDialog
        objectName: "pumpUnderRemoteControlWarningDialog"

        property var onYesClickedFunction: function () {}
        property var onNoClickedFunction: function () {}
        property string warningUnits: ""

        isDialog: true
        title: qsTranslate("ControlTabForm.ui", "Warning")
        iconSrc: OVIcons.warningCircle
        iconColour: OVColours.orange
        message: remoteControlWarningText.text + "\n" + remoteInputText.text

        ColumnLayout {
            id: warningColumn
            Layout.preferredWidth: pumpUnderRemoteControlWarningDialog.width
                                   - pumpUnderRemoteControlWarningDialog.leftPadding
                                   - pumpUnderRemoteControlWarningDialog.rightPadding

            Text {
                id: remoteControlWarningText
                objectName: "remoteControlWarningText"
                Layout.preferredWidth: warningColumn.Layout.preferredWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontSmallHeadingSize
                text: qsTranslate("ControlTabForm.ui", "The pump will now be under remote control and may run automatically.")
            }

            Text {
                id: remoteInputText
                objectName: "remoteInputText"
                Layout.preferredWidth: warningColumn.Layout.preferredWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                // The input's name may come from the pump: shown as plain text.
                textFormat: Text.PlainText
                font.family: OVFonts.notoSansBold.family
                font.weight: OVFonts.notoSansBold.weight
                font.styleName: OVFonts.notoSansBold.styleName
                font.pixelSize: OVFonts.fontSmallHeadingSize
                text: qsTranslate("ControlTabForm.ui", "The active remote input will be: %1").arg(pumpUnderRemoteControlWarningDialog.warningUnits)
            }

            RowLayout {
                Layout.fillWidth: true

                Button {
                    id: noBtn
                    objectName: "noBtn"
                    text: qsTranslate("ControlTabForm.ui", "Cancel")
                    mainColour: OVColours.red
                    lessRounded: true
                    iconSource: OVIcons.close
                    fontSize: OVFonts.fontSmallHeadingSize
                    onClicked: {
                        pumpUnderRemoteControlWarningDialog.onNoClickedFunction()
                        pumpUnderRemoteControlWarningDialog.close()
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: yesBtn
                    objectName: "yesBtn"
                    text: qsTranslate("ControlTabForm.ui", "Continue")
                    mainColour: OVColours.green
                    lessRounded: true
                    iconSource: OVIcons.tick
                    fontSize: OVFonts.fontSmallHeadingSize
                    onClicked: {
                        pumpUnderRemoteControlWarningDialog.onYesClickedFunction()
                        pumpUnderRemoteControlWarningDialog.close()
                    }
                }
            }
        }
    }

    Rectangle {
        id: tabArea
        anchors.fill: parent
        color: "transparent"

        TabBar {
            id: subTabBar
            objectName: "subTabBar"
            // Above the page while a button has the focus: its ring reaches over the page's edge.
            z: activeFocus ? 1 : 0

            property color activeControlWithAppOverrideColour: OVColours.addOpacity(OVColours.primary,
                                                                                    OVColours.opacity13Percent)
            property color activeControlColour: OVColours.green
            property color indicatorColourToUse: controlTab.pumpApplicationOverrideActive
                                                 ? activeControlWithAppOverrideColour : activeControlColour

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: OVSpacing.getHorizontalProportion(OVSpacing.verySmallMargin, controlTab.Window.width)
                                - (currentIndex === 0 ? 1 : 0)
            anchors.rightMargin: OVSpacing.getHorizontalProportion(OVSpacing.verySmallMargin, controlTab.Window.width)
                                 - (currentIndex === 4 ? 1 : 0)
            currentIndex: PumpDetailsController.isNetworkPump ? 4 : 0
            // One line of label: gathered from the buttons, the height would follow a label that
            // wraps in a narrow bar, and the wrap follows the height the bar gives the buttons.
            contentHeight: tabLabelLine.implicitHeight + appOverrideTabButton.topPadding
                           + appOverrideTabButton.bottomPadding

            background: Rectangle {
                color: "transparent"

                Text {
                    id: tabLabelLine
                    visible: false
                    text: "A"
                    textFormat: Text.PlainText
                    font.family: OVFonts.notoSansSemiBold.family
                    font.weight: OVFonts.notoSansSemiBold.weight
                    font.styleName: OVFonts.notoSansSemiBold.styleName
                    font.pixelSize: OVFonts.fontHeading2PointSize
                }
            }

            // The bar gives every button whose width is unset an equal share, and its own writes
            // would end a width binding: the widths a network pump needs are set by Binding elements.
            TabButton {
                id: currentTabButton
                objectName: "currentTabButton"
                text: qsTranslate("ControlTabForm.ui", "Current (mA)")
                iconSrc: OVIcons.currentCircle
                showIndicator: controlTab.currentControlInputActive
                indicatorColor: subTabBar.indicatorColourToUse
                visible: !PumpDetailsController.isNetworkPump
                Binding on width {
                    when: PumpDetailsController.isNetworkPump
                    value: 0
                }
            }
            TabButton {
                id: voltageTabButton
                objectName: "voltageTabButton"
                text: qsTranslate("ControlTabForm.ui", "Voltage (V)")
                iconSrc: OVIcons.voltageCircle
                showIndicator: controlTab.voltageControlInputActive
                indicatorColor: subTabBar.indicatorColourToUse
                visible: !PumpDetailsController.isNetworkPump
                Binding on width {
                    when: PumpDetailsController.isNetworkPump
                    value: 0
                }
            }
            TabButton {
                id: frequencyTabButton
                objectName: "frequencyTabButton"
                text: qsTranslate("ControlTabForm.ui", "Frequency (Hz)")
                iconSrc: OVIcons.frequencyCircle
                showIndicator: controlTab.frequencyControlInputActive
                indicatorColor: subTabBar.indicatorColourToUse
                visible: !PumpDetailsController.isNetworkPump
                Binding on width {
                    when: PumpDetailsController.isNetworkPump
                    value: 0
                }
            }
            TabButton {
                id: fixedSpeedTabButton
                objectName: "fixedSpeedTabButton"
                text: qsTranslate("ControlTabForm.ui", "Fixed speed")
                iconSrc: OVIcons.fixedSpeedCircle
                showIndicator: controlTab.enableLineControlInputActive
                indicatorColor: subTabBar.indicatorColourToUse
                visible: !PumpDetailsController.isNetworkPump
                Binding on width {
                    when: PumpDetailsController.isNetworkPump
                    value: 0
                }
            }
            TabButton {
                id: appOverrideTabButton
                objectName: "appOverrideTabButton"
                //: The application takes the pump's speed and direction over from the other control inputs.
                //: A tab: about 14 characters fit at 960 x 540.
                text: qsTranslate("ControlTabForm.ui", "App override")
                iconSrc: OVIcons.manualModeCircle
                showIndicator: controlTab.pumpApplicationOverrideActive
                // Alone on network pumps: at the left, at its natural width.
                anchors.left: PumpDetailsController.isNetworkPump ? parent.left : undefined
                Binding on width {
                    when: PumpDetailsController.isNetworkPump
                    value: appOverrideTabButton.implicitWidth
                }
            }
        }

        StackLayout {
            id: subTabBodies
            objectName: "subTabBodies"

            y: subTabBar.height - OVSpacing.tabRadius
            implicitHeight: parent.height - subTabBar.height - subTabActivityBars.height
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: OVSpacing.margin
            anchors.rightMargin: OVSpacing.margin
            // A network pump has only the override page, whatever index is selected.
            currentIndex: PumpDetailsController.isNetworkPump ? 4 : subTabBar.currentIndex

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                InputRangeChart {
                    id: currentChart
                    anchors.fill: parent
                    inputKind: "current"
                    editGroup: currentBar.editGroup
                    inputPin: 6
                    measuredName: "pumpInputCurrentUa"
                    inputUnit: qsTranslate("ControlTabForm.ui", "mA")
                    inputMaxDecimalPlaces: controlTab.currentDecimalPlaces
                    inputDivisor: controlTab.currentInputDivisor
                    hasFilter: true
                    requiredInputDifference: ApplyRules.currentInputGap / controlTab.currentInputDivisor
                    xMax: 25
                }
            }

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                InputRangeChart {
                    id: voltageChart
                    anchors.fill: parent
                    inputKind: "voltage"
                    editGroup: voltageBar.editGroup
                    inputPin: 5
                    measuredName: "pumpInputVoltageMv"
                    inputUnit: qsTranslate("ControlTabForm.ui", "V")
                    inputMaxDecimalPlaces: controlTab.voltageDecimalPlaces
                    inputDivisor: controlTab.voltageInputDivisor
                    hasFilter: true
                    requiredInputDifference: ApplyRules.voltageInputGap / controlTab.voltageInputDivisor
                    xMax: 11
                }
            }

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                InputRangeChart {
                    id: frequencyChart
                    anchors.fill: parent
                    inputKind: "frequency"
                    editGroup: frequencyBar.editGroup
                    inputPin: 8
                    measuredName: "pumpInputFrequencyHz"
                    inputUnit: qsTranslate("ControlTabForm.ui", "Hz")
                    inputMaxDecimalPlaces: controlTab.frequencyDecimalPlaces
                    inputDivisor: controlTab.frequencyInputDivisor
                    hasFilter: false
                    requiredInputDifference: ApplyRules.frequencyInputGap / controlTab.frequencyInputDivisor
                    xMax: 2000
                    disableUseActualInput: true
                }
            }

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                FixedSpeed {
                    id: fixedSpeedBody
                    objectName: "fixedSpeedBody"
                    anchors.fill: parent
                    editMode: fixedSpeedEditbtngrp.checked
                    readingSpeed: fixedSpeedEditbtngrp.readingValues
                }
            }

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                AppOverride {
                    id: appOverrideBody
                    objectName: "appOverrideBody"
                    anchors.fill: parent
                    enabled: overrideActiveSlider.checked
                    overrideSwitch: overrideActiveSlider
                }
            }
        }

        StackLayout {
            id: subTabActivityBars
            objectName: "subTabActivityBars"

            property color rightColourIfAppOverride: OVColours.addOpacity(OVColours.primary,
                                                                          OVColours.opacity26Percent)
            property color rightColourNormal: OVColours.green
            property color controlRightColourToUse: controlTab.pumpApplicationOverrideActive
                                                    ? rightColourIfAppOverride : rightColourNormal

            width: parent.width
            height: implicitHeight
            anchors.bottom: parent.bottom
            currentIndex: PumpDetailsController.isNetworkPump ? 4 : subTabBar.currentIndex

            InputRangeBar {
                id: currentBar
                Layout.fillWidth: true
                Layout.fillHeight: true
                chart: currentChart
                inputTitle: currentTabButton.text
                active: controlTab.currentControlInputActive
                activeColour: subTabActivityBars.controlRightColourToUse
            }

            InputRangeBar {
                id: voltageBar
                Layout.fillWidth: true
                Layout.fillHeight: true
                chart: voltageChart
                inputTitle: voltageTabButton.text
                active: controlTab.voltageControlInputActive
                activeColour: subTabActivityBars.controlRightColourToUse
            }

            InputRangeBar {
                id: frequencyBar
                Layout.fillWidth: true
                Layout.fillHeight: true
                chart: frequencyChart
                inputTitle: frequencyTabButton.text
                active: controlTab.frequencyControlInputActive
                activeColour: subTabActivityBars.controlRightColourToUse
            }

            SubTabActivityBar {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Switch {
                    id: speedActiveSlider
                    objectName: "speedActiveSlider"
                    Accessible.name: fixedSpeedTabButton.text + ": " + text
                    checked: controlTab.enableLineControlInputActive
                    text: checked ? qsTranslate("ControlTabForm.ui", "Active") : qsTranslate("ControlTabForm.ui", "Inactive")
                    rightColor: subTabActivityBars.controlRightColourToUse
                }
                Item {
                    Layout.fillWidth: true
                }
                WaitingNote {
                    objectName: "fixedSpeedWaitingNote"
                    visible: !fixedSpeedBody.valuesKnown
                    notRead: fixedSpeedEditbtngrp.valuesNotRead
                    refused: fixedSpeedEditbtngrp.missingReadRefused
                }
                EditButtonGroup {
                    id: fixedSpeedEditbtngrp
                    objectName: "fixedSpeedEditbtngrp"
                    Layout.alignment: Qt.AlignRight
                    editTarget: fixedSpeedBody
                    onApplyMessage: qsTranslate("ControlTabForm.ui", "Applied")
                    valuesKnown: fixedSpeedBody.valuesKnown
                    values: [{ controller: PumpSpeedRangeController, edited: ["enableLineTargetSpeedDrpm"],
                               waited: ["enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"] }]
                    applyButton.enabled: fixedSpeedBody.valuesKnown && fixedSpeedBody.speedEdit.acceptableInput
                    applyButtonWarning: !fixedSpeedBody.valuesKnown ? controlTab.waitingText
                                        : fixedSpeedBody.speedEdit.acceptableInput ? ""
                                        : fixedSpeedBody.speedQuantity.limitsText
                    onApply: fixedSpeedEditbtngrp.expectSets(fixedSpeedBody.apply())
                    onCancel: fixedSpeedBody.cancel()
                }
            }

            SubTabActivityBar {
                id: appOverrideActivityBar
                objectName: "appOverrideActivityBar"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Switch {
                    id: overrideActiveSlider
                    objectName: "overrideActiveSlider"
                    Accessible.name: appOverrideTabButton.text + ": " + text
                    checked: controlTab.pumpApplicationOverrideActive
                    text: checked ? qsTranslate("ControlTabForm.ui", "Active") : qsTranslate("ControlTabForm.ui", "Inactive")
                    // A state the pump has not reported is not shown as its own, nor toggled.
                    enabled: Known.has(PumpApplicationSpeedController, "applicationOverrideActive")
                }
                Item {
                    Layout.fillWidth: true
                }
                Switch {
                    id: runNowSwitch
                    objectName: "runNowSwitch"
                    Layout.alignment: Qt.AlignRight
                    rightIconSrc: OVIcons.play
                    leftIconSrc: OVIcons.stop
                    leftColor: OVColours.black
                    rightColor: OVColours.green
                    backgroundColor: OVColours.white
                    leftContrastText: OVColours.white
                    rightContrastText: OVColours.white
                    backgroundContrastText: OVColours.black
                    rightLabel: qsTranslate("ControlTabForm.ui", "Run")
                    leftLabel: qsTranslate("ControlTabForm.ui", "Brake")
                    // A state the pump has not reported is not shown as its own, nor toggled.
                    enabled: overrideActiveSlider.checked
                             && Known.has(PumpApplicationSpeedController, "pumpApplicationSpeedEnable")
                }
            }
        }
    }

    // What became of the user's change of the control input, when the pump did not take it.
    Snackbar {
        id: controlInputSnackbar
        objectName: "controlInputSnackbar"
        iconSrc: OVIcons.warningCircle
    }
}
