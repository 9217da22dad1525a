// Every value a page sends with Apply reports how its Set ended, through the controller the
// page calls: accepted, refused by the pump, or unanswered after the resends. One table over
// the values, each with the three answers. A settings load sends the same values past the
// controllers: the end of its Sets is its own result, never a page's.
//
// A page's own Set and a load's Set of the same value out together, answered in time in
// either order or given up while the other waits: the controller follows its own by its
// request, so it tells its own end only, and each Set is resent as it went out.
//
// A page about to be edited has its controller read the values again (readAgain): each one
// is in the controller's `reading` until the pump answers it, refuses it (readRefused), the
// read is given up (readLost; either way the value keeps the last answer) or the pump goes.
// One table over every value read again.

#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

#include "../values/ValuesTestSupport.h"
#include "Bytes.h"
#include "Controller/PumpAnalogFilterController.h"
#include "Controller/PumpApplicationSpeedController.h"
#include "Controller/PumpNetworkController.h"
#include "Controller/PumpSettingsController.h"
#include "Controller/PumpSpeedRangeController.h"
#include "Core/Communication/MetaTypes.h"
#include "Model/PumpValues/PumpValueBase.h"
#include "Model/PumpValues/PumpValues.h"
#include "Model/SpeedResolution/SpeedResolution.h"

using namespace values;
using communication::SetOutcome;
using communication::objects::ProtocolObjects;

namespace {

// The Sets a page's controller reported ended, in order: value and outcome.
using Ended = QList<std::pair<QString, SetOutcome::Value>>;

// The ways the pump ends a Set it was sent.
constexpr SetOutcome::Value kAnswered[] = {SetOutcome::Accepted, SetOutcome::Refused, SetOutcome::TimedOut};

const char* Key(SetOutcome::Value outcome)
{
    return QMetaEnum::fromType<SetOutcome::Value>().valueToKey(outcome);
}

struct Fixture {
    Fixture()
        : values(&link)
        , current(&values)
        , voltage(&values)
        , settings(&values, nullptr)
        , network(&link, &values, nullptr)
        , ranges(&link, &values, &current, &voltage, &frequency, nullptr)
        , filter(&link, &values, nullptr)
        , speed(&link, &values, nullptr)
    {
        const auto record = [this](const QString& value, SetOutcome::Value outcome) {
            outcomes.append({value, outcome});
        };
        QObject::connect(&settings, &communication::PumpSettingsController::setFinished, record);
        QObject::connect(&network, &communication::PumpNetworkController::setFinished, record);
        QObject::connect(&ranges, &communication::PumpSpeedRangeController::setFinished, record);
        QObject::connect(&filter, &communication::PumpAnalogFilterController::setFinished, record);
        QObject::connect(&speed, &communication::PumpApplicationSpeedController::setFinished, record);
    }

    FakeLink link;
    communication::PumpValues values;
    speedResolution::SpeedResolutionCurrent current;
    speedResolution::SpeedResolutionVoltage voltage;
    speedResolution::SpeedResolutionFrequency frequency;
    communication::PumpSettingsController settings;
    communication::PumpNetworkController network;
    communication::PumpSpeedRangeController ranges;
    communication::PumpAnalogFilterController filter;
    communication::PumpApplicationSpeedController speed;
    Ended outcomes;
};

using Send = std::function<void(Fixture&)>;
// Delivers the pump's answer (Accepted, Refused, TimedOut) to the Set (or Get) just sent.
using Answer = std::function<bool(Fixture&, SetOutcome::Value)>;

template <typename Object>
Answer answerOn(Object* (ProtocolObjects::*object)(), std::uint8_t attribute, std::uint8_t operation = bp::Set,
                const QByteArray& payload = {})
{
    return [object, attribute, operation, payload](Fixture& f, SetOutcome::Value outcome) {
        Object& target = *(f.link.objects.*object)();
        if (outcome == SetOutcome::Accepted)
            return Ack(target, operation, attribute, payload);
        if (outcome == SetOutcome::Refused)
            return Refuse(target, operation, attribute, msg::InvalidMessageData);
        // The value resends twice; the third time-out gives the request up.
        for (std::size_t i = 0; i < communication::PumpValueBase::kSendsPerRequest; ++i) {
            if (!TimeOut(target, operation, attribute))
                return false;
        }
        return true;
    };
}

// The pump reports every speed range with its limits, the enable-line limits and both sample
// counts with theirs: what the Sets of the range and filter values need.
void reportAll(Fixture& f)
{
    auto& commander = *f.link.objects.speedCommanderObject();
    QByteArray profile;
    for (const quint32 field : {0U, 2200U, 0U, 20000U, 100U})
        profile += sim::bytes::le32(field);
    for (const std::uint8_t attribute : {1, 2, 5, 6, 12, 13})
        QVERIFY(Ack(commander, bp::Get, attribute, profile));
    QVERIFY(Ack(commander, bp::Get, 10, sim::bytes::le32(0) + sim::bytes::le32(2200)));
    auto& filter = *f.link.objects.analogFilterObject();
    for (const std::uint8_t attribute : {1, 3})
        QVERIFY(Ack(filter, bp::Get, attribute, sim::bytes::le32(16)));
    for (const std::uint8_t attribute : {2, 4})
        QVERIFY(Ack(filter, bp::Get, attribute, sim::bytes::le32(1) + sim::bytes::le32(100)));
    // The Setup tab's values, as the pump's answers reach the settings controller.
    f.settings.pumpAcceleration_getAccelerationResponse(500.0F);
    f.settings.pumpDeceleration_getDecelerationResponse(400.0F);
    communication::objects::CelerationLimits limits;
    limits.minimumRpmPerSec = 1;
    limits.maximumRpmPerSec = 10000;
    f.settings.pumpCelerationLimits_getLimitsResponse(limits);
    f.settings.pumpPrimeSpeed_getPrimeSpeedResponse(2000);
    f.settings.pumpHead_getPumpHeadResponse(QStringLiteral("HC1"));
    auto& network = *f.link.objects.networkObject();
    QVERIFY(Deliver(network, Reply(network, msg::Request, msg::Success, bp::Update, 4,
                                   QByteArray::fromHex("01" "c0a8000a" "ffffff00" "c0a80001"))));
}

QByteArray Float(float value)
{
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// The controller of the class named (without its namespace).
QObject* ControllerNamed(Fixture& f, const QString& className)
{
    for (QObject* c : std::initializer_list<QObject*>{&f.settings, &f.ranges, &f.filter}) {
        if (QString::fromLatin1(c->metaObject()->className()).endsWith(QStringLiteral("::") + className))
            return c;
    }
    return nullptr;
}

QVariantMap Reading(const QObject* controller)
{
    return controller->property("reading").toMap();
}

bool ReadAgain(QObject* controller, const QStringList& names)
{
    return QMetaObject::invokeMethod(controller, "readAgain", Qt::DirectConnection, Q_ARG(QStringList, names));
}

// The read signals of a controller in the order they came.
class SignalOrder : public QObject {
    Q_OBJECT

public:
    QStringList seen;

public slots:
    void readingChanged() { seen << QStringLiteral("readingChanged"); }
    void readLost(const QStringList& names) { seen << QStringLiteral("readLost ") + names.join(QLatin1Char(',')); }
    void readRefused(const QStringList& names)
    {
        seen << QStringLiteral("readRefused ") + names.join(QLatin1Char(','));
    }
};

} // namespace

// The pump's answer to the Set request of that id: Accepted, Refused, or one time-out.
using AnswerId = std::function<bool(Fixture&, std::uint8_t, SetOutcome::Value)>;

template <typename Object>
AnswerId answerById(Object* (ProtocolObjects::*object)(), std::uint8_t attribute)
{
    return [object, attribute](Fixture& f, std::uint8_t id, SetOutcome::Value outcome) {
        Object& target = *(f.link.objects.*object)();
        bp::ProtocolMessage reply =
            outcome == SetOutcome::Accepted   ? Reply(target, msg::AckStatus, msg::Success, bp::Set, attribute)
            : outcome == SetOutcome::Refused ? Reply(target, msg::NakStatus, msg::InvalidMessageData, bp::Set, attribute)
                                             : Reply(target, msg::NakStatus, msg::RequestAckTimeout, bp::Set, attribute);
        reply.id = id;
        return Deliver(target, reply);
    };
}

// Every value a page sets and a settings load sets too: the page's own Set, the load's (as
// PumpSettingsLoad sends it: straight to the value), and the pump's answer to it, by its place
// on the wire and by request id.
struct OwnAndLoad {
    const char* name;
    Send own;
    Send load;
    Answer answer;
    AnswerId answerById;
};

template <typename Object>
OwnAndLoad Both(const char* name, Send own, Send load, Object* (ProtocolObjects::*object)(), std::uint8_t attribute)
{
    return {name, std::move(own), std::move(load), answerOn(object, attribute), answerById(object, attribute)};
}

std::vector<OwnAndLoad> OwnAndLoadSets()
{
    using PO = ProtocolObjects;
    using communication::objects::QSpeedRangeProfile;
    const QSpeedRangeProfile range{0, 1500, 0, 10000, 1};
    return {
        Both("acceleration", [](Fixture& f) { f.settings.setAcceleration(750); },
             [](Fixture& f) { f.values.pumpAcceleration()->setAcceleration(700.0F); }, &PO::motorObject, 5),
        Both("deceleration", [](Fixture& f) { f.settings.setDeceleration(600); },
             [](Fixture& f) { f.values.pumpDeceleration()->setDeceleration(650.0F); }, &PO::motorObject, 6),
        Both("primeSpeed", [](Fixture& f) { f.settings.setPrimeSpeedDrpm(1505); },
             [](Fixture& f) { f.values.pumpPrimeSpeed()->setPrimeSpeed(1400); }, &PO::primeObject, 3),
        Both("controlInput", [](Fixture& f) { f.settings.setControlInput(QStringLiteral("Voltage")); },
             [](Fixture& f) { f.values.pumpControlInput()->setControlInput(baltrin::pump::ControlInput::Current); },
             &PO::pumpObject, 2),
        Both("pumpHead", [](Fixture& f) { f.settings.setPumpHead(QStringLiteral("HC2")); },
             [](Fixture& f) { f.values.pumpHead()->set(QStringLiteral("HC3")); }, &PO::oemDeviceObject, 3),
        Both(
            "ipConfig",
            [](Fixture& f) {
                f.network.setIpConfig(false, QStringLiteral("10.0.0.7"), QStringLiteral("255.255.255.0"),
                                      QStringLiteral("10.0.0.1"));
            },
            [](Fixture& f) {
                baltrin::protocol::IpConfig config{};
                config.dhcp = true;
                f.values.pumpNetworkIpConfig()->set(config, true);
            },
            &PO::networkObject, 4),
        Both("enableLineSpeed", [](Fixture& f) { f.ranges.setEnableLineSpeedDrpm(755); },
             [](Fixture& f) { f.values.pumpEnableLineSpeed()->setEnableLineSpeed(800); }, &PO::speedCommanderObject, 9),
        Both("currentSpeedRange", [](Fixture& f) { f.ranges.setCurrentSpeedRangeDrpm(0, 1500, 4000, 20000, 1); },
             [range](Fixture& f) { f.values.pumpCurrentSpeedRange()->setSpeedRange(range); },
             &PO::speedCommanderObject, 1),
        // The own range differs from the load's in its hysteresis alone.
        Both("voltageSpeedRange", [](Fixture& f) { f.ranges.setVoltageSpeedRangeDrpm(0, 1500, 0, 10000, 2); },
             [range](Fixture& f) { f.values.pumpVoltageSpeedRange()->setSpeedRange(range); },
             &PO::speedCommanderObject, 5),
        Both("frequencySpeedRange", [](Fixture& f) { f.ranges.setFrequencySpeedRangeDrpm(0, 1500, 0, 5000, 1); },
             [range](Fixture& f) { f.values.pumpFrequencySpeedRange()->setSpeedRange(range); },
             &PO::speedCommanderObject, 12),
        Both("currentHysteresis", [](Fixture& f) { f.ranges.setCurrentHysteresis(30); },
             [](Fixture& f) { f.values.pumpCurrentHysteresis()->set(20.0F); }, &PO::speedCommanderObject, 4),
        Both("voltageHysteresis", [](Fixture& f) { f.ranges.setVoltageHysteresis(30); },
             [](Fixture& f) { f.values.pumpVoltageHysteresis()->set(20.0F); }, &PO::speedCommanderObject, 8),
        Both("frequencyHysteresis", [](Fixture& f) { f.ranges.setFrequencyHysteresis(30); },
             [](Fixture& f) { f.values.pumpFrequencyHysteresis()->set(20.0F); }, &PO::speedCommanderObject, 15),
        Both("currentNumSamples", [](Fixture& f) { f.filter.setCurrentNumSamples(40); },
             [](Fixture& f) { f.values.pumpAnalogFilterNumSamplesCurrent()->setNumSamples(30); },
             &PO::analogFilterObject, 1),
        Both("voltageNumSamples", [](Fixture& f) { f.filter.setVoltageNumSamples(40); },
             [](Fixture& f) { f.values.pumpAnalogFilterNumSamplesVoltage()->setNumSamples(30); },
             &PO::analogFilterObject, 3),
    };
}

// The Sets on the wire, by request id, with their payloads.
struct SetsSent {
    explicit SetsSent(Fixture& f)
    {
        f.link.engine.onSend = [this](const bp::ProtocolMessage& m) {
            if (m.operation == bp::Set)
                sent.append({m.id, QByteArray(reinterpret_cast<const char*>(m.payload), m.payloadLength)});
        };
    }
    QList<std::pair<std::uint8_t, QByteArray>> sent;
};

enum class Overlap {
    LoadFirstInTime,
    OwnFirstLoadAnsweredFirst,
    LoadTimesOutWhileOwnWaits,
    OwnTimesOutWhileLoadWaits,
    OwnAnsweredLateWhileLoadWaits,
};

Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(AnswerId)
Q_DECLARE_METATYPE(Overlap)

class TestSetOutcomes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void eachValueReportsItsSet_data();
    void eachValueReportsItsSet();
    void notSentBeforeThePumpReported_data();
    void notSentBeforeThePumpReported();
    void aSettingsLoadsSetsAreNoPagesOwn_data();
    void aSettingsLoadsSetsAreNoPagesOwn();
    void ownAndLoadSetsOverlap_data();
    void ownAndLoadSetsOverlap();
    void readAgainUntilAnsweredGivenUpOrForgotten_data();
    void readAgainUntilAnsweredGivenUpOrForgotten();
};

void TestSetOutcomes::eachValueReportsItsSet_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Send>("send");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<SetOutcome::Value>("outcome");

    const auto values = [](const char* name, const Send& send, const Answer& answer) {
        for (const SetOutcome::Value outcome : kAnswered)
            QTest::addRow("%s %s", name, Key(outcome)) << QString::fromLatin1(name) << send << answer << outcome;
    };
    using PO = ProtocolObjects;
    values("acceleration", [](Fixture& f) { f.settings.setAcceleration(750); }, answerOn(&PO::motorObject, 5));
    values("deceleration", [](Fixture& f) { f.settings.setDeceleration(600); }, answerOn(&PO::motorObject, 6));
    values("primeSpeed", [](Fixture& f) { f.settings.setPrimeSpeedDrpm(1505); }, answerOn(&PO::primeObject, 3));
    values("controlInput", [](Fixture& f) { f.settings.setControlInput(QStringLiteral("Voltage")); },
           answerOn(&PO::pumpObject, 2));
    values("pumpHead", [](Fixture& f) { f.settings.setPumpHead(QStringLiteral("HC2")); },
           answerOn(&PO::oemDeviceObject, 3));
    values("ipConfig",
           [](Fixture& f) {
               f.network.setIpConfig(false, QStringLiteral("10.0.0.7"), QStringLiteral("255.255.255.0"),
                                     QStringLiteral("10.0.0.1"));
           },
           answerOn(&PO::networkObject, 4));
    values("enableLineSpeed", [](Fixture& f) { f.ranges.setEnableLineSpeedDrpm(755); },
           answerOn(&PO::speedCommanderObject, 9));
    values("currentSpeedRange", [](Fixture& f) { f.ranges.setCurrentSpeedRangeDrpm(0, 1500, 4000, 20000, 1); },
           answerOn(&PO::speedCommanderObject, 1));
    values("voltageSpeedRange", [](Fixture& f) { f.ranges.setVoltageSpeedRangeDrpm(0, 1500, 0, 10000, 1); },
           answerOn(&PO::speedCommanderObject, 5));
    values("frequencySpeedRange", [](Fixture& f) { f.ranges.setFrequencySpeedRangeDrpm(0, 1500, 0, 5000, 1); },
           answerOn(&PO::speedCommanderObject, 12));
    values("currentNumSamples", [](Fixture& f) { f.filter.setCurrentNumSamples(40); },
           answerOn(&PO::analogFilterObject, 1));
    values("voltageNumSamples", [](Fixture& f) { f.filter.setVoltageNumSamples(40); },
           answerOn(&PO::analogFilterObject, 3));
}

void TestSetOutcomes::eachValueReportsItsSet()
{
    QFETCH(QString, value);
    QFETCH(Send, send);
    QFETCH(Answer, answer);
    QFETCH(SetOutcome::Value, outcome);

    Fixture f;
    reportAll(f);
    f.link.engine.take();
    send(f);
    QVERIFY2(f.link.engine.take().filter(QStringLiteral("op=2 ")).size() == 1, "the Set was not sent once");
    QVERIFY(answer(f, outcome));
    // The outcome once, for this value alone.
    QCOMPARE(f.outcomes, (Ended{{value, outcome}}));
}

// Before the pump has reported what a Set needs, nothing is sent and the Set ends as NotKnown,
// after the call, so that the screen has named it first.
void TestSetOutcomes::notSentBeforeThePumpReported_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Send>("send");

    QTest::newRow("enableLineSpeed") << "enableLineSpeed" << Send([](Fixture& f) { f.ranges.setEnableLineSpeedDrpm(755); });
    QTest::newRow("currentSpeedRange")
        << "currentSpeedRange" << Send([](Fixture& f) { f.ranges.setCurrentSpeedRangeDrpm(0, 1500, 4000, 20000, 1); });
    QTest::newRow("voltageSpeedRange")
        << "voltageSpeedRange" << Send([](Fixture& f) { f.ranges.setVoltageSpeedRangeDrpm(0, 1500, 0, 10000, 1); });
    QTest::newRow("frequencySpeedRange")
        << "frequencySpeedRange" << Send([](Fixture& f) { f.ranges.setFrequencySpeedRangeDrpm(0, 1500, 0, 5000, 1); });
    QTest::newRow("currentNumSamples") << "currentNumSamples" << Send([](Fixture& f) { f.filter.setCurrentNumSamples(40); });
    QTest::newRow("voltageNumSamples") << "voltageNumSamples" << Send([](Fixture& f) { f.filter.setVoltageNumSamples(40); });
    QTest::newRow("acceleration") << "acceleration" << Send([](Fixture& f) { f.settings.setAcceleration(750); });
    QTest::newRow("deceleration") << "deceleration" << Send([](Fixture& f) { f.settings.setDeceleration(600); });
    QTest::newRow("primeSpeed") << "primeSpeed" << Send([](Fixture& f) { f.settings.setPrimeSpeedDrpm(1505); });
    QTest::newRow("pumpHead") << "pumpHead" << Send([](Fixture& f) { f.settings.setPumpHead(QStringLiteral("HC2")); });
    QTest::newRow("ipConfig") << "ipConfig" << Send([](Fixture& f) {
        f.network.setIpConfig(false, QStringLiteral("10.0.0.7"), QStringLiteral("255.255.255.0"),
                              QStringLiteral("10.0.0.1"));
    });
    QTest::newRow("pumpApplicationSpeedDrpm")
        << "pumpApplicationSpeedDrpm" << Send([](Fixture& f) { f.speed.setApplicationSpeedDrpm(900); });
    QTest::newRow("pumpApplicationSpeedEnable")
        << "pumpApplicationSpeedEnable" << Send([](Fixture& f) { f.speed.setApplicationSpeedEnable(true); });
    QTest::newRow("applicationOverrideActive")
        << "applicationOverrideActive" << Send([](Fixture& f) { f.speed.setApplicationOverrideActive(true); });
}

void TestSetOutcomes::notSentBeforeThePumpReported()
{
    QFETCH(QString, value);
    QFETCH(Send, send);

    Fixture f;
    f.link.engine.take();
    send(f);
    QCOMPARE(f.outcomes, Ended{});
    QTRY_COMPARE(f.outcomes, (Ended{{value, SetOutcome::NotKnown}}));
    QCOMPARE(f.link.engine.take().filter(QStringLiteral("op=2 ")), QStringList{});
}

// What a load sends goes straight to the values, as PumpSettingsLoad sends it.
void TestSetOutcomes::aSettingsLoadsSetsAreNoPagesOwn_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Send>("own");
    QTest::addColumn<Send>("load");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<SetOutcome::Value>("outcome");

    for (const OwnAndLoad& value : OwnAndLoadSets()) {
        for (const SetOutcome::Value outcome : kAnswered)
            QTest::addRow("%s %s", value.name, Key(outcome))
                << QString::fromLatin1(value.name) << value.own << value.load << value.answer << outcome;
    }
}

void TestSetOutcomes::aSettingsLoadsSetsAreNoPagesOwn()
{
    QFETCH(QString, value);
    QFETCH(Send, own);
    QFETCH(Send, load);
    QFETCH(Answer, answer);
    QFETCH(SetOutcome::Value, outcome);
    const auto sets = [](Fixture& f) { return f.link.engine.take().filter(QStringLiteral("op=2 ")).size(); };

    Fixture f;
    reportAll(f);
    f.link.engine.take();
    // A load's Set alone: its end reaches no page.
    load(f);
    QCOMPARE(sets(f), 1);
    QVERIFY(answer(f, outcome));
    QCOMPARE(f.outcomes, Ended{});
    f.link.engine.take(); // its resends

    // The page's own Set still reports, once.
    own(f);
    QCOMPARE(sets(f), 1);
    QVERIFY(answer(f, outcome));
    QCOMPARE(f.outcomes, (Ended{{value, outcome}}));
    f.outcomes.clear();
    f.link.engine.take();

    // A page's Set lost with its pump: the next pump's load Set is not taken for it.
    own(f);
    f.settings.forgetPump();
    f.network.forgetPump();
    f.ranges.forgetPump();
    f.filter.forgetPump();
    reportAll(f);
    f.link.engine.take();
    load(f);
    QCOMPARE(sets(f), 1);
    QVERIFY(answer(f, outcome));
    QCOMPARE(f.outcomes, Ended{});
}

void TestSetOutcomes::ownAndLoadSetsOverlap_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Send>("own");
    QTest::addColumn<Send>("load");
    QTest::addColumn<AnswerId>("answer");
    QTest::addColumn<Overlap>("overlap");

    const std::pair<Overlap, const char*> overlaps[] = {
        {Overlap::LoadFirstInTime, "load first, both in time"},
        {Overlap::OwnFirstLoadAnsweredFirst, "own first, load's answered first"},
        {Overlap::LoadTimesOutWhileOwnWaits, "load's times out while own waits"},
        {Overlap::OwnTimesOutWhileLoadWaits, "own's times out while load waits"},
        {Overlap::OwnAnsweredLateWhileLoadWaits, "own's answered after its time-out while load waits"},
    };
    for (const OwnAndLoad& value : OwnAndLoadSets()) {
        for (const auto& [overlap, words] : overlaps)
            QTest::addRow("%s, %s", value.name, words)
                << QString::fromLatin1(value.name) << value.own << value.load << value.answerById << overlap;
    }
}

void TestSetOutcomes::ownAndLoadSetsOverlap()
{
    QFETCH(QString, value);
    QFETCH(Send, own);
    QFETCH(Send, load);
    QFETCH(AnswerId, answer);
    QFETCH(Overlap, overlap);

    Fixture f;
    reportAll(f);
    SetsSent wire(f);
    // Only the address has a busy state of its own; the pages wait for setFinished.
    const auto busy = [&f, &value](bool expected) {
        return value != QLatin1String("ipConfig") || f.network.ipConfigBusy() == expected;
    };
    Ended late;
    QObject::connect(&f.network, &communication::PumpNetworkController::lateSetFinished,
                     [&late](const QString& name, SetOutcome::Value outcome) { late.append({name, outcome}); });
    // Times the Set of that id out until it is given up: each resend carries what it first
    // carried. id becomes the last request's.
    const auto giveUp = [&](std::uint8_t& id) {
        QByteArray payload;
        for (const auto& [sentId, sentPayload] : wire.sent) {
            if (sentId == id)
                payload = sentPayload;
        }
        for (std::size_t i = 0; i < communication::PumpValueBase::kSendsPerRequest; ++i) {
            const qsizetype before = wire.sent.size();
            if (!answer(f, id, SetOutcome::TimedOut))
                return false;
            if (wire.sent.size() == before)
                return true;
            if (wire.sent.size() != before + 1 || wire.sent.last().second != payload)
                return false;
            id = wire.sent.last().first;
        }
        return true;
    };

    const bool loadFirst = overlap == Overlap::LoadFirstInTime;
    (loadFirst ? load : own)(f);
    (loadFirst ? own : load)(f);
    QCOMPARE(wire.sent.size(), 2);
    auto [ownId, ownPayload] = wire.sent.at(loadFirst ? 1 : 0);
    std::uint8_t loadId = wire.sent.at(loadFirst ? 0 : 1).first;
    QVERIFY(ownPayload != wire.sent.at(loadFirst ? 0 : 1).second);
    QVERIFY(busy(true));

    switch (overlap) {
    case Overlap::LoadFirstInTime:
    case Overlap::OwnFirstLoadAnsweredFirst:
        QVERIFY(answer(f, loadId, SetOutcome::Accepted));
        QCOMPARE(f.outcomes, Ended{});
        QVERIFY(busy(true));
        QVERIFY(answer(f, ownId, SetOutcome::Refused));
        QCOMPARE(f.outcomes, (Ended{{value, SetOutcome::Refused}}));
        QVERIFY(busy(false));
        break;
    case Overlap::LoadTimesOutWhileOwnWaits:
        QVERIFY(giveUp(loadId));
        QCOMPARE(f.outcomes, Ended{});
        QVERIFY(busy(true));
        QVERIFY(answer(f, ownId, SetOutcome::Accepted));
        QCOMPARE(f.outcomes, (Ended{{value, SetOutcome::Accepted}}));
        QVERIFY(busy(false));
        break;
    case Overlap::OwnTimesOutWhileLoadWaits:
        QVERIFY(giveUp(ownId));
        QCOMPARE(f.outcomes, (Ended{{value, SetOutcome::TimedOut}}));
        // The address Set's answer may still come: the load's is not it.
        QVERIFY(busy(true));
        QVERIFY(answer(f, loadId, SetOutcome::Accepted));
        QCOMPARE(f.outcomes, (Ended{{value, SetOutcome::TimedOut}}));
        QVERIFY(busy(true));
        break;
    case Overlap::OwnAnsweredLateWhileLoadWaits:
        QVERIFY(giveUp(ownId));
        QVERIFY(busy(true));
        // Only the address Set, sent once, awaits a late answer; another value's given-up Set
        // takes none.
        QVERIFY(answer(f, ownId, SetOutcome::Refused));
        QCOMPARE(late, (value == QLatin1String("ipConfig") ? Ended{{value, SetOutcome::Refused}} : Ended{}));
        QVERIFY(busy(false));
        QVERIFY(answer(f, loadId, SetOutcome::Accepted));
        QCOMPARE(f.outcomes, (Ended{{value, SetOutcome::TimedOut}}));
        QCOMPARE(late.size(), value == QLatin1String("ipConfig") ? 1 : 0);
        QVERIFY(busy(false));
        break;
    }
}

void TestSetOutcomes::readAgainUntilAnsweredGivenUpOrForgotten_data()
{
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Answer>("answer");

    using PO = ProtocolObjects;
    QByteArray profile;
    for (const quint32 field : {0U, 2200U, 0U, 20000U, 100U})
        profile += sim::bytes::le32(field);
    const auto row = [](const char* controller, const char* name, const Answer& answer) {
        QTest::addRow("%s", name) << QString::fromLatin1(controller) << QString::fromLatin1(name) << answer;
    };
    row("PumpSettingsController", "acceleration", answerOn(&PO::motorObject, 5, bp::Get, Float(800.0F)));
    row("PumpSettingsController", "deceleration", answerOn(&PO::motorObject, 6, bp::Get, Float(700.0F)));
    row("PumpSettingsController", "primeSpeedDrpm", answerOn(&PO::primeObject, 3, bp::Get, sim::bytes::le32(1200)));
    row("PumpSettingsController", "pumpHead", answerOn(&PO::oemDeviceObject, 3, bp::Get, QByteArray::fromHex("08")));
    row("PumpSpeedRangeController", "currentProfileDrpm", answerOn(&PO::speedCommanderObject, 1, bp::Get, profile));
    row("PumpSpeedRangeController", "voltageProfileDrpm", answerOn(&PO::speedCommanderObject, 5, bp::Get, profile));
    row("PumpSpeedRangeController", "frequencyProfileDrpm",
        answerOn(&PO::speedCommanderObject, 12, bp::Get, profile));
    row("PumpSpeedRangeController", "enableLineTargetSpeedDrpm",
        answerOn(&PO::speedCommanderObject, 9, bp::Get, sim::bytes::le32(750)));
    row("PumpAnalogFilterController", "currentNumSamples",
        answerOn(&PO::analogFilterObject, 1, bp::Get, sim::bytes::le32(16)));
    row("PumpAnalogFilterController", "voltageNumSamples",
        answerOn(&PO::analogFilterObject, 3, bp::Get, sim::bytes::le32(16)));
    // What a page waits for besides: read again when its first read was given up.
    row("PumpSettingsController", "celerationLimits",
        answerOn(&PO::motorObject, 7, bp::Get, sim::bytes::le32(10) + sim::bytes::le32(2000)));
    row("PumpSpeedRangeController", "currentLimitsDrpm", answerOn(&PO::speedCommanderObject, 2, bp::Get, profile));
    row("PumpSpeedRangeController", "frequencyLimitsDrpm", answerOn(&PO::speedCommanderObject, 13, bp::Get, profile));
    row("PumpSpeedRangeController", "enableLineUpperLimitDrpm",
        answerOn(&PO::speedCommanderObject, 10, bp::Get, sim::bytes::le32(0) + sim::bytes::le32(2200)));
    row("PumpAnalogFilterController", "voltageNumSamplesMax",
        answerOn(&PO::analogFilterObject, 4, bp::Get, sim::bytes::le32(1) + sim::bytes::le32(64)));
}

void TestSetOutcomes::readAgainUntilAnsweredGivenUpOrForgotten()
{
    QFETCH(QString, controller);
    QFETCH(QString, name);
    QFETCH(Answer, answer);
    const auto gets = [](Fixture& f) { return f.link.engine.take().filter(QStringLiteral("op=%1 ").arg(bp::Get)); };

    Fixture f;
    QObject* c = ControllerNamed(f, controller);
    QVERIFY(c != nullptr);
    QSignalSpy readingChanged(c, SIGNAL(readingChanged()));
    QSignalSpy readLost(c, SIGNAL(readLost(QStringList)));
    QSignalSpy readRefused(c, SIGNAL(readRefused(QStringList)));
    SignalOrder order;
    QVERIFY(QObject::connect(c, SIGNAL(readingChanged()), &order, SLOT(readingChanged())));
    QVERIFY(QObject::connect(c, SIGNAL(readLost(QStringList)), &order, SLOT(readLost(QStringList))));
    QVERIFY(QObject::connect(c, SIGNAL(readRefused(QStringList)), &order, SLOT(readRefused(QStringList))));
    f.link.engine.take();
    LogCapture log;

    // A name the controller does not read is logged and passed over; the other is read once.
    QVERIFY(ReadAgain(c, {QStringLiteral("noSuchValue"), name}));
    QCOMPARE(gets(f).size(), 1);
    QCOMPARE(log.take(), QStringList{"WARN " + controller + " readAgain, no such value: noSuchValue"});
    QCOMPARE(Reading(c), (QVariantMap{{name, true}}));
    QCOMPARE(readingChanged.size(), 1);
    // The answer ends the read and makes the value known.
    QVERIFY(answer(f, SetOutcome::Accepted));
    QCOMPARE(Reading(c), QVariantMap());
    QCOMPARE(readingChanged.size(), 2);
    QVERIFY(c->property("known").toMap().contains(name));
    QCOMPARE(readLost.size(), 0);

    // Given up: readLost naming it, and the value keeps the answer it had. The loss comes
    // before the end of the read, so a page waiting for the answer never takes the end for it.
    QVERIFY(ReadAgain(c, {name}));
    order.seen.clear();
    QVERIFY(answer(f, SetOutcome::TimedOut));
    QCOMPARE(Reading(c), QVariantMap());
    QCOMPARE(readingChanged.size(), 4);
    QCOMPARE(readLost.size(), 1);
    QCOMPARE(order.seen, (QStringList{"readLost " + name, QStringLiteral("readingChanged")}));
    QVERIFY(c->property("known").toMap().contains(name));

    // Refused: an answer, so the read ends at once, with readRefused first; it is not resent.
    gets(f);
    QVERIFY(ReadAgain(c, {name}));
    QCOMPARE(gets(f).size(), 1);
    order.seen.clear();
    QVERIFY(answer(f, SetOutcome::Refused));
    QCOMPARE(Reading(c), QVariantMap());
    QCOMPARE(order.seen, (QStringList{"readRefused " + name, QStringLiteral("readingChanged")}));
    QCOMPARE(readLost.size(), 1);
    QVERIFY(c->property("known").toMap().contains(name));
    QCOMPARE(gets(f).size(), 0);

    // The pump goes while the read runs: nothing is read any more, and the read given up
    // later is nothing of the next pump's.
    QVERIFY(ReadAgain(c, {name}));
    QVERIFY(QMetaObject::invokeMethod(c, "forgetPump", Qt::DirectConnection));
    QCOMPARE(Reading(c), QVariantMap());
    QCOMPARE(readingChanged.size(), 8);
    QVERIFY(answer(f, SetOutcome::TimedOut));
    QCOMPARE(readingChanged.size(), 8);
    QCOMPARE(readLost.size(), 1);
    QCOMPARE(readRefused.size(), 1);
}

QTEST_MAIN(TestSetOutcomes)
#include "tst_setoutcomes.moc"
