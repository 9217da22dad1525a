import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpDetailsController 1.0
import cpp.PumpSettingsController 1.0

// The connected pump's details beside general information. No screen opens it yet.
ModalOverlay {
    id: informationOverlay

    title: qsTr("App Information")

    // The connected pump's detail, or a dash while it has not reported it.
    function detail(name) {
        return Known.has(PumpDetailsController, name) ? PumpDetailsController[name] : Known.dash
    }

    component InformationRow: StatusBar {
        Layout.fillWidth: true
        squareForm: false
        spacing: 0
        iconSize: 10
        normalStateIcon: OVIcons.circle
        backgroundColour: "transparent"
        backgroundContrastColour: OVColours.black
        okColour: OVColours.black
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: OVSpacing.getHorizontalProportion(OVSpacing.largeSpacing, Window.width)

        GradientBox {
            title: qsTr("Pump")
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            ScrollView {
                id: pumpScrollView
                anchors.fill: parent
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                ColumnLayout {
                    width: pumpScrollView.availableWidth
                    spacing: 0

                    InformationRow {
                        primaryText: qsTr("Model")
                        secondaryText: qsTr("MDL-0000-00")
                    }
                    InformationRow {
                        primaryText: qsTr("Part number")
                        secondaryText: informationOverlay.detail("partNumber")
                    }
                    InformationRow {
                        primaryText: qsTr("Pump type")
                        secondaryText: informationOverlay.detail("pumpType")
                    }
                    InformationRow {
                        primaryText: qsTr("Pump version")
                        secondaryText: informationOverlay.detail("protocolVersion")
                    }
                    InformationRow {
                        objectName: "informationSerialRow"
                        primaryText: qsTr("Serial number")
                        secondaryText: informationOverlay.detail("pumpSerial")
                    }
                    InformationRow {
                        primaryText: qsTr("Motor")
                        secondaryText: informationOverlay.detail("motorType")
                    }
                    InformationRow {
                        primaryText: qsTr("Pump head")
                        secondaryText: Known.has(PumpSettingsController, "pumpHead") ? PumpSettingsController.pumpHead
                                                                                     : Known.dash
                    }
                }
            }
        }

        GradientBox {
            title: qsTr("General Information")
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            Rectangle {
                anchors.fill: parent
                color: OVColours.white
                border.color: OVColours.black
                border.width: OVSpacing.borderWidth
                radius: OVSpacing.smallRadius

                ScrollView {
                    id: generalTextView
                    anchors.fill: parent
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    contentWidth: availableWidth

                    TextArea {
                        readOnly: true
                        wrapMode: TextEdit.WordWrap
                        textFormat: Text.PlainText
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        text: "Placeholder text. This panel will hold general information about the pump "
                              + "and its use. Until that information is written, these lines only fill the "
                              + "space so that the layout of the panel can be seen. Nothing here describes "
                              + "the connected pump."
                    }
                }
            }
        }
    }
}
