import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar

// A scrolling column: the user's items on top, one row per fault of the model below.
// Passive (status rows) or interactive (fault tiles that ask for a simulated fault).
Flickable {
    id: scrollView

    default property alias topListContent: topList.children
    property var faultsModel
    property bool collapsedForm: false
    readonly property alias count: faultList.count
    property bool darkBackground: false

    readonly property real listSpacing: OVSpacing.getVerticalProportion(OVSpacing.listSpacing, Window.height)
    readonly property real interactiveListSpacing: OVSpacing.getVerticalProportion(OVSpacing.interactiveListSpacing,
                                                                                   Window.height)
    readonly property real rowSpacing: interactive ? interactiveListSpacing : listSpacing

    clip: true
    interactive: false
    implicitWidth: faultList.width
    contentWidth: contentColumn.width
    contentHeight: contentColumn.height

    ScrollBar.vertical: ScrollBar {
        id: verticalScrollBar
        objectName: "faultListScrollBar"
        // A passive list's bar stands in the margin beside its rows, clear of their texts.
        parent: scrollView.interactive ? scrollView : scrollView.parent
        x: scrollView.interactive ? scrollView.width - width
                                  : scrollView.x + scrollView.width - leftPadding + OVSpacing.thinBorderWidth
        y: scrollView.interactive ? 0 : scrollView.y
        height: scrollView.height
        hoverEnabled: true
        interactive: scrollView.interactive
        compact: true
        lightVersion: scrollView.darkBackground
        // In sight whenever rows are out of it: a row cut at the edge then reads as one that scrolls.
        appearOnlyOnHover: false
        viewWindowHovered: detectFlickableHover.containsMouse
    }

    MouseArea {
        id: detectFlickableHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        // The only way the wheel scrolls the list: a step of the bar per notch.
        onWheel: (wheel) => {
            if (wheel.angleDelta.y > 0)
                verticalScrollBar.decrease()
            else
                verticalScrollBar.increase()
            wheel.accepted = true
        }
    }

    ColumnLayout {
        id: contentColumn
        width: scrollView.width
        spacing: scrollView.rowSpacing

        ColumnLayout {
            id: topList
            objectName: "topList"
            Layout.fillWidth: true
            Layout.bottomMargin: contentColumn.spacing
            spacing: scrollView.listSpacing
        }

        ListView {
            id: faultList
            objectName: "faultList"

            Layout.fillWidth: true
            // As tall as all its rows: the outer view does the scrolling.
            Layout.preferredHeight: contentHeight
            height: contentHeight
            interactive: false
            spacing: scrollView.rowSpacing
            model: scrollView.faultsModel

            delegate: Loader {
                id: faultDelegateLoader

                required property var model
                required property int index

                width: faultList.width
                sourceComponent: scrollView.interactive ? faultListButtonDelegate : faultListStatusBarDelegate

                Component {
                    id: faultListStatusBarDelegate
                    StatusBar {
                        objectName: "faultStatusRow"
                        width: faultDelegateLoader.width
                        warningActive: faultDelegateLoader.model.active
                        showBorder: faultDelegateLoader.model.active
                        primaryText: faultDelegateLoader.model.name
                        normalStateIcon: OVIcons.tickCircle
                        warningStateIcon: OVIcons.warningCircle
                        squareForm: scrollView.collapsedForm
                        useProportionalSpacing: true
                    }
                }

                Component {
                    id: faultListButtonDelegate
                    FaultButton {
                        objectName: "faultTile"
                        width: faultDelegateLoader.width
                        enabled: scrollView.enabled
                        name: faultDelegateLoader.model.name
                        title: faultDelegateLoader.model.title
                        checked: faultDelegateLoader.model.active
                        // Every click on an enabled tile asks once; the tile lights when the pump confirms.
                        onClickedChanged: {
                            if (scrollView.enabled)
                                scrollView.faultsModel.enableFault(faultDelegateLoader.index)
                        }
                    }
                }
            }
        }
    }
}
