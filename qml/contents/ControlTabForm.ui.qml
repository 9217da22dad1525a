import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0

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
    property alias currentActiveSlider: currentActiveSlider
    property alias voltageActiveSlider: voltageActiveSlider
    property alias frequencyActiveSlider: frequencyActiveSlider
    property alias speedActiveSlider: speedActiveSlider
    property alias overrideActiveSlider: overrideActiveSlider
    property alias appOverrideBody: appOverrideBody
    property alias pumpUnderRemoteControlWarningDialog: pumpUnderRemoteControlWarningDialog
    readonly property int currentDecimalPlaces: 2
    readonly property int voltageDecimalPlaces: 2
    readonly property int frequencyDecimalPlaces: 0
    readonly property int speedMaxDecimalPlaces: 1
    readonly property int varianceMaxDecimalPlaces: 2
    readonly property int currentInputDivisor: 1000
    readonly property int voltageInputDivisor: 1000
    readonly property int frequencyInputDivisor: 1
    readonly property int speedInputDivisor: 10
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

                OVChart {
                    id: currentChart
                    objectName: "currentChart"
                    anchors.fill: parent
                    inputPin: 6
                    editMode: currentEditbtngrp.checked
                    input: Known.has(PumpValuesController, "pumpInputCurrentUa")
                           ? PumpValuesController.pumpInputCurrentUa / controlTab.currentInputDivisor : NaN
                    inputUnit: qsTranslate("ControlTabForm.ui", "mA")
                    inputMaxDecimalPlaces: controlTab.currentDecimalPlaces
                    speedMaxDecimalPlaces: controlTab.speedMaxDecimalPlaces
                    varianceMaxDecimalPlaces: controlTab.varianceMaxDecimalPlaces
                    inputDivisor: controlTab.currentInputDivisor
                    speedDivisor: controlTab.speedInputDivisor
                    motorSpeedLimit: PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm / 10
                    hasFilter: true
                    requiredInputDifference: ApplyRules.currentInputGap / controlTab.currentInputDivisor
                    speedResolution: Known.has(PumpSpeedRangeController, "currentSpeedResolutionDrpm")
                                     ? PumpSpeedRangeController.currentSpeedResolutionDrpm / 10 : NaN
                    filterInputVarianceDrpm: Known.has(PumpAnalogFilterController, "currentInputVarianceDrpm")
                                ? PumpAnalogFilterController.currentInputVarianceDrpm : NaN
                    filterOutputVarianceDrpm: Known.has(PumpAnalogFilterController, "currentOutputVarianceDrpm")
                                ? PumpAnalogFilterController.currentOutputVarianceDrpm : NaN
                    filterMaxNumSamples: Known.has(PumpAnalogFilterController, "currentNumSamplesMax")
                                ? PumpAnalogFilterController.currentNumSamplesMax : NaN
                    filterNumSamples: Known.has(PumpAnalogFilterController, "currentNumSamples")
                                ? PumpAnalogFilterController.currentNumSamples : NaN
                    actualSpeed: PumpValuesController.pumpActualSpeedDrpm / 10
                    speedRangeProfileDrpm: Known.has(PumpSpeedRangeController, "currentProfileDrpm")
                                           ? PumpSpeedRangeController.currentProfileDrpm : null
                    speedRangeLimitsProfileDrpm: Known.has(PumpSpeedRangeController, "currentLimitsDrpm")
                                                 ? PumpSpeedRangeController.currentLimitsDrpm : null
                    speedAtActualInputDrpm: Known.has(PumpSpeedRangeController, "currentTargetSpeedDrpm")
                                            ? PumpSpeedRangeController.currentTargetSpeedDrpm : NaN
                    setSpeedRangeDrpm: function (speedAtLowInput, speedAtHighInput, lowInput, highInput, hysteresis) {
                        PumpSpeedRangeController.applyCurrentSpeedRangeDrpm(speedAtLowInput, speedAtHighInput, lowInput,
                                                                            highInput, hysteresis)
                    }
                    setFilterNumSamples: PumpAnalogFilterController.setCurrentNumSamples
                    speedRangeSetName: "currentSpeedRange"
                    readingValues: Known.reading(PumpSpeedRangeController, "currentProfileDrpm")
                                   || Known.reading(PumpAnalogFilterController, "currentNumSamples")
                    filterSetName: "currentNumSamples"
                    xMin: 0
                    xMax: 25
                }
            }

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                OVChart {
                    id: voltageChart
                    objectName: "voltageChart"
                    anchors.fill: parent
                    inputPin: 5
                    editMode: voltageEditbtngrp.checked
                    input: Known.has(PumpValuesController, "pumpInputVoltageMv")
                           ? PumpValuesController.pumpInputVoltageMv / controlTab.voltageInputDivisor : NaN
                    inputUnit: qsTranslate("ControlTabForm.ui", "V")
                    inputMaxDecimalPlaces: controlTab.voltageDecimalPlaces
                    speedMaxDecimalPlaces: controlTab.speedMaxDecimalPlaces
                    varianceMaxDecimalPlaces: controlTab.varianceMaxDecimalPlaces
                    inputDivisor: controlTab.voltageInputDivisor
                    speedDivisor: controlTab.speedInputDivisor
                    motorSpeedLimit: PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm / 10
                    hasFilter: true
                    requiredInputDifference: ApplyRules.voltageInputGap / controlTab.voltageInputDivisor
                    speedResolution: Known.has(PumpSpeedRangeController, "voltageSpeedResolutionDrpm")
                                     ? PumpSpeedRangeController.voltageSpeedResolutionDrpm / 10 : NaN
                    filterInputVarianceDrpm: Known.has(PumpAnalogFilterController, "voltageInputVarianceDrpm")
                                ? PumpAnalogFilterController.voltageInputVarianceDrpm : NaN
                    filterOutputVarianceDrpm: Known.has(PumpAnalogFilterController, "voltageOutputVarianceDrpm")
                                ? PumpAnalogFilterController.voltageOutputVarianceDrpm : NaN
                    filterMaxNumSamples: Known.has(PumpAnalogFilterController, "voltageNumSamplesMax")
                                ? PumpAnalogFilterController.voltageNumSamplesMax : NaN
                    filterNumSamples: Known.has(PumpAnalogFilterController, "voltageNumSamples")
                                ? PumpAnalogFilterController.voltageNumSamples : NaN
                    actualSpeed: PumpValuesController.pumpActualSpeedDrpm / 10
                    speedRangeProfileDrpm: Known.has(PumpSpeedRangeController, "voltageProfileDrpm")
                                           ? PumpSpeedRangeController.voltageProfileDrpm : null
                    speedRangeLimitsProfileDrpm: Known.has(PumpSpeedRangeController, "voltageLimitsDrpm")
                                                 ? PumpSpeedRangeController.voltageLimitsDrpm : null
                    speedAtActualInputDrpm: Known.has(PumpSpeedRangeController, "voltageTargetSpeedDrpm")
                                            ? PumpSpeedRangeController.voltageTargetSpeedDrpm : NaN
                    setSpeedRangeDrpm: function (speedAtLowInput, speedAtHighInput, lowInput, highInput, hysteresis) {
                        PumpSpeedRangeController.applyVoltageSpeedRangeDrpm(speedAtLowInput, speedAtHighInput, lowInput,
                                                                            highInput, hysteresis)
                    }
                    setFilterNumSamples: PumpAnalogFilterController.setVoltageNumSamples
                    speedRangeSetName: "voltageSpeedRange"
                    readingValues: Known.reading(PumpSpeedRangeController, "voltageProfileDrpm")
                                   || Known.reading(PumpAnalogFilterController, "voltageNumSamples")
                    filterSetName: "voltageNumSamples"
                    xMin: 0
                    xMax: 11
                }
            }

            SubTabBody {
                Layout.fillWidth: true
                Layout.fillHeight: true

                OVChart {
                    id: frequencyChart
                    objectName: "frequencyChart"
                    anchors.fill: parent
                    inputPin: 8
                    editMode: frequencyEditbtngrp.checked
                    input: Known.has(PumpValuesController, "pumpInputFrequencyHz")
                           ? PumpValuesController.pumpInputFrequencyHz : NaN
                    inputUnit: qsTranslate("ControlTabForm.ui", "Hz")
                    inputMaxDecimalPlaces: controlTab.frequencyDecimalPlaces
                    speedMaxDecimalPlaces: controlTab.speedMaxDecimalPlaces
                    inputDivisor: controlTab.frequencyInputDivisor
                    speedDivisor: controlTab.speedInputDivisor
                    motorSpeedLimit: PumpApplicationSpeedController.pumpMaxApplicationSpeedDrpm / 10
                    hasFilter: false
                    requiredInputDifference: ApplyRules.frequencyInputGap / controlTab.frequencyInputDivisor
                    speedResolution: Known.has(PumpSpeedRangeController, "frequencySpeedResolutionDrpm")
                                     ? PumpSpeedRangeController.frequencySpeedResolutionDrpm / 10 : NaN
                    actualSpeed: PumpValuesController.pumpActualSpeedDrpm / 10
                    speedRangeProfileDrpm: Known.has(PumpSpeedRangeController, "frequencyProfileDrpm")
                                           ? PumpSpeedRangeController.frequencyProfileDrpm : null
                    speedRangeLimitsProfileDrpm: Known.has(PumpSpeedRangeController, "frequencyLimitsDrpm")
                                                 ? PumpSpeedRangeController.frequencyLimitsDrpm : null
                    speedAtActualInputDrpm: Known.has(PumpSpeedRangeController, "frequencyTargetSpeedDrpm")
                                            ? PumpSpeedRangeController.frequencyTargetSpeedDrpm : NaN
                    setSpeedRangeDrpm: function (speedAtLowInput, speedAtHighInput, lowInput, highInput, hysteresis) {
                        PumpSpeedRangeController.applyFrequencySpeedRangeDrpm(speedAtLowInput, speedAtHighInput, lowInput,
                                                                              highInput, hysteresis)
                    }
                    speedRangeSetName: "frequencySpeedRange"
                    readingValues: Known.reading(PumpSpeedRangeController, "frequencyProfileDrpm")
                    xMin: 0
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

            SubTabActivityBar {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Switch {
                    id: currentActiveSlider
                    objectName: "currentActiveSlider"
                    // Read as the input it turns on and whether it is on.
                    Accessible.name: currentTabButton.text + ": " + text
                    checked: controlTab.currentControlInputActive
                    text: checked ? qsTranslate("ControlTabForm.ui", "Active") : qsTranslate("ControlTabForm.ui", "Inactive")
                    rightColor: subTabActivityBars.controlRightColourToUse
                }
                Item {
                    Layout.fillWidth: true
                }
                WaitingNote {
                    objectName: "currentWaitingNote"
                    visible: !currentChart.valuesKnown
                    notRead: currentEditbtngrp.valuesNotRead
                    refused: currentEditbtngrp.missingReadRefused
                }
                EditButtonGroup {
                    id: currentEditbtngrp
                    objectName: "currentEditbtngrp"
                    Layout.alignment: Qt.AlignRight
                    editTarget: currentChart
                    onApplyMessage: qsTranslate("ControlTabForm.ui", "Applied")
                    valuesKnown: currentChart.valuesKnown
                    needs: [{ controller: PumpSpeedRangeController, names: ["currentProfileDrpm", "currentLimitsDrpm"] },
                            { controller: PumpAnalogFilterController, names: ["currentNumSamples", "currentNumSamplesMax"] }]
                    reads: [{ controller: PumpSpeedRangeController, names: ["currentProfileDrpm"] },
                            { controller: PumpAnalogFilterController, names: ["currentNumSamples"] }]
                    applyButton.enabled: currentChart.valuesKnown && currentChart.inputsAcceptable
                    applyButtonWarning: currentChart.valuesKnown ? currentChart.applyWarning : controlTab.waitingText
                    onApply: currentEditbtngrp.expectSets(currentChart.apply())
                    onCancel: currentChart.cancel()
                }
            }

            SubTabActivityBar {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Switch {
                    id: voltageActiveSlider
                    objectName: "voltageActiveSlider"
                    Accessible.name: voltageTabButton.text + ": " + text
                    checked: controlTab.voltageControlInputActive
                    text: checked ? qsTranslate("ControlTabForm.ui", "Active") : qsTranslate("ControlTabForm.ui", "Inactive")
                    rightColor: subTabActivityBars.controlRightColourToUse
                }
                Item {
                    Layout.fillWidth: true
                }
                WaitingNote {
                    objectName: "voltageWaitingNote"
                    visible: !voltageChart.valuesKnown
                    notRead: voltageEditbtngrp.valuesNotRead
                    refused: voltageEditbtngrp.missingReadRefused
                }
                EditButtonGroup {
                    id: voltageEditbtngrp
                    objectName: "voltageEditbtngrp"
                    Layout.alignment: Qt.AlignRight
                    editTarget: voltageChart
                    onApplyMessage: qsTranslate("ControlTabForm.ui", "Applied")
                    valuesKnown: voltageChart.valuesKnown
                    needs: [{ controller: PumpSpeedRangeController, names: ["voltageProfileDrpm", "voltageLimitsDrpm"] },
                            { controller: PumpAnalogFilterController, names: ["voltageNumSamples", "voltageNumSamplesMax"] }]
                    reads: [{ controller: PumpSpeedRangeController, names: ["voltageProfileDrpm"] },
                            { controller: PumpAnalogFilterController, names: ["voltageNumSamples"] }]
                    applyButton.enabled: voltageChart.valuesKnown && voltageChart.inputsAcceptable
                    applyButtonWarning: voltageChart.valuesKnown ? voltageChart.applyWarning : controlTab.waitingText
                    onApply: voltageEditbtngrp.expectSets(voltageChart.apply())
                    onCancel: voltageChart.cancel()
                }
            }

            SubTabActivityBar {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Switch {
                    id: frequencyActiveSlider
                    objectName: "frequencyActiveSlider"
                    Accessible.name: frequencyTabButton.text + ": " + text
                    checked: controlTab.frequencyControlInputActive
                    text: checked ? qsTranslate("ControlTabForm.ui", "Active") : qsTranslate("ControlTabForm.ui", "Inactive")
                    rightColor: subTabActivityBars.controlRightColourToUse
                }
                Item {
                    Layout.fillWidth: true
                }
                WaitingNote {
                    objectName: "frequencyWaitingNote"
                    visible: !frequencyChart.valuesKnown
                    notRead: frequencyEditbtngrp.valuesNotRead
                    refused: frequencyEditbtngrp.missingReadRefused
                }
                EditButtonGroup {
                    id: frequencyEditbtngrp
                    objectName: "frequencyEditbtngrp"
                    Layout.alignment: Qt.AlignRight
                    editTarget: frequencyChart
                    onApplyMessage: qsTranslate("ControlTabForm.ui", "Applied")
                    valuesKnown: frequencyChart.valuesKnown
                    needs: [{ controller: PumpSpeedRangeController, names: ["frequencyProfileDrpm", "frequencyLimitsDrpm"] }]
                    reads: [{ controller: PumpSpeedRangeController, names: ["frequencyProfileDrpm"] }]
                    applyButton.enabled: frequencyChart.valuesKnown && frequencyChart.inputsAcceptable
                    applyButtonWarning: frequencyChart.valuesKnown ? frequencyChart.applyWarning : controlTab.waitingText
                    onApply: frequencyEditbtngrp.expectSets(frequencyChart.apply())
                    onCancel: frequencyChart.cancel()
                }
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
                    needs: [{ controller: PumpSpeedRangeController,
                              names: ["enableLineTargetSpeedDrpm", "enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"] }]
                    reads: [{ controller: PumpSpeedRangeController, names: ["enableLineTargetSpeedDrpm"] }]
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
