import QtQuick
import QtTest
import cpp.PumpSessionController 1.0
import cpp.PumpDetailsController
import cpp.PumpDetailsController 1.0 as Again
import cpp.PumpHeadsSortFilterProxyModel
import cpp.PumpNetworkController

TestCase {
    name: "Registries"

    function test_sessionBeforeAnyPump() {
        compare(PumpSessionController.pumpConnected, false)
        compare(PumpSessionController.sessionStatus, "")
    }

    function test_detailsBeforeAnyPump() {
        compare(PumpDetailsController.deviceType, "Unknown")
        compare(PumpDetailsController.appVersion, "0.0.0")
        compare(PumpDetailsController.protocolVersion, "")
        compare(PumpDetailsController.pumpType, "Unknown")
        compare(PumpDetailsController.motorType, "Unknown")
        compare(PumpDetailsController.headType, "None")
        compare(PumpDetailsController.pumpSerial, "")
        compare(PumpDetailsController.partNumber, "")
        compare(PumpDetailsController.productDescription, "")
        compare(PumpDetailsController.isStepperPump, false)
        compare(PumpDetailsController.isNetworkPump, false)
    }

    function test_networkBeforeAnyPump() {
        compare(PumpNetworkController.dhcpEnabled, false)
        compare(PumpNetworkController.ipAddress, "0.0.0.0")
        compare(PumpNetworkController.subnetMask, "0.0.0.0")
        compare(PumpNetworkController.gatewayAddress, "0.0.0.0")
        compare(PumpNetworkController.macAddress, "")
        // A text that is not a plain dotted quad is refused before anything is sent.
        compare(PumpNetworkController.setIpConfig(false, "192.168.1.010", "255.255.255.0", "192.168.1.1"), false)
    }

    // The filter is the only way to the pumphead model; the model has no module of its own.
    function test_pumpHeadsBeforeAnyPump() {
        compare(PumpHeadsSortFilterProxyModel.rowCount(), 0)
        compare(PumpHeadsSortFilterProxyModel.sourceModel.rowCount(), 0)
        verify(PumpHeadsSortFilterProxyModel.sourceModel.pumpHeadInLaunch("None"))
        verify(!PumpHeadsSortFilterProxyModel.sourceModel.pumpHeadInLaunch(""))
        let error = ""
        try {
            Qt.createQmlObject("import QtQml; import cpp.PumpHeadsModel; QtObject {}", this)
        } catch (e) {
            error = e.message
        }
        verify(error.indexOf("cpp.PumpHeadsModel") >= 0, error)
    }

    function test_oneObjectPerModule() {
        verify(PumpDetailsController === Again.PumpDetailsController)
    }
}
