import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar

// Texts name their context: inside an expression, compiled QML (Qt 6.4) looks a qsTr up
// under "EditButtonGroupForm" instead of "EditButtonGroupForm.ui", where no translation is.

// Edit in view mode; Cancel and Apply in edit mode. The logic lives in EditButtonGroup.
Rectangle {
    id: editButtonGroupRoot

    property alias cancelButton: cancelBtn
    property alias applyButton: applyBtn
    property alias editButton: editBtn
    property string applyButtonWarning: ""

    readonly property bool pointerOnApply: groupHover.enabled && groupHover.hovered && applyBtn.visible
                                           && applyBtn.contains(applyBtn.mapFromItem(editButtonGroupRoot,
                                                                                     groupHover.point.position))

    color: "transparent"
    border.width: 0

    HoverHandler {
        id: groupHover
        enabled: !applyBtn.enabled
    }
    implicitWidth: buttonRow.implicitWidth
    implicitHeight: buttonRow.implicitHeight

    state: "view"

    RowLayout {
        id: buttonRow
        height: childrenRect.height

        Button {
            id: editBtn
            objectName: "editButton"
            text: qsTranslate("EditButtonGroupForm.ui", "Edit")
            lessRounded: true
            mainColour: OVColours.action
        }

        Button {
            id: cancelBtn
            // Hidden by its own press: the keyboard focus goes to Edit.
            KeyboardFocus.fallback: editBtn
            objectName: "cancelButton"
            text: qsTranslate("EditButtonGroupForm.ui", "Cancel")
            lessRounded: true
            mainColour: OVColours.black
            outline: true
        }

        Button {
            id: applyBtn
            // Hidden by its own press: the keyboard focus goes to Edit.
            KeyboardFocus.fallback: editBtn
            objectName: "applyButton"
            text: qsTranslate("EditButtonGroupForm.ui", "Apply")
            lessRounded: true
            mainColour: OVColours.green

            ToolTip {
                objectName: "applyWarningTip"
                parent: applyBtn
                text: editButtonGroupRoot.applyButtonWarning
                // A disabled button reports no hover: the group's own handler sees the pointer on it.
                // Not while the button leaves the window (the pump gone): the tip could not open.
                visible: applyBtn.Window.window !== null && applyBtn.visible
                         && (applyBtn.hovered || editButtonGroupRoot.pointerOnApply)
                         && editButtonGroupRoot.applyButtonWarning.length > 1
            }
        }
    }

    states: [
        State {
            name: "view"
            PropertyChanges { target: editBtn; visible: true }
            PropertyChanges { target: cancelBtn; visible: false }
            PropertyChanges { target: applyBtn; visible: false }
        },
        State {
            name: "editing"
            PropertyChanges { target: editBtn; visible: false }
            PropertyChanges { target: cancelBtn; visible: true }
            PropertyChanges { target: applyBtn; visible: true }
        }
    ]
}
