.pragma library

// Numbers in the value boxes are written and read in the application's locale
// (decimal comma where the locale has one) but never with group separators:
// what a box shows is what it reads back, and a group separator reads as a
// decimal one in another locale ("1.999" is 1999 in German, about 2 in English).

var omitGroupSeparator = 0x01 // QLocale::OmitGroupSeparator; the Locale enum is not reachable here

function locale() {
    var loc = Qt.locale()
    loc.numberOptions = loc.numberOptions | omitGroupSeparator
    return loc
}

// Fixed-point text with exactly `decimals` digits after the locale's decimal separator.
function format(value, decimals) {
    var v = Number(value)
    var d = Math.max(0, Math.floor(Number(decimals) || 0))
    if (!isFinite(v))
        return ""
    return v.toLocaleString(locale(), 'f', d)
}

// The one way to read a typed number. Number.fromLocaleString throws for texts
// such as "-", ".", ",", "+" or "1e"; every unreadable text gives NaN here, and
// so does a text that reads as an infinity.
function read(text) {
    if (text === undefined || text === null)
        return NaN
    var s = String(text)
    if (s.trim().length === 0)
        return NaN
    var v
    try {
        v = Number.fromLocaleString(Qt.locale(), s)
    } catch (e) {
        return NaN
    }
    return (typeof v === "number" && isFinite(v)) ? v : NaN
}

// Round to whole tenths, halves going up (towards positive infinity); adding 0
// turns a -0 into 0, which would otherwise be written "-0.0".
function roundToTenths(value) {
    return Math.round(value * 10) / 10 + 0
}

// A number in shown units as whole pump units (scale pump units to one shown unit), halves
// going up; NaN for anything that is not a finite number. Adding 0 turns a -0 into 0.
function toUnits(value, scale) {
    var v = Number(value) * Number(scale)
    if (typeof value !== "number" || !isFinite(v))
        return NaN
    return Math.round(v) + 0
}
