#pragma once

#include <QSet>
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

// The Sets a controller sent itself and has not heard the end of, by their tickets (see
// PumpValueBase::followSet). A settings load sends its Sets through the same values, without a
// ticket, and reports their outcome in its own result: a screen that listens to the controller
// must not take them for its own, however the two overlap. Used in the controller's thread.
class OwnSets {
public:
    // The ticket of a Set that the controller sends now.
    quint64 sent();
    // True (and no longer outstanding) when the ticket is a Set the controller sent.
    bool ended(quint64 ticket);
    // Their connection ended: no end of theirs is told now.
    void forget() { mOutstanding.clear(); }

private:
    QSet<quint64> mOutstanding;
    quint64 mLast = 0;
};

// As above, for a value that a settings load sends too: only the ends of the Sets sent with
// sendOwnSet reach setFinished. A TimedOut is their last end: these values' Sets are resent, not
// awaited late.
template <typename Controller>
void forwardSetOutcomes(Controller* controller, PumpValueBase* value, const QString& valueName, OwnSets* own)
{
    QObject::connect(value, &PumpValueBase::setOfTicketFinished, controller,
                     [controller, valueName, own](quint64 ticket, SetOutcome::Value outcome) {
                         if (own->ended(ticket))
                             emit controller->setFinished(valueName, outcome);
                         else
                             logNotOwnSet(valueName, outcome);
                     });
}

// Sends the controller's own Set of the value: set(value) calls one of its Set slots, in the
// value's thread, followed by a new ticket of own.
template <typename Value, typename Set>
void sendOwnSet(OwnSets* own, Value* value, Set set)
{
    const quint64 ticket = own->sent();
    QMetaObject::invokeMethod(
        value, [value, ticket, set] { value->followSet(ticket, [value, &set] { set(value); }); }, Qt::AutoConnection);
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
