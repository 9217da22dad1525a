/*
 * Drives the network values of a pump (module type, version, MAC address, IP configuration,
 * file-system reset, link status) and checks what they send and signal. Most tests play short text
 * steps over a fake link whose engine notes the sends; the signals go into the same list, so one
 * comparison covers both and their order. Table rows hold the steps and the expected lists, and a
 * fresh link and set of values are built for each row. The address texts are tested by themselves,
 * without a link. The last two tests use the container of pump values, first over the fake link
 * and then over a real link to a simulated pump, where results arrive later and are waited for.
 */
#include <QtTest>

#include <functional>
#include <map>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/Network/NetworkAddressText.h"
#include "Model/PumpValues/Network/PumpNetworkIpConfig.h"
#include "Model/PumpValues/Network/PumpNetworkModule.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
using baltrin::protocol::IpConfig;
using communication::objects::NetworkObject;

namespace {

// DHCP off, 192.168.1.10, 255.255.255.0, 192.168.1.1.
const IpConfig kOffice{false, 0xC0A8010A, 0xFFFFFF00, 0xC0A80101};
// The same configuration as kOffice in the 13 bytes of an answer: one DHCP byte, then address,
// mask and gateway, high byte first. C0 A8 01 0A is 192.168.1.10. Keep the two in step, since the
// "answer 4" rows expect these addresses as text.
const QByteArray kOfficeRecord = QByteArray::fromHex("00" "c0a8010a" "ffffff00" "c0a80101");

// The addresses are written even when DHCP is on, so a row also checks the addresses that come
// with a DHCP configuration.
QString Text(const IpConfig& c)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(c.dhcp ? "dhcp" : "static", communication::ipv4AddressText(c.ipAddress),
             communication::ipv4AddressText(c.subnetMask), communication::ipv4AddressText(c.gatewayAddress));
}

QString Flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The six network values over one link, their signals noted in the link's events so
// that they show in order with the sends.
struct Network {
    // The handlers keep a reference to the engine's list, so the link must outlive this object.
    // The tests declare the link first, which makes it the last to be destroyed.
    explicit Network(FakeLink& link)
        : module(&link)
        , version(&link)
        , fileSystem(&link)
        , mac(&link)
        , ip(&link)
        , linkStatus(&link)
    {
        using namespace communication;
        QStringList& e = link.engine.events;
        // The outcome signals come from the common base, so one loop connects them for the six
        // values. The name is copied into each handler because the loop variable is gone when the
        // signal comes. With the name in the text, a signal from the wrong value fails the
        // comparison.
        for (PumpValueBase* value : std::initializer_list<PumpValueBase*>{&module, &version, &fileSystem, &mac, &ip,
                                                                          &linkStatus}) {
            const QString name = value->name();
            QObject::connect(value, &PumpValueBase::setSuccess, [&e, name] { e << name + " setSuccess"; });
            QObject::connect(value, &PumpValueBase::setValueAborted, [&e, name] { e << name + " setValueAborted"; });
            QObject::connect(value, &PumpValueBase::getValueAborted, [&e, name] { e << name + " getValueAborted"; });
        }
        QObject::connect(&module, &PumpNetworkAnybusModule::getAnybusModuleResult,
                         [&e](auto type) { e << QStringLiteral("module %1").arg(int(type)); });
        QObject::connect(&version, &PumpNetworkAnybusVersion::getAnybusVersionResult, [&e](auto a, auto b, auto c) {
            e << QStringLiteral("version %1 %2 %3").arg(int(a)).arg(int(b)).arg(int(c));
        });
        // Bytes and text are noted by separate handlers, so a row can tell which of the two
        // signals came first.
        QObject::connect(&mac, &PumpNetworkMacAddress::getMacAddressResult, [&e](const NetworkObject::MacAddress& m) {
            e << "mac bytes " + QByteArray(reinterpret_cast<const char*>(m.data()), int(m.size())).toHex(' ');
        });
        QObject::connect(&mac, &PumpNetworkMacAddress::getMacAddressStringResult,
                         [&e](const QString& m) { e << "mac " + m; });
        QObject::connect(&ip, &PumpNetworkIpConfig::ipConfigUpdate,
                         [&e](const IpConfig& c) { e << "update " + Text(c); });
        QObject::connect(&ip, &PumpNetworkIpConfig::getIpConfigResult,
                         [&e](const IpConfig& c) { e << "result " + Text(c); });
        QObject::connect(&ip, &PumpNetworkIpConfig::ipResetResult, [&e](bool ok) { e << "ipResetResult " + Flag(ok); });
        QObject::connect(&fileSystem, &PumpNetworkFileSystemReset::fileSystemResetResult,
                         [&e](bool ok) { e << "fileSystemResetResult " + Flag(ok); });
        // Makes one handler per flag. Each keeps only the pointer to its name, which is enough for
        // string literals. The inner brackets are needed: they make a QString first, as two plain
        // C strings can't be added.
        const auto flag = [&e](const char* name) { return [&e, name](bool on) { e << name + (" " + Flag(on)); }; };
        QObject::connect(&linkStatus, &PumpNetworkLinkStatus::linkConnectedUpdate, flag("link"));
        QObject::connect(&linkStatus, &PumpNetworkLinkStatus::port1ConnectedUpdate, flag("port1"));
        QObject::connect(&linkStatus, &PumpNetworkLinkStatus::port2ConnectedUpdate, flag("port2"));
        QObject::connect(&linkStatus, &PumpNetworkLinkStatus::ipEstablishedUpdate, flag("ip"));
    }

    communication::PumpNetworkAnybusModule module;
    communication::PumpNetworkAnybusVersion version;
    communication::PumpNetworkFileSystemReset fileSystem;
    communication::PumpNetworkMacAddress mac;
    communication::PumpNetworkIpConfig ip;
    communication::PumpNetworkLinkStatus linkStatus;
};

// Builds the line that the engine's list must hold for a send. Operation and attribute are
// decimal, and the payload is hex with a blank between bytes. The 6/1 is fixed, so a send to
// another address matches no expected line.
QString Send(int attribute, int operation, const char* hex = "")
{
    return QStringLiteral("send 6/1 att=%1 op=%2 [%3]").arg(attribute).arg(operation).arg(QLatin1String(hex));
}

const QString kGetModule = Send(1, bp::Get);
const QString kGetVersion = Send(2, bp::Get);
const QString kGetMac = Send(3, bp::Get);
const QString kGetIp = Send(4, bp::Get);
// 14 bytes: the 13 of kOfficeRecord and a last byte for the suppress flag. It is 00 here and 01 in
// the next constant, the only difference between the two sends.
const QString kSetIp = Send(4, bp::Set, "00 c0 a8 01 0a ff ff ff 00 c0 a8 01 01 00");
const QString kSetIpSuppressed = Send(4, bp::Set, "00 c0 a8 01 0a ff ff ff 00 c0 a8 01 01 01");
const QString kResetIp = Send(4, bp::Reset);
const QString kResetFileSystem = Send(6, bp::Reset);
// The IP configuration and the link status subscribe with the same three parameter bytes and
// differ only in the attribute, 4 or 5.
const QString kSubscribeIp = Send(4, bp::Sub, "e8 03 01");
const QString kSubscribeLink = Send(5, bp::Sub, "e8 03 01");

// The application's side: "get module", "get version", "get mac", "get", "set",
// "set suppressed", "set dhcp", "reset", "reset fs", "subscribe", "subscribe link",
// "subscribe module". The pump's side: "ack|nak|timeout OP ATTRIBUTE" (OP one of Get,
// Set, Reset, Sub; an ack may end in its payload's HEX), "answer ATTRIBUTE" (1 to 4,
// sample answers), "update ATTRIBUTE HEX", "wait" (longer than any answer can take),
// "down" (the engine sends no more).
void Play(const QStringList& steps, Network& n, FakeLink& link)
{
    NetworkObject& object = *link.objects.networkObject();
    // Looked up by the whole step, so "set suppressed" is not taken for "set" followed by an
    // argument. A new application step needs a key here that starts with none of the pump's verbs,
    // to keep the two sides easy to tell apart.
    const std::map<QString, std::function<void()>> actions{
        {"get module", [&n] { n.module.getAnybusModule(); }},
        {"get version", [&n] { n.version.getAnybusVersion(); }},
        {"get mac", [&n] { n.mac.getMacAddress(); }},
        {"get", [&n] { n.ip.get(); }},
        {"set", [&n] { n.ip.set(kOffice); }},
        {"set suppressed", [&n] { n.ip.set(kOffice, true); }},
        {"set dhcp", [&n] { n.ip.set(IpConfig{true, 0, 0, 0}); }},
        {"reset", [&n] { n.ip.reset(); }},
        {"reset fs", [&n] { n.fileSystem.resetFileSystem(); }},
        {"subscribe", [&n] { n.ip.subscribe(); }},
        {"subscribe link", [&n] { n.linkStatus.subscribe(); }},
        {"subscribe module", [&n] { n.module.subscribe(); }},
        // Past the longest wait for an answer (a reset's) and its time-out.
        {"wait", [] { QTest::qWait(2100); }},
        {"down", [&link] { link.engine.accept = false; }},
    };
    // An operation name that is not in this table makes at() throw, so a misspelt step can't pass
    // unnoticed.
    const std::map<QString, std::uint8_t> operations{
        {"Get", bp::Get}, {"Set", bp::Set}, {"Reset", bp::Reset}, {"Sub", bp::Sub}};
    // "answer 1" is thus short for "ack Get 1 02". The expected events in the tables are derived
    // from these bytes: 01 02 03 becomes "version 1 2 3".
    const std::map<int, QByteArray> answers{{1, QByteArray::fromHex("02")},
                                            {2, QByteArray::fromHex("010203")},
                                            {3, QByteArray::fromHex("0030110aff01")},
                                            {4, kOfficeRecord}};
    // Steps run strictly in order, each finished before the next. A failed check returns from Play
    // only: the remaining steps are dropped and the caller goes on to its comparisons, but the
    // test is already marked as failed.
    for (const QString& step : steps) {
        const auto action = actions.find(step);
        if (action != actions.end()) {
            action->second();
            continue;
        }
        // The first word is the verb; then come operation and attribute, or the attribute alone
        // for "answer" and "update".
        const QStringList w = step.split(QLatin1Char(' '));
        // value(3) gives an empty string when the step has no fourth word, so "ack Set 4" delivers
        // an empty payload, where w[3] would be out of range.
        if (w[0] == QLatin1String("ack"))
            QVERIFY(Ack(object, operations.at(w[1]), std::uint8_t(w[2].toInt()),
                        QByteArray::fromHex(w.value(3).toLatin1())));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(object, operations.at(w[1]), std::uint8_t(w[2].toInt()), msg::InvalidMessageData));
        else if (w[0] == QLatin1String("timeout"))
            QVERIFY(TimeOut(object, operations.at(w[1]), std::uint8_t(w[2].toInt())));
        else if (w[0] == QLatin1String("answer"))
            QVERIFY(Ack(object, bp::Get, std::uint8_t(w[1].toInt()), answers.at(w[1].toInt())));
        else if (w[0] == QLatin1String("update"))
            QVERIFY(Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, std::uint8_t(w[1].toInt()),
                                          QByteArray::fromHex(w[2].toLatin1()))));
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

class TestNetworkValues : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the types are registered for the
    // tests that follow.
    void initTestCase() { communication::registerMetaTypes(); }
    // Qt Test pairs the slots by name: requests_data fills the table, then requests runs once for
    // each row. Renaming one without the other breaks the pair.
    void requests_data();
    void requests();
    void answers_data();
    void answers();
    void outcomes_data();
    void outcomes();
    void addressTexts_data();
    void addressTexts();
    void container();
    void overSimulatedPump();
};

// Each row is one application step, the single send it must cause and the log text when that send
// is not taken.
void TestNetworkValues::requests_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("send");
    QTest::addColumn<QString>("unsent"); // logged when the engine takes nothing

    QTest::newRow("module type") << "get module" << kGetModule << "getAnybusModule, can't sent request.";
    QTest::newRow("module version") << "get version" << kGetVersion << "getAnybusVersion, can't sent request.";
    QTest::newRow("MAC address") << "get mac" << kGetMac << "getMacAddress, can't sent request.";
    QTest::newRow("IP configuration") << "get" << kGetIp << "get, unable to send request";
    QTest::newRow("static IP configuration") << "set" << kSetIp << "set, unable to send request";
    QTest::newRow("kept from resetting the module") << "set suppressed" << kSetIpSuppressed
                                                    << "set, unable to send request";
    // DHCP on, twelve zero bytes for the three addresses and a zero flag: the record keeps its 14
    // bytes although the addresses are zero.
    QTest::newRow("DHCP") << "set dhcp" << Send(4, bp::Set, "01 00 00 00 00 00 00 00 00 00 00 00 00 00")
                          << "set, unable to send request";
    QTest::newRow("IP reset") << "reset" << kResetIp << "reset, unable to send request";
    QTest::newRow("file-system reset") << "reset fs" << kResetFileSystem << "reset, unable to send request";
    QTest::newRow("IP subscription") << "subscribe" << kSubscribeIp << "IpConfig subscribe, can't send Subscribe";
    QTest::newRow("link-status subscription") << "subscribe link" << kSubscribeLink
                                              << "LinkStatus subscribe, can't send Subscribe";
    QTest::newRow("module subscription, never used: its zero parameters")
        << "subscribe module" << Send(1, bp::Sub, "00 00 00") << "AnybusModule subscribe, can't send Subscribe";
}

// Plays the step twice. The first time the engine accepts, and exactly one send must appear. After
// "down" the same step must leave no send and one log line. The log is read only at the end, so a
// line from the accepted send would fail the test too.
void TestNetworkValues::requests()
{
    QFETCH(QString, step);
    QFETCH(QString, send);
    QFETCH(QString, unsent);
    FakeLink link;
    Network network(link);
    LogCapture log;

    Play({step}, network, link);
    QCOMPARE(link.engine.take(), QStringList{send});

    Play({"down", step}, network, link);
    QCOMPARE(link.engine.take(), QStringList{});
    QCOMPARE(log.take(), QStringList{"INFO " + unsent});
}

// These steps have no request before them: an answer or update is passed on even if the test asked
// for nothing.
void TestNetworkValues::answers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("module type") << QStringList{"answer 1"} << QStringList{"module 2"}
                                 << QStringList{"INFO onGetAnybusModuleResult, type: 2"};
    QTest::newRow("version") << QStringList{"answer 2"} << QStringList{"version 1 2 3"}
                             << QStringList{"INFO onGetAnybusVersionResult, version: 1 .2 .3"};
    QTest::newRow("MAC address: bytes, then lower-case text")
        << QStringList{"answer 3"} << QStringList{"mac bytes 00 30 11 0a ff 01", "mac 00:30:11:0a:ff:01"}
        << QStringList{"INFO onGetMacAddressResult, mac: 00:30:11:0a:ff:01"};
    QTest::newRow("MAC address of zeros") << QStringList{"ack Get 3 000000000000"}
                                          << QStringList{"mac bytes 00 00 00 00 00 00", "mac 00:00:00:00:00:00"}
                                          << QStringList{"INFO onGetMacAddressResult, mac: 00:00:00:00:00:00"};
    // Unlike the other answers, this one logs nothing, and the empty list makes sure of it.
    QTest::newRow("IP configuration answer") << QStringList{"answer 4"}
                                             << QStringList{"result static 192.168.1.10 255.255.255.0 192.168.1.1"}
                                             << QStringList{};
    // The last event is the acknowledgement, an Update send with no payload. Its place after the
    // signal is part of the check.
    QTest::newRow("IP configuration update, acknowledged after it is passed on")
        << QStringList{"update 4 01c0a8010affffff00c0a80101"}
        << QStringList{"update dhcp 192.168.1.10 255.255.255.0 192.168.1.1", Send(4, bp::Update)}
        << QStringList{"INFO onUpdateIpConfig:", "  DHCP: True", "  IP: 192.168.1.10", "  Subnet: 255.255.255.0",
                       "  Gateway: 192.168.1.1"};
    // 0x0D is binary 1101. From the lowest bit up: link on, port 1 off, port 2 on, IP established,
    // which is the order of the signals.
    QTest::newRow("link status 0x0D") << QStringList{"update 5 0d"}
                                      << QStringList{"link true", "port1 false", "port2 true", "ip true",
                                                     Send(5, bp::Update)}
                                      << QStringList{"INFO onUpdateLinkStatus: ", "  Link connected: True",
                                                     "  Port 1 connected: False", "  Port 2 connected: True",
                                                     "  IP Established: True"};
}

void TestNetworkValues::answers()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);
    FakeLink link;
    Network network(link);
    LogCapture capture;

    Play(steps, network, link);
    QCOMPARE(link.engine.take(), events);
    QCOMPARE(capture.take(), log);
}

void TestNetworkValues::outcomes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    // Splits at a comma and a blank, so a step must not hold that pair itself.
    const auto row = [](const char* name, const QString& steps, const QStringList& events) {
        QTest::newRow(name) << steps.split(QStringLiteral(", ")) << events;
    };
    row("an accepted Set succeeds", "set, ack Set 4", {kSetIp, "IpConfig setSuccess"});
    // The acknowledgement at the end is for attribute 5, not the Set's 4, so it must bring no
    // setSuccess.
    row("a refused Set fails and never succeeds", "set, nak Set 4, ack Set 5",
        {kSetIp, "IpConfig setValueAborted"});
    // The first send counts: time-outs one and two each bring a resend, and the third brings
    // setValueAborted. The comparison includes the payload, so a resend that lost the 01 flag
    // would fail.
    row("a Set never answered: the stored one three times, flag and all, then given up",
        "set suppressed, timeout Set 4, timeout Set 4, timeout Set 4",
        {kSetIpSuppressed, kSetIpSuppressed, kSetIpSuppressed, "IpConfig setValueAborted"});
    // Had the first time-out still counted, the second Set's two time-outs would make three, and
    // it would be given up after two sends. Its third send shows that the refusal cleared the
    // count.
    row("a refused Set starts afresh: the next gets three sends",
        "set suppressed, timeout Set 4, nak Set 4, set suppressed, timeout Set 4, timeout Set 4, ack Set 4",
        {kSetIpSuppressed, kSetIpSuppressed, "IpConfig setValueAborted", kSetIpSuppressed, kSetIpSuppressed,
         kSetIpSuppressed, "IpConfig setSuccess"});
    // Without the flag each send restarts the network module.
    row("a Set that restarts the module is sent once", "set, timeout Set 4", {kSetIp, "IpConfig setValueAborted"});
    row("after it, a suppressed Set gets its three sends again",
        "set, timeout Set 4, set suppressed, timeout Set 4, timeout Set 4, timeout Set 4",
        {kSetIp, "IpConfig setValueAborted", kSetIpSuppressed, kSetIpSuppressed, kSetIpSuppressed,
         "IpConfig setValueAborted"});
    row("an accepted IP reset", "reset, ack Reset 4", {kResetIp, "ipResetResult true"});
    row("a refused IP reset fails", "reset, nak Reset 4", {kResetIp, "ipResetResult false"});
    // The list notes the signals of both resets, so an ipResetResult appearing here as well would
    // fail the row.
    row("an accepted file-system reset is not the IP's", "reset fs, ack Reset 6",
        {kResetFileSystem, "fileSystemResetResult true"});
    row("a refused file-system reset fails, and is not the IP's", "reset fs, nak Reset 6",
        {kResetFileSystem, "fileSystemResetResult false"});
    // The refused Get adds no event of its own. The Set is still outstanding after it and succeeds
    // with its acknowledgement.
    row("a refusal falls on the oldest request: the Get's, not the Set's after it",
        "get, set, nak Get 4, ack Set 4", {kGetIp, kSetIp, "IpConfig setSuccess"});
    row("once the Get is answered, a refusal is the Set's", "get, set, answer 4, nak Set 4",
        {kGetIp, kSetIp, "result static 192.168.1.10 255.255.255.0 192.168.1.1", "IpConfig setValueAborted"});
    // Outstanding at first: Get, Set. The time-out takes the Get out and its resend goes to the
    // end: Set, Get. The refusal therefore falls on the Set, and the answer still finds the Get.
    row("a timed-out Get's resend is newer than the Set", "get, set, timeout Get 4, nak Set 4, answer 4",
        {kGetIp, kSetIp, kGetIp, "IpConfig setValueAborted", "result static 192.168.1.10 255.255.255.0 192.168.1.1"});
    // If the old reset were still outstanding after the wait, the refusal would fall on it and
    // give "ipResetResult false" instead of the Set's setValueAborted.
    row("a reset never answered is forgotten, so it takes no later refusal", "reset, wait, set, nak Set 4",
        {kResetIp, kSetIp, "IpConfig setValueAborted"});
    row("a refusal with nothing outstanding changes nothing", "nak Set 4, nak Reset 4, nak Get 1", {});
    // Two times three sends: the first Get and two resends, then, after the refusal, a new Get and
    // two more. Only the last time-out gives up; the refusal itself signals nothing.
    row("a refused Get clears its count: the next Get gets three sends",
        "get module, timeout Get 1, timeout Get 1, nak Get 1, get module, timeout Get 1, timeout Get 1, timeout Get 1",
        {kGetModule, kGetModule, kGetModule, kGetModule, kGetModule, kGetModule, "AnybusModule getValueAborted"});
    // The six values share one network object and so one time-out. Exactly three sends means that
    // none of the other five resent anything.
    row("a Get never answered is resent by its own value only",
        "get mac, timeout Get 3, timeout Get 3, timeout Get 3",
        {kGetMac, kGetMac, kGetMac, "MacAddress getValueAborted"});
    row("a Subscribe time-out of the IP configuration counts once and resends once", "subscribe, timeout Sub 4",
        {kSubscribeIp, kSubscribeIp});
}

void TestNetworkValues::outcomes()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    FakeLink link;
    Network network(link);

    Play(steps, network, link);
    QCOMPARE(link.engine.take(), events);
}

// Valid rows use the text as their name. Refused rows carry an address of 0 only to fill the
// column; it is not compared.
void TestNetworkValues::addressTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("address");

    const auto valid = [](const char* text, quint32 address) { QTest::newRow(text) << text << true << address; };
    const auto refused = [](const char* name, const QString& text) { QTest::newRow(name) << text << false << 0U; };
    valid("192.168.1.10", 0xC0A8010A);
    // Zero is a valid address, so a refusal has to show as an empty optional and not as the number
    // 0.
    valid("0.0.0.0", 0);
    valid("255.255.255.255", 0xFFFFFFFF);
    // One byte per number, the first highest: 10, 0, 100, 7 give 0A 00 64 07.
    valid("10.0.100.7", 0x0A006407);
    refused("empty", "");
    // Readers that take a leading zero as octal, such as inet_aton, see 010 as 8 and get
    // 192.168.1.8.
    refused("a leading zero, octal to other readers", "192.168.1.010");
    refused("a first number with a leading zero", "010.1.1.1");
    refused("a zero written twice", "1.00.1.1");
    refused("three numbers", "192.168.1");
    refused("five numbers", "1.2.3.4.5");
    refused("one number", "3232235786");
    refused("a number above 255", "192.168.256.1");
    refused("four digits", "1.2.3.1000");
    refused("an empty number", "1..2.3");
    refused("a trailing point", "1.2.3.4.");
    refused("a leading blank", " 192.168.1.10");
    refused("a trailing blank", "192.168.1.10 ");
    refused("a blank inside", "192.168.1. 10");
    refused("a sign", "+1.2.3.4");
    refused("a negative number", "-1.2.3.4");
    refused("hexadecimal", "0x7f.0.0.1");
    refused("an IPv4-mapped IPv6 address", "::ffff:192.168.1.10");
    refused("an IPv6 address", "fe80::1");
    refused("a host name", "localhost");
    refused("a prefix length", "192.168.1.0/24");
    // QChar::isDigit is true for this digit and for the full-width one below, so a parser that
    // relied on it would let both through.
    refused("digits of another script", QStringLiteral("\u0661.2.3.4"));
    refused("full-width digits", QStringLiteral("\uff11.2.3.4"));
}

// Reading and writing agree: a valid text reads back as it was written.
void TestNetworkValues::addressTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, address);

    const std::optional<std::uint32_t> parsed = communication::parseIpv4Address(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, address);
        QCOMPARE(communication::ipv4AddressText(address), text);
    }
}

// One of each in the container, each wired once: one resend per time-out, one
// outcome per answer.
void TestNetworkValues::container()
{
    FakeLink link;
    communication::PumpValues values(&link);
    NetworkObject& object = *link.objects.networkObject();
    // This link's list holds only the sends, as no Network notes signals here; the spy counts the
    // successes instead.
    QSignalSpy success(values.pumpNetworkIpConfig(), &communication::PumpValueBase::setSuccess);

    values.pumpNetworkIpConfig()->subscribe();
    QVERIFY(TimeOut(object, bp::Sub, 4));
    values.pumpNetworkIpConfig()->set(kOffice);
    QVERIFY(Ack(object, bp::Set, 4));
    values.pumpNetworkMacAddress()->getMacAddress();
    QVERIFY(TimeOut(object, bp::Get, 3));
    // A value wired twice would react twice to a time-out and put a third kSubscribeIp or kGetMac
    // in this list.
    QCOMPARE(link.engine.take(), (QStringList{kSubscribeIp, kSubscribeIp, kSetIp, kGetMac, kGetMac}));
    QCOMPARE(success.size(), 1);
}

// The network profile of the simulated pump, over a real link.
void TestNetworkValues::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    // The profile has to be set before profile() is called below, because the reference taken
    // there is used until the end of the test.
    pump.device().setProfile(sim::PumpProfile::networkPump());
    sim::ProfileObjects& profile = *pump.device().profile();

    communication::ProtocolRequestLogWrapper requestLog;
    // The link keeps using the request log, and the values use the link, so they are declared in
    // this order and destroyed in reverse.
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    QStringList events;
    using namespace communication;
    connect(values.pumpNetworkAnybusModule(), &PumpNetworkAnybusModule::getAnybusModuleResult, this,
            [&events](auto type) { events << QStringLiteral("module %1").arg(int(type)); });
    connect(values.pumpNetworkAnybusVersion(), &PumpNetworkAnybusVersion::getAnybusVersionResult, this,
            [&events](auto a, auto b, auto c) {
                events << QStringLiteral("version %1.%2.%3").arg(int(a)).arg(int(b)).arg(int(c));
            });
    connect(values.pumpNetworkMacAddress(), &PumpNetworkMacAddress::getMacAddressStringResult, this,
            [&events](const QString& mac) { events << "mac " + mac; });
    PumpNetworkIpConfig* ip = values.pumpNetworkIpConfig();
    connect(ip, &PumpNetworkIpConfig::getIpConfigResult, this, [&events](auto c) { events << "result " + Text(c); });
    connect(ip, &PumpNetworkIpConfig::ipConfigUpdate, this, [&events](auto c) { events << "update " + Text(c); });
    connect(ip, &PumpNetworkIpConfig::setSuccess, this, [&events] { events << "setSuccess"; });
    connect(ip, &PumpNetworkIpConfig::setValueAborted, this, [&events] { events << "setValueAborted"; });
    connect(ip, &PumpNetworkIpConfig::ipResetResult, this,
            [&events](bool ok) { events << "ipResetResult " + Flag(ok); });
    connect(values.pumpNetworkLinkStatus(), &PumpNetworkLinkStatus::port2ConnectedUpdate, this,
            [&events](bool on) { events << "port2 " + Flag(on); });

    // Runs the event loop until the list matches or the time is up, then empties it for the next
    // stage. An event too many that arrives after the match is caught by the next call, whose list
    // then starts with it.
    const auto expect = [&events](const QStringList& expected) {
        QTRY_COMPARE(events, expected);
        events.clear();
    };

    // Four requests go out without waiting in between. The expected list also fixes that their
    // answers come in the order of the requests.
    values.pumpNetworkAnybusModule()->getAnybusModule();
    values.pumpNetworkAnybusVersion()->getAnybusVersion();
    values.pumpNetworkMacAddress()->getMacAddress();
    ip->get();
    expect({"module 2", "version 2.11.3", "mac 02:4f:52:56:00:2a",
            "result dhcp 192.168.1.57 255.255.255.0 192.168.1.1"});

    // On change only, so that no periodic update comes between the outcomes.
    ip->subscribeWithParams(0, true);
    values.pumpNetworkLinkStatus()->subscribeWithParams(0, true);
    // The pump runs in its own thread, so its state is polled. The updates expected below depend
    // on both subscriptions being in place before the first Set.
    QTRY_VERIFY(pump.device().isSubscribed(sim::Address{bp::ProtocolObjectId::Network, 1, 4}));
    QTRY_VERIFY(pump.device().isSubscribed(sim::Address{bp::ProtocolObjectId::Network, 1, 5}));

    // A static address with a mask that is not one run of ones: the pump refuses it.
    ip->set(IpConfig{false, 0x0A000005, 0xFF00FF00, 0x0A000001});
    expect({"setValueAborted"});
    // The refusal must also leave the pump's configuration alone: DHCP is still on, and no update
    // came with the abort.
    QVERIFY(profile.profile().network->dhcp);

    // FFFF0000 is sixteen ones followed by zeros, a single run, so this mask is accepted. The
    // outcome must come before the update that the change causes.
    ip->set(IpConfig{false, 0x0A000005, 0xFFFF0000, 0x0A000001});
    expect({"setSuccess", "update static 10.0.0.5 255.255.0.0 10.0.0.1"});
    QCOMPARE(profile.profile().network->ipAddress, 0x0A000005U);

    ip->reset();
    expect({"ipResetResult true", "update dhcp 192.168.1.57 255.255.255.0 192.168.1.1"});

    // 0x05 is binary 0101: link and port 2 on, port 1 and IP off. Only the port 2 signal is
    // connected here, so one event is expected.
    QVERIFY(profile.setLinkStatus(0x05));
    expect({"port2 true"});
}

// Supplies a main with a QCoreApplication, whose event loop the waits above need, and no GUI. The
// .moc include after it is required because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(TestNetworkValues)

#include "tst_networkvalues.moc"
