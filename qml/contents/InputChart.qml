import QtQuick
import OVConstants
import "geometry.js" as Geometry

// Pump speed against the value of one analogue input: the line through the low and the high
// point of the speed range, flat beyond both and cut off at the motor limit, with the two points
// and the present input marked and labelled. Everything is in display units (RPM; mA, V or Hz).
Rectangle {
    id: inputChart

    property double lowInput
    property double highInput
    property double speedAtLowInput
    property double speedAtHighInput
    property double motorSpeedLimit
    property double actualInput
    property string speedUnit
    property string inputUnit
    property int inputMaxDecimalPlaces
    property int speedMaxDecimalPlaces
    required property double xMin
    required property double xMax
    required property double yMin
    required property double yMax

    readonly property int markerRadius: Math.trunc(OVSpacing.chartMarkerRadius)
    readonly property bool speedAtLowInputHigherThanSpeedAtHighInput: speedAtLowInput > speedAtHighInput
    readonly property bool showMotorLimit: highestSpeed() > motorSpeedLimit
    property double lineGradient: Geometry.getLineGradient(lowInput, highInput, speedAtLowInput, speedAtHighInput)
    // Anchored at the high point.
    property double lineIntercept: Geometry.getLineIntercept(lineGradient, highInput, speedAtHighInput)
    property double inputAtMotorLimit: getInputForSpeed(motorSpeedLimit)
    property double topSpeedLimit: Math.min(highestSpeed(), motorSpeedLimit)
    property double bottomSpeedLimit: lowestSpeed()
    property double speedAtActualInput: getSpeedAtActualInput()

    // Math.max/min give NaN when either speed is NaN.
    function highestSpeed() {
        return Math.max(speedAtHighInput, speedAtLowInput)
    }

    function lowestSpeed() {
        return Math.min(speedAtHighInput, speedAtLowInput)
    }

    function getInputForSpeed(speed) {
        return (speed - lineIntercept) / lineGradient
    }

    function getSpeedForInput(input) {
        return lineGradient * input + lineIntercept
    }

    // The present input's speed on the drawn line: at the end point's speed beyond either end,
    // and at the motor limit above it (the limit wins when both speeds are above it).
    function getSpeedAtActualInput() {
        var s = getSpeedForInput(actualInput)
        if (s > topSpeedLimit)
            return topSpeedLimit
        if (s < bottomSpeedLimit)
            return bottomSpeedLimit
        return s
    }

    // Not a layer: only the axes and the speed line are multisampled, in layers of their own, so
    // a moving marker of the present input redraws no layer.
    color: "transparent"

    Rectangle {
        id: axesArea
        anchors.fill: parent
        anchors.leftMargin: mainChart.axesLeftMargin
        anchors.bottomMargin: mainChart.axesBottomMargin
        anchors.topMargin: mainChart.axesTopMargin
    }

    InputChartAxesAndPlot {
        id: mainChart
        objectName: "mainChart"
        anchors.fill: parent
        yMax: inputChart.yMax
        yMin: inputChart.yMin
        xMax: inputChart.xMax
        xMin: inputChart.xMin
        speedAtLowInput: inputChart.speedAtLowInput
        speedAtHighInput: inputChart.speedAtHighInput
        highInput: inputChart.highInput
        lowInput: inputChart.lowInput
        motorSpeedLimit: inputChart.motorSpeedLimit
        inputAtMotorLimit: inputChart.inputAtMotorLimit
        speedAtLowInputHigherThanSpeedAtHighInput: inputChart.speedAtLowInputHigherThanSpeedAtHighInput
        showMotorLimit: inputChart.showMotorLimit
        inputMaxDecimalPlaces: inputChart.inputMaxDecimalPlaces
        speedMaxDecimalPlaces: inputChart.speedMaxDecimalPlaces
    }

    // Exactly the axes box of mainChart, so its pixel positions need no offset here.
    Rectangle {
        id: markersPlot
        anchors.fill: axesArea
        color: "transparent"

        InputChartMarkers {
            id: chartMarkers
            objectName: "chartMarkers"
            anchors.fill: parent
            xPxConvertToVal: mainChart.xPxConvertToVal
            xConvertToPx: mainChart.xConvertToPx
            yConvertToPx: mainChart.yConvertToPx
            actualInput: inputChart.actualInput
            highInput: inputChart.highInput
            lowInput: inputChart.lowInput
            speedAtLowInput: inputChart.speedAtLowInput
            speedAtHighInput: inputChart.speedAtHighInput
            speedAtActualInput: inputChart.speedAtActualInput
            markerRadius: inputChart.markerRadius
        }

        InputChartLabels {
            id: chartLabels
            objectName: "chartLabels"
            anchors.fill: parent
            xConvertToPx: mainChart.xConvertToPx
            yConvertToPx: mainChart.yConvertToPx
            pixelDifferenceBetweenTwoInputs: mainChart.pixelDifferenceBetweenTwoInputs
            xMax: inputChart.xMax
            xMin: inputChart.xMin
            yMax: inputChart.yMax
            yMin: inputChart.yMin
            speedUnit: inputChart.speedUnit
            inputUnit: inputChart.inputUnit
            speedAtLowInput: inputChart.speedAtLowInput
            speedAtHighInput: inputChart.speedAtHighInput
            highInput: inputChart.highInput
            lowInput: inputChart.lowInput
            speedAtLowInputHigherThanSpeedAtHighInput: inputChart.speedAtLowInputHigherThanSpeedAtHighInput
            motorSpeedLimit: inputChart.motorSpeedLimit
            inputAtMotorLimit: inputChart.inputAtMotorLimit
            showMotorLimit: inputChart.showMotorLimit
            markerRadius: inputChart.markerRadius
            inputMaxDecimalPlaces: inputChart.inputMaxDecimalPlaces
            speedMaxDecimalPlaces: inputChart.speedMaxDecimalPlaces
        }
    }
}
