import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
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

    readonly property DrawnFileDialog drawn: DrawnFileDialog {
        dialog: sessionFileDialogRoot
        onPartsShown: (nameField, filter, upButton, fileList) => {
            rowRing.list = fileList
            if (nameField)
                nameField.Accessible.name = qsTr("File name")
            if (filter)
                filter.Accessible.name = qsTr("File type")
            if (upButton)
                upButton.Accessible.name = qsTr("Parent folder")
        }
    }

    // Opens in `folder`, a save with `name` proposed in its "File name" box. The file answered
    // last is set aside: Qt's dialog would open in its folder, and a typed name's folder (a URL
    // without "file:") is the program's working folder to it.
    function openIn(folder, name) {
        currentFolder = folder
        selectedFile = drawn.fileIn(folder, name)
        open()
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

        // Return, Enter and Escape keep the file; only Replace itself replaces it. The keys are
        // caught here, so this item, not the overlay's own, holds the focus while it is open, and
        // it is read as the overlay is.
        onOpened: replaceKeys.forceActiveFocus()

        Item {
            id: replaceKeys
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            Accessible.role: Accessible.Dialog
            Accessible.name: replaceQuestion.title
            Accessible.description: replaceQuestion.message
            Keys.onReturnPressed: replaceQuestion.keep()
            Keys.onEnterPressed: replaceQuestion.keep()
            Keys.onEscapePressed: replaceQuestion.keep()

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
