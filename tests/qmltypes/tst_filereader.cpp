/*
 * Tests FileReader, which loads the text behind its source when setSource is given a new value and
 * announces it with fileContentChanged. The cases cover resources and real files, a repeated or
 * empty source, sources that cannot be read, and variants chosen by locale. Locale and temporary
 * directory are shared by all tests, so initTestCase has to run first.
 */
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "FileReader.h"

namespace {

QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // qFatal ends the whole run, so no test goes on with a missing or stale file. On success the
    // file is closed on return, before the caller reads it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(content);
    return path;
}

} // namespace

class TstFileReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The file selector takes the locale once, at its first use in the process.
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        // A failure in initTestCase keeps QtTest from running the other tests, which would
        // otherwise write to an invalid path.
        QVERIFY(m_dir.isValid());
    }

    void readsTheLicenceAsUtf8()
    {
        FileReader reader;
        QSignalSpy spy(&reader, &FileReader::fileContentChanged);
        reader.setSource(QStringLiteral(":license/licence.html"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(reader.source(), QStringLiteral(":license/licence.html"));
        QCOMPARE(reader.fileContent(), QStringLiteral("<p>Licence \u00a9 Orvane \u2014 caf\u00e9</p>\n"));
    }

    void sameSourceReadsNothing()
    {
        const QString path = writeFile(m_dir.filePath(QStringLiteral("text.txt")), "first");
        FileReader reader;
        QSignalSpy spy(&reader, &FileReader::fileContentChanged);
        reader.setSource(path);
        // Changing the file between the two calls is what proves the point: a second read would
        // show up as "second".
        writeFile(path, "second");
        reader.setSource(path);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(reader.fileContent(), QStringLiteral("first"));
    }

    void emptySourceWhileEmptyDoesNothing()
    {
        FileReader reader;
        QSignalSpy spy(&reader, &FileReader::fileContentChanged);
        reader.setSource(QString());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(reader.fileContent(), QString());
    }

    void unreadableSourceGivesTheFallback_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing resource") << ":/data/missing.txt";
        QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing.txt"));
        QTest::newRow("directory") << m_dir.path();
    }

    void unreadableSourceGivesTheFallback()
    {
        QFETCH(QString, source);
        FileReader reader;
        // Loads real text first, so that the fallback has something to replace. The spy comes
        // afterwards and counts only the failing change.
        reader.setSource(QStringLiteral(":license/licence.html"));
        QSignalSpy spy(&reader, &FileReader::fileContentChanged);

        // Two messages are expected, and QtTest fails the test if either is missing: this one has
        // further text after the path, the next ends with it. The path is escaped because its dots
        // would match any character.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Cannot read file ") +
                                                            QRegularExpression::escape(source) + QStringLiteral(" \\S")));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Cannot read file ") + source));
        reader.setSource(source);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(reader.fileContent(), source + QStringLiteral(" not found. Unable to return file content."));
    }

    void fileSelectorPicksTheLocaleVariant_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("content");
        QTest::newRow("variant for the locale") << ":/data/selected/notes.txt" << "en_GB notes\n";
        QTest::newRow("variant for another locale only") << ":/data/selected/other.txt" << "base other\n";
    }

    void fileSelectorPicksTheLocaleVariant()
    {
        QFETCH(QString, source);
        QFETCH(QString, content);
        FileReader reader;
        reader.setSource(source);
        QCOMPARE(reader.fileContent(), content);
        // The variant affects the content only; source keeps the path it was given.
        QCOMPARE(reader.source(), source);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TstFileReader)
#include "tst_filereader.moc"
