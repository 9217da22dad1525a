import QtQuick
import QtTest
import OVConstants
import contents

Item {
    id: root
    width: 960
    height: 540

    ListModel {
        id: faults
        property var enabled: []
        function enableFault(index) {
            var all = enabled.slice()
            all.push(index)
            enabled = all
        }
        ListElement { name: "Overvoltage"; active: false; title: "" }
        ListElement { name: "Undervoltage"; active: true; title: "" }
        ListElement { name: "Overcurrent"; active: false; title: "" }
        ListElement { name: "Software"; active: false; title: "" }
        ListElement { name: "Stall"; active: false; title: "" }
        ListElement { name: "Over temperature"; active: false; title: "" }
        ListElement { name: "Hardware"; active: false; title: "" }
    }

    Rectangle {
        id: ground
        color: OVColours.primary
        width: 240
        height: 200
        FaultList {
            id: list
            anchors.fill: parent
            anchors.margins: 6
            faultsModel: faults
            Text { objectName: "topItem"; text: "Top"; color: "white" }
        }
    }

    TestCase {
        name: "FaultList"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            ground.height = 200
            list.interactive = false
            list.enabled = true
            list.contentY = 0
            faults.enabled = []
            for (var i = 0; i < faults.count; ++i)
                faults.setProperty(i, "active", i === 1)
        }

        function rows(name) {
            var found = []
            var view = findChild(list, "faultList")
            for (var i = 0; i < view.count; ++i) {
                var loader = view.itemAtIndex(i)
                if (loader && loader.item && loader.item.objectName === name)
                    found.push(loader.item)
            }
            return found
        }

        function test_passive() {
            compare(list.count, 7)
            var statusRows = rows("faultStatusRow")
            compare(statusRows.length, 7)
            compare(statusRows[1].primaryText, "Undervoltage")
            verify(statusRows[1].warningActive)
            verify(statusRows[1].showBorder)
            verify(!statusRows[0].warningActive)
            compare(statusRows[0].state, "default")
            compare(statusRows[1].state, "warning")
            // The user's item stands above the faults.
            var top = findChild(list, "topItem")
            verify(top.mapToItem(list, 0, 0).y < statusRows[0].mapToItem(list, 0, 0).y)
            // Rows follow the model.
            faults.setProperty(0, "active", true)
            verify(statusRows[0].warningActive)
            waitForRendering(ground)
            TestRig.saveImage(grabImage(ground), "faultlist-passive")
        }

        function test_wheelScrollsThePassiveList() {
            verify(list.contentHeight > list.height)
            compare(list.contentY, 0)
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryVerify(function () { return list.contentY > 0 })
            var down = list.contentY
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            tryVerify(function () { return list.contentY < down })
            // A purely horizontal wheel moves towards the end.
            list.contentY = 0
            mouseWheel(list, list.width / 2, list.height / 2, -120, 0)
            tryVerify(function () { return list.contentY > 0 })
        }

        function test_interactiveTilesAskOncePerClick() {
            ground.height = 420
            list.interactive = true
            var tiles = rows("faultTile")
            compare(tiles.length, 7)
            verify(tiles[1].checked)
            mouseClick(tiles[3])
            compare(faults.enabled, [3])
            // A lit tile asks again; the tile itself lights only from the model.
            mouseClick(tiles[1])
            compare(faults.enabled, [3, 1])
            verify(!tiles[3].checked)
            waitForRendering(ground)
            TestRig.saveImage(grabImage(ground), "faultlist-interactive")
        }

        function test_disabledTilesAskNothing() {
            list.interactive = true
            list.enabled = false
            var tiles = rows("faultTile")
            verify(!tiles[0].enabled)
            mouseClick(tiles[0])
            compare(faults.enabled, [])
        }

        function test_spacingsFollowTheForm() {
            var view = findChild(list, "faultList")
            compare(view.spacing, 2)
            list.interactive = true
            compare(view.spacing, 4)
        }
    }
}
