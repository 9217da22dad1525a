// Each pump its own values, end to end: what one pump reported is never shown, exported or
// announced for the pump plugged in next, and the log and fault buttons announce the
// pump's answer, not the click. The "next pump" is the same simulated pump unplugged and
// plugged in again, shaped in between.

#include <QtTest>

#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "UiFlow.h"

namespace {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

constexpr quint8 kLoggerObject = 7; // instance 1: 0 the whole log (Reset clears), 1 first, 2 next entry
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
// The pump details the application reads after the session starts (object 1, instance 2).
const sim::Address kPumpDetails{bp::ProtocolObjectId::Device, 2, sim::PumpDevice::kAnyAttribute};
const sim::Address kLogNextEntry{kLoggerObject, 1, 2};
const sim::Address kWholeLog{kLoggerObject, 1, 0};
const QString kSerialA = QStringLiteral("ZX-A-424242");
const QString kDash = QStringLiteral("\u2014");

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Whether the log button can be used, and the reason the page gives when it cannot.
QString exportState(UiFlow& flow)
{
    QQuickItem* button = flow.item(QStringLiteral("exportLogButton"));
    return QStringLiteral("%1 \"%2\"")
        .arg(button != nullptr && button->isEnabled() ? "enabled" : "disabled",
             flow.text(QStringLiteral("exportBlockedText")));
}

bool logReadWhole(UiFlow& flow)
{
    return QTest::qWaitFor([&] { return exportState(flow) == QLatin1String("enabled \"\""); }, UiFlow::kConnectMs);
}

bool closeAbout(UiFlow& flow)
{
    QObject* overlay = flow.object(QStringLiteral("aboutAppOverlay"));
    return overlay != nullptr && QMetaObject::invokeMethod(overlay, "close")
        && QTest::qWaitFor([&] { return !overlay->property("visible").toBool(); }, UiFlow::kStepMs);
}

// The acknowledgement of the faults refused by the pump, whatever it holds.
void refuseFaultAcknowledgement(sim::PumpDevice& device)
{
    device.handle(sim::PumpSim::pump(sim::PumpSim::kFaultAcknowledge), bp::Ack,
                  [](const sim::Request&) -> std::optional<sim::Reply> { return sim::Reply::nak(msg::Failed); });
}

} // namespace

class TestE2eValuesReadings : public QObject {
    Q_OBJECT

private slots:
    void nextPumpShowsNothingOfTheLast();
    void exportWaitsForAWholeRead();
    void clearFaultsSaysWhatThePumpAnswered();
    void clearLogSaysWhatThePumpAnswered();

private:
    QTemporaryDir mDir;
};

// Pump A reports a distinctive serial number and readings; pump B withholds its details and
// analogue readings. B's screens show dashes, its log cannot be exported under A's number,
// and no file ever carries it.
void TestE2eValuesReadings::nextPumpShowsNothingOfTheLast()
{
    UiFlow flow;
    sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    profile.serialNumber = kSerialA.toUtf8();
    flow.pump().device().setProfile(profile);
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QQuickItem* supply = flow.item(QStringLiteral("supplyStatus"));
    QVERIFY(supply != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(supply->property("secondaryText").toString() != kDash, 10000);
    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QQuickItem* serialRow = flow.item(QStringLiteral("serialNumberRow"));
    QVERIFY(serialRow != nullptr);
    QTRY_COMPARE(serialRow->property("secondaryText").toString(), kSerialA);
    flow.shot(QStringLiteral("pump-a-about"));
    QVERIFY(closeAbout(flow));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(logReadWhole(flow));
    flow.shot(QStringLiteral("pump-a-log"));

    QVERIFY(flow.plugInNextPump([](sim::PumpDevice& device) { device.withhold(kPumpDetails); }));
    // B has not said what kind of pump it is, so nothing is subscribed: its readings are
    // dashes, never A's last ones.
    QTest::qWait(1500);
    for (const char* row : {"supplyStatus", "temperatureStatus", "powerUsageStatus", "speedStatus", "guardStatus"}) {
        QQuickItem* item = flow.item(QString::fromLatin1(row));
        QVERIFY2(item != nullptr, row);
        // Waited for, not read once: on a loaded machine the next screen may still be filling in.
        QTRY_COMPARE_WITH_TIMEOUT(item->property("secondaryText").toString(), kDash, 10000);
    }
    flow.shot(QStringLiteral("pump-b-status"));

    QVERIFY(flow.openMaintenanceTab());
    const QString waiting = translated("MaintenanceTab", "Waiting for the pump's serial number");
    QTRY_COMPARE_WITH_TIMEOUT(exportState(flow), QStringLiteral("disabled \"%1\"").arg(waiting), 15000);
    flow.shot(QStringLiteral("pump-b-log-no-serial"));
    // A click on the disabled button asks for no file.
    QVERIFY(flow.clickAt(flow.item(QStringLiteral("exportLogButton"))));
    QTest::qWait(300);
    QVERIFY(!flow.object(QStringLiteral("exportLogFileDialog"))->property("visible").toBool());

    QVERIFY(flow.click(QStringLiteral("aboutBtn")));
    QQuickItem* nextSerialRow = flow.item(QStringLiteral("serialNumberRow"));
    QVERIFY(nextSerialRow != nullptr);
    QTRY_COMPARE(nextSerialRow->property("secondaryText").toString(), kDash);
    QCOMPARE(flow.item(QStringLiteral("partNumberRow"))->property("secondaryText").toString(), kDash);
    flow.shot(QStringLiteral("pump-b-about"));
    QVERIFY(closeAbout(flow));

    // Nothing anywhere names A: no export file was written.
    const QStringList downloads = QDir(QDir::homePath() + QStringLiteral("/Downloads"))
                                      .entryList({kSerialA + QStringLiteral("*")}, QDir::Files);
    QCOMPARE(downloads, QStringList());
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("pump-b-large"));
}

// While the log is read, Export is off and the page says why; a read the pump leaves
// unanswered says so, and the log it left is not exported; the next whole read is.
void TestE2eValuesReadings::exportWaitsForAWholeRead()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(logReadWhole(flow));

    // The pump stops answering for the next entries: a read that cannot end.
    flow.pump().device().withhold(kLogNextEntry);
    QVERIFY(flow.click(QStringLiteral("refreshLogButton")));
    const QString reading = translated("MaintenanceTab", "Reading the log from the pump");
    QTRY_COMPARE(exportState(flow), QStringLiteral("disabled \"%1\"").arg(reading));
    QVERIFY(!flow.item(QStringLiteral("refreshLogButton"))->isEnabled());
    // The read has come as far as it can: the first entry, the next one withheld.
    QTRY_COMPARE(flow.item(QStringLiteral("logView"))->property("count").toInt(), 1);
    flow.shot(QStringLiteral("export-while-reading"));
    QVERIFY(flow.snackbarShows(QStringLiteral("logFailedSnackbar"),
                          translated("Outcome", "Log not read: no answer from the pump"), 15000));
    QCOMPARE(exportState(flow), QStringLiteral("disabled \"%1\"")
                                    .arg(translated("Outcome", "Log incomplete: Refresh log reads it again")));
    flow.shot(QStringLiteral("read-unanswered"));
    QVERIFY(flow.snackbarGone(QStringLiteral("logFailedSnackbar")));

    flow.pump().device().withhold(kLogNextEntry, false);
    QVERIFY(flow.click(QStringLiteral("refreshLogButton")));
    QVERIFY(flow.snackbarShows(QStringLiteral("logAppliedSnackbar"), translated("Outcome", "Applied"), 15000));
    QVERIFY(logReadWhole(flow));
    flow.shot(QStringLiteral("read-whole"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("read-whole-large"));
}

// Clear Faults: refused, then unanswered, each said as what failed with the fault still
// shown; "Faults Cleared" only for the acknowledgement the pump took.
void TestE2eValuesReadings::clearFaultsSaysWhatThePumpAnswered()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    sim::PumpDevice& device = flow.pump().device();
    QVERIFY(sim::PumpSim::raiseFault(device.store(), 1));
    QVERIFY(flow.waitForVisible(QStringLiteral("clearFaultsBtn")));

    refuseFaultAcknowledgement(device);
    QVERIFY(flow.click(QStringLiteral("clearFaultsBtn")));
    QVERIFY(flow.snackbarShows(QStringLiteral("faultClearedSnackbar"),
                          translated("Outcome", "Faults not cleared: the pump refused")));
    QVERIFY(flow.visibleItem(QStringLiteral("faultStatusRow")) != nullptr);
    flow.shot(QStringLiteral("clear-faults-refused"));
    QVERIFY(flow.snackbarGone(QStringLiteral("faultClearedSnackbar")));

    flow.clearReceived();
    device.withhold(sim::PumpSim::pump(sim::PumpSim::kFaultAcknowledge));
    QVERIFY(flow.click(QStringLiteral("clearFaultsBtn")));
    QVERIFY(flow.snackbarShows(QStringLiteral("faultClearedSnackbar"),
                          translated("Outcome", "Faults not cleared: no answer from the pump")));
    // Sent again before it was given up, never more than three times.
    const int sends = flow.countSent(UiFlow::kPumpObject, 1, sim::PumpSim::kFaultAcknowledge, UiFlow::kAck);
    QVERIFY2(sends >= 1 && sends <= 3, qPrintable(QString::number(sends)));
    QVERIFY(flow.visibleItem(QStringLiteral("faultStatusRow")) != nullptr);
    flow.shot(QStringLiteral("clear-faults-unanswered"));
    QVERIFY(flow.snackbarGone(QStringLiteral("faultClearedSnackbar")));

    // The pump takes it: only now the faults are said cleared, and the list follows.
    device.withhold(sim::PumpSim::pump(sim::PumpSim::kFaultAcknowledge), false);
    device.handle(sim::PumpSim::pump(sim::PumpSim::kFaultAcknowledge), bp::Ack,
                  [&device](const sim::Request&) -> std::optional<sim::Reply> {
                      device.store().set(sim::PumpSim::pump(sim::PumpSim::kFaults), QByteArray(4, '\0'));
                      return sim::Reply::ack();
                  });
    QVERIFY(flow.click(QStringLiteral("clearFaultsBtn")));
    QVERIFY(flow.snackbarShows(QStringLiteral("faultClearedSnackbar"), translated("Outcome", "Faults Cleared")));
    QTRY_VERIFY(flow.visibleItem(QStringLiteral("faultStatusRow")) == nullptr);
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("faults-cleared-large"));
}

// Clear log: refused, then unanswered, each said with the log left as it was; then taken.
void TestE2eValuesReadings::clearLogSaysWhatThePumpAnswered()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(logReadWhole(flow));
    sim::PumpDevice& device = flow.pump().device();
    const int entries = int(device.profile()->profile().eventLog.size());
    QVERIFY(entries > 1);

    const auto clear = [&flow] {
        QObject* warning = flow.object(QStringLiteral("clearLogDialog"));
        return flow.click(QStringLiteral("clearLogButton"))
            && QTest::qWaitFor([&] { return warning->property("opened").toBool(); }, UiFlow::kStepMs)
            && flow.click(QStringLiteral("clearLogYesBtn"));
    };

    device.handle(kWholeLog, bp::Reset,
                  [](const sim::Request&) -> std::optional<sim::Reply> { return sim::Reply::nak(msg::Failed); });
    QVERIFY(clear());
    QVERIFY(flow.snackbarShows(QStringLiteral("logFailedSnackbar"),
                          translated("Outcome", "Log not cleared: the pump refused")));
    QCOMPARE(int(device.profile()->profile().eventLog.size()), entries);
    // The log is read again after the refusal: pictured once it is whole and the message gone.
    QVERIFY(flow.snackbarGone(QStringLiteral("logFailedSnackbar")));
    QVERIFY(flow.waitForLogRead());
    flow.shot(QStringLiteral("clear-log-refused"));

    device.withhold(kWholeLog);
    QVERIFY(clear());
    QVERIFY(flow.snackbarShows(QStringLiteral("logFailedSnackbar"),
                          translated("Outcome", "Log not cleared: no answer from the pump")));
    QCOMPARE(int(device.profile()->profile().eventLog.size()), entries);
    QVERIFY(flow.visibleItem(QStringLiteral("logAppliedSnackbar")) == nullptr);
    flow.shot(QStringLiteral("clear-log-unanswered"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("clear-log-unanswered-large"));
}

QTEST_MAIN(TestE2eValuesReadings)

#include "tst_e2e_values_readings.moc"
