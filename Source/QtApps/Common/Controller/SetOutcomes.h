#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

// The outcome of a Set as the screens compare it: "accepted", "refused" or "timedOut".
QString setOutcomeName(SetOutcome outcome);

// The outcome of a Set the controller would not send, as a field it would carry has not been
// reported by the connected pump: "notKnown".
QString notKnownOutcome();

// Passes each ended Set of the value on as the controller's setFinished(valueName, outcome
// name), so that a screen can tell the user which of the values it sent the pump refused.
template <typename Controller>
void forwardSetOutcomes(Controller* controller, PumpValueBase* value, const QString& valueName)
{
    QObject::connect(value, &PumpValueBase::setFinished, controller, [controller, valueName](SetOutcome outcome) {
        emit controller->setFinished(valueName, setOutcomeName(outcome));
    });
}

// Logs that the slot sent nothing because the pump has not reported `missing`, and reports the
// Set as setFinished(valueName, "notKnown") once the caller has returned: a screen names the
// Sets it sent after its call, as it does for the answers of those that went out.
void logNotKnown(const char* slot, const char* missing);
template <typename Controller>
void refuseNotKnown(Controller* controller, const QString& valueName, const char* slot, const char* missing)
{
    logNotKnown(slot, missing);
    QMetaObject::invokeMethod(
        controller, [controller, valueName] { emit controller->setFinished(valueName, notKnownOutcome()); },
        Qt::QueuedConnection);
}

} // namespace communication
