#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Definitions/Direction.h"

namespace communication {

class ProtocolCommsInterface;
class PumpValues;
class PumpValueBase;

// The pump's live readings for the screens, with the fault acknowledgement and the
// encoder diagnostics request. subscribe() waits for the first pump details: the
// analogue inputs are subscribed only on a pump that is not a network pump.
//
// Every report of the pump gives one NOTIFY signal, even when it repeats the last
// value; the readings keep their last values across a loss of connection. The float
// readings are passed on as the pump sends them, NaN and infinities included.
class PumpValuesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isNetworkPump READ isNetworkPump NOTIFY isNetworkPumpChanged)
    Q_PROPERTY(bool pumpCoverOpen READ pumpCoverOpen NOTIFY pumpCoverStatusChanged)
    Q_PROPERTY(float pumpBusVoltage READ pumpBusVoltage NOTIFY pumpBusVoltageChanged)
    Q_PROPERTY(float pumpInputCurrentUa READ pumpInputCurrentUa NOTIFY pumpInputCurrentChanged)
    Q_PROPERTY(float pumpInputFrequencyHz READ pumpInputFrequencyHz NOTIFY pumpInputFrequencyChanged)
    Q_PROPERTY(float pumpInputVoltageMv READ pumpInputVoltageMv NOTIFY pumpInputVoltageChanged)
    Q_PROPERTY(bool enableLineAsserted READ enableLineAsserted NOTIFY enableLineAssertedChanged)
    Q_PROPERTY(float pumpTemperature READ pumpTemperature NOTIFY pumpTempChanged)
    Q_PROPERTY(std::int32_t pumpTargetSpeedDrpm READ pumpTargetSpeedDrpm NOTIFY pumpTargetSpeedChanged)
    Q_PROPERTY(std::int32_t pumpActualSpeedDrpm READ pumpActualSpeedDrpm NOTIFY pumpActualSpeedChanged)
    Q_PROPERTY(bool pumpPrimeInputState READ pumpPrimeInputState NOTIFY pumpPrimeInputStateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY directionChanged)
    Q_PROPERTY(bool directionIsForward READ directionIsForward NOTIFY directionChanged)
    Q_PROPERTY(float powerUsageW READ powerUsageW NOTIFY powerUsageChanged)
    Q_PROPERTY(bool isMotorEnergized READ isMotorEnergized NOTIFY isEnergizedChanged)
    Q_PROPERTY(bool isPumpRunningEnabled READ isPumpRunningEnabled NOTIFY enableStateChanged)
public:
    // The link is not needed: the values are reached through the container.
    PumpValuesController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    bool isNetworkPump() const { return mNetworkPump; }
    bool pumpCoverOpen() const { return mCoverOpen; }
    float pumpBusVoltage() const { return mBusVoltageMv; }
    float pumpInputCurrentUa() const { return mInputCurrentUa; }
    float pumpInputFrequencyHz() const { return mInputFrequencyHz; }
    float pumpInputVoltageMv() const { return mInputVoltageMv; }
    bool enableLineAsserted() const { return mEnableLineAsserted; }
    float pumpTemperature() const { return mTemperatureC; }
    std::int32_t pumpTargetSpeedDrpm() const { return mTargetSpeedDrpm; }
    std::int32_t pumpActualSpeedDrpm() const { return mActualSpeedDrpm; }
    bool pumpPrimeInputState() const { return mPrimeInputState; }
    // "Forward" or "Reverse", translated; any byte but 0 is reverse.
    QString direction() const;
    bool directionIsForward() const { return baltrin::IsForward(mDirection); }
    float powerUsageW() const { return mPowerUsageW; }
    bool isMotorEnergized() const { return mMotorEnergized; }
    bool isPumpRunningEnabled() const { return mRunningEnabled; }

signals:
    void isNetworkPumpChanged();
    void pumpTargetSpeedChanged();
    void pumpActualSpeedChanged();
    void pumpBusVoltageChanged();
    void pumpCoverStatusChanged();
    void pumpInputCurrentChanged();
    void pumpInputFrequencyChanged();
    void pumpInputVoltageChanged();
    void enableLineAssertedChanged();
    void pumpTempChanged();
    void pumpPrimeInputStateChanged();
    void directionChanged();
    void powerUsageChanged();
    void isEnergizedChanged();
    void enableStateChanged();

public slots:
    void acknowledgeFaults();
    // The record is only logged, by the value.
    void getEncoderData();
    // Before the first pump details nothing is sent: the subscription runs when they
    // arrive, once however often it was asked for. After them, every call subscribes
    // every reading again; details that change the network-pump flag after a pass run
    // it again, as a reconnect may bring another kind of pump.
    void subscribe();
    // Sent at once, with the network-pump flag as it is now; a pending subscribe() stays pending.
    void unsubscribe();

    // The value objects' reports; QML does not call these.
    void pumpDetailsController_onPumpDetailsChanged(communication::objects::PumpDetails details);
    void pumpTemperature_tempChanged(float temperatureC);
    void pumpBusVoltage_busVoltageChanged(float busVoltageMv);
    void pumpInputCurrent_inputCurrentChanged(float currentUa);
    void pumpInputFrequency_inputFrequencyChanged(float frequencyHz);
    void pumpInputVoltage_inputVoltageChanged(float voltageMv);
    void pumpCoverStatus_coverStatusChanged(bool coverOpen);
    void pumpTargetSpeed_targetSpeedChanged(std::int32_t speedDrpm);
    void pumpActualSpeed_actualSpeedChanged(std::int32_t speedDrpm);
    void pumpEnableLineAsserted_enableLineAssertedUpdate(bool asserted);
    void pumpPrimeInputState_primeInputStateChanged(bool state);
    void pumpDirection_directionChanged(baltrin::Direction direction);
    void pumpPowerUsage_powerUsageChanged(float powerUsageW);
    void motorEnergized_motorEnergizedChanged(bool isEnergized);
    void pumpEnableState_enableStateChanged(bool enableState);

private:
    // Each reading in turn, then the three analogue inputs unless this is a network pump.
    void invokeOnReadings(void (PumpValueBase::*slot)());

    PumpValues* mValues;
    bool mCoverOpen = false;
    float mBusVoltageMv = 0.0F;
    float mInputCurrentUa = 0.0F;
    float mInputFrequencyHz = 0.0F;
    bool mEnableLineAsserted = false;
    float mInputVoltageMv = 0.0F;
    float mTemperatureC = 0.0F;
    std::int32_t mTargetSpeedDrpm = 0;
    std::int32_t mActualSpeedDrpm = 0;
    bool mPrimeInputState = false;
    baltrin::Direction mDirection = baltrin::Direction::Forward;
    float mPowerUsageW = 0.0F;
    bool mMotorEnergized = false;
    bool mRunningEnabled = false;
    bool mNetworkPump = false;
    bool mDetailsReceived = false; // set by the first pump details, never cleared
    bool mSubscribePending = false;
    bool mSubscribed = false; // a pass has run since the last unsubscribe()
};

} // namespace communication
