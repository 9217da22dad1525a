import QtQuick
import QtQuick.Layouts
import OVConstants
import RERar
import "NumberText.js" as NumberText

// The face of SliderCombo: minus button, value box and plus button over a
// slider with the two limits beneath. SliderCombo drives the stepping.
FocusScope {
    id: sliderComboUIRoot

    property int decimalPlaces: 0
    property string unit: ""
    // What the box sets and its limits, for the accessibility tree.
    property string label: ""
    property string limitsText: ""
    // The box as a screen reader names it, wherever the combo's focus is.
    readonly property string accessibleName: (label !== "" ? label + ": " : "") + Known.said(textInput.text) + " " + unit
    // A refusal is said before the limits, as it is beside the box.
    readonly property string accessibleDescription: hint !== "" ? hint : Known.said(limitsText)
    // Our own flag: false shows the read-only box instead of the slider face.
    property bool enabled: false
    property real maxValue: 0
    property real minValue: 0
    property real displayVal: 0
    property color mainColor: OVColours.primary
    property color mainColorContrast: OVColours.primaryContrast
    property int incrementBtnMargins: 8
    property int incrementBtnSize: 16
    property int incrementerMargin: 0
    property int textBoxSideMargin: 11
    property alias minusBtnHover: minusBtnHover
    property alias plusBtnHover: plusBtnHover
    property alias textInput: textInput
    property var saveValue
    property int decimals: 0
    required property int sliderSpeedUpdateRate
    // A typed value is sent when the edit ends by Return or by the focus moving anywhere in
    // the window, except into this item (the switch that turns the combo's control off).
    property Item discardingItem: null
    // Said beside the box while it is not empty (the combo's owner tells of a value the pump
    // did not take).
    property string notice: ""
    // The typed text was not sent (no number, or more decimals than the box takes): it stays
    // in the box, marked, until it is edited, escaped or a new value comes.
    property bool refused: false
    //: Beside a value box whose typed text is no value it can send (the pump keeps its value).
    readonly property string hint: refused ? qsTr("Not sent") : notice

    implicitWidth: enabled ? incrementer.width : disabledControl.implicitWidth
    implicitHeight: enabled ? enabledControlColumn.implicitHeight : disabledControl.implicitHeight

    function callSave() {
        if (typeof saveValue === "function")
            saveValue()
    }

    function stopDragSaves() {
        updateSpeed.stop()
    }

    onEnabledChanged: {
        if (!enabled)
            stopDragSaves()
    }

    // A drag whose release never comes must not keep saving.
    // Leaving the window drops a typed value as Escape does: it is neither sent now nor by
    // the first press after coming back. Coming back drops one too: a window that was not
    // active while the value was typed (keys reach a window the system never activated) has
    // no leaving to drop it at.
    readonly property bool windowActive: Window.active
    onWindowActiveChanged: {
        if (!windowActive) {
            stopDragSaves()
            dropEdit()
        } else if (textInput.focus && textInput.text !== writtenDisplayVal) {
            dropEdit()
        }
    }

    function dropEdit() {
        if (textInput.focus || textInput.activeFocus) {
            textInput.discarding = true
            textInput.focus = false
            textInput.discarding = false
        }
        refused = false
        bindTextToValue()
    }

    Component.onDestruction: stopDragSaves()

    // While a value is typed, a press anywhere in the window ends the edit as Return does, also
    // where nothing takes the focus, and before the pressed control acts (Run gets the typed
    // speed first). The handler only looks: the press goes on to whatever is under it.
    Item {
        parent: sliderComboUIRoot.Window.contentItem
        anchors.fill: parent
        z: 1000000
        enabled: textInput.activeFocus

        PointHandler {
            onActiveChanged: {
                if (active)
                    sliderComboUIRoot.pressedDuringEdit(point.scenePosition)
            }
        }
    }

    function under(item, scenePosition) {
        if (!item)
            return false
        var local = item.mapFromItem(null, scenePosition.x, scenePosition.y)
        return item.contains(local)
    }

    // A press in the box goes on with the edit; on the discarding item it is that item's focus
    // that drops the edit.
    function pressedDuringEdit(scenePosition) {
        if (!textInput.activeFocus || under(valueBox, scenePosition) || under(discardingItem, scenePosition))
            return
        textInput.focus = false
    }

    AdobeTextMetrics {
        id: textMeasure
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
        font.pixelSize: OVFonts.fontSmallHeadingSize
        text: sliderComboUIRoot.maxValue.toFixed(1) + " " + sliderComboUIRoot.unit
    }

    QuantityInput {
        id: disabledControl
        objectName: "disabledControl"
        enabled: false
        unit: sliderComboUIRoot.unit
        label: sliderComboUIRoot.label
        // Read while the control is off, as the live box is while it is on.
        limitsText: sliderComboUIRoot.limitsText
        textValueFromModel: sliderComboUIRoot.writtenDisplayVal
        opacity: sliderComboUIRoot.enabled ? 0 : 1
        // Faded out it is gone: no Tab stop, no keys.
        visible: opacity > 0
        Behavior on opacity {
            PropertyAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }
    }

    Timer {
        id: updateSpeed
        interval: sliderComboUIRoot.sliderSpeedUpdateRate
        repeat: true
        running: false
        onTriggered: sliderComboUIRoot.callSave()
    }

    Item {
        id: enabledControl
        anchors.fill: parent
        enabled: sliderComboUIRoot.enabled
        opacity: sliderComboUIRoot.enabled ? 1 : 0
        Behavior on opacity {
            PropertyAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }

        ColumnLayout {
            id: enabledControlColumn
            width: parent.width
            spacing: OVSpacing.getVerticalProportion(OVSpacing.sliderComboSpacing, sliderComboUIRoot.Window.height)

            Rectangle {
                id: incrementer
                color: sliderComboUIRoot.mainColor
                radius: OVSpacing.tinyRadius
                implicitWidth: incrementerRow.implicitWidth
                implicitHeight: incrementerRow.implicitHeight
                width: implicitWidth
                height: implicitHeight

                Text {
                    objectName: "hintText"
                    x: parent.width + OVSpacing.margin
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: OVFonts.notoSansSemiBold.family
                    font.weight: OVFonts.notoSansSemiBold.weight
                    font.styleName: OVFonts.notoSansSemiBold.styleName
                    font.pixelSize: OVFonts.fontPointSize
                    color: OVColours.red
                    textFormat: Text.PlainText
                    text: sliderComboUIRoot.hint
                    visible: text !== ""
                }

                RowLayout {
                    id: incrementerRow
                    spacing: 0

                    Rectangle {
                        id: decrementButton
                        // Holds the focus after a press or the end of an edit: Tab goes on from here
                        // (Tab is taken by the first item up from the focus that is a stop).
                        activeFocusOnTab: activeFocus
                        // While it holds the focus the arrows step the box: it is read as the box.
                        Accessible.role: Accessible.EditableText
                        Accessible.name: sliderComboUIRoot.accessibleName
                        Accessible.description: sliderComboUIRoot.accessibleDescription
                        Accessible.ignored: !activeFocus
                        Layout.margins: sliderComboUIRoot.incrementerMargin
                        Layout.preferredWidth: sliderComboUIRoot.incrementBtnSize + 2 * sliderComboUIRoot.incrementBtnMargins
                        Layout.preferredHeight: sliderComboUIRoot.incrementBtnSize + 2 * sliderComboUIRoot.incrementBtnMargins
                        radius: OVSpacing.tinyRadius
                        color: minusBtnHover.containsMouse ? OVColours.green : "transparent"

                        MouseArea {
                            id: minusBtnHover
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            hoverEnabled: sliderComboUIRoot.enabled
                            onPressed: sliderComboUIRoot.focusButton(decrementButton)
                        }

                        SvgImg {
                            anchors.centerIn: parent
                            width: sliderComboUIRoot.incrementBtnSize
                            height: sliderComboUIRoot.incrementBtnSize
                            source: OVIcons.minus
                            iconFillColor: sliderComboUIRoot.mainColorContrast
                            aspectRatioMode: Qt.KeepAspectRatio
                        }
                    }

                    Rectangle {
                        id: valueBox
                        color: OVColours.white
                        border.width: 4
                        border.color: sliderComboUIRoot.refused ? OVColours.red : sliderComboUIRoot.mainColor
                        radius: OVSpacing.tinyRadius
                        Layout.preferredHeight: sliderComboUIRoot.incrementBtnSize + 2 * sliderComboUIRoot.incrementBtnMargins
                        Layout.preferredWidth: textMeasure.width + 4 * sliderComboUIRoot.textBoxSideMargin

                        FocusMark {
                            targetRadius: valueBox.radius
                            shown: textInput.KeyboardFocus.shown || valueBoxFocus.KeyboardFocus.shown
                        }

                        Row {
                            anchors.centerIn: parent
                            spacing: 6

                            TextInput {
                                id: textInput
                                font: textMeasure.font
                                color: OVColours.black
                                enabled: sliderComboUIRoot.enabled
                                // The shown box is the combo's Tab stop (disabled, the read-only box is).
                                activeFocusOnTab: true
                                validator: NumberValidator {
                                    bottom: sliderComboUIRoot.minValue
                                    top: sliderComboUIRoot.maxValue
                                    decimals: sliderComboUIRoot.decimalPlaces
                                }
                                text: sliderComboUIRoot.writtenDisplayVal

                                Accessible.role: Accessible.EditableText
                                Accessible.name: sliderComboUIRoot.accessibleName
                                Accessible.description: sliderComboUIRoot.accessibleDescription

                                // Set by Escape: the edit ends without sending.
                                property bool discarding: false

                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        if (sliderComboUIRoot.enabled)
                                            sliderComboUIRoot.focusComponentAndDisplayDigitsNoUnitsAndSelectText()
                                    } else if (sliderComboUIRoot.enabled && !discarding
                                               && text !== sliderComboUIRoot.writtenDisplayVal
                                               && sliderComboUIRoot.focusMovedByUser()) {
                                        sliderComboUIRoot.enforceLimits()
                                        sliderComboUIRoot.displayDigitsWithUnitsAndSaveUserValue()
                                    } else {
                                        // Nothing typed sends nothing; an edit ended by Escape, by
                                        // disabling, by the window losing activation or by the
                                        // control's off switch is dropped.
                                        discarding = false
                                        sliderComboUIRoot.refused = false
                                        sliderComboUIRoot.bindTextToValue()
                                    }
                                }
                                onTextEdited: sliderComboUIRoot.refused = false
                                Keys.onReturnPressed: sliderComboUIRoot.endEdit(false)
                                Keys.onEnterPressed: sliderComboUIRoot.endEdit(false)
                                Keys.onEscapePressed: sliderComboUIRoot.endEdit(true)
                            }

                            Text {
                                font: textMeasure.font
                                text: sliderComboUIRoot.unit
                                textFormat: Text.PlainText
                                visible: !textInput.activeFocus
                            }
                        }

                        // The box once its edit has ended: it holds the focus, and Tab goes on
                        // from here (Tab is taken by the first item up from the focus that is a stop).
                        Item {
                            id: valueBoxFocus
                            objectName: "valueBoxFocus"
                            anchors.fill: parent
                            activeFocusOnTab: activeFocus
                            Accessible.role: Accessible.EditableText
                            Accessible.name: textInput.Accessible.name
                            Accessible.description: textInput.Accessible.description
                            Accessible.focusable: true
                        }
                    }

                    Rectangle {
                        id: incrementButton
                        // Holds the focus after a press or the end of an edit: Tab goes on from here
                        // (Tab is taken by the first item up from the focus that is a stop).
                        activeFocusOnTab: activeFocus
                        // While it holds the focus the arrows step the box: it is read as the box.
                        Accessible.role: Accessible.EditableText
                        Accessible.name: sliderComboUIRoot.accessibleName
                        Accessible.description: sliderComboUIRoot.accessibleDescription
                        Accessible.ignored: !activeFocus
                        Layout.margins: sliderComboUIRoot.incrementerMargin
                        Layout.preferredWidth: sliderComboUIRoot.incrementBtnSize + 2 * sliderComboUIRoot.incrementBtnMargins
                        Layout.preferredHeight: sliderComboUIRoot.incrementBtnSize + 2 * sliderComboUIRoot.incrementBtnMargins
                        radius: OVSpacing.tinyRadius
                        color: plusBtnHover.containsMouse ? OVColours.green : "transparent"

                        MouseArea {
                            id: plusBtnHover
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            hoverEnabled: sliderComboUIRoot.enabled
                            onPressed: sliderComboUIRoot.focusButton(incrementButton)
                        }

                        SvgImg {
                            anchors.centerIn: parent
                            width: sliderComboUIRoot.incrementBtnSize
                            height: sliderComboUIRoot.incrementBtnSize
                            source: OVIcons.plus
                            iconFillColor: sliderComboUIRoot.mainColorContrast
                            aspectRatioMode: Qt.KeepAspectRatio
                        }
                    }
                }
            }

            Rectangle {
                id: slider
                Layout.fillWidth: true
                Layout.preferredHeight: OVSpacing.sliderBarHeight
                radius: OVSpacing.sliderBarRadius
                color: OVColours.addOpacity(OVColours.primary, OVColours.opacity15Percent)

                Rectangle {
                    id: indicator
                    x: 0
                    width: sliderHandle.x
                    height: slider.height
                    radius: OVSpacing.sliderBarRadius
                    color: OVColours.primary
                }

                Rectangle {
                    id: sliderHandle
                    objectName: "sliderHandle"

                    readonly property real handleRange: sliderComboUIRoot.maxValue - sliderComboUIRoot.minValue
                    readonly property real handleWidth: slider.width - 2 * OVSpacing.sliderComboRadius

                    // Read fresh rather than through the properties above: a
                    // change handler may run before their bindings have caught up.
                    function currentRange() {
                        return sliderComboUIRoot.maxValue - sliderComboUIRoot.minValue
                    }

                    function currentWidth() {
                        return slider.width - 2 * OVSpacing.sliderComboRadius
                    }

                    // With no usable range (equal limits before the pump's maximum
                    // is known, or a bottom above the top) the handle stays at the
                    // start and never writes a value.
                    function hasRange() {
                        var range = currentRange()
                        var width = currentWidth()
                        return isFinite(range) && isFinite(width) && range > 0 && width > 0
                    }

                    function convertValToXPos(val) {
                        if (!hasRange() || !isFinite(val))
                            return 0
                        return ((val - sliderComboUIRoot.minValue) / currentRange()) * currentWidth()
                    }

                    function convertXPosToVal(pos) {
                        return NumberText.roundToTenths((pos / currentWidth()) * currentRange()
                                                        + sliderComboUIRoot.minValue)
                    }

                    // The handle is placed rather than bound: its move writes
                    // displayVal back, and a binding would see that as a loop.
                    function place() {
                        if (handleDragArea.drag.active)
                            return
                        x = convertValToXPos(sliderComboUIRoot.displayVal)
                    }

                    y: 0
                    width: 2 * OVSpacing.sliderComboRadius
                    height: 2 * OVSpacing.sliderComboRadius
                    radius: OVSpacing.sliderComboRadius
                    color: OVColours.primary
                    transform: Translate { y: -OVSpacing.sliderComboRadius + OVSpacing.sliderBarHeight / 2 }

                    // A value not known stays not known: the handle parked at the start is no value.
                    onXChanged: {
                        if (!hasRange() || !isFinite(sliderComboUIRoot.displayVal))
                            return
                        sliderComboUIRoot.displayVal = convertXPosToVal(x)
                    }
                    Component.onCompleted: place()

                    Connections {
                        target: sliderComboUIRoot
                        function onDisplayValChanged() { sliderHandle.place() }
                        function onMinValueChanged() { sliderHandle.place() }
                        function onMaxValueChanged() { sliderHandle.place() }
                    }

                    Connections {
                        target: slider
                        function onWidthChanged() { sliderHandle.place() }
                    }

                    MouseArea {
                        id: handleDragArea
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        drag.target: sliderHandle
                        drag.axis: Drag.XAxis
                        drag.minimumX: 0
                        drag.maximumX: Math.max(0, sliderHandle.handleWidth)

                        // Set by a release that ends a drag; a cancelled press (the
                        // window lost the pointer, the face was disabled) ends the
                        // drag without it, and then nothing more is saved.
                        property bool releaseEndsDrag: false

                        onReleased: releaseEndsDrag = drag.active
                        onCanceled: sliderComboUIRoot.stopDragSaves()

                        drag.onActiveChanged: {
                            if (drag.active) {
                                releaseEndsDrag = false
                                if (sliderComboUIRoot.enabled && sliderHandle.hasRange())
                                    updateSpeed.restart()
                                return
                            }
                            updateSpeed.stop()
                            var save = releaseEndsDrag && sliderComboUIRoot.enabled && sliderHandle.hasRange()
                            releaseEndsDrag = false
                            if (save)
                                sliderComboUIRoot.callSave()
                            sliderHandle.place()
                        }
                    }
                }
            }

            Item {
                id: sliderLabels
                Layout.fillWidth: true
                Layout.preferredHeight: 0

                AdobeTextMetrics {
                    id: labelMeasure
                    font.family: OVFonts.notoSansMedium.family
                    font.weight: OVFonts.notoSansMedium.weight
                    font.styleName: OVFonts.notoSansMedium.styleName
                    font.pixelSize: OVFonts.fontPointSize
                    text: String(sliderComboUIRoot.maxValue)
                }

                Text {
                    anchors.left: parent.left
                    y: -labelMeasure.height
                    font: labelMeasure.font
                    textFormat: Text.PlainText
                    text: NumberText.format(sliderComboUIRoot.minValue, sliderComboUIRoot.decimals)
                }

                Text {
                    anchors.right: parent.right
                    y: -labelMeasure.height
                    font: labelMeasure.font
                    textFormat: Text.PlainText
                    text: NumberText.format(sliderComboUIRoot.maxValue, sliderComboUIRoot.decimals)
                }
            }
        }
    }

    // A value not known (NaN) is a dash, which no box reads as a number.
    readonly property string writtenDisplayVal: isFinite(displayVal) ? NumberText.format(displayVal, decimals) : Known.dash

    // A new value (a step, a drag, the pump's report) replaces a refused text.
    onDisplayValChanged: {
        if (refused && !textInput.activeFocus) {
            refused = false
            bindTextToValue()
        }
    }

    // Read while the box loses the focus, when the window already names the new focus item. A
    // window losing activation takes the focus from every item and leaves it with none (or its
    // content item): that commits nothing.
    function focusMovedByUser() {
        var window = sliderComboUIRoot.Window.window
        if (!window)
            return false
        var target = window.activeFocusItem
        if (!target || target === window.contentItem)
            return false
        for (var item = target; item; item = item.parent) {
            if (item === discardingItem)
                return false
        }
        return true
    }

    function bindTextToValue() {
        textInput.text = Qt.binding(function () { return sliderComboUIRoot.writtenDisplayVal })
    }

    // Return (sending) and Escape (dropping) end the edit with the focus still on the box, shown
    // and read as the box: the arrow keys go on stepping the value, and Tab goes on to the next
    // control rather than starting again from the window's first.
    function endEdit(discard) {
        textInput.discarding = discard
        focusButton(valueBoxFocus)
        textInput.discarding = false
    }

    function focusButton(button) {
        sliderComboUIRoot.forceActiveFocus()
        button.forceActiveFocus()
    }

    // A refused text stays for correcting.
    function focusComponentAndDisplayDigitsNoUnitsAndSelectText() {
        sliderComboUIRoot.focus = true
        if (!refused)
            textInput.text = writtenDisplayVal
        textInput.selectAll()
    }

    // Commit of a typed value: a number is pulled inside the limits; an empty text keeps
    // the value the box had; any other text is refused and stays, marked.
    property bool _commitReadable: false

    function enforceLimits() {
        var v = textInput.validator.read(textInput.text)
        _commitReadable = !isNaN(v) && minValue <= maxValue
        if (!_commitReadable)
            return
        if (v < minValue)
            v = minValue
        if (v > maxValue)
            v = maxValue
        displayVal = v
    }

    function displayDigitsWithUnitsAndSaveUserValue() {
        var typed = textInput.text
        refused = !_commitReadable && typed.trim() !== "" && typed !== writtenDisplayVal
        if (refused)
            return
        bindTextToValue()
        if (_commitReadable)
            callSave()
    }
}
