import QtQuick
import OVConstants
import "geometry.js" as Geometry
import "chartlayout.js" as ChartLayout

// The low, high and present-input points of the speed-range chart. The present-input marker is
// drawn first and grows while it overlaps another, so it shows as a ring around it. A point that
// has no finite position is not drawn.
Rectangle {
    id: markersRoot

    required property var xPxConvertToVal
    required property var xConvertToPx
    required property var yConvertToPx
    required property double actualInput
    required property double speedAtActualInput
    required property double lowInput
    required property double speedAtLowInput
    required property double highInput
    required property double speedAtHighInput
    required property int markerRadius

    // The marker radius in input units is read at the left edge of the axes box, so the
    // distance counts input and speed alike.
    function actualInputOverlapsHighOrLowInput() {
        var r = xPxConvertToVal(markerRadius)
        return Geometry.doesCircleCircleIntersect(actualInput, speedAtActualInput, r,
                                                  lowInput, speedAtLowInput, r)
            || Geometry.doesCircleCircleIntersect(actualInput, speedAtActualInput, r,
                                                  highInput, speedAtHighInput, r)
    }

    color: "transparent"

    component Marker: Rectangle {
        required property double input
        required property double speed
        readonly property double centreX: markersRoot.xConvertToPx(input)
        readonly property double centreY: markersRoot.yConvertToPx(speed)

        readonly property bool placed: ChartLayout.placeable(centreX, centreY)

        visible: placed
        x: placed ? centreX - radius : 0
        y: placed ? centreY - radius : 0
        antialiasing: true
    }

    Marker {
        id: actualInputMarker
        objectName: "actualInputMarker"
        input: markersRoot.actualInput
        speed: markersRoot.speedAtActualInput
        radius: markersRoot.actualInputOverlapsHighOrLowInput()
                ? markersRoot.markerRadius * OVSpacing.factorMarkerEnlarges : markersRoot.markerRadius
        width: 2 * radius
        height: 2 * radius
        color: OVColours.action200
    }

    Marker {
        id: lowInputMarker
        objectName: "lowInputMarker"
        input: markersRoot.lowInput
        speed: markersRoot.speedAtLowInput
        width: OVSpacing.mediumRadius
        height: OVSpacing.mediumRadius
        radius: markersRoot.markerRadius
        color: OVColours.green
    }

    Marker {
        id: highInputMarker
        objectName: "highInputMarker"
        input: markersRoot.highInput
        speed: markersRoot.speedAtHighInput
        width: OVSpacing.mediumRadius
        height: OVSpacing.mediumRadius
        radius: markersRoot.markerRadius
        color: OVColours.orangeDark
    }
}
