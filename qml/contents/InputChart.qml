import QtQuick

// Placeholder for the speed-range chart, until the chart itself lands: only what the
// analogue-input page sets.
Rectangle {
    color: "transparent"

    property double lowInput: 0
    property double highInput: 0
    property double speedAtLowInput: 0
    property double speedAtHighInput: 0
    property double motorSpeedLimit: 0
    property double actualInput: 0
    property string speedUnit: ""
    property string inputUnit: ""
    property int inputMaxDecimalPlaces: 0
    property int speedMaxDecimalPlaces: 0
    required property double xMin
    required property double xMax
    required property double yMin
    required property double yMax
}
