import QtQuick
import QtTest
import RERar

Item {
    id: root
    width: 960
    height: 540

    GradientBox {
        id: titled
        width: 300
        height: 200
        title: "Pump log"
        Rectangle { id: titledContent; anchors.fill: parent }
    }

    GradientBox {
        id: untitled
        x: 320
        width: 300
        height: 200
        Rectangle { id: untitledContent; anchors.fill: parent }
    }

    GradientBox {
        id: gradientPanel
        x: 640
        width: 100
        height: 100
        solidBackground: false
    }

    GradientBox { id: unsized }

    InstructionNote {
        id: note
        y: 220
        width: 400
        Text { id: noteLine1; text: "first"; font.pixelSize: 12 }
        Text { id: noteLine2; text: "second"; font.pixelSize: 12 }
    }

    InstructionNote {
        id: emptyNote
        x: 500
        y: 220
        width: 200
    }

    function contentRect(item) {
        const p = item.mapToItem(item.parent.parent.parent, 0, 0)
        return [p.x, p.y, item.width, item.height]
    }

    TestCase {
        name: "Panels"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
            root.Window.window.height = 540
        }

        function test_contentGeometry_data() {
            return [
                { tag: "titled", title: "Pump log", rect: [12, 36, 276, 152] },
                { tag: "untitled", title: "", rect: [12, 12, 276, 176] },
                // One space is a title: its row is kept.
                { tag: "blank title", title: " ", rect: [12, 36, 276, 152] },
                // The room is 24 px whatever the title's length.
                { tag: "long title", title: "A title much wider than the whole panel is, drawn on one line", rect: [12, 36, 276, 152] }
            ]
        }

        function test_contentGeometry(data) {
            titled.title = data.title
            compare(contentRect(titledContent), data.rect)
            const titleText = titled.children[0].children[0]
            compare(titleText.visible, data.title.length > 0)
            if (data.title.length === 0)
                compare(titleText.height, 0)
            titled.title = "Pump log"
        }

        function test_untitledPanelContent() {
            compare(contentRect(untitledContent), [12, 12, 276, 176])
            untitled.height = 100
            compare(untitledContent.height, 76)
            untitled.height = 200
        }

        function test_titleIsNeitherWrappedNorClipped() {
            titled.title = "A title much wider than the whole panel is, drawn on one line"
            const titleText = titled.children[0].children[0]
            compare(titleText.width, 276)
            verify(titleText.contentWidth > 276)
            compare(titleText.lineCount, 1)
            compare(titleText.clip, false)
            compare(titleText.elide, Text.ElideNone)
            titled.title = "Pump log"
        }

        function test_backgroundIsChosenOnceAtCompletion() {
            compare(titled.gradient, undefined)
            verify(gradientPanel.gradient !== undefined && gradientPanel.gradient !== null)
            // Later changes have no effect either way.
            gradientPanel.solidBackground = true
            verify(gradientPanel.gradient !== undefined && gradientPanel.gradient !== null)
            titled.solidBackground = false
            compare(titled.gradient, undefined)
            titled.solidBackground = true
            gradientPanel.solidBackground = false
        }

        function test_unsizedPanel() {
            compare(unsized.width, 24)
            compare(unsized.height, 0)
            compare(unsized.implicitHeight, 0)
        }

        function test_noteGeometry() {
            const column = note.children[1]
            const title = column.children[0]
            compare(column.x, 16)
            compare(column.width, 384)
            compare(title.text, "Instruction note")
            compare(noteLine1.y, title.height + 5)
            compare(noteLine2.y, noteLine1.y + noteLine1.height + 5)
            compare(note.implicitHeight, title.height + noteLine1.height + noteLine2.height + 10)
            compare(note.height, note.implicitHeight)
            const bar = note.children[0]
            compare([bar.x, bar.y, bar.width, bar.height], [0, 0, 5, note.height])
        }

        function test_noteSpacingScalesWithWindowHeight() {
            root.Window.window.height = 1080
            tryCompare(note.children[1], "spacing", 10)
            compare(noteLine1.y, note.children[1].children[0].height + 10)
            compare(note.children[1].x, 16)
            compare(note.children[0].width, 5)
            root.Window.window.height = 540
            tryCompare(note.children[1], "spacing", 5)
        }

        function test_noteBarSpansAGivenHeight() {
            const natural = note.implicitHeight
            note.height = natural + 40
            compare(note.children[0].height, natural + 40)
            note.height = Qt.binding(() => note.implicitHeight)
        }

        function test_emptyNote() {
            const title = emptyNote.children[1].children[0]
            compare(emptyNote.height, title.height)
            compare(emptyNote.children[0].height, title.height)
            verify(title.height > 0)
            // An empty title still keeps its line.
            emptyNote.title = ""
            verify(title.height > 0)
            compare(emptyNote.height, title.height)
            emptyNote.title = "Instruction note"
        }
    }
}
