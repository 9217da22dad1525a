import QtQuick
import QtQuick.Window
import cpp.PumpSessionController 1.0
import cpp.PumpDetailsController 1.0

Window {
    id: root

    width: 960
    height: 540
    visible: true

    Component.onCompleted: PumpSessionController.startScanning()
    onClosing: PumpSessionController.disconnectPump()

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"

        Column {
            anchors.centerIn: parent
            spacing: 12

            Text {
                objectName: "connectionText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: PumpSessionController.pumpConnected ? "CONNECTED" : "CONNECTING"
                font.pixelSize: 32
            }
            Text {
                objectName: "sessionStatusText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: PumpSessionController.sessionStatus
                font.pixelSize: 18
            }

            Grid {
                objectName: "pumpDetails"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 16
                rowSpacing: 4
                visible: PumpSessionController.pumpConnected

                Text { text: "Product" }
                Text { objectName: "productText"; text: PumpDetailsController.deviceType }
                Text { text: "Part number" }
                Text { objectName: "partNumberText"; text: PumpDetailsController.partNumber }
                Text { text: "Serial number" }
                Text { objectName: "serialNumberText"; text: PumpDetailsController.pumpSerial }
                Text { text: "Software version" }
                Text { objectName: "appVersionText"; text: PumpDetailsController.appVersion }
            }
        }
    }
}
