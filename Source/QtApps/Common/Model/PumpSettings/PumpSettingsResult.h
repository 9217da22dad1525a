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
    ConnectionLost = 9, // the pump went before the pass ended; nothing more was sent
    OutOfRange = 10,    // a value of the file is outside the pump's limits; nothing was sent
    NotRegularFile = 11, // the file named is a named pipe, a device or a socket; it is neither read nor written
    FileChanged = 12, // the name no longer holds the file the user agreed to replace (or nothing); not written
    NotWritten = 13,  // the file opened, and the data did not all reach the disk; a file there stays as it was
};

// Gives the result texts their translation context.
class PumpSettingsResult : public QObject {
    Q_OBJECT
public:
    // The translated text; empty for a value outside the table. OutOfRange names the value
    // given ("Value out of range: oemPump.primeSpeed"), NotWritten the reason given ("Not saved: No
    // space left on device"), FileOpenError the reason when one is given ("Could not open file:
    // Permission denied").
    static QString toString(PumpSettingsResultType result, const QString& value = {});
};

} // namespace pumpSettings

Q_DECLARE_METATYPE(pumpSettings::PumpSettingsResultType)
