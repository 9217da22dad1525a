#pragma once

#include <QObject>
#include <QString>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

// The outcome of a Set as the screens compare it: "accepted", "refused" or "timedOut".
QString setOutcomeName(SetOutcome outcome);

// Passes each ended Set of the value on as the controller's setFinished(valueName, outcome
// name), so that a screen can tell the user which of the values it sent the pump refused.
template <typename Controller>
void forwardSetOutcomes(Controller* controller, PumpValueBase* value, const QString& valueName)
{
    QObject::connect(value, &PumpValueBase::setFinished, controller, [controller, valueName](SetOutcome outcome) {
        emit controller->setFinished(valueName, setOutcomeName(outcome));
    });
}

} // namespace communication
