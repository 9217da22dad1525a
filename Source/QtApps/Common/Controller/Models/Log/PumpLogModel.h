#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

#include "Model/PumpValues/Logger/PumpLog.h"
#include "Model/PumpValues/PumpValueBase.h"
#include "Controller/PumpBound.h"

namespace communication::objects {
struct PumpDetails;
}

namespace communication {
class PumpLog;
class PumpValues;
} // namespace communication

namespace models {
namespace log {

// The pump's event log, one row per entry with its time as hours, minutes, seconds and
// milliseconds; replaced whole on each read. Also clears the log on the pump and
// exports it, appended to a file the user chooses.
//
// logComplete is true only while the rows are a whole read of the connected pump's log:
// false at start, after forgetPump() (the pump went), while a read runs and after a read
// that did not reach the log's end. Only such a log is exported, and only under the serial
// number the connected pump reported.
class PumpLogModel : public QAbstractListModel, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(bool logComplete READ logComplete NOTIFY logCompleteChanged)
    // A read of the log runs (the user's, the first, or the one after a clear).
    Q_PROPERTY(bool logReading READ logReading NOTIFY logReadingChanged)
    // A clear awaits the pump's answer, also a late one (see PumpValueBase): another does nothing.
    Q_PROPERTY(bool logClearing READ logClearing NOTIFY logClearingChanged)
public:
    enum Roles {
        LogEntryRole = 0,
    };
    Q_ENUM(Roles)

    // Asks the user for the export file: (caption, proposed path, filter) to the chosen
    // path, empty when cancelled.
    using SaveFileChooser =
        std::function<QString(const QString& caption, const QString& proposedPath, const QString& filter)>;

    explicit PumpLogModel(communication::PumpValues* values, QObject* parent = nullptr);

    bool logComplete() const { return mPump.complete; }
    bool logReading() const { return mPump.reading; }
    bool logClearing() const { return mPump.clearing; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "%1h %2m %3s %4ms: " for the entry's time in milliseconds (0 when not a number).
    static QString formatLogTime(const QString& milliseconds);
    // One pump entry "milliseconds:text" as a row; only the first colon splits, and an
    // entry without one serves whole as both the time and the text.
    static QString formatEntry(const QString& entry);
    // "<serial>_yyMMdd_hhmmss.log"; only ASCII letters, digits, '.', '_' and '-' of the
    // serial number are kept, so that it cannot leave the folder or break the name.
    static QString exportFileName(const QString& pumpSerial, const QDateTime& when);

    // The platform's save dialog by default; tests hand in their own.
    void setSaveFileChooser(SaveFileChooser chooser);

    // Appends the export to the file at path. False, with a log line, when the log is
    // incomplete or being read, the serial number is not the one the connected pump
    // reported (nothing is written), the file does not open or a write fails.
    bool writeExport(const QString& path, const QString& pumpSerial, const QString& pumpFirmwareVs,
                     const QString& appVs) const;

    // For a screen that asks for the file itself, without a nested event loop: the file
    // proposed for the export (in Downloads, or the home when there is none), and the export
    // written to the chosen file, which it replaces (the user agreed to that in the dialog).
    // A failed write leaves the old file as it was; an incomplete log, or a path that names no
    // regular file (a named pipe, a device, a link to one), or a name that no longer holds what
    // `agreed` (the files::AgreedFile the dialog took) says the user agreed to, writes nothing.
    // False on any failure, logged and reported by exportFailed.
    Q_INVOKABLE QUrl proposedExportFile(const QString& pumpSerial) const;
    Q_INVOKABLE bool exportTo(const QUrl& file, const QString& pumpSerial, const QString& pumpFirmwareVs,
                              const QString& appVs, const QVariant& agreed = QVariant());

public slots:
    // Reads the whole log; the rows change when the read ends (logReadFinished).
    void getPumpLog();
    // The value object reads the log again once the pump answers (logClearFinished first).
    // Nothing while logClearing.
    void clearPumpLog();
    // No rows, not complete, no read or clear awaited, no serial number.
    void forgetPump() override;
    // Asks for the file, then appends the export (writeExport). True only when a file
    // was chosen and written whole; a cancelled dialog gives false and writes nothing, and
    // an incomplete log gives false without asking.
    bool exportCsv(QString pumpSerial, QString pumpFirmwareVs, QString appVs);

signals:
    void logCompleteChanged();
    void logReadingChanged();
    void logClearingChanged();
    // A read of the connected pump's log ended: Complete, Refused (an entry refused),
    // TimedOut (the pump stopped answering), CutShort (its connection ended or the
    // request could not go out) or Incomplete (no end found).
    void logReadFinished(communication::LogReadOutcome::Value outcome);
    // The pump's answer to clearPumpLog(): Accepted, Refused or TimedOut; after
    // TimedOut a late answer ends it again with its outcome. NotSent when nothing went out.
    void logClearFinished(communication::SetOutcome::Value outcome);
    // An export by exportTo wrote nothing; the reason is for the user.
    void exportFailed(QString reason);

private slots:
    void updatePumpLog(QStringList& Log);
    void onReadStarted();
    void onReadFinished(communication::LogReadOutcome::Value outcome);
    void onClearFinished(communication::SetOutcome::Value outcome);
    void onClearNotSent();
    void onPumpDetails(communication::objects::PumpDetails details);

private:
    QByteArray exportText(const QString& pumpSerial, const QString& pumpFirmwareVs, const QString& appVs) const;
    // Why an export of this log under that serial number is not possible, for the log; empty when it is.
    QString exportRefusal(const QString& pumpSerial) const;
    void setComplete(bool complete);
    void setReading(bool reading);
    void setClearing(bool clearing);

    communication::PumpLog* mPumpLog;
    SaveFileChooser mSaveFileChooser;
    // What the model holds of the connected pump; forgetPump() resets it whole.
    struct PumpState
    {
        QStringList rows;
        bool complete = false;
        bool reading = false;
        bool clearing = false;
        // How the read that ends with the next update ended; none for an update no read here awaits.
        std::optional<communication::LogReadOutcome::Value> readOutcome;
        std::optional<QString> serial;
    } mPump;
};

} // namespace log
} // namespace models
