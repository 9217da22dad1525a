// What the end of a connection cut short: every controller's report reaches the session
// controller's list, which keeps the reports of one loss until the user dismisses them or a
// later loss replaces them; the screens learn whether they tell of the loss just past and, on
// another pump, which pump they are about, whichever of the link's end and the session's notice
// comes first; a firmware transfer says how far it got, and nothing else does.
#include <QtTest>

#include <QMetaMethod>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "../firmware/FirmwareTestSupport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/FirmwareUpdateController.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSettingsController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "PtyEndpoint.h"
#include "PumpProfiles.h"
#include "SessionCore.h"
#include "SimulatedLink.h"
#include "TestTime.h"

namespace {

namespace bp = baltrin::protocol;
using firmwareUpdate::FirmwareUpdateController;

struct Core : SessionCore {
    QStringList reports() { return sessionController()->cutShortReports(); }
};

// A controller of some other part that runs an operation a lost connection can cut short.
class CuttableOperation : public QObject {
    Q_OBJECT
signals:
    void operationCutShort(QString report);
};

} // namespace

class TestCutShort : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }
    void reportsOfOneLossJoinUntilDismissedOrReplaced_data();
    void reportsOfOneLossJoinUntilDismissedOrReplaced();
    void whichLossAndWhichPump_data();
    void whichLossAndWhichPump();
    void noticeBelongsToTheConnectionItReports_data();
    void noticeBelongsToTheConnectionItReports();
    void loadRestartDroppedWithTheLink();
    void everyPublishedReportReachesTheList();
    void firmwareTransferSaysHowFarItGot_data();
    void firmwareTransferSaysHowFarItGot();

private:
    QTemporaryDir mDir;
};

void TestCutShort::reportsOfOneLossJoinUntilDismissedOrReplaced_data()
{
    // Steps: "+" a connection opens, "-" it ends, "x" the user dismisses, anything else is reported.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("one loss: joined, a repeat and blanks add nothing")
        << QStringList{"+", "-", "A", "B", "A", "", "  "} << QStringList{"A", "B"};
    QTest::newRow("kept while looking and on the next connection")
        << QStringList{"+", "-", "A", "+"} << QStringList{"A"};
    QTest::newRow("a late report of the same loss joins on the next connection")
        << QStringList{"+", "-", "A", "+", "B"} << QStringList{"A", "B"};
    QTest::newRow("a later loss replaces") << QStringList{"+", "-", "A", "B", "+", "-", "C"} << QStringList{"C"};
    QTest::newRow("a later loss, the same text again") << QStringList{"+", "-", "A", "B", "+", "-", "A"}
                                                       << QStringList{"A"};
    QTest::newRow("a loss with nothing cut short keeps the earlier reports")
        << QStringList{"+", "-", "A", "+", "-", "+"} << QStringList{"A"};
    QTest::newRow("dismissed stays dismissed") << QStringList{"+", "-", "A", "x", "+", "-", "+"} << QStringList{};
    QTest::newRow("dismissed, then a late report of that loss alone")
        << QStringList{"+", "-", "A", "x", "+", "B"} << QStringList{"B"};
}

// The session's own notice drives the connections; every change is announced once, and only a change.
void TestCutShort::reportsOfOneLossJoinUntilDismissedOrReplaced()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    Core core;
    communication::PumpSessionController* session = core.sessionController();
    QSignalSpy changed(session, &communication::PumpSessionController::cutShortReportsChanged);
    for (const QString& step : steps) {
        const QStringList before = session->cutShortReports();
        changed.clear();
        if (step == QLatin1String("+") || step == QLatin1String("-"))
            QVERIFY(QMetaObject::invokeMethod(session, "pumpConnectionChanged", Q_ARG(bool, step == QLatin1String("+"))));
        else if (step == QLatin1String("x"))
            session->dismissCutShortReports();
        else
            session->reportCutShort(step);
        QCOMPARE(changed.size(), before == session->cutShortReports() ? 0 : 1);
    }
    QCOMPARE(session->cutShortReports(), shown);
}

void TestCutShort::whichLossAndWhichPump_data()
{
    // Steps: "+" a connection opens, "+S" and its pump reports serial number S, "-" it ends,
    // "x" the user dismisses, anything else is reported.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("byLastLoss");
    QTest::addColumn<QString>("otherPump");
    QTest::newRow("looking after the loss") << QStringList{"+A", "-", "R"} << true << "";
    QTest::newRow("the same pump again") << QStringList{"+A", "-", "R", "+A"} << true << "";
    QTest::newRow("a later loss that cut nothing") << QStringList{"+A", "-", "R", "+A", "-"} << false << "";
    QTest::newRow("a later loss that cut nothing, then another pump")
        << QStringList{"+A", "-", "R", "+A", "-", "+B"} << false << "A";
    QTest::newRow("another pump at once") << QStringList{"+A", "-", "R", "+B"} << true << "A";
    QTest::newRow("a late report while another pump is connected")
        << QStringList{"+A", "-", "+B", "R"} << true << "A";
    QTest::newRow("another pump, its serial number not reported yet") << QStringList{"+A", "-", "R", "+"} << true
                                                                      << "";
    QTest::newRow("the lost pump's serial number never reported") << QStringList{"+", "-", "R", "+B"} << true << "";
    QTest::newRow("a later loss's report is about its own pump")
        << QStringList{"+A", "-", "R", "+B", "-", "S", "+B"} << true << "";
    QTest::newRow("dismissed") << QStringList{"+A", "-", "R", "+B", "x"} << false << "";
}

void TestCutShort::whichLossAndWhichPump()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, byLastLoss);
    QFETCH(QString, otherPump);
    Core core;
    communication::PumpSessionController* session = core.sessionController();
    QSignalSpy changed(session, &communication::PumpSessionController::cutShortContextChanged);
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('+'))) {
            QVERIFY(QMetaObject::invokeMethod(session, "pumpConnectionChanged", Q_ARG(bool, true)));
            if (step.size() > 1) {
                communication::objects::PumpDetails details;
                const QByteArray serial = step.mid(1).toLatin1();
                std::memcpy(details.serialNumber, serial.constData(), std::size_t(serial.size()));
                details.serialNumberLength = std::size_t(serial.size());
                core.registry->detailsController()->pumpDetailsUpdate(details);
            }
        } else if (step == QLatin1String("-")) {
            QVERIFY(QMetaObject::invokeMethod(session, "pumpConnectionChanged", Q_ARG(bool, false)));
        } else if (step == QLatin1String("x")) {
            session->dismissCutShortReports();
        } else {
            session->reportCutShort(step);
        }
    }
    // As QML reads them, and announced.
    QCOMPARE(session->property("cutShortByLastLoss").toBool(), byLastLoss);
    QCOMPARE(session->property("cutShortOtherPump").toString(), otherPump);
    QVERIFY(!changed.isEmpty());
}

void TestCutShort::noticeBelongsToTheConnectionItReports_data()
{
    // operation: what the lost connection cuts short, started on it for real where no pump is
    // needed for it to wait; "at the session's notice" stands for the reports made when the
    // session counts the loss (an Apply's, a firmware transfer's), as the screens make them.
    // order: "link" the link's end reaches the application first, the session counts the loss
    // later; "session" the session's notice comes first; "silent" the pump stops answering with
    // the port kept, and the session gives up on its keep-alives. shown: a part of the report.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("shown");
    const QList<QPair<QString, QString>> operations{
        {QStringLiteral("settings save"), QStringLiteral("Settings not saved")},
        {QStringLiteral("settings load"), QStringLiteral("Settings not loaded")},
        {QStringLiteral("pump head restart"), QStringLiteral("The pump head was changed")},
        {QStringLiteral("reset pump"), QStringLiteral("Pump reset not confirmed")},
        {QStringLiteral("at the session's notice"), QStringLiteral("Not applied")},
    };
    for (const auto& operation : operations) {
        const QList<QPair<QString, const char*>> orders{{QStringLiteral("link"), "the link's end first"},
                                                         {QStringLiteral("session"), "the session's notice first"},
                                                         {QStringLiteral("silent"), "the pump silent, the port kept"}};
        for (const auto& order : orders)
            QTest::addRow("%s, %s", qPrintable(operation.first), order.second)
                << operation.first << order.first << operation.second;
    }
}

// A pump lost with nothing cut short comes before, so that a report filed under the wrong loss
// names the wrong pump.
void TestCutShort::noticeBelongsToTheConnectionItReports()
{
    QFETCH(QString, operation);
    QFETCH(QString, order);
    QFETCH(QString, shown);
    sim::PtyEndpoint port;
    QString error;
    QVERIFY2(port.open({}, &error), qPrintable(error));
    Core core;
    communication::PumpSessionController* session = core.sessionController();
    auto* settings = core.controller<communication::PumpSettingsController>();
    QVERIFY(settings != nullptr);
    const auto connectPump = [&](const QByteArray& serial) {
        QVERIFY(core.link->open(port.portName()));
        QVERIFY(QMetaObject::invokeMethod(session, "pumpConnectionChanged", Q_ARG(bool, true)));
        communication::objects::PumpDetails details;
        std::memcpy(details.serialNumber, serial.constData(), std::size_t(serial.size()));
        details.serialNumberLength = std::size_t(serial.size());
        core.registry->detailsController()->pumpDetailsUpdate(details);
    };
    const auto sessionCountsLoss = [&] {
        QVERIFY(QMetaObject::invokeMethod(session, "pumpConnectionChanged", Q_ARG(bool, false)));
    };

    connectPump("OV-EARLIER-1");
    core.link->close();
    sessionCountsLoss();
    QVERIFY(session->cutShortReports().isEmpty());

    connectPump("OV-LOST-2");
    bool reportAtLoss = false;
    QObject::connect(session, &communication::PumpSessionController::connectedStatusChanged, session, [&] {
        if (reportAtLoss && !session->pumpConnected()) {
            reportAtLoss = false;
            session->reportCutShort(QStringLiteral("Not applied: the connection was lost"));
        }
    });
    QSignalSpy resetFinished(settings, &communication::PumpSettingsController::resetFinished);
    bool reportsAtLinkEnd = false;
    if (operation == QLatin1String("settings save")) {
        settings->save(QUrl::fromLocalFile(mDir.filePath(QStringLiteral("cut.json"))));
        reportsAtLinkEnd = true;
    } else if (operation == QLatin1String("settings load")) {
        QFile file(mDir.filePath(QStringLiteral("load.json")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
        file.close();
        settings->load(QUrl::fromLocalFile(file.fileName()));
        reportsAtLinkEnd = true;
    } else if (operation == QLatin1String("pump head restart")) {
        // Acknowledged: the restart is due a second later, on this connection only.
        settings->pumpHead_getPumpHeadResponse(QStringLiteral("A"));
        settings->setPumpHead(QStringLiteral("B"));
        settings->pumpHead_setHeadAck();
        reportsAtLinkEnd = true;
    } else if (operation == QLatin1String("reset pump")) {
        settings->resetPump();
    } else {
        reportAtLoss = true;
    }
    QVERIFY(settings->settingsBusy() == operation.startsWith(QLatin1String("settings")));

    if (order == QLatin1String("link")) {
        core.link->close();
        if (reportsAtLinkEnd)
            QTRY_VERIFY(!session->cutShortReports().isEmpty());
        sessionCountsLoss();
    } else if (order == QLatin1String("session")) {
        sessionCountsLoss();
        core.link->close();
    } else {
        // The pump's own answers are given up first where it waits for one.
        if (operation == QLatin1String("reset pump"))
            QTRY_COMPARE(resetFinished.size(), 1);
        for (int timeout = 0; timeout < 3; ++timeout)
            QVERIFY(QMetaObject::invokeMethod(core.session(), "protocolObject_keepAliveTimeout"));
    }
    QVERIFY(!core.connected());

    // Looking for a pump: the start-up screen shows it as this loss's.
    QTRY_COMPARE(session->cutShortReports().size(), 1);
    QVERIFY2(session->cutShortReports().constFirst().startsWith(shown),
             qPrintable(session->cutShortReports().join(QLatin1Char('|'))));
    QVERIFY(session->cutShortByLastLoss());

    // Another pump: about the pump lost, not the one before it.
    connectPump("OV-NEXT-3");
    QCOMPARE(session->cutShortOtherPump(), QStringLiteral("OV-LOST-2"));
    QCOMPARE(session->cutShortReports().size(), 1);
}

// The load's restart is due when the cable goes: the link ends the load before the session
// counts the loss (a keep-alive later), with a real pump, whose own serial number the report names.
void TestCutShort::loadRestartDroppedWithTheLink()
{
    firmwaretest::Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    communication::PumpSessionController* session = core.sessionController();
    auto* settings = core.controller<communication::PumpSettingsController>();
    QVERIFY(settings != nullptr);
    core.port = pump.pump.portName();
    core.session()->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(core.connected(), 10000);

    // A file of this pump's own settings, loaded back: every Set is taken, the restart waits.
    const QUrl file = QUrl::fromLocalFile(mDir.filePath(QStringLiteral("own.json")));
    QSignalSpy saved(settings, &communication::PumpSettingsController::configSaveResultReceived);
    settings->save(file);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 10000);
    QVERIFY(settings->configSaveSuccess());
    // Its message waits for the restart: the Sets all taken, the restart due, is seen on the wire.
    QSignalSpy loaded(settings, &communication::PumpSettingsController::configLoadResultReceived);
    const auto setsReceived = [&pump] {
        const QList<sim::Request> received = pump.pump.received();
        return std::count_if(received.cbegin(), received.cend(),
                             [](const sim::Request& r) { return r.object != 0 && r.operation == bp::Set; });
    };
    settings->load(file);
    // No further Set for a while: every one was taken and the restart is due.
    qsizetype setsSeen = -1;
    QElapsedTimer sinceLastSet;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (const qsizetype sets = setsReceived(); sets != setsSeen) {
                setsSeen = sets;
                sinceLastSet.start();
            }
            return setsSeen > 0 && sinceLastSet.elapsed() > 400;
        }(),
        10000);
    QVERIFY(settings->settingsBusy());
    QCOMPARE(loaded.size(), 0);
    pump.pump.endpoint().hangUp();
    core.port.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!core.connected(), 10000);

    QCOMPARE(core.reports(), QStringList{settings->tr("Settings loaded, but the pump was not restarted: the "
                                                      "connection ended. They take effect when the pump restarts.")});
    QVERIFY(session->cutShortByLastLoss());
    QCOMPARE(pump.resets, 0);
    // Another pump: the report is about the one lost.
    QVERIFY(QMetaObject::invokeMethod(session, "pumpConnectionChanged", Q_ARG(bool, true)));
    communication::objects::PumpDetails details;
    std::memcpy(details.serialNumber, "OV-NEXT-3", 9);
    details.serialNumberLength = 9;
    core.registry->detailsController()->pumpDetailsUpdate(details);
    QCOMPARE(session->cutShortOtherPump(), QString::fromLatin1(sim::PumpProfile::analoguePump().serialNumber));
}

void TestCutShort::everyPublishedReportReachesTheList()
{
    Core core;
    communication::PumpSessionController* session = core.sessionController();

    // Any class with the signal, whatever else it is.
    CuttableOperation cuttable;
    communication::forwardCutShortReports(session, &cuttable);
    emit cuttable.operationCutShort(QStringLiteral("Load not completed"));
    QCOMPARE(session->cutShortReports(), QStringList{QStringLiteral("Load not completed")});
    session->dismissCutShortReports();

    // Each published controller that can be cut short is heard, the firmware update's among them.
    QStringList expected;
    QStringList reporting;
    for (QObject* controller : core.registry->published()) {
        const int index = controller->metaObject()->indexOfSignal("operationCutShort(QString)");
        if (index < 0)
            continue;
        const QString name = QString::fromLatin1(controller->metaObject()->className());
        reporting << name;
        expected << name + QStringLiteral(" cut short");
        QVERIFY(controller->metaObject()->method(index).invoke(controller, Qt::DirectConnection,
                                                               Q_ARG(QString, expected.constLast())));
    }
    QVERIFY2(reporting.contains(QStringLiteral("firmwareUpdate::FirmwareUpdateController")),
             qPrintable(reporting.join(QLatin1Char(','))));
    QCOMPARE(session->cutShortReports(), expected);
}

void TestCutShort::firmwareTransferSaysHowFarItGot_data()
{
    // When the cable is pulled, as the application shows the transfer then: its progress text
    // (empty: at once when the pump receives the start).
    QTest::addColumn<QString>("cutAt");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("reports");
    const QString again = QStringLiteral(" The pump may need the update again.");
    QTest::newRow("right after the start") << QString() << true
                                           << QStringList{QStringLiteral("Firmware update not completed: the connection "
                                                                         "was lost before the pump reported any "
                                                                         "progress.")
                                                          + again};
    QTest::newRow("erasing") << QStringLiteral("Erasing [ 50%]") << true
                             << QStringList{QStringLiteral("Firmware update not completed: the connection was lost at "
                                                           "Erasing (50%).")
                                            + again};
    QTest::newRow("programming") << QStringLiteral("Programming [ 50%]") << true
                                 << QStringList{QStringLiteral("Firmware update not completed: the connection was "
                                                               "lost at Programming (50%).")
                                                + again};
    QTest::newRow("verifying") << QStringLiteral("Verifying [  0%]") << true
                               << QStringList{QStringLiteral("Firmware update not completed: the connection was lost "
                                                             "at Verifying (0%).")
                                              + again};
    // Nothing was cut short: a bundle ready and not applied, and the restart after a success.
    QTest::newRow("ready, not started") << QStringLiteral("Ready to update [  0%]") << false << QStringList{};
    QTest::newRow("restarting after success") << QStringLiteral("Rebooting... [100%]") << true << QStringList{};
}

// The real core against the simulated pump's loader, whose steps are a second apart, so that
// the moment the application shows is the one the cable is pulled at.
void TestCutShort::firmwareTransferSaysHowFarItGot()
{
    QFETCH(QString, cutAt);
    QFETCH(bool, started);
    QFETCH(QStringList, reports);
    firmwaretest::Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setStepMs(1000);
    pump.loader->setChunkSize(1024);
    pump.loader->setRebootMs(5000);
    // Pulled in the pump's thread, at that very request.
    const auto pulled = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(&pump.pump.device(), &sim::PumpDevice::requestReceived, &pump.pump,
                     [&pump, pulled, cut = !cutAt.isEmpty()](const sim::Request& r) {
                         if (!cut && !*pulled && r.object == 1 && r.instance == 3 && r.operation == bp::Start) {
                             *pulled = true;
                             QTimer::singleShot(0, &pump.pump, [&pump] { pump.pump.endpoint().hangUp(); });
                         }
                     });

    Core core;
    const simlink::CountRequests counted(pump.pump, core.countingLog);
    auto* firmware = core.registry->findChild<FirmwareUpdateController*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(firmware != nullptr);
    core.port = pump.pump.portName();
    core.session()->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(core.connected(), 10000);
    firmware->loadBundle(firmwaretest::writeBundle(mDir, QStringLiteral("pump.bundle"),
                                                   {{firmwaretest::analogueDevice(), 3,
                                                     firmwaretest::imageData(4096)}}));
    QTRY_VERIFY_WITH_TIMEOUT(firmware->updateEnabled(), 5000);
    if (started)
        firmware->startUpdate(0);
    if (!cutAt.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(firmware->progressText(), cutAt, 15000);
        pump.pump.endpoint().hangUp();
        *pulled = true;
    }
    QTRY_VERIFY(*pulled || !cutAt.isEmpty());
    // Unplugged: the session looks again at once instead of waiting for its keep-alives.
    core.port.clear();
    emit core.sessionController()->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(!core.connected(), 5000);

    if (reports.isEmpty())
        QTest::qWait(500);
    QTRY_COMPARE(core.reports(), reports);
    // The transfer itself is over, not left waiting for a pump that went.
    QVERIFY(!firmware->updating());
}

QTEST_GUILESS_MAIN(TestCutShort)

#include "tst_cutshort.moc"
