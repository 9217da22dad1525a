import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import OVConstants

// A rectangular outline with optional sides and rounded corners over a plain or top-down gradient
// fill, drawn as one path. Every line lies half the stroke inside the edge, so the whole stroke
// stays within the item.
T.Control {
    id: boxRoot

    property bool leftBorder: true
    property bool rightBorder: true
    property bool topBorder: true
    property bool bottomBorder: true
    property real borderWidth: OVSpacing.borderWidth
    property color borderColor: OVColours.black
    property color color: "transparent"
    property color secondaryColor: OVColours.green
    property bool roundedCornerTopLeft: false
    property bool roundedCornerTopRight: false
    property bool roundedCornerBottomLeft: false
    property bool roundedCornerBottomRight: false
    property real radius: OVSpacing.smallRadius
    property bool useGradient: false

    // A box in a popup or dialog leaves the window at each closing: its outline is made anew
    // whenever it comes back (see InWindow).
    background: InWindow {
        sourceComponent: Shape {
            width: boxRoot.width
            height: boxRoot.height
            clip: boxRoot.clip
            antialiasing: true
            // Antialiased arcs from a multisampled layer that holds the outline alone: the box's
            // content is drawn above it, so a changing value does not redraw the layer. Straight
            // sides a whole stroke wide cover whole pixels and need none. The software scene graph
            // antialiases paths itself and needs no layer.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                           && (outline.roundTopLeft || outline.roundTopRight || outline.roundBottomRight
                               || outline.roundBottomLeft)
            layer.samples: 4

            ShapePath {
                id: boxPath
                strokeWidth: boxRoot.borderWidth
                strokeColor: boxRoot.borderColor
                strokeStyle: ShapePath.SolidLine
                joinStyle: ShapePath.MiterJoin
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: 0
                    y2: boxRoot.height
                    GradientStop { position: 0.3; color: boxRoot.color }
                    GradientStop { position: 0.9; color: boxRoot.useGradient ? boxRoot.secondaryColor : boxRoot.color }
                }

                PathSvg {
                    id: outline

                    readonly property real inset: boxRoot.borderWidth / 2
                    readonly property real r: boxRoot.radius
                    // A corner is rounded only where both of its sides are drawn.
                    readonly property bool roundTopLeft:
                        boxRoot.roundedCornerTopLeft && boxRoot.topBorder && boxRoot.leftBorder
                    readonly property bool roundTopRight:
                        boxRoot.roundedCornerTopRight && boxRoot.topBorder && boxRoot.rightBorder
                    readonly property bool roundBottomRight:
                        boxRoot.roundedCornerBottomRight && boxRoot.bottomBorder && boxRoot.rightBorder
                    readonly property bool roundBottomLeft:
                        boxRoot.roundedCornerBottomLeft && boxRoot.bottomBorder && boxRoot.leftBorder
                    readonly property real radiusTopLeft: roundTopLeft ? r : 0
                    readonly property real radiusTopRight: roundTopRight ? r : 0
                    readonly property real radiusBottomRight: roundBottomRight ? r : 0
                    readonly property real radiusBottomLeft: roundBottomLeft ? r : 0

                    readonly property string topLeftCorner: "a" + r + "," + r + " 0 0 1 " + r + ",-" + r
                    readonly property string topRightCorner: "a" + r + "," + r + " 0 0 1 " + r + "," + r
                    readonly property string bottomRightCorner: "a" + r + "," + r + " 0 0 1 -" + r + "," + r
                    readonly property string bottomLeftCorner: "a" + r + "," + r + " 0 0 1 -" + r + ",-" + r

                    readonly property string moveTopLeft: "M" + inset + "," + (inset + radiusTopLeft)
                    readonly property string moveTopRight:
                        "M" + (boxRoot.width - inset) + "," + (inset + radiusTopRight)
                    readonly property string moveBottomRight:
                        "M" + (boxRoot.width - inset) + "," + (boxRoot.height - inset - radiusBottomRight)
                    readonly property string moveBottomLeft:
                        "M" + inset + "," + (boxRoot.height - inset - radiusBottomLeft)

                    readonly property string horizontalDistanceTop:
                        "" + (boxRoot.width - boxRoot.borderWidth - radiusTopLeft - radiusTopRight)
                    readonly property string horizontalDistanceBottom:
                        "" + (boxRoot.width - boxRoot.borderWidth - radiusBottomLeft - radiusBottomRight)
                    readonly property string verticalDistanceLeft:
                        "" + (boxRoot.height - boxRoot.borderWidth - radiusTopLeft - radiusBottomLeft)
                    readonly property string verticalDistanceRight:
                        "" + (boxRoot.height - boxRoot.borderWidth - radiusTopRight - radiusBottomRight)

                    readonly property string topLeftArc: roundTopLeft ? topLeftCorner : ""
                    readonly property string topRightArc: roundTopRight ? topRightCorner : ""
                    readonly property string bottomRightArc: roundBottomRight ? bottomRightCorner : ""
                    readonly property string bottomLeftArc: roundBottomLeft ? bottomLeftCorner : ""

                    readonly property string fullBorderPath: moveTopLeft + topLeftArc + "h" + horizontalDistanceTop
                        + topRightArc + "v" + verticalDistanceRight + bottomRightArc + "h-" + horizontalDistanceBottom
                        + bottomLeftArc + "v-" + verticalDistanceLeft
                    readonly property string missingTopBorderPath: moveTopRight + "v" + verticalDistanceRight
                        + bottomRightArc + "h-" + horizontalDistanceBottom + bottomLeftArc + "v-" + verticalDistanceLeft
                    readonly property string missingRightBorderPath: moveBottomRight + "h-" + horizontalDistanceBottom
                        + bottomLeftArc + "v-" + verticalDistanceLeft + topLeftArc + "h" + horizontalDistanceTop
                    readonly property string missingTopAndRightBorderPath:
                        moveBottomRight + "h-" + horizontalDistanceBottom
                        + bottomLeftArc + "v-" + verticalDistanceLeft
                    readonly property string missingBottomBorderPath: moveBottomLeft + "v-" + verticalDistanceLeft
                        + topLeftArc + "h" + horizontalDistanceTop + topRightArc + "v" + verticalDistanceRight
                    readonly property string missingLeftBorderPath: moveTopLeft + "h" + horizontalDistanceTop
                        + topRightArc + "v" + verticalDistanceRight + bottomRightArc + "h-" + horizontalDistanceBottom

                    path: {
                        if (!boxRoot.topBorder && !boxRoot.rightBorder)
                            return missingTopAndRightBorderPath
                        if (!boxRoot.topBorder)
                            return missingTopBorderPath
                        if (!boxRoot.rightBorder)
                            return missingRightBorderPath
                        if (!boxRoot.bottomBorder)
                            return missingBottomBorderPath
                        if (!boxRoot.leftBorder)
                            return missingLeftBorderPath
                        return fullBorderPath
                    }
                }
            }
        }
    }
}
