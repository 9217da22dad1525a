// A connection is one pump, end to end: an operation started on the pump that is unplugged
// sends nothing to the pump plugged in next, checked on the wire of the second connection.
#include <QtTest>

#include <QQmlEngine>
#include <QQuickItem>

#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"
#include "UiFlow.h"

class TestE2eConnection : public QObject {
    Q_OBJECT

private slots:
    void settingsLoadInterrupted();
    void pumpHeadChangeInterrupted();
};

namespace {

namespace bp = baltrin::protocol;

constexpr quint8 kGetAll = 1;
constexpr quint8 kDeviceObject = 1; // instance 1: reset
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
const sim::Address kPumpHead{bp::ProtocolObjectId::Device, 2, 3};

// Unplugged and plugged back in: the "next pump" is the same simulated one, now answering.
bool replug(UiFlow& flow)
{
    return flow.plugInNextPump([](sim::PumpDevice& device) {
        device.setMisbehaviour(sim::Misbehaviour{});
        device.setAnswersOnlySession(false);
    });
}

// What the second connection got that changes the pump: Sets, defaults, resets and starts
// (its session's own aside). Reads, subscriptions and the firmware loader's stop come with
// every connection and change nothing.
QStringList commands(const UiFlow& flow)
{
    static const QList<quint8> changing{bp::Set, bp::SetAll, bp::SetDef, bp::Reset, bp::Start};
    QStringList found;
    for (const sim::Request& request : flow.received()) {
        if (request.object != UiFlow::kSessionObject && changing.contains(request.operation)) {
            found << request.describe();
        }
    }
    return found;
}

bool openTab(UiFlow& flow, int index)
{
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    const auto shown = [&] { return tabs != nullptr && tabs->property("activeIndex").toInt() == index; };
    for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
        if (!flow.click(QStringLiteral("tabLabel%1").arg(index)))
            return false;
        if (QTest::qWaitFor(shown, 1500))
            break;
    }
    return shown();
}

QQuickItem* inTab(UiFlow& flow, const char* tab, const char* name)
{
    QQuickItem* item = flow.item(QString::fromLatin1(tab));
    return item != nullptr ? item->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

// The load asks the pump for its details; the pump is unplugged before it answers.
void TestE2eConnection::settingsLoadInterrupted()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 2));
    QVERIFY(flow.waitForVisible(QStringLiteral("logView")));
    QVERIFY(flow.waitForLogRead());

    // In the pump's thread, so that it stops answering at that very request. It keeps its
    // session: a pump silent altogether would end it on its own, and on a loaded machine before
    // the picture of the load under way.
    std::atomic<bool> silenced{false};
    QMetaObject::Connection hook = connect(&flow.pump().device(), &sim::PumpDevice::requestReceived, &flow.pump().device(),
                                           [&](const sim::Request& request) {
                                               if (!silenced && request.operation == kGetAll) {
                                                   silenced = true;
                                                   flow.pump().device().setAnswersOnlySession(true);
                                               }
                                           });
    QObject* dialog = flow.object(QStringLiteral("pumpLoadSettingsFileDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(flow.click(QStringLiteral("loadConfigButton")));
    QVERIFY(flow.answerFileDialog(dialog, QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json")));
    QTRY_VERIFY(silenced);
    disconnect(hook);
    flow.shot(QStringLiteral("loading"));

    QVERIFY(replug(flow));
    // Longer than the load's wait before its reset.
    QTest::qWait(3000);
    QVERIFY(flow.visibleItem(QStringLiteral("mainTabs")) != nullptr);
    flow.shot(QStringLiteral("next-pump"));
    QVERIFY2(commands(flow).isEmpty(), qPrintable(commands(flow).join(QLatin1Char('\n'))));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 0);
}

// A new pumphead is applied and acknowledged; the pump is unplugged while its reset waits.
void TestE2eConnection::pumpHeadChangeInterrupted()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(openTab(flow, 1));
    QTRY_VERIFY(inTab(flow, "setupTab", "editButton") != nullptr);
    QVERIFY(flow.clickAt(inTab(flow, "setupTab", "editButton")));
    QQuickItem* card = nullptr;
    QTRY_VERIFY((card = UiFlow::pumpHeadCard(inTab(flow, "setupTab", "pumpHeadSelector"), QStringLiteral("HC2"))) != nullptr);
    QVERIFY(flow.clickAt(card, QPointF(30, 30)));
    QVERIFY(flow.clickAt(inTab(flow, "setupTab", "applyButton")));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadWarningContinue")));
    QVERIFY(flow.click(QStringLiteral("pumpHeadWarningContinue")));
    QVERIFY(flow.waitForRequest(kPumpHead.object, kPumpHead.instance, kPumpHead.attribute, UiFlow::kSet));
    // The simulated pump acknowledges at once; the reset is due a second later, so no picture
    // is taken here (a picture waits for the screen to settle).
    QTest::qWait(100);

    QVERIFY(replug(flow));
    QTest::qWait(2000);
    QVERIFY(flow.visibleItem(QStringLiteral("mainTabs")) != nullptr);
    flow.shot(QStringLiteral("next-pump"));
    QVERIFY2(commands(flow).isEmpty(), qPrintable(commands(flow).join(QLatin1Char('\n'))));
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 0);
}

QTEST_MAIN(TestE2eConnection)
#include "tst_e2e_connection.moc"
