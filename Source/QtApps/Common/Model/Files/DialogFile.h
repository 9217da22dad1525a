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
    //  - a file: URL with no host (or "localhost") and an absolute path, decoded
    //    ("file:///a/b%20c" gives "/a/b c");
    //  - a URL without a scheme and host whose path is absolute. Qt's own QML dialog hands a typed
    //    name over so, parsed from "folder/typed name": a "?" or "#" in the name became a query or
    //    fragment, and they are put back ("/a/pump #1.json" gives "/a/pump #1.json"); the default
    //    suffix the dialog then added before them goes when the name ends in it already
    //    ("/a/pump .json#1.json" gives "/a/pump #1.json").
    // Refused: the empty URL, any other scheme (http:, qrc:, a drive letter read as one), a host
    // (another computer's share), and a relative path.
    static Result localPath(const QUrl& url);

    // The folder a file dialog opens in: that of the last file used (the folder of `lastFile`)
    // while it exists, else the user's home; never the program's own working folder.
    static QUrl startFolder(const QString& lastFile = QString());
    // Where an export is proposed: the user's downloads folder when it exists, else the home.
    static QString exportFolder();
};

} // namespace files
