import QtQuick
import QtTest
import OVConstants
import RERar
import contents
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0

Item {
    id: root
    width: 960
    height: 540

    // What a stepper pump and a BLDC pump might report; HB5 suits only the BLDC motor.
    readonly property var pumpHeads: [
        { pumpheadid: "None", name: "None", description: "", ratedspeeddrpm: 6000,
          bldccompatible: true, steppercompatible: true },
        { pumpheadid: "HA1", name: "HA1", description: "Single channel head for thin-walled tubing, three rollers.",
          ratedspeeddrpm: 4000, bldccompatible: true, steppercompatible: true },
        { pumpheadid: "HB5", name: "HB5", description: "Multi-roller head for low pulsation at moderate speeds.",
          ratedspeeddrpm: 2200, bldccompatible: true, steppercompatible: false },
        { pumpheadid: "HC1", name: "HC1", description: "Cassette head holding up to eight channels of small-bore tubing; a longer text that needs more than one line and scrolls.",
          ratedspeeddrpm: 1650, bldccompatible: true, steppercompatible: true },
        { pumpheadid: "HD1", name: "HD1", description: "Heavy-duty head for thick-walled tubing.",
          ratedspeeddrpm: 3500, bldccompatible: true, steppercompatible: true }
    ]

    GradientBox {
        id: box
        title: "Pump head"
        x: 12
        y: 12
        width: OVSpacing.getHorizontalProportion(OVSpacing.pumpHeadSelectorWidth, Window.width)
        height: root.height - 24
    }

    Component {
        id: imageComponent
        Image {
            width: OVSpacing.pumpHeadIconSize
            height: OVSpacing.pumpHeadIconSize
        }
    }

    Component {
        id: selectorComponent
        PumpHeadSelector {
            width: box.width - 2 * OVSpacing.panelMargin
            height: box.height - 4 * OVSpacing.panelMargin
        }
    }

    TestCase {
        name: "PumpHeadSelector"
        when: windowShown

        property var selector: null

        function init() {
            failOnWarning(/Binding loop/)
            PumpDetailsController.report("isStepperPump", true)
            PumpHeadsSortFilterProxyModel.reset()
            PumpHeadsSortFilterProxyModel.setPumpHeads(root.pumpHeads)
            PumpHeadsSortFilterProxyModel.clearCalls()
        }

        function cleanup() {
            Window.window.width = 960
            Window.window.height = 540
            root.width = 960
            root.height = 540
        }

        function make(properties) {
            selector = createTemporaryObject(selectorComponent, root, properties || {})
            verify(selector !== null)
            selector.x = box.x + OVSpacing.panelMargin
            selector.y = box.y + 3 * OVSpacing.panelMargin
            waitForRendering(selector)
            return selector
        }

        function cards() {
            var found = []
            for (var i = 0; i < selector.count; ++i) {
                var card = selector.itemAtIndex(i)
                if (card)
                    found.push(card)
            }
            return found
        }
        function waitShown(ids) {
            tryVerify(function () { return JSON.stringify(shownIds()) === JSON.stringify(ids) },
                      5000, "cards " + JSON.stringify(shownIds()) + ", wanted " + JSON.stringify(ids))
        }
        // The list's rows: a card out of sight is not made until it is scrolled to.
        function shownIds() {
            var ids = []
            for (var i = 0; i < selector.count; ++i)
                ids.push(selector.model.get(i).pumpheadid)
            return ids
        }
        function card(id) {
            var all = cards()
            for (var i = 0; i < all.length; ++i) {
                if (all[i].pumpheadid === id)
                    return all[i]
            }
            var index = shownIds().indexOf(id)
            if (index < 0)
                return null
            selector.positionViewAtIndex(index, ListView.Contain)
            return selector.itemAtIndex(index)
        }
        function filterArgs() {
            return PumpHeadsSortFilterProxyModel.callsOf("setNameFilter").map(function (c) {
                return c.args[0]
            })
        }

        // On completion the proxy gets this pump's motor type and name filter, whatever a
        // previous pump left in it; the selector never asks for the list itself.
        function test_completionSetsBothFilterParts_data() {
            return [
                { tag: "stepper, view", stepper: true, editable: false, current: "HC1",
                  filter: "HC1", ids: ["HC1"] },
                { tag: "bldc, view", stepper: false, editable: false, current: "HB5",
                  filter: "HB5", ids: ["HB5"] },
                { tag: "stepper, edit", stepper: true, editable: true, current: "HC1",
                  filter: "", ids: ["None", "HA1", "HC1", "HD1"] },
                { tag: "bldc, edit", stepper: false, editable: true, current: "HC1",
                  filter: "", ids: ["None", "HA1", "HB5", "HC1", "HD1"] },
                { tag: "head not yet read", stepper: true, editable: false, current: "",
                  filter: "", ids: ["None", "HA1", "HC1", "HD1"] }
            ]
        }
        function test_completionSetsBothFilterParts(data) {
            PumpDetailsController.report("isStepperPump", data.stepper)
            PumpHeadsSortFilterProxyModel.setNameFilter("HD1")   // a previous pump's
            PumpHeadsSortFilterProxyModel.clearCalls()
            make({ editable: data.editable, currentPumpHeadId: data.current })
            var calls = PumpHeadsSortFilterProxyModel.calls
            compare(calls.map(function (c) { return c.name }), ["setIsStepperPump", "setNameFilter"])
            compare(calls[0].args, [data.stepper])
            compare(calls[1].args, [data.filter])
            tryCompare(selector, "count", data.ids.length)
            waitShown(data.ids)
        }

        // The name filter follows the edit mode and the pump's head, in the order the
        // host produces them; a pick is shown alone when edit mode ends with it in place.
        function test_filterCallSequences_data() {
            return [
                { tag: "edit, then view", steps: ["edit", "view"], filters: ["", "HA1"],
                  pick: "HA1" },
                { tag: "pick left in place", steps: ["edit", "click HC1", "view"],
                  filters: ["", "HC1"], pick: "HC1" },
                { tag: "head changes in view", steps: ["head HD1"], filters: ["HD1"],
                  pick: "HD1" },
                { tag: "head changes while editing discards the pick",
                  steps: ["edit", "click HC1", "head HD1", "view"], filters: ["", "", "HD1"],
                  pick: "HD1" },
                { tag: "edit twice", steps: ["edit", "view", "edit", "view"],
                  filters: ["", "HA1", "", "HA1"], pick: "HA1" }
            ]
        }
        function test_filterCallSequences(data) {
            make({ editable: false, currentPumpHeadId: "HA1" })
            PumpHeadsSortFilterProxyModel.clearCalls()
            for (var i = 0; i < data.steps.length; ++i) {
                var step = data.steps[i]
                if (step === "edit") {
                    selector.editable = true
                } else if (step === "view") {
                    selector.editable = false
                } else if (step.indexOf("head ") === 0) {
                    selector.currentPumpHeadId = step.substring(5)
                } else {
                    var target = card(step.substring(6))
                    verify(target !== null, step)
                    mouseClick(target, 30, 30)
                }
            }
            compare(filterArgs(), data.filters)
            compare(PumpHeadsSortFilterProxyModel.callsOf("setIsStepperPump").length, 0)
            compare(PumpHeadsSortFilterProxyModel.callsOf("getPumpHeads").length, 0)
            compare(selector.userSelectedPumpHead.pumpheadid, data.pick)
            tryCompare(selector, "count", 1)
            waitShown([data.pick])
        }

        function test_clickRecordsThePickWithItsRatedSpeed() {
            make({ editable: true, currentPumpHeadId: "HA1" })
            tryCompare(selector, "count", 4)
            verify(card("HA1").selected)
            mouseClick(card("HC1"), 30, 30)
            compare(selector.userSelectedPumpHead.pumpheadid, "HC1")
            compare(selector.userSelectedPumpHead.ratedSpeedDrpm, 1650)
            verify(card("HC1").selected)
            verify(!card("HA1").selected)
            verify(findChild(card("HC1"), "selectionIndicator").visible)
            verify(!findChild(card("HA1"), "selectionIndicator").visible)
            compare(selector.selectedIndex, 2)
            // A new head from the pump drops the pick and its rated speed.
            selector.currentPumpHeadId = "HD1"
            compare(selector.userSelectedPumpHead.pumpheadid, "HD1")
            verify(selector.userSelectedPumpHead.ratedSpeedDrpm === undefined)
            verify(card("HD1").selected)
            // View mode: no radio buttons; a click records the card shown.
            selector.editable = false
            tryCompare(selector, "count", 1)
            verify(!findChild(card("HD1"), "radioButton").visible)
            mouseClick(card("HD1"), 30, 30)
            compare(selector.userSelectedPumpHead.ratedSpeedDrpm, 3500)
        }

        // By keys in edit mode: Tab's focus starts on the picked card, the arrows move without
        // picking, Space picks as a click does (with the rated speed); in view mode no key picks.
        function test_keysPickAsAClickDoes() {
            make({ editable: true, currentPumpHeadId: "HA1" })
            tryCompare(selector, "count", 4)
            verify(selector.activeFocusOnTab)
            selector.forceActiveFocus(Qt.TabFocusReason)
            compare(selector.keyboardCard.pumpheadid, "HA1")
            verify(selector.keyboardCard.keyboardFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(selector.keyboardCard.pumpheadid, "HD1")
            compare(selector.userSelectedPumpHead.pumpheadid, "HA1")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Space)
            compare(selector.userSelectedPumpHead.pumpheadid, "HC1")
            compare(selector.userSelectedPumpHead.ratedSpeedDrpm, 1650)
            verify(card("HC1").selected)
            selector.editable = false
            verify(!selector.activeFocusOnTab)
            tryCompare(selector, "count", 1)
            keyClick(Qt.Key_Space)
            compare(selector.userSelectedPumpHead.pumpheadid, "HC1")
            compare(selector.userSelectedPumpHead.ratedSpeedDrpm, 1650)
        }

        // The motor type is followed when the pump's details arrive or change, and sent
        // again only when it differs.
        function test_motorTypeFollowsThePumpDetails() {
            make({ editable: true, currentPumpHeadId: "HA1" })
            tryCompare(selector, "count", 4)
            PumpHeadsSortFilterProxyModel.clearCalls()
            PumpDetailsController.report("isStepperPump", false)
            compare(PumpHeadsSortFilterProxyModel.calls.length, 1)
            compare(PumpHeadsSortFilterProxyModel.calls[0].args, [false])
            tryCompare(selector, "count", 5)
            PumpDetailsController.report("isStepperPump", false)
            compare(PumpHeadsSortFilterProxyModel.calls.length, 1)
            PumpDetailsController.report("isStepperPump", true)
            compare(PumpHeadsSortFilterProxyModel.callsOf("setIsStepperPump").map(function (c) {
                return c.args[0] }), [false, true])
            tryCompare(selector, "count", 4)
            compare(PumpHeadsSortFilterProxyModel.callsOf("setNameFilter").length, 0)
        }

        // A head id is a name, not an expression: the metacharacters reach the proxy
        // escaped, so ".*" cannot show every head and "(" cannot break the filter.
        function test_headIdWithMetacharacters_data() {
            return [
                { tag: "dot star", id: "HB.*", filter: "HB\\.\\*" },
                { tag: "alternation", id: "HA1|HC1", filter: "HA1\\|HC1" },
                { tag: "open group", id: "H(1", filter: "H\\(1" },
                { tag: "class and escape", id: "[H]\\d", filter: "\\[H\\]\\\\d" },
                { tag: "anchors and braces", id: "^H{1}$", filter: "\\^H\\{1\\}\\$" }
            ]
        }
        function test_headIdWithMetacharacters(data) {
            PumpHeadsSortFilterProxyModel.knownNames =
                    PumpHeadsSortFilterProxyModel.knownNames.concat([data.id, data.name || data.id])
            PumpHeadsSortFilterProxyModel.setPumpHeads(root.pumpHeads.concat([
                { pumpheadid: data.id, name: data.id, description: "", ratedspeeddrpm: 100,
                  bldccompatible: true, steppercompatible: true }]))
            make({ editable: false, currentPumpHeadId: "HA1" })
            PumpHeadsSortFilterProxyModel.clearCalls()
            selector.currentPumpHeadId = data.id
            compare(filterArgs(), [data.filter])
            // The escaped text matches the name literally.
            verify(new RegExp("^" + data.filter + "$").test(data.id))
            // It never widens the view mode to other heads.
            tryVerify(function () { return shownIds().indexOf("HA1") < 0 })
            verify(shownIds().length <= 1)
            selector.editable = true
            compare(filterArgs(), [data.filter, ""])
            tryCompare(selector, "count", 5)
        }

        // Only known names give a resource path; "None" and anything else get the filler. The
        // head's id decides, never its shown (translated) name.
        function test_pictureOnlyForKnownNames_data() {
            return [
                { tag: "known", id: "HC1", picture: "qrc:/images/HC1.png" },
                { tag: "known, shown under another name", id: "HC1", name: "Kopf HC1",
                  picture: "qrc:/images/HC1.png" },
                { tag: "none, shown under a head's name", id: "None", name: "HA1",
                  picture: "qrc:/images/filler-pump-image.png" },
                { tag: "none", id: "None", picture: "qrc:/images/filler-pump-image.png" },
                { tag: "unknown", id: "XZ9", picture: "qrc:/images/filler-pump-image.png" },
                { tag: "path", id: "../license/licence", picture: "qrc:/images/filler-pump-image.png" },
                { tag: "url", id: "http://example.invalid/a", picture: "qrc:/images/filler-pump-image.png" },
                { tag: "case", id: "hc1", picture: "qrc:/images/filler-pump-image.png" }
            ]
        }
        function test_pictureOnlyForKnownNames(data) {
            PumpHeadsSortFilterProxyModel.knownNames =
                    PumpHeadsSortFilterProxyModel.knownNames.concat([data.id, data.name || data.id])
            PumpHeadsSortFilterProxyModel.setPumpHeads([
                { pumpheadid: data.id, name: data.name || data.id, description: "Reported by the pump.",
                  ratedspeeddrpm: 1000, bldccompatible: true, steppercompatible: true }])
            make({ editable: true, currentPumpHeadId: data.id })
            tryCompare(selector, "count", 1)
            var image = findChild(card(data.id), "pumpImage")
            compare(String(image.source), data.picture)
            tryCompare(image, "status", Image.Ready)
            compare(image.implicitWidth, OVSpacing.pumpHeadIconSize)
        }

        // The card shows its head's picture, corners rounded, with whatever scene graph draws it.
        function test_pictureIsDrawn() {
            make({ editable: true, currentPumpHeadId: "HA1" })
            tryCompare(selector, "count", 4)
            const image = findChild(card("HA1"), "pumpImage")
            tryCompare(image, "status", Image.Ready)
            waitForRendering(selector)
            const shot = grabImage(root)
            const picture = imageComponent.createObject(root, { source: image.source })
            const alone = grabImage(picture)
            picture.destroy()
            const at = (x, y) => image.mapToItem(root, x, y)
            function near(a, b) {
                return Math.abs(a.r - b.r) < 0.03 && Math.abs(a.g - b.g) < 0.03 && Math.abs(a.b - b.b) < 0.03
            }
            for (const [x, y] of [[50, 46], [50, 8], [12, 50], [88, 80], [2, 2], [97, 97]]) {
                const p = at(x, y)
                verify(near(shot.pixel(p.x, p.y), alone.pixel(x, y)),
                       "picture at " + x + ", " + y + ": " + shot.pixel(p.x, p.y) + ", expected " + alone.pixel(x, y))
            }
            // What lies under the card shows at the picture's corners.
            const corner = at(0, 0)
            const beside = at(-2, 0)
            verify(near(shot.pixel(corner.x, corner.y), shot.pixel(beside.x, beside.y)),
                   "corner " + shot.pixel(corner.x, corner.y) + ", beside it " + shot.pixel(beside.x, beside.y))
        }

        // Names and descriptions are the pump's data: markup is shown as typed.
        function test_markupShownAsPlainText() {
            var markup = "<b>Bold</b> <a href=\"https://example.invalid\">link</a> &amp; <img src=\"x.png\">"
            PumpHeadsSortFilterProxyModel.knownNames =
                    PumpHeadsSortFilterProxyModel.knownNames.concat(["<i>HX</i>"])
            PumpHeadsSortFilterProxyModel.setPumpHeads([
                { pumpheadid: "<i>HX</i>", name: "<i>HX</i>", description: markup,
                  ratedspeeddrpm: 1000, bldccompatible: true, steppercompatible: true }])
            make({ editable: true, currentPumpHeadId: "<i>HX</i>" })
            tryCompare(selector, "count", 1)
            var name = findChild(card("<i>HX</i>"), "pumpHeadName")
            var description = findChild(card("<i>HX</i>"), "pumpHeadDescription")
            compare(name.text, "<i>HX</i>")
            compare(name.textFormat, Text.PlainText)
            compare(description.text, markup)
            compare(description.textFormat, Text.PlainText)
            compare(description.linkAt(5, 5), "")
            waitForRendering(selector)
            TestRig.saveImage(grabImage(box), "selector-markup")
        }

        // Whether every line of the text is shown whole: the text fits its own box, and no
        // item between it and the list clips any of it (a scrolled or fixed-height box would
        // cut a line through).
        function linesCutIn(text, list) {
            var problems = []
            if (text.contentHeight > text.height + 0.5)
                problems.push("text " + text.contentHeight + " high in a box of " + text.height)
            var block = text.mapToItem(list, 0, 0, text.width, text.contentHeight)
            for (var it = text.parent; it && it !== list; it = it.parent) {
                if (!it.clip)
                    continue
                var r = it.mapToItem(list, 0, 0, it.width, it.height)
                if (block.y < r.y - 0.5 || block.y + block.height > r.y + r.height + 0.5)
                    problems.push("clipped by " + it + " at " + r.y + ".." + (r.y + r.height)
                                  + ", text at " + block.y + ".." + (block.y + block.height))
            }
            return problems
        }

        // The heads' own descriptions, as the application has them, the longest ones, and a
        // text taller than any list, at both window sizes, in view and edit mode: every
        // description shows whole lines, a card fits the list, and only the text too tall for
        // the list is elided, at the end of its last whole line.
        function test_descriptionShowsWholeLines_data() {
            return [{ tag: "960x540", width: 960, height: 540 },
                    { tag: "1920x1080", width: 1920, height: 1080 }]
        }
        function test_descriptionShowsWholeLines(data) {
            var tooLong = "A description far longer than any card may be. ".repeat(120).trim()
            var heads = [
                { id: "HC1", text: "Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing" },
                { id: "HC3", text: "Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure" },
                { id: "HA3", text: "6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures" },
                { id: "HD1", text: "Accurate flow control to precise pressure limits exceeding 6 bar" },
                { id: "HB1", text: "Lorem ipsum dolor sit amet, vel Lorem ipsum dolor sit amet, vel." },
                { id: "HB2", text: tooLong }
            ]
            PumpHeadsSortFilterProxyModel.setPumpHeads(heads.map(function (h) {
                return { pumpheadid: h.id, name: h.id, description: h.text, ratedspeeddrpm: 1000,
                         bldccompatible: true, steppercompatible: true }
            }))
            Window.window.width = data.width
            Window.window.height = data.height
            root.width = data.width
            root.height = data.height
            tryVerify(function () { return root.Window.width === data.width })
            make({ editable: false, currentPumpHeadId: "HC1" })
            for (var i = 0; i < heads.length; ++i) {
                var head = heads[i]
                var shown = head.text !== tooLong
                for (var mode of ["view", "edit"]) {
                    selector.editable = mode === "edit"
                    selector.currentPumpHeadId = head.id
                    if (mode === "view")
                        waitShown([head.id])
                    else
                        tryCompare(selector, "count", heads.length)
                    selector.positionViewAtIndex(i, ListView.Beginning)
                    tryVerify(function () { return card(head.id) !== null })
                    waitForRendering(selector)
                    var where = head.id + " " + mode
                    var c = card(head.id)
                    var description = findChild(c, "pumpHeadDescription")
                    compare(description.text, head.text, where)
                    var problems = linesCutIn(description, selector)
                    verify(problems.length === 0, where + ": " + problems.join("; "))
                    // The card holds its text and fits the list.
                    var bottom = description.mapToItem(c, 0, description.contentHeight).y
                    verify(bottom <= c.height - OVSpacing.margin + 0.5, where + ": text ends at " + bottom
                           + " in a card " + c.height + " high")
                    verify(c.height <= selector.height, where + ": card " + c.height + " in a list "
                           + selector.height + " high")
                    compare(description.truncated, !shown, where)
                    if (shown) {
                        verify(description.lineCount >= 1, where)
                    } else {
                        verify(description.lineCount === description.maximumLineCount, where)
                        verify(c.height > selector.height - 2 * description.contentHeight / description.lineCount,
                               where + ": an elided text uses the list's height")
                    }
                }
            }
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), "selector-long-" + data.tag)
        }

        function test_gallery_data() {
            return [{ tag: "960x540", width: 960, height: 540 },
                    { tag: "1920x1080", width: 1920, height: 1080 }]
        }
        function test_gallery(data) {
            Window.window.width = data.width
            Window.window.height = data.height
            root.width = data.width
            root.height = data.height
            tryVerify(function () { return root.Window.width === data.width })
            make({ editable: false, currentPumpHeadId: "HC1" })
            tryCompare(selector, "count", 1)
            // The remaining card slides to the top once the others leave.
            tryVerify(function () { return card("HC1") !== null && card("HC1").y === 0 }, 5000)
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), "selector-view-" + data.tag)
            selector.editable = true
            tryCompare(selector, "count", 4)
            mouseClick(card("HA1"), 30, 30)
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), "selector-edit-" + data.tag)
            PumpDetailsController.report("isStepperPump", false)
            tryCompare(selector, "count", 5)
            selector.positionViewAtEnd()
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), "selector-edit-bldc-" + data.tag)
        }
    }
}
