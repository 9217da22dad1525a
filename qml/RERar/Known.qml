pragma Singleton
import QtQml

// What the screens show of a value the connected pump has not reported, and how they tell.
QtObject {
    // Stands for a value not reported; no box reads it as a number, so nothing of it is sent.
    readonly property string dash: "\u2014"
    //: Said by a screen reader in place of the dash a screen shows for a value the pump has not reported
    readonly property string spokenDash: qsTr("not known")

    // A value, or a text of values (limits), as a screen reader should say it: each dash as the
    // words, not the mark's name. Not for prose: a translation may set a dash in a sentence.
    function said(text) {
        return String(text).split(dash).join(spokenDash)
    }

    // Whether the controller's pump has reported the property: its `known` map says true.
    // False for no controller, and for one that has no map yet.
    function has(controller, name) {
        return !!controller && !!controller.known && controller.known[name] === true
    }

    // Whether the controller is reading the property again for an edit: its `reading` map says true.
    function reading(controller, name) {
        return !!controller && !!controller.reading && controller.reading[name] === true
    }

    // Whether the controller's pump has reported anything at all (false once it has gone).
    function any(controller) {
        return !!controller && !!controller.known && Object.keys(controller.known).length > 0
    }

    // Whether the pump's software version, reported, differs from the application's: the version
    // the application expects. A version not reported is no mismatch.
    function versionMismatch(details) {
        return has(details, "appVersion") && details.appVersion !== Qt.application.version
    }
}
