import QtQuick.Dialogs
import RERar

// A file dialog of a screen that goes with its session: what Qt draws for it in the window goes
// with it (see DrawnFileDialog).
FileDialog {
    id: sessionFileDialogRoot

    readonly property DrawnFileDialog drawn: DrawnFileDialog {
        dialog: sessionFileDialogRoot
    }
}
