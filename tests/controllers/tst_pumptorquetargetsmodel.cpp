/*
 * Checks the row list that the model keeps of a pump's torque targets. Answers reach it in three
 * ways: by emitting the value's response signal directly, through a recording link whose answers
 * and timeouts the test plays, and from a simulated pump over a real link. Item model testers
 * watch the first three set-ups for broken model rules, while a recorder attached late notes the
 * row signals of the step under test. The last test looks at lifetime instead: the model is
 * reached as a QML singleton, outlives the engine and is gone once the application's event loop
 * has ended.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>

#include "../values/ValuesTestSupport.h"
#include "Bytes.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Controller/Models/Torque/PumpTorqueTargetsModel.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "RowRecorder.h"
#include "SimulatedPump.h"

using models::torque::PumpTorqueTargetsModel;
using Targets = QList<float>;

namespace {

constexpr auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// An unknown role name becomes role -1, for which the model returns invalid values, so a renamed
// role shows up as a column of invalid entries.
QVariantList Column(const QAbstractItemModel& model, const QByteArray& roleName)
{
    const int role = model.roleNames().key(roleName, -1);
    QVariantList column;
    for (int row = 0; row < model.rowCount(); ++row)
        column << model.data(model.index(row, 0), role);
    return column;
}

QStringList Texts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (const QVariant& text : Column(model, "text"))
        texts << text.toString();
    return texts;
}

// Builds the payload of a targets answer: little-endian floats one after the other with no count
// in front, so two targets make 8 bytes.
QByteArray Floats(const Targets& targets)
{
    QByteArray bytes;
    for (const float target : targets)
        bytes += sim::bytes::leFloat(target);
    return bytes;
}

struct Fixture {
    Fixture()
        : values(&link)
        , model(&values)
        , tester(&model, kQtTest)
    {
    }

    // Emits the value's own response signal, so the model sees an answer without any request
    // having gone over the link.
    void answer(const Targets& targets) { emit values.pumpTorqueTargets()->getTorqueTargetsResponse(targets); }

    // The order matters: each member is built on the address of the one before it, and destruction
    // runs backwards, so the tester goes before the model it watches.
    values::FakeLink link;
    communication::PumpValues values;
    PumpTorqueTargetsModel model;
    QAbstractItemModelTester tester;
};

} // namespace

class TestPumpTorqueTargetsModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void rolesAndRows();
    void texts_data();
    void texts();
    void rowSignals_data();
    void rowSignals();
    void unansweredReadKeepsTheRows();
    void forgetPumpLeavesNoRow();
    void overSimulatedStepper();
    void publishedAndReleasedByTheRegistry();
};

void TestPumpTorqueTargetsModel::rolesAndRows()
{
    Fixture f;
    // The roles count from 0 rather than from Qt::UserRole, so "index" shares its number with
    // Qt::DisplayRole.
    QCOMPARE(f.model.roleNames(), (QHash<int, QByteArray>{{0, "index"}, {1, "target"}, {2, "text"}}));
    f.answer({0.5F, 1.25F, 2.0F});
    QCOMPARE(Column(f.model, "index"), (QVariantList{0, 1, 2}));
    QCOMPARE(Column(f.model, "target"), (QVariantList{0.5F, 1.25F, 2.0F}));
    // Checked apart from the values, because QVariant compares a float equal to a double of the
    // same value.
    QCOMPARE(Column(f.model, "target").first().typeId(), QMetaType::Float);
    QCOMPARE(Texts(f.model), (QStringList{"0 (0.5A)", "1 (1.25A)", "2 (2A)"}));

    const QModelIndex last = f.model.index(2, 0);
    // Just below and just above the valid roles 0 to 2, and the number where custom roles usually
    // begin.
    for (const int role : {-1, 3, int(Qt::UserRole)})
        QVERIFY2(!f.model.data(last, role).isValid(), qPrintable(QString::number(role)));
    // The list is flat: a row has no rows beneath it.
    QCOMPARE(f.model.rowCount(last), 0);
    // The plain index still says row 2 while only row 0 is left, so data() has to check the row
    // against the current list.
    f.answer({0.5F});
    QVERIFY(!f.model.data(last, 0).isValid()); // held over the change
}

void TestPumpTorqueTargetsModel::texts_data()
{
    QTest::addColumn<float>("target");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.1 in 6 significant digits") << 0.1F << "0 (0.1A)";
    // The seventh digit is rounded away: 1.234567... becomes 1.23457.
    QTest::newRow("rounded to 6 significant digits") << 1.23456789F << "0 (1.23457A)";
    QTest::newRow("whole amperes") << 3.0F << "0 (3A)";
    QTest::newRow("zero") << 0.0F << "0 (0A)";
    // Seven digits before the point do not fit into six significant ones, so the text changes to
    // exponent form.
    QTest::newRow("large") << 1234567.0F << "0 (1.23457e+06A)";
}

void TestPumpTorqueTargetsModel::texts()
{
    QFETCH(float, target);
    QFETCH(QString, text);
    Fixture f;
    f.answer({target});
    QCOMPARE(Texts(f.model), QStringList{text});
}

void TestPumpTorqueTargetsModel::rowSignals_data()
{
    QTest::addColumn<Targets>("before");
    QTest::addColumn<Targets>("after");
    QTest::addColumn<QStringList>("events");

    const Targets none;
    const Targets three{0.3F, 0.5F, 0.7F};
    QTest::newRow("first answer") << none << three << QStringList{"insert 0-2 of 0", "inserted, 3 now"};
    QTest::newRow("replaced whole, also when the same")
        << three << three << QStringList{"remove 0-2 of 3", "removed, 0 left", "insert 0-2 of 0", "inserted, 3 now"};
    QTest::newRow("empty list: removal only") << three << none << QStringList{"remove 0-2 of 3", "removed, 0 left"};
    // No signal pair may appear here, since an empty range would have to be announced as rows 0 to
    // -1.
    QTest::newRow("empty after empty: nothing") << none << none << QStringList{};
}

void TestPumpTorqueTargetsModel::rowSignals()
{
    QFETCH(Targets, before);
    QFETCH(Targets, after);
    QFETCH(QStringList, events);
    Fixture f;
    f.answer(before);
    // Attached after the first answer, so that only the signals of the second are recorded.
    RowRecorder recorder(f.model);

    f.answer(after);
    QCOMPARE(recorder.events, events);
    QCOMPARE(f.model.rowCount(), after.size());
}

// Sent three times in all by the value, then given up: the rows stay as they were.
void TestPumpTorqueTargetsModel::unansweredReadKeepsTheRows()
{
    Fixture f;
    auto& stepper = *f.link.objects.motorStepperObject();
    // Called by name, which works only while the method stays invokable from QML.
    QVERIFY(QMetaObject::invokeMethod(&f.model, "getTorqueTargets"));
    QVERIFY(values::Ack(stepper, values::bp::Get, 6, Floats({0.3F, 0.5F})));
    QCOMPARE(Texts(f.model), (QStringList{"0 (0.3A)", "1 (0.5A)"}));
    // Taking the events also empties the record, so the count further down starts from zero.
    QCOMPARE(f.link.engine.take().size(), 1);

    RowRecorder recorder(f.model);
    f.model.getTorqueTargets();
    // The first two timeouts each cause a resend and the third ends the request, which makes three
    // sends in total.
    for (int i = 0; i < 3; ++i)
        QVERIFY(values::TimeOut(stepper, values::bp::Get, 6));
    QCOMPARE(f.link.engine.take().size(), 3);
    QCOMPARE(recorder.events, QStringList{});
    QCOMPARE(Texts(f.model), (QStringList{"0 (0.3A)", "1 (0.5A)"}));
}

// The pump went: none of its targets stays for the next, announced as a removal.
void TestPumpTorqueTargetsModel::forgetPumpLeavesNoRow()
{
    Fixture f;
    f.answer({0.3F, 0.5F});
    RowRecorder recorder(f.model);
    QVERIFY(QMetaObject::invokeMethod(&f.model, "forgetPump"));
    QCOMPARE(recorder.events, (QStringList{"remove 0-1 of 2", "removed, 0 left"}));
    QCOMPARE(f.model.rowCount(), 0);
    // With no row left, a second call must stay silent: still the same two events.
    f.model.forgetPump();
    QCOMPARE(recorder.events.size(), 2);
}

// The network profile's stepper pump, over a real link.
void TestPumpTorqueTargetsModel::overSimulatedStepper()
{
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::networkPump());
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpTorqueTargetsModel model(&values);
    QAbstractItemModelTester tester(&model, kQtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.getTorqueTargets();
    // The answer comes from another thread, so this waits with the event loop running; one signal
    // covers all five rows.
    QTRY_COMPARE(inserted.size(), 1);
    QCOMPARE(Texts(model), (QStringList{"0 (0.3A)", "1 (0.5A)", "2 (0.7A)", "3 (0.9A)", "4 (1.1A)"}));
    QCOMPARE(Column(model, "index"), (QVariantList{0, 1, 2, 3, 4}));
}

void TestPumpTorqueTargetsModel::publishedAndReleasedByTheRegistry()
{
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    communication::ControllerRegistry controllers(&link, &values, QCoreApplication::instance());
    models::ModelRegistry registry(&values, &controllers, QCoreApplication::instance());

    QPointer<QObject> model;
    {
        QQmlEngine engine;
        // The lookup finds only registered types, so the registry has to be built before this
        // line.
        const int id = qmlTypeId("cpp.PumpTorqueTargetsModel", 1, 0, "PumpTorqueTargetsModel");
        model = engine.singletonInstance<QObject*>(id);
        QVERIFY(qobject_cast<PumpTorqueTargetsModel*>(model));
        // Without a parent, nothing in the object tree deletes the model; its release is checked
        // below.
        QCOMPARE(model->parent(), nullptr);
    }
    QVERIFY(model);

    // Fires as soon as the loop runs, so exec() starts and ends by itself, and the cleared
    // QPointer then shows that the model was deleted.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(!model);
}

QTEST_GUILESS_MAIN(TestPumpTorqueTargetsModel)

#include "tst_pumptorquetargetsmodel.moc"
