import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import "qrc:/RERar/NumberText.js" as NumberText

// The speed range of one analogue input: the speeds at the low and the high input value and
// the two input values. The two input boxes keep each other at least
// requiredInputDifference apart; the pump's hysteresis is sent back as it is.
GradientBox {
    id: speedBoxRoot

    property bool editMode: false
    property var speedRangeProfileDrpm
    property int speedDivisor: 0
    property int inputDivisor: 0
    property double minSpeed: 0
    property double maxSpeed: 0
    property double minInput: 0
    property double maxInput: 0
    property string speedUnit: ""
    property string inputUnit: ""
    property int speedMaxDecimalPlaces: 0
    property int inputMaxDecimalPlaces: 0
    property real requiredInputDifference: 0
    property double input: 0
    property var setSpeedRangeDrpm
    property bool disableUseActualInput: false

    property alias lowInputEditText: lowInputEditTextLoader.item
    property alias highInputEditText: highInputEditTextLoader.item
    property alias speedAtLowInputEditText: speedAtLowInputTextEdit
    property alias speedAtHighInputEditText: speedAtHighInputTextEdit

    // What the input boxes hold, as numbers. A text that does not read (an unfinished
    // number) leaves the last number that did, so the other box's limit does not jump.
    property double lowInputVal: 0
    property double highInputVal: 0
    readonly property double lowInputRead: lowInputEditText ? NumberText.read(lowInputEditText.inputTextBox.text) : NaN
    readonly property double highInputRead: highInputEditText ? NumberText.read(highInputEditText.inputTextBox.text) : NaN
    onLowInputReadChanged: if (!isNaN(lowInputRead)) lowInputVal = lowInputRead
    onHighInputReadChanged: if (!isNaN(highInputRead)) highInputVal = highInputRead

    // Each input box's inner limit, rounded to the decimals the boxes show.
    readonly property double upperInterlockLimit:
        NumberText.read(NumberText.format(highInputVal - requiredInputDifference, inputMaxDecimalPlaces))
    readonly property double lowerInterlockLimit:
        NumberText.read(NumberText.format(lowInputVal + requiredInputDifference, inputMaxDecimalPlaces))

    readonly property string speedToolTip: qsTr("Speed can't be negative and must be within min/max")
    readonly property string lowInputToolTip: qsTr("Input must be %1 less than high input and greater than min")
        .arg(shownNumber(requiredInputDifference, inputMaxDecimalPlaces))
    readonly property string highInputToolTip: qsTr("Input must be %1 greater than low input and less than max")
        .arg(shownNumber(requiredInputDifference, inputMaxDecimalPlaces))

    // The range Apply would send, or null when any box cannot be sent: the Control tab's
    // Apply follows this.
    readonly property bool inputsAcceptable: rangeToSend() !== null

    function shownNumber(value, decimals) {
        return Number(value).toLocaleString(Qt.locale(), 'f', decimals)
    }

    function profileField(name) {
        return speedRangeProfileDrpm ? speedRangeProfileDrpm[name] : NaN
    }

    // A box's number in device units. A box the user has not touched gives the pump's own
    // number, so a value shown rounded is sent back as it is; a typed one is rounded to
    // whole device units (2.01 x 1000 is 2009.9999999999998).
    function deviceValue(box, divisor, fieldName) {
        if (!box)
            return NaN
        if (box.userInputText === box.modelValue)
            return profileField(fieldName)
        var v = NumberText.read(box.userInputText)
        return isNaN(v) ? NaN : Math.round(v * divisor)
    }

    function modelText(fieldName, divisor, decimals) {
        var v = profileField(fieldName)
        return (typeof v === "number" && divisor > 0) ? NumberText.format(v / divisor, decimals) : ""
    }

    function isWhole(v) {
        return typeof v === "number" && isFinite(v) && Math.floor(v) === v
    }

    // [speed at low input, speed at high input, low input, high input] in device units, when
    // every box is acceptable and reads as a number within the limits, the inputs far
    // enough apart; null otherwise.
    function rangeToSend() {
        var boxes = [speedAtLowInputTextEdit, speedAtHighInputTextEdit, lowInputEditText, highInputEditText]
        for (var i = 0; i < boxes.length; ++i) {
            if (!boxes[i] || !boxes[i].acceptableInput)
                return null
        }
        var values = [deviceValue(boxes[0], speedDivisor, "MinimumSpeedDrpm"),
                      deviceValue(boxes[1], speedDivisor, "MaximumSpeedDrpm"),
                      deviceValue(boxes[2], inputDivisor, "MinimumInput"),
                      deviceValue(boxes[3], inputDivisor, "MaximumInput")]
        if (!values.every(isWhole) || values.some(function (v) { return v < 0 }))
            return null
        var speedLow = Math.round(minSpeed * speedDivisor)
        var speedHigh = Math.round(maxSpeed * speedDivisor)
        var inputLow = Math.round(minInput * inputDivisor)
        var inputHigh = Math.round(maxInput * inputDivisor)
        for (var s = 0; s < 2; ++s) {
            if (values[s] < speedLow || values[s] > speedHigh)
                return null
        }
        for (var n = 2; n < 4; ++n) {
            if (values[n] < inputLow || values[n] > inputHigh)
                return null
        }
        if (values[3] - values[2] < Math.round(requiredInputDifference * inputDivisor))
            return null
        return values
    }

    // Whether the boxes differ from the pump's range, in whole device units.
    function speedRangeValuesChanged() {
        return deviceValue(speedAtLowInputTextEdit, speedDivisor, "MinimumSpeedDrpm") !== profileField("MinimumSpeedDrpm")
            || deviceValue(speedAtHighInputTextEdit, speedDivisor, "MaximumSpeedDrpm") !== profileField("MaximumSpeedDrpm")
            || deviceValue(lowInputEditText, inputDivisor, "MinimumInput") !== profileField("MinimumInput")
            || deviceValue(highInputEditText, inputDivisor, "MaximumInput") !== profileField("MaximumInput")
    }

    function apply() {
        if (!speedRangeValuesChanged())
            return
        var values = rangeToSend()
        var hysteresis = profileField("Hysteresis")
        if (values === null || !isWhole(hysteresis) || hysteresis < 0 || typeof setSpeedRangeDrpm !== "function")
            return
        setSpeedRangeDrpm(values[0], values[1], values[2], values[3], hysteresis)
        speedAtLowInputTextEdit.save()
        speedAtHighInputTextEdit.save()
        lowInputEditText.save()
        highInputEditText.save()
    }

    function cancel() {
        speedAtLowInputTextEdit.cancel()
        speedAtHighInputTextEdit.cancel()
        if (lowInputEditText)
            lowInputEditText.cancel()
        if (highInputEditText)
            highInputEditText.cancel()
    }

    // A box holds the longest of the texts it may be given, so no number it shows is cut
    // into a different one.
    function boxLength(texts) {
        var longest = 5
        for (var i = 0; i < texts.length; ++i)
            longest = Math.max(longest, texts[i].length)
        return longest
    }

    // A longer text widens its box only after the box took the text; show it whole again.
    function showWholeModelText(box) {
        if (!box)
            return
        var shown = box.userInputText
        var model = box.modelValue
        if (shown !== model && model.indexOf(shown) === 0 && !box.activeFocus)
            box.cancel()
    }

    readonly property int speedBoxLength: boxLength([NumberText.format(minSpeed, speedMaxDecimalPlaces),
                                                     NumberText.format(maxSpeed, speedMaxDecimalPlaces),
                                                     speedAtLowInputTextEdit.modelValue,
                                                     speedAtHighInputTextEdit.modelValue])
    readonly property int inputBoxLength: boxLength([NumberText.format(minInput, inputMaxDecimalPlaces),
                                                     NumberText.format(maxInput, inputMaxDecimalPlaces),
                                                     modelText("MinimumInput", inputDivisor, inputMaxDecimalPlaces),
                                                     modelText("MaximumInput", inputDivisor, inputMaxDecimalPlaces)])
    onSpeedBoxLengthChanged: {
        showWholeModelText(speedAtLowInputTextEdit)
        showWholeModelText(speedAtHighInputTextEdit)
    }
    onInputBoxLengthChanged: {
        showWholeModelText(lowInputEditText)
        showWholeModelText(highInputEditText)
    }

    GridLayout {
        rows: 5
        columns: 2
        columnSpacing: OVSpacing.getHorizontalProportion(OVSpacing.largeSpacing / 2, Window.width)
        rowSpacing: OVSpacing.getVerticalProportion(OVSpacing.tinyMargin, Window.height)

        RowLayout {
            Layout.row: 0
            Layout.column: 0
            Layout.columnSpan: 2

            Text {
                objectName: "speedHeading"
                font.family: OVFonts.notoSansSemiBold.family
                font.weight: OVFonts.notoSansSemiBold.weight
                font.styleName: OVFonts.notoSansSemiBold.styleName
                font.pixelSize: OVFonts.fontSmallHeadingSize
                textFormat: Text.PlainText
                text: qsTr("Speed (%1):").arg(speedBoxRoot.speedUnit)
            }

            Text {
                objectName: "speedHint"
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
                textFormat: Text.PlainText
                text: qsTr("Min. %1 Max. %2")
                    .arg(speedBoxRoot.shownNumber(speedBoxRoot.minSpeed, speedBoxRoot.speedMaxDecimalPlaces))
                    .arg(speedBoxRoot.shownNumber(speedBoxRoot.maxSpeed, speedBoxRoot.speedMaxDecimalPlaces))
            }
        }

        QuantityInput {
            id: speedAtLowInputTextEdit
            objectName: "speedAtLowInputTextEdit"
            Layout.row: 1
            Layout.column: 0
            Layout.fillWidth: true
            enabled: speedBoxRoot.editMode
            focus: speedBoxRoot.editMode
            indicator: true
            indicatorColor: OVColours.lowGraphValue
            unit: speedBoxRoot.speedUnit
            textValueFromModel: speedBoxRoot.modelText("MinimumSpeedDrpm", speedBoxRoot.speedDivisor,
                                                       speedBoxRoot.speedMaxDecimalPlaces)
            validator: DoubleValidator {
                decimals: speedBoxRoot.speedMaxDecimalPlaces
                bottom: speedBoxRoot.minSpeed
                top: speedBoxRoot.maxSpeed
            }
            maximumLength: speedBoxRoot.speedBoxLength
            ToolTip.visible: !acceptableInput
            ToolTip.text: speedBoxRoot.speedToolTip
            KeyNavigation.tab: speedAtHighInputTextEdit
        }

        QuantityInput {
            id: speedAtHighInputTextEdit
            objectName: "speedAtHighInputTextEdit"
            Layout.row: 1
            Layout.column: 1
            enabled: speedBoxRoot.editMode
            indicator: true
            indicatorColor: OVColours.highGraphValue
            unit: speedBoxRoot.speedUnit
            textValueFromModel: speedBoxRoot.modelText("MaximumSpeedDrpm", speedBoxRoot.speedDivisor,
                                                       speedBoxRoot.speedMaxDecimalPlaces)
            validator: DoubleValidator {
                decimals: speedBoxRoot.speedMaxDecimalPlaces
                bottom: speedBoxRoot.minSpeed
                top: speedBoxRoot.maxSpeed
            }
            maximumLength: speedBoxRoot.speedBoxLength
            ToolTip.visible: !acceptableInput
            ToolTip.text: speedBoxRoot.speedToolTip
            KeyNavigation.tab: speedBoxRoot.lowInputEditText
        }

        Divider {
            Layout.row: 2
            Layout.column: 0
            Layout.columnSpan: 2
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.row: 3
            Layout.column: 0
            Layout.columnSpan: 2

            Text {
                objectName: "inputHeading"
                font.family: OVFonts.notoSansSemiBold.family
                font.weight: OVFonts.notoSansSemiBold.weight
                font.styleName: OVFonts.notoSansSemiBold.styleName
                font.pixelSize: OVFonts.fontSmallHeadingSize
                textFormat: Text.PlainText
                text: qsTr("Input (%1):").arg(speedBoxRoot.inputUnit)
            }

            Text {
                objectName: "inputHint"
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
                textFormat: Text.PlainText
                text: qsTr("Min. %1 Max. %2")
                    .arg(speedBoxRoot.shownNumber(speedBoxRoot.minInput, speedBoxRoot.inputMaxDecimalPlaces))
                    .arg(speedBoxRoot.shownNumber(speedBoxRoot.maxInput, speedBoxRoot.inputMaxDecimalPlaces))
            }
        }

        RowLayout {
            Layout.row: 4
            Layout.column: 0
            spacing: OVSpacing.getHorizontalProportion(OVSpacing.componentSpacing, Window.width)

            Loader {
                id: lowInputEditTextLoader
                Layout.preferredWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: speedBoxRoot.inputMaxDecimalPlaces > 0 ? lowInputEditTextDoubleValidator
                                                                        : lowInputEditTextIntValidator
            }

            Button {
                id: useActualLowInputButton
                objectName: "useActualLowInputButton"

                readonly property string maximumInputAsString:
                    NumberText.format(speedBoxRoot.highInputVal - speedBoxRoot.requiredInputDifference,
                                      speedBoxRoot.inputMaxDecimalPlaces)

                function checkAcceptableInput() {
                    return speedBoxRoot.input > speedBoxRoot.minInput
                        && speedBoxRoot.input < NumberText.read(maximumInputAsString)
                }

                //: Button that copies the measured input value into the box beside it: a verb with its object.
                text: qsTr("Use actual")
                outline: true
                lessRounded: true
                mainColour: OVColours.black
                visible: speedBoxRoot.editMode && !speedBoxRoot.disableUseActualInput
                enabled: checkAcceptableInput()
                onClicked: speedBoxRoot.lowInputEditText.setValue(speedBoxRoot.input)
            }

            Component {
                id: lowInputEditTextDoubleValidator
                QuantityInput {
                    objectName: "lowInputEditText"
                    enabled: speedBoxRoot.editMode
                    indicator: true
                    indicatorColor: OVColours.lowGraphValue
                    unit: speedBoxRoot.inputUnit
                    textValueFromModel: speedBoxRoot.modelText("MinimumInput", speedBoxRoot.inputDivisor,
                                                               speedBoxRoot.inputMaxDecimalPlaces)
                    validator: DoubleValidator {
                        decimals: speedBoxRoot.inputMaxDecimalPlaces
                        bottom: speedBoxRoot.minInput
                        top: speedBoxRoot.upperInterlockLimit
                    }
                    maximumLength: speedBoxRoot.inputBoxLength
                    ToolTip.visible: !acceptableInput
                    ToolTip.text: speedBoxRoot.lowInputToolTip
                    KeyNavigation.tab: speedBoxRoot.highInputEditText
                }
            }

            Component {
                id: lowInputEditTextIntValidator
                QuantityInput {
                    objectName: "lowInputEditText"
                    enabled: speedBoxRoot.editMode
                    indicator: true
                    indicatorColor: OVColours.lowGraphValue
                    unit: speedBoxRoot.inputUnit
                    textValueFromModel: speedBoxRoot.modelText("MinimumInput", speedBoxRoot.inputDivisor,
                                                               speedBoxRoot.inputMaxDecimalPlaces)
                    validator: IntValidator {
                        bottom: speedBoxRoot.minInput
                        top: speedBoxRoot.upperInterlockLimit
                    }
                    ToolTip.visible: !acceptableInput
                    ToolTip.text: speedBoxRoot.lowInputToolTip
                    KeyNavigation.tab: speedBoxRoot.highInputEditText
                }
            }
        }

        RowLayout {
            Layout.row: 4
            Layout.column: 1
            spacing: OVSpacing.getHorizontalProportion(OVSpacing.componentSpacing, Window.width)

            Loader {
                id: highInputEditTextLoader
                Layout.fillWidth: true
                Layout.preferredWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: speedBoxRoot.inputMaxDecimalPlaces > 0 ? highInputEditTextDoubleValidator
                                                                        : highInputEditTextIntValidator
            }

            Button {
                id: useActualHighInputButton
                objectName: "useActualHighInputButton"

                readonly property string minimumInputString:
                    NumberText.format(speedBoxRoot.lowInputVal + speedBoxRoot.requiredInputDifference,
                                      speedBoxRoot.inputMaxDecimalPlaces)

                function checkAcceptableInput() {
                    return speedBoxRoot.input > NumberText.read(minimumInputString)
                        && speedBoxRoot.input < speedBoxRoot.maxInput
                }

                //: Button that copies the measured input value into the box beside it: a verb with its object.
                text: qsTr("Use actual")
                outline: true
                lessRounded: true
                mainColour: OVColours.black
                visible: speedBoxRoot.editMode && !speedBoxRoot.disableUseActualInput
                enabled: checkAcceptableInput()
                onClicked: speedBoxRoot.highInputEditText.setValue(speedBoxRoot.input)
            }

            Component {
                id: highInputEditTextDoubleValidator
                QuantityInput {
                    objectName: "highInputEditText"
                    enabled: speedBoxRoot.editMode
                    indicator: true
                    indicatorColor: OVColours.highGraphValue
                    unit: speedBoxRoot.inputUnit
                    textValueFromModel: speedBoxRoot.modelText("MaximumInput", speedBoxRoot.inputDivisor,
                                                               speedBoxRoot.inputMaxDecimalPlaces)
                    validator: DoubleValidator {
                        decimals: speedBoxRoot.inputMaxDecimalPlaces
                        bottom: speedBoxRoot.lowerInterlockLimit
                        top: speedBoxRoot.maxInput
                    }
                    maximumLength: speedBoxRoot.inputBoxLength
                    ToolTip.visible: !acceptableInput
                    ToolTip.text: speedBoxRoot.highInputToolTip
                }
            }

            Component {
                id: highInputEditTextIntValidator
                QuantityInput {
                    objectName: "highInputEditText"
                    enabled: speedBoxRoot.editMode
                    indicator: true
                    indicatorColor: OVColours.highGraphValue
                    unit: speedBoxRoot.inputUnit
                    textValueFromModel: speedBoxRoot.modelText("MaximumInput", speedBoxRoot.inputDivisor,
                                                               speedBoxRoot.inputMaxDecimalPlaces)
                    validator: IntValidator {
                        bottom: speedBoxRoot.lowerInterlockLimit
                        top: speedBoxRoot.maxInput
                    }
                    ToolTip.visible: !acceptableInput
                    ToolTip.text: speedBoxRoot.highInputToolTip
                }
            }
        }
    }
}
