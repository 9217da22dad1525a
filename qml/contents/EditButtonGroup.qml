import QtQuick
import OVConstants
import RERar

// A page binds its edit mode to checked and does its work on apply and cancel. The group
// stays in edit mode 250 ms after Apply or Cancel, so those handlers still read the edited values.
EditButtonGroupForm {
    id: editButtonGroup

    property string nextState: ""
    property alias onApplyMessage: appliedSnackbar.text

    signal cancel()
    signal apply()
    signal edit()

    readonly property bool checked: state === "editing"

    editButton.onClicked: {
        state = "editing"
        edit()
    }

    cancelButton.onClicked: {
        cancel()
        nextState = "view"
        // A second click while it runs leaves the first return time in place.
        if (!stateChangeTimer.running)
            stateChangeTimer.start()
    }

    applyButton.onClicked: {
        appliedSnackbar.open()
        apply()
        nextState = "view"
        if (!stateChangeTimer.running)
            stateChangeTimer.start()
    }

    Timer {
        id: stateChangeTimer
        objectName: "stateChangeTimer"
        interval: 250
        repeat: false
        running: false
        onTriggered: editButtonGroup.state = editButtonGroup.nextState
    }

    Snackbar {
        id: appliedSnackbar
        objectName: "appliedSnackbar"
        iconSrc: OVIcons.tickCircle
    }
}
