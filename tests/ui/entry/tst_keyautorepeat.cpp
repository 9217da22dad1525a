// The keyboard's own repeat of a held arrow key must not step the slider combo
// nor restart its hold timer: a held key steps at the combo's own intervals.
// A QML TestCase cannot send auto-repeat key events, so this is C++.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include "ImportQmlPlugins.h"

#include <cmath>
#include <memory>

namespace {

const char* const comboQml = R"(
import QtQuick
import RERar
SliderCombo {
    width: 400
    decimalPlaces: 1
    unit: "RPM"
    minValue: 0
    maxValue: 320
    valueFromModel: 100
}
)";

void sendKey(QWindow* window, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QGuiApplication::sendEvent(window, &event);
}

double lastValue(const QSignalSpy& spy)
{
    return spy.isEmpty() ? std::nan("") : spy.last().at(0).toDouble();
}

} // namespace

class TstKeyAutoRepeat : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void autoRepeatWithinTheHoldDelayIsIgnored();
    void heldKeyStepsAtTheCombosOwnRate();

private:
    std::unique_ptr<QQuickView> m_view;
    QQuickItem* m_combo = nullptr;
};

void TstKeyAutoRepeat::init()
{
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral(":/"));
    m_view->resize(600, 200);

    QQmlComponent component(m_view->engine());
    component.setData(comboQml, QUrl(QStringLiteral("qrc:/tst_keyautorepeat/Combo.qml")));
    QObject* object = component.create();
    QVERIFY2(object != nullptr, qPrintable(component.errorString()));
    m_combo = qobject_cast<QQuickItem*>(object);
    QVERIFY(m_combo != nullptr);
    m_combo->setParent(m_view.get());
    m_combo->setParentItem(m_view->contentItem());

    m_view->show();
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_combo->forceActiveFocus();
    QVERIFY(m_combo->hasActiveFocus());
}

void TstKeyAutoRepeat::cleanup()
{
    delete m_combo;
    m_combo = nullptr;
    m_view.reset();
}

void TstKeyAutoRepeat::autoRepeatWithinTheHoldDelayIsIgnored()
{
    // A hold delay the test never reaches: only the press and release count.
    m_combo->setProperty("pressAndHeldDelayMs", 60000);
    QSignalSpy changed(m_combo, SIGNAL(changed(double)));
    QVERIFY(changed.isValid());

    sendKey(m_view.get(), QEvent::KeyPress, Qt::Key_Right, false);
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(10);
        sendKey(m_view.get(), QEvent::KeyRelease, Qt::Key_Right, true);
        sendKey(m_view.get(), QEvent::KeyPress, Qt::Key_Right, true);
    }
    QCOMPARE(changed.count(), 0);
    sendKey(m_view.get(), QEvent::KeyRelease, Qt::Key_Right, false);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(lastValue(changed), 100.1);
    QTest::qWait(300);
    QCOMPARE(changed.count(), 1);
}

void TstKeyAutoRepeat::heldKeyStepsAtTheCombosOwnRate()
{
    QSignalSpy changed(m_combo, SIGNAL(changed(double)));
    QVERIFY(changed.isValid());

    // The keyboard repeats every 30 ms for two seconds; the combo starts its
    // own repeat after 500 ms and steps at 1000, 1400, 1700 and 1950 ms.
    QElapsedTimer held;
    held.start();
    sendKey(m_view.get(), QEvent::KeyPress, Qt::Key_Right, false);
    while (held.elapsed() < 2000) {
        QTest::qWait(30);
        sendKey(m_view.get(), QEvent::KeyRelease, Qt::Key_Right, true);
        sendKey(m_view.get(), QEvent::KeyPress, Qt::Key_Right, true);
    }
    QVERIFY2(changed.count() >= 3, "the periodic saves ran while the key was held");
    const int beforeRelease = changed.count();
    sendKey(m_view.get(), QEvent::KeyRelease, Qt::Key_Right, false);
    QCOMPARE(changed.count(), beforeRelease + 1);

    const double steps = std::round((lastValue(changed) - 100.0) * 10.0);
    QVERIFY2(steps >= 1 && steps <= 5, qPrintable(QStringLiteral("%1 steps").arg(steps)));

    QTest::qWait(400);
    QCOMPARE(changed.count(), beforeRelease + 1);
}

QTEST_MAIN(TstKeyAutoRepeat)
#include "tst_keyautorepeat.moc"
