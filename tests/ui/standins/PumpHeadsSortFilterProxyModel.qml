// Hand-written stand-in of the pumphead proxy: the rows the pump reported (setPumpHeads),
// filtered as the real proxy does: a non-empty pattern must equal the name and match it as
// a case-insensitive expression (one that does not compile matches nothing), the head must
// suit the motor (stepper flag, true at start) and its name must be a known one.
pragma Singleton
import QtQuick

ListModel {
    id: standIn

    property var calls: []
    // The pump's answer: records with the six roles, in the pump's order.
    property var sourceRows: []
    // The names the application knows; tests may widen it to let a strange name through.
    property var knownNames: ["None", "HA1", "HA2", "HA3", "HA4", "HB1", "HB2", "HB3", "HB4",
                              "HD1", "HB5", "HB6", "HC1", "HC2", "HC3", "HC4"]
    property string namePattern: ""
    property bool isStepperPump: true
    // As the real proxy's: the list counts as reported once it has rows.
    readonly property var known: sourceRows.length > 0 ? ({ pumpHeads: true }) : ({})

    function log(name, args) {
        var all = calls.slice()
        all.push({ name: name, args: args })
        calls = all
    }
    function callsOf(name) { return calls.filter(function (c) { return c.name === name }) }
    function clearCalls() { calls = [] }

    function getPumpHeads() { log("getPumpHeads", []) }
    function setNameFilter(regExp) {
        log("setNameFilter", [regExp])
        namePattern = String(regExp)
        refilter()
    }
    function setIsStepperPump(stepper) {
        log("setIsStepperPump", [stepper])
        isStepperPump = !!stepper
        refilter()
    }

    // The pump answers the list request.
    function setPumpHeads(rows) {
        sourceRows = rows.slice()
        clear()
        refilter()
    }
    // Back to the state at start: no rows, empty pattern, stepper flag set, no calls.
    function reset() {
        knownNames = ["None", "HA1", "HA2", "HA3", "HA4", "HB1", "HB2", "HB3", "HB4",
                      "HD1", "HB5", "HB6", "HC1", "HC2", "HC3", "HC4"]
        namePattern = ""
        isStepperPump = true
        sourceRows = []
        refilter()
        clearCalls()
    }

    function accepts(row) {
        if (namePattern.length > 0 && row.name !== namePattern)
            return false
        var expression
        try {
            expression = new RegExp(namePattern, "i")
        } catch (e) {
            return false
        }
        if (!expression.test(row.name))
            return false
        if (!(isStepperPump ? row.steppercompatible : row.bldccompatible))
            return false
        return knownNames.indexOf(row.name) >= 0
    }
    // Removes the rows that leave and inserts those that come, as a proxy does, so that a
    // view keeps the cards of the rows that stay.
    function refilter() {
        var wanted = sourceRows.filter(accepts)
        var i = 0
        while (i < count) {
            var id = get(i).pumpheadid
            if (wanted.some(function (r) { return r.pumpheadid === id }))
                ++i
            else
                remove(i)
        }
        for (var j = 0; j < wanted.length; ++j) {
            if (j < count && get(j).pumpheadid === wanted[j].pumpheadid)
                continue
            insert(j, {
                pumpheadid: String(wanted[j].pumpheadid),
                description: String(wanted[j].description),
                name: String(wanted[j].name),
                ratedspeeddrpm: Number(wanted[j].ratedspeeddrpm),
                bldccompatible: !!wanted[j].bldccompatible,
                steppercompatible: !!wanted[j].steppercompatible
            })
        }
        while (count > wanted.length)
            remove(count - 1)
    }
}
