import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import QtQuick.Layouts
import OVConstants
import RERar

T.TabButton {
    id: tabButtonRoot

    property bool showIndicator: false
    property color indicatorColor: OVColours.green
    property string iconSrc: ""
    property real contentWidth: (iconSrc !== "" ? OVSpacing.subTabIconSize + OVSpacing.secondaryTabButtonSpacing : 0)
                                + labelFontMetrics.width
    property real tabContentWidth: buttonRow.iconWidth + buttonRow.horizontalSpacing + labelFontMetrics.width
                                   + 2 * buttonRow.horizontalSpacing

    implicitWidth: tabContentWidth + 2 * (leftInset + rightInset) + leftPadding + rightPadding
    // Named by its label whenever a screen reader starts (see Button).
    Accessible.name: text
    implicitHeight: buttonText.implicitHeight + topPadding + bottomPadding
    // Over its neighbours while its ring shows: the ring reaches past the gap between two tabs,
    // and the next tab would cover its side. Never 0: the bar's list raises a tab made at 0 to 1,
    // level with a ringed one.
    z: KeyboardFocus.shown ? 2 : 1

    topInset: OVSpacing.secondaryTabButtonSpacing
    bottomInset: checked ? 0 : 2 * OVSpacing.secondaryTabButtonSpacing
    leftInset: OVSpacing.secondaryTabButtonSpacing / 2
    rightInset: OVSpacing.secondaryTabButtonSpacing / 2

    // Independent of checked, so the content stays put when a tab is chosen.
    topPadding: OVSpacing.getVerticalProportion(OVSpacing.componentSpacing + topInset, Window.height)
    bottomPadding: OVSpacing.getVerticalProportion(OVSpacing.componentSpacing + 2 * OVSpacing.secondaryTabButtonSpacing,
                                                   Window.height)
    leftPadding: OVSpacing.getHorizontalProportion(OVSpacing.secondaryTabButtonSpacing + leftInset, Window.width)
    rightPadding: OVSpacing.getHorizontalProportion(OVSpacing.secondaryTabButtonSpacing + rightInset, Window.width)

    readonly property color pillColour: checked ? OVColours.white
                                      : hovered ? OVColours.primary
                                      : OVColours.darkBackgroundBlue
    readonly property color labelColour: checked ? OVColours.primary
                                       : hovered ? OVColours.white
                                       : OVColours.primary

    AdobeTextMetrics {
        id: labelFontMetrics
        text: tabButtonRoot.text
        font.pixelSize: OVFonts.fontHeading2PointSize
        font.family: OVFonts.notoSansSemiBold.family
        font.weight: OVFonts.notoSansSemiBold.weight
        font.styleName: OVFonts.notoSansSemiBold.styleName
    }

    contentItem: RowLayout {
        id: buttonRow

        property int iconWidth: tabButtonRoot.iconSrc !== "" ? OVSpacing.subTabIconSize : 0
        property int horizontalSpacing: Math.floor(
            OVSpacing.getHorizontalProportion(OVSpacing.secondaryTabButtonSpacing, tabButtonRoot.Window.width))

        spacing: horizontalSpacing

        SvgImg {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            width: buttonRow.iconWidth
            height: tabButtonRoot.iconSrc !== "" ? OVSpacing.subTabIconSize : 0
            source: tabButtonRoot.iconSrc
            aspectRatioMode: Qt.KeepAspectRatio
            iconFillColor: tabButtonRoot.labelColour
        }

        Text {
            id: buttonText
            Layout.preferredWidth: (tabButtonRoot.background ? tabButtonRoot.background.width : 0)
                                   - 3 * buttonRow.horizontalSpacing - buttonRow.iconWidth
            font: labelFontMetrics.font
            text: tabButtonRoot.text
            textFormat: Text.PlainText
            color: tabButtonRoot.labelColour
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
        }
    }

    FocusMark {
        target: tabButtonRoot.background
        targetRadius: OVSpacing.tabRadius
        shown: tabButtonRoot.KeyboardFocus.shown
    }

    background: Rectangle {
        color: "transparent"

        Rectangle {
            objectName: "pill"
            anchors.fill: parent
            radius: OVSpacing.tabRadius
            color: tabButtonRoot.pillColour
        }

        Rectangle {
            objectName: "statusDot"
            readonly property real diameter: Math.min(
                OVSpacing.getHorizontalProportion(OVSpacing.tabIndicatorDiameter, tabButtonRoot.Window.width),
                OVSpacing.getVerticalProportion(OVSpacing.tabIndicatorDiameter, tabButtonRoot.Window.height))
            x: tabButtonRoot.width - OVSpacing.indicatorMargin - tabButtonRoot.leftPadding - tabButtonRoot.rightInset
            y: OVSpacing.indicatorMargin
            width: diameter
            height: diameter
            radius: diameter / 2
            color: tabButtonRoot.indicatorColor
            visible: tabButtonRoot.showIndicator
        }
    }
}
