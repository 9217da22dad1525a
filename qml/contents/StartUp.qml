import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpDetailsController 1.0
import cpp.PumpSessionController 1.0

// Follows the connection: blank, "CONNECTING", "CONNECTED" with the pump's software
// version, and 800 ms later a new main screen. A lost connection drops every page.
Rectangle {
    id: startupRoot

    readonly property int maintenanceTabIndex: 2
    readonly property int controlTabIndex: 0
    property string appVersion: Qt.application.version
    // Despite its name this is the pump's software version (major.minor.patch), which the
    // application expects to equal its own version; the protocol version is not used here.
    property string pumpProtocolVersion: PumpDetailsController.appVersion

    color: OVColours.background
    state: PumpSessionController.pumpConnected ? "connected" : "connecting"

    states: [
        State {
            name: "connecting"
            StateChangeScript {
                name: "showConnectingScreen"
                script: {
                    // A main screen still waiting to be shown must not appear without a pump.
                    showMainApp.stop()
                    appStackView.clear()
                    appStackView.push(blankStartUpScreen)
                    showConnectingScreen.start()
                }
            }
        },
        State {
            name: "connected"
            StateChangeScript {
                name: "myScript"
                script: {
                    // "CONNECTING" still on its way must not cover "CONNECTED".
                    showConnectingScreen.stop()
                    appStackView.push(connectedContent)
                    showMainApp.start()
                }
            }
        }
    ]

    StackView {
        id: appStackView
        objectName: "appStackView"
        anchors.fill: parent

        pushEnter: Transition {
            SteppedFade { from: 0; to: 1 }
        }
        pushExit: Transition {
            SteppedFade { from: 1; to: 0 }
        }
        popEnter: Transition {
            SteppedFade { from: 0; to: 1 }
        }
        popExit: Transition {
            SteppedFade { from: 1; to: 0 }
        }
    }

    // What the lost connection cut short, while a pump is looked for; the next main screen
    // shows it again until the user closes it.
    CutShortReports {
        id: cutShortReports
        onlyLastLoss: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: OVSpacing.getVerticalProportion(4 * OVSpacing.margin, startupRoot.height)
        width: Math.min(implicitWidth, startupRoot.width - 2 * anchors.bottomMargin,
                        OVSpacing.getHorizontalProportion(720, startupRoot.width))
        visible: shown && startupRoot.state === "connecting"
    }

    // A page fades over 300 ms in nine steps, a frame each: 30 frames a second, as the
    // connecting animation. Between the steps only pauses run, which draw nothing.
    component SteppedFade: SequentialAnimation {
        id: fade
        property real from: 0
        property real to: 1
        readonly property real step: (to - from) / 9
        readonly property int interval: Math.ceil(1000 / 30)

        PropertyAction { property: "opacity"; value: fade.from }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 2 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 3 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 4 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 5 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 6 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 7 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.from + 8 * fade.step }
        PauseAnimation { duration: fade.interval }
        PropertyAction { property: "opacity"; value: fade.to }
    }

    Timer {
        id: showMainApp
        objectName: "showMainApp"
        interval: OVSpacing.connectingAnimationDuration
        repeat: false
        onTriggered: {
            if (startupRoot.state === "connected")
                appStackView.push(mainAppContent)
        }
    }

    Timer {
        id: showConnectingScreen
        objectName: "showConnectingScreen"
        interval: OVSpacing.connectingAnimationDuration
        repeat: false
        onTriggered: {
            if (startupRoot.state === "connecting")
                appStackView.push(connectingContent)
        }
    }

    Component {
        id: blankStartUpScreen
        Item {
            objectName: "blankPage"
            Rectangle {
                anchors.fill: parent
                color: OVColours.white
            }
        }
    }

    component MakerLogo: SvgImg {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: OVSpacing.veryLargeMargin
        source: OVIcons.ovLogo
        iconFillColor: OVColours.secondary
        width: OVSpacing.ovLogoIconWidth
        height: OVSpacing.ovLogoIconHeight
        aspectRatioMode: Qt.KeepAspectRatio
    }

    Component {
        id: connectingContent
        Item {
            id: connectingPage
            objectName: "connectingPage"

            // Covered pages stay on the stack; their animation stops once they are hidden.
            readonly property bool animating: visible

            // One cycle of three steps of `step` ms: the socket and the plug move towards each other
            // while "CONNECTING" fades out in the second half; all rest; the two fade out; all
            // start again. A clock steps the positions at most 30 times a second (a frame per
            // step) and sleeps through the rest, so the screen draws nothing while nothing moves.
            Timer {
                id: connectingClock
                objectName: "connectingClock"

                readonly property real step: OVSpacing.connectingAnimationDuration
                readonly property int frameInterval: Math.ceil(1000 / 30)
                property double startedAt: 0
                // Milliseconds into the cycle.
                property real phase: 0
                // 0 to 1: how far the socket and the plug have moved.
                readonly property real travel: Math.min(phase / step, 1)
                readonly property real logoOpacity: phase < 2 * step ? 1 : 1 - (phase - 2 * step) / step
                readonly property real labelOpacity:
                    phase < step / 2 ? 1 : Math.max(0, 1 - (phase - step / 2) / (step / 2))

                interval: frameInterval
                repeat: true
                running: connectingPage.animating
                onRunningChanged: {
                    if (running) {
                        startedAt = Date.now()
                        phase = 0
                        interval = frameInterval
                    }
                }
                onTriggered: {
                    const t = (Date.now() - startedAt) % (3 * step)
                    phase = t
                    // The rest: one wake-up at its end.
                    interval = t >= step && t < 2 * step ? Math.ceil(2 * step - t) : frameInterval
                }
            }

            Rectangle {
                anchors.fill: parent
                color: OVColours.white

                MakerLogo {}

                ColumnLayout {
                    anchors.centerIn: parent
                    width: animationRect.width
                    spacing: 0

                    Rectangle {
                        color: "transparent"
                        Layout.preferredWidth: OVSpacing.connectingLogoLgIconWidth
                        Layout.preferredHeight: OVSpacing.connectingLogoLgIconHeight
                        Layout.alignment: Qt.AlignHCenter
                        SvgImg {
                            width: OVSpacing.connectingLogoLgIconWidth
                            height: OVSpacing.connectingLogoLgIconHeight
                            source: OVIcons.ovLinkLgLogo
                            iconFillColor: OVColours.primary
                            aspectRatioMode: Qt.KeepAspectRatio
                        }
                    }

                    Rectangle {
                        id: animationRect
                        color: "transparent"
                        width: OVSpacing.connectingAnimationWidth
                        height: OVSpacing.heightConnectingLogos
                        Layout.preferredWidth: OVSpacing.connectingAnimationWidth
                        Layout.preferredHeight: OVSpacing.heightConnectingLogos
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: OVSpacing.componentSpacing

                        SvgImg {
                            id: connectingSocket
                            objectName: "connectingSocket"
                            x: OVSpacing.distanceConnectingAnimation * connectingClock.travel
                            y: 0
                            width: OVSpacing.widthConnectingSocket
                            height: OVSpacing.heightConnectingLogos
                            opacity: connectingClock.logoOpacity
                            source: OVIcons.connecting1
                            strokeColor: OVColours.primary
                            aspectRatioMode: Qt.KeepAspectRatio
                        }

                        Rectangle {
                            id: connectingLabel
                            objectName: "connectingLabel"
                            anchors.centerIn: parent
                            color: "transparent"
                            width: OVSpacing.startUpLozengeWidth
                            height: OVSpacing.startUpLozengeHeight
                            radius: OVSpacing.startUpLozengeRadius
                            opacity: connectingClock.labelOpacity

                            Text {
                                objectName: "connectingText"
                                anchors.centerIn: parent
                                text: qsTr("CONNECTING")
                                color: OVColours.primary
                                font.family: OVFonts.notoSansMedium.family
                                font.styleName: OVFonts.notoSansMedium.styleName
                                font.weight: OVFonts.notoSansMedium.weight
                                font.pixelSize: OVFonts.fontConnectedMessagePointSize
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }

                        SvgImg {
                            id: connectingPlug
                            objectName: "connectingPlug"
                            x: animationRect.width - OVSpacing.widthConnectingPlug
                               - OVSpacing.distanceConnectingAnimation * connectingClock.travel
                            y: 0
                            width: OVSpacing.widthConnectingPlug
                            height: OVSpacing.heightConnectingLogos
                            opacity: connectingClock.logoOpacity
                            source: OVIcons.connecting2
                            strokeColor: OVColours.primary
                            aspectRatioMode: Qt.KeepAspectRatio
                        }
                    }
                }
            }
        }
    }

    Component {
        id: connectedContent
        Item {
            objectName: "connectedPage"
            Rectangle {
                anchors.fill: parent
                color: OVColours.white

                MakerLogo {}

                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: OVSpacing.getVerticalProportion(OVSpacing.margin, Window.height)

                    SvgImg {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: OVSpacing.connectingLogoLgIconWidth
                        Layout.preferredHeight: OVSpacing.connectingLogoLgIconHeight
                        source: OVIcons.ovLinkLgLogo
                        iconFillColor: OVColours.primary
                        aspectRatioMode: Qt.KeepAspectRatio
                    }

                    Rectangle {
                        id: lozenge
                        objectName: "connectedLozenge"
                        color: OVColours.secondary
                        radius: OVSpacing.startUpLozengeRadius
                        Layout.preferredHeight: OVSpacing.startUpLozengeHeight
                        Layout.preferredWidth: Math.max(OVSpacing.startUpLozengeWidth,
                                                        softwareVersionText.implicitWidth
                                                        + 2 * OVSpacing.startUpLozengeRadius)

                        ColumnLayout {
                            anchors.centerIn: parent
                            width: lozenge.width
                            spacing: 0

                            Text {
                                objectName: "connectedText"
                                Layout.alignment: Qt.AlignHCenter
                                text: qsTr("CONNECTED")
                                color: OVColours.secondaryContrast
                                font.family: OVFonts.notoSansMedium.family
                                font.styleName: OVFonts.notoSansMedium.styleName
                                font.weight: OVFonts.notoSansMedium.weight
                                font.pixelSize: OVFonts.fontConnectedMessagePointSize
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }

                            Text {
                                id: softwareVersionText
                                objectName: "softwareVersionText"
                                Layout.alignment: Qt.AlignHCenter
                                textFormat: Text.PlainText
                                readonly property string version: Known.has(PumpDetailsController, "appVersion")
                                                                  ? PumpDetailsController.appVersion : Known.dash
                                text: qsTr("Pump software version %1").arg(version)
                                color: OVColours.secondaryContrast
                                font.family: OVFonts.notoSansMedium.family
                                font.styleName: OVFonts.notoSansMedium.styleName
                                font.weight: OVFonts.notoSansMedium.weight
                                font.pixelSize: OVFonts.fontHintPointSize
                                Accessible.role: Accessible.StaticText
                                Accessible.name: qsTr("Pump software version %1").arg(Known.said(version))
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: mainAppContent
        Item {
            objectName: "mainPage"
            // Loaded by its address, not named as a type: the main screen's documents and the
            // modules they import are read once a pump is found, not before the first frame.
            // The screen's own margins act only through anchors, which a loaded item does not get.
            Loader {
                id: mainScreenLoader
                anchors.fill: parent
                anchors.margins: OVSpacing.margin
                z: 1
                source: "MainScreen.ui.qml"
                // A control disabled while it has the keyboard focus (its action under way) leaves
                // the focus here until it is enabled again: a screen reader hears the page's name.
                Accessible.role: Accessible.Pane
                Accessible.name: item ? item.shownPage : ""
                onLoaded: {
                    item.objectName = "mainScreen"
                    Qt.callLater(focusFirstControl)
                }

                // A new main screen (after a restart the control that asked went with the old
                // one) takes the keyboard focus where no control holds it (it rests on the page
                // or a box around it): the first control of the page shown (its tab), so the keys
                // act at once and Tab goes on from there. A control or a popup that holds it keeps it.
                function focusFirstControl() {
                    const window = Window.window
                    const screen = item
                    if (!window || !screen)
                        return
                    const focused = window.activeFocusItem
                    let aroundScreen = focused === null
                    for (let it = screen; it && !aroundScreen; it = it.parent)
                        aroundScreen = it === focused
                    if (!aroundScreen)
                        return
                    const page = screen.pages
                    const first = page ? page.nextItemInFocusChain(true) : null
                    for (let it = first; it; it = it.parent) {
                        if (it === page) {
                            first.forceActiveFocus(Qt.OtherFocusReason)
                            return
                        }
                    }
                }

                Binding {
                    target: mainScreenLoader.item
                    property: "needNewPumpFirmware"
                    value: Known.versionMismatch(PumpDetailsController)
                }
            }
        }
    }
}
