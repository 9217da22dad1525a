#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>

#include "Controller/KnownValues.h"
#include "Model/PumpValues/PumpValueBase.h"
#include "Controller/PumpBound.h"

namespace communication {

class ProtocolCommsInterface;
class PumpValues;

// The application override for the screens: the speed this application commands,
// split into a magnitude and a direction (the pump knows one signed number, negative
// for anticlockwise), its enable flag, the override flag and the pump's maximum.
//
// Every property follows the pump's answers only, except motorDirection, which QML
// writes: the new direction is shown at once and the speed is sent again with it: the
// one last sent on this connection until the pump reports it back, else the one the pump
// reported. Before either nothing is sent but a Get of the speed: the signed speed
// follows its answer.
//
// A Set whose field this pump has not reported goes nowhere: it ends in
// setFinished(field, NotKnown) once the call has returned. Every other Set ends in
// setFinished(value, outcome) when the pump accepts, refuses or does not answer it; value
// is the property it was sent for ("applicationOverrideActive", "pumpApplicationSpeedEnable",
// "pumpApplicationSpeedDrpm", "motorDirection").
class PumpApplicationSpeedController : public QObject, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(bool applicationOverrideActive READ applicationOverrideActive NOTIFY applicationOverrideActiveChanged)
    Q_PROPERTY(std::uint16_t pumpApplicationSpeedDrpm READ pumpApplicationSpeedDrpm NOTIFY
                   pumpApplicationSpeedDrpmChanged)
    Q_PROPERTY(MotorDirection motorDirection READ motorDirection WRITE setMotorDirection NOTIFY motorDirectionChanged)
    Q_PROPERTY(std::uint16_t pumpMaxApplicationSpeedDrpm READ pumpMaxApplicationSpeedDrpm NOTIFY
                   pumpMaxApplicationSpeedDrpmChanged)
    Q_PROPERTY(bool pumpApplicationSpeedEnable READ pumpApplicationSpeedEnable NOTIFY pumpApplicationSpeedEnableChanged)
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
public:
    enum MotorDirection : std::int32_t {
        Clockwise = 0,     // a positive (or zero) application speed
        Anticlockwise = 1, // a negative one
    };
    Q_ENUM(MotorDirection)

    // Speeds shown are at most this: a larger one is held here rather than wrapped.
    static constexpr std::uint16_t kMaxShownSpeedDrpm = 0xFFFF;

    // The link is not needed: the values are reached through the container.
    PumpApplicationSpeedController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    bool applicationOverrideActive() const { return mPump.overrideActive; }
    std::uint16_t pumpApplicationSpeedDrpm() const { return mPump.applicationSpeedDrpm; }
    MotorDirection motorDirection() const { return mPump.motorDirection; }
    std::uint16_t pumpMaxApplicationSpeedDrpm() const { return mPump.maxApplicationSpeedDrpm; }
    bool pumpApplicationSpeedEnable() const { return mPump.speedEnable; }
    QVariantMap known() const { return mPump.known.map(); }

signals:
    void pumpApplicationSpeedDrpmChanged();
    void pumpMaxApplicationSpeedDrpmChanged();
    void applicationOverrideActiveChanged();
    void pumpApplicationSpeedEnableChanged();
    void motorDirectionChanged();
    void knownChanged();
    // How a Set ended: Accepted, Refused, TimedOut, or NotKnown (not sent; after the call returns).
    void setFinished(QString value, communication::SetOutcome::Value outcome);

public slots:
    // The override flag, the maximum and the speed; the speed is read as well.
    void subscribe();
    void unsubscribe();
    void getApplicationSpeed();
    // Sent signed by the motor direction; nothing shown changes until the pump answers.
    // A speed that is not a whole number from 0 to 65535 is refused and logged.
    void setApplicationSpeedDrpm(double speedDrpm);
    void getApplicationSpeedEnable();
    void setApplicationSpeedEnable(bool enable);
    void getApplicationOverrideActive();
    void setApplicationOverrideActive(bool active);
    void getMaxApplicationSpeed();
    // A new direction is stored and announced at once, then the speed is sent with it:
    // one sent on this connection and not yet reported back, else the one the pump
    // reported; before either the speed is asked for and sent signed once it arrives. The same direction again does nothing; a value that
    // names no direction is ignored.
    void setMotorDirection(communication::PumpApplicationSpeedController::MotorDirection direction);

    // The pump's session ended: everything held of it goes back to its start (nothing known,
    // inactive, braked, clockwise, 0, 0), every change signal is emitted, and nothing reported
    // or sent to it is sent to the next. QML does not call this.
    void forgetPump() override;

    // The value objects' answers and reports; QML does not call these.
    void pumpApplicationSpeed_getApplicationSpeedResponse(std::int32_t speedDrpm);
    void pumpMaxApplicationSpeed_getMaxApplicationSpeedResponse(std::int32_t speedDrpm);
    void pumpApplicationOverrideActiveChanged(bool active);
    void pumpApplicationSpeedEnable_getApplicationSpeedResponse(bool enabled);

private slots:
    void onApplicationSpeedGetAborted();
    void onApplicationSpeedSetRefused();
    void onApplicationSpeedSetFinished(communication::SetOutcome::Value outcome);

private:
    // What a speed Set was sent for, as its outcome names it.
    enum class SpeedSetFor { Speed, Direction };

    void sendApplicationSpeed(std::uint16_t speedDrpm, SpeedSetFor reason);
    // The commanded magnitude signed by the motor direction.
    void sendCommandedSpeed();
    void setShownSpeed(std::int32_t speedDrpm);

    // Everything held of the connected pump, reset whole when it goes.
    struct PumpState {
        MotorDirection motorDirection = Clockwise;
        bool overrideActive = false;
        std::uint16_t applicationSpeedDrpm = 0;
        std::uint16_t maxApplicationSpeedDrpm = 0;
        bool speedEnable = false;
        KnownValues known;
        // The magnitude of the last speed the pump reported on this connection (known once it has).
        std::int64_t reportedMagnitude = 0;
        // The sign of the last non-zero speed the pump reported.
        MotorDirection reportedDirection = Clockwise;
        // The last speed sent, until the pump reports it back, refuses it, or reports anything
        // once every Set sent has been answered: a report before that may be older than the
        // Set, and neither its speed nor its direction replaces the one commanded.
        bool speedSentUnreported = false;
        std::int32_t sentSpeed = 0;
        // The speed Sets not yet ended, oldest first: the pump answers them in order.
        QList<SpeedSetFor> speedSets;
        // A direction written before any report waits for the speed asked for.
        bool directionPending = false;
    };

    PumpValues* mValues;
    PumpState mPump;
};

} // namespace communication
