#pragma once

#include <QString>
#include <QUrl>

namespace files {

// The local file that a file dialog's answer names.
class DialogFile {
public:
    struct Result {
        // An absolute path in Qt's form ("/" separators), or empty when refused.
        QString path;
        // Why it was refused, for the log; empty when accepted.
        QString refusal;

        bool accepted() const { return !path.isEmpty(); }
    };

    // Accepted:
    //  - a file: URL with no host (or "localhost") and an absolute path, in this platform's form
    //    ("file:///a/b%20c" gives "/a/b c"; on Windows "file:///C:/a" gives "C:/a");
    //  - a URL without a scheme and host whose path is absolute: Qt's own QML dialog hands a typed
    //    name over so, parsed from "folder/typed name". The name comes back as typed: a "?" or "#"
    //    in it became a query or fragment and is put back ("/a/pump #1" gives "/a/pump #1"); an
    //    escape the name could only hold as typed stays as typed ("sub%2Fb", "a%00b", "x%3Fy",
    //    "%23" outside the fragment, any byte above 0x7F); other escapes are read as Qt wrote them
    //    for a typed character ("100%" came as "100%25"). A typed "%20" or "%41" cannot be told
    //    from a typed blank or "A" and gives those.
    // `suffix` (a save dialog's default suffix, without the dot) is added after a dot when the file
    // name has none (no dot after its first character): "/a/pump #1" with "json" gives
    // "/a/pump #1.json"; the folders' names do not count, and a path naming a folder gets none.
    // Refused: the empty URL, any other scheme (http:, qrc:, a drive letter read as one), a host
    // (another computer's share), a relative path, an encoded folder separator or NUL in a file:
    // URL, a path that names no file ("/a/", "/a/.."), and on Windows a name Windows cannot hold.
    static Result localPath(const QUrl& url, const QString& suffix = QString());

    // The folder a file dialog opens in: that of the last file used (the folder of `lastFile`), or
    // the nearest folder above it, that can be listed (read and entered), below the root; else the
    // user's home. Never the program's own working folder.
    static QUrl startFolder(const QString& lastFile = QString());
    // Where an export is proposed: the user's downloads folder when it can be listed, else the home.
    static QString exportFolder();
    // The characters of `text` that every file system takes in a name (ASCII letters and digits,
    // ".", "_", "-"), for a name made from what a pump reports.
    static QString nameFrom(const QString& text);
};

} // namespace files
