/*
 * Checks the text that PatternLayout makes from a conversion pattern and a LoggingEvent. The
 * events are built by hand and passed straight to format(), so no logger, appender or file takes
 * part. fixedEvent() supplies the same values each time, which lets the table in format_data()
 * list complete expected strings; withoutLocation() clears the source fields of such an event to
 * test the fallback.
 */
#include <log4qt/patternlayout.h>

#include <QtTest>

using Log4Qt::Level;
using Log4Qt::LoggingEvent;
using Log4Qt::PatternLayout;

class tst_PatternLayout : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void withoutLocation();
};

namespace {

LoggingEvent fixedEvent()
{
    LoggingEvent event;
    event.level = Level::INFO_INT;
    event.loggerName = QStringLiteral("primary.comms.Session");
    event.message = QStringLiteral("hello world");
    event.threadName = QStringLiteral("ProtocolCommsThread");
    // Day, month, minute and second have one digit and the milliseconds two, so missing zero
    // padding shows up. The hour is past noon to tell the 12-hour clock from the 24-hour one.
    event.timeStamp = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    event.relativeMs = 1234;
    event.file = "Model/PumpSession.cpp";
    event.line = 42;
    event.function = "void communication::PumpSession::CheckNextPort()";
    return event;
}

} // namespace

void tst_PatternLayout::format_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("message") << "%m" << "hello world";
    QTest::newRow("level") << "%p" << "INFO";
    QTest::newRow("level left aligned") << "[%-5p]" << "[INFO ]";
    QTest::newRow("level right aligned") << "[%5p]" << "[ INFO]";
    QTest::newRow("logger") << "%c" << "primary.comms.Session";
    // The number in braces keeps that many dot-separated parts, counted from the end; asking for
    // more than there are gives the full name.
    QTest::newRow("logger last part") << "%c{1}" << "Session";
    QTest::newRow("logger last two parts") << "%c{2}" << "comms.Session";
    QTest::newRow("logger more parts than it has") << "%c{9}" << "primary.comms.Session";
    // The name has 21 characters, so a width of 25 adds four spaces: in front by default, behind
    // with a minus sign.
    QTest::newRow("min width") << "[%25c]" << "[    primary.comms.Session]";
    QTest::newRow("min width left") << "[%-25c]" << "[primary.comms.Session    ]";
    // The maximum cuts from the front, so the last five of the eleven characters remain.
    QTest::newRow("max width keeps the end") << "%.5m" << "world";
    // Cutting comes before padding: "hello world" becomes "world" and is then filled with three
    // spaces to eight.
    QTest::newRow("min and max width") << "[%-8.5m]" << "[world   ]";
    QTest::newRow("thread") << "%t" << "ProtocolCommsThread";
    QTest::newRow("date default") << "%d" << "2024-03-05 14:07:09,045";
    QTest::newRow("date ISO8601") << "%d{ISO8601}" << "2024-03-05 14:07:09,045";
    QTest::newRow("date ABSOLUTE") << "%d{ABSOLUTE}" << "14:07:09,045";
    QTest::newRow("date DATE") << "%d{DATE}" << "05 Mar 2024 14:07:09,045";
    // Prints the event's relativeMs, the same value as %r, and not its time stamp.
    QTest::newRow("date RELATIVE") << "%d{RELATIVE}" << "1234";
    // Milliseconds may be written the Java way as SSS or, in the next row, the Qt way as zzz.
    QTest::newRow("date java pattern") << "%d{yyyy-MM-dd HH:mm:ss.SSS}" << "2024-03-05 14:07:09.045";
    QTest::newRow("date qt pattern") << "%d{dd.MM.yy HH:mm:ss.zzz}" << "05.03.24 14:07:09.045";
    // Text in single quotes is copied without being read as date letters. With the a marker
    // present, h turns hour 14 into 2.
    QTest::newRow("date quoted text and names") << "%d{EEE d MMM 'at' h a}" << "Tue 5 Mar at 2 PM";
    QTest::newRow("relative") << "%r" << "1234";
    QTest::newRow("file and line") << "%F:%L" << "Model/PumpSession.cpp:42";
    QTest::newRow("function") << "%M" << "void communication::PumpSession::CheckNextPort()";
    // %l combines the function with file and line in parentheses; the first pair of parentheses
    // belongs to the signature itself.
    QTest::newRow("location")
        << "%l" << "void communication::PumpSession::CheckNextPort()(Model/PumpSession.cpp:42)";
    QTest::newRow("newline") << "%m%n" << "hello world\n";
    QTest::newRow("percent") << "100%% %m" << "100% hello world";
    QTest::newRow("contexts are empty") << "[%x%X]" << "[]";
    // An unknown letter is copied together with its percent sign and width, so a mistake in a
    // pattern stays visible in the output.
    QTest::newRow("unknown conversion is text") << "%q %-3z" << "%q %-3z";
    QTest::newRow("trailing percent") << "50%" << "50%";
    QTest::newRow("typical") << "%d{ABSOLUTE} [%t] %-5p %c{1} - %m%n"
                             << "14:07:09,045 [ProtocolCommsThread] INFO  Session - hello world\n";
}

void tst_PatternLayout::format()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QCOMPARE(PatternLayout(pattern).format(fixedEvent()), expected);
}

void tst_PatternLayout::withoutLocation()
{
    LoggingEvent event = fixedEvent();
    // An event without a source position has null pointers and line -1. Each missing part prints
    // as a question mark, and %l keeps its punctuation around them.
    event.file = nullptr;
    event.line = -1;
    event.function = nullptr;
    QCOMPARE(PatternLayout(QStringLiteral("%F|%L|%M|%l")).format(event), QStringLiteral("?|?|?|?(?:?)"));
}

QTEST_GUILESS_MAIN(tst_PatternLayout)
#include "tst_patternlayout.moc"
