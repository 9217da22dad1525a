.pragma library

// The name a chosen bundle is shown by: the file's own name, decoded, less a trailing
// ".bundle" only ("my%20pump.bundle" shows "my pump", "x.bundles" stays as it is).
function shownName(url) {
    var text = String(url)
    var name = text.substring(text.lastIndexOf("/") + 1)
    try {
        name = decodeURIComponent(name)
    } catch (malformed) {
        // Not percent-encoded after all: show it as it came.
    }
    return name.replace(/\.bundle$/, "")
}
