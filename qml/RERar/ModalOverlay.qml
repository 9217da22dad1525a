import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Templates as T
import OVConstants
import RERar

// A titled modal panel centred in the window: a small dialog that only its own buttons close,
// or a large overlay with a close button.
T.Popup {
    id: root

    property bool isDialog: false
    // A dialog that only tells something may close on Escape as well as by its button.
    property bool closesOnEscape: false
    property string title: ""
    property string iconSrc: ""
    property color iconColour: "transparent"
    // What the dialog says, read with its title by a screen reader (its texts are the screen's).
    property string message: ""
    readonly property bool _hasIcon: iconSrc.length > 1
    property int titleBarHeight: dialogIcon.height + OVSpacing.modalSmallSpacing
                                 + titleTextMeasure.height + OVSpacing.modalSmallSpacing
    default property alias overlayContent: overlayColumn.children

    // The item that had the keyboard focus when the popup opened; it gets it back on close.
    property Item _focusReturn: null
    // What holds the focus at each opening, no button having it: the content item, or an item of
    // the dialog's own that takes its keys (and is read as the dialog). Given the focus before the
    // popup shows, so that a screen reader hears of one focus only.
    property Item openingFocus: null

    modal: true
    // Takes the keyboard focus, so that Space or Enter cannot press the button behind it again.
    focus: true
    anchors.centerIn: T.Overlay.overlay

    implicitWidth: isDialog ? OVSpacing.dialogWidth : OVSpacing.appMinWidth * 0.8
    implicitHeight: isDialog ? OVSpacing.dialogHeight : OVSpacing.appMinHeight * 0.8

    topPadding: isDialog ? 2 * OVSpacing.panelMargin - OVFonts.fontHeadingPointSize / 2
                         : OVSpacing.mediumMargin - OVFonts.fontHeadingPointSize / 2
    bottomPadding: isDialog ? OVSpacing.panelMargin : OVSpacing.largeMargin
    leftPadding: isDialog ? OVSpacing.panelMargin : OVSpacing.mediumMargin
    rightPadding: isDialog ? OVSpacing.panelMargin : OVSpacing.mediumMargin

    Binding on closePolicy {
        when: root.isDialog
        value: root.closesOnEscape ? T.Popup.CloseOnEscape : T.Popup.NoAutoClose
    }

    background: Rectangle {
        color: OVColours.white
        radius: OVSpacing.smallRadius
    }

    T.Overlay.modal: Rectangle {
        color: OVColours.modalDim
    }

    // The popup's own item, a dialog to a screen reader, is left out of what it reads: the
    // content item below is the one announced as it shows (with the same name it was heard twice).
    Binding {
        target: root.contentItem ? root.contentItem.parent : null
        property: "Accessible.ignored"
        value: true
    }

    onAboutToShow: _focusReturn = overlayColumn.Window.activeFocusItem
    // Each opening starts with no button focused.
    Connections {
        target: root
        function onAboutToShow() { (root.openingFocus ? root.openingFocus : root.contentItem).focus = true }
    }
    onClosed: {
        const item = _focusReturn
        _focusReturn = null
        if (item)
            item.forceActiveFocus()
    }

    contentItem: Item {
        // Holds the popup's focus when it opens, no button having it, so that a screen reader
        // speaks the title and the message.
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        Accessible.description: root.message

        // Return or Enter presses the focused button, as Space does.
        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                return
            const button = Window.activeFocusItem
            if (!(button instanceof T.AbstractButton) || !button.enabled)
                return
            event.accepted = true
            if (!event.isAutoRepeat)
                button.clicked()
        }

        AdobeTextMetrics {
            id: titleTextMeasure
            text: root.title
            font.family: OVFonts.notoSansBold.family
            font.weight: OVFonts.notoSansBold.weight
            font.styleName: OVFonts.notoSansBold.styleName
            font.pixelSize: OVFonts.fontHeadingPointSize
        }

        ColumnLayout {
            id: overlayColumn
            objectName: "overlayContent"
            anchors.fill: parent
            // The popup's own attached Window reads 0: items inside it read the real window.
            spacing: OVSpacing.getVerticalProportion(root.isDialog ? OVSpacing.smallMargin : OVSpacing.largeSpacing,
                                                     Window.height)

            RowLayout {
                id: titleRow
                objectName: "titleRow"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: OVSpacing.getHorizontalProportion(OVSpacing.modalSmallSpacing, Window.width)

                Item {
                    objectName: "leadingSpacer"
                    visible: root.isDialog
                    Layout.fillWidth: root.isDialog
                }

                SvgImg {
                    id: dialogIcon
                    objectName: "dialogIcon"
                    source: root._hasIcon ? root.iconSrc : ""
                    width: root._hasIcon ? OVSpacing.dialogIconSize : 0
                    height: root._hasIcon ? OVSpacing.dialogIconSize : 0
                    aspectRatioMode: Qt.KeepAspectRatio
                    iconFillColor: root.iconColour
                    visible: root._hasIcon
                }

                Text {
                    id: titleText
                    objectName: "titleText"
                    text: titleTextMeasure.text
                    textFormat: Text.PlainText
                    font: titleTextMeasure.font
                    color: OVColours.black
                    horizontalAlignment: root.isDialog ? Text.AlignHCenter : Text.AlignLeft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.title
                }

                Item {
                    objectName: "trailingFiller"
                    Layout.fillWidth: true
                }

                Rectangle {
                    id: backgroundIconCircle
                    objectName: "closeButton"
                    property bool hovered: false
                    visible: !root.isDialog
                    // A Tab stop that Return, Enter or Space presses.
                    activeFocusOnTab: visible
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTranslate("CutShortReports", "Close")
                    Keys.onPressed: (event) => {
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                            return
                        event.accepted = true
                        root.close()
                    }
                    Layout.preferredWidth: OVSpacing.regularIconSize
                    Layout.preferredHeight: OVSpacing.regularIconSize
                    // The top padding is thinner than the focus ring: kept off the panel's edge.
                    Layout.topMargin: OVSpacing.focusMarkRoom(Window.width, Window.height)
                    radius: OVSpacing.regularIconSize / 2
                    // A disc at rest too, so that the cross reads as a button.
                    color: OVColours.addOpacity(OVColours.black, hovered ? OVColours.opacity11Point3Percent
                                                                         : OVColours.opacity5Percent)

                    Behavior on color {
                        ColorAnimation {
                            duration: 300
                            easing.type: Easing.Linear
                        }
                    }

                    FocusMark {
                        targetRadius: backgroundIconCircle.radius
                        shown: backgroundIconCircle.KeyboardFocus.shown
                    }

                    SvgImg {
                        id: iconClose
                        anchors.centerIn: parent
                        width: OVSpacing.verySmallIconSize
                        height: OVSpacing.verySmallIconSize
                        source: OVIcons.close
                        aspectRatioMode: Qt.KeepAspectRatio
                        iconFillColor: OVColours.black
                    }

                    MouseArea {
                        objectName: "closeButtonMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onContainsMouseChanged: backgroundIconCircle.hovered = containsMouse
                        onClicked: root.close()
                    }
                }
            }
        }
    }
}
