pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Window
import OVConstants
import RERar

// The main tab frame: a row of labels over a body that shows one page, drawn as one outline in
// which the active label opens into the body. As a tab bar: Tab reaches the active label, the
// arrow keys choose another.
Item {
    id: root

    default property alias contentItem: tabBody.children
    property list<string> tabTitles: []
    property int activeIndex: 0
    property bool border: true
    readonly property real radius: OVSpacing.tabRadius
    readonly property real borderWidth: border ? OVSpacing.borderWidth : 0
    property real tabBodyPadding: 0
    readonly property color borderColour: border ? OVColours.primary : "transparent"
    property color mainColour: OVColours.backgroundBlue
    property color secondColour: "transparent"
    property bool useGradient: true
    property real warningCircleDiameter: 6
    property color warningCircleColour: OVColours.red
    property var warningCircles: []
    property real tabHeightPaddingResponsive: OVSpacing.getVerticalProportion(OVSpacing.tabHeightPadding,
                                                                             Window.height)

    // Path pieces. Numbers enter the texts as the engine turns them into strings; a minus sign
    // before a length is literal text.
    readonly property string topLeftCorner: "a" + radius + "," + radius + " 0 0 1 " + radius + ",-" + radius
    readonly property string topRightCorner: "a" + radius + "," + radius + " 0 0 1 " + radius + "," + radius
    readonly property string bottomLeftCorner: "a" + radius + "," + radius + " 0 0 1 -" + radius + ",-" + radius
    readonly property string bottomRightCorner: "a" + radius + "," + radius + " 0 0 1 -" + radius + "," + radius
    readonly property string tabBodySideBetweenCorners: String(height - _rowHeight - 2 * radius - borderWidth / 2)
    readonly property string tabBodyWidthBetweenCorners: String(width - 2 * radius - borderWidth)
    readonly property string tabLabelHeight: String(_rowHeight - borderWidth / 2 - radius)

    readonly property string firstTabBodyBorder:
        "M" + (width - borderWidth / 2 - radius) + "," + _rowHeight
        + "\n    " + topRightCorner
        + "\n    v" + tabBodySideBetweenCorners
        + "\n    " + bottomRightCorner
        + "\n    h-" + tabBodyWidthBetweenCorners
        + "\n    " + bottomLeftCorner
        + "\n    v-" + tabBodySideBetweenCorners
        + "\n    v-" + radius
    readonly property string middleTabBodyBorder:
        "M" + (width - borderWidth / 2 - radius) + "," + _rowHeight
        + "\n    " + topRightCorner
        + "\n    v" + tabBodySideBetweenCorners
        + "\n    " + bottomRightCorner
        + "\n    h-" + tabBodyWidthBetweenCorners
        + "\n    " + bottomLeftCorner
        + "\n    v-" + tabBodySideBetweenCorners
        + "\n    " + topLeftCorner
    readonly property string lastTabBodyBorder:
        "M" + (width - borderWidth / 2) + "," + _rowHeight
        + "\n    v" + radius
        + "\n    v" + tabBodySideBetweenCorners
        + "\n    " + bottomRightCorner
        + "\n    h-" + tabBodyWidthBetweenCorners
        + "\n    " + bottomLeftCorner
        + "\n    v-" + tabBodySideBetweenCorners
        + "\n    " + topLeftCorner

    readonly property real _rowHeight: tabRow.height

    // The label takes the focus before its page is shown, so an entry open on the page it
    // leaves ends as any click elsewhere ends it.
    function chooseTab(index) {
        if (index < 0 || index >= tabTitles.length)
            return
        var label = tabButtonRepeater.itemAt(index)
        if (label)
            label.forceActiveFocus()
        activeIndex = index
    }

    // Only the outlines are multisampled, in layers of their own: the pages and the label texts
    // are drawn above them, so a live value on a page never redraws a multisampled texture. The
    // software scene graph antialiases paths itself and needs no layer.
    readonly property bool multisampledOutlines: GraphicsInfo.api !== GraphicsInfo.Software

    Shape {
        id: tabBodyBorder
        objectName: "tabBodyBorder"
        anchors.fill: parent
        antialiasing: true
        layer.enabled: root.multisampledOutlines
        layer.samples: 4

        ShapePath {
            strokeWidth: root.borderWidth
            strokeColor: root.borderColour
            strokeStyle: ShapePath.SolidLine
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: 0
                y2: root.height - root._rowHeight
                GradientStop {
                    position: 0.3
                    color: root.mainColour
                }
                GradientStop {
                    position: 0.9
                    color: root.useGradient ? root.secondColour : root.mainColour
                }
            }
            PathSvg {
                path: root.activeIndex === 0 ? root.firstTabBodyBorder
                      : root.activeIndex === root.tabTitles.length - 1 ? root.lastTabBodyBorder
                      : root.middleTabBodyBorder
            }
        }
    }

    AdobeTextMetrics {
        id: tabFontMeasure
        text: root.tabTitles.length > 0 ? root.tabTitles[0] : ""
        font.family: OVFonts.notoSansMedium.family
        font.weight: OVFonts.notoSansMedium.weight
        font.styleName: OVFonts.notoSansMedium.styleName
        font.pixelSize: OVFonts.fontHeadingPointSize
    }

    RowLayout {
        id: tabRow
        objectName: "tabRow"
        x: 0
        y: 0
        width: root.width
        height: tabFontMeasure.height + 2 * root.tabHeightPaddingResponsive
        spacing: 0

        Repeater {
            id: tabButtonRepeater
            model: root.tabTitles

            delegate: Rectangle {
                id: buttonRect
                objectName: "tabLabel" + index

                required property int index
                required property string modelData

                readonly property real _w: width
                readonly property real _b: root.borderWidth
                readonly property real _r: root.radius
                readonly property real _R: root._rowHeight
                readonly property bool _active: root.activeIndex === index

                readonly property string endTabLabelWidthBetweenCorners: String(_w - 2 * _r - _b / 2)
                readonly property string middleTabLabelWidthBetweenCorners: String(_w - 2 * _r)

                readonly property string firstTabActive:
                    "M" + (_b / 2) + "," + _R
                    + "\n    v-" + root.tabLabelHeight
                    + "\n    " + root.topLeftCorner
                    + "\n    h" + endTabLabelWidthBetweenCorners
                    + "\n    " + root.topRightCorner
                    + "\n    v" + root.tabLabelHeight
                readonly property string firstTabInactive:
                    "M" + (_b + _r) + "," + _R
                    + "\n    h" + (_w - _r - _b)
                readonly property string middleTabActive:
                    "M0," + _R
                    + "\n    v-" + root.tabLabelHeight
                    + "\n    " + root.topLeftCorner
                    + "\n    h" + middleTabLabelWidthBetweenCorners
                    + "\n    " + root.topRightCorner
                    + "\n    v" + root.tabLabelHeight
                readonly property string middleTabInactive:
                    "M0," + _R
                    + "\n    h" + _w
                readonly property string lastTabActive:
                    "M0," + _R
                    + "\n    v-" + root.tabLabelHeight
                    + "\n    " + root.topLeftCorner
                    + "\n    h" + endTabLabelWidthBetweenCorners
                    + "\n    " + root.topRightCorner
                    + "\n    v" + root.tabLabelHeight
                readonly property string lastTabInactive:
                    "M" + (_b / 2) + "," + _R
                    + "\n    h" + (_w - 1.5 * _b - _r)

                color: "transparent"
                activeFocusOnTab: buttonRect._active
                // The label holds the focus, so it is what a screen reader names.
                Accessible.role: Accessible.PageTab
                Accessible.name: buttonRect.modelData
                Accessible.selectable: true
                Accessible.selected: buttonRect._active
                Keys.onLeftPressed: root.chooseTab(buttonRect.index - 1)
                Keys.onRightPressed: root.chooseTab(buttonRect.index + 1)
                Layout.fillWidth: true
                // Equal preferred widths give equal labels; a wide title keeps its minimum.
                Layout.preferredWidth: tabRow.width / root.tabTitles.length
                Layout.minimumWidth: buttonText.implicitWidth + 2 * OVSpacing.tabHeightPadding
                implicitHeight: _R

                // The label's outlines in one layer, a stroke width larger on every side: strokes
                // on the label's edges reach half their width beyond it.
                Item {
                    readonly property real pad: OVSpacing.borderWidth
                    anchors.fill: parent
                    anchors.margins: -pad
                    layer.enabled: root.multisampledOutlines
                    layer.samples: 4

                    Item {
                        x: parent.pad
                        y: parent.pad
                        width: buttonRect.width
                        height: buttonRect.height

                        Shape {
                            id: dividerLine
                            objectName: "dividerLine"
                            property int index: buttonRect.index
                            anchors.fill: parent
                            antialiasing: true

                            ShapePath {
                                strokeWidth: OVSpacing.thinBorderWidth
                                strokeColor: OVColours.primary
                                strokeStyle: ShapePath.SolidLine
                                fillColor: "transparent"
                                PathSvg {
                                    // Only between two inactive labels.
                                    path: dividerLine.index > 0 && dividerLine.index !== root.activeIndex + 1
                                          && dividerLine.index !== root.activeIndex
                                          ? "M0," + root.tabHeightPaddingResponsive + " v" + tabFontMeasure.height
                                          : ""
                                }
                            }
                        }

                        Shape {
                            id: tabBorder
                            objectName: "tabBorder"
                            property int index: buttonRect.index
                            anchors.fill: parent
                            antialiasing: true

                            ShapePath {
                                strokeWidth: root.borderWidth
                                strokeColor: root.borderColour
                                strokeStyle: ShapePath.SolidLine
                                fillColor: root.mainColour
                                PathSvg {
                                    path: {
                                        const last = root.tabTitles.length - 1
                                        if (tabBorder.index === 0)
                                            return buttonRect._active ? buttonRect.firstTabActive : buttonRect.firstTabInactive
                                        if (tabBorder.index === last)
                                            return buttonRect._active ? buttonRect.lastTabActive : buttonRect.lastTabInactive
                                        return buttonRect._active ? buttonRect.middleTabActive : buttonRect.middleTabInactive
                                    }
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: warningDot
                    objectName: "warningDot"
                    readonly property real diameter: Math.min(
                        OVSpacing.getHorizontalProportion(root.warningCircleDiameter, Window.width),
                        OVSpacing.getVerticalProportion(root.warningCircleDiameter, Window.height))
                    visible: Array.isArray(root.warningCircles) && root.warningCircles.includes(buttonRect.index)
                    width: diameter
                    height: diameter
                    radius: diameter / 2
                    color: root.warningCircleColour
                    x: buttonRect.width - OVSpacing.verySmallMargin - diameter
                    y: OVSpacing.verySmallMargin
                }

                Text {
                    id: buttonText
                    objectName: "tabTitle"
                    anchors.centerIn: parent
                    text: buttonRect.modelData
                    textFormat: Text.PlainText
                    color: OVColours.primary
                    font.family: OVFonts.notoSansMedium.family
                    font.weight: OVFonts.notoSansMedium.weight
                    font.styleName: OVFonts.notoSansMedium.styleName
                    font.pixelSize: OVFonts.fontHeadingPointSize
                    // The tab itself is read with this title: once in the tree.
                    Accessible.ignored: true
                }

                FocusMark {
                    objectName: "focusRing"
                    target: buttonText
                    outset: OVSpacing.verySmallMargin
                    targetRadius: OVSpacing.tinyRadius - OVSpacing.verySmallMargin
                    shown: buttonRect.KeyboardFocus.shown
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.chooseTab(buttonRect.index)
                }
            }
        }
    }

    StackLayout {
        id: tabBody
        objectName: "tabBody"
        currentIndex: root.activeIndex
        anchors.fill: parent
        anchors.leftMargin: root.borderWidth + root.tabBodyPadding
        anchors.rightMargin: root.borderWidth + root.tabBodyPadding
        anchors.bottomMargin: root.borderWidth + root.tabBodyPadding
        anchors.topMargin: root._rowHeight + root.borderWidth / 2 + root.tabBodyPadding
    }
}
