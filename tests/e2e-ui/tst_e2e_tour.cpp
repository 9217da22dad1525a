// A walk through every screen against the simulated pump, one picture per screen, in the
// languages whose texts are longest or use other scripts. The README's pictures come from the
// British English run (scripts/readme-pictures).

#include <QtTest>

#include <QQuickItem>

#include "UiFlow.h"

class TestE2eTour : public QObject {
    Q_OBJECT

private slots:
    void startUpAndMainScreen();
    void tabs();
};

namespace {

bool english()
{
    return QLocale().name() == QStringLiteral("en_GB");
}

// Outside British English the screens load their translation: a few texts must come out translated.
void checkTranslated(UiFlow& flow)
{
    if (english()) {
        return;
    }
    const struct {
        const char* context;
        const char* source;
        const char* objectName;
    } texts[] = {
        {"MainScreen.ui", "Control", "tabLabel0"},
        {"MainScreen.ui", "Maintenance", "tabLabel2"},
    };
    for (const auto& text : texts) {
        const QString translated = QCoreApplication::translate(text.context, text.source);
        QVERIFY2(translated != QString::fromLatin1(text.source), text.source);
        QObject* label = flow.object(QString::fromLatin1(text.objectName));
        QVERIFY(label != nullptr);
        QTRY_COMPARE(label->property("modelData").toString(), translated);
    }
}

bool waitForStatus(UiFlow& flow)
{
    // The live status rows have values once the pump's updates arrive.
    return QTest::qWaitFor([&] {
        QObject* row = flow.object(QStringLiteral("speedStatus"));
        return row != nullptr && !row->property("secondaryText").toString().isEmpty();
    }, 10000);
}

} // namespace

void TestE2eTour::startUpAndMainScreen()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.waitForConnecting());
    flow.shot(QStringLiteral("start-up"));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForConnected());
    flow.shot(QStringLiteral("connected"));
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    checkTranslated(flow);
    flow.shot(QStringLiteral("main-screen"));
}

void TestE2eTour::tabs()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    QVERIFY(tabs != nullptr);
    const char* names[] = {"control", "setup", "maintenance"};
    for (int index = 0; index < 3; ++index) {
        QVERIFY(flow.click(QStringLiteral("tabLabel%1").arg(index)));
        QTRY_COMPARE(tabs->property("activeIndex").toInt(), index);
        flow.shot(QStringLiteral("%1-tab").arg(QString::fromLatin1(names[index])));
    }
}

QTEST_MAIN(TestE2eTour)
#include "tst_e2e_tour.moc"
