#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace pumpSettings {

// How a settings save or load ended. The values are fixed: the texts are looked up by them.
enum class PumpSettingsResultType {
    Success = 1,
    SuccessRebooting = 2,
    FileOpenError = 3,
    PumpResponseTimeout = 4,
    ApplyError = 5,
    InvalidFileFormat = 6,
    IncompatibleSettings = 7,
    Busy = 8, // refused: another save or load runs
};

// Gives the result texts their translation context.
class PumpSettingsResult : public QObject {
    Q_OBJECT
public:
    // The translated text; empty for a value outside the table.
    static QString toString(PumpSettingsResultType result);
};

} // namespace pumpSettings

Q_DECLARE_METATYPE(pumpSettings::PumpSettingsResultType)
