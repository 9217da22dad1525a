/*
 * Checks a zip reader against archives that the tests generate themselves in a temporary
 * directory. A test describes entries, has them written to disk, opens the result and compares the
 * returned status together with the output argument, which is often filled with stale content
 * beforehand. The reader's open and list return true on failure, so a success reads as
 * QVERIFY(!reader.open(path)), while readFile reports a status value. The directory is shared by
 * the whole run, and data-driven tests write to the same file name again for each row.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "BundleWriter.h"
#include "NamedPipe.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"

using bundlegen::ZipEntry;
using common::ArchiveReadStatus;

// The data tables carry these types in columns, and addColumn and QFETCH need a metatype for that.
// QList<ZipEntry> in the list test is covered once its element type is declared.
Q_DECLARE_METATYPE(common::ArchiveReadStatus)
Q_DECLARE_METATYPE(bundlegen::ZipEntry)

namespace {

ZipEntry entry(const QByteArray& name, const QByteArray& data, bool deflate = true)
{
    ZipEntry e;
    e.name = name;
    e.data = data;
    e.deflate = deflate;
    return e;
}

} // namespace

class tst_MiniZipReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

    // Unlike the reader, writeZip returns true on success. A failure here ends the whole run
    // through qFatal, because no check on the reader means anything without its archive. An
    // existing archive name is reused from row to row, so a reader must open the path after this
    // call.
    QString writeArchive(const QString& fileName, const QList<ZipEntry>& entries)
    {
        const QString path = mDir.filePath(fileName);
        QString error;
        if (!bundlegen::writeZip(path, entries, &error)) {
            qFatal("%s", qPrintable(error));
        }
        return path;
    }

private slots:
    void readFile_data()
    {
        QTest::addColumn<ZipEntry>("stored");
        QTest::addColumn<QByteArray>("otherName"); // a second entry, if not empty
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<ArchiveReadStatus>("status");

        const QByteArray bytes = bundlegen::imageBytes(QStringLiteral("reader"), 0, 4000);
        // The payload stays at 4000 bytes while the header fields are made to disagree with it.
        // Rows that only break the CRC pass -1, which is no possible length; the size rows pass
        // 3999 or 4001.
        const auto damaged = [&bytes](bool deflate, bool badCrc, qint64 declared) {
            ZipEntry e = entry("fw.bin", bytes, deflate);
            e.badCrc = badCrc;
            e.declaredSize = declared;
            return e;
        };
        ZipEntry encrypted = entry("fw.bin", bytes);
        encrypted.password = "secret";

        const auto ok = ArchiveReadStatus::Ok;
        const auto unreadable = ArchiveReadStatus::Unreadable;
        const QString fw = QStringLiteral("fw.bin");
        QTest::newRow("deflated") << entry("fw.bin", bytes) << QByteArray() << fw << qint64(4000) << ok;
        QTest::newRow("stored") << entry("fw.bin", bytes, false) << QByteArray() << fw << qint64(4000) << ok;
        // A limit of 0 still admits an entry of 0 bytes, so the limit is inclusive and an empty
        // result counts as a success.
        QTest::newRow("empty entry") << entry("fw.bin", {}) << QByteArray() << fw << qint64(0) << ok;
        QTest::newRow("other case") << entry("Fw.BIN", bytes) << QByteArray() << fw << qint64(4000) << ok;
        // The second entry has the same base name at the root. Matching only the last path
        // component would confuse the two, so the whole path has to match, with case ignored in
        // folder and file name alike.
        QTest::newRow("in a folder") << entry("dir/fw.bin", bytes) << QByteArray("fw.bin") << QStringLiteral("DIR/FW.bin")
                                     << qint64(4000) << ok;
        // The lookup is a proper prefix of an existing name, so a comparison that stops at the
        // shorter length would wrongly find it.
        QTest::newRow("missing") << entry("fw.bin", bytes) << QByteArray() << QStringLiteral("fw.bi") << qint64(4000)
                                 << ArchiveReadStatus::NotFound;
        QTest::newRow("empty name") << entry("fw.bin", bytes) << QByteArray() << QString() << qint64(4000)
                                    << ArchiveReadStatus::NotFound;
        // 4000 bytes against a limit of 3999 must be refused outright, not cut down to fit.
        QTest::newRow("one byte over the limit")
            << entry("fw.bin", bytes) << QByteArray() << fw << qint64(3999) << ArchiveReadStatus::TooLarge;
        QTest::newRow("bad CRC, deflated") << damaged(true, true, -1) << QByteArray() << fw << qint64(4000) << unreadable;
        QTest::newRow("bad CRC, stored") << damaged(false, true, -1) << QByteArray() << fw << qint64(4000) << unreadable;
        // In the size rows the limit of 5000 lies above both the real and the declared length.
        // TooLarge is therefore ruled out, and the mismatch alone has to produce Unreadable.
        QTest::newRow("shorter than its header, deflated")
            << damaged(true, false, 4001) << QByteArray() << fw << qint64(5000) << unreadable;
        QTest::newRow("shorter than its header, stored")
            << damaged(false, false, 4001) << QByteArray() << fw << qint64(5000) << unreadable;
        QTest::newRow("longer than its header, deflated")
            << damaged(true, false, 3999) << QByteArray() << fw << qint64(5000) << unreadable;
        QTest::newRow("longer than its header, stored")
            << damaged(false, false, 3999) << QByteArray() << fw << qint64(5000) << unreadable;
        // A stored entry with a tail beyond a header that is consistent with the bytes before it.
        ZipEntry tail = damaged(false, false, 3999);
        // The CRC covers just the first 3999 of 4000 bytes, so reading the declared length and
        // checking its CRC finds nothing wrong. Only noticing the extra byte leads to Unreadable.
        tail.crc = bundlegen::crcOf(bytes.left(3999));
        QTest::newRow("longer than its header, stored, CRC of the header's length")
            << tail << QByteArray() << fw << qint64(5000) << unreadable;
        QTest::newRow("encrypted") << encrypted << QByteArray() << fw << qint64(4000) << unreadable;
        // Names match without regard to case, so both entries answer to the lookup. The exact
        // spelling of the first does not win: the ambiguity itself is reported as Unreadable.
        QTest::newRow("two entries differ only in case")
            << entry("fw.bin", bytes) << QByteArray("FW.bin") << fw << qint64(4000) << unreadable;
    }

    void readFile()
    {
        QFETCH(ZipEntry, stored);
        QFETCH(QByteArray, otherName);
        QFETCH(QString, lookup);
        QFETCH(qint64, limit);
        QFETCH(ArchiveReadStatus, status);

        // An unrelated entry comes first, so the lookup has to move past it. It also serves as the
        // intact entry that is read after the tested one.
        QList<ZipEntry> entries{entry("first.txt", "before"), stored};
        if (!otherName.isEmpty()) {
            entries.append(entry(otherName, "another entry"));
        }
        const QString path = writeArchive(QStringLiteral("read.zip"), entries);

        common::MiniZipReader reader;
        // Opening succeeds even for rows with a damaged or encrypted entry; those problems show up
        // only when the entry is read.
        QVERIFY(!reader.open(path));
        // Prefilled so that a failing read is seen to clear the output rather than leave old bytes
        // behind.
        QByteArray data("stale");
        QCOMPARE(reader.readFile(lookup, limit, data), status);
        QCOMPARE(data, status == ArchiveReadStatus::Ok ? stored.data : QByteArray());
        // A failed read leaves the archive usable.
        QCOMPARE(reader.readFile(QStringLiteral("FIRST.TXT"), 100, data), ArchiveReadStatus::Ok);
        QCOMPARE(data, QByteArray("before"));
    }

    void list_data()
    {
        QTest::addColumn<QList<ZipEntry>>("entries");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QStringList>("names");

        // The bare folder entry is left out of the expected names, the others keep their archive
        // order, and the UTF-8 bytes of the last name come back as the matching QString.
        QTest::newRow("files and folders")
            << QList<ZipEntry>{entry("bundle.json", "{}"), entry("images/", {}), entry("images/a.bin", "a"),
                               entry(u8"images/\u00e9t\u00e9.bin", "b")}
            << false << QStringList{"bundle.json", "images/a.bin", QStringLiteral(u"images/\u00e9t\u00e9.bin")};
        QTest::newRow("no entries") << QList<ZipEntry>{} << true << QStringList{};
    }

    void list()
    {
        QFETCH(QList<ZipEntry>, entries);
        QFETCH(bool, failed);
        QFETCH(QStringList, names);

        common::MiniZipReader reader;
        // The zip library already refuses to open an archive without entries.
        QCOMPARE(reader.open(writeArchive(QStringLiteral("list.zip"), entries)), entries.isEmpty());
        // The old element must vanish in both rows, whether list succeeds or fails.
        QStringList listed{"stale"};
        QCOMPARE(reader.list(listed), failed);
        QCOMPARE(listed, names);
    }

    void openFailsAndClosedReaderFindsNothing()
    {
        QFile notZip(mDir.filePath(QStringLiteral("not-a-zip.bundle")));
        QVERIFY(notZip.open(QIODevice::WriteOnly));
        notZip.write(QByteArray(4096, 'x'));
        notZip.close();

        common::MiniZipReader reader;
        // One reader goes through all three failures: an empty path, an absent file and 4096 bytes
        // that hold no zip structure. What follows then checks that it is left closed, where a
        // read gives NotFound and list fails.
        for (const QString& path : {QString(), mDir.filePath(QStringLiteral("absent.bundle")), notZip.fileName()}) {
            QVERIFY2(reader.open(path), qPrintable(path));
        }
        QByteArray data;
        QCOMPARE(reader.readFile(QStringLiteral("bundle.json"), 100, data), ArchiveReadStatus::NotFound);
        QStringList names;
        QVERIFY(reader.list(names));

        QVERIFY(!reader.open(writeArchive(QStringLiteral("closing.zip"), {entry("a.bin", "a")})));
        // The archive does contain a.bin, so NotFound below can only come from the close.
        reader.close();
        QCOMPARE(reader.readFile(QStringLiteral("a.bin"), 100, data), ArchiveReadStatus::NotFound);
    }

    void openReplacesTheOpenArchive()
    {
        const QString first = writeArchive(QStringLiteral("first.zip"), {entry("a.bin", "first")});
        // Spaces and non-ASCII letters in the path reach the file system unchanged.
        QVERIFY(QDir(mDir.path()).mkpath(QStringLiteral(u"My Bundles/d\u00e9j\u00e0")));
        const QString second = writeArchive(QStringLiteral(u"My Bundles/d\u00e9j\u00e0/second one.bundle"),
                                            {entry("b.bin", "second")});

        common::MiniZipReader reader;
        QVERIFY(!reader.open(first));
        // There is no close in between: the second open must drop the first archive by itself,
        // after which a.bin is gone and b.bin is found.
        QVERIFY(!reader.open(second));
        QByteArray data;
        QCOMPARE(reader.readFile(QStringLiteral("a.bin"), 100, data), ArchiveReadStatus::NotFound);
        QCOMPARE(reader.readFile(QStringLiteral("b.bin"), 100, data), ArchiveReadStatus::Ok);
        QCOMPARE(data, QByteArray("second"));
    }

    // A directory of hundreds of thousands of entries once held the reader for a minute:
    // one more than the cap and the archive does not open; at the cap it reads as any other.
    void entryCap()
    {
        QList<ZipEntry> entries;
        // Each entry holds its own index as text, so entry 7 is "7.bin" with content "7". That
        // lets the final read prove it reached the right entry.
        for (quint64 i = 0; i < common::MiniZipReader::kMaxEntries; ++i)
            entries.append(entry(QByteArray::number(i) + ".bin", QByteArray::number(i), false));
        const QString atCap = writeArchive(QStringLiteral("at-cap.zip"), entries);
        entries.append(entry("one-more.bin", "x", false));
        const QString overCap = writeArchive(QStringLiteral("over-cap.zip"), entries);

        common::MiniZipReader reader;
        QVERIFY(reader.open(overCap));
        QStringList names;
        QVERIFY(reader.list(names));
        QVERIFY(names.isEmpty());

        QVERIFY(!reader.open(atCap));
        QVERIFY(!reader.list(names));
        QCOMPARE(quint64(names.size()), common::MiniZipReader::kMaxEntries);
        QByteArray data;
        // Indexes start at 0, so the last one is the cap minus one. Looking it up in upper case
        // makes the case-insensitive search cover the directory to its very end.
        const QByteArray last = QByteArray::number(common::MiniZipReader::kMaxEntries - 1);
        QCOMPARE(reader.readFile(QString::fromLatin1(last + ".BIN"), 100, data), ArchiveReadStatus::Ok);
        QCOMPARE(data, last);
        // This entry exists only in the refused archive, so finding it would mean something of
        // that archive had survived.
        QCOMPARE(reader.readFile(QStringLiteral("one-more.bin"), 100, data), ArchiveReadStatus::NotFound);
    }

    // Only a regular file opens, and nothing else is waited on: a named pipe once held the
    // reader (and the window waiting for it) until something wrote to it.
    void onlyARegularFileOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
        QTest::newRow("device") << QStringLiteral("/dev/null");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("missing") << QStringLiteral("missing");
    }

    void onlyARegularFileOpens()
    {
        QFETCH(QString, kind);
        firmwaretest::NamedPipe pipe(mDir.filePath(QStringLiteral("pipe.bundle")));
        QVERIFY(pipe.ok());
        // A kind that matches none of the keywords is taken as the path itself, which is how the
        // device row works.
        const QString path = kind == QLatin1String("pipe")     ? pipe.path()
            : kind == QLatin1String("folder")                  ? mDir.path()
            : kind == QLatin1String("missing")                 ? mDir.filePath(QStringLiteral("missing.bundle"))
                                                               : kind;
        common::MiniZipReader reader;
        // Open before, so that a refusal is seen to close it.
        QVERIFY(!reader.open(writeArchive(QStringLiteral("before.zip"), {entry("a.bin", "a")})));
        // An open that waited on the pipe would hang here instead of returning a failure.
        QVERIFY(reader.open(path));
        QVERIFY(!pipe.released());
        QStringList names;
        QVERIFY(reader.list(names));
        QVERIFY(names.isEmpty());
    }

    void castsToItsInterface()
    {
        common::MiniZipReader reader;
        QObject* object = &reader;
        // The cast goes through the meta-object system and yields null unless the class declares
        // the interface there. Comparing with static_cast also checks the address, which can
        // differ from that of the QObject base.
        QCOMPARE(qobject_cast<common::ArchiveReaderInterface*>(object),
                 static_cast<common::ArchiveReaderInterface*>(&reader));
        QVERIFY(object->inherits("common::MiniZipReader"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_MiniZipReader)
#include "tst_minizipreader.moc"
