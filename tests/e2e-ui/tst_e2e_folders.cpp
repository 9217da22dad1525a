// The file dialogs moved between folders as the user moves them, in folders with odd names and
// in folders that go away: the name in "File name" stays through every move, each folder is
// listed as the disk holds it, and a save or a load takes exactly the file named in the folder
// shown (checked on disk and on the wire); a save that cannot be written says why and leaves the
// user's files whole.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BundleWriter.h"
#include "FileDialogs.h"
#include "UiFlow.h"

namespace {

constexpr quint8 kDeviceObject = 1; // instance 1: reset

// Of FileDialogs::ofMaintenanceTab().
enum DialogIndex { Export = 0, Save = 1, Load = 2, Bundle = 3 };

// How the user goes to another folder with a name in "File name".
enum class Move {
    LookIn,       // "Look in" opened and a folder up the path clicked
    Place,        // the side bar's home folder clicked
    DoubleClick,  // a double click on a folder's row
    Back,         // into a folder by a double click, then the Back button
    AltLeft,      // the same, then Alt+Left
    Parent,       // the Parent directory button
    AltUp,        // Alt+Up
    Backspace,    // a folder's row clicked, then Backspace
    RowReturn,    // a folder's row clicked, then Return
    RowAccept,    // a folder's row clicked, then the accept button (it reads "Open" then)
    Arrows,       // Shift+Tab into the list, then Down, Down, Up over folder rows
    OneClick,     // one click on a folder's row
};

// A name with a byte that is not UTF-8, as another system may have written it.
const QByteArray kRawName("raw\xff" "name");

// The flow's tree under the home folder. moves/: only folders, so that no row the arrows pass over
// is a file. odd/: names that read as a URL's escapes, a trailing space, a name that is not UTF-8,
// links to a folder, up the tree and to nothing, each beside the folder its name would wrongly
// lead to (a decoy: "%41" read as "A"); bin/bin and home/home, whose paths end as others' do.
// Each odd folder holds inside.json and inside.log, each decoy decoy.json and decoy.log.
bool buildTree(const QDir& home)
{
    for (const char* folder : {"moves/Alpha/Inner", "moves/Beta", "moves/Gamma", "bin/bin", "home/home", "odd"}) {
        if (!home.mkpath(QString::fromLatin1(folder)))
            return false;
    }
    const QList<QPair<QByteArray, const char*>> folders{
        {"odd/%41", "inside"}, {"odd/A", "decoy"}, {"odd/my%20files", "inside"}, {"odd/my files", "decoy"},
        {"odd/trail ", "inside"}, {"odd/trail", "decoy"}, {"odd/" + kRawName, "inside"}, {"odd/raw", "decoy"},
        {"bin/bin", "inside"}, {"home/home", "inside"},
    };
    for (const auto& [folder, name] : folders) {
        const QByteArray path = QFile::encodeName(home.path()) + '/' + folder;
        if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
            return false;
        for (const char* suffix : {".json", ".log"}) {
            // By its bytes: a name that is not UTF-8 does not come back from a QString.
            const QByteArray file = path + '/' + name + suffix;
            const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (descriptor < 0 || ::write(descriptor, "{}\n", 3) != 3 || ::close(descriptor) != 0)
                return false;
        }
    }
    // A bundle in each folder the loads go to; in each decoy a bundle and settings that would fail.
    static const QList<bundlegen::ZipEntry> bundle = bundlegen::simulatorBundle();
    for (const char* folder : {"odd/%41", "odd/my%20files", "odd/trail ", "moves/Alpha", "bin/bin", "home/home"}) {
        if (!bundlegen::writeZip(home.filePath(QString::fromLatin1(folder) + QStringLiteral("/fw.bundle")), bundle))
            return false;
    }
    for (const char* folder : {"odd/A", "odd/my files", "odd/trail", "odd/raw"}) {
        for (const char* name : {"/fw.bundle", "/pump.json"}) {
            QFile decoy(home.filePath(QString::fromLatin1(folder) + QLatin1String(name)));
            if (!decoy.open(QIODevice::WriteOnly) || decoy.write("not this one\n") != 13)
                return false;
        }
    }
    // Links to a folder, up the tree (odd/up is the home folder) and to nothing.
    return QFile::link(QStringLiteral("../moves/Alpha"), home.filePath(QStringLiteral("odd/to-alpha")))
           && QFile::link(QStringLiteral(".."), home.filePath(QStringLiteral("odd/up")))
           && QFile::link(QStringLiteral("nowhere"), home.filePath(QStringLiteral("odd/dangling")));
}

// Root reads, lists and writes every folder whatever its mode; an ordinary user does not. From
// this call on, the calling thread goes without those rights, as an ordinary user's program does:
// the window's thread, which lists folders and writes the files, and the threads it starts
// afterwards (each file dialog reads its folder from a thread of its own, started as it opens).
// For good: a root's access() goes by the rights it may take back, so they go too.
bool withoutOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const quint32 override = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    data[0].effective &= ~override;
    data[0].permitted &= ~override;
    data[0].inheritable &= ~override;
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A folder as another program leaves it.
enum class Gone {
    Removed,    // removed with what it held
    Unreadable, // its mode 000
};

// What the user does once the folder shown has gone.
enum class After {
    Nothing,    // saves there at once
    IntoItsRow, // double clicks the folder in it (gone with it), then saves
    Up,         // the Parent directory button, then saves there
};

bool makeGone(const QString& folder, Gone how)
{
    if (how == Gone::Removed)
        return QDir(folder).removeRecursively();
    return QFile::setPermissions(folder, QFileDevice::Permissions());
}

// What Return does where the focus is, a name typed in "File name".
enum class Return {
    Saves,   // saves the name shown in the folder shown
    Cancels, // closes the dialog, nothing written
    Stays,   // the dialog stays open with the name (it went into a folder, or opened a list)
};

// "~" at the start of a path is the flow's home folder (set once the flow starts).
QString expand(const QString& path)
{
    return path.startsWith(QLatin1Char('~')) ? QDir::homePath() + path.mid(1) : path;
}

// The files under a folder, without their sizes; Qt's own settings (where its dialog keeps the
// folders it showed last) left out.
QStringList namesUnder(const QString& folder)
{
    QStringList names;
    const QStringList files = FileDialogs::filesUnder(folder);
    const QString settings = QDir(folder).filePath(QStringLiteral(".config/"));
    for (const QString& file : files) {
        if (!file.startsWith(settings))
            names << file.left(file.lastIndexOf(QLatin1Char(' ')));
    }
    return names;
}

QString shownFolder()
{
    return FileDialogs::folder(FileDialogs::shown());
}

// Whether the accept button reads Qt's "Open" (a folder row is selected: it goes into it) instead
// of the screens' own label for it (`label`: Save).
bool acceptOpensAFolder(QFileDialog* dialog, const QString& label)
{
    QAbstractButton* accept = FileDialogs::acceptButton(dialog);
    return accept != nullptr && accept->text() != label;
}

} // namespace

class TestE2eFolders : public QObject {
    Q_OBJECT

private slots:
    // A row that failed leaves no dialog open for the next.
    void cleanup();
    void cleanupTestCase();
    // The name typed into "File name", or the proposed one left as it is, stays through every way
    // of moving to another folder; Return then saves it in the folder shown, and nothing else.
    void nameStaysWhileMoving_data();
    void nameStaysWhileMoving();
    // With a name typed, no other part of a save dialog holds a path that Return would save: at
    // each stop of Tab, Return saves only what "File name" shows, in the folder shown, or saves
    // nothing.
    void returnSavesWhatFileNameShows_data();
    void returnSavesWhatFileNameShows();
    // Folders with odd names, links, and folders whose path ends the shown one's: each is entered
    // (by its row, or by its path typed into "File name"), listed as the disk holds it, a name
    // saved there is written there and nowhere else, and the Parent directory button leaves it.
    void oddFoldersEnteredAndLeft_data();
    void oddFoldersEnteredAndLeft();
    // From those folders the bundle chosen is the one loaded, and settings saved there through the
    // dialog are loaded back from there (the load dialog opens where they were saved): each sent
    // to the pump, and the file beside it that the folder's name could be mistaken for is not.
    void oddFoldersLoadTheFileNamed_data();
    void oddFoldersLoadTheFileNamed();
    // The folder of the last file removed or made unreadable before the dialog opens: it opens in
    // the nearest folder up that it can list, else the home folder, never the program's working
    // folder.
    void goneBeforeTheOpening_data();
    void goneBeforeTheOpening();
    // The folder shown removed or made unreadable while the dialog shows it: no crash, and a save
    // there fails and says why, with nothing written anywhere.
    void goneWhileShown_data();
    void goneWhileShown();
    // A save or an export to a full file system, over the user's file or under a new name: the file
    // stays whole, nothing is left beside it, and the message says why. It mounts a small file
    // system: CMake runs it in a mount namespace of its own (unshare -rm).
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();

private:
    // Started at the first row, shared by every row.
    bool startFlow();
    // Waits for the message of the last save or export to pass.
    bool saved(int dialog, const QString& path);

    std::unique_ptr<UiFlow> mFlow;
    QList<FileDialogs::Dialog> mDialogs;
    // The files under the home folder once the flow started.
    QStringList mFilesBefore;
};

bool TestE2eFolders::startFlow()
{
    if (mFlow != nullptr)
        return true;
    mFlow = std::make_unique<UiFlow>();
    const QDir home(QDir::homePath());
    if (!mFlow->start())
        return false;
    if (!buildTree(home))
        return false;
    if (!mFlow->plugIn() || !mFlow->waitForMainScreen(UiFlow::kNextPumpMs) || !mFlow->openMaintenanceTab()
        || !mFlow->waitForLogRead())
        return false;
    mDialogs = FileDialogs::ofMaintenanceTab(*mFlow);
    mFilesBefore = namesUnder(home.path());
    return QTest::qWaitFor([this] { return mFlow->item(QStringLiteral("exportLogButton"))->isEnabled(); }, UiFlow::kStepMs);
}

void TestE2eFolders::cleanup()
{
    for (int presses = 0; presses < 3 && FileDialogs::shown() != nullptr; ++presses) {
        if (FileDialogs::click(FileDialogs::rejectButton(FileDialogs::shown())))
            QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, 2000) || FileDialogs::escapeGiven();
    }
    if (mFlow == nullptr)
        return;
    mFlow->waitForMessageToPass();
    // What a failed row wrote goes, so that the next row starts from the same tree.
    const QStringList now = namesUnder(QDir::homePath());
    for (const QString& path : now) {
        if (!mFilesBefore.contains(path))
            QFile::remove(path);
    }
}

void TestE2eFolders::cleanupTestCase()
{
    // Under a name that reads back, the home folder can be removed with the flow.
    const QByteArray raw = QFile::encodeName(QDir::homePath()) + "/odd/" + kRawName;
    static_cast<void>(::rename(raw.constData(), (QFile::encodeName(QDir::homePath()) + "/odd/raw-name").constData()));
    mFlow.reset();
}

bool TestE2eFolders::saved(int dialog, const QString& path)
{
    if (!QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, UiFlow::kStepMs)) {
        qWarning("%s not written", qPrintable(path));
        return false;
    }
    if (dialog == Save && !mFlow->snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Success")))
        return false;
    return mFlow->waitForMessageToPass();
}

void TestE2eFolders::nameStaysWhileMoving_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<bool>("proposed"); // the proposed name left as it is, else "mine" typed
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("start");  // under ~/moves, where the row starts
    QTest::addColumn<QString>("folder"); // where the move ends
    // Where Return in "File name" then saves: a folder row left selected is gone into first, as
    // the accept button says ("Open").
    QTest::addColumn<QString>("savedIn");

    struct Row {
        const char* name;
        Move move;
        const char* start;
        const char* folder;
        const char* savedIn;
    };
    const QList<Row> rows{
        {"Look in, up the path", Move::LookIn, "~/moves/Alpha/Inner", "~/moves", "~/moves"},
        {"side bar, home", Move::Place, "~/moves/Alpha", "~", "~"},
        {"double click on a folder", Move::DoubleClick, "~/moves", "~/moves/Alpha", "~/moves/Alpha"},
        // Back selects nothing where it goes: Return saves in the folder shown.
        {"Back button", Move::Back, "~/moves", "~/moves", "~/moves"},
        {"Alt+Left", Move::AltLeft, "~/moves", "~/moves", "~/moves"},
        {"Parent directory button", Move::Parent, "~/moves/Alpha/Inner", "~/moves/Alpha", "~/moves/Alpha"},
        {"Alt+Up", Move::AltUp, "~/moves/Alpha", "~/moves", "~/moves"},
        {"Backspace in the list", Move::Backspace, "~/moves/Alpha", "~/moves", "~/moves"},
        {"Return on a folder row", Move::RowReturn, "~/moves", "~/moves/Beta", "~/moves/Beta"},
        {"accept button on a folder row", Move::RowAccept, "~/moves", "~/moves/Gamma", "~/moves/Gamma"},
        {"arrows over folder rows", Move::Arrows, "~/moves", "~/moves", "~/moves/Beta"},
        {"one click on a folder row", Move::OneClick, "~/moves", "~/moves", "~/moves/Gamma"},
    };
    // Each move in both save dialogs, once with a typed name and once with the proposed one.
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows.at(i);
        for (const int dialog : {Export, Save}) {
            const bool proposed = (i + dialog) % 2 == 0;
            QTest::addRow("%s, %s, %s", r.name, dialog == Export ? "export" : "save", proposed ? "proposed name" : "typed name")
                << dialog << proposed << r.move << QString::fromLatin1(r.start) << QString::fromLatin1(r.folder)
                << QString::fromLatin1(r.savedIn);
        }
    }
}

void TestE2eFolders::nameStaysWhileMoving()
{
    QFETCH(int, dialog);
    QFETCH(bool, proposed);
    QFETCH(Move, move);
    QFETCH(QString, start);
    QFETCH(QString, folder);
    QFETCH(QString, savedIn);
    QVERIFY(startFlow());
    start = expand(start);
    folder = expand(folder);
    savedIn = expand(savedIn);
    const QString home = QDir::homePath();
    const QStringList before = namesUnder(home);

    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
    QFileDialog* d = FileDialogs::shown();
    QLineEdit* box = FileDialogs::nameBox(d);
    QVERIFY(d != nullptr && box != nullptr);
    const QString label = mDialogs.at(dialog).dialog->property("acceptLabel").toString();
    QCOMPARE(FileDialogs::acceptButton(d)->text(), label);
    // Where the row starts, as the application would have opened it there.
    d->setDirectory(start);
    QVERIFY(FileDialogs::waitForListing(d, start, FileDialogs::patterns(d)));
    QString name = box->text();
    QVERIFY2(!name.isEmpty(), "no name proposed");
    if (!proposed) {
        QVERIFY(FileDialogs::key(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(FileDialogs::type(QStringLiteral("mine")));
        name = QStringLiteral("mine");
    }
    const QString suffix = dialog == Export ? QStringLiteral(".log") : QStringLiteral(".json");
    const QString file = name.endsWith(suffix) ? name : name + suffix;

    const auto inFolder = [&](const QString& path) {
        return QTest::qWaitFor([&] { return QDir::cleanPath(shownFolder()) == QDir::cleanPath(path); }, UiFlow::kStepMs);
    };
    switch (move) {
    case Move::LookIn:
        QVERIFY(FileDialogs::chooseLookIn(d, folder));
        break;
    case Move::Place:
        QVERIFY(FileDialogs::choosePlace(d, folder));
        break;
    case Move::DoubleClick:
        QVERIFY(FileDialogs::clickRowInWindow(d, QFileInfo(folder).fileName(), true));
        break;
    case Move::Back:
    case Move::AltLeft:
        QVERIFY(FileDialogs::clickRowInWindow(d, QStringLiteral("Beta"), true));
        QVERIFY2(inFolder(start + QStringLiteral("/Beta")), qPrintable(shownFolder()));
        QCOMPARE(box->text(), name);
        if (move == Move::Back)
            QVERIFY(FileDialogs::clickInWindow(FileDialogs::backButton(d)));
        else
            QVERIFY(FileDialogs::key(Qt::Key_Left, Qt::AltModifier));
        break;
    case Move::Parent:
        QVERIFY(FileDialogs::clickInWindow(FileDialogs::parentButton(d)));
        break;
    case Move::AltUp:
        QVERIFY(FileDialogs::key(Qt::Key_Up, Qt::AltModifier));
        break;
    case Move::Backspace:
        QVERIFY(FileDialogs::clickRowInWindow(d, QStringLiteral("Inner")));
        QVERIFY2(QApplication::focusWidget() == FileDialogs::list(d), qPrintable(FileDialogs::describe(QApplication::focusWidget())));
        QVERIFY(FileDialogs::key(Qt::Key_Backspace));
        break;
    case Move::RowReturn:
    case Move::RowAccept:
    case Move::OneClick:
        QVERIFY(FileDialogs::clickRowInWindow(d, QFileInfo(move == Move::OneClick ? savedIn : folder).fileName()));
        QCOMPARE(box->text(), name);
        QVERIFY(acceptOpensAFolder(d, label));
        if (move == Move::RowReturn)
            QVERIFY(FileDialogs::key(Qt::Key_Return));
        else if (move == Move::RowAccept)
            QVERIFY(FileDialogs::clickInWindow(FileDialogs::acceptButton(d)));
        break;
    case Move::Arrows:
        QVERIFY(FileDialogs::key(Qt::Key_Backtab, Qt::ShiftModifier));
        QVERIFY2(QApplication::focusWidget() == FileDialogs::list(d), qPrintable(FileDialogs::describe(QApplication::focusWidget())));
        for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            QVERIFY(FileDialogs::key(k));
            QCOMPARE(box->text(), name);
        }
        QVERIFY(acceptOpensAFolder(d, label));
        break;
    }
    QVERIFY2(inFolder(folder), qPrintable(shownFolder()));
    QCOMPARE(box->text(), name);
    QCOMPARE(FileDialogs::shown(), d);

    // Saved by Return in "File name": into the selected folder first where the button says
    // "Open", then the name in the folder shown.
    for (int presses = 0; presses < 3 && FileDialogs::shown() == d; ++presses) {
        if (QApplication::focusWidget() != box)
            QVERIFY(FileDialogs::clickInWindow(box));
        QCOMPARE(box->text(), name);
        const QString at = shownFolder();
        const bool opens = acceptOpensAFolder(d, label);
        QVERIFY(FileDialogs::key(Qt::Key_Return));
        if (opens)
            QVERIFY2(QTest::qWaitFor([&] { return shownFolder() != at; }, UiFlow::kStepMs), qPrintable(at));
    }
    QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
    const QString path = QDir(savedIn).filePath(file);
    QVERIFY2(saved(dialog, path), qPrintable(namesUnder(home).join(QStringLiteral(", "))));
    QStringList expected = before;
    expected << path;
    expected.sort();
    const QStringList written = namesUnder(home);
    QVERIFY2(written == expected, qPrintable(written.join(QStringLiteral(", "))));
    QVERIFY(QFile::remove(path));
    QCOMPARE(mFlow->setsReceived(), QStringList());
}

void TestE2eFolders::returnSavesWhatFileNameShows_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("stop"); // the part Tab reaches, as FileDialogs::describe() names it
    QTest::addColumn<Return>("outcome");
    const QList<QPair<const char*, Return>> stops{
        {"QComboBox fileTypeCombo", Return::Saves},
        {"QPushButton \"Save\"", Return::Saves},
        {"QPushButton \"Cancel\"", Return::Cancels},
        {"QComboBox lookInCombo", Return::Saves},
        {"QToolButton backButton \"\"", Return::Saves},
        {"QToolButton toParentButton \"\"", Return::Saves},
        {"QToolButton newFolderButton \"\"", Return::Saves},
        {"QToolButton listModeButton \"\"", Return::Saves},
        {"QToolButton detailModeButton \"\"", Return::Saves},
        {"QSidebar sidebar", Return::Saves},
        {"QTreeView treeView", Return::Stays},
        {"QLineEdit fileNameEdit", Return::Saves},
    };
    for (const auto& [stop, outcome] : stops) {
        for (const int dialog : {Export, Save})
            QTest::addRow("%s, %s", stop, dialog == Export ? "export" : "save") << dialog << QString::fromLatin1(stop) << outcome;
    }
}

void TestE2eFolders::returnSavesWhatFileNameShows()
{
    QFETCH(int, dialog);
    QFETCH(QString, stop);
    QFETCH(Return, outcome);
    QVERIFY(startFlow());
    const QString home = QDir::homePath();
    const QStringList before = namesUnder(home);

    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
    QFileDialog* d = FileDialogs::shown();
    QLineEdit* box = FileDialogs::nameBox(d);
    QVERIFY(d != nullptr && box != nullptr);
    // Come from the home folder: Back has somewhere to go.
    const QString start = expand(QStringLiteral("~/moves"));
    d->setDirectory(QDir::homePath());
    d->setDirectory(start);
    QVERIFY(FileDialogs::waitForListing(d, start, FileDialogs::patterns(d)));
    QVERIFY(FileDialogs::key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(FileDialogs::type(QStringLiteral("typed")));
    QStringList passed;
    for (int presses = 0; presses < 30 && FileDialogs::describe(QApplication::focusWidget()) != stop; ++presses) {
        QVERIFY(FileDialogs::key(Qt::Key_Tab));
        passed << FileDialogs::describe(QApplication::focusWidget());
    }
    QVERIFY2(FileDialogs::describe(QApplication::focusWidget()) == stop, qPrintable(passed.join(QStringLiteral(" | "))));
    // No box but "File name" holds a path (or anything) that Return would take.
    const QList<QLineEdit*> boxes = d->findChildren<QLineEdit*>();
    for (const QLineEdit* other : boxes) {
        if (other != box && other->isVisible())
            QVERIFY2(other->text().isEmpty() || !other->isEnabled() || other->isReadOnly(), qPrintable(FileDialogs::describe(other) + QStringLiteral(": ") + other->text()));
    }
    QVERIFY(!FileDialogs::lookIn(d)->isEditable());
    QCOMPARE(box->text(), QStringLiteral("typed"));
    const QString at = shownFolder();
    QVERIFY(FileDialogs::key(Qt::Key_Return));
    const QString file = QDir(at).filePath(dialog == Export ? QStringLiteral("typed.log") : QStringLiteral("typed.json"));
    switch (outcome) {
    case Return::Saves: {
        QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
        QVERIFY2(saved(dialog, file), qPrintable(namesUnder(home).join(QStringLiteral(", "))));
        QStringList expected = before;
        expected << file;
        expected.sort();
        const QStringList written = namesUnder(home);
        QVERIFY2(written == expected, qPrintable(written.join(QStringLiteral(", "))));
        QVERIFY(QFile::remove(file));
        break;
    }
    case Return::Cancels:
        QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
        break;
    case Return::Stays:
        QCOMPARE(FileDialogs::shown(), d);
        QCOMPARE(box->text(), QStringLiteral("typed"));
        break;
    }
    // Nothing else written, nothing sent.
    QTest::qWait(300);
    QCOMPARE(namesUnder(home), before);
    QCOMPARE(mFlow->setsReceived(), QStringList());
}

void TestE2eFolders::oddFoldersEnteredAndLeft_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("start");  // where the row starts
    QTest::addColumn<bool>("typed");     // the path typed into "File name" and Return; else a double click on its row
    QTest::addColumn<QString>("entered"); // the row's name, or the path typed
    QTest::addColumn<QString>("folder"); // the folder then shown
    QTest::addColumn<bool>("saveThere"); // a name saved there (not outside the home folder)

    const QString raw = QFile::decodeName(kRawName);
    struct Row {
        const char* name;
        int dialog;
        QString start;
        bool typed;
        QString entered;
        QString folder;
        bool saveThere;
    };
    const QList<Row> rows{
        {"%41, its row", Save, "~/odd", false, "%41", "~/odd/%41", true},
        {"%41, typed", Export, "~/odd", true, "~/odd/%41", "~/odd/%41", true},
        {"my%20files, its row", Export, "~/odd", false, "my%20files", "~/odd/my%20files", true},
        {"my%20files, typed from the home folder", Save, "~", true, "~/odd/my%20files", "~/odd/my%20files", true},
        {"trailing space, its row", Save, "~/odd", false, "trail ", "~/odd/trail ", true},
        {"trailing space, typed", Export, "~", true, "~/odd/trail ", "~/odd/trail ", true},
        // Qt lists no name that is not UTF-8, nor a link to nothing: odd/ is listed without them.
        {"odd/, a name not UTF-8 and a link to nothing left out", Save, "~", false, "odd", "~/odd", true},
        {"link to a folder, its row", Export, "~/odd", false, "to-alpha", "~/odd/to-alpha", true},
        {"link up the tree, its row", Save, "~/odd", false, "up", "~/odd/up", true},
        {"bin/bin, its row", Save, "~/bin", false, "bin", "~/bin/bin", true},
        {"home/home, its row", Export, "~/home", false, "home", "~/home/home", true},
        {"/bin typed from ~/bin", Save, "~/bin", true, "/bin", "/bin", false},
        {"~/bin/ typed from /bin", Export, "/bin", true, "~/bin/", "~/bin", true},
        {"~/bin// typed from /bin", Save, "/bin", true, "~/bin//", "~/bin", true},
        {"~/bin/bin typed from ~/bin", Export, "~/bin", true, "~/bin/bin", "~/bin/bin", true},
        {". typed in ~/bin/bin", Export, "~/bin/bin", true, ".", "~/bin/bin", true},
        {".. typed in ~/bin/bin", Save, "~/bin/bin", true, "..", "~/bin", true},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.dialog << r.start << r.typed << r.entered << r.folder << r.saveThere;
}

void TestE2eFolders::oddFoldersEnteredAndLeft()
{
    QFETCH(int, dialog);
    QFETCH(QString, start);
    QFETCH(bool, typed);
    QFETCH(QString, entered);
    QFETCH(QString, folder);
    QFETCH(bool, saveThere);
    QVERIFY(startFlow());
    start = expand(start);
    folder = expand(folder);
    const QString home = QDir::homePath();
    const QStringList before = namesUnder(home);

    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
    QFileDialog* d = FileDialogs::shown();
    QLineEdit* box = FileDialogs::nameBox(d);
    QVERIFY(d != nullptr && box != nullptr);
    const QStringList patterns = FileDialogs::patterns(d);
    d->setDirectory(start);
    QVERIFY(FileDialogs::waitForListing(d, start, patterns));
    if (typed) {
        QVERIFY(FileDialogs::key(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(FileDialogs::type(entered.startsWith(QLatin1Char('~')) ? expand(entered) : entered));
        // The completer's list, open over the box, takes Return first.
        if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->isVisible())
            QVERIFY(FileDialogs::key(Qt::Key_Escape));
        QVERIFY(FileDialogs::key(Qt::Key_Return));
    } else {
        QVERIFY(FileDialogs::clickRowInWindow(d, entered, true));
    }
    QVERIFY(FileDialogs::waitForListing(d, folder, patterns));
    QCOMPARE(FileDialogs::shown(), d);

    if (saveThere) {
        if (QApplication::focusWidget() != box)
            QVERIFY(FileDialogs::clickInWindow(box));
        QVERIFY(FileDialogs::key(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(FileDialogs::type(QStringLiteral("mine")));
        QVERIFY(FileDialogs::key(Qt::Key_Return));
        QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
        const QString path = QDir(folder).filePath(dialog == Export ? QStringLiteral("mine.log") : QStringLiteral("mine.json"));
        QVERIFY2(saved(dialog, path), qPrintable(namesUnder(home).join(QStringLiteral(", "))));
        // Through a link, the file is where the link leads.
        QStringList expected = before;
        expected << QDir(QFileInfo(folder).canonicalFilePath()).filePath(QFileInfo(path).fileName());
        expected.sort();
        const QStringList written = namesUnder(home);
        QVERIFY2(written == expected, qPrintable(written.join(QStringLiteral(", "))));
        QVERIFY(QFile::remove(path));
        // Opened again where it saved, and left.
        QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
        d = FileDialogs::shown();
        d->setDirectory(folder);
        QVERIFY(FileDialogs::waitForListing(d, folder, patterns));
    }
    QVERIFY(FileDialogs::clickInWindow(FileDialogs::parentButton(d)));
    QVERIFY(FileDialogs::waitForListing(d, QFileInfo(QDir::cleanPath(folder)).path(), patterns));
    QVERIFY(FileDialogs::click(FileDialogs::rejectButton(d)));
    QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
    QCOMPARE(namesUnder(home), before);
    QCOMPARE(mFlow->setsReceived(), QStringList());
}

void TestE2eFolders::oddFoldersLoadTheFileNamed_data()
{
    QTest::addColumn<int>("dialog"); // Bundle, or Load (the settings saved there first)
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("entered"); // the folder's row
    QTest::addColumn<QString>("folder");

    struct Row {
        const char* name;
        int dialog;
        const char* start;
        const char* entered;
        const char* folder;
    };
    const QList<Row> rows{
        {"bundle, %41", Bundle, "~/odd", "%41", "~/odd/%41"},
        {"bundle, my%20files", Bundle, "~/odd", "my%20files", "~/odd/my%20files"},
        {"bundle, trailing space", Bundle, "~/odd", "trail ", "~/odd/trail "},
        {"bundle, link to a folder", Bundle, "~/odd", "to-alpha", "~/odd/to-alpha"},
        {"bundle, link up the tree", Bundle, "~/odd/up/moves", "Alpha", "~/odd/up/moves/Alpha"},
        {"bundle, bin/bin", Bundle, "~/bin", "bin", "~/bin/bin"},
        {"bundle, home/home", Bundle, "~/home", "home", "~/home/home"},
        {"settings, %41", Load, "~/odd", "%41", "~/odd/%41"},
        {"settings, my%20files", Load, "~/odd", "my%20files", "~/odd/my%20files"},
        {"settings, trailing space", Load, "~/odd", "trail ", "~/odd/trail "},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.dialog << QString::fromLatin1(r.start) << QString::fromLatin1(r.entered) << QString::fromLatin1(r.folder);
}

void TestE2eFolders::oddFoldersLoadTheFileNamed()
{
    QFETCH(int, dialog);
    QFETCH(QString, start);
    QFETCH(QString, entered);
    QFETCH(QString, folder);
    QVERIFY(startFlow());
    start = expand(start);
    folder = expand(folder);
    const QString home = QDir::homePath();
    mFlow->clearReceived();

    // Into the folder by a double click on its row, from where the row starts.
    const auto enter = [&](int which) {
        QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(which)));
        QFileDialog* d = FileDialogs::shown();
        QVERIFY(d != nullptr);
        d->setDirectory(start);
        QVERIFY(FileDialogs::waitForListing(d, start, FileDialogs::patterns(d)));
        QVERIFY(FileDialogs::clickRowInWindow(d, entered, true));
        QVERIFY(FileDialogs::waitForListing(d, folder, FileDialogs::patterns(d)));
    };
    if (dialog == Bundle) {
        enter(Bundle);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(FileDialogs::clickRowInWindow(FileDialogs::shown(), QStringLiteral("fw.bundle"), true));
        QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
        QVERIFY(mFlow->waitForText(QStringLiteral("fileBundleNameText"), QStringLiteral("fw")));
        QVERIFY(mFlow->waitForVisible(QStringLiteral("applyFirmwareButton")));
        QVERIFY(!mFlow->object(QStringLiteral("firmwareUpdateErrorPopup"))->property("visible").toBool());
        // The file the application took is the one in the folder shown.
        const QUrl taken = mFlow->singleton("FirmwareUpdateController")->property("bundleFolder").toUrl();
        QCOMPARE(QFileInfo(taken.toLocalFile()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        QCOMPARE(mFlow->setsReceived(), QStringList());
        return;
    }

    // Saved there through the dialog, under a typed name.
    enter(Save);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(FileDialogs::clickInWindow(FileDialogs::nameBox(FileDialogs::shown())));
    QVERIFY(FileDialogs::key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(FileDialogs::type(QStringLiteral("pump")));
    QVERIFY(FileDialogs::key(Qt::Key_Return));
    const QString path = QDir(folder).filePath(QStringLiteral("pump.json"));
    QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
    QVERIFY(saved(Save, path));

    // Loaded back: the dialog opens where the settings were saved; the file's row double clicked.
    QPointer<QQuickItem> screen = mFlow->item(QStringLiteral("mainScreen"));
    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(Load)));
    QFileDialog* d = FileDialogs::shown();
    QVERIFY(FileDialogs::waitForListing(d, folder, FileDialogs::patterns(d)));
    QVERIFY(FileDialogs::clickRowInWindow(d, QStringLiteral("pump.json"), true));
    QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
    QVERIFY(mFlow->snackbarShows(QStringLiteral("loadConfigSnackBar"), QStringLiteral("Success. Rebooting pump..."),
                                 2 * UiFlow::kStepMs));
    QVERIFY(mFlow->waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset, UiFlow::kStepMs));
    QCOMPARE(mFlow->setsReceived(), UiFlow::startingSettingsSets());
    QCOMPARE(mFlow->countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
    QVERIFY(QFile::remove(path));
    // The pump restarts; the next rows go on with its new session.
    QVERIFY(QTest::qWaitFor([&] { return screen.isNull(); }, UiFlow::kStepMs));
    QVERIFY(mFlow->waitForMainScreen(UiFlow::kNextPumpMs) && mFlow->openMaintenanceTab() && mFlow->waitForLogRead());
    mDialogs = FileDialogs::ofMaintenanceTab(*mFlow);
}

void TestE2eFolders::goneBeforeTheOpening_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("last");   // the folder of the last file, where it would open
    QTest::addColumn<QString>("gone");   // what goes of it
    QTest::addColumn<Gone>("how");
    QTest::addColumn<QString>("folder"); // where it opens then

    QTest::newRow("save, its folder removed") << int(Save) << "~/gone/a/b" << "~/gone/a/b" << Gone::Removed << "~/gone/a";
    QTest::newRow("save, its folder and the one above removed") << int(Save) << "~/gone/a/b" << "~/gone/a" << Gone::Removed << "~/gone";
    QTest::newRow("load, its folder removed") << int(Load) << "~/gone/a/b" << "~/gone" << Gone::Removed << "~";
    QTest::newRow("load, its folder unreadable") << int(Load) << "~/gone/a/b" << "~/gone/a/b" << Gone::Unreadable << "~/gone/a";
    QTest::newRow("save, the folder above unreadable") << int(Save) << "~/gone/a/b" << "~/gone/a" << Gone::Unreadable << "~/gone";
    QTest::newRow("bundle, its folder removed") << int(Bundle) << "~/gone/a/b" << "~/gone/a/b" << Gone::Removed << "~/gone/a";
    QTest::newRow("bundle, its folder unreadable") << int(Bundle) << "~/gone/a/b" << "~/gone" << Gone::Unreadable << "~";
    QTest::newRow("export, Downloads removed") << int(Export) << "~/Downloads" << "~/Downloads" << Gone::Removed << "~";
    QTest::newRow("export, Downloads unreadable") << int(Export) << "~/Downloads" << "~/Downloads" << Gone::Unreadable << "~";
}

void TestE2eFolders::goneBeforeTheOpening()
{
    QFETCH(int, dialog);
    QFETCH(QString, last);
    QFETCH(QString, gone);
    QFETCH(Gone, how);
    QFETCH(QString, folder);
    QVERIFY(startFlow());
    last = expand(last);
    gone = expand(gone);
    folder = expand(folder);
    QVERIFY(QDir().mkpath(last));

    // The last file taken from there, through the dialog.
    const QString name = dialog == Bundle ? QStringLiteral("fw.bundle") : QStringLiteral("pump.json");
    const QString file = QDir(last).filePath(name);
    if (dialog != Export) {
        if (dialog == Bundle)
            QVERIFY(bundlegen::writeZip(file, bundlegen::simulatorBundle()));
        QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog == Bundle ? Bundle : Save)));
        QFileDialog* d = FileDialogs::shown();
        d->setDirectory(last);
        QVERIFY(FileDialogs::waitForListing(d, last, FileDialogs::patterns(d)));
        QVERIFY(FileDialogs::answer(name));
        if (dialog == Bundle)
            QVERIFY(mFlow->waitForVisible(QStringLiteral("applyFirmwareButton")));
        else
            QVERIFY(saved(Save, file));
    }
    QVERIFY(makeGone(gone, how));
    // Where the program was started from is none of the user's folders.
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(expand(QStringLiteral("~/moves/Gamma"))));
    QVERIFY(withoutOverride());
    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
    QFileDialog* d = FileDialogs::shown();
    QVERIFY(FileDialogs::waitForListing(d, folder, FileDialogs::patterns(d)));
    QVERIFY(FileDialogs::click(FileDialogs::rejectButton(d)));
    QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
    QVERIFY(QDir::setCurrent(working));
    QCOMPARE(mFlow->setsReceived(), QStringList());
    // The tree as it was, for the next rows.
    if (how == Gone::Unreadable)
        QVERIFY(QFile::setPermissions(gone, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (gone.endsWith(QLatin1String("/Downloads")))
        QVERIFY(QDir().mkpath(gone));
    QVERIFY(QDir(expand(QStringLiteral("~/gone"))).removeRecursively());
}

void TestE2eFolders::goneWhileShown_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<Gone>("how");
    QTest::addColumn<After>("after");
    QTest::addColumn<QString>("reason"); // what the system says, in the message; empty: saved

    QTest::newRow("save, removed") << int(Save) << Gone::Removed << After::Nothing << "No such file or directory";
    QTest::newRow("export, removed") << int(Export) << Gone::Removed << After::Nothing << "No such file or directory";
    QTest::newRow("save, unreadable") << int(Save) << Gone::Unreadable << After::Nothing << "Permission denied";
    QTest::newRow("export, unreadable") << int(Export) << Gone::Unreadable << After::Nothing << "Permission denied";
    QTest::newRow("save, removed, its folder's row entered") << int(Save) << Gone::Removed << After::IntoItsRow
                                                             << "No such file or directory";
    QTest::newRow("export, unreadable, its folder's row entered") << int(Export) << Gone::Unreadable << After::IntoItsRow
                                                                  << "Permission denied";
    QTest::newRow("save, removed, left by Parent directory") << int(Save) << Gone::Removed << After::Up << "";
    QTest::newRow("export, unreadable, left by Parent directory") << int(Export) << Gone::Unreadable << After::Up << "";
}

void TestE2eFolders::goneWhileShown()
{
    QFETCH(int, dialog);
    QFETCH(Gone, how);
    QFETCH(After, after);
    QFETCH(QString, reason);
    QVERIFY(startFlow());
    const QString home = QDir::homePath();
    const QString folder = expand(QStringLiteral("~/going"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
    const QStringList before = namesUnder(home);
    QVERIFY(withoutOverride());

    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
    QFileDialog* d = FileDialogs::shown();
    d->setDirectory(home);
    QVERIFY(FileDialogs::clickRowInWindow(d, QStringLiteral("going"), true));
    QVERIFY(FileDialogs::waitForListing(d, folder, FileDialogs::patterns(d)));
    QVERIFY(FileDialogs::clickInWindow(FileDialogs::nameBox(d)));
    QVERIFY(FileDialogs::key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(FileDialogs::type(QStringLiteral("mine")));
    // Another program takes the folder away; the dialog may not see it (Qt 6.4's does not).
    QVERIFY(makeGone(folder, how));
    QString savedIn = folder;
    switch (after) {
    case After::Nothing:
        break;
    case After::IntoItsRow:
        // Its row, still listed or not, is gone too.
        if (FileDialogs::clickRowInWindow(d, QStringLiteral("inner"), true))
            savedIn = QDir(folder).filePath(QStringLiteral("inner"));
        QCOMPARE(FileDialogs::shown(), d);
        QVERIFY(FileDialogs::clickInWindow(FileDialogs::nameBox(d)));
        break;
    case After::Up:
        QVERIFY(FileDialogs::clickInWindow(FileDialogs::parentButton(d)));
        QVERIFY(FileDialogs::waitForListing(d, home, FileDialogs::patterns(d)));
        QVERIFY(FileDialogs::clickInWindow(FileDialogs::nameBox(d)));
        savedIn = home;
        break;
    }
    QCOMPARE(FileDialogs::nameBox(d)->text(), QStringLiteral("mine"));
    QVERIFY(FileDialogs::key(Qt::Key_Return));
    QVERIFY(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs));
    const QString path = QDir(savedIn).filePath(dialog == Export ? QStringLiteral("mine.log") : QStringLiteral("mine.json"));
    QStringList expected = before;
    if (reason.isEmpty()) {
        QVERIFY(saved(dialog, path));
        expected << path;
        expected.sort();
    } else if (dialog == Save) {
        QVERIFY(mFlow->snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Could not open file: %1").arg(reason)));
    } else {
        QVERIFY(mFlow->snackbarShows(QStringLiteral("exportFailedSnackbar"), QStringLiteral("Export failed: %1").arg(reason)));
    }
    QVERIFY(mFlow->waitForMessageToPass());
    QCOMPARE(namesUnder(home), expected);
    if (reason.isEmpty())
        QVERIFY(QFile::remove(path));
    if (how == Gone::Unreadable) {
        // Nothing half-written in it either.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("inner")});
        QVERIFY(QDir(folder).removeRecursively());
    }
    QCOMPARE(mFlow->setsReceived(), QStringList());
}

void TestE2eFolders::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<bool>("existing"); // over the user's file, replaced once asked; else a new name
    for (const int dialog : {Save, Export}) {
        for (const bool existing : {true, false})
            QTest::addRow("%s, %s", dialog == Save ? "save" : "export", existing ? "over a file" : "new name") << dialog << existing;
    }
}

void TestE2eFolders::fullDiskKeepsTheFile()
{
    QFETCH(int, dialog);
    QFETCH(bool, existing);
    QVERIFY(startFlow());
    const QString folder = expand(QStringLiteral("~/full"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray where = QFile::encodeName(folder);
    QVERIFY2(::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") == 0,
             qPrintable(QStringLiteral("mounting a tmpfs is not permitted here (run under unshare -rm): ") + qt_error_string(errno)));
    const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
    const QString name = QStringLiteral("kept") + (dialog == Save ? QStringLiteral(".json") : QStringLiteral(".log"));
    const QString kept = QDir(folder).filePath(name);
    const QByteArray old("{\"kept\": true}\n");
    if (existing) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    // Every byte left taken.
    {
        const int descriptor = ::open((where + "/filler").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(descriptor >= 0);
        const char block[512] = {};
        while (::write(descriptor, block, sizeof block) > 0) {
        }
        while (errno == ENOSPC && ::write(descriptor, block, 1) > 0) {
        }
        QCOMPARE(errno, ENOSPC);
        ::close(descriptor);
    }
    const QStringList before = FileDialogs::filesUnder(folder);

    QVERIFY(FileDialogs::open(*mFlow, mDialogs.at(dialog)));
    QFileDialog* d = FileDialogs::shown();
    d->setDirectory(folder);
    QVERIFY(FileDialogs::waitForListing(d, folder, FileDialogs::patterns(d)));
    QVERIFY(FileDialogs::answer(existing ? QStringLiteral("kept") : QStringLiteral("new")));
    if (existing) {
        QVERIFY(mFlow->waitForVisible(QStringLiteral("replaceFileYesBtn")));
        QVERIFY(mFlow->click(QStringLiteral("replaceFileYesBtn")));
    }
    const QString why = QStringLiteral("No space left on device");
    if (dialog == Save)
        QVERIFY(mFlow->snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Not saved: %1").arg(why)));
    else
        QVERIFY(mFlow->snackbarShows(QStringLiteral("exportFailedSnackbar"), QStringLiteral("Export failed: %1").arg(why)));
    QVERIFY(mFlow->waitForMessageToPass());
    QCOMPARE(FileDialogs::filesUnder(folder), before);
    if (existing) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    QCOMPARE(mFlow->setsReceived(), QStringList());
}

QTEST_MAIN(TestE2eFolders)
#include "tst_e2e_folders.moc"
