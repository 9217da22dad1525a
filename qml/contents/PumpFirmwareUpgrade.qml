import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import cpp.FirmwareUpdateController 1.0
import cpp.PumpDetailsController 1.0
import cpp.PumpSettingsController 1.0
import "bundlename.js" as BundleName

// The "Versions" panel: both software versions, choosing a firmware bundle and applying it.
// The update itself lives in FirmwareUpdateController; the panel only follows it.
Item {
    id: updateRoot

    property int progressValue: FirmwareUpdateController.progressValue
    property bool updateEnabled: FirmwareUpdateController.updateEnabled
    property bool updating: FirmwareUpdateController.updating
    property string firmwareUpdateErrorDescription: FirmwareUpdateController.errorDescription
    property string bundleFileName: ""
    // Why the last update's restart was not done (the pump runs its old firmware); empty otherwise.
    property string restartNotDone: ""
    property alias firmwareUpdateErrorPopupCloseButton: firmwareUpdateErrorPopupCloseButton
    property alias startFirmwareUpdate: startFirmwareUpdate
    property alias loadFirmwareBundle: loadFirmwareBundle
    property alias bundleFileDialog: bundleFileDialog
    property alias firmwareUpdateErrorPopup: firmwareUpdateErrorPopup

    signal updateComplete()

    // A dialog whose owner goes (the pump went away) would stay open over the next screen.
    Component.onDestruction: bundleFileDialog.close()

    // Drawn and placed as the other dialogs; only its Ok or Escape closes it.
    ModalOverlay {
        id: firmwareUpdateErrorPopup
        objectName: "firmwareUpdateErrorPopup"
        isDialog: true
        closesOnEscape: true
        iconSrc: OVIcons.warningCircle
        iconColour: OVColours.red
        title: qsTr("Firmware update error")
        message: errorDescription.text

        ColumnLayout {
            id: errorColumn
            Layout.preferredWidth: firmwareUpdateErrorPopup.width - firmwareUpdateErrorPopup.leftPadding
                                   - firmwareUpdateErrorPopup.rightPadding
            Layout.fillHeight: true

            Text {
                id: errorDescription
                objectName: "errorDescription"
                Layout.preferredWidth: errorColumn.Layout.preferredWidth
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                text: updateRoot.firmwareUpdateErrorDescription
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
            }

            Button {
                id: firmwareUpdateErrorPopupCloseButton
                objectName: "errorCloseButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Ok")
                mainColour: OVColours.green
                lessRounded: true
                iconSource: OVIcons.tick
                onClicked: firmwareUpdateErrorPopup.close()
            }
        }
    }

    SessionFileDialog {
        id: bundleFileDialog
        title: qsTranslate("SessionFileDialog", "Choose a firmware bundle")
        fileMode: DesktopFileDialog.OpenFile
        nameFilters: [qsTr("Bundle files (*.bundle)")]

        // The URL itself goes to the controller: a typed name comes without "file:", and its
        // text form would be read again differently.
        onChosen: (file) => {
            updateRoot.bundleFileName = BundleName.shownName(file)
            FirmwareUpdateController.loadBundle(file)
        }
    }

    // The update's end, its restart acknowledged; what kept the new firmware from starting stays
    // on the panel instead (restartNotDone).
    Snackbar {
        id: firmwareSnackbar
        objectName: "firmwareSnackbar"
        text: qsTr("Firmware Updated")
        iconSrc: OVIcons.tickCircle
    }

    // Success is the controller's word for it, not a progress figure: the bar also reaches
    // its end on failures, and a pump may skip a figure. A panel no longer shown says nothing.
    Connections {
        target: FirmwareUpdateController
        enabled: updateRoot.Window.window !== null
        function onErrorOccurred() {
            firmwareUpdateErrorPopup.open()
        }
        function onUpdateSucceeded() {
            updateRoot.restartNotDone = ""
            firmwareSnackbar.open()
            updateRoot.updateComplete()
        }
        function onRestartNotDone(message) {
            updateRoot.restartNotDone = message
        }
        function onUpdatingChanged() {
            if (FirmwareUpdateController.updating)
                updateRoot.restartNotDone = ""
        }
    }

    ColumnLayout {
        id: firmwareColumn
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        StatusBar {
            objectName: "appVersionRow"
            Layout.fillWidth: true
            backgroundColour: "transparent"
            backgroundContrastColour: OVColours.black
            okColour: OVColours.black
            normalStateIcon: OVIcons.circle
            iconSize: 10
            spacing: 0
            primaryText: Qt.application.name
            secondaryText: qsTr("V%1").arg(Qt.application.version)
        }

        StatusBar {
            objectName: "pumpVersionRow"
            Layout.fillWidth: true
            backgroundColour: "transparent"
            backgroundContrastColour: OVColours.black
            okColour: OVColours.black
            normalStateIcon: OVIcons.circle
            iconSize: 10
            spacing: 0
            primaryText: qsTr("Pump firmware")
            secondaryText: Known.has(PumpDetailsController, "appVersion")
                           ? qsTr("V%1").arg(PumpDetailsController.appVersion) : Known.dash
        }

        Text {
            id: instructionText
            Layout.topMargin: OVSpacing.smallSpacing
            text: qsTr("Browse and upload firmware file")
            textFormat: Text.PlainText
            font.family: OVFonts.notoSansRegular.family
            font.weight: OVFonts.notoSansRegular.weight
            font.styleName: OVFonts.notoSansRegular.styleName
            font.pixelSize: OVFonts.fontPointSize
        }

        RowLayout {
            Layout.topMargin: OVSpacing.smallSpacing
            Layout.fillWidth: true
            spacing: OVSpacing.getHorizontalProportion(OVSpacing.spacing, updateRoot.Window.width)

            Rectangle {
                id: fileBox
                objectName: "fileBox"
                color: OVColours.backgroundBlue
                radius: OVSpacing.smallRadius
                visible: !updateRoot.updating
                implicitWidth: fileRow.implicitWidth
                Layout.preferredHeight: loadFirmwareBundle.height
                Layout.fillWidth: updateRoot.updateEnabled

                RowLayout {
                    id: fileRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: loadFirmwareBundle.height

                    Button {
                        id: loadFirmwareBundle
                        objectName: "browseButton"
                        text: qsTr("Browse")
                        lessRounded: true
                        mainColour: OVColours.black
                        textColour: OVColours.white
                        visible: !updateRoot.updating
                        // Where the last bundle of this run was, else the home folder, not the
                        // program's own working folder.
                        onClicked: bundleFileDialog.openFrom(loadFirmwareBundle, FirmwareUpdateController.bundleFolder, "")
                    }

                    Text {
                        id: fileBundleNameText
                        objectName: "fileBundleNameText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: updateRoot.bundleFileName
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.family: OVFonts.notoSansItalic.family
                        font.weight: OVFonts.notoSansItalic.weight
                        font.styleName: OVFonts.notoSansItalic.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        visible: !updateRoot.updating && updateRoot.updateEnabled
                    }
                }
            }

            ProgressBar {
                id: updateProgress
                objectName: "updateProgress"
                Layout.fillWidth: true
                visible: updateRoot.updating
                from: 0
                to: 100
                value: updateRoot.progressValue
            }
        }

        Button {
            id: startFirmwareUpdate
            objectName: "applyFirmwareButton"
            Layout.topMargin: OVSpacing.componentSpacing
            text: qsTr("Apply firmware")
            lessRounded: true
            mainColour: OVColours.green
            textColour: OVColours.white
            // Its restart would not go out while another restart awaits its answer.
            enabled: !updateRoot.updating && updateRoot.updateEnabled && !PumpSettingsController.resetBusy
            visible: !updateRoot.updating && updateRoot.updateEnabled
            onClicked: FirmwareUpdateController.startUpdate(0)
        }

        Text {
            id: restartNotDoneText
            objectName: "restartNotDoneText"
            Layout.fillWidth: true
            Layout.topMargin: OVSpacing.smallSpacing
            visible: text !== ""
            text: updateRoot.restartNotDone
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.family: OVFonts.notoSansMedium.family
            font.weight: OVFonts.notoSansMedium.weight
            font.styleName: OVFonts.notoSansMedium.styleName
            font.pixelSize: OVFonts.fontPointSize
            Accessible.role: Accessible.AlertMessage
            // Out of the tree while there is nothing to say: an empty alert is read as nothing.
            Accessible.ignored: text === ""
            Accessible.name: text
        }

        Rectangle {
            id: firmwareUpdateWarningNotice
            objectName: "firmwareUpdateWarningNotice"
            Layout.fillWidth: true
            Layout.topMargin: OVSpacing.smallSpacing
            color: OVColours.orange
            radius: OVSpacing.tinyRadius
            Layout.preferredHeight: warningColumn.childrenRect.height + 2 * OVSpacing.warningBannerPadding
            // The restart not done says why the old version runs, in its place.
            visible: Known.versionMismatch(PumpDetailsController) && updateRoot.restartNotDone === ""

            RowLayout {
                id: warningColumn
                anchors.fill: parent
                anchors.margins: OVSpacing.smallPadding
                spacing: OVSpacing.getHorizontalProportion(OVSpacing.iconToTextSpace, updateRoot.Window.width)

                SvgImg {
                    id: warningIcon
                    source: OVIcons.warningTriangle
                    iconFillColor: OVColours.black
                    Layout.preferredWidth: OVSpacing.verySmallIconSize
                    Layout.preferredHeight: OVSpacing.verySmallIconSize
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    id: firmwareUpdateWarningText
                    objectName: "firmwareUpdateWarningText"
                    Layout.fillWidth: true
                    text: qsTr("Version mismatch - functionality may be affected.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.family: OVFonts.notoSansMedium.family
                    font.weight: OVFonts.notoSansMedium.weight
                    font.styleName: OVFonts.notoSansMedium.styleName
                    font.pixelSize: OVFonts.fontPointSize
                }
            }
        }
    }

    state: "default"
    states: [
        State {
            name: "default"
            when: !updateRoot.updating && !updateRoot.updateEnabled
            PropertyChanges { target: loadFirmwareBundle; opacity: 1 }
            PropertyChanges { target: fileBundleNameText; opacity: 0 }
            PropertyChanges { target: updateProgress; opacity: 0 }
            PropertyChanges { target: startFirmwareUpdate; opacity: 0 }
        },
        State {
            name: "selectingFile"
            when: !updateRoot.updating && updateRoot.updateEnabled
            PropertyChanges { target: loadFirmwareBundle; opacity: 1 }
            PropertyChanges { target: fileBundleNameText; opacity: 1 }
            PropertyChanges { target: updateProgress; opacity: 0 }
            PropertyChanges { target: startFirmwareUpdate; opacity: 1 }
        },
        State {
            name: "updating"
            when: updateRoot.updating
            PropertyChanges { target: loadFirmwareBundle; opacity: 0 }
            PropertyChanges { target: fileBundleNameText; opacity: 0 }
            PropertyChanges { target: updateProgress; opacity: 1 }
            PropertyChanges { target: startFirmwareUpdate; opacity: 0 }
        }
    ]

    transitions: [
        Transition {
            to: "default"
            PropertyAnimation { targets: [loadFirmwareBundle, fileBundleNameText, updateProgress, startFirmwareUpdate]; property: "opacity"; duration: 300 }
        },
        Transition {
            to: "selectingFile"
            PropertyAnimation { targets: [loadFirmwareBundle, fileBundleNameText, updateProgress, startFirmwareUpdate]; property: "opacity"; duration: 300 }
        },
        Transition {
            to: "updating"
            PropertyAnimation { targets: [loadFirmwareBundle, fileBundleNameText, updateProgress, startFirmwareUpdate]; property: "opacity"; duration: 300 }
        }
    ]
}
