import QtQuick
import QtQuick.Layouts
import OVConstants

// Why an edit is not offered yet: a value it would send or be bound by has not been reported.
// One look on every page.
Text {
    Layout.alignment: Qt.AlignVCenter
    textFormat: Text.PlainText
    font.family: OVFonts.notoSansRegular.family
    font.weight: OVFonts.notoSansRegular.weight
    font.styleName: OVFonts.notoSansRegular.styleName
    font.pixelSize: OVFonts.fontPointSize
    color: OVColours.black
    text: qsTr("Waiting for the pump's values")
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
