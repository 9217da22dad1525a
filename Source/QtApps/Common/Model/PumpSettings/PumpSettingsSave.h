#pragma once

#include "Model/PumpSettings/PumpSettings.h"

namespace pumpSettings {

// Reads every setting of the connected pump and writes the settings file. The file is
// replaced whole, and only once everything was read: a save that fails leaves an
// existing file as it was. What is not a regular file (a named pipe, a device, or a link to
// one) is refused, at the start and again before the write.
class PumpSettingsSave : public PumpSettings {
    Q_OBJECT
public:
    // Added to a file name that has none (see files::DialogFile).
    static constexpr const char* kSuffix = "json";

    explicit PumpSettingsSave(communication::PumpValues* values);

public slots:
    void save(QUrl userSelectedFile);

signals:
    // One per pass: (true, Success), or false with FileOpenError, NotRegularFile, PumpResponseTimeout or
    // ConnectionLost;
    // (false, Busy) for a start refused while a pass runs.
    void saveResult(bool success, pumpSettings::PumpSettingsResultType result);

private slots:
    void onPumpDetailsReceived();
    void onObjectReady();

private:
    void Report(bool success, PumpSettingsResultType result);
    // Reports NotRegularFile, and is true, when the file is not one to write.
    bool RefusedAsSpecial();
    void WriteJsonToFile();
    void OnTimeout();
    void ConnectionLost() override;
    void CollectObjectsJson();
};

} // namespace pumpSettings
