import QtQuick
import QtTest
import cpp.PumpSessionController 1.0
import cpp.PumpApplicationSpeedController 1.0

TestCase {
    name: "Rig"

    SignalSpy { id: connectedSpy; target: PumpSessionController; signalName: "connectedStatusChanged" }

    function test_standInLogsCallsAndReports() {
        PumpApplicationSpeedController.clearCalls()
        PumpApplicationSpeedController.setApplicationSpeedDrpm(1234)
        compare(PumpApplicationSpeedController.callsOf("setApplicationSpeedDrpm").length, 1)
        compare(PumpApplicationSpeedController.calls[0].args[0], 1234)

        connectedSpy.clear()
        PumpSessionController.report("pumpConnected", true)
        PumpSessionController.report("pumpConnected", true)
        compare(PumpSessionController.pumpConnected, true)
        compare(connectedSpy.count, 2)
    }

    function test_localeFromEnvironment() {
        verify(TestRig.localeName === "en_GB" || TestRig.localeName === "de_DE")
        compare(Qt.locale().name, TestRig.localeName)
    }
}
