// Hand-written stand-in of the simulated-faults model: always the seven fault types in type
// order with the roles name, active and title (empty). enableFault only asks, as the real
// model does; acknowledge() stands for the pump's answer, report() for its fault status.
pragma Singleton
import QtQuick

ListModel {
    id: standIn

    property var calls: []
    property var faultNames: ["Overvoltage", "Undervoltage", "Overcurrent", "Software", "Stall",
                              "Over temperature", "Hardware"]

    function log(name, args) {
        var all = calls.slice()
        all.push({ name: name, args: args })
        calls = all
    }
    function callsOf(name) { return calls.filter(function (c) { return c.name === name }) }
    function clearCalls() { calls = [] }

    function enableFault(index) { log("enableFault", [index]) }

    // The pump acknowledged raising the fault of that row.
    function acknowledge(row) { setProperty(row, "active", true) }
    // The pump's fault status: an active row whose fault is reported inactive goes inactive.
    function report(flags) {
        for (var i = 0; i < count; ++i) {
            if (get(i).active && !flags[i])
                setProperty(i, "active", false)
        }
    }
    // Back to the state at start, with the given names (the standard ones by default).
    function reset(names) {
        clear()
        var list = names || faultNames
        for (var i = 0; i < list.length; ++i)
            append({ name: list[i], active: false, title: "" })
        clearCalls()
    }

    Component.onCompleted: reset()
}
