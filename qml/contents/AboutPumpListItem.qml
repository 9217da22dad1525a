import QtQuick
import OVConstants

// A status row for lists on a light ground: small black bullet, black texts and dots.
StatusBar {
    spacing: 0
    squareForm: false
    iconSize: 10
    normalStateIcon: OVIcons.circle
    backgroundColour: "transparent"
    backgroundContrastColour: OVColours.black
    okColour: OVColours.black
}
