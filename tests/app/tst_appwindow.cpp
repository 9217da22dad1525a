#include <QtTest>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include "AppCore.h"
#include "Bytes.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"

#include "ImportQmlPlugins.h"

// The real application core and QML root, in-process, against a simulated pump on a pty.
class TestAppWindow : public QObject {
    Q_OBJECT
private slots:
    void showsThePumpOnceConnectedAndStopsTheSessionOnClose();
};

namespace {
QString textOf(QObject* root, const char* name)
{
    auto* item = root->findChild<QObject*>(QString::fromLatin1(name));
    return item != nullptr ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}
} // namespace

void TestAppWindow::showsThePumpOnceConnectedAndStopsTheSessionOnClose()
{
    sim::SimulatedPump pump;
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    pump.device().setProfile(profile);
    // Running on its current input, so the window has a live speed to show.
    pump.device().store().set(sim::PumpSim::pump(sim::PumpSim::kControlInput), sim::bytes::u8(3));
    qputenv("ORVANE_LINK_EXTRA_PORTS", pump.portName().toLocal8Bit());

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
        QObject* root = engine.rootObjects().constFirst();

        QTRY_COMPARE_WITH_TIMEOUT(textOf(root, "connectionText"), QStringLiteral("CONNECTED"), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(textOf(root, "serialNumberText"), QString::fromUtf8(profile.serialNumber), 5000);
        QTRY_COMPARE(textOf(root, "appVersionText"), QStringLiteral("1.18.0"));
        QCOMPARE(textOf(root, "sessionStatusText"), QStringLiteral("Connected."));
        QVERIFY(!textOf(root, "partNumberText").isEmpty());

        // Live readings follow the running pump; a fault it raises is listed, and goes when it clears.
        QTRY_VERIFY_WITH_TIMEOUT(QLocale().toDouble(textOf(root, "speedText")) > 10.0, 5000);
        QTRY_VERIFY(QLocale().toDouble(textOf(root, "supplyText")) > 20.0);
        QTRY_COMPARE(textOf(root, "controlInputText"), QStringLiteral("Current"));
        auto* faults = root->findChild<QObject*>(QStringLiteral("faultRepeater"));
        QVERIFY(faults != nullptr);
        QCOMPARE(faults->property("count").toInt(), 0);
        QVERIFY(sim::PumpSim::raiseFault(pump.device().store(), 1));
        QTRY_COMPARE_WITH_TIMEOUT(faults->property("count").toInt(), 1, 5000);
        pump.device().store().set(sim::PumpSim::pump(sim::PumpSim::kFaults), sim::bytes::le32(0));
        QTRY_COMPARE_WITH_TIMEOUT(faults->property("count").toInt(), 0, 5000);

        auto* window = qobject_cast<QQuickWindow*>(root);
        QVERIFY(window != nullptr);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(stopRequested, 10000);
    }
    qunsetenv("ORVANE_LINK_EXTRA_PORTS");
}

QTEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
