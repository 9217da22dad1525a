import QtQuick
import OVConstants

// Rounded pale-blue panel with an optional bold title; declared items go into the content area.
Rectangle {
    id: gradientBoxRoot

    property string title: ""
    // Read once, when the panel is complete.
    property bool solidBackground: true
    default property alias contents: contentColumn.children

    implicitWidth: 2 * OVSpacing.panelMargin
    radius: OVSpacing.smallRadius
    color: OVColours.paleBackgroundBlue
    gradient: Gradient {
        GradientStop { position: 0; color: OVColours.addOpacity(OVColours.primary, OVColours.opacity5Percent) }
        GradientStop { position: 1; color: "transparent" }
    }

    Component.onCompleted: {
        if (solidBackground)
            gradient = undefined
    }

    AdobeTextMetrics {
        id: titleTextMeasure
        font.family: OVFonts.notoSansBold.family
        font.styleName: OVFonts.notoSansBold.styleName
        font.weight: OVFonts.notoSansBold.weight
        font.pixelSize: OVFonts.fontSmallHeadingSize
        text: gradientBoxRoot.title
    }

    Item {
        id: contentRoot

        property bool titleExists: gradientBoxRoot.title.length > 0

        anchors.fill: parent
        anchors.margins: OVSpacing.panelMargin

        Text {
            id: generalInfoTitle
            anchors.top: parent.top
            anchors.left: parent.left
            width: parent.width
            height: contentRoot.titleExists ? implicitHeight : 0
            visible: contentRoot.titleExists
            text: gradientBoxRoot.title
            textFormat: Text.PlainText
            color: OVColours.black
            font: titleTextMeasure.font
        }

        Item {
            id: contentColumn
            anchors.fill: parent
            // The title's room is fixed, whatever its font.
            anchors.topMargin: contentRoot.titleExists ? 2 * OVSpacing.panelMargin : 0
        }
    }
}
