/*
 * Keeps the last reported readings of the connected pump and offers them to QML as properties.
 * Reports arrive as signals from the objects held by PumpValues; a reading's handler stores the
 * value in mPump, marks its property name in mPump.known and then emits the NOTIFY signal.
 * Requests go the other way through QMetaObject::invokeMethod, which calls directly or queues
 * depending on the target's thread. The pump details decide when a subscription can run and which
 * readings it covers. forgetPump() drops all this state at once, so subscribe() has to be called
 * again for the next pump.
 */
#include "PumpValuesController.h"

#include <QMetaObject>

#include "Controller/SetOutcomes.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

// values must not be null, as it is dereferenced at once to make the connections. Only the pointer
// is kept, so the container has to outlive the calls made through it.
PumpValuesController::PumpValuesController(ProtocolCommsInterface* /*comms*/, PumpValues* values, QObject* parent)
    : QObject(parent)
    , mValues(values)
{
    connect(mValues->pumpDetailsGetAll(), &PumpDetailsGetAll::getAllResponse, this,
            &PumpValuesController::pumpDetailsController_onPumpDetailsChanged);
    connect(mValues->pumpTemperature(), &PumpTemperature::tempChanged, this,
            &PumpValuesController::pumpTemperature_tempChanged);
    connect(mValues->pumpBusVoltage(), &PumpBusVoltage::busVoltageChanged, this,
            &PumpValuesController::pumpBusVoltage_busVoltageChanged);
    connect(mValues->pumpInputCurrent(), &PumpInputCurrent::inputCurrentChanged, this,
            &PumpValuesController::pumpInputCurrent_inputCurrentChanged);
    connect(mValues->pumpInputFrequency(), &PumpInputFrequency::inputFrequencyChanged, this,
            &PumpValuesController::pumpInputFrequency_inputFrequencyChanged);
    connect(mValues->pumpInputVoltage(), &PumpInputVoltage::inputVoltageChanged, this,
            &PumpValuesController::pumpInputVoltage_inputVoltageChanged);
    connect(mValues->pumpCoverStatus(), &PumpCoverStatus::coverStatusChanged, this,
            &PumpValuesController::pumpCoverStatus_coverStatusChanged);
    connect(mValues->pumpTargetSpeed(), &PumpTargetSpeed::targetSpeedChanged, this,
            &PumpValuesController::pumpTargetSpeed_targetSpeedChanged);
    connect(mValues->pumpActualSpeed(), &PumpActualSpeed::actualSpeedChanged, this,
            &PumpValuesController::pumpActualSpeed_actualSpeedChanged);
    connect(mValues->pumpEnableLineAsserted(), &PumpEnableLineAsserted::enableLineAssertedChanged, this,
            &PumpValuesController::pumpEnableLineAsserted_enableLineAssertedUpdate);
    connect(mValues->pumpPrimeInputState(), &PumpPrimeInputState::primeInputStateChanged, this,
            &PumpValuesController::pumpPrimeInputState_primeInputStateChanged);
    connect(mValues->pumpDirection(), &PumpDirection::directionChanged, this,
            &PumpValuesController::pumpDirection_directionChanged);
    connect(mValues->pumpPowerUsage(), &PumpPowerUsage::powerUsageChanged, this,
            &PumpValuesController::pumpPowerUsage_powerUsageChanged);
    connect(mValues->motorIsEnergized(), &MotorIsEnergized::isEnergizedChanged, this,
            &PumpValuesController::motorEnergized_motorEnergizedChanged);
    connect(mValues->pumpEnableState(), &PumpEnableState::enableStateChanged, this,
            &PumpValuesController::pumpEnableState_enableStateChanged);
    connect(mValues->pumpFaults(), &PumpFaults::ackFaultsFinished, this,
            &PumpValuesController::pumpFaults_ackFaultsFinished);
    // This signal is connected without an outcome argument, so the lambda supplies NotSent.
    // Passing this as the context ends the connection when the controller is destroyed.
    connect(mValues->pumpFaults(), &PumpFaults::ackFaultsNotSent, this,
            [this] { endAcknowledgement(SetOutcome::NotSent); });
}

void PumpValuesController::forgetPump()
{
    // The copy is taken first because the reset below also empties mPump.known, and the names to
    // announce would be lost.
    const KnownValues forgotten = mPump.known;
    // The reset also clears the pending, subscribed and acknowledging flags: a subscription still
    // waiting for details is dropped, and an outcome that arrives while no acknowledgement is
    // waiting is not reported.
    mPump = {};
    forgotten.announceForgotten(this);
    // The signals follow the complete reset, so a handler that reads several properties never sees
    // a mix of old and cleared values.
    emit isNetworkPumpChanged();
    emit pumpTargetSpeedChanged();
    emit pumpActualSpeedChanged();
    emit pumpBusVoltageChanged();
    emit pumpCoverStatusChanged();
    emit pumpInputCurrentChanged();
    emit pumpInputFrequencyChanged();
    emit pumpInputVoltageChanged();
    emit enableLineAssertedChanged();
    emit pumpTempChanged();
    emit pumpPrimeInputStateChanged();
    emit directionChanged();
    emit powerUsageChanged();
    emit isEnergizedChanged();
    emit enableStateChanged();
}

QString PumpValuesController::direction() const
{
    return directionIsForward() ? tr("Forward") : tr("Reverse");
}

void PumpValuesController::acknowledgeFaults()
{
    // Set before the call: on the same thread ackFaults runs directly, and an ackFaultsNotSent
    // emitted inside it would otherwise find no acknowledgement waiting and be dropped.
    mPump.acknowledging = true;
    QMetaObject::invokeMethod(mValues->pumpFaults(), &PumpFaults::ackFaults, Qt::AutoConnection);
}

void PumpValuesController::pumpFaults_ackFaultsFinished(SetOutcome::Value outcome)
{
    endAcknowledgement(outcome);
}

void PumpValuesController::endAcknowledgement(SetOutcome::Value outcome)
{
    // The outcome of an acknowledgement sent to a pump since gone is not this pump's.
    if (!mPump.acknowledging) {
        logInfo(QStringLiteral("acknowledgeFaults, an outcome for no acknowledgement of this pump, dropped"));
        return;
    }
    // Cleared before the signal, so a handler that calls acknowledgeFaults() again sets the flag
    // anew and does not have it wiped on return.
    mPump.acknowledging = false;
    emit faultsAcknowledged(outcome);
}

void PumpValuesController::getEncoderData()
{
    QMetaObject::invokeMethod(mValues->pumpEncoderData(), &PumpEncoderData::getEncoderData, Qt::AutoConnection);
}

// The test is on known and not on networkPump, because false is also that flag's start value and
// cannot tell "not a network pump" from "no details yet".
void PumpValuesController::subscribe()
{
    // The readings to follow depend on the kind of pump its details name.
    if (!mPump.known.contains("isNetworkPump")) {
        mPump.subscribePending = true;
        return;
    }
    mPump.subscribePending = false;
    mPump.subscribed = true;
    invokeOnReadings(&PumpValueBase::subscribe);
}

void PumpValuesController::unsubscribe()
{
    // From here a change of pump kind no longer starts a new pass by itself.
    mPump.subscribed = false;
    invokeOnReadings(&PumpValueBase::unsubscribe);
}

// One list serves both subscribing and unsubscribing, so the two cover the same values for the
// same pump kind. A new reading has to be added here as well as connected in the constructor.
void PumpValuesController::invokeOnReadings(void (PumpValueBase::*slot)())
{
    // These twelve are called for either kind of pump; with the three inputs below, a pump that is
    // not a network pump gets fifteen calls.
    PumpValueBase* const readings[] = {
        mValues->pumpBusVoltage(),  mValues->pumpTemperature(),        mValues->pumpFaults(),
        mValues->pumpCoverStatus(), mValues->pumpTargetSpeed(),        mValues->pumpActualSpeed(),
        mValues->pumpPowerUsage(),  mValues->pumpEnableLineAsserted(), mValues->pumpPrimeInputState(),
        mValues->pumpDirection(),   mValues->motorIsEnergized(),       mValues->pumpEnableState()};
    for (PumpValueBase* value : readings)
        QMetaObject::invokeMethod(value, slot, Qt::AutoConnection);
    // A network pump has no analogue inputs to report.
    if (mPump.networkPump)
        return;
    PumpValueBase* const inputs[] = {mValues->pumpInputCurrent(), mValues->pumpInputFrequency(),
                                     mValues->pumpInputVoltage()};
    for (PumpValueBase* value : inputs)
        QMetaObject::invokeMethod(value, slot, Qt::AutoConnection);
}

void PumpValuesController::pumpDetailsController_onPumpDetailsChanged(objects::PumpDetails details)
{
    const bool network = details.isNetworkPump != 0;
    // QML subscribes again on a reconnect before the new pump's details are in, so a
    // different kind of pump needs the pass again for its analogue inputs.
    const bool kindChanged = network != mPump.networkPump;
    // The flag and the known mark must both be in place before subscribe() below: it returns early
    // without the mark, and invokeOnReadings() picks the inputs by the flag.
    mPump.networkPump = network;
    mPump.known.mark(this, {"isNetworkPump"});
    emit isNetworkPumpChanged();
    // For example, after a pass for a network pump, details with isNetworkPump 0 give kindChanged
    // true and run a pass of fifteen calls. The same details again change nothing and start no
    // pass.
    if (mPump.subscribePending || (kindChanged && mPump.subscribed))
        subscribe();
}

void PumpValuesController::pumpTemperature_tempChanged(float temperatureC)
{
    // Stored before it is marked and signalled, so whoever reacts to either finds the new value.
    // The other reading handlers keep this order too.
    mPump.temperatureC = temperatureC;
    mPump.known.mark(this, {"pumpTemperature"});
    emit pumpTempChanged();
}

void PumpValuesController::pumpBusVoltage_busVoltageChanged(float busVoltageMv)
{
    mPump.busVoltageMv = busVoltageMv;
    // The key has to be the Q_PROPERTY name, which here differs from the member busVoltageMv.
    mPump.known.mark(this, {"pumpBusVoltage"});
    emit pumpBusVoltageChanged();
}

void PumpValuesController::pumpInputCurrent_inputCurrentChanged(float currentUa)
{
    mPump.inputCurrentUa = currentUa;
    // A network pump's pass leaves this input out, so a reading of 0 means something only once
    // this name is known.
    mPump.known.mark(this, {"pumpInputCurrentUa"});
    emit pumpInputCurrentChanged();
}

void PumpValuesController::pumpInputFrequency_inputFrequencyChanged(float frequencyHz)
{
    mPump.inputFrequencyHz = frequencyHz;
    mPump.known.mark(this, {"pumpInputFrequencyHz"});
    emit pumpInputFrequencyChanged();
}

void PumpValuesController::pumpInputVoltage_inputVoltageChanged(float voltageMv)
{
    mPump.inputVoltageMv = voltageMv;
    mPump.known.mark(this, {"pumpInputVoltageMv"});
    emit pumpInputVoltageChanged();
}

void PumpValuesController::pumpCoverStatus_coverStatusChanged(bool coverOpen)
{
    mPump.coverOpen = coverOpen;
    // False is also the start value, so only the mark tells a cover reported closed from one not
    // reported yet.
    mPump.known.mark(this, {"pumpCoverOpen"});
    emit pumpCoverStatusChanged();
}

void PumpValuesController::pumpTargetSpeed_targetSpeedChanged(std::int32_t speedDrpm)
{
    mPump.targetSpeedDrpm = speedDrpm;
    mPump.known.mark(this, {"pumpTargetSpeedDrpm"});
    emit pumpTargetSpeedChanged();
}

void PumpValuesController::pumpActualSpeed_actualSpeedChanged(std::int32_t speedDrpm)
{
    mPump.actualSpeedDrpm = speedDrpm;
    mPump.known.mark(this, {"pumpActualSpeedDrpm"});
    emit pumpActualSpeedChanged();
}

void PumpValuesController::pumpEnableLineAsserted_enableLineAssertedUpdate(bool asserted)
{
    mPump.enableLineAsserted = asserted;
    mPump.known.mark(this, {"enableLineAsserted"});
    emit enableLineAssertedChanged();
}

void PumpValuesController::pumpPrimeInputState_primeInputStateChanged(bool state)
{
    mPump.primeInputState = state;
    mPump.known.mark(this, {"pumpPrimeInputState"});
    emit pumpPrimeInputStateChanged();
}

void PumpValuesController::pumpDirection_directionChanged(baltrin::Direction direction)
{
    mPump.direction = direction;
    // Two properties are read from this one member and share directionChanged, so both names are
    // marked together.
    mPump.known.mark(this, {"direction", "directionIsForward"});
    emit directionChanged();
}

void PumpValuesController::pumpPowerUsage_powerUsageChanged(float powerUsageW)
{
    mPump.powerUsageW = powerUsageW;
    mPump.known.mark(this, {"powerUsageW"});
    emit powerUsageChanged();
}

void PumpValuesController::motorEnergized_motorEnergizedChanged(bool isEnergized)
{
    mPump.motorEnergized = isEnergized;
    mPump.known.mark(this, {"isMotorEnergized"});
    emit isEnergizedChanged();
}

void PumpValuesController::pumpEnableState_enableStateChanged(bool enableState)
{
    mPump.runningEnabled = enableState;
    // Marked apart from enableLineAsserted: the two come from different value objects, and one can
    // be known without the other.
    mPump.known.mark(this, {"isPumpRunningEnabled"});
    emit enableStateChanged();
}

} // namespace communication
