#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace files {

// What a name held when the user agreed to write there (the answer of a save dialog, or of its
// replace question): nothing, a file, or a link, with what the link led to. Files are told apart
// by device, inode and when they were made (an inode freed by a delete is given to the next file
// made), so a file put in the old one's place is another file. The folder the name is in is part of
// it: a new name in another folder put in the chosen one's place (or a link to another) is another
// name. A write goes ahead only while the name holds the same (see UserFile).
// Screens hand it over as an opaque QVariant.
class AgreedFile {
public:
    // None taken.
    AgreedFile() = default;

    // What `path` holds now.
    static AgreedFile take(const QString& path);
    // The agreement a screen handed over (an AgreedFile in a QVariant) when it is about `path`;
    // else what `path` holds now, for a caller that asked no one.
    static AgreedFile given(const QVariant& agreed, const QString& path);

    bool isTaken() const { return !mPath.isEmpty(); }
    // The name led to nothing (a new file, or a link to none).
    bool isNew() const { return mTarget.kind == Kind::Absent; }
    const QString& path() const { return mPath; }
    // The name, or what it leads to, is a named pipe, a device or a socket.
    bool isSpecial() const;
    // Both name the same path, in the same folder, and it holds the same entry leading to the same
    // file.
    bool sameAs(const AgreedFile& other) const;
    // Both name the same path, and its folder is the same folder, reached the same way.
    bool sameFolderAs(const AgreedFile& other) const;

private:
    enum class Kind { Absent, Regular, Folder, Special, Link };
    struct Entry {
        Kind kind = Kind::Absent;
        quint64 device = 0;
        quint64 inode = 0;
        // When it was made, where the file system tells (else when it last changed), in ns.
        qint64 made = 0;
        bool operator==(const Entry& other) const
        {
            return kind == other.kind && device == other.device && inode == other.inode && made == other.made;
        }
    };

    QString mPath;
    // The name's own entry (a link not followed), and where it leads (links followed).
    Entry mName;
    Entry mTarget;
    // The same of the folder the name is in; a folder's `made` is only ever its birth (its change
    // time moves with every file made in it).
    Entry mFolder;
    Entry mFolderTarget;
};

} // namespace files

Q_DECLARE_METATYPE(files::AgreedFile)
