/*
 * Plays a firmware loader as a state machine driven by a single-shot timer. A Start resets the
 * transfer and starts the timer; step() then reports, advances the phase and rearms the timer,
 * except while a piece of the image is outstanding, when onData() or onAnswered() carries the
 * transfer on. Success, failure and Stop all pass through endTransfer(), which returns to Idle but
 * leaves the image and its count readable. Success also arms a reboot, which the next reset plays
 * by silencing the device for a while.
 */
#include "FirmwareSim.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#include "Bytes.h"
#include "Protocol/ProtocolMessage.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

constexpr int kDataHeaderSize = 5; // bank and offset
// A piece travels behind its header in one payload, so a payload limit of 1280 bytes leaves 1275
// for image data.
constexpr int kMaxChunkSize = int(bp::kMaxPayloadLength) - kDataHeaderSize;
// More than any bank of the pump holds; a larger size is refused before anything is erased.
constexpr quint32 kMaxImageSize = 16U * 1024U * 1024U;

} // namespace

FirmwareSim* FirmwareSim::install(PumpDevice& device)
{
    // The lookup and the construction belong in the device's thread, because a QObject can only
    // get a parent that lives in its own thread.
    if (!inThreadOf(&device))
        return callIn(&device, [&] { return install(device); });
    FirmwareSim* served = of(device);
    if (served == nullptr) {
        return new FirmwareSim(device);
    }
    // The loader already there keeps its outcome, chunk size and other settings; only a running
    // transfer is dropped.
    served->endTransfer();
    return served;
}

FirmwareSim* FirmwareSim::of(PumpDevice& device)
{
    return device.findChild<FirmwareSim*>(QString(), Qt::FindDirectChildrenOnly);
}

FirmwareSim::FirmwareSim(PumpDevice& device)
    : QObject(&device)
    , mDevice(device)
    , mStepTimer(this)
{
    // The timer fires once per start, so the loader stands still after any step that does not
    // rearm it. Waiting for a piece relies on this.
    mStepTimer.setSingleShot(true);
    mStepTimer.setInterval(kDefaultStepMs);
    connect(&mStepTimer, &QTimer::timeout, this, &FirmwareSim::step);
    connect(&mDevice, &PumpDevice::updateAnswered, this, &FirmwareSim::onAnswered);
    connect(&mDevice, &PumpDevice::resetAnswered, this, &FirmwareSim::onReset);
    mDevice.handle(address(kControl), bp::Start, [this](const Request& request) { return onStart(request); });
    mDevice.handle(address(kControl), bp::Stop, [this](const Request& request) { return onStop(request); });
    mDevice.handle(address(kData), bp::Set, [this](const Request& request) { return onData(request); });
}

Address FirmwareSim::address(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Device, 3, attribute};
}

QStringList FirmwareSim::outcomeNames()
{
    // The order must follow the enumerators of Outcome, since outcomeNamed() casts the index:
    // "verify" is at 3, which is VerifyFailure.
    return {QStringLiteral("success"), QStringLiteral("erase"), QStringLiteral("program"), QStringLiteral("verify"),
            QStringLiteral("silence")};
}

std::optional<FirmwareSim::Outcome> FirmwareSim::outcomeNamed(const QString& name)
{
    const int index = int(outcomeNames().indexOf(name));
    if (index < 0) {
        return std::nullopt;
    }
    return Outcome(index);
}

void FirmwareSim::setChunkSize(int bytes)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setChunkSize(bytes); });
    // A size of 0 would ask for empty pieces and never get on, hence the lower bound. A piece
    // already asked for keeps its size.
    mChunkSize = std::clamp(bytes, 1, kMaxChunkSize);
}

std::optional<Reply> FirmwareSim::onStart(const Request& request)
{
    quint32 size = 0;
    // One bank byte and four size bytes, no more. A refused Start returns before endTransfer(), so
    // a running transfer goes on undisturbed.
    if (request.payload.size() != 5 || !bytes::read(request.payload.mid(1), size) || size > kMaxImageSize) {
        return Reply::nak(msg::InvalidMessageData);
    }
    // A new start abandons whatever was under way.
    endTransfer();
    mBank = quint8(request.payload.at(0));
    mImage = QByteArray(int(size), '\0');
    mReceivedCount = 0;
    mRebootArmed = false;
    mPhase = Phase::Erasing;
    mPhaseStep = 0;
    mStepTimer.start(); // the reports follow the acknowledgement
    return Reply::ack();
}

std::optional<Reply> FirmwareSim::onStop(const Request&)
{
    endTransfer();
    return Reply::ack();
}

std::optional<Reply> FirmwareSim::onData(const Request& request)
{
    quint32 offset = 0;
    if (request.payload.size() < kDataHeaderSize || !bytes::read(request.payload.mid(1, 4), offset)) {
        return Reply::nak(msg::InvalidMessageData);
    }
    const quint8 bank = quint8(request.payload.at(0));
    const QByteArray data = request.payload.mid(kDataHeaderSize);
    // Only the piece asked for, exactly; anything else would be written where it does not belong.
    if (mPhase != Phase::Programming || !mPieceOutstanding || bank != mBank || offset != mPieceOffset
        || data.size() != int(mPieceSize)) {
        return Reply::nak(msg::InvalidMessageData);
    }
    // The check above ties offset and length to the piece asked for, which requestPiece() keeps
    // inside the image, so the copy stays within mImage.
    std::memcpy(mImage.data() + offset, data.constData(), std::size_t(data.size()));
    mReceivedCount += quint32(data.size());
    mPieceOutstanding = false;
    mPieceAttempts = 0;
    // The next step reports the new progress, then asks for the next piece or moves on to
    // Verifying.
    mStepTimer.start();
    return Reply::ack();
}

void FirmwareSim::onAnswered(const Address& answered, quint8 status)
{
    // Success only says that the application took the Get; the bytes come in a Set of its own.
    // Once that Set has arrived nothing is outstanding, and a late status is ignored.
    if (!(answered == address(kData)) || mPhase != Phase::Programming || !mPieceOutstanding
        || status == msg::Success) {
        return;
    }
    // Unanswered: ask again. Refused: the application has no such piece to give.
    if (status == msg::RequestAckTimeout && mPieceAttempts < kDataRequestAttempts) {
        requestPiece();
        return;
    }
    fail(kProgrammingFailed, programmed());
}

void FirmwareSim::step()
{
    // `current` is the step being run, counted from 0 within its phase. Each change to Programming
    // or Verifying resets the counter, so the new phase opens with its 0 % report.
    const int current = mPhaseStep++;
    switch (mPhase) {
    case Phase::Idle:
    case Phase::Silent:
        return;
    case Phase::Erasing:
        if (current == 0) {
            report(kErasing, 0);
            if (mOutcome == Outcome::Silence) {
                // The timer stays stopped, so nothing more is reported. The transfer still counts
                // as running until a Stop, a new Start or another install() ends it.
                mPhase = Phase::Silent;
                return;
            }
        } else if (current == 1) {
            report(kErasing, 50);
            if (mOutcome == Outcome::EraseFailure) {
                fail(kEraseFailed, 50);
                return;
            }
        } else {
            report(kErasing, 100);
            mPhase = Phase::Programming;
            mPhaseStep = 0;
        }
        mStepTimer.start();
        return;
    case Phase::Programming:
        if (current == 0) {
            report(kProgramming, 0);
        } else {
            report(kProgramming, programmed());
            // Doubling the count avoids rounding half of an odd size: an image of 5 bytes fails
            // once 3 have arrived (6 >= 5), not at 2 (4 < 5).
            if (mOutcome == Outcome::ProgramFailure && mReceivedCount * 2 >= quint32(mImage.size())) {
                fail(kProgrammingFailed, programmed());
                return;
            }
        }
        // An empty image has nothing to ask for and goes on to Verifying straight after its 0 %
        // report.
        if (mReceivedCount < quint32(mImage.size())) {
            requestPiece();
            return;
        }
        mPhase = Phase::Verifying;
        mPhaseStep = 0;
        mStepTimer.start();
        return;
    case Phase::Verifying:
        if (current == 0) {
            report(kVerifying, 0);
            mStepTimer.start();
            return;
        }
        report(kVerifying, 100);
        if (mOutcome == Outcome::VerifyFailure || mReceivedCount != quint32(mImage.size())) {
            fail(kVerifyFailed, 100);
        } else {
            finish();
        }
        return;
    }
}

void FirmwareSim::requestPiece()
{
    // A repeat keeps offset and size, so a late answer to the earlier request still fits. A new
    // piece starts where the received bytes end: 2500 bytes in chunks of 1024 are asked for as
    // 1024 at 0, 1024 at 1024 and 452 at 2048.
    if (!mPieceOutstanding) {
        mPieceOffset = mReceivedCount;
        mPieceSize = quint16(std::min<quint32>(quint32(mChunkSize), quint32(mImage.size()) - mReceivedCount));
        mPieceAttempts = 0;
    }
    mPieceOutstanding = true;
    ++mPieceAttempts;
    const QByteArray payload = bytes::u8(mBank) + bytes::le32(mPieceOffset) + bytes::le16(mPieceSize);
    if (!mDevice.sendRequest(address(kData), bp::Get, payload)) {
        fail(kProgrammingFailed, programmed());
    }
}

void FirmwareSim::report(quint8 stage, quint8 progress)
{
    // A lost report is the application's watchdog's business, as on a real pump.
    (void)mDevice.sendRequest(address(kStatus), bp::Update, bytes::u8(stage) + bytes::u8(progress));
    // Emitted whether or not the Update could be sent, so a listener sees each stage the loader
    // reaches.
    emit stageReported(stage, progress);
}

void FirmwareSim::fail(quint8 stage, quint8 progress)
{
    report(stage, progress);
    report(kFailed, progress);
    // Ended before the signal, so a directly connected slot already finds isTransferring() false.
    endTransfer();
    emit transferEnded(false);
}

void FirmwareSim::finish()
{
    report(kSuccess, 100);
    endTransfer();
    // endTransfer() leaves this flag alone: a Stop after a success keeps the reboot armed, while
    // an accepted Start clears it.
    mRebootArmed = true;
    emit transferEnded(true);
}

void FirmwareSim::endTransfer()
{
    mStepTimer.stop();
    mPhase = Phase::Idle;
    mPieceOutstanding = false;
    mPieceAttempts = 0;
}

void FirmwareSim::onReset()
{
    // One success is good for one reboot; a reset without it, or during the reboot, changes
    // nothing here.
    if (!mRebootArmed || mRebooting) {
        return;
    }
    mRebootArmed = false;
    mRebooting = true;
    emit rebootStarted();
    // The reset's acknowledgement has left: silent from here on.
    mBeforeReboot = mDevice.misbehaviour();
    Misbehaviour off = mBeforeReboot;
    off.silent = true;
    mDevice.setMisbehaviour(off);
    QTimer::singleShot(mRebootMs, this, [this] {
        // The version changes while the device is still silent, so its first answer afterwards
        // comes from a pump with the new version.
        if (mVersionAfterReboot) {
            const std::array<quint8, 3>& version = *mVersionAfterReboot;
            mDevice.setVersion(version[0], version[1], version[2]);
        }
        mDevice.setMisbehaviour(mBeforeReboot);
        mRebooting = false;
        emit rebootFinished();
    });
}

quint8 FirmwareSim::programmed() const
{
    // Nothing to receive counts as complete, which also keeps the division below from dividing by
    // zero.
    if (mImage.isEmpty()) {
        return 100;
    }
    // Rounded down, so 100 means complete: 1023 of 1024 bytes give 99.
    return quint8(quint64(mReceivedCount) * 100U / quint64(mImage.size()));
}

} // namespace sim
