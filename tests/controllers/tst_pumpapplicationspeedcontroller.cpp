#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

#include "../values/ValuesTestSupport.h"
#include "QmlCall.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/PumpApplicationSpeedController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSettingsController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"

using namespace values;
using communication::PumpApplicationSpeedController;
using communication::SetOutcome;
using Direction = communication::PumpApplicationSpeedController::MotorDirection;

namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

QByteArray Le(std::int32_t value)
{
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QString Send(int attribute, int operation, const QByteArray& payload = {})
{
    return QStringLiteral("send 2/1 att=%1 op=%2 [%3]").arg(attribute).arg(operation).arg(Hex(payload));
}

QString SetSpeed(std::int32_t speed)
{
    return Send(3, bp::Set, Le(speed));
}

QString Shown(const PumpApplicationSpeedController& c)
{
    return QStringLiteral("%1 %2 max %3 override %4 enable %5")
        .arg(c.motorDirection() == PumpApplicationSpeedController::Anticlockwise ? "acw" : "cw")
        .arg(c.pumpApplicationSpeedDrpm())
        .arg(c.pumpMaxApplicationSpeedDrpm())
        .arg(c.applicationOverrideActive())
        .arg(c.pumpApplicationSpeedEnable());
}

QString Update(std::int32_t speed)
{
    return QStringLiteral("update 3 %1").arg(QString::fromLatin1(Le(speed).toHex()));
}

QString Get(std::int32_t speed)
{
    return QStringLiteral("get 3 %1").arg(QString::fromLatin1(Le(speed).toHex()));
}

// The controller over the real values and objects, on a link that records; the
// controller's signals are noted among the sends, so the events show the order.
struct Fixture {
    Fixture()
        : values(&link)
        , controller(&link, &values, nullptr)
    {
        QStringList& events = link.engine.events;
        const auto note = [this, &events](void (PumpApplicationSpeedController::*signal)(), const char* name) {
            QObject::connect(&controller, signal, [&events, name] { events << QLatin1String(name); });
        };
        note(&PumpApplicationSpeedController::pumpApplicationSpeedDrpmChanged, "speedChanged");
        note(&PumpApplicationSpeedController::pumpMaxApplicationSpeedDrpmChanged, "maxChanged");
        note(&PumpApplicationSpeedController::applicationOverrideActiveChanged, "overrideChanged");
        note(&PumpApplicationSpeedController::pumpApplicationSpeedEnableChanged, "enableChanged");
        note(&PumpApplicationSpeedController::motorDirectionChanged, "directionChanged");
    }

    auto& pump() { return *link.objects.pumpObject(); }

    // "update A HEX" is a subscription update of attribute A, "get A HEX" a Get answer.
    void pumpSends(const QString& step)
    {
        const QStringList parts = step.split(QLatin1Char(' '));
        const auto attribute = std::uint8_t(parts[1].toInt());
        const QByteArray payload = QByteArray::fromHex(parts[2].toLatin1());
        if (parts[0] == QLatin1String("update"))
            QVERIFY(Deliver(pump(), Reply(pump(), msg::Request, msg::Success, bp::Update, attribute, payload)));
        else
            QVERIFY(Ack(pump(), bp::Get, attribute, payload));
    }

    // Reports a speed and forgets what that caused.
    void reportSpeed(std::int32_t speed)
    {
        pumpSends(Update(speed));
        link.engine.take();
    }

    // Reports the largest maximum, so that every speed may be sent.
    void reportMax()
    {
        pumpSends(QStringLiteral("get 6 ffff0000"));
        link.engine.take();
    }

    // Every Set the controller sent since the last take, and every outcome it reported by
    // its key ("motorDirection NotKnown").
    QStringList outcomes()
    {
        const QMetaEnum keys = QMetaEnum::fromType<SetOutcome::Value>();
        QStringList list;
        for (const QList<QVariant>& args : std::as_const(finished)) {
            list << args.at(0).toString() + QLatin1Char(' ')
                        + QLatin1String(keys.valueToKey(args.at(1).value<SetOutcome::Value>()));
        }
        finished.clear();
        return list;
    }

    FakeLink link;
    communication::PumpValues values;
    PumpApplicationSpeedController controller;
    QSignalSpy finished{&controller, &PumpApplicationSpeedController::setFinished};
};

} // namespace

class TestPumpApplicationSpeedController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void pumpReports_data();
    void pumpReports();
    void requests_data();
    void requests();
    void setSpeed_data();
    void setSpeed();
    void speedsFromQml_data();
    void speedsFromQml();
    void setsChangeNothingUntilThePumpAnswers_data();
    void setsChangeNothingUntilThePumpAnswers();
    void motorDirection();
    void directionCarriesTheSpeedLastSent();
    void nextPumpStartsFromItsOwnReports();
    void forgetPumpForgetsEverything();
    void setOutcomes_data();
    void setOutcomes();
    void notReportedIsNeverSent_data();
    void notReportedIsNeverSent();
    void connectionEndsFromTheSession();
    void overSimulatedPump();
};

void TestPumpApplicationSpeedController::pumpReports_data()
{
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("shown");

    const auto row = [](const char* name, const QStringList& reports, const QStringList& events, const char* shown) {
        QTest::newRow(name) << reports << events << QString::fromLatin1(shown);
    };
    // The pump gets its acknowledgement of an update after the signals.
    const QString acked3 = Send(3, bp::Update);
    const QString acked5 = Send(5, bp::Update);
    const QString acked6 = Send(6, bp::Update);

    row("-1500: anticlockwise, then the magnitude", {Update(-1500)}, {"directionChanged", "speedChanged", acked3},
        "acw 1500 max 0 override 0 enable 0");
    row("then 1500: only the direction changes back", {Update(-1500), Update(1500)},
        {"directionChanged", "speedChanged", acked3, "directionChanged", acked3}, "cw 1500 max 0 override 0 enable 0");
    row("0 keeps the direction", {Update(-1500), Update(0)},
        {"directionChanged", "speedChanged", acked3, "speedChanged", acked3}, "acw 0 max 0 override 0 enable 0");
    row("the same speed again: no signal", {Get(700), Update(700)}, {"speedChanged", acked3},
        "cw 700 max 0 override 0 enable 0");
    row("0 at rest: nothing", {Get(0)}, {}, "cw 0 max 0 override 0 enable 0");
    row("the largest shown", {Get(65535)}, {"speedChanged"}, "cw 65535 max 0 override 0 enable 0");
    // A speed too large to show is held at the largest, never wrapped to a small one.
    row("65536 is not 0", {Get(65536)}, {"speedChanged"}, "cw 65535 max 0 override 0 enable 0");
    row("65537 is not 1", {Get(-65537)}, {"directionChanged", "speedChanged"}, "acw 65535 max 0 override 0 enable 0");
    row("the lowest int32", {Update(kLowest)}, {"directionChanged", "speedChanged", acked3},
        "acw 65535 max 0 override 0 enable 0");
    row("the highest int32", {Get(kHighest)}, {"speedChanged"}, "cw 65535 max 0 override 0 enable 0");
    row("too large after the largest: no signal", {Get(65535), Get(70000)}, {"speedChanged"},
        "cw 65535 max 0 override 0 enable 0");

    row("maximum: every report notifies", {"update 6 a00f0000", "get 6 a00f0000"},
        {"maxChanged", acked6, "maxChanged"}, "cw 0 max 4000 override 0 enable 0");
    row("maximum beyond 16 bits is held at the largest", {"get 6 00000100"}, {"maxChanged"},
        "cw 0 max 65535 override 0 enable 0");
    row("maximum beyond int32 too", {"update 6 ffffffff"}, {"maxChanged", acked6},
        "cw 0 max 65535 override 0 enable 0");
    row("override: only a change notifies", {"update 5 00", "update 5 01", "get 5 01", "update 5 01"},
        {acked5, "overrideChanged", acked5, acked5}, "cw 0 max 0 override 1 enable 0");
    row("override: on and off again", {"get 5 01", "update 5 00", "get 5 00"}, {"overrideChanged", "overrideChanged", acked5},
        "cw 0 max 0 override 0 enable 0");
    row("enable: only a change notifies", {"get 4 00", "get 4 01", "get 4 01", "get 4 00"},
        {"enableChanged", "enableChanged"}, "cw 0 max 0 override 0 enable 0");
}

void TestPumpApplicationSpeedController::pumpReports()
{
    QFETCH(QStringList, reports);
    QFETCH(QStringList, events);
    QFETCH(QString, shown);
    Fixture f;

    for (const QString& report : reports)
        f.pumpSends(report);
    QCOMPARE(f.link.engine.take(), events);
    QCOMPARE(Shown(f.controller), shown);
}

void TestPumpApplicationSpeedController::requests_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("flag"); // the bool argument, or -1 for none
    QTest::addColumn<QStringList>("sends");

    const QByteArray sub100 = QByteArray::fromHex("640001");
    const QByteArray sub1000 = QByteArray::fromHex("e80301");
    QTest::newRow("subscribe: override, maximum, speed, and the speed read")
        << "subscribe" << -1
        << QStringList{Send(5, bp::Sub, sub100), Send(6, bp::Sub, sub1000), Send(3, bp::Sub, sub1000),
                       Send(3, bp::Get)};
    QTest::newRow("unsubscribe, the same order")
        << "unsubscribe" << -1 << QStringList{Send(5, bp::Unsub), Send(6, bp::Unsub), Send(3, bp::Unsub)};
    QTest::newRow("speed") << "getApplicationSpeed" << -1 << QStringList{Send(3, bp::Get)};
    QTest::newRow("enable") << "getApplicationSpeedEnable" << -1 << QStringList{Send(4, bp::Get)};
    QTest::newRow("override") << "getApplicationOverrideActive" << -1 << QStringList{Send(5, bp::Get)};
    QTest::newRow("maximum") << "getMaxApplicationSpeed" << -1 << QStringList{Send(6, bp::Get)};
    QTest::newRow("enable on") << "setApplicationSpeedEnable" << 1 << QStringList{Send(4, bp::Set, "\x01")};
    QTest::newRow("enable off") << "setApplicationSpeedEnable" << 0
                                << QStringList{Send(4, bp::Set, QByteArray(1, '\0'))};
    QTest::newRow("override on") << "setApplicationOverrideActive" << 1 << QStringList{Send(5, bp::Set, "\x01")};
    QTest::newRow("override off") << "setApplicationOverrideActive" << 0
                                  << QStringList{Send(5, bp::Set, QByteArray(1, '\0'))};
}

// By name, as QML calls them.
void TestPumpApplicationSpeedController::requests()
{
    QFETCH(QString, slot);
    QFETCH(int, flag);
    QFETCH(QStringList, sends);
    Fixture f;
    f.pumpSends("get 4 00");
    f.pumpSends("get 5 00");
    f.link.engine.take();

    if (flag < 0)
        QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot)));
    else
        QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot), Q_ARG(bool, flag != 0)));
    QCOMPARE(f.link.engine.take(), sends);
}

void TestPumpApplicationSpeedController::setSpeed_data()
{
    QTest::addColumn<int>("reported"); // sets the direction by its sign
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("send");

    QTest::newRow("clockwise") << 1 << 800 << SetSpeed(800);
    QTest::newRow("anticlockwise: negated") << -1 << 800 << SetSpeed(-800);
    QTest::newRow("the largest anticlockwise") << -1 << 65535 << SetSpeed(-65535);
    QTest::newRow("zero anticlockwise") << -1 << 0 << SetSpeed(0);
}

void TestPumpApplicationSpeedController::setSpeed()
{
    QFETCH(int, reported);
    QFETCH(int, speed);
    QFETCH(QString, send);
    Fixture f;
    f.reportMax();
    f.reportSpeed(reported);
    const QString before = Shown(f.controller);

    QVERIFY(QMetaObject::invokeMethod(&f.controller, "setApplicationSpeedDrpm", Q_ARG(double, speed)));
    QCOMPARE(f.link.engine.take(), QStringList{send});
    QCOMPARE(Shown(f.controller), before);
}

void TestPumpApplicationSpeedController::speedsFromQml_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("sends");

    QTest::newRow("800") << "800" << QStringList{SetSpeed(-800)};
    QTest::newRow("0") << "0" << QStringList{SetSpeed(0)};
    QTest::newRow("the largest") << "65535" << QStringList{SetSpeed(-65535)};
    // Each of these once reached the pump as another speed.
    for (const char* refused : {"-10", "65536", "70000", "NaN", "Infinity", "-Infinity", "1500.5", "4294967296"})
        QTest::newRow(refused) << refused << QStringList{};
}

// As QML passes them: a number that is no speed of the field is refused, not wrapped.
void TestPumpApplicationSpeedController::speedsFromQml()
{
    QFETCH(QString, argument);
    QFETCH(QStringList, sends);
    Fixture f;
    f.reportMax();
    f.reportSpeed(-1);
    LogCapture log;
    QmlCall qml(&f.controller);

    QCOMPARE(qml(QStringLiteral("setApplicationSpeedDrpm(%1)").arg(argument)), QString());
    QCOMPARE(f.link.engine.take(), sends);
    if (sends.isEmpty())
        QCOMPARE(log.take(), QStringList{QStringLiteral("INFO setApplicationSpeedDrpm, %1 is not a whole number from 0 to "
                                                        "65535, nothing sent")
                                             .arg(argument == "NaN" ? "nan" : argument == "Infinity" ? "inf"
                                                  : argument == "-Infinity"                     ? "-inf"
                                                                                                : argument)});
}

void TestPumpApplicationSpeedController::setsChangeNothingUntilThePumpAnswers_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("sends"); // the Set, then the read-back after the pump's acceptance
    QTest::addColumn<QString>("answer");     // the read-back's answer
    QTest::addColumn<QStringList>("notified");
    QTest::addColumn<QString>("shown");

    QTest::newRow("speed, anticlockwise") << "setApplicationSpeedDrpm" << QStringList{SetSpeed(-900), Send(3, bp::Get)}
                                          << Get(-900) << QStringList{"speedChanged"}
                                          << "acw 900 max 65535 override 0 enable 0";
    QTest::newRow("enable") << "setApplicationSpeedEnable" << QStringList{Send(4, bp::Set, "\x01"), Send(4, bp::Get)}
                            << "get 4 01" << QStringList{"enableChanged"} << "acw 1 max 65535 override 0 enable 1";
    QTest::newRow("override") << "setApplicationOverrideActive"
                              << QStringList{Send(5, bp::Set, "\x01"), Send(5, bp::Get)} << "get 5 01"
                              << QStringList{"overrideChanged"} << "acw 1 max 65535 override 1 enable 0";
}

// A Set is sent and shows nothing; neither does the pump's acceptance. Only the
// answer to the read-back changes what is shown.
void TestPumpApplicationSpeedController::setsChangeNothingUntilThePumpAnswers()
{
    QFETCH(QString, slot);
    QFETCH(QStringList, sends);
    QFETCH(QString, answer);
    QFETCH(QStringList, notified);
    QFETCH(QString, shown);
    Fixture f;
    f.reportMax();
    f.pumpSends("get 4 00");
    f.pumpSends("get 5 00");
    f.reportSpeed(-1);
    const QString before = Shown(f.controller);
    const int attribute = answer.section(QLatin1Char(' '), 1, 1).toInt();

    if (slot == QLatin1String("setApplicationSpeedDrpm"))
        f.controller.setApplicationSpeedDrpm(900);
    else
        QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot), Q_ARG(bool, true)));
    QCOMPARE(Shown(f.controller), before);
    QVERIFY(Ack(f.pump(), bp::Set, std::uint8_t(attribute)));
    QCOMPARE(Shown(f.controller), before);
    QCOMPARE(f.link.engine.take(), sends);

    f.pumpSends(answer);
    QCOMPARE(f.link.engine.take(), notified);
    QCOMPARE(Shown(f.controller), shown);

    // A refused Set is read back too, and the answer shows the pump's unchanged value.
    if (slot == QLatin1String("setApplicationSpeedDrpm"))
        f.controller.setApplicationSpeedDrpm(5000);
    else
        QVERIFY(QMetaObject::invokeMethod(&f.controller, qPrintable(slot), Q_ARG(bool, false)));
    QVERIFY(Refuse(f.pump(), bp::Set, std::uint8_t(attribute), msg::InvalidMessageData));
    f.pumpSends(answer);
    QCOMPARE(Shown(f.controller), shown);
}

// The one property QML writes: shown at once, then the speed the pump reported on this
// connection goes out with it.
void TestPumpApplicationSpeedController::motorDirection()
{
    Fixture f;
    LogCapture log;

    // Before any report nothing but a Get: a pump running under the override would be stopped.
    QVERIFY(f.controller.setProperty("motorDirection",
                                     QVariant::fromValue(PumpApplicationSpeedController::Anticlockwise)));
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", Send(3, bp::Get)}));
    // The answer: the direction stays as written, and the speed goes out signed by it.
    f.pumpSends(Get(1200));
    QCOMPARE(f.link.engine.take(), (QStringList{"speedChanged", SetSpeed(-1200)}));
    QCOMPARE(Shown(f.controller), QStringLiteral("acw 1200 max 0 override 0 enable 0"));

    f.controller.setMotorDirection(PumpApplicationSpeedController::Clockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", SetSpeed(1200)}));

    // The same direction again, or a value that names none: nothing.
    f.controller.setMotorDirection(PumpApplicationSpeedController::Clockwise);
    f.controller.setMotorDirection(Direction(7));
    QCOMPARE(f.link.engine.take(), QStringList{});
    QCOMPARE(log.take(), QStringList{"INFO setMotorDirection, 7 is no direction, ignored"});

    // After a loss of connection the previous pump's speed is not sent to the next one, nor
    // shown for it.
    f.controller.forgetPump();
    f.link.engine.take();
    f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", Send(3, bp::Get)}));
    // A pump that runs that way already gets nothing.
    f.pumpSends(Get(-700));
    QCOMPARE(f.link.engine.take(), QStringList{"speedChanged"});
    QCOMPARE(Shown(f.controller), QStringLiteral("acw 700 max 0 override 0 enable 0"));

    // A speed asked for and never reported: nothing is sent later, and the next report
    // shows the pump's own direction again.
    // The next pump starts clockwise at 0 until it reports.
    f.controller.forgetPump();
    f.link.engine.take();
    QCOMPARE(Shown(f.controller), QStringLiteral("cw 0 max 0 override 0 enable 0"));
    f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    for (int i = 0; i < 3; ++i)
        QVERIFY(TimeOut(f.pump(), bp::Get, 3));
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", Send(3, bp::Get), Send(3, bp::Get), Send(3, bp::Get)}));
    QCOMPARE(log.take().filter("setMotorDirection"),
             QStringList{"INFO setMotorDirection, the pump did not report its speed, nothing sent"});
    f.pumpSends(Get(300));
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", "speedChanged"}));

    // A speed given while the direction waits for a pump that has not reported its speed is
    // not sent: the pump may be running the other way at a speed nobody chose.
    f.controller.forgetPump();
    f.link.engine.take();
    f.reportMax();
    f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    f.controller.setApplicationSpeedDrpm(500);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", Send(3, bp::Get)}));
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.outcomes(), QStringList{"pumpApplicationSpeedDrpm NotKnown"});
    // Once it has, a speed given settles the direction: an answer from before that Set leaves
    // the direction given; once the pump has answered the Set, its report leads again.
    f.pumpSends(Get(300));
    QCOMPARE(f.link.engine.take(), (QStringList{"speedChanged", SetSpeed(-300)}));
    f.controller.setApplicationSpeedDrpm(500);
    QCOMPARE(f.link.engine.take(), QStringList{SetSpeed(-500)});
    f.pumpSends(Get(300));
    QCOMPARE(f.link.engine.take(), QStringList{});
    QVERIFY(Ack(f.pump(), bp::Set, 3));
    QVERIFY(Ack(f.pump(), bp::Set, 3));
    f.pumpSends(Get(300));
    QCOMPARE(f.link.engine.take(), (QStringList{Send(3, bp::Get), Send(3, bp::Get), "directionChanged"}));

    // A reported speed too large for the field is not sent as another one.
    f.reportSpeed(kLowest);
    f.outcomes();
    f.controller.setMotorDirection(PumpApplicationSpeedController::Clockwise);
    QCOMPARE(f.link.engine.take(), QStringList{"directionChanged"});
    QCOMPARE(log.take().filter("setMotorDirection"),
             QStringList{"INFO setMotorDirection, reported speed 2147483648 out of range, nothing sent"});
    // As every Set not sent, it ends once the call has returned.
    QCOMPARE(f.outcomes(), QStringList{});
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.outcomes(), QStringList{"motorDirection NotKnown"});
}

// A direction changed right after a speed was given goes with that speed, not with an
// older one the pump reported before it took the new one.
void TestPumpApplicationSpeedController::directionCarriesTheSpeedLastSent()
{
    Fixture f;
    f.reportMax();
    f.reportSpeed(500);

    f.controller.setApplicationSpeedDrpm(2000);
    f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{SetSpeed(2000), "directionChanged", SetSpeed(-2000)}));
    // A report sent before the pump took the Sets does not bring the old speed back.
    f.pumpSends(Update(500));
    f.link.engine.take();
    f.controller.setMotorDirection(PumpApplicationSpeedController::Clockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", SetSpeed(2000)}));

    // Once reported back, the pump's reports lead again.
    f.reportSpeed(2000);
    f.reportSpeed(-700);
    f.controller.setMotorDirection(PumpApplicationSpeedController::Clockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", SetSpeed(700)}));
    f.reportSpeed(700);

    // A refused speed was never the pump's: the direction goes with the reported one.
    f.controller.setApplicationSpeedDrpm(5000);
    QVERIFY(Refuse(f.pump(), bp::Set, 3, msg::InvalidMessageData));
    f.link.engine.take();
    f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", SetSpeed(-700)}));

    // A speed sent to a pump since gone is not sent to the next one.
    f.reportSpeed(-700);
    f.controller.setApplicationSpeedDrpm(900);
    f.controller.forgetPump();
    f.link.engine.take();
    f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(f.link.engine.take(), (QStringList{"directionChanged", Send(3, bp::Get)}));
}

// Nothing of the pump that went is shown or sent for the next: its direction and maximum
// come from its own reports, and a speed Set it never answered does not hold the direction.
void TestPumpApplicationSpeedController::nextPumpStartsFromItsOwnReports()
{
    Fixture f;
    f.pumpSends(Update(-2500));
    QVERIFY(Ack(f.pump(), bp::Get, 6, Le(3000)));
    f.link.engine.take();
    QCOMPARE(Shown(f.controller), QStringLiteral("acw 2500 max 3000 override 0 enable 0"));

    f.controller.forgetPump();
    QCOMPARE(Shown(f.controller), QStringLiteral("cw 0 max 0 override 0 enable 0"));
    // The next pump at rest; a speed typed goes out clockwise.
    f.pumpSends(Update(0));
    QVERIFY(Ack(f.pump(), bp::Get, 6, Le(3000)));
    f.controller.setApplicationSpeedDrpm(200);
    QCOMPARE(f.link.engine.take().filter(QStringLiteral("op=%1 ").arg(bp::Set)), QStringList{SetSpeed(200)});

    // A Set sent three times unanswered is given up: it is done with, and the pump's own
    // change of direction after a later Set shows.
    for (int i = 0; i < 3; ++i)
        QVERIFY(TimeOut(f.pump(), bp::Set, 3));
    f.controller.setApplicationSpeedDrpm(1500);
    QVERIFY(Ack(f.pump(), bp::Set, 3));
    f.link.engine.take();
    f.pumpSends(Update(-2500));
    QCOMPARE(Shown(f.controller), QStringLiteral("acw 2500 max 3000 override 0 enable 0"));
}

// Everything of the pump that went goes back to its start at once, with every change signal:
// its override, run switch, direction, speed and maximum, what is known, and what was sent.
void TestPumpApplicationSpeedController::forgetPumpForgetsEverything()
{
    Fixture f;
    QSignalSpy known(&f.controller, &PumpApplicationSpeedController::knownChanged);
    for (const char* report : {"get 5 01", "get 4 01", "get 6 b80b0000"})
        f.pumpSends(QLatin1String(report));
    f.pumpSends(Update(-1500));
    f.controller.setApplicationSpeedDrpm(2000);
    f.link.engine.take();
    QCOMPARE(Shown(f.controller), QStringLiteral("acw 1500 max 3000 override 1 enable 1"));
    QCOMPARE(f.controller.known().keys(),
             (QStringList{"applicationOverrideActive", "motorDirection", "pumpApplicationSpeedDrpm",
                          "pumpApplicationSpeedEnable", "pumpMaxApplicationSpeedDrpm"}));
    known.clear();

    f.controller.forgetPump();
    QCOMPARE(f.link.engine.take(), (QStringList{"speedChanged", "maxChanged", "overrideChanged", "enableChanged",
                                                "directionChanged"}));
    QCOMPARE(known.size(), 1);
    QCOMPARE(f.controller.known(), QVariantMap());
    QCOMPARE(Shown(f.controller), QStringLiteral("cw 0 max 0 override 0 enable 0"));

    // The Set sent to the pump that went ends unnamed; nothing of it reaches the next pump.
    for (int i = 0; i < 3; ++i)
        QVERIFY(TimeOut(f.pump(), bp::Set, 3));
    QCOMPARE(f.outcomes(), QStringList{});
    f.link.engine.take(); // the value's own resends (the link ends them with the connection)
    f.controller.setApplicationSpeedEnable(true);
    f.controller.setApplicationOverrideActive(false);
    f.controller.setApplicationSpeedDrpm(100);
    QCOMPARE(f.link.engine.take().filter(QStringLiteral("op=%1 ").arg(bp::Set)), QStringList{});
    QTRY_COMPARE(f.finished.size(), 3);
    QCOMPARE(f.outcomes(), (QStringList{"pumpApplicationSpeedEnable NotKnown", "applicationOverrideActive NotKnown",
                                        "pumpApplicationSpeedDrpm NotKnown"}));

    // Forgetting again emits the signals again, but knownChanged only when something was known.
    f.controller.forgetPump();
    QCOMPARE(f.link.engine.take().size(), 5);
    QCOMPARE(known.size(), 1);
}

void TestPumpApplicationSpeedController::setOutcomes_data()
{
    QTest::addColumn<QString>("set");   // what the page does
    QTest::addColumn<QString>("pump");  // ack, nak or silent
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("timeouts");  // sends the value gives up after
    QTest::addColumn<QString>("outcome");

    const struct {
        const char* set;
        int attribute;
        int timeouts;
        const char* value;
    } sets[] = {
        {"override", 5, 1, "applicationOverrideActive"}, // never resent: its first time-out ends it
        {"enable", 4, 3, "pumpApplicationSpeedEnable"},
        {"speed", 3, 3, "pumpApplicationSpeedDrpm"},
        {"direction", 3, 3, "motorDirection"},
    };
    for (const auto& set : sets) {
        const auto row = [&set](const char* pump, const char* outcome) {
            QTest::addRow("%s %s", set.set, pump) << set.set << pump << set.attribute << set.timeouts
                                                  << QStringLiteral("%1 %2").arg(QLatin1String(set.value),
                                                                                 QLatin1String(outcome));
        };
        row("ack", "Accepted");
        row("nak", "Refused");
        row("silent", "TimedOut");
    }
}

// Each Set of the override page ends in one outcome named by what it was sent for; a speed
// Set sent for the direction is the direction's, not the speed box's.
void TestPumpApplicationSpeedController::setOutcomes()
{
    QFETCH(QString, set);
    QFETCH(QString, pump);
    QFETCH(int, attribute);
    QFETCH(int, timeouts);
    QFETCH(QString, outcome);
    Fixture f;
    f.reportMax();
    for (const char* report : {"get 4 00", "get 5 00"})
        f.pumpSends(QLatin1String(report));
    f.reportSpeed(700);

    if (set == QLatin1String("override"))
        f.controller.setApplicationOverrideActive(true);
    else if (set == QLatin1String("enable"))
        f.controller.setApplicationSpeedEnable(true);
    else if (set == QLatin1String("speed"))
        f.controller.setApplicationSpeedDrpm(900);
    else
        f.controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(f.link.engine.take().filter(QStringLiteral("op=%1 ").arg(bp::Set)).size(), 1);
    QCOMPARE(f.outcomes(), QStringList{});

    if (pump == QLatin1String("ack"))
        QVERIFY(Ack(f.pump(), bp::Set, std::uint8_t(attribute)));
    else if (pump == QLatin1String("nak"))
        QVERIFY(Refuse(f.pump(), bp::Set, std::uint8_t(attribute), msg::InvalidMessageData));
    else
        for (int i = 0; i < timeouts; ++i)
            QVERIFY(TimeOut(f.pump(), bp::Set, std::uint8_t(attribute)));
    QCOMPARE(f.outcomes(), QStringList{outcome});
    // A direction the pump did not take is not shown: the switch shows the pump's again.
    if (set == QLatin1String("direction"))
        QCOMPARE(f.controller.motorDirection(), pump == QLatin1String("ack") ? PumpApplicationSpeedController::Anticlockwise
                                                                              : PumpApplicationSpeedController::Clockwise);
    // Another attribute's time-out ends nothing more.
    QVERIFY(TimeOut(f.pump(), bp::Set, 9));
    QCOMPARE(f.outcomes(), QStringList{});
}

void TestPumpApplicationSpeedController::notReportedIsNeverSent_data()
{
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("outcome");

    const QStringList all{"get 4 00", "get 5 00", "get 6 ffff0000", "get 3 bc020000"};
    const auto without = [&all](int attribute) {
        QStringList reports = all;
        reports.removeIf([attribute](const QString& r) { return r.startsWith(QStringLiteral("get %1 ").arg(attribute)); });
        return reports;
    };
    QTest::newRow("run: enable not reported") << without(4) << "enable" << "pumpApplicationSpeedEnable NotKnown";
    QTest::newRow("override not reported") << without(5) << "override" << "applicationOverrideActive NotKnown";
    QTest::newRow("speed: maximum not reported") << without(6) << "speed" << "pumpMaxApplicationSpeedDrpm NotKnown";
    QTest::newRow("speed: speed not reported") << without(3) << "speed" << "pumpApplicationSpeedDrpm NotKnown";
    QTest::newRow("everything reported: sent") << all << "enable" << "";
}

// A Set that would carry a value this pump has not reported sends nothing, logs, and ends once
// the call has returned.
void TestPumpApplicationSpeedController::notReportedIsNeverSent()
{
    QFETCH(QStringList, reports);
    QFETCH(QString, set);
    QFETCH(QString, outcome);
    Fixture f;
    for (const QString& report : reports)
        f.pumpSends(report);
    f.link.engine.take();
    LogCapture log;

    if (set == QLatin1String("override"))
        f.controller.setApplicationOverrideActive(true);
    else if (set == QLatin1String("enable"))
        f.controller.setApplicationSpeedEnable(true);
    else
        f.controller.setApplicationSpeedDrpm(900);

    const QStringList sets = f.link.engine.take().filter(QStringLiteral("op=%1 ").arg(bp::Set));
    QCOMPARE(sets.size(), outcome.isEmpty() ? 1 : 0);
    QCoreApplication::processEvents();
    QCOMPARE(f.outcomes(), outcome.isEmpty() ? QStringList{} : QStringList{outcome});
    QCOMPARE(log.take().filter(QStringLiteral("has not reported")).size(), outcome.isEmpty() ? 0 : 1);
}

// The registry tells the controllers that keep something of a connection when it ends.
void TestPumpApplicationSpeedController::connectionEndsFromTheSession()
{
    FakeLink link;
    communication::PumpValues values(&link);
    auto registry = std::make_unique<communication::ControllerRegistry>(&link, &values, QCoreApplication::instance());
    auto* speed = registry->findChild<PumpApplicationSpeedController*>(QString(), Qt::FindDirectChildrenOnly);
    auto* settings = registry->findChild<communication::PumpSettingsController*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(speed != nullptr && settings != nullptr);
    communication::PumpSession* session = registry->sessionController()->session();
    auto& pump = *link.objects.pumpObject();

    emit session->pumpConnectionChanged(true);
    QVERIFY(Deliver(pump, Reply(pump, msg::Request, msg::Success, bp::Update, 3, Le(1200))));
    settings->setPumpHead(QStringLiteral("HA1"));
    link.engine.take();
    emit session->pumpConnectionChanged(false);

    speed->setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(link.engine.take(), QStringList{Send(3, bp::Get)});
    // The pumphead Set went with the connection: a later one made elsewhere resets nothing.
    values.pumpHead()->set(QStringLiteral("HA2"));
    QVERIFY(Ack(*link.objects.oemDeviceObject(), bp::Set, 3));
    QTest::qWait(int(communication::PumpSettingsController::kResetDelayMs) * 3 / 2);
    QCOMPARE(link.engine.take().filter(QStringLiteral("op=%1 ").arg(bp::Reset)), QStringList{});
}

// The override page's road against the simulated pump, over a real link.
void TestPumpApplicationSpeedController::overSimulatedPump()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    const sim::Address speed = sim::PumpSim::pump(sim::PumpSim::kApplicationSpeed);

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpApplicationSpeedController controller(&link, &values, nullptr);
    QSignalSpy refused(values.pumpApplicationSpeed(), &communication::PumpValueBase::setValueAborted);

    controller.subscribe();
    controller.getApplicationSpeedEnable();
    QTRY_COMPARE(controller.pumpMaxApplicationSpeedDrpm(), quint16(sim::PumpSim::kMaxApplicationSpeedDrpm));
    QTRY_COMPARE(controller.known().size(), 5);

    controller.setApplicationOverrideActive(true);
    controller.setApplicationSpeedEnable(true);
    QTRY_VERIFY(controller.applicationOverrideActive());
    QTRY_VERIFY(controller.pumpApplicationSpeedEnable());

    controller.setMotorDirection(PumpApplicationSpeedController::Anticlockwise);
    controller.setApplicationSpeedDrpm(1500);
    QTRY_COMPARE(controller.pumpApplicationSpeedDrpm(), quint16(1500));
    QCOMPARE(controller.motorDirection(), PumpApplicationSpeedController::Anticlockwise);
    QCOMPARE(pump.device().store().value(speed), Le(-1500));

    // Beyond the pump's maximum: refused, and the speed shown stays the pump's.
    controller.setApplicationSpeedDrpm(5000);
    QTRY_COMPARE(refused.size(), 1);
    QTest::qWait(100);
    QCOMPARE(controller.pumpApplicationSpeedDrpm(), quint16(1500));
    QCOMPARE(pump.device().store().value(speed), Le(-1500));

    // The pump's own change of sign reaches the direction.
    QVERIFY(pump.device().store().set(speed, Le(600)));
    QTRY_COMPARE(controller.motorDirection(), PumpApplicationSpeedController::Clockwise);
    QCOMPARE(controller.pumpApplicationSpeedDrpm(), quint16(600));
}

QTEST_GUILESS_MAIN(TestPumpApplicationSpeedController)

#include "tst_pumpapplicationspeedcontroller.moc"
