.pragma library

// The one way the screens open a web page. Addresses that arrive in text from the
// pump or from a file never get here as links (such text is shown plain), and even
// so only the pages listed below are handed to the browser; anything else, a file:
// URL above all, is ignored.

var licencePages = {
    minizip: "https://www.winimage.com/zLibDll/minizip.html",
    zlib: "https://zlib.net/zlib_license.html",
    qt: "https://doc.qt.io/qt-6/lgpl.html",
    notoSans: "https://openfontlicense.org/open-font-license-official-text/"
}

var siteRoot = "https://www.orvane.com/"

// The maker's software download page in the language of a locale name ("de_DE" gives "de").
function downloadPage(localeName) {
    var language = String(localeName).substring(0, 2).toLowerCase()
    if (!/^[a-z]{2}$/.test(language))
        language = "en"
    return siteRoot + language + "/literature/other-resources/software-and-devices/"
}

function isKnown(address) {
    var text = String(address).trim()
    for (var key in licencePages) {
        if (licencePages[key] === text)
            return true
    }
    return /^https:\/\/www\.orvane\.com\/[a-z]{2}\/literature\/other-resources\/software-and-devices\/$/.test(text)
}

// True when the page was handed to the browser.
function openKnown(address) {
    var text = String(address).trim()
    if (!isKnown(text))
        return false
    return Qt.openUrlExternally(text)
}

// The address of the first link in a text, or "" when it has none.
function firstAddress(text) {
    var match = /<a\s[^>]*href\s*=\s*["']([^"']*)["']/i.exec(String(text))
    return match ? match[1] : ""
}

// A link text that is a Tab stop opens its link by Return, Enter or Space, as a click does;
// true when the key was one of those.
function openByKey(event, text) {
    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
        return false
    openKnown(firstAddress(text))
    return true
}
