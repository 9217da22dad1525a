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
    property alias maximumLength: textInput.maximumLength
    property var saveValue
    property int decimals: 0
    required property int sliderSpeedUpdateRate
    // A typed value is committed when the focus moves to an item inside this one (the page
    // the combo sits on), by the user's key or click; null: anywhere in the window.
    property Item commitScope: null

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
    readonly property bool windowActive: Window.active
    onWindowActiveChanged: {
        if (!windowActive)
            stopDragSaves()
    }

    Component.onDestruction: stopDragSaves()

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
        textValueFromModel: NumberText.format(sliderComboUIRoot.displayVal, sliderComboUIRoot.decimals)
        opacity: sliderComboUIRoot.enabled ? 0 : 1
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

                RowLayout {
                    id: incrementerRow
                    spacing: 0

                    Rectangle {
                        id: decrementButton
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
                        border.color: sliderComboUIRoot.mainColor
                        radius: OVSpacing.tinyRadius
                        Layout.preferredHeight: sliderComboUIRoot.incrementBtnSize + 2 * sliderComboUIRoot.incrementBtnMargins
                        Layout.preferredWidth: textMeasure.width + 4 * sliderComboUIRoot.textBoxSideMargin

                        Row {
                            anchors.centerIn: parent
                            spacing: 6

                            TextInput {
                                id: textInput
                                font: textMeasure.font
                                enabled: sliderComboUIRoot.enabled
                                validator: NumberValidator {
                                    bottom: sliderComboUIRoot.minValue
                                    top: sliderComboUIRoot.maxValue
                                    decimals: sliderComboUIRoot.decimalPlaces
                                }
                                text: sliderComboUIRoot.writtenDisplayVal

                                Accessible.role: Accessible.EditableText
                                Accessible.name: text + " " + sliderComboUIRoot.unit

                                onActiveFocusChanged: {
                                    if (activeFocus) {
                                        if (sliderComboUIRoot.enabled)
                                            sliderComboUIRoot.focusComponentAndDisplayDigitsNoUnitsAndSelectText()
                                    } else if (sliderComboUIRoot.enabled && sliderComboUIRoot.focusMovedByUser()) {
                                        sliderComboUIRoot.enforceLimits()
                                        sliderComboUIRoot.displayDigitsWithUnitsAndSaveUserValue()
                                    } else {
                                        // An edit ended by disabling, by the window losing activation
                                        // or by the focus leaving the page is dropped, not committed.
                                        sliderComboUIRoot.bindTextToValue()
                                    }
                                }
                                // A value that arrived while the box was shorter (the maximum not
                                // yet known) was cut: written again whole once it fits.
                                onMaximumLengthChanged: {
                                    if (!activeFocus)
                                        sliderComboUIRoot.bindTextToValue()
                                }
                                Keys.onReturnPressed: focus = false
                                Keys.onEnterPressed: focus = false
                            }

                            Text {
                                font: textMeasure.font
                                text: sliderComboUIRoot.unit
                                textFormat: Text.PlainText
                                visible: !textInput.activeFocus
                            }
                        }
                    }

                    Rectangle {
                        id: incrementButton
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

                    onXChanged: {
                        if (!hasRange())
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

    readonly property string writtenDisplayVal: NumberText.format(displayVal, decimals)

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
        if (!commitScope)
            return true
        for (var item = target; item; item = item.parent) {
            if (item === commitScope)
                return true
        }
        return false
    }

    function bindTextToValue() {
        textInput.text = Qt.binding(function () { return sliderComboUIRoot.writtenDisplayVal })
    }

    function focusButton(button) {
        sliderComboUIRoot.forceActiveFocus()
        button.forceActiveFocus()
    }

    function focusComponentAndDisplayDigitsNoUnitsAndSelectText() {
        sliderComboUIRoot.focus = true
        textInput.text = writtenDisplayVal
        textInput.selectAll()
    }

    // Commit of a typed value: an empty or unreadable text keeps the value the
    // box had; a number is pulled inside the limits.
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
        bindTextToValue()
        if (_commitReadable)
            callSave()
    }
}
