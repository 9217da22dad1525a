#pragma once

#include <QObject>

namespace communication {
enum class LogReadOutcome;
}

namespace models {
namespace log {

// How a read of the pump's log ended, as logReadFinished hands it to the screens: the whole
// log (Complete), an entry refused, the pump stopped answering (TimedOut), the connection
// ended or the request could not go out (CutShort), or no end found (Incomplete).
//
// QML compares with the same values: `import cpp.LogReadResult 1.0`, then
// `outcome === LogReadResult.Complete`.
class LogReadResult {
    Q_GADGET

public:
    enum Value { Complete, Refused, TimedOut, CutShort, Incomplete };
    Q_ENUM(Value)

    static Value fromRead(communication::LogReadOutcome outcome);
    // Registers the type for QML as the uncreatable "cpp.LogReadResult" 1.0 LogReadResult.
    // Once per process is enough; later calls do nothing.
    static void publish();
};

} // namespace log
} // namespace models
