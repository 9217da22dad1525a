import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import "links.js" as Links

// One status row: icon, name, dotted leader and value; or, in the square form,
// the icon above the value.
Rectangle {
    id: faultRect

    property bool isError: true
    property bool warningActive: false
    property bool squareForm: false
    // Kept for the users that set it; the rows are sized without it.
    property real spacing: OVSpacing.tabHeightPadding
    property string normalStateIcon: ""
    property string warningStateIcon: ""
    property bool showBorder: false
    property string primaryText: ""
    property string secondaryText: ""
    // Plain unless a user asks for styled text: values from the pump are data, not markup.
    property alias secondaryTextFormat: secondaryTextBox.textFormat
    property real iconSize: OVSpacing.verySmallIconSize
    property bool useProportionalSpacing: false
    property real verticalMargin: OVSpacing.tinyMargin
    property real horizontalMargin: OVSpacing.tinyMargin
    property color backgroundColour: OVColours.primaryDark
    property color backgroundContrastColour: OVColours.primaryContrast
    property color warningColour: isError ? OVColours.red : OVColours.orange
    property color warningContrastColour: OVColours.orangeContrast
    property color okColour: OVColours.green
    property color iconColour
    property color primaryTextColour
    property color secondaryTextColour
    property color borderActiveColour
    property color dottedLineColour
    property color backgroundActiveColour

    color: backgroundActiveColour
    radius: OVSpacing.tinyRadius
    border.width: showBorder ? OVSpacing.borderWidth : 0
    border.color: borderActiveColour
    implicitHeight: Math.max(faultLayout.height, primaryTextBox.contentHeight, secondaryTextBox.contentHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: secondaryText === "" ? primaryText : primaryText + ": " + Known.said(secondaryTextBox.plainText)

    states: [
        State {
            name: "warningThin"
            when: faultRect.warningActive && faultRect.squareForm
            PropertyChanges {
                target: faultRect
                iconColour: faultRect.warningColour
                primaryTextColour: faultRect.warningColour
                secondaryTextColour: faultRect.warningColour
                borderActiveColour: faultRect.warningColour
                dottedLineColour: faultRect.warningColour
                backgroundActiveColour: faultRect.backgroundColour
            }
        },
        State {
            name: "defaultThin"
            when: !faultRect.warningActive && faultRect.squareForm
            PropertyChanges {
                target: faultRect
                iconColour: faultRect.okColour
                primaryTextColour: faultRect.backgroundContrastColour
                secondaryTextColour: faultRect.backgroundContrastColour
                borderActiveColour: faultRect.backgroundContrastColour
                dottedLineColour: faultRect.backgroundContrastColour
                backgroundActiveColour: faultRect.backgroundColour
            }
        },
        State {
            name: "warning"
            when: faultRect.warningActive && !faultRect.squareForm
            PropertyChanges {
                target: faultRect
                iconColour: faultRect.warningColour
                primaryTextColour: faultRect.backgroundContrastColour
                secondaryTextColour: faultRect.backgroundContrastColour
                borderActiveColour: faultRect.backgroundContrastColour
                dottedLineColour: faultRect.backgroundContrastColour
                backgroundActiveColour: faultRect.backgroundColour
            }
        },
        State {
            name: "default"
            when: !faultRect.warningActive && !faultRect.squareForm
            PropertyChanges {
                target: faultRect
                iconColour: faultRect.okColour
                primaryTextColour: faultRect.backgroundContrastColour
                secondaryTextColour: faultRect.backgroundContrastColour
                borderActiveColour: faultRect.backgroundContrastColour
                dottedLineColour: faultRect.backgroundContrastColour
                backgroundActiveColour: faultRect.backgroundColour
            }
        }
    ]

    AdobeTextMetrics {
        id: primaryTextMeasure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontChartPointSize
        text: faultRect.primaryText
    }

    AdobeTextMetrics {
        id: secondaryTextMeasure
        font.family: OVFonts.notoSansBold.family
        font.weight: OVFonts.notoSansBold.weight
        font.styleName: OVFonts.notoSansBold.styleName
        font.pixelSize: OVFonts.fontChartPointSize
        text: faultRect.secondaryText
    }

    Rectangle {
        id: iconBackground
        width: faultRect.iconSize + 2 * faultRect.horizontalMargin
        height: faultRect.height
        radius: OVSpacing.tinyRadius
        color: !faultRect.squareForm && faultRect.warningActive ? OVColours.white : "transparent"
    }

    GridLayout {
        id: faultLayout
        objectName: "faultLayout"
        width: faultRect.width
        rows: faultRect.squareForm ? 2 : 1
        columns: faultRect.squareForm ? 1 : 4
        rowSpacing: OVSpacing.smallSpacing
        columnSpacing: 0

        SvgImg {
            id: icon
            objectName: "statusIcon"
            width: faultRect.iconSize
            height: faultRect.iconSize
            Layout.preferredWidth: faultRect.iconSize
            Layout.preferredHeight: faultRect.iconSize
            source: !faultRect.squareForm && faultRect.warningActive ? faultRect.warningStateIcon
                                                                       : faultRect.normalStateIcon
            iconFillColor: faultRect.iconColour
            Layout.leftMargin: faultRect.squareForm ? 0 : faultRect.horizontalMargin
            Layout.rightMargin: faultRect.squareForm ? 0 : faultRect.horizontalMargin
            Layout.bottomMargin: faultRect.squareForm ? 0 : faultRect.horizontalMargin
            Layout.topMargin: faultRect.verticalMargin
            Layout.alignment: faultRect.squareForm ? Qt.AlignHCenter : (Qt.AlignLeft | Qt.AlignVCenter)
        }

        Text {
            id: primaryTextBox
            objectName: "primaryTextBox"

            property int availablePrimaryTextSpace: faultRect.width - iconBackground.width - 2 * faultRect.horizontalMargin
            property bool needToWrap: !faultRect.squareForm && faultRect.secondaryText === ""
                                      && primaryTextMeasure.width > availablePrimaryTextSpace

            visible: !faultRect.squareForm
            text: faultRect.primaryText
            textFormat: Text.PlainText
            font: primaryTextMeasure.font
            color: faultRect.primaryTextColour
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: needToWrap ? Text.Wrap : Text.NoWrap
            lineHeightMode: needToWrap ? Text.FixedHeight : Text.ProportionalHeight
            lineHeight: needToWrap ? 14 : 1.0
            Layout.preferredWidth: needToWrap ? availablePrimaryTextSpace : primaryTextMeasure.width
            // A wrapped name takes all its lines, so the row grows with it.
            Layout.preferredHeight: needToWrap ? Math.max(primaryTextMeasure.height, contentHeight)
                                               : primaryTextMeasure.height
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: faultRect.horizontalMargin
            Layout.rightMargin: faultRect.horizontalMargin
            Layout.topMargin: faultRect.verticalMargin
            Layout.bottomMargin: faultRect.verticalMargin
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            id: dottedLine
            visible: !faultRect.squareForm
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: visible ? dottedLineLayout.dotSize : 0
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: faultRect.horizontalMargin
            Layout.rightMargin: faultRect.horizontalMargin
            Layout.topMargin: faultRect.verticalMargin
            Layout.bottomMargin: faultRect.verticalMargin

            Canvas {
                id: dottedLineLayout
                objectName: "dottedLine"
                readonly property int dotSize: 2
                readonly property color lineColour: faultRect.dottedLineColour

                width: dottedLine.width
                height: dottedLine.height
                visible: dottedLine.visible && secondaryTextBox.visible

                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onLineColourChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = dotSize / 2
                    ctx.setLineDash([dotSize, dotSize])
                    ctx.strokeStyle = lineColour
                    ctx.beginPath()
                    ctx.moveTo(0, height / 2)
                    ctx.lineTo(width, height / 2)
                    ctx.stroke()
                }
            }
        }

        Text {
            id: secondaryTextBox
            objectName: "secondaryTextBox"

            property int statusBarTotalWidth: faultRect.width
            property int iconWidthAndSpace: faultRect.iconSize + 2 * faultRect.horizontalMargin
            property int primaryTextWidthAndSpace: primaryTextMeasure.width + 2 * faultRect.horizontalMargin
            property int minDottedLineWidthAndSpace: dottedLineLayout.dotSize * 2 * 3 + 2 * faultRect.horizontalMargin
            property int secondaryTextMargins: 2 * faultRect.horizontalMargin
            property int maxSecondTextWidthLinear: statusBarTotalWidth - iconWidthAndSpace - primaryTextWidthAndSpace
                                                   - minDottedLineWidthAndSpace - secondaryTextMargins
            property bool textIsStyled: textFormat === Text.StyledText
            property bool wrapNeeded: !textIsStyled
                                      && (faultRect.squareForm || maxSecondTextWidthLinear < secondaryTextMeasure.width)
            property int preferredWrapWidth: faultRect.squareForm ? statusBarTotalWidth
                                           : textIsStyled ? contentWidth
                                           : wrapNeeded ? maxSecondTextWidthLinear
                                           : secondaryTextMeasure.width
            // What a screen reader says: the words of a link, not its markup.
            readonly property string plainText: textIsStyled ? faultRect.secondaryText.replace(/<[^>]*>/g, "")
                                                             : faultRect.secondaryText

            visible: faultRect.secondaryText !== ""
            text: faultRect.secondaryText
            textFormat: Text.PlainText
            font: secondaryTextMeasure.font
            color: faultRect.secondaryTextColour
            linkColor: OVColours.action
            horizontalAlignment: faultRect.squareForm ? Text.AlignHCenter : Text.AlignRight
            verticalAlignment: faultRect.squareForm ? Text.AlignBottom : Text.AlignVCenter
            wrapMode: wrapNeeded ? Text.Wrap : Text.NoWrap
            Layout.preferredWidth: contentWidth
            Layout.minimumWidth: wrapNeeded && preferredWrapWidth >= 0 ? preferredWrapWidth : -1
            Layout.maximumWidth: wrapNeeded && preferredWrapWidth >= 0 ? preferredWrapWidth : -1
            Layout.alignment: faultRect.squareForm ? Qt.AlignCenter : (Qt.AlignRight | Qt.AlignVCenter)
            Layout.topMargin: faultRect.squareForm ? 0 : faultRect.verticalMargin
            Layout.bottomMargin: faultRect.squareForm ? 0 : faultRect.verticalMargin
            Layout.leftMargin: faultRect.squareForm ? 0 : faultRect.horizontalMargin
            Layout.rightMargin: faultRect.squareForm ? faultRect.horizontalMargin
                                                     : OVSpacing.getHorizontalProportion(OVSpacing.verySmallMargin,
                                                                                         faultRect.Window.width)
            // A link says what it opens: its row's name with its words.
            Accessible.role: activeFocusOnTab ? Accessible.Link : Accessible.StaticText
            Accessible.name: activeFocusOnTab && faultRect.primaryText !== "" ? faultRect.primaryText + ": " + plainText
                                                                                : Known.said(plainText)

            onLinkActivated: (link) => Links.openKnown(link)
            // A link is a Tab stop that the keys open.
            activeFocusOnTab: textIsStyled && Links.firstAddress(faultRect.secondaryText) !== ""
            Keys.onPressed: (event) => { event.accepted = activeFocusOnTab && Links.openByKey(event, text) }

            FocusMark {
                shown: secondaryTextBox.KeyboardFocus.shown
            }
        }
    }
}
