import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Templates as T
import OVConstants
import RERar

// A short confirmation in the middle of the window that closes itself 1200 ms after it opened.
T.Popup {
    id: root

    property string text: ""
    property string iconSrc: ""
    readonly property bool _hasIcon: iconSrc.length > 1

    // The item that had the keyboard focus when the snackbar opened; it gets it back on close.
    property Item _focusReturn: null

    modal: true
    // Takes the keyboard focus, so that Space or Enter cannot press the button behind it again.
    focus: true
    anchors.centerIn: T.Overlay.overlay

    // The popup's own attached Window reads 0: the window size comes from an item inside it.
    topPadding: OVSpacing.getVerticalProportion(OVSpacing.mediumMargin, snackBarContent.Window.height)
    bottomPadding: OVSpacing.getVerticalProportion(OVSpacing.mediumMargin, snackBarContent.Window.height)
    leftPadding: OVSpacing.getHorizontalProportion(OVSpacing.mediumMargin, snackBarContent.Window.width)
    rightPadding: OVSpacing.getHorizontalProportion(OVSpacing.mediumMargin, snackBarContent.Window.width)

    implicitWidth: snackBarContent.implicitWidth + leftPadding + rightPadding
    implicitHeight: titleMeasure.height + topPadding + bottomPadding

    background: Rectangle {
        color: OVColours.white
        radius: OVSpacing.smallRadius
        opacity: root.opened ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutCurve
            }
        }
    }

    T.Overlay.modal: Rectangle {
        color: OVColours.modalDim
    }

    // The popup's own item is left out of what a screen reader reads: the alert below is the one
    // announced as it shows (named as well, the message was heard twice, as a dialog and an alert).
    Binding {
        target: root.contentItem ? root.contentItem.parent : null
        property: "Accessible.ignored"
        value: true
    }

    onAboutToShow: _focusReturn = snackBarContent.Window.activeFocusItem
    onClosed: {
        const item = _focusReturn
        _focusReturn = null
        if (item)
            item.forceActiveFocus()
    }

    contentItem: Item {
        // Holds the focus while it shows: what the focused object says is the result.
        focus: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.text
        Accessible.ignored: root.text === ""

        Timer {
            id: displayTimer
            objectName: "displayTimer"
            interval: 1200
            repeat: false
            running: root.opened
            onTriggered: root.close()
        }

        AdobeTextMetrics {
            id: titleMeasure
            text: root.text
            font.family: OVFonts.notoSansSemiBold.family
            font.weight: OVFonts.notoSansSemiBold.weight
            font.styleName: OVFonts.notoSansSemiBold.styleName
            font.pixelSize: OVFonts.fontHeading2PointSize
        }

        RowLayout {
            id: snackBarContent
            objectName: "snackBarContent"
            anchors.centerIn: parent
            spacing: OVSpacing.getHorizontalProportion(OVSpacing.smallSpacing, Window.width)
            opacity: root.opened ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.OutCurve
                }
            }

            SvgImg {
                id: icon
                objectName: "snackbarIcon"
                source: root._hasIcon ? root.iconSrc : ""
                width: root._hasIcon ? OVSpacing.smallIconSize : 0
                height: root._hasIcon ? OVSpacing.smallIconSize : 0
                aspectRatioMode: Qt.KeepAspectRatio
                iconFillColor: OVColours.black
                Layout.leftMargin: OVSpacing.getHorizontalProportion(1, Window.width)
                Layout.rightMargin: OVSpacing.getHorizontalProportion(1, Window.width)
                Layout.topMargin: OVSpacing.getVerticalProportion(1, Window.height)
                Layout.bottomMargin: OVSpacing.getVerticalProportion(1, Window.height)
            }

            Text {
                id: message
                objectName: "snackbarText"
                text: titleMeasure.text
                // Result texts may carry a file name: never read as markup.
                textFormat: Text.PlainText
                font: titleMeasure.font
                color: OVColours.black
                Layout.alignment: Qt.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: root.text
            }
        }
    }
}
