/*
 * Runs the settings save and load against a simulated pump over a real link and checks three
 * things: the result signal, the bytes in the file and the requests the pump received. A test
 * builds a Rig, puts a spy on saveResult or loadResult, starts the operation with a file URL and
 * waits in the event loop while the pump answers from its own thread. Golden files serve both
 * ways: a save must reproduce them, and a load must turn them into a fixed list of Sets. The
 * failing cases start from the same golden files with one value changed. The files the tests write
 * share one temporary folder, so names and leftovers matter between tests.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

#include "../values/ValuesTestSupport.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpSettings/PumpSettingsLoad.h"
#include "Model/PumpSettings/PumpSettingsSave.h"
#include "Model/PumpValues/PumpValues.h"
#include "Bytes.h"
#include "MotorSim.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"

using pumpSettings::PumpSettingsLoad;
using pumpSettings::PumpSettingsResultType;
using pumpSettings::PumpSettingsSave;
using Result = PumpSettingsResultType;

// Lets a profile travel in a QVariant, which is how addColumn and QFETCH pass a row's values. The
// macro specialises a Qt template, so it has to stand at global scope, before the first use and
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(sim::PumpProfile)

namespace {

namespace bp = baltrin::protocol;

// The macro must expand to a string literal: it is joined with "/" at compile time, before
// QStringLiteral sees it.
QString DataFile(const QString& name)
{
    return QStringLiteral(ORVANE_SETTINGS_DATA "/") + name;
}

// A file that cannot be opened reads as empty, just like an empty file. Where a test cares whether
// the file exists, it asks QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so old content does not survive. A short write counts as
// failure, and the file is flushed and closed when it goes out of scope, before the caller hands
// the path on.
bool WriteAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Content that is missing or does not parse gives an empty object rather than an error.
QJsonObject Golden(const QString& name)
{
    return QJsonDocument::fromJson(ReadAll(DataFile(name))).object();
}

// "2/1 att=2 [00]": what the pump received, as a line.
QString Line(const sim::Request& request)
{
    // The operation is left out, so lines are comparable only within one operation; the round-trip
    // test puts it in front itself. The payload is lower-case hex with spaces, in the order sent,
    // and an empty payload shows as [], as for a Get or a reset.
    return QStringLiteral("%1/%2 att=%3 [%4]")
        .arg(request.object)
        .arg(request.instance)
        .arg(request.attribute)
        .arg(QString::fromLatin1(request.payload.toHex(' ')));
}

// The save and load over a real link to a simulated pump, answering from its own thread, peered as
// the controller peers them.
struct Rig {
    // If the pump cannot be opened, QVERIFY2 returns from the constructor here: opened stays false
    // and values, save and load stay null. If only the link fails to open, the objects exist but
    // opened is false.
    explicit Rig(sim::PumpProfile profile)
        : countingLog(requestLog)
        , link(&countingLog)
        , counted(pump, countingLog)
    {
        pump.runInOwnThread();
        QString error;
        QVERIFY2(pump.open({}, &error), qPrintable(error));
        pump.device().setProfile(profile);
        opened = link.open(pump.portName());
        values.reset(new communication::PumpValues(&link));
        save.reset(new PumpSettingsSave(values.get()));
        load.reset(new PumpSettingsLoad(values.get()));
        // Each side is given the other, because only one of them may run at a time: a load has to
        // see a running save, and a save has to see a load that still waits to send its reset.
        save->SetPeer(load.get());
        load->SetPeer(save.get());
    }
    // Load and save go first, while the values they work on still exist. Closing the link
    // afterwards can then no longer reach them and raise a late ConnectionLost in a test that is
    // already over.
    ~Rig()
    {
        load.reset();
        save.reset();
        link.close();
    }

    // What the pump received: its lines with the operation, or every request.
    QStringList received(quint8 operation) const
    {
        // Keeps the order of arrival, so comparing the list also checks the order in which the
        // Sets were sent.
        QStringList lines;
        for (const sim::Request& request : pump.received()) {
            if (request.operation == operation)
                lines << Line(request);
        }
        return lines;
    }
    QStringList sets() const { return received(bp::Set); }
    QStringList resets() const { return received(bp::Reset); }
    // Counts requests of all operations, Gets included, for tests that must show that the pump was
    // not asked anything at all.
    int requests() const { return int(pump.received().size()); }

    // The order of these members matters. They are built from top to bottom and destroyed from
    // bottom to top, and the link holds a pointer to countingLog while values is built on the
    // link, so each comes after what it uses.
    sim::SimulatedPump pump;
    communication::ProtocolRequestLogWrapper requestLog;
    simlink::CountingRequestLog countingLog;
    communication::ProtocolComms link;
    simlink::CountRequests counted;
    std::unique_ptr<communication::PumpValues> values;
    std::unique_ptr<PumpSettingsSave> save;
    std::unique_ptr<PumpSettingsLoad> load;
    // True once the link has opened the simulated pump's port; a test that needs answers checks it
    // first.
    bool opened = false;
};

using Results = QList<QPair<bool, Result>>;

// Empties the spy as it reads, so the next call sees only what came since. Comparing the whole
// list checks the count as well: a second, unexpected result fails the test just as a wrong one
// does.
Results Taken(QSignalSpy& spy)
{
    Results results;
    for (const QList<QVariant>& args : spy)
        results << qMakePair(args.at(0).toBool(), args.at(1).value<Result>());
    spy.clear();
    return results;
}

// A pumpHead of 0 stands for a pump with no pumphead fitted, the case in which a load also sends
// the file's pumphead.
sim::PumpProfile WithoutPumpHead(sim::PumpProfile profile)
{
    profile.pumpHead = 0;
    return profile;
}

// A document changed at one place: the path's last key set to the value, or removed
// when the value is undefined.
QJsonObject Changed(QJsonObject root, const QStringList& path, const QJsonValue& value)
{
    // The path needs at least one key. A null value is not undefined, so it is stored as JSON null
    // and the key stays; only undefined removes the key.
    if (path.size() == 1) {
        if (value.isUndefined())
            root.remove(path.first());
        else
            root.insert(path.first(), value);
        return root;
    }
    // QJsonObject is a value, so a changed inner object must be put back into its parent on the
    // way out. For the path oemPump, head the call takes out the oemPump object, sets head in the
    // copy and inserts the copy under oemPump again. A key that is missing or holds no object is
    // treated as an empty object.
    root.insert(path.first(), Changed(root.value(path.first()).toObject(), path.mid(1), value));
    return root;
}

QByteArray Json(const QJsonObject& root)
{
    return QJsonDocument(root).toJson();
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase first, and calls a test once
// for each row of the slot with the same name and the ending _data.
class TestPumpSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWritesTheGoldenFile_data();
    void saveWritesTheGoldenFile();
    void loadSendsEverySetThenResets_data();
    void loadSendsEverySetThenResets();
    void badFileSendsNothing_data();
    void badFileSendsNothing();
    void valueOutOfRangeSendsNothing_data();
    void valueOutOfRangeSendsNothing();
    void fileThatCannotBeOpened_data();
    void fileThatCannotBeOpened();
    void saveRefusesAPipeThatCameMeanwhile();
    void readOnlyFileLoads();
    void refusedSetEndsWithoutReset();
    void pumpFallingSilentDuringLoadTimesOut();
    void saveToSilentPumpKeepsTheOldFile();
    void oneOperationAtATime();
    void saveAndLoadChangeNothing();
    void silentAtTheHysteresisReadSendsNothing();
    void savedFileLoadsBackOnTheSamePump();
    void connectionEndDuringLoad_data();
    void connectionEndDuringLoad();
    void startedAfterThePumpWent();

private:
    // One folder for the whole run, deleted with the object. What a test leaves here is still
    // there for the next, so tests use their own file names or rewrite the file before use.
    QTemporaryDir mDir;
};

// Types must be registered before a queued signal can carry them between the pump's thread and the
// test's. If the folder could not be made, the failure here keeps the other tests from running.
void TestPumpSettings::initTestCase()
{
    communication::registerMetaTypes();
    qRegisterMetaType<sim::Request>();
    QVERIFY(mDir.isValid());
}

void TestPumpSettings::saveWritesTheGoldenFile_data()
{
    QTest::addColumn<sim::PumpProfile>("profile");
    QTest::addColumn<QString>("golden");
    QTest::newRow("analogue pump, control input None") << sim::PumpProfile::analoguePump() << "analogue.json";
    QTest::newRow("network pump") << sim::PumpProfile::networkPump() << "network.json";
}

void TestPumpSettings::saveWritesTheGoldenFile()
{
    QFETCH(sim::PumpProfile, profile);
    QFETCH(QString, golden);
    Rig rig(profile);
    QVERIFY(rig.opened);
    QSignalSpy results(rig.save.get(), &PumpSettingsSave::saveResult);
    const QString path = mDir.filePath(golden);
    // Any x still in the file after the save makes the byte comparison below fail.
    QVERIFY(WriteAll(path, QByteArray(4096, 'x'))); // replaced whole

    rig.save->save(QUrl::fromLocalFile(path));
    // The spy's wait counts only signals that arrive after it is called. That works here because
    // the save needs the pump's answers, which are handled only once the event loop runs inside
    // wait.
    QVERIFY(results.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(results), (Results{{true, Result::Success}}));
    // Compared byte for byte, so key order, indentation and number format are part of what a save
    // must keep stable, not just the values.
    QCOMPARE(ReadAll(path), ReadAll(DataFile(golden)));
    // A save only reads from the pump.
    QCOMPARE(rig.sets(), QStringList());
}

// Numbers go out with the low byte first. In the voltage range 98 08 is 0x0898 = 2200, the top
// speed, 10 27 is 10000, the highest input, and 32 is the hysteresis of 50. Acceleration and
// deceleration are 32-bit floats: 00 00 fa 43 is 0x43fa0000 = 500.0. The prime speed d0 07 is
// 0x07d0 = 2000.
void TestPumpSettings::loadSendsEverySetThenResets_data()
{
    QTest::addColumn<sim::PumpProfile>("profile");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QStringList>("sets");

    // Control input, enable-line speed, voltage, current and frequency ranges (each with the
    // pump's own hysteresis, 50, 100 and 5: the file holds none), current and voltage sample
    // counts, then acceleration, deceleration, prime speed.
    const QStringList analogue{
        "2/1 att=2 [00]",
        "5/1 att=9 [e8 03 00 00]",
        "5/1 att=5 [00 00 00 00 98 08 00 00 00 00 00 00 10 27 00 00 32 00 00 00]",
        "5/1 att=1 [00 00 00 00 98 08 00 00 a0 0f 00 00 20 4e 00 00 64 00 00 00]",
        "5/1 att=12 [00 00 00 00 98 08 00 00 00 00 00 00 e8 03 00 00 05 00 00 00]",
        "4/4 att=1 [10 00 00 00]",
        "4/4 att=3 [10 00 00 00]",
        "3/1 att=5 [00 00 fa 43]",
        "3/1 att=6 [00 00 fa 43]",
        "2/2 att=3 [d0 07 00 00]",
    };
    QTest::newRow("analogue pump") << sim::PumpProfile::analoguePump() << "analogue.json" << analogue;
    // The same ten Sets and then an eleventh with the pumphead's name as text: 48 43 31 is HC1,
    // closed by a zero byte.
    QTest::newRow("no pumphead fitted: the file's pumphead last")
        << WithoutPumpHead(sim::PumpProfile::analoguePump()) << "analogue.json"
        << (QStringList(analogue) << "1/2 att=3 [48 43 31 00]");
    // DHCP and the addresses first number first, then the suppress-reset flag.
    QTest::newRow("network pump") << sim::PumpProfile::networkPump() << "network.json"
                                  << QStringList{
                                         "6/1 att=4 [01 c0 a8 01 39 ff ff ff 00 c0 a8 01 01 01]",
                                         "3/1 att=5 [00 00 fa 43]",
                                         "3/1 att=6 [00 00 fa 43]",
                                         "2/2 att=3 [d0 07 00 00]",
                                     };
}

void TestPumpSettings::loadSendsEverySetThenResets()
{
    QFETCH(sim::PumpProfile, profile);
    QFETCH(QString, golden);
    QFETCH(QStringList, sets);
    Rig rig(profile);
    QVERIFY(rig.opened);
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);

    rig.load->load(QUrl::fromLocalFile(DataFile(golden)));
    QVERIFY(results.wait(testtime::tryLimit(5000)));
    QElapsedTimer sinceResult;
    sinceResult.start();
    // The success is reported when the Sets have been accepted, before the reset goes out. That
    // leaves time for the user to be told before the pump restarts.
    QCOMPARE(Taken(results), (Results{{true, Result::SuccessRebooting}}));
    QCOMPARE(rig.sets(), sets);
    // Staying busy over this gap keeps a save from starting against a pump that is about to
    // restart.
    QVERIFY(rig.load->IsBusy()); // until the reset

    QTRY_VERIFY(!rig.resets().isEmpty());
    // A lower bound only: it fails if the reset follows straight on the result instead of after a
    // pause.
    QVERIFY2(sinceResult.elapsed() >= 1400, qPrintable(QString::number(sinceResult.elapsed())));
    QCOMPARE(rig.resets(), QStringList{"1/1 att=0 []"});
    // Checked a second time to show that nothing more was set between the result and the reset.
    QCOMPARE(rig.sets(), sets);
    QVERIFY(!rig.load->IsBusy());
}

void TestPumpSettings::badFileSendsNothing_data()
{
    QTest::addColumn<sim::PumpProfile>("profile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");

    // Each changed row starts from a golden file that loads on the same profile, so the expected
    // result can come only from the one change. InvalidFileFormat means that the content itself is
    // unacceptable; IncompatibleSettings means that it is well formed but belongs to another kind
    // of pump.
    const QJsonObject analogue = Golden("analogue.json");
    const QJsonObject network = Golden("network.json");
    const int invalid = int(Result::InvalidFileFormat);
    const int incompatible = int(Result::IncompatibleSettings);
    const auto analogueRow = [&](const char* name, const QStringList& path, const QJsonValue& value, int result) {
        QTest::newRow(name) << sim::PumpProfile::analoguePump() << Json(Changed(analogue, path, value)) << result;
    };
    const auto networkRow = [&](const char* name, const QStringList& path, const QJsonValue& value, int result) {
        QTest::newRow(name) << sim::PumpProfile::networkPump() << Json(Changed(network, path, value)) << result;
    };
    // Passed as the value, it makes Changed remove the key.
    const QJsonValue removed(QJsonValue::Undefined);

    QTest::newRow("not JSON") << sim::PumpProfile::analoguePump() << QByteArray("{\"oemPump\": {") << invalid;
    QTest::newRow("empty file") << sim::PumpProfile::analoguePump() << QByteArray() << invalid;
    QTest::newRow("root is an array") << sim::PumpProfile::analoguePump() << QByteArray("[{}]") << invalid;
    QTest::newRow("root is a number") << sim::PumpProfile::analoguePump() << QByteArray("42") << invalid;
    // Spaces after the closing brace are still valid JSON, so only the size, 1048576 bytes on top
    // of the golden file, can be the reason for refusal.
    QTest::newRow("over 1 MiB") << sim::PumpProfile::analoguePump()
                                << Json(analogue).append(QByteArray(1024 * 1024, ' ')) << invalid;
    // Which sections a file must have depends on the connected pump, so a file of the other kind
    // fails as a wrong format before type and motor are compared.
    QTest::newRow("network file on an analogue pump") << sim::PumpProfile::analoguePump() << Json(network) << invalid;
    QTest::newRow("analogue file on a network pump") << sim::PumpProfile::networkPump() << Json(analogue) << invalid;

    analogueRow("no oemPump", {"oemPump"}, removed, invalid);
    analogueRow("oemPump is not an object", {"oemPump"}, 1, invalid);
    // Unknown keys are refused, not skipped, so a misspelt or foreign setting cannot pass
    // unnoticed.
    analogueRow("oemPump with an extra key", {"oemPump", "extra"}, 1, invalid);
    analogueRow("oemPump without primeSpeed", {"oemPump", "primeSpeed"}, removed, invalid);
    analogueRow("acceleration with a fraction", {"oemPump", "accelRpmPerSecond"}, 12.5, invalid);
    analogueRow("negative acceleration", {"oemPump", "accelRpmPerSecond"}, -500, invalid);
    // 4294967296 is 2^32, one more than an unsigned 32-bit number holds; cut down to 32 bits it
    // would become 0.
    analogueRow("deceleration beyond 32 bits", {"oemPump", "decelRpmPerSecond"}, 4294967296.0, invalid);
    // A 32-bit float would send it as 16777216.
    analogueRow("acceleration above 2^24", {"oemPump", "accelRpmPerSecond"}, 16777217, invalid);
    // Above 2^24 a 32-bit float holds only even numbers, so 16777219 would go out as 16777220.
    // 16777216 itself is exact and passes this check; valueOutOfRangeSendsNothing uses it to reach
    // the limit check.
    analogueRow("deceleration above 2^24", {"oemPump", "decelRpmPerSecond"}, 16777219, invalid);
    analogueRow("prime speed as text", {"oemPump", "primeSpeed"}, "2000", invalid);
    analogueRow("negative prime speed", {"oemPump", "primeSpeed"}, -1, invalid);
    // A default QJsonValue is null, so here the key is present without a number, unlike the row
    // that removes it.
    analogueRow("prime speed null", {"oemPump", "primeSpeed"}, QJsonValue(), invalid);
    // HZ9 is no known pumphead, so the file is invalid. HC2 below is a known one that this pump
    // does not have, so that file is only incompatible.
    analogueRow("pumphead not in the table", {"oemPump", "head"}, "HZ9", invalid);
    analogueRow("pumphead as a number", {"oemPump", "head"}, 16, invalid);
    // The type is compared with regard to letter case.
    analogueRow("type in other letter case", {"oemPump", "type"},
                analogue["oemPump"]["type"].toString().toLower(), incompatible);
    analogueRow("other motor", {"oemPump", "motor"}, "nema24a", incompatible);
    analogueRow("other pumphead", {"oemPump", "head"}, "HC2", incompatible);
    analogueRow("pumphead None on a pump with one", {"oemPump", "head"}, "None", incompatible);

    analogueRow("no analog", {"analog"}, removed, invalid);
    analogueRow("analog with an extra key", {"analog", "extra"}, true, invalid);
    analogueRow("analog without the enable-line speed", {"analog", "enableLineSpeedDrpm"}, removed, invalid);
    // The name must match in full; the beginning of a valid name is not enough.
    analogueRow("control input shortened", {"analog", "controlInput"}, "Cur", invalid);
    analogueRow("control input unknown", {"analog", "controlInput"}, "Joystick", invalid);
    analogueRow("control input as a number", {"analog", "controlInput"}, 3, invalid);
    analogueRow("enable-line speed as text", {"analog", "enableLineSpeedDrpm"}, "1000", invalid);
    analogueRow("negative enable-line speed", {"analog", "enableLineSpeedDrpm"}, -1, invalid);
    analogueRow("enable-line speed beyond 32 bits", {"analog", "enableLineSpeedDrpm"}, 4294967296.0, invalid);
    analogueRow("range with a fraction", {"analog", "currentInputSettings", "minDrpm"}, 0.5, invalid);
    analogueRow("negative range input", {"analog", "voltageInputSettings", "minInput"}, -1, invalid);
    // The values of a range are signed: 2147483648 is 2^31, one above the largest allowed. The
    // enable-line speed above is unsigned and is refused as a format error only from 2^32.
    analogueRow("range beyond 31 bits", {"analog", "frequencyInputSettings", "maxInput"}, 2147483648.0, invalid);
    analogueRow("range without maxDrpm", {"analog", "currentInputSettings", "maxDrpm"}, removed, invalid);
    // The frequency input has no sample count, so this key counts as an extra one even though the
    // other two inputs require it.
    analogueRow("frequency with a sample count", {"analog", "frequencyInputSettings", "filterSampleCount"}, 10,
                invalid);
    analogueRow("negative sample count", {"analog", "voltageInputSettings", "filterSampleCount"}, -5, invalid);
    analogueRow("sample count as a boolean", {"analog", "currentInputSettings", "filterSampleCount"}, true, invalid);
    analogueRow("input settings not an object", {"analog", "voltageInputSettings"}, 5, invalid);

    networkRow("no network", {"network"}, removed, invalid);
    networkRow("network with an extra key", {"network", "extra"}, 1, invalid);
    networkRow("dhcp as a number", {"network", "dhcp"}, 1, invalid);
    networkRow("empty address", {"network", "ipAddress"}, "", invalid);
    networkRow("IPv6 address", {"network", "ipAddress"}, "::1", invalid);
    networkRow("address with a leading zero", {"network", "subnetMask"}, "255.255.255.000", invalid);
    networkRow("host name gateway", {"network", "gatewayAddress"}, "localhost", invalid);
    // This number is the golden address in 32-bit form, c0 a8 01 39 in the Set. It is refused all
    // the same, because an address must be text.
    networkRow("address as a number", {"network", "ipAddress"}, 3232235833.0, invalid);
    networkRow("stepper pump with an analogue motor", {"oemPump", "motor"}, "bldc", incompatible);

    // Saved from a pump of a type or motor beyond the tables, onto another such pump.
    sim::PumpProfile unknownType = sim::PumpProfile::analoguePump();
    // Here the file and the pump both come out as Error. Two equal Errors do not show that the
    // pumps are alike, so the load must not take the match as agreement.
    unknownType.pumpType = 200;
    QTest::newRow("unknown type onto an unknown type")
        << unknownType << Json(Changed(analogue, {"oemPump", "type"}, "Error")) << incompatible;
    sim::PumpProfile unknownMotor = sim::PumpProfile::analoguePump();
    unknownMotor.motorType = 200;
    QTest::newRow("unknown motor onto an unknown motor")
        << unknownMotor << Json(Changed(analogue, {"oemPump", "motor"}, "Error")) << incompatible;
}

// Every check runs before the first Set: the pump sees no Set and no reset.
void TestPumpSettings::badFileSendsNothing()
{
    QFETCH(sim::PumpProfile, profile);
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    Rig rig(profile);
    QVERIFY(rig.opened);
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    const QString path = mDir.filePath(QStringLiteral("bad.json"));
    QVERIFY(WriteAll(path, content));

    rig.load->load(QUrl::fromLocalFile(path));
    // Some files are refused inside load() itself, so the result may already be in the spy. A
    // plain wait would then wait for a second signal and fail.
    QVERIFY(results.size() == 1 || results.wait(5000));
    QCOMPARE(Taken(results), (Results{{false, Result(result)}}));
    QVERIFY(!rig.load->IsBusy()); // no reset to come
    // Gives a request that was wrongly sent time to reach the pump before the lists are checked.
    QTest::qWait(50);
    QCOMPARE(rig.sets(), QStringList());
    QCOMPARE(rig.resets(), QStringList());
}

// The values here are well formed, so they pass the format checks of badFileSendsNothing and are
// stopped only by the pump's limits. The third column is the path joined with dots, the way the
// load names the value.
void TestPumpSettings::valueOutOfRangeSendsNothing_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("named");

    // 4294967295 is 2^32 - 1, the largest number the format accepts for this key.
    QTest::newRow("prime speed above the pump's maximum")
        << QStringList{"oemPump", "primeSpeed"} << 4294967295.0 << QStringLiteral("oemPump.primeSpeed");
    // One above the top speed of the range for the current input, 98 08 = 2200 in the golden Sets.
    // The limit comes from that range and not from the pump's higher maximum.
    QTest::newRow("prime speed above the current input's top speed, 2200")
        << QStringList{"oemPump", "primeSpeed"} << 2201.0 << QStringLiteral("oemPump.primeSpeed");
    QTest::newRow("acceleration above its limit")
        << QStringList{"oemPump", "accelRpmPerSecond"} << 16777216.0 << QStringLiteral("oemPump.accelRpmPerSecond");
    QTest::newRow("deceleration below its limit")
        << QStringList{"oemPump", "decelRpmPerSecond"} << 0.0 << QStringLiteral("oemPump.decelRpmPerSecond");
    QTest::newRow("no filter samples")
        << QStringList{"analog", "voltageInputSettings", "filterSampleCount"} << 0.0
        << QStringLiteral("analog.voltageInputSettings.filterSampleCount");
    // The file's current range ends at 20000, so a start of 20001 lies above its own end. The
    // limit for minInput is thus another value of the same range.
    QTest::newRow("current range falling with the input")
        << QStringList{"analog", "currentInputSettings", "minInput"} << 20001.0
        << QStringLiteral("analog.currentInputSettings.minInput");
    // 2147483647 is 2^31 - 1, the largest a range value may be by its format; one more gives
    // InvalidFileFormat instead.
    QTest::newRow("frequency range speed above its limit")
        << QStringList{"analog", "frequencyInputSettings", "maxDrpm"} << 2147483647.0
        << QStringLiteral("analog.frequencyInputSettings.maxDrpm");
    QTest::newRow("enable-line speed above its limit")
        << QStringList{"analog", "enableLineSpeedDrpm"} << 4294967295.0 << QStringLiteral("analog.enableLineSpeedDrpm");
}

// Every value of the file is checked against the limits the pump gives before the first
// Set: one outside them sends nothing, and the result names it.
void TestPumpSettings::valueOutOfRangeSendsNothing()
{
    QFETCH(QStringList, path);
    QFETCH(double, value);
    QFETCH(QString, named);
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    const QString file = mDir.filePath(QStringLiteral("out-of-range.json"));
    QVERIFY(WriteAll(file, Json(Changed(Golden("analogue.json"), path, value))));

    rig.load->load(QUrl::fromLocalFile(file));
    // The limits have to be fetched from the pump first, so the result cannot be there before this
    // wait.
    QVERIFY(results.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(results), (Results{{false, Result::OutOfRange}}));
    QCOMPARE(rig.load->OutOfRangeValue(), named);
    // The text for the user carries the name of the value, so it tells which entry of the file to
    // correct.
    QCOMPARE(pumpSettings::PumpSettingsResult::toString(Result::OutOfRange, named),
             QStringLiteral("Value out of range: ") + named);
    QVERIFY(!rig.load->IsBusy());
    QTest::qWait(50);
    QCOMPARE(rig.sets(), QStringList());
    QCOMPARE(rig.resets(), QStringList());
}

// The pipe and the links are made here, before the rows run, and stay in the folder. They are
// therefore already part of the listing each row takes before it starts.
void TestPumpSettings::fileThatCannotBeOpened_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<Result>("result");
    const QUrl missingFolder = QUrl::fromLocalFile(mDir.filePath(QStringLiteral("no/such/folder/settings.json")));
    QTest::newRow("load: missing file") << true << QUrl::fromLocalFile(mDir.filePath(QStringLiteral("none.json")))
                                        << Result::FileOpenError;
    QTest::newRow("load: a folder") << true << QUrl::fromLocalFile(mDir.path()) << Result::FileOpenError;
    QTest::newRow("load: not a local file") << true << QUrl(QStringLiteral("https://example.invalid/s.json"))
                                            << Result::FileOpenError;
    QTest::newRow("save: missing folder") << false << missingFolder << Result::FileOpenError;
    QTest::newRow("save: a folder") << false << QUrl::fromLocalFile(mDir.path()) << Result::FileOpenError;
    QTest::newRow("save: not a local file") << false << QUrl(QStringLiteral("https://example.invalid/s.json"))
                                            << Result::FileOpenError;

    // Opening a named pipe for reading waits for a writer, and writing one waits for a reader (or
    // replaces it with a file): neither the load nor the save may. A device holds no file either.
    const QString pipe = mDir.filePath(QStringLiteral("pipe.json"));
    QVERIFY(QFile::exists(pipe) || ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const QString link = mDir.filePath(QStringLiteral("link.json"));
    // QFile::exists follows the link and only looks at the target without opening it, so the pipe
    // cannot block the test here.
    QVERIFY(QFile::exists(link) || QFile::link(pipe, link));
    const QString toDevice = mDir.filePath(QStringLiteral("zero.json"));
    QVERIFY(QFile::exists(toDevice) || QFile::link(QStringLiteral("/dev/zero"), toDevice));
    // A save adds ".json" to "/dev/zero".
    QTest::newRow("load: a device") << true << QUrl::fromLocalFile(QStringLiteral("/dev/zero"))
                                    << Result::NotRegularFile;
    // The links check that what counts is the target of a path: the link itself is neither a pipe
    // nor a device.
    for (const bool load : {true, false}) {
        const char* what = load ? "load" : "save";
        QTest::addRow("%s: a named pipe", what) << load << QUrl::fromLocalFile(pipe) << Result::NotRegularFile;
        QTest::addRow("%s: a link to a named pipe", what) << load << QUrl::fromLocalFile(link) << Result::NotRegularFile;
        QTest::addRow("%s: a link to a device", what) << load << QUrl::fromLocalFile(toDevice)
                                                      << Result::NotRegularFile;
    }
}

// Reported at once; the pump is not asked anything, nothing is created, and what was there stays
// as it was (a named pipe is not replaced by a file).
void TestPumpSettings::fileThatCannotBeOpened()
{
    QFETCH(bool, load);
    QFETCH(QUrl, url);
    QFETCH(Result, result);
    Rig rig(sim::PumpProfile::analoguePump());
    QSignalSpy loads(rig.load.get(), &PumpSettingsLoad::loadResult);
    QSignalSpy saves(rig.save.get(), &PumpSettingsSave::saveResult);
    // QDir::System is needed because Qt leaves pipes and device files out of a listing without it.
    const QStringList before = QDir(mDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    if (load)
        rig.load->load(url);
    else
        rig.save->save(url);
    // There is no wait here: the result must have been emitted before load() or save() returned.
    QCOMPARE(Taken(load ? loads : saves), (Results{{false, result}}));
    QVERIFY(!rig.load->IsBusy() && !rig.save->IsBusy());
    QTest::qWait(50);
    // Not even a Get may go out, since the file is checked before the pump is asked.
    QCOMPARE(rig.requests(), 0);
    QCOMPARE(QDir(mDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
    // The listing compares names only and would not notice a file that took the pipe's place, so
    // the type is checked as well.
    struct stat pipe = {};
    QVERIFY(::stat(QFile::encodeName(mDir.filePath(QStringLiteral("pipe.json"))).constData(), &pipe) == 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));
}

// A file that turns into a named pipe while the pump answers is not written either.
void TestPumpSettings::saveRefusesAPipeThatCameMeanwhile()
{
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    QSignalSpy saves(rig.save.get(), &PumpSettingsSave::saveResult);
    const QString path = mDir.filePath(QStringLiteral("turned.json"));
    // The path must be free when the save starts, so that its first check finds nothing wrong.
    QFile::remove(path);
    rig.save->save(QUrl::fromLocalFile(path));
    QVERIFY(rig.save->IsBusy());
    // Between save() and wait the test's event loop does not run, so the save cannot handle an
    // answer yet. The pipe is thus surely there before the file is written, and a check made only
    // at the start would miss it.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QVERIFY(saves.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(saves), (Results{{false, Result::NotRegularFile}}));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    // Takes the pipe away again so that later tests do not find it in the folder.
    QVERIFY(QFile::remove(path));
}

void TestPumpSettings::readOnlyFileLoads()
{
    Rig rig(sim::PumpProfile::networkPump());
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    const QString path = mDir.filePath(QStringLiteral("read-only.json"));
    QVERIFY(QFile::copy(DataFile(QStringLiteral("network.json")), path));
    // The load must ask for read access only; opening the file for writing too would be refused.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    rig.load->load(QUrl::fromLocalFile(path));
    QVERIFY(results.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(results), (Results{{true, Result::SuccessRebooting}}));
    QCOMPARE(ReadAll(path), ReadAll(DataFile(QStringLiteral("network.json"))));
}

// The pump refuses the acceleration, within the limits it gave a moment before: every Set
// still goes out, the pump takes the others, and the load ends without a reset.
void TestPumpSettings::refusedSetEndsWithoutReset()
{
    Rig rig(sim::PumpProfile::analoguePump());
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    // In the pump's thread, before it answers.
    QObject::connect(&rig.pump.device(), &sim::PumpDevice::requestReceived, [&rig](const sim::Request& request) {
        if (request.operation == bp::Set)
            rig.pump.device().store().set(sim::MotorSim::motor(sim::MotorSim::kCelerationLimits),
                                          sim::bytes::le(qint32(10)) + sim::bytes::le(qint32(100)));
    });

    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("analogue.json"))));
    QVERIFY(results.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(results), (Results{{false, Result::ApplyError}}));
    // Ten is the full analogue list of loadSendsEverySetThenResets: a refusal does not cut the
    // sending short. Index 7 is the acceleration, 500 as a float.
    QCOMPARE(rig.sets().size(), 10);
    QCOMPARE(rig.sets().at(7), QStringLiteral("3/1 att=5 [00 00 fa 43]"));
    QVERIFY(!rig.load->IsBusy());
    // Longer than the pause before the reset of a successful load, so a reset that was wrongly
    // scheduled would show up.
    QTest::qWait(2000);
    QCOMPARE(rig.resets(), QStringList());
}

// The pump stops answering after the first Set: the resends are given up, which is not
// a refusal, and the pass ends by its time-out with no reset.
void TestPumpSettings::pumpFallingSilentDuringLoadTimesOut()
{
    Rig rig(sim::PumpProfile::networkPump());
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    QObject::connect(&rig.pump.device(), &sim::PumpDevice::requestReceived, [&rig](const sim::Request& request) {
        // The load's Gets are still answered, so its checks pass; the silence starts with the
        // first Set.
        if (request.operation == bp::Set)
            rig.pump.device().setMisbehaviour(sim::Misbehaviour{true});
    });
    values::LogCapture log;
    QElapsedTimer clock;
    clock.start();

    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("network.json"))));
    // The two limits frame the time-out. An end before 4500 ms would mean that giving up the
    // resends was taken for a refusal.
    QVERIFY(results.wait(testtime::tryLimit(7000)));
    // A coarse timer may fire up to 5 % early, and the clock rounds down.
    QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(Taken(results), (Results{{false, Result::PumpResponseTimeout}}));
    QVERIFY(log.take().contains(QStringLiteral("INFO OnTimeout: Timed out applying config.")));
    QVERIFY(!rig.load->IsBusy());
    QCOMPARE(rig.resets(), QStringList());
}

void TestPumpSettings::saveToSilentPumpKeepsTheOldFile()
{
    Rig rig(sim::PumpProfile::analoguePump());
    // Silent from the start, so the save never gets the values it needs for the file.
    rig.pump.device().setMisbehaviour(sim::Misbehaviour{true});
    QSignalSpy results(rig.save.get(), &PumpSettingsSave::saveResult);
    const QString old = mDir.filePath(QStringLiteral("old.json"));
    const QString fresh = mDir.filePath(QStringLiteral("fresh.json"));
    QVERIFY(WriteAll(old, "{\"kept\": true}\n"));

    rig.save->save(QUrl::fromLocalFile(old));
    QVERIFY(results.wait(testtime::tryLimit(7000)));
    QCOMPARE(Taken(results), (Results{{false, Result::PumpResponseTimeout}}));
    // The old content is still whole because the save does not touch the target until it has
    // something to write.
    QCOMPARE(ReadAll(old), QByteArray("{\"kept\": true}\n"));

    // A new name is not created by a save that fails.
    rig.save->save(QUrl::fromLocalFile(fresh));
    QVERIFY(results.wait(testtime::tryLimit(7000)));
    QCOMPARE(Taken(results), (Results{{false, Result::PumpResponseTimeout}}));
    QVERIFY(!QFile::exists(fresh));
}

// While a save runs, another save and a load are refused, logged and reported as Busy;
// the save that runs reports once.
void TestPumpSettings::oneOperationAtATime()
{
    Rig rig(sim::PumpProfile::networkPump());
    QSignalSpy loads(rig.load.get(), &PumpSettingsLoad::loadResult);
    QSignalSpy saves(rig.save.get(), &PumpSettingsSave::saveResult);
    values::LogCapture log;
    const QString first = mDir.filePath(QStringLiteral("first.json"));
    const QString second = mDir.filePath(QStringLiteral("second.json"));

    rig.save->save(QUrl::fromLocalFile(first));
    // Both are refused inside the call, which is why the log and the two spies can be read below
    // without a wait.
    rig.save->save(QUrl::fromLocalFile(second));
    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("network.json"))));
    const QStringList refusals = log.take().filter(QStringLiteral("refused"));
    QCOMPARE(refusals, (QStringList{"WARN save refused: a settings save or load is running",
                                     "WARN load refused: a settings save or load is running"}));
    QCOMPARE(Taken(saves), (Results{{false, Result::Busy}}));
    QCOMPARE(Taken(loads), (Results{{false, Result::Busy}}));
    // The refusal belongs to the second call alone; the first save goes on.
    QVERIFY(rig.save->IsBusy());

    QVERIFY(saves.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(saves), (Results{{true, Result::Success}}));
    QCOMPARE(ReadAll(first), ReadAll(DataFile(QStringLiteral("network.json"))));
    QVERIFY(!QFile::exists(second));
    QTest::qWait(100);
    // A refused load is dropped, not kept for later: nothing more comes from it after the save has
    // ended.
    QCOMPARE(loads.size(), 0);
    QCOMPARE(rig.sets(), QStringList());

    // Once it has ended, a load may start; a save is refused until the load's reset.
    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("network.json"))));
    QVERIFY(loads.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(loads), (Results{{true, Result::SuccessRebooting}}));
    rig.save->save(QUrl::fromLocalFile(second));
    // The load has already reported success here, but its reset is still due, and that alone makes
    // the save Busy.
    QCOMPARE(Taken(saves), (Results{{false, Result::Busy}}));
    QVERIFY(!QFile::exists(second));
}

// A save and a load of the same file leave the pump as it was, the hysteresis the file
// does not hold included: the load reads it before its first Set and sends it back.
void TestPumpSettings::saveAndLoadChangeNothing()
{
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    QSignalSpy saves(rig.save.get(), &PumpSettingsSave::saveResult);
    QSignalSpy loads(rig.load.get(), &PumpSettingsLoad::loadResult);
    sim::ValueStore& store = rig.pump.device().store();
    // The three ranges, their hysteresis attributes and the enable-line speed (not the live targets).
    const auto speedCommander = [&store] {
        QStringList values;
        for (quint8 attribute : {1, 4, 5, 8, 9, 12, 15})
            values << QString::fromLatin1(store.value(sim::Address{5, 1, attribute}).toHex(' '));
        return values;
    };
    const QStringList before = speedCommander();
    // Index 1 is attribute 4, the second in the list. If it were zero, a load that sent zeros for
    // the hysteresis would go unnoticed.
    QVERIFY(before.at(1) != QLatin1String("00 00 00 00")); // a current hysteresis to lose

    const QString path = mDir.filePath(QStringLiteral("round-trip.json"));
    rig.save->save(QUrl::fromLocalFile(path));
    QVERIFY(saves.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(saves), (Results{{true, Result::Success}}));
    // Leaving out the first letter finds the word with a capital or a small h.
    QVERIFY(!ReadAll(path).contains("ysteresis"));
    // Drops the save's requests. It reads the ranges too, and its Gets would otherwise pass for
    // the load's.
    rig.pump.clearReceived();

    rig.load->load(QUrl::fromLocalFile(path));
    QVERIFY(loads.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(loads), (Results{{true, Result::SuccessRebooting}}));
    QCOMPARE(speedCommander(), before);
    QStringList requests;
    for (const sim::Request& request : rig.pump.received())
        requests << QStringLiteral("op=%1 ").arg(request.operation) + Line(request);
    // The three ranges are read before the first Set.
    const auto firstSet = std::find_if(requests.cbegin(), requests.cend(), [](const QString& line) {
        return line.startsWith(QStringLiteral("op=%1 ").arg(bp::Set));
    });
    QVERIFY(firstSet != requests.cend());
    const QStringList beforeSets = requests.mid(0, int(firstSet - requests.cbegin()));
    for (const char* range : {"5/1 att=1 []", "5/1 att=5 []", "5/1 att=12 []"})
        QVERIFY2(beforeSets.contains(QStringLiteral("op=%1 ").arg(bp::Get) + QLatin1String(range)),
                 qPrintable(beforeSets.join(QLatin1Char('\n'))));
}

// The pump falls silent when asked for a range's hysteresis: nothing is sent, and the
// load ends by its time-out.
void TestPumpSettings::silentAtTheHysteresisReadSendsNothing()
{
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    // Attribute 1 of 5/1 is the current range. It holds the hysteresis as its last number, which
    // the load needs to build the Set for that range.
    QObject::connect(&rig.pump.device(), &sim::PumpDevice::requestReceived, [&rig](const sim::Request& request) {
        if (request.operation == bp::Get && request.object == 5 && request.attribute == 1)
            rig.pump.device().setMisbehaviour(sim::Misbehaviour{true});
    });

    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("analogue.json"))));
    QVERIFY(results.wait(testtime::tryLimit(7000)));
    QCOMPARE(Taken(results), (Results{{false, Result::PumpResponseTimeout}}));
    QCOMPARE(rig.sets(), QStringList());
    QCOMPARE(rig.resets(), QStringList());
}

// The prime speed is bounded as the setup screen bounds it: 0 to the current input's top
// speed (2200 drpm here, below the pump's maximum application speed, 4000). A file saved
// with the prime speed at that top loads back; one above it is out of range (see
// valueOutOfRangeSendsNothing).
void TestPumpSettings::savedFileLoadsBackOnTheSamePump()
{
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    // The golden prime speed is 2000; this raises it to the limit itself, to show that the upper
    // bound is included.
    QVERIFY(rig.pump.device().store().set(sim::PumpSim::prime(sim::PumpSim::kPrimeSpeed),
                                          QByteArray::fromHex("98080000"))); // 2200 drpm, the top
    QSignalSpy saved(rig.save.get(), &PumpSettingsSave::saveResult);
    QSignalSpy loaded(rig.load.get(), &PumpSettingsLoad::loadResult);
    const QString path = mDir.filePath(QStringLiteral("saved-here.json"));

    rig.save->save(QUrl::fromLocalFile(path));
    QVERIFY(saved.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(saved), (Results{{true, Result::Success}}));
    rig.load->load(QUrl::fromLocalFile(path));
    QVERIFY(loaded.wait(testtime::tryLimit(5000)));
    QCOMPARE(Taken(loaded), (Results{{true, Result::SuccessRebooting}}));
    // 98 08 is again 2200: the value came back from the file unchanged.
    QVERIFY(rig.sets().contains(QStringLiteral("2/2 att=3 [98 08 00 00]")));
}

void TestPumpSettings::connectionEndDuringLoad_data()
{
    QTest::addColumn<int>("when"); // 0: on the first Set's arrival; 1: once a Set was accepted; 2: after the result
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("dropped");
    using P = PumpSettingsLoad::Progress;
    QTest::newRow("Sets sent, none answered") << 0 << int(P::SentUnanswered) << false;
    QTest::newRow("some Sets accepted") << 1 << int(P::SomeAccepted) << false;
    // In this row the progress is not compared, because the load has already reported its success
    // and no ConnectionLost follows.
    QTest::newRow("every Set accepted, the reset due") << 2 << int(P::NothingSent) << true;
}

// A load the end of the connection cuts short tells how far it had come; after its success
// it drops the reset and says so; nothing goes out after the end.
void TestPumpSettings::connectionEndDuringLoad()
{
    QFETCH(int, when);
    QFETCH(int, progress);
    QFETCH(bool, dropped);
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    QSignalSpy results(rig.load.get(), &PumpSettingsLoad::loadResult);
    QSignalSpy resetDropped(rig.load.get(), &PumpSettingsLoad::resetDropped);
    // The control input is the first Set of an analogue load, so its acceptance is the earliest
    // sign that a Set got through.
    QSignalSpy accepted(rig.values->pumpControlInput(), &communication::PumpValueBase::setSuccess);
    if (when == 0) {
        // In the pump's thread: the first Set goes unanswered, and the port closes in the test's.
        QObject::connect(&rig.pump.device(), &sim::PumpDevice::requestReceived, [&rig](const sim::Request& request) {
            if (request.operation == bp::Set) {
                rig.pump.device().setMisbehaviour(sim::Misbehaviour{true});
                // The port belongs to the link, which lives in the test's thread, so the call is
                // queued to that thread instead of closing the port from the pump's.
                QMetaObject::invokeMethod(&rig.link, [&rig] { rig.link.close(); });
            }
        });
    }
    // The prime speed's Set goes unanswered, so that the pass waits with the others accepted.
    if (when == 1)
        rig.pump.device().withhold(sim::PumpSim::prime(sim::PumpSim::kPrimeSpeed));

    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("analogue.json"))));
    if (when == 1) {
        QVERIFY(accepted.wait(testtime::tryLimit(5000)));
        rig.link.close();
    }
    if (when == 2) {
        QVERIFY(results.wait(testtime::tryLimit(5000)));
        QCOMPARE(Taken(results), (Results{{true, Result::SuccessRebooting}}));
        rig.link.close();
    }
    // In the last row this also shows that the load stops being busy although its reset was never
    // sent.
    QTRY_VERIFY(!rig.load->IsBusy());
    // What was on its way when the port closed (the read-backs of accepted Sets) has arrived.
    QTest::qWait(200);
    const int requests = rig.requests();
    // Together with the 200 ms above this outlasts the pause before a reset, so one that was still
    // scheduled would be counted.
    QTest::qWait(1500);
    QCOMPARE(rig.requests(), requests);
    QCOMPARE(rig.resets(), QStringList());
    QCOMPARE(resetDropped.size(), dropped ? 1 : 0);
    if (dropped) {
        // A success already reported is not taken back by a second result; resetDropped alone
        // tells what happened.
        QCOMPARE(Taken(results), Results{});
    } else {
        QCOMPARE(Taken(results), (Results{{false, Result::ConnectionLost}}));
        QCOMPARE(int(rig.load->ProgressAtLoss()), progress);
    }
}

// A save or load clicked just after the pump went ends at once as ConnectionLost, not on
// its time-out once the screens are gone; nothing is sent and no file is written.
void TestPumpSettings::startedAfterThePumpWent()
{
    Rig rig(sim::PumpProfile::analoguePump());
    QVERIFY(rig.opened);
    QSignalSpy saved(rig.save.get(), &PumpSettingsSave::saveResult);
    QSignalSpy loaded(rig.load.get(), &PumpSettingsLoad::loadResult);
    rig.link.close();
    // Opening the link may already have caused requests, so the test compares with this count and
    // not with zero.
    const int requests = rig.requests();
    const QString path = mDir.filePath(QStringLiteral("after-the-pump-went.json"));

    // At once: well before the pass's own time-out.
    QElapsedTimer clock;
    clock.start();
    rig.save->save(QUrl::fromLocalFile(path));
    // The result has to come after save() has returned: one emitted inside the call would already
    // be in the spy, and this wait would run out.
    QVERIFY(saved.wait(testtime::tryLimit(500)));
    // Half the time-out separates an end that noticed the closed link from one that merely waited
    // for answers.
    QCOMPARE_LT(clock.elapsed(), PumpSettingsSave::kTimeoutMs / 2);
    QCOMPARE(Taken(saved), (Results{{false, Result::ConnectionLost}}));
    clock.start();
    rig.load->load(QUrl::fromLocalFile(DataFile(QStringLiteral("analogue.json"))));
    QVERIFY(loaded.wait(testtime::tryLimit(500)));
    QCOMPARE_LT(clock.elapsed(), PumpSettingsLoad::kTimeoutMs / 2);
    QCOMPARE(Taken(loaded), (Results{{false, Result::ConnectionLost}}));
    // Nothing had gone out, so the pump's settings are surely unchanged.
    QCOMPARE(rig.load->ProgressAtLoss(), PumpSettingsLoad::Progress::NothingSent);
    QVERIFY(!QFile::exists(path));
    QTest::qWait(50);
    QCOMPARE(rig.requests(), requests);
}

// Runs with a QCoreApplication: no display is needed, but there is an event loop for the timers
// and signals. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestPumpSettings)

#include "tst_pumpsettings.moc"
