#pragma once

#include <QVariant>

#include "Model/Files/UserFile.h"
#include "Model/PumpSettings/PumpSettings.h"

namespace pumpSettings {

// Reads every setting of the connected pump and writes the settings file. The file is
// replaced whole, and only once everything was read: a save that fails leaves an
// existing file as it was. What is not a regular file (a named pipe, a device, or a link to
// one), or no longer what the user agreed to write over, is refused, at the start and again at the
// write (see files::UserFile).
class PumpSettingsSave : public PumpSettings {
    Q_OBJECT
public:
    // Added to a file name that has none (see files::DialogFile).
    static constexpr const char* kSuffix = "json";

    explicit PumpSettingsSave(communication::PumpValues* values);

    // Why the last pass that ended NotWritten or FileOpenError did not write, in the user's
    // language; empty when it is not known.
    QString WriteError() const { return mWriteError; }

public slots:
    // `agreed`: the files::AgreedFile the dialog took when the user chose the file; without one,
    // what the file's name holds at this call is what is agreed to.
    void save(QUrl userSelectedFile, QVariant agreed = QVariant());

signals:
    // One per pass: (true, Success), or false with FileOpenError, NotRegularFile, FileChanged,
    // NotWritten (WriteError() says why of these two), PumpResponseTimeout or ConnectionLost;
    // (false, Busy) for a start refused while a pass runs.
    void saveResult(bool success, pumpSettings::PumpSettingsResultType result);

private slots:
    void onPumpDetailsReceived();
    void onObjectReady();

private:
    void Report(bool success, PumpSettingsResultType result);
    // Reports the refusal or failure, and is true, unless `written` is Written.
    bool Refused(const files::UserFile::Result& written);
    void WriteJsonToFile();
    void OnTimeout();
    void ConnectionLost() override;
    void CollectObjectsJson();

    files::AgreedFile mAgreed;
    QString mWriteError;
};

} // namespace pumpSettings
