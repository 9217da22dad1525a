import QtQuick
import QtQuick.Templates as T
import OVConstants

T.ProgressBar {
    id: control

    property color color: OVColours.green
    property color backgroundColor: OVColours.addOpacity(OVColours.primary, OVColours.opacity13Percent)
    readonly property bool complete: position === 1

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: OVSpacing.largePadding
    bottomPadding: OVSpacing.largePadding

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 6
        height: 6
        y: (control.height - height) / 2
        radius: OVSpacing.tinyRadius
        color: control.backgroundColor
    }

    // The template sizes the content item to the padded area; the fill inside it
    // takes its share of the track.
    contentItem: Item {
        implicitHeight: 6

        Rectangle {
            objectName: "fill"
            width: control.position * (control.background ? control.background.width : control.availableWidth)
            height: parent.height
            radius: OVSpacing.tinyRadius
            color: control.color
        }
    }
}
