#pragma once

#include <QObject>
#include <QString>

namespace communication {

enum class SetOutcome;

// How a value the user applied ended, as the controllers' signals hand it to the screens:
// the pump took it, refused it, never answered it (TimedOut: a late answer may still follow),
// or it was not sent, as the pump has not reported what the Set needs (NotKnown) or the
// request could not go out (NotSent).
//
// QML compares with the same values: `import cpp.ApplyOutcome 1.0`, then
// `outcome === ApplyOutcome.Accepted`. A signal argument of this type reaches a QML handler
// as its number.
class ApplyOutcome {
    Q_GADGET

public:
    enum Value { Accepted, Refused, TimedOut, NotKnown, NotSent };
    Q_ENUM(Value)

    static Value fromSet(SetOutcome outcome);
    // The word the log uses: "accepted", "refused", "timedOut", "notKnown", "notSent".
    static QString name(Value outcome);
    // Registers the type for QML as the uncreatable "cpp.ApplyOutcome" 1.0 ApplyOutcome, and
    // the enum for queued connections. Once per process is enough; later calls do nothing.
    static void publish();
};

} // namespace communication
