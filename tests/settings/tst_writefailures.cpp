// A settings save and a log export that do not reach the disk whole (a full file system, a file
// size limit, a failing sync) or cannot open their file (a read-only file system) leave the user's
// file byte for byte as it was and nothing beside it, and say why in the user's language: never
// "Success", never a bare "Could not open file". A new name is written only in the folder the user
// chose, also when the folder is swapped right after the file opened. Each is checked in the words
// the screens show, in the language of ORVANE_TEST_LOCALE (one process per language: the result
// texts are translated once). The file systems are mounted in a private user and mount namespace
// (CMake runs the test under `unshare -rm`), where mounting is never refused: they go with it.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "../values/ValuesTestSupport.h"
#include "FileCallSeams.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/PumpSettingsController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/Files/AgreedFile.h"
#include "Model/Files/FileSizeSignal.h"
#include "Model/PumpValues/Logger/PumpLog.h"
#include "Model/PumpValues/PumpDetailsGetAll.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

namespace {

// What the screens say, in each language of this test.
struct Words {
    const char* locale;
    const char* success;
    const char* notSaved; // %1: the system's reason
    const char* exportFailed;
    const char* saveChanged;
    const char* exportChanged;
    const char* notOpened; // %1: the reason
    // The system's reasons.
    const char* noSpace;
    const char* tooLarge;
    const char* ioError;
    const char* readOnly;
};

const Words kWords[] = {
    {"en_GB", "Success", "Not saved: %1", "Export failed: %1", "Not saved: the file changed after it was chosen",
     "Export failed: the file changed after it was chosen", "Could not open file: %1", "No space left on device",
     "File too large", "Input/output error", "Read-only file system"},
    {"de_DE", "Erfolgreich", "Nicht gespeichert: %1", "Export fehlgeschlagen: %1",
     "Nicht gespeichert: Die Datei hat sich nach der Auswahl geändert",
     "Export fehlgeschlagen: die Datei hat sich nach der Auswahl geändert", "Datei konnte nicht geöffnet werden: %1",
     "Auf dem Gerät ist kein Speicherplatz mehr verfügbar", "Die Datei ist zu groß", "Eingabe-/Ausgabefehler",
     "Das Dateisystem ist nur lesbar"},
};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("-");
}

bool WriteAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// This process's file size limit lowered while it lives (root too). The signal a write past it
// raises is left as the application's start-up set it (see initTestCase).
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes)
    {
        mOk = ::getrlimit(RLIMIT_FSIZE, &mBefore) == 0;
        struct rlimit small = mBefore;
        small.rlim_cur = bytes;
        mOk = mOk && ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~SizeLimit() { ::setrlimit(RLIMIT_FSIZE, &mBefore); }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;
    bool ok() const { return mOk; }

private:
    struct rlimit mBefore = {};
    bool mOk = false;
};

// A file system of four pages on a folder of its own, unmounted at the end; `refusal` says why it
// could not be mounted (in this test's own mount namespace nothing refuses it).
class SmallFileSystem {
public:
    SmallFileSystem()
    {
        if (!mDir.isValid()) {
            refusal = QStringLiteral("no temporary folder");
            return;
        }
        if (::mount("tmpfs", where().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") != 0) {
            refusal = QStringLiteral("mounting a tmpfs is not permitted here: ") + qt_error_string(errno);
            return;
        }
        mMounted = true;
    }
    ~SmallFileSystem()
    {
        if (mMounted)
            ::umount2(where().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString path() const { return mDir.path(); }
    // Mounted again read-only: nothing opens for writing.
    bool readOnly() const
    {
        return ::mount("tmpfs", where().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       "size=16k,mode=0700")
            == 0;
    }
    // Takes every byte left, in a file of its own.
    bool fill() const
    {
        const QByteArray name = QFile::encodeName(mDir.filePath(QStringLiteral("filler")));
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return false;
        const char block[512] = {};
        while (::write(descriptor, block, sizeof block) > 0) {
        }
        bool full = errno == ENOSPC;
        while (full && ::write(descriptor, block, 1) > 0) {
        }
        full = full && errno == ENOSPC;
        ::close(descriptor);
        return full;
    }

    QString refusal;

private:
    QByteArray where() const { return QFile::encodeName(mDir.path()); }
    QTemporaryDir mDir;
    bool mMounted = false;
};

// The settings save over a real link to a simulated pump, as the screens start it.
struct Settings {
    Settings()
        : link(&requestLog)
    {
        pump.runInOwnThread();
        QString error;
        opened = pump.open({}, &error);
        pump.device().setProfile(sim::PumpProfile::analoguePump());
        opened = opened && link.open(pump.portName());
        values = std::make_unique<communication::PumpValues>(&link);
        controller = std::make_unique<communication::PumpSettingsController>(values.get(), nullptr);
    }
    ~Settings()
    {
        controller.reset();
        values.reset();
        link.close();
    }

    sim::SimulatedPump pump;
    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms link;
    std::unique_ptr<communication::PumpValues> values;
    std::unique_ptr<communication::PumpSettingsController> controller;
    bool opened = false;
};

// The log model holding a whole read of pump S1's log, some 700 bytes exported.
struct Log {
    Log()
        : values(&link)
        , model(&values)
    {
        communication::objects::PumpDetails details;
        std::memcpy(details.serialNumber, "S1", 2);
        details.serialNumberLength = 2;
        emit values.pumpDetailsGetAll()->getAllResponse(details);
        emit values.pumpLog()->readStarted();
        emit values.pumpLog()->readFinished(communication::LogReadOutcome::Complete);
        QStringList rows;
        for (int i = 1; i <= 20; ++i)
            rows << QStringLiteral("%1000:an entry of the pump's own log").arg(i);
        emit values.pumpLog()->logUpdated(rows);
    }

    values::FakeLink link;
    communication::PumpValues values;
    models::log::PumpLogModel model;
};

using Meanwhile = std::function<void()>;

// The folder "chosen" in `top` put aside, as "aside", and in its place a link to "other" (`change`
// "link") or a new folder.
bool SwapChosenFolder(const QDir& top, const QString& change)
{
    QDir dir(top);
    return dir.rename(QStringLiteral("chosen"), QStringLiteral("aside"))
        && (change == QLatin1String("link")
                ? QFile::link(top.filePath(QStringLiteral("other")), top.filePath(QStringLiteral("chosen")))
                : dir.mkdir(QStringLiteral("chosen")));
}

} // namespace

class TestWriteFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void newNameOnlyInTheChosenFolder_data();
    void newNameOnlyInTheChosenFolder();
    void unopenedFileSaysWhy_data();
    void unopenedFileSaysWhy();
    void appendedOnlyInTheChosenFolder_data();
    void appendedOnlyInTheChosenFolder();

private:
    // Saves or exports to `path` (`agreed` taken when the user answered; none: the name as it is
    // at the start), `meanwhile` run once it started (a save while it reads the pump), under
    // `limit` bytes of file size when not 0. The words the screens show then; `ok` whether it
    // said it succeeded.
    QString run(bool save, const QString& path, const QVariant& agreed, const Meanwhile& meanwhile, rlim_t limit,
                bool* ok);

    const Words* mWords = nullptr;
    std::vector<std::unique_ptr<QTranslator>> mTranslators;
};

void TestWriteFailures::initTestCase()
{
    // As the application starts: from the signal's default, its own start-up decides.
    std::signal(SIGXFSZ, SIG_DFL);
    files::FileSizeSignal::ignore();
    communication::registerMetaTypes();
    const QString locale = qEnvironmentVariable("ORVANE_TEST_LOCALE", QStringLiteral("en_GB"));
    for (const Words& words : kWords) {
        if (locale == QLatin1String(words.locale))
            mWords = &words;
    }
    QVERIFY2(mWords != nullptr, "ORVANE_TEST_LOCALE names no language of this test");
    // The application's translators of the back end's texts and the screens'.
    for (const char* base : {"Model", "Controller", "appOVUI"}) {
        auto translator = std::make_unique<QTranslator>();
        QVERIFY2(translator->load(QLocale(locale), QLatin1String(base), QStringLiteral("_"),
                                  QStringLiteral(":/i18n/translations")),
                 base);
        QCoreApplication::installTranslator(translator.get());
        mTranslators.push_back(std::move(translator));
    }
}

QString TestWriteFailures::run(bool save, const QString& path, const QVariant& agreed, const Meanwhile& meanwhile,
                               rlim_t limit, bool* ok)
{
    *ok = false;
    const QUrl url = QUrl::fromLocalFile(path);
    std::optional<SizeLimit> limited;
    if (save) {
        Settings settings;
        if (!settings.opened)
            return QStringLiteral("no simulated pump");
        QSignalSpy results(settings.controller.get(), &communication::PumpSettingsController::configSaveResultReceived);
        if (limit != 0)
            limited.emplace(limit);
        settings.controller->save(url, agreed);
        if (meanwhile)
            meanwhile();
        // A refusal comes at once, within save().
        if ((results.isEmpty() && !results.wait(testtime::tryLimit(5000))) || (limited && !limited->ok()))
            return QStringLiteral("no result");
        limited.reset();
        *ok = settings.controller->configSaveSuccess();
        return settings.controller->configSaveResult();
    }
    Log log;
    QSignalSpy failures(&log.model, &models::log::PumpLogModel::exportFailed);
    if (meanwhile)
        meanwhile();
    if (limit != 0)
        limited.emplace(limit);
    const bool exported = log.model.exportTo(url, QStringLiteral("S1"), QStringLiteral("F1"), QStringLiteral("A1"),
                                             agreed);
    if (limited && !limited->ok())
        return QStringLiteral("no limit");
    limited.reset();
    if (exported != failures.isEmpty() || failures.size() > 1)
        return QStringLiteral("exportTo and exportFailed disagree");
    *ok = exported;
    // As the log tab shows it.
    return exported ? QString()
                    : QCoreApplication::translate("MaintenanceTab", "Export failed: %1")
                          .arg(failures.first().first().toString());
}

void TestWriteFailures::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("failure");
    for (const char* failure : {"file size limit", "full file system", "failing sync"}) {
        for (const bool save : {true, false}) {
            for (const bool existing : {true, false}) {
                QTest::addRow("%s, %s, %s", failure, save ? "save" : "export", existing ? "over a file" : "new name")
                    << save << existing << QString::fromLatin1(failure);
            }
        }
    }
}

void TestWriteFailures::failedWriteKeepsTheFile()
{
    QFETCH(bool, save);
    QFETCH(bool, existing);
    QFETCH(QString, failure);
    const bool fullDisk = failure == QLatin1String("full file system");
    const bool failingSync = failure == QLatin1String("failing sync");
    QTemporaryDir plain;
    QVERIFY(plain.isValid());
    std::optional<SmallFileSystem> small;
    QString folder = plain.path();
    if (fullDisk) {
        small.emplace();
        QVERIFY2(small->refusal.isEmpty(), qPrintable(small->refusal));
        folder = small->path();
    }
    const QString path = folder + (save ? QStringLiteral("/settings.json") : QStringLiteral("/export.log"));
    const QByteArray old("{\"kept\": true}\n");
    if (existing)
        QVERIFY(WriteAll(path, old));
    if (small)
        QVERIFY(small->fill());
    const QStringList before = Entries(folder);

    bool ok = true;
    if (failingSync)
        seams::failSync(EIO);
    const QString words = run(save, path, QVariant(), {}, fullDisk || failingSync ? 0 : 256, &ok);
    seams::failSync(0);
    const char* reason = fullDisk ? mWords->noSpace : failingSync ? mWords->ioError : mWords->tooLarge;
    QCOMPARE(words, Utf8(save ? mWords->notSaved : mWords->exportFailed).arg(Utf8(reason)));
    QVERIFY(!ok);
    QCOMPARE(ReadAll(path), existing ? old : QByteArray("-"));
    QCOMPARE(Entries(folder), before);
}

void TestWriteFailures::unopenedFileSaysWhy_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("existing");
    for (const bool save : {true, false}) {
        for (const bool existing : {true, false}) {
            QTest::addRow("%s, %s", save ? "save" : "export", existing ? "over a file" : "new name")
                << save << existing;
        }
    }
}

// On a read-only file system: the save says why as the export does.
void TestWriteFailures::unopenedFileSaysWhy()
{
    QFETCH(bool, save);
    QFETCH(bool, existing);
    SmallFileSystem small;
    QVERIFY2(small.refusal.isEmpty(), qPrintable(small.refusal));
    const QString path = small.path() + (save ? QStringLiteral("/settings.json") : QStringLiteral("/export.log"));
    const QByteArray old("{\"kept\": true}\n");
    if (existing)
        QVERIFY(WriteAll(path, old));
    QVERIFY(small.readOnly());
    const QStringList before = Entries(small.path());

    bool ok = true;
    const QString words = run(save, path, QVariant(), {}, 0, &ok);
    QCOMPARE(words, Utf8(save ? mWords->notOpened : mWords->exportFailed).arg(Utf8(mWords->readOnly)));
    QVERIFY(!ok);
    QCOMPARE(ReadAll(path), existing ? old : QByteArray("-"));
    QCOMPARE(Entries(small.path()), before);
}

void TestWriteFailures::newNameOnlyInTheChosenFolder_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("change");
    for (const bool save : {true, false}) {
        const char* what = save ? "save" : "export";
        QTest::addRow("%s, folder as it was", what) << save << "";
        QTest::addRow("%s, folder now a link to another", what) << save << "link";
        QTest::addRow("%s, folder now another folder", what) << save << "folder";
    }
}

// The folder swapped after the user chose a new name in it: for a save, while it reads the pump.
void TestWriteFailures::newNameOnlyInTheChosenFolder()
{
    QFETCH(bool, save);
    QFETCH(QString, change);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir top(dir.path());
    QVERIFY(top.mkdir(QStringLiteral("chosen")) && top.mkdir(QStringLiteral("other")));
    const QString path = top.filePath(save ? QStringLiteral("chosen/settings.json") : QStringLiteral("chosen/export.log"));
    const QVariant agreed = QVariant::fromValue(files::AgreedFile::take(path));
    const Meanwhile swap = [&] {
        if (!change.isEmpty())
            QVERIFY(SwapChosenFolder(top, change));
    };

    bool ok = false;
    const QString words = run(save, path, agreed, swap, 0, &ok);
    QCOMPARE(Entries(top.filePath(QStringLiteral("other"))), QStringList());
    if (change.isEmpty()) {
        QCOMPARE(words, save ? Utf8(mWords->success) : QString());
        QVERIFY(ok);
        QCOMPARE(Entries(top.filePath(QStringLiteral("chosen"))), QStringList{QFileInfo(path).fileName()});
        QVERIFY(ReadAll(path).size() > 100);
        return;
    }
    QCOMPARE(words, Utf8(save ? mWords->saveChanged : mWords->exportChanged));
    QVERIFY(!ok);
    QCOMPARE(Entries(top.filePath(QStringLiteral("aside"))), QStringList());
    if (change == QLatin1String("folder"))
        QCOMPARE(Entries(top.filePath(QStringLiteral("chosen"))), QStringList());
}

void TestWriteFailures::appendedOnlyInTheChosenFolder_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("change");
    for (const bool existing : {true, false}) {
        const char* what = existing ? "over a file" : "new name";
        QTest::addRow("%s, folder now a link to another", what) << existing << "link";
        QTest::addRow("%s, folder now another folder", what) << existing << "folder";
    }
}

// The log export that appends (exportCsv): the chosen folder swapped right after the file opened,
// between the writer's look at the name before the open and its look after.
void TestWriteFailures::appendedOnlyInTheChosenFolder()
{
    QFETCH(bool, existing);
    QFETCH(QString, change);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir top(dir.path());
    QVERIFY(top.mkdir(QStringLiteral("chosen")) && top.mkdir(QStringLiteral("other")));
    const QString path = top.filePath(QStringLiteral("chosen/export.log"));
    const QByteArray old("an earlier export\n");
    if (existing)
        QVERIFY(WriteAll(path, old));
    bool swapped = false;
    seams::afterOpen(QFile::encodeName(path), [&] { swapped = SwapChosenFolder(top, change); });

    Log log;
    const bool written = log.model.writeExport(path, QStringLiteral("S1"), QStringLiteral("F1"), QStringLiteral("A1"));
    seams::afterOpen({}, {});
    QVERIFY(swapped);
    QVERIFY(!written);
    QCOMPARE(Entries(top.filePath(QStringLiteral("other"))), QStringList());
    if (change == QLatin1String("folder"))
        QCOMPARE(Entries(top.filePath(QStringLiteral("chosen"))), QStringList());
    QCOMPARE(Entries(top.filePath(QStringLiteral("aside"))),
             existing ? QStringList{QStringLiteral("export.log")} : QStringList());
    if (existing)
        QCOMPARE(ReadAll(top.filePath(QStringLiteral("aside/export.log"))), old);
}

QTEST_GUILESS_MAIN(TestWriteFailures)
#include "tst_writefailures.moc"
