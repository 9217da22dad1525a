/*
 * Runs firmware transfers between the application's real protocol objects and a simulated pump in
 * one process and compares what each side saw. Bench joins the two through two byte queues: what
 * the engine sends is framed into toPump, what the device transmits lands in toApp, and
 * Bench::pump() carries both across while it runs the event loop. Nothing moves unless a test
 * calls pump(), or idle() and transfer(), which are built on it. A test can therefore drop,
 * replace or withhold bytes between a send and its delivery. The last test starts the simulator as
 * a program of its own.
 */
#include <QtTest>

#include <QProcess>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/FirmwareUpdateObject.h"
#include "FirmwareSim.h"
#include "Protocol/CobsTransport.h"
#include "Protocol/Protocol.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "Wire.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using baltrin::firmwareUpdate::FirmwareUpdateStage;
using communication::objects::DeviceObject;
using communication::objects::FirmwareUpdateObject;
using Engine = baltrin::protocol::Protocol;
using sim::FirmwareSim;

// Lets the outcome be a column of the transfer() table, read back with QFETCH.
Q_DECLARE_METATYPE(sim::FirmwareSim::Outcome)

namespace {

// The application's requests never time out here: only the pump's clock runs.
class FrozenClock : public device::SystemInterface {
public:
    // The request log is given this clock, and as the time stays at 1000 no request of the
    // application ever grows old. Any repeat seen in a test therefore comes from the pump.
    std::uint64_t GetTimeMs() override { return 1000; }
    void Wait(std::uint32_t) override {}
    void Log(const char*) override {}
    const char* GetSystemInfo() override { return ""; }
};

// A test image in which a piece written at the wrong place shows. With i * 7 alone the bytes would
// repeat every 256, and the pieces at 0 and 1024 would be equal; adding i / 256 makes byte 0 a 0
// and byte 1024 a 4 (7168 + 4, low eight bits).
QByteArray Image(int size)
{
    QByteArray image(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 256) & 0xFF);
    return image;
}

// The application's firmware object on a real engine, wired to a simulated pump in
// this process, answering each data request with its slice of the image as the
// firmware model does. Bytes cross only in pump(), never from inside a send.
struct Bench : bp::PayloadOutHandler {
    Bench()
    {
        device.setProfile(*sim::PumpProfile::named(QStringLiteral("analogue")));
        loader = FirmwareSim::of(device);
        loader->setStepMs(0);
        // From here on the engine's output arrives in PayloadOut() below; the two handlers
        // registered next get the messages that pump() feeds to the engine.
        engine.SetPayloadOutHandler(this);
        engine.RegisterMessageHandler(&firmware);
        engine.RegisterMessageHandler(&deviceObject);
        QObject::connect(&device, &sim::PumpDevice::transmit, &device,
                         [this](const QByteArray& bytes) { toApp.append(bytes); });
        QObject::connect(&firmware, &FirmwareUpdateObject::statusUpdate, &device,
                         [this](FirmwareUpdateStage stage, std::uint8_t progress) {
                             stages << QStringLiteral("%1:%2").arg(int(stage)).arg(progress);
                         });
        QObject::connect(&firmware, &FirmwareUpdateObject::firmwareDataRequest, &device,
                         [this](std::uint8_t requestedBank, std::uint32_t offset, std::uint16_t size) {
                             // Noted before the answer goes out and also when `answer` is off.
                             // dropToPump conditions on asked.size() rely on this order: the piece
                             // sent below already sees its own request counted.
                             asked << QStringLiteral("%1+%2").arg(offset).arg(size);
                             if (answer) {
                                 const QByteArray piece = image.mid(qsizetype(offset), size);
                                 firmware.SendFirmwareData(requestedBank, offset,
                                                           std::vector<std::uint8_t>(piece.cbegin(), piece.cend()));
                             }
                         });
    }

    // Called by the engine for each message it sends. The bytes are only queued, so the pump
    // cannot reply while the engine is still inside its send. A dropped message still reports
    // success: to the application it looks sent and then lost.
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override
    {
        std::array<std::uint8_t, 2048> framed{};
        const int size = framing.DataOut(framed.data(), framed.size(), bytes, length);
        if (!dropToPump || !dropToPump())
            toPump.append(reinterpret_cast<const char*>(framed.data()), size);
        return size > 0;
    }

    // Carries bytes both ways and runs both sides' timers until done() or the time is up.
    template <typename Done>
    bool pump(Done done, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        // done() is checked before the deadline, so a condition met in the last round still counts
        // as success.
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // The queues are emptied before their bytes are delivered, since delivery can cause
            // new sends. Those go into the fresh queue and cross in the next round.
            device.receiveBytes(std::exchange(toPump, {}));
            const QByteArray in = std::exchange(toApp, {});
            receiver.DataIn(reinterpret_cast<const std::uint8_t*>(in.constData()), std::size_t(in.size()));
            std::array<std::uint8_t, 2048> frame{};
            // Reads until no whole frame is left. A negative length is a frame that did not
            // decode; it is passed over and the loop goes on to the next.
            for (int length = 0; (length = receiver.ReadFrame(frame.data(), frame.size())) != 0;) {
                if (length > 0)
                    (void)engine.ReceivePayload(frame.data(), std::size_t(length));
            }
        }
        return true;
    }

    // Runs for a while whatever happens.
    void idle(int milliseconds)
    {
        pump([] { return false; }, milliseconds);
    }

    // True once the pump has ended the transfer, whether it succeeded or failed; false only when
    // the time ran out. The outcome has to be read from a spy of the test's own, as the one here
    // is gone on return. The spy exists before Start() so that the end cannot be missed.
    bool transfer()
    {
        QSignalSpy ended(loader, &FirmwareSim::transferEnded);
        firmware.Start(bank, std::uint32_t(image.size()));
        return pump([&] { return !ended.isEmpty(); });
    }

    // The order of the members matters: the log needs the clock, the engine needs its buffer and
    // the log, and the firmware and device objects need the engine and the lock. Each is built
    // from members declared above it.
    sim::PumpDevice device;
    FirmwareSim* loader = nullptr;
    FrozenClock clock;
    bp::ProtocolRequestLog log{100, &clock};
    std::array<std::uint8_t, 2048> transmit{};
    Engine engine{transmit.data(), transmit.size(), &log};
    communication::SendLock lock;
    FirmwareUpdateObject firmware{&engine, lock};
    DeviceObject deviceObject{&engine, lock};
    std::array<std::uint8_t, 2048> scratch{};
    std::array<std::uint8_t, 8192> ring{};
    bp::CobsTransport receiver{scratch.data(), scratch.size(), ring.data(), ring.size()};
    // Used for sending only, hence the tiny receive buffers; incoming bytes go through `receiver`,
    // which has real ones.
    std::array<std::uint8_t, 1> outScratch{};
    std::array<std::uint8_t, 2> outRing{};
    bp::CobsTransport framing{outScratch.data(), outScratch.size(), outRing.data(), outRing.size()};
    QByteArray toPump;
    QByteArray toApp;
    std::function<bool()> dropToPump; // while it holds, nothing reaches the pump
    bool answer = true;
    std::uint8_t bank = 1;
    QByteArray image;
    QStringList stages; // "stage:progress" as the application received them
    QStringList asked;  // "offset+size" of each data request the application accepted
};

} // namespace

class TestFirmwareSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void transfer_data();
    void transfer();
    void requestOutsideTheStartedImageFailsTheTransfer();
    void unansweredPieceIsAskedAgain();
    void onlyThePieceAskedForIsTaken();
    void stopAbandonsWithoutReport();
    void rebootsAfterTheResetThatFollowsSuccess();
    void outcomeOnTheCommandLine();
};

// The signal spies record arguments of the protocol's own types, which have to be known to Qt's
// meta-type system first.
void TestFirmwareSim::initTestCase()
{
    communication::registerMetaTypes();
}

// The stages are "stage:progress" strings. Programming progress is the share of bytes received,
// rounded down: of 3000 bytes, 1024 give 34, 2048 give 68 and 3000 give 100. In the failing rows
// the failed stage is followed by the next higher number and then by 7, both at the progress
// reached, as in "3:68", "4:68", "7:68". Successful rows end in "8:100".
void TestFirmwareSim::transfer_data()
{
    using Outcome = FirmwareSim::Outcome;
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<bool>("success");

    const QStringList erasing{"1:0", "1:50", "1:100"};
    // The last piece is cut to what remains: 3000 - 2048 = 952.
    const QStringList threePieces{"0+1024", "1024+1024", "2048+952"};
    const QStringList programmed = erasing + QStringList{"3:0", "3:34", "3:68", "3:100"};
    QTest::newRow("success") << Outcome::Success << 3000 << 1024 << threePieces
                             << programmed + QStringList{"5:0", "5:100", "8:100"} << true;
    QTest::newRow("one full piece") << Outcome::Success << 1275 << 1275 << QStringList{"0+1275"}
                                    << erasing + QStringList{"3:0", "3:100", "5:0", "5:100", "8:100"} << true;
    // With no bytes to fetch there is no data request, and "3:0" is followed directly by "5:0"
    // without a "3:100".
    QTest::newRow("empty image") << Outcome::Success << 0 << 1024 << QStringList{}
                                 << erasing + QStringList{"3:0", "5:0", "5:100", "8:100"} << true;
    QTest::newRow("erase fails") << Outcome::EraseFailure << 3000 << 1024 << QStringList{}
                                 << QStringList{"1:0", "1:50", "2:50", "7:50"} << false;
    // The second piece is still received and reported as 68; the failure comes in place of the
    // request for the third.
    QTest::newRow("programming fails half way")
        << Outcome::ProgramFailure << 3000 << 1024 << QStringList{"0+1024", "1024+1024"}
        << erasing + QStringList{"3:0", "3:34", "3:68", "4:68", "7:68"} << false;
    QTest::newRow("verify fails") << Outcome::VerifyFailure << 3000 << 1024 << threePieces
                                  << programmed + QStringList{"5:0", "5:100", "6:100", "7:100"} << false;
}

void TestFirmwareSim::transfer()
{
    QFETCH(FirmwareSim::Outcome, outcome);
    QFETCH(int, size);
    QFETCH(int, chunk);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, stages);
    QFETCH(bool, success);

    Bench bench;
    bench.loader->setOutcome(outcome);
    bench.loader->setChunkSize(chunk);
    bench.image = Image(size);
    QSignalSpy ended(bench.loader, &FirmwareSim::transferEnded);
    QVERIFY(bench.transfer());
    bench.idle(50); // nothing follows the end

    QCOMPARE(bench.asked, asked);
    QCOMPARE(bench.stages, stages);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), success);
    QVERIFY(!bench.loader->isTransferring());
    QCOMPARE(bench.loader->bank(), std::uint8_t(1));
    QCOMPARE(bench.loader->imageSize(), quint32(size));
    // When erasing or programming fails, the pump never has the whole image. A failed verification
    // comes after the last piece, so there the bytes must still match.
    if (outcome != FirmwareSim::Outcome::ProgramFailure && outcome != FirmwareSim::Outcome::EraseFailure)
        QCOMPARE(bench.loader->received(), bench.image);
}

void TestFirmwareSim::requestOutsideTheStartedImageFailsTheTransfer()
{
    Bench bench;
    bench.image = Image(3000);
    QSignalSpy refused(&bench.firmware, &FirmwareUpdateObject::firmwareDataRequestRefused);
    QSignalSpy ended(bench.loader, &FirmwareSim::transferEnded);

    // The application started 3000 bytes; the pump is told 5000.
    bench.firmware.Start(1, 3000);
    // The application's own Start is still in the queue, as nothing has been carried across yet.
    // Clearing it leaves the application expecting 3000 bytes while the pump hears only the
    // request made by hand.
    bench.toPump.clear();
    // The payload is the bank, 01, and then the size as a little-endian 32-bit number: 88 13 00 00
    // is 0x1388, or 5000.
    bench.device.receiveBytes(wire::Request(200, FirmwareSim::address(FirmwareSim::kControl), bp::Start,
                                            QByteArray::fromHex("0188130000")));
    QVERIFY(bench.pump([&] { return !ended.isEmpty(); }));

    // The third request covers 2048 to 3072 and so runs past the 3000 bytes started. The
    // application refuses it without emitting firmwareDataRequest, which is why it is missing from
    // `asked`.
    QCOMPARE(bench.asked, (QStringList{"0+1024", "1024+1024"}));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0), (QList<QVariant>{QVariant::fromValue(std::uint8_t(1)), QVariant::fromValue(std::uint32_t(2048)),
                                             QVariant::fromValue(std::uint16_t(1024))}));
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    // The progress is measured against the size the pump was told: 2048 of 5000 is 40 per cent,
    // rounded down.
    QCOMPARE(bench.stages.mid(bench.stages.size() - 2), (QStringList{"4:40", "7:40"}));
    QCOMPARE(bench.loader->receivedCount(), quint32(2048));
}

// The request log drops the pump's unanswered data request; it asks for the same piece again.
void TestFirmwareSim::unansweredPieceIsAskedAgain()
{
    Bench bench;
    bench.image = Image(2000);
    QSignalSpy ended(bench.loader, &FirmwareSim::transferEnded);

    // Neither the first piece nor the acknowledgement of its request arrives.
    bench.dropToPump = [&] { return bench.asked.size() == 1; };
    bench.firmware.Start(1, 2000);
    QVERIFY(bench.pump([&] { return !ended.isEmpty(); }));

    QCOMPARE(bench.asked, (QStringList{"0+1024", "0+1024", "1024+976"}));
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(bench.loader->received(), bench.image);
}

// A piece that is not the one asked for is refused and not written.
void TestFirmwareSim::onlyThePieceAskedForIsTaken()
{
    Bench bench;
    bench.image = Image(2000);
    // The test sends the pieces itself, so the pump's request for 0+1024 stays open while wrong
    // ones arrive.
    bench.answer = false;
    QSignalSpy refusedByPump(&bench.firmware, &FirmwareUpdateObject::requestRefused);

    bench.firmware.Start(1, 2000);
    QVERIFY(bench.pump([&] { return !bench.asked.isEmpty(); }));
    const auto send = [&](std::uint8_t bank, std::uint32_t offset, int size) {
        const QByteArray piece = bench.image.mid(offset, size);
        bench.firmware.SendFirmwareData(bank, offset, std::vector<std::uint8_t>(piece.cbegin(), piece.cend()));
    };
    send(1, 0, 1023);  // short
    send(1, 1024, 976); // not asked for
    send(0, 0, 1024);   // another bank
    QVERIFY(bench.pump([&] { return refusedByPump.size() == 3; }));
    QCOMPARE(bench.loader->receivedCount(), quint32(0));
    // The pump's buffer has the full image size from the start and is filled with zeros, so a
    // refused piece that had been written would show here.
    QCOMPARE(bench.loader->received(), QByteArray(2000, '\0'));
    for (const QList<QVariant>& refusal : refusedByPump)
        QCOMPARE(refusal.at(1).value<msg::Status>(), msg::InvalidMessageData);

    // The refusals did not use up the open request: the right piece is still taken, and the pump
    // goes on to ask for the next one.
    send(1, 0, 1024);
    QVERIFY(bench.pump([&] { return bench.asked.size() == 2; }));
    QCOMPARE(bench.loader->receivedCount(), quint32(1024));
    QCOMPARE(refusedByPump.size(), 3);
}

void TestFirmwareSim::stopAbandonsWithoutReport()
{
    Bench bench;
    bench.image = Image(3000);
    // Without an answer the transfer stays waiting at its first data request, a fixed point at
    // which to abort.
    bench.answer = false;
    QSignalSpy ended(bench.loader, &FirmwareSim::transferEnded);

    bench.firmware.Start(1, 3000);
    QVERIFY(bench.pump([&] { return !bench.asked.isEmpty(); }));
    const QStringList before = bench.stages;
    bench.firmware.Abort();
    QVERIFY(bench.pump([&] { return !bench.loader->isTransferring(); }));
    // Long enough for a forgotten request to be repeated; `asked` must still hold just the one
    // from before the abort.
    bench.idle(300); // past the pump's request time-out
    QCOMPARE(bench.stages, before);
    QCOMPARE(bench.asked.size(), 1);
    QCOMPARE(ended.size(), 0);
}

// Only a reset after a success reboots, once it has been acknowledged: silent for a while,
// the session gone, then back.
void TestFirmwareSim::rebootsAfterTheResetThatFollowsSuccess()
{
    Bench bench;
    bench.loader->setRebootMs(400);
    bench.image = Image(100);
    QSignalSpy resetAcks(&bench.deviceObject, &DeviceObject::receivedResetAck);
    QSignalSpy details(&bench.deviceObject, &DeviceObject::receivedDeviceDetails);
    QSignalSpy rebootFinished(bench.loader, &FirmwareSim::rebootFinished);
    // Whether the pump answers a GetAll within 200 ms. Only replies after the call count, as the
    // number of earlier ones is noted first. The wait is shorter than the reboot of 400 ms set
    // above, so a "no" can be observed while the pump is still silent.
    const auto detailsAnswered = [&] {
        const qsizetype before = details.size();
        bench.deviceObject.GetAll();
        return bench.pump([&] { return details.size() > before; }, 200);
    };

    // A reset with no success before it is only a reset.
    bench.deviceObject.Reset();
    QVERIFY(bench.pump([&] { return resetAcks.size() == 1; }));
    QVERIFY(!bench.loader->isRebooting());
    QVERIFY(detailsAnswered());

    QVERIFY(bench.transfer());
    // Opens a session, so that its loss in the reboot can be seen. The payload is 1000 as a
    // little-endian number (0x03E8).
    bench.device.receiveBytes(wire::Request(201, {bp::ProtocolObjectId::Protocol, 0, 2}, bp::Set, QByteArray::fromHex("e803")));
    QVERIFY(bench.device.sessionActive());
    // Acknowledged a little late: the acknowledgement still leaves before the pump goes silent.
    bench.device.answerLate({bp::ProtocolObjectId::Device, 1, 0}, bp::Reset, 50);
    bench.deviceObject.Reset();
    QVERIFY(bench.pump([&] { return resetAcks.size() == 2; }));
    // Back to answering at once, so that the delay does not affect the last reset of this test.
    bench.device.answerLate({bp::ProtocolObjectId::Device, 1, 0}, bp::Reset, 0);
    QVERIFY(bench.loader->isRebooting());
    QVERIFY(!bench.device.sessionActive());
    QVERIFY(!detailsAnswered());
    QVERIFY(bench.pump([&] { return !rebootFinished.isEmpty(); }));
    QVERIFY(detailsAnswered());

    // The reboot is spent: the next reset is only a reset.
    bench.deviceObject.Reset();
    QVERIFY(bench.pump([&] { return resetAcks.size() == 3; }));
    QVERIFY(!bench.loader->isRebooting());
}

// An unknown failure name has to end the program with exit code 2. A known one has to let it start
// and print its port; --hang-up-after makes that run end by itself, without which
// waitForFinished() would run into its limit.
void TestFirmwareSim::outcomeOnTheCommandLine()
{
    QProcess rejected;
    rejected.start(QStringLiteral(SIMULATOR_EXECUTABLE), {QStringLiteral("--firmware-failure"), QStringLiteral("fuse")});
    QVERIFY(rejected.waitForFinished(10000));
    QCOMPARE(rejected.exitCode(), 2);

    QProcess accepted;
    accepted.start(QStringLiteral(SIMULATOR_EXECUTABLE),
                   {QStringLiteral("--firmware-failure"), QStringLiteral("verify"), QStringLiteral("--hang-up-after"),
                    QStringLiteral("0.2")});
    QVERIFY(accepted.waitForFinished(10000));
    QCOMPARE(accepted.exitCode(), 0);
    QVERIFY(accepted.readAllStandardOutput().startsWith("PORT "));
}

// The event loop that Bench::pump() turns needs an application object, but no screen.
QTEST_GUILESS_MAIN(TestFirmwareSim)
#include "tst_firmwaresim.moc"
