import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.PumpDetailsController 1.0
import cpp.PumpValuesController 1.0
import cpp.PumpFaultsSortFilterProxyModel 1.0

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "MainScreen" instead of "MainScreen.ui", where no translation is.

// The working screen while a pump is connected: the "Pump status" side panel and the tabs.
Item {
    id: mainScreenRoot

    property bool needNewPumpFirmware: false
    // The tabs and the page shown: a new screen gives the keyboard focus to their first control.
    readonly property Item pages: mainTabs
    // The title of the tab shown.
    readonly property string shownPage: mainTabs.tabTitles[mainTabs.activeIndex] ?? ""

    anchors.margins: OVSpacing.margin

    Menu {
        id: leftScreen
        objectName: "leftScreen"
        anchors.left: parent.left
        anchors.top: parent.top
        title: qsTranslate("MainScreen.ui", "Pump status")
        displayOpenCloseButton: false
        height: mainScreenRoot.height
        state: PumpFaultsSortFilterProxyModel.faultActive ? "error"
                                                          : pumpStatus.warningActive ? "warning" : "default"

        PumpStatus {
            id: pumpStatus
            objectName: "pumpStatus"
            anchors.top: parent.top
            anchors.bottom: btnContainer.top
            anchors.bottomMargin: OVSpacing.mediumMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: leftScreen.width - OVSpacing.getHorizontalProportion(2 * OVSpacing.verySmallMargin,
                                                                        mainScreenRoot.Window.width)
            collapsedForm: !leftScreen.isOpen
        }

        ColumnLayout {
            id: btnContainer
            objectName: "btnContainer"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: pumpStatus.width
            spacing: OVSpacing.getVerticalProportion(OVSpacing.verySmallMargin, mainScreenRoot.Window.height)

            // What the last lost connection cut short, until the user closes it: it takes its
            // height from the status rows above, which scroll, and covers none of the tabs.
            CutShortReports {
                id: cutShortReports
                narrow: true
                maximumTextHeight: 0.3 * mainScreenRoot.height
                Layout.fillWidth: true
            }

            Button {
                id: clearFaultsBtn
                // Hidden once the faults are cleared: the keyboard focus goes to About below it.
                KeyboardFocus.fallback: aboutBtn
                objectName: "clearFaultsBtn"
                text: qsTranslate("MainScreen.ui", "Clear Faults")
                visible: PumpFaultsSortFilterProxyModel.faultActive
                Layout.fillWidth: true
                Layout.preferredHeight: aboutBtn.height
                wrapText: false
                lessRounded: true
                mainColour: OVColours.orange
                textColour: OVColours.black
                // The message follows the pump's answer.
                onClicked: PumpValuesController.acknowledgeFaults()
            }

            Snackbar {
                id: faultClearedSnackbar
                objectName: "faultClearedSnackbar"
                text: qsTranslate("MainScreen.ui", "Faults Cleared")
                iconSrc: OVIcons.tickCircle
            }

            Connections {
                target: PumpValuesController
                function onFaultsAcknowledged(outcome) {
                    faultClearedSnackbar.text = Outcome.text(Outcome.faultsClear, outcome)
                    faultClearedSnackbar.iconSrc = Outcome.icon(Outcome.faultsClear, outcome)
                    faultClearedSnackbar.open()
                }
            }

            Button {
                id: aboutBtn
                objectName: "aboutBtn"
                text: qsTranslate("MainScreen.ui", "About")
                Layout.fillWidth: true
                wrapText: true
                lessRounded: true
                mainColour: OVColours.primaryDarkest
                textColour: OVColours.primaryContrast
                onClicked: {
                    aboutAppOverlayLoader.sourceComponent = aboutAppOverlayWrapper
                    aboutAppOverlayLoader.item.open()
                }
            }

            SvgImg {
                source: OVIcons.ovLinkMdLogo
                iconFillColor: OVColours.white
                aspectRatioMode: Qt.KeepAspectRatio
                Layout.preferredWidth: leftScreen.isOpen ? OVSpacing.connectingLogoMdIconFullSizeWidth
                                                         : OVSpacing.connectingLogoMdIconSmallWidth
                Layout.preferredHeight: leftScreen.isOpen ? OVSpacing.connectingLogoMdIconFullSizeHeight
                                                          : OVSpacing.connectingLogoMdIconSmallHeight
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: OVSpacing.verySmallMargin
                Layout.bottomMargin: OVSpacing.verySmallMargin
            }
        }
    }

    // Outside the button column, so that it takes no place (and no spacing) there.
    Loader {
        id: aboutAppOverlayLoader
        objectName: "aboutAppOverlayLoader"
    }

    Component {
        id: aboutAppOverlayWrapper
        AboutAppOverlay {
            objectName: "aboutAppOverlay"
        }
    }

    Item {
        id: rightScreen
        anchors.left: leftScreen.right
        anchors.leftMargin: OVSpacing.margin
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Tabs {
            id: mainTabs
            objectName: "mainTabs"
            anchors.fill: parent
            tabTitles: [qsTranslate("MainScreen.ui", "Control"), qsTranslate("MainScreen.ui", "Setup"), qsTranslate("MainScreen.ui", "Maintenance")]
            activeIndex: mainScreenRoot.needNewPumpFirmware ? 2 : 0
            border: false
            warningCircles: Known.versionMismatch(PumpDetailsController) ? [2] : []

            ControlTab {
                id: controlTab
                objectName: "controlTab"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            SetupTab {
                id: setupTab
                objectName: "setupTab"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            MaintenanceTab {
                id: maintenanceTab
                objectName: "maintenanceTab"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
