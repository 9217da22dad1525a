/*
 * Runs the application's protocol objects against a simulated pump and checks what each profile
 * serves. A request passes through the engine, is framed and queued; settle() then hands the bytes
 * to the device, decodes its replies and feeds them to the engine, after which the objects emit
 * the signals the tests spy on. Nothing arrives before settle() runs, so a spy must exist by then.
 * The last test starts the simulator as a separate process and talks to it over its terminal port.
 */
#include <QtTest>

#include <QProcess>

#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "Core/Communication/ProtocolObjects/LoggerObject.h"
#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Definitions/MotorType.h"
#include "Definitions/PumpHeadType.h"
#include "Definitions/PumpType.h"
#include "Protocol/CobsTransport.h"
#include "Protocol/Protocol.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "Wire.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using communication::objects::LoggerObject;
using communication::objects::NetworkObject;
using communication::objects::OemDeviceObject;
using communication::objects::PumpDetails;
using communication::objects::QPumpHeadParameterTypes;
using Engine = baltrin::protocol::Protocol;
using sim::PumpProfile;

// Lets a whole profile serve as a test data column.
Q_DECLARE_METATYPE(sim::PumpProfile)

namespace {

// The clock stands still and Wait returns at once, so runs do not depend on real time and no
// interval measured with this clock can elapse.
class FakeSystem : public device::SystemInterface {
public:
    std::uint64_t GetTimeMs() override { return 1000; }
    void Wait(std::uint32_t) override {}
    void Log(const char*) override {}
    const char* GetSystemInfo() override { return ""; }
};

// The application's protocol objects on a real engine, wired to a simulated pump
// in this process. Bytes cross only in settle(), never from inside a send.
struct Bench : bp::PayloadOutHandler {
    // The outgoing handler and the message handlers are all in place before a test can send. The
    // lambda keeps this pointer, so a Bench has to stay where it was built.
    explicit Bench(const PumpProfile& profile)
    {
        device.setProfile(profile);
        engine.SetPayloadOutHandler(this);
        engine.RegisterMessageHandler(&oem);
        engine.RegisterMessageHandler(&network);
        engine.RegisterMessageHandler(&logger);
        QObject::connect(&device, &sim::PumpDevice::transmit, &device,
                         [this](const QByteArray& bytes) { toApp.append(bytes); });
    }

    // Frames one payload and only queues it, copying it out of the local buffer. The device
    // therefore cannot answer while the sender is still inside its call.
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override
    {
        std::array<std::uint8_t, 2048> framed{};
        const int size = framing.DataOut(framed.data(), framed.size(), bytes, length);
        toPump.append(reinterpret_cast<const char*>(framed.data()), size);
        return size > 0;
    }

    // Carries bytes both ways until both sides are quiet.
    void settle()
    {
        // Three quiet rounds in a row are required, each with a pass of the event loop, so that
        // work posted by an earlier event still gets a chance to produce bytes.
        for (int quiet = 0; quiet < 3;) {
            QCoreApplication::processEvents();
            if (toPump.isEmpty() && toApp.isEmpty()) {
                ++quiet;
                continue;
            }
            // Traffic in either direction starts the count again, because a reply can set off
            // more.
            quiet = 0;
            // The queue is emptied before the bytes are handed over, so anything queued during the
            // call is kept for the next round.
            device.receiveBytes(std::exchange(toPump, {}));
            const QByteArray in = std::exchange(toApp, {});
            receiver.DataIn(reinterpret_cast<const std::uint8_t*>(in.constData()), std::size_t(in.size()));
            std::array<std::uint8_t, 2048> frame{};
            // One batch can hold several frames, so reading goes on until 0 says that no complete
            // frame is left. A negative length fails the test.
            for (int length = 0; (length = receiver.ReadFrame(frame.data(), frame.size())) != 0;) {
                QVERIFY(length > 0);
                results.append(engine.ReceivePayload(frame.data(), std::size_t(length)));
            }
        }
    }

    // The event log read entry by entry up to the empty one, as the application does.
    QStringList readLog()
    {
        QStringList entries;
        QString entry;
        // Both replies land in the same local variable, captured by reference. That is why the
        // connections are removed before the function returns.
        const auto take = [&entry](const QString& text) { entry = text; };
        const QMetaObject::Connection first = QObject::connect(&logger, &LoggerObject::getFirstLogEntryResponse, take);
        const QMetaObject::Connection next = QObject::connect(&logger, &LoggerObject::getNextLogEntryResponse, take);
        // A marker that tells a missing reply from an empty entry, which has a meaning of its own.
        entry = QStringLiteral("<none>");
        logger.GetFirstLogEntry();
        settle();
        // The first entry is kept even when it is empty, so an empty log reads as a list with one
        // empty string.
        entries << entry;
        // Bounds the loop if the empty entry never comes. The list then fills with markers or
        // repeats and fails the caller's comparison.
        for (int guard = 0; guard < 1000; ++guard) {
            entry = QStringLiteral("<none>");
            logger.GetNextLogEntry();
            settle();
            if (entry.isEmpty()) {
                break;
            }
            entries << entry;
        }
        QObject::disconnect(first);
        QObject::disconnect(next);
        return entries;
    }

    // Returns a default-constructed PumpDetails unless exactly one reply came, so a missing or
    // doubled reply shows up in the caller's comparisons.
    PumpDetails details()
    {
        QSignalSpy spy(&oem, &OemDeviceObject::receivedPumpDetails);
        oem.RequestGetAll();
        settle();
        return spy.size() == 1 ? spy.at(0).at(0).value<PumpDetails>() : PumpDetails{};
    }

    QList<QPumpHeadParameterTypes> pumpHeads()
    {
        QSignalSpy spy(&oem, &OemDeviceObject::receivedPumpHeads);
        oem.RequestGetPumpHeads();
        settle();
        return spy.size() == 1 ? spy.at(0).at(0).value<QList<QPumpHeadParameterTypes>>() : QList<QPumpHeadParameterTypes>{};
    }

    // Empty when the pump refuses the request, which is how the tests detect a pump without a
    // network module.
    std::optional<bp::IpConfig> ipConfig()
    {
        QSignalSpy spy(&network, &NetworkObject::getIpConfigResult);
        network.GetIpConfig();
        settle();
        return spy.size() == 1 ? std::optional(spy.at(0).at(0).value<bp::IpConfig>()) : std::nullopt;
    }

    // Members are built in this order and several depend on earlier ones: the log takes the
    // system, the engine takes its buffer and the log, and the protocol objects take the engine
    // and the lock.
    sim::PumpDevice device;
    FakeSystem system;
    bp::ProtocolRequestLog log{100, &system};
    std::array<std::uint8_t, 2048> transmit{};
    Engine engine{transmit.data(), transmit.size(), &log};
    communication::SendLock lock;
    OemDeviceObject oem{&engine, lock};
    NetworkObject network{&engine, lock};
    LoggerObject logger{&engine, lock};
    QByteArray toPump;
    QByteArray toApp;
    QList<msg::Status> results; // the engine's verdict on each frame from the pump
    // This transport only sends, so its receive buffers are kept to a token size. The one that
    // receives has full-sized buffers below.
    std::array<std::uint8_t, 1> framingScratch{};
    std::array<std::uint8_t, 2> framingRing{};
    bp::CobsTransport framing{framingScratch.data(), framingScratch.size(), framingRing.data(), framingRing.size()};
    std::array<std::uint8_t, 2048> receiveScratch{};
    std::array<std::uint8_t, 8192> receiveRing{};
    bp::CobsTransport receiver{receiveScratch.data(), receiveScratch.size(), receiveRing.data(), receiveRing.size()};
};

// Takes an explicit length, so the text need not be null-terminated.
QString Text(const char* text, std::size_t length)
{
    return QString::fromUtf8(text, qsizetype(length));
}

// The table's rows for one kind of motor, as the pump should list them.
QList<QPumpHeadParameterTypes> TableRows(bool stepper)
{
    QList<QPumpHeadParameterTypes> rows;
    for (std::size_t index = 0; index < baltrin::pump::kPumpHeadCount; ++index) {
        const auto row = baltrin::pump::GetPumpHeadParameters(baltrin::pump::PumpHead(index));
        // A head marked for both motors appears in both lists. Rows keep the order of the table,
        // which the comparison with the pump's list relies on.
        if ((stepper ? row.stepper : row.bldc) != 0) {
            rows.append({QString::fromLatin1(row.name), std::int32_t(row.ratedSpeedDrpm), row.bldc != 0, row.stepper != 0});
        }
    }
    return rows;
}

QStringList Names(const QList<QPumpHeadParameterTypes>& heads)
{
    QStringList names;
    for (const QPumpHeadParameterTypes& head : heads) {
        names << head.name;
    }
    return names;
}

// An empty list passes as well, so this says something only after a reply has been received.
bool AllAccepted(const QList<msg::Status>& results)
{
    return std::all_of(results.begin(), results.end(), [](msg::Status s) { return s == msg::Success; });
}

} // namespace

class TestPumpProfiles : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the signal argument types are registered before a spy
    // has to record them.
    void initTestCase() { communication::registerMetaTypes(); }
    void profilesAgreeWithTheTables_data();
    void profilesAgreeWithTheTables();
    void pumpDetails_data();
    void pumpDetails();
    void networkModuleOnlyOnANetworkPump();
    void networkModule();
    void ipSettings();
    void linkStatusUpdates();
    void pumpHeadSetPersists();
    void cliEnable();
    void eventLogReadAndCleared();
    void logEntriesAreCutToFit();
    void laterProfileReplacesThePump();
    void executableTakesAProfile();
};

void TestPumpProfiles::profilesAgreeWithTheTables_data()
{
    QTest::addColumn<PumpProfile>("profile");
    // Rows come from the list of names, so a profile added there is checked without a change here.
    for (const QString& name : PumpProfile::names()) {
        QTest::newRow(qPrintable(name)) << *PumpProfile::named(name);
    }
}

void TestPumpProfiles::profilesAgreeWithTheTables()
{
    QFETCH(PumpProfile, profile);
    const QString pumpType = QString::fromLatin1(baltrin::pump::PumpTypeName(profile.pumpType));
    const QString motorType = QString::fromLatin1(baltrin::pump::MotorTypeName(profile.motorType));
    QVERIFY(pumpType != "Unknown" && pumpType != "Error");
    QVERIFY(motorType != "Unknown" && motorType != "Error");
    // The flags are checked against the type names, so a profile cannot call itself a network or
    // stepper pump while its type says otherwise.
    QCOMPARE(profile.isNetworkPump, pumpType.contains("Network"));
    QCOMPARE(profile.isNetworkPump, profile.network.has_value());
    QCOMPARE(profile.isStepperPump, pumpType.startsWith("Stepper"));
    QCOMPARE(profile.isStepperPump, motorType != "bldc");
    // Allows just two names, so a further profile needs this line changed.
    QCOMPARE(profile.name, profile.isNetworkPump ? QStringLiteral("network") : QStringLiteral("analogue"));

    const auto fitted = baltrin::pump::GetPumpHeadParameters(baltrin::pump::PumpHead(profile.pumpHead));
    QVERIFY(fitted.name != nullptr && std::strcmp(fitted.name, "None") != 0);
    // The fitted head must be marked for the profile's own motor, because the table has a separate
    // flag for each.
    QCOMPARE(int(profile.isStepperPump ? fitted.stepper : fitted.bldc), 1);

    // Upper limits of 32, 32 and 64 bytes for the three texts, none of which may be empty.
    QVERIFY(profile.serialNumber.size() <= 32 && !profile.serialNumber.isEmpty());
    QVERIFY(profile.partNumber.size() <= 32 && !profile.partNumber.isEmpty());
    QVERIFY(profile.productDescription.size() <= 64 && !profile.productDescription.isEmpty());
    QVERIFY(profile.eventLog.size() >= 24);
    for (const QString& entry : profile.eventLog) {
        // An entry is a number, a colon, a space and some text, as in "5: Pump started".
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+: \\S")).match(entry).hasMatch(), qPrintable(entry));
    }
    QVERIFY(!PumpProfile::named(QStringLiteral("stepper")));
}

void TestPumpProfiles::pumpDetails_data()
{
    QTest::addColumn<PumpProfile>("profile");
    QTest::newRow("analogue") << PumpProfile::analoguePump();
    QTest::newRow("network") << PumpProfile::networkPump();
}

// What the application's OEM device object reads from each profile.
void TestPumpProfiles::pumpDetails()
{
    QFETCH(PumpProfile, profile);
    Bench bench(profile);

    const PumpDetails details = bench.details();
    QCOMPARE(details.pumpType, profile.pumpType);
    QCOMPARE(details.motorType, profile.motorType);
    QCOMPARE(details.pumpHead, profile.pumpHead);
    // The reply carries each text with its length, and only that many bytes are compared.
    QCOMPARE(Text(details.serialNumber, details.serialNumberLength), QString::fromLatin1(profile.serialNumber));
    QCOMPARE(Text(details.partNumber, details.partNumberLength), QString::fromLatin1(profile.partNumber));
    QCOMPARE(bool(details.isNetworkPump), profile.isNetworkPump);
    QCOMPARE(bool(details.isStepperPump), profile.isStepperPump);

    // The description is fetched by a request of its own. Its signal gives a success flag first
    // and then the details that hold the text.
    QSignalSpy description(&bench.oem, &OemDeviceObject::receivedProductDescription);
    bench.oem.RequestGetProductDescription();
    bench.settle();
    QCOMPARE(description.size(), 1);
    QCOMPARE(description.at(0).at(0).toBool(), true);
    const PumpDetails described = description.at(0).at(1).value<PumpDetails>();
    QCOMPARE(Text(described.productDescription, described.productDescriptionLength),
             QString::fromLatin1(profile.productDescription));

    const QList<QPumpHeadParameterTypes> heads = bench.pumpHeads();
    // Compares contents and order, so the pump must list just the heads for its motor, in table
    // order.
    QCOMPARE(heads, TableRows(profile.isStepperPump));
    QVERIFY(Names(heads).contains(QString::fromLatin1(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(profile.pumpHead)))));

    QSignalSpy head(&bench.oem, &OemDeviceObject::receivedPumpHead);
    bench.oem.RequestGetPumpHead();
    bench.settle();
    QCOMPARE(head.size(), 1);
    QCOMPARE(head.at(0).at(0).value<baltrin::pump::PumpHead>(), baltrin::pump::PumpHead(profile.pumpHead));

    // The whole log, oldest first, then the empty entry.
    QCOMPARE(bench.readLog(), profile.eventLog);
    // Covers each frame received since the bench was built, not just the last reply.
    QVERIFY(AllAccepted(bench.results));
}

void TestPumpProfiles::networkModuleOnlyOnANetworkPump()
{
    Bench bench(PumpProfile::analoguePump());
    QSignalSpy refused(&bench.network, &NetworkObject::ackUnhandledType);
    // No configuration comes back, and the single refusal checked next shows that the pump did
    // answer.
    QVERIFY(!bench.ipConfig());
    QCOMPARE(refused.size(), 1);
    QCOMPARE(bench.device.profile()->profile().network.has_value(), false);
    QVERIFY(!bench.device.profile()->setLinkStatus(0x01));
}

void TestPumpProfiles::networkModule()
{
    Bench bench(PumpProfile::networkPump());
    const sim::NetworkModule module = *PumpProfile::networkPump().network;
    QSignalSpy type(&bench.network, &NetworkObject::getAnybusModuleResult);
    QSignalSpy version(&bench.network, &NetworkObject::getAnybusVersionResult);
    QSignalSpy mac(&bench.network, &NetworkObject::getMacAddressResult);
    // All three requests are queued before one settle(), so the replies arrive in the same
    // exchange and are told apart by their signals.
    bench.network.GetAnybusModule();
    bench.network.GetAnybusVersion();
    bench.network.GetMacAddress();
    bench.settle();

    QCOMPARE(type.size(), 1);
    QCOMPARE(int(type.at(0).at(0).value<bp::AnybusModuleType>()), int(module.moduleType));
    QCOMPARE(version.size(), 1);
    QCOMPARE(version.at(0), (QList<QVariant>{QVariant::fromValue(module.version[0]), QVariant::fromValue(module.version[1]),
                                             QVariant::fromValue(module.version[2])}));
    QCOMPARE(mac.size(), 1);
    QCOMPARE(mac.at(0).at(0).value<NetworkObject::MacAddress>(), module.macAddress);
    // 192.168.1.57 by DHCP, read through the module's big-endian record.
    QCOMPARE(bench.ipConfig(), std::optional(bp::IpConfig{true, 0xC0A80139, 0xFFFFFF00, 0xC0A80101}));
    QVERIFY(AllAccepted(bench.results));
}

void TestPumpProfiles::ipSettings()
{
    Bench bench(PumpProfile::networkPump());
    QSignalSpy set(&bench.network, &NetworkObject::ackSet);
    QSignalSpy reset(&bench.network, &NetworkObject::ackReset);
    QSignalSpy refused(&bench.network, &NetworkObject::ackUnhandledType);

    // The fields are the DHCP flag, address, mask and gateway.
    const bp::IpConfig office{false, 0x0A000102, 0xFFFF0000, 0x0A000001};
    QVERIFY(bench.network.SetIpSettings(office, true));
    bench.settle();
    QCOMPARE(set.size(), 1);
    QCOMPARE(bench.ipConfig(), std::optional(office));
    // The change has to reach the device's own profile as well as the reply to a later read.
    QCOMPARE(bench.device.profile()->profile().network->ipAddress, office.ipAddress);

    // A static address with a mask that is no mask is refused and changes nothing.
    QVERIFY(bench.network.SetIpSettings(bp::IpConfig{false, 0x0A000102, 0xFF00FF00, 0x0A000001}, false));
    bench.settle();
    QCOMPARE(refused.size(), 1);
    QCOMPARE(bench.ipConfig(), std::optional(office));

    QVERIFY(bench.network.ResetIpConfig());
    QVERIFY(bench.network.ResetFileSystem());
    bench.settle();
    // One acknowledgement for each of the two resets. The values checked below are those left
    // after both.
    QCOMPARE(reset.size(), 2);
    QCOMPARE(bench.ipConfig(), std::optional(bp::IpConfig{true, 0xC0A80139, 0xFFFFFF00, 0xC0A80101}));
    QCOMPARE(bench.device.profile()->profile().network->dhcp, true);
}

void TestPumpProfiles::linkStatusUpdates()
{
    Bench bench(PumpProfile::networkPump());
    QSignalSpy subscribed(&bench.network, &NetworkObject::ackSubscribeResult);
    QSignalSpy link(&bench.network, &NetworkObject::updateLinkStatus);
    QVERIFY(bench.network.Subscribe(NetworkObject::LinkStatus, 0, true));
    bench.settle();
    QCOMPARE(subscribed.size(), 1);
    QCOMPARE(subscribed.at(0).at(0).toBool(), true);

    QVERIFY(bench.device.profile()->setLinkStatus(0x0D));
    bench.settle();
    // The spy has been listening since before the subscription, so a count of one also shows that
    // subscribing did not bring an update of its own.
    QCOMPARE(link.size(), 1);
    // The flags are read from the lowest bit up: 0x0D is binary 1101, which gives true, false,
    // true, true.
    QCOMPARE(link.at(0), (QList<QVariant>{true, false, true, true}));
    QCOMPARE(bench.device.profile()->profile().network->linkStatus, quint8(0x0D));
    QVERIFY(AllAccepted(bench.results));
}

void TestPumpProfiles::pumpHeadSetPersists()
{
    Bench bench(PumpProfile::networkPump()); // a stepper pump
    QSignalSpy ack(&bench.oem, &OemDeviceObject::receivedSetAck);

    QVERIFY(bench.oem.RequestSetPumpHead(QStringLiteral("HB6")));
    bench.settle();
    QCOMPARE(ack.size(), 1);
    QCOMPARE(ack.at(0).at(0).toBool(), true);
    // The application names the head, while the pump stores and reports its index in the table, 28
    // for HB6.
    QCOMPARE(bench.details().pumpHead, quint8(28));
    QCOMPARE(bench.device.profile()->profile().pumpHead, quint8(28));

    // A head for the other motor, and one the table does not know, are refused.
    for (const QString& name : {QStringLiteral("HC1"), QStringLiteral("HZ9")}) {
        // Clearing the spy lets each refused name be counted alone.
        ack.clear();
        // The request goes out even for an unknown name; it is the pump that turns it down.
        QVERIFY(bench.oem.RequestSetPumpHead(name));
        bench.settle();
        QCOMPARE(ack.size(), 1);
        QCOMPARE(ack.at(0).at(0).toBool(), false);
        QCOMPARE(ack.at(0).at(2).value<msg::Status>(), msg::InvalidMessageData);
    }
    QCOMPARE(bench.details().pumpHead, quint8(28));

    // The pump's own change shows too.
    QVERIFY(bench.device.profile()->setPumpHead(1));
    // Head 16 is refused when set directly too, and the read that follows shows that head 1 stays
    // in place.
    QVERIFY(!bench.device.profile()->setPumpHead(16));
    QCOMPARE(bench.details().pumpHead, quint8(1));
}

void TestPumpProfiles::cliEnable()
{
    Bench bench(PumpProfile::analoguePump());
    QSignalSpy ack(&bench.oem, &OemDeviceObject::receivedSetAck);
    QSignalSpy value(&bench.oem, &OemDeviceObject::receivedCliEnableAck);
    // The set and the get are queued together, so the get sees the new value only if the pump
    // handles requests in order.
    QVERIFY(bench.oem.RequestSetTarnPortCliEnable(true));
    QVERIFY(bench.oem.RequestGetTarnPortCliEnable());
    bench.settle();
    QCOMPARE(ack.size(), 1);
    QCOMPARE(ack.at(0).at(0).toBool(), true);
    QCOMPARE(value.size(), 1);
    QCOMPARE(value.at(0).at(0).toBool(), true);
    QVERIFY(bench.device.profile()->profile().tarnPortCliEnable);
}

void TestPumpProfiles::eventLogReadAndCleared()
{
    Bench bench(PumpProfile::analoguePump());
    const QStringList log = PumpProfile::analoguePump().eventLog;
    QCOMPARE(bench.readLog(), log);
    // The second full read needs no reset, because asking for the first entry moves the pump back
    // to the start.
    QCOMPARE(bench.readLog(), log); // a first entry starts over

    QSignalSpy cleared(&bench.logger, &LoggerObject::ackClearLog);
    QVERIFY(bench.logger.ClearLog());
    bench.settle();
    QCOMPARE(cleared.size(), 1);
    // An empty log: an empty first entry, then the empty entry that ends it.
    QCOMPARE(bench.readLog(), QStringList{QString()});

    // The log was cleared above, so this is its only entry and the old ones must not come back.
    bench.device.profile()->appendLogEntry(QStringLiteral("5: Pump started"));
    QCOMPARE(bench.readLog(), QStringList{QStringLiteral("5: Pump started")});
    QVERIFY(AllAccepted(bench.results));
}

// The application refuses an entry of 140 bytes or more; the pump never sends one.
void TestPumpProfiles::logEntriesAreCutToFit()
{
    Bench bench(PumpProfile::analoguePump());
    // The character takes two bytes in UTF-8, so 69 of them make 138 bytes and a 70th would reach
    // the refused 140. The empty entry in the middle is left out, since on the wire it would end
    // the log early.
    bench.device.profile()->setEventLog({QString(200, QChar(0xE9)), QString(), QStringLiteral("7: after")});
    QCOMPARE(bench.readLog(), (QStringList{QString(69, QChar(0xE9)), QStringLiteral("7: after")}));
    QVERIFY(AllAccepted(bench.results));
}

void TestPumpProfiles::laterProfileReplacesThePump()
{
    Bench bench(PumpProfile::networkPump());
    QVERIFY(bench.ipConfig());

    // The device and its connections stay the same and only the profile changes, so the same
    // protocol objects must now see another pump.
    bench.device.setProfile(PumpProfile::analoguePump());
    QCOMPARE(bench.details().pumpType, quint8(7));
    // The head list has to change with the motor, from stepper heads to those for the bldc motor.
    QCOMPARE(Names(bench.pumpHeads()), Names(TableRows(false)));
    QSignalSpy refused(&bench.network, &NetworkObject::ackUnhandledType);
    QVERIFY(!bench.ipConfig());
    QCOMPARE(refused.size(), 1);

    // Switching back shows that the network module can be restored after it was removed.
    bench.device.setProfile(PumpProfile::networkPump());
    QVERIFY(bench.ipConfig());
}

// The command-line simulator serves the profile it is given.
void TestPumpProfiles::executableTakesAProfile()
{
    QProcess bad;
    bad.start(QStringLiteral(SIMULATOR_EXECUTABLE), {QStringLiteral("--profile"), QStringLiteral("turbo")});
    QVERIFY(bad.waitForFinished(10000));
    // An unknown profile name must end the program with code 2 and not start it with some default.
    QCOMPARE(bad.exitCode(), 2);

    QProcess simulator;
    simulator.start(QStringLiteral(SIMULATOR_EXECUTABLE), {QStringLiteral("--profile"), QStringLiteral("network")});
    QVERIFY(simulator.waitForStarted());
    // The port is known only once the simulator has printed its first line, so the test waits for
    // that line before opening anything.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.canReadLine(), 10000);
    const QByteArray line = simulator.readLine().trimmed();
    QVERIFY(line.startsWith("PORT "));

    // The path follows the five characters of "PORT ". O_NOCTTY keeps the terminal from becoming
    // the test's controlling terminal.
    const int fd = ::open(line.mid(5).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // Raw mode is needed for binary frames. The default terminal settings would echo input,
    // translate some bytes and hold data back until a line ends.
    termios tty{};
    ::tcgetattr(fd, &tty);
    ::cfmakeraw(&tty);
    ::tcsetattr(fd, TCSANOW, &tty);
    const QByteArray request = wire::Request(3, sim::Address{bp::ProtocolObjectId::Device, 2, 0}, bp::GetAll);
    QCOMPARE(::write(fd, request.constData(), std::size_t(request.size())), ssize_t(request.size()));
    wire::Decoder rx;
    // Five seconds for the whole reply. The poll below waits at most 50 ms at a time so that the
    // deadline is checked regularly.
    QDeadlineTimer deadline(5000);
    while (rx.messages.isEmpty() && !deadline.hasExpired()) {
        pollfd poll{fd, POLLIN, 0};
        char buffer[256];
        if (::poll(&poll, 1, 50) > 0) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count > 0) {
                // A frame may arrive in pieces, so each chunk goes to the decoder and the loop
                // ends once a whole message has come out.
                rx.feed(QByteArray(buffer, int(count)));
            }
        }
    }
    ::close(fd);
    // The simulator is stopped before the reply is compared, because a failed comparison returns
    // from the test at once.
    simulator.terminate();
    QVERIFY(simulator.waitForFinished(10000));

    QCOMPARE(rx.messages.size(), 1);
    QCOMPARE(rx.messages.at(0).type, quint8(msg::AckStatus));
    QCOMPARE(rx.messages.at(0).payload.left(3), QByteArray::fromHex("04031a")); // stepper network, nema24a, HD1
}

// The event loop and the child processes used above need an application object but no GUI.
QTEST_GUILESS_MAIN(TestPumpProfiles)
#include "tst_pumpprofiles.moc"
