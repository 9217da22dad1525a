// The analogue-input pages end to end: the speed ranges of the current, voltage and
// frequency inputs, "Use actual", the current input's filter, Cancel, and the chart
// following the pump's drifting input. What the pump received is checked on the wire.

#include <QtTest>

#include <cmath>

#include <QLocale>
#include <QQuickItem>
#include <QSet>

#include "Bytes.h"
#include "PumpModel.h"
#include "UiFlow.h"

class TestE2eAnalogue : public QObject {
    Q_OBJECT

private slots:
    void editsTheCurrentRange();
    void useActualInput();
    void editsTheFilterSamples();
    void voltageAndFrequencyPages();
    void cancelSendsNothing();
    void chartFollowsTheInput();
};

namespace {

// The speed commander (5/1) and its range attributes; the analogue filter (4/4) and the
// current input's sample count.
constexpr quint8 kSpeedCommander = 5;
constexpr quint8 kCurrentRange = 1;
constexpr quint8 kVoltageRange = 5;
constexpr quint8 kFrequencyRange = 12;
constexpr quint8 kAnalogue = 4;
constexpr quint8 kFilter = 4;
constexpr quint8 kCurrentSamples = 1;
constexpr quint8 kVoltageSamples = 3;

// "12.5" in the test's locale.
QString local(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

double readLocal(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    return ok ? value : qQNaN();
}

// The ranges the pump was sent for one attribute, as (speed at low input, speed at high
// input, low input, high input, hysteresis).
QList<QList<quint32>> rangesSent(const UiFlow& flow, quint8 attribute)
{
    QList<QList<quint32>> ranges;
    for (const sim::Request& request : flow.received()) {
        if (request.object != kSpeedCommander || request.instance != 1 || request.attribute != attribute
            || request.operation != UiFlow::kSet) {
            continue;
        }
        QList<quint32> fields;
        for (int i = 0; i + 4 <= request.payload.size(); i += 4) {
            quint32 field = 0;
            if (sim::bytes::read(request.payload.mid(i, 4), field)) {
                fields.append(field);
            }
        }
        ranges.append(fields);
    }
    return ranges;
}

QList<quint32> samplesSent(const UiFlow& flow, quint8 attribute)
{
    QList<quint32> sent;
    for (const sim::Request& request : flow.received()) {
        quint32 count = 0;
        if (request.object == kAnalogue && request.instance == kFilter && request.attribute == attribute
            && request.operation == UiFlow::kSet && sim::bytes::read(request.payload, count)) {
            sent.append(count);
        }
    }
    return sent;
}

QString boxText(UiFlow& flow, const char* name)
{
    QQuickItem* box = flow.visibleItem(QString::fromLatin1(name));
    return box != nullptr ? box->property("userInputText").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The chart is drawn multisampled, which is slow on a loaded machine: every wait is generous.
constexpr int kWaitMs = UiFlow::kConnectMs;

bool click(UiFlow& flow, const char* name)
{
    return flow.waitForVisible(QString::fromLatin1(name), kWaitMs) && flow.click(QString::fromLatin1(name));
}

// Clicks into a value box, selects its text and types over it.
bool typeInto(UiFlow& flow, const char* name, const QString& text)
{
    if (!click(flow, name)) {
        return false;
    }
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(text);
    return true;
}

bool waitForBox(UiFlow& flow, const char* name, const QString& text)
{
    return QTest::qWaitFor([&] { return boxText(flow, name) == text; }, kWaitMs);
}

// Connected, on the given sub-tab, its page showing the pump's range.
bool openPage(UiFlow& flow, const char* tabButton, const char* speedAtHighInput)
{
    if (!flow.start() || !flow.plugIn() || !flow.waitForMainScreen()) {
        return false;
    }
    // The current input's page is the one shown first.
    if (qstrcmp(tabButton, "currentTabButton") != 0 && !click(flow, tabButton)) {
        qWarning("cannot click %s", tabButton);
        return false;
    }
    if (!waitForBox(flow, "speedAtHighInputTextEdit", local(speedAtHighInput))) {
        qWarning("the page shows %s", qPrintable(boxText(flow, "speedAtHighInputTextEdit")));
        return false;
    }
    return true;
}

// The "Applied" message is modal while it shows and fades: a click meanwhile only closes
// it, so the user clicks the sub-tab again.

bool isEnabled(UiFlow& flow, const char* name)
{
    QQuickItem* item = flow.visibleItem(QString::fromLatin1(name));
    return item != nullptr && item->isEnabled();
}

} // namespace

void TestE2eAnalogue::editsTheCurrentRange()
{
    UiFlow flow;
    QVERIFY(openPage(flow, "currentTabButton", "220.0"));
    QCOMPARE(boxText(flow, "lowInputEditText"), local("4.00"));
    QCOMPARE(boxText(flow, "highInputEditText"), local("20.00"));
    flow.shot(QStringLiteral("current-page"));

    QVERIFY(click(flow, "editButton"));
    QVERIFY(typeInto(flow, "speedAtLowInputTextEdit", local("10.0")));
    QVERIFY(typeInto(flow, "speedAtHighInputTextEdit", local("200.0")));
    QVERIFY(typeInto(flow, "lowInputEditText", local("5.01")));
    QVERIFY(typeInto(flow, "highInputEditText", local("15.00")));
    flow.shot(QStringLiteral("edited"));
    QTRY_VERIFY_WITH_TIMEOUT(isEnabled(flow, "applyButton"), kWaitMs);
    QVERIFY(click(flow, "applyButton"));

    // Whole device units; the hysteresis goes back as the pump holds it.
    QVERIFY(flow.waitForRequest(kSpeedCommander, 1, kCurrentRange, UiFlow::kSet, kWaitMs));
    QCOMPARE(rangesSent(flow, kCurrentRange), (QList<QList<quint32>>{{100, 2000, 5010, 15000, 100}}));
    // The page shows the new range once the pump has taken it and it was read back.
    QVERIFY(waitForBox(flow, "speedAtLowInputTextEdit", local("10.0")));
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("200.0")));
    QVERIFY(waitForBox(flow, "lowInputEditText", local("5.01")));
    QVERIFY(waitForBox(flow, "highInputEditText", local("15.00")));
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("editButton")) != nullptr, kWaitMs);
    QCOMPARE(rangesSent(flow, kCurrentRange).size(), 1);
    flow.shot(QStringLiteral("applied"));
}

void TestE2eAnalogue::useActualInput()
{
    UiFlow flow;
    QVERIFY(openPage(flow, "currentTabButton", "220.0"));
    QVERIFY(click(flow, "editButton"));
    QVERIFY(flow.waitForVisible(QStringLiteral("useActualLowInputButton")));
    // The simulated input drifts above its power-on value, inside what the low box takes.
    QTRY_VERIFY_WITH_TIMEOUT(isEnabled(flow, "useActualLowInputButton"), kWaitMs);
    QVERIFY(click(flow, "useActualLowInputButton"));
    const QString taken = boxText(flow, "lowInputEditText");
    const double live = flow.visibleItem(QStringLiteral("currentChart"))->property("input").toDouble();
    const double value = readLocal(taken);
    QVERIFY2(qAbs(value - live) < 0.5, qPrintable(taken));
    QVERIFY(taken != local("4.00"));
    flow.shot(QStringLiteral("use-actual"));
    // The buttons' whole labels, in the large window too.
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("use-actual"));
    QVERIFY(click(flow, "applyButton"));

    QVERIFY(flow.waitForRequest(kSpeedCommander, 1, kCurrentRange, UiFlow::kSet, kWaitMs));
    const auto sent = rangesSent(flow, kCurrentRange);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first(), (QList<quint32>{0, 2200, quint32(qRound(value * 1000)), 20000, 100}));
    QVERIFY(waitForBox(flow, "lowInputEditText", taken));
    flow.shot(QStringLiteral("applied"));
}

void TestE2eAnalogue::editsTheFilterSamples()
{
    UiFlow flow;
    QVERIFY(openPage(flow, "currentTabButton", "220.0"));
    QTRY_COMPARE_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(),
                              QStringLiteral("16"), kWaitMs);
    QVERIFY(click(flow, "editButton"));
    QVERIFY(typeInto(flow, "filterNumSamplesEdit", QStringLiteral("40")));
    flow.shot(QStringLiteral("edited"));
    QVERIFY(click(flow, "applyButton"));

    QVERIFY(flow.waitForRequest(kAnalogue, kFilter, kCurrentSamples, UiFlow::kSet, kWaitMs));
    QCOMPARE(samplesSent(flow, kCurrentSamples), QList<quint32>{40});
    // Nothing else changed: no range goes out with it.
    QCOMPARE(rangesSent(flow, kCurrentRange).size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("editButton")) != nullptr, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(),
                              QStringLiteral("40"), kWaitMs);
    QCOMPARE(samplesSent(flow, kVoltageSamples).size(), 0);
    flow.shot(QStringLiteral("applied"));
}

void TestE2eAnalogue::voltageAndFrequencyPages()
{
    UiFlow flow;
    QVERIFY(openPage(flow, "voltageTabButton", "220.0"));
    QCOMPARE(boxText(flow, "highInputEditText"), local("10.00"));
    QVERIFY(click(flow, "editButton"));
    QVERIFY(typeInto(flow, "speedAtHighInputTextEdit", local("150.5")));
    QVERIFY(click(flow, "applyButton"));
    QVERIFY(flow.waitForRequest(kSpeedCommander, 1, kVoltageRange, UiFlow::kSet, kWaitMs));
    QCOMPARE(rangesSent(flow, kVoltageRange), (QList<QList<quint32>>{{0, 1505, 0, 10000, 50}}));
    QVERIFY(waitForBox(flow, "speedAtHighInputTextEdit", local("150.5")));
    flow.shot(QStringLiteral("voltage-applied"));

    // Frequency: whole hertz, 2 Hz apart at least, no filter and no "Use actual".
    QVERIFY(flow.openSubTab(QStringLiteral("frequencyTabButton"), 2));
    QVERIFY2(waitForBox(flow, "highInputEditText", QStringLiteral("1000")), qPrintable(boxText(flow, "highInputEditText")));
    QVERIFY(flow.visibleItem(QStringLiteral("filterNumSamplesEdit")) == nullptr);
    QVERIFY(click(flow, "editButton"));
    QVERIFY(flow.visibleItem(QStringLiteral("useActualLowInputButton")) == nullptr);
    QVERIFY(typeInto(flow, "lowInputEditText", QStringLiteral("998")));
    QVERIFY(typeInto(flow, "highInputEditText", QStringLiteral("999")));
    // 999 is too close to 998: Apply is not offered while the box holds it.
    QTRY_VERIFY_WITH_TIMEOUT(!isEnabled(flow, "applyButton"), kWaitMs);
    flow.shot(QStringLiteral("frequency-too-close"));
    QVERIFY(typeInto(flow, "highInputEditText", QStringLiteral("1500")));
    QTRY_VERIFY_WITH_TIMEOUT(isEnabled(flow, "applyButton"), kWaitMs);
    QVERIFY(click(flow, "applyButton"));
    QVERIFY(flow.waitForRequest(kSpeedCommander, 1, kFrequencyRange, UiFlow::kSet, kWaitMs));
    QCOMPARE(rangesSent(flow, kFrequencyRange), (QList<QList<quint32>>{{0, 2200, 998, 1500, 5}}));
    QVERIFY(waitForBox(flow, "highInputEditText", QStringLiteral("1500")));
    QCOMPARE(samplesSent(flow, kCurrentSamples).size() + samplesSent(flow, kVoltageSamples).size(), 0);
    flow.shot(QStringLiteral("frequency-applied"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("frequency-applied-large"));
}

void TestE2eAnalogue::cancelSendsNothing()
{
    UiFlow flow;
    QVERIFY(openPage(flow, "currentTabButton", "220.0"));
    QVERIFY(click(flow, "editButton"));
    QVERIFY(typeInto(flow, "speedAtLowInputTextEdit", local("50.0")));
    QVERIFY(typeInto(flow, "filterNumSamplesEdit", QStringLiteral("150")));
    QVERIFY(typeInto(flow, "highInputEditText", local("12.00")));
    // The filter's box was pulled down to its maximum when it lost the focus.
    QCOMPARE(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(), QStringLiteral("100"));
    flow.shot(QStringLiteral("edited"));
    QVERIFY(click(flow, "cancelButton"));
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("editButton")) != nullptr, kWaitMs);
    QCOMPARE(boxText(flow, "speedAtLowInputTextEdit"), local("0.0"));
    QCOMPARE(boxText(flow, "highInputEditText"), local("20.00"));
    QCOMPARE(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(), QStringLiteral("16"));

    // The next edit starts from the pump's values; Apply with nothing changed sends nothing.
    QVERIFY(click(flow, "editButton"));
    QCOMPARE(flow.visibleItem(QStringLiteral("filterNumSamplesEdit"))->property("text").toString(), QStringLiteral("16"));
    QVERIFY(click(flow, "applyButton"));
    QTRY_VERIFY_WITH_TIMEOUT(flow.visibleItem(QStringLiteral("editButton")) != nullptr, kWaitMs);
    // Later traffic proves the link carried on meanwhile: anything sent has been seen by then.
    const qsizetype before = flow.received().size();
    QVERIFY(QTest::qWaitFor([&] { return flow.received().size() >= before + 2; }, kWaitMs));
    QCOMPARE(rangesSent(flow, kCurrentRange).size(), 0);
    QCOMPARE(samplesSent(flow, kCurrentSamples).size(), 0);
    flow.shot(QStringLiteral("cancelled"));
}

void TestE2eAnalogue::chartFollowsTheInput()
{
    UiFlow flow;
    QVERIFY(openPage(flow, "currentTabButton", "220.0"));
    QQuickItem* page = flow.visibleItem(QStringLiteral("currentChart"));
    QVERIFY(page != nullptr);
    QQuickItem* chart = page->findChild<QQuickItem*>(QStringLiteral("ovChartView"));
    QVERIFY(chart != nullptr);
    // The chart draws the pump's range and its live input, which wanders with the pump's.
    QCOMPARE(chart->property("lowInput").toDouble(), 4.0);
    QCOMPARE(chart->property("highInput").toDouble(), 20.0);
    QCOMPARE(chart->property("speedAtHighInput").toDouble(), 220.0);
    auto* model = flow.pump().device().findChild<sim::PumpModel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(model != nullptr);
    model->setSteadyInputs(false);
    QSet<double> seen;
    QVERIFY(QTest::qWaitFor([&] {
        // Readings only: an input not yet reported is NaN, and no NaN equals another.
        if (const double input = chart->property("actualInput").toDouble(); std::isfinite(input))
            seen.insert(input);
        return seen.size() >= 3;
    }, kWaitMs));
    QCOMPARE(chart->property("actualInput").toDouble(), page->property("input").toDouble());
    QVERIFY2(qAbs(chart->property("actualInput").toDouble() - 12.0) < 6.5, qPrintable(QString::number(chart->property("actualInput").toDouble())));
    const QString header = flow.visibleItem(QStringLiteral("actualInputText"))->property("text").toString();
    QVERIFY2(header.startsWith(QStringLiteral("Actual input (Pin 6) <b>")), qPrintable(header));
    // Steady again for the pictures, which the two scene graphs' runs show alike.
    model->setSteadyInputs(true);
    QTest::qWait(4 * sim::PumpModel::kReadingIntervalMs);
    flow.shot(QStringLiteral("live"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    flow.shot(QStringLiteral("live-large"));
}

QTEST_MAIN(TestE2eAnalogue)
#include "tst_e2e_analogue.moc"
