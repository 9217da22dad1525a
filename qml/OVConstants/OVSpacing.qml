pragma Singleton
import QtQuick

// Sizes in pixels for the 960 x 540 design window.
QtObject {
    readonly property int appMinWidth: 960
    readonly property int appMinHeight: 540

    // panel and component sizes
    readonly property real faultListWidth: 279
    readonly property real openMenuWidth: 206
    readonly property real closedMenuWidth: 79
    readonly property real chartTopBarHeight: 22
    readonly property real logButtonRowHeight: 85
    readonly property real pumpHeadSelectorWidth: 299
    readonly property real fixedSpeedPanelHeight: 93
    readonly property real inputFilterPanelWidth: 287
    readonly property real pumpLogPanelWidth: 377
    readonly property real buttonAndInputPxHeight: 32
    readonly property real filterSamplesTextBoxWidth: 94
    readonly property real subPanelWidth: 124
    readonly property real subPanelHeight: 69
    readonly property real chartAnalogInputPanelHeight: 156
    readonly property real dialogWidth: 377
    readonly property real dialogHeight: 176
    readonly property real ipTextBoxWidth: 243

    // scroll bars and slider
    readonly property real scrollBarDefaultWidth: 10
    readonly property real scrollBarThinWidth: 4
    readonly property real interactiveScrollBarPadding: 1
    readonly property real passiveScrollBarPadding: 2
    readonly property real sliderBarHeight: 4

    // paddings
    readonly property real tinyPadding: 7
    readonly property real smallPadding: 7
    readonly property real padding: 12
    readonly property real largePadding: 29
    readonly property real quantityInputHeightPadding: 9
    readonly property real tabHeightPadding: 5
    readonly property real subTabHeightPadding: 14
    readonly property real warningBannerPadding: 14
    readonly property real iconToTextSpace: 6.5
    readonly property real indicatorMargin: 8

    // margins: the names do not rank the values
    readonly property real tinyMargin: 5
    readonly property real verySmallMargin: 6
    readonly property real smallMargin: 16
    readonly property real margin: 8
    readonly property real mediumMargin: 12
    readonly property real largeMargin: 12
    readonly property real veryLargeMargin: 8
    readonly property real panelMargin: 12
    readonly property real inset: 5

    // spacings
    readonly property real tinySpacing: 4
    readonly property real listSpacing: 2
    readonly property real interactiveListSpacing: 4
    readonly property real secondaryTabButtonSpacing: 3
    readonly property real componentSpacing: 6
    readonly property real chartSpacing: 8
    readonly property real panelSpacing: 8
    readonly property real smallSpacing: 9
    readonly property real modalSmallSpacing: 11
    readonly property real largeSpacing: 12
    readonly property real spacing: 20
    readonly property real sliderComboSpacing: 21
    readonly property real celerationSpacing: 30

    // line widths
    readonly property real smallBorderWidth: 1
    readonly property real thinBorderWidth: 1
    readonly property real underlineWidth: 1
    readonly property real borderWidth: 2
    readonly property real chartThinLinesWidth: 1
    readonly property real chartLinesWidth: 2
    readonly property real chartMainPlotLineWidthPx: 3
    // The keyboard focus mark at the smallest window: its dark line, and the light line between it
    // and the outline it surrounds.
    readonly property real focusMarkWidth: 2
    readonly property real focusMarkGap: 1

    // How much a window of that size is larger than the smallest design: the focus mark grows by
    // it (a size of 0, an item not yet in a window, counts as the smallest).
    function focusMarkScale(windowWidth: real, windowHeight: real): real {
        return Math.max(1, Math.min(windowWidth / appMinWidth, windowHeight / appMinHeight))
    }

    // The room the focus mark takes outside the outline it surrounds: what a list that clips
    // leaves round its rows.
    function focusMarkRoom(windowWidth: real, windowHeight: real): real {
        var scale = focusMarkScale(windowWidth, windowHeight)
        return Math.round(focusMarkWidth * scale) + Math.round(focusMarkGap * scale)
    }

    // icon and mark sizes
    readonly property real buttonIconSize: 12
    readonly property real tinyIconSize: 14
    readonly property real verySmallIconSize: 16
    readonly property real smallIconSize: 20
    readonly property real subTabIconSize: 20
    readonly property real faultButtonIconSize: 24
    readonly property real dialogIconSize: 30
    readonly property real regularIconSize: 32
    readonly property real largeIconSize: 52
    readonly property real pumpHeadIconSize: 100
    readonly property real tabIndicatorDiameter: 6
    readonly property real pumpHeadSelectorDimensions: 12

    // corner radii
    readonly property real sliderBarRadius: 2
    readonly property real tinyRadius: 3
    readonly property real smallRadius: 4
    readonly property real tabRadius: 4
    readonly property real menuRadius: 5
    readonly property real chartMarkerRadius: 5
    readonly property real subPanelRadius: 8
    readonly property real faultButtonRadius: 8
    readonly property real sliderComboRadius: 9
    readonly property real mediumRadius: 10
    readonly property real scrollBarRadius: 12
    readonly property real largeRadius: 26

    // start-up screen and logos
    readonly property real connectingAnimationWidth: 431
    readonly property real widthConnectingSocket: 32
    readonly property real widthConnectingPlug: 39
    readonly property real heightConnectingLogos: 14
    readonly property real connectingAnimationDuration: 800 // milliseconds
    readonly property real connectingLogoLgIconWidth: 131
    readonly property real connectingLogoLgIconHeight: 55
    readonly property real connectingLogoMdIconFullSizeWidth: 60
    readonly property real connectingLogoMdIconFullSizeHeight: 14
    readonly property real connectingLogoMdIconSmallWidth: 60
    readonly property real connectingLogoMdIconSmallHeight: 14
    readonly property real ovLogoIconWidth: 146
    readonly property real ovLogoIconHeight: 54
    readonly property real startUpLozengeWidth: 230
    readonly property real startUpLozengeHeight: 54
    readonly property real startUpLozengeRadius: 33

    // reference sizes and derived values, kept as exact quotients
    readonly property real originalDesignWidth: 960
    readonly property real originalDesignHeight: 540
    readonly property real overlayHorizontalMarginFactor: 97 / originalDesignWidth
    readonly property real overlayVerticalMarginFactor: 103 / originalDesignHeight
    readonly property real factorMarkerEnlarges: 7.0 / 4.0
    // The socket and the plug each travel this far; at the end they overlap by a third of the socket.
    readonly property real distanceConnectingAnimation:
        (connectingAnimationWidth - widthConnectingSocket - widthConnectingPlug + widthConnectingSocket / 3) / 2

    // A design value grows with the window only once the window is larger than the design size.
    function getHorizontalProportion(valueAtMedDesign: real, windowWidth: int): real {
        if (windowWidth > appMinWidth)
            return (valueAtMedDesign / appMinWidth) * windowWidth
        return valueAtMedDesign
    }

    function getVerticalProportion(valueAtMedDesign: real, windowHeight: int): real {
        if (windowHeight > appMinHeight)
            return (valueAtMedDesign / appMinHeight) * windowHeight
        return valueAtMedDesign
    }
}
