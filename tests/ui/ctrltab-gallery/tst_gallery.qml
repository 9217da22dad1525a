import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpSettingsController 1.0
import cpp.PumpSpeedRangeController 1.0

// The Control tab in its main states at the two window sizes, on the tab frame's ground
// (build/ui-shots/ctrltab-gallery/<locale>).
Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        anchors.fill: parent
        color: OVColours.backgroundBlue
    }

    Component {
        id: tabComponent
        ControlTab {
            anchors.fill: parent
            anchors.margins: 8
        }
    }

    TestCase {
        name: "ControlTabGallery"
        when: windowShown

        function report(network, input, override, running) {
            PumpDetailsController.report("isNetworkPump", network)
            PumpSettingsController.report("pumpControlInput", input)
            PumpApplicationSpeedController.report("applicationOverrideActive", override)
            PumpApplicationSpeedController.report("pumpApplicationSpeedEnable", running)
            PumpApplicationSpeedController.report("known", { applicationOverrideActive: true,
                                                   pumpApplicationSpeedEnable: true })
        }

        function init() {
            failOnWarning(/Binding loop/)
            PumpSpeedRangeController.report("enableLineLowerLimitDrpm", 30)
            PumpSpeedRangeController.report("enableLineUpperLimitDrpm", 4000)
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 1235)
            PumpSpeedRangeController.report("known", { enableLineLowerLimitDrpm: true, enableLineUpperLimitDrpm: true,
                                                       enableLineTargetSpeedDrpm: true })
            report(false, "", false, false)
        }

        function shoot(name) {
            waitForRendering(root)
            // The switches and dots fade over 300 ms.
            wait(400)
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), name + "-" + root.width + "x" + root.height)
        }

        function test_gallery_data() {
            return [{ tag: "960x540", w: 960, h: 540 }, { tag: "1920x1080", w: 1920, h: 1080 }]
        }
        function test_gallery(row) {
            Window.window.width = row.w
            Window.window.height = row.h
            root.width = row.w
            root.height = row.h
            tryCompare(Window.window, "height", row.h)

            var tab = createTemporaryObject(tabComponent, root)
            verify(tab !== null)
            PumpSettingsController.report("pumpControlInput", "Current")
            compare(tab.subTabBar.currentIndex, 0)
            shoot("current-active")

            tab.subTabBar.currentIndex = 3
            mouseClick(findChild(tab, "fixedSpeedEditbtngrp").editButton)
            shoot("fixed-speed-editing")

            mouseClick(tab.speedActiveSlider)
            tryCompare(tab.pumpUnderRemoteControlWarningDialog, "opened", true)
            shoot("warning-dialog")
            mouseClick(findChild(tab.pumpUnderRemoteControlWarningDialog.contentItem, "noBtn"))
            tryCompare(tab.pumpUnderRemoteControlWarningDialog, "visible", false)

            report(false, "Current", true, true)
            compare(tab.subTabBar.currentIndex, 4)
            shoot("override-running")
            tab.subTabBar.currentIndex = 0
            shoot("current-overridden")

            report(false, "Current", false, false)
            tab.subTabBar.currentIndex = 4
            shoot("override-off")

            report(true, "Network", false, false)
            shoot("network-pump")
            report(false, "", false, false)
        }
    }
}
