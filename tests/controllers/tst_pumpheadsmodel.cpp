/*
 * Checks a list of pump heads, the filter that narrows it for one motor type or one name, and how
 * both are published to QML. Most tests build a Fixture, hand it a list of heads and read the rows
 * back by role name, from the model and from the filter in front of it. One test sends the same
 * request to a simulated pump and waits for its list, and another follows the lifetime of the two
 * objects through the registry. Functions ending in _data hold the cases for the test of the same
 * name.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>

#include "../values/ValuesTestSupport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Controller/Models/PumpHeads/PumpHeadsSortFilterProxyModel.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

using communication::objects::QPumpHeadParameterTypes;
using models::pumpHeads::PumpHeadsModel;
using models::pumpHeads::PumpHeadsSortFilterProxyModel;
using Heads = QList<QPumpHeadParameterTypes>;
using Tester = QAbstractItemModelTester;

namespace {

// In this mode a broken model rule found by a checker fails the running test, where other modes
// log a warning or abort.
constexpr auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// The defaults describe a head for a stepper motor, so heads made from a name alone pass a stepper
// filter and fail a brushless one.
QPumpHeadParameterTypes Head(const char* name, int ratedSpeedDrpm = 4100, bool bldc = false, bool stepper = true)
{
    return {QString::fromLatin1(name), ratedSpeedDrpm, bldc, stepper};
}

// Gives heads that differ in name alone. An empty list of names gives an empty answer, which the
// row signal cases use.
Heads Named(const QStringList& names)
{
    Heads heads;
    for (const QString& name : names)
        heads << Head(qPrintable(name));
    return heads;
}

// One role of every row, looked up by the name QML uses.
QVariantList Column(const QAbstractItemModel& model, const QByteArray& roleName)
{
    // A role name the model does not have gives -1. The column is then as long as before but holds
    // invalid values, so a misspelt name shows up in the comparison.
    const int role = model.roleNames().key(roleName, -1);
    QVariantList column;
    for (int row = 0; row < model.rowCount(); ++row)
        column << model.data(model.index(row, 0), role);
    return column;
}

// As text, an invalid value and an empty string look the same. A test that cares about the type of
// a value has to use Column.
QStringList Texts(const QAbstractItemModel& model, const QByteArray& roleName)
{
    QStringList texts;
    for (const QVariant& value : Column(model, roleName))
        texts << value.toString();
    return texts;
}

// The model, its filter and a checker on each, over the real value object; answers
// are handed in where the pump's would arrive.
struct Fixture {
    Fixture()
        : model(&values)
        , proxy(&model)
        , modelTester(&model, kQtTest)
        , proxyTester(&proxy, kQtTest)
    {
    }

    // Emits the value object's own signal, so no request and no link traffic is involved. The
    // tests read the rows straight after this call, so the model must take the list within it.
    void answer(const Heads& heads) { emit values.pumpHeads()->getPumpHeadsResponse(heads); }

    // Members are built in this order and destroyed in reverse: each one uses those above it, and
    // the checkers go before the models they watch.
    values::FakeLink link;
    communication::PumpValues values{&link};
    PumpHeadsModel model;
    PumpHeadsSortFilterProxyModel proxy;
    Tester modelTester;
    Tester proxyTester;
};

// What a view hears of a model's rows, with the row count at each step.
class RowRecorder : public QObject {
public:
    // The handlers hold a reference to the model. Qt drops the connections when either the model
    // or the recorder is destroyed.
    explicit RowRecorder(QAbstractItemModel& model)
    {
        // The count is read before the rows change, so "insert 0-2 of 0" shows that the model
        // announced the rows before it added them.
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this, &model](const QModelIndex&, int first, int last) {
                    events << QStringLiteral("insert %1-%2 of %3").arg(first).arg(last).arg(model.rowCount());
                });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this, &model] { events << QStringLiteral("inserted, %1 now").arg(model.rowCount()); });
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, &model](const QModelIndex&, int first, int last) {
                    events << QStringLiteral("remove %1-%2 of %3").arg(first).arg(last).arg(model.rowCount());
                });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this, &model] { events << QStringLiteral("removed, %1 left").arg(model.rowCount()); });
        // These three are noted as bare words. No expected list here contains them, so a model
        // that switched to a reset or a layout change would fail.
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { events << QStringLiteral("reset"); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [this] { events << QStringLiteral("changed"); });
        connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { events << QStringLiteral("layout"); });
    }

    // Kept in order of arrival and not cleared, so a recorder is made after the rows a test does
    // not want to hear about.
    QStringList events;
};

} // namespace

// Qt Test runs these slots in the order declared, and a slot with a _data partner once for each
// row of its table.
class TestPumpHeadsModel : public QObject {
    Q_OBJECT

private slots:
    void rolesAndRows();
    void staleIndexesAndOtherRolesGiveNothing();
    void rowSignals_data();
    void rowSignals();
    void pumpHeadInLaunch_data();
    void pumpHeadInLaunch();
    void filter_data();
    void filter();
    void getPumpHeadsAsksThePumpOnce();
    void forgetPumpLeavesNoHead();
    void overSimulatedPump_data();
    void overSimulatedPump();
    void publishedAndReleasedByTheRegistry();
};

// A known head, one the application has no text for and "None", in the pump's order.
void TestPumpHeadsModel::rolesAndRows()
{
    Fixture f;
    // Numbers and names are written out here because QML finds the values by these names. The
    // filter has to pass on the same table.
    const QHash<int, QByteArray> roles{{0, "pumpheadid"},     {1, "description"},    {2, "name"},
                                       {3, "ratedspeeddrpm"}, {4, "bldccompatible"}, {5, "steppercompatible"}};
    QCOMPARE(f.model.roleNames(), roles);
    QCOMPARE(f.proxy.roleNames(), roles);

    // "None" is marked here as unfit for a stepper. A filter that has not been told the motor type
    // shows stepper heads, so it drops this row as well as the unknown head.
    f.answer({Head("HA1", 4100, false, true), Head("XYZ9", 1234, true, true), Head("None", 6000, true, false)});

    QCOMPARE(Texts(f.model, "pumpheadid"), (QStringList{"HA1", "XYZ9", "None"}));
    QCOMPARE(Texts(f.model, "name"), (QStringList{"HA1", "XYZ9", "None"}));
    QCOMPARE(Texts(f.model, "description"),
             (QStringList{"4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures",
                          "Lorem ipsum dolor sit amet, vel Lorem ipsum dolor sit amet, vel.", QString()}));
    QCOMPARE(Column(f.model, "ratedspeeddrpm"), (QVariantList{4100u, 1234u, 6000u}));
    QCOMPARE(Column(f.model, "bldccompatible"), (QVariantList{false, true, true}));
    QCOMPARE(Column(f.model, "steppercompatible"), (QVariantList{true, true, false}));
    // QVariant compares numbers across types, so the check on the column would also accept signed
    // values. The type is therefore checked by itself.
    QCOMPARE(Column(f.model, "ratedspeeddrpm").first().typeId(), QMetaType::UInt);
    // The unknown head stays in the model; only the filter drops it.
    QCOMPARE(Texts(f.proxy, "pumpheadid"), (QStringList{"HA1"}));
}

void TestPumpHeadsModel::staleIndexesAndOtherRolesGiveNothing()
{
    Fixture f;
    f.answer(Named({"HA1", "HB1", "HB2"}));
    const QModelIndex last = f.model.index(2, 0);
    // The roles run from 0 to 5, so -1 and 6 are the nearest numbers outside them on either side.
    for (const int role : {-1, 6, int(Qt::UserRole)})
        QVERIFY2(!f.model.data(last, role).isValid(), qPrintable(QString::number(role)));
    QVERIFY(!f.model.data(QModelIndex(), PumpHeadsModel::NameRole).isValid());
    // A row has no children. Any other count would make the flat list look like a tree to a view.
    QCOMPARE(f.model.rowCount(last), 0);

    // A plain QModelIndex is not updated when rows go, so it still says row 2 while the list has
    // one row. The model must check the row against its present list.
    f.answer(Named({"HA1"}));
    QVERIFY(!f.model.data(last, PumpHeadsModel::NameRole).isValid()); // held over the change
    QCOMPARE(f.model.data(f.model.index(0, 0), PumpHeadsModel::NameRole), QVariant(QStringLiteral("HA1")));
}

void TestPumpHeadsModel::rowSignals_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("events");

    const QStringList none;
    const QStringList three{"HA1", "HB1", "XYZ9"};
    const QStringList two{"None", "HB2"};
    // The model does not compare the new list with the old one: the same two heads are removed and
    // inserted again.
    const QStringList twoReplaced{"remove 0-1 of 2", "removed, 0 left", "insert 0-1 of 0", "inserted, 2 now"};
    QTest::newRow("first list") << none << three << QStringList{"insert 0-2 of 0", "inserted, 3 now"};
    QTest::newRow("replaced") << three << two
                              << QStringList{"remove 0-2 of 3", "removed, 0 left", "insert 0-1 of 0",
                                             "inserted, 2 now"};
    QTest::newRow("same again") << two << two << twoReplaced;
    QTest::newRow("emptied") << two << none << QStringList{"remove 0-1 of 2", "removed, 0 left"};
    // With no rows to remove or insert the model must stay silent, as there is no valid first and
    // last row to announce.
    QTest::newRow("empty again") << none << none << QStringList{};
}

void TestPumpHeadsModel::rowSignals()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, events);

    Fixture f;
    f.answer(Named(before));
    // Connected after the first answer, so the recorded events belong to the second one alone.
    RowRecorder recorder(f.model);

    f.answer(Named(after));
    QCOMPARE(recorder.events, events);
    QCOMPARE(Texts(f.model, "pumpheadid"), after);
}

void TestPumpHeadsModel::pumpHeadInLaunch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    for (const char* name : {"None", "HA1", "HA2", "HA3", "HA4", "HB1", "HB2", "HB3", "HB4", "HD1", "HB5", "HB6", "HC1",
                             "HC2", "HC3", "HC4"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Heads the pump knows but this application has no text for.
    for (const char* name : {"HE1", "HC5", "HG1", "HF4"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    // These near misses pin down an exact lookup: case and blanks count, and an empty name is not
    // a head.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("lower case") << QStringLiteral("hb2") << false;
    QTest::newRow("trailing space") << QStringLiteral("HB2 ") << false;
    QTest::newRow("translated None") << QStringLiteral("none") << false;
}

void TestPumpHeadsModel::pumpHeadInLaunch()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    Fixture f;
    // No list has been handed in, so the answer comes from what the application knows and not from
    // the pump's rows.
    QCOMPARE(f.model.pumpHeadInLaunch(name), known);
}

void TestPumpHeadsModel::filter_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("stepper");
    QTest::addColumn<QStringList>("shown");

    // Of the seven rows in filter(), HC1 does not fit a stepper, and XYZ9, HE1 and "HB2(" have no
    // text. That leaves HB2, None and HA1.
    QTest::newRow("all for a stepper") << QString() << true << QStringList{"HB2", "None", "HA1"};
    QTest::newRow("all for a brushless motor") << QString() << false << QStringList{"None", "HC1"};
    QTest::newRow("one head") << QStringLiteral("HB2") << true << QStringList{"HB2"};
    QTest::newRow("None by name") << QStringLiteral("None") << false << QStringList{"None"};
    QTest::newRow("lower case") << QStringLiteral("hb2") << true << QStringList{};
    QTest::newRow("head the motor cannot take") << QStringLiteral("HB2") << false << QStringList{};
    QTest::newRow("head without text") << QStringLiteral("XYZ9") << true << QStringList{};
    // The name must match as a whole. "HB" is part of HB2, and "H.2" would match it as a regular
    // expression, yet both select nothing.
    QTest::newRow("part of a name") << QStringLiteral("HB") << true << QStringList{};
    QTest::newRow("matching expression") << QStringLiteral("H.2") << true << QStringList{};
    QTest::newRow("broken expression") << QStringLiteral("HB2(") << true << QStringList{};
}

// Rows in the pump's order (not sorted) through the selector's two calls.
void TestPumpHeadsModel::filter()
{
    QFETCH(QString, pattern);
    QFETCH(bool, stepper);
    QFETCH(QStringList, shown);
    // Any warning fails the test from here on, such as one about the unclosed bracket in "HB2(" if
    // it were used as an expression.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    Fixture f;
    f.answer({Head("HB2", 4100, false, true), Head("None", 6000, true, true), Head("HC1", 2200, true, false),
              Head("XYZ9", 4100, true, true), Head("HA1", 4100, false, true), Head("HE1", 4100, true, true),
              Head("HB2(", 4100, true, true)});
    // Both calls come after the rows are in, so each has to make the filter look at its rows
    // again.
    f.proxy.setIsStepperPump(stepper);
    f.proxy.setNameFilter(pattern);
    QCOMPARE(Texts(f.proxy, "pumpheadid"), shown);
    QCOMPARE(f.model.rowCount(), 7);

    // Back to every head the motor takes; the flag stays.
    f.proxy.setNameFilter(QString());
    const QStringList all = stepper ? QStringList{"HB2", "None", "HA1"} : QStringList{"None", "HC1"};
    QCOMPARE(Texts(f.proxy, "pumpheadid"), all);
}

// The pump went: none of its heads is offered for the next, the filter's view included, and
// the list counts as not reported until the next pump's arrives (the screens show it so).
void TestPumpHeadsModel::forgetPumpLeavesNoHead()
{
    Fixture f;
    // known() goes from empty to {pumpHeads: true} with the answer and back to empty when the pump
    // is forgotten, which makes two signals in all.
    QSignalSpy knownChanged(&f.proxy, &PumpHeadsSortFilterProxyModel::knownChanged);
    QCOMPARE(f.proxy.known(), QVariantMap());
    f.answer(Named({"HA1", "HB1", "HB2"}));
    QCOMPARE(f.proxy.known(), (QVariantMap{{QStringLiteral("pumpHeads"), true}}));
    QCOMPARE(knownChanged.count(), 1);
    RowRecorder recorder(f.model);
    // Called by name, so this fails if the method is no longer a slot or invokable.
    QVERIFY(QMetaObject::invokeMethod(&f.model, "forgetPump"));
    QCOMPARE(recorder.events, (QStringList{"remove 0-2 of 3", "removed, 0 left"}));
    QCOMPARE(f.model.rowCount(), 0);
    QCOMPARE(f.proxy.rowCount(), 0);
    QCOMPARE(f.proxy.known(), QVariantMap());
    QCOMPARE(knownChanged.count(), 2);
}

void TestPumpHeadsModel::getPumpHeadsAsksThePumpOnce()
{
    Fixture f;
    f.answer(Named({"HA1"}));

    // The filter passes the request on, and one call gives one send. The rows already shown stay
    // in place until an answer replaces them.
    f.proxy.getPumpHeads();
    QCOMPARE(f.link.engine.take(), QStringList{"send 1/2 att=4 op=0 []"});
    QCOMPARE(Texts(f.model, "pumpheadid"), QStringList{"HA1"}); // until the answer

    // With accept off the engine records no send. The old head must survive a request that did not
    // go out.
    f.link.engine.accept = false;
    f.model.getPumpHeads();
    QCOMPARE(f.link.engine.take(), QStringList{});
    QCOMPARE(Texts(f.model, "pumpheadid"), QStringList{"HA1"});
}

void TestPumpHeadsModel::overSimulatedPump_data()
{
    QTest::addColumn<bool>("stepperPump");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("currentHead");
    QTest::addColumn<int>("currentSpeed");

    // Ten heads are reported and five shown: HE1 to HE3, HC5 and HC6 are left out because the
    // application has no text for them.
    QTest::newRow("brushless") << false
                               << QStringList{"None", "HE1", "HE2", "HE3", "HC1", "HC2", "HC5", "HC3", "HC4", "HC6"}
                               << QStringList{"None", "HC1", "HC2", "HC3", "HC4"} << QStringLiteral("HC1") << 2200;
    // Of 23 reported heads the HE, HF and HG ones, eleven in all, have no text, which leaves
    // twelve.
    QTest::newRow("stepper") << true
                             << QStringList{"None", "HA1", "HA2", "HA3", "HA4", "HE1", "HE2", "HE3",
                                            "HB1",  "HB2", "HF1", "HF2", "HB3", "HB4", "HF3", "HF4",
                                            "HG1",  "HG2", "HG3", "HG4", "HD1", "HB5", "HB6"}
                             << QStringList{"None", "HA1", "HA2", "HA3", "HA4", "HB1", "HB2", "HB3", "HB4", "HD1",
                                            "HB5", "HB6"}
                             << QStringLiteral("HD1") << 5500;
}

// The whole road: the selector's filter state, the request, the pump's list, then only
// the current head, kept over a second answer.
void TestPumpHeadsModel::overSimulatedPump()
{
    QFETCH(bool, stepperPump);
    QFETCH(QStringList, reported);
    QFETCH(QStringList, shown);
    QFETCH(QString, currentHead);
    QFETCH(int, currentSpeed);

    // Declared first and so destroyed last: the pump outlives the link that is open on its port.
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(stepperPump ? sim::PumpProfile::networkPump() : sim::PumpProfile::analoguePump());
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpHeadsModel model(&values);
    PumpHeadsSortFilterProxyModel proxy(&model);
    Tester modelTester(&model, kQtTest);
    Tester proxyTester(&proxy, kQtTest);
    // Each list that has heads in it ends in one rowsInserted, so the count tells how many answers
    // have arrived.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    proxy.setIsStepperPump(stepperPump);
    proxy.getPumpHeads();
    QTRY_COMPARE(inserted.size(), 1);
    QCOMPARE(Texts(model, "pumpheadid"), reported);
    QCOMPARE(Texts(proxy, "pumpheadid"), shown);
    // Besides the names, each shown row must carry the flag of the motor in use.
    QVERIFY(Column(proxy, stepperPump ? "steppercompatible" : "bldccompatible").count(true) == shown.size());

    proxy.setNameFilter(currentHead);
    QCOMPARE(Texts(proxy, "name"), QStringList{currentHead});
    QCOMPARE(Column(proxy, "ratedspeeddrpm"), QVariantList{QVariant(unsigned(currentSpeed))});

    // The second answer removes and inserts all rows. The name filter must hold for the new ones
    // without being set again.
    proxy.getPumpHeads();
    QTRY_COMPARE(inserted.size(), 2);
    QCOMPARE(Texts(proxy, "name"), QStringList{currentHead});
    link.close();
}

// Rows 1 and 2 of the model registry: the filter is the registry's child and the only
// thing QML sees; aboutToQuit releases the filter, then the model.
void TestPumpHeadsModel::publishedAndReleasedByTheRegistry()
{
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    communication::ControllerRegistry controllers(&link, &values, QCoreApplication::instance());
    models::ModelRegistry registry(&values, &controllers, QCoreApplication::instance());

    // A QPointer turns null when its object is destroyed, which lets the end of the test see that
    // both are gone.
    QPointer<PumpHeadsSortFilterProxyModel> proxy = registry.findChild<PumpHeadsSortFilterProxyModel*>();
    QVERIFY(proxy);
    QPointer<PumpHeadsModel> model = qobject_cast<PumpHeadsModel*>(proxy->sourceModel());
    QVERIFY(model);
    // Without a parent the model is not deleted along with the registry's children, so the
    // registry has to release it itself.
    QCOMPARE(model->parent(), nullptr);
    {
        // The engine lives in this block alone. The filter has to outlast it, as the release is
        // checked afterwards.
        QQmlEngine engine;
        // qmlTypeId gives -1 for a type that is not registered, which is how the model is shown to
        // be out of QML's reach.
        const int id = qmlTypeId("cpp.PumpHeadsSortFilterProxyModel", 1, 0, "PumpHeadsSortFilterProxyModel");
        QCOMPARE(engine.singletonInstance<QObject*>(id), proxy.data());
        QCOMPARE(qmlTypeId("cpp.PumpHeadsModel", 1, 0, "PumpHeadsModel"), -1);
    }

    QStringList released;
    connect(proxy, &QObject::destroyed, this, [&released] { released << "filter"; });
    connect(model, &QObject::destroyed, this, [&released] { released << "model"; });
    // A quit before exec() would have no effect, so it waits for the first turn of the event loop.
    // Leaving that loop emits aboutToQuit.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(released, (QStringList{"filter", "model"}));
    QVERIFY(!proxy);
    QVERIFY(!model);
}

// Creates a QCoreApplication without a GUI, which the event loop and the registry test need. The
// moc output is included below because the Q_OBJECT classes are declared in this source file.
QTEST_GUILESS_MAIN(TestPumpHeadsModel)
#include "tst_pumpheadsmodel.moc"
