import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import QtQuick.Layouts
import OVConstants
import RERar

// Not a popup menu: the collapsible side panel of the main screen.
T.Container {
    id: menuRoot

    default property alias menuContent: content.children

    property string title: ""
    property bool isOpen: true
    // Status shown by the icon: "error", "warning", anything else is the default.
    property string state: "default"
    property bool displayOpenCloseButton: true
    property string iconSrc: OVIcons.tickCircle
    property color iconColor: OVColours.green
    property color backgroundColor: OVColours.primary
    property color backgroundColorContrast: OVColours.white
    property real openWidth: OVSpacing.getHorizontalProportion(OVSpacing.openMenuWidth, Window.width)
    property real closedWidth: OVSpacing.closedMenuWidth
    property real widthLessPadding: isOpen ? openWidth : closedWidth
    property alias titleHeight: titleContent.childrenRect.height

    readonly property real sideInset: OVSpacing.getHorizontalProportion(OVSpacing.verySmallMargin, Window.width)
    readonly property real rowGap: OVSpacing.getVerticalProportion(OVSpacing.smallMargin, Window.height)
    readonly property bool hasIconSource: iconSrc.length > 1

    width: widthLessPadding + 2 * sideInset

    leftPadding: sideInset
    rightPadding: sideInset
    topPadding: rowGap
    bottomPadding: OVSpacing.getVerticalProportion(OVSpacing.verySmallMargin, Window.height)

    Accessible.name: title

    background: Rectangle {
        color: menuRoot.backgroundColor
        radius: OVSpacing.menuRadius
    }

    contentItem: Column {
        id: contentColumn
        spacing: menuRoot.rowGap

        AdobeTextMetrics {
            id: titleFontMetrics
            text: menuRoot.title
            font.pixelSize: OVFonts.fontHeadingPointSize
            font.family: OVFonts.notoSansMedium.family
            font.weight: OVFonts.notoSansMedium.weight
            font.styleName: OVFonts.notoSansMedium.styleName
        }

        Component {
            id: menuIconDefault
            SvgImg {
                width: menuRoot.hasIconSource ? OVSpacing.smallIconSize : 0
                height: width
                implicitWidth: width
                implicitHeight: height
                source: menuRoot.hasIconSource ? menuRoot.iconSrc : ""
                iconFillColor: menuRoot.iconColor
                aspectRatioMode: Qt.KeepAspectRatio
            }
        }

        Component {
            id: menuIconError
            StatusCircle { iconColour: OVColours.red }
        }

        Component {
            id: menuIconWarning
            StatusCircle { iconColour: OVColours.orange }
        }

        GridLayout {
            id: titleContent
            objectName: "titleContent"
            width: contentColumn.width
            rows: menuRoot.isOpen ? 1 : 3
            columns: menuRoot.isOpen ? 3 : 1

            Loader {
                id: iconLoader
                objectName: "iconLoader"
                Layout.row: menuRoot.isOpen ? 0 : 1
                Layout.column: 0
                Layout.alignment: menuRoot.isOpen ? (Qt.AlignLeft | Qt.AlignVCenter) : Qt.AlignCenter
                sourceComponent: menuRoot.state === "error" ? menuIconError
                               : menuRoot.state === "warning" ? menuIconWarning
                               : menuIconDefault
            }

            Text {
                id: menuTitle
                objectName: "menuTitle"
                Layout.row: menuRoot.isOpen ? 0 : 2
                Layout.column: menuRoot.isOpen ? 1 : 0
                Layout.alignment: menuRoot.isOpen ? (Qt.AlignLeft | Qt.AlignVCenter) : Qt.AlignCenter
                Layout.preferredWidth: menuRoot.isOpen ? titleFontMetrics.width : contentColumn.width
                width: menuRoot.isOpen ? titleFontMetrics.width : contentColumn.width
                visible: menuRoot.isOpen
                text: menuRoot.title
                textFormat: Text.PlainText
                font: titleFontMetrics.font
                color: menuRoot.backgroundColorContrast
                horizontalAlignment: menuRoot.isOpen ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: menuRoot.isOpen ? Text.NoWrap : Text.WordWrap
                // A plain Text is not in the accessibility tree by itself.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            SvgImg {
                id: drawerIcon
                objectName: "drawerIcon"
                Layout.row: 0
                Layout.column: menuRoot.isOpen ? 2 : 0
                Layout.alignment: menuRoot.isOpen ? (Qt.AlignRight | Qt.AlignVCenter) : Qt.AlignCenter
                Layout.preferredWidth: width
                Layout.preferredHeight: height
                width: menuRoot.hasIconSource ? OVSpacing.verySmallIconSize : 0
                height: width
                visible: menuRoot.displayOpenCloseButton
                source: OVIcons.slideArrow
                iconFillColor: menuRoot.backgroundColorContrast
                aspectRatioMode: Qt.KeepAspectRatio
                rotation: menuRoot.isOpen ? 0 : 180

                MouseArea {
                    anchors.fill: parent
                    onClicked: menuRoot.isOpen = !menuRoot.isOpen
                }
            }
        }

        Item {
            id: content
            objectName: "contentArea"
            width: contentColumn.width
            height: contentColumn.height - titleContent.height - menuRoot.rowGap
        }
    }

    component StatusCircle: Rectangle {
        property color iconColour
        width: OVSpacing.smallIconSize
        height: OVSpacing.smallIconSize
        implicitWidth: width
        implicitHeight: height
        radius: width / 2
        color: OVColours.white

        SvgImg {
            x: OVSpacing.tinySpacing
            y: OVSpacing.tinySpacing
            width: OVSpacing.smallIconSize - 2 * OVSpacing.tinySpacing
            height: width
            source: OVIcons.warningTriangle
            iconFillColor: parent.iconColour
            aspectRatioMode: Qt.KeepAspectRatio
        }
    }
}
