import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import OVConstants
import RERar
import "qrc:/RERar/NumberText.js" as NumberText

// The speed range of one analogue input: the speeds at the low and the high input value and
// the two input values. The two input boxes keep each other at least
// requiredInputDifference apart; the pump's hysteresis is sent back as it is. A range the
// pump has not reported (null) shows dashes and sends nothing, as do limits (NaN) and a
// measured input (NaN) it has not reported for "Use actual".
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

    // The quantities of the four boxes, and the input range the hint names. The speeds go to
    // the pump in speed-divisor units, the inputs in input-divisor units (µA, mV, Hz).
    readonly property Quantity speedAtLowQuantity: Quantity {
        bottom: speedBoxRoot.minSpeed
        top: speedBoxRoot.maxSpeed
        decimals: speedBoxRoot.speedMaxDecimalPlaces
        scale: speedBoxRoot.speedDivisor
        unit: speedBoxRoot.speedUnit
        pumpValue: speedBoxRoot.profileField("MinimumSpeedDrpm")
    }
    readonly property Quantity speedAtHighQuantity: Quantity {
        bottom: speedBoxRoot.minSpeed
        top: speedBoxRoot.maxSpeed
        decimals: speedBoxRoot.speedMaxDecimalPlaces
        scale: speedBoxRoot.speedDivisor
        unit: speedBoxRoot.speedUnit
        pumpValue: speedBoxRoot.profileField("MaximumSpeedDrpm")
    }
    readonly property Quantity inputRange: Quantity {
        bottom: speedBoxRoot.minInput
        top: speedBoxRoot.maxInput
        decimals: speedBoxRoot.inputMaxDecimalPlaces
        scale: speedBoxRoot.inputDivisor
        unit: speedBoxRoot.inputUnit
    }
    // The two input boxes keep each other requiredInputDifference apart.
    readonly property Quantity lowInputQuantity: Quantity {
        bottom: speedBoxRoot.minInput
        top: speedBoxRoot.upperInterlockLimit
        decimals: speedBoxRoot.inputMaxDecimalPlaces
        scale: speedBoxRoot.inputDivisor
        unit: speedBoxRoot.inputUnit
        pumpValue: speedBoxRoot.profileField("MinimumInput")
    }
    readonly property Quantity highInputQuantity: Quantity {
        bottom: speedBoxRoot.lowerInterlockLimit
        top: speedBoxRoot.maxInput
        decimals: speedBoxRoot.inputMaxDecimalPlaces
        scale: speedBoxRoot.inputDivisor
        unit: speedBoxRoot.inputUnit
        pumpValue: speedBoxRoot.profileField("MaximumInput")
    }

    // What the input boxes hold, as numbers. A text that does not read (an unfinished
    // number) leaves the last number that did, so the other box's limit does not jump.
    property double lowInputVal: 0
    property double highInputVal: 0
    readonly property double lowInputRead: lowInputEditText ? lowInputQuantity.read(lowInputEditText.inputTextBox.text) : NaN
    readonly property double highInputRead: highInputEditText ? highInputQuantity.read(highInputEditText.inputTextBox.text) : NaN
    onLowInputReadChanged: if (!isNaN(lowInputRead)) lowInputVal = lowInputRead
    onHighInputReadChanged: if (!isNaN(highInputRead)) highInputVal = highInputRead

    // Each input box's inner limit, rounded to the decimals the boxes show.
    readonly property double upperInterlockLimit:
        NumberText.read(inputRange.text(highInputVal - requiredInputDifference))
    readonly property double lowerInterlockLimit:
        NumberText.read(inputRange.text(lowInputVal + requiredInputDifference))

    readonly property bool profileKnown: !!speedRangeProfileDrpm
    readonly property bool limitsKnown: isFinite(minSpeed) && isFinite(maxSpeed) && isFinite(minInput) && isFinite(maxInput)
    readonly property bool inputKnown: isFinite(input)
    // The hint while the limits are not known: the form of the known one, with dashes.
    readonly property string limitsNotKnownText: qsTranslate("Quantity", "Min. %1 Max. %2").arg(Known.dash).arg(Known.dash)

    readonly property string speedHeading: qsTr("Speed (%1):").arg(speedUnit)
    readonly property string inputHeading: qsTr("Input (%1):").arg(inputUnit)
    //: Accessible name of the box that sets the lower end of a range, read after its column's heading
    //: ("Speed (%1):" or "Input (%1):"): it must agree with both headings.
    readonly property string lowLabel: qsTr("Low")
    //: Accessible name of the box that sets the upper end of a range, read after its column's heading
    //: ("Speed (%1):" or "Input (%1):"): it must agree with both headings.
    readonly property string highLabel: qsTr("High")

    readonly property string speedToolTip: qsTr("Speed can't be negative and must be within min/max")
    readonly property string lowInputToolTip: qsTr("Input must be %1 less than high input and greater than min")
        .arg(inputRange.limitText(requiredInputDifference))
    readonly property string highInputToolTip: qsTr("Input must be %1 greater than low input and less than max")
        .arg(inputRange.limitText(requiredInputDifference))

    // The range Apply would send, or null when any box cannot be sent: the Control tab's
    // Apply follows this.
    readonly property bool inputsAcceptable: rangeToSend() !== null

    function profileField(name) {
        return speedRangeProfileDrpm ? speedRangeProfileDrpm[name] : NaN
    }

    // A box's number in device units. A box the user has not touched gives the pump's own
    // number, so a value shown rounded is sent back as it is; a typed one is rounded to
    // whole device units (2.01 x 1000 is 2009.9999999999998). The limits are checked below.
    function deviceValue(box, fieldName) {
        if (!box)
            return NaN
        if (box.userInputText === box.modelValue)
            return profileField(fieldName)
        return NumberText.toUnits(box.quantity.read(box.userInputText), box.quantity.scale)
    }

    function isWhole(v) {
        return typeof v === "number" && isFinite(v) && Math.floor(v) === v
    }

    // [speed at low input, speed at high input, low input, high input] in device units, when
    // every box is acceptable and the range meets the rule of ranges (whole numbers within the
    // limits, the inputs far enough apart); null otherwise.
    function rangeToSend() {
        if (!profileKnown || !limitsKnown)
            return null
        var boxes = [speedAtLowInputTextEdit, speedAtHighInputTextEdit, lowInputEditText, highInputEditText]
        for (var i = 0; i < boxes.length; ++i) {
            if (!boxes[i] || !boxes[i].acceptableInput)
                return null
        }
        var values = [deviceValue(boxes[0], "MinimumSpeedDrpm"),
                      deviceValue(boxes[1], "MaximumSpeedDrpm"),
                      deviceValue(boxes[2], "MinimumInput"),
                      deviceValue(boxes[3], "MaximumInput")]
        // The controller holds the range it sends after its read to the same rule.
        var limits = [NumberText.toUnits(minSpeed, speedDivisor), NumberText.toUnits(maxSpeed, speedDivisor),
                      NumberText.toUnits(minInput, inputDivisor), NumberText.toUnits(maxInput, inputDivisor)]
        if (!ApplyRules.allowsRange(values, limits, NumberText.toUnits(requiredInputDifference, inputDivisor)))
            return null
        return values
    }

    // Whether the boxes differ from the pump's range, in whole device units.
    function speedRangeValuesChanged() {
        return deviceValue(speedAtLowInputTextEdit, "MinimumSpeedDrpm") !== profileField("MinimumSpeedDrpm")
            || deviceValue(speedAtHighInputTextEdit, "MaximumSpeedDrpm") !== profileField("MaximumSpeedDrpm")
            || deviceValue(lowInputEditText, "MinimumInput") !== profileField("MinimumInput")
            || deviceValue(highInputEditText, "MaximumInput") !== profileField("MaximumInput")
    }

    // The labels of the boxes whose numbers the range sent carries changed; none when
    // nothing was sent.
    function apply() {
        if (!speedRangeValuesChanged())
            return []
        var values = rangeToSend()
        var hysteresis = profileField("Hysteresis")
        if (values === null || !isWhole(hysteresis) || hysteresis < 0 || typeof setSpeedRangeDrpm !== "function")
            return []
        var fields = ["MinimumSpeedDrpm", "MaximumSpeedDrpm", "MinimumInput", "MaximumInput"]
        var boxes = [speedAtLowInputTextEdit, speedAtHighInputTextEdit, lowInputEditText, highInputEditText]
        var changed = []
        for (var i = 0; i < boxes.length; ++i) {
            if (values[i] !== profileField(fields[i]))
                changed.push(boxes[i].label)
        }
        setSpeedRangeDrpm(values[0], values[1], values[2], values[3], hysteresis)
        for (var b = 0; b < boxes.length; ++b)
            boxes[b].save()
        return changed
    }

    function cancel() {
        speedAtLowInputTextEdit.cancel()
        speedAtHighInputTextEdit.cancel()
        if (lowInputEditText)
            lowInputEditText.cancel()
        if (highInputEditText)
            highInputEditText.cancel()
    }

    GridLayout {
        // The panel's width, not the layout's own: a long "Use actual" wraps instead of
        // pushing its button out of the panel.
        width: parent.width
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
                text: speedBoxRoot.speedHeading
            }

            Text {
                objectName: "speedHint"
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
                textFormat: Text.PlainText
                text: speedBoxRoot.limitsKnown ? speedAtLowQuantity.limitsText : speedBoxRoot.limitsNotKnownText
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
            quantity: speedAtLowQuantity
            unit: speedBoxRoot.speedUnit
            label: speedBoxRoot.speedHeading + " " + speedBoxRoot.lowLabel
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
            quantity: speedAtHighQuantity
            unit: speedBoxRoot.speedUnit
            label: speedBoxRoot.speedHeading + " " + speedBoxRoot.highLabel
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
                text: speedBoxRoot.inputHeading
            }

            Text {
                objectName: "inputHint"
                font.family: OVFonts.notoSansRegular.family
                font.weight: OVFonts.notoSansRegular.weight
                font.styleName: OVFonts.notoSansRegular.styleName
                font.pixelSize: OVFonts.fontPointSize
                textFormat: Text.PlainText
                text: speedBoxRoot.limitsKnown ? inputRange.limitsText : speedBoxRoot.limitsNotKnownText
            }
        }

        RowLayout {
            Layout.row: 4
            Layout.column: 0
            spacing: OVSpacing.getHorizontalProportion(OVSpacing.componentSpacing, Window.width)

            Loader {
                id: lowInputEditTextLoader
                Layout.minimumWidth: item ? item.implicitWidth : 0
                Layout.preferredWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: lowInputEditTextComponent
            }

            Button {
                id: useActualLowInputButton
                objectName: "useActualLowInputButton"

                // Only this pump's own reading, within what the box takes.
                function checkAcceptableInput() {
                    return speedBoxRoot.inputKnown && speedBoxRoot.limitsKnown
                        && speedBoxRoot.input > speedBoxRoot.minInput
                        && speedBoxRoot.input < speedBoxRoot.upperInterlockLimit
                }

                //: Button that copies the measured input value into the box beside it: a verb with its object.
                text: qsTr("Use actual")
                // Two such buttons on the page: each is read with the box it fills.
                //: Read by a screen reader: %1 is a button's label ("Use actual"), %2 the box it fills ("Input (mA): Low")
                Accessible.name: qsTr("%1, for %2").arg(text).arg(speedBoxRoot.inputHeading + " " + speedBoxRoot.lowLabel)
                // Two lines when the label is longer than the room beside the box, within the
                // button's own height: the button keeps the row's height in every language. The
                // pixel on top covers the rounding between the measured and the drawn text.
                Layout.fillWidth: true
                Layout.minimumWidth: leftPadding + rightPadding
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                leftPadding: OVSpacing.smallPadding
                rightPadding: OVSpacing.smallPadding
                topPadding: 0
                bottomPadding: 0
                wrapText: true
                outline: true
                lessRounded: true
                mainColour: OVColours.black
                visible: speedBoxRoot.editMode && !speedBoxRoot.disableUseActualInput
                enabled: checkAcceptableInput()
                KeyNavigation.tab: speedBoxRoot.highInputEditText
                onClicked: {
                    if (checkAcceptableInput())
                        speedBoxRoot.lowInputEditText.setValue(speedBoxRoot.input)
                }
            }

            Component {
                id: lowInputEditTextComponent
                QuantityInput {
                    objectName: "lowInputEditText"
                    enabled: speedBoxRoot.editMode
                    indicator: true
                    indicatorColor: OVColours.lowGraphValue
                    quantity: speedBoxRoot.lowInputQuantity
                    unit: speedBoxRoot.inputUnit
                    label: speedBoxRoot.inputHeading + " " + speedBoxRoot.lowLabel
                    ToolTip.text: speedBoxRoot.lowInputToolTip
                    // Its "Use actual" comes next when it can be pressed.
                    KeyNavigation.tab: useActualLowInputButton.visible && useActualLowInputButton.enabled
                                       ? useActualLowInputButton : speedBoxRoot.highInputEditText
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
                Layout.minimumWidth: item ? item.implicitWidth : 0
                Layout.preferredWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: highInputEditTextComponent
            }

            Button {
                id: useActualHighInputButton
                objectName: "useActualHighInputButton"

                function checkAcceptableInput() {
                    return speedBoxRoot.inputKnown && speedBoxRoot.limitsKnown
                        && speedBoxRoot.input > speedBoxRoot.lowerInterlockLimit
                        && speedBoxRoot.input < speedBoxRoot.maxInput
                }

                //: Button that copies the measured input value into the box beside it: a verb with its object.
                text: qsTr("Use actual")
                // Two such buttons on the page: each is read with the box it fills.
                //: Read by a screen reader: %1 is a button's label ("Use actual"), %2 the box it fills ("Input (mA): Low")
                Accessible.name: qsTr("%1, for %2").arg(text).arg(speedBoxRoot.inputHeading + " " + speedBoxRoot.highLabel)
                // Two lines when the label is longer than the room beside the box, within the
                // button's own height: the button keeps the row's height in every language. The
                // pixel on top covers the rounding between the measured and the drawn text.
                Layout.fillWidth: true
                Layout.minimumWidth: leftPadding + rightPadding
                Layout.maximumWidth: Math.ceil(implicitWidth) + 1
                leftPadding: OVSpacing.smallPadding
                rightPadding: OVSpacing.smallPadding
                topPadding: 0
                bottomPadding: 0
                wrapText: true
                outline: true
                lessRounded: true
                mainColour: OVColours.black
                visible: speedBoxRoot.editMode && !speedBoxRoot.disableUseActualInput
                enabled: checkAcceptableInput()
                onClicked: {
                    if (checkAcceptableInput())
                        speedBoxRoot.highInputEditText.setValue(speedBoxRoot.input)
                }
            }

            Component {
                id: highInputEditTextComponent
                QuantityInput {
                    objectName: "highInputEditText"
                    enabled: speedBoxRoot.editMode
                    indicator: true
                    indicatorColor: OVColours.highGraphValue
                    quantity: speedBoxRoot.highInputQuantity
                    unit: speedBoxRoot.inputUnit
                    label: speedBoxRoot.inputHeading + " " + speedBoxRoot.highLabel
                    ToolTip.text: speedBoxRoot.highInputToolTip
                }
            }
        }
    }
}
