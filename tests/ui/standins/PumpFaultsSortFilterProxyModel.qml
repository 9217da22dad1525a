// Hand-written stand-in of the side panel's fault proxy: the seven faults in type order,
// filtered as the real proxy does (the pattern searched, case-insensitively, in the
// "active" role written as text; every row passes until a pattern is set).
pragma Singleton
import QtQuick

ListModel {
    id: standIn

    property bool faultActive: false
    property var calls: []
    // The pump's seven faults; setFaults() changes them, as a fault report does.
    property var faultNames: ["Overvoltage", "Undervoltage", "Overcurrent", "Software", "Stall",
                              "Over temperature", "Hardware"]
    property var activeFlags: [false, false, false, false, false, false, false]
    property var pattern: null

    function log(name, args) {
        var all = calls.slice()
        all.push({ name: name, args: args })
        calls = all
    }
    function callsOf(name) { return calls.filter(function (c) { return c.name === name }) }
    function clearCalls() { calls = [] }

    function setFilterRegularExpression(text) {
        log("setFilterRegularExpression", [text])
        pattern = new RegExp(String(text), "i")
        refilter()
    }
    function setFilterFixedString(text) {
        log("setFilterFixedString", [text])
        pattern = new RegExp(String(text).replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "i")
        refilter()
    }

    // A fault report: the flags of the seven faults; faultActiveChanged fires on every report.
    function setFaults(flags) {
        activeFlags = flags.slice()
        refilter()
        var any = flags.some(function (f) { return f })
        if (faultActive === any)
            faultActiveChanged()
        faultActive = any
    }
    // Back to the state at start: no fault, no pattern, no calls.
    function reset() {
        pattern = null
        activeFlags = [false, false, false, false, false, false, false]
        faultActive = false
        refilter()
        clearCalls()
    }
    function refilter() {
        var wanted = []
        for (var i = 0; i < faultNames.length; ++i) {
            if (pattern === null || pattern.test(activeFlags[i] ? "true" : "false"))
                wanted.push({ name: faultNames[i], active: activeFlags[i] })
        }
        clear()
        for (var j = 0; j < wanted.length; ++j)
            append(wanted[j])
    }

    Component.onCompleted: refilter()
}
