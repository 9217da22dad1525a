import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpSessionController 1.0

// What the end of a connection cut short, one sentence each, until the user closes it.
// Takes no room while there is nothing to tell. Narrow: the close button goes under the text.
// On another pump's screen it first names the pump the sentences are about.
Rectangle {
    id: cutShortRoot
    objectName: "cutShortReports"

    property var reports: PumpSessionController.cutShortReports
    property bool narrow: false
    // Beyond this height the texts scroll, so that the panel leaves room to what is around it.
    property real maximumTextHeight: Infinity
    // Only what the loss just past cut short (the start-up screen): an earlier loss's reports
    // are not about it.
    property bool onlyLastLoss: false
    readonly property bool shown: reports !== undefined && reports !== null && reports.length > 0
                                  && (!onlyLastLoss || PumpSessionController.cutShortByLastLoss)
    readonly property string otherPump: onlyLastLoss ? "" : PumpSessionController.cutShortOtherPump
    //: Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about
    readonly property string aboutText: otherPump !== "" ? qsTr("About pump %1:").arg(otherPump) : ""

    visible: shown
    color: OVColours.orange
    radius: OVSpacing.tinyRadius
    implicitWidth: row.implicitWidth + 2 * OVSpacing.smallPadding
    implicitHeight: shown ? row.implicitHeight + 2 * OVSpacing.smallPadding : 0

    Accessible.role: Accessible.AlertMessage
    Accessible.ignored: !shown
    Accessible.name: shown ? (aboutText !== "" ? [aboutText].concat(reports) : reports).join("\n") : ""

    GridLayout {
        id: row
        anchors.fill: parent
        anchors.margins: OVSpacing.smallPadding
        columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.iconToTextSpace, cutShortRoot.Window.width)
        rowSpacing: OVSpacing.componentSpacing

        SvgImg {
            Layout.row: 0
            Layout.column: 0
            source: OVIcons.warningTriangle
            iconFillColor: OVColours.black
            Layout.preferredWidth: OVSpacing.verySmallIconSize
            Layout.preferredHeight: OVSpacing.verySmallIconSize
            // Beside the first line, or in the middle of a row that the button makes taller.
            readonly property bool oneLine: textArea.height < dismissButton.height
            Layout.alignment: oneLine ? Qt.AlignVCenter : Qt.AlignTop
            Layout.topMargin: oneLine ? 0 : 2
        }

        Flickable {
            id: textArea
            objectName: "cutShortTextArea"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: Math.min(textColumn.implicitHeight, cutShortRoot.maximumTextHeight)
            implicitWidth: textColumn.implicitWidth
            contentWidth: width
            contentHeight: textColumn.implicitHeight
            clip: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: textColumn
                width: textArea.width
                spacing: 2

                Text {
                    objectName: "cutShortPumpText"
                    Layout.fillWidth: true
                    visible: cutShortRoot.aboutText !== ""
                    text: cutShortRoot.aboutText
                    // A serial number as the pump reports it: never read as markup.
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: OVColours.black
                    font.family: OVFonts.notoSansBold.family
                    font.weight: OVFonts.notoSansBold.weight
                    font.styleName: OVFonts.notoSansBold.styleName
                    font.pixelSize: OVFonts.fontPointSize
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Repeater {
                    model: cutShortRoot.shown ? cutShortRoot.reports : []

                    Text {
                        objectName: "cutShortReportText"
                        Layout.fillWidth: true
                        text: modelData
                        // Names of files and boxes: never read as markup.
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: OVColours.black
                        font.family: OVFonts.notoSansMedium.family
                        font.weight: OVFonts.notoSansMedium.weight
                        font.styleName: OVFonts.notoSansMedium.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        Button {
            id: dismissButton
            objectName: "cutShortDismissButton"
            Layout.row: cutShortRoot.narrow ? 1 : 0
            Layout.column: cutShortRoot.narrow ? 1 : 2
            Layout.alignment: cutShortRoot.narrow ? Qt.AlignRight : Qt.AlignTop
            text: qsTr("Close")
            iconSource: OVIcons.close
            lessRounded: true
            outline: true
            mainColour: OVColours.black
            textColour: OVColours.black
            Accessible.name: qsTr("Close the messages about what the lost connection cut short")
            onClicked: PumpSessionController.dismissCutShortReports()
        }
    }
}
