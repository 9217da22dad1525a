// Typed numbers end to end: a foreign decimal separator, a sign, an exponent, leading zeros
// or a decimal too many never turn into another number on the wire, and a typed override
// speed goes out only when the user ends the edit (never by Escape, because the window lost
// activation or the override was switched off). What the pump received is checked on the wire.

#include <QtTest>

#include <QLocale>
#include <QQuickItem>
#include <QWindow>

#include "Bytes.h"
#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eNumbers : public QObject {
    Q_OBJECT

private slots:
    void foreignSeparatorOnTheOverride();
    void exponentInTheSpeedRange();
    void deactivationCommitsNothing();
    void overrideOffDiscardsTheTypedSpeed();
    void noKeystrokeIsCut();
    void escapeThenAClickSendsNothing();
};

namespace {

constexpr quint8 kPump = UiFlow::kPumpObject;
constexpr quint8 kSpeedCommander = 5;
constexpr quint8 kCurrentRange = 1;
// The chart is drawn multisampled, which is slow on a loaded machine.
constexpr int kWaitMs = UiFlow::kConnectMs;

// The decimal separator the locale does not use.
QString foreignSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
}

QList<qint32> sentSpeeds(const UiFlow& flow)
{
    QList<qint32> speeds;
    for (const QByteArray& payload : flow.setPayloads(kPump, 1, sim::PumpSim::kApplicationSpeed)) {
        qint32 speed = 0;
        speeds.append(sim::bytes::read(payload, speed) ? speed : qint32(0x7fffffff));
    }
    return speeds;
}

qint32 pumpSpeed(UiFlow& flow)
{
    qint32 speed = 0;
    sim::bytes::read(flow.pump().device().store().value(sim::PumpSim::pump(sim::PumpSim::kApplicationSpeed)), speed);
    return speed;
}

QQuickItem* speedBox(UiFlow& flow)
{
    QQuickItem* edit = flow.visibleItem(QStringLiteral("overrideSpeedEdit"));
    QQuickItem* face = edit != nullptr ? edit->findChild<QQuickItem*>(QStringLiteral("sliderComboUI")) : nullptr;
    return face != nullptr ? qvariant_cast<QQuickItem*>(face->property("textInput")) : nullptr;
}

bool overrideOn(UiFlow& flow)
{
    QObject* page = flow.object(QStringLiteral("appOverrideBody"));
    return page != nullptr && page->property("enabled").toBool();
}

// The override page, the override switched on, the pump at 0 RPM.
bool openOverride(UiFlow& flow)
{
    if (!flow.openPage(QStringLiteral("appOverrideTabButton"), QStringLiteral("overrideSpeedEdit"))) {
        return false;
    }
    if (!flow.click(QStringLiteral("overrideActiveSlider"))
        || !QTest::qWaitFor([&] { return overrideOn(flow); }, UiFlow::kStepMs)) {
        qWarning("override not on");
        return false;
    }
    QObject* edit = flow.object(QStringLiteral("overrideSpeedEdit"));
    return QTest::qWaitFor([&] { return edit->property("maxValue").toDouble() > 0; }, UiFlow::kStepMs);
}

// Clicks into the speed box and types over its text.
bool typeSpeed(UiFlow& flow, const QString& text)
{
    QQuickItem* box = speedBox(flow);
    if (box == nullptr || !flow.clickAt(box) || !QTest::qWaitFor([&] { return box->hasActiveFocus(); }, UiFlow::kStepMs)) {
        return false;
    }
    QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
    flow.typeText(text);
    return true;
}

QList<QList<quint32>> rangesSent(const UiFlow& flow, quint8 attribute)
{
    QList<QList<quint32>> ranges;
    for (const QByteArray& payload : flow.setPayloads(kSpeedCommander, 1, attribute)) {
        QList<quint32> fields;
        for (int i = 0; i + 4 <= payload.size(); i += 4) {
            quint32 field = 0;
            if (sim::bytes::read(payload.mid(i, 4), field)) {
                fields.append(field);
            }
        }
        ranges.append(fields);
    }
    return ranges;
}

QQuickItem* speedFace(UiFlow& flow)
{
    QQuickItem* edit = flow.visibleItem(QStringLiteral("overrideSpeedEdit"));
    return edit != nullptr ? edit->findChild<QQuickItem*>(QStringLiteral("sliderComboUI")) : nullptr;
}

QString boxText(UiFlow& flow, const char* name)
{
    QQuickItem* box = flow.visibleItem(QString::fromLatin1(name));
    return box != nullptr ? box->property("userInputText").toString() : QString();
}

bool click(UiFlow& flow, const char* name)
{
    return flow.waitForVisible(QString::fromLatin1(name), kWaitMs) && flow.click(QString::fromLatin1(name));
}

} // namespace

// "12.5" in German and "12,5" in English: 12.5 RPM, never 125.0; "-5" sends nothing.
void TestE2eNumbers::foreignSeparatorOnTheOverride()
{
    UiFlow flow;
    QVERIFY(openOverride(flow));
    flow.clearReceived();
    QVERIFY(typeSpeed(flow, QStringLiteral("12") + foreignSeparator() + QStringLiteral("5")));
    flow.shot(QStringLiteral("typed-with-the-other-separator"));
    flow.key(Qt::Key_Return);
    QVERIFY(flow.waitForRequest(kPump, 1, sim::PumpSim::kApplicationSpeed, UiFlow::kSet));
    QTest::qWait(300);
    QCOMPARE(sentSpeeds(flow), QList<qint32>({125}));
    QTRY_COMPARE(pumpSpeed(flow), 125);

    // A sign where no speed is negative: the text stays as typed, marked as not sent, and
    // nothing goes out.
    flow.clearReceived();
    QVERIFY(typeSpeed(flow, QStringLiteral("-5")));
    QCOMPARE(speedBox(flow)->property("text").toString(), QStringLiteral("-5"));
    flow.shot(QStringLiteral("typed-a-sign"));
    flow.key(Qt::Key_Return);
    QTest::qWait(600);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
    QCOMPARE(pumpSpeed(flow), 125);
    QCOMPARE(speedBox(flow)->property("text").toString(), QStringLiteral("-5"));
    QVERIFY(speedFace(flow)->property("refused").toBool());
    flow.shot(QStringLiteral("sign-not-sent"));
}

// Every keystroke stays: "0000050" is 50.0 RPM (never "00000", 0 RPM), "0050.5" is 50.5 RPM,
// and "100.25" has a decimal too many: it stays in the box, marked, and nothing goes out.
void TestE2eNumbers::noKeystrokeIsCut()
{
    UiFlow flow;
    QVERIFY(openOverride(flow));
    const QString decimal = QLocale().decimalPoint();
    struct Row {
        QString typed;
        QList<qint32> sent;
        qint32 pumpAfter;
    };
    const QList<Row> rows{{QStringLiteral("0000050"), {500}, 500},
                          {QStringLiteral("0050") + decimal + QStringLiteral("5"), {505}, 505},
                          {QStringLiteral("100") + decimal + QStringLiteral("25"), {}, 505}};
    for (const Row& row : rows) {
        flow.clearReceived();
        QVERIFY(typeSpeed(flow, row.typed));
        QCOMPARE(speedBox(flow)->property("text").toString(), row.typed);
        flow.key(Qt::Key_Return);
        QTest::qWait(600);
        QCOMPARE(sentSpeeds(flow), row.sent);
        QTRY_COMPARE(pumpSpeed(flow), row.pumpAfter);
    }
    QCOMPARE(speedBox(flow)->property("text").toString(), rows.last().typed);
    QVERIFY(speedFace(flow)->property("refused").toBool());
    flow.shot(QStringLiteral("decimal-too-many"));
}

// Escape after "300" gives the box back the pump's speed; the click on the page that follows
// sends nothing.
void TestE2eNumbers::escapeThenAClickSendsNothing()
{
    UiFlow flow;
    QVERIFY(openOverride(flow));
    flow.clearReceived();
    QVERIFY(typeSpeed(flow, QStringLiteral("300")));
    flow.key(Qt::Key_Escape);
    QCOMPARE(speedBox(flow)->property("text").toString(), QLocale().toString(0.0, 'f', 1));
    QVERIFY(!speedBox(flow)->hasActiveFocus());
    flow.shot(QStringLiteral("escaped"));
    QQuickItem* page = flow.visibleItem(QStringLiteral("appOverrideBody"));
    QVERIFY(page != nullptr);
    QVERIFY(flow.clickAt(page, QPointF(page->width() - 8, page->height() - 8)));
    QTest::qWait(600);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
    QCOMPARE(pumpSpeed(flow), 0);
    QCOMPARE(speedBox(flow)->property("text").toString(), QLocale().toString(0.0, 'f', 1));
}

// The speed-range editor takes standard notation only: "15e-2" and "5e-2" offer no Apply and
// send nothing.
void TestE2eNumbers::exponentInTheSpeedRange()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QVERIFY(QTest::qWaitFor([&] { return boxText(flow, "speedAtHighInputTextEdit") == QLocale().toString(220.0, 'f', 1); },
                            kWaitMs));
    QVERIFY(click(flow, "editButton"));
    for (const QString& typed : {QStringLiteral("15e-2"), QStringLiteral("5e-2")}) {
        flow.clearReceived();
        QVERIFY(click(flow, "speedAtLowInputTextEdit"));
        QTest::keyClick(flow.window(), Qt::Key_A, Qt::ControlModifier);
        flow.typeText(typed);
        QCOMPARE(boxText(flow, "speedAtLowInputTextEdit"), typed);
        QTRY_VERIFY(!flow.visibleItem(QStringLiteral("applyButton"))->isEnabled());
        flow.shot(QStringLiteral("exponent-") + typed);
        QVERIFY(click(flow, "applyButton"));
        QTest::qWait(600);
        QCOMPARE(rangesSent(flow, kCurrentRange), QList<QList<quint32>>());
    }
    QVERIFY(click(flow, "cancelButton"));
    QTest::qWait(600);
    QCOMPARE(rangesSent(flow, kCurrentRange), QList<QList<quint32>>());
}

// Typing 250 and switching to another program sends nothing.
void TestE2eNumbers::deactivationCommitsNothing()
{
    UiFlow flow;
    QVERIFY(openOverride(flow));
    // The user's window is the active one while they type.
    flow.window()->requestActivate();
    QTRY_VERIFY(flow.window()->isActive());
    flow.clearReceived();
    QVERIFY(typeSpeed(flow, QStringLiteral("250")));
    flow.shot(QStringLiteral("typed"));

    QWindow otherProgram;
    otherProgram.resize(80, 80);
    otherProgram.show();
    otherProgram.requestActivate();
    QTRY_VERIFY(!flow.window()->isActive());
    QTest::qWait(600);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());

    // Back in the window, the box shows the pump's speed again and nothing comes out later.
    otherProgram.close();
    flow.window()->requestActivate();
    QTRY_VERIFY(flow.window()->isActive());
    QTRY_COMPARE(speedBox(flow)->property("text").toString(), QLocale().toString(0.0, 'f', 1));
    QTest::qWait(600);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
    QCOMPARE(pumpSpeed(flow), 0);
    flow.shot(QStringLiteral("back"));
}

// Typing 300 and clicking the override switch off: the warning opens with nothing sent, and
// Cancel leaves the pump where it was.
void TestE2eNumbers::overrideOffDiscardsTheTypedSpeed()
{
    UiFlow flow;
    QVERIFY(openOverride(flow));
    flow.clearReceived();
    QVERIFY(typeSpeed(flow, QStringLiteral("300")));
    QVERIFY(flow.click(QStringLiteral("overrideActiveSlider")));
    QVERIFY(flow.waitForVisible(QStringLiteral("noBtn")));
    flow.shot(QStringLiteral("warning"));
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
    QVERIFY(flow.click(QStringLiteral("noBtn")));
    QTest::qWait(600);
    QCOMPARE(sentSpeeds(flow), QList<qint32>());
    QCOMPARE(pumpSpeed(flow), 0);
    QVERIFY(overrideOn(flow));
    QTRY_COMPARE(speedBox(flow)->property("text").toString(), QLocale().toString(0.0, 'f', 1));
    flow.shot(QStringLiteral("cancelled"));
}

QTEST_MAIN(TestE2eNumbers)
#include "tst_e2e_numbers.moc"
