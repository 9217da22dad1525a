/*
 * Checks the application's own logging layer on top of Log4Qt: the log macros, logMessage() and
 * LoggerInstantiation. init() sends the logger "primary" to a file whose lines carry level, file,
 * line, function and message, and logged() reads that file back for comparison. The reads happen
 * while the appender is still attached, so a message has to be in the file by the time the log
 * call returns. startAndStopLines() drops that setup and lets LoggerInstantiation load a
 * properties file placed beside the executable.
 */
#include "Logger/Logger.h"
#include "Logger/LoggerInstantiation.h"

#include <log4qt/propertyconfigurator.h>

#include <QtTest>

#include <QSysInfo>

using Log4Qt::Properties;
using Log4Qt::PropertyConfigurator;

class tst_LogFacade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void location_data();
    void location();
    void callerLocation();
    void debugDisabledAtInfo();
    void startAndStopLines();

private:
    QByteArray logged();

    // One directory for the whole run, so the tests reuse the same primary.log; Append=false in
    // the configurations empties it each time.
    QTemporaryDir m_dir;
};

namespace {

const char* const signature = "void communication::PumpSession::CheckNextPort()";

} // namespace

// "primary" at DEBUG into primary.log with every field of the line.
void tst_LogFacade::init()
{
    // Only primary gets an appender and root is left out, so a line in the file shows that the
    // message went to primary or a child of it. The bars keep the fields apart, since a function
    // signature contains spaces.
    PropertyConfigurator::configure(Properties::load(
        QStringLiteral("log4j.logger.primary=DEBUG, F\n"
                       "log4j.appender.F=org.apache.log4j.FileAppender\n"
                       "log4j.appender.F.File=%1/primary.log\n"
                       "log4j.appender.F.Append=false\n"
                       "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                       "log4j.appender.F.layout.ConversionPattern=%p|%F|%L|%M|%m%n\n")
            .arg(m_dir.path())
            .toUtf8()));
}

void tst_LogFacade::cleanup()
{
    PropertyConfigurator::resetConfiguration();
}

QByteArray tst_LogFacade::logged()
{
    QFile file(m_dir.filePath(QStringLiteral("primary.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expected location is the last directory and the file name, joined by a forward slash
// whichever separators came in. A path with fewer parts stays as it is.
void tst_LogFacade::location_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("location");

    QTest::newRow("backslashes") << QByteArray("C:\\src\\Source\\QtApps\\Common\\Model\\PumpSession.cpp")
                                 << "Model/PumpSession.cpp";
    QTest::newRow("forward slashes") << QByteArray("/home/dev/Source/QtApps/Common/Model/PumpSession.cpp")
                                     << "Model/PumpSession.cpp";
    QTest::newRow("mixed") << QByteArray("C:/src/Common\\Model/PumpSession.cpp") << "Model/PumpSession.cpp";
    QTest::newRow("relative") << QByteArray("Model/PumpSession.cpp") << "Model/PumpSession.cpp";
    QTest::newRow("bare file name") << QByteArray("PumpSession.cpp") << "PumpSession.cpp";
}

void tst_LogFacade::location()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, location);

    // The location takes a bare character pointer; path lives until the end of the test, so the
    // pointer stays valid during the call.
    logMessage(QStringLiteral("probe"), Log4Qt::Level::INFO_INT, logger::SourceLocation{path.constData(), 42, signature});
    QCOMPARE(QString::fromUtf8(logged()), QStringLiteral("INFO|%1|42|%2|probe\n").arg(location, QLatin1String(signature)));
}

// The macros carry this file, the line and this function's full signature.
void tst_LogFacade::callerLocation()
{
    const QString where = QStringLiteral("logging/tst_logfacade.cpp");
    const QString function = QString::fromUtf8(Q_FUNC_INFO);
    // Makes sure that the compiler's signature names class and method, so the comparison below
    // means something.
    QVERIFY(function.contains(QLatin1String("tst_LogFacade::callerLocation()")));

    // The four macros must stay together on the very next line, and the braced call two lines
    // after them: the expected text uses line and line + 2. Adding or removing a line in between
    // breaks the test.
    const int line = __LINE__ + 1;
    logDebug(QStringLiteral("d")); logInfo(QStringLiteral("i")); logWarning(QStringLiteral("w")); logError(QStringLiteral("e"));
    const QStringList items = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    logInfo(QStringList{items.first(), items.last()}.join(QLatin1Char(','))); // braced commas need no parentheses

    QString expected;
    for (const char* level : {"DEBUG|%1|%2|%3|d", "INFO|%1|%2|%3|i", "WARN|%1|%2|%3|w", "ERROR|%1|%2|%3|e"})
        expected += QString::fromLatin1(level).arg(where).arg(line).arg(function) + QLatin1Char('\n');
    expected += QStringLiteral("INFO|%1|%2|%3|a,b\n").arg(where).arg(line + 2).arg(function);
    QCOMPARE(QString::fromUtf8(logged()), expected);
}

void tst_LogFacade::debugDisabledAtInfo()
{
    // Root supplies the appender at DEBUG while primary is set to INFO. The level of the logger
    // that is called decides, so the debug message is dropped although root would accept it.
    PropertyConfigurator::configure(Properties::load(
        QStringLiteral("log4j.rootLogger=DEBUG, F\n"
                       "log4j.logger.primary=INFO\n"
                       "log4j.appender.F=org.apache.log4j.FileAppender\n"
                       "log4j.appender.F.File=%1/primary.log\n"
                       "log4j.appender.F.Append=false\n"
                       "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                       "log4j.appender.F.layout.ConversionPattern=%p %m%n\n")
            .arg(m_dir.path())
            .toUtf8()));
    logDebug(QStringLiteral("hidden"));
    // Checked before the next message, so the empty file can only be the result of the debug call.
    QCOMPARE(logged(), QByteArray());
    logInfo(QStringLiteral("shown"));
    QCOMPARE(logged(), QByteArray("INFO shown\n"));
}

// A configuration file beside the executable is read, may use ${APPNAME}, and
// receives the start and stop lines.
void tst_LogFacade::startAndStopLines()
{
    // Removes what init() set up, so the lines checked below come from the file beside the
    // executable.
    PropertyConfigurator::resetConfiguration();
    const QString configuration = QCoreApplication::applicationDirPath() + QStringLiteral("/log4qt.properties");
    QFile file(configuration);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the executable's directory must be writable");
    file.write(QStringLiteral("log4j.logger.primary=INFO, F\n"
                              "log4j.appender.F=org.apache.log4j.FileAppender\n"
                              "log4j.appender.F.File=%1/${APPNAME}.log\n"
                              "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                              "log4j.appender.F.layout.ConversionPattern=%M|%m%n\n")
                   .arg(m_dir.path())
                   .toUtf8());
    // Closing writes the buffered text to disk, which has to happen before LoggerInstantiation
    // reads the file.
    file.close();

    {
        // The constructor must set APPNAME before the configuration is expanded, because the log
        // is looked for below as OrvaneTest.log.
        logger::LoggerInstantiation instantiation(QStringLiteral("OrvaneTest"));
        // Removed before the first check that could end the test early, so that later runs do not
        // find it.
        QFile::remove(configuration);
        QCOMPARE(qEnvironmentVariable("APPNAME"), QStringLiteral("OrvaneTest"));
        instantiation.onApplicationExit();
    }
    PropertyConfigurator::resetConfiguration();

    QFile log(m_dir.filePath(QStringLiteral("OrvaneTest.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The spelling of a signature depends on the compiler; this is the form that GCC and Clang
    // give.
    const QString startup = QStringLiteral("void logger::LoggerInstantiation::LogStartup()");
    // Exactly three lines: two from startup and one from onApplicationExit(). The object is
    // already destroyed here, so its destructor must not add another.
    QCOMPARE(QString::fromUtf8(log.readAll()),
             startup + QStringLiteral("|OrvaneTest starting...\n") + startup +
                 QStringLiteral("|OS: %1, Path: %2\n")
                     .arg(QSysInfo::prettyProductName(), QCoreApplication::applicationFilePath()) +
                 QStringLiteral("void logger::LoggerInstantiation::onApplicationExit()|OrvaneTest stopped.\n"));
}

QTEST_GUILESS_MAIN(tst_LogFacade)
#include "tst_logfacade.moc"
