#pragma once

#include <QString>

class QFile;

namespace files {

// A file the user named: opened for reading without ever waiting on it, and told apart from what
// holds no file's contents.
class RegularFile {
public:
    enum class Status {
        Opened,
        Unopenable, // missing, unreadable, or a folder
        NotRegular, // a named pipe, a device or a socket: it holds no file's contents
    };

    // Opens `file` on `path` for reading (links followed) when the path names a regular file, and
    // says why not otherwise; `file` stays closed then. The open itself does not wait: a named pipe
    // would hold the caller until something wrote to it, a device until it answered. Where it
    // opens the file by its descriptor, `file` keeps no name.
    static Status openForReading(QFile& file, const QString& path);

    // Whether `path` names something that is there and is neither a regular file nor a folder (a
    // named pipe, a device, a socket), links followed. A write to it would wait on it, or replace it
    // with a regular file.
    static bool isSpecial(const QString& path);
};

} // namespace files
