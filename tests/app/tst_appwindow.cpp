#include <QtTest>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>

#include <atomic>

#include "AppCore.h"
#include "Bytes.h"
#include "Controller/PumpSessionController.h"
#include "CountingRequestLog.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"
#include "TestTime.h"

#include "ImportQmlPlugins.h"

// The real application core and QML root, in-process, against a simulated pump on a pty.
class TestAppWindow : public QObject {
    Q_OBJECT
private slots:
    void showsThePumpOnceConnectedAndStopsTheSessionOnClose();
    void linkEntersItsRequestsInTheLogItIsGiven();
    void windowIconIsBesideTheProgram();
};

namespace {
// The first object of that name anywhere under the window: pages of the start-up stack
// are not QObject children of the window, so items are searched too.
QObject* find(QObject* object, const QString& name)
{
    if (object == nullptr) {
        return nullptr;
    }
    if (object->objectName() == name) {
        return object;
    }
    for (QObject* child : object->children()) {
        if (QObject* found = find(child, name)) {
            return found;
        }
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() != object) {
                if (QObject* found = find(child, name)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

QString propertyOf(QQuickWindow* window, const char* name, const char* property)
{
    QObject* object = find(window->contentItem(), QString::fromLatin1(name));
    return object != nullptr ? object->property(property).toString()
                             : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

double leadingNumber(const QString& text)
{
    return QLocale().toDouble(text.section(QLatin1Char(' '), 0, 0).remove(QRegularExpression(QStringLiteral("[^0-9.,-]"))));
}
} // namespace

void TestAppWindow::showsThePumpOnceConnectedAndStopsTheSessionOnClose()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    pump.device().setProfile(profile);
    // Running on its current input, so the window has a live speed to show.
    pump.device().store().set(sim::PumpSim::pump(sim::PumpSim::kControlInput), sim::bytes::u8(3));
    qputenv("ORVANE_LINK_EXTRA_PORTS", pump.portName().toLocal8Bit());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.18.0"));

    bool stopRequested = false;
    connect(&pump.device(), &sim::PumpDevice::requestReceived, this, [&](const sim::Request& request) {
        // Object 0/0, attribute 3: the session stop.
        if (request.object == 0 && request.instance == 0 && request.attribute == 3) {
            stopRequested = true;
        }
    });

    {
        AppCore core;
        core.setUp(qobject_cast<QApplication*>(QCoreApplication::instance()));

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral(":/"));
        engine.load(QUrl(QStringLiteral("qrc:/OVUI/main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window != nullptr);

        // "CONNECTED" with the pump's software version, then the main screen.
        QTRY_COMPARE_WITH_TIMEOUT(propertyOf(window, "connectedText", "text"), QStringLiteral("CONNECTED"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(propertyOf(window, "softwareVersionText", "text"),
                                  QStringLiteral("Pump software version 1.18.0"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(find(window->contentItem(), QStringLiteral("mainScreen")) != nullptr, 5000);

        // Live readings follow the running pump; a fault it raises is listed, and goes when it clears.
        QTRY_VERIFY_WITH_TIMEOUT(leadingNumber(propertyOf(window, "speedStatus", "secondaryText")) > 10.0, 10000);
        QTRY_VERIFY(leadingNumber(propertyOf(window, "supplyStatus", "secondaryText")) > 20.0);
        QTRY_VERIFY(propertyOf(window, "controlStatus", "secondaryText").endsWith(QStringLiteral(" mA")));
        // Looked up each time: a reconnection would build a new main screen.
        const auto faultCount = [&] {
            QObject* faults = find(window->contentItem(), QStringLiteral("pumpStatus"));
            return faults != nullptr ? faults->property("count").toInt() : -1;
        };
        QTRY_COMPARE(faultCount(), 0);
        QVERIFY(sim::PumpSim::raiseFault(pump.device().store(), 1));
        QTRY_COMPARE_WITH_TIMEOUT(faultCount(), 1, 10000);
        QTRY_COMPARE(propertyOf(window, "leftScreen", "state"), QStringLiteral("error"));
        pump.device().store().set(sim::PumpSim::pump(sim::PumpSim::kFaults), sim::bytes::le32(0));
        QTRY_COMPARE_WITH_TIMEOUT(faultCount(), 0, 10000);

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(stopRequested, 10000);
    }
    qunsetenv("ORVANE_LINK_EXTRA_PORTS");
}

// The tests count the link's requests through a log of their own that the core hands the link
// (simlink::CountingRequestLog): every request on the wire must be one that log entered, else
// a flow would count the link's resends as requests of their own.
void TestAppWindow::linkEntersItsRequestsInTheLogItIsGiven()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    qputenv("ORVANE_LINK_EXTRA_PORTS", pump.portName().toLocal8Bit());

    // Outlive the core, whose link enters requests until it goes.
    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog(requestLog);
    // Told in the pump's thread as each send arrives: the log may reuse its id soon after.
    std::atomic<int> entered{0};
    std::atomic<int> notEntered{0};
    pump.countRequestsBy([&](const sim::Request& r) {
        const quint64 request = countingLog.requestOf(r.id, r.object, r.instance, r.attribute, r.operation);
        ++(request != 0 ? entered : notEntered);
        return request;
    });
    const auto done = qScopeGuard([&pump] {
        pump.countRequestsBy({});
        qunsetenv("ORVANE_LINK_EXTRA_PORTS");
    });

    AppCore core;
    core.setUp(qobject_cast<QApplication*>(QCoreApplication::instance()), &countingLog);
    // The session controller as the window finds it, without the window.
    QQmlEngine engine;
    const int type = qmlTypeId("cpp.PumpSessionController", 1, 0, "PumpSessionController");
    auto* session = engine.singletonInstance<communication::PumpSessionController*>(type);
    QVERIFY(session != nullptr);
    emit session->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(session->pumpConnected(), testtime::limit(10000));
    QVERIFY2(entered.load() > 0 && notEntered.load() == 0,
             qPrintable(QStringLiteral("%1 of %2 sends not entered in the log given")
                            .arg(notEntered.load())
                            .arg(entered.load() + notEntered.load())));
}

// The program reads "Orvane.ico" from its working directory, which scripts/run sets to the
// program's folder: every size must be there and readable by Qt.
void TestAppWindow::windowIconIsBesideTheProgram()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(ORVANE_BIN_DIR)));
    const QIcon icon(QStringLiteral("Orvane.ico"));
    QDir::setCurrent(previous);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage image = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // round: the corners stay clear
        const QRgb hub = image.pixel(side / 2, side / 2);
        QVERIFY2(qAlpha(hub) == 255 && qRed(hub) < 80 && qBlue(hub) < 100, qPrintable(QString::number(side)));
    }
}

QTEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
