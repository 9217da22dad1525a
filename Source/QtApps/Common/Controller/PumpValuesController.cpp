#include "PumpValuesController.h"

#include <QMetaObject>

#include "Model/PumpValues/PumpValues.h"

namespace communication {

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
}

QString PumpValuesController::direction() const
{
    return directionIsForward() ? tr("Forward") : tr("Reverse");
}

void PumpValuesController::acknowledgeFaults()
{
    QMetaObject::invokeMethod(mValues->pumpFaults(), &PumpFaults::ackFaults, Qt::AutoConnection);
}

void PumpValuesController::getEncoderData()
{
    QMetaObject::invokeMethod(mValues->pumpEncoderData(), &PumpEncoderData::getEncoderData, Qt::AutoConnection);
}

void PumpValuesController::subscribe()
{
    if (!mDetailsReceived) {
        mSubscribePending = true;
        return;
    }
    mSubscribePending = false;
    mSubscribed = true;
    invokeOnReadings(&PumpValueBase::subscribe);
}

void PumpValuesController::unsubscribe()
{
    mSubscribed = false;
    invokeOnReadings(&PumpValueBase::unsubscribe);
}

void PumpValuesController::invokeOnReadings(void (PumpValueBase::*slot)())
{
    PumpValueBase* const readings[] = {
        mValues->pumpBusVoltage(),  mValues->pumpTemperature(),        mValues->pumpFaults(),
        mValues->pumpCoverStatus(), mValues->pumpTargetSpeed(),        mValues->pumpActualSpeed(),
        mValues->pumpPowerUsage(),  mValues->pumpEnableLineAsserted(), mValues->pumpPrimeInputState(),
        mValues->pumpDirection(),   mValues->motorIsEnergized(),       mValues->pumpEnableState()};
    for (PumpValueBase* value : readings)
        QMetaObject::invokeMethod(value, slot, Qt::AutoConnection);
    // A network pump has no analogue inputs to report.
    if (mNetworkPump)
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
    const bool kindChanged = network != mNetworkPump;
    mNetworkPump = network;
    mDetailsReceived = true;
    emit isNetworkPumpChanged();
    if (mSubscribePending || (kindChanged && mSubscribed))
        subscribe();
}

void PumpValuesController::pumpTemperature_tempChanged(float temperatureC)
{
    mTemperatureC = temperatureC;
    emit pumpTempChanged();
}

void PumpValuesController::pumpBusVoltage_busVoltageChanged(float busVoltageMv)
{
    mBusVoltageMv = busVoltageMv;
    emit pumpBusVoltageChanged();
}

void PumpValuesController::pumpInputCurrent_inputCurrentChanged(float currentUa)
{
    mInputCurrentUa = currentUa;
    emit pumpInputCurrentChanged();
}

void PumpValuesController::pumpInputFrequency_inputFrequencyChanged(float frequencyHz)
{
    mInputFrequencyHz = frequencyHz;
    emit pumpInputFrequencyChanged();
}

void PumpValuesController::pumpInputVoltage_inputVoltageChanged(float voltageMv)
{
    mInputVoltageMv = voltageMv;
    emit pumpInputVoltageChanged();
}

void PumpValuesController::pumpCoverStatus_coverStatusChanged(bool coverOpen)
{
    mCoverOpen = coverOpen;
    emit pumpCoverStatusChanged();
}

void PumpValuesController::pumpTargetSpeed_targetSpeedChanged(std::int32_t speedDrpm)
{
    mTargetSpeedDrpm = speedDrpm;
    emit pumpTargetSpeedChanged();
}

void PumpValuesController::pumpActualSpeed_actualSpeedChanged(std::int32_t speedDrpm)
{
    mActualSpeedDrpm = speedDrpm;
    emit pumpActualSpeedChanged();
}

void PumpValuesController::pumpEnableLineAsserted_enableLineAssertedUpdate(bool asserted)
{
    mEnableLineAsserted = asserted;
    emit enableLineAssertedChanged();
}

void PumpValuesController::pumpPrimeInputState_primeInputStateChanged(bool state)
{
    mPrimeInputState = state;
    emit pumpPrimeInputStateChanged();
}

void PumpValuesController::pumpDirection_directionChanged(baltrin::Direction direction)
{
    mDirection = direction;
    emit directionChanged();
}

void PumpValuesController::pumpPowerUsage_powerUsageChanged(float powerUsageW)
{
    mPowerUsageW = powerUsageW;
    emit powerUsageChanged();
}

void PumpValuesController::motorEnergized_motorEnergizedChanged(bool isEnergized)
{
    mMotorEnergized = isEnergized;
    emit isEnergizedChanged();
}

void PumpValuesController::pumpEnableState_enableStateChanged(bool enableState)
{
    mRunningEnabled = enableState;
    emit enableStateChanged();
}

} // namespace communication
