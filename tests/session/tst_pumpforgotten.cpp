// Each pump its own values: whatever the screens can read of one pump (every property of every
// controller and model published to QML, and every model's rows) is gone once that pump is, and
// the next pump, which reports nothing, shows none of it. The objects and properties are found
// through the registries and the meta-objects, so a controller or property added later is
// covered without a change here.
#include <QtTest>

#include <QAbstractItemModel>
#include <QMetaMethod>
#include <QMetaProperty>

#include <memory>

#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Controller/PumpApplicationSpeedController.h"
#include "Controller/PumpSessionController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedPump.h"
#include "SpeedCommanderSim.h"
#include "TestTime.h"

namespace {

// Properties that rightly outlive a pump, or that no pump sets: "Class.property" and why.
const QMap<QString, QString>& Exempt()
{
    const QString kTransfer = QStringLiteral(
        "the state of a firmware transfer the user started from a bundle; no transfer runs here, and a "
        "loss ends one with a report of how far it got");
    static const QMap<QString, QString> exempt{
        {QStringLiteral("PumpSessionController.pumpConnected"),
         QStringLiteral("whether a pump is connected: true for the next pump as for the last")},
        {QStringLiteral("PumpSessionController.sessionStatus"),
         QStringLiteral("the state of the search and session, not a value of the pump")},
        {QStringLiteral("PumpSessionController.cutShortReports"),
         QStringLiteral("what the loss cut short is kept to be shown on the next screens until dismissed")},
        {QStringLiteral("PumpSessionController.cutShortByLastLoss"),
         QStringLiteral("whether the reports kept tell of the loss just past: about the losses, not a value of the pump")},
        {QStringLiteral("PumpSessionController.cutShortOtherPump"),
         QStringLiteral("the serial number of the pump the kept reports are about, shown on another pump's screen")},
        {QStringLiteral("FirmwareUpdateController.images"),
         QStringLiteral("the images of the bundle the user chose, a file, not the pump")},
        {QStringLiteral("FirmwareUpdateController.errorDescription"), kTransfer},
        {QStringLiteral("FirmwareUpdateController.progressText"), kTransfer},
        {QStringLiteral("FirmwareUpdateController.progressValue"), kTransfer},
        {QStringLiteral("FirmwareUpdateController.status"), kTransfer},
        {QStringLiteral("FirmwareUpdateController.updateEnabled"), kTransfer},
        {QStringLiteral("FirmwareUpdateController.updating"), kTransfer},
        {QStringLiteral("PumpSettingsController.configLoadSuccess"),
         QStringLiteral("the result of the user's last load, which the loss ends and reports itself")},
        {QStringLiteral("PumpSettingsController.configLoadResult"),
         QStringLiteral("the result of the user's last load, which the loss ends and reports itself")},
        {QStringLiteral("PumpSettingsController.configSaveSuccess"),
         QStringLiteral("the result of the user's last save, which the loss ends and reports itself")},
        {QStringLiteral("PumpSettingsController.configSaveResult"),
         QStringLiteral("the result of the user's last save, which the loss ends and reports itself")},
        {QStringLiteral("PumpSettingsController.settingsFolder"),
         QStringLiteral("the folder of the last settings file the user chose in this run, not the pump's")},
        {QStringLiteral("FirmwareUpdateController.bundleFolder"),
         QStringLiteral("the folder of the last bundle the user chose in this run, not the pump's")},
        {QStringLiteral("PumpSettingsController.settingsBusy"),
         QStringLiteral("whether a save or load runs; none runs here")},
        {QStringLiteral("PumpSettingsController.resetBusy"),
         QStringLiteral("whether a reset or a save or load runs; none runs here, and a reset's wait ends with its "
                        "connection")},
        {QStringLiteral("PumpLogModel.logClearing"),
         QStringLiteral("whether a log clear awaits its answer; none is sent here, and the model forgets it with "
                        "the pump")},
        {QStringLiteral("PumpNetworkController.ipConfigBusy"),
         QStringLiteral("whether an address Set awaits its answer; none is sent here, and its wait ends with its "
                        "connection")},
    };
    return exempt;
}

// A value as text, gadgets field by field, so that any two values compare.
QString Describe(const QVariant& value)
{
    const QMetaObject* gadget = value.metaType().metaObject();
    if (gadget != nullptr && (value.metaType().flags() & QMetaType::IsGadget)) {
        QStringList fields;
        for (int i = 0; i < gadget->propertyCount(); ++i) {
            const QMetaProperty field = gadget->property(i);
            fields << QStringLiteral("%1=%2").arg(QLatin1String(field.name()),
                                                  Describe(field.readOnGadget(value.constData())));
        }
        return QLatin1Char('{') + fields.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    if (value.metaType().id() == QMetaType::QVariantMap) {
        QStringList entries;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            entries << it.key() + QLatin1Char(':') + Describe(it.value());
        return QLatin1Char('{') + entries.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    if (value.canConvert<QStringList>() && value.metaType().id() == QMetaType::QStringList)
        return QLatin1Char('[') + value.toStringList().join(QLatin1Char('|')) + QLatin1Char(']');
    if (value.metaType().id() == QMetaType::Float || value.metaType().id() == QMetaType::Double) {
        const double number = value.toDouble();
        return std::isnan(number) ? QStringLiteral("nan") : QString::number(number, 'g', 9);
    }
    return value.toString() + QLatin1Char('/') + QLatin1String(value.typeName());
}

// Qt's own classes (a filter model's settings, say) hold nothing of a pump; ours live in namespaces.
bool OurOwn(const QMetaObject* meta)
{
    return meta != nullptr && QByteArray(meta->className()).contains("::");
}

QString ClassName(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

using Snapshot = QMap<QString, QString>;

// Every property of every object, and every model's rows with all their roles.
Snapshot Take(const QList<QObject*>& objects)
{
    Snapshot snapshot;
    for (QObject* object : objects) {
        const QString cls = ClassName(object);
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!OurOwn(property.enclosingMetaObject()))
                continue;
            snapshot.insert(cls + QLatin1Char('.') + QLatin1String(property.name()), Describe(property.read(object)));
        }
        if (auto* model = qobject_cast<QAbstractItemModel*>(object)) {
            QStringList rows;
            const QHash<int, QByteArray> roles = model->roleNames();
            for (int row = 0; row < model->rowCount(); ++row) {
                QStringList cells;
                for (auto role = roles.cbegin(); role != roles.cend(); ++role)
                    cells << QString::fromLatin1(role.value()) + QLatin1Char('=')
                            + Describe(model->data(model->index(row, 0), role.key()));
                cells.sort();
                rows << cells.join(QLatin1Char(','));
            }
            snapshot.insert(cls + QStringLiteral(".rows"), rows.join(QLatin1Char('\n')));
        }
    }
    return snapshot;
}

// What the screens ask of a pump they show: every read and subscription without arguments.
void AskEverything(const QList<QObject*>& objects)
{
    for (QObject* object : objects) {
        const QMetaObject* meta = object->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray name = method.name();
            if (method.access() != QMetaMethod::Public || method.parameterCount() != 0
                || method.methodType() == QMetaMethod::Signal)
                continue;
            if (name.startsWith("get") || name.startsWith("subscribe"))
                method.invoke(object, Qt::DirectConnection);
        }
    }
}

struct Pump {
    explicit Pump(const sim::PumpProfile& profile)
    {
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        pump.device().setProfile(profile);
    }
    sim::SimulatedPump pump;
    bool opened = false;
};

struct Core {
    Core()
        : link(new communication::ProtocolComms(&requestLog))
        , values(link)
        , controllers(std::make_unique<communication::ControllerRegistry>(
              link, &values, new common::MiniZipReader(link), QCoreApplication::instance()))
        , models(std::make_unique<models::ModelRegistry>(&values, controllers.get(), QCoreApplication::instance()))
    {
        session()->setPortLister([this] { return QStringList{port}; });
    }
    ~Core()
    {
        delete link;
        models.reset();
        controllers.reset();
    }
    communication::PumpSession* session() { return controllers->sessionController()->session(); }
    bool connected() { return controllers->sessionController()->pumpConnected(); }
    QList<QObject*> published() { return controllers->published() + models->published(); }

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms* link;
    communication::PumpValues values;
    std::unique_ptr<communication::ControllerRegistry> controllers;
    std::unique_ptr<models::ModelRegistry> models;
    QString port;
};

} // namespace

class TestPumpForgotten : public QObject {
    Q_OBJECT

private slots:
    void nothingOfThePumpThatWentIsShown_data();
    void nothingOfThePumpThatWentIsShown();
    void everyPropertyIsCovered();

private:
    // Per profile: the properties pump A set to a value of its own.
    QMap<QString, QSet<QString>> mDistinct;
    QStringList mAll;
};

void TestPumpForgotten::nothingOfThePumpThatWentIsShown_data()
{
    QTest::addColumn<QString>("profile");
    QTest::newRow("analogue pump") << QStringLiteral("analogue");
    QTest::newRow("network pump") << QStringLiteral("network");
}

// Pump A reports everything and is asked for everything the screens ask; it is unplugged and
// pump B, which answers nothing but its session, is found. No property and no row may hold
// what it held with pump A, unless that was the start value anyway.
void TestPumpForgotten::nothingOfThePumpThatWentIsShown()
{
    QFETCH(QString, profile);
    const sim::PumpProfile profileA = *sim::PumpProfile::named(profile);
    Pump a(profileA);
    Pump b(profileA);
    QVERIFY(a.opened && b.opened);
    b.pump.device().setAnswersOnlySession(true);
    // Its protocol version is its own too: an equal one would hide a kept one.
    b.pump.device().setVersion(2, 7, 1);

    Core core;
    const Snapshot start = Take(core.published());
    mAll = start.keys();

    core.port = a.pump.portName();
    core.session()->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(core.connected(), 5000);
    // The screens' own requests, twice: the second pass finds what depends on the first answers
    // (the pump details decide what is subscribed).
    QTest::qWait(500);
    AskEverything(core.published());
    QTest::qWait(1000);
    AskEverything(core.published());
    // Pump A's own state where its start-up state equals the application's start: the pump's
    // own readings in its store, the user's settings through the controllers.
    sim::ValueStore& store = a.pump.device().store();
    QVERIFY(sim::PumpSim::raiseFault(store, 2));
    QVERIFY(store.set(sim::PumpSim::pump(sim::PumpSim::kCoverOpen), QByteArray(1, '\1')));
    QVERIFY(store.set(sim::PumpSim::prime(sim::PumpSim::kPrimeInputState), QByteArray(1, '\1')));
    QVERIFY(store.set(sim::SpeedCommanderSim::address(sim::SpeedCommanderSim::kEnableLineAsserted),
                      QByteArray(1, '\1')));
    const QList<QObject*> published = core.published();
    const auto call = [&](const char* cls, const char* method, auto... arguments) {
        for (QObject* object : published) {
            if (ClassName(object) == QLatin1String(cls))
                return QMetaObject::invokeMethod(object, method, Qt::DirectConnection, arguments...);
        }
        return false;
    };
    QVERIFY(call("PumpApplicationSpeedController", "setApplicationOverrideActive", Q_ARG(bool, true)));
    QVERIFY(call("PumpApplicationSpeedController", "setApplicationSpeedEnable", Q_ARG(bool, true)));
    QVERIFY(call("PumpApplicationSpeedController", "setApplicationSpeedDrpm", Q_ARG(double, 1234)));
    QTest::qWait(300);
    QVERIFY(call("PumpApplicationSpeedController", "setMotorDirection",
                 Q_ARG(communication::PumpApplicationSpeedController::MotorDirection,
                       communication::PumpApplicationSpeedController::Anticlockwise)));
    QVERIFY(call("PumpSpeedRangeController", "setFrequencySpeedRangeDrpm", Q_ARG(double, 100), Q_ARG(double, 2000),
                 Q_ARG(double, 100), Q_ARG(double, 900), Q_ARG(double, 5)));
    QVERIFY(call("PumpSimulatedFaultsModel", "enableFault", Q_ARG(double, 3)));
    QTest::qWait(2500);
    if (profile == QLatin1String("network")) {
        // A read of the log that runs when the pump goes (the other row has it read whole).
        a.pump.device().withhold(sim::Address{7, 1, sim::PumpDevice::kAnyAttribute});
        QVERIFY(call("PumpLogModel", "getPumpLog"));
        QTest::qWait(100);
    }
    // Reads that Edit starts, still unanswered when the pump goes: nothing here processes
    // events before the picture below is taken.
    QVERIFY(call("PumpSettingsController", "readAgain", Q_ARG(QStringList, {QStringLiteral("acceleration")})));
    QVERIFY(call("PumpSpeedRangeController", "readAgain", Q_ARG(QStringList, {QStringLiteral("currentProfileDrpm")})));
    QVERIFY(call("PumpAnalogFilterController", "readAgain", Q_ARG(QStringList, {QStringLiteral("currentNumSamples")})));
    const Snapshot withA = Take(core.published());

    a.pump.endpoint().hangUp();
    core.port = b.pump.portName();
    emit core.controllers->sessionController()->startScanning();
    QTRY_VERIFY_WITH_TIMEOUT(b.pump.device().sessionActive() && core.connected(), 5000);
    QTest::qWait(1500);
    const Snapshot withB = Take(core.published());

    QStringList kept;
    QSet<QString>& distinct = mDistinct[profile];
    for (auto it = withA.cbegin(); it != withA.cend(); ++it) {
        if (it.value() == start.value(it.key()) || Exempt().contains(it.key()))
            continue;
        distinct.insert(it.key());
        if (withB.value(it.key()) == it.value())
            kept << QStringLiteral("%1 = %2").arg(it.key(), it.value());
    }
    for (const QString& line : std::as_const(kept))
        qWarning("pump B shows pump A's %s", qPrintable(line));
    QVERIFY2(kept.isEmpty(), "pump B shows values of pump A (listed above)");
}

// Every property not exempt was set by one of the pumps above to a value of its own, so that
// the test above could see it kept.
void TestPumpForgotten::everyPropertyIsCovered()
{
    // The names come from the test above; run alone, there would be nothing to check.
    QVERIFY2(!mAll.isEmpty() && mDistinct.contains(QStringLiteral("analogue"))
                 && mDistinct.contains(QStringLiteral("network")),
             "both rows of nothingOfThePumpThatWentIsShown must run first");
    QSet<QString> covered;
    for (const QSet<QString>& distinct : std::as_const(mDistinct))
        covered.unite(distinct);
    QStringList uncovered;
    for (const QString& name : std::as_const(mAll)) {
        if (!covered.contains(name) && !Exempt().contains(name))
            uncovered << name;
    }
    for (const QString& line : std::as_const(uncovered))
        qWarning("no pump set %s apart from its start", qPrintable(line));
    QVERIFY2(uncovered.isEmpty(), "properties no pump set apart from their start (listed above)");
}

QTEST_MAIN(TestPumpForgotten)
#include "tst_pumpforgotten.moc"
