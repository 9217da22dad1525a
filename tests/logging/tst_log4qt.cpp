/*
 * Drives Log4Qt through its public interface: properties text goes in through
 * PropertyConfigurator, messages through Logger, and the checks read back log files, captured
 * console streams or enabled levels. The configuration is shared by the whole process, so init()
 * and cleanup() reset it around each data row and nothing carries over. Tests that log to files
 * put them in a QTemporaryDir of their own and reset the configuration before reading them. The
 * last two tests add live conditions: a watched properties file that is rewritten, replaced and
 * deleted, and four writer threads that log while the main thread keeps reconfiguring.
 */
#include <log4qt/logger.h>
#include <log4qt/propertyconfigurator.h>

#include <QtTest>

#include <QSaveFile>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

using Log4Qt::Level;
using Log4Qt::Logger;
using Log4Qt::Properties;
using Log4Qt::PropertyConfigurator;

// Qt Test finds the tests as private slots; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class tst_Log4Qt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void routing_data();
    void routing();
    void unconfiguredWritesNothing();
    void consoleTarget_data();
    void consoleTarget();
    void threadName();
    void rollingFile_data();
    void rollingFile();
    void absurdRollingLimits();
    void unreadableFileKeepsConfiguration();
    void rereadsOnChange_data();
    void rereadsOnChange();
    void loggingWhileReconfiguring();
};

namespace {

// Two file appenders, A and B, in dir; ${dir} is filled by substitution.
QString withAppenders(const QString& dir, const QString& lines)
{
    // arg() replaces only numbered markers, so %1 is filled and %p, %c, %m and %n reach the layout
    // intact. The caller's lines are appended after arg() and may hold any percent sign. They also
    // come last, so a key repeated there overrides the one here, which threadName() relies on. A
    // uses the key File and B uses file, so both spellings have to work.
    return QStringLiteral("dir=%1\n"
                          "log4j.appender.A=org.apache.log4j.FileAppender\n"
                          "log4j.appender.A.File=${dir}/a.log\n"
                          "log4j.appender.A.layout=org.apache.log4j.PatternLayout\n"
                          "log4j.appender.A.layout.ConversionPattern=%p %c %m%n\n"
                          "log4j.appender.B=org.apache.log4j.FileAppender\n"
                          "log4j.appender.B.file=${dir}/b.log\n"
                          "log4j.appender.B.layout=org.apache.log4j.PatternLayout\n"
                          "log4j.appender.B.layout.ConversionPattern=%p %c %m%n\n")
               .arg(dir) +
           lines;
}

void configure(const QString& text)
{
    // Parses the text in memory through the Properties overload. Tests about reading a
    // configuration from disk call the overloads that take a file name.
    PropertyConfigurator::configure(Properties::load(text.toUtf8()));
}

QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    // A file that does not exist reads as empty, so "nothing was written" and "never created"
    // compare equal in the tests.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& fileName, const QString& text)
{
    QFile file(fileName);
    // A failing QVERIFY here returns from this helper only; the test is marked as failed, but the
    // caller carries on. Truncating rewrites the existing file under the same name, unlike the
    // QSaveFile step in rereadsOnChange().
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Sends stdout and stderr into files while it lives.
class CaptureStd
{
public:
    // Works on descriptors 1 and 2 rather than on stream objects, so output is caught even from an
    // appender that was created before the capture began. Flushing first sends text that is
    // already buffered to the real streams, not into the capture files.
    explicit CaptureStd(const QString& dir)
        : m_out(dir + QStringLiteral("/stdout.txt")), m_err(dir + QStringLiteral("/stderr.txt"))
    {
        std::fflush(stdout);
        std::fflush(stderr);
        m_savedOut = dup(1);
        m_savedErr = dup(2);
        redirect(1, m_out);
        redirect(2, m_err);
    }
    // Puts the real streams back even when a failed check leaves the test early.
    ~CaptureStd() { restore(); }
    CaptureStd(const CaptureStd&) = delete;
    CaptureStd& operator=(const CaptureStd&) = delete;

    void restore()
    {
        // The saved descriptors become -1 after the first restore, so an explicit call followed by
        // the destructor restores only once.
        if (m_savedOut < 0)
            return;
        // Has to come before dup2(): text still buffered in stdio would otherwise go to the real
        // streams and be absent from the capture files.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_savedOut, 1);
        dup2(m_savedErr, 2);
        close(m_savedOut);
        close(m_savedErr);
        m_savedOut = m_savedErr = -1;
    }
    // Complete only after restore(), which flushes what stdio still holds.
    QByteArray out() const { return readAll(m_out); }
    QByteArray err() const { return readAll(m_err); }

private:
    static void redirect(int fd, const QString& fileName)
    {
        if (std::FILE* file = std::fopen(fileName.toLocal8Bit().constData(), "w")) {
            // After dup2() the descriptor refers to the opened file by itself, so closing the FILE
            // releases only the extra handle.
            dup2(fileno(file), fd);
            std::fclose(file);
        }
    }

    QString m_out;
    QString m_err;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

} // namespace

void tst_Log4Qt::init()
{
    PropertyConfigurator::resetConfiguration();
}

void tst_Log4Qt::cleanup()
{
    PropertyConfigurator::resetConfiguration();
}

void tst_Log4Qt::routing_data()
{
    // A row holds the configuration lines, the logger that is used, the level of the message and
    // the letters of the appenders that must receive it; an empty string means neither file gets a
    // line.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("logger");
    QTest::addColumn<int>("levelValue");
    QTest::addColumn<QString>("expected"); // the appenders that receive the message

    // Levels travel through the table as plain int and are cast back to Level::Value in routing().
    const int debug = Level::DEBUG_INT, info = Level::INFO_INT, warn = Level::WARN_INT, error = Level::ERROR_INT;
    QTest::newRow("root below level") << "log4j.rootLogger=INFO, A" << "x" << debug << "";
    QTest::newRow("root at level") << "log4j.rootLogger=INFO, A" << "x" << info << "A";
    QTest::newRow("root level name without case") << "log4j.rootLogger=warn, A" << "x" << warn << "A";
    QTest::newRow("root without level is DEBUG") << "log4j.rootLogger=, A" << "x" << debug << "A";
    QTest::newRow("rootCategory") << "log4j.rootCategory=INFO, A" << "x" << info << "A";
    QTest::newRow("root OFF") << "log4j.rootLogger=OFF, A" << "x" << int(Level::FATAL_INT) << "";
    // Root sends DEBUG and up to A; primary raises its own level to WARN and adds B. An INFO
    // message to primary is therefore dropped even though root would take it, while a WARN message
    // goes to B and, by additivity, also to A.
    const QString named = QStringLiteral("log4j.rootLogger=DEBUG, A\nlog4j.logger.primary=WARN, B");
    QTest::newRow("named below level") << named << "primary" << info << "";
    QTest::newRow("named is additive") << named << "primary" << warn << "AB";
    // The hierarchy splits names at dots, so primaryx is no child of primary in spite of the
    // shared prefix and takes its level and appender from root.
    QTest::newRow("other logger uses root") << named << "primaryx" << info << "A";
    QTest::newRow("child inherits level and appenders") << named << "primary.child" << error << "AB";
    QTest::newRow("child below inherited level") << named << "primary.child" << info << "";
    // With additivity off the message stops at primary's own appender and no longer climbs to
    // root's A.
    QTest::newRow("additivity off") << named + "\nlog4j.additivity.primary=false" << "primary" << warn << "B";
    QTest::newRow("category prefix") << "log4j.rootLogger=DEBUG\nlog4j.category.primary=INFO, B" << "primary"
                                     << info << "B";
    QTest::newRow("log4qt prefix") << "log4qt.rootLogger=INFO, A" << "x" << info << "A";
    // Both prefixes define the root logger here. Only B may receive the line, so the log4qt entry
    // replaces the log4j one instead of being merged with it.
    QTest::newRow("log4qt prefix wins") << "log4j.rootLogger=INFO, A\nlog4qt.rootLogger=INFO, B" << "x" << info
                                        << "B";
    QTest::newRow("threshold blocks") << "log4j.threshold=WARN\nlog4j.rootLogger=DEBUG, A" << "x" << info << "";
    QTest::newRow("threshold passes") << "log4j.threshold=WARN\nlog4j.rootLogger=DEBUG, A" << "x" << error
                                      << "A";
    // The logger lets WARN through to both appenders, and B then refuses it because its own
    // threshold is ERROR.
    QTest::newRow("appender threshold")
        << "log4j.rootLogger=DEBUG, A, B\nlog4j.appender.B.Threshold=ERROR" << "x" << warn << "A";
    // LOUD is no level, so primary takes INFO from root and the DEBUG message is dropped. Had the
    // bad name been read as DEBUG, both files would hold a line.
    QTest::newRow("unknown level inherits") << "log4j.rootLogger=INFO, A\nlog4j.logger.primary=LOUD, B"
                                            << "primary" << debug << "";
    // The root line names an appender of an unknown class, one that is never defined, and A. The
    // first two must not keep A from being attached, nor may the malformed lines stop the parsing.
    QTest::newRow("unknown keys and bad lines skipped")
        << "log4j.foo=bar\nno separator here\n=\nlog4j.appender.A.Bogus=1\n"
           "log4j.appender.C=org.apache.log4j.NoSuchAppender\nlog4j.rootLogger=INFO, C, Missing, A"
        << "x" << info << "A";
}

void tst_Log4Qt::routing()
{
    QFETCH(QString, lines);
    QFETCH(QString, logger);
    QFETCH(int, levelValue);
    QFETCH(QString, expected);

    const Level level = static_cast<Level::Value>(levelValue);
    QTemporaryDir dir;
    configure(withAppenders(dir.path(), lines));
    Logger::logger(logger)->log(level, QStringLiteral("message"));
    PropertyConfigurator::resetConfiguration();

    // For WARN on primary this gives "WARN primary message" and a newline. The whole file is
    // compared, so a message delivered twice to one appender fails as well.
    const QByteArray line = QStringLiteral("%1 %2 message\n").arg(level.toString(), logger).toUtf8();
    QCOMPARE(readAll(dir.filePath(QStringLiteral("a.log"))), expected.contains('A') ? line : QByteArray());
    QCOMPARE(readAll(dir.filePath(QStringLiteral("b.log"))), expected.contains('B') ? line : QByteArray());
}

void tst_Log4Qt::unconfiguredWritesNothing()
{
    QTemporaryDir dir;
    CaptureStd capture(dir.path());
    for (const QString& name : {QStringLiteral("primary"), QStringLiteral("root"), QStringLiteral("a.b")}) {
        // Steps through each integer from ALL to OFF, so values between the named levels are tried
        // too.
        for (int level = Level::ALL_INT; level <= Level::OFF_INT; ++level)
            Logger::logger(name)->logWithLocation(static_cast<Level::Value>(level), "f.cpp", 1, "f()",
                                                  QStringLiteral("nothing"));
    }
    // Restoring before the checks flushes the captured text and lets Qt Test report a failure on
    // the real streams.
    capture.restore();
    QCOMPARE(capture.out(), QByteArray());
    QCOMPARE(capture.err(), QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // the two capture files only
}

void tst_Log4Qt::consoleTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("toStderr");

    QTest::newRow("default") << "" << false;
    QTest::newRow("System.out") << "log4j.appender.C.Target=System.out" << false;
    QTest::newRow("System.err") << "log4j.appender.C.Target=System.err" << true;
}

void tst_Log4Qt::consoleTarget()
{
    QFETCH(QString, target);
    QFETCH(bool, toStderr);

    QTemporaryDir dir;
    // The target line goes last and is empty in the default row, which must then behave like
    // System.out.
    configure(QStringLiteral("log4j.rootLogger=INFO, C\n"
                             "log4j.appender.C=org.apache.log4j.ConsoleAppender\n"
                             "log4j.appender.C.layout=org.apache.log4j.PatternLayout\n"
                             "log4j.appender.C.layout.ConversionPattern=%-5p %m%n\n") +
              target);
    CaptureStd capture(dir.path());
    Logger::logger(QStringLiteral("primary"))->info(QStringLiteral("to the console"));
    capture.restore();

    // %-5p pads INFO to five characters and the pattern adds a space of its own, hence two spaces.
    const QByteArray line("INFO  to the console\n");
    QCOMPARE(capture.out(), toStderr ? QByteArray() : line);
    QCOMPARE(capture.err(), toStderr ? line : QByteArray());
}

void tst_Log4Qt::threadName()
{
    QTemporaryDir dir;
    // The second ConversionPattern for A replaces the one from withAppenders(), leaving just the
    // thread name on the line.
    configure(withAppenders(dir.path(), QStringLiteral("log4j.rootLogger=INFO, A\n"
                                                       "log4j.appender.A.layout.ConversionPattern=%t%n")));
    QThread* named = QThread::create([] { Logger::rootLogger()->info(QString()); });
    // Set before start(), so the name is in place when the thread logs.
    named->setObjectName(QStringLiteral("ProtocolCommsThread"));
    named->start();
    named->wait();
    delete named;
    // A plain std::thread has no object name to print, so the layout is expected to fall back to a
    // number.
    std::thread([] { Logger::rootLogger()->info(QString()); }).join();
    PropertyConfigurator::resetConfiguration();

    const QList<QByteArray> lines = readAll(dir.filePath(QStringLiteral("a.log"))).split('\n');
    // Two messages, plus the empty piece that split() returns after the last newline.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QByteArray("ProtocolCommsThread"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+$")).match(QString::fromUtf8(lines.at(1))).hasMatch(),
             lines.at(1).constData());
}

void tst_Log4Qt::rollingFile_data()
{
    QTest::addColumn<QString>("maxFileSize");
    QTest::addColumn<int>("maxBackupIndex");

    // The three sizes are different spellings of 1024 bytes, so the fixed limits in rollingFile()
    // hold for each row.
    QTest::newRow("1KB, two backups") << "1KB" << 2;
    QTest::newRow("1024 bytes, one backup") << "1024" << 1;
    QTest::newRow("1kb, no backup") << "1kb" << 0;
}

void tst_Log4Qt::rollingFile()
{
    QFETCH(QString, maxFileSize);
    QFETCH(int, maxBackupIndex);

    QTemporaryDir dir;
    configure(QStringLiteral("log4j.rootLogger=INFO, R\n"
                             "log4j.appender.R=org.apache.log4j.RollingFileAppender\n"
                             "log4j.appender.R.File=%1/roll.log\n"
                             "log4j.appender.R.MaxFileSize=%2\n"
                             "log4j.appender.R.MaxBackupIndex=%3\n"
                             "log4j.appender.R.layout=org.apache.log4j.PatternLayout\n"
                             "log4j.appender.R.layout.ConversionPattern=%m%n\n")
                  .arg(dir.path(), maxFileSize)
                  .arg(maxBackupIndex));
    const int lineSize = 101; // 100 characters and the newline
    const int count = 60;
    // Each message starts with its number and is filled with dots to 100 characters, which lets
    // the checks below recover the number. Ten lines make 1010 bytes and eleven make 1111, so the
    // file passes 1024 with the eleventh line.
    for (int i = 0; i < count; ++i)
        Logger::rootLogger()->info(QString::number(i).leftJustified(lineSize - 1, QLatin1Char('.')));
    PropertyConfigurator::resetConfiguration();

    const QString log = dir.filePath(QStringLiteral("roll.log"));
    // One index past the limit must not exist, so the oldest backup is dropped rather than renamed
    // onwards.
    QVERIFY(!QFile::exists(log + QLatin1Char('.') + QString::number(maxBackupIndex + 1)));
    // Oldest first, every backup full, and together the newest lines without a gap.
    QList<QByteArray> lines;
    for (int index = maxBackupIndex; index >= 1; --index) {
        const QByteArray backup = readAll(log + QLatin1Char('.') + QString::number(index));
        // A file rolls once it has reached the limit, so a backup holds at least 1024 bytes but
        // overshoots by less than one line.
        QVERIFY2(backup.size() >= 1024 && backup.size() < 1024 + lineSize, qPrintable(QString::number(index)));
        lines += backup.split('\n');
        // Drops the empty piece after the final newline; left in, it would count as a line and
        // shift the numbering below.
        lines.removeLast();
    }
    const QByteArray current = readAll(log);
    QVERIFY(current.size() < 1024);
    lines += current.split('\n');
    lines.removeLast();
    // Without this check an empty list would skip the loop below and pass.
    QVERIFY(!lines.isEmpty());
    // The last line must be number 59 and the others must count up to it. With two backups there
    // are 11 + 11 + 5 = 27 lines, so the first is 60 - 27 = 33; with no backup only the five from
    // 55 on remain.
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).left(lines.at(i).indexOf('.')).toInt(), count - lines.size() + i);
}

// A size that overflows and a backup count that would rename for minutes at each
// roll-over fall back to 10 MB and one backup.
void tst_Log4Qt::absurdRollingLimits()
{
    QTemporaryDir dir;
    // The size is the largest signed 64-bit number, in KB. Wrapped to 64 bits the product would be
    // -1024, a limit that a file of any size exceeds.
    configure(QStringLiteral("log4j.rootLogger=INFO, R\n"
                             "log4j.appender.R=org.apache.log4j.RollingFileAppender\n"
                             "log4j.appender.R.File=%1/roll.log\n"
                             "log4j.appender.R.MaxFileSize=9223372036854775807KB\n"
                             "log4j.appender.R.MaxBackupIndex=2000000000\n"
                             "log4j.appender.R.layout=org.apache.log4j.PatternLayout\n"
                             "log4j.appender.R.layout.ConversionPattern=%m%n\n")
                  .arg(dir.path()));
    for (int i = 0; i < 60; ++i)
        Logger::rootLogger()->info(QString(100, QLatin1Char('x')));
    PropertyConfigurator::resetConfiguration();
    const QString log = dir.filePath(QStringLiteral("roll.log"));
    // The 6060 bytes are far below 10 MB, so they must all sit in one file with no backup beside
    // it.
    QCOMPARE(readAll(log).size(), 60 * 101);
    QVERIFY(!QFile::exists(log + QStringLiteral(".1")));
}

void tst_Log4Qt::unreadableFileKeepsConfiguration()
{
    QTemporaryDir dir;
    configure(withAppenders(dir.path(), QStringLiteral("log4j.rootLogger=INFO, A")));
    // The failed call must report false and leave appender A attached, which the message that
    // follows proves.
    QVERIFY(!PropertyConfigurator::configure(dir.filePath(QStringLiteral("missing.properties"))));
    Logger::logger(QStringLiteral("primary"))->info(QStringLiteral("still here"));
    PropertyConfigurator::resetConfiguration();
    QCOMPARE(readAll(dir.filePath(QStringLiteral("a.log"))), QByteArray("INFO primary still here\n"));
}

void tst_Log4Qt::rereadsOnChange_data()
{
    QTest::addColumn<bool>("fromOtherThread");

    QTest::newRow("main thread") << false;
    QTest::newRow("other thread") << true;
}

void tst_Log4Qt::rereadsOnChange()
{
    QFETCH(bool, fromOtherThread);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("log4qt.properties"));
    // Each step below writes a level different from the one in force, so a reread shows as a
    // change in isEnabledFor(). No appender is needed for that.
    auto config = [](const char* level) { return QStringLiteral("log4j.logger.primary=%1\n").arg(level); };
    writeFile(fileName, config("INFO"));
    // Fetched once, before the first configuration, and used to the end: a reread has to update
    // the existing logger object.
    Logger* primary = Logger::logger(QStringLiteral("primary"));

    bool configured = false;
    if (fromOtherThread) {
        // The thread has ended before the file changes, so the watch must not depend on the thread
        // that set it up. join() also makes the write to configured visible here.
        std::thread([&] { configured = PropertyConfigurator::configureAndWatch(fileName); }).join();
    } else {
        configured = PropertyConfigurator::configureAndWatch(fileName);
    }
    QVERIFY(configured);
    QVERIFY(!primary->isEnabledFor(Level::DEBUG_INT));
    QVERIFY(primary->isEnabledFor(Level::INFO_INT));

    // Written in place.
    writeFile(fileName, config("DEBUG"));
    // QTRY_VERIFY keeps processing events while it polls, so a change notice that arrives through
    // the event loop can be handled.
    QTRY_VERIFY(primary->isEnabledFor(Level::DEBUG_INT));

    // Replaced, as editors do, which ends the watch on the old file.
    QSaveFile replacement(fileName);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write(config("WARN").toUtf8());
    QVERIFY(replacement.commit());
    QTRY_VERIFY(!primary->isEnabledFor(Level::INFO_INT));
    QVERIFY(primary->isEnabledFor(Level::WARN_INT));

    // Still watched after the replacement.
    writeFile(fileName, config("ERROR"));
    QTRY_VERIFY(!primary->isEnabledFor(Level::WARN_INT));

    // A deleted file keeps the configuration; a new one is read.
    QVERIFY(QFile::remove(fileName));
    // The expected result is that nothing changes, which cannot be polled for, so a fixed wait
    // gives the watcher time to notice the deletion.
    QTest::qWait(300);
    QVERIFY(!primary->isEnabledFor(Level::WARN_INT));
    QVERIFY(primary->isEnabledFor(Level::ERROR_INT));
    writeFile(fileName, config("INFO"));
    QTRY_VERIFY(primary->isEnabledFor(Level::INFO_INT));
}

// Every message lands exactly once and whole while the configuration is swapped
// between two files underneath the writers.
void tst_Log4Qt::loggingWhileReconfiguring()
{
    QTemporaryDir dir;
    // Two calls give configurations that differ only in the file name. No Append key is set, and
    // the counts at the end come out only if reopening a file keeps its earlier lines.
    auto config = [&dir](const char* file) {
        return QStringLiteral("log4j.rootLogger=INFO, F\n"
                              "log4j.appender.F=org.apache.log4j.FileAppender\n"
                              "log4j.appender.F.File=%1/%2\n"
                              "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                              "log4j.appender.F.layout.ConversionPattern=%t %c %m%n\n")
            .arg(dir.path(), QLatin1String(file));
    };
    // Must be in force before the writers start, or their first messages would have no appender to
    // go to.
    configure(config("a.log"));

    const int threads = 4;
    const int messages = 2000;
    // Each writer counts this down as its last step, so reconfiguring goes on for as long as any
    // of them may still log.
    std::atomic<int> running{threads};
    std::vector<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers.push_back(QThread::create([t, &running] {
            Logger* logger = Logger::logger(t % 2 ? QStringLiteral("primary") : QStringLiteral("primary.child"));
            for (int i = 0; i < messages; ++i) {
                // Below the configured INFO level. If one got through during a swap, its text
                // would not match the number that the pattern below demands.
                logger->debug(QStringLiteral("filtered"));
                logger->info(QString::number(i));
                // Creates loggers under new names during the swaps, so the logger tree grows while
                // it is being reconfigured. That is 2000 / 100 = 20 extra messages of -1 per
                // thread.
                if (i % 100 == 0)
                    Logger::logger(QStringLiteral("new.%1.%2").arg(t).arg(i))->info(QString::number(-1));
            }
            --running;
        }));
        workers.back()->setObjectName(QStringLiteral("T%1").arg(t));
        workers.back()->start();
    }
    // Round 0 switches to b.log, since a.log is already in use, and later rounds alternate.
    for (int round = 0; running > 0; ++round)
        configure(config(round % 2 ? "a.log" : "b.log"));
    for (QThread* worker : workers) {
        QVERIFY(worker->wait(30000));
        delete worker;
    }
    PropertyConfigurator::resetConfiguration();

    QHash<QString, int> seen;
    // Anchored at both ends, so a torn line or two lines run together do not match.
    const QRegularExpression shape(QStringLiteral("^T(\\d) (primary|primary\\.child|new\\.\\d\\.\\d+) (-?\\d+)$"));
    for (const char* file : {"a.log", "b.log"}) {
        const QList<QByteArray> lines = readAll(dir.filePath(QLatin1String(file))).split('\n');
        // An empty last piece means the file ends with a newline, so its last line was written
        // whole.
        QVERIFY(lines.last().isEmpty());
        for (int i = 0; i < lines.size() - 1; ++i) {
            const QRegularExpressionMatch match = shape.match(QString::fromUtf8(lines.at(i)));
            QVERIFY2(match.hasMatch(), lines.at(i).constData());
            // Counts by thread and number across both files, for example "2:150", because a
            // message may land in either one.
            ++seen[match.captured(1) + ':' + match.captured(3)];
        }
    }
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < messages; ++i)
            QCOMPARE(seen.value(QStringLiteral("%1:%2").arg(t).arg(i)), 1);
        QCOMPARE(seen.value(QStringLiteral("%1:-1").arg(t)), messages / 100);
    }
}

// Supplies a main() with a QCoreApplication and no GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Log4Qt)
#include "tst_log4qt.moc"
