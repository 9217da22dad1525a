#pragma once

#include "Model/PumpSettings/PumpSettings.h"

namespace pumpSettings {

// Reads every setting of the connected pump and writes the settings file. The file is
// replaced whole, and only once everything was read: a save that fails leaves an
// existing file as it was.
class PumpSettingsSave : public PumpSettings {
    Q_OBJECT
public:
    explicit PumpSettingsSave(communication::PumpValues* values);

public slots:
    void save(QUrl userSelectedFile);

signals:
    // One per pass: (true, Success), or false with FileOpenError, PumpResponseTimeout or ConnectionLost;
    // (false, Busy) for a start refused while a pass runs.
    void saveResult(bool success, pumpSettings::PumpSettingsResultType result);

private slots:
    void onPumpDetailsReceived();
    void onObjectReady();

private:
    void Report(bool success, PumpSettingsResultType result);
    void WriteJsonToFile();
    void OnTimeout();
    void ConnectionLost() override;
    void CollectObjectsJson();
};

} // namespace pumpSettings
