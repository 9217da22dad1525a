import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import QtQuick.Window
import OVConstants
import RERar
import "NumberText.js" as NumberText

// A value box with a unit box at its right. The box follows the model text
// until the user edits it; Escape gives it back to the model; leaving the box
// pulls a number outside the limits to the nearer limit; save() hands a changed
// text to the screen's saveFunction. A box that puts a number into the pump
// takes its validator, number format and model text from its quantity.
FocusScope {
    id: inputScope

    required property string unit
    property Quantity quantity: null
    // What the box holds, for the accessibility tree.
    property string label: ""
    // The limits a screen reader tells with the box: the quantity's, or those of a box shown in
    // another's place.
    property string limitsText: quantity ? quantity.limitsText : ""
    property bool error: !acceptableInput
    property bool success: false
    // Our own flag: the item itself stays enabled, so Tab still reaches it and
    // the hover area keeps reporting the pointer.
    property bool enabled: true
    property bool indicator: false
    property color indicatorColor: OVColours.green
    property color unitLabelColor: OVColours.black
    property color inputBgColor: OVColours.white
    property color borderColor: OVColours.black
    property color unitTextColor: OVColours.black
    property bool quantityInputHovered: false
    property real borderWidth: OVSpacing.smallBorderWidth
    property real radius: OVSpacing.tinyRadius
    property alias validator: inputText.validator
    property alias inputMask: inputText.inputMask
    property alias inputTextBox: inputText
    property string textValueFromModel: quantity ? quantity.valueText : ""
    readonly property string modelValue: textValueFromModel
    readonly property alias acceptableInput: inputText.acceptableInput
    property alias userInputText: inputText.text
    property var saveFunction: function () {}
    property bool autoSaveOnBlur: false

    // Outline path pieces; numbers are kept in their plain text form.
    readonly property string topLeftCorner: "a" + radius + "," + radius + " 0 0 1 " + radius + ",-" + radius
    readonly property string topRightCorner: "a" + radius + "," + radius + " 0 0 1 " + radius + "," + radius
    readonly property string bottomLeftCorner: "a" + radius + "," + radius + " 0 0 1 -" + radius + ",-" + radius
    readonly property string bottomRightCorner: "a" + radius + "," + radius + " 0 0 1 -" + radius + "," + radius
    readonly property string controlAvailableHeight: String(height - borderWidth)
    readonly property string controlHeightBetweenCorners: String(Number(controlAvailableHeight) - 2 * radius)
    readonly property string inputWidth: String(OVSpacing.padding + inputTextSize.tightBoundingRect.width + OVSpacing.padding)
    readonly property string inputWidthBetweenCorners: String(Number(inputWidth) - radius - borderWidth / 2)
    readonly property string yAtBottomInput: String(height - borderWidth / 2)
    readonly property string yAtTopInput: String(borderWidth / 2)
    readonly property string unitWidth: String(OVSpacing.quantityInputHeightPadding + unitTextSize.tightBoundingRect.width
                                               + OVSpacing.quantityInputHeightPadding)
    readonly property string unitAvailableWidth: String(Number(unitWidth) - borderWidth / 2)
    readonly property string unitWidthBetweenCorners: String(Number(unitAvailableWidth) - radius)

    signal save()

    // The box's tip (ToolTip.text) shows only while the user edits the box on the page shown
    // and its text is refused: never in view mode, from a hidden page, before the box is in a
    // window (where the tip could not open), nor over the dash of a value not known, which is
    // nothing to correct.
    readonly property bool showsRefusal: !acceptableInput && (quantity === null || quantity.known)
    T.ToolTip.visible: Window.window !== null && visible && enabled && inputText.activeFocus && showsRefusal
                       && T.ToolTip.text !== ""
    ToolTipPlace.underItem: true

    activeFocusOnTab: true
    // In view mode the box itself holds the focus, its text being off: it is then what a
    // screen reader names; in edit mode the text does.
    Accessible.role: Accessible.EditableText
    Accessible.name: inputText.Accessible.name
    Accessible.description: inputText.Accessible.description
    Accessible.readOnly: true
    Accessible.ignored: inputScope.enabled
    implicitWidth: OVSpacing.padding + inputTextSize.width + OVSpacing.padding
                   + OVSpacing.quantityInputHeightPadding + unitTextSize.width + OVSpacing.quantityInputHeightPadding
    implicitHeight: OVSpacing.quantityInputHeightPadding + unitTextSize.height + OVSpacing.quantityInputHeightPadding

    // Set while enforceLimits writes, so the write does not clamp again: with a
    // bottom above the top every clamped text is unacceptable once more.
    property bool _clamping: false

    function cancel() {
        bindDisplayToModel()
    }

    // Escape: the model's text again, selected for a new entry; false when there was no edit.
    function discardEdit() {
        var edited = userHasMadeChanges()
        bindDisplayToModel()
        inputText.selectAll()
        return edited
    }

    function setValue(value) {
        var v = Number(value)
        if (!isFinite(v))
            return
        inputText.text = formatNumber(v)
        enforceLimits()
    }

    function increment() {
        stepBy(1)
    }

    function decrement() {
        stepBy(-1)
    }

    function bindDisplayToModel() {
        inputText.text = Qt.binding(function () { return inputScope.modelValue })
    }

    function bindDisplayToUserValue() {
        // A plain assignment drops the model binding; the text then keeps
        // whatever is typed.
        inputText.text = inputText.text
    }

    function hasLimits() {
        var v = inputText.validator
        return v !== null && v !== undefined && v.top !== undefined
    }

    // A typed text as a number: the quantity's reading, else the validator's own (a
    // NumberValidator), else the locale's.
    function readText(text) {
        if (quantity)
            return quantity.read(text)
        var v = inputText.validator
        if (v && typeof v.read === "function")
            return v.read(text)
        return NumberText.read(text)
    }

    function userHasMadeChanges() {
        return userInputText !== modelValue
    }

    // Only a number outside the limits is pulled to the nearer one; a text that is no
    // number stays as typed (the box shows its error) and is never turned into a limit.
    function enforceLimits() {
        if (_clamping)
            return
        if (acceptableInput || activeFocus || !userHasMadeChanges())
            return
        if (!hasLimits())
            return
        var v = readText(userInputText)
        if (isNaN(v))
            return
        var limit
        if (v > validator.top)
            limit = validator.top
        else if (v < validator.bottom)
            limit = validator.bottom
        else
            return
        _clamping = true
        try {
            inputText.text = formatNumber(limit)
        } finally {
            _clamping = false
        }
    }

    function hasDecimals() {
        var v = inputText.validator
        return v !== null && v !== undefined && v.decimals !== undefined && v.decimals !== 0
    }

    function formatNumber(value) {
        if (quantity)
            return quantity.text(value)
        if (hasDecimals())
            return NumberText.format(value, validator.decimals)
        return String(value)
    }

    function stepBy(delta) {
        // Text that does not read as a number is left as it is.
        var v = readText(userInputText)
        if (isNaN(v))
            return
        inputText.text = formatNumber(v + delta)
        enforceLimits()
    }

    onModelValueChanged: bindDisplayToModel()
    onSave: {
        if (userHasMadeChanges())
            saveFunction()
        bindDisplayToModel()
    }

    onActiveFocusChanged: {
        if (activeFocus)
            return
        enforceLimits()
        if (autoSaveOnBlur)
            save()
    }

    Component.onCompleted: userInputText = modelValue

    AdobeTextMetrics {
        id: inputTextSize
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontPointSize
        text: "0.00"
    }

    AdobeTextMetrics {
        id: unitTextSize
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontPointSize
        text: inputScope.unit
    }

    T.Control {
        id: quantityInputRoot

        implicitWidth: inputScope.implicitWidth
        implicitHeight: inputScope.implicitHeight

        FocusMark {
            target: outlines
            targetRadius: inputScope.radius
            // In view mode the box itself holds the focus, its text being off.
            shown: inputText.KeyboardFocus.shown || inputScope.KeyboardFocus.shown
        }

        background: Shape {
            id: outlines
            width: inputScope.implicitWidth
            height: inputScope.implicitHeight
            antialiasing: true
            // The software scene graph antialiases paths itself and needs no layer.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            // Four samples: what every renderer supports (llvmpipe refuses eight).
            layer.samples: 4

            readonly property string separator: "\n                        "

            ShapePath {
                strokeWidth: inputScope.borderWidth
                strokeColor: inputScope.borderColor
                strokeStyle: ShapePath.SolidLine
                fillColor: Qt.rgba(inputScope.inputBgColor.r, inputScope.inputBgColor.g, inputScope.inputBgColor.b,
                                   inputScope.enabled ? 1 : 0)
                PathSvg {
                    path: "M" + inputScope.inputWidth + "," + inputScope.yAtBottomInput
                          + outlines.separator + "h-" + inputScope.inputWidthBetweenCorners
                          + outlines.separator + inputScope.bottomLeftCorner
                          + outlines.separator + "v-" + inputScope.controlHeightBetweenCorners
                          + outlines.separator + inputScope.topLeftCorner
                          + outlines.separator + "h" + inputScope.inputWidthBetweenCorners
                }
            }

            ShapePath {
                strokeWidth: inputScope.borderWidth
                strokeColor: inputScope.borderColor
                strokeStyle: ShapePath.SolidLine
                fillColor: inputScope.unitLabelColor
                PathSvg {
                    path: "M" + inputScope.inputWidth + "," + inputScope.yAtTopInput
                          + outlines.separator + "h" + inputScope.unitWidthBetweenCorners
                          + outlines.separator + inputScope.topRightCorner
                          + outlines.separator + "v" + inputScope.controlHeightBetweenCorners
                          + outlines.separator + inputScope.bottomRightCorner
                          + outlines.separator + "h-" + inputScope.unitWidthBetweenCorners
                }
            }
        }

        Rectangle {
            id: indicatorDot
            x: OVSpacing.padding + inputTextSize.width + OVSpacing.padding + OVSpacing.quantityInputHeightPadding
               + unitTextSize.width + OVSpacing.mediumRadius / 2
            y: 0
            width: OVSpacing.mediumRadius
            height: OVSpacing.mediumRadius
            radius: OVSpacing.mediumRadius / 2
            color: inputScope.indicatorColor
            visible: inputScope.indicator
            transform: Translate { y: -OVSpacing.mediumRadius / 2 }
        }

        RowLayout {
            x: outlines.x
            width: outlines.width
            height: outlines.height
            spacing: 0

            Rectangle {
                color: "transparent"
                Layout.preferredWidth: OVSpacing.padding + inputTextSize.width + OVSpacing.padding - inputScope.borderWidth / 2
                Layout.fillHeight: true

                TextInput {
                    id: inputText
                    anchors.centerIn: parent
                    font: inputTextSize.font
                    color: OVColours.black
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    enabled: inputScope.enabled
                    focus: true
                    // No maximumLength: a cut keystroke would turn "0000050" into "00000". The
                    // box keeps what is typed and the validator judges it.
                    validator: inputScope.quantity ? inputScope.quantity.validator : null

                    Accessible.role: Accessible.EditableText
                    Accessible.name: (inputScope.label.length > 0 ? inputScope.label + ": " : "")
                                     + Known.said(text) + " " + inputScope.unit
                    Accessible.description: Known.said(inputScope.limitsText)

                    onActiveFocusChanged: {
                        if (activeFocus)
                            inputScope.bindDisplayToUserValue()
                        if (!enabled)
                            return
                        if (activeFocus) {
                            cursorVisible = true
                            selectAll()
                        } else {
                            cursorVisible = false
                            deselect()
                        }
                    }

                    onTextChanged: {
                        if (text !== inputScope.modelValue && !inputScope.activeFocus)
                            inputScope.bindDisplayToUserValue()
                        inputScope.enforceLimits()
                    }

                    // A keystroke makes the text the user's; Escape gave it back to the model.
                    onTextEdited: inputScope.bindDisplayToUserValue()

                    // Escape drops the edit: the pump's value again, nothing saved. With
                    // nothing typed it is left to the page (a dialog closes).
                    Keys.onEscapePressed: function (event) {
                        event.accepted = inputScope.discardEdit()
                    }
                }
            }

            Rectangle {
                color: "transparent"
                Layout.preferredWidth: OVSpacing.quantityInputHeightPadding + unitTextSize.width
                                       + OVSpacing.quantityInputHeightPadding + inputScope.borderWidth / 2
                Layout.fillHeight: true

                Text {
                    anchors.centerIn: parent
                    font: unitTextSize.font
                    color: inputScope.unitTextColor
                    text: inputScope.unit
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        MouseArea {
            id: hoverArea
            x: outlines.x
            y: outlines.y
            width: outlines.width
            height: outlines.height
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: inputScope.quantityInputHovered = true
            onExited: inputScope.quantityInputHovered = false
        }
    }

    MouseArea {
        id: clickArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: {
            if (!inputScope.enabled)
                return
            inputScope.focus = true
            inputScope.forceActiveFocus()
        }
    }

    states: [
        State {
            name: "disabled"
            when: !inputScope.enabled
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.black
                unitLabelColor: OVColours.addOpacity(OVColours.black, OVColours.opacity4Percent)
                unitTextColor: OVColours.black
            }
        },
        State {
            name: "default"
            when: inputScope.enabled && !inputScope.quantityInputHovered && !inputScope.error && !inputScope.success
                  && !inputText.activeFocus
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.black
                unitLabelColor: OVColours.addOpacity(OVColours.action, OVColours.opacity13Percent)
                unitTextColor: OVColours.black
            }
        },
        State {
            name: "focused"
            when: inputScope.enabled && inputText.activeFocus && !inputScope.error && !inputScope.success
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.black
                unitLabelColor: OVColours.action
                unitTextColor: OVColours.actionContrast
            }
        },
        State {
            name: "hoveredDefault"
            when: inputScope.enabled && inputScope.quantityInputHovered && !inputText.activeFocus && !inputScope.error
                  && !inputScope.success
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.black
                unitLabelColor: OVColours.addOpacity(OVColours.action, OVColours.opacity26Percent)
                unitTextColor: OVColours.black
            }
        },
        State {
            name: "hoveredError"
            when: inputScope.enabled && inputScope.quantityInputHovered && !inputText.activeFocus && inputScope.error
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.black
                unitLabelColor: OVColours.addOpacity(OVColours.red, OVColours.opacity26Percent)
                unitTextColor: OVColours.black
            }
        },
        State {
            name: "hoveredSuccess"
            when: inputScope.enabled && inputScope.quantityInputHovered && !inputText.activeFocus && inputScope.success
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.black
                unitLabelColor: OVColours.addOpacity(OVColours.green, OVColours.opacity26Percent)
                unitTextColor: OVColours.black
            }
        },
        State {
            name: "error"
            when: inputScope.error
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.red
                unitLabelColor: OVColours.red
                unitTextColor: OVColours.redContrast
            }
        },
        State {
            name: "success"
            when: inputScope.success
            PropertyChanges {
                target: inputScope
                borderColor: OVColours.green
                unitLabelColor: OVColours.green
                unitTextColor: OVColours.greenContrast
            }
        }
    ]

    transitions: [
        Transition { from: "default"; to: "disabled"; reversible: true; StateColours {} },
        Transition { from: "focused"; to: "disabled"; reversible: true; StateColours {} },
        Transition { from: "hoveredDefault"; to: "disabled"; reversible: true; StateColours {} },
        Transition { from: "success"; to: "hoveredSuccess"; reversible: true; StateColours {} },
        Transition { from: "error"; to: "hoveredError"; reversible: true; StateColours {} },
        Transition { from: "error"; to: "disabled"; reversible: true; StateColours {} },
        Transition { from: "success"; to: "disabled"; reversible: true; StateColours {} },
        Transition { from: "default"; to: "focused"; reversible: true; StateColours {} },
        Transition { from: "default"; to: "hoveredDefault"; reversible: true; StateColours {} },
        Transition { from: "default"; to: "error"; reversible: true; StateColours {} },
        Transition { from: "default"; to: "success"; reversible: true; StateColours {} },
        Transition { from: "focused"; to: "hoveredDefault"; reversible: true; StateColours {} },
        Transition { from: "focused"; to: "error"; reversible: true; StateColours {} },
        Transition { from: "focused"; to: "success"; reversible: true; StateColours {} },
        Transition { from: "error"; to: "success"; reversible: true; StateColours {} }
    ]

    component StateColours: ColorAnimation {
        properties: "borderColor,unitLabelColor,unitTextColor"
        duration: 300
    }
}
