import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar

// The input filter of an analogue input: its number of samples and how much the speed
// varies before and after it. An input without a filter shows the titled box only. A value
// the pump has not reported comes in as NaN, shows a dash and is never sent.
FocusScope {
    id: filterInputRoot

    property bool hasFilter: false
    property bool editMode: false
    property real filterNumSamples: 0
    property real filterMaxNumSamples: 0
    property var setFilterNumSamples
    property real filterInputVarianceDrpm: 0
    property real filterOutputVarianceDrpm: 0
    property int varianceMaxDecimalPlaces: 0
    property string speedUnit: ""

    readonly property bool samplesKnown: isFinite(filterNumSamples) && isFinite(filterMaxNumSamples)
    readonly property Item filterSamplesField: filterDataUILoader.item ? filterDataUILoader.item.field : null

    // Whole samples, 1 to the pump's maximum.
    readonly property Quantity samplesQuantity: Quantity {
        bottom: 1
        top: filterInputRoot.filterMaxNumSamples
        pumpValue: filterInputRoot.filterNumSamples
    }

    // A field the user has not changed sends nothing and blocks nothing, whatever the pump
    // reported (0 before it reports, or a number outside 1..maximum).
    readonly property bool samplesEdited: filterSamplesField !== null
                                          && filterSamplesField.text !== samplesQuantity.valueText
    // The number Apply would send, or NaN when the field holds none it may send.
    readonly property double samplesToSend: {
        var field = filterSamplesField
        if (!samplesEdited || !field.acceptableInput)
            return NaN
        return samplesQuantity.typedToPump(field.text)
    }
    readonly property bool inputAcceptable: !hasFilter || !samplesEdited || !isNaN(samplesToSend)

    function cancel() {
    }

    // A spread in drpm as shown, a dash while it is not known.
    function spreadText(drpm) {
        var shown = isFinite(drpm) ? (drpm / 10).toLocaleString(Qt.locale(), 'f', varianceMaxDecimalPlaces) : Known.dash
        return shown + " " + speedUnit
    }

    // The box's label as the screen shows it, naming the value in the Apply's result.
    readonly property string samplesLabel: qsTr("Number of samples")

    // Whether a number of samples was sent.
    function apply() {
        if (!hasFilter || !samplesKnown || isNaN(samplesToSend) || typeof setFilterNumSamples !== "function")
            return false
        if (samplesToSend === filterNumSamples)
            return false
        setFilterNumSamples(samplesToSend)
        return true
    }

    // Each edit starts from the pump's number, and view mode shows it again: a text
    // corrected in an edit that was then cancelled is not carried into the next one.
    onEditModeChanged: {
        if (filterSamplesField)
            filterSamplesField.followPump()
    }

    GradientBox {
        anchors.fill: parent
        title: qsTr("Input filter")

        Loader {
            id: filterDataUILoader
            width: parent.width
            active: filterInputRoot.hasFilter
            sourceComponent: filterDataUI
        }
    }

    Component {
        id: filterDataUI

        GridLayout {
            property alias text: filterNumSamplesEdit.text
            property alias acceptableInput: filterNumSamplesEdit.acceptableInput
            property alias field: filterNumSamplesEdit

            anchors.left: parent ? parent.left : undefined
            anchors.right: parent ? parent.right : undefined
            rows: 2
            columns: 2
            columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.largeSpacing / 2, Window.width)
            rowSpacing: OVSpacing.getVerticalProportion(OVSpacing.tinyMargin, Window.height)

            ColumnLayout {
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                Text {
                    id: samplesTitle
                    font.family: OVFonts.notoSansSemiBold.family
                    font.weight: OVFonts.notoSansSemiBold.weight
                    font.styleName: OVFonts.notoSansSemiBold.styleName
                    font.pixelSize: OVFonts.fontSmallHeadingSize
                    textFormat: Text.PlainText
                    text: filterInputRoot.samplesLabel
                }

                Text {
                    objectName: "samplesHint"
                    font.family: OVFonts.notoSansRegular.family
                    font.weight: OVFonts.notoSansRegular.weight
                    font.styleName: OVFonts.notoSansRegular.styleName
                    font.pixelSize: OVFonts.fontPointSize
                    textFormat: Text.PlainText
                    // A maximum not reported shows as the dash.
                    text: filterInputRoot.samplesQuantity.limitsText
                }
            }

            AdobeTextMetrics {
                id: filterSamplesTextMeasure
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
            }

            TextField {
                id: filterNumSamplesEdit
                objectName: "filterNumSamplesEdit"
                Layout.row: 0
                Layout.column: 1
                Layout.fillHeight: true
                Layout.preferredWidth: OVSpacing.filterSamplesTextBoxWidth
                Layout.alignment: Qt.AlignRight
                focus: true
                font: filterSamplesTextMeasure.font
                enabled: filterInputRoot.editMode
                validator: filterInputRoot.samplesQuantity.validator
                text: filterInputRoot.samplesQuantity.valueText
                valueKnown: filterInputRoot.samplesQuantity.known
                Accessible.role: Accessible.EditableText
                Accessible.name: samplesTitle.text + ": " + Known.said(text)
                accessibleDescription: Known.said(filterInputRoot.samplesQuantity.limitsText)
                background: Rectangle {
                    width: OVSpacing.filterSamplesTextBoxWidth
                    height: OVSpacing.buttonAndInputPxHeight
                    color: filterNumSamplesEdit.enabled ? OVColours.white : "transparent"
                    border.width: OVSpacing.smallBorderWidth
                    border.color: OVColours.black
                    radius: OVSpacing.tinyRadius
                }

                function followPump() {
                    text = Qt.binding(function () { return filterInputRoot.samplesQuantity.valueText })
                }

                function userHasMadeChanges() {
                    return text !== filterInputRoot.samplesQuantity.valueText
                }

                // A number outside the limits goes to the nearer one; a text that is no number stays.
                function enforceLimits() {
                    if (acceptableInput || activeFocus || !userHasMadeChanges())
                        return
                    var limit = filterInputRoot.samplesQuantity.limitFor(text)
                    if (limit !== null)
                        text = filterInputRoot.samplesQuantity.text(limit)
                }

                onActiveFocusChanged: {
                    if (activeFocus)
                        selectAll()
                    else
                        enforceLimits()
                }
            }

            Rectangle {
                Layout.row: 1
                Layout.column: 0
                Layout.preferredWidth: OVSpacing.subPanelWidth
                Layout.preferredHeight: OVSpacing.subPanelHeight
                color: Qt.rgba(OVColours.primary.r, OVColours.primary.g, OVColours.primary.b, OVColours.opacity8Percent)
                radius: OVSpacing.subPanelRadius

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: OVSpacing.margin

                    Text {
                        Layout.preferredWidth: OVSpacing.subPanelWidth - 2 * OVSpacing.margin
                        font.family: OVFonts.notoSansBold.family
                        font.weight: OVFonts.notoSansBold.weight
                        font.styleName: OVFonts.notoSansBold.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: qsTr("Pre filtering range:")
                    }

                    Text {
                        objectName: "preFilterRange"
                        Layout.preferredWidth: OVSpacing.subPanelWidth - 2 * OVSpacing.margin
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: filterInputRoot.spreadText(filterInputRoot.filterInputVarianceDrpm)
                    }
                }
            }

            Rectangle {
                Layout.row: 1
                Layout.column: 1
                Layout.preferredWidth: OVSpacing.subPanelWidth
                Layout.preferredHeight: OVSpacing.subPanelHeight
                color: Qt.rgba(OVColours.primary.r, OVColours.primary.g, OVColours.primary.b, OVColours.opacity8Percent)
                radius: OVSpacing.subPanelRadius

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: OVSpacing.margin

                    Text {
                        Layout.preferredWidth: OVSpacing.subPanelWidth - 2 * OVSpacing.margin
                        font.family: OVFonts.notoSansBold.family
                        font.weight: OVFonts.notoSansBold.weight
                        font.styleName: OVFonts.notoSansBold.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: qsTr("Post filtering range:")
                    }

                    Text {
                        objectName: "postFilterRange"
                        Layout.preferredWidth: OVSpacing.subPanelWidth - 2 * OVSpacing.margin
                        font.family: OVFonts.notoSansRegular.family
                        font.weight: OVFonts.notoSansRegular.weight
                        font.styleName: OVFonts.notoSansRegular.styleName
                        font.pixelSize: OVFonts.fontPointSize
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: filterInputRoot.spreadText(filterInputRoot.filterOutputVarianceDrpm)
                    }
                }
            }
        }
    }
}
