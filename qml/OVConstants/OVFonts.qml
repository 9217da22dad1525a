pragma Singleton
import QtQuick

// The Noto Sans faces ship in the resources, so text measures the same on every machine.
Item {
    readonly property font notoSansBlack: notoSansBlackLoader.font
    readonly property font notoSansBlackItalic: notoSansBlackItalicLoader.font
    readonly property font notoSansBold: notoSansBoldLoader.font
    readonly property font notoSansBoldItalic: notoSansBoldItalicLoader.font
    readonly property font notoSansExtraBold: notoSansExtraBoldLoader.font
    readonly property font notoSansExtraBoldItalic: notoSansExtraBoldItalicLoader.font
    readonly property font notoSansExtraLight: notoSansExtraLightLoader.font
    readonly property font notoSansExtraLightItalic: notoSansExtraLightItalicLoader.font
    readonly property font notoSansItalic: notoSansItalicLoader.font
    readonly property font notoSansLight: notoSansLightLoader.font
    readonly property font notoSansLightItalic: notoSansLightItalicLoader.font
    readonly property font notoSansMedium: notoSansMediumLoader.font
    readonly property font notoSansMediumItalic: notoSansMediumItalicLoader.font
    readonly property font notoSansRegular: notoSansRegularLoader.font
    readonly property font notoSansSemiBold: notoSansSemiBoldLoader.font
    readonly property font notoSansSemiBoldItalic: notoSansSemiBoldItalicLoader.font
    readonly property font notoSansThin: notoSansThinLoader.font
    readonly property font notoSansThinItalic: notoSansThinItalicLoader.font

    // Pixel sizes, whatever the names say.
    readonly property real fontConnectedMessagePointSize: 12
    readonly property real fontPointSize: 12
    readonly property real fontFaultButton: 12
    readonly property real fontChartPointSize: 12
    readonly property real fontChartLesserPointSize: 12
    readonly property real fontHintPointSize: 12
    readonly property real fontSmallHeadingSize: 12
    readonly property real fontHeading2PointSize: 14
    readonly property real fontHeadingPointSize: 16

    FontLoader {
        id: notoSansBlackLoader
        source: "qrc:Noto_Sans/NotoSans-Black.ttf"
    }

    FontLoader {
        id: notoSansBlackItalicLoader
        source: "qrc:Noto_Sans/NotoSans-BlackItalic.ttf"
    }

    FontLoader {
        id: notoSansBoldLoader
        source: "qrc:Noto_Sans/NotoSans-Bold.ttf"
    }

    FontLoader {
        id: notoSansBoldItalicLoader
        source: "qrc:Noto_Sans/NotoSans-BoldItalic.ttf"
    }

    FontLoader {
        id: notoSansExtraBoldLoader
        source: "qrc:Noto_Sans/NotoSans-ExtraBold.ttf"
    }

    FontLoader {
        id: notoSansExtraBoldItalicLoader
        source: "qrc:Noto_Sans/NotoSans-ExtraBoldItalic.ttf"
    }

    FontLoader {
        id: notoSansExtraLightLoader
        source: "qrc:Noto_Sans/NotoSans-ExtraLight.ttf"
    }

    FontLoader {
        id: notoSansExtraLightItalicLoader
        source: "qrc:Noto_Sans/NotoSans-ExtraLightItalic.ttf"
    }

    FontLoader {
        id: notoSansItalicLoader
        source: "qrc:Noto_Sans/NotoSans-Italic.ttf"
    }

    FontLoader {
        id: notoSansLightLoader
        source: "qrc:Noto_Sans/NotoSans-Light.ttf"
    }

    FontLoader {
        id: notoSansLightItalicLoader
        source: "qrc:Noto_Sans/NotoSans-LightItalic.ttf"
    }

    FontLoader {
        id: notoSansMediumLoader
        source: "qrc:Noto_Sans/NotoSans-Medium.ttf"
    }

    FontLoader {
        id: notoSansMediumItalicLoader
        source: "qrc:Noto_Sans/NotoSans-MediumItalic.ttf"
    }

    FontLoader {
        id: notoSansRegularLoader
        source: "qrc:Noto_Sans/NotoSans-Regular.ttf"
    }

    FontLoader {
        id: notoSansSemiBoldLoader
        source: "qrc:Noto_Sans/NotoSans-SemiBold.ttf"
    }

    FontLoader {
        id: notoSansSemiBoldItalicLoader
        source: "qrc:Noto_Sans/NotoSans-SemiBoldItalic.ttf"
    }

    FontLoader {
        id: notoSansThinLoader
        source: "qrc:Noto_Sans/NotoSans-Thin.ttf"
    }

    FontLoader {
        id: notoSansThinItalicLoader
        source: "qrc:Noto_Sans/NotoSans-ThinItalic.ttf"
    }
}
