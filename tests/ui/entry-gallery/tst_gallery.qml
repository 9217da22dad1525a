import QtQuick
import QtTest
import OVConstants
import RERar

// Pictures of QuantityInput and SliderCombo in each of their states, at the
// two window sizes, for looking at (build/ui-shots/entry-gallery/<locale>).
Item {
    id: root
    width: 960
    height: 540

    Rectangle {
        anchors.fill: parent
        color: OVColours.white
    }

    FocusScope {
        id: elsewhere
        width: 1
        height: 1
    }

    Flow {
        id: quantitySheet
        x: 16
        y: 16
        width: root.width - 32
        spacing: 24

        Repeater {
            model: [
                { label: "default", model: "12.5" },
                { label: "hoveredDefault", model: "12.5", hovered: true },
                { label: "focused", model: "12.5", focus: true },
                { label: "error", model: "500.0" },
                { label: "hoveredError", model: "500.0", hovered: true },
                { label: "success", model: "12.5", success: true },
                { label: "hoveredSuccess", model: "12.5", success: true, hovered: true },
                { label: "disabled", model: "12.5", disabled: true },
                { label: "indicator low", model: "12.5", indicator: OVColours.lowGraphValue },
                { label: "indicator high", model: "300.0", indicator: OVColours.highGraphValue },
                { label: "thousands", model: "1999.9", top: 2000 },
                { label: "wide value", model: "12345.6", top: 20000 },
                { label: "RPM/s, integer", model: "250", unit: "RPM/s", int: true },
                { label: "empty unit", model: "12.5", unit: "" }
            ]

            delegate: Column {
                id: cell
                required property var modelData
                spacing: 6
                Text {
                    text: cell.modelData.label
                    font.pixelSize: 11
                    color: "#666666"
                    textFormat: Text.PlainText
                }
                QuantityInput {
                    id: box
                    objectName: "qi_" + cell.modelData.label
                    unit: cell.modelData.unit !== undefined ? cell.modelData.unit : "RPM"
                    textValueFromModel: cell.modelData.int
                                        ? cell.modelData.model
                                        : cell.modelData.model.replace(".", Qt.locale().decimalPoint)
                    enabled: !cell.modelData.disabled
                    success: !!cell.modelData.success
                    indicator: cell.modelData.indicator !== undefined
                    indicatorColor: cell.modelData.indicator !== undefined ? cell.modelData.indicator : OVColours.green
                    validator: cell.modelData.int ? intValidator : doubleValidator
                    property var extraTop: cell.modelData.top
                    DoubleValidator {
                        id: doubleValidator
                        bottom: 0
                        top: box.extraTop !== undefined ? box.extraTop : 320
                        decimals: 1
                        notation: DoubleValidator.StandardNotation
                    }
                    IntValidator {
                        id: intValidator
                        bottom: 1
                        top: 500
                    }
                }
            }
        }
    }

    Flow {
        id: comboSheet
        x: 16
        y: quantitySheet.y + quantitySheet.height + 32
        width: root.width - 32
        spacing: 40

        Repeater {
            model: [
                { label: "enabled", value: 123.4 },
                { label: "minus hovered", value: 50, hover: "minus" },
                { label: "typing", value: 123.4, typing: true },
                { label: "disabled", value: 123.4, disabled: true },
                { label: "zero range (no maximum yet)", value: 0, max: 0 },
                { label: "thousands", value: 1999.9, max: 2000 }
            ]

            delegate: Column {
                id: comboCell
                required property var modelData
                spacing: 6
                Text {
                    text: comboCell.modelData.label
                    font.pixelSize: 11
                    color: "#666666"
                    textFormat: Text.PlainText
                }
                SliderCombo {
                    objectName: "sc_" + comboCell.modelData.label
                    width: implicitWidth
                    decimalPlaces: 1
                    unit: "RPM"
                    minValue: 0
                    maxValue: comboCell.modelData.max !== undefined ? comboCell.modelData.max : 320
                    valueFromModel: comboCell.modelData.value
                    enabled: !comboCell.modelData.disabled
                }
            }
        }
    }

    TestCase {
        id: testCase
        name: "Gallery"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }

        function find(name) {
            var item = findChild(root, name)
            verify(item !== null, name)
            return item
        }

        function arrange() {
            find("qi_hoveredDefault").quantityInputHovered = true
            find("qi_hoveredError").quantityInputHovered = true
            find("qi_hoveredSuccess").quantityInputHovered = true
            var minus = findChild(find("sc_minus hovered"), "sliderComboUI").minusBtnHover
            mouseMove(minus, minus.width / 2, minus.height / 2)
        }

        function shoot(size, w, h) {
            root.Window.window.width = w
            root.Window.window.height = h
            root.width = w
            root.height = h
            tryCompare(root.Window, "height", h)
            arrange()
            wait(400)
            waitForRendering(root)
            TestRig.saveImage(grabImage(root), "entry-" + size)
        }

        function test_gallery() {
            shoot("960x540", 960, 540)
            shoot("1920x1080", 1920, 1080)

            // focused box, then the combo while typing
            root.Window.window.width = 960
            root.Window.window.height = 540
            root.width = 960
            root.height = 540
            arrange()
            mouseClick(find("qi_focused"))
            wait(400)
            waitForRendering(root)
            TestRig.saveImage(grabImage(quantitySheet), "quantityinput-focused")

            var typing = findChild(find("sc_typing"), "sliderComboUI")
            mouseClick(typing.textInput)
            keyClick("4")
            keyClick("2")
            wait(400)
            waitForRendering(root)
            TestRig.saveImage(grabImage(comboSheet), "slidercombo-typing")
        }
    }
}
