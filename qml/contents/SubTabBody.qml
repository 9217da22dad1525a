import QtQuick
import OVConstants

// The white body of one page; the page anchors itself inside it.
Rectangle {
    id: bodyRoot

    default property alias contentItem: bodyRoot.children

    color: OVColours.white
    radius: OVSpacing.smallRadius
}
