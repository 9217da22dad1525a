import QtQuick
import QtTest
import OVConstants
import contents
import cpp.PumpSessionController 1.0
import cpp.PumpDetailsController 1.0

Item {
    id: root
    width: 960
    height: 540

    Component {
        id: startUpComponent
        StartUp { anchors.fill: parent }
    }

    TestCase {
        name: "StartUp"
        when: windowShown

        property var startUp: null

        function initTestCase() {
            Qt.application.version = "1.18.0"
        }

        function init() {
            failOnWarning(/Binding loop/)
            PumpSessionController.report("pumpConnected", false)
            PumpDetailsController.report("appVersion", "1.18.0")
            PumpDetailsController.report("known", { appVersion: true })
            PumpSessionController.clearCalls()
            startUp = createTemporaryObject(startUpComponent, root)
            verify(startUp !== null)
        }

        function stack() { return findChild(startUp, "appStackView") }
        function timer(name) { return findChild(startUp, name) }

        // The pages on the stack, bottom first, by name.
        function pages() {
            var names = []
            var view = stack()
            for (var i = 0; i < view.depth; ++i)
                names.push(view.get(i, 0 /* DontLoad */).objectName)
            return names
        }
        function topPage() { return stack().currentItem ? stack().currentItem.objectName : "" }
        function waitForTop(name, timeout) { tryVerify(function () { return topPage() === name }, timeout || 3000, "top page " + name) }

        function connectAndShowMain() {
            waitForTop("connectingPage")
            PumpSessionController.report("pumpConnected", true)
            waitForTop("mainPage")
        }

        function test_startsBlankThenConnecting() {
            compare(startUp.state, "connecting")
            compare(pages(), ["blankPage"])
            verify(timer("showConnectingScreen").running)
            waitForTop("connectingPage")
            compare(pages(), ["blankPage", "connectingPage"])
            wait(400) // past the 300 ms fade, for the picture
            TestRig.saveImage(grabImage(root), "startup-connecting-960x540")
        }

        function connectingItem(name) { return findChild(stack().currentItem, name) }

        // The timeline: the socket and the plug meet over the first step while "CONNECTING"
        // fades in its second half, everything rests for a step, then the two fade out.
        function test_connectingTimeline_data() {
            const d = OVSpacing.distanceConnectingAnimation
            return [
                { tag: "start", phase: 0, travel: 0, logos: 1, label: 1 },
                { tag: "quarter", phase: 200, travel: 0.25, logos: 1, label: 1 },
                { tag: "label half gone", phase: 600, travel: 0.75, logos: 1, label: 0.5 },
                { tag: "met", phase: 800, travel: 1, logos: 1, label: 0 },
                { tag: "resting", phase: 1200, travel: 1, logos: 1, label: 0 },
                { tag: "fading", phase: 2000, travel: 1, logos: 0.5, label: 0 },
                { tag: "gone", phase: 2399, travel: 1, logos: 1 / 800, label: 0 }
            ]
        }
        function test_connectingTimeline(data) {
            waitForTop("connectingPage")
            const clock = connectingItem("connectingClock")
            clock.running = false
            clock.phase = data.phase
            const socket = connectingItem("connectingSocket")
            const plug = connectingItem("connectingPlug")
            const width = socket.parent.width
            const distance = OVSpacing.distanceConnectingAnimation
            fuzzyCompare(socket.x, distance * data.travel, 0.01)
            fuzzyCompare(plug.x, width - plug.width - distance * data.travel, 0.01)
            fuzzyCompare(socket.opacity, data.logos, 0.001)
            fuzzyCompare(plug.opacity, data.logos, 0.001)
            fuzzyCompare(connectingItem("connectingLabel").opacity, data.label, 0.001)
        }

        // While something moves, at least 10 and at most 30 frames a second; while nothing moves,
        // none. Judged by the clock's own ticks, not by the wall clock, as a busy machine delays
        // both the ticks and the frames: each frame by the phase it shows (read as the frame is
        // prepared, in the window's thread), each second as the clock planned its ticks.
        function test_connectingFrameRate() {
            waitForTop("connectingPage")
            const clock = connectingItem("connectingClock")
            const window = root.Window.window
            const resting = phase => phase >= clock.step && phase < 2 * clock.step
            // One whole cycle: from the first tick of a cycle to the first of the next.
            let ticks = []
            let frames = []
            let cycle = 0
            let lastPhase = clock.phase
            let planned = clock.interval
            const tick = () => {
                if (clock.phase < lastPhase)
                    ++cycle
                if (cycle === 1)
                    ticks.push({ phase: clock.phase, planned: planned, afterRest: resting(lastPhase) })
                lastPhase = clock.phase
                planned = clock.interval
            }
            const frame = () => {
                if (cycle === 1)
                    frames.push(clock.phase)
            }
            clock.triggered.connect(tick)
            window.afterAnimating.connect(frame)
            tryVerify(() => cycle >= 2, 4 * 3 * clock.step)
            clock.triggered.disconnect(tick)
            window.afterAnimating.disconnect(frame)

            const moving = ticks.filter(t => !resting(t.phase))
            const movingFrames = frames.filter(p => !resting(p))
            const restingFrames = frames.filter(p => resting(p))
            const seen = "ticks at " + ticks.map(t => Math.round(t.phase)) + "; frames at " + frames.map(Math.round)
            // The moving time as the clock planned it: the waits before its moving ticks (not the
            // rest's one wake-up).
            const movingSeconds = moving.filter(t => !t.afterRest).reduce((sum, t) => sum + t.planned, 0) / 1000
            verify(moving.every(t => t.afterRest || t.planned >= 1000 / 30), "ticks closer than 30 a second: " + seen)
            verify(movingFrames.length <= moving.length + 1, "more frames than ticks while moving: " + seen)
            verify(movingFrames.length >= 10 * movingSeconds,
                   movingFrames.length + " frames over " + movingSeconds + " s of moving: " + seen)
            // The rest's first tick shows the end of the move; then nothing until the rest ends.
            verify(restingFrames.length <= 1, restingFrames.length + " frames while resting: " + seen)
        }

        // The next page fades in over 300 ms in nine steps, at most 30 a second, and is drawn part
        // way. Told by what the frames show, not by how many there are: on a busy machine the
        // new page's parts arrive in frames of their own. The connecting clock is stopped, so
        // that the fade draws alone.
        function test_pageFadeFrameRate() {
            waitForTop("connectingPage")
            connectingItem("connectingClock").running = false
            const window = root.Window.window
            let page = null
            let shown = []
            const count = () => {
                if (page !== null && shown.indexOf(page.opacity) < 0)
                    shown.push(page.opacity)
            }
            window.frameSwapped.connect(count)
            PumpSessionController.report("pumpConnected", true)
            page = stack().currentItem
            compare(page.objectName, "connectedPage")
            tryVerify(() => page.opacity === 1, 5000)
            wait(100) // a frame that comes late
            window.frameSwapped.disconnect(count)
            const steps = shown.map(o => o * 9)
            verify(steps.every(s => Math.abs(s - Math.round(s)) < 1e-6), "opacities drawn: " + shown)
            verify(shown.length <= 10, "opacities drawn: " + shown)
            verify(shown.some(o => o > 0 && o < 1), "no frame showed the fade between its ends")
        }

        function test_connectShowsConnectedThenMain() {
            waitForTop("connectingPage")
            PumpSessionController.report("pumpConnected", true)
            compare(topPage(), "connectedPage")
            verify(timer("showMainApp").running)
            var version = findChild(stack().currentItem, "softwareVersionText")
            compare(version.text, "Pump software version 1.18.0")
            wait(400) // past the 300 ms fade, for the picture
            TestRig.saveImage(grabImage(root), "startup-connected-960x540")
            waitForTop("mainPage")
            compare(pages(), ["blankPage", "connectingPage", "connectedPage", "mainPage"])
        }

        // The session re-announces the connection on every report: nothing is pushed again.
        function test_repeatedReportsPushNothing_data() {
            return [{ tag: "while connecting", connected: false },
                    { tag: "while connected", connected: true }]
        }
        function test_repeatedReportsPushNothing(data) {
            if (data.connected)
                connectAndShowMain()
            else
                waitForTop("connectingPage")
            var before = pages()
            for (var i = 0; i < 3; ++i)
                PumpSessionController.report("pumpConnected", data.connected)
            compare(pages(), before)
            verify(!timer("showMainApp").running)
            verify(!timer("showConnectingScreen").running)
        }

        function test_disconnectRemovesMainScreenAtOnce() {
            connectAndShowMain()
            var main = findChild(stack().currentItem, "mainScreen")
            verify(main !== null)
            PumpSessionController.report("pumpConnected", false)
            compare(pages(), ["blankPage"])
            waitForTop("connectingPage")
            compare(pages(), ["blankPage", "connectingPage"])
        }

        // Disconnected within 800 ms of connecting (also during the fade): no main screen follows.
        function test_disconnectBeforeMainScreen_data() {
            return [{ tag: "at once", after: 0 }, { tag: "during the fade", after: 150 }]
        }
        function test_disconnectBeforeMainScreen(data) {
            waitForTop("connectingPage")
            PumpSessionController.report("pumpConnected", true)
            if (data.after > 0)
                wait(data.after)
            PumpSessionController.report("pumpConnected", false)
            verify(!timer("showMainApp").running)
            compare(pages(), ["blankPage"])
            // "CONNECTING" comes 800 ms after the disconnection, so later than a main screen would have.
            waitForTop("connectingPage")
            compare(pages(), ["blankPage", "connectingPage"])
        }

        // Reconnected within 800 ms of disconnecting: "CONNECTING" never covers "CONNECTED".
        function test_reconnectBeforeConnectingPage() {
            connectAndShowMain()
            PumpSessionController.report("pumpConnected", false)
            PumpSessionController.report("pumpConnected", true)
            verify(!timer("showConnectingScreen").running)
            compare(pages(), ["blankPage", "connectedPage"])
            waitForTop("mainPage")
            compare(pages(), ["blankPage", "connectedPage", "mainPage"])
        }

        // A connection before the connecting page is shown (the first port held the pump).
        function test_connectBeforeConnectingPage() {
            compare(pages(), ["blankPage"])
            PumpSessionController.report("pumpConnected", true)
            verify(!timer("showConnectingScreen").running)
            waitForTop("mainPage")
            compare(pages(), ["blankPage", "connectedPage", "mainPage"])
        }

        function test_reconnectBuildsANewMainScreen() {
            connectAndShowMain()
            var first = findChild(stack().currentItem, "mainScreen")
            PumpSessionController.report("pumpConnected", false)
            tryVerify(function () { return topPage() === "connectingPage" }, 3000)
            PumpSessionController.report("pumpConnected", true)
            waitForTop("mainPage")
            var second = findChild(stack().currentItem, "mainScreen")
            verify(second !== null)
            verify(first !== second)
        }

        function test_needNewPumpFirmware_data() {
            return [{ tag: "equal", version: "1.18.0", expected: false },
                    { tag: "older pump", version: "1.17.2", expected: true },
                    { tag: "reported as zeros", version: "0.0.0", expected: true },
                    { tag: "longer text", version: "1.18.0.1", expected: true }]
        }
        function test_needNewPumpFirmware(data) {
            PumpDetailsController.report("appVersion", data.version)
            connectAndShowMain()
            var main = findChild(stack().currentItem, "mainScreen")
            compare(main.needNewPumpFirmware, data.expected)
            // It follows the pump's version live.
            PumpDetailsController.report("appVersion", data.expected ? "1.18.0" : "1.17.2")
            compare(main.needNewPumpFirmware, !data.expected)
        }

        function test_lozengeFollowsTheVersionText_data() {
            return [{ tag: "short", version: "1", wide: false },
                    { tag: "long", version: "1.18.0 build 2026-12-14 (release candidate)", wide: true }]
        }
        function test_lozengeFollowsTheVersionText(data) {
            PumpDetailsController.report("appVersion", data.version)
            waitForTop("connectingPage")
            PumpSessionController.report("pumpConnected", true)
            var lozenge = findChild(stack().currentItem, "connectedLozenge")
            var text = findChild(stack().currentItem, "softwareVersionText")
            tryVerify(function () { return lozenge.width > 0 })
            if (data.wide)
                compare(lozenge.width, text.implicitWidth + 66)
            else
                compare(lozenge.width, 230)
        }
    }
}
