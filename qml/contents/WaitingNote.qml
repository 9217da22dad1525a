import QtQuick
import QtQuick.Layouts
import OVConstants
import cpp.SetOutcome 1.0

// Why an edit is not offered yet: a value it would send or be bound by has not been reported,
// or (notRead) the page asked for it and gave up. One look on every page.
Text {
    property bool notRead: false
    // Of the reads given up, the last one was refused.
    property bool refused: false

    Layout.alignment: Qt.AlignVCenter
    textFormat: Text.PlainText
    font.family: OVFonts.notoSansRegular.family
    font.weight: OVFonts.notoSansRegular.weight
    font.styleName: OVFonts.notoSansRegular.styleName
    font.pixelSize: OVFonts.fontPointSize
    color: OVColours.black
    text: !notRead ? qsTr("Waiting for the pump's values")
                   : Outcome.text(Outcome.valuesRead, refused ? SetOutcome.Refused : SetOutcome.TimedOut)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
