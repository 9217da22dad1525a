// What a path the user named holds, told without waiting on it: only a regular file (or a link to
// one) opens for reading; a named pipe, a device or a link to one is no regular file.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "../firmware/NamedPipe.h"
#include "Model/Files/RegularFile.h"

using files::RegularFile;

Q_DECLARE_METATYPE(RegularFile::Status)

class tst_RegularFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QFile file(mDir.filePath(QStringLiteral("settings.json")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
        file.close();
        QVERIFY(QFile::link(file.fileName(), mDir.filePath(QStringLiteral("to file"))));
        QVERIFY(QFile::link(mPipe.path(), mDir.filePath(QStringLiteral("to pipe"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), mDir.filePath(QStringLiteral("to device"))));
        QVERIFY(QFile::link(mDir.filePath(QStringLiteral("gone")), mDir.filePath(QStringLiteral("dangling"))));
        QVERIFY(mPipe.ok());
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RegularFile::Status>("status");
        QTest::addColumn<bool>("special");
        QTest::newRow("regular file") << mDir.filePath(QStringLiteral("settings.json")) << RegularFile::Status::Opened
                                      << false;
        QTest::newRow("link to a regular file") << mDir.filePath(QStringLiteral("to file"))
                                                << RegularFile::Status::Opened << false;
        QTest::newRow("missing") << mDir.filePath(QStringLiteral("missing")) << RegularFile::Status::Unopenable
                                 << false;
        QTest::newRow("dangling link") << mDir.filePath(QStringLiteral("dangling")) << RegularFile::Status::Unopenable
                                       << false;
        QTest::newRow("folder") << mDir.path() << RegularFile::Status::Unopenable << false;
        QTest::newRow("named pipe") << mPipe.path() << RegularFile::Status::NotRegular << true;
        QTest::newRow("link to a named pipe") << mDir.filePath(QStringLiteral("to pipe"))
                                              << RegularFile::Status::NotRegular << true;
        QTest::newRow("device") << QStringLiteral("/dev/zero") << RegularFile::Status::NotRegular << true;
        QTest::newRow("link to a device") << mDir.filePath(QStringLiteral("to device"))
                                          << RegularFile::Status::NotRegular << true;
    }

    void kinds()
    {
        QFETCH(QString, path);
        QFETCH(RegularFile::Status, status);
        QFETCH(bool, special);
        QFile file;
        QCOMPARE(RegularFile::openForReading(file, path), status);
        QCOMPARE(file.isOpen(), status == RegularFile::Status::Opened);
        if (file.isOpen())
            QCOMPARE(file.readAll(), QByteArray("{}"));
        QCOMPARE(RegularFile::isSpecial(path), special);
        QVERIFY(!mPipe.released());
    }

    // The pipe's own check: a reader that waits in opening it is let go and told; one that opens
    // it without waiting, again and again, is not.
    void pipeTellsAReaderThatWaits()
    {
        firmwaretest::NamedPipe pipe(mDir.filePath(QStringLiteral("looked at")), 100);
        QVERIFY(pipe.ok());
        QElapsedTimer looking;
        looking.start();
        while (looking.elapsed() < 500) {
            QFile file;
            QCOMPARE(RegularFile::openForReading(file, pipe.path()), RegularFile::Status::NotRegular);
        }
        QVERIFY(!pipe.released());
        QFile waiting(pipe.path());
        QVERIFY(waiting.open(QIODevice::ReadOnly));
        // The pipe says so once its own open has returned, which may come after ours.
        QTRY_VERIFY(pipe.released());
    }

private:
    QTemporaryDir mDir;
    firmwaretest::NamedPipe mPipe{mDir.filePath(QStringLiteral("pipe"))};
};

QTEST_GUILESS_MAIN(tst_RegularFile)
#include "tst_regularfile.moc"
