import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import OVConstants
import RERar

T.TextField {
    id: textFieldRoot

    // Sized from the installed background without reading the field's own size back:
    // the style's background gives an implicit size and is stretched by the template;
    // a replacement without an implicit size gives its explicit width and height.
    implicitWidth: implicitBackgroundWidth > 0 ? implicitBackgroundWidth + leftInset + rightInset
                                               : (background ? background.width : 0)
    implicitHeight: implicitBackgroundHeight > 0 ? implicitBackgroundHeight + topInset + bottomInset
                                                 : (background ? background.height : 0)

    padding: OVSpacing.smallPadding

    font: measureText.font

    readonly property color enabledTextColour: OVColours.black
    readonly property color disabledTextColour: OVColours.addOpacity(OVColours.black, OVColours.opacity70Percent)
    // False while the field shows a value the pump has not reported: its dash keeps the enabled
    // colour, so it looks alike in every box.
    property bool valueKnown: true
    // The colour the text settles on.
    readonly property color textColour: enabled || !valueKnown ? enabledTextColour : disabledTextColour

    AdobeTextMetrics {
        id: measureText
        text: textFieldRoot.text
        font.pixelSize: OVFonts.fontPointSize
        font.family: OVFonts.notoSansRegular.family
        font.weight: OVFonts.notoSansRegular.weight
        font.styleName: OVFonts.notoSansRegular.styleName
    }

    // Runs from the default colour once at creation and again on each change of enabled,
    // always from the colour shown at that moment.
    ColorAnimation {
        id: textColourAnimation
        target: textFieldRoot
        property: "color"
        duration: 300
        easing.type: Easing.Linear
    }

    // The target is taken when the fade starts, whatever order the bindings update in.
    function fadeTextColour() {
        textColourAnimation.to = textColour
        textColourAnimation.restart()
    }

    onTextColourChanged: fadeTextColour()
    Component.onCompleted: {
        fadeTextColour()
        Accessible.description = accessibleDescription
    }

    // What a screen reader tells after the field's name (its limits). Qt's field writes its
    // placeholder text over its accessible description whenever a screen reader starts, so the
    // field's own is put back each time, and follows this property.
    property string accessibleDescription: ""
    onAccessibleDescriptionChanged: Accessible.description = accessibleDescription
    Accessible.onDescriptionChanged: {
        if (Accessible.description !== accessibleDescription)
            Accessible.description = accessibleDescription
    }

    // Escape takes back every keystroke since the text was last given to the field, so a
    // bound field shows its source again and keeps its binding (undo writes no property).
    // With nothing typed the key is left to the page (a dialog closes).
    Keys.onEscapePressed: function (event) {
        event.accepted = canUndo
        while (canUndo)
            undo()
        selectAll()
    }

    // Whether the text is a refusal worth a tip: not acceptable (a carrier narrows it, as a
    // value not known is nothing to correct).
    property bool showsRefusal: !acceptableInput
    // The field's tip (ToolTip.text) shows only while the user edits the field on the page shown
    // and the text is refused: never for a value the field was given, from a hidden page or
    // before the field is in a window (where the tip could not open).
    T.ToolTip.visible: Window.window !== null && visible && enabled && !readOnly && activeFocus && showsRefusal
                        && T.ToolTip.text !== ""
    ToolTipPlace.underItem: true

    // Round the field, which takes the background's size: a box may bring a background of its
    // own, and the style's one it replaces is hidden (a ring bound to it would hide too).
    FocusMark {
        targetRadius: OVSpacing.tinyRadius
        shown: textFieldRoot.KeyboardFocus.shown
    }

    background: Rectangle {
        id: styleBackground

        implicitWidth: measureText.width + 2 * OVSpacing.smallPadding
        implicitHeight: measureText.height + 2 * OVSpacing.smallPadding
        border.width: OVSpacing.smallBorderWidth
        radius: OVSpacing.tinyRadius

        // These belong to this background and go with it when a user replaces it.
        ColorAnimation {
            id: borderAnimation
            target: styleBackground
            property: "border.color"
            duration: 300
            easing.type: Easing.Linear
        }

        ColorAnimation {
            id: fillAnimation
            target: styleBackground
            property: "color"
            duration: 300
            easing.type: Easing.Linear
        }

        function fadeColours() {
            const on = textFieldRoot.enabled
            borderAnimation.to = on ? OVColours.black : OVColours.addOpacity(OVColours.black, OVColours.opacity15Percent)
            fillAnimation.to = on ? OVColours.white : "transparent"
            borderAnimation.restart()
            fillAnimation.restart()
        }

        readonly property bool fieldEnabled: textFieldRoot.enabled
        onFieldEnabledChanged: fadeColours()
        Component.onCompleted: fadeColours()
    }
}
