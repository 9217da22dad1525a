import QtQuick
import OVConstants
import "chartlayout.js" as ChartLayout

// The texts inside the plot area of the speed-range chart: the axis units, the low and high
// input values beside their markers and the motor limit. A label whose anchor has no finite
// position is not drawn.
Rectangle {
    id: labelsRoot

    required property int markerRadius
    required property var xConvertToPx
    required property var yConvertToPx
    required property var pixelDifferenceBetweenTwoInputs
    required property double xMin
    required property double xMax
    required property double yMin
    required property double yMax
    property string speedUnit
    property string inputUnit
    property double lowInput
    property double speedAtLowInput
    property double highInput
    property double speedAtHighInput
    property bool speedAtLowInputHigherThanSpeedAtHighInput: false
    property double motorSpeedLimit
    property double inputAtMotorLimit
    property bool showMotorLimit: false
    property int inputMaxDecimalPlaces: 0
    property int speedMaxDecimalPlaces: 0

    readonly property bool lowInputMarkerNearerLeftAxis: ChartLayout.nearerStart(lowInput, xMin, xMax)
    readonly property bool highInputMarkerNearerLeftAxis: ChartLayout.nearerStart(highInput, xMin, xMax)
    readonly property bool lowInputMarkerNearerBottomAxis: ChartLayout.nearerStart(speedAtLowInput, yMin, yMax)
    readonly property bool highInputMarkerNearerBottomAxis: ChartLayout.nearerStart(speedAtHighInput, yMin, yMax)

    color: "transparent"

    component ChartText: Text {
        property font face: OVFonts.notoSansRegular

        font.family: face.family
        font.styleName: face.styleName
        font.weight: face.weight
        textFormat: Text.PlainText
    }

    // A value label on a pale box, its corner on the marker's bounding square.
    component ValueLabel: Rectangle {
        id: valueLabel

        required property double input
        required property double speed
        required property bool nearerLeftAxis
        required property bool nearerBottomAxis
        property color textColor: OVColours.black
        readonly property double anchorX: labelsRoot.xConvertToPx(input)
        readonly property double anchorY: labelsRoot.yConvertToPx(speed)
        readonly property var offset: ChartLayout.valueLabelOffset(nearerLeftAxis, nearerBottomAxis,
                                                                    width, height, labelsRoot.markerRadius)

        readonly property bool placed: ChartLayout.placeable(anchorX, anchorY)

        visible: placed
        x: placed ? anchorX + offset.x : 0
        y: placed ? anchorY + offset.y : 0
        width: valueText.implicitWidth
        height: valueText.implicitHeight
        color: Qt.rgba(1, 1, 1, 0.68)

        ChartText {
            id: valueText
            face: OVFonts.notoSansRegular
            font.pixelSize: OVFonts.fontChartLesserPointSize
            color: valueLabel.textColor
            text: valueLabel.input.toLocaleString(Qt.locale(), 'f', labelsRoot.inputMaxDecimalPlaces)
                  + " " + labelsRoot.inputUnit
        }
    }

    ChartText {
        id: yAxisUnitsLabel
        objectName: "yAxisUnitsLabel"
        readonly property double anchorX: labelsRoot.xConvertToPx(labelsRoot.xMin) + OVSpacing.chartSpacing
        readonly property double anchorY: labelsRoot.yConvertToPx(labelsRoot.yMax)

        readonly property bool placed: ChartLayout.placeable(anchorX, anchorY)

        visible: placed
        x: placed ? anchorX : 0
        y: placed ? anchorY : 0
        face: OVFonts.notoSansBold
        font.pixelSize: OVFonts.fontChartPointSize
        color: OVColours.black
        text: labelsRoot.speedUnit
    }

    ChartText {
        id: xAxisUnitsLabel
        objectName: "xAxisUnitsLabel"
        readonly property double anchorX: labelsRoot.xConvertToPx(labelsRoot.xMax)
        readonly property double anchorY: labelsRoot.yConvertToPx(labelsRoot.yMin) - OVSpacing.chartSpacing

        readonly property bool placed: ChartLayout.placeable(anchorX, anchorY)

        visible: placed
        x: placed ? anchorX - width : 0
        y: placed ? anchorY - height : 0
        face: OVFonts.notoSansBold
        font.pixelSize: OVFonts.fontChartPointSize
        color: OVColours.black
        text: labelsRoot.inputUnit
    }

    ValueLabel {
        id: lowInputLabelBox
        objectName: "lowInputLabelBox"
        input: labelsRoot.lowInput
        speed: labelsRoot.speedAtLowInput
        nearerLeftAxis: labelsRoot.lowInputMarkerNearerLeftAxis
        nearerBottomAxis: labelsRoot.lowInputMarkerNearerBottomAxis
        textColor: OVColours.green
    }

    ValueLabel {
        id: highInputLabelBox
        objectName: "highInputLabelBox"
        input: labelsRoot.highInput
        speed: labelsRoot.speedAtHighInput
        nearerLeftAxis: labelsRoot.highInputMarkerNearerLeftAxis
        nearerBottomAxis: labelsRoot.highInputMarkerNearerBottomAxis
        textColor: OVColours.orangeDark
    }

    Rectangle {
        id: motorSpeedLimitLabelBox
        objectName: "motorSpeedLimitLabelBox"

        readonly property bool falling: labelsRoot.speedAtLowInputHigherThanSpeedAtHighInput
        readonly property double anchorX: labelsRoot.xConvertToPx(getXPosInputVal())
        readonly property double anchorY: labelsRoot.yConvertToPx(labelsRoot.motorSpeedLimit)
        readonly property var offset: ChartLayout.motorLimitOffset(falling, roomUnder(), motorSpeedLimitLabel.width,
                                                                   motorSpeedLimitLabel.height, OVSpacing.smallSpacing)

        // The flat stretch at the limit runs from the crossing to the axis end on the high side.
        function roomUnder() {
            return ChartLayout.roomUnder(motorSpeedLimitLabel.width, OVSpacing.tinySpacing,
                                         labelsRoot.pixelDifferenceBetweenTwoInputs(
                                             labelsRoot.inputAtMotorLimit, falling ? labelsRoot.xMin : labelsRoot.xMax))
        }

        function getXPosInputVal() {
            return ChartLayout.motorLimitAnchorInput(roomUnder(), falling, labelsRoot.xMin, labelsRoot.xMax,
                                                     labelsRoot.inputAtMotorLimit)
        }

        readonly property bool placed: ChartLayout.placeable(anchorX, anchorY)

        visible: labelsRoot.showMotorLimit && placed
        x: placed ? anchorX + offset.x : 0
        y: placed ? anchorY + offset.y : 0
        width: motorSpeedLimitLabel.implicitWidth
        height: motorSpeedLimitLabel.implicitHeight
        color: Qt.rgba(1, 1, 1, 0.68)

        ChartText {
            id: motorSpeedLimitLabel
            visible: labelsRoot.showMotorLimit
            face: OVFonts.notoSansMedium
            font.pixelSize: OVFonts.fontHintPointSize
            color: OVColours.action
            text: qsTr("Motor limit - %1").arg(
                      labelsRoot.motorSpeedLimit.toLocaleString(Qt.locale(), 'f', labelsRoot.speedMaxDecimalPlaces))
        }
    }
}
