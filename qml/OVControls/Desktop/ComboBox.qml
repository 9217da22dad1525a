pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import OVConstants
import RERar

T.ComboBox {
    id: comboBoxRoot

    property string itemSelectedText: ""
    property int itemSelectedIndex: 0
    property double indicatorIconOpacity: 1
    property double indicatorIconRotation: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: padding + (!mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)

    state: "default"

    delegate: ItemDelegate {
        id: row

        required property int index
        required property var model
        readonly property var modelData: model.modelData

        // The same text the box shows when this item is current; a missing member reads empty.
        readonly property string rowText: {
            let value
            if (!comboBoxRoot.textRole)
                value = row.modelData
            else if (Array.isArray(comboBoxRoot.model))
                value = row.modelData ? row.modelData[comboBoxRoot.textRole] : undefined
            else
                value = row.model[comboBoxRoot.textRole]
            return value === undefined || value === null ? "" : String(value)
        }

        width: ListView.view ? ListView.view.width : implicitWidth
        text: rowText
        checked: rowText === comboBoxRoot.itemSelectedText || index === comboBoxRoot.itemSelectedIndex
        highlighted: comboBoxRoot.highlightedIndex === index
        hoverEnabled: comboBoxRoot.hoverEnabled
        palette.text: OVColours.black
        palette.highlightedText: OVColours.black
    }

    indicator: SvgImg {
        // Lies over the end of the content area, so it is drawn above an editable field.
        z: 1
        x: comboBoxRoot.mirrored ? comboBoxRoot.leftPadding : comboBoxRoot.width - width - comboBoxRoot.rightPadding
        y: comboBoxRoot.topPadding + (comboBoxRoot.availableHeight - height) / 2
        width: 18
        height: 18
        implicitWidth: 18
        implicitHeight: 18
        source: OVIcons.chevronDown
        aspectRatioMode: Qt.KeepAspectRatio
        iconFillColor: OVColours.black
        rotation: comboBoxRoot.indicatorIconRotation
        svgOpacity: comboBoxRoot.indicatorIconOpacity
    }

    contentItem: T.TextField {
        leftPadding: !comboBoxRoot.mirrored ? 12 : comboBoxRoot.editable && activeFocus ? 3 : 1
        rightPadding: comboBoxRoot.mirrored ? 12 : comboBoxRoot.editable && activeFocus ? 3 : 1
        topPadding: 6 - comboBoxRoot.padding
        bottomPadding: 6 - comboBoxRoot.padding

        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontPointSize

        text: comboBoxRoot.editable ? comboBoxRoot.editText : comboBoxRoot.displayText

        enabled: comboBoxRoot.editable
        autoScroll: comboBoxRoot.editable
        readOnly: comboBoxRoot.down
        inputMethodHints: comboBoxRoot.inputMethodHints
        validator: comboBoxRoot.validator
        selectByMouse: comboBoxRoot.selectTextByMouse

        color: OVColours.black
        selectionColor: OVColours.black
        selectedTextColor: OVColours.black
        verticalAlignment: Text.AlignVCenter

        background: Rectangle {
            visible: comboBoxRoot.enabled && comboBoxRoot.editable && !comboBoxRoot.flat
            color: OVColours.white
            border.width: OVSpacing.smallBorderWidth
            border.color: OVColours.black
        }
    }

    FocusMark {
        target: comboBoxRoot.background
        targetRadius: OVSpacing.tinyRadius
        shown: comboBoxRoot.KeyboardFocus.shown
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        Box {
            anchors.fill: parent
            visible: !comboBoxRoot.flat || comboBoxRoot.down
            color: OVColours.white
            borderColor: OVColours.black
            borderWidth: OVSpacing.smallBorderWidth
            radius: OVSpacing.tinyRadius
            roundedCornerTopLeft: true
            roundedCornerTopRight: true
            // Square while the list hangs below, so box and list read as one outline.
            roundedCornerBottomLeft: !comboBoxRoot.popup.opened
            roundedCornerBottomRight: !comboBoxRoot.popup.opened
        }
    }

    popup: T.Popup {
        y: comboBoxRoot.height - OVSpacing.smallBorderWidth
        width: comboBoxRoot.width
        // The popup's own attached window size reads 0; the combo box's is the real one.
        height: Math.min(contentHeight + topPadding + bottomPadding,
                         comboBoxRoot.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6
        leftPadding: OVSpacing.smallSpacing
        rightPadding: OVSpacing.smallSpacing
        topPadding: OVSpacing.smallSpacing
        bottomPadding: OVSpacing.smallSpacing

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: comboBoxRoot.delegateModel
            currentIndex: comboBoxRoot.highlightedIndex
            highlightMoveDuration: 0
            spacing: OVSpacing.getVerticalProportion(OVSpacing.tinySpacing, Window.height)

            T.ScrollIndicator.vertical: T.ScrollIndicator { }
        }

        background: Item {
            Box {
                anchors.fill: parent
                color: OVColours.white
                borderColor: OVColours.black
                borderWidth: OVSpacing.smallBorderWidth
                radius: OVSpacing.tinyRadius
                roundedCornerTopLeft: false
                roundedCornerTopRight: false
                roundedCornerBottomLeft: true
                roundedCornerBottomRight: true
                topBorder: true
            }
        }
    }

    states: [
        State {
            name: "default"
            when: comboBoxRoot.enabled && !comboBoxRoot.hovered && !comboBoxRoot.down
            PropertyChanges { target: comboBoxRoot; indicatorIconOpacity: 1; indicatorIconRotation: 0 }
        },
        State {
            name: "down"
            when: comboBoxRoot.enabled && comboBoxRoot.down
            PropertyChanges { target: comboBoxRoot; indicatorIconOpacity: 1; indicatorIconRotation: 180 }
        },
        State {
            name: "disabled"
            when: !comboBoxRoot.enabled
            PropertyChanges {
                target: comboBoxRoot
                indicatorIconOpacity: OVColours.opacity15Percent
                indicatorIconRotation: 0
            }
        },
        State {
            name: "hovered"
            when: comboBoxRoot.enabled && !comboBoxRoot.flat && comboBoxRoot.hovered && !comboBoxRoot.popup.opened
            PropertyChanges { target: comboBoxRoot; indicatorIconOpacity: 1; indicatorIconRotation: 0 }
        }
    ]

    component ChevronTurn: Transition {
        reversible: true
        ParallelAnimation {
            SequentialAnimation {
                NumberAnimation { property: "indicatorIconOpacity"; from: 1; to: OVColours.opacity15Percent; duration: 150 }
                NumberAnimation { property: "indicatorIconOpacity"; from: OVColours.opacity15Percent; to: 1; duration: 150 }
            }
            SequentialAnimation {
                NumberAnimation { property: "indicatorIconRotation"; from: 0; to: 0; duration: 150 }
                NumberAnimation { property: "indicatorIconRotation"; from: 180; to: 180; duration: 150 }
            }
        }
    }

    transitions: [
        ChevronTurn { from: "default"; to: "down" },
        ChevronTurn { from: "hovered"; to: "down" },
        Transition {
            from: "default"; to: "disabled"; reversible: true
            NumberAnimation { property: "indicatorIconOpacity"; duration: 300 }
        },
        Transition {
            from: "default"; to: "hovered"; reversible: true
            NumberAnimation { property: "indicatorIconOpacity"; duration: 300 }
        }
    ]
}
