#pragma once

#include "Model/PumpSettings/PumpSettings.h"

namespace pumpSettings {

// Reads and checks a settings file, writes its settings to the pump and resets the pump
// so that they take effect. Every check runs before the first Set, so a file that fails
// one sends nothing; so does every read an area needs before it writes (values the file
// does not hold). The reset follows only when the pump accepted every Set.
class PumpSettingsLoad : public PumpSettings {
    Q_OBJECT
public:
    static constexpr int kRebootDelayMs = 1500;

    explicit PumpSettingsLoad(communication::PumpValues* values);

    bool IsBusy() const override;

public slots:
    void load(QUrl userSelectedFile);

signals:
    // One per pass: (true, SuccessRebooting), or false with FileOpenError, PumpResponseTimeout,
    // ApplyError, InvalidFileFormat or IncompatibleSettings; (false, Busy) for a start
    // refused while a pass runs.
    void loadResult(bool success, pumpSettings::PumpSettingsResultType result);

private slots:
    void onPumpDetailsReceived();
    void onObjectPrepared();
    void onObjectReady();
    void onRebootTimerElapsed();

private:
    void Report(bool success, PumpSettingsResultType result);
    void OnTimeout();
    // Runs every area's checks; on failure the code of the first area that failed.
    bool ReadObjectsFromJson(PumpSettingsResultType* error);
    // Reads and parses the open file; a result code when it is not a settings document.
    bool ReadRoot(PumpSettingsResultType* error);

    QTimer mRebootTimer;
    bool mApplying = false;
};

} // namespace pumpSettings
