/*
 * Checks the list of faults a pump reports, the list of faults simulated on it, and a filter over
 * the first. Fault words and acknowledgements enter at the link or as signals of the fault value,
 * pass from there to both models, and reach the filter through the fault model. Most tests run on
 * a fixture with a recording link, whose single event list holds requests and model signals
 * together, so comparing it also checks their order. One test repeats the path over a simulated
 * pump in its own thread, and the last covers publication to QML and release at quit.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

#include <limits>

#include "../values/ValuesTestSupport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Controller/Models/Faults/PumpFaultsModel.h"
#include "Controller/Models/Faults/PumpFaultsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpSimulatedFaultsModel.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpSessionController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"

using namespace values;
using communication::PumpFaults;
using models::faults::PumpFaultsModel;
using models::faults::PumpFaultsModelsCommon;
using models::faults::PumpFaultsSortFilterProxyModel;
using models::faults::PumpSimulatedFaultsModel;
using Tester = QAbstractItemModelTester;
using Faults = QList<PumpFaults::FaultStatus>;

namespace {

// A broken model rule is reported as a failure of the running test, rather than as a warning or an
// abort.
constexpr auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// In row order.
const QStringList kRowNames{"Overvoltage", "Undervoltage",     "Overcurrent", "Software",
                            "Stall",       "Over temperature", "Hardware"};

// Reads one role from top to bottom. A role name the model lacks becomes role -1, for which the
// models return invalid values, so the column keeps its length but matches no real content.
QVariantList Column(const QAbstractItemModel& model, const QByteArray& roleName)
{
    const int role = model.roleNames().key(roleName, -1);
    QVariantList column;
    for (int row = 0; row < model.rowCount(); ++row)
        column << model.data(model.index(row, 0), role);
    return column;
}

QStringList Names(const QAbstractItemModel& model)
{
    QStringList names;
    for (const QVariant& name : Column(model, "name"))
        names << name.toString();
    return names;
}

// The names of the rows whose "active" role is true.
QStringList Active(const QAbstractItemModel& model)
{
    QStringList names;
    const QVariantList active = Column(model, "active");
    for (int row = 0; row < active.size(); ++row) {
        if (active.at(row).toBool())
            names << model.data(model.index(row, 0), model.roleNames().key("name")).toString();
    }
    return names;
}

// What a view hears of a model, noted into the engine's events so that the order of
// requests and changes shows: "<prefix> changed 2-2"; anything that moves rows too.
void NoteRows(QStringList& events, QAbstractItemModel& model, const QString& prefix)
{
    // The lambdas keep a reference to the event list and have no context object, so the list must
    // outlive the model's signals. A change that names its roles gets the suffix " (roles)";
    // expected texts without it therefore require an empty role list, which in Qt means that all
    // roles may have changed.
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&events, prefix](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                         events << QStringLiteral("%1 changed %2-%3%4")
                                       .arg(prefix)
                                       .arg(first.row())
                                       .arg(last.row())
                                       .arg(roles.isEmpty() ? QString() : QStringLiteral(" (roles)"));
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&events, prefix] { events << prefix + " inserted"; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&events, prefix] { events << prefix + " removed"; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&events, prefix] { events << prefix + " reset"; });
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&events, prefix] { events << prefix + " layout"; });
}

// Knows one text, and only under the fault models' context.
class OneWordTranslator : public QTranslator {
public:
    // A null string tells Qt that there is no translation, and the source text is used. The fault
    // names thus stay English while "Unknown" becomes "Unbekannt", which shows that the lookup
    // went through the translator under the right context.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QByteArray(context) == "PumpFaultsModel" && QByteArray(sourceText) == "Unknown"
            ? QStringLiteral("Unbekannt")
            : QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
};

// Lowest byte first, as the fault word travels: 0x101 becomes 01 01 00 00.
QByteArray Word(quint32 word)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((word >> (8 * i)) & 0xFF));
    return bytes;
}

// The three models over the real values and objects, on a link that records, with the
// session controller whose connection flag the simulation follows.
struct Fixture {
    // Members are built in the order of their declaration below, not of this list: the link first,
    // then the values, the controllers, the models and last the testers. Destruction runs the
    // other way, so no model outlives the values it was built on.
    Fixture()
        : values(&link)
        , details(nullptr, link.protocolObjects(), &values)
        , session(&link, &details)
        , faults(&values)
        , simulated(&values)
        , proxy(&faults)
    {
        // As the registry does: the models forget the pump at the session's notice.
        QObject::connect(&session, &communication::PumpSessionController::pumpDisconnected, &faults,
                         [this] { communication::forgetPump({&faults, &simulated}); });
    }

    // The pump's fault-word update, and its echo of a simulated fault kind.
    void word(quint32 faultWord)
    {
        // A failed QVERIFY returns from this helper alone; the calling test is marked as failed
        // but runs on.
        auto& object = *link.objects.pumpObject();
        QVERIFY(Deliver(object, Reply(object, msg::Request, msg::Success, bp::Update, 1, Word(faultWord))));
    }
    // Kinds count from 1 and rows from 0, so echo(3) marks row 2, "Overcurrent".
    void echo(quint8 kind) { Ack(*link.objects.pumpObject(), bp::Set, 1, QByteArray(1, char(kind))); }
    // Emits the session's own signal, so no port is needed. For a loss without a connection it
    // first signals true; this lets a "lost" step directly follow echoes and still reach the
    // models as a disconnection.
    void connection(bool connected)
    {
        // A loss is of a connection that was up.
        if (!connected && !session.pumpConnected())
            emit session.session()->pumpConnectionChanged(true);
        emit session.session()->pumpConnectionChanged(connected);
    }

    // The requests to the pump object, apart from the acknowledgements of its updates,
    // with what the models signalled in between.
    QStringList events()
    {
        // Taking the events also empties the list, so some tests call this just to drop what their
        // preparation left behind. Of the "send" entries, those to 2/1 without op=8 stay; entries
        // that are not sends, such as "faults changed 2-2", pass unfiltered.
        QStringList kept;
        for (const QString& event : link.engine.take()) {
            if (!event.startsWith(QLatin1String("send ")) || (event.startsWith(QLatin1String("send 2/1 "))
                                                             && !event.contains(QLatin1String("op=8"))))
                kept << event;
        }
        return kept;
    }

    FakeLink link;
    communication::PumpValues values;
    communication::PumpDetailsController details;
    communication::PumpSessionController session;
    PumpFaultsModel faults;
    PumpSimulatedFaultsModel simulated;
    PumpFaultsSortFilterProxyModel proxy;
    // The testers check their model on creation and again at its signals, so each test that uses
    // the fixture also checks the rules of QAbstractItemModel.
    Tester faultsTester{&faults, kQtTest};
    Tester simulatedTester{&simulated, kQtTest};
    Tester proxyTester{&proxy, kQtTest};
};

} // namespace

class TestPumpFaultsModels : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the others, and runs a test that has a _data
    // partner once for each row that partner adds.
    void initTestCase();
    void rowsRolesAndNames();
    void outsideRowsAndRolesGiveNothing();
    void faultWords_data();
    void faultWords();
    void entriesOutsideTheTableAreIgnored();
    void filter_data();
    void filter();
    void simulation_data();
    void simulation();
    void overSimulatedPump();
    void publishedAndReleasedByTheRegistry();

private:
    // A member, because QCoreApplication keeps just a pointer to an installed translator and every
    // test here needs it.
    OneWordTranslator mTranslator;
};

// Before any model exists: the names are translated on first use.
void TestPumpFaultsModels::initTestCase()
{
    communication::registerMetaTypes();
    QCoreApplication::installTranslator(&mTranslator);
}

// Seven rows in table order from the start, all inactive, untitled.
void TestPumpFaultsModels::rowsRolesAndNames()
{
    Fixture f;
    // Role 0 is also Qt::DisplayRole, so a plain view shows the fault's name.
    QCOMPARE(f.faults.roleNames(), (QHash<int, QByteArray>{{0, "name"}, {1, "active"}}));
    QCOMPARE(f.proxy.roleNames(), f.faults.roleNames());
    QCOMPARE(f.simulated.roleNames(), (QHash<int, QByteArray>{{0, "name"}, {1, "active"}, {2, "title"}}));

    for (const QAbstractItemModel* model : std::initializer_list<const QAbstractItemModel*>{&f.faults, &f.simulated}) {
        QCOMPARE(Names(*model), kRowNames);
        QCOMPARE(Column(*model, "active"), QVariantList(7, false));
    }
    QCOMPARE(Column(f.simulated, "title"), QVariantList(7, QString()));
    QCOMPARE(Names(f.proxy), kRowNames);
    QVERIFY(!f.faults.faultActive());
    QVERIFY(!f.proxy.faultActive());

    // An index outside 0 to 6 gives an empty first part and the translated "Unknown" as the name.
    // The two extreme values would expose a check that narrows the index or tests one side alone.
    const PumpFaultsModelsCommon::FaultName unknown{QString(), QStringLiteral("Unbekannt")};
    for (const std::int64_t index : {std::int64_t(-1), std::int64_t(7), std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()})
        QCOMPARE(PumpFaultsModelsCommon::PumpFaultNames(index), unknown);
    QCOMPARE(PumpFaultsModelsCommon::PumpFaultNames(6).second, QStringLiteral("Hardware"));
}

void TestPumpFaultsModels::outsideRowsAndRolesGiveNothing()
{
    Fixture f;
    // 0xFE sets bits 1 to 7, so all seven faults are active and the last row has real data that a
    // wrong role could let through.
    f.word(0xFE);
    for (QAbstractItemModel* model : std::initializer_list<QAbstractItemModel*>{&f.faults, &f.simulated}) {
        const QModelIndex last = model->index(6, 0);
        // The lists are flat: a row has no children, or tree views would repeat the whole list
        // beneath it.
        QCOMPARE(model->rowCount(last), 0);
        QVERIFY(!model->index(7, 0).isValid());
        QVERIFY(!model->data(QModelIndex(), 0).isValid());
        // Role 3 is the first one past "title". Role 2 is left out of this loop because the
        // simulation model does have it.
        for (const int role : {-1, 3, int(Qt::DisplayRole) + 100, int(Qt::UserRole)})
            QVERIFY2(!model->data(last, role).isValid(), qPrintable(QString::number(role)));
    }
    QVERIFY(!f.faults.data(f.faults.index(6, 0), 2).isValid()); // no title role here
}

void TestPumpFaultsModels::faultWords_data()
{
    QTest::addColumn<quint32>("before");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("active");

    // Builds the expected events from the bare row ranges. The closing faultActiveChanged is
    // expected for every word, even one that changes no row, and its value follows from whether
    // any fault is listed as active.
    const auto row = [](const char* name, quint32 before, quint32 after, const QStringList& changed,
                        const QStringList& active) {
        QStringList events;
        for (const QString& rows : changed)
            events << "faults changed " + rows;
        events << QStringLiteral("faultActiveChanged %1").arg(active.isEmpty() ? "false" : "true");
        QTest::newRow(name) << before << after << events << active;
    };
    // Bit n of the word stands for row n - 1. In the third case 0x04 has bit 2 set, so row 1 is
    // active before; 0x20 has bit 5 set, so row 1 goes off and row 4 comes on, reported as "1-1"
    // and then "4-4".
    row("nothing active, nothing changed", 0, 0, {}, {});
    row("the same fault again", 0x10, 0x10, {}, {"Software"});
    row("fault 4 on, fault 1 off, in list order", 0x04, 0x20, {"1-1", "4-4"}, {"Stall"});
    row("all seven", 0, 0xFE, {"0-0", "1-1", "2-2", "3-3", "4-4", "5-5", "6-6"}, kRowNames);
    row("all cleared", 0xFE, 0, {"0-0", "1-1", "2-2", "3-3", "4-4", "5-5", "6-6"}, {});
    // 0x101 has just bits 0 and 8 set, on either side of the seven fault bits, so no row may
    // change and faultActive must stay false.
    row("bit 0 and bit 8 name no fault", 0, 0x101, {}, {});
    row("bit 7 is the last fault", 0x01, 0x80, {"6-6"}, {"Hardware"});
}

// Each row whose flag changed is reported on its own, then faultActive, after every list.
void TestPumpFaultsModels::faultWords()
{
    QFETCH(quint32, before);
    QFETCH(quint32, after);
    QFETCH(QStringList, events);
    QFETCH(QStringList, active);

    Fixture f;
    // Delivered before anything listens, so the changes that set up the starting state are not
    // noted.
    f.word(before);
    QStringList& noted = f.link.engine.events;
    NoteRows(noted, f.faults, QStringLiteral("faults"));
    // Reads the flag inside the slot, so the filter must already hold the new value when it
    // announces the change.
    QObject::connect(&f.proxy, &PumpFaultsSortFilterProxyModel::faultActiveChanged, [&] {
        noted << QStringLiteral("faultActiveChanged %1").arg(f.proxy.faultActive() ? "true" : "false");
    });
    // Drops the events gathered so far; the comparison below then covers the second word alone.
    f.events();

    f.word(after);
    QCOMPARE(f.events(), events);
    QCOMPARE(Active(f.faults), active);
    QCOMPARE(f.faults.faultActive(), !active.isEmpty());
    QCOMPARE(f.faults.rowCount(), 7);
}

// An index with no row changes nothing and does not make a fault active.
void TestPumpFaultsModels::entriesOutsideTheTableAreIgnored()
{
    Fixture f;
    // Simulates rows 1 and 4. Row 1 is the one a shortened index would hit, so a wrong cut to 32
    // bits would show as a lost "Undervoltage" below.
    f.echo(2);
    f.echo(5);
    QStringList& noted = f.link.engine.events;
    NoteRows(noted, f.faults, QStringLiteral("faults"));
    NoteRows(noted, f.simulated, QStringLiteral("simulated"));
    f.events();
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    // An index that would wrap to row 1 when cut to 32 bits.
    const std::uint64_t wraps = (std::uint64_t(1) << 32) + 1;

    emit f.values.pumpFaults()->faultsChanged(Faults{{7, true}, {huge, true}, {wraps, true}});
    QVERIFY(!f.faults.faultActive());
    // Of these entries just {4, false} has a row. It clears the simulated "Stall", while the fault
    // model stays silent because its row 4 was already inactive.
    emit f.values.pumpFaults()->faultsChanged(Faults{{7, false}, {huge, false}, {wraps, false}, {4, false}});
    QCOMPARE(f.events(), QStringList{"simulated changed 4-4"});
    QCOMPARE(Active(f.faults), QStringList{});
    QCOMPARE(Active(f.simulated), QStringList{"Undervoltage"});

    // An entry without a row must not end the walk through the list: the valid one after it still
    // turns row 2 on.
    emit f.values.pumpFaults()->faultsChanged(Faults{{wraps, true}, {2, true}});
    QCOMPARE(f.events(), QStringList{"faults changed 2-2"});
    QCOMPARE(Active(f.faults), QStringList{"Overcurrent"});
    QVERIFY(f.faults.faultActive());
}

void TestPumpFaultsModels::filter_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("shownWhenCleared");

    // The pattern is matched against the "active" flag as text, "true" or "false". An empty
    // pattern matches both, and "None" matches neither, which makes it a way to show an empty
    // list.
    const QStringList active{"Undervoltage", "Stall"};
    QTest::newRow("no pattern: all") << QString() << kRowNames << kRowNames;
    QTest::newRow("true: the active ones") << QStringLiteral("true") << active << QStringList{};
    QTest::newRow("case ignored") << QStringLiteral("TRUE") << active << QStringList{};
    QTest::newRow("false: the others")
        << QStringLiteral("false")
        << QStringList{"Overvoltage", "Overcurrent", "Software", "Over temperature", "Hardware"} << kRowNames;
    QTest::newRow("None: none") << QStringLiteral("None") << QStringList{} << QStringList{};
}

// The side panel's use: the pattern is set once and the list follows the pump.
void TestPumpFaultsModels::filter()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, shownWhenCleared);

    Fixture f;
    // 0x24 has bits 2 and 5 set, which makes rows 1 and 4 active: "Undervoltage" and "Stall".
    f.word(0x24);
    f.proxy.setFilterRegularExpression(pattern);
    QCOMPARE(Names(f.proxy), shown);

    QSignalSpy faultActive(&f.proxy, &PumpFaultsSortFilterProxyModel::faultActiveChanged);
    f.word(0x00);
    QCOMPARE(faultActive.size(), 1);
    QVERIFY(!f.proxy.faultActive());
    // The pattern is not set again after the word, so the filter itself must notice that the flags
    // of its source rows changed.
    QCOMPARE(Names(f.proxy), shownWhenCleared);
    f.word(0x24);
    QCOMPARE(Names(f.proxy), shown);
    QVERIFY(f.proxy.faultActive());
}

void TestPumpFaultsModels::simulation_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("active");
    QTest::addColumn<QStringList>("log");

    // The request as the engine records it, with the payload in brackets: row 2 is sent as kind
    // 03.
    const QString setKind3 = QStringLiteral("send 2/1 att=1 op=2 [03]");
    QTest::newRow("enableFault(2) asks for kind 3 and waits for the pump")
        << QStringList{"enable 2"} << QStringList{setKind3} << QStringList{} << QStringList{};
    QTest::newRow("the pump's acceptance marks the row")
        << QStringList{"enable 2", "echo 3"} << QStringList{setKind3, "changed 2-2"} << QStringList{"Overcurrent"}
        << QStringList{};
    QTest::newRow("first and last rows")
        << QStringList{"enable 0", "echo 1", "enable 6", "echo 7"}
        << QStringList{"send 2/1 att=1 op=2 [01]", "changed 0-0", "send 2/1 att=1 op=2 [07]", "changed 6-6"}
        << QStringList{"Overvoltage", "Hardware"} << QStringList{};
    // Marking waits for the pump's acceptance, so a refusal leaves nothing to undo; its one trace
    // is the log line.
    QTest::newRow("a refusal marks nothing")
        << QStringList{"enable 2", "refuse"} << QStringList{setKind3} << QStringList{}
        << QStringList{"INFO Faults onNakSetValue, refused, aborting Set"};
    // Unlike clearing, marking is announced again even when the row is already active.
    QTest::newRow("accepted again: reported again")
        << QStringList{"echo 3", "echo 3"} << QStringList{"changed 2-2", "changed 2-2"} << QStringList{"Overcurrent"}
        << QStringList{};
    const QString unreadable = QStringLiteral("WARN Protocol message data read failure");
    // The three echoes fail while the message is read, which gives one warning each. The three
    // signals skip that reading and reach the model directly, which must ignore them without a log
    // line, hence three warnings for six steps.
    QTest::newRow("echoes that name no fault")
        << QStringList{"echo 0", "echo 8", "echo 255", "signal 0", "signal 8", "signal 255"} << QStringList{}
        << QStringList{} << QStringList{unreadable, unreadable, unreadable};
    // Word 08 has bit 3 set, so row 2 is reported active and stays simulated, while row 4 is
    // reported inactive and is cleared.
    QTest::newRow("cleared by the pump's fault word")
        << QStringList{"echo 3", "echo 5", "word 08"} << QStringList{"changed 2-2", "changed 4-4", "changed 4-4"}
        << QStringList{"Overcurrent"} << QStringList{};
    QTest::newRow("a fault the pump reports active is not a simulated one")
        << QStringList{"word fe"} << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("a fault reported inactive clears only a simulated row, once")
        << QStringList{"echo 3", "word 00", "word 00"} << QStringList{"changed 2-2", "changed 2-2"} << QStringList{}
        << QStringList{};
    // One change from 0 to 6 covers all rows, although just the first and last were marked.
    QTest::newRow("connection lost: every row cleared at once")
        << QStringList{"echo 1", "echo 7", "lost"} << QStringList{"changed 0-0", "changed 6-6", "changed 0-6"}
        << QStringList{} << QStringList{};
    QTest::newRow("a new connection changes nothing")
        << QStringList{"echo 4", "connected"} << QStringList{"changed 3-3"} << QStringList{"Software"}
        << QStringList{};
    // 4294967295 is 2^32 - 1, the largest unsigned 32-bit number, and must appear unchanged in the
    // warning.
    QTest::newRow("no row 7: nothing sent, a warning")
        << QStringList{"enable 7", "enable 4294967295"} << QStringList{} << QStringList{}
        << QStringList{"WARN enableFault: no fault at index 7", "WARN enableFault: no fault at index 4294967295"};
    // As QML could pass them: an unsigned parameter once made 2^32 + 1 row 1 and -1 row 2^32 - 1.
    QTest::newRow("no row -1, 2^32 + 1, 1.5 or NaN")
        << QStringList{"enable -1", "enable 4294967297", "enable 1.5", "enable nan"} << QStringList{}
        << QStringList{}
        << QStringList{"WARN enableFault: no fault at index -1", "WARN enableFault: no fault at index 4294967297",
                       "WARN enableFault: no fault at index 1.5", "WARN enableFault: no fault at index nan"};
    // The refused send leaves no "send" event, so the error in the log is the sole sign of the
    // attempt.
    QTest::newRow("link down: an error, nothing marked")
        << QStringList{"down", "enable 2"} << QStringList{} << QStringList{}
        << QStringList{"ERROR set: Could not send request"};
}

// Steps: "enable I" calls enableFault(I); "echo K" is the pump accepting fault kind K,
// "refuse" refusing it; "signal K" is the value's acceptance signal with a kind the wire
// would not carry; "word HEX" the pump's fault word; "lost" and "connected" the
// session's connection; "down" makes the engine refuse to send.
void TestPumpFaultsModels::simulation()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(QStringList, active);
    QFETCH(QStringList, log);

    Fixture f;
    NoteRows(f.link.engine.events, f.simulated, QStringLiteral("simulated"));
    // Starts after the fixture is built, so messages from its construction stay out of the
    // compared log.
    LogCapture capture;

    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        // The call goes through the meta-object with a double, so it fails if enableFault() cannot
        // be invoked with that type. Numbers in the steps are decimal, except the fault word,
        // which is hexadecimal. An unknown step fails the test, so a typing error in the table
        // cannot pass as a step that does nothing.
        if (w[0] == QLatin1String("enable"))
            QVERIFY(QMetaObject::invokeMethod(&f.simulated, "enableFault", Q_ARG(double, w[1].toDouble())));
        else if (w[0] == QLatin1String("echo"))
            f.echo(quint8(w[1].toUInt()));
        else if (w[0] == QLatin1String("signal"))
            emit f.values.pumpFaults()->setFaultAck(PumpFaultType(w[1].toUInt()));
        else if (step == QLatin1String("refuse"))
            QVERIFY(Refuse(*f.link.objects.pumpObject(), bp::Set, 1, msg::InvalidMessageData));
        else if (w[0] == QLatin1String("word"))
            f.word(w[1].toUInt(nullptr, 16));
        else if (step == QLatin1String("lost") || step == QLatin1String("connected"))
            f.connection(step == QLatin1String("connected"));
        else if (step == QLatin1String("down"))
            f.link.engine.accept = false;
        else
            QFAIL(qPrintable(step));
    }
    QStringList expected;
    // The table writes "changed 2-2" for short; the recorded event carries the prefix given to
    // NoteRows(). Requests are compared as written.
    for (const QString& event : events)
        expected << (event.startsWith(QLatin1String("changed")) ? "simulated " + event : event);
    QCOMPARE(f.events(), expected);
    QCOMPARE(Active(f.simulated), active);
    // Keeps lines that begin with WARN or ERROR, and any line containing "Faults", which lets in
    // the INFO line of a refusal.
    QCOMPARE(capture.take().filter(QRegularExpression(QStringLiteral("^(WARN|ERROR)|Faults"))), log);
    QCOMPARE(f.simulated.rowCount(), 7);
}

// The whole road: a fault raised through the simulation model shows in the fault
// model and its filter, an acknowledgement clears it in both, a lost connection
// clears the simulation.
void TestPumpFaultsModels::overSimulatedPump()
{
    sim::SimulatedPump pump;
    // The pump answers from another thread, so results that depend on it are awaited with the QTRY
    // macros, which keep the event loop running.
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    communication::PumpDetailsController details(nullptr, link.protocolObjects(), &values);
    communication::PumpSessionController session(&link, &details);
    QStringList ports{pump.portName()};
    // The lister holds a reference to the list, so clearing the list later also changes what the
    // next scan finds.
    session.session()->setPortLister([&ports] { return ports; });

    PumpFaultsModel faults(&values);
    PumpSimulatedFaultsModel simulated(&values);
    PumpFaultsSortFilterProxyModel proxy(&faults);
    QObject::connect(&session, &communication::PumpSessionController::pumpDisconnected, &faults,
                     [&] { communication::forgetPump({&faults, &simulated}); });
    Tester faultsTester(&faults, kQtTest);
    Tester simulatedTester(&simulated, kQtTest);
    Tester proxyTester(&proxy, kQtTest);
    proxy.setFilterRegularExpression(QStringLiteral("true"));

    emit session.startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(session.pumpConnected(), 5000);
    // The fault model learns of faults through updates, so the test waits until the device holds
    // the subscription before it raises one.
    values.pumpFaults()->subscribe();
    QTRY_VERIFY(pump.device().isSubscribed(sim::PumpSim::pump(sim::PumpSim::kFaults)));

    // Row 5 is "Over temperature". The pump's acceptance marks it in the simulation model, and the
    // fault list the pump then reports marks it in the fault model.
    simulated.enableFault(5);
    QTRY_COMPARE(Active(simulated), QStringList{"Over temperature"});
    QTRY_COMPARE(Active(faults), QStringList{"Over temperature"});
    QCOMPARE(Names(proxy), QStringList{"Over temperature"});
    QVERIFY(proxy.faultActive());

    values.pumpFaults()->ackFaults();
    QTRY_COMPARE(Active(faults), QStringList{});
    // No waiting here: both models take the same fault report, so once the fault model is clear
    // the simulation must be too.
    QCOMPARE(Active(simulated), QStringList{});
    QCOMPARE(proxy.rowCount(), 0);
    QVERIFY(!proxy.faultActive());

    simulated.enableFault(0);
    QTRY_COMPARE(Active(faults), QStringList{"Overvoltage"});
    QCOMPARE(Active(simulated), QStringList{"Overvoltage"});
    ports.clear(); // no scanning back to the pump
    emit session.disconnectPump();
    QTRY_VERIFY(!session.pumpConnected());
    // Compared without waiting, as the models must already be cleared by the time the session
    // reads as disconnected.
    QCOMPARE(Active(simulated), QStringList{});
    // The last pump's faults are not shown for the next.
    QCOMPARE(Active(faults), QStringList{});
    QVERIFY(!proxy.faultActive());
}

// Rows 3, 6 and 7 of the model registry: only the filter and the simulation model are
// published; aboutToQuit releases the fault model before its filter, which then
// reports no fault rather than read a dead source.
void TestPumpFaultsModels::publishedAndReleasedByTheRegistry()
{
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    communication::ControllerRegistry controllers(&link, &values, QCoreApplication::instance());
    models::ModelRegistry registry(&values, &controllers, QCoreApplication::instance());

    QPointer<PumpFaultsSortFilterProxyModel> proxy;
    QPointer<PumpSimulatedFaultsModel> simulated;
    {
        // The engine lives just for this block. The objects it hands out must survive it, which
        // the QPointer checks after the block prove; having no parent, they depend on the registry
        // for their release.
        QQmlEngine engine;
        const auto instance = [&engine](const char* name) {
            return engine.singletonInstance<QObject*>(qmlTypeId(QByteArray("cpp.") + name, 1, 0, name));
        };
        proxy = qobject_cast<PumpFaultsSortFilterProxyModel*>(instance("PumpFaultsSortFilterProxyModel"));
        simulated = qobject_cast<PumpSimulatedFaultsModel*>(instance("PumpSimulatedFaultsModel"));
        // qmlTypeId() gives -1 for a type that is not registered, so QML cannot reach the fault
        // model by name.
        QCOMPARE(qmlTypeId("cpp.PumpFaultsModel", 1, 0, "PumpFaultsModel"), -1);
    }
    QVERIFY(proxy);
    QVERIFY(simulated);
    QPointer<PumpFaultsModel> model = qobject_cast<PumpFaultsModel*>(proxy->sourceModel());
    QVERIFY(model);
    for (QObject* object : std::initializer_list<QObject*>{model, proxy, simulated})
        QCOMPARE(object->parent(), nullptr);

    // The simulation and the fault flags follow the registry's session controller.
    emit controllers.sessionController()->session()->pumpConnectionChanged(true);
    emit values.pumpFaults()->setFaultAck(PumpFaultType::Stall);
    // 0x20 has bit 5 set, which reports "Stall" active, so the simulated "Stall" stays marked.
    emit values.pumpFaults()->faultsChanged(PumpFaults::faultList(0x20));
    QCOMPARE(Active(*simulated), QStringList{"Stall"});
    QVERIFY(proxy->faultActive());
    emit controllers.sessionController()->session()->pumpConnectionChanged(false);
    QCOMPARE(Active(*simulated), QStringList{});
    QVERIFY(!proxy->faultActive());

    // Makes a fault active again before the quit. Without it the filter would read false anyway,
    // and the check at the end would prove nothing.
    emit values.pumpFaults()->faultsChanged(PumpFaults::faultList(0x2));
    QVERIFY(proxy->faultActive());

    QStringList released;
    // QObject emits destroyed from its own destructor, when the model's part of the object is
    // already gone. The slot reads the filter at that moment, so the filter must still exist and
    // must not ask its source.
    connect(model, &QObject::destroyed, this, [&] {
        released << QStringLiteral("model, filter reads %1").arg(proxy->faultActive() ? "true" : "false");
    });
    connect(proxy, &QObject::destroyed, this, [&released] { released << "filter"; });
    connect(simulated, &QObject::destroyed, this, [&released] { released << "simulation"; });
    // Queued, because quit() has no effect before exec() has started the loop. Leaving the loop
    // emits aboutToQuit, which sets off the release.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(released, (QStringList{"model, filter reads false", "filter", "simulation"}));
}

QTEST_GUILESS_MAIN(TestPumpFaultsModels)
#include "tst_pumpfaultsmodels.moc"
