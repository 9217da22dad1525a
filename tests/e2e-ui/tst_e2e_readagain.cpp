// Edit reads the page's values again and opens the boxes only on the pump's answer. Every page
// that reads again, end to end against the simulated pump: a read the pump never answers, one
// answered past the time-outs, one it refuses, one of two reads lost, and the pump pulled out
// during the read. The page stays in view mode with Edit offered again, says why, and nothing
// is sent. A page whose first reads were given up (a lossy line) asks again, and says so when
// it cannot get its values, offering Edit to ask once more. (A read
// answered normally after the pump changed its values opens the boxes on the new values: see
// values_ranges applySendsWhatThePumpHoldsNow.)

#include <QtTest>

#include <QMutex>
#include <QSet>

#include <memory>
#include <optional>

#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"
#include "UiFlow.h"

namespace {

using Sim = sim::SpeedCommanderSim;

constexpr int kWaitMs = UiFlow::kConnectMs;
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
// A request is sent three times, 100 ms apart: an answer a second late misses every one, however
// late a crowded machine fires the link's time-outs (at 250 ms, a last try's time-out 150 ms late
// let its answer in).
constexpr int kLateMs = 1000;
// The edit group's own wait for a read that never ends (EditButtonGroup answerTimeoutMs), and more.
constexpr int kLongestWaitMs = 3500;

const QString kNotRead = QStringLiteral("Values not read: no answer from the pump");
const QString kRefused = QStringLiteral("Values not read: the pump refused");

struct Page {
    const char* name;
    const char* tabButton; // a Control sub-tab; null: the Setup tab
    int subTab;
    const char* group;
    const char* note; // why Edit is not offered
    // What its Edit reads again; the last one is the read lost alone in the "one of two" row.
    QList<sim::Address> reads;
};

const QList<Page>& pages()
{
    static const QList<Page> all{
        {"current", "currentTabButton", 0, "currentEditbtngrp", "currentWaitingNote",
         {Sim::address(Sim::kCurrentRange), {4, 4, 1}}},
        {"voltage", "voltageTabButton", 1, "voltageEditbtngrp", "voltageWaitingNote",
         {Sim::address(Sim::kVoltageRange), {4, 4, 3}}},
        {"frequency", "frequencyTabButton", 2, "frequencyEditbtngrp", "frequencyWaitingNote",
         {Sim::address(Sim::kFrequencyRange)}},
        {"fixed speed", "fixedSpeedTabButton", 3, "fixedSpeedEditbtngrp", "fixedSpeedWaitingNote",
         {Sim::address(Sim::kEnableLineSpeed)}},
        // Acceleration, deceleration, prime speed, the fitted pumphead.
        {"setup", nullptr, -1, "setupEditButtons", "setupWaitingText",
         {{3, 1, 5}, {3, 1, 6}, {2, 2, sim::PumpSim::kPrimeSpeed}, {1, 2, 3}}},
    };
    return all;
}

enum Fault { NeverAnswered, AnsweredLate, OneOfTwoLost, Refused };

// The Gets the pump refuses with a NakStatus, by address; the pump's thread asks, the test's sets.
class RefusedGets {
public:
    void set(const sim::Address& address, bool refused)
    {
        const QMutexLocker locker(&mLock);
        if (refused)
            mRefused.insert(key(address));
        else
            mRefused.remove(key(address));
    }
    bool has(const sim::Address& address)
    {
        const QMutexLocker locker(&mLock);
        return mRefused.contains(key(address));
    }

private:
    static quint32 key(const sim::Address& a) { return quint32(a.object) << 16 | quint32(a.instance) << 8 | a.attribute; }
    QMutex mLock;
    QSet<quint32> mRefused;
};


bool openPage(UiFlow& flow, const Page& page)
{
    if (page.tabButton == nullptr)
        return flow.openMainTab(1);
    return flow.openMainTab(0) && flow.openSubTab(QString::fromLatin1(page.tabButton), page.subTab);
}

QQuickItem* inGroup(UiFlow& flow, const Page& page, const char* name)
{
    QQuickItem* group = flow.item(QString::fromLatin1(page.group));
    return group != nullptr ? group->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Edit shown and enabled, Apply not shown: the page is in view mode and may be edited.
bool editOffered(UiFlow& flow, const Page& page)
{
    QQuickItem* edit = inGroup(flow, page, "editButton");
    QQuickItem* apply = inGroup(flow, page, "applyButton");
    return edit != nullptr && UiFlow::shown(edit) && edit->isEnabled() && (apply == nullptr || !UiFlow::shown(apply));
}

// A click on the page's Edit, with no wait for the boxes (UiFlow::clickAt waits for them to open).
bool clickEdit(UiFlow& flow, const Page& page)
{
    return flow.clickNow(inGroup(flow, page, "editButton"));
}

// What the page says beside Edit; empty while it says nothing.
QString note(UiFlow& flow, const Page& page)
{
    QQuickItem* item = flow.item(QString::fromLatin1(page.note));
    return item != nullptr && UiFlow::shown(item) ? item->property("text").toString() : QString();
}

// The boxes are open: the page is in edit mode.
bool editing(UiFlow& flow, const Page& page)
{
    QQuickItem* apply = inGroup(flow, page, "applyButton");
    return apply != nullptr && UiFlow::shown(apply);
}

// Cancel, and the page back in view mode with Edit offered; says what it shows otherwise.
bool cancelEdit(UiFlow& flow, const Page& page)
{
    QObject* group = flow.object(QString::fromLatin1(page.group));
    if (group == nullptr || !flow.clickAt(inGroup(flow, page, "cancelButton")))
        return false;
    if (QTest::qWaitFor([&] { return editOffered(flow, page); }, kWaitMs))
        return true;
    QQuickItem* edit = inGroup(flow, page, "editButton");
    qWarning("%s: state %s, Edit %s, note \"%s\"", page.name, qPrintable(group->property("state").toString()),
             edit == nullptr ? "missing" : edit->isEnabled() ? "enabled" : "disabled", qPrintable(note(flow, page)));
    return false;
}

// The Gets of the page's reads seen on the wire since `from`.
int getsOfReads(const UiFlow& flow, const Page& page, qsizetype from)
{
    int gets = 0;
    const QList<sim::Request> received = flow.received();
    for (qsizetype i = from; i < received.size(); ++i) {
        const sim::Request& request = received.at(i);
        for (const sim::Address& read : page.reads) {
            if (request.operation == UiFlow::kGet && request.object == read.object
                && request.instance == read.instance && request.attribute == read.attribute)
                ++gets;
        }
    }
    return gets;
}

} // namespace

class TestE2eReadAgain : public QObject {
    Q_OBJECT

private slots:
    void readLostKeepsViewMode_data();
    void readLostKeepsViewMode();
    void pumpGoneDuringTheRead_data();
    void pumpGoneDuringTheRead();
    void firstReadGivenUpIsAskedAgain_data();
    void firstReadGivenUpIsAskedAgain();
    void lossyLineGetsTheValuesOrSaysSo();
    void cleanup();
    void cleanupTestCase();

private:
    // One application and pump for every row of a case (its singletons live once per process).
    bool ensureFlow();

    std::unique_ptr<UiFlow> mFlow;
    // The Sets received before the rows (or since the last pump came back): none may follow.
    QStringList mSetsBefore;
    std::shared_ptr<RefusedGets> mRefusedGets = std::make_shared<RefusedGets>();
};

bool TestE2eReadAgain::ensureFlow()
{
    if (mFlow != nullptr)
        return true;
    mFlow = std::make_unique<UiFlow>();
    // Each read of the pages can be refused; until then the store answers it.
    for (const Page& page : pages()) {
        for (const sim::Address& read : page.reads) {
            mFlow->pump().device().handle(read, UiFlow::kGet,
                                          [refused = mRefusedGets](const sim::Request& request) -> std::optional<sim::Reply> {
                                              if (refused->has(request.address()))
                                                  return sim::Reply::nak(baltrin::protocol::message::InvalidAttribute);
                                              return std::nullopt;
                                          });
        }
    }
    if (!mFlow->start() || !mFlow->plugIn() || !mFlow->waitForMainScreen(kMainScreenMs))
        return false;
    mSetsBefore = mFlow->setsReceived();
    return true;
}

void TestE2eReadAgain::readLostKeepsViewMode_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("fault");
    for (int p = 0; p < pages().size(); ++p) {
        const Page& page = pages().at(p);
        QTest::addRow("%s, never answered", page.name) << p << int(NeverAnswered);
        QTest::addRow("%s, answered late", page.name) << p << int(AnsweredLate);
        if (page.reads.size() > 1)
            QTest::addRow("%s, one of its reads lost", page.name) << p << int(OneOfTwoLost);
        QTest::addRow("%s, refused", page.name) << p << int(Refused);
    }
}

// Each page in turn, the pump answering its Edit's reads never, late, all but one, or with a
// refusal: view mode, Edit offered again, the words shown on that page, the boxes never opened,
// nothing sent.
void TestE2eReadAgain::readLostKeepsViewMode()
{
    QFETCH(int, page);
    QFETCH(int, fault);
    const Page& p = pages().at(page);
    QVERIFY(ensureFlow());
    UiFlow& flow = *mFlow;
    sim::PumpDevice& device = flow.pump().device();

    QVERIFY(openPage(flow, p));
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow, p), kWaitMs);

    // The page has read its values; now the pump stops answering them as the row says.
    QList<sim::Address> lost = fault == OneOfTwoLost ? QList<sim::Address>{p.reads.last()} : p.reads;
    const auto misbehave = [&](bool on) {
        for (const sim::Address& read : lost) {
            if (fault == AnsweredLate)
                device.answerLate(read, UiFlow::kGet, on ? kLateMs : 0);
            else if (fault == Refused)
                mRefusedGets->set(read, on);
            else
                device.withhold(read, on);
        }
    };
    misbehave(true);

    QObject* group = flow.object(QString::fromLatin1(p.group));
    QVERIFY(group != nullptr);
    QSignalSpy edits(group, SIGNAL(edit()));
    QVERIFY(edits.isValid());
    QObject* snackbar = group->findChild<QObject*>(QStringLiteral("outcomeSnackbar"));
    QVERIFY(snackbar != nullptr);
    // Counted from here: on a loaded machine the message may come and go between two looks.
    QSignalSpy opened(snackbar, SIGNAL(opened()));
    const qsizetype from = flow.received().size();
    QVERIFY(clickEdit(flow, p));

    QTRY_VERIFY(!opened.isEmpty());
    QCOMPARE(snackbar->property("text").toString(), fault == Refused ? kRefused : kNotRead);
    // Every read was asked for; a refused one once only. The message follows the first refusal,
    // while the page's other read may still be on its way to the pump.
    if (fault == Refused)
        QTRY_COMPARE(getsOfReads(flow, p, from), int(p.reads.size()));
    else
        QTRY_VERIFY(getsOfReads(flow, p, from) >= p.reads.size());
    if (fault == NeverAnswered || fault == Refused)
        flow.shot(QStringLiteral("%1-%2")
                      .arg(fault == Refused ? QStringLiteral("refused") : QStringLiteral("not-read"),
                           QString::fromLatin1(p.name).replace(QLatin1Char(' '), QLatin1Char('-'))));
    QVERIFY(flow.waitForMessageToPass());
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow, p), kWaitMs);
    misbehave(false);
    // The late answers have come by now; the boxes stayed shut all along.
    QCOMPARE(edits.count(), 0);
    if (fault == Refused)
        QCOMPARE(getsOfReads(flow, p, from), int(p.reads.size()));
    QCOMPARE(flow.setsReceived(), mSetsBefore);
}

void TestE2eReadAgain::pumpGoneDuringTheRead_data()
{
    QTest::addColumn<int>("page");
    for (int p = 0; p < pages().size(); ++p)
        QTest::addRow("%s", pages().at(p).name) << p;
}

// The pump is pulled out while the page's Edit waits for its reads: the boxes never open, nothing
// is sent, and the page goes with the main screen; the start-up screen shows "CONNECTING", as for
// any pump pulled out (the page that asked is no longer there to say more).
void TestE2eReadAgain::pumpGoneDuringTheRead()
{
    QFETCH(int, page);
    const Page& p = pages().at(page);
    QVERIFY(ensureFlow());
    UiFlow& flow = *mFlow;
    sim::PumpDevice& device = flow.pump().device();

    QVERIFY(openPage(flow, p));
    QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow, p), kWaitMs);
    for (const sim::Address& read : p.reads)
        device.withhold(read, true);

    QObject* group = flow.object(QString::fromLatin1(p.group));
    QVERIFY(group != nullptr);
    QSignalSpy edits(group, SIGNAL(edit()));
    QVERIFY(edits.isValid());
    const qsizetype from = flow.received().size();
    QVERIFY(clickEdit(flow, p));
    QTRY_VERIFY_WITH_TIMEOUT(getsOfReads(flow, p, from) > 0, kWaitMs);
    const QPointer<QQuickItem> mainScreen = flow.item(QStringLiteral("mainScreen"));
    QVERIFY(!mainScreen.isNull());
    flow.unplug();

    // The page goes with the connection, its boxes shut, and the start-up screen searches again.
    QTRY_VERIFY_WITH_TIMEOUT(mainScreen.isNull(), kWaitMs);
    QVERIFY(flow.waitForConnecting(kWaitMs));
    if (page == 0)
        flow.shot(QStringLiteral("pump-gone"));
    QCOMPARE(edits.count(), 0);
    QCOMPARE(flow.setsReceived(), mSetsBefore);

    // The pump comes back for the next row.
    for (const sim::Address& read : p.reads)
        device.withhold(read, false);
    device.dropSubscriptions();
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    mSetsBefore = flow.setsReceived();
}

void TestE2eReadAgain::firstReadGivenUpIsAskedAgain_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("answersLater");
    // A value the page waits for, besides what its Edit reads: the current range's limits, the
    // acceleration limits.
    QTest::addRow("current, answered later") << 0 << true;
    QTest::addRow("current, never answered") << 0 << false;
    QTest::addRow("setup, answered later") << 4 << true;
    QTest::addRow("setup, never answered") << 4 << false;
}

// The pump (the next one plugged in) leaves the first read of a value the page waits for
// unanswered: the page asks again and offers Edit once the pump answers. When it never does, the page says the values were not
// read and offers Edit, which asks once more and opens the boxes only on the answer. Nothing is
// sent meanwhile.
void TestE2eReadAgain::firstReadGivenUpIsAskedAgain()
{
    QFETCH(int, page);
    QFETCH(bool, answersLater);
    const Page& p = pages().at(page);
    const sim::Address waitedFor = page == 0 ? Sim::address(Sim::kCurrentLimits) : sim::Address{3, 1, 7};
    const QString waiting = QStringLiteral("Waiting for the pump's values");

    QVERIFY(ensureFlow());
    UiFlow& flow = *mFlow;
    QVERIFY(flow.plugInNextPump([&](sim::PumpDevice& device) { device.withhold(waitedFor); }));
    const QStringList setsBefore = flow.setsReceived();
    QVERIFY(openPage(flow, p));
    QCOMPARE(note(flow, p), waiting);
    QVERIFY(!inGroup(flow, p, "editButton")->isEnabled());
    // Every resend of the first read has been given up by now.
    QTest::qWait(1000);

    if (answersLater) {
        flow.pump().device().withhold(waitedFor, false);
        QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow, p), kWaitMs);
        QCOMPARE(note(flow, p), QString());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(note(flow, p), kNotRead, 4 * kLongestWaitMs);
        QVERIFY(editOffered(flow, p));
        flow.shot(QStringLiteral("values-not-read-%1").arg(QLatin1String(p.name)));
        // Edit asks once more; still no answer: the boxes stay shut, and the page says so.
        QObject* snackbar = flow.object(QString::fromLatin1(p.group))->findChild<QObject*>(QStringLiteral("outcomeSnackbar"));
        QVERIFY(snackbar != nullptr);
        QSignalSpy opened(snackbar, SIGNAL(opened()));
        const qsizetype from = flow.received().size();
        QVERIFY(clickEdit(flow, p));
        QTRY_VERIFY(!opened.isEmpty());
        QCOMPARE(snackbar->property("text").toString(), kNotRead);
        QVERIFY(flow.countReceived(waitedFor.object, waitedFor.instance, waitedFor.attribute, UiFlow::kGet) > 0);
        QVERIFY(flow.received().size() > from);
        QVERIFY(!editing(flow, p));
        QVERIFY(flow.waitForMessageToPass());
        QTRY_VERIFY_WITH_TIMEOUT(editOffered(flow, p), kWaitMs);
        QCOMPARE(note(flow, p), kNotRead);
        // The pump answers now: Edit asks and opens the boxes on the answer.
        flow.pump().device().withhold(waitedFor, false);
        QVERIFY(clickEdit(flow, p));
    }
    if (answersLater)
        QVERIFY(clickEdit(flow, p));
    QTRY_VERIFY_WITH_TIMEOUT(editing(flow, p), kWaitMs);
    QVERIFY(cancelEdit(flow, p));
    QCOMPARE(flow.setsReceived(), setsBefore);
}

// Every other reply lost: the input page and Setup each get their values and offer Edit, or
// say they could not read them and offer Edit to ask again; neither waits on for ever.
void TestE2eReadAgain::lossyLineGetsTheValuesOrSaysSo()
{
    UiFlow flow;
    QVERIFY(flow.start());
    sim::Misbehaviour lossy;
    lossy.dropEveryKthReply = 2;
    flow.pump().device().setMisbehaviour(lossy);
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    for (const int page : {0, 4}) {
        const Page& p = pages().at(page);
        QVERIFY2(openPage(flow, p), p.name);
        // Three rounds of asking again, with room for a session that starts over meanwhile.
        const bool settled = QTest::qWaitFor(
            [&] { return editOffered(flow, p) && (note(flow, p).isEmpty() || note(flow, p) == kNotRead); }, 30000);
        QVERIFY2(settled, qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(p.name), note(flow, p))));
        qInfo("%s: %s", p.name, note(flow, p).isEmpty() ? "values read" : "values not read");
    }
    // The line heals: a page that could not read its values reads them on Edit.
    flow.pump().device().setMisbehaviour(sim::Misbehaviour());
    for (const int page : {0, 4}) {
        const Page& p = pages().at(page);
        QVERIFY2(openPage(flow, p), p.name);
        QTRY_VERIFY2_WITH_TIMEOUT(editOffered(flow, p), p.name, kWaitMs);
        QVERIFY2(clickEdit(flow, p), p.name);
        QTRY_VERIFY2_WITH_TIMEOUT(editing(flow, p), p.name, kWaitMs);
        QVERIFY2(cancelEdit(flow, p), p.name);
        QCOMPARE(note(flow, p), QString());
    }
    // Who the pump is, if the line lost it, is asked for again: its version read, no mismatch is
    // marked on the Maintenance tab.
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("warningDot")) == nullptr, kWaitMs);
    flow.shot(QStringLiteral("line-healed"));
}

// After a row that failed, the next starts as the others do: the pump answering, connected, and
// every page in view mode.
void TestE2eReadAgain::cleanup()
{
    if (mFlow == nullptr || !QTest::currentTestFailed())
        return;
    UiFlow& flow = *mFlow;
    for (const Page& page : pages()) {
        for (const sim::Address& read : page.reads) {
            flow.pump().device().withhold(read, false);
            flow.pump().device().answerLate(read, UiFlow::kGet, 0);
            mRefusedGets->set(read, false);
        }
    }
    for (const sim::Address& waitedFor : {Sim::address(Sim::kCurrentLimits), sim::Address{3, 1, 7}})
        flow.pump().device().withhold(waitedFor, false);
    if (flow.item(QStringLiteral("mainScreen")) == nullptr) {
        flow.pump().device().dropSubscriptions();
        (void)flow.plugIn();
        (void)flow.waitForMainScreen(kMainScreenMs);
    }
    (void)flow.waitForMessageToPass();
    for (const Page& page : pages()) {
        QQuickItem* cancel = inGroup(flow, page, "cancelButton");
        QObject* group = flow.object(QString::fromLatin1(page.group));
        if (group != nullptr && group->property("checked").toBool() && cancel != nullptr && UiFlow::shown(cancel)) {
            (void)flow.clickAt(cancel);
            (void)QTest::qWaitFor([&] { return !group->property("checked").toBool(); }, UiFlow::kStepMs);
        }
    }
    mSetsBefore = flow.setsReceived();
}

// Once, after the rows: whatever was still waiting has timed out, and still nothing was sent.
void TestE2eReadAgain::cleanupTestCase()
{
    if (mFlow == nullptr)
        return;
    QTest::qWait(kLongestWaitMs);
    QCOMPARE(mFlow->setsReceived(), mSetsBefore);
    mFlow.reset();
}

QTEST_MAIN(TestE2eReadAgain)
#include "tst_e2e_readagain.moc"
