import QtQuick
import QtQuick.Controls
import QtQuick.Window
import OVConstants
import RERar

// One IPv4 address in dotted-quad form; disabled it doubles as a read-only display.
TextField {
    id: ipTextBoxRoot

    // Octets of 0 to 255 without leading zeros: the network settings refuse "010", so the
    // field must not look valid with it. No keystroke is refused: a dropped one would join
    // what is around it into another address ("010.1.1.1" into "0.1.1.1"). The second branch
    // never completes (nobody types a NUL) and partly matches every text, so any text stays as
    // typed and only an address is acceptable.
    property var ipValidator: RegularExpressionValidator {
        regularExpression: /^(?:(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])|[^\x00]*\x00)$/
    }

    validator: ipValidator

    // Whether the pump has reported the address. Until then the box shows the dash, upright and
    // black as every value not known, and there is nothing to correct: told by the pump's
    // report, never by the text, which the user may have typed.
    required property bool known
    // The slot's title: the box's name for the accessibility tree.
    property string label: ""
    Accessible.name: label

    // Measured in italics whether enabled or not, so enabling the field does not resize it.
    implicitWidth: italicMeasure.width + 3 * OVSpacing.smallPadding
    implicitHeight: italicMeasure.height + 2 * OVSpacing.smallPadding

    font: enabled || !known ? regularMeasure.font : italicMeasure.font
    valueKnown: known

    AdobeTextMetrics {
        id: italicMeasure
        text: ipTextBoxRoot.text
        font.family: OVFonts.notoSansItalic.family
        font.weight: OVFonts.notoSansItalic.weight
        font.styleName: OVFonts.notoSansItalic.styleName
        font.pixelSize: OVFonts.fontPointSize
    }

    AdobeTextMetrics {
        id: regularMeasure
        text: ipTextBoxRoot.text
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontPointSize
    }

    background: Rectangle {
        objectName: "ipBackground"
        implicitWidth: ipTextBoxRoot.implicitWidth
        implicitHeight: ipTextBoxRoot.implicitHeight
        border.width: OVSpacing.smallBorderWidth
        border.color: OVColours.black
        color: ipTextBoxRoot.enabled ? OVColours.white : "transparent"
        radius: OVSpacing.tinyRadius
    }

    // The pump's address as the page shows it (the dash until reported). The box follows it
    // until the user types in it: a keystroke, a paste or a cut makes the text the user's, kept
    // through the pump's reports until the page gives the box back (followPump: Apply, Cancel,
    // the DHCP switch) or Escape takes every keystroke back. Focus, a click or a selection
    // leave it following the pump.
    property string pumpText: ""
    property bool typed: false
    text: pumpText

    function followPump() {
        typed = false
        text = pumpText
    }

    function followPumpWhenUndone() {
        if (typed && !canUndo)
            followPump()
    }

    onTextEdited: {
        typed = true
        text = text
    }
    onPumpTextChanged: {
        if (!typed)
            text = pumpText
    }
    // After the undo that ended it (Escape), whatever the order of its signals.
    onCanUndoChanged: Qt.callLater(followPumpWhenUndone)

    showsRefusal: known && !acceptableInput
    ToolTip.text: qsTr("Address should be in the form xxx.xxx.xxx.xxx where 'xxx' can be a 1-3 digit number")
}
