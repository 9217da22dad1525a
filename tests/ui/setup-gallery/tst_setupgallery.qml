import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0
import cpp.PumpNetworkController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0
import cpp.PumpValuesController 1.0

// The Setup tab where the main screen puts it, right of the status panel's room, at the two
// window sizes (build/ui-shots/setup-gallery/<locale>).
Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        anchors.fill: parent
        color: OVColours.paleBackgroundBlue
    }

    Component {
        id: tabComponent
        SetupTab {
            x: Math.round(root.width * 0.26)
            y: Math.round(root.height * 0.08)
            width: root.width - x - 8
            height: root.height - y - 8
        }
    }

    TestCase {
        name: "SetupGallery"
        when: windowShown

        function shoot(name) {
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), name + "-" + root.width + "x" + root.height)
        }

        // reported false: nothing of the pump reported yet, every box waits.
        function pump(network, reported) {
            PumpSettingsController.report("known", reported === false ? {} : {
                acceleration: true, deceleration: true, celerationLimits: true, primeSpeedDrpm: true, pumpHead: true })
            PumpNetworkController.report("known", reported === false ? {} : {
                dhcpEnabled: true, ipAddress: true, subnetMask: true, gatewayAddress: true, macAddress: true })
            PumpSpeedRangeController.report("known", reported === false ? {} : { currentLimitsDrpm: true })
            PumpApplicationSpeedController.report("known", reported === false ? {} : { pumpMaxApplicationSpeedDrpm: true })
            PumpDetailsController.report("known", reported === false ? {} : { isNetworkPump: true, isStepperPump: true })
            PumpDetailsController.report("isNetworkPump", network)
            PumpDetailsController.report("isStepperPump", network)
            PumpValuesController.report("enableLineAsserted", false)
            PumpValuesController.report("pumpActualSpeedDrpm", 0)
            PumpSettingsController.report("celerationLimits", { minimumRpmPerSec: 10, maximumRpmPerSec: 2000 })
            PumpSettingsController.report("acceleration", 1500)
            PumpSettingsController.report("deceleration", 500)
            PumpSettingsController.report("primeSpeedDrpm", 2000)
            PumpSettingsController.report("pumpHead", network ? "HD1" : "HA1")
            PumpSpeedRangeController.report("currentLimitsDrpm", { MinimumSpeedDrpm: 0, MaximumSpeedDrpm: 4000,
                                                                  MinimumInput: 0, MaximumInput: 1, Hysteresis: 1 })
            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", 4000)
            PumpNetworkController.report("dhcpEnabled", false)
            PumpNetworkController.report("ipAddress", "192.168.1.57")
            PumpNetworkController.report("subnetMask", "255.255.255.0")
            PumpNetworkController.report("gatewayAddress", "192.168.1.1")
            PumpNetworkController.report("macAddress", "02:4f:52:56:00:2a")
            PumpHeadsSortFilterProxyModel.reset()
            PumpHeadsSortFilterProxyModel.setPumpHeads([
                { pumpheadid: "HA1", name: "HA1", description: "Single channel head for thin-walled tubing, three rollers.",
                  ratedspeeddrpm: 4000, bldccompatible: true, steppercompatible: true },
                { pumpheadid: "HC1", name: "HC1", description: "Cassette head holding up to eight channels of small-bore tubing.",
                  ratedspeeddrpm: 1650, bldccompatible: true, steppercompatible: true },
                { pumpheadid: "HD1", name: "HD1", description: "Heavy-duty head for thick-walled tubing.",
                  ratedspeeddrpm: 3500, bldccompatible: true, steppercompatible: true }
            ])
        }

        function test_gallery_data() {
            return [
                { tag: "analogue 960x540", network: false, w: 960, h: 540 },
                { tag: "analogue 1920x1080", network: false, w: 1920, h: 1080 },
                { tag: "network 960x540", network: true, w: 960, h: 540 },
                { tag: "network 1920x1080", network: true, w: 1920, h: 1080 }
            ]
        }
        function test_gallery(row) {
            Window.window.width = row.w
            Window.window.height = row.h
            root.width = row.w
            root.height = row.h
            tryCompare(Window.window, "height", row.h)
            pump(row.network, false)
            var tab = createTemporaryObject(tabComponent, root)
            verify(tab !== null)
            var name = row.network ? "network" : "analogue"
            shoot(name + "-waiting")
            pump(row.network)
            shoot(name + "-view")

            mouseClick(findChild(tab, "editButton"))
            tryCompare(tab.editControl, "checked", true)
            wait(400) // the colour animations of the editors settle
            shoot(name + "-edit")

            if (row.network) {
                mouseClick(tab.dhcpSwitch)
                wait(400)
                shoot(name + "-edit-dhcp-on")
            } else {
                var selector = tab.pumpHeadSelector
                tryVerify(function () { return selector.count === 3 })
                mouseClick(selector.itemAtIndex(1), 30, 30)
                mouseClick(findChild(tab, "applyButton"))
                tryVerify(function () { return tab.pumpHeadMaxSpeedWarning.opened })
                shoot(name + "-warning")
                mouseClick(findChild(tab.pumpHeadMaxSpeedWarning.contentItem, "pumpHeadWarningCancel"))
                tryCompare(tab.pumpHeadMaxSpeedWarning, "visible", false)
            }
        }
    }
}
