// Every way the user moves a file dialog to another folder, into folders whose path ends the
// path of the folder shown ("/bin" from "~/bin", "~/bin" from "~/bin/"): Qt 6.4's own dialog read
// through a null pointer there. Each move ends in the folder asked for, the next move from there
// goes where it should, and nothing reaches the pump or the disk.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "FileDialogs.h"
#include "UiFlow.h"

namespace {

enum class Entry {
    PathReturn,   // Ctrl+L, Ctrl+A, the path typed, Return
    PathEnter,    // the same, Enter
    Crumb,        // a click on the path button of the folder
    ParentButton, // a click on the parent folder button
    AltUp,        // Alt+Up
    ListReturn,   // the folder's row clicked, then Return
    ListDouble,   // a double click on the folder's row
    ListOpen,     // the folder's row clicked, then Open
    NameSave,     // the folder's path typed into "File name", then Save
    OpenIn,       // the dialog left in the folder shown, opened again by its button
};

constexpr quint8 kDeviceObject = 1; // instance 1: reset

// How the path box is left after a file's path was typed into it.
enum class Leave {
    Cancel,     // a click on Cancel
    Click,      // a click on a row of the list
    Tab,        // Tab
    Escape,     // Escape
    Deactivate, // another program's window taken to the front
    Return,     // Return: the typed file is the answer
};

// "~" at the start of a path, or after "|", is the flow's home folder.
QString expand(const QString& path)
{
    QString home = QDir::homePath();
    QString expanded = path;
    if (expanded.startsWith(QLatin1Char('~')))
        expanded.replace(0, 1, home);
    return expanded.replace(QStringLiteral("|~"), home);
}

} // namespace

class TestE2eFolders : public QObject {
    Q_OBJECT

private slots:
    // A row that failed leaves no dialog open for the next.
    void cleanup();
    void cleanupTestCase();
    void everyWayIntoAFolder_data();
    void everyWayIntoAFolder();
    // A file's path typed into the path box is the answer only on Return: left any other way, the
    // dialog writes, loads and exports nothing.
    void pathBoxLeftUnanswered_data();
    void pathBoxLeftUnanswered();

private:
    // Started at the first row, shared by every row.
    bool startFlow();
    // Ctrl+L, Ctrl+A, `path` typed, then `key`.
    void typePath(const QString& path, Qt::Key key);
    QString shownFolder() const;
    bool reached(const QString& folder);
    QQuickItem* listRow(const QString& name) const;

    std::unique_ptr<UiFlow> mFlow;
    QList<FileDialogs::Dialog> mDialogs;
    QStringList mFilesBefore;
    // Settings the flow saved as the pump holds them, for a load to send.
    QString mSettings;
};

bool TestE2eFolders::startFlow()
{
    if (mFlow != nullptr)
        return true;
    mFlow = std::make_unique<UiFlow>();
    const QDir home(QDir::homePath());
    // "~/bin" ends as "/bin" does; "~/n~/…" ends as "~/…" does; "~/root" leads to "/" and
    // "~/self" to the home folder itself.
    for (const QString& folder : {QStringLiteral("bin"), QStringLiteral("x/bin"), QStringLiteral("n") + home.path() + QStringLiteral("/bin")}) {
        if (!home.mkpath(folder))
            return false;
    }
    if (!QFile::link(QStringLiteral("/"), home.filePath(QStringLiteral("root")))
        || !QFile::link(home.path(), home.filePath(QStringLiteral("self"))))
        return false;
    QFile kept(home.filePath(QStringLiteral("bin/kept.json")));
    if (!kept.open(QIODevice::WriteOnly) || kept.write("{}\n") != 3)
        return false;
    kept.close();
    if (!mFlow->start() || !mFlow->plugIn() || !mFlow->waitForMainScreen(UiFlow::kNextPumpMs) || !mFlow->openMaintenanceTab()
        || !mFlow->waitForLogRead())
        return false;
    mSettings = home.filePath(QStringLiteral("x/pump.json"));
    if (!mFlow->click(QStringLiteral("saveConfigButton"))
        || !mFlow->answerFileDialog(mFlow->object(QStringLiteral("pumpSaveSettingsFileDialog")), mSettings)
        || !QTest::qWaitFor([this] { return QFileInfo(mSettings).size() > 0; }, UiFlow::kStepMs) || !mFlow->waitForMessageToPass())
        return false;
    mDialogs = FileDialogs::ofMaintenanceTab(*mFlow);
    mFilesBefore = FileDialogs::filesUnder(home.path());
    mFlow->clearReceived();
    return true;
}

void TestE2eFolders::cleanup()
{
    for (const FileDialogs::Dialog& d : std::as_const(mDialogs)) {
        for (int presses = 0; presses < 3 && d.dialog != nullptr && d.dialog->property("visible").toBool(); ++presses)
            mFlow->key(Qt::Key_Escape);
    }
}

void TestE2eFolders::cleanupTestCase()
{
    QDir::setCurrent(QDir::rootPath());
    mFlow.reset();
}

void TestE2eFolders::typePath(const QString& path, Qt::Key key)
{
    QQuickWindow* window = mFlow->window();
    // Shortcuts go to the active window only.
    window->requestActivate();
    QVERIFY(QTest::qWaitFor([&] { return window->isActive(); }, UiFlow::kStepMs));
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    mFlow->typeText(path);
    mFlow->key(key);
}

QString TestE2eFolders::shownFolder() const
{
    for (const FileDialogs::Dialog& d : mDialogs) {
        if (d.dialog != nullptr && d.dialog->property("visible").toBool())
            return d.dialog->property("currentFolder").toUrl().toLocalFile();
    }
    return QStringLiteral("(no dialog)");
}

bool TestE2eFolders::reached(const QString& folder)
{
    // However it is written, through links too.
    const auto same = [](const QString& path) {
        const QString real = QFileInfo(path).canonicalFilePath();
        return real.isEmpty() ? QDir::cleanPath(path) : real;
    };
    return QTest::qWaitFor([&] { return same(shownFolder()) == same(folder); }, UiFlow::kStepMs);
}

QQuickItem* TestE2eFolders::listRow(const QString& name) const
{
    QQuickItem* list = mFlow->visibleItem(QStringLiteral("fileDialogListView"));
    if (list == nullptr)
        return nullptr;
    QMetaObject::invokeMethod(list, "forceLayout");
    for (int i = 0; i < list->property("count").toInt(); ++i) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
        if (row != nullptr && row->property("fileName").toString() == name)
            return row;
    }
    return nullptr;
}

void TestE2eFolders::everyWayIntoAFolder_data()
{
    QTest::addColumn<int>("dialog");    // of FileDialogs::ofMaintenanceTab(): 0 export, 1 save, 2 load, 3 bundle
    // Typed into the path box first, written so (from there the next move tripped Qt when the
    // dialog kept it so); empty: where it opens.
    QTest::addColumn<QString>("start");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("asked"); // typed, or the name of the path button or the row
    QTest::addColumn<QString>("folder"); // where the dialog ends; empty: where it opened (openIn), or closed
    QTest::addColumn<QString>("workingFolder");

    const QString far = QStringLiteral("~/n|~");
    struct Row {
        const char* name;
        int dialog;
        QString start;
        Entry entry;
        QString asked;
        QString folder;
        QString working;
    };
    const QList<Row> rows{
        {"path box Return, /bin from ~/bin", 2, "~/bin", Entry::PathReturn, "/bin", "/bin", {}},
        {"path box Return, /bin from ~/bin/", 2, "~/bin/", Entry::PathReturn, "/bin", "/bin", {}},
        {"path box Return, /bin/ from ~/bin/", 2, "~/bin/", Entry::PathReturn, "/bin/", "/bin", {}},
        {"path box Return, ~/bin from ~/bin/", 3, "~/bin/", Entry::PathReturn, "~/bin", "~/bin", {}},
        {"path box Return, ~/bin/ from ~/bin//", 3, "~/bin//", Entry::PathReturn, "~/bin/", "~/bin", {}},
        {"path box Return, /bin from ~/bin//", 1, "~/bin//", Entry::PathReturn, "/bin", "/bin", {}},
        {"path box Return, ~/bin from ~/n~/bin", 1, far + "/bin", Entry::PathReturn, "~/bin", "~/bin", {}},
        {"path box Return, ~/bin/. from ~/n~/bin/.", 0, far + "/bin/.", Entry::PathReturn, "~/bin/.", "~/bin", {}},
        {"path box Return, ~/bin/.. from ~/n~/bin/..", 2, far + "/bin/..", Entry::PathReturn, "~/bin/..", "~", {}},
        {"path box Return, /bin from the link ~/root/bin", 2, "~/root/bin", Entry::PathReturn, "/bin", "/bin", {}},
        {"path box Return, bin relative to / from ~/bin", 2, "~/bin", Entry::PathReturn, "bin", "/bin", "/"},
        {"path box Enter, /bin from ~/bin", 1, "~/bin", Entry::PathEnter, "/bin", "/bin", {}},
        {"path box Enter, ~/bin from ~/bin/", 2, "~/bin/", Entry::PathEnter, "~/bin", "~/bin", {}},
        {"path button, ~/bin from ~/bin/", 2, "~/bin/", Entry::Crumb, "bin", "~/bin", {}},
        {"path button, ~/bin from ~/bin//", 0, "~/bin//", Entry::Crumb, "bin", "~/bin", {}},
        {"parent folder button from ~/bin/", 2, "~/bin/", Entry::ParentButton, {}, "~", {}},
        {"parent folder button from ~/x/bin/..", 2, "~/x/bin/..", Entry::ParentButton, {}, "~", {}},
        {"Alt+Up from ~/bin//", 1, "~/bin//", Entry::AltUp, {}, "~", {}},
        {"Alt+Up from ~/n~/bin/..", 3, far + "/bin/..", Entry::AltUp, {}, far + "/..", {}},
        {"list Return, the link ~/self from ~/self/", 2, "~/self/", Entry::ListReturn, "self", "~/self", {}},
        {"list Return, bin from ~/", 3, "~/", Entry::ListReturn, "bin", "~/bin", {}},
        {"list double click, the link ~/self from ~/self/", 3, "~/self/", Entry::ListDouble, "self", "~/self", {}},
        {"list double click, bin from ~/x/", 2, "~/x/", Entry::ListDouble, "bin", "~/x/bin", {}},
        {"list Open, the link ~/self from ~/self/", 2, "~/self/", Entry::ListOpen, "self", "~/self", {}},
        {"list Open, bin from ~//", 3, "~//", Entry::ListOpen, "bin", "~/bin", {}},
        // Qt 6.4's save takes a folder typed into "File name" as a name, not as a folder to go
        // into: the dialog closes, and the file is saved under that name in the folder shown.
        {"File name, /bin from ~/bin", 1, "~/bin", Entry::NameSave, "/bin", {}, {}},
        {"File name, /bin from ~/bin, export", 0, "~/bin", Entry::NameSave, "/bin", {}, {}},
        // Opened again by the application in the folder it opened in before.
        {"opened again from ~/n~", 2, far, Entry::OpenIn, {}, {}, {}},
        {"opened again from ~/n~/", 3, far + "/", Entry::OpenIn, {}, {}, {}},
        {"opened again from ~/x/..//", 2, "~/x/..//", Entry::OpenIn, {}, {}, {}},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.dialog << r.start << r.entry << r.asked << r.folder << r.working;
}

// A row: the dialog opened, moved to the start folder by its path box, then moved once the way
// the row says. It ends in the folder asked for (FileDialog.currentFolder, the path buttons);
// the parent folder button then goes to that folder's parent.
void TestE2eFolders::everyWayIntoAFolder()
{
    QFETCH(int, dialog);
    QFETCH(QString, start);
    QFETCH(Entry, entry);
    QFETCH(QString, asked);
    QFETCH(QString, folder);
    QFETCH(QString, workingFolder);
    QVERIFY(startFlow());
    QQuickWindow* window = mFlow->window();
    const FileDialogs::Dialog& d = mDialogs.at(dialog);
    start = expand(start);
    asked = expand(asked);
    folder = folder.isEmpty() ? folder : QDir::cleanPath(expand(folder));
    QVERIFY(QDir::setCurrent(workingFolder.isEmpty() ? QDir::homePath() : workingFolder));

    QVERIFY(FileDialogs::open(*mFlow, d));
    if (entry == Entry::OpenIn)
        folder = QDir::cleanPath(shownFolder());
    if (!start.isEmpty()) {
        typePath(start, Qt::Key_Return);
        QVERIFY2(reached(start), qPrintable(shownFolder()));
    }
    switch (entry) {
    case Entry::PathReturn:
    case Entry::PathEnter:
        typePath(asked, entry == Entry::PathReturn ? Qt::Key_Return : Qt::Key_Enter);
        break;
    case Entry::Crumb: {
        const QList<QQuickItem*> bars = FileDialogs::inPopups(window, "QQuickFolderBreadcrumbBar");
        QVERIFY(bars.size() == 1);
        QList<QQuickItem*> crumbs;
        FileDialogs::itemsUnder(bars.constFirst(), "QQuickAbstractButton", crumbs);
        QQuickItem* crumb = nullptr;
        for (QQuickItem* c : std::as_const(crumbs)) {
            if (c->isVisible() && c->property("text").toString() == asked)
                crumb = c;
        }
        QVERIFY2(crumb != nullptr, qPrintable(asked));
        QVERIFY(mFlow->clickAt(crumb));
        break;
    }
    case Entry::ParentButton: {
        const QList<QQuickItem*> bars = FileDialogs::inPopups(window, "QQuickFolderBreadcrumbBar");
        QVERIFY(bars.size() == 1);
        QVERIFY(mFlow->clickAt(bars.constFirst()->property("upButton").value<QQuickItem*>()));
        break;
    }
    case Entry::AltUp:
        QTest::keyClick(window, Qt::Key_Up, Qt::AltModifier);
        break;
    case Entry::ListReturn:
    case Entry::ListDouble:
    case Entry::ListOpen: {
        QTRY_VERIFY2(listRow(asked) != nullptr, qPrintable(asked));
        QQuickItem* row = listRow(asked);
        if (entry == Entry::ListDouble) {
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        } else if (entry == Entry::ListReturn) {
            QVERIFY(mFlow->clickAt(row));
            QVERIFY2(window->activeFocusItem() == row, qPrintable(UiFlow::describe(window->activeFocusItem())));
            mFlow->key(Qt::Key_Return);
        } else {
            QVERIFY(mFlow->clickAt(row));
            QQuickItem* open = FileDialogs::button(window, d.dialog->property("acceptLabel").toString());
            QVERIFY(open != nullptr);
            QTRY_VERIFY(open->isEnabled());
            QVERIFY(mFlow->clickAt(open));
        }
        break;
    }
    case Entry::NameSave: {
        QQuickItem* name = mFlow->visibleItem(QStringLiteral("fileNameTextField"));
        QVERIFY(name != nullptr && mFlow->clickAt(name));
        mFlow->replaceText(asked);
        QQuickItem* save = FileDialogs::button(window, d.dialog->property("acceptLabel").toString());
        QVERIFY(save != nullptr && mFlow->clickAt(save));
        break;
    }
    case Entry::OpenIn:
        mFlow->key(Qt::Key_Escape);
        if (d.dialog->property("visible").toBool())
            mFlow->key(Qt::Key_Escape);
        QVERIFY(FileDialogs::closed(d));
        QVERIFY(FileDialogs::open(*mFlow, d));
        break;
    }
    if (folder.isEmpty()) {
        // The typed text saved as a name in the folder shown, the one file written.
        QVERIFY(FileDialogs::closed(d));
        const QString written = QDir(start).filePath(QStringLiteral("bin") + (dialog == 0 ? QStringLiteral(".log") : QStringLiteral(".json")));
        QTRY_VERIFY2(QFileInfo(written).isFile(), qPrintable(written));
        QVERIFY(mFlow->waitForMessageToPass());
        QVERIFY(QFile::remove(written));
        QCOMPARE(mFlow->setsReceived(), QStringList());
        QCOMPARE(FileDialogs::filesUnder(QDir::homePath()), mFilesBefore);
        return;
    }
    QVERIFY2(reached(folder), qPrintable(shownFolder() + QStringLiteral(" where ") + folder + QStringLiteral(" was asked for")));
    QVERIFY(d.dialog->property("visible").toBool());
    // The path buttons: one a folder, the folder's name last.
    const QList<QQuickItem*> bars = FileDialogs::inPopups(window, "QQuickFolderBreadcrumbBar");
    QVERIFY(bars.size() == 1);
    QList<QQuickItem*> crumbs;
    FileDialogs::itemsUnder(bars.constFirst()->property("contentItem").value<QQuickItem*>(), "QQuickAbstractButton", crumbs);
    QStringList names;
    for (const QQuickItem* c : std::as_const(crumbs))
        names << c->property("text").toString();
    const QString shown = QDir::cleanPath(shownFolder());
    QStringList expected = shown.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    expected.prepend(QStringLiteral("/"));
    QCOMPARE(names, expected);
    // The next move passes too: the parent folder button goes to the parent.
    if (folder != QDir::rootPath()) {
        QVERIFY(mFlow->clickAt(bars.constFirst()->property("upButton").value<QQuickItem*>()));
        QVERIFY2(reached(QFileInfo(folder).path()), qPrintable(shownFolder()));
    }
    for (int presses = 0; presses < 3 && d.dialog->property("visible").toBool(); ++presses)
        mFlow->key(Qt::Key_Escape);
    QVERIFY(FileDialogs::closed(d));
    QCOMPARE(mFlow->setsReceived(), QStringList());
    QCOMPARE(FileDialogs::filesUnder(QDir::homePath()), mFilesBefore);
}

void TestE2eFolders::pathBoxLeftUnanswered_data()
{
    QTest::addColumn<int>("dialog"); // of FileDialogs::ofMaintenanceTab(): 0 export, 1 save, 2 load
    QTest::addColumn<Leave>("leave");
    const QList<QPair<const char*, Leave>> ways{{"Cancel", Leave::Cancel},  {"a click on a row", Leave::Click},
                                                 {"Tab", Leave::Tab},        {"Escape", Leave::Escape},
                                                 {"another window", Leave::Deactivate}};
    const QList<QPair<const char*, int>> dialogs{{"save", 1}, {"load", 2}, {"export", 0}};
    for (const auto& [way, leave] : ways) {
        for (const auto& [name, dialog] : dialogs)
            QTest::addRow("%s, %s", way, name) << dialog << leave;
    }
    // What the rows above would have seen: Return takes the typed file (a load would end the session).
    QTest::addRow("Return, save") << 1 << Leave::Return;
    QTest::addRow("Return, export") << 0 << Leave::Return;
}

void TestE2eFolders::pathBoxLeftUnanswered()
{
    QFETCH(int, dialog);
    QFETCH(Leave, leave);
    QVERIFY(startFlow());
    QQuickWindow* window = mFlow->window();
    const FileDialogs::Dialog& d = mDialogs.at(dialog);
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    QSignalSpy answered(d.dialog, SIGNAL(accepted()));
    // A file the save would write, the load would send.
    const QString typed = dialog == 2 ? mSettings : QDir::home().filePath(dialog == 0 ? QStringLiteral("typed.log") : QStringLiteral("typed.json"));

    QVERIFY(FileDialogs::open(*mFlow, d));
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    mFlow->typeText(typed);
    QQuickItem* box = window->activeFocusItem();
    QVERIFY(box != nullptr && box->inherits("QQuickTextField"));
    QCOMPARE(box->property("text").toString(), typed);
    switch (leave) {
    case Leave::Cancel: {
        const QString label = d.dialog->property("rejectLabel").toString();
        QQuickItem* cancel = FileDialogs::button(window, label.isEmpty() ? QStringLiteral("Cancel") : label);
        QVERIFY(cancel != nullptr && mFlow->clickAt(cancel));
        break;
    }
    case Leave::Click: {
        // The first row of whatever folder the dialog opened in; in an empty one, "File name".
        QQuickItem* list = mFlow->visibleItem(QStringLiteral("fileDialogListView"));
        QVERIFY(list != nullptr);
        QQuickItem* row = mFlow->visibleItem(QStringLiteral("fileNameTextField"));
        if (QTest::qWaitFor([&] { return list->property("count").toInt() > 0; }, row != nullptr ? 1000 : UiFlow::kStepMs)) {
            QMetaObject::invokeMethod(list, "forceLayout");
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
        }
        QVERIFY(row != nullptr && mFlow->clickAt(row));
        QVERIFY(window->activeFocusItem() != box);
        break;
    }
    case Leave::Tab:
        mFlow->key(Qt::Key_Tab);
        break;
    case Leave::Escape:
        mFlow->key(Qt::Key_Escape);
        break;
    case Leave::Deactivate: {
        QWindow otherProgram;
        otherProgram.resize(80, 80);
        otherProgram.show();
        otherProgram.requestActivate();
        QTRY_VERIFY(!window->isActive());
        QTest::qWait(300);
        otherProgram.close();
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        break;
    }
    case Leave::Return:
        mFlow->key(Qt::Key_Return);
        QVERIFY(FileDialogs::closed(d));
        QTRY_VERIFY2(QFileInfo(typed).isFile(), qPrintable(typed));
        QCOMPARE(answered.count(), 1);
        QVERIFY(mFlow->waitForMessageToPass());
        QVERIFY(QFile::remove(typed));
        QCOMPARE(FileDialogs::filesUnder(QDir::homePath()), mFilesBefore);
        return;
    }
    for (int presses = 0; presses < 3 && d.dialog->property("visible").toBool(); ++presses)
        mFlow->key(Qt::Key_Escape);
    QVERIFY(FileDialogs::closed(d));
    // Nothing to wait for: an answer would have come by now.
    QTest::qWait(300);
    QCOMPARE(answered.count(), 0);
    QCOMPARE(mFlow->setsReceived(), QStringList());
    QCOMPARE(mFlow->countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 0);
    QCOMPARE(FileDialogs::filesUnder(QDir::homePath()), mFilesBefore);
}

QTEST_MAIN(TestE2eFolders)
#include "tst_e2e_folders.moc"
