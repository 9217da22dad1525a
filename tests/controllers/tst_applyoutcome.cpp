// The outcome of an Apply as the controllers hand it to the screens: one enum, the same
// numbers in C++ and in QML, carried across threads, and named in the log as before.

#include <QtTest>

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <memory>

#include "Controller/ApplyOutcome.h"
#include "Model/PumpValues/PumpValueBase.h"

using communication::ApplyOutcome;
using communication::SetOutcome;

namespace {

// Emits an outcome from whatever thread it lives in.
class Emitter : public QObject {
    Q_OBJECT

public:
    void emitIt(ApplyOutcome::Value outcome) { emit ended(QStringLiteral("acceleration"), outcome); }

signals:
    void ended(QString value, communication::ApplyOutcome::Value outcome);
};

struct Named {
    const char* key;
    ApplyOutcome::Value value;
    const char* logWord;
};

constexpr Named kAll[] = {
    {"Accepted", ApplyOutcome::Accepted, "accepted"}, {"Refused", ApplyOutcome::Refused, "refused"},
    {"TimedOut", ApplyOutcome::TimedOut, "timedOut"}, {"NotKnown", ApplyOutcome::NotKnown, "notKnown"},
    {"NotSent", ApplyOutcome::NotSent, "notSent"},
};

} // namespace

class TestApplyOutcome : public QObject {
    Q_OBJECT

private slots:
    void fromTheSetsEnd();
    void logWords();
    void qmlSeesTheSameNumbers();
    void crossesThreads();
};

void TestApplyOutcome::fromTheSetsEnd()
{
    QCOMPARE(ApplyOutcome::fromSet(SetOutcome::Accepted), ApplyOutcome::Accepted);
    QCOMPARE(ApplyOutcome::fromSet(SetOutcome::Refused), ApplyOutcome::Refused);
    QCOMPARE(ApplyOutcome::fromSet(SetOutcome::TimedOut), ApplyOutcome::TimedOut);
}

// The log keeps the words it has always written.
void TestApplyOutcome::logWords()
{
    QCOMPARE(int(std::size(kAll)), QMetaEnum::fromType<ApplyOutcome::Value>().keyCount());
    for (const Named& named : kAll)
        QCOMPARE(ApplyOutcome::name(named.value), QString::fromLatin1(named.logWord));
}

// Each key of the published type is, in QML, the C++ value of that name.
void TestApplyOutcome::qmlSeesTheSameNumbers()
{
    ApplyOutcome::publish();
    ApplyOutcome::publish(); // a second registry publishes again: no harm
    QQmlEngine engine;
    QStringList keys;
    for (const Named& named : kAll)
        keys << QStringLiteral("ApplyOutcome.") + QLatin1String(named.key);
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nimport cpp.ApplyOutcome 1.0\n"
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
    creating.setData("import QtQml\nimport cpp.ApplyOutcome 1.0\nApplyOutcome {}", QUrl());
    QVERIFY(creating.isError());
}

// A queued connection delivers the value without any registration of its own.
void TestApplyOutcome::crossesThreads()
{
    QThread thread;
    Emitter emitter;
    emitter.moveToThread(&thread);
    QList<ApplyOutcome::Value> received;
    QObject receiver;
    connect(&emitter, &Emitter::ended, &receiver,
            [&received](const QString&, ApplyOutcome::Value outcome) { received << outcome; }, Qt::QueuedConnection);
    thread.start();
    QMetaObject::invokeMethod(&emitter, [&emitter] { emitter.emitIt(ApplyOutcome::TimedOut); });
    QTRY_COMPARE(received, QList<ApplyOutcome::Value>{ApplyOutcome::TimedOut});
    thread.quit();
    QVERIFY(thread.wait());
}

QTEST_GUILESS_MAIN(TestApplyOutcome)
#include "tst_applyoutcome.moc"
