import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import "qrc:/RERar/NumberText.js" as NumberText

// The input filter of an analogue input: its number of samples and how much the speed
// varies before and after it. An input without a filter shows the titled box only.
FocusScope {
    id: filterInputRoot

    property bool hasFilter: false
    property bool editMode: false
    property int filterNumSamples: 0
    property real filterMaxNumSamples: 0
    property var setFilterNumSamples
    property real filterInputVarianceDrpm: 0
    property real filterOutputVarianceDrpm: 0
    property int varianceMaxDecimalPlaces: 0
    property string speedUnit: ""

    readonly property Item filterSamplesField: filterDataUILoader.item ? filterDataUILoader.item.field : null

    // The number Apply would send, or NaN when the field holds none it may send.
    readonly property double samplesToSend: {
        var field = filterSamplesField
        if (!field || !field.acceptableInput)
            return NaN
        // The locale's reader: a validator in an English locale takes "1,000" and
        // parseInt would make it 1.
        var n = NumberText.read(field.text)
        if (!Number.isInteger(n) || n < 1 || n > filterMaxNumSamples)
            return NaN
        return n
    }
    readonly property bool inputAcceptable: !hasFilter || !isNaN(samplesToSend)

    function cancel() {
    }

    function apply() {
        if (!hasFilter || isNaN(samplesToSend) || typeof setFilterNumSamples !== "function")
            return
        if (samplesToSend !== filterNumSamples)
            setFilterNumSamples(samplesToSend)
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
                    font.family: OVFonts.notoSansSemiBold.family
                    font.weight: OVFonts.notoSansSemiBold.weight
                    font.styleName: OVFonts.notoSansSemiBold.styleName
                    font.pixelSize: OVFonts.fontSmallHeadingSize
                    textFormat: Text.PlainText
                    text: qsTr("Number of samples")
                }

                Text {
                    objectName: "samplesHint"
                    font.family: OVFonts.notoSansRegular.family
                    font.weight: OVFonts.notoSansRegular.weight
                    font.styleName: OVFonts.notoSansRegular.styleName
                    font.pixelSize: OVFonts.fontPointSize
                    textFormat: Text.PlainText
                    text: qsTr("Min. %1 Max. %2").arg(1).arg(String(filterInputRoot.filterMaxNumSamples))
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
                validator: IntValidator {
                    bottom: 1
                    top: filterInputRoot.filterMaxNumSamples
                }
                text: String(filterInputRoot.filterNumSamples)
                background: Rectangle {
                    width: OVSpacing.filterSamplesTextBoxWidth
                    height: OVSpacing.buttonAndInputPxHeight
                    color: filterNumSamplesEdit.enabled ? OVColours.white : "transparent"
                    border.width: OVSpacing.smallBorderWidth
                    border.color: OVColours.black
                    radius: OVSpacing.tinyRadius
                }

                function followPump() {
                    text = Qt.binding(function () { return String(filterInputRoot.filterNumSamples) })
                }

                function userHasMadeChanges() {
                    return text !== String(filterInputRoot.filterNumSamples)
                }

                function enforceLimits() {
                    if (acceptableInput || activeFocus || !userHasMadeChanges())
                        return
                    var v = NumberText.read(text)
                    text = String(!isNaN(v) && v > validator.top ? validator.top : validator.bottom)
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
                        text: (filterInputRoot.filterInputVarianceDrpm / 10).toLocaleString(
                                  Qt.locale(), 'f', filterInputRoot.varianceMaxDecimalPlaces)
                              + " " + filterInputRoot.speedUnit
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
                        text: (filterInputRoot.filterOutputVarianceDrpm / 10).toLocaleString(
                                  Qt.locale(), 'f', filterInputRoot.varianceMaxDecimalPlaces)
                              + " " + filterInputRoot.speedUnit
                    }
                }
            }
        }
    }
}
