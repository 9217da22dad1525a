import QtQuick
import QtTest
import contents
import cpp.PumpSessionController 1.0

TestCase {
    name: "App"
    when: windowShown

    Component {
        id: appComponent
        App {}
    }

    SignalSpy { id: scanSpy; target: PumpSessionController; signalName: "startScanning" }
    SignalSpy { id: disconnectSpy; target: PumpSessionController; signalName: "disconnectPump" }

    function init() {
        PumpSessionController.report("pumpConnected", false)
        scanSpy.clear()
        disconnectSpy.clear()
    }

    function test_scanOnceThenDisconnectOnClose() {
        var app = createTemporaryObject(appComponent, null)
        verify(app !== null)
        compare(app.minimumWidth, 960)
        compare(app.minimumHeight, 540)
        compare(scanSpy.count, 1)
        compare(disconnectSpy.count, 0)
        var startUp = findChild(app.contentItem, "startUp")
        verify(startUp !== null)
        compare(startUp.state, "connecting")
        tryVerify(function () { return app.width === 960 && app.height === 540 }, 3000,
                  "opens at " + app.width + " x " + app.height)
        compare(startUp.width, 960)
        app.width = 1200
        app.height = 700
        // The window system may apply the width and the height in two steps.
        tryCompare(startUp, "width", 1200)
        tryCompare(startUp, "height", 700)

        app.close()
        compare(disconnectSpy.count, 1)
        compare(scanSpy.count, 1)
        verify(!app.visible)
    }
}
