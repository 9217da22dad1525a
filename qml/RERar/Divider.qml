import QtQuick
import OVConstants

// Two 2 px lines: a faint blue one over a white one.
Item {
    id: dividerRoot

    property color topColour: OVColours.primary
    property color bottomColour: OVColours.white
    property real topOpacity: OVColours.opacity8Percent
    property real bottomOpacity: 1

    height: 4

    Rectangle {
        id: topLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomLine.top
        height: dividerRoot.height / 2
        color: OVColours.addOpacity(dividerRoot.topColour, dividerRoot.topOpacity)
    }

    Rectangle {
        id: bottomLine
        anchors.left: parent.left
        anchors.right: parent.right
        y: 2
        height: dividerRoot.height / 2
        color: OVColours.addOpacity(dividerRoot.bottomColour, dividerRoot.bottomOpacity)
    }
}
