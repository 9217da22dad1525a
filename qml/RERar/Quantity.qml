import QtQuick
import RERar
import "NumberText.js" as NumberText

// What a box that puts a number into the pump knows of its quantity: the limits and the
// decimals it is shown and typed with, its unit, and how many pump units one shown unit is
// (drpm per RPM, µA per mA, mV per V). Its validator, reader, formatter, rounding and limits
// hint all come from here, so a separator, sign or limit behaves alike in every box.
QtObject {
    id: quantity

    // Shown units.
    property real bottom: 0
    property real top: 0
    property int decimals: 0
    property string unit: ""
    // Pump units per shown unit.
    property real scale: 1
    // The pump's value in pump units; NaN while it is not known.
    property real pumpValue: NaN

    readonly property NumberValidator validator: NumberValidator {
        bottom: quantity.bottom
        top: quantity.top
        decimals: quantity.decimals
    }

    // False until the connected pump has reported the value: the box shows notKnownText then,
    // which no box reads as a number, so nothing of it can be sent.
    readonly property bool known: isFinite(pumpValue)
    readonly property string notKnownText: Known.dash

    // The pump's value as the box shows it.
    readonly property string valueText: known ? pumpText(pumpValue) : notKnownText
    // A limit not known (NaN) shows as the dash, never as a number.
    readonly property string limitsText: qsTranslate("Quantity", "Min. %1 Max. %2").arg(limitText(bottom)).arg(limitText(top))

    // A number in shown units, written as the boxes write it.
    function text(value) {
        return NumberText.format(value, decimals)
    }

    function limitText(value) {
        return isFinite(value) ? text(value) : notKnownText
    }

    function pumpText(units) {
        return NumberText.format(Number(units) / scale, decimals)
    }

    // A typed text in shown units, or NaN when it is no number of this quantity.
    function read(typed) {
        return validator.read(String(typed))
    }

    // A value in shown units as whole pump units, or NaN when it is no number or lies
    // outside the limits.
    function toPump(value) {
        var units = NumberText.toUnits(value, scale)
        if (isNaN(units) || value < bottom || value > top)
            return NaN
        if (units < NumberText.toUnits(bottom, scale) || units > NumberText.toUnits(top, scale))
            return NaN
        return units
    }

    // A typed text as whole pump units within the limits, or NaN.
    function typedToPump(typed) {
        return toPump(read(typed))
    }

    // The nearer limit for a readable number outside them; null for a number within them and
    // for a text that is no number, which is never turned into a limit.
    function limitFor(typed) {
        var v = read(typed)
        if (isNaN(v) || bottom > top)
            return null
        if (v > top)
            return top
        if (v < bottom)
            return bottom
        return null
    }
}
