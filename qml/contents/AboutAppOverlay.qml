import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpDetailsController 1.0
import "links.js" as Links

// "About": the connected pump, the software it is built with, and the licence.
ModalOverlay {
    id: aboutOverlay

    title: qsTr("About")

    // The connected pump's detail, or a dash while it has not reported it.
    function detail(name) {
        return Known.has(PumpDetailsController, name) ? PumpDetailsController[name] : Known.dash
    }

    // "%1View licence%2" around a link to one licence page.
    function licenceLink(address) {
        return qsTr("%1View licence%2").arg("<a href='" + address + "'>").arg("</a>")
    }

    component Heading: Text {
        font.family: OVFonts.notoSansBold.family
        font.styleName: OVFonts.notoSansBold.styleName
        font.weight: OVFonts.notoSansBold.weight
        font.pixelSize: OVFonts.fontSmallHeadingSize
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: OVSpacing.getHorizontalProportion(OVSpacing.largeSpacing, Window.width)

        GradientBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            ScrollView {
                id: aboutScrollView
                objectName: "aboutScrollView"
                anchors.fill: parent
                appearOnlyOnHover: false
                compact: false
                contentWidth: availableWidth

                ColumnLayout {
                    id: aboutContentList
                    width: aboutScrollView.availableWidth
                    spacing: 0

                    Heading { text: qsTr("Pump") }
                    AboutPumpListItem {
                        objectName: "productRow"
                        Layout.fillWidth: true
                        primaryText: qsTr("Product")
                        secondaryText: aboutOverlay.detail("productDescription")
                    }
                    AboutPumpListItem {
                        objectName: "partNumberRow"
                        Layout.fillWidth: true
                        primaryText: qsTr("Part Number")
                        secondaryText: aboutOverlay.detail("partNumber")
                    }
                    AboutPumpListItem {
                        objectName: "serialNumberRow"
                        Layout.fillWidth: true
                        primaryText: qsTr("Serial Number")
                        secondaryText: aboutOverlay.detail("pumpSerial")
                    }

                    Heading {
                        text: qsTr("Software attributions")
                        Layout.topMargin: OVSpacing.largeMargin
                    }
                    AboutPumpListItem {
                        objectName: "minizipRow"
                        Layout.fillWidth: true
                        primaryText: "minizip"
                        secondaryText: aboutOverlay.licenceLink(Links.licencePages.minizip)
                        secondaryTextFormat: Text.StyledText
                    }
                    AboutPumpListItem {
                        objectName: "zlibRow"
                        Layout.fillWidth: true
                        primaryText: "zlib"
                        secondaryText: aboutOverlay.licenceLink(Links.licencePages.zlib)
                        secondaryTextFormat: Text.StyledText
                    }
                    AboutPumpListItem {
                        objectName: "qtRow"
                        Layout.fillWidth: true
                        primaryText: "Qt"
                        secondaryText: aboutOverlay.licenceLink(Links.licencePages.qt)
                        secondaryTextFormat: Text.StyledText
                    }
                    AboutPumpListItem {
                        objectName: "notoSansRow"
                        Layout.fillWidth: true
                        primaryText: "Noto Sans"
                        secondaryText: aboutOverlay.licenceLink(Links.licencePages.notoSans)
                        secondaryTextFormat: Text.StyledText
                    }
                }
            }
        }

        GradientBox {
            title: qsTr("End user licence agreement")
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            Rectangle {
                anchors.fill: parent
                color: OVColours.white
                border.color: OVColours.black
                border.width: OVSpacing.borderWidth
                radius: OVSpacing.smallRadius

                FocusMark {
                    targetRadius: OVSpacing.smallRadius
                    shown: eulaTextBox.KeyboardFocus.shown
                }

                ScrollView {
                    id: eulaTextView
                    objectName: "eulaTextView"
                    anchors.fill: parent
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    contentWidth: availableWidth
                    appearOnlyOnHover: false
                    compact: false

                    TextArea {
                        id: eulaTextBox
                        objectName: "eulaTextBox"
                        readOnly: true
                        wrapMode: TextEdit.WordWrap
                        textFormat: Text.RichText
                        text: licenseFileReader.fileContent
                        Accessible.name: qsTr("End user licence agreement")

                        FileReader {
                            id: licenseFileReader
                            source: ":license/licence.html"
                        }
                    }
                }
            }
        }
    }
}
