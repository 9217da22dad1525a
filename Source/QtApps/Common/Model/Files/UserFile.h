#pragma once

#include <QByteArray>
#include <QString>

#include "Model/Files/AgreedFile.h"

namespace files {

// The one way a file the user named is written: only while its name holds what the user agreed
// to (see AgreedFile), never a named pipe or a device, and whole or not at all.
class UserFile {
public:
    enum class Status {
        Written,
        NotRegular, // a named pipe, a device or a socket (or a link to one): nothing written
        Changed,    // the name holds another file or link than the one agreed to, or its folder is
                    // another folder: nothing written
        NotOpened,  // not opened (a folder, no such folder, no right to write)
        NotWritten, // opened, and the data did not all reach the disk (a full disk, a file size limit),
                    // or the file replaced would lose its owner or group: the file stays as it was,
                    // and a file made for it goes again
    };
    struct Result {
        Status status = Status::NotOpened;
        // Why it was not opened or not written, in the user's language (see FileError); empty
        // otherwise.
        QString error;
    };
    enum class Mode {
        Replace, // written beside the file, then renamed over it with the owner, group and mode of
                 // the file it replaces
        Append,  // added to the end of the file
    };

    // Whether the name still holds what was agreed to: Written when a write may go ahead.
    static Status check(const AgreedFile& agreed);

    // Writes `bytes` to the agreed name, whole or not at all. A link agreed to is written through,
    // to the file it led to then. The name and its folder are looked at again once the file is
    // open, just before the data is put in place.
    static Result write(const AgreedFile& agreed, const QByteArray& bytes, Mode mode = Mode::Replace);
};

} // namespace files
