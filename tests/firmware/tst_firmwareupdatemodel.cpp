// The firmware update model over a real link and session, against the simulated
// pump's firmware loader behind a pseudo-terminal. Everything runs in this thread.

#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "../values/ValuesTestSupport.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpSessionController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "FirmwareTestSupport.h"
#include "Model/FirmwareUpdate/FirmwareUpdateModel.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "SimulatedLink.h"

using namespace firmwaretest;
using firmwareUpdate::FirmwareUpdateModel;
using State = firmwareUpdate::FirmwareUpdateModelState;
using sim::FirmwareSim;

Q_DECLARE_METATYPE(sim::FirmwareSim::Outcome)

namespace {

constexpr int kConnectMs = 10000;
constexpr int kTransferMs = 15000;

// The application's side: link, values, details and session controllers, and the model.
struct Rig {
    explicit Rig(Pump& pump)
        : countingLog(requestLog)
        , link(&countingLog)
        , values(&link)
        , details(nullptr, link.protocolObjects(), &values)
        , session(&link, &details)
        , model(new FirmwareUpdateModel(&link, &reader, &details, &session, link.protocolObjects(), &values))
        , counted(pump.pump, countingLog)
    {
        const QString port = pump.pump.portName();
        session.session()->setPortLister([port] { return QStringList{port}; });
        QObject::connect(model, &FirmwareUpdateModel::stateChanged, model, [this](State state) { states << state; });
        QObject::connect(model, &FirmwareUpdateModel::statusUpdated, model,
                         [this](baltrin::firmwareUpdate::FirmwareUpdateStage stage, size_t) {
                             stages << int(stage);
                         });
        QObject::connect(&details, &communication::PumpDetailsController::pumpDetailsChanged, model,
                         [this] { ++pumpDetails; });
        QObject::connect(model, &FirmwareUpdateModel::noFirmwareForPump, model, [this] { ++noFirmware; });
    }

    // Scans, and waits until the pump has described itself.
    bool connect()
    {
        const int before = pumpDetails;
        emit session.startScanning();
        return QTest::qWaitFor([&] { return session.pumpConnected() && pumpDetails > before; }, kConnectMs);
    }

    // Ready, with the stop requests of the refreshes so far delivered and forgotten.
    bool settle(Pump& pump)
    {
        if (!QTest::qWaitFor([this] { return model->state() == State::Ready; }, kConnectMs)) {
            return false;
        }
        QTest::qWait(300);
        states.clear();
        pump.control.clear();
        return true;
    }

    QList<State> takeStates()
    {
        QList<State> taken;
        taken.swap(states);
        return taken;
    }

    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog;
    communication::ProtocolComms link;
    communication::PumpValues values;
    communication::PumpDetailsController details;
    communication::PumpSessionController session;
    common::MiniZipReader reader;
    FirmwareUpdateModel* model; // a child of the link
    QList<State> states;
    QList<int> stages;
    int pumpDetails = 0;
    int noFirmware = 0;
    simlink::CountRequests counted;
};

} // namespace

class TestFirmwareUpdateModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void transfersTheChosenImageAndResetsOnce();
    void restartAnswerEndsTheUpdate_data();
    void restartAnswerEndsTheUpdate();
    void failureStages_data();
    void failureStages();
    void watchdogAfterSilence();
    void disconnectDuringTransfer();
    void bundleForgottenAtDisconnection();
    void oneStopRequestPerConnection();
    void unchangedDetailsDoNotAbortTheTransfer();
    void dataRequests_data();
    void dataRequests();
    void strayFinalStagesAreIgnored_data();
    void strayFinalStagesAreIgnored();
    void noFirmwareOnlyForADescribedPump();
    void selectImageOutsideTheList();

private:
    QTemporaryDir dir;
};

void TestFirmwareUpdateModel::initTestCase()
{
    communication::registerMetaTypes();
    QVERIFY(dir.isValid());
}

// Two images fit; the second one is chosen and is what the loader receives.
void TestFirmwareUpdateModel::transfersTheChosenImageAndResetsOnce()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setChunkSize(700);
    Rig rig(pump);
    const QByteArray image = imageData(10 * 1024 + 33, 2);
    const QString path = writeBundle(dir, QStringLiteral("two.bundle"),
                                     {{otherDevice(), 1, imageData(512, 1)},
                                      {analogueDevice(), 4, imageData(4096, 3)},
                                      {analogueDevice(), 2, image}});
    QSignalSpy images(rig.model, &FirmwareUpdateModel::imagesChanged);
    QSignalSpy loaded(rig.model, &FirmwareUpdateModel::bundleLoaded);

    QVERIFY(rig.model->loadBundle(path));
    QCOMPARE(rig.model->state(), State::NotReady); // no pump yet
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.last().at(0).value<firmwareUpdate::FirmwareBundle::InfoType>().images.size(), 3);
    QVERIFY(rig.connect());
    QTRY_COMPARE(rig.model->state(), State::Ready);
    QCOMPARE(images.last().at(0).value<QList<firmwareUpdate::FirmwareBundle::ImageType>>().size(), 2);

    QVERIFY(rig.model->selectImage(1));
    rig.takeStates();
    QVERIFY(rig.model->start());
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(State::Reboot), kTransferMs);

    QCOMPARE(rig.takeStates(), (QList<State>{State::Updating, State::Success, State::Reboot}));
    QCOMPARE(pump.loader->bank(), quint8(2));
    QVERIFY(pump.loader->received() == image);
    QCOMPARE(rig.stages.last(), int(FirmwareSim::kSuccess));
    QTRY_COMPARE(pump.resets, 1);
    QVERIFY(!rig.model->isBundleLoaded());

    // A late copy of the success restarts nothing.
    QVERIFY(pump.report(FirmwareSim::kSuccess, 100));
    QTRY_COMPARE(rig.stages.count(int(FirmwareSim::kSuccess)), 2);
    QTest::qWait(200);
    QCOMPARE(pump.resets, 1);
    QCOMPARE(rig.takeStates(), QList<State>{});
}

void TestFirmwareUpdateModel::restartAnswerEndsTheUpdate_data()
{
    QTest::addColumn<QString>("pumpDoes");
    QTest::addColumn<int>("resetsSent");
    QTest::addColumn<QList<State>>("states");
    QTest::addColumn<QList<int>>("notDone");
    using O = communication::SetOutcome;
    QTest::newRow("acknowledged") << "acknowledge" << 1 << QList<State>{State::Updating, State::Success, State::Reboot}
                                  << QList<int>{};
    // Past the one-second wait: "no answer", then the late acknowledgement is the answer.
    QTest::newRow("acknowledged late") << "acknowledge late" << 1
                                       << QList<State>{State::Updating, State::Success, State::NotRestarted,
                                                       State::Reboot}
                                       << QList<int>{O::TimedOut};
    QTest::newRow("refused") << "refuse" << 1 << QList<State>{State::Updating, State::Success, State::NotRestarted}
                             << QList<int>{O::Refused};
    QTest::newRow("unanswered") << "withhold" << 1 << QList<State>{State::Updating, State::Success, State::NotRestarted}
                                << QList<int>{O::TimedOut};
    // The user's reset, sent while the transfer ran, still awaits its answer: nothing more goes out.
    QTest::newRow("not sent, another reset waiting")
        << "another reset" << 1 << QList<State>{State::Updating, State::Success, State::NotRestarted}
        << QList<int>{O::NotSent};
}

// The update ends with the pump's answer to the restart that boots the new image: Reboot only
// once acknowledged; otherwise NotRestarted, with what kept it from restarting. One restart
// on the wire in every case.
void TestFirmwareUpdateModel::restartAnswerEndsTheUpdate()
{
    QFETCH(QString, pumpDoes);
    QFETCH(int, resetsSent);
    QFETCH(QList<State>, states);
    QFETCH(QList<int>, notDone);
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    const sim::Address reset{1, 1, 0};
    if (pumpDoes == QLatin1String("acknowledge late")) {
        pump.pump.device().answerLate(reset, bp::Reset,
                                      int(communication::ProtocolRequestLogWrapper::kOnceOnlyWaitMs) + 300);
    } else if (pumpDoes == QLatin1String("refuse")) {
        pump.pump.device().handleObject(bp::ProtocolObjectId::Device, 1, bp::Reset, [](const sim::Request&) {
            return std::optional<sim::Reply>(sim::Reply::nak(msg::InvalidOperation));
        });
    } else if (pumpDoes != QLatin1String("acknowledge")) {
        // Past the end of the test: the pump's details, on the same attribute, are answered.
        pump.pump.device().answerLate(reset, bp::Reset, 60000);
    }
    pump.loader->setRebootMs(0);
    Rig rig(pump);
    QList<int> said;
    QObject::connect(rig.model, &FirmwareUpdateModel::restartNotDone, rig.model,
                     [&said](communication::SetOutcome::Value outcome) { said << int(outcome); });
    QVERIFY(rig.model->loadBundle(
        writeBundle(dir, QStringLiteral("restart.bundle"), {{analogueDevice(), 0, imageData(3000)}})));
    QVERIFY(rig.connect());
    QVERIFY(rig.settle(pump));

    QVERIFY(rig.model->start());
    if (pumpDoes == QLatin1String("another reset")) {
        QVERIFY(rig.values.pumpReset()->reset(communication::PumpReset::Asker::User));
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.size() >= states.size(), kTransferMs);
    // Past any resend and any late answer.
    QTest::qWait(int(communication::ProtocolRequestLogWrapper::kOnceOnlyLateMs) + 500);
    const QList<State> seen = rig.takeStates();
    QCOMPARE(seen.mid(0, states.size()), states);
    // Then at most the end of the session an acknowledged restart brings.
    for (const State later : seen.mid(states.size()))
        QVERIFY(later == State::Disconnected || later == State::NotReady);
    QCOMPARE(said, notDone);
    QCOMPARE(pump.resets, resetsSent);
}

void TestFirmwareUpdateModel::failureStages_data()
{
    QTest::addColumn<FirmwareSim::Outcome>("outcome");
    QTest::addColumn<int>("failedStage");

    QTest::newRow("erase") << FirmwareSim::Outcome::EraseFailure << int(FirmwareSim::kEraseFailed);
    QTest::newRow("program") << FirmwareSim::Outcome::ProgramFailure << int(FirmwareSim::kProgrammingFailed);
    QTest::newRow("verify") << FirmwareSim::Outcome::VerifyFailure << int(FirmwareSim::kVerifyFailed);
}

// The pump's Failed ends the transfer with a stop request; nothing restarts it.
void TestFirmwareUpdateModel::failureStages()
{
    QFETCH(FirmwareSim::Outcome, outcome);
    QFETCH(int, failedStage);
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setOutcome(outcome);
    Rig rig(pump);
    QVERIFY(rig.model->loadBundle(
        writeBundle(dir, QStringLiteral("fail.bundle"), {{analogueDevice(), 0, imageData(3000)}})));
    QVERIFY(rig.connect());
    QVERIFY(rig.settle(pump));

    QVERIFY(rig.model->start());
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(State::Failed), kTransferMs);
    QCOMPARE(rig.stages.mid(rig.stages.size() - 2), (QList<int>{failedStage, int(FirmwareSim::kFailed)}));
    QTRY_COMPARE(pump.control, (QStringList{"stop", "start", "stop"}));
    QTest::qWait(300);
    QCOMPARE(rig.takeStates(), (QList<State>{State::Updating, State::Failed}));
    QCOMPARE(pump.resets, 0);
    QVERIFY(rig.model->isBundleLoaded());

    // A new start is allowed and runs again from a stop request.
    pump.loader->setOutcome(FirmwareSim::Outcome::Success);
    QVERIFY(rig.model->start());
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(State::Reboot), kTransferMs);
    QCOMPARE(rig.takeStates(), (QList<State>{State::Ready, State::Updating, State::Success, State::Reboot}));
}

void TestFirmwareUpdateModel::watchdogAfterSilence()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setOutcome(FirmwareSim::Outcome::Silence);
    Rig rig(pump);
    QVERIFY(rig.model->loadBundle(
        writeBundle(dir, QStringLiteral("silent.bundle"), {{analogueDevice(), 0, imageData(2048)}})));
    QVERIFY(rig.connect());
    QVERIFY(rig.settle(pump));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(rig.model->start());
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(State::Failed), FirmwareUpdateModel::kWatchdogMs + 3000);
    QVERIFY2(clock.elapsed() >= FirmwareUpdateModel::kWatchdogMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(rig.takeStates(), (QList<State>{State::Updating, State::TimedOut, State::Failed}));
    QTRY_COMPARE(pump.control, (QStringList{"stop", "start", "stop"}));
}

// The connection goes while the loader asks for data: no stop request can go out, the
// watchdog no longer runs, and the bundle is forgotten: the pump found again is offered
// nothing until the user chooses a bundle again.
void TestFirmwareUpdateModel::disconnectDuringTransfer()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setChunkSize(64);
    pump.loader->setStepMs(20);
    Rig rig(pump);
    QVERIFY(rig.model->loadBundle(
        writeBundle(dir, QStringLiteral("long.bundle"), {{analogueDevice(), 0, imageData(64 * 1024)}})));
    QVERIFY(rig.connect());
    QTRY_COMPARE(rig.model->state(), State::Ready);
    rig.takeStates();
    QSignalSpy images(rig.model, &FirmwareUpdateModel::imagesChanged);

    QVERIFY(rig.model->start());
    QTRY_VERIFY(pump.loader->receivedCount() > 0);
    emit rig.session.disconnectPump();
    QTRY_VERIFY(rig.states.contains(State::NotReady));
    QCOMPARE(rig.takeStates(), (QList<State>{State::Updating, State::Disconnected, State::NotReady}));
    QVERIFY(images.size() >= 2);
    QVERIFY(images.last().at(0).value<QList<firmwareUpdate::FirmwareBundle::ImageType>>().isEmpty());

    QVERIFY(!rig.model->isBundleLoaded());

    const int detailsBefore = rig.pumpDetails;
    QTRY_VERIFY_WITH_TIMEOUT(rig.session.pumpConnected() && rig.pumpDetails > detailsBefore, kConnectMs);
    QTest::qWait(FirmwareUpdateModel::kWatchdogMs + 500);
    QCOMPARE(rig.takeStates(), QList<State>{});
    QCOMPARE(rig.model->state(), State::NotReady);
    QVERIFY(!rig.model->start());
    QCOMPARE(pump.control.count("start"), 1);
    QCOMPARE(pump.resets, 0);
}

// A bundle chosen and not applied does not outlive the connection either.
void TestFirmwareUpdateModel::bundleForgottenAtDisconnection()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    const QString path = writeBundle(dir, QStringLiteral("idle.bundle"), {{analogueDevice(), 0, imageData(1000)}});
    QVERIFY(rig.connect());
    QVERIFY(rig.model->loadBundle(path));
    QVERIFY(rig.settle(pump));

    emit rig.session.disconnectPump();
    QTRY_VERIFY(rig.states.contains(State::NotReady));
    QVERIFY(!rig.model->isBundleLoaded());
    const int detailsBefore = rig.pumpDetails;
    QTRY_VERIFY_WITH_TIMEOUT(rig.session.pumpConnected() && rig.pumpDetails > detailsBefore, kConnectMs);
    QTest::qWait(300);
    QCOMPARE(rig.model->state(), State::NotReady);
    QVERIFY(!rig.model->start());
    QCOMPARE(pump.control.count("start"), 0);

    // Chosen again, it is offered again.
    QVERIFY(rig.model->loadBundle(path));
    QTRY_COMPARE(rig.model->state(), State::Ready);
}

// A connection stops whatever transfer the pump may be running with one request, whichever of
// the connection and the pump's details the application hears of first.
void TestFirmwareUpdateModel::oneStopRequestPerConnection()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    const sim::Address control = FirmwareSim::address(FirmwareSim::kControl);
    for (int connection = 0; connection < 2; ++connection) {
        if (connection > 0) {
            emit rig.session.disconnectPump();
            QTRY_VERIFY(rig.states.contains(State::NotReady));
        }
        const int detailsBefore = rig.pumpDetails;
        if (connection == 0)
            QVERIFY(rig.connect());
        QTRY_VERIFY_WITH_TIMEOUT(rig.session.pumpConnected() && rig.pumpDetails > detailsBefore, kConnectMs);
        // Past the device's details, which follow the pump's.
        QTest::qWait(300);
        QCOMPARE(pump.pump.receivedCount(control, bp::Stop), 1);
        pump.pump.clearReceived();
        rig.states.clear();
    }
}

// The session announces the connection again with the details, and the details come
// from two sources; none of that is a change, so the transfer runs to its end.
void TestFirmwareUpdateModel::unchangedDetailsDoNotAbortTheTransfer()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setChunkSize(128);
    pump.loader->setStepMs(5);
    Rig rig(pump);
    const QByteArray image = imageData(16 * 1024, 5);
    QVERIFY(rig.model->loadBundle(writeBundle(dir, QStringLiteral("same.bundle"), {{analogueDevice(), 0, image}})));
    QVERIFY(rig.connect());
    QVERIFY(rig.settle(pump));

    QVERIFY(rig.model->start());
    for (int i = 0; i < 3; ++i) {
        QTRY_VERIFY(pump.loader->receivedCount() > quint32(i * 4096));
        const int before = rig.pumpDetails;
        rig.details.requestDetails();
        QTRY_VERIFY(rig.pumpDetails > before);
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(State::Reboot), kTransferMs);
    QCOMPARE(rig.takeStates(), (QList<State>{State::Updating, State::Success, State::Reboot}));
    QCOMPARE(pump.control, (QStringList{"stop", "start"}));
    QVERIFY(pump.loader->received() == image);
}

void TestFirmwareUpdateModel::dataRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("sent"); // the Set's payload; empty: none

    const QByteArray image = imageData(4000, 7);
    const auto piece = [&image](quint32 offset, quint16 size) {
        return dataRequest(0, offset, 0).left(5) + image.mid(offset, size);
    };
    const int ack = msg::Success;
    const int refused = msg::InvalidMessageData;
    QTest::newRow("the first bytes") << dataRequest(0, 0, 16) << ack << piece(0, 16);
    QTest::newRow("the last byte") << dataRequest(0, 3999, 1) << ack << piece(3999, 1);
    QTest::newRow("nothing, at the end") << dataRequest(0, 4000, 0) << ack << piece(4000, 0);
    QTest::newRow("the largest piece") << dataRequest(0, 100, 1275) << ack << piece(100, 1275);
    QTest::newRow("another bank") << dataRequest(1, 0, 16) << refused << QByteArray();
    QTest::newRow("one byte beyond the image") << dataRequest(0, 3985, 16) << refused << QByteArray();
    QTest::newRow("offset beyond the image") << dataRequest(0, 4001, 0) << refused << QByteArray();
    QTest::newRow("offset that wraps around") << dataRequest(0, 0xFFFFFFF0u, 0x20) << refused << QByteArray();
    QTest::newRow("more than one message carries") << dataRequest(0, 0, 1276) << refused << QByteArray();
}

// The pump's requests during a transfer: a slice of the image, or a refusal with nothing
// read. The loader stays silent meanwhile, so only these requests are in flight.
void TestFirmwareUpdateModel::dataRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, answer);
    QFETCH(QByteArray, sent);
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setOutcome(FirmwareSim::Outcome::Silence);
    QList<QByteArray> sets;
    QObject::connect(&pump.pump.device(), &sim::PumpDevice::requestReceived, &pump.pump,
                     [&sets](const sim::Request& r) {
                         if (r.address() == FirmwareSim::address(FirmwareSim::kData) && r.operation == bp::Set) {
                             sets << r.payload;
                         }
                     });
    Rig rig(pump);
    QVERIFY(rig.model->loadBundle(
        writeBundle(dir, QStringLiteral("edge.bundle"), {{analogueDevice(), 0, imageData(4000, 7)}})));
    QVERIFY(rig.connect());
    QVERIFY(rig.settle(pump));
    QVERIFY(rig.model->start());
    QTRY_COMPARE(pump.control, (QStringList{"stop", "start"}));

    QVERIFY(pump.send(FirmwareSim::kData, bp::Get, request));
    QTRY_COMPARE(pump.dataAnswers.size(), 1);
    QCOMPARE(int(pump.dataAnswers.first()), answer);
    QTest::qWait(100);
    QCOMPARE(sets, sent.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{sent});
    QCOMPARE(rig.model->state(), State::Updating);
}

void TestFirmwareUpdateModel::strayFinalStagesAreIgnored_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("Success") << int(FirmwareSim::kSuccess);
    QTest::newRow("Failed") << int(FirmwareSim::kFailed);
}

// Without a transfer of ours on this connection the pump's final stages change nothing.
void TestFirmwareUpdateModel::strayFinalStagesAreIgnored()
{
    QFETCH(int, stage);
    values::LogCapture log;
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    QVERIFY(rig.model->loadBundle(
        writeBundle(dir, QStringLiteral("stray.bundle"), {{analogueDevice(), 0, imageData(1000)}})));
    QVERIFY(rig.connect());
    QVERIFY(rig.settle(pump));

    QVERIFY(pump.report(quint8(stage), 100));
    QTRY_COMPARE(rig.stages, QList<int>{stage});
    QTest::qWait(200);
    QCOMPARE(rig.takeStates(), QList<State>{});
    QCOMPARE(pump.resets, 0);
    QCOMPARE(pump.control, QStringList{});
    QVERIFY(rig.model->isBundleLoaded());
    const QStringList lines = log.take();
    const QString name = stage == FirmwareSim::kSuccess ? QStringLiteral("Success") : QStringLiteral("Failed");
    QVERIFY(lines.contains(QStringLiteral("INFO >>> Device::FirmwareUpdate::StatusUpdate: %1 [100]").arg(name)));
    QVERIFY2(lines.filter(QStringLiteral("WARN Firmware update stage %1 ignored").arg(name)).size() == 1,
             qPrintable(lines.join('\n')));
}

// Raised once both records of the connected pump are in, once per bundle, pump and
// connection: not while unknown, not on losing the pump, not on unchanged details.
void TestFirmwareUpdateModel::noFirmwareOnlyForADescribedPump()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    const QString path =
        writeBundle(dir, QStringLiteral("foreign.bundle"), {{otherDevice(), 0, imageData(1000)}});
    QVERIFY(rig.model->loadBundle(path));
    QCOMPARE(rig.noFirmware, 0); // no pump yet

    QVERIFY(rig.connect());
    QTRY_COMPARE(rig.noFirmware, 1);
    QCOMPARE(rig.model->state(), State::NotReady);
    rig.details.requestDetails();
    QTest::qWait(300);
    QCOMPARE(rig.noFirmware, 1);

    emit rig.session.disconnectPump();
    QTRY_VERIFY(rig.states.contains(State::Disconnected));
    QCOMPARE(rig.noFirmware, 1);
    const int detailsBefore = rig.pumpDetails;
    QTRY_VERIFY_WITH_TIMEOUT(rig.session.pumpConnected() && rig.pumpDetails > detailsBefore, kConnectMs);
    QTest::qWait(300);
    QCOMPARE(rig.noFirmware, 1); // the bundle went with the connection

    QVERIFY(rig.model->loadBundle(path)); // the user tries again
    QCOMPARE(rig.noFirmware, 2);
    QVERIFY(!rig.model->loadBundle(dir.filePath(QStringLiteral("missing.bundle"))));
    QCOMPARE(rig.noFirmware, 2); // no bundle at all is another error
}

void TestFirmwareUpdateModel::selectImageOutsideTheList()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    QVERIFY(rig.model->loadBundle(writeBundle(dir, QStringLiteral("one.bundle"),
                                              {{analogueDevice(), 0, imageData(1000)}})));
    QVERIFY(rig.connect());
    QTRY_COMPARE(rig.model->state(), State::Ready);
    QTest::qWait(200);
    pump.control.clear();
    QSignalSpy images(rig.model, &FirmwareUpdateModel::imagesChanged);

    for (int index : {-1, 1, 1000}) {
        QVERIFY(!rig.model->selectImage(index));
    }
    QTest::qWait(200);
    QCOMPARE(images.size(), 0);
    QCOMPARE(pump.control, QStringList{}); // not even a stop request
    QCOMPARE(rig.model->state(), State::Ready);
}

QTEST_MAIN(TestFirmwareUpdateModel)

#include "tst_firmwareupdatemodel.moc"
