/*
 * Checks how the protocol test controller stores the texts it is given, announces them and drops
 * them again. One data-driven test drives each result slot by name through the meta-object, the
 * way QML reaches it, and reads the text back as a property. The other fills the controller, calls
 * disconnectPump() and compares the exact order of the signals together with the state visible at
 * each of them.
 */
#include <QtTest>

#include "Controller/ProtocolTestController.h"

using communication::ProtocolTestController;

class TestProtocolTestController : public QObject {
    Q_OBJECT

private slots:
    void resultSlotsStoreAndNotify_data();
    void resultSlotsStoreAndNotify();
    void disconnectPumpClearsEverythingInOrder();
};

void TestProtocolTestController::resultSlotsStoreAndNotify_data()
{
    // The names are QByteArray because the meta-object calls take them as C strings.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("notify");
    QTest::newRow("rx") << QByteArray("rxTestResult") << QByteArray("rxTestResult") << QByteArray("newRxTestResult");
    QTest::newRow("tx") << QByteArray("txTestResult") << QByteArray("txTestResult") << QByteArray("newTxTestResult");
    QTest::newRow("subscribe") << QByteArray("subscribeTestResult") << QByteArray("subscribeTestResult")
                               << QByteArray("newSubscribeTestResult");
}

void TestProtocolTestController::resultSlotsStoreAndNotify()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, notify);
    ProtocolTestController controller;
    // What QML sees: a read-only property with its notify signal.
    const QMetaProperty meta = controller.metaObject()->property(controller.metaObject()->indexOfProperty(property));
    // An unknown name gives index -1 and an invalid property, which is caught here before its
    // notify signal is used.
    QVERIFY(meta.isValid());
    QVERIFY(!meta.isWritable());
    QCOMPARE(meta.notifySignal().name(), notify);
    QSignalSpy changed(&controller, meta.notifySignal());

    // The slot shares its name with the getter; the QString argument selects the overload that
    // stores. The call returns false if no such slot can be invoked.
    QVERIFY(QMetaObject::invokeMethod(&controller, slot.constData(), Q_ARG(QString, QStringLiteral("Rx 10bytes in 2ms 0bytes/sec"))));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(controller.property(property).toString(), QStringLiteral("Rx 10bytes in 2ms 0bytes/sec"));
}

void TestProtocolTestController::disconnectPumpClearsEverythingInOrder()
{
    ProtocolTestController controller;
    QStringList lines{QStringLiteral("App sends InvalidObject: Passed")};
    controller.testComplete(lines);
    QCOMPARE(controller.tests(), lines);
    controller.rxTestResult(QStringLiteral("a"));
    controller.txTestResult(QStringLiteral("b"));
    controller.subscribeTestResult(QStringLiteral("c"));

    // Connected only after the controller has been filled, so the list holds nothing but the
    // signals of disconnectPump().
    QStringList order;
    connect(&controller, &ProtocolTestController::newTestResult, this,
            [&] { order << QStringLiteral("tests=%1").arg(controller.tests().size()); });
    // Records its own text and also the one cleared next. While this signal runs, tx must still be
    // "b"; had all texts been cleared first, the entry would read "rx= tx=".
    connect(&controller, &ProtocolTestController::newRxTestResult, this,
            [&] { order << QStringLiteral("rx=%1 tx=%2").arg(controller.rxTestResult(), controller.txTestResult()); });
    connect(&controller, &ProtocolTestController::newTxTestResult, this,
            [&] { order << QStringLiteral("tx=%1 sub=%2").arg(controller.txTestResult(), controller.subscribeTestResult()); });
    connect(&controller, &ProtocolTestController::newSubscribeTestResult, this,
            [&] { order << QStringLiteral("sub=%1").arg(controller.subscribeTestResult()); });

    controller.disconnectPump();
    // Each text is cleared just before its own signal: rx, then tx, then subscribe.
    QCOMPARE(order, (QStringList{"tests=0", "rx= tx=b", "tx= sub=c", "sub="}));
}

QTEST_GUILESS_MAIN(TestProtocolTestController)
#include "tst_protocoltestcontroller.moc"
