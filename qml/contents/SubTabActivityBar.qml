import QtQuick
import QtQuick.Layouts
import OVConstants

// The bar along the bottom of a page that holds its activity controls in one row.
Rectangle {
    id: activityBarRoot

    default property alias contentItem: activityBarBody.children

    color: OVColours.backgroundBlue
    radius: OVSpacing.smallRadius
    implicitHeight: activityBarBody.childrenRect.height
                    + OVSpacing.getVerticalProportion(2 * OVSpacing.smallPadding, Window.height)

    RowLayout {
        id: activityBarBody
        y: OVSpacing.getVerticalProportion(OVSpacing.smallPadding, Window.height)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: OVSpacing.getHorizontalProportion(OVSpacing.smallPadding, Window.width)
        anchors.rightMargin: OVSpacing.getHorizontalProportion(OVSpacing.spacing, Window.width)
        spacing: OVSpacing.getHorizontalProportion(OVSpacing.spacing, Window.width)
    }
}
