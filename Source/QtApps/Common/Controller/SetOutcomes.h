#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

void logNotOwnSet(const QString& valueName, SetOutcome::Value outcome);

// Passes each ended Set of the value on as the controller's setFinished(valueName, outcome),
// so that a screen can tell the user which of the values it sent the pump refused.
// For values that only the controller sends.
template <typename Controller>
void forwardSetOutcomes(Controller* controller, PumpValueBase* value, const QString& valueName)
{
    QObject::connect(value, &PumpValueBase::setFinished, controller,
                     [controller, valueName](SetOutcome::Value outcome) { emit controller->setFinished(valueName, outcome); });
}

// The Sets a controller sent itself and has not heard the end of, by value name. A settings
// load sends its Sets through the same values and reports their outcome in its own result: a
// screen that listens to the controller must not take them for its own. The pump answers a
// value's Sets in the order sent; where the controller's and a load's are out together, the
// first to end counts as the controller's.
class OwnSets {
public:
    void sent(const QString& value) { ++mOutstanding[value]; }
    // True (and one fewer outstanding) when a Set of the value sent by the controller was out.
    bool ended(const QString& value);
    // Their connection ended: no answer comes for them now, and a later Set is not theirs.
    void forget() { mOutstanding.clear(); }

private:
    QHash<QString, int> mOutstanding;
};

// As above, for a value that a settings load sends too: only the ends of the Sets noted in
// own reach setFinished.
template <typename Controller>
void forwardSetOutcomes(Controller* controller, PumpValueBase* value, const QString& valueName, OwnSets* own)
{
    QObject::connect(value, &PumpValueBase::setFinished, controller,
                     [controller, valueName, own](SetOutcome::Value outcome) {
                         if (own->ended(valueName))
                             emit controller->setFinished(valueName, outcome);
                         else
                             logNotOwnSet(valueName, outcome);
                     });
}

// Reports a Set the controller did not send as setFinished(valueName, NotKnown) once the
// caller has returned: a screen names the Sets it sent after its call, as it does for the
// answers of those that went out.
template <typename Controller>
void reportNotKnown(Controller* controller, const QString& valueName)
{
    QMetaObject::invokeMethod(
        controller, [controller, valueName] { emit controller->setFinished(valueName, SetOutcome::NotKnown); },
        Qt::QueuedConnection);
}

// As above, logging that the slot sent nothing because the pump has not reported `missing`.
void logNotKnown(const char* slot, const char* missing);
template <typename Controller>
void refuseNotKnown(Controller* controller, const QString& valueName, const char* slot, const char* missing)
{
    logNotKnown(slot, missing);
    reportNotKnown(controller, valueName);
}

} // namespace communication
