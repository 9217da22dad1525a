import QtQuick
import QtQuick.Layouts
import OVConstants
import OVControls
import RERar
import OVResources.PumpHead
import cpp.PumpDetailsController 1.0
import cpp.PumpHeadsSortFilterProxyModel 1.0

// The pumphead cards of the Setup tab. Sends nothing: the host binds the current head and
// the edit mode, and reads the user's pick from userSelectedPumpHead.
//
// By keys the list is one Tab stop in edit mode: the arrow keys move between the cards and
// Space (or Return) picks the card as a click does. keyboardCard is the card the keys are on
// while the list holds the focus (the style's focus mark goes there).
ListView {
    id: pumpHeadSelectorRoot

    property int selectedIndex: 0
    property bool editable: true
    property string currentPumpHeadId: ""
    property var userSelectedPumpHead: ({ pumpheadid: currentPumpHeadId })

    // The motor type last given to the proxy; the proxy keeps it across rebuilds.
    property var sentStepperFlag: undefined
    // Changes before completion are covered by the filter set on completion.
    property bool completed: false

    // Heads that have a picture of their own; any other name the pump reports gets the
    // filler, so a reported name never becomes a resource path.
    readonly property var namesWithPicture: ["HA1", "HA2", "HA3", "HA4", "HB1", "HB2", "HB3",
                                             "HB4", "HB5", "HB6", "HC1", "HC2", "HC3", "HC4",
                                             "HD1"]

    // Chosen by the head's id as the pump reports it: the shown name is translated.
    function pictureSource(pumpHeadId) {
        if (namesWithPicture.indexOf(pumpHeadId) >= 0)
            return OVPumpHead.getPumpHeadImgSrc(pumpHeadId)
        return OVPumpHead.getPumpHeadImgSrc("filler-pump-image")
    }

    // The proxy reads the filter as a regular expression; a head id is a literal name.
    function escapedPattern(text) {
        return String(text).replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    }

    function applyNameFilter(pumpHeadId) {
        PumpHeadsSortFilterProxyModel.setNameFilter(editable ? "" : escapedPattern(pumpHeadId))
    }

    // The most description lines a card can show and still fit the list whole.
    function descriptionLinesBeside(nameHeight) {
        var room = height - 3 * OVSpacing.margin - nameHeight
        return Math.max(1, Math.floor(room / descriptionLine.implicitHeight))
    }

    // The one way a card is picked, by the pointer or by the keys.
    function pick(card) {
        if (!card)
            return
        userSelectedPumpHead = {
            pumpheadid: card.pumpheadid,
            ratedSpeedDrpm: card.ratedspeeddrpm
        }
    }

    readonly property Item keyboardCard: activeFocus ? currentItem : null
    // The list took the focus from the keyboard: the card the arrow keys are on shows the style's
    // focus mark until the list loses the focus (the arrows give the next card the focus
    // themselves, not as Tab does).
    property bool focusByKeyboard: false

    function followMotorType() {
        var stepper = PumpDetailsController.isStepperPump
        if (stepper === sentStepperFlag)
            return
        sentStepperFlag = stepper
        PumpHeadsSortFilterProxyModel.setIsStepperPump(stepper)
    }

    clip: true
    // The clip keeps the focus mark round a card whole.
    readonly property real markRoom: OVSpacing.focusMarkRoom(Window.width, Window.height)
    topMargin: markRoom
    bottomMargin: markRoom
    // Cards beyond the shown ones would be made in the background: the proxy empties when
    // the pump goes, and the view then cancels a card of a row that is no longer there.
    cacheBuffer: 0
    model: PumpHeadsSortFilterProxyModel
    delegate: pumpHeadDelegate
    spacing: OVSpacing.getVerticalProportion(OVSpacing.margin, Window.height)

    activeFocusOnTab: editable
    Accessible.role: Accessible.List
    Accessible.name: qsTranslate("SetupTabForm.ui", "Pump head")
    keyNavigationEnabled: true
    keyNavigationWraps: false
    // The keys start from the picked card.
    onActiveFocusChanged: {
        if (activeFocus)
            currentIndex = selectedIndex
        else
            focusByKeyboard = false
    }
    Keys.onPressed: (event) => {
        if (!editable || (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter))
            return
        pick(currentItem)
        event.accepted = true
    }

    removeDisplaced: Transition {
        NumberAnimation { properties: "x,y"; duration: 300 }
    }

    // One line of a card's description, as laid out: the height a line takes.
    Text {
        id: descriptionLine
        visible: false
        text: "Xg"
        font.family: OVFonts.notoSansRegular.family
        font.styleName: OVFonts.notoSansRegular.styleName
        font.weight: OVFonts.notoSansRegular.weight
        font.pixelSize: OVFonts.fontPointSize
    }

    ScrollBar.vertical: ScrollBar {
        id: verticalScrollBar
        parent: pumpHeadSelectorRoot
        hoverEnabled: true
        interactive: true
        compact: true
    }

    // The proxy's filter may still be a previous pump's: set both parts for this one.
    Component.onCompleted: {
        completed = true
        followMotorType()
        applyNameFilter(userSelectedPumpHead.pumpheadid)
    }

    onEditableChanged: {
        if (!completed)
            return
        applyNameFilter(userSelectedPumpHead.pumpheadid)
        positionViewAtIndex(selectedIndex, ListView.Center)
    }

    onCurrentPumpHeadIdChanged: {
        userSelectedPumpHead = { pumpheadid: currentPumpHeadId }
        if (!completed)
            return
        applyNameFilter(currentPumpHeadId)
        positionViewAtIndex(selectedIndex, ListView.Center)
    }

    // The details may arrive, or change on a reconnection, after the tab is built.
    Connections {
        target: PumpDetailsController
        function onPumpDetailsChanged() { pumpHeadSelectorRoot.followMotorType() }
    }

    Component {
        id: pumpHeadDelegate

        Rectangle {
            id: delegateRoot

            required property string pumpheadid
            required property string description
            required property string name
            required property double ratedspeeddrpm
            required property int index

            // Writes the row into the list's selectedIndex while it matches, so the list
            // can centre the selected card.
            property bool selected: {
                var pick = pumpHeadSelectorRoot.userSelectedPumpHead
                var matches = pick !== null && pick !== undefined && pumpheadid === pick.pumpheadid
                if (matches)
                    pumpHeadSelectorRoot.selectedIndex = index
                return matches
            }
            property real textopacity: selected && pumpHeadSelectorRoot.editable
                                       ? 1 : OVColours.opacity56Percent

            objectName: "pumpHeadCard"
            x: pumpHeadSelectorRoot.markRoom
            width: pumpHeadSelectorRoot.width - 2 * OVSpacing.margin - pumpHeadSelectorRoot.markRoom
            height: pumpHeadContent.height + 2 * OVSpacing.margin
            color: "transparent"
            border.width: OVSpacing.smallBorderWidth
            border.color: selected && pumpHeadSelectorRoot.editable
                          ? OVColours.green
                          : OVColours.addOpacity(OVColours.primary, OVColours.opacity20Percent)
            radius: OVSpacing.tinyRadius

            // The card the arrow keys are on while the list has the focus.
            readonly property bool keyboardFocus: pumpHeadSelectorRoot.keyboardCard === delegateRoot

            // Read as a choice among the cards: its head's name and description, and whether it is picked.
            Accessible.role: Accessible.RadioButton
            Accessible.name: name
            Accessible.description: description
            Accessible.checkable: pumpHeadSelectorRoot.editable
            Accessible.checked: selected

            KeyboardFocus.onShownChanged: {
                if (KeyboardFocus.shown)
                    pumpHeadSelectorRoot.focusByKeyboard = true
            }

            FocusMark {
                targetRadius: delegateRoot.radius
                shown: delegateRoot.keyboardFocus && pumpHeadSelectorRoot.focusByKeyboard
            }

            MouseArea {
                anchors.fill: parent
                onClicked: pumpHeadSelectorRoot.pick(delegateRoot)
            }

            Rectangle {
                id: radioButton
                objectName: "radioButton"
                y: OVSpacing.margin
                x: delegateRoot.width - OVSpacing.margin
                transform: Translate { x: -OVSpacing.pumpHeadSelectorDimensions }
                width: OVSpacing.pumpHeadSelectorDimensions
                height: OVSpacing.pumpHeadSelectorDimensions
                radius: OVSpacing.pumpHeadSelectorDimensions / 2
                color: OVColours.white
                border.width: OVSpacing.thinBorderWidth
                border.color: delegateRoot.selected && pumpHeadSelectorRoot.editable
                              ? OVColours.green : OVColours.black
                visible: pumpHeadSelectorRoot.editable

                Rectangle {
                    id: selectionIndicator
                    objectName: "selectionIndicator"
                    width: OVSpacing.margin
                    height: OVSpacing.margin
                    radius: 2 * OVSpacing.margin
                    color: OVColours.green
                    anchors.centerIn: parent
                    visible: delegateRoot.selected
                }
            }

            // The text column grows with the description, so a card never cuts a line; a
            // description taller than the list is elided after its last whole line.
            GridLayout {
                id: pumpHeadContent
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: OVSpacing.margin
                anchors.rightMargin: OVSpacing.margin
                y: OVSpacing.margin
                height: Math.max(OVSpacing.pumpHeadIconSize,
                                 nameText.implicitHeight + rowSpacing + descriptionText.implicitHeight)
                columns: 2
                rows: 2
                columnSpacing: OVSpacing.margin
                rowSpacing: OVSpacing.margin

                Item {
                    id: pictureCell
                    Layout.column: 0
                    Layout.row: 0
                    Layout.rowSpan: 2
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: OVSpacing.pumpHeadIconSize
                    Layout.preferredHeight: OVSpacing.pumpHeadIconSize
                    opacity: 1

                    // The pictures carry their own rounded corners.
                    Image {
                        id: pumpImage
                        objectName: "pumpImage"
                        anchors.fill: parent
                        source: pumpHeadSelectorRoot.pictureSource(delegateRoot.pumpheadid)
                        sourceSize.width: pictureCell.width
                        sourceSize.height: pictureCell.height
                        smooth: true
                    }
                }

                Text {
                    id: nameText
                    objectName: "pumpHeadName"
                    Layout.column: 1
                    Layout.row: 0
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    text: delegateRoot.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: OVFonts.notoSansBold.family
                    font.styleName: OVFonts.notoSansBold.styleName
                    font.weight: OVFonts.notoSansBold.weight
                    font.pixelSize: OVFonts.fontSmallHeadingSize
                    color: OVColours.addOpacity(OVColours.black, delegateRoot.textopacity)
                }

                Text {
                    id: descriptionText
                    objectName: "pumpHeadDescription"
                    Layout.column: 1
                    Layout.row: 1
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: delegateRoot.width - OVSpacing.pumpHeadIconSize
                                           - 3 * OVSpacing.margin
                    text: delegateRoot.description
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: pumpHeadSelectorRoot.descriptionLinesBeside(nameText.implicitHeight)
                    verticalAlignment: Text.AlignTop
                    font: descriptionLine.font
                    color: OVColours.addOpacity(OVColours.black, delegateRoot.textopacity)
                }
            }
        }
    }
}
