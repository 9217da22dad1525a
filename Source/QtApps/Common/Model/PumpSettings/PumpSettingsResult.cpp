#include "PumpSettingsResult.h"

#include <QHash>

namespace pumpSettings {

QString PumpSettingsResult::toString(PumpSettingsResultType result, const QString& value)
{
    // Translated once, on the first call from any thread; the static's initialisation is thread-safe.
    static const QHash<int, QString> texts = {
        {int(PumpSettingsResultType::Success), tr("Success")},
        {int(PumpSettingsResultType::SuccessRebooting), tr("Success. Rebooting pump...")},
        {int(PumpSettingsResultType::FileOpenError), tr("Could not open file")},
        {int(PumpSettingsResultType::PumpResponseTimeout), tr("Pump response timeout")},
        {int(PumpSettingsResultType::ApplyError), tr("Could not apply all settings")},
        {int(PumpSettingsResultType::InvalidFileFormat), tr("Invalid file format")},
        {int(PumpSettingsResultType::IncompatibleSettings), tr("Incompatible pump settings")},
        {int(PumpSettingsResultType::Busy), tr("Busy: another save or load is running")},
        {int(PumpSettingsResultType::ConnectionLost), tr("Connection lost: not completed")},
        //: %1 is the value's name in the settings file, e.g. oemPump.primeSpeed
        {int(PumpSettingsResultType::OutOfRange), tr("Value out of range: %1")},
        {int(PumpSettingsResultType::NotRegularFile), tr("Not a regular file")},
        {int(PumpSettingsResultType::FileChanged), tr("Not saved: the file changed after it was chosen")},
        //: %1: why the file could not be written, as the system says it (e.g. "No space left on device")
        {int(PumpSettingsResultType::NotWritten), tr("Not saved: %1")},
    };
    //: %1: why, as the system says it (e.g. "Permission denied")
    static const QString openErrorWhy = tr("Could not open file: %1");
    if (result == PumpSettingsResultType::FileOpenError && !value.isEmpty())
        return openErrorWhy.arg(value);
    const QString text = texts.value(int(result));
    const bool named = result == PumpSettingsResultType::OutOfRange || result == PumpSettingsResultType::NotWritten;
    return named ? text.arg(value) : text;
}

} // namespace pumpSettings
