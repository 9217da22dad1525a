import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import OVConstants
import contents
import cpp.PumpApplicationSpeedController 1.0
import cpp.PumpSimulatedFaultsModel 1.0
import cpp.SetOutcome 1.0

// The application override page in its body above its activity bar, as the Control tab
// stacks them, at the two window sizes (build/ui-shots/override-gallery/<locale>).
Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        anchors.fill: parent
        color: OVColours.paleBackgroundBlue
    }

    FocusScope {
        id: elsewhere
        width: 1
        height: 1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        SubTabBody {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AppOverride {
                id: page
                anchors.fill: parent
                enabled: overrideSwitch.checked
            }
        }

        SubTabActivityBar {
            Layout.fillWidth: true

            Switch {
                id: overrideSwitch
                checked: PumpApplicationSpeedController.applicationOverrideActive
            }
            Item {
                Layout.fillWidth: true
            }
            Switch {
                leftLabel: "Brake"
                rightLabel: "Run"
                checked: true
            }
        }
    }

    TestCase {
        name: "OverrideGallery"
        when: windowShown

        function shoot(name) {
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
            PumpSimulatedFaultsModel.reset()

            PumpApplicationSpeedController.report("known", {})
            PumpApplicationSpeedController.report("applicationOverrideActive", false)
            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", 0)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 0)
            PumpApplicationSpeedController.report("motorDirection", 0)
            wait(400)
            shoot("override-unanswered")

            PumpApplicationSpeedController.report("pumpMaxApplicationSpeedDrpm", 36000)
            PumpApplicationSpeedController.report("pumpApplicationSpeedDrpm", 12345)
            PumpApplicationSpeedController.report("known", { applicationOverrideActive: true,
                                                   pumpApplicationSpeedEnable: true, pumpApplicationSpeedDrpm: true,
                                                   pumpMaxApplicationSpeedDrpm: true, motorDirection: true })
            wait(400)
            shoot("override-inactive")

            PumpApplicationSpeedController.report("applicationOverrideActive", true)
            wait(400)
            shoot("override-active")

            PumpApplicationSpeedController.report("motorDirection", 1)
            PumpSimulatedFaultsModel.acknowledge(4)
            wait(400)
            shoot("override-anticlockwise-fault")

            PumpApplicationSpeedController.setFinished("pumpApplicationSpeedEnable", SetOutcome.TimedOut)
            page.speedEdit.sentOutcome(false)
            wait(400)
            shoot("override-not-applied")
            PumpApplicationSpeedController.setFinished("pumpApplicationSpeedEnable", SetOutcome.Accepted)

            var face = findChild(page.speedEdit, "sliderComboUI")
            mouseClick(face.textInput)
            tryVerify(function () { return face.textInput.activeFocus })
            shoot("override-typing")
            elsewhere.forceActiveFocus()
            PumpApplicationSpeedController.clearCalls()
            PumpSimulatedFaultsModel.reset()
        }
    }
}
