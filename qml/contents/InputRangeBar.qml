import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import cpp.PumpAnalogFilterController 1.0
import cpp.PumpSpeedRangeController 1.0

// The activity bar of one analogue input's page (InputRangeChart): the switch that makes the
// input the pump's control input, why Edit waits, and the edit group. What Edit reads again and
// what the page waits for are named here once, from the chart's input.
SubTabActivityBar {
    id: inputBar

    required property InputRangeChart chart
    // The input's tab, as the switch is read: "Current (mA): Active".
    required property string inputTitle
    // The pump's control input is this one.
    property bool active: false
    property color activeColour
    property alias activeSwitch: activeSwitch
    property alias editGroup: editGroup

    readonly property string inputKind: chart.inputKind

    Switch {
        id: activeSwitch
        objectName: inputBar.inputKind + "ActiveSlider"
        // Read as the input it turns on and whether it is on.
        Accessible.name: inputBar.inputTitle + ": " + text
        checked: inputBar.active
        text: checked ? qsTranslate("ControlTabForm.ui", "Active") : qsTranslate("ControlTabForm.ui", "Inactive")
        rightColor: inputBar.activeColour
    }
    Item {
        Layout.fillWidth: true
    }
    WaitingNote {
        objectName: inputBar.inputKind + "WaitingNote"
        visible: !inputBar.chart.valuesKnown
        notRead: editGroup.valuesNotRead
        refused: editGroup.missingReadRefused
    }
    EditButtonGroup {
        id: editGroup
        objectName: inputBar.inputKind + "Editbtngrp"
        Layout.alignment: Qt.AlignRight
        editTarget: inputBar.chart
        onApplyMessage: qsTranslate("ControlTabForm.ui", "Applied")
        valuesKnown: inputBar.chart.valuesKnown
        // The range, and with a filter its number of samples: the Apply sends both back.
        values: [{ controller: PumpSpeedRangeController, edited: [inputBar.inputKind + "ProfileDrpm"],
                   waited: [inputBar.inputKind + "LimitsDrpm"] }]
                .concat(inputBar.chart.hasFilter
                        ? [{ controller: PumpAnalogFilterController, edited: [inputBar.inputKind + "NumSamples"],
                             waited: [inputBar.inputKind + "NumSamplesMax"] }] : [])
        applyButton.enabled: inputBar.chart.valuesKnown && inputBar.chart.inputsAcceptable
        applyButtonWarning: inputBar.chart.valuesKnown ? inputBar.chart.applyWarning
                                                       : qsTranslate("ControlTabForm.ui", "Waiting for the pump's values")
        onApply: editGroup.expectSets(inputBar.chart.apply())
        onCancel: inputBar.chart.cancel()
    }
}
