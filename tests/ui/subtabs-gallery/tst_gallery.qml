import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import OVConstants
import contents
import cpp.PumpSpeedRangeController 1.0

// The fixed-speed page in its body above an activity bar, as the Control tab stacks them,
// at the two window sizes (build/ui-shots/subtabs-gallery/<locale>).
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

            FixedSpeed {
                id: page
                anchors.fill: parent
            }
        }

        SubTabActivityBar {
            Layout.fillWidth: true

            Switch {
                checked: true
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                text: page.editMode ? qsTr("Cancel") : qsTr("Edit")
                outline: true
            }
            Button {
                visible: page.editMode
                text: qsTr("Apply")
            }
        }
    }

    TestCase {
        name: "SubTabsGallery"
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

            PumpSpeedRangeController.report("enableLineLowerLimitDrpm", 0)
            PumpSpeedRangeController.report("enableLineUpperLimitDrpm", 0)
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 0)
            PumpSpeedRangeController.report("known", {})
            page.editMode = false
            shoot("fixedspeed-unanswered")
            PumpSpeedRangeController.report("known", { enableLineLowerLimitDrpm: true, enableLineUpperLimitDrpm: true,
                                                       enableLineTargetSpeedDrpm: true })

            PumpSpeedRangeController.report("enableLineLowerLimitDrpm", 30)
            PumpSpeedRangeController.report("enableLineUpperLimitDrpm", 40000)
            PumpSpeedRangeController.report("enableLineTargetSpeedDrpm", 12345)
            shoot("fixedspeed-view")

            page.editMode = true
            mouseClick(page.speedEdit)
            tryVerify(function () { return page.speedEdit.inputTextBox.activeFocus })
            shoot("fixedspeed-editing")

            keyClick(Qt.Key_Delete)
            tryVerify(function () { return page.speedEdit.ToolTip.visible })
            shoot("fixedspeed-refused")

            page.cancel()
            elsewhere.forceActiveFocus()
            page.editMode = false
        }
    }
}
