#pragma once

#include "Model/PumpSettings/PumpSettings.h"

namespace pumpSettings {

// Reads and checks a settings file, writes its settings to the pump and resets the pump
// so that they take effect. Every check runs before the first Set, so a file that fails
// one sends nothing; so does every read an area needs before it writes (values the file
// does not hold, and the limits every value of the file is checked against). The reset follows only when the pump accepted every Set.
class PumpSettingsLoad : public PumpSettings {
    Q_OBJECT
public:
    static constexpr int kRebootDelayMs = 1500;

    explicit PumpSettingsLoad(communication::PumpValues* values);

    bool IsBusy() const override;
    // The file's name of the value the last OutOfRange result was about ("oemPump.primeSpeed").
    QString OutOfRangeValue() const { return mOutOfRange; }
    // How far the last pass that ended in ConnectionLost had come.
    enum class Progress { NothingSent, SentUnanswered, SomeAccepted };
    Progress ProgressAtLoss() const { return mProgressAtLoss; }

public slots:
    void load(QUrl userSelectedFile);

signals:
    // One per pass: (true, SuccessRebooting), or false with FileOpenError, NotRegularFile, PumpResponseTimeout,
    // ApplyError, InvalidFileFormat, IncompatibleSettings, OutOfRange or ConnectionLost; (false, Busy) for
    // a start refused while a pass runs. A connection lost while the reset waits drops the reset.
    void loadResult(bool success, pumpSettings::PumpSettingsResultType result);
    // The connection ended after SuccessRebooting, before the reset went out: the settings
    // were taken but the pump was not restarted.
    void resetDropped();

private slots:
    void onPumpDetailsReceived();
    void onObjectPrepared();
    void onObjectReady();
    void onRebootTimerElapsed();

private:
    void Report(bool success, PumpSettingsResultType result);
    void OnTimeout();
    void ConnectionLost() override;
    // Runs every area's checks; on failure the code of the first area that failed.
    bool ReadObjectsFromJson(PumpSettingsResultType* error);
    // Opens the chosen file for reading when it is a regular file; anything else is refused unread,
    // with the result that says why.
    bool OpenRegularFile(PumpSettingsResultType* error);
    // Reads and parses the open file; a result code when it is not a settings document.
    bool ReadRoot(PumpSettingsResultType* error);

    QTimer mRebootTimer;
    bool mApplying = false;
    QString mOutOfRange;
    Progress mProgressAtLoss = Progress::NothingSent;
};

} // namespace pumpSettings
