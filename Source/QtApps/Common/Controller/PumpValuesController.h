#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

#include <QVariantMap>

#include "Controller/KnownValues.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Definitions/Direction.h"
#include "Model/PumpValues/PumpValueBase.h"
#include "Controller/PumpBound.h"

namespace communication {

class ProtocolCommsInterface;
class PumpValues;
class PumpValueBase;

// The pump's live readings for the screens, with the fault acknowledgement and the
// encoder diagnostics request. subscribe() waits for the first pump details: the
// analogue inputs are subscribed only on a pump that is not a network pump.
//
// Every report of the pump gives one NOTIFY signal, even when it repeats the last
// value. `known` names the readings the connected pump has reported; forgetPump() (the
// pump went) puts every reading back to its start and makes none known. The float
// readings are passed on as the pump sends them, NaN and infinities included.
class PumpValuesController : public QObject, public communication::PumpBound {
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
    // The names of the properties above that the connected pump has reported (value true).
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
public:
    // The link is not needed: the values are reached through the container.
    PumpValuesController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    bool isNetworkPump() const { return mPump.networkPump; }
    bool pumpCoverOpen() const { return mPump.coverOpen; }
    float pumpBusVoltage() const { return mPump.busVoltageMv; }
    float pumpInputCurrentUa() const { return mPump.inputCurrentUa; }
    float pumpInputFrequencyHz() const { return mPump.inputFrequencyHz; }
    float pumpInputVoltageMv() const { return mPump.inputVoltageMv; }
    bool enableLineAsserted() const { return mPump.enableLineAsserted; }
    float pumpTemperature() const { return mPump.temperatureC; }
    std::int32_t pumpTargetSpeedDrpm() const { return mPump.targetSpeedDrpm; }
    std::int32_t pumpActualSpeedDrpm() const { return mPump.actualSpeedDrpm; }
    bool pumpPrimeInputState() const { return mPump.primeInputState; }
    // "Forward" or "Reverse", translated; any byte but 0 is reverse.
    QString direction() const;
    bool directionIsForward() const { return baltrin::IsForward(mPump.direction); }
    float powerUsageW() const { return mPump.powerUsageW; }
    bool isMotorEnergized() const { return mPump.motorEnergized; }
    bool isPumpRunningEnabled() const { return mPump.runningEnabled; }
    QVariantMap known() const { return mPump.known.map(); }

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
    void knownChanged();
    // How the acknowledgement sent by acknowledgeFaults() ended: Accepted, Refused,
    // TimedOut (no answer after its resends) or NotSent (nothing went out). Only for an
    // acknowledgement of the connected pump; none after forgetPump() for one sent before.
    void faultsAcknowledged(communication::SetOutcome::Value outcome);

public slots:
    // Every reading back to its start, none known, the network flag and the subscription
    // state of the pump that went with it.
    void forgetPump() override;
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
    void pumpFaults_ackFaultsFinished(communication::SetOutcome::Value outcome);

private:
    void endAcknowledgement(SetOutcome::Value outcome);

    // Each reading in turn, then the three analogue inputs unless this is a network pump.
    void invokeOnReadings(void (PumpValueBase::*slot)());

    PumpValues* mValues;
    // What this controller holds of the connected pump; forgetPump() resets it whole.
    struct PumpState
    {
        bool coverOpen = false;
        float busVoltageMv = 0.0F;
        float inputCurrentUa = 0.0F;
        float inputFrequencyHz = 0.0F;
        bool enableLineAsserted = false;
        float inputVoltageMv = 0.0F;
        float temperatureC = 0.0F;
        std::int32_t targetSpeedDrpm = 0;
        std::int32_t actualSpeedDrpm = 0;
        bool primeInputState = false;
        baltrin::Direction direction = baltrin::Direction::Forward;
        float powerUsageW = 0.0F;
        bool motorEnergized = false;
        bool runningEnabled = false;
        bool networkPump = false;
        bool subscribePending = false;
        bool subscribed = false; // a pass has run since the last unsubscribe()
        bool acknowledging = false; // an acknowledgement waits for its outcome
        KnownValues known;
    } mPump;
};

} // namespace communication
