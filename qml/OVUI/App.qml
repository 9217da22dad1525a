import QtQuick
import QtQuick.Window
import cpp.PumpSessionController 1.0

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
        }
    }
}
