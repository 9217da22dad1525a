import QtQuick
import QtQuick.Window
import cpp.PumpSessionController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpValuesController 1.0
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpFaultsSortFilterProxyModel 1.0
import cpp.PumpSettingsController 1.0

Window {
    id: root

    width: 960
    height: 540
    visible: true

    Component.onCompleted: {
        PumpFaultsSortFilterProxyModel.setFilterFixedString("true")
        PumpSessionController.startScanning()
    }
    onClosing: PumpSessionController.disconnectPump()

    // Live readings are asked for once a pump is there; the pump keeps sending them.
    Connections {
        target: PumpSessionController
        function onConnectedStatusChanged() {
            if (PumpSessionController.pumpConnected) {
                PumpValuesController.subscribe()
                PumpApplicationSpeedController.subscribe()
                PumpSettingsController.getControlInput()
            }
        }
    }

    function fixed(value, digits) {
        return isFinite(value) ? Number(value).toLocaleString(Qt.locale(), "f", digits) : "-"
    }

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

            Grid {
                objectName: "pumpStatus"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 16
                rowSpacing: 4
                visible: PumpSessionController.pumpConnected

                Text { text: "Speed (rpm)" }
                Text { objectName: "speedText"; text: root.fixed(PumpValuesController.pumpActualSpeedDrpm / 10, 1) }
                Text { text: "Control input" }
                Text { objectName: "controlInputText"; text: PumpSettingsController.pumpControlInput }
                Text { text: "Direction" }
                Text { objectName: "directionText"; text: PumpValuesController.direction }
                Text { text: "Application speed (rpm)" }
                Text {
                    objectName: "applicationSpeedText"
                    text: root.fixed(PumpApplicationSpeedController.pumpApplicationSpeedDrpm / 10, 1)
                }
                Text { text: "Supply (V)" }
                Text { objectName: "supplyText"; text: root.fixed(PumpValuesController.pumpBusVoltage / 1000, 1) }
                Text { text: "Power (W)" }
                Text { objectName: "powerText"; text: root.fixed(PumpValuesController.powerUsageW, 1) }
                Text { text: "Temperature (°C)" }
                Text { objectName: "temperatureText"; text: root.fixed(PumpValuesController.pumpTemperature, 1) }
                Text { text: "Active faults" }
                Column {
                    Text {
                        objectName: "noFaultsText"
                        visible: faultRepeater.count === 0
                        text: "None"
                    }
                    Repeater {
                        id: faultRepeater
                        objectName: "faultRepeater"
                        model: PumpFaultsSortFilterProxyModel
                        Text { text: model.name; color: "#c62828" }
                    }
                }
            }
        }
    }
}
