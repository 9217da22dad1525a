/*
 * Tests the pump network controller at two levels. Most tests run it over a recording link: they
 * call the controller, deliver hand-made replies to the network object, and compare the messages
 * sent, the signals raised and the properties shown. One test runs the same calls against a
 * simulated pump over an opened port. The path checked throughout is that a Set goes out, its
 * answer is told as an outcome, and the shown addresses change only when the pump reports them. A
 * Set is refused until the pump has reported its configuration, so tests that expect one to go out
 * deliver or await a report first.
 */
#include <QtTest>

#include "../values/ValuesTestSupport.h"
#include "Controller/PumpNetworkController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

using namespace values;
using communication::PumpNetworkController;
using communication::SetOutcome;

namespace {

// Builds the text the recording engine notes for a message to object 6/1, so that expected and
// recorded sends compare as plain strings. The payload must be lower-case hex with a space between
// bytes; without one the brackets stay empty.
QString Send(int attribute, int operation, const QString& hex = {})
{
    return QStringLiteral("send 6/1 att=%1 op=%2 [%3]").arg(attribute).arg(operation).arg(hex);
}

// DHCP, the three addresses and the suppress-reset flag as the Set carries them.
QString SetIp(const char* hex)
{
    // Fourteen bytes: one for DHCP, four for each of address, mask and gateway, one for the flag.
    // The hex is decoded and encoded again only to gain the spaces, so "00" "c0a8010a" and so on
    // becomes "00 c0 a8 01 0a ...".
    return Send(4, bp::Set, QString::fromLatin1(QByteArray::fromHex(hex).toHex(' ')));
}

// Joins the four properties into one string, so that a single comparison catches a change in any
// of them and a failure prints them together.
QString Properties(const PumpNetworkController& c)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(c.dhcpEnabled() ? "dhcp" : "static", c.ipAddress(), c.subnetMask(), c.gatewayAddress());
}

// The controller over the real values and objects, on a link that records.
struct Fixture {
    // The values and the controller take the link's address, and the controller the values' too.
    // Members are built in the order declared below and destroyed in reverse, so the link must
    // stay first and the controller last.
    Fixture()
        : values(&link)
        , controller(&link, &values, nullptr)
    {
    }

    // The pump's subscription reports its configuration.
    bool update(const char* hex)
    {
        // The report comes as a Request from the pump, not as an answer, and has thirteen bytes:
        // the layout of a Set without its last flag. Delivering it makes the engine record an
        // acknowledgement, which tests must take or clear before they compare sends.
        auto& object = *link.objects.networkObject();
        return Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, 4, QByteArray::fromHex(hex)));
    }

    FakeLink link;
    communication::PumpValues values;
    PumpNetworkController controller;
};

} // namespace

// Qt Test runs the private slots as tests and pairs them by name: a slot ending in _data fills the
// table for the slot without that ending, which then runs once per row. Renaming one of a pair
// means renaming both.
class TestPumpNetworkController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests_data();
    void requests();
    void setIpConfig_data();
    void setIpConfig();
    void propertiesFollowThePumpsUpdates();
    void macAddress();
    void overSimulatedPump();
    void forgetPump();
    void setIpConfigOfAConfigurationNotKnown_data();
    void setIpConfigOfAConfigurationNotKnown();
    void ownSetBesideALoads_data();
    void ownSetBesideALoads();
};

void TestPumpNetworkController::requests_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("sends");

    // The lists are compared in order, so this row also fixes that attribute 4 is subscribed
    // before attribute 5.
    QTest::newRow("subscribe: the IP configuration, then the link status")
        << "subscribe" << QStringList{Send(4, bp::Sub, "e8 03 01"), Send(5, bp::Sub, "e8 03 01")};
    QTest::newRow("module type") << "getAnybusModule" << QStringList{Send(1, bp::Get)};
    QTest::newRow("module version") << "getAnybusVersion" << QStringList{Send(2, bp::Get)};
    QTest::newRow("MAC address") << "getMacAddress" << QStringList{Send(3, bp::Get)};
}

// By name, as QML calls them.
void TestPumpNetworkController::requests()
{
    QFETCH(QString, slot);
    QFETCH(QStringList, sends);
    Fixture f;

    // invokeMethod returns false when no slot or invokable method has this name, so a renamed or
    // no longer invokable method fails here.
    QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot)));
    QCOMPARE(f.link.engine.take(), sends);
}

void TestPumpNetworkController::setIpConfig_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("send"); // empty: nothing sent, false returned

    const auto row = [](const char* name, bool dhcp, const QString& ip, const QString& mask, const QString& gateway,
                        const QString& send) { QTest::newRow(name) << dhcp << ip << mask << gateway << send; };
    const QString office = SetIp("00" "c0a8010a" "ffffff00" "c0a80101" "00");
    const QString dhcp = SetIp("01" "00000000" "00000000" "00000000" "00");

    row("static: the addresses as written, first number first", false, "192.168.1.10", "255.255.255.0",
        "192.168.1.1", office);
    row("the extremes", false, "0.0.0.0", "255.255.255.255", "10.0.0.254",
        SetIp("00" "00000000" "ffffffff" "0a0000fe" "00"));
    row("DHCP: the texts are not looked at", true, "192.168.1.010", "mask", "::1", dhcp);
    row("DHCP with empty texts", true, "", "", "", dhcp);
    row("empty gateway", false, "192.168.1.10", "255.255.255.0", "", QString());
    row("empty mask", false, "192.168.1.10", "", "192.168.1.1", QString());
    row("empty address", false, "", "255.255.255.0", "192.168.1.1", QString());
    // One bad text anywhere stops the whole configuration.
    for (const char* bad : {"192.168.1.010", "010.168.1.10", "192.168.1", "192.168.1.10.1", "192.168.1.256",
                            " 192.168.1.10", "192.168.1.10 ", "::ffff:192.168.1.10", "fe80::1", "localhost",
                            "0xc0.168.1.10", "3232235786"}) {
        row(qPrintable(QStringLiteral("address \"%1\"").arg(bad)), false, bad, "255.255.255.0", "192.168.1.1",
            QString());
        row(qPrintable(QStringLiteral("mask \"%1\"").arg(bad)), false, "192.168.1.10", bad, "192.168.1.1", QString());
        row(qPrintable(QStringLiteral("gateway \"%1\"").arg(bad)), false, "192.168.1.10", "255.255.255.0", bad,
            QString());
    }
}

void TestPumpNetworkController::setIpConfig()
{
    QFETCH(bool, dhcp);
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QString, send);
    Fixture f;
    // Without a reported configuration the controller refuses every row, the valid ones too. The
    // report is all zeros, the same as the values shown before any report, and the spy is made
    // after it so that its signal is not counted.
    QVERIFY(f.update("00" "00000000" "00000000" "00000000"));
    f.link.engine.take(); // the update's acknowledgement
    QSignalSpy changed(&f.controller, &PumpNetworkController::ipConfigChanged);

    bool sent = false;
    // Called through the meta-object with a return value, so the exact parameter types and the
    // bool result are checked as part of what can be invoked by name.
    QVERIFY(QMetaObject::invokeMethod(&f.controller, "setIpConfig", Q_RETURN_ARG(bool, sent), Q_ARG(bool, dhcp),
                                      Q_ARG(QString, ip), Q_ARG(QString, mask), Q_ARG(QString, gateway)));
    QCOMPARE(sent, !send.isEmpty());
    QCOMPARE(f.link.engine.take(), send.isEmpty() ? QStringList{} : QStringList{send});

    // The pump's acknowledgement changes nothing shown: only its report does.
    QVERIFY(Ack(*f.link.objects.networkObject(), bp::Set, 4));
    // Holds for the refused rows as well: the acknowledgement is delivered there although nothing
    // was sent, and it must leave the properties alone too.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(Properties(f.controller), QStringLiteral("static 0.0.0.0 0.0.0.0 0.0.0.0"));
}

void TestPumpNetworkController::propertiesFollowThePumpsUpdates()
{
    Fixture f;
    auto& object = *f.link.objects.networkObject();
    QSignalSpy changed(&f.controller, &PumpNetworkController::ipConfigChanged);
    const auto update = [&object](const char* hex) {
        return Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, 4, QByteArray::fromHex(hex)));
    };

    // The answer to a Get is not taken; the subscription's updates are, even unchanged.
    QVERIFY(Ack(object, bp::Get, 4, QByteArray::fromHex("01" "c0a8000a" "ffffff00" "c0a80001")));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(Properties(f.controller), QStringLiteral("static 0.0.0.0 0.0.0.0 0.0.0.0"));

    QVERIFY(update("00" "c0a8000a" "ffff0000" "c0a800fe"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(Properties(f.controller), QStringLiteral("static 192.168.0.10 255.255.0.0 192.168.0.254"));

    QVERIFY(update("05" "0a000001" "ff000000" "0a000002")); // any non-zero byte is DHCP on
    QVERIFY(update("05" "0a000001" "ff000000" "0a000002"));
    // One signal from the first update and two from the identical pair: the controller signals per
    // report and does not compare with what it already shows.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(Properties(f.controller), QStringLiteral("dhcp 10.0.0.1 255.0.0.0 10.0.0.2"));
}

void TestPumpNetworkController::macAddress()
{
    Fixture f;
    QSignalSpy changed(&f.controller, &PumpNetworkController::macAddressChanged);
    QCOMPARE(f.controller.macAddress(), QString());

    f.controller.getMacAddress();
    // The time-out raises no signal and makes the value send the same Get again, which is why two
    // Gets are expected below. The answer then gives the six bytes as lower-case pairs joined by
    // colons.
    QVERIFY(TimeOut(*f.link.objects.networkObject(), bp::Get, 3)); // resent by the value
    QCOMPARE(changed.size(), 0);
    QVERIFY(Ack(*f.link.objects.networkObject(), bp::Get, 3, QByteArray::fromHex("00A0B1C2D3FF")));
    QCOMPARE(f.link.engine.take(), (QStringList{Send(3, bp::Get), Send(3, bp::Get)}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.controller.macAddress(), QStringLiteral("00:a0:b1:c2:d3:ff"));
}

// The screens' road against the simulated network pump, over a real link.
void TestPumpNetworkController::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    // The profile has to be a network pump's before the link opens, since the lambda below
    // dereferences the profile's network settings. It returns a copy, so call it again for each
    // check.
    pump.device().setProfile(sim::PumpProfile::networkPump());
    // The pump's settings as they are now.
    const auto network = [&pump] { return *pump.device().profile()->profile().network; };

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpNetworkController controller(&link, &values, nullptr);
    // The outcome is watched on the value, beneath the controller: one signal for a Set the pump
    // refused, one for a Set it accepted.
    QSignalSpy aborted(values.pumpNetworkIpConfig(), &communication::PumpValueBase::setValueAborted);
    QSignalSpy succeeded(values.pumpNetworkIpConfig(), &communication::PumpValueBase::setSuccess);

    controller.subscribe();
    controller.getMacAddress();
    QTRY_COMPARE(Properties(controller), QStringLiteral("dhcp 192.168.1.57 255.255.255.0 192.168.1.1"));
    QTRY_COMPARE(controller.macAddress(), QStringLiteral("02:4f:52:56:00:2a"));

    QVERIFY(controller.setIpConfig(false, "10.0.0.5", "255.255.0.0", "10.0.0.1"));
    QTRY_COMPARE(Properties(controller), QStringLiteral("static 10.0.0.5 255.255.0.0 10.0.0.1"));
    QCOMPARE(succeeded.size(), 1);
    QCOMPARE(network().ipAddress, 0x0A000005U);

    // A mask that is not one run of ones: the pump refuses, and nothing shown changes.
    QVERIFY(controller.setIpConfig(false, "10.0.0.6", "255.0.255.0", "10.0.0.1"));
    QTRY_COMPARE(aborted.size(), 1);
    QCOMPARE(succeeded.size(), 1);
    QCOMPARE(network().ipAddress, 0x0A000005U);

    // A text refused here never reaches the pump.
    QVERIFY(!controller.setIpConfig(false, "10.0.0.07", "255.255.0.0", "10.0.0.1"));
    // There is no signal to wait for when nothing is sent, so the test allows time for a stray
    // message to arrive. The total stays at two: the one success and the one refusal above.
    QTest::qWait(300);
    QCOMPARE(network().ipAddress, 0x0A000005U);
    QCOMPARE(succeeded.size() + aborted.size(), 2);

    QVERIFY(controller.setIpConfig(true, QString(), QString(), QString()));
    // Waits for the pump's own report, so the pump has already stored the change when its settings
    // are read next.
    QTRY_VERIFY(controller.dhcpEnabled());
    QVERIFY(network().dhcp);
}

// The IP configuration and MAC of the pump that went are not shown as the next one's.
void TestPumpNetworkController::forgetPump()
{
    Fixture f;
    QSignalSpy known(&f.controller, &PumpNetworkController::knownChanged);
    QVERIFY(f.update("01" "c0a8000a" "ffff0000" "c0a800fe"));
    f.controller.getMacAddress();
    QVERIFY(Ack(*f.link.objects.networkObject(), bp::Get, 3, QByteArray::fromHex("00A0B1C2D3FF")));
    // A name is in known() only once its value was reported. Properties alone cannot show this,
    // because an unreported configuration reads the same as a reported static one of all zeros.
    QCOMPARE(f.controller.known().keys(),
             (QStringList{"dhcpEnabled", "gatewayAddress", "ipAddress", "macAddress", "subnetMask"}));
    // One change per report, not per name: the configuration brings four names at once and the MAC
    // address one. Forgetting then drops all five with a single further signal, hence three below.
    QCOMPARE(known.size(), 2);

    QSignalSpy ipConfig(&f.controller, &PumpNetworkController::ipConfigChanged);
    QSignalSpy mac(&f.controller, &PumpNetworkController::macAddressChanged);
    f.controller.forgetPump();
    QCOMPARE(ipConfig.size(), 1);
    QCOMPARE(mac.size(), 1);
    QCOMPARE(known.size(), 3);
    QVERIFY(f.controller.known().isEmpty());
    QCOMPARE(Properties(f.controller), QStringLiteral("static 0.0.0.0 0.0.0.0 0.0.0.0"));
    QCOMPARE(f.controller.macAddress(), QString());
}

void TestPumpNetworkController::setIpConfigOfAConfigurationNotKnown_data()
{
    QTest::addColumn<bool>("macReported");
    QTest::addColumn<bool>("forgotten");
    QTest::addColumn<bool>("dhcp");
    QTest::newRow("nothing reported, static") << false << false << false;
    // DHCP is refused as well, although it would send none of the typed addresses.
    QTest::newRow("nothing reported, DHCP") << false << false << true;
    QTest::newRow("only the MAC reported") << true << false << false;
    QTest::newRow("the configuration of a pump that went") << false << true << false;
}

// A typed address never goes out with a mask and gateway this pump has not reported.
void TestPumpNetworkController::setIpConfigOfAConfigurationNotKnown()
{
    QFETCH(bool, macReported);
    QFETCH(bool, forgotten);
    QFETCH(bool, dhcp);
    Fixture f;
    if (macReported) {
        f.controller.getMacAddress();
        QVERIFY(Ack(*f.link.objects.networkObject(), bp::Get, 3, QByteArray::fromHex("00A0B1C2D3FF")));
    }
    if (forgotten) {
        QVERIFY(f.update("00" "c0a8000a" "ffff0000" "c0a800fe"));
        f.controller.forgetPump();
    }
    // Discards the Get for the MAC address and the acknowledgement of the update, whichever the
    // row caused, so that what is taken later can only come from setIpConfig.
    f.link.engine.take();
    QSignalSpy finished(&f.controller, &PumpNetworkController::setFinished);
    LogCapture log;

    QVERIFY(!f.controller.setIpConfig(dhcp, "192.168.1.10", "255.255.255.0", "192.168.1.1"));
    QCOMPARE(f.link.engine.take(), QStringList());
    // The refusal is told twice: by the false return and by setFinished, which the test waits for
    // since it need not have come when the call returns.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0), (QVariantList{"ipConfig", QVariant::fromValue(SetOutcome::NotKnown)}));
    QCOMPARE(log.take(), QStringList{"INFO setIpConfig, the pump has not reported ipAddress, nothing sent"});
}


// The user's address Set (sent once) beside a settings load's (resent, with the flag that keeps
// the module from restarting), both out at once, answered in either order: the controller tells
// of its own Set only, by the request's id, and is busy exactly while its own Set may still be
// answered. Steps: "user" (Setup's Apply), "load", and "ack", "nak" or "timeout" of the last
// request of either; the events are what went on the wire and what the controller said.
void TestPumpNetworkController::ownSetBesideALoads_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    const QString user = SetIp("00" "0a000005" "ffff0000" "0a000001" "00");
    const QString load = SetIp("01" "00000000" "00000000" "00000000" "01");
    const auto row = [](const char* name, const QStringList& steps, const QStringList& events) {
        QTest::newRow(name) << steps << events;
    };
    // The load's Set goes out three times in all: two time-outs each bring a resend, the third
    // brings nothing. Neither the resends nor the giving up raises a controller event, and busy
    // ends only with the user's answer.
    row("the load's Set given up while the user's waits, then the user's answered: the user's told, Apply given back",
        {"load", "user", "timeout load", "timeout load", "timeout load", "ack user", "user"},
        {load, "busy", user, load, load, "setFinished Accepted", "free", "busy", user});
    row("the load's Set answered while the user's waits: not told, Apply held until the user's answer",
        {"load", "user", "ack load", "user", "ack user", "user"},
        {load, "busy", user, "refused", "setFinished Accepted", "free", "busy", user});
    row("the user's Set first, the load's refused before the user's is accepted",
        {"user", "load", "nak load", "ack user"},
        {"busy", user, load, "setFinished Accepted", "free"});
    // The time-out ends the user's wait with TimedOut but sends nothing again and does not free
    // the controller, so a second Apply is refused. The late answer comes as lateSetFinished, and
    // only then is it free.
    row("the user's Set unanswered, the load's answered meanwhile, then the user's late answer",
        {"user", "load", "timeout user", "ack load", "user", "ack user", "user"},
        {"busy", user, load, "setFinished TimedOut", "refused", "lateSetFinished Accepted", "free", "busy", user});
}

void TestPumpNetworkController::ownSetBesideALoads()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    Fixture f;
    QVERIFY(f.update("01" "00000000" "00000000" "00000000"));
    // A reference to the engine's own list: the signal handlers below append to the same list as
    // the sends, so the final comparison covers the order between the two. Clearing it removes the
    // update's acknowledgement.
    QStringList& seen = f.link.engine.events;
    seen.clear();
    const auto outcome = [](SetOutcome::Value value) { return SetOutcome::name(value); };
    QObject::connect(&f.controller, &PumpNetworkController::setFinished, [&](const QString& value, SetOutcome::Value o) {
        // A failed QCOMPARE returns from this lambda only, not from the test; the event is then
        // not appended either.
        QCOMPARE(value, QStringLiteral("ipConfig"));
        seen << QStringLiteral("setFinished ") + outcome(o);
    });
    QObject::connect(&f.controller, &PumpNetworkController::lateSetFinished,
                     [&](const QString&, SetOutcome::Value o) { seen << QStringLiteral("lateSetFinished ") + outcome(o); });
    QObject::connect(&f.controller, &PumpNetworkController::ipConfigBusyChanged,
                     [&] { seen << (f.controller.ipConfigBusy() ? "busy" : "free"); });

    // Each request's id as the engine gave it, so that an answer goes to the one it names.
    QMap<QString, std::uint8_t> ids;
    // Both Sets have the same object, attribute and operation, so they share this key and the
    // later id replaces the earlier. It must be read right after the step that sent, and kept
    // under the sender's name.
    const auto lastId = [] {
        return values::RecordingEngine::sentIds()[values::RecordingEngine::Key(6, 1, 4, bp::Set)];
    };
    auto& object = *f.link.objects.networkObject();
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        // Tells whether the step sent anything. A refused "user" step does not, so the id kept for
        // "user" still names the first Set, and a following "ack user" answers that one.
        const int sendsBefore = f.link.engine.sends;
        if (step == QLatin1String("user")) {
            if (!f.controller.setIpConfig(false, "10.0.0.5", "255.255.0.0", "10.0.0.1"))
                seen << "refused";
        } else if (step == QLatin1String("load")) {
            // Goes straight to the value, past the controller, as a Set the controller did not
            // make. The last argument shows as the closing 01 of the expected payload, where the
            // user's Set has 00.
            f.values.pumpNetworkIpConfig()->set(baltrin::protocol::IpConfig{true, 0, 0, 0}, true);
        } else {
            // An answer step must name a request already sent in this row; a misspelt or misplaced
            // step stops here with its text.
            QVERIFY2(ids.contains(words.at(1)), qPrintable(step));
            bp::ProtocolMessage reply =
                words.at(0) == QLatin1String("ack")   ? Reply(object, msg::AckStatus, msg::Success, bp::Set, 4)
                : words.at(0) == QLatin1String("nak") ? Reply(object, msg::NakStatus, msg::Failed, bp::Set, 4)
                                                      : Reply(object, msg::NakStatus, msg::RequestAckTimeout, bp::Set, 4);
            // The replies for the two requests are otherwise alike, so the id alone decides which
            // one is answered. A time-out is delivered the same way, as a refusal with its own
            // status.
            reply.id = ids.value(words.at(1));
            QVERIFY2(Deliver(object, reply), qPrintable(step));
        }
        // A request sent by this step, or resent after its time-out, is answered by its new id.
        if (f.link.engine.sends > sendsBefore)
            ids[words.last()] = lastId();
        // Lets queued calls run now, so that their events are listed under this step and not after
        // the next one.
        QCoreApplication::processEvents();
    }
    QCOMPARE(seen, events);
}

// Gives the tests a QCoreApplication without a GUI. The class has Q_OBJECT inside a .cpp, so the
// moc output has to be included after it, as below.
QTEST_GUILESS_MAIN(TestPumpNetworkController)

#include "tst_pumpnetworkcontroller.moc"
