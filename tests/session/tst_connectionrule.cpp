#include <QtTest>
#include <QMutex>

#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "../firmware/FirmwareTestSupport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/FirmwareUpdateController.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/PumpAnalogFilterController.h"
#include "Controller/PumpApplicationSpeedController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSettingsController.h"
#include "Controller/PumpSpeedRangeController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Definitions/PumpHeadType.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpProfiles.h"
#include "SessionCore.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "TestTime.h"

using communication::PumpApplicationSpeedController;
using communication::PumpValueBase;

namespace {

namespace bp = baltrin::protocol;

const QString kConnectionLost = QStringLiteral("Connection lost: not completed");

// "object/instance att=attribute op=operation": a request as the pump saw it, without payload.
QString Key(const sim::Request& request)
{
    return QStringLiteral("%1/%2 att=%3 op=%4")
        .arg(request.object)
        .arg(request.instance)
        .arg(request.attribute)
        .arg(request.operation);
}

// A simulated pump with what it received after the session layer.
struct Pump {
    Pump()
    {
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        pump.device().setProfile(sim::PumpProfile::analoguePump());
        sim::FirmwareSim::install(pump.device());
        // In the pump's thread, so that it goes silent at that very request.
        QObject::connect(&pump.device(), &sim::PumpDevice::requestReceived, &pump, [this](const sim::Request& r) {
            if (r.object == 0)
                return;
            const QMutexLocker locker(&lock);
            if (silentWhen && silentWhen(r)) {
                silentWhen = nullptr;
                pump.device().setMisbehaviour(sim::Misbehaviour{true});
                silenced = true;
            }
        });
    }

    // The requests after the session layer, each once however often the link resent it.
    QStringList requests() const
    {
        QStringList keys;
        for (const sim::Request& r : pump.received()) {
            if (r.object != 0)
                keys << Key(r);
        }
        return keys;
    }
    // The pump stops answering at the first request this matches, that one included.
    void goSilentAt(std::function<bool(const sim::Request&)> match)
    {
        const QMutexLocker locker(&lock);
        silentWhen = std::move(match);
    }
    bool isSilenced() const
    {
        const QMutexLocker locker(&lock);
        return silenced;
    }

    sim::SimulatedPump pump;
    bool opened = false;

private:
    mutable QMutex lock;
    std::function<bool(const sim::Request&)> silentWhen;
    bool silenced = false;
};

using Core = SessionCore;

// One operation that sends: how it starts, at which of its requests the pump goes, and
// how it shows that it ended with the connection.
struct Operation {
    std::function<void(Core&, const QString& dir)> start;
    // The first pump stops answering at this request; the connection is dropped then.
    std::function<bool(const sim::Request&)> goneAt;
    // Instead: the connection is dropped once this holds (the pump answered what it should).
    std::function<bool(Core&)> dropWhen;
    // The value whose Set or clear must end as given up.
    std::function<PumpValueBase*(Core&)> givenUp;
    // Any other end to check, read once the connection has gone.
    std::function<bool(Core&, const QString& dir)> ended;
};

bool IsSet(const sim::Request& r, int object)
{
    return r.object == object && r.operation == bp::Set;
}

QString OtherPumpHead()
{
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    for (const quint8 row : profile.acceptedPumpHeads()) {
        if (row != profile.pumpHead)
            return QString::fromLatin1(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(row)));
    }
    return {};
}

QMap<QString, Operation> Operations()
{
    using S = communication::PumpSettingsController;
    const auto settings = [](Core& core) { return core.controller<S>(); };
    const auto loadStart = [settings](Core& core, const QString&) {
        settings(core)->load(QUrl::fromLocalFile(QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json")));
    };
    const auto loadLost = [settings](Core& core, const QString&) {
        return !settings(core)->configLoadSuccess() && settings(core)->configLoadResult() == kConnectionLost
            && !settings(core)->settingsBusy();
    };

    QMap<QString, Operation> operations;
    operations[QStringLiteral("settings load, awaiting the pump details")] = {
        loadStart, [](const sim::Request&) { return true; }, {}, {}, loadLost};
    operations[QStringLiteral("settings load, in its hysteresis read")] = {
        loadStart, [](const sim::Request& r) { return r.object == 5 && r.operation == bp::Get && r.attribute == 1; },
        {}, {}, loadLost};
    operations[QStringLiteral("settings save")] = {
        [settings](Core& core, const QString& dir) {
            settings(core)->save(QUrl::fromLocalFile(dir + QStringLiteral("/saved.json")));
        },
        [](const sim::Request& r) { return r.object == 3 && r.operation == bp::Get; }, {}, {},
        [settings](Core& core, const QString& dir) {
            return !settings(core)->configSaveSuccess() && settings(core)->configSaveResult() == kConnectionLost
                && !QFile::exists(dir + QStringLiteral("/saved.json"));
        }};
    operations[QStringLiteral("pumphead change and its reset")] = {
        [settings](Core& core, const QString&) {
            // As the Setup tab: the pump's head first, which the Set needs.
            settings(core)->getPumpHead();
            QTRY_VERIFY(settings(core)->known().contains(QStringLiteral("pumpHead")));
            settings(core)->setPumpHead(OtherPumpHead());
        },
        {},
        // Acknowledged: the reset waits for its time.
        [](Core& core) { return core.values.pumpHead()->property("acked").toBool(); }, {}, {}};
    operations[QStringLiteral("log read")] = {
        [](Core& core, const QString&) { core.logModel.getPumpLog(); },
        [](const sim::Request& r) { return r.object == 7 && r.operation == bp::Get; }, {}, {},
        [](Core& core, const QString&) { return !core.values.pumpLog()->isReading() && core.logModel.rowCount() == 0; }};
    operations[QStringLiteral("log clear")] = {
        [](Core& core, const QString&) { core.logModel.clearPumpLog(); },
        [](const sim::Request& r) { return r.object == 7 && r.operation != bp::Get; }, {},
        [](Core& core) -> PumpValueBase* { return core.values.pumpLog(); }, {}};
    operations[QStringLiteral("analogue Apply, speed range")] = {
        [](Core& core, const QString&) {
            // As the page: the pump's range and limits first, which the Set needs.
            auto* ranges = core.controller<communication::PumpSpeedRangeController>();
            ranges->getAllSpeedRangeLimits();
            ranges->getAllSpeedRanges();
            QTRY_VERIFY(ranges->known().contains(QStringLiteral("currentProfileDrpm"))
                        && ranges->known().contains(QStringLiteral("currentLimitsDrpm")));
            ranges->setCurrentSpeedRangeDrpm(100, 3000, 4000, 20000, 0);
        },
        [](const sim::Request& r) { return IsSet(r, 5); }, {},
        [](Core& core) -> PumpValueBase* { return core.values.pumpCurrentSpeedRange(); }, {}};
    operations[QStringLiteral("analogue Apply, filter samples")] = {
        [](Core& core, const QString&) {
            auto* filter = core.controller<communication::PumpAnalogFilterController>();
            filter->getCurrentNumSamples();
            filter->getCurrentNumSamplesMax();
            QTRY_VERIFY(filter->known().contains(QStringLiteral("currentNumSamples"))
                        && filter->known().contains(QStringLiteral("currentNumSamplesMax")));
            filter->setCurrentNumSamples(8);
        },
        [](const sim::Request& r) { return IsSet(r, 4); }, {},
        [](Core& core) -> PumpValueBase* { return core.values.pumpAnalogFilterNumSamplesCurrent(); }, {}};
    operations[QStringLiteral("Setup Apply, acceleration")] = {
        [settings](Core& core, const QString&) {
            settings(core)->getAcceleration();
            settings(core)->getCelerationLimits();
            QTRY_VERIFY(settings(core)->known().contains(QStringLiteral("acceleration"))
                        && settings(core)->known().contains(QStringLiteral("celerationLimits")));
            settings(core)->setAcceleration(500);
        },
        [](const sim::Request& r) { return IsSet(r, 3); }, {},
        [](Core& core) -> PumpValueBase* { return core.values.pumpAcceleration(); }, {}};
    operations[QStringLiteral("override speed")] = {
        [](Core& core, const QString&) {
            // A speed goes only to a pump that has reported its speed and maximum.
            auto* speed = core.controller<PumpApplicationSpeedController>();
            speed->getApplicationSpeed();
            speed->getMaxApplicationSpeed();
            const bool reported = QTest::qWaitFor([speed] {
                return speed->known().contains(QStringLiteral("pumpApplicationSpeedDrpm"))
                    && speed->known().contains(QStringLiteral("pumpMaxApplicationSpeedDrpm"));
            }, 3000);
            if (!reported)
                qWarning("the pump did not report its speed and maximum");
            speed->setApplicationSpeedDrpm(1200);
        },
        [](const sim::Request& r) { return IsSet(r, 2); }, {},
        [](Core& core) -> PumpValueBase* { return core.values.pumpApplicationSpeed(); }, {}};
    operations[QStringLiteral("override direction")] = {
        [](Core& core, const QString&) {
            core.controller<PumpApplicationSpeedController>()->setMotorDirection(
                PumpApplicationSpeedController::Anticlockwise);
        },
        [](const sim::Request& r) { return r.object == 2 && r.operation == bp::Get; }, {}, {},
        // The next pump's direction is its own, not the one written for the last.
        [](Core& core, const QString&) {
            return core.controller<PumpApplicationSpeedController>()->motorDirection()
                == PumpApplicationSpeedController::Clockwise;
        }};
    operations[QStringLiteral("firmware transfer")] = {
        [](Core& core, const QString& dir) {
            auto* firmware = core.controller<firmwareUpdate::FirmwareUpdateController>();
            QTemporaryDir* bundles = new QTemporaryDir(dir + QStringLiteral("/bundle-XXXXXX"));
            bundles->setAutoRemove(false);
            firmware->loadBundle(firmwaretest::writeBundle(*bundles, QStringLiteral("pump.bundle"),
                                                           {{firmwaretest::analogueDevice(), 3,
                                                             firmwaretest::imageData(20000)}}));
            delete bundles;
            QTRY_VERIFY(firmware->updateEnabled());
            firmware->startUpdate(0);
        },
        [](const sim::Request& r) { return r.object == 1 && r.instance == 3 && r.operation == bp::Start; }, {}, {},
        [](Core& core, const QString&) {
            auto* firmware = core.controller<firmwareUpdate::FirmwareUpdateController>();
            return !firmware->updating() && !firmware->updateEnabled();
        }};
    operations[QStringLiteral("fixed speed")] = {
        [](Core& core, const QString&) {
            auto* ranges = core.controller<communication::PumpSpeedRangeController>();
            ranges->getEnableLineLimits();
            QTRY_VERIFY(ranges->known().contains(QStringLiteral("enableLineUpperLimitDrpm")));
            ranges->setEnableLineSpeedDrpm(755);
        },
        [](const sim::Request& r) { return IsSet(r, 5); }, {},
        [](Core& core) -> PumpValueBase* { return core.values.pumpEnableLineSpeed(); }, {}};
    return operations;
}

} // namespace

class TestConnectionRule : public QObject {
    Q_OBJECT

private slots:
    void nothingOfAnOperationReachesTheNextConnection_data();
    void nothingOfAnOperationReachesTheNextConnection();
    void limitsOfThePumpThatWentAreNotKept();
};

void TestConnectionRule::nothingOfAnOperationReachesTheNextConnection_data()
{
    QTest::addColumn<QString>("operation");
    for (const QString& name : Operations().keys())
        QTest::newRow(qPrintable(name)) << name;
}

// An operation starts on one pump, which goes in the middle of it; another pump is found at
// once. The operation ends with the connection it began on, and the second pump receives
// nothing but what any new connection brings (the same requests the first one got before
// the operation started).
void TestConnectionRule::nothingOfAnOperationReachesTheNextConnection()
{
    QFETCH(QString, operation);
    const Operation op = Operations().value(operation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The core first: the pumps, which ask its request log, go before it.
    Core core;
    Pump first;
    Pump second;
    QVERIFY(first.opened && second.opened);
    const simlink::CountRequests firstCounted(first.pump, core.countingLog);
    const simlink::CountRequests secondCounted(second.pump, core.countingLog);
    // A marker the pumphead row waits for: the pump acknowledged the head.
    QObject::connect(core.values.pumpHead(), &communication::PumpHead::setHeadAck, core.values.pumpHead(),
                     [&core] { core.values.pumpHead()->setProperty("acked", true); });

    QVERIFY(core.connectTo(first.pump.portName()));
    // What a connection brings by itself (the pump's details), before anything is started.
    QTRY_VERIFY(core.detailsKnown());
    const QStringList onConnection = first.requests();

    std::unique_ptr<QSignalSpy> givenUp;
    if (op.givenUp)
        givenUp = std::make_unique<QSignalSpy>(op.givenUp(core), &PumpValueBase::setValueAborted);
    first.goSilentAt(op.goneAt);
    op.start(core, dir.path());
    if (op.dropWhen)
        QTRY_VERIFY_WITH_TIMEOUT(op.dropWhen(core), 3000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(first.isSilenced(), 3000);

    // Ended with the connection, before the next one opens: what had not ended, as it opened.
    bool nextOpened = false;
    QStringList openWhileRunning;
    QObject::connect(core.link, &communication::ProtocolCommsInterface::connectionStarted, core.link, [&] {
        if (nextOpened)
            return;
        nextOpened = true;
        if (givenUp && givenUp->isEmpty())
            openWhileRunning << QStringLiteral("the value had not given up its request");
        if (op.ended && !op.ended(core, dir.path()))
            openWhileRunning << QStringLiteral("the operation had not ended");
    }, Qt::DirectConnection);

    // Unplugged, and the next pump found without waiting for the keep-alives.
    first.pump.endpoint().hangUp();
    core.port = second.pump.portName();
    emit core.registry->sessionController()->startScanning();

    QTRY_VERIFY_WITH_TIMEOUT(second.pump.device().sessionActive() && core.connected(), 5000);
    QVERIFY(nextOpened);
    QVERIFY2(openWhileRunning.isEmpty(), qPrintable(openWhileRunning.join(QStringLiteral("; "))));
    // Longer than any timer an operation runs (the load's reset waits 1500 ms).
    QTest::qWait(2500);
    // What every connection asks, as often as the first one asked it: a request the operation
    // sends again on the next connection is one more of its kind. The link's resends of one
    // request on a busy machine are not new requests.
    QMap<QString, int> asked;
    for (const QString& request : second.requests())
        ++asked[request];
    for (const QString& request : onConnection)
        --asked[request];
    QStringList unexpected;
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        if (it.value() > 0)
            unexpected << QStringLiteral("%1 (%2 more than the first connection asked)").arg(it.key()).arg(it.value());
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    if (op.ended)
        QVERIFY(op.ended(core, dir.path()));
}

// The limits the boxes take a number by are the connected pump's: from the moment it goes
// they are the start-up ones (nothing, or the start-up profile), until the next one reports.
void TestConnectionRule::limitsOfThePumpThatWentAreNotKept()
{
    Pump first;
    Pump second;
    QVERIFY(first.opened && second.opened);
    Core core;
    auto* speed = core.controller<PumpApplicationSpeedController>();
    auto* settings = core.controller<communication::PumpSettingsController>();
    auto* ranges = core.controller<communication::PumpSpeedRangeController>();
    auto* filter = core.controller<communication::PumpAnalogFilterController>();
    const auto startUp = ranges->currentLimitsDrpm();
    const auto limits = [&] {
        return QStringLiteral("max %1, rates %2-%3, current range to %4, enable line to %5, samples to %6")
            .arg(speed->pumpMaxApplicationSpeedDrpm())
            .arg(settings->celerationLimits().minimumRpmPerSec)
            .arg(settings->celerationLimits().maximumRpmPerSec)
            .arg(ranges->currentLimitsDrpm().MaximumSpeedDrpm)
            .arg(ranges->enableLineUpperLimitDrpm())
            .arg(filter->currentNumSamplesMax());
    };
    const QString none = QStringLiteral("max 0, rates 0-0, current range to %1, enable line to 0, samples to 0")
                             .arg(startUp.MaximumSpeedDrpm);
    QCOMPARE(limits(), none);

    QVERIFY(core.connectTo(first.pump.portName()));
    speed->getMaxApplicationSpeed();
    settings->getCelerationLimits();
    ranges->getAllSpeedRangeLimits();
    ranges->getEnableLineLimits();
    filter->getCurrentNumSamplesMax();
    QTRY_VERIFY(speed->pumpMaxApplicationSpeedDrpm() != 0 && filter->currentNumSamplesMax() != 0
                && ranges->enableLineUpperLimitDrpm() != 0 && settings->celerationLimits().maximumRpmPerSec != 0
                && ranges->currentLimitsDrpm().MaximumSpeedDrpm != startUp.MaximumSpeedDrpm);

    first.pump.endpoint().hangUp();
    core.port = second.pump.portName();
    emit core.registry->sessionController()->startScanning();
    QCOMPARE(limits(), none);
    QTRY_VERIFY_WITH_TIMEOUT(core.connected(), 5000);
    QTest::qWait(300);
    QCOMPARE(limits(), none);
}

QTEST_GUILESS_MAIN(TestConnectionRule)

#include "tst_connectionrule.moc"
