import QtQuick
import QtTest
import OVConstants
import OVResources.PumpHead
import RERar
import "iconnames.js" as IconNames

// A contact sheet of every icon, logo and picture, as the screens use them, for the eye.
Item {
    id: root
    width: 1200
    height: sheet.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: OVColours.white
    }

    Column {
        id: sheet
        padding: 12
        spacing: 12

        Flow {
            width: root.width - 24
            spacing: 8
            Repeater {
                model: IconNames.names
                delegate: Column {
                    id: cell
                    readonly property string name: modelData
                    width: 136
                    spacing: 2
                    Row {
                        spacing: 6
                        anchors.horizontalCenter: parent.horizontalCenter
                        Repeater {
                            model: [12, 20, 48]
                            delegate: SvgImg {
                                anchors.bottom: parent.bottom
                                width: modelData
                                height: modelData
                                source: OVIcons[cell.name]
                                iconFillColor: OVColours.black
                                aspectRatioMode: Qt.KeepAspectRatio
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: 28
                            height: 28
                            radius: 4
                            color: OVColours.primary
                            SvgImg {
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                source: OVIcons[cell.name]
                                iconFillColor: OVColours.white
                                aspectRatioMode: Qt.KeepAspectRatio
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.name
                        textFormat: Text.PlainText
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: 11
                        color: OVColours.black
                        elide: Text.ElideRight
                    }
                }
            }
        }

        // The logos and the connecting drawings at the sizes the start-up screen and the side panel give them.
        Row {
            spacing: 24
            SvgImg {
                width: OVSpacing.ovLogoIconWidth
                height: OVSpacing.ovLogoIconHeight
                source: OVIcons.ovLogo
                iconFillColor: OVColours.secondary
                aspectRatioMode: Qt.KeepAspectRatio
            }
            SvgImg {
                width: OVSpacing.connectingLogoLgIconWidth
                height: OVSpacing.connectingLogoLgIconHeight
                source: OVIcons.ovLinkLgLogo
                iconFillColor: OVColours.primary
                aspectRatioMode: Qt.KeepAspectRatio
            }
            Rectangle {
                width: 80
                height: 30
                color: OVColours.primary
                SvgImg {
                    anchors.centerIn: parent
                    width: OVSpacing.connectingLogoMdIconFullSizeWidth
                    height: OVSpacing.connectingLogoMdIconFullSizeHeight
                    source: OVIcons.ovLinkMdLogo
                    iconFillColor: OVColours.white
                    aspectRatioMode: Qt.KeepAspectRatio
                }
            }
            Item {
                width: 240
                height: OVSpacing.heightConnectingLogos
                SvgImg {
                    width: OVSpacing.widthConnectingSocket
                    height: OVSpacing.heightConnectingLogos
                    source: OVIcons.connecting1
                    strokeColor: OVColours.primary
                    aspectRatioMode: Qt.KeepAspectRatio
                }
                SvgImg {
                    x: parent.width - width
                    width: OVSpacing.widthConnectingPlug
                    height: OVSpacing.heightConnectingLogos
                    source: OVIcons.connecting2
                    strokeColor: OVColours.primary
                    aspectRatioMode: Qt.KeepAspectRatio
                }
            }
            SvgImg {
                width: 240
                height: 101
                source: OVIcons.ovLinkLgLogo
                iconFillColor: OVColours.primary
            }
        }

        Flow {
            width: root.width - 24
            spacing: 8
            Repeater {
                model: ["HA1", "HA4", "HB1", "HB4", "HB5", "HB6", "HC1", "HC4", "HD1", "pump-image",
                        "filler-pump-image"]
                delegate: Column {
                    spacing: 2
                    Image {
                        width: OVSpacing.pumpHeadIconSize
                        height: OVSpacing.pumpHeadIconSize
                        source: OVPumpHead.getPumpHeadImgSrc(modelData)
                    }
                    Text {
                        width: OVSpacing.pumpHeadIconSize
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textFormat: Text.PlainText
                        font.family: OVFonts.notoSansRegular.family
                        font.pixelSize: 10
                        color: OVColours.black
                        elide: Text.ElideMiddle
                    }
                }
            }
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_contactSheet() {
            Window.window.width = root.width
            Window.window.height = root.height
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), "contact-sheet")
        }
    }
}
