// Hand-written stand-in of the pump log model: the rows as the pump reported them
// (setLog replaces them whole, as the real model does), the log's completeness, whether a
// read runs, the outcome signals, and the invokable methods, logged.
pragma Singleton
import QtQuick

ListModel {
    id: standIn

    property var calls: []
    property bool logComplete: true
    property bool logReading: false
    // What exportTo answers.
    property bool exportResult: true
    // The reason exportTo reports with exportFailed when exportResult is false.
    property string exportFailure: ""
    // The folder of the proposed export file.
    property string exportFolder: "file:///home/user/Downloads"

    signal exportFailed(string reason)
    signal logReadFinished(int outcome)
    signal logClearFinished(int outcome)

    function log(name, args) {
        var all = calls.slice()
        all.push({ name: name, args: args })
        calls = all
    }
    function callsOf(name) { return calls.filter(function (c) { return c.name === name }) }
    function clearCalls() { calls = [] }

    function getPumpLog() { log("getPumpLog", []) }
    function clearPumpLog() { log("clearPumpLog", []) }
    function exportCsv(pumpSerial, pumpFirmwareVs, appVs) {
        log("exportCsv", [pumpSerial, pumpFirmwareVs, appVs])
        return false
    }
    function proposedExportFile(pumpSerial) {
        log("proposedExportFile", [pumpSerial])
        return exportFolder + "/" + pumpSerial + "_261214_120000.log"
    }
    function exportTo(file, pumpSerial, pumpFirmwareVs, appVs) {
        log("exportTo", [String(file), pumpSerial, pumpFirmwareVs, appVs])
        if (!exportResult)
            exportFailed(exportFailure)
        return exportResult
    }

    // The pump's answer to a read: the rows go, then the new ones come in one insertion.
    function setLog(entries) {
        clear()
        if (entries.length > 0)
            append(entries.map(function (e) { return { logEntry: String(e) } }))
    }
    function reset() {
        clear()
        logComplete = true
        logReading = false
        exportResult = true
        exportFailure = ""
        exportFolder = "file:///home/user/Downloads"
        clearCalls()
    }
}
