#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <optional>

#include "CallIn.h"
#include "PumpDevice.h"
#include "ValueStore.h"

namespace sim {

// The firmware loader of the simulated pump (object 1, instance 3). The application
// starts a transfer (Start on attribute 0: u8 bank, u32 image size); the loader then
// erases, asks for the image piece by piece with requests of its own (Get on
// attribute 2: u8 bank, u32 offset, u16 size), each answered by the application's
// Set on attribute 2 (u8 bank, u32 offset, the bytes), programs, verifies that it
// received exactly the announced number of bytes, and reports every stage with
// Updates on attribute 1 (u8 stage, u8 progress): 1 Erasing, 3 Programming,
// 5 Verifying, then 8 Success, or a failure stage (2, 4, 6) followed by 7 Failed.
// Stop (attribute 0) abandons a transfer without a report.
//
// After a success, the next device reset (1/1) reboots the pump: it acknowledges the
// reset, then answers nothing for rebootMs, so the application loses the session and
// finds the pump again afterwards.
class FirmwareSim : public QObject {
    Q_OBJECT

public:
    enum Attribute : quint8 {
        kControl = 0,
        kStatus = 1,
        kData = 2,
    };
    enum Stage : quint8 {
        kReady = 0,
        kErasing = 1,
        kEraseFailed = 2,
        kProgramming = 3,
        kProgrammingFailed = 4,
        kVerifying = 5,
        kVerifyFailed = 6,
        kFailed = 7,
        kSuccess = 8,
    };
    // How a transfer ends. Silence: the loader stops talking after its first report.
    enum class Outcome { Success, EraseFailure, ProgramFailure, VerifyFailure, Silence };

    static constexpr int kDefaultChunkSize = 1024;
    static constexpr int kDefaultStepMs = 20;
    static constexpr int kDefaultRebootMs = 4000;
    static constexpr int kDataRequestAttempts = 3; // asks for one piece at most this often

    // Serves the object on the device; a second call keeps it and ends any transfer.
    static FirmwareSim* install(PumpDevice& device);
    // Null before install().
    static FirmwareSim* of(PumpDevice& device);

    static Address address(quint8 attribute);

    // "success", "erase", "program", "verify", "silence".
    static QStringList outcomeNames();
    static std::optional<Outcome> outcomeNamed(const QString& name);

    void setOutcome(Outcome outcome)
    {
        callIn(this, [&] { mOutcome = outcome; });
    }
    Outcome outcome() const
    {
        return callIn(this, [this] { return mOutcome; });
    }
    // Bytes per data request, 1 to 1275.
    void setChunkSize(int bytes);
    // Pause between two steps of the loader; 0 runs each step on the next turn of the event loop.
    void setStepMs(int milliseconds)
    {
        callIn(this, [&] { mStepTimer.setInterval(qMax(0, milliseconds)); });
    }
    void setRebootMs(int milliseconds)
    {
        callIn(this, [&] { mRebootMs = qMax(0, milliseconds); });
    }
    // The software version the pump reports once it is back from a reboot after a success,
    // as a pump that runs the new image; without it the version stays.
    void setVersionAfterReboot(quint8 major, quint8 minor, quint8 patch)
    {
        callIn(this, [&] { mVersionAfterReboot = std::array<quint8, 3>{major, minor, patch}; });
    }

    bool isTransferring() const
    {
        return callIn(this, [this] { return mPhase != Phase::Idle; });
    }
    bool isRebooting() const
    {
        return callIn(this, [this] { return mRebooting; });
    }
    quint8 bank() const
    {
        return callIn(this, [this] { return mBank; });
    }
    quint32 imageSize() const
    {
        return callIn(this, [this] { return quint32(mImage.size()); });
    }
    // The image of the last transfer as received so far: zeros where nothing arrived.
    QByteArray received() const
    {
        return callIn(this, [this] { return mImage; });
    }
    // Number of image bytes received in the last transfer.
    quint32 receivedCount() const
    {
        return callIn(this, [this] { return mReceivedCount; });
    }

signals:
    void stageReported(quint8 stage, quint8 progress);
    // A transfer ended with Success (true) or Failed (false).
    void transferEnded(bool success);
    void rebootStarted();
    void rebootFinished();

private:
    enum class Phase { Idle, Erasing, Programming, Verifying, Silent };

    explicit FirmwareSim(PumpDevice& device);
    std::optional<Reply> onStart(const Request& request);
    std::optional<Reply> onStop(const Request& request);
    std::optional<Reply> onData(const Request& request);
    void onAnswered(const Address& address, quint8 status);
    void step();
    void requestPiece();
    void report(quint8 stage, quint8 progress);
    void fail(quint8 stage, quint8 progress);
    void finish();
    void endTransfer();
    void onReset();
    quint8 programmed() const;

    PumpDevice& mDevice;
    Outcome mOutcome = Outcome::Success;
    int mChunkSize = kDefaultChunkSize;
    int mRebootMs = kDefaultRebootMs;
    QTimer mStepTimer;
    Phase mPhase = Phase::Idle;
    int mPhaseStep = 0;
    quint8 mBank = 0;
    QByteArray mImage;
    quint32 mReceivedCount = 0;
    quint32 mPieceOffset = 0;  // the piece asked for last
    quint16 mPieceSize = 0;
    bool mPieceOutstanding = false;
    int mPieceAttempts = 0;
    bool mRebootArmed = false; // a success waits for its reset
    bool mRebooting = false;
    Misbehaviour mBeforeReboot;
    std::optional<std::array<quint8, 3>> mVersionAfterReboot;
};

} // namespace sim
