import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar

// The page of one analogue input: the live input with the speed it gives, the chart of the
// speed range, its editor and the input filter. The Control tab hands in every value and
// the functions that send; the page calls no controller itself. A value the pump has not
// reported comes in as NaN (a profile as null) and is shown as a dash.
Item {
    id: chartRoot

    required property int inputPin
    property string inputUnit: ""
    property int inputMaxDecimalPlaces: 0
    property int speedMaxDecimalPlaces: 0
    property int varianceMaxDecimalPlaces: 0
    property string speedUnit: qsTr("RPM")
    property bool hasFilter: false
    property bool editMode: false
    required property double xMax
    required property double xMin
    required property real requiredInputDifference
    property var speedRangeProfileDrpm
    property var speedRangeLimitsProfileDrpm
    property real motorSpeedLimit: 0
    property real speedResolution: 0
    property real filterInputVarianceDrpm: 0
    property real filterOutputVarianceDrpm: 0
    property real filterMaxNumSamples: 0
    property real filterNumSamples: 0
    required property int inputDivisor
    required property int speedDivisor
    property double input: 0
    // The Control tab hands the pump's speed to every page; the header shows the speed the
    // pump derives from this input instead.
    property real actualSpeed: 0
    property double minSpeed: limitsField("MinimumSpeedDrpm") / speedDivisor
    property double maxSpeed: limitsField("MaximumSpeedDrpm") / speedDivisor
    property double maxInput: limitsField("MaximumInput") / inputDivisor
    property double minInput: limitsField("MinimumInput") / inputDivisor
    property real speedAtActualInputDrpm: 0
    property var setSpeedRangeDrpm
    property var setFilterNumSamples
    // The controllers' names of the two Sets, for the edit group to wait for their answers.
    property string speedRangeSetName: ""
    property string filterSetName: ""
    property bool disableUseActualInput: false

    // True while the range or the number of samples is being read again for an edit.
    property bool readingValues: false

    // Everything the page's Apply could send is the pump's own: the range with its limits and,
    // with a filter, the number of samples with its maximum. The Control tab offers Edit only then.
    readonly property bool valuesKnown: !!speedRangeProfileDrpm && !!speedRangeLimitsProfileDrpm
                                        && (!hasFilter || (isFinite(filterNumSamples) && isFinite(filterMaxNumSamples)))
                                        && !readingValues

    // The Control tab's Apply follows this: Apply only runs when everything it would send
    // reads as a finite, in-range number.
    readonly property bool inputsAcceptable: analogeInputs.inputsAcceptable
                                             && (!hasFilter || filterInput.inputAcceptable)
    // Why Apply is disabled, for the edit group's warning; empty while it is not.
    readonly property string applyWarning: !analogeInputs.inputsAcceptable ? qsTr("Check the speed range")
                                           : (hasFilter && !filterInput.inputAcceptable)
                                             ? qsTr("Check the number of samples") : ""

    anchors.leftMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, Window.width)
    anchors.rightMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, Window.width)
    anchors.topMargin: OVSpacing.getVerticalProportion(OVSpacing.veryLargeMargin, Window.height)
    anchors.bottomMargin: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)

    // Nothing is sent unless both editors can send what they show: one Apply never sends
    // half of what the user asked for. The range goes first. Gives the Sets sent,
    // [{value, label}], the label naming the boxes the user changed.
    function apply() {
        if (!valuesKnown || !inputsAcceptable)
            return []
        var sent = []
        var rangeLabels = analogeInputs.apply()
        if (rangeLabels.length > 0)
            sent.push({ value: speedRangeSetName, label: rangeLabels.join(qsTranslate("EditButtonGroup", ", ", "list separator")) })
        if (filterInput.apply())
            sent.push({ value: filterSetName, label: filterInput.samplesLabel })
        return sent
    }

    // The filter's field returns to the pump's number by itself once edit mode ends.
    function cancel() {
        analogeInputs.cancel()
    }

    function limitsField(name) {
        var limits = speedRangeLimitsProfileDrpm
        return limits ? limits[name] : NaN
    }

    function profileField(name) {
        var profile = speedRangeProfileDrpm
        return profile ? profile[name] : NaN
    }

    // A value not known as the dash every screen shows for one.
    function shownNumber(value, decimals) {
        var v = Number(value)
        return isFinite(v) ? v.toLocaleString(Qt.locale(), 'f', decimals) : Known.dash
    }

    // The header texts are styled; the units are our own texts but are kept literal anyway.
    function literal(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    GridLayout {
        id: chartGrid
        anchors.fill: parent
        rows: 3
        columns: 2
        rowSpacing: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)
        columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.panelSpacing, Window.width)

        RowLayout {
            id: chartHeaderBar
            Layout.row: 0
            Layout.column: 0
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.topMargin: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)
            spacing: 0

            Rectangle {
                id: actualInputLabel
                Layout.alignment: Qt.AlignLeft
                Layout.preferredHeight: OVSpacing.chartTopBarHeight
                Layout.preferredWidth: actualInputText.contentWidth + 3 * OVSpacing.panelSpacing + OVSpacing.mediumRadius
                color: OVColours.paleBackgroundBlue
                radius: OVSpacing.tinyRadius

                AdobeTextMetrics {
                    id: actualInputTextMeasure
                    font.family: OVFonts.notoSansRegular.family
                    font.weight: OVFonts.notoSansRegular.weight
                    font.styleName: OVFonts.notoSansRegular.styleName
                    font.pixelSize: OVFonts.fontSmallHeadingSize
                    text: qsTr("Actual input (Pin %1) <b>%2 %3</b> | Resulting speed: <b>%4 %5</b>")
                        .arg(chartRoot.inputPin)
                        .arg(chartRoot.shownNumber(chartRoot.input, chartRoot.inputMaxDecimalPlaces))
                        .arg(chartRoot.literal(chartRoot.inputUnit))
                        .arg(chartRoot.shownNumber(chartRoot.speedAtActualInputDrpm / 10, chartRoot.speedMaxDecimalPlaces))
                        .arg(chartRoot.literal(chartRoot.speedUnit))
                }

                RowLayout {
                    id: actualInputRow
                    anchors.fill: parent
                    spacing: OVSpacing.panelSpacing

                    Text {
                        id: actualInputText
                        objectName: "actualInputText"
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.StyledText
                        font: actualInputTextMeasure.font
                        text: actualInputTextMeasure.text
                    }

                    Rectangle {
                        id: currentInputMarker
                        Layout.rightMargin: OVSpacing.panelMargin
                        Layout.alignment: Qt.AlignVCenter
                        Layout.preferredWidth: OVSpacing.mediumRadius
                        Layout.preferredHeight: OVSpacing.mediumRadius
                        radius: OVSpacing.mediumRadius / 2
                        color: OVColours.action200
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                id: speedResLabel
                Layout.alignment: Qt.AlignRight
                Layout.preferredHeight: OVSpacing.chartTopBarHeight
                Layout.preferredWidth: speedResText.contentWidth + 2 * OVSpacing.panelSpacing
                color: OVColours.paleBackgroundBlue
                radius: OVSpacing.tinyRadius

                AdobeTextMetrics {
                    id: speedResMeasure
                    font.family: OVFonts.notoSansRegular.family
                    font.weight: OVFonts.notoSansRegular.weight
                    font.styleName: OVFonts.notoSansRegular.styleName
                    font.pixelSize: OVFonts.fontSmallHeadingSize
                    text: qsTr("<b>Speed resolution:</b> %1 %2")
                        .arg(chartRoot.shownNumber(chartRoot.speedResolution, 1))
                        .arg(chartRoot.literal(chartRoot.speedUnit))
                }

                Text {
                    id: speedResText
                    objectName: "speedResText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.StyledText
                    font: speedResMeasure.font
                    text: speedResMeasure.text
                }
            }
        }

        Item {
            id: chartContainer
            Layout.row: 1
            Layout.column: 0
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: chartGrid.height
                                    - 3 * OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, Window.height)
                                    - OVSpacing.getVerticalProportion(OVSpacing.chartAnalogInputPanelHeight, Window.height)
                                    - chartHeaderBar.height

            InputChart {
                id: ovChartView
                objectName: "ovChartView"
                width: chartContainer.width
                height: chartContainer.height
                actualInput: chartRoot.input
                lowInput: chartRoot.profileField("MinimumInput") / chartRoot.inputDivisor
                highInput: chartRoot.profileField("MaximumInput") / chartRoot.inputDivisor
                speedAtLowInput: chartRoot.profileField("MinimumSpeedDrpm") / chartRoot.speedDivisor
                speedAtHighInput: chartRoot.profileField("MaximumSpeedDrpm") / chartRoot.speedDivisor
                motorSpeedLimit: chartRoot.motorSpeedLimit
                speedUnit: chartRoot.speedUnit
                inputUnit: chartRoot.inputUnit
                xMin: chartRoot.xMin
                xMax: chartRoot.xMax
                yMin: 0
                yMax: chartRoot.maxSpeed
                inputMaxDecimalPlaces: chartRoot.inputMaxDecimalPlaces
                speedMaxDecimalPlaces: chartRoot.speedMaxDecimalPlaces
            }
        }

        OVChartAnalogueInputs {
            id: analogeInputs
            objectName: "analogeInputs"
            Layout.row: 2
            Layout.column: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            speedDivisor: chartRoot.speedDivisor
            inputDivisor: chartRoot.inputDivisor
            editMode: chartRoot.editMode
            speedRangeProfileDrpm: chartRoot.speedRangeProfileDrpm
            minSpeed: chartRoot.minSpeed
            maxSpeed: chartRoot.maxSpeed
            speedUnit: chartRoot.speedUnit
            inputUnit: chartRoot.inputUnit
            inputMaxDecimalPlaces: chartRoot.inputMaxDecimalPlaces
            speedMaxDecimalPlaces: chartRoot.speedMaxDecimalPlaces
            minInput: chartRoot.minInput
            maxInput: chartRoot.maxInput
            requiredInputDifference: chartRoot.requiredInputDifference
            input: chartRoot.input
            setSpeedRangeDrpm: chartRoot.setSpeedRangeDrpm
            disableUseActualInput: chartRoot.disableUseActualInput
        }

        OVChartFilterInput {
            id: filterInput
            objectName: "filterInput"
            Layout.row: 2
            Layout.column: 1
            Layout.preferredWidth: OVSpacing.getHorizontalProportion(OVSpacing.inputFilterPanelWidth, Window.width)
            Layout.fillHeight: true
            hasFilter: chartRoot.hasFilter
            editMode: chartRoot.editMode
            filterInputVarianceDrpm: chartRoot.filterInputVarianceDrpm
            filterOutputVarianceDrpm: chartRoot.filterOutputVarianceDrpm
            varianceMaxDecimalPlaces: chartRoot.varianceMaxDecimalPlaces
            speedUnit: chartRoot.speedUnit
            setFilterNumSamples: chartRoot.setFilterNumSamples
            filterMaxNumSamples: chartRoot.filterMaxNumSamples
            filterNumSamples: chartRoot.filterNumSamples
        }
    }
}
