import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import OVConstants
import RERar
import cpp.PumpSessionController 1.0

// The application's window. Its title is the display name that the core sets.
Window {
    id: appRoot

    visible: true
    minimumWidth: OVSpacing.appMinWidth
    minimumHeight: OVSpacing.appMinHeight
    // Opens at its minimum size. Left unset, the size stays 0 x 0 on an X server without a
    // window manager (Xvfb), and nothing inside the window is laid out.
    width: OVSpacing.appMinWidth
    height: OVSpacing.appMinHeight

    // Qt's own file dialog (where the desktop has none) draws its current row in the light colour
    // tinted by the highlight, under the highlighted text colour: the style's selection, a pale
    // tint of primary under black text, keeps it readable.
    palette.highlight: OVColours.primary
    palette.highlightedText: OVColours.black

    Component.onCompleted: PumpSessionController.startScanning()

    onClosing: (close) => {
        close.accepted = false
        // Queued to the session, which sends its stop request without waiting for the answer.
        PumpSessionController.disconnectPump()
        close.accepted = true
    }

    FocusKeeper {
        objectName: "focusKeeper"
    }

    ColumnLayout {
        anchors.fill: parent

        StartUp {
            id: startUp
            objectName: "startUp"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 960
            Layout.minimumHeight: 540
            Layout.margins: 0
        }
    }
}
