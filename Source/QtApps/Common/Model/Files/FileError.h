#pragma once

#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

namespace files {

// Why a file could not be opened or written, in the user's language: the common reasons the system
// gives (a full disk, a size limit, no right to write...) are translated here, in one place; any
// other reason stays in the system's words (English).
class FileError {
    Q_DECLARE_TR_FUNCTIONS(files::FileError)
public:
    // The reason for the system's error number `code` (an errno value).
    static QString text(int code);
    // The same reason for Qt's words for a system error (qt_error_string of an errno value, as a
    // QFile's errorString() gives it); other words as they are.
    static QString fromSystemWords(const QString& words);
    // Why `file` did not open for writing. A QSaveFile refuses a file it may not write in words of
    // its own, with the path in them ("Existing file ... is not writable"): the system's reason then.
    static QString notOpened(const QFileDevice& file);
    // Why a file is not replaced: the new file could not be given the old one's owner and group
    // (only root may give a file away), and the old one's owner would lose it.
    static QString ownerNotKept();
};

} // namespace files
