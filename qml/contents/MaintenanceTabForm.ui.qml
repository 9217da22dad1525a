pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import "links.js" as Links

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "MaintenanceTabForm" instead of "MaintenanceTabForm.ui", where no translation is.

// The Maintenance page: software note, versions and firmware, the pump log, the pump
// configuration file and the pump reset.
Item {
    id: contentBox

    // `agreed`: what the file's name held when the user chose it (see SessionFileDialog).
    signal saveSettings(url filePath, var agreed)
    signal loadSettings(url filePath)

    property alias resetButton: resetButton
    property alias logView: logView
    property alias refreshLogButton: refreshLogButton
    property alias clearLogButton: clearLogButton
    property alias exportButton: exportButton
    property alias exportBlockedText: exportBlockedText
    property alias saveConfigButton: saveConfigButton
    property alias loadConfigButton: loadConfigButton
    property alias clearLogDialog: clearLogDialog
    property alias clearLogNoBtn: clearLogNoBtn
    property alias clearLogYesBtn: clearLogYesBtn
    property alias pumpSaveSettingsFileDialog: pumpSaveSettingsFileDialog
    property alias pumpLoadSettingsFileDialog: pumpLoadSettingsFileDialog

    // A dialog whose owner goes (the pump went away) would stay open over the next screen.
    Component.onDestruction: {
        pumpSaveSettingsFileDialog.close()
        pumpLoadSettingsFileDialog.close()
    }

    SessionFileDialog {
        id: pumpSaveSettingsFileDialog
        objectName: "pumpSaveSettingsFileDialog"
        title: qsTranslate("SessionFileDialog", "Save settings")
        fileMode: DesktopFileDialog.SaveFile
        saveSuffix: "json"
        nameFilters: [qsTranslate("MaintenanceTabForm.ui", "JSON files (*.json)")]
        onChosen: (file, agreed) => contentBox.saveSettings(file, agreed)
    }

    SessionFileDialog {
        id: pumpLoadSettingsFileDialog
        objectName: "pumpLoadSettingsFileDialog"
        title: qsTranslate("SessionFileDialog", "Load settings")
        fileMode: DesktopFileDialog.OpenFile
        nameFilters: [qsTranslate("MaintenanceTabForm.ui", "JSON files (*.json)")]
        onChosen: (file) => contentBox.loadSettings(file)
    }

    ModalOverlay {
        id: clearLogDialog
        objectName: "clearLogDialog"
        isDialog: true
        iconSrc: OVIcons.warningCircle
        iconColour: OVColours.orange
        title: qsTranslate("MaintenanceTabForm.ui", "Warning")
        message: clearLogMessage.text

        ColumnLayout {
            id: clearLogColumn
            Layout.preferredWidth: clearLogDialog.width - clearLogDialog.leftPadding - clearLogDialog.rightPadding
            Layout.fillHeight: true

            Text {
                id: clearLogMessage
                objectName: "clearLogMessage"
                Layout.preferredWidth: clearLogColumn.Layout.preferredWidth
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTranslate("MaintenanceTabForm.ui", "The log will be permanently deleted from the pump memory.")
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
            }

            RowLayout {
                Layout.fillWidth: true

                Button {
                    id: clearLogNoBtn
                    objectName: "clearLogNoBtn"
                    text: qsTranslate("MaintenanceTabForm.ui", "Cancel")
                    mainColour: OVColours.red
                    lessRounded: true
                    iconSource: OVIcons.close
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: clearLogYesBtn
                    objectName: "clearLogYesBtn"
                    text: qsTranslate("MaintenanceTabForm.ui", "Continue")
                    mainColour: OVColours.green
                    lessRounded: true
                    iconSource: OVIcons.tick
                }
            }
        }
    }

    Rectangle {
        id: page
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            id: panel
            color: OVColours.white
            radius: OVSpacing.smallRadius
            anchors.fill: parent
            anchors.topMargin: OVSpacing.margin
            anchors.leftMargin: OVSpacing.margin
            anchors.rightMargin: OVSpacing.margin
            anchors.bottomMargin: maintenanceActivityBar.height

            GridLayout {
                id: maintenanceLayout
                anchors.fill: parent
                anchors.topMargin: OVSpacing.getVerticalProportion(OVSpacing.veryLargeMargin, contentBox.Window.height)
                anchors.leftMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, contentBox.Window.width)
                anchors.rightMargin: OVSpacing.getHorizontalProportion(OVSpacing.veryLargeMargin, contentBox.Window.width)
                anchors.bottomMargin: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, contentBox.Window.height)
                rows: 3
                columns: 2
                rowSpacing: OVSpacing.getVerticalProportion(OVSpacing.panelSpacing, contentBox.Window.height)
                columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.panelSpacing, contentBox.Window.width)

                // Placed by row and column: the items go in the page's reading order, the left column
                // before the right, as Tab follows them.
                InstructionNote {
                    Layout.row: 0
                    Layout.column: 0
                    Layout.columnSpan: 2
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    title: qsTranslate("MaintenanceTabForm.ui", "Software resources")

                    Text {
                        id: instructionText
                        objectName: "instructionText"

                        // Only these words are translated; the address goes in afterwards, quoted,
                        // so no translation decides where the link leads.
                        readonly property string words: qsTranslate("MaintenanceTabForm.ui", "Software versions of both the %1 and pump firmware are available to %2download here%3.")
                        readonly property string address: Links.downloadPage(Qt.locale().name)

                        function escaped(text) {
                            return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        }

                        Layout.fillWidth: true
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        text: "<style>a:link { color: " + String(OVColours.action) + "; }</style><p>"
                              + escaped(words).arg(escaped(Qt.application.name))
                                              .arg("<a href=\"" + address + "\">").arg("</a>")
                              + "</p>"
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontSmallHeadingSize
                        onLinkActivated: (link) => Links.openKnown(link)
                        activeFocusOnTab: true
                        Keys.onPressed: (event) => { event.accepted = Links.openByKey(event, text) }
                        Accessible.role: Accessible.Link
                        Accessible.name: words.arg(Qt.application.name).arg("").arg("")

                        HoverHandler {
                            cursorShape: instructionText.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        FocusMark {
                            shown: instructionText.KeyboardFocus.shown
                        }
                    }
                }

                GradientBox {
                    objectName: "versionsBox"
                    Layout.row: 1
                    Layout.column: 0
                    title: qsTranslate("MaintenanceTabForm.ui", "Versions")
                    Layout.fillHeight: true
                    Layout.preferredWidth: maintenanceLayout.width - logBox.width - OVSpacing.panelSpacing

                    PumpFirmwareUpgrade {
                        id: firmwareUpgrade
                        objectName: "firmwareUpgrade"
                        anchors.fill: parent
                    }
                }

                GradientBox {
                    objectName: "configurationBox"
                    Layout.row: 2
                    Layout.column: 0
                    title: qsTranslate("MaintenanceTabForm.ui", "Pump configuration")
                    Layout.preferredHeight: OVSpacing.getVerticalProportion(OVSpacing.logButtonRowHeight, contentBox.Window.height)
                    Layout.preferredWidth: maintenanceLayout.width - logBox.width - OVSpacing.panelSpacing

                    RowLayout {
                        id: configLayout
                        anchors.top: parent.top
                        anchors.left: parent.left
                        spacing: OVSpacing.getHorizontalProportion(OVSpacing.componentSpacing, contentBox.Window.width)

                        Button {
                            id: saveConfigButton
                            objectName: "saveConfigButton"
                            text: qsTranslate("MaintenanceTabForm.ui", "Save")
                            outline: true
                            mainColour: OVColours.black
                            lessRounded: true
                        }

                        Button {
                            id: loadConfigButton
                            objectName: "loadConfigButton"
                            text: qsTranslate("MaintenanceTabForm.ui", "Load")
                            outline: true
                            mainColour: OVColours.black
                            lessRounded: true
                        }
                    }
                }
                GradientBox {
                    id: logBox
                    objectName: "logBox"
                    Layout.row: 1
                    Layout.column: 1
                    title: qsTranslate("MaintenanceTabForm.ui", "Pump log")
                    Layout.rowSpan: 2
                    Layout.fillHeight: true
                    Layout.preferredWidth: OVSpacing.getHorizontalProportion(OVSpacing.pumpLogPanelWidth, contentBox.Window.width)

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: OVSpacing.getVerticalProportion(OVSpacing.margin, contentBox.Window.height)

                        Rectangle {
                            id: logFrame
                            objectName: "logFrame"
                            // Between the frame's edge and the rows at rest; rows scroll on to the edge.
                            readonly property real padding: OVSpacing.spacing
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            color: OVColours.white
                            radius: OVSpacing.smallRadius
                            border.width: OVSpacing.thinBorderWidth
                            border.color: OVColours.black

                            FocusMark {
                                targetRadius: logFrame.radius
                                shown: logView.KeyboardFocus.shown
                            }

                            // From the frame's border to its border, so that rows scroll out of sight
                            // at its edge; the padding above and below is the list's own margin.
                            ListView {
                                id: logView
                                objectName: "logView"
                                Accessible.role: Accessible.List
                                Accessible.name: qsTranslate("MaintenanceTabForm.ui", "Pump log")
                                anchors.fill: parent
                                anchors.leftMargin: logFrame.padding
                                anchors.rightMargin: logFrame.padding
                                anchors.topMargin: logFrame.border.width
                                anchors.bottomMargin: logFrame.border.width
                                topMargin: logFrame.padding - logFrame.border.width
                                bottomMargin: logFrame.padding - logFrame.border.width
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds

                                // A Tab stop whose keys move its current row, which holds the focus and
                                // so is read out: the arrows by a row, Page Up and Page Down by the rows
                                // in view less one, Home and End to either end.
                                activeFocusOnTab: true
                                keyNavigationEnabled: false
                                // A page's move scrolls the list by as much, so the row keeps its place.
                                function moveCurrent(index, byPage) {
                                    if (count === 0)
                                        return
                                    var top = originY - topMargin
                                    var bottom = Math.max(top, originY + contentHeight + bottomMargin - height)
                                    var from = currentItem ? currentItem.y : 0
                                    currentIndex = Math.max(0, Math.min(count - 1, index))
                                    if (byPage && currentItem)
                                        contentY = Math.min(bottom, Math.max(top, contentY + currentItem.y - from))
                                    positionViewAtIndex(currentIndex, ListView.Contain)
                                    // The first and last rows keep the frame's padding.
                                    if (currentIndex === 0)
                                        contentY = top
                                    else if (currentIndex === count - 1)
                                        contentY = bottom
                                }
                                Keys.onPressed: (event) => {
                                    var rowHeight = currentItem ? Math.max(1, currentItem.height) : height
                                    var page = Math.max(1, Math.floor((height - topMargin - bottomMargin) / rowHeight) - 1)
                                    if (event.key === Qt.Key_Up)
                                        moveCurrent(currentIndex - 1, false)
                                    else if (event.key === Qt.Key_Down)
                                        moveCurrent(currentIndex + 1, false)
                                    else if (event.key === Qt.Key_PageUp)
                                        moveCurrent(currentIndex - page, true)
                                    else if (event.key === Qt.Key_PageDown)
                                        moveCurrent(currentIndex + page, true)
                                    else if (event.key === Qt.Key_Home)
                                        moveCurrent(0, false)
                                    else if (event.key === Qt.Key_End)
                                        moveCurrent(count - 1, false)
                                    else
                                        return
                                    event.accepted = true
                                }

                                delegate: Text {
                                    required property string logEntry
                                    width: logView.width - OVSpacing.scrollBarDefaultWidth - OVSpacing.tinyMargin
                                    text: logEntry
                                    // Pump text is data, never markup.
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: OVFonts.fontPointSize
                                    // The current row holds the list's focus (the list gives it as it moves
                                    // the row, from the old row straight to the new one; a binding on
                                    // isCurrentItem would drop it first, and a screen reader would hear the
                                    // list take it between the two): a screen reader reads the row.
                                    Accessible.role: Accessible.ListItem
                                    Accessible.name: logEntry
                                    Accessible.focusable: true
                                }

                                // The current row is drawn as such while the keys move it (the ring is
                                // the list's, round the frame), under the rows' text. Not the list's own
                                // highlight: its component would be made outside this file's context.
                                Rectangle {
                                    objectName: "logCurrentRow"
                                    parent: logView.contentItem
                                    z: -1
                                    y: logView.currentItem ? logView.currentItem.y : 0
                                    width: logView.currentItem ? logView.currentItem.width : 0
                                    height: logView.currentItem ? logView.currentItem.height : 0
                                    color: OVColours.midBackgroundBlue
                                    radius: OVSpacing.tinyRadius
                                    visible: logView.currentItem !== null && logView.KeyboardFocus.shown
                                }

                                ScrollBar.vertical: ScrollBar {
                                    Accessible.name: logView.Accessible.name
                                    active: true
                                    viewWindowHovered: logAreaMouseEvents.containsMouse
                                }
                            }

                            // Only tells the scroll bar that the mouse is over the list.
                            MouseArea {
                                id: logAreaMouseEvents
                                anchors.fill: logView
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                        }

                        Flow {
                            id: logBtnRow
                            Layout.fillWidth: true
                            spacing: OVSpacing.getHorizontalProportion(OVSpacing.componentSpacing, contentBox.Window.width)

                            Button {
                                id: refreshLogButton
                                objectName: "refreshLogButton"
                                text: qsTranslate("MaintenanceTabForm.ui", "Refresh log")
                                outline: true
                                mainColour: OVColours.black
                                lessRounded: true
                            }

                            Button {
                                id: exportButton
                                objectName: "exportLogButton"
                                text: qsTranslate("MaintenanceTabForm.ui", "Export log")
                                outline: true
                                mainColour: OVColours.black
                                lessRounded: true
                            }

                            Button {
                                id: clearLogButton
                                objectName: "clearLogButton"
                                text: qsTranslate("MaintenanceTabForm.ui", "Clear log")
                                outline: true
                                mainColour: OVColours.black
                                lessRounded: true
                            }
                        }

                        // Why the log cannot be exported now; empty (and no room taken) when it can.
                        Text {
                            id: exportBlockedText
                            objectName: "exportBlockedText"
                            Layout.fillWidth: true
                            visible: text !== ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.family: OVFonts.notoSansRegular.family
                            font.weight: OVFonts.notoSansRegular.weight
                            font.styleName: OVFonts.notoSansRegular.styleName
                            font.pixelSize: OVFonts.fontHintPointSize
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }

            }
        }

        SubTabActivityBar {
            id: maintenanceActivityBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            Button {
                id: resetButton
                objectName: "resetPumpButton"
                Layout.alignment: Qt.AlignRight
                //: Button that restarts the pump, as after a power cycle: not a reset to factory settings.
                text: qsTranslate("MaintenanceTabForm.ui", "Reset pump")
                mainColour: OVColours.green
                textColour: OVColours.greenContrast
                lessRounded: true
            }
        }
    }
}
