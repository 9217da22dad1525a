/*
 * Checks a model that turns a pump's log entries into rows of time and text, keeps track of
 * whether the last read was whole, and writes the log to a file. Most tests build a Fixture, which
 * emits the start, outcome and entries of a read in that order, and then look at rows, signals,
 * files and logged errors. An export needs two things set up first: a complete read, and the
 * serial number that the pump itself has reported. Two more tests use a simulated pump and the
 * model registry, for the real traffic and for the model's lifetime.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

#include <sys/stat.h>

#include "../values/ValuesTestSupport.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "RowRecorder.h"
#include "SimulatedPump.h"

using communication::LogReadOutcome;
using communication::SetOutcome;
using models::log::PumpLogModel;
using Outcomes = QList<communication::SetOutcome::Value>;

namespace {

// Lets a checker report a broken model rule as a failure of the running test.
constexpr auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// key() gives 0 for a name it does not find, which is also the number of this role. The name
// itself is therefore pinned down in rolesAndStaleIndexes.
QStringList Rows(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.data(model.index(row, 0), model.roleNames().key("logEntry")).toString();
    return rows;
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty file when a
// comparison fails.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// HOME pointed at a fresh folder (with a Downloads folder in it, or none) while it lives.
class TemporaryHome {
public:
    // The old HOME is saved before it is changed. QDir::homePath() follows HOME on Unix, so
    // proposed export paths land in the temporary folder.
    explicit TemporaryHome(bool withDownloads) : mOld(qgetenv("HOME"))
    {
        if (withDownloads)
            QDir(mDir.path()).mkpath(QStringLiteral("Downloads"));
        qputenv("HOME", mDir.path().toLocal8Bit());
    }
    // This runs before mDir removes its folder, so HOME does not point at a folder that is gone.
    ~TemporaryHome() { qputenv("HOME", mOld); }
    // A copy would put HOME back a second time, perhaps while another object still relies on its
    // own folder.
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    QByteArray mOld;
    QTemporaryDir mDir;
};

// The model and a checker over the real value object; a read is handed in where the value
// would emit it, and the pump's serial number (VA24-000117 unless a test reports another)
// where its details would.
struct Fixture {
    // The serial number is sent from the body, once the model exists and can hear it.
    Fixture()
        : values(&link)
        , model(&values)
        , tester(&model, kQtTest)
    {
        serial(QStringLiteral("VA24-000117"));
    }

    // The number goes in as UTF-8 bytes with a separate length: "VA24-000117" is 11 bytes with
    // length 11. Calling this again stands for a pump that reports another number.
    void serial(const QString& number)
    {
        communication::objects::PumpDetails details;
        const QByteArray bytes = number.toUtf8();
        std::memcpy(details.serialNumber, bytes.constData(), std::size_t(bytes.size()));
        details.serialNumberLength = std::size_t(bytes.size());
        emit values.pumpDetailsGetAll()->getAllResponse(details);
    }
    // A whole read, from start to rows. The start matters, because the model ignores the end of a
    // read it is not waiting for, as completeOnlyAfterAWholeReadOfThisPump shows after forgetPump.
    void deliver(QStringList log, LogReadOutcome::Value outcome = LogReadOutcome::Complete)
    {
        emit values.pumpLog()->readStarted();
        finish(log, outcome);
    }
    // The end of a read, without its start.
    void finish(QStringList log, LogReadOutcome::Value outcome = LogReadOutcome::Complete)
    {
        // The outcome comes before the rows, so the model already knows whether the read was whole
        // when the entries arrive.
        emit values.pumpLog()->readFinished(outcome);
        emit values.pumpLog()->logUpdated(log);
    }
    void deliverIncomplete(QStringList log) { deliver(log, LogReadOutcome::TimedOut); }

    // Built in this order and destroyed in reverse, so the checker goes before the model, and the
    // model before the values it listens to.
    values::FakeLink link;
    communication::PumpValues values;
    PumpLogModel model;
    QAbstractItemModelTester tester;
};

} // namespace

// Qt Test creates one object of this class and calls its private slots in order. State that must
// not leak from one case to the next therefore lives in a Fixture inside each test.
class TestPumpLogModel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the types are registered before any spy or
    // link is made.
    void initTestCase() { communication::registerMetaTypes(); }
    void rolesAndStaleIndexes();
    void entries_data();
    void entries();
    void rowSignals_data();
    void rowSignals();
    void requests();
    void exportFileName_data();
    void exportFileName();
    void exportAppendsToTheGoldenText();
    void exportAsksForTheFile();
    void exportKeepsEachEntryOnItsLine();
    void incompleteLogIsNotExported();
    void exportErrorsAreLoggedAndReported_data();
    void exportErrorsAreLoggedAndReported();
    void exportToReplacesTheChosenFile_data();
    void exportToReplacesTheChosenFile();
    void proposedExportFolderExists_data();
    void proposedExportFolderExists();
    void refreshAndClearOverSimulatedPump();
    void publishedAndReleasedByTheRegistry();
    void completeOnlyAfterAWholeReadOfThisPump();
    void exportOnlyUnderThisPumpsSerial();
    void clearOutcome_data();
    void clearOutcome();
};

void TestPumpLogModel::rolesAndStaleIndexes()
{
    Fixture f;
    QCOMPARE(f.model.roleNames(), (QHash<int, QByteArray>{{0, "logEntry"}}));
    f.deliver({"1000:a", "2000:b"});
    const QModelIndex last = f.model.index(1, 0);
    QCOMPARE(f.model.data(last, 0), QVariant(QStringLiteral("0h 0m 2s 0ms: b")));
    // Qt::DisplayRole is 0, the same number as logEntry, so it does give text. The roles tried
    // here start directly above and below it.
    for (const int role : {1, -1, int(Qt::DisplayRole) + 1, int(Qt::UserRole)})
        QVERIFY2(!f.model.data(last, role).isValid(), qPrintable(QString::number(role)));
    QVERIFY(!f.model.data(QModelIndex(), 0).isValid());
    // An entry has no children, so a view sees a flat list.
    QCOMPARE(f.model.rowCount(last), 0);

    // The index still says row 1 while the new log has one entry, so the model must compare the
    // row with its present list.
    f.deliver({"1000:a"});
    QVERIFY(!f.model.data(last, 0).isValid()); // held over the change
}

void TestPumpLogModel::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("row");

    // 3723004 ms is 3600000 + 120000 + 3000 + 4, which gives 1h 2m 3s 4ms.
    QTest::newRow("hours to milliseconds") << "3723004:Pump started" << "1h 2m 3s 4ms: Pump started";
    QTest::newRow("just under a minute") << "59999:X" << "0h 0m 59s 999ms: X";
    // The format puts one blank after its own colon and the text is not trimmed, so an entry that
    // starts with a blank shows two.
    QTest::newRow("the pump's blank after the colon stays") << "0: Power on" << "0h 0m 0s 0ms:  Power on";
    QTest::newRow("only the first colon splits") << "61200:Ratio 3:1 at 12:00" << "0h 1m 1s 200ms: Ratio 3:1 at 12:00";
    // Without a colon the whole entry serves as time and as text. "abc" is not a number and counts
    // as 0, while "1500" in the next case gives 1s 500ms.
    QTest::newRow("no colon: the text is also the time") << "abc" << "0h 0m 0s 0ms: abc";
    QTest::newRow("no colon, a number") << "1500" << "0h 0m 1s 500ms: 1500";
    QTest::newRow("the empty entry of an empty log") << "" << "0h 0m 0s 0ms: ";
    QTest::newRow("time not a number") << "12a:late" << "0h 0m 0s 0ms: late";
    // 596 hours are 2145600000 ms. Of the remaining 1883647, 31 minutes take 1860000, which leaves
    // 23s 647ms.
    QTest::newRow("largest 32-bit time") << "2147483647:end" << "596h 31m 23s 647ms: end";
    // One more than the largest signed 32-bit number fails to convert, and the time becomes 0 as
    // it does for text.
    QTest::newRow("beyond 32 bits is not a number") << "2147483648:end" << "0h 0m 0s 0ms: end";
    // Division in C++ cuts towards zero and the remainder keeps the sign: -1500 gives -1 second
    // and -500 ms, with hours and minutes at 0.
    QTest::newRow("a negative time keeps its sign") << "-1500:back" << "0h 0m -1s -500ms: back";
    QTest::newRow("other scripts") << "7200500:Temperatur 41 °C – ok" << "2h 0m 0s 500ms: Temperatur 41 °C – ok";
}

void TestPumpLogModel::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, row);
    Fixture f;
    f.deliver({entry});
    QCOMPARE(Rows(f.model), QStringList{row});
}

void TestPumpLogModel::rowSignals_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("events");

    const QStringList none;
    const QStringList three{"1:a", "2:b", "3:c"};
    // A list with one empty entry, unlike "none", which has no entries. The first gives one row
    // here, the second gives no row.
    const QStringList emptyLog{""};
    QTest::newRow("first read") << none << three << QStringList{"insert 0-2 of 0", "inserted, 3 now"};
    // The model does not compare old and new entries, so a log read twice is removed and inserted
    // again in full.
    QTest::newRow("replaced whole, also when the same")
        << three << three << QStringList{"remove 0-2 of 3", "removed, 0 left", "insert 0-2 of 0", "inserted, 3 now"};
    QTest::newRow("cleared pump: one empty entry")
        << three << emptyLog << QStringList{"remove 0-2 of 3", "removed, 0 left", "insert 0-0 of 0", "inserted, 1 now"};
    QTest::newRow("empty list: removal only") << three << none << QStringList{"remove 0-2 of 3", "removed, 0 left"};
    QTest::newRow("empty after empty: nothing") << none << none << QStringList{};
}

void TestPumpLogModel::rowSignals()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, events);
    Fixture f;
    f.deliver(before);
    // Made after the first log is in, so only the second delivery is recorded.
    RowRecorder recorder(f.model);

    f.deliver(after);
    QCOMPARE(recorder.events, events);
    QCOMPARE(f.model.rowCount(), after.size());
}

// The model only asks; the rows follow the value's answer (read and clear are the value's).
void TestPumpLogModel::requests()
{
    Fixture f;
    // Called by name, as QML does it, so both methods must stay invokable. Each sends one request,
    // and no row appears until an answer comes.
    QVERIFY(QMetaObject::invokeMethod(&f.model, "getPumpLog"));
    QCOMPARE(f.link.engine.take(), (QStringList{QStringLiteral("send 7/1 att=1 op=%1 []").arg(values::bp::Get)}));
    QVERIFY(QMetaObject::invokeMethod(&f.model, "clearPumpLog"));
    QCOMPARE(f.link.engine.take(), (QStringList{QStringLiteral("send 7/1 att=0 op=%1 []").arg(values::bp::Reset)}));
    QCOMPARE(f.model.rowCount(), 0);
}

void TestPumpLogModel::exportFileName_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("name");

    // The time in exportFileName is 5 March 2024, 07:08:09. It becomes 240305_070809, with a
    // two-digit year and leading zeros.
    QTest::newRow("a plain serial number") << "VA24-000117" << "VA24-000117_240305_070809.log";
    QTest::newRow("dots and underscores stay") << "v1.2_x" << "v1.2_x_240305_070809.log";
    // Slashes go and dots stay, so the result is a single file name and not a path that leads
    // elsewhere.
    QTest::newRow("no way out of the folder") << "../../etc/passwd" << "....etcpasswd_240305_070809.log";
    QTest::newRow("separators and reserved characters go")
        << "A B/C\\D:E*F?G\"H<I>J|K\tL" << "ABCDEFGHIJKL_240305_070809.log";
    // The letter Ü, the numero sign and the full-width digit are dropped although Unicode counts
    // letters and digits beyond ASCII. Only "nit" is left.
    QTest::newRow("only ASCII letters and digits") << "Ünit№７" << "nit_240305_070809.log";
    // An empty number still gives a usable name, which then starts with the underscore.
    QTest::newRow("no serial number") << "" << "_240305_070809.log";
}

void TestPumpLogModel::exportFileName()
{
    QFETCH(QString, serial);
    QFETCH(QString, name);
    // The time is passed in, so the expected names do not depend on the clock.
    QCOMPARE(PumpLogModel::exportFileName(serial, QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), name);
}

// Two exports into one file: the second follows the first, each with its own header.
void TestPumpLogModel::exportAppendsToTheGoldenText()
{
    // The lookup gives an empty string when the file is missing. That is checked first, so a
    // missing file is not reported as a wrong export.
    const QString golden = QFINDTESTDATA("data/pumplog_export.log");
    QVERIFY(!golden.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.log"));
    Fixture f;

    // The entries cover a quoted word, a blank after the colon, a second colon, a character
    // outside ASCII and an entry without a colon.
    f.deliver({"3723004:Pump started", "59999: Valve \"A\" opened", "120000:Ratio 3:1 reached",
               "7200500:Temperature 41 °C", "abc"});
    QVERIFY(f.model.writeExport(path, "VA24-000117", "1.4.2", "1.18.0"));
    // One empty entry follows under another pump software version, so the two headers in the file
    // can be told apart.
    f.deliver({""});
    QVERIFY(f.model.writeExport(path, "VA24-000117", "1.4.3", "1.18.0"));

    QCOMPARE(ReadAll(path), ReadAll(golden));
}

// An entry's quotes and line breaks cannot end its field or start a line of their own.
void TestPumpLogModel::exportKeepsEachEntryOnItsLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.log"));
    Fixture f;
    // An export is refused unless its serial number is the one the pump reported, so the fixture
    // reports the same number with the line break in it.
    f.serial(QStringLiteral("VA24\n9999"));

    f.deliver({"1000:Fault \"x\"\n9999,\"Forged entry\"", "2000:a\r\nb\rc\u2028d", "3000:\""});
    QVERIFY(f.model.writeExport(path, "VA24\n9999", "1.4.2\r", "1.18.0"));
    QCOMPARE(ReadAll(path), QByteArray("\"Pump serial number\",VA24 9999\n"
                                       "\"Pump software version\",1.4.2 \n"
                                       "\"App software version\",1.18.0\n"
                                       "0h 0m 1s 0ms,\" Fault \"\"x\"\" 9999,\"\"Forged entry\"\"\"\n"
                                       "0h 0m 2s 0ms,\" a b c d\"\n"
                                       "0h 0m 3s 0ms,\" \"\"\"\n"));
}

// A read that did not reach the log's end shows its rows but says so, and is not
// exported as if it were the whole log.
void TestPumpLogModel::incompleteLogIsNotExported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.log"));
    Fixture f;
    // Tells whether the chooser was called. An incomplete log must be refused before the user is
    // asked for a file.
    bool asked = false;
    // Takes the place of the file dialog, so exportCsv can run without a window or a user.
    f.model.setSaveFileChooser([&](const QString&, const QString&, const QString&) {
        asked = true;
        return path;
    });
    f.deliver({"1000:a"});
    QVERIFY(f.model.property("logComplete").toBool());
    // Made after the first whole read, so it counts from complete. The incomplete read gives one
    // change to false, and the next whole read gives the second change, back to true.
    QSignalSpy completeChanged(&f.model, &PumpLogModel::logCompleteChanged);

    values::LogCapture log;
    f.deliverIncomplete({"1000:a", "2000:b"});
    QCOMPARE(f.model.rowCount(), 2);
    QCOMPARE(f.model.property("logComplete").toBool(), false);
    QCOMPARE(completeChanged.size(), 1);
    QVERIFY(!f.model.exportCsv("VA24-000117", "1.4.2", "1.18.0"));
    QVERIFY(!asked);
    // writeExport makes the same check itself, since it can be called without going through
    // exportCsv.
    QVERIFY(!f.model.writeExport(path, "VA24-000117", "1.4.2", "1.18.0"));
    QVERIFY(!QFile::exists(path));
    // Both refusals carry the name exportCsv, although the second one came from writeExport.
    QCOMPARE(log.take(), (QStringList{"ERROR exportCsv, the log read is incomplete, nothing exported",
                                      "ERROR exportCsv, the log read is incomplete, nothing exported"}));

    // The next read that reaches the end is exported again.
    f.deliver({"1000:a", "2000:b", "3000:c"});
    QVERIFY(f.model.logComplete());
    QCOMPARE(completeChanged.size(), 2);
    QVERIFY(f.model.exportCsv("VA24-000117", "1.4.2", "1.18.0"));
    QVERIFY(asked);
    QVERIFY(ReadAll(path).endsWith("0h 0m 3s 0ms,\" c\"\n"));
}

void TestPumpLogModel::exportAsksForTheFile()
{
    // Set before the export so that the proposed path is built from this folder and not from the
    // home of whoever runs the tests.
    const TemporaryHome home(true);
    QTemporaryDir dir;
    Fixture f;
    f.serial(QStringLiteral("VN24/000342"));
    f.deliver({"1000:a"});
    QStringList asked;
    // Captured by reference, so the test can change the reply between calls: left unset it stands
    // for a cancelled dialog, and later it holds a path.
    QString answer;
    f.model.setSaveFileChooser([&](const QString& caption, const QString& proposedPath, const QString& filter) {
        asked = QStringList{caption, proposedPath, filter};
        return answer;
    });

    // Cancelled: nothing written, not a success.
    bool exported = true;
    // The flag starts as true, so a false afterwards must have come from the method. The call goes
    // by name, as from QML.
    QVERIFY(QMetaObject::invokeMethod(&f.model, "exportCsv", Q_RETURN_ARG(bool, exported),
                                      Q_ARG(QString, "VN24/000342"), Q_ARG(QString, "2.0.1"),
                                      Q_ARG(QString, "1.18.0")));
    QVERIFY(!exported);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(0), QStringLiteral("Save Document"));
    QCOMPARE(asked.at(2), QStringLiteral("Log files (*.log)"));
    // The home path is escaped because a folder name may hold characters with a meaning in an
    // expression. The slash in the serial number is missing from the file name.
    const QRegularExpression proposed(QStringLiteral("^%1/Downloads/VN24000342_\\d{6}_\\d{6}\\.log$")
                                          .arg(QRegularExpression::escape(QDir::homePath())));
    QVERIFY2(proposed.match(asked.at(1)).hasMatch(), qPrintable(asked.at(1)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});

    answer = dir.filePath(QStringLiteral("chosen.log"));
    QVERIFY(f.model.exportCsv("VN24/000342", "2.0.1", "1.18.0"));
    // The header keeps the serial number as reported, slash included. Characters are dropped for
    // the file name alone.
    QCOMPARE(ReadAll(answer), QByteArray("\"Pump serial number\",VN24/000342\n"
                                         "\"Pump software version\",2.0.1\n"
                                         "\"App software version\",1.18.0\n"
                                         "0h 0m 1s 0ms,\" a\"\n"));
}

void TestPumpLogModel::exportErrorsAreLoggedAndReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("logged");

    QTest::newRow("no such folder") << "/nonexistent-folder/export.log" << "ERROR exportCsv, can't open";
    QTest::newRow("a folder") << "/tmp" << "ERROR exportCsv, can't open";
    // The device is not present on every system, so the case is added only where it exists.
    if (QFileInfo::exists(QStringLiteral("/dev/full")))
        QTest::newRow("a device") << "/dev/full" << "ERROR exportCsv, not a regular file";
}

void TestPumpLogModel::exportErrorsAreLoggedAndReported()
{
    QFETCH(QString, path);
    QFETCH(QString, logged);
    // Capturing starts before the fixture is built. The single line expected below therefore also
    // shows that reading a log reports no error.
    values::LogCapture log;
    Fixture f;
    f.deliver({"1000:a"});
    f.model.setSaveFileChooser([path](const QString&, const QString&, const QString&) { return path; });

    QVERIFY(!f.model.exportCsv("VA24-000117", "1.4.2", "1.18.0"));
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // The line must start with the reason and the path. What follows the path is left open.
    QVERIFY2(lines.first().startsWith(logged + QStringLiteral(" ") + path), qPrintable(lines.first()));
}

// The screen's own dialog answers with a URL: the export replaces that file whole, and
// leaves it alone when there is nothing sound to write.
void TestPumpLogModel::exportToReplacesTheChosenFile_data()
{
    QTest::addColumn<bool>("complete");
    // "dir": the file in the temporary folder; "typed": the same without "file:"; "folder": that folder;
    // "pipe": a named pipe in it; "link": a link to that pipe
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("exported");
    QTest::addColumn<QString>("logged");

    QTest::newRow("replaced") << true << "dir" << true << "";
    QTest::newRow("incomplete log: old file kept") << false << "dir" << false
                                                   << "ERROR exportTo, the log read is incomplete, nothing exported";
    // A name typed into Qt's own dialog comes as a URL without a scheme.
    QTest::newRow("typed name, no scheme") << true << "typed" << true << "";
    QTest::newRow("not a local file") << true << "https://example.invalid/x.log" << false
                                      << "ERROR exportTo, not a local file";
    QTest::newRow("relative path") << true << "x.log" << false << "ERROR exportTo, not a local file";
    // The URL is local and well formed, so this gets past the check for a local file and fails
    // when the file is opened.
    QTest::newRow("no such folder") << true << "file:///nonexistent-folder/x.log" << false
                                    << "ERROR exportTo, can't open";
    QTest::newRow("a folder chosen as the file") << true << "folder" << false << "ERROR exportTo, can't open";
    // Neither written to nor replaced by a file.
    QTest::newRow("a named pipe") << true << "pipe" << false << "ERROR exportTo, not a regular file";
    // The check has to look at what the link leads to, as the link itself is neither a folder nor
    // a pipe.
    QTest::newRow("a link to a named pipe") << true << "link" << false << "ERROR exportTo, not a regular file";
}

void TestPumpLogModel::exportToReplacesTheChosenFile()
{
    QFETCH(bool, complete);
    QFETCH(QString, where);
    QFETCH(bool, exported);
    QFETCH(QString, logged);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chosen.log"));
    // Longer than the new export, so a write over the old file without cutting it would leave a
    // tail behind.
    const QByteArray old = QByteArray("an older, longer file that the export must not leave behind\n").repeated(8);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe.log"));
    const QString link = dir.filePath(QStringLiteral("link.log"));
    // Opening a pipe for writing normally waits for a reader, and there is none here. The export
    // must find out what the path is before it opens it that way.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(QFile::link(pipe, link));
    Fixture f;
    if (complete)
        f.deliver({"1000:a"});
    else
        f.deliverIncomplete({"1000:a"});
    // QUrl(path) without fromLocalFile has no scheme, which is the typed case. The last branch
    // passes the text on unchanged.
    const QUrl url = where == QLatin1String("dir")      ? QUrl::fromLocalFile(path)
                     : where == QLatin1String("typed")  ? QUrl(path)
                     : where == QLatin1String("folder") ? QUrl::fromLocalFile(dir.path())
                     : where == QLatin1String("pipe")   ? QUrl::fromLocalFile(pipe)
                     : where == QLatin1String("link")   ? QUrl::fromLocalFile(link)
                                                        : QUrl(where);
    QSignalSpy failures(&f.model, &models::log::PumpLogModel::exportFailed);

    values::LogCapture log;
    // Starts as the opposite of what is expected, so a return value that was not filled in fails
    // the test.
    bool result = !exported;
    QVERIFY(QMetaObject::invokeMethod(&f.model, "exportTo", Q_RETURN_ARG(bool, result), Q_ARG(QUrl, url),
                                      Q_ARG(QString, "VA24-000117"), Q_ARG(QString, "1.4.2"),
                                      Q_ARG(QString, "1.18.0")));
    QCOMPARE(result, exported);
    // A failure is said, with its reason.
    QCOMPARE(failures.count(), exported ? 0 : 1);
    if (!exported)
        QVERIFY(!failures.first().first().toString().isEmpty());
    const QStringList lines = log.take();
    // An empty expected message marks the cases that succeed. In the others the old file must be
    // intact, byte for byte.
    if (logged.isEmpty()) {
        QCOMPARE(lines, QStringList());
        QCOMPARE(ReadAll(path), QByteArray("\"Pump serial number\",VA24-000117\n"
                                           "\"Pump software version\",1.4.2\n"
                                           "\"App software version\",1.18.0\n"
                                           "0h 0m 1s 0ms,\" a\"\n"));
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(logged), qPrintable(lines.first()));
        QCOMPARE(ReadAll(path), old);
    }
    // No helper file may be left in the folder after success or failure. QDir::Files does not list
    // pipes, and the link is left out by the second flag.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoSymLinks), QStringList{QStringLiteral("chosen.log")});
    struct stat info = {};
    // stat follows the link, so this shows that the pipe is still a pipe and that the link still
    // leads to it.
    QVERIFY(::stat(QFile::encodeName(link).constData(), &info) == 0 && S_ISFIFO(info.st_mode));

    // The file the dialog proposes is the one the blocking export proposes.
    const TemporaryHome home(true);
    const QRegularExpression proposed(QStringLiteral("^%1/Downloads/VA24000117_\\d{6}_\\d{6}\\.log$")
                                          .arg(QRegularExpression::escape(QDir::homePath())));
    const QString file = f.model.proposedExportFile(QStringLiteral("VA24/000117")).toLocalFile();
    QVERIFY2(proposed.match(file).hasMatch(), qPrintable(file));
}

// Accepting the proposal writes there: without a Downloads folder (a fresh account, a desktop
// without the user folders) the export goes to the home folder.
void TestPumpLogModel::proposedExportFolderExists_data()
{
    QTest::addColumn<bool>("withDownloads");
    // Empty when the export is to land directly in the home folder, since the expression below
    // adds the slash before the file name.
    QTest::addColumn<QString>("folder"); // under the home

    QTest::newRow("Downloads") << true << "/Downloads";
    QTest::newRow("no Downloads: the home") << false << "";
}

void TestPumpLogModel::proposedExportFolderExists()
{
    QFETCH(bool, withDownloads);
    QFETCH(QString, folder);
    const TemporaryHome home(withDownloads);
    Fixture f;
    f.deliver({"1000:a"});

    // The proposal is kept and used for the write and for reading back, as a second call could
    // give a name with a later time.
    const QUrl proposal = f.model.proposedExportFile(QStringLiteral("VA24-000117"));
    const QRegularExpression proposed(QStringLiteral("^%1%2/VA24-000117_\\d{6}_\\d{6}\\.log$")
                                          .arg(QRegularExpression::escape(QDir::homePath()), folder));
    QVERIFY2(proposed.match(proposal.toLocalFile()).hasMatch(), qPrintable(proposal.toString()));
    bool result = false;
    QVERIFY(QMetaObject::invokeMethod(&f.model, "exportTo", Q_RETURN_ARG(bool, result), Q_ARG(QUrl, proposal),
                                      Q_ARG(QString, "VA24-000117"), Q_ARG(QString, "1.4.2"),
                                      Q_ARG(QString, "1.18.0")));
    QVERIFY(result);
    QVERIFY(ReadAll(proposal.toLocalFile()).startsWith("\"Pump serial number\",VA24-000117\n"));
}

// The analogue profile's log (36 entries) over a real link, then cleared on the pump.
void TestPumpLogModel::refreshAndClearOverSimulatedPump()
{
    // Declared first, so the pump outlives the link that is open on its port. It runs in its own
    // thread while this one waits in the event loop.
    sim::SimulatedPump pump;
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    PumpLogModel model(&values);
    QAbstractItemModelTester tester(&model, kQtTest);
    RowRecorder recorder(model);

    QSignalSpy readFinished(&model, &PumpLogModel::logReadFinished);
    QSignalSpy clearFinished(&model, &PumpLogModel::logClearFinished);
    QVERIFY(!model.logComplete());
    model.getPumpLog();
    // The read begins some time after the request, so the test waits for it. The log must not
    // count as complete while it runs.
    QTRY_VERIFY(model.logReading());
    QVERIFY(!model.logComplete());
    // Two events make one insertion: the announcement and its end. The wait is ten seconds where
    // Qt Test would give five.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.events.size(), 2, 10000);
    QCOMPARE(recorder.take(), (QStringList{"insert 0-35 of 0", "inserted, 36 now"}));
    QVERIFY(model.logComplete());
    QVERIFY(!model.logReading());
    QCOMPARE(readFinished.size(), 1);
    QCOMPARE(readFinished.first().first().value<LogReadOutcome::Value>(), LogReadOutcome::Complete);
    const QStringList rows = Rows(model);
    QCOMPARE(rows.first(), QStringLiteral("0h 0m 0s 0ms:  Power on"));
    QCOMPARE(rows.at(8), QStringLiteral("0h 30m 0s 0ms:  Fault set: Over temperature"));
    // This entry is at 3600524 ms, one hour and 524 ms.
    QCOMPARE(rows.last(), QStringLiteral("1h 0m 0s 524ms:  Power off"));

    // Added on the pump's side, so it can reach the model through a new read alone. The 36 rows
    // are then replaced by 37.
    pump.device().profile()->appendLogEntry(QStringLiteral("3600600: Refreshed"));
    model.getPumpLog();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.events.size(), 4, 10000);
    QCOMPARE(recorder.take(), (QStringList{"remove 0-35 of 36", "removed, 0 left", "insert 0-36 of 0",
                                           "inserted, 37 now"}));
    QCOMPARE(Rows(model).last(), QStringLiteral("1h 0m 0s 600ms:  Refreshed"));

    // The cleared log's read ends at its first, empty entry: no row, none of no words.
    readFinished.clear();
    model.clearPumpLog();
    QTRY_COMPARE_WITH_TIMEOUT(readFinished.size(), 1, 10000);
    QCOMPARE(recorder.take(), (QStringList{"remove 0-36 of 37", "removed, 0 left"}));
    QCOMPARE(Rows(model), QStringList());
    QVERIFY(pump.device().profile()->profile().eventLog.isEmpty());
    // The outcome of the clear is reported separately from the read after it, and once.
    QCOMPARE(clearFinished.size(), 1);
    QCOMPARE(clearFinished.first().first().value<SetOutcome::Value>(), SetOutcome::Accepted);
    QVERIFY(model.logComplete());

    // A pump that leaves the log unanswered: the read says so, and the log is not complete.
    pump.device().withhold({7, 1, sim::PumpDevice::kAnyAttribute});
    // Emptied again, so the next outcome belongs to the read that the pump leaves unanswered.
    readFinished.clear();
    model.getPumpLog();
    QTRY_COMPARE_WITH_TIMEOUT(readFinished.size(), 1, 10000);
    QCOMPARE(readFinished.first().first().value<LogReadOutcome::Value>(), LogReadOutcome::TimedOut);
    QVERIFY(!model.logComplete());
}

void TestPumpLogModel::publishedAndReleasedByTheRegistry()
{
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link(&requestLog);
    communication::PumpValues values(&link);
    communication::ControllerRegistry controllers(&link, &values, QCoreApplication::instance());
    models::ModelRegistry registry(&values, &controllers, QCoreApplication::instance());

    QPointer<QObject> model;
    {
        // The engine is destroyed at the end of this block, and the model must still be there
        // afterwards.
        QQmlEngine engine;
        const int id = qmlTypeId("cpp.PumpLogModel", 1, 0, "PumpLogModel");
        model = engine.singletonInstance<QObject*>(id);
        QVERIFY(qobject_cast<PumpLogModel*>(model));
        // Having no parent, the model is not deleted as somebody's child. Its release when the
        // application quits is checked below.
        QCOMPARE(model->parent(), nullptr);
    }
    QVERIFY(model); // the engine does not own it

    // Run from the event loop, since a quit before exec() does nothing. The model has to be gone
    // by the time exec() returns.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(!model);
}

// "complete" is false at the start of a pump's connection and while a read runs; true only
// after a whole read of this pump's log. The end of a read of a pump since gone changes nothing.
void TestPumpLogModel::completeOnlyAfterAWholeReadOfThisPump()
{
    Fixture f;
    QSignalSpy finished(&f.model, &PumpLogModel::logReadFinished);
    // Puts the three values into one text, so a failed comparison shows them together. The flags
    // print as 0 or 1.
    const auto state = [&f] {
        return QStringLiteral("complete=%1 reading=%2 rows=%3")
            .arg(f.model.logComplete())
            .arg(f.model.logReading())
            .arg(f.model.rowCount());
    };
    QCOMPARE(state(), QStringLiteral("complete=0 reading=0 rows=0"));

    // Emitted without an end, which leaves the model in the middle of a read.
    emit f.values.pumpLog()->readStarted();
    QCOMPARE(state(), QStringLiteral("complete=0 reading=1 rows=0"));
    f.finish({"1000:a", "2000:b"});
    QCOMPARE(state(), QStringLiteral("complete=1 reading=0 rows=2"));

    // A second read: not complete while it runs; one that fails leaves it incomplete.
    emit f.values.pumpLog()->readStarted();
    QCOMPARE(state(), QStringLiteral("complete=0 reading=1 rows=2"));
    // A refused read still replaces the rows with what it delivered, here one entry in place of
    // two, but the log stays incomplete.
    f.finish({"1000:a"}, LogReadOutcome::Refused);
    QCOMPARE(state(), QStringLiteral("complete=0 reading=0 rows=1"));

    f.deliver({"1000:a", "2000:b", "3000:c"});
    QCOMPARE(state(), QStringLiteral("complete=1 reading=0 rows=3"));

    // The pump goes in the middle of a read: nothing of it stays, and that read's end,
    // arriving late, is not taken for the next pump's log.
    emit f.values.pumpLog()->readStarted();
    // Both spies start in the middle of a read, when complete is already false. Forgetting the
    // pump thus changes the reading flag alone: one signal there and none for complete.
    QSignalSpy completeChanged(&f.model, &PumpLogModel::logCompleteChanged);
    QSignalSpy readingChanged(&f.model, &PumpLogModel::logReadingChanged);
    f.model.forgetPump();
    QCOMPARE(state(), QStringLiteral("complete=0 reading=0 rows=0"));
    QCOMPARE(readingChanged.size(), 1);
    // The end of the forgotten read brings three entries and a good outcome. Neither may show.
    f.finish({"1000:a", "2000:b", "3000:c"});
    QCOMPARE(state(), QStringLiteral("complete=0 reading=0 rows=0"));
    QCOMPARE(completeChanged.size(), 0);

    QList<LogReadOutcome::Value> outcomes;
    for (const QList<QVariant>& emission : finished)
        outcomes << emission.first().value<LogReadOutcome::Value>();
    // Three outcomes for four ends, as the late one was not passed on.
    QCOMPARE(outcomes, (QList<LogReadOutcome::Value>{LogReadOutcome::Complete, LogReadOutcome::Refused,
                                                    LogReadOutcome::Complete}));

    // Each way a read ends reaches the screens as it is.
    for (const LogReadOutcome::Value outcome :
         {LogReadOutcome::TimedOut, LogReadOutcome::CutShort, LogReadOutcome::Incomplete}) {
        finished.clear();
        f.deliver({"1000:a"}, outcome);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<LogReadOutcome::Value>(), outcome);
        QVERIFY(!f.model.logComplete());
    }
}

// Pump A's serial number never names or heads an export of another pump's log, and nothing
// is exported under a number the connected pump has not reported.
void TestPumpLogModel::exportOnlyUnderThisPumpsSerial()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.log"));
    const QUrl url = QUrl::fromLocalFile(path);
    Fixture f;
    f.serial(QStringLiteral("PUMP-A-0001"));
    f.deliver({"1000:a"});
    QVERIFY(f.model.writeExport(path, "PUMP-A-0001", "1.4.2", "1.18.0"));
    // Removed so that the check for the file further down shows that no refused export wrote it.
    QVERIFY(QFile::remove(path));

    // Pump B, whose details are not in yet.
    f.model.forgetPump();
    // The read is whole, so the refusals that follow are due to the serial number alone.
    f.deliver({"1000:b"});
    QVERIFY(f.model.logComplete());
    QSignalSpy failures(&f.model, &PumpLogModel::exportFailed);
    values::LogCapture log;
    QVERIFY(!f.model.writeExport(path, "PUMP-A-0001", "1.4.2", "1.18.0"));
    // An empty number is refused too, and does not count as equal to one that has not been
    // reported.
    QVERIFY(!f.model.writeExport(path, "", "1.4.2", "1.18.0"));
    QVERIFY(!f.model.exportTo(url, "PUMP-A-0001", "1.4.2", "1.18.0"));
    QVERIFY(!f.model.exportCsv("PUMP-A-0001", "1.4.2", "1.18.0"));
    QVERIFY(!QFile::exists(path));
    // All four calls log a line, but exportTo alone emits exportFailed, which gives one signal
    // against four lines.
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().first().toString(), QStringLiteral("the pump has not reported its serial number"));
    QCOMPARE(log.take().size(), 4);

    // B reports its own number: only that one goes out.
    f.serial(QStringLiteral("PUMP-B-0002"));
    // The pump now has a number, but a caller that still passes the old one is refused. The number
    // handed in must equal the reported one.
    QVERIFY(!f.model.exportTo(url, "PUMP-A-0001", "1.4.2", "1.18.0"));
    QVERIFY(f.model.exportTo(url, "PUMP-B-0002", "1.4.2", "1.18.0"));
    const QByteArray text = ReadAll(path);
    QVERIFY2(text.startsWith("\"Pump serial number\",PUMP-B-0002\n"), text.constData());
    QVERIFY(!text.contains("PUMP-A"));

    // While a read runs, nothing goes out, not even the last whole read.
    emit f.values.pumpLog()->readStarted();
    // The number is right here and the rows are still shown. The running read is what stops both
    // calls.
    QVERIFY(!f.model.exportTo(url, "PUMP-B-0002", "1.4.2", "1.18.0"));
    QVERIFY(!f.model.writeExport(path, "PUMP-B-0002", "1.4.2", "1.18.0"));
}

void TestPumpLogModel::clearOutcome_data()
{
    // "ack", "nak", "timeout", "forget"; "unsendable": the link takes nothing
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<Outcomes>("outcomes");

    // Each row lists what happens after the clear, in order, and the outcomes the model must then
    // report, in order.
    QTest::newRow("taken") << QStringList{"ack"} << Outcomes{SetOutcome::Accepted};
    QTest::newRow("refused") << QStringList{"nak"} << Outcomes{SetOutcome::Refused};
    // Sent once: its one time-out is told, and an answer that comes after it replaces that.
    QTest::newRow("unanswered") << QStringList{"timeout"} << Outcomes{SetOutcome::TimedOut};
    // The time-out does not end the matter: a later answer is reported as a second outcome after
    // it.
    QTest::newRow("taken late") << QStringList{"timeout", "ack"} << Outcomes{SetOutcome::TimedOut, SetOutcome::Accepted};
    QTest::newRow("refused late") << QStringList{"timeout", "nak"} << Outcomes{SetOutcome::TimedOut, SetOutcome::Refused};
    // The late refusal belongs to the pump that has gone, so neither step reports anything.
    QTest::newRow("the pump went before it answered") << QStringList{"forget", "nak"} << Outcomes{};
    // Nothing went out: said so, not taken for a pump that did not answer.
    QTest::newRow("not sent") << QStringList{"unsendable"} << Outcomes{SetOutcome::NotSent};
}

// Clear log's message follows the pump's answer.
void TestPumpLogModel::clearOutcome()
{
    QFETCH(QStringList, answers);
    QFETCH(Outcomes, outcomes);
    Fixture f;
    QSignalSpy cleared(&f.model, &PumpLogModel::logClearFinished);
    // The answers are handed to the link's own logger object, so they take the path through the
    // value object to the model.
    auto& logger = *f.link.objects.loggerObject();
    // Set before the clear, because the request goes out within that call.
    f.link.engine.accept = !answers.contains(QStringLiteral("unsendable"));
    f.model.clearPumpLog();
    for (const QString& answer : answers) {
        // There is no answer to play here. A clear that was not sent must already have ended, or
        // the screen would go on waiting.
        if (answer == QLatin1String("unsendable"))
            QVERIFY(!f.model.logClearing());
        else if (answer == QLatin1String("ack"))
            QVERIFY(values::Ack(logger, values::bp::Reset, 0));
        else if (answer == QLatin1String("nak"))
            QVERIFY(values::Refuse(logger, values::bp::Reset, 0));
        else if (answer == QLatin1String("timeout"))
            QVERIFY(values::TimeOut(logger, values::bp::Reset, 0));
        else
            f.model.forgetPump();
    }
    // Collected in order, so a missing, extra or swapped outcome fails the comparison.
    Outcomes said;
    for (const QList<QVariant>& emission : cleared)
        said << emission.first().value<SetOutcome::Value>();
    QCOMPARE(said, outcomes);
}

// Runs the tests with a QCoreApplication and no GUI, which is why the file chooser is replaced
// wherever a test has to answer it.
QTEST_GUILESS_MAIN(TestPumpLogModel)

#include "tst_pumplogmodel.moc"
