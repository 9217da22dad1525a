import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar

// A settings slot: its title, the limits of its value when it has any, and its controls below.
Item {
    id: labelAndControlRoot

    default property alias contentItems: controlColumn.children
    // The limits shown are the quantity's, unless given.
    property Quantity quantity: null
    property double min: quantity ? quantity.bottom : Number.POSITIVE_INFINITY
    property double max: quantity ? quantity.top : 0
    property string label: ""
    property int decimalPlaces: quantity ? quantity.decimals : 0

    // The limit line counts even while it is hidden, so the slot keeps its width when limits come and go.
    implicitWidth: Math.max(titleMeasure.width, limitMeasure.width, controlColumn.implicitWidth)
    implicitHeight: outerColumn.implicitHeight

    AdobeTextMetrics {
        id: titleMeasure
        font.family: OVFonts.notoSansSemiBold.family
        font.weight: OVFonts.notoSansSemiBold.weight
        font.styleName: OVFonts.notoSansSemiBold.styleName
        font.pixelSize: OVFonts.fontSmallHeadingSize
        text: labelAndControlRoot.label
    }

    Quantity {
        id: shownLimits
        bottom: labelAndControlRoot.min
        top: labelAndControlRoot.max
        decimals: labelAndControlRoot.decimalPlaces
    }

    AdobeTextMetrics {
        id: limitMeasure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontPointSize
        text: shownLimits.limitsText
    }

    ColumnLayout {
        id: outerColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Half the usual spacing: some slots squeeze a subtitle line in between.
        spacing: OVSpacing.getVerticalProportion(OVSpacing.componentSpacing / 2, labelAndControlRoot.Window.height)

        Text {
            id: titleText
            objectName: "titleText"
            font: titleMeasure.font
            text: titleMeasure.text
            textFormat: Text.PlainText
        }

        Text {
            id: limitText
            objectName: "limitText"
            font: limitMeasure.font
            text: limitMeasure.text
            textFormat: Text.PlainText
            visible: labelAndControlRoot.min !== Number.POSITIVE_INFINITY
            Layout.preferredHeight: visible ? implicitHeight : 0
        }

        ColumnLayout {
            id: controlColumn
            objectName: "controlColumn"
            Layout.fillWidth: true
        }
    }
}
