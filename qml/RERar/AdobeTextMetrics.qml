import QtQuick

// Text measurement for layout. Widths are Qt's; the line height follows the design tool's rule,
// ceil(pixel size x 4/3), whatever the text or the face.
QtObject {
    id: adobeTextMetricsRoot

    property alias advanceWidth: qtTextMeasurement.advanceWidth
    property alias elide: qtTextMeasurement.elide
    property alias elideWidth: qtTextMeasurement.elideWidth
    property alias elidedText: qtTextMeasurement.elidedText
    property alias font: qtTextMeasurement.font
    property alias renderType: qtTextMeasurement.renderType
    property alias text: qtTextMeasurement.text
    property alias width: qtTextMeasurement.width
    property alias tightBoundingRect: qtTextMeasurement.tightBoundingRect
    property rect boundingRect: Qt.rect(qtTextMeasurement.boundingRect.x,
                                        qtTextMeasurement.boundingRect.y,
                                        qtTextMeasurement.boundingRect.width,
                                        Math.ceil(qtTextMeasurement.font.pixelSize * (4 / 3)))
    property real height: boundingRect.height
    property TextMetrics qtTextMeasurementObject: TextMetrics {
        id: qtTextMeasurement
    }
}
