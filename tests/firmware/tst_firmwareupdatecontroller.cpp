// The firmware update controller as the screens use it: the link, the session and the
// model in their own thread as in the application, the controller in this one, against
// the simulated pump's loader behind a pseudo-terminal.

#include <QtTest>

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <atomic>

#include "Controller/FirmwareUpdateController.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpSessionController.h"
#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "../controllers/QmlCall.h"
#include "FirmwareTestSupport.h"
#include "NamedPipe.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "SimulatedLink.h"

using namespace firmwaretest;
using firmwareUpdate::FirmwareUpdateController;
using firmwareUpdate::FirmwareUpdateModel;
using sim::FirmwareSim;

namespace {

constexpr int kConnectMs = 10000;
constexpr int kTransferMs = 15000;

// The application's arrangement: everything under the link runs in "ProtocolCommsThread".
struct Rig {
    explicit Rig(Pump& pump)
        : countingLog(requestLog)
        , link(new communication::ProtocolComms(&countingLog))
        , values(link)
        , details(nullptr, link->protocolObjects(), &values)
        , session(link, &details)
        , controller(nullptr, new common::MiniZipReader(link), &details, &session, link->protocolObjects(), &values,
                     link)
        , counted(pump.pump, countingLog)
    {
        const QString port = pump.pump.portName();
        // Runs in the link's thread.
        session.session()->setPortLister([this, port] { return portVisible ? QStringList{port} : QStringList{}; });
        // Where the model emits, whatever the receiver.
        FirmwareUpdateModel* model = controller.model();
        const auto record = [this] {
            QMutexLocker lock(&mutex);
            emitters.insert(QThread::currentThread());
        };
        QObject::connect(model, &FirmwareUpdateModel::stateChanged, model, record, Qt::DirectConnection);
        QObject::connect(model, &FirmwareUpdateModel::imagesChanged, model, record, Qt::DirectConnection);
        QObject::connect(model, &FirmwareUpdateModel::bundleLoaded, model, record, Qt::DirectConnection);
        QObject::connect(&controller, &FirmwareUpdateController::progressChanged, &controller,
                         [this] { progress << controller.progressText(); });

        thread.setObjectName(QStringLiteral("ProtocolCommsThread"));
        link->moveToThread(&thread);
        thread.start();
    }

    ~Rig()
    {
        communication::ProtocolComms* doomed = link;
        QMetaObject::invokeMethod(
            doomed, [doomed] { delete doomed; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    bool connect()
    {
        emit session.startScanning();
        return QTest::qWaitFor([this] { return controller.updateEnabled(); }, kConnectMs);
    }

    QSet<QThread*> emitterThreads()
    {
        QMutexLocker lock(&mutex);
        return emitters;
    }

    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog;
    communication::ProtocolComms* link; // deleted in its thread
    communication::PumpValues values;
    communication::PumpDetailsController details;
    communication::PumpSessionController session;
    FirmwareUpdateController controller;
    QThread thread;
    QMutex mutex;
    QSet<QThread*> emitters;
    QStringList progress;
    std::atomic<bool> portVisible{true};
    simlink::CountRequests counted;
};

// "2024-05-01T09:30:12: " and the message.
bool statusIs(const QString& status, const QString& message)
{
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d: "));
    const QRegularExpressionMatch match = stamp.match(status);
    return match.hasMatch() && status.mid(match.capturedLength()) == message;
}

} // namespace

class TestFirmwareUpdateController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void updatesThePumpFromItsOwnThread();
    void progressOfTheStagesAndTheWatchdog();
    void bundleWithoutFirmwareForThePump();
    void noFileHoldsTheWindow();

private:
    QTemporaryDir dir;
};

void TestFirmwareUpdateController::initTestCase()
{
    communication::registerMetaTypes();
    QVERIFY(dir.isValid());
}

void TestFirmwareUpdateController::updatesThePumpFromItsOwnThread()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    FirmwareUpdateController& c = rig.controller;
    QCOMPARE(c.progressText(), QStringLiteral("Firmware not loaded or not connected [  0%]"));
    const QByteArray image = imageData(20000, 9);
    const QString path = writeBundle(dir, QStringLiteral("pump.bundle"),
                                     {{otherDevice(), 1, imageData(100)}, {analogueDevice(), 3, image}});

    // Read in the model's thread; the outcome follows.
    c.loadBundle(QUrl::fromLocalFile(path).toString());
    QTRY_VERIFY(c.status().contains(QStringLiteral("Firmware bundle loaded")));
    QVERIFY2(statusIs(c.status(), QStringLiteral("Firmware bundle loaded\nBuild version: 1.18.0\nBuild time: %1\n"
                                                 "Models:\n * %2 (1)\n * %3 (3)\n")
                                      .arg(c.status().section(QStringLiteral("Build time: "), 1).section('\n', 0, 0),
                                           otherDevice(), analogueDevice())),
             qPrintable(c.status()));
    QCOMPARE(c.images(), QStringList{}); // no pump yet
    QCOMPARE(c.updateEnabled(), false);
    QCOMPARE(c.errorDescription(), QString());

    QVERIFY(rig.connect());
    QCOMPARE(c.images(), QStringList{analogueDevice() + QStringLiteral(" (3)")});
    QCOMPARE(c.progressText(), QStringLiteral("Ready to update [  0%]"));
    QTest::qWait(300);
    pump.control.clear();

    // As QML passes them: an int parameter once made NaN and 2^32 image 0.
    QmlCall qml(&c);
    for (const char* outside : {"-1", "1", "0.5", "NaN", "4294967296", "-4294967296"}) {
        QCOMPARE(qml(QStringLiteral("startUpdate(%1)").arg(outside)), QString());
        QCOMPARE(c.updating(), false);
        QCOMPARE(c.updateEnabled(), true);
    }
    QTest::qWait(300);
    QCOMPARE(pump.control, QStringList{});

    QSignalSpy succeeded(&c, &FirmwareUpdateController::updateSucceeded);
    // The pump answers from its own thread: by the time the call returns, the erase may have
    // begun. The texts in the order shown.
    QStringList shown;
    connect(&c, &FirmwareUpdateController::progressChanged, this, [&] { shown.append(c.progressText()); });
    c.startUpdate(0);
    QCOMPARE(c.updateEnabled(), false);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QStringLiteral("Updating... [  0%]"));
    QTRY_COMPARE_WITH_TIMEOUT(c.progressText(), QStringLiteral("Rebooting... [100%]"), kTransferMs);
    QVERIFY(pump.loader->received() == image);
    QCOMPARE(pump.loader->bank(), quint8(3));
    QTRY_COMPARE(pump.resets, 1);
    QCOMPARE(succeeded.size(), 1);
    QCOMPARE(c.updating(), false);
    QCOMPARE(c.updateEnabled(), false);
    // The transfer's success is not yet the update's: that waits for the restart's answer.
    QVERIFY(rig.progress.contains(QStringLiteral("Updating... [100%]")));
    QVERIFY(rig.progress.filter(QStringLiteral("Programming [")).size() > 0);
    QCOMPARE(c.errorDescription(), QString());

    QCOMPARE(rig.emitterThreads(), QSet<QThread*>{&rig.thread});
}

// The stage texts with their padded percentage, one step per change, then the watchdog.
void TestFirmwareUpdateController::progressOfTheStagesAndTheWatchdog()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    pump.loader->setOutcome(FirmwareSim::Outcome::Silence);
    Rig rig(pump);
    FirmwareUpdateController& c = rig.controller;
    QSignalSpy succeeded(&c, &FirmwareUpdateController::updateSucceeded);
    c.loadBundle(writeBundle(dir, QStringLiteral("quiet.bundle"), {{analogueDevice(), 0, imageData(3000)}}));
    QTRY_VERIFY(c.status().contains(QStringLiteral("Firmware bundle loaded")));
    QVERIFY(rig.connect());
    c.startUpdate(0);
    QTRY_COMPARE(c.progressText(), QStringLiteral("Erasing [  0%]")); // the silent loader's one report

    QSignalSpy progress(&c, &FirmwareUpdateController::progressChanged);
    QSignalSpy status(&c, &FirmwareUpdateController::statusChanged);
    QVERIFY(pump.report(FirmwareSim::kProgramming, 5));
    QVERIFY(pump.report(FirmwareSim::kProgramming, 5));
    QVERIFY(pump.report(9, 42));
    QTRY_COMPARE(c.progressText(), QStringLiteral("Unknown [ 42%]"));
    QCOMPARE(progress.size(), 2);
    QCOMPARE(status.size(), 2);
    QCOMPARE(rig.progress.mid(rig.progress.size() - 2),
             (QStringList{"Programming [  5%]", "Unknown [ 42%]"}));
    QCOMPARE(c.progressValue(), 42);
    QVERIFY(statusIs(c.status(), QStringLiteral("[ 42%] Unknown")));

    QTRY_COMPARE_WITH_TIMEOUT(c.progressText(), QStringLiteral("Update failed [100%]"),
                              FirmwareUpdateModel::kWatchdogMs + 3000);
    QCOMPARE(rig.progress.mid(rig.progress.size() - 2),
             (QStringList{"Timed out waiting for response [100%]", "Update failed [100%]"}));
    QCOMPARE(c.updateEnabled(), true);
    QCOMPARE(c.updating(), false);
    QCOMPARE(succeeded.size(), 0);

    // Reports after the end are dropped.
    QVERIFY(pump.report(FirmwareSim::kVerifying, 80));
    QTest::qWait(300);
    QCOMPARE(c.progressText(), QStringLiteral("Update failed [100%]"));
}

// The error for a bundle that has nothing for this pump comes once the pump is known,
// and not again when the pump goes.
void TestFirmwareUpdateController::bundleWithoutFirmwareForThePump()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    FirmwareUpdateController& c = rig.controller;
    QSignalSpy errors(&c, &FirmwareUpdateController::errorOccurred);
    const QString noFirmware =
        QStringLiteral("The selected firmware file does not contain any firmware for this pump model.");

    QSignalSpy described(&rig.details, &communication::PumpDetailsController::pumpDetailsChanged);
    emit rig.session.startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(!described.isEmpty(), kConnectMs);
    QCOMPARE(errors.size(), 0);
    // Reaches the model after the details, which are queued to it before.
    c.loadBundle(writeBundle(dir, QStringLiteral("foreign.bundle"), {{otherDevice(), 0, imageData(100)}}));
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(c.errorDescription(), noFirmware);
    QCOMPARE(c.updateEnabled(), false);

    rig.portVisible = false; // the pump stays away
    emit rig.session.disconnectPump();
    QTRY_VERIFY(rig.progress.contains(QStringLiteral("Disconnected [100%]")));
    QTRY_COMPARE(c.progressText(), QStringLiteral("Firmware not loaded or not connected [  0%]"));
    QCOMPARE(errors.size(), 1);

    // A file that does not open is not called invalid.
    c.loadBundle(QStringLiteral("file:///no/such/pump.bundle"));
    QTRY_COMPARE(errors.size(), 2);
    QCOMPARE(c.errorDescription(), QStringLiteral("The selected firmware bundle could not be opened."));
    QVERIFY(statusIs(c.status(), c.errorDescription()));
    QFile broken(dir.filePath(QStringLiteral("broken.bundle")));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a zip archive") > 0);
    broken.close();
    c.loadBundle(QUrl::fromLocalFile(broken.fileName()));
    QTRY_COMPARE(errors.size(), 3);
    QCOMPARE(c.errorDescription(), QStringLiteral("The selected firmware bundle is invalid."));
}

// The window's thread never waits for a file: not for the model's thread while it reads one (a
// slow medium), and a named pipe is refused, saying so, without anything waiting on it.
void TestFirmwareUpdateController::noFileHoldsTheWindow()
{
    Pump pump;
    QVERIFY2(pump.ok, qPrintable(pump.error));
    Rig rig(pump);
    FirmwareUpdateController& c = rig.controller;
    QSignalSpy described(&rig.details, &communication::PumpDetailsController::pumpDetailsChanged);
    emit rig.session.startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(!described.isEmpty(), kConnectMs);
    QSignalSpy errors(&c, &FirmwareUpdateController::errorOccurred);
    const QString bundle = writeBundle(dir, QStringLiteral("slow.bundle"), {{analogueDevice(), 0, imageData(100)}});

    // The model's thread busy as with a slow medium, for at most three seconds.
    QSemaphore busy;
    QMetaObject::invokeMethod(c.model(), [&busy] { busy.tryAcquire(1, 3000); }, Qt::QueuedConnection);
    QElapsedTimer call;
    call.start();
    c.loadBundle(QUrl::fromLocalFile(bundle));
    QVERIFY2(call.elapsed() < 1000, qPrintable(QString::number(call.elapsed())));
    busy.release();
    QTRY_COMPARE(c.images(), QStringList{analogueDevice() + QStringLiteral(" (0)")});
    QCOMPARE(errors.size(), 0);

    NamedPipe pipe(dir.filePath(QStringLiteral("pipe.bundle")));
    QVERIFY(pipe.ok());
    call.restart();
    c.loadBundle(QUrl::fromLocalFile(pipe.path()));
    QVERIFY(call.elapsed() < 1000);
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(c.errorDescription(), QStringLiteral("The selected firmware bundle is not a regular file."));
    QVERIFY(statusIs(c.status(), c.errorDescription()));
    QVERIFY(!pipe.released());
    // The next bundle loads, with its image for the pump still described on this connection.
    c.loadBundle(QUrl::fromLocalFile(bundle));
    QTRY_COMPARE(c.images(), QStringList{analogueDevice() + QStringLiteral(" (0)")});
    QCOMPARE(errors.size(), 1);
}

QTEST_MAIN(TestFirmwareUpdateController)

#include "tst_firmwareupdatecontroller.moc"
