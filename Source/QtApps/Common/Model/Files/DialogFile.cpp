#include "DialogFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace files {

namespace {

DialogFile::Result refused(const QUrl& url, const char* why)
{
    return {QString(), QStringLiteral("%1: \"%2\"").arg(QLatin1String(why), url.toString())};
}

} // namespace

DialogFile::Result DialogFile::localPath(const QUrl& url)
{
    if (url.isEmpty())
        return refused(url, "no file named");
    QString path;
    if (url.scheme() == QLatin1String("file")) {
        if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
            return refused(url, "a file on another computer");
        path = url.path(QUrl::FullyDecoded);
    } else if (url.scheme().isEmpty()) {
        if (!url.host().isEmpty())
            return refused(url, "a file on another computer");
        path = url.path(QUrl::FullyDecoded);
        QString rest;
        if (url.hasQuery())
            rest += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
        if (url.hasFragment())
            rest += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
        // The dialog added its default suffix to the part before the "?" or "#" ("pump #1.json"
        // came as "pump .json#1.json"): the name had it at its end already.
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        if (!rest.isEmpty() && dot > path.lastIndexOf(QLatin1Char('/'))) {
            const QString suffix = path.mid(dot);
            if (suffix.size() > 1 && rest.endsWith(suffix))
                path.chop(suffix.size());
        }
        path += rest;
    } else {
        return refused(url, "not a file on this computer");
    }
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return refused(url, "not an absolute path");
    return {path, QString()};
}

QUrl DialogFile::startFolder(const QString& lastFile)
{
    if (!lastFile.isEmpty()) {
        const QDir folder = QFileInfo(lastFile).absoluteDir();
        if (folder.exists())
            return QUrl::fromLocalFile(folder.absolutePath());
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QString DialogFile::exportFolder()
{
    // The desktop's own name for it (user-dirs.dirs), else ~/Downloads; a fresh account, or a
    // desktop without the user folders, has none.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QDir downloads(location);
    return !location.isEmpty() && downloads.exists() ? downloads.absolutePath() : QDir::homePath();
}

} // namespace files
