import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import OVConstants
import RERar

// A file dialog of a screen that goes with its session: what Qt draws for it in the window goes
// with it (see DrawnFileDialog). Its answer is `chosen`: a save that names an existing file asks
// first whether to replace it, and the dialog comes back when the user keeps the file.
FileDialog {
    id: sessionFileDialogRoot

    // The file the user chose, and for a save agreed to replace when it was there. A save's
    // `agreed` is what its name held when the user chose it (or was asked about it): the write
    // goes ahead only while the name holds the same.
    signal chosen(url file, var agreed)

    // What a save adds to a name without a suffix, as the file written gets it.
    property string saveSuffix: ""

    // A desktop's own dialog would ask as well: the question is ours, once.
    options: FileDialog.DontConfirmOverwrite
    // Both buttons in the window's language: Qt's own words are not translated here.
    acceptLabel: fileMode === FileDialog.SaveFile ? qsTranslate("MaintenanceTabForm.ui", "Save") : qsTr("Open")
    rejectLabel: qsTranslate("MaintenanceTabForm.ui", "Cancel")

    readonly property DrawnFileDialog drawn: DrawnFileDialog {
        dialog: sessionFileDialogRoot
        // Read by its title, which Qt's dialog shows but does not give its screen reader.
        onDrawnShown: (drawnDialog) => {
            drawnDialog.contentItem.parent.Accessible.name = Qt.binding(() => sessionFileDialogRoot.title)
            // A press outside it is taken by the dim and closes nothing, as under the other
            // dialogs: what was typed stays.
            drawnDialog.closePolicy = Popup.CloseOnEscape
            dimmer.drawnDialog = drawnDialog
        }
        onPartsShown: (nameField, filter, upButton, fileList, nameLabel, filterLabel, pathBox) => {
            rowRing.list = fileList
            if (fileList) {
                fileList.Accessible.role = Accessible.List
                // Read as what it holds: the list holds the focus itself only when it is empty.
                fileList.Accessible.name = Qt.binding(() => fileList.count > 0 ? qsTr("Files") : qsTr("Empty folder"))
                rowNames.nameRows()
            }
            // Each box is heard by the label seen beside it (voice control users say what they
            // see), both in the window's language.
            const fileName = qsTr("File name")
            const fileType = qsTr("File type")
            if (nameLabel)
                nameLabel.text = fileName
            if (nameField)
                nameField.Accessible.name = fileName
            if (filterLabel)
                filterLabel.text = fileType
            if (filter)
                filter.Accessible.name = fileType
            if (upButton)
                upButton.Accessible.name = qsTr("Parent folder")
            if (pathBox)
                pathBox.Accessible.name = qsTr("Folder path")
        }
    }

    // Opens in `folder`, a save with `name` proposed in its "File name" box (which sets aside the
    // file answered last: a typed name's folder, a URL without "file:", is the program's working
    // folder to Qt's dialog).
    function openIn(folder, name) {
        drawn.openIn(folder, name)
    }

    onAccepted: {
        const answer = selectedFile
        const saving = fileMode === FileDialog.SaveFile
        const replaced = saving ? drawn.replacedFile(answer, saveSuffix) : ""
        const agreed = saving ? drawn.agreedFile(answer, saveSuffix) : undefined
        if (replaced.toString() === "") {
            chosen(answer, agreed)
            return
        }
        replaceQuestion.answer = answer
        replaceQuestion.agreed = agreed
        replaceQuestion.replaced = replaced
        replaceQuestion.open()
    }

    // The window under the drawn dialog, dimmed as under the other dialogs: Qt 6.4 draws it
    // modeless whatever its modality, and makes a popup's own dimmer only as the popup opens. It
    // lies in the window's overlay just beneath the dialog while that is shown.
    Rectangle {
        id: dimmer
        objectName: "fileDialogDimmer"

        property QtObject drawnDialog: null
        readonly property Item drawnItem: drawnDialog && drawnDialog.contentItem ? drawnDialog.contentItem.parent : null

        parent: drawnItem && drawnDialog.visible ? drawnItem.parent : null
        anchors.fill: parent
        z: drawnItem ? drawnItem.z - 1 : 0
        color: OVColours.modalDim

        // A press outside the dialog goes no further, as under the other dialogs: the control
        // beneath the dim is not pressed.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    // The ring of the row that holds the keyboard's focus, over Qt's own rows and inside them: the
    // list clips what lies outside.
    FocusMark {
        id: rowRing

        property ListView list: null
        readonly property Item focusedRow: {
            const focused = list ? list.Window.activeFocusItem : null
            return focused && focused.parent === list.contentItem ? focused : null
        }

        parent: list ? list.contentItem : null
        target: focusedRow
        shown: focusedRow !== null && focusedRow.KeyboardFocus.shown
        outset: -(darkWidth + lightWidth)
    }

    // Each row is read as its file: Qt draws its name, size and date as labels, and leaves the
    // row itself without a name.
    Connections {
        id: rowNames
        target: rowRing.list ? rowRing.list.contentItem : null

        function nameRows() {
            const rows = rowRing.list ? rowRing.list.contentItem.children : []
            for (let i = 0; i < rows.length; ++i) {
                const row = rows[i]
                if (row.fileName !== undefined)
                    row.Accessible.name = Qt.binding(() => row.fileName)
            }
        }

        function onChildrenChanged() { nameRows() }
    }

    // The ring of the list itself while it holds the focus (an empty folder has no row to take it).
    FocusMark {
        parent: rowRing.list
        shown: rowRing.list !== null && rowRing.list.Window.activeFocusItem === rowRing.list
               && rowRing.list.KeyboardFocus.shown
        outset: -(darkWidth + lightWidth)
    }

    ModalOverlay {
        id: replaceQuestion
        objectName: "replaceFileQuestion"

        property url answer
        property var agreed
        property url replaced

        // Nothing replaced: back to the dialog, in the file's folder and with its name.
        function keep() {
            close()
            sessionFileDialogRoot.openIn(sessionFileDialogRoot.drawn.folderOf(replaced),
                                         sessionFileDialogRoot.drawn.fileName(replaced))
        }

        function replace() {
            close()
            sessionFileDialogRoot.chosen(answer, agreed)
        }

        parent: sessionFileDialogRoot.parentWindow ? sessionFileDialogRoot.parentWindow.contentItem : null
        isDialog: true
        iconSrc: OVIcons.warningCircle
        iconColour: OVColours.orange
        title: qsTranslate("MaintenanceTabForm.ui", "Warning")
        message: replaceMessage.text

        // With no button focused, Return and Enter keep the file, as Escape does; on a focused
        // button they press it, as in every dialog (the overlay does). The keys are caught here,
        // so this item, not the overlay's own, holds the focus while it is open, and it is read
        // as the overlay is.
        onOpened: replaceKeys.forceActiveFocus()

        Item {
            id: replaceKeys
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            Accessible.role: Accessible.Dialog
            Accessible.name: replaceQuestion.title
            Accessible.description: replaceQuestion.message
            Keys.onPressed: (event) => {
                const confirm = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                if (!confirm && event.key !== Qt.Key_Escape)
                    return
                // Left to the overlay, which presses the focused button.
                if (confirm && Window.activeFocusItem instanceof T.AbstractButton)
                    return
                event.accepted = true
                if (!event.isAutoRepeat)
                    replaceQuestion.keep()
            }

            Column {
                id: replaceColumn
                width: parent.width
                spacing: OVSpacing.smallMargin

                Text {
                    id: replaceMessage
                    objectName: "replaceFileMessage"
                    width: replaceColumn.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    textFormat: Text.PlainText
                    //: %1: the name of the file the save would replace
                    text: qsTr("\"%1\" already exists. Replace it?")
                          .arg(sessionFileDialogRoot.drawn.fileName(replaceQuestion.replaced))
                    font.family: OVFonts.notoSansRegular.family
                    font.weight: OVFonts.notoSansRegular.weight
                    font.styleName: OVFonts.notoSansRegular.styleName
                    font.pixelSize: OVFonts.fontPointSize
                }

                Item {
                    width: replaceColumn.width
                    height: Math.max(keepButton.height, replaceButton.height)

                    Button {
                        id: keepButton
                        objectName: "replaceFileNoBtn"
                        anchors.left: parent.left
                        text: qsTranslate("MaintenanceTabForm.ui", "Cancel")
                        mainColour: OVColours.red
                        lessRounded: true
                        iconSource: OVIcons.close
                        onClicked: replaceQuestion.keep()
                    }

                    Button {
                        id: replaceButton
                        objectName: "replaceFileYesBtn"
                        anchors.right: parent.right
                        text: qsTr("Replace")
                        mainColour: OVColours.green
                        lessRounded: true
                        iconSource: OVIcons.tick
                        onClicked: replaceQuestion.replace()
                    }
                }
            }
        }
    }
}
