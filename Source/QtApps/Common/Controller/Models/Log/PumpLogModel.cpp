/*
 * Holds the connected pump's log as formatted rows, starts reads and clears of it, and exports it
 * to a file. A read passes through onReadStarted, onReadFinished and updatePumpLog in that order;
 * the last one swaps the rows and reports the result. All that belongs to one pump sits in mPump,
 * which forgetPump resets, so that late signals from a former pump find no pending read or clear
 * and are dropped. Both exports need a complete log and the serial number the pump itself
 * reported.
 */
#include "PumpLogModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef ORVANE_HAS_FILE_DIALOG
#include <QApplication>
#include <QFileDialog>
#endif

#include <cstring>
#include <utility>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Logger/Logger.h"
#include "Model/Files/DialogFile.h"
#include "Model/Files/UserFile.h"
#include "Model/PumpValues/PumpValues.h"

namespace models {
namespace log {

namespace {

constexpr int kMsPerHour = 3600000;
constexpr int kMsPerMinute = 60000;
constexpr int kMsPerSecond = 1000;

// An empty path means no file: exportCsv treats a missing dialog just like a cancelled one.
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

// One line of the export whatever the text holds: a line break would start a line of
// the pump's choosing.
QString OnOneLine(QString text)
{
    // The pair \r\n stands first, so a Windows line break becomes one space and not two.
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
    connect(mPumpLog, &communication::PumpLog::readStarted, this, &PumpLogModel::onReadStarted);
    connect(mPumpLog, &communication::PumpLog::readFinished, this, &PumpLogModel::onReadFinished);
    connect(mPumpLog, &communication::PumpLog::logUpdated, this, &PumpLogModel::updatePumpLog);
    connect(mPumpLog, &communication::PumpLog::setFinished, this, &PumpLogModel::onClearFinished);
    connect(mPumpLog, &communication::PumpLog::lateSetFinished, this, &PumpLogModel::onClearFinished);
    // A clear that timed out stays pending until this signal; logClearFinished is not sent again,
    // as it went out with the time-out.
    connect(mPumpLog, &communication::PumpLog::lateAnswerWaitEnded, this, [this] { setClearing(false); });
    connect(mPumpLog, &communication::PumpLog::clearNotSent, this, &PumpLogModel::onClearNotSent);
    connect(values->pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAllResponse, this,
            &PumpLogModel::onPumpDetails);
}

// Rows go first, under the remove signals views need; then the rest of the state is replaced in
// one step.
void PumpLogModel::forgetPump()
{
    if (!mPump.rows.isEmpty()) {
        // The range is inclusive, 0 to 4 for five rows, so an empty list must not get here.
        beginRemoveRows(QModelIndex(), 0, int(mPump.rows.size()) - 1);
        mPump.rows.clear();
        endRemoveRows();
    }
    // Remembered before the reset, so that only flags that really change are signalled, and only
    // once every new value is in place.
    const bool wasComplete = mPump.complete;
    const bool wasReading = mPump.reading;
    const bool wasClearing = mPump.clearing;
    // Also drops the reported serial and the waiting read outcome: exports are refused and rows
    // still under way are ignored.
    mPump = {};
    if (wasComplete)
        emit logCompleteChanged();
    if (wasReading)
        emit logReadingChanged();
    if (wasClearing)
        emit logClearingChanged();
}

// Like the two setters below, signals only a real change, so callers may set the same value
// repeatedly.
void PumpLogModel::setClearing(bool clearing)
{
    if (clearing == mPump.clearing)
        return;
    mPump.clearing = clearing;
    emit logClearingChanged();
}

void PumpLogModel::setComplete(bool complete)
{
    if (complete == mPump.complete)
        return;
    mPump.complete = complete;
    emit logCompleteChanged();
}

void PumpLogModel::setReading(bool reading)
{
    if (reading == mPump.reading)
        return;
    mPump.reading = reading;
    emit logReadingChanged();
}

void PumpLogModel::onPumpDetails(communication::objects::PumpDetails details)
{
    const char* serial = details.serialNumber;
    // The serial fills a fixed array and may use all of it without a terminating zero; the search
    // stays inside the array, and without a zero the full size is the length.
    const void* end = std::memchr(serial, '\0', sizeof details.serialNumber);
    const auto length = end != nullptr ? static_cast<const char*>(end) - serial
                                       : static_cast<std::ptrdiff_t>(sizeof details.serialNumber);
    mPump.serial = QString::fromUtf8(serial, static_cast<qsizetype>(length));
}

// The old rows stay visible during the read, but with complete false they can't be exported.
void PumpLogModel::onReadStarted()
{
    setComplete(false);
    setReading(true);
}

void PumpLogModel::onReadFinished(communication::LogReadOutcome::Value outcome)
{
    // The end of a read of a pump since gone: its rows are not this pump's.
    if (!mPump.reading) {
        logInfo(QStringLiteral("getLog, the end of a read of no pump connected now, dropped"));
        // Without an outcome, updatePumpLog drops the rows that follow as well.
        mPump.readOutcome.reset();
        return;
    }
    // Only kept here: reading stays true until updatePumpLog has put the rows in place.
    mPump.readOutcome = outcome;
}

// May report twice for one clear: first TimedOut, with clearing still true, then the late answer,
// which ends it.
void PumpLogModel::onClearFinished(communication::SetOutcome::Value outcome)
{
    if (!mPump.clearing) {
        logInfo(QStringLiteral("clearLog, an answer for no clear of the pump connected now, dropped"));
        return;
    }
    // After a time-out the answer may still come late.
    if (outcome != communication::SetOutcome::TimedOut)
        setClearing(false);
    emit logClearFinished(outcome);
}

// The request never left, so no answer will come to end the clear; it ends here with NotSent.
void PumpLogModel::onClearNotSent()
{
    if (!mPump.clearing)
        return;
    setClearing(false);
    emit logClearFinished(communication::SetOutcome::NotSent);
}

int PumpLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mPump.rows.size());
}

QVariant PumpLogModel::data(const QModelIndex& index, int role) const
{
    // Everything but the entry text of an existing top-level row gives an empty QVariant.
    if (role != LogEntryRole || !index.isValid() || index.parent().isValid() || index.column() != 0
        || index.row() < 0 || index.row() >= mPump.rows.size())
        return {};
    return mPump.rows.at(index.row());
}

QHash<int, QByteArray> PumpLogModel::roleNames() const
{
    return {{LogEntryRole, QByteArrayLiteral("logEntry")}};
}

// Splits milliseconds into units: "3723004" gives "1h 2m 3s 4ms: ". Text that is not a number, or
// does not fit an int, counts as 0.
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

// The first colon divides time from text: "1500:Started" becomes "0h 0m 1s 500ms: Started".
// Without a colon the whole entry is kept behind the time, so "Started" becomes "0h 0m 0s 0ms:
// Started".
QString PumpLogModel::formatEntry(const QString& entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return formatLogTime(entry) + entry;
    return formatLogTime(entry.left(colon)) + entry.mid(colon + 1);
}

QString PumpLogModel::exportFileName(const QString& pumpSerial, const QDateTime& when)
{
    // Without an AM/PM mark, hh counts 0 to 23, so morning and evening exports get different
    // names.
    return files::DialogFile::nameFrom(pumpSerial) + when.toString(QStringLiteral("_yyMMdd_hhmmss")) + QStringLiteral(".log");
}

// Replaces the platform dialog for exportCsv; with an empty function, exportCsv returns false
// without writing.
void PumpLogModel::setSaveFileChooser(SaveFileChooser chooser)
{
    mSaveFileChooser = std::move(chooser);
}

void PumpLogModel::getPumpLog()
{
    // Runs at once if the log object lives in the calling thread, otherwise queued in its own; the
    // result arrives by signal either way.
    QMetaObject::invokeMethod(mPumpLog, &communication::PumpLog::getLog, Qt::AutoConnection);
}

// One clear at a time: a second call is ignored until the first is answered, fails to go out or is
// given up. The rows are left as they are.
void PumpLogModel::clearPumpLog()
{
    if (mPump.clearing) {
        logInfo(QStringLiteral("clearLog, a clear awaits its answer, nothing sent"));
        return;
    }
    // Set before the call, which may run directly: a clearNotSent emitted from within it would be
    // ignored by onClearNotSent if clearing were still false.
    setClearing(true);
    QMetaObject::invokeMethod(mPumpLog, &communication::PumpLog::clearLog, Qt::AutoConnection);
}

// Gives the reason an export is refused, for the logger, or an empty string if it may go ahead.
QString PumpLogModel::exportRefusal(const QString& pumpSerial) const
{
    // Written as if whole, a partial log would hide the entries it lacks.
    if (!mPump.complete || mPump.reading)
        return QStringLiteral("the log read is incomplete, nothing exported");
    // Named and headed by another pump's number, the file would pass for that pump's log.
    if (!mPump.serial || *mPump.serial != pumpSerial)
        return QStringLiteral("not the serial number the connected pump reported, nothing exported");
    return {};
}

bool PumpLogModel::exportCsv(QString pumpSerial, QString pumpFirmwareVs, QString appVs)
{
    // Checked before the dialog opens, so the user isn't asked for a file that can't be written.
    const QString refusal = exportRefusal(pumpSerial);
    if (!refusal.isEmpty()) {
        logError(QStringLiteral("exportCsv, ") + refusal);
        return false;
    }
    const QString proposedPath = proposedExportFile(pumpSerial).toLocalFile();
    const QString path =
        mSaveFileChooser ? mSaveFileChooser(tr("Save Document"), proposedPath, tr("Log files (*.log)")) : QString();
    // A cancelled dialog is no error and is not logged.
    if (path.isEmpty())
        return false;
    return writeExport(path, pumpSerial, pumpFirmwareVs, appVs);
}

// Builds three header lines, then one line per entry: the row "0h 0m 1s 500ms: Started" becomes 0h
// 0m 1s 500ms," Started", with the space after the colon inside the quotes.
QByteArray PumpLogModel::exportText(const QString& pumpSerial, const QString& pumpFirmwareVs,
                                    const QString& appVs) const
{
    QString text;
    // The header is in the user's language; nothing reads an export back.
    text += tr("\"Pump serial number\",") + OnOneLine(pumpSerial) + QLatin1Char('\n');
    text += tr("\"Pump software version\",") + OnOneLine(pumpFirmwareVs) + QLatin1Char('\n');
    text += tr("\"App software version\",") + OnOneLine(appVs) + QLatin1Char('\n');
    for (const QString& row : mPump.rows) {
        // Finds the colon that formatLogTime wrote, since its text comes first in each row; colons
        // in the entry itself stay in the quoted field.
        const qsizetype colon = row.indexOf(QLatin1Char(':'));
        text += row.left(colon) + QLatin1Char(',') + Quoted(row.mid(colon + 1)) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

bool PumpLogModel::writeExport(const QString& path, const QString& pumpSerial, const QString& pumpFirmwareVs,
                               const QString& appVs) const
{
    // Checked again because the dialog runs an event loop: meanwhile the pump may have gone or a
    // new read begun.
    const QString refusal = exportRefusal(pumpSerial);
    if (!refusal.isEmpty()) {
        logError(QStringLiteral("exportCsv, ") + refusal);
        return false;
    }
    // The file the chooser answered, as it is now.
    const files::UserFile::Result written = files::UserFile::write(
        files::AgreedFile::take(path), exportText(pumpSerial, pumpFirmwareVs, appVs), files::UserFile::Mode::Append);
    switch (written.status) {
    case files::UserFile::Status::Written:
        return true;
    case files::UserFile::Status::NotRegular:
        logError(QStringLiteral("exportCsv, not a regular file %1").arg(path));
        return false;
    case files::UserFile::Status::Changed:
        logError(QStringLiteral("exportCsv, not the file chosen %1").arg(path));
        return false;
    case files::UserFile::Status::NotOpened:
        logError(QStringLiteral("exportCsv, can't open %1: %2").arg(path, written.error));
        return false;
    case files::UserFile::Status::NotWritten:
        // Leaves the switch for the failure report below, which also catches a status not listed.
        break;
    }
    logError(QStringLiteral("exportCsv, can't write %1: %2").arg(path, written.error));
    return false;
}

QUrl PumpLogModel::proposedExportFile(const QString& pumpSerial) const
{
    // The time is taken at each call, so two calls a second or more apart propose different names.
    return QUrl::fromLocalFile(files::DialogFile::exportFolder() + QLatin1Char('/')
                               + exportFileName(pumpSerial, QDateTime::currentDateTime()));
}

// Exports to a file already chosen. Each refusal or failure is logged and also sent as
// exportFailed, with a text fit for the user; success is told by the return value alone.
bool PumpLogModel::exportTo(const QUrl& file, const QString& pumpSerial, const QString& pumpFirmwareVs,
                            const QString& appVs, const QVariant& agreed)
{
    // Tested apart from exportRefusal, whose texts are untranslated, so the user gets a message of
    // their own for this case.
    if (!mPump.complete || mPump.reading) {
        logError(QStringLiteral("exportTo, the log read is incomplete, nothing exported"));
        //: Shown after "Export failed: "
        emit exportFailed(tr("the log read is incomplete"));
        return false;
    }
    // With the incomplete read ruled out above, the serial number is the only reason left, which
    // is why the message can name it.
    if (!exportRefusal(pumpSerial).isEmpty()) {
        logError(QStringLiteral("exportTo, ") + exportRefusal(pumpSerial));
        //: Shown after "Export failed: "
        emit exportFailed(tr("the pump has not reported its serial number"));
        return false;
    }
    const files::DialogFile::Result local = files::DialogFile::localPath(file, QStringLiteral("log"));
    if (!local.accepted()) {
        logError(QStringLiteral("exportTo, not a local file, ") + local.refusal);
        //: Shown after "Export failed: "
        emit exportFailed(tr("not a file on this computer"));
        return false;
    }
    const QString& path = local.path;
    // Written beside the file and renamed over it: the old file goes only for a whole new one.
    const files::UserFile::Result written = files::UserFile::write(files::AgreedFile::given(agreed, path),
                                                                   exportText(pumpSerial, pumpFirmwareVs, appVs));
    switch (written.status) {
    case files::UserFile::Status::Written:
        return true;
    case files::UserFile::Status::NotRegular:
        // A named pipe or a device (or a link to one) would be replaced by a regular file.
        logError(QStringLiteral("exportTo, not a regular file: %1").arg(path));
        //: Shown after "Export failed: "
        emit exportFailed(tr("not a regular file"));
        return false;
    case files::UserFile::Status::Changed:
        logError(QStringLiteral("exportTo, not the file agreed to: %1").arg(path));
        //: Shown after "Export failed: "
        emit exportFailed(tr("the file changed after it was chosen"));
        return false;
    case files::UserFile::Status::NotOpened:
        logError(QStringLiteral("exportTo, can't open %1: %2").arg(path, written.error));
        // The error text of the write itself is shown, as it tells more than a fixed message
        // could.
        emit exportFailed(written.error);
        return false;
    case files::UserFile::Status::NotWritten:
        break;
    }
    logError(QStringLiteral("exportTo, can't write %1: %2").arg(path, written.error));
    emit exportFailed(written.error);
    return false;
}

// Replaces all rows with those of the read just finished; an empty log just leaves the list empty.
void PumpLogModel::updatePumpLog(QStringList& Log)
{
    // Rows count only after onReadFinished has left an outcome for the present pump.
    if (!mPump.readOutcome) {
        logInfo(QStringLiteral("getLog, rows of no read of the pump connected now, dropped"));
        return;
    }
    const communication::LogReadOutcome::Value outcome = *mPump.readOutcome;
    // Used up here, so further rows without a new read are dropped.
    mPump.readOutcome.reset();
    if (!mPump.rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(mPump.rows.size()) - 1);
        mPump.rows.clear();
        endRemoveRows();
    }
    if (!Log.isEmpty()) {
        // Opened only for a non-empty log, as the last row would otherwise be -1.
        beginInsertRows(QModelIndex(), 0, int(Log.size()) - 1);
        mPump.rows.reserve(Log.size());
        for (const QString& entry : std::as_const(Log))
            mPump.rows.append(formatEntry(entry));
        endInsertRows();
    }
    // The flags follow the rows and logReadFinished comes last, so a handler of it that exports at
    // once finds the new rows and reading already false.
    setComplete(outcome == communication::LogReadOutcome::Complete);
    setReading(false);
    emit logReadFinished(outcome);
}

} // namespace log
} // namespace models
