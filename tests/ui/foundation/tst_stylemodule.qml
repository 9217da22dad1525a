import QtQuick
import QtTest
import RERar

Item {
    id: root
    width: 400
    height: 300

    FileReader {
        id: qmldir
        source: ":/OVControls/qmldir"
    }

    FileReader {
        id: controlsConf
        source: ":/qtquickcontrols2.conf"
    }

    TestCase {
        name: "StyleModule"
        when: windowShown

        readonly property var controlOrder: ["Switch", "Button", "ProgressBar", "TabBar", "TabButton",
            "TextField", "Menu", "ComboBox", "ItemDelegate", "ToolTip", "ScrollBar",
            "ScrollIndicator", "ScrollView"]

        function lines(text) {
            return text.split("\n").map(l => l.trim()).filter(l => l.length > 0)
        }

        function test_qmldirHeader() {
            const l = lines(qmldir.fileContent)
            compare(l.slice(0, 8), ["module OVControls", "linktarget OVControlsplugin",
                                    "optional plugin OVControlsplugin", "classname OVControlsPlugin",
                                    "typeinfo OVControls.qmltypes", "import OVConstants", "import RERar",
                                    "prefer :/OVControls/"])
        }

        function test_qmldirTypesInFixedOrder() {
            const types = lines(qmldir.fileContent).slice(8)
            verify(types.length >= 2)
            let last = -1
            for (const line of types) {
                const name = line.split(" ")[0]
                compare(line, name + " 1.0 Desktop/" + name + ".qml")
                const index = controlOrder.indexOf(name)
                verify(index > last, line + " out of order")
                last = index
            }
            compare(types.slice(0, 2), ["Switch 1.0 Desktop/Switch.qml", "Button 1.0 Desktop/Button.qml"])
        }

        function test_configurationNamesTheStyle() {
            compare(lines(controlsConf.fileContent), ["[Controls]", "Style=OVControls"])
        }

        function test_plainNamesResolveToTheStyle_data() {
            return [
                { tag: "Button", code: "Button {}", property: "mainColour" },
                { tag: "Switch", code: "Switch {}", property: "leftLabel" }
            ]
        }

        function test_plainNamesResolveToTheStyle(data) {
            const item = Qt.createQmlObject("import QtQuick; import QtQuick.Controls; " + data.code, root)
            verify(item.hasOwnProperty(data.property))
            item.destroy()
        }

        // The screens import both; the style's own "import RERar" must not make the pair ambiguous.
        function test_styleAndRERarTogether() {
            const item = Qt.createQmlObject("import QtQuick; import QtQuick.Controls; import RERar; Item { Box {} Button {} }", root)
            verify(item)
            item.destroy()
        }

        // The style has none of these; the screens need them from the Basic style.
        function test_missingControlsFallBack_data() {
            return [
                { tag: "Pane", code: "Pane {}" },
                { tag: "Popup", code: "Popup {}" },
                { tag: "StackView", code: "StackView {}" },
                { tag: "TextArea", code: "TextArea { text: 'x' }" }
            ]
        }

        function test_missingControlsFallBack(data) {
            const item = Qt.createQmlObject("import QtQuick; import QtQuick.Controls; " + data.code, root)
            verify(item)
            item.destroy()
        }
    }
}
