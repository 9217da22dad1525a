import QtQuick
import QtQuick.Shapes
import OVConstants
import RERar
import "chartlayout.js" as ChartLayout

// Bottom layer of the speed-range chart: the axes with their tick labels, the speed line, and
// the conversions between chart values and pixels of the axes box (origin top-left, y down).
Item {
    id: chartRoot

    required property double yMax
    required property double yMin
    required property double xMax
    required property double xMin
    required property double speedAtLowInput
    required property double speedAtHighInput
    required property double lowInput
    required property double highInput
    required property double motorSpeedLimit
    required property double inputAtMotorLimit
    required property bool speedAtLowInputHigherThanSpeedAtHighInput
    // Given by the chart, so this layer can also be made on its own.
    property bool showMotorLimit: false

    property int inputMaxDecimalPlaces: 0
    property int speedMaxDecimalPlaces: 0

    readonly property double yAxisRange: yMax - yMin
    readonly property double xAxisRange: xMax - xMin
    readonly property double bottomAxisMargin: maxInputTextMeasure.height * 1.5 + OVSpacing.chartSpacing
    readonly property double axesBottomMargin: bottomAxisMargin
    readonly property double axesTopMargin: OVSpacing.smallSpacing
    readonly property double axesLeftMargin: maxSpeedTextMeasure.width + OVSpacing.chartSpacing
    readonly property var leftAxisLabels: getLabels(yMin, yMax, 2, [])
    readonly property var bottomAxisLabels: getLabels(xMin, xMax, 5, [])

    function xConvertToPx(xVal) {
        return (xVal - xMin) * (Math.abs(axes.width) / xAxisRange)
    }

    function yConvertToPx(yVal) {
        return axes.height - (yVal - yMin) * (Math.abs(axes.height) / yAxisRange)
    }

    function xPxConvertToVal(xPx) {
        return parseFloat((xPx / (Math.abs(axes.width) / xAxisRange) + xMin).toFixed(3))
    }

    function pixelDifferenceBetweenTwoInputs(xVal1, xVal2) {
        return Math.abs(xConvertToPx(xVal1) - xConvertToPx(xVal2))
    }

    function getLabels(minValue, maxValue, numberTicks, result) {
        return ChartLayout.tickLabels(minValue, maxValue, numberTicks, result)
    }

    // A polyline of chart values as pixel runs that can be drawn (see ChartLayout.finiteRuns).
    function pixelRuns(points) {
        var pixels = points.map(p => ({ x: xConvertToPx(p.x), y: yConvertToPx(p.y) }))
        return ChartLayout.finiteRuns(pixels).map(run => run.map(p => Qt.point(p.x, p.y)))
    }

    function plotLine(withMotorLimit) {
        return ChartLayout.plotLine(speedAtLowInputHigherThanSpeedAtHighInput, xMin, xMax,
                                    lowInput, speedAtLowInput, highInput, speedAtHighInput,
                                    withMotorLimit, inputAtMotorLimit, motorSpeedLimit)
    }

    AdobeTextMetrics {
        id: maxSpeedTextMeasure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontChartPointSize
        text: parseFloat(chartRoot.yMax).toFixed(chartRoot.speedMaxDecimalPlaces)
    }

    AdobeTextMetrics {
        id: maxInputTextMeasure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontChartPointSize
        text: parseFloat(chartRoot.xMax).toFixed(chartRoot.inputMaxDecimalPlaces)
    }

    // Speed labels, right-aligned: yMax hangs below its level, yMin stands on it.
    Rectangle {
        id: leftAxisLabelsBackground

        readonly property int labelCount: chartRoot.leftAxisLabels.length
        property int gapBetweenLabels: labelCount > 1 ? Math.trunc(height / (labelCount - 1)) : 0

        color: "transparent"
        x: 0
        width: maxSpeedTextMeasure.width
        anchors.top: parent.top
        anchors.topMargin: OVSpacing.smallSpacing + maxSpeedTextMeasure.height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: chartRoot.bottomAxisMargin

        Repeater {
            id: leftLabelRepeater
            objectName: "leftLabelRepeater"
            model: chartRoot.leftAxisLabels

            Text {
                required property int index
                required property string modelData
                property int gapsToThisLabel:
                    leftAxisLabelsBackground.gapBetweenLabels * (leftAxisLabelsBackground.labelCount - index - 1)

                width: leftAxisLabelsBackground.width
                height: 0
                y: gapsToThisLabel
                horizontalAlignment: Text.AlignRight
                color: OVColours.black
                font: maxSpeedTextMeasure.font
                textFormat: Text.PlainText
                text: parseFloat(modelData).toLocaleString(Qt.locale(), 'f', chartRoot.speedMaxDecimalPlaces)
                transform: Translate {
                    y: -maxSpeedTextMeasure.height
                }
            }
        }
    }

    // Input labels, each starting at its share of the row.
    Rectangle {
        id: bottomAxisLabelsBackground
        objectName: "bottomAxisLabelsBackground"

        readonly property int labelCount: chartRoot.bottomAxisLabels.length
        property int gapBetweenLabels: labelCount > 1 ? Math.trunc(width / (labelCount - 1)) : 0

        color: "transparent"
        anchors.left: parent.left
        anchors.leftMargin: maxSpeedTextMeasure.width + OVSpacing.tinySpacing
        anchors.right: parent.right
        anchors.rightMargin: maxInputTextMeasure.width
        height: maxInputTextMeasure.height
        y: axes.height + maxInputTextMeasure.height

        Repeater {
            id: bottomLabelRepeater
            objectName: "bottomLabelRepeater"
            model: chartRoot.bottomAxisLabels

            Text {
                required property int index
                required property string modelData
                property int gapsToThisLabel: bottomAxisLabelsBackground.gapBetweenLabels * index

                x: gapsToThisLabel
                y: 0
                color: OVColours.black
                font: maxSpeedTextMeasure.font
                textFormat: Text.PlainText
                text: parseFloat(modelData).toLocaleString(Qt.locale(), 'f', chartRoot.inputMaxDecimalPlaces)
            }
        }
    }

    Box {
        id: axes
        objectName: "axes"
        anchors.fill: parent
        anchors.leftMargin: chartRoot.axesLeftMargin
        anchors.bottomMargin: chartRoot.axesBottomMargin
        anchors.topMargin: chartRoot.axesTopMargin
        rightBorder: false
        topBorder: false
        borderWidth: OVSpacing.chartLinesWidth
        borderColor: OVColours.black
    }

    // The speed line in a multisampled layer of its own, which nothing live redraws. The layer
    // reaches a line width beyond the axes box on the sides where the chart has room, as the
    // stroke does at the box's edges; on the right the chart ends with the box. The software
    // scene graph antialiases paths itself and needs no layer.
    Item {
        id: mainPlotLines

        readonly property real pad: OVSpacing.chartMainPlotLineWidthPx

        anchors.fill: axes
        anchors.leftMargin: -pad
        anchors.topMargin: -pad
        anchors.bottomMargin: -pad
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        Loader {
            id: loadMainPlotLines
            objectName: "loadMainPlotLines"
            x: mainPlotLines.pad
            y: mainPlotLines.pad
            width: axes.width
            height: axes.height
            sourceComponent: chartRoot.showMotorLimit ? mainPlotWithMotorLimit : mainPlotNoMotorLimit
        }
    }

    Component {
        id: mainPlotNoMotorLimit

        Rectangle {
            color: "transparent"

            Shape {
                vendorExtensionsEnabled: false
                antialiasing: true

                ShapePath {
                    joinStyle: ShapePath.MiterJoin
                    strokeWidth: OVSpacing.chartMainPlotLineWidthPx
                    strokeColor: OVColours.action
                    // An open line: no fill under it.
                    fillColor: "transparent"
                    strokeStyle: ShapePath.SolidLine

                    PathMultiline {
                        paths: chartRoot.pixelRuns(chartRoot.plotLine(false).solid)
                    }
                }
            }
        }
    }

    Component {
        id: mainPlotWithMotorLimit

        Rectangle {
            color: "transparent"

            Shape {
                vendorExtensionsEnabled: false
                antialiasing: true

                ShapePath {
                    joinStyle: ShapePath.MiterJoin
                    strokeWidth: OVSpacing.chartMainPlotLineWidthPx
                    strokeColor: OVColours.action
                    fillColor: "transparent"
                    strokeStyle: ShapePath.SolidLine

                    PathMultiline {
                        paths: chartRoot.pixelRuns(chartRoot.plotLine(true).solid)
                    }
                }

                ShapePath {
                    joinStyle: ShapePath.MiterJoin
                    strokeWidth: OVSpacing.chartMainPlotLineWidthPx
                    strokeColor: OVColours.action
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    capStyle: ShapePath.RoundCap
                    dashPattern: [0.2, 2]
                    dashOffset: 2

                    PathMultiline {
                        paths: chartRoot.pixelRuns(chartRoot.plotLine(true).dashed)
                    }
                }
            }
        }
    }
}
