pragma Singleton
import QtQuick

QtObject {
    id: colours

    readonly property color primary: "#004893"
    readonly property color primaryDark: "#00418B"
    readonly property color primaryContrast: "#FFFFFF"
    // Lighter than primary, whatever the name says.
    readonly property color primaryDarkest: "#2663A3"
    readonly property color secondary: "#00AEEF"
    readonly property color secondaryContrast: white
    // Solid tints of primary on white: they sit under drop shadows, which would show through a translucent fill.
    readonly property color darkBackgroundBlue: blendColours(primary, white, opacity26Percent)
    readonly property color backgroundBlue: blendColours(primary, white, opacity13Percent)
    readonly property color paleBackgroundBlue: blendColours(primary, white, opacity5Percent)
    readonly property color midBackgroundBlue: blendColours(primary, white, opacity18Percent)
    readonly property color backgroundBlueContrast: black
    readonly property color action: "#0090DF"
    readonly property color actionContrast: "#FFFFFF"
    readonly property color action200: "#80C8EF"
    // The keyboard focus mark's two lines: any colour of the screens is at least 3:1 from one of
    // them (the two are 17:1 apart).
    readonly property color focusMarkDark: black
    readonly property color focusMarkLight: white
    readonly property color red: "#DD171B"
    readonly property color redContrast: "#FFFFFF"
    readonly property color green: "#5DA322"
    readonly property color greenContrast: "#FFFFFF"
    readonly property color orangeDark: "#FF7E17"
    readonly property color orange: "#FFCA00"
    readonly property color orangeContrast: black
    readonly property color black: "#001326"
    readonly property color white: "#FFFFFF"
    readonly property color background: "#FFFFFF"
    readonly property color primaryDisabledText: "#a9acad"
    readonly property color statusFault: "#ff0000"
    readonly property color statusActive: "#00ff00"
    readonly property color statusInactive: "white"
    readonly property color statusGuardOpen: "#FFAA77"
    readonly property color lowGraphValue: green
    readonly property color highGraphValue: orangeDark
    // What a modal dialog lays over the window beneath it.
    readonly property color modalDim: addOpacity(black, 0.22)

    readonly property real opacity90Percent: 0.9
    readonly property real opacity70Percent: 0.7
    readonly property real opacity65Percent: 0.65
    readonly property real opacity56Percent: 0.56
    readonly property real opacity50Percent: 0.5
    readonly property real opacity45Percent: 0.45
    readonly property real opacity32Percent: 0.32
    readonly property real opacity30Percent: 0.30
    readonly property real opacity29Percent: 0.29
    readonly property real opacity26Percent: 0.26
    readonly property real opacity20Percent: 0.20
    readonly property real opacity18Percent: 0.18
    readonly property real opacity15Percent: 0.15
    readonly property real opacity13Percent: 0.13
    readonly property real opacity11Point3Percent: 0.113
    readonly property real opacity10Percent: 0.1
    readonly property real opacity8Percent: 0.08
    readonly property real opacity5Percent: 0.05
    readonly property real opacity4Percent: 0.04

    // Typed parameters are not converted on this Qt: a colour given as text arrives as a string.
    // Opaque mix, channel by channel; the alphas of both arguments play no part.
    function blendColours(color1: color, color2: color, ratio: real): color {
        const c1 = typeof color1 === "string" ? Qt.color(color1) : color1
        const c2 = typeof color2 === "string" ? Qt.color(color2) : color2
        return Qt.rgba(c1.r * ratio + c2.r * (1 - ratio),
                       c1.g * ratio + c2.g * (1 - ratio),
                       c1.b * ratio + c2.b * (1 - ratio), 1)
    }

    // Replaces the alpha, never multiplies it.
    function addOpacity(colour: color, opacity: real): color {
        const c = typeof colour === "string" ? Qt.color(colour) : colour
        return Qt.rgba(c.r, c.g, c.b, opacity)
    }
}
