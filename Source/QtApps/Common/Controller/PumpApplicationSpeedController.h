#pragma once

#include <QObject>

#include <cstdint>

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
class PumpApplicationSpeedController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool applicationOverrideActive READ applicationOverrideActive NOTIFY applicationOverrideActiveChanged)
    Q_PROPERTY(std::uint16_t pumpApplicationSpeedDrpm READ pumpApplicationSpeedDrpm NOTIFY
                   pumpApplicationSpeedDrpmChanged)
    Q_PROPERTY(MotorDirection motorDirection READ motorDirection WRITE setMotorDirection NOTIFY motorDirectionChanged)
    Q_PROPERTY(std::uint16_t pumpMaxApplicationSpeedDrpm READ pumpMaxApplicationSpeedDrpm NOTIFY
                   pumpMaxApplicationSpeedDrpmChanged)
    Q_PROPERTY(bool pumpApplicationSpeedEnable READ pumpApplicationSpeedEnable NOTIFY pumpApplicationSpeedEnableChanged)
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

    bool applicationOverrideActive() const { return mOverrideActive; }
    std::uint16_t pumpApplicationSpeedDrpm() const { return mApplicationSpeedDrpm; }
    MotorDirection motorDirection() const { return mMotorDirection; }
    std::uint16_t pumpMaxApplicationSpeedDrpm() const { return mMaxApplicationSpeedDrpm; }
    bool pumpApplicationSpeedEnable() const { return mSpeedEnable; }

signals:
    void pumpApplicationSpeedDrpmChanged();
    void pumpMaxApplicationSpeedDrpmChanged();
    void applicationOverrideActiveChanged();
    void pumpApplicationSpeedEnableChanged();
    void motorDirectionChanged();

public slots:
    // The override flag, the maximum and the speed.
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

    // The session's connection state; a speed reported or sent before a loss of connection
    // is not sent again, and the override, direction, speed and maximum read as at start-up
    // (inactive, clockwise, 0, 0) until the next pump reports them. QML does not call this.
    // Forgets what it holds of the pump whose session ended.
    void forgetPump() { pumpConnectionChanged(false); }
    void pumpConnectionChanged(bool connected);

    // The value objects' answers and reports; QML does not call these.
    void pumpApplicationSpeed_getApplicationSpeedResponse(std::int32_t speedDrpm);
    void pumpMaxApplicationSpeed_getMaxApplicationSpeedResponse(std::int32_t speedDrpm);
    void pumpApplicationOverrideActiveChanged(bool active);
    void pumpApplicationSpeedEnable_getApplicationSpeedResponse(bool enabled);

private slots:
    void onApplicationSpeedGetAborted();
    void onApplicationSpeedSetRefused();
    void onApplicationSpeedSetAnswered();

private:
    void sendApplicationSpeed(std::uint16_t speedDrpm);
    // The commanded magnitude signed by the motor direction.
    void sendCommandedSpeed();
    void setShownSpeed(std::int32_t speedDrpm);

    PumpValues* mValues;
    MotorDirection mMotorDirection = Clockwise;
    bool mOverrideActive = false;
    std::uint16_t mApplicationSpeedDrpm = 0;
    std::uint16_t mMaxApplicationSpeedDrpm = 0;
    bool mSpeedEnable = false;
    // The magnitude of the last speed the pump reported on this connection, if any.
    bool mSpeedReported = false;
    std::int64_t mReportedMagnitude = 0;
    // The last speed sent, until the pump reports it back, refuses it, or reports anything
    // once every Set sent has been answered: a report before that may be older than the
    // Set, and neither its speed nor its direction replaces the one commanded.
    bool mSpeedSentUnreported = false;
    std::int32_t mSentSpeed = 0;
    int mSetsUnanswered = 0;
    // A direction written before any report waits for the speed asked for.
    bool mDirectionPending = false;
};

} // namespace communication
