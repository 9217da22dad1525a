#include "DialogFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace files {

namespace {

DialogFile::Result refused(const QUrl& url, const char* why)
{
    return {QString(), QStringLiteral("%1: \"%2\"").arg(QLatin1String(why), url.toString())};
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A component of a typed name's URL (delimiters encoded) as the user typed it. The escapes
// left are of characters Qt could not keep as typed (a lone "%", a blank, '"', '\\', ...), or
// ones the user typed: those of characters a typed name cannot have held there as such stay.
QString asTyped(const QString& component, bool fragment)
{
    const QByteArray bytes = component.toUtf8();
    QByteArray typed;
    typed.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = i + 2 < bytes.size() && bytes.at(i) == '%' ? hexDigit(bytes.at(i + 1)) : -1;
        const int low = high >= 0 ? hexDigit(bytes.at(i + 2)) : -1;
        if (low < 0) {
            typed.append(bytes.at(i));
            continue;
        }
        const int value = high * 16 + low;
        // A second "#" in the fragment comes encoded; a "/" would have been a folder's end, a "?"
        // or a first "#" a delimiter; control characters and bytes of no whole character are
        // not typed as such.
        const bool typedSo = value < 0x20 || value >= 0x7F || value == '/' || value == '?'
            || (value == '#' && !fragment);
        if (typedSo)
            typed.append(bytes.mid(i, 3));
        else
            typed.append(char(value));
        i += 2;
    }
    return QString::fromUtf8(typed);
}

#ifdef Q_OS_WIN
// Why Windows cannot hold this folder or file name, or null.
const char* windowsRefusal(const QString& name)
{
    static const QString kReserved = QStringLiteral("<>:\"|?*\\");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || kReserved.contains(c))
            return "a character Windows does not allow in a name";
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return "a name ending in a dot or blank, which Windows drops";
    static const QRegularExpression kDevice(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (kDevice.match(name).hasMatch())
        return "a name Windows keeps for a device";
    return nullptr;
}
#endif

} // namespace

DialogFile::Result DialogFile::localPath(const QUrl& url, const QString& suffix)
{
    if (url.isEmpty())
        return refused(url, "no file named");
    QString path;
    if (url.scheme() == QLatin1String("file")) {
        if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
            return refused(url, "a file on another computer");
        // Decoded, these would end a folder or cut the name.
        const QString encoded = url.path(QUrl::FullyEncoded);
        if (encoded.contains(QLatin1String("%2F"), Qt::CaseInsensitive) || encoded.contains(QLatin1String("%00")))
            return refused(url, "an encoded folder separator or NUL");
        // toLocalFile() would make "localhost" a share's server.
        QUrl local = url;
        local.setHost(QString());
        path = local.toLocalFile();
    } else if (url.scheme().isEmpty()) {
        if (!url.host().isEmpty())
            return refused(url, "a file on another computer");
        path = asTyped(url.path(QUrl::EncodeDelimiters), false);
        if (url.hasQuery())
            path += QLatin1Char('?') + asTyped(url.query(QUrl::EncodeDelimiters), false);
        if (url.hasFragment())
            path += QLatin1Char('#') + asTyped(url.fragment(QUrl::EncodeDelimiters), true);
#ifdef Q_OS_WIN
        // The dialog writes its folder as a URL's path: "/C:/Users/me".
        static const QRegularExpression kDrive(QStringLiteral("^/[A-Za-z]:/"));
        if (kDrive.match(path).hasMatch())
            path.remove(0, 1);
#endif
    } else {
        return refused(url, "not a file on this computer");
    }
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return refused(url, "not an absolute path");
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return refused(url, "no file name");
#ifdef Q_OS_WIN
    // The folders after the drive, and the name.
    const QStringList parts = path.mid(path.indexOf(QLatin1Char('/')) + 1).split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (const char* why = windowsRefusal(part))
            return refused(url, why);
    }
#endif
    // A folder chosen as the file stays one: writing it fails, rather than a file beside it.
    if (!suffix.isEmpty() && name.lastIndexOf(QLatin1Char('.')) <= 0 && !QFileInfo(path).isDir())
        path += QLatin1Char('.') + suffix;
    return {path, QString()};
}

namespace {

// A folder a dialog can list: one whose entries can be read and reached.
bool listable(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

} // namespace

QUrl DialogFile::startFolder(const QString& lastFile)
{
    // The nearest folder up from the last file's that can be listed: a folder removed, renamed or
    // closed to the user since would open as an empty list, with no word.
    if (!lastFile.isEmpty()) {
        for (QString folder = QFileInfo(lastFile).absolutePath(); !QDir(folder).isRoot();
             folder = QFileInfo(folder).absolutePath()) {
            if (listable(folder))
                return QUrl::fromLocalFile(folder);
        }
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QString DialogFile::exportFolder()
{
    // The desktop's own name for it (user-dirs.dirs), else ~/Downloads; a fresh account, or a
    // desktop without the user folders, has none.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return !location.isEmpty() && listable(location) ? QDir(location).absolutePath() : QDir::homePath();
}

QString DialogFile::nameFrom(const QString& text)
{
    QString name;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.'
            || u == u'_' || u == u'-')
            name.append(c);
    }
    return name;
}

} // namespace files
