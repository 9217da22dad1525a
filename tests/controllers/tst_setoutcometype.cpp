// How a Set ended, from the value object that sees the answer to the screens: one enum, the
// same numbers in C++ and in QML, carried across threads, and named in the log by its keys.

#include <QtTest>

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <memory>

#include "Controller/QmlSingleton.h"
#include "Model/PumpValues/PumpValueBase.h"

using communication::SetOutcome;

namespace {

// Emits an outcome from whatever thread it lives in.
class Emitter : public QObject {
    Q_OBJECT

public:
    void emitIt(SetOutcome::Value outcome) { emit ended(QStringLiteral("acceleration"), outcome); }

signals:
    void ended(QString value, communication::SetOutcome::Value outcome);
};

struct Named {
    const char* key;
    SetOutcome::Value value;
};

constexpr Named kAll[] = {
    {"Accepted", SetOutcome::Accepted}, {"Refused", SetOutcome::Refused}, {"TimedOut", SetOutcome::TimedOut},
    {"NotKnown", SetOutcome::NotKnown}, {"NotSent", SetOutcome::NotSent}, {"ReadRefused", SetOutcome::ReadRefused},
    {"PumpChanged", SetOutcome::PumpChanged}, {"RestartUnderWay", SetOutcome::RestartUnderWay},
};

} // namespace

class TestSetOutcomeType : public QObject {
    Q_OBJECT

private slots:
    void logWords();
    void qmlSeesTheSameNumbers();
    void crossesThreads();
};

// The log names each outcome by the key QML uses.
void TestSetOutcomeType::logWords()
{
    QCOMPARE(int(std::size(kAll)), QMetaEnum::fromType<SetOutcome::Value>().keyCount());
    for (const Named& named : kAll)
        QCOMPARE(SetOutcome::name(named.value), QString::fromLatin1(named.key));
}

// Each key of the published type is, in QML, the C++ value of that name.
void TestSetOutcomeType::qmlSeesTheSameNumbers()
{
    communication::publishQmlEnum<SetOutcome>();
    communication::publishQmlEnum<SetOutcome>(); // a second registry publishes again: no harm
    QQmlEngine engine;
    QStringList keys;
    for (const Named& named : kAll)
        keys << QStringLiteral("SetOutcome.") + QLatin1String(named.key);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nimport cpp.SetOutcome 1.0\n"
                                     "QtObject { property var values: [%1] }")
                          .arg(keys.join(QStringLiteral(", ")))
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object != nullptr, qPrintable(component.errorString()));
    const QVariantList values = object->property("values").toList();
    QCOMPARE(values.size(), int(std::size(kAll)));
    for (std::size_t i = 0; i < std::size(kAll); ++i) {
        QCOMPARE(values.at(qsizetype(i)).typeId(), QMetaType::Int);
        QCOMPARE(values.at(qsizetype(i)).toInt(), int(kAll[i].value));
    }

    // Only a namespace of values: QML cannot make one.
    QQmlComponent creating(&engine);
    creating.setData("import QtQml\nimport cpp.SetOutcome 1.0\nSetOutcome {}", QUrl());
    QVERIFY(creating.isError());
}

// A queued connection delivers the value without any registration of its own.
void TestSetOutcomeType::crossesThreads()
{
    QThread thread;
    Emitter emitter;
    emitter.moveToThread(&thread);
    QList<SetOutcome::Value> received;
    QObject receiver;
    connect(&emitter, &Emitter::ended, &receiver,
            [&received](const QString&, SetOutcome::Value outcome) { received << outcome; }, Qt::QueuedConnection);
    thread.start();
    QMetaObject::invokeMethod(&emitter, [&emitter] { emitter.emitIt(SetOutcome::TimedOut); });
    QTRY_COMPARE(received, QList<SetOutcome::Value>{SetOutcome::TimedOut});
    thread.quit();
    QVERIFY(thread.wait());
}

QTEST_GUILESS_MAIN(TestSetOutcomeType)
#include "tst_setoutcometype.moc"
