// A seeded random walk through the four file dialogs by what a user has in them: keys, typed
// paths built from the names around, clicks on rows, crumbs and buttons, over a folder tree whose
// names repeat parts of its own path. A crash, a sanitizer report or a window that stops answering
// ends it; each step is written to standard error before it is taken, so the last lines name the
// seed and the keys since the dialog opened. ORVANE_WALK_SEED, ORVANE_WALK_STEPS and
// ORVANE_WALK_SECONDS run another walk, or a longer one.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "UiFlow.h"

namespace {

constexpr quint32 kDefaultSeed = 20261217;
constexpr int kDefaultSteps = 700;
// The window answers an event and draws a frame within this, however loaded the machine.
constexpr int kStallMs = 60000;

// A name with a byte that is not UTF-8, as another system may have written it.
const QByteArray kRawName("raw\xff" "name");

// The tree the walk goes through, under the walk's home: names that repeat parts of its own path
// (bin in bin, home in the home, the home's own path), a link back up, a trailing space, a name that reads as a URL's
// escape, a name that is not UTF-8, and files each dialog takes or refuses.
bool buildTree(const QDir& home)
{
    for (const char* folder : {"bin/bin", "bin/lib", "lib/bin", "home/bin", "home/home/bin", "trail /bin", "%41/bin", "Downloads"}) {
        if (!home.mkpath(QString::fromUtf8(folder)))
            return false;
    }
    // The tree's own path again inside it: a folder whose path ends with another's.
    if (!home.mkpath(QStringLiteral("lib") + home.path() + QStringLiteral("/bin")))
        return false;
    const QList<QPair<const char*, QByteArray>> files{
        {"settings.json", "{}\n"},         {"bin/bin/pump.json", "not settings\n"}, {"notes.csv", "a,b\n1,2\n"},
        {"lib/firmware.bundle", "no bundle"}, {"%41/a.bundle", "no bundle"},      {"trail /old.log", "kept\n"},
        {"home/old.json", "[]\n"},         {"Downloads/old.log", "kept\n"},
    };
    for (const auto& [name, content] : files) {
        QFile file(home.filePath(QString::fromUtf8(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
#ifdef Q_OS_UNIX
    // Links back up: through them a path goes round the tree (never out of it).
    for (const char* link : {"bin/up", "home/home/up"}) {
        if (::symlink("..", QFile::encodeName(home.filePath(QString::fromLatin1(link))).constData()) != 0)
            return false;
    }
    const QByteArray raw = QFile::encodeName(home.path()) + '/' + kRawName;
    if (::mkdir(raw.constData(), 0755) != 0 || ::mkdir((raw + "/bin").constData(), 0755) != 0)
        return false;
#endif
    return true;
}

// The steps of the walk, each written and flushed before it is taken: a crash leaves the case
// in the last lines.
class StepLog {
public:
    explicit StepLog(quint32 seed) : mSeed(seed) {}

    void opened(const QString& dialog)
    {
        mDialog = dialog;
        mSinceOpened.clear();
        take(QStringLiteral("open ") + dialog, QString());
    }
    // `folder`: the one shown as the step is taken, for the log.
    void take(const QString& step, const QString& folder)
    {
        ++mSteps;
        mSinceOpened << step;
        const QByteArray line = QStringLiteral("walk seed %1 step %2: %3 [in %4]\n").arg(mSeed).arg(mSteps).arg(step, folder).toUtf8();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::lock_guard<std::mutex> lock(mMutex);
        mCase = caseNow().toUtf8();
    }
    int steps() const { return mSteps; }
    // The seed and the keys since the dialog opened: a row of a table flow.
    QString caseNow() const
    {
        return QStringLiteral("seed %1, step %2, in %3: %4")
            .arg(mSeed)
            .arg(mSteps)
            .arg(mDialog, mSinceOpened.join(QStringLiteral(" | ")));
    }
    QByteArray caseForWatchdog() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCase;
    }

private:
    quint32 mSeed;
    int mSteps = 0;
    QString mDialog = QStringLiteral("(no dialog)");
    QStringList mSinceOpened;
    mutable std::mutex mMutex;
    QByteArray mCase;
};

// Ends the process, naming the case, when the window's thread has not come back for kStallMs
// (a walk that hangs inside Qt never returns to say so itself).
class Watchdog {
public:
    explicit Watchdog(const StepLog& log) : mLog(log), mThread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }
    void beat() { mBeats.fetch_add(1); }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        long seen = -1;
        while (!mWake.wait_for(lock, std::chrono::milliseconds(kStallMs), [this] { return mStop; })) {
            const long now = mBeats.load();
            if (now == seen) {
                std::fprintf(stderr, "walk: the window stalled for %d ms: %s\n", kStallMs, mLog.caseForWatchdog().constData());
                std::fflush(stderr);
                std::abort();
            }
            seen = now;
        }
    }

    const StepLog& mLog;
    std::atomic<long> mBeats{0};
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
    std::thread mThread;
};

// The keys a user has in the dialogs, by the names the step log gives them (Return and Tab,
// which a user presses most, twice).
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const QList<Key> kKeys{
    {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},         {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},     {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},     {"End", Qt::Key_End, Qt::NoModifier},
    {"PgUp", Qt::Key_PageUp, Qt::NoModifier},   {"PgDown", Qt::Key_PageDown, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier}, {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Ctrl+L", Qt::Key_L, Qt::ControlModifier}, {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
    {"BackSpace", Qt::Key_Backspace, Qt::NoModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier}, {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
};

bool isUnder(const QQuickItem* item, const QQuickItem* ancestor)
{
    return item != nullptr && ancestor != nullptr && (item == ancestor || ancestor->isAncestorOf(item));
}

void itemsUnder(QQuickItem* item, const char* className, QList<QQuickItem*>& found)
{
    if (item->inherits(className))
        found.append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        itemsUnder(child, className, found);
}

// Where a user can click an item: its centre, when the window and every clipping box around it show it.
std::optional<QPoint> clickPoint(const QQuickItem* item)
{
    if (item == nullptr || !UiFlow::shown(item) || !item->isEnabled() || item->width() < 2 || item->height() < 2)
        return std::nullopt;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
        if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).contains(centre))
            return std::nullopt;
    }
    const QQuickWindow* window = item->window();
    if (window == nullptr || !QRectF(0, 0, window->width(), window->height()).contains(centre))
        return std::nullopt;
    return centre.toPoint();
}

} // namespace

class TestE2eDialogWalk : public QObject {
    Q_OBJECT

private slots:
    void walk();
    // What walks found, each a row: the steps as the walk's log wrote them ("{home}" for the
    // walk's tree), from the opening of a dialog.
    void foundCases_data();
    void foundCases();
    void cleanup();

public slots:
    void loadAccepted()
    {
        mLoadCommitted = true;
        mLoadedBy = sender();
    }

private:
    struct Dialog {
        QString name;
        QString opener;
        QPointer<QObject> dialog;
        bool save = false;
    };
    enum class State { Closed, Open, Question };

    // The tree, the window, the Maintenance tab; the pump has received nothing yet.
    void setUpWalk();
    // Ends the flow and its temporary home, the tree in it included.
    void endFlow();
    // Takes one step as the walk's log wrote it; false for a step it does not know.
    bool replay(const QString& step);
    // The four dialogs of the session shown now (a load ends the session: they are made again).
    bool findDialogs();
    State state() const;
    // What Qt draws for the open dialog, and its item and parts.
    QObject* impl() const;
    QQuickItem* drawn() const;
    QQuickItem* part(const char* className) const;
    QQuickItem* list() const;
    QUrl shownFolderUrl() const;
    QString shownFolder() const;
    bool insideTree(const QString& path) const;
    // Whether an accept now (Return, Space on a button, the accept button, a double click on a row)
    // could write or read only inside the walk's tree.
    bool mayAccept() const;
    // What Return does now stays inside the tree (a path typed into the path box, or an accept).
    bool returnIsSafe() const;
    bool focusInPathBox() const;
    // Qt's dialog takes what its path box holds as soon as the box loses the focus (a click on
    // Cancel too), a save's answer where it names no folder: the walk leaves nothing there that
    // names neither a folder nor a place in its tree, as a careful user would, retyping the folder.
    void keepPathBoxSafe();
    // The steps; each is logged before it is taken.
    // Opens the dialog of that index in mDialogs with its button; empty, or what went wrong.
    QString openDialog(int index);
    void keyStep();
    void typeStep();
    void clickStep();
    void questionStep();
    void logStep(const QString& what)
    {
        mLog->take(what, shownFolder() + QStringLiteral(", on ") + UiFlow::describe(mFlow->window()->activeFocusItem()));
    }
    void press(const QString& what, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeText(const QString& text);
    QString pathToType(bool absolute);

    // After each step: the window drew a frame, nothing reached the pump that the walk did not
    // commit, the shown folder is a real folder, the keys stay in the dialog. Empty, or what failed.
    QString checkAfterStep();

    template<typename T>
    const T& pick(const QList<T>& from) { return from.at(std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(mRandom)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(mRandom); }

    std::unique_ptr<UiFlow> mFlow;
    std::unique_ptr<StepLog> mLog;
    std::mt19937 mRandom;
    QList<Dialog> mDialogs;
    int mOpen = -1;
    QString mRoot;
    bool mLoadCommitted = false;
    // The load dialog that took the load: its session's Sets are the load's until the session ends
    // (a load ends with the pump's restart), however late they reach the pump.
    QPointer<QObject> mLoadedBy;
    std::atomic<int> mFrames{0};
};

bool TestE2eDialogWalk::findDialogs()
{
    UiFlow& flow = *mFlow;
    if (flow.visibleItem(QStringLiteral("exportLogButton")) == nullptr) {
        if (!flow.waitForMainScreen(UiFlow::kNextPumpMs) || !flow.openMaintenanceTab() || !flow.waitForLogRead())
            return false;
    }
    QObject* firmware = flow.object(QStringLiteral("firmwareUpgrade"));
    mDialogs = {
        {QStringLiteral("Save settings"), QStringLiteral("saveConfigButton"), flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), true},
        {QStringLiteral("Load settings"), QStringLiteral("loadConfigButton"), flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), false},
        {QStringLiteral("Export log"), QStringLiteral("exportLogButton"), flow.object(QStringLiteral("exportLogFileDialog")), true},
        {QStringLiteral("Firmware bundle"), QStringLiteral("browseButton"),
         firmware != nullptr ? firmware->property("bundleFileDialog").value<QObject*>() : nullptr, false},
    };
    for (const Dialog& d : std::as_const(mDialogs)) {
        if (d.dialog == nullptr)
            return false;
    }
    // A load the user accepted may send the file's settings.
    connect(mDialogs.at(1).dialog, SIGNAL(accepted()), this, SLOT(loadAccepted()), Qt::UniqueConnection);
    return true;
}

TestE2eDialogWalk::State TestE2eDialogWalk::state() const
{
    if (mFlow->visibleItem(QStringLiteral("replaceFileMessage")) != nullptr)
        return State::Question;
    if (mOpen >= 0 && mDialogs.at(mOpen).dialog != nullptr && mDialogs.at(mOpen).dialog->property("visible").toBool()
        && drawn() != nullptr)
        return State::Open;
    return State::Closed;
}

QObject* TestE2eDialogWalk::impl() const
{
    const QList<QObject*> children = mFlow->window()->children();
    for (QObject* child : children) {
        if (child->inherits("QQuickFileDialogImpl") && child->property("visible").toBool())
            return child;
    }
    return nullptr;
}

QQuickItem* TestE2eDialogWalk::drawn() const
{
    QObject* shown = impl();
    auto* content = shown != nullptr ? shown->property("contentItem").value<QQuickItem*>() : nullptr;
    return content != nullptr ? content->parentItem() : nullptr;
}

QQuickItem* TestE2eDialogWalk::part(const char* className) const
{
    QQuickItem* popup = drawn();
    QList<QQuickItem*> found;
    if (popup != nullptr)
        itemsUnder(popup, className, found);
    return found.isEmpty() ? nullptr : found.constFirst();
}

QQuickItem* TestE2eDialogWalk::list() const
{
    QQuickItem* popup = drawn();
    QList<QQuickItem*> views;
    if (popup != nullptr)
        itemsUnder(popup, "QQuickListView", views);
    for (QQuickItem* view : std::as_const(views)) {
        if (view->objectName() == QLatin1String("fileDialogListView"))
            return view;
    }
    return nullptr;
}

QUrl TestE2eDialogWalk::shownFolderUrl() const
{
    // Qt's drawn dialog's own: the dialog's is brought up to date only now and then.
    if (QObject* shown = impl())
        return shown->property("currentFolder").toUrl();
    if (mOpen < 0 || mDialogs.at(mOpen).dialog == nullptr)
        return {};
    return mDialogs.at(mOpen).dialog->property("currentFolder").toUrl();
}

QString TestE2eDialogWalk::shownFolder() const
{
    return shownFolderUrl().toLocalFile();
}

bool TestE2eDialogWalk::insideTree(const QString& path) const
{
    // Where the path leads, links followed; a name not there yet by the folder it would be made in.
    const QFileInfo info(QDir(mRoot).absoluteFilePath(path));
    const QString real = info.exists() ? info.canonicalFilePath() : QFileInfo(info.absolutePath()).canonicalFilePath();
    return !real.isEmpty() && (real == mRoot || real.startsWith(mRoot + QLatin1Char('/')));
}

bool TestE2eDialogWalk::mayAccept() const
{
    if (mOpen < 0)
        return false;
    const QString folder = shownFolder();
    if (folder.isEmpty() || !insideTree(folder))
        return false;
    if (!mDialogs.at(mOpen).save)
        return true;
    // A typed name goes where it says (a relative one from the working folder, the tree's top).
    QObject* shown = impl();
    const QObject* name = shown != nullptr ? shown->findChild<QObject*>(QStringLiteral("fileNameTextField")) : nullptr;
    const QString text = name != nullptr ? name->property("text").toString() : QString();
    return !text.contains(QLatin1Char('/')) && text.trimmed() != QLatin1String("..") && !text.startsWith(QLatin1Char('~'));
}

bool TestE2eDialogWalk::focusInPathBox() const
{
    // The path box is the path bar's text field, though it does not lie inside the bar: any box of
    // the dialog but "File name" is taken for it, so that Return there is judged by what it holds.
    const QQuickItem* focused = mFlow->window()->activeFocusItem();
    return focused != nullptr && (focused->inherits("QQuickTextField") || focused->inherits("QQuickTextInput"))
           && focused->objectName() != QLatin1String("fileNameTextField");
}

void TestE2eDialogWalk::keepPathBoxSafe()
{
    if (state() != State::Open || !focusInPathBox())
        return;
    const QString typed = mFlow->window()->activeFocusItem()->property("text").toString();
    if (typed.isEmpty() || QFileInfo(QDir(mRoot).absoluteFilePath(typed)).isDir() || insideTree(typed))
        return;
    press(QStringLiteral("Ctrl+A"), Qt::Key_A, Qt::ControlModifier);
    typeText(shownFolder());
}

bool TestE2eDialogWalk::returnIsSafe() const
{
    if (state() == State::Question)
        return true;
    if (focusInPathBox()) {
        // A folder is gone into; anything else the dialog may take as its answer.
        const QString typed = mFlow->window()->activeFocusItem()->property("text").toString();
        const QFileInfo info(QDir(mRoot).absoluteFilePath(typed));
        return info.isDir() || (insideTree(typed) && mayAccept());
    }
    return mayAccept();
}

void TestE2eDialogWalk::press(const QString& what, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    logStep(what);
    QTest::keyClick(mFlow->window(), key, modifiers);
}

void TestE2eDialogWalk::typeText(const QString& text)
{
    logStep(QStringLiteral("type \"%1\"").arg(text));
    QQuickWindow* window = mFlow->window();
    for (const QChar c : text) {
        // Typed into what has the focus, as long as the dialog is there; a space on a button
        // presses it.
        if (state() == State::Closed)
            return;
        const QQuickItem* focused = window->activeFocusItem();
        if (c == QLatin1Char(' ') && focused != nullptr && focused->inherits("QQuickAbstractButton") && !mayAccept())
            continue;
        const char latin = c.toLatin1();
        if (latin != 0)
            QTest::keyClick(window, latin);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString TestE2eDialogWalk::pathToType(bool absolute)
{
    // Names from around: the shown folder, its parents, their ends, the tree's names.
    const QStringList parts = shownFolder().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList names{QStringLiteral("bin"), QStringLiteral("lib"), QStringLiteral("home"), QStringLiteral("up"),
                      QStringLiteral("trail "), QStringLiteral("%41"), QStringLiteral("Downloads"),
                      QFile::decodeName(kRawName), QStringLiteral("bin/bin"), QStringLiteral("."), QStringLiteral("..")};
    QString path;
    if (absolute) {
        QStringList paths{QStringLiteral("/"), mRoot};
        for (qsizetype n = 1; n <= parts.size(); ++n) {
            paths << QLatin1Char('/') + parts.mid(0, n).join(QLatin1Char('/'));
            // The end of the shown folder's path, as a path of its own.
            paths << QLatin1Char('/') + parts.mid(parts.size() - n).join(QLatin1Char('/'));
        }
        path = pick(paths);
        if (chance(0.4))
            path += (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + pick(names);
    } else {
        names << parts;
        path = pick(names);
    }
    static const QStringList kEnds{QString(), QString(), QStringLiteral("/"), QStringLiteral("//"),
                                   QStringLiteral("/."), QStringLiteral("/.."), QStringLiteral(".")};
    return path + pick(kEnds);
}

QString TestE2eDialogWalk::openDialog(int index)
{
    if (!findDialogs())
        return QStringLiteral("the Maintenance tab and its dialogs are not shown");
    if (mLoadCommitted && (mLoadedBy == nullptr || mLoadedBy != mDialogs.at(1).dialog)) {
        // What the load sent was the user's to send; the next session starts afresh.
        mFlow->clearReceived();
        mLoadCommitted = false;
    }
    mOpen = index;
    mLog->opened(mDialogs.at(mOpen).name);
    // A busy button is waited for, then the message of the last choice, which holds the window
    // until it has gone (it may come as the button is enabled again); a press lost to it is made
    // again, as a user does. A session that ends meanwhile (a load's restart) makes the tab and its
    // dialogs anew: they are found again.
    const QString openerName = mDialogs.at(mOpen).opener;
    QPointer<QQuickItem> opener = mFlow->visibleItem(openerName);
    for (int attempt = 1;; ++attempt) {
        const auto enabled = [&] {
            if (opener == nullptr || mDialogs.at(mOpen).dialog == nullptr) {
                if (!findDialogs())
                    return false;
                opener = mFlow->visibleItem(openerName);
            }
            return opener != nullptr && opener->isEnabled();
        };
        if (!QTest::qWaitFor(enabled, UiFlow::kNextPumpMs))
            return openerName + QStringLiteral(" is not enabled");
        const Dialog& d = mDialogs.at(mOpen);
        if (!mFlow->waitForNoPopup(UiFlow::kNextPumpMs)) {
            QStringList open;
            const QList<const QQuickItem*> popups = mFlow->openPopups();
            for (const QQuickItem* popup : popups)
                open << UiFlow::describe(const_cast<QQuickItem*>(popup)) + QStringLiteral(" of ")
                            + QString::fromLatin1(popup->parent() != nullptr ? popup->parent()->metaObject()->className() : "nothing");
            return QStringLiteral("a popup stays open (%1)").arg(open.join(QStringLiteral(", ")));
        }
        if (opener == nullptr || d.dialog == nullptr) {
            if (attempt == 3)
                return QStringLiteral("the Maintenance tab was made anew while its dialog was asked for, three times");
            continue;
        }
        if (clickPoint(opener)) {
            // Once nothing on the tab moves.
            mFlow->clickAt(opener);
        } else {
            // Scrolled out of the tab's view: reached by Tab, as a keyboard user does, and pressed.
            for (int presses = 0; presses < 80 && mFlow->window()->activeFocusItem() != opener; ++presses)
                QTest::keyClick(mFlow->window(), Qt::Key_Tab);
            if (mFlow->window()->activeFocusItem() != opener)
                return QStringLiteral("Tab never reached ") + d.opener;
            QTest::keyClick(mFlow->window(), Qt::Key_Space);
        }
        // Opened, and the focus placed in it (an open dialog's row once its folder is read); a
        // dialog that has opened is not pressed for again.
        const auto placed = [&] { return state() == State::Open && isUnder(mFlow->window()->activeFocusItem(), drawn()); };
        if (QTest::qWaitFor(placed, attempt < 3 ? UiFlow::kStepMs / 4 : UiFlow::kNextPumpMs)
            || (d.dialog != nullptr && d.dialog->property("visible").toBool() && QTest::qWaitFor(placed, UiFlow::kNextPumpMs)))
            break;
        if (attempt == 3)
            return QStringLiteral("the dialog is %1 (%2 drawn), in %3, the focus on %4")
                .arg(QLatin1String(d.dialog != nullptr && d.dialog->property("visible").toBool() ? "open" : "not open"),
                     QLatin1String(drawn() != nullptr ? "" : "not"), shownFolder(),
                     UiFlow::describe(mFlow->window()->activeFocusItem()));
    }
    // Shortcuts go to the active window only.
    mFlow->window()->requestActivate();
    return {};
}

void TestE2eDialogWalk::keyStep()
{
    Key key = pick(kKeys);
    // An accept that would leave the tree is not given: the walk writes only there.
    const QQuickItem* focused = mFlow->window()->activeFocusItem();
    const bool boxOutside = focusInPathBox() && !insideTree(focused->property("text").toString());
    if ((key.key == Qt::Key_Return && !returnIsSafe())
        || ((key.key == Qt::Key_Backspace || key.key == Qt::Key_Space) && boxOutside)
        || (key.key == Qt::Key_Space && focused != nullptr && !focused->inherits("QQuickTextInput")
            && !focused->inherits("QQuickTextField") && !mayAccept()))
        key = {"Tab", Qt::Key_Tab, Qt::NoModifier};
    press(QString::fromLatin1(key.name), key.key, key.modifiers);
}

void TestE2eDialogWalk::typeStep()
{
    // Shortcuts go to the active window only.
    mFlow->window()->requestActivate();
    if (chance(0.6)) {
        // The path box: a path of its own, or the shown one carried on.
        press(QStringLiteral("Ctrl+L"), Qt::Key_L, Qt::ControlModifier);
        // Nothing is typed there that names neither a folder nor a place in the tree (see keepPathBoxSafe()).
        const auto mayHold = [this](const QString& path) {
            return QFileInfo(QDir(mRoot).absoluteFilePath(path)).isDir() || insideTree(path);
        };
        if (chance(0.5)) {
            press(QStringLiteral("Ctrl+A"), Qt::Key_A, Qt::ControlModifier);
            const QString path = pathToType(true);
            typeText(mayHold(path) ? path : mRoot + path);
        } else {
            press(QStringLiteral("End"), Qt::Key_End);
            const QString more = chance(0.5) ? QStringLiteral("/") + pathToType(false)
                                             : pick(QStringList{QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("/.."), QStringLiteral(".")});
            typeText(mayHold(shownFolder() + more) ? more : QStringLiteral("/.."));
        }
    } else {
        // Where the focus is: "File name", or the list (which skips to what is typed); the path box
        // is typed over (a relative name is the tree's).
        if (chance(0.5) || focusInPathBox())
            press(QStringLiteral("Ctrl+A"), Qt::Key_A, Qt::ControlModifier);
        typeText(chance(0.3) ? QStringLiteral("walk-%1").arg(mLog->steps()) : pathToType(false));
    }
    if (state() != State::Closed && chance(0.7) && returnIsSafe())
        press(QStringLiteral("Return"), Qt::Key_Return);
}

void TestE2eDialogWalk::clickStep()
{
    // What a user can click in the dialog: rows, crumbs, buttons.
    QList<QQuickItem*> buttons;
    if (QQuickItem* popup = drawn())
        itemsUnder(popup, "QQuickAbstractButton", buttons);
    QList<QPair<QQuickItem*, QPoint>> shown;
    for (QQuickItem* button : std::as_const(buttons)) {
        if (const std::optional<QPoint> at = clickPoint(button))
            shown.append({button, *at});
    }
    if (shown.isEmpty()) {
        keyStep();
        return;
    }
    const auto [target, at] = pick(shown);
    const bool row = target->objectName().startsWith(QLatin1String("fileDialogDelegate"));
    const QString text = row ? target->property("fileName").toString() : target->property("text").toString();
    const QString what = QStringLiteral("%1 on %2 \"%3\"").arg(QLatin1String(row ? "row" : "button"), UiFlow::describe(target), text);
    const QString accept = mDialogs.at(mOpen).dialog->property("acceptLabel").toString();
    const bool accepts = !row && text == accept;
    if (row && chance(0.4) && mayAccept()) {
        logStep(QStringLiteral("double click ") + what);
        QTest::mouseDClick(mFlow->window(), Qt::LeftButton, Qt::NoModifier, at);
    } else if (!accepts || mayAccept()) {
        logStep(QStringLiteral("click ") + what);
        QTest::mouseMove(mFlow->window(), at);
        QTest::mouseClick(mFlow->window(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        keyStep();
    }
}

void TestE2eDialogWalk::questionStep()
{
    // The question's keys, or a click on one of its buttons.
    static const QList<Key> kQuestionKeys{{"Return", Qt::Key_Return, Qt::NoModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
                                          {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Space", Qt::Key_Space, Qt::NoModifier}};
    if (chance(0.7)) {
        const Key& key = pick(kQuestionKeys);
        press(QString::fromLatin1(key.name), key.key, key.modifiers);
        return;
    }
    const QString name = chance(0.5) ? QStringLiteral("replaceFileYesBtn") : QStringLiteral("replaceFileNoBtn");
    if (const std::optional<QPoint> at = clickPoint(mFlow->visibleItem(name))) {
        logStep(QStringLiteral("click ") + name);
        QTest::mouseClick(mFlow->window(), Qt::LeftButton, Qt::NoModifier, *at);
    }
}

QString TestE2eDialogWalk::checkAfterStep()
{
    QQuickWindow* window = mFlow->window();
    // The window answers: a frame asked for now is drawn.
    const int before = mFrames;
    window->update();
    if (!QTest::qWaitFor([&] { return mFrames > before; }, kStallMs))
        return QStringLiteral("no frame drawn within %1 ms").arg(kStallMs);
    // Nothing the user did not commit reached the pump: the walk commits only loads.
    if (!mLoadCommitted) {
        const QList<sim::Request> received = mFlow->received();
        for (const sim::Request& r : received) {
            if (r.operation == UiFlow::kReset || (r.operation == UiFlow::kSet && r.object != UiFlow::kSessionObject))
                return QStringLiteral("the pump received %1 that nobody committed").arg(mFlow->setsReceived().join(QStringLiteral(", ")));
        }
    }
    const State now = state();
    if (now == State::Open) {
        // The folder read whole first, so that the seed, not the machine's speed, says what the next
        // step finds (FolderListModel.Loading is 2).
        QQuickItem* files = list();
        const QPointer<QObject> model = files != nullptr ? files->property("model").value<QObject*>() : nullptr;
        if (model != nullptr && !QTest::qWaitFor([&] { return model == nullptr || model->property("status").toInt() != 2; }, kStallMs))
            return QStringLiteral("the folder was not read within %1 ms").arg(kStallMs);
        const QUrl folder = shownFolderUrl();
        if (!QFileInfo(folder.toLocalFile()).isDir())
            return QStringLiteral("the dialog shows %1, not a folder").arg(folder.toString());
    }
    // The keys stay in the dialog or its question, never on the screen beneath.
    const QQuickItem* focused = window->activeFocusItem();
    if (now != State::Closed && isUnder(focused, mFlow->item(QStringLiteral("mainScreen"))))
        return QStringLiteral("the focus left the dialog for ") + UiFlow::describe(const_cast<QQuickItem*>(focused));
    return {};
}

void TestE2eDialogWalk::setUpWalk()
{
    mFlow = std::make_unique<UiFlow>();
    // The home and the working folder (where a typed relative name goes) are the walk's tree.
    mRoot = QFileInfo(QDir::homePath()).canonicalFilePath();
    QVERIFY(buildTree(QDir(mRoot)));
    QVERIFY(QDir::setCurrent(mRoot));
    QVERIFY(mFlow->start());
    QVERIFY(mFlow->plugIn());
    QVERIFY(mFlow->waitForMainScreen(UiFlow::kNextPumpMs));
    connect(mFlow->window(), &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
    QVERIFY(mFlow->openMaintenanceTab() && mFlow->waitForLogRead());
    QVERIFY(findDialogs());
    mFlow->clearReceived();
}

bool TestE2eDialogWalk::replay(const QString& step)
{
    for (int index = 0; index < mDialogs.size(); ++index) {
        if (step == QStringLiteral("open ") + mDialogs.at(index).name) {
            const QString fault = openDialog(index);
            if (!fault.isEmpty())
                qWarning("%s: %s", qPrintable(step), qPrintable(fault));
            return fault.isEmpty();
        }
    }
    if (step.startsWith(QLatin1String("type \"")) && step.endsWith(QLatin1Char('"'))) {
        typeText(step.mid(6, step.size() - 7).replace(QLatin1String("{home}"), mRoot));
        return true;
    }
    // A click on a button or a row of the dialog, by its text or file name (the last quoted part).
    if (step.startsWith(QLatin1String("click ")) && step.endsWith(QLatin1Char('"'))) {
        const QString text = step.mid(step.lastIndexOf(QLatin1Char('"'), step.size() - 2) + 1).chopped(1);
        QList<QQuickItem*> buttons;
        if (QQuickItem* popup = drawn())
            itemsUnder(popup, "QQuickAbstractButton", buttons);
        // "click row …" a row of the list, "click button …" anything else (a path button's folder may list its namesake).
        const bool row = step.startsWith(QLatin1String("click row "));
        for (QQuickItem* button : std::as_const(buttons)) {
            const std::optional<QPoint> at = clickPoint(button);
            const bool isRow = button->objectName().startsWith(QLatin1String("fileDialogDelegate"));
            if (at && isRow == row && button->property(row ? "fileName" : "text").toString() == text) {
                logStep(step);
                QTest::mouseClick(mFlow->window(), Qt::LeftButton, Qt::NoModifier, *at);
                return true;
            }
        }
        return false;
    }
    for (const Key& key : kKeys) {
        if (step == QLatin1String(key.name)) {
            press(step, key.key, key.modifiers);
            return true;
        }
    }
    return false;
}

void TestE2eDialogWalk::foundCases_data()
{
    QTest::addColumn<QStringList>("steps");
    // The list holds no row (an empty folder, or one not listed yet): there is no row to move to.
    QTest::newRow("arrowsInAnEmptyFolder")
        << QStringList{QStringLiteral("open Firmware bundle"), QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+A"),
                       QStringLiteral("type \"{home}/lib/bin\""), QStringLiteral("Return"), QStringLiteral("Tab"),
                       QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                       QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("End")};
    // Opened again after a "/" was added to its folder: Qt 6.4 fell over moving back to the folder
    // as the application writes it (DrawnFileDialog::openIn goes by the root folder).
    QTest::newRow("openedAgainAfterASlashTyped")
        << QStringList{QStringLiteral("open Load settings"), QStringLiteral("Ctrl+L"), QStringLiteral("End"),
                       QStringLiteral("type \"/\""), QStringLiteral("Return"), QStringLiteral("Escape"),
                       QStringLiteral("Escape"), QStringLiteral("open Load settings"), QStringLiteral("Escape")};
    // "//" typed into the path box: Qt's dialog was left in no folder at all ("file://").
    QTest::newRow("twoSlashesTyped")
        << QStringList{QStringLiteral("open Load settings"), QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+A"),
                       QStringLiteral("type \"//\""), QStringLiteral("Return"), QStringLiteral("Escape")};
    // Qt 6.4 read through a null pointer in these, moving to a folder whose path ends the shown
    // one's: into "lib//", then to "lib/" typed back (seed 2).
    QTest::newRow("slashTakenOffTheTypedFolder")
        << QStringList{QStringLiteral("open Load settings"), QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+A"),
                       QStringLiteral("type \"{home}/lib//\""), QStringLiteral("Return"), QStringLiteral("Left"),
                       QStringLiteral("BackSpace"), QStringLiteral("Return")};
    // Into "bin/", then its own path button "bin" (seeds 9, 10).
    QTest::newRow("pathButtonOfTheFolderShown")
        << QStringList{QStringLiteral("open Load settings"), QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+A"),
                       QStringLiteral("type \"{home}/bin/\""), QStringLiteral("Return"), QStringLiteral("Right"),
                       QStringLiteral("click button \"bin\"")};
    // Into "//..", then up from there (seeds 5, 11).
    QTest::newRow("upFromTheRootsParent")
        << QStringList{QStringLiteral("open Load settings"), QStringLiteral("Ctrl+L"), QStringLiteral("Ctrl+A"),
                       QStringLiteral("type \"//..\""), QStringLiteral("Return"), QStringLiteral("Alt+Up")};
}

void TestE2eDialogWalk::foundCases()
{
    QFETCH(QStringList, steps);
    mLog = std::make_unique<StepLog>(0);
    setUpWalk();
    if (QTest::currentTestFailed())
        return;
    for (const QString& step : std::as_const(steps)) {
        QVERIFY2(replay(step), qPrintable(QStringLiteral("no such step: ") + step));
        const QString fault = checkAfterStep();
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + mLog->caseNow()));
    }
}

void TestE2eDialogWalk::walk()
{
    const quint32 seed = qEnvironmentVariableIsSet("ORVANE_WALK_SEED") ? quint32(qEnvironmentVariableIntValue("ORVANE_WALK_SEED"))
                                                                        : kDefaultSeed;
    const int seconds = qEnvironmentVariableIntValue("ORVANE_WALK_SECONDS");
    const int steps = qEnvironmentVariableIsSet("ORVANE_WALK_STEPS") ? qEnvironmentVariableIntValue("ORVANE_WALK_STEPS")
                      : seconds > 0                                    ? std::numeric_limits<int>::max()
                                                                       : kDefaultSteps;
    mRandom.seed(seed);
    mLog = std::make_unique<StepLog>(seed);
    std::fprintf(stderr, "walk seed %u (ORVANE_WALK_SEED=%u repeats it)\n", seed, seed);

    setUpWalk();
    if (QTest::currentTestFailed())
        return;

    Watchdog watchdog(*mLog);
    QElapsedTimer elapsed;
    elapsed.start();
    int opened = 0;
    while (mLog->steps() < steps && (seconds <= 0 || elapsed.elapsed() < qint64(seconds) * 1000)) {
        watchdog.beat();
        switch (state()) {
        case State::Closed:
            if (const QString fault = openDialog(std::uniform_int_distribution<int>(0, 3)(mRandom)); !fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("no dialog opened (%1): ").arg(fault) + mLog->caseNow()));
            ++opened;
            break;
        case State::Question:
            questionStep();
            break;
        case State::Open: {
            const int kind = std::uniform_int_distribution<int>(0, 9)(mRandom);
            if (kind < 5)
                keyStep();
            else if (kind < 7)
                typeStep();
            else
                clickStep();
            break;
        }
        }
        keepPathBoxSafe();
        watchdog.beat();
        const QString fault = checkAfterStep();
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + mLog->caseNow()));
    }
    qInfo("walk seed %u: %d steps, %d dialogs opened, %lld s", seed, mLog->steps(), opened, elapsed.elapsed() / 1000);
    // Leave no dialog open for the session's end.
    for (int presses = 0; presses < 4 && state() != State::Closed; ++presses)
        QTest::keyClick(mFlow->window(), Qt::Key_Escape);
    endFlow();
}

void TestE2eDialogWalk::cleanup()
{
    endFlow();
}

void TestE2eDialogWalk::endFlow()
{
#ifdef Q_OS_UNIX
    // Under a name that reads back, the temporary home can be removed with the flow (left in
    // /tmp at every run while the flow went first).
    if (mFlow != nullptr && !mRoot.isEmpty()) {
        const QByteArray raw = QFile::encodeName(mRoot) + '/' + kRawName;
        static_cast<void>(::rename(raw.constData(), (QFile::encodeName(mRoot) + "/raw-name").constData()));
    }
#endif
    mFlow.reset();
}

QTEST_MAIN(TestE2eDialogWalk)
#include "tst_e2e_dialogwalk.moc"
