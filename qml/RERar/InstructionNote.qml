import QtQuick
import QtQuick.Layouts
import OVConstants

// A note marked by an orange bar on its left: a bold title over the declared items.
Rectangle {
    id: instructionNoteRoot

    property string title: qsTr("Instruction note")
    default property alias instructionContent: textColumn.children

    color: "transparent"
    implicitHeight: textColumn.height

    Rectangle {
        anchors.left: parent.left
        width: 5
        height: parent.height
        color: OVColours.orange
    }

    ColumnLayout {
        id: textColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: OVSpacing.smallMargin
        spacing: OVSpacing.getVerticalProportion(OVSpacing.tinyMargin, instructionNoteRoot.Window.height)

        Text {
            id: instructionTitle
            text: instructionNoteRoot.title
            textFormat: Text.PlainText
            font.family: OVFonts.notoSansBold.family
            font.styleName: OVFonts.notoSansBold.styleName
            font.weight: OVFonts.notoSansBold.weight
            font.pixelSize: OVFonts.fontHeading2PointSize
        }
    }
}
