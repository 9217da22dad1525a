#include "PumpLogModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef ORVANE_HAS_FILE_DIALOG
#include <QApplication>
#include <QFileDialog>
#endif

#include <utility>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"

namespace models {
namespace log {

namespace {

constexpr int kMsPerHour = 3600000;
constexpr int kMsPerMinute = 60000;
constexpr int kMsPerSecond = 1000;

QString PlatformSaveDialog(const QString& caption, const QString& proposedPath, const QString& filter)
{
#ifdef ORVANE_HAS_FILE_DIALOG
    // The dialog needs the widgets application object; without it there is nothing to ask.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        return QFileDialog::getSaveFileName(nullptr, caption, proposedPath, filter);
#else
    Q_UNUSED(caption);
    Q_UNUSED(proposedPath);
    Q_UNUSED(filter);
#endif
    logWarning(QStringLiteral("exportCsv, no file dialog in this application"));
    return {};
}

bool KeptInFileName(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'.'
        || u == u'_' || u == u'-';
}

// One line of the export whatever the text holds: a line break would start a line of
// the pump's choosing.
QString OnOneLine(QString text)
{
    static const QRegularExpression kLineBreak(QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    return text.replace(kLineBreak, QStringLiteral(" "));
}

// Inside a quoted field a quote is written twice, so it cannot end the field.
QString Quoted(const QString& text)
{
    QString inner = OnOneLine(text);
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace

PumpLogModel::PumpLogModel(communication::PumpValues* values, QObject* parent)
    : QAbstractListModel(parent)
    , mPumpLog(values->pumpLog())
    , mSaveFileChooser(PlatformSaveDialog)
{
    connect(mPumpLog, &communication::PumpLog::readIncomplete, this, &PumpLogModel::onReadIncomplete);
    connect(mPumpLog, &communication::PumpLog::logUpdated, this, &PumpLogModel::updatePumpLog);
    // The rows are the log of the pump that went: none is shown, or exported, for the next.
    connect(values->link(), &communication::ProtocolCommsInterface::connectionEnded, this, [this] {
        QStringList none;
        updatePumpLog(none);
    });
}

int PumpLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mRows.size());
}

QVariant PumpLogModel::data(const QModelIndex& index, int role) const
{
    if (role != LogEntryRole || !index.isValid() || index.parent().isValid() || index.column() != 0
        || index.row() < 0 || index.row() >= mRows.size())
        return {};
    return mRows.at(index.row());
}

QHash<int, QByteArray> PumpLogModel::roleNames() const
{
    return {{LogEntryRole, QByteArrayLiteral("logEntry")}};
}

QString PumpLogModel::formatLogTime(const QString& milliseconds)
{
    bool ok = false;
    int ms = milliseconds.toInt(&ok, 10);
    if (!ok)
        ms = 0;
    return QStringLiteral("%1h %2m %3s %4ms: ")
        .arg(ms / kMsPerHour)
        .arg((ms % kMsPerHour) / kMsPerMinute)
        .arg((ms % kMsPerMinute) / kMsPerSecond)
        .arg(ms % kMsPerSecond);
}

QString PumpLogModel::formatEntry(const QString& entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return formatLogTime(entry) + entry;
    return formatLogTime(entry.left(colon)) + entry.mid(colon + 1);
}

QString PumpLogModel::exportFileName(const QString& pumpSerial, const QDateTime& when)
{
    QString name;
    for (const QChar c : pumpSerial) {
        if (KeptInFileName(c))
            name.append(c);
    }
    return name + when.toString(QStringLiteral("_yyMMdd_hhmmss")) + QStringLiteral(".log");
}

void PumpLogModel::setSaveFileChooser(SaveFileChooser chooser)
{
    mSaveFileChooser = std::move(chooser);
}

void PumpLogModel::getPumpLog()
{
    QMetaObject::invokeMethod(mPumpLog, &communication::PumpLog::getLog, Qt::AutoConnection);
}

void PumpLogModel::clearPumpLog()
{
    QMetaObject::invokeMethod(mPumpLog, &communication::PumpLog::clearLog, Qt::AutoConnection);
}

bool PumpLogModel::exportCsv(QString pumpSerial, QString pumpFirmwareVs, QString appVs)
{
    if (!mLogComplete) {
        logError(QStringLiteral("exportCsv, the log read is incomplete, nothing exported"));
        return false;
    }
    const QString proposedPath = QDir::homePath() + QStringLiteral("/Downloads/")
        + exportFileName(pumpSerial, QDateTime::currentDateTime());
    const QString path =
        mSaveFileChooser ? mSaveFileChooser(tr("Save Document"), proposedPath, tr("Log files (*.log)")) : QString();
    if (path.isEmpty())
        return false;
    return writeExport(path, pumpSerial, pumpFirmwareVs, appVs);
}

QByteArray PumpLogModel::exportText(const QString& pumpSerial, const QString& pumpFirmwareVs,
                                    const QString& appVs) const
{
    QString text;
    // The header is in the user's language; nothing reads an export back.
    text += tr("\"Pump serial number\",") + OnOneLine(pumpSerial) + QLatin1Char('\n');
    text += tr("\"Pump software version\",") + OnOneLine(pumpFirmwareVs) + QLatin1Char('\n');
    text += tr("\"App software version\",") + OnOneLine(appVs) + QLatin1Char('\n');
    for (const QString& row : mRows) {
        const qsizetype colon = row.indexOf(QLatin1Char(':'));
        text += row.left(colon) + QLatin1Char(',') + Quoted(row.mid(colon + 1)) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

bool PumpLogModel::writeExport(const QString& path, const QString& pumpSerial, const QString& pumpFirmwareVs,
                               const QString& appVs) const
{
    // Written as if whole, a partial log would hide the entries it lacks.
    if (!mLogComplete) {
        logError(QStringLiteral("exportCsv, the log read is incomplete, nothing exported"));
        return false;
    }
    const QByteArray bytes = exportText(pumpSerial, pumpFirmwareVs, appVs);

    // No text mode: every line ends in a single line feed on every platform.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        logError(QStringLiteral("exportCsv, can't open %1: %2").arg(path, file.errorString()));
        return false;
    }
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        logError(QStringLiteral("exportCsv, can't write %1: %2").arg(path, file.errorString()));
        return false;
    }
    file.close();
    return true;
}

QUrl PumpLogModel::proposedExportFile(const QString& pumpSerial) const
{
    return QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/Downloads/")
                               + exportFileName(pumpSerial, QDateTime::currentDateTime()));
}

bool PumpLogModel::exportTo(const QUrl& file, const QString& pumpSerial, const QString& pumpFirmwareVs,
                            const QString& appVs)
{
    if (!mLogComplete) {
        logError(QStringLiteral("exportTo, the log read is incomplete, nothing exported"));
        //: Shown after "Export failed: "
        emit exportFailed(tr("the log read is incomplete"));
        return false;
    }
    if (!file.isLocalFile()) {
        logError(QStringLiteral("exportTo, not a local file: %1").arg(file.toString()));
        //: Shown after "Export failed: "
        emit exportFailed(tr("not a file on this computer"));
        return false;
    }
    const QString path = file.toLocalFile();
    const QByteArray bytes = exportText(pumpSerial, pumpFirmwareVs, appVs);

    // Written beside the file and renamed over it: the old file goes only for a whole new one.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        logError(QStringLiteral("exportTo, can't open %1: %2").arg(path, out.errorString()));
        emit exportFailed(out.errorString());
        return false;
    }
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        logError(QStringLiteral("exportTo, can't write %1: %2").arg(path, out.errorString()));
        emit exportFailed(out.errorString());
        return false;
    }
    return true;
}

void PumpLogModel::onReadIncomplete()
{
    mNextReadIncomplete = true;
}

void PumpLogModel::updatePumpLog(QStringList& Log)
{
    const bool complete = !mNextReadIncomplete;
    mNextReadIncomplete = false;
    if (!mRows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(mRows.size()) - 1);
        mRows.clear();
        endRemoveRows();
    }
    if (!Log.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(Log.size()) - 1);
        mRows.reserve(Log.size());
        for (const QString& entry : std::as_const(Log))
            mRows.append(formatEntry(entry));
        endInsertRows();
    }
    if (complete != mLogComplete) {
        mLogComplete = complete;
        emit logCompleteChanged();
    }
}

} // namespace log
} // namespace models
