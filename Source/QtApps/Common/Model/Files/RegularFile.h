#pragma once

#include <QString>

namespace files {

// Opens a file the user named, for reading, without ever waiting on it.
class RegularFile {
public:
    enum class Status {
        Opened,
        Unopenable, // missing, unreadable, or a folder
        NotRegular, // a named pipe, a device or a socket: it holds no file's contents
    };

    // The file's descriptor, in blocking mode and closed on exec, or -1 with the reason in
    // `status`. The open itself does not wait: a named pipe would hold the caller until something
    // wrote to it, a device until it answered.
    static int openForReading(const QString& path, Status* status);
};

} // namespace files
