import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import OVConstants
import RERar

// A file dialog of a screen, the desktop's own (see DesktopFileDialog). Its answer is `chosen`: a
// save that names an existing file asks first whether to replace it, and the dialog comes back
// when the user keeps the file.
DesktopFileDialog {
    id: sessionFileDialogRoot

    // The file the user chose, and for a save agreed to replace when it was there. A save's
    // `agreed` is what its name held when the user chose it (or was asked about it): the write
    // goes ahead only while the name holds the same.
    signal chosen(url file, var agreed)

    // What a save adds to a name without a suffix, as the file written gets it.
    property string saveSuffix: ""
    // The control that opened the dialog: the focus goes back to it.
    property Item opener: null

    // Both buttons in the window's language.
    acceptLabel: fileMode === DesktopFileDialog.SaveFile ? qsTranslate("MaintenanceTabForm.ui", "Save") : qsTr("Open")
    rejectLabel: qsTranslate("MaintenanceTabForm.ui", "Cancel")

    // Opens in `folder`, a save with `name` proposed in its "File name" box; `from`, the control
    // the user opened it with, has the focus again once it closes.
    function openFrom(from, folder, name) {
        opener = from
        openIn(folder, name, from)
    }

    onAccepted: {
        const answer = selectedFile
        const saving = fileMode === DesktopFileDialog.SaveFile
        const replaced = saving ? replacedFile(answer, saveSuffix) : ""
        const agreed = saving ? agreedFile(answer, saveSuffix) : undefined
        if (replaced.toString() === "") {
            chosen(answer, agreed)
            return
        }
        replaceQuestion.answer = answer
        replaceQuestion.agreed = agreed
        replaceQuestion.replaced = replaced
        replaceQuestion.open()
    }

    // The question's own item reads as the question: the overlay's is not read.
    Binding {
        target: replaceQuestion.contentItem
        property: "Accessible.ignored"
        value: true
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
            sessionFileDialogRoot.openIn(sessionFileDialogRoot.folderOf(replaced),
                                         sessionFileDialogRoot.fileName(replaced), sessionFileDialogRoot.opener)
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
        // so this item, not the overlay's own, holds the focus from the opening on, and it is the
        // dialog a screen reader reads (the overlay's own is left out, above: heard twice otherwise).
        openingFocus: replaceKeys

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
                          .arg(sessionFileDialogRoot.fileName(replaceQuestion.replaced))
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
