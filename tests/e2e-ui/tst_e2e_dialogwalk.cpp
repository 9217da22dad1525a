// A seeded random walk through the Maintenance tab's four file dialogs (Qt Widgets' file dialog,
// a window of its own) by what a user has in them: keys, typed names and paths, clicks on rows,
// the sidebar, the tool buttons, Look in and the buttons, the replace question's answers, and the
// dialogs opened again and again from their buttons, by the mouse and by keys. It goes through a
// tree it builds in its home and never leaves it: a step that would (Parent at the tree's top,
// the sidebar's Computer, a Look in entry above it, a typed path that leads out) is turned back
// before it is taken, so that a seed repeats the same walk on any machine.
// After every step:
//  - the choice: nothing was written, loaded or sent but what the user accepted in this opening:
//    an accept comes only from a step that accepts (Return, Space on the accept button, a click
//    on it, a double click on a file), and names a file the user had in view (what "File name"
//    says, a file row selected in the folder shown, the row pressed); every file that changed on
//    disk was accepted, the pump received Sets only after a load was accepted; an opening starts
//    with nothing of the last one (a load's "File name" empty, a save's the name proposed now),
//    and "File name" changes only where the user edits it or picks a file;
//  - the name: in a save, a step that only moves between folders leaves "File name" as it was;
//  - the focus: an open dialog's window has the keyboard, on a named control of it (a question
//    of the dialog, or the replace question in the window, likewise); once it has closed the
//    button that opened it has the focus again in the window, which has the keyboard;
//  - the window answers: a frame is drawn, the folder shown is read; a thread of its own ends the
//    process when the window does not come back for a minute. Crashes and sanitizer reports end it.
// Each step is written to standard error before it is taken, so the last lines name the seed and
// the steps since the dialog opened. ORVANE_WALK_SEED, ORVANE_WALK_STEPS and ORVANE_WALK_SECONDS
// run another walk, or a longer one.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <xcb/xcb.h>

#include "FileDialogs.h"
#include "UiFlow.h"

namespace {

constexpr quint32 kDefaultSeed = 20270311;
constexpr int kDefaultSteps = 500;
// The window answers an event and draws a frame within this, however loaded the machine.
constexpr int kStallMs = 60000;
// Qt's Look in and sidebar entries hold their folder's address in this role.
constexpr int kUrlRole = Qt::UserRole + 1;

// A name with a byte that is not UTF-8, as another system may have written it.
const QByteArray kRawName("raw\xff" "name");

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The tree the walk goes through, in its home: names that repeat parts of its own path (bin in
// bin, home in the home, the home's own path), links back up, a trailing space, names that read
// as a URL's escapes, a name that is not UTF-8, folders and files side by side in the order that
// lost a typed name before (Alpha, Beta, cvalid.json, Gamma), settings files the pump takes, and
// files each dialog takes or refuses.
bool buildTree(const QDir& home, const QByteArray& settings)
{
    for (const char* folder : {"bin/bin", "bin/lib", "lib/bin", "home/bin", "home/home/bin", "trail /bin", "%41/bin",
                               "my%20files", "Downloads", "Alpha", "Beta", "Gamma/empty"}) {
        if (!home.mkpath(QString::fromUtf8(folder)))
            return false;
    }
    // The tree's own path again inside it: a folder whose path ends with another's.
    if (!home.mkpath(QStringLiteral("lib") + home.path() + QStringLiteral("/bin")))
        return false;
    const QList<QPair<const char*, QByteArray>> files{
        {"settings.json", settings},         {"cvalid.json", settings},           {"Gamma/pump.json", settings},
        {"bin/bin/pump.json", "not settings\n"}, {"notes.csv", "a,b\n1,2\n"},      {"lib/firmware.bundle", "no bundle"},
        {"%41/a.bundle", "no bundle"},       {"trail /old.log", "kept\n"},         {"home/old.json", "[]\n"},
        {"Downloads/old.log", "kept\n"},     {"my%20files/x.json", "{}\n"},
    };
    for (const auto& [name, content] : files) {
        if (!writeFile(home.filePath(QString::fromUtf8(name)), content))
            return false;
    }
#ifdef Q_OS_UNIX
    // Links back up: through them a path goes round the tree (a ".." after them leads out of it).
    for (const char* link : {"bin/up", "home/home/up"}) {
        if (::symlink("..", QFile::encodeName(home.filePath(QString::fromLatin1(link))).constData()) != 0)
            return false;
    }
    if (::symlink("../settings.json", QFile::encodeName(home.filePath(QStringLiteral("lib/link.json"))).constData()) != 0)
        return false;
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
    StepLog(quint32 seed, QString home) : mSeed(seed), mHome(std::move(home)) {}

    void opened(const QString& dialog)
    {
        mDialog = dialog;
        mSinceOpened.clear();
    }
    // `where`: the folder shown and the focus as the step is taken, for the log.
    void take(const QString& step, const QString& where)
    {
        ++mSteps;
        // The tree's path, and its name alone (the sidebar's entry), as a found case writes them.
        QString written = step;
        written.replace(mHome, QStringLiteral("{home}"));
        written.replace(QLatin1Char('"') + QFileInfo(mHome).fileName() + QLatin1Char('"'), QStringLiteral("\"{homename}\""));
        mSinceOpened << written;
        const QByteArray line = QStringLiteral("walk seed %1 step %2: %3 [%4]\n").arg(mSeed).arg(mSteps).arg(written, where).toUtf8();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::lock_guard<std::mutex> lock(mMutex);
        mCase = caseNow().toUtf8();
    }
    // A step not taken, and why: for the log only.
    void note(const QString& what) const
    {
        QString written = what;
        written.replace(mHome, QStringLiteral("{home}"));
        std::fputs(QStringLiteral("walk seed %1: %2\n").arg(mSeed).arg(written).toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
    int steps() const { return mSteps; }
    // The seed and the steps since the dialog opened: a row of foundCases.
    QString caseNow() const
    {
        return QStringLiteral("seed %1, step %2, in %3: %4").arg(mSeed).arg(mSteps).arg(mDialog, mSinceOpened.join(QStringLiteral(" | ")));
    }
    QByteArray caseForWatchdog() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCase;
    }

private:
    quint32 mSeed;
    QString mHome;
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

// Counts the keys that reach a control, or press a shortcut. A screen reader's bridge holds each
// key back at its window until the accessibility registry has seen it, then sends it on: a step
// waits until its key has arrived, so that the next one starts from what it did.
class KeysArrived : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key itself, not the modifiers pressed before it; past the window.
        if (event->type() == QEvent::KeyPress && !watched->isWindowType()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
                ++count;
        } else if (event->type() == QEvent::Shortcut) {
            ++count;
            // A button's shortcut clicks it a moment later.
            shortcutButton = qobject_cast<QAbstractButton*>(watched);
        }
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
    QPointer<QAbstractButton> shortcutButton;
};

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The keys a user has in the dialog, by the names the log gives them (Tab and Return, pressed
// most, more than once; Escape, which ends the opening, once).
const QList<Key> kKeys{
    {"Tab", Qt::Key_Tab, Qt::NoModifier},         {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}, {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},       {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},       {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},       {"End", Qt::Key_End, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},   {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},     {"BackSpace", Qt::Key_Backspace, Qt::NoModifier},
    {"Alt+Up", Qt::Key_Up, Qt::AltModifier},      {"Alt+Left", Qt::Key_Left, Qt::AltModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
};
const Key kTab{"Tab", Qt::Key_Tab, Qt::NoModifier};
const Key kEscape{"Escape", Qt::Key_Escape, Qt::NoModifier};

// Whether `ancestor` holds `object`, across window boundaries (a combo box's list is a window
// of its own inside the combo box).
bool holds(const QObject* ancestor, const QObject* object)
{
    for (const QObject* up = object; up != nullptr; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// What a screen reader says a control is called.
QString spokenName(QObject* object)
{
    QAccessibleInterface* face = object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return face != nullptr ? face->text(QAccessible::Name).trimmed() : QString();
}

// Which window the X server gives the keys to, by the windows of the program: for a report.
QString keysAtTheServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return QStringLiteral("no X server");
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (reply == nullptr)
        return QStringLiteral("no answer from the X server");
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        if (window->handle() != nullptr && window->winId() == reply->focus)
            return QStringLiteral("the X server gives them to %1").arg(FileDialogs::describe(window));
    }
    return QStringLiteral("the X server gives them to window %1, none of the program's").arg(reply->focus);
}

bool isItemView(const QWidget* widget)
{
    return widget != nullptr && (widget->objectName() == QLatin1String("listView") || widget->objectName() == QLatin1String("treeView"));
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
    void dialogAccepted();
    void fileChosen(const QUrl& file);
    void bundleAnswered() { ++mBundleAnswers; }
    void loadAnswered() { ++mLoadAnswers; }

private:
    enum class State { Closed, Open, Message, Question };
    // What a step may do, as the walk knows it before it is taken.
    enum class Kind {
        Other,
        // Return, Space on a button, a click on the accept button, a double click on a row.
        Accepts,
        // Only moves between folders (a save's name stays).
        MovesFolder,
        // The replace question's Replace.
        Replaces,
        // A file type picked (a save's name takes its suffix).
        PicksType,
    };
    struct Event {
        bool chosen = false;
        QPointer<QObject> dialog;
        QUrl file;
    };
    // The dialog shown before a step, and what the user had in view in it.
    struct Before {
        State state = State::Closed;
        QPointer<QFileDialog> dialog;
        QString name;
        QString folder;
        bool editing = false;
    };

    // The tree, the window, the Maintenance tab; the pump has received nothing yet.
    void setUpWalk(quint32 seed);
    void endFlow();
    // The four dialogs of the screen shown now (a load ends the session: they are made again).
    bool findDialogs();
    State state() const;
    QFileDialog* dialog() const { return FileDialogs::shown(); }
    QMessageBox* message() const;
    QWidget* openPopup() const;
    QWidget* lookInPopup() const;
    bool completerOpen() const;
    // A list open over the dialog: a combo box's, or the completer's of "File name".
    bool isOwnList(const QWindow* window) const;
    QString folder() const { return FileDialogs::folder(dialog()); }
    QString nameText() const;
    // A path as the system finds it (links followed), for one that does not exist yet by its folder.
    static QString physical(const QString& path);
    // Inside the tree both as written (how the dialog moves) and as the system finds it (where a file goes).
    bool inside(const QString& path) const;
    bool atTop() const;
    // Whether what "File name" says, read from the folder shown, stays in the tree.
    bool acceptStays(const QString& text) const;
    // What "File name" names, as Qt's dialog reads it.
    static QString resolved(const QString& text, const QString& shownFolder);
    // The files an accept would take from what "File name" says.
    QStringList namedBy(const QString& text, const QString& shownFolder) const;
    // The file rows selected in the folder shown, by name.
    QStringList selectedFiles() const;
    // Waits until the folder is listed whole in the dialog's model, as it is on disk.
    bool listed(const QString& path) const;
    QStringList onDisk(const QString& path) const;
    // The files of the tree, each with its size and time (the program's own settings left out).
    QMap<QString, QString> filesNow() const;

    // The steps; each is written to the log before it is taken.
    QString openStep(int index, bool byKeys);
    // Opens the dialog as a keyboard user does: Tab to its button, then Space.
    bool openByKeys(const FileDialogs::Dialog& d);
    // The name a save proposes now (the time in it), empty for a load.
    QString proposal(int index) const;
    void keyStep();
    // Takes a key as the walk takes it: what it may do said first, turned back (`turnBack`)
    // where it would lead out of the tree.
    void takeKey(Key key, bool turnBack);
    void takePopupKey(Key key, bool turnBack);
    // The files the user has in view: what "File name" names, the file rows selected.
    void inView();
    void typeStep();
    void clickStep();
    void popupStep();
    void messageStep();
    void questionStep();
    void logStep(const QString& what);
    // A key (or a character typed) to the window that has the keyboard, as the user's go, once it
    // has arrived there; false when no window has the keyboard or the key never arrives.
    bool sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString());
    // Sends the user's input: Qt's own questions that it opens are answered meanwhile.
    void act(const std::function<void()>& input);
    void answerQtsQuestions();
    // A click on an entry of an open list of a combo box, the mouse moved there first (a combo
    // box takes no click at the place that opened it until a moment has passed).
    void clickPopupEntry(QAbstractItemView* list, const QModelIndex& entry);
    void press(const Key& key);
    void typeText(const QString& text);
    void clickWidget(const QString& what, QWidget* widget);
    // A row of the list by name, clicked once or twice; false when it is not listed.
    bool clickRow(const QString& name, bool twice);
    QString textToType();
    // Takes one step as the walk's log wrote it; false for a step it does not know.
    bool replay(const QString& step);

    // What the user had before a step, and what it may do: nothing yet.
    void beginStep();
    // The checks after a step: empty, or what failed.
    QString checkAfterStep();
    QString checkChoice();
    QString checkOpening();
    QString checkName();
    QString checkFocus();

    template<typename T>
    const T& pick(const QList<T>& from)
    {
        return from.at(std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(mRandom));
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(mRandom); }

    std::unique_ptr<UiFlow> mFlow;
    std::unique_ptr<StepLog> mLog;
    std::mt19937 mRandom;
    QList<FileDialogs::Dialog> mDialogs;
    QString mRoot;
    QString mRootPhysical;
    // The dialog opened last, and how.
    int mOpen = -1;
    QString mOpenerName;
    // The step being taken.
    Kind mKind = Kind::Other;
    QStringList mCandidates;
    Before mBefore;
    bool mOpening = false;
    // The name an opening must show in a save: the one proposed, or the file kept at the replace question.
    QString mExpectedName;
    QString mExpectedLast;
    // What the dialogs said during the step.
    QList<Event> mEvents;
    // The file a save accepted that the replace question asks about.
    QString mAsked;
    // Files accepted for a write and not written yet, as the system finds them.
    QSet<QString> mPendingWrites;
    QMap<QString, QString> mFiles;
    // The load dialog whose accepted load the pump's session's Sets are.
    QPointer<QObject> mLoadedBy;
    bool mLoadAccepted = false;
    std::atomic<int> mFrames{0};
    QElapsedTimer mSinceKey;
    Watchdog* mWatchdog = nullptr;
    // Qt's dialog asks its own questions (a file not found) in an event loop of their own, inside
    // the key or click that caused them: they are answered from in there, a step at a time.
    QTimer mAnswerer;
    bool mActing = false;
    bool mAnswering = false;
    QString mNestedFault;
    // The steps a found case has yet to take (Qt's questions take theirs from here too).
    QStringList mReplaySteps;
    bool mReplaying = false;
    KeysArrived mKeysArrived;
    // What the firmware panel said of the bundles chosen, counted.
    int mBundleAnswers = 0;
    // What the walk did, counted for its summary.
    QMap<QString, int> mTally;
    int mBundleAnswersBefore = 0;
    // The same of the loads, and the main screen of the session a load may end.
    int mLoadAnswers = 0;
    int mLoadAnswersBefore = 0;
    QPointer<QQuickItem> mScreenBefore;
    QPointer<QQuickItem> mOpener;
};

bool TestE2eDialogWalk::findDialogs()
{
    UiFlow& flow = *mFlow;
    if (flow.visibleItem(QStringLiteral("exportLogButton")) == nullptr) {
        if (!flow.waitForMainScreen(UiFlow::kNextPumpMs) || !flow.openMaintenanceTab() || !flow.waitForLogRead())
            return false;
    }
    mDialogs = FileDialogs::ofMaintenanceTab(flow);
    for (const FileDialogs::Dialog& d : std::as_const(mDialogs)) {
        if (d.dialog == nullptr)
            return false;
        connect(d.dialog, SIGNAL(accepted()), this, SLOT(dialogAccepted()), Qt::UniqueConnection);
        connect(d.dialog, SIGNAL(chosen(QUrl,QVariant)), this, SLOT(fileChosen(QUrl)), Qt::UniqueConnection);
    }
    return true;
}

void TestE2eDialogWalk::dialogAccepted()
{
    mEvents.append({false, sender(), sender()->property("selectedFile").toUrl()});
}

void TestE2eDialogWalk::fileChosen(const QUrl& file)
{
    mEvents.append({true, sender(), file});
}

TestE2eDialogWalk::State TestE2eDialogWalk::state() const
{
    if (mFlow->visibleItem(QStringLiteral("replaceFileMessage")) != nullptr)
        return State::Question;
    if (dialog() == nullptr)
        return State::Closed;
    return message() != nullptr ? State::Message : State::Open;
}

QMessageBox* TestE2eDialogWalk::message() const
{
    QFileDialog* shown = dialog();
    const QList<QMessageBox*> boxes = shown != nullptr ? shown->findChildren<QMessageBox*>() : QList<QMessageBox*>();
    for (QMessageBox* box : boxes) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

QWidget* TestE2eDialogWalk::openPopup() const
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->isVisible() ? popup : nullptr;
}

QWidget* TestE2eDialogWalk::lookInPopup() const
{
    QWidget* popup = openPopup();
    QComboBox* lookIn = FileDialogs::lookIn(dialog());
    return popup != nullptr && lookIn != nullptr && holds(lookIn, popup) ? popup : nullptr;
}

bool TestE2eDialogWalk::isOwnList(const QWindow* window) const
{
    QLineEdit* box = FileDialogs::nameBox(dialog());
    const QWidget* completer = box != nullptr && box->completer() != nullptr ? box->completer()->popup() : nullptr;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* list : windows) {
        if (list->windowHandle() == window && list->isVisible() && list->windowType() == Qt::Popup)
            return list == completer || holds(dialog(), list);
    }
    return false;
}

bool TestE2eDialogWalk::completerOpen() const
{
    QLineEdit* box = FileDialogs::nameBox(dialog());
    const QCompleter* completer = box != nullptr ? box->completer() : nullptr;
    return completer != nullptr && completer->popup() != nullptr && completer->popup()->isVisible();
}

QString TestE2eDialogWalk::nameText() const
{
    QLineEdit* box = FileDialogs::nameBox(dialog());
    return box != nullptr ? box->text() : QString();
}

QString TestE2eDialogWalk::physical(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + QLatin1Char('/') + info.fileName();
}

bool TestE2eDialogWalk::inside(const QString& path) const
{
    const auto under = [](const QString& p, const QString& top) { return p == top || p.startsWith(top + QLatin1Char('/')); };
    return !path.isEmpty() && under(QDir::cleanPath(path), mRoot) && under(physical(path), mRootPhysical);
}

bool TestE2eDialogWalk::acceptStays(const QString& text) const
{
    if (text.isEmpty())
        return true;
    const QString path = resolved(text, folder());
    return inside(path) && inside(path + QStringLiteral(".json")) && inside(path + QStringLiteral(".log"));
}

bool TestE2eDialogWalk::atTop() const
{
    return QDir::cleanPath(folder()) == mRoot;
}

QString TestE2eDialogWalk::resolved(const QString& text, const QString& shownFolder)
{
    // A name in the folder shown, else a path (from the folder shown, "~" the home).
    QString path = text;
    if (!QFile::exists(shownFolder + QLatin1Char('/') + text)) {
        if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
            path = QDir::homePath() + path.mid(1);
    }
    return QFileInfo(path).isRelative() ? shownFolder + QLatin1Char('/') + path : path;
}

QStringList TestE2eDialogWalk::namedBy(const QString& text, const QString& shownFolder) const
{
    if (text.isEmpty() || shownFolder.isEmpty())
        return {};
    const QString path = resolved(text, shownFolder);
    QStringList named{physical(path)};
    // A save adds its suffix to a name without one (Qt's dialog, or the screen after it).
    const FileDialogs::Dialog& d = mDialogs.value(mOpen);
    if (d.save) {
        const QString suffix = mOpen == 0 ? QStringLiteral(".log") : QStringLiteral(".json");
        named << physical(path + suffix);
    }
    return named;
}

QStringList TestE2eDialogWalk::selectedFiles() const
{
    QAbstractItemView* view = FileDialogs::list(dialog());
    if (view == nullptr || view->selectionModel() == nullptr)
        return {};
    QStringList names;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    for (const QModelIndex& row : rows) {
        if (row.parent() == view->rootIndex() && !QFileInfo(row.data(QFileSystemModel::FilePathRole).toString()).isDir())
            names << row.data().toString();
    }
    return names;
}

QStringList TestE2eDialogWalk::onDisk(const QString& path) const
{
    auto* model = dialog() != nullptr ? dialog()->findChild<QFileSystemModel*>() : nullptr;
    if (model == nullptr)
        return {};
    QStringList names = QDir(path).entryList(model->nameFilterDisables() ? QStringList() : model->nameFilters(), model->filter());
    names.sort();
    return names;
}

bool TestE2eDialogWalk::listed(const QString& path) const
{
    const QString wanted = QDir::cleanPath(path);
    if (!QFileInfo(wanted).isDir())
        return true;
    return QTest::qWaitFor(
        [&] {
            auto* model = dialog() != nullptr ? dialog()->findChild<QFileSystemModel*>() : nullptr;
            if (model == nullptr)
                return true;
            const QModelIndex root = model->index(wanted);
            if (!root.isValid())
                return false;
            if (model->canFetchMore(root))
                model->fetchMore(root);
            // Every entry the filters let through; a file they keep out only where Qt's dialog put
            // it in itself (the file named at the opening).
            QStringList names;
            for (int row = 0; row < model->rowCount(root); ++row)
                names << model->index(row, 0, root).data().toString();
            const QStringList expected = onDisk(wanted);
            for (const QString& name : expected) {
                if (!names.contains(name))
                    return false;
            }
            for (const QString& name : std::as_const(names)) {
                if (!expected.contains(name) && !QFileInfo(wanted + QLatin1Char('/') + name).isFile())
                    return false;
            }
            return true;
        },
        UiFlow::kStepMs);
}

QMap<QString, QString> TestE2eDialogWalk::filesNow() const
{
    QMap<QString, QString> files;
    QDirIterator it(mRootPhysical, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    const QString own = mRootPhysical + QStringLiteral("/.");
    while (it.hasNext()) {
        const QString path = it.next();
        // The program's and Qt's own settings and caches.
        if (path.startsWith(own))
            continue;
        // A link and what it names are one file.
        const QFileInfo info = it.fileInfo();
        files.insert(info.exists() ? info.canonicalFilePath() : path,
                     QStringLiteral("%1 bytes, %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

void TestE2eDialogWalk::logStep(const QString& what)
{
    if (mWatchdog != nullptr)
        mWatchdog->beat();
    QString where = QStringLiteral("no dialog");
    if (state() == State::Question)
        where = QStringLiteral("the replace question, on ") + UiFlow::describe(mFlow->window()->activeFocusItem());
    else if (dialog() != nullptr)
        where = QStringLiteral("in %1, \"%2\", on %3%4")
                    .arg(folder(), nameText(), FileDialogs::describe(QApplication::focusWidget()),
                         openPopup() != nullptr ? QStringLiteral(", a list open") : QString());
    mLog->take(what, where);
}

void TestE2eDialogWalk::act(const std::function<void()>& input)
{
    const bool outer = !std::exchange(mActing, true);
    input();
    if (outer)
        mActing = false;
}

void TestE2eDialogWalk::answerQtsQuestions()
{
    if (!mActing || mAnswering || message() == nullptr)
        return;
    mAnswering = true;
    // The question has the keyboard first.
    if (!QTest::qWaitFor([this] { return message() == nullptr || QGuiApplication::focusWindow() == message()->windowHandle(); },
                         UiFlow::kStepMs)) {
        mNestedFault = QStringLiteral("Qt's question has not the keyboard (%1 has): ").arg(FileDialogs::describe(QGuiApplication::focusWindow()))
                       + mLog->caseNow();
        if (QMessageBox* box = message())
            box->reject();
        mAnswering = false;
        return;
    }
    ++mTally[QStringLiteral("Qt's questions")];
    // The step that asked goes on once the question is answered.
    const Kind kind = mKind;
    const QStringList candidates = mCandidates;
    const Before before = mBefore;
    const QList<Event> events = std::exchange(mEvents, {});
    while (message() != nullptr && mNestedFault.isEmpty()) {
        mBefore = {State::Message, dialog(), nameText(), folder(), false};
        mKind = Kind::Other;
        mCandidates.clear();
        if (!mReplaying) {
            messageStep();
        } else if (mReplaySteps.isEmpty() || !replay(mReplaySteps.constFirst())) {
            mNestedFault = QStringLiteral("Qt's question is open, and the next step is not one of it: ") + mLog->caseNow();
            if (QMessageBox* box = message())
                box->reject();
            break;
        } else {
            mReplaySteps.removeFirst();
        }
        const QString fault = checkAfterStep();
        if (!fault.isEmpty()) {
            mNestedFault = fault + QStringLiteral(": ") + mLog->caseNow();
            if (QMessageBox* box = message())
                box->reject();
        }
    }
    mKind = kind;
    mCandidates = candidates;
    mBefore = before;
    mEvents = events + mEvents;
    mAnswering = false;
}

void TestE2eDialogWalk::clickPopupEntry(QAbstractItemView* list, const QModelIndex& entry)
{
    list->scrollTo(entry);
    const QPoint at = FileDialogs::pointOf(list, entry);
    act([&] {
        QTest::mouseMove(list->viewport(), at + QPoint(0, at.y() > 20 ? -12 : 12));
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
}

bool TestE2eDialogWalk::sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr)
        return false;
    const int before = mKeysArrived.count;
    mKeysArrived.shortcutButton = nullptr;
    if (text.isEmpty())
        QTest::keyClick(window, key, modifiers);
    else if (const char latin = text.at(0).toLatin1(); latin != 0)
        QTest::keyClick(window, latin, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, modifiers);
    const bool arrived = QTest::qWaitFor(
        [&] { return mKeysArrived.count > before && (mKeysArrived.shortcutButton == nullptr || !mKeysArrived.shortcutButton->isDown()); },
        UiFlow::kStepMs);
    if (!arrived)
        mLog->note(QStringLiteral("the key did not arrive in %1").arg(FileDialogs::describe(window)));
    return arrived;
}

void TestE2eDialogWalk::press(const Key& key)
{
    logStep(QString::fromLatin1(key.name));
    act([&] { sendKey(key.key, key.modifiers); });
    mSinceKey.start();
}

void TestE2eDialogWalk::typeText(const QString& text)
{
    logStep(QStringLiteral("type \"%1\"").arg(text));
    // The list joins keys closer than the interval to one search: a key a search of its own.
    for (const QChar c : text) {
        static_cast<void>(QTest::qWaitFor([this] { return mSinceKey.elapsed() > 1; }, 1000));
        if (dialog() == nullptr)
            break;
        act([&] { sendKey(Qt::Key_unknown, Qt::NoModifier, QString(c)); });
        mSinceKey.start();
    }
    // What the completer offers follows the typed folder's listing, which comes in its own time.
    const QString typed = nameText();
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0 && dialog() != nullptr)
        listed(resolved(typed.left(slash + 1), folder()));
}

void TestE2eDialogWalk::clickWidget(const QString& what, QWidget* widget)
{
    logStep(QStringLiteral("click ") + what);
    act([&] { FileDialogs::click(widget); });
}

bool TestE2eDialogWalk::clickRow(const QString& name, bool twice)
{
    QAbstractItemView* view = FileDialogs::list(dialog());
    if (view == nullptr)
        return false;
    QModelIndex found;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()) && !found.isValid(); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        if (index.data().toString() == name)
            found = index;
    }
    if (!found.isValid())
        return false;
    inView();
    const bool folderRow = QFileInfo(found.data(QFileSystemModel::FilePathRole).toString()).isDir();
    if (twice) {
        mKind = folderRow ? Kind::MovesFolder : Kind::Accepts;
        if (!folderRow)
            mCandidates << physical(found.data(QFileSystemModel::FilePathRole).toString());
    }
    logStep(QStringLiteral("%1 row \"%2\"").arg(QLatin1String(twice ? "double click" : "click"), name));
    act([&] { FileDialogs::clickRow(dialog(), name, twice); });
    return true;
}

QString TestE2eDialogWalk::openStep(int index, bool byKeys)
{
    if (!findDialogs())
        return QStringLiteral("the Maintenance tab and its dialogs are not shown");
    if (mLoadAccepted && (mLoadedBy == nullptr || mLoadedBy != mDialogs.at(2).dialog)) {
        // What the load sent was the user's to send; the next session starts afresh.
        mFlow->clearReceived();
        mLoadAccepted = false;
    }
    mOpen = index;
    mOpenerName = mDialogs.at(index).button;
    // A busy button is waited for, then the message of the last choice, which holds the window
    // until it has gone. A session that ends meanwhile (a load's restart) makes the tab and its
    // dialogs anew: they are found again.
    const auto ready = [&] {
        QQuickItem* opener = mFlow->visibleItem(mOpenerName);
        if (opener == nullptr || mDialogs.at(index).dialog == nullptr) {
            findDialogs();
            return false;
        }
        return opener->isEnabled();
    };
    if (!QTest::qWaitFor(ready, UiFlow::kNextPumpMs))
        return mOpenerName + QStringLiteral(" is not enabled");
    // The firmware panel's word on a bundle refused stays until the user closes it.
    if (QQuickItem* close = mFlow->visibleItem(QStringLiteral("errorCloseButton"))) {
        logStep(QStringLiteral("click errorCloseButton"));
        act([&] { mFlow->clickNow(close); });
    }
    if (!mFlow->waitForNoPopup(UiFlow::kNextPumpMs))
        return QStringLiteral("a popup stays open");
    const FileDialogs::Dialog& d = mDialogs.at(index);
    const QString name = QString::fromLatin1(d.title);
    mOpener = mFlow->visibleItem(mOpenerName);
    mLog->opened(name);
    // What this opening proposes, as the screen asks for it: before and after the opening (the
    // proposal holds the time, to the second).
    mExpectedName = mExpectedLast = proposal(index);
    logStep(QStringLiteral("open ") + name + QLatin1String(byKeys ? " by keys" : ""));
    mOpening = true;
    bool opened = false;
    act([&] { opened = byKeys ? openByKeys(d) : FileDialogs::open(*mFlow, d); });
    mExpectedLast = proposal(index);
    return opened ? QString() : QStringLiteral("%1 did not open").arg(name);
}

bool TestE2eDialogWalk::openByKeys(const FileDialogs::Dialog& d)
{
    // Tab round the window to the button, each key waited for (a screen reader's bridge holds
    // them back), then Space.
    QQuickItem* button = mFlow->visibleItem(d.button);
    QQuickWindow* window = mFlow->window();
    for (int presses = 0; presses < 200 && button != nullptr && window->activeFocusItem() != button; ++presses)
        sendKey(Qt::Key_Tab);
    if (button == nullptr || window->activeFocusItem() != button) {
        qWarning("%s: not reached by Tab", qPrintable(d.button));
        return false;
    }
    sendKey(Qt::Key_Space);
    return FileDialogs::waitForShown() != nullptr;
}

QString TestE2eDialogWalk::proposal(int index) const
{
    if (!mDialogs.at(index).save)
        return {};
    const QString serial = mFlow->singleton("PumpDetailsController")->property("pumpSerial").toString();
    if (index == 0) {
        QUrl file;
        QMetaObject::invokeMethod(mFlow->singleton("PumpLogModel"), "proposedExportFile", Q_RETURN_ARG(QUrl, file), Q_ARG(QString, serial));
        return QFileInfo(file.toLocalFile()).fileName();
    }
    QString name;
    QMetaObject::invokeMethod(mFlow->singleton("PumpSettingsController"), "proposedSaveName", Q_RETURN_ARG(QString, name),
                              Q_ARG(QString, serial));
    return name;
}

void TestE2eDialogWalk::keyStep()
{
    takeKey(pick(kKeys), true);
}

void TestE2eDialogWalk::inView()
{
    mCandidates << namedBy(nameText(), folder());
    for (const QString& file : selectedFiles())
        mCandidates << physical(folder() + QLatin1Char('/') + file);
}

void TestE2eDialogWalk::takeKey(Key key, bool turnBack)
{
    if (state() == State::Question) {
        // The replace question: Return or Space on Replace replaces.
        QQuickItem* focused = mFlow->window()->activeFocusItem();
        if ((key.key == Qt::Key_Return || key.key == Qt::Key_Space) && focused != nullptr
            && focused->objectName() == QLatin1String("replaceFileYesBtn"))
            mKind = Kind::Replaces;
        press(key);
        return;
    }
    if (state() == State::Open && openPopup() != nullptr && !completerOpen()) {
        takePopupKey(key, turnBack);
        return;
    }
    if (state() != State::Open) {
        press(key);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    QFileDialog* shown = dialog();
    const QString name = focus != nullptr ? focus->objectName() : QString();
    const bool up = (key.key == Qt::Key_Up && key.modifiers == Qt::AltModifier) || key.key == Qt::Key_Backspace;
    const bool back = key.key == Qt::Key_Left && key.modifiers == Qt::AltModifier;
    const bool moves = key.modifiers == Qt::NoModifier
                       && (key.key == Qt::Key_Up || key.key == Qt::Key_Down || key.key == Qt::Key_Home || key.key == Qt::Key_End);
    const auto turnedBack = [&](const QString& why, const Key& instead) {
        mLog->note(QStringLiteral("%1 %2: %3").arg(QLatin1String(key.name), why, QLatin1String(instead.name)));
        key = instead;
    };
    inView();
    // Alt+Up and Alt+Left move the dialog from wherever its focus is; BackSpace from the list.
    const bool upFromHere = (up && key.key != Qt::Key_Backspace) || (key.key == Qt::Key_Backspace && isItemView(focus));
    if (upFromHere && atTop() && turnBack) {
        turnedBack(QStringLiteral("at the tree's top"), kTab);
    } else if (upFromHere || back) {
        mKind = Kind::MovesFolder;
    } else if (isItemView(focus)) {
        auto* view = static_cast<QAbstractItemView*>(focus);
        const QString current = view->currentIndex().data(QFileSystemModel::FilePathRole).toString();
        if (key.key == Qt::Key_Return && !current.isEmpty()) {
            mKind = QFileInfo(current).isDir() ? Kind::MovesFolder : Kind::Accepts;
            mCandidates << physical(current);
        }
    } else if (name == QLatin1String("sidebar") && key.modifiers == Qt::NoModifier
               && (moves || key.key == Qt::Key_Left || key.key == Qt::Key_Right)) {
        // The sidebar goes where its keys land, and where they land depends on Qt's list: none of
        // them is taken while one of its places lies outside the tree (Computer).
        auto* sidebar = static_cast<QAbstractItemView*>(focus);
        bool allInside = true;
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            allInside = allInside && inside(sidebar->model()->index(row, 0).data(kUrlRole).toUrl().toLocalFile());
        if (!allInside && turnBack)
            turnedBack(QStringLiteral("on the sidebar, which lists a place outside the tree"), kTab);
        else
            mKind = Kind::MovesFolder;
    } else if (name == QLatin1String("lookInCombo")) {
        // A move there goes to the entry it lands on (the next or last enabled one): not to one
        // outside the tree.
        auto* combo = static_cast<QComboBox*>(focus);
        const QAbstractItemModel* model = combo->model();
        const int row = combo->currentIndex();
        const int rows = combo->count();
        const auto enabled = [&](int r) { return model->index(r, 0).flags().testFlag(Qt::ItemIsEnabled); };
        int target = row;
        if (moves) {
            const int step = key.key == Qt::Key_Up || key.key == Qt::Key_End ? -1 : 1;
            const int from = key.key == Qt::Key_Home ? -1 : key.key == Qt::Key_End ? rows : row;
            for (int r = from + step; r >= 0 && r < rows; r += step) {
                if (enabled(r)) {
                    target = r;
                    break;
                }
            }
        }
        if (target >= 0 && target < rows && target != row) {
            const QString to = model->index(target, 0).data(kUrlRole).toUrl().toLocalFile();
            if (!inside(to) && turnBack) {
                turnedBack(QStringLiteral("on %1 would go to \"%2\"").arg(name, to), kTab);
            } else {
                mKind = Kind::MovesFolder;
            }
        }
    } else if (name == QLatin1String("toParentButton") && key.key == Qt::Key_Space && atTop() && turnBack) {
        turnedBack(QStringLiteral("on Parent Directory at the tree's top"), kTab);
    } else if ((name == QLatin1String("backButton") || name == QLatin1String("forwardButton")
                || name == QLatin1String("toParentButton"))
               && key.key == Qt::Key_Space) {
        mKind = Kind::MovesFolder;
    }
    if (name == QLatin1String("fileTypeCombo") && moves)
        mKind = Kind::PicksType;
    // What "File name" says is read from the folder shown now, which may not be the one it was
    // typed in: an accept that would lead out of the tree is turned back.
    // With the completer's list open, Return takes what it offers first.
    QString taken = nameText();
    if (completerOpen() && FileDialogs::nameBox(shown)->completer()->popup()->currentIndex().isValid())
        taken = FileDialogs::nameBox(shown)->completer()->popup()->currentIndex().data(Qt::EditRole).toString();
    const bool accepts = (key.key == Qt::Key_Return && !isItemView(focus))
                         || (key.key == Qt::Key_Space && focus == FileDialogs::acceptButton(shown));
    if (accepts && (!acceptStays(taken) || !acceptStays(nameText())) && turnBack)
        turnedBack(QStringLiteral("would take \"%1\" out of the tree").arg(taken), kTab);
    if (mKind == Kind::Other && (key.key == Qt::Key_Return || (key.key == Qt::Key_Space && qobject_cast<QAbstractButton*>(focus) != nullptr)))
        mKind = Kind::Accepts;
    if (completerOpen() && (key.key == Qt::Key_Return || moves)) {
        // What the completer offers may be taken.
        QLineEdit* box = FileDialogs::nameBox(shown);
        const QModelIndex offered = box->completer()->popup()->currentIndex();
        if (offered.isValid())
            mCandidates << namedBy(offered.data(Qt::EditRole).toString(), folder()) << namedBy(offered.data().toString(), folder());
    }
    press(key);
}

QString TestE2eDialogWalk::textToType()
{
    // Names from around: the folder shown, the tree's names, odd ones, paths in the tree.
    const QStringList parts = folder().mid(mRoot.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList names{QStringLiteral("bin"), QStringLiteral("lib"), QStringLiteral("home"), QStringLiteral("up"),
                      QStringLiteral("trail "), QStringLiteral("%41"), QStringLiteral("my%20files"), QStringLiteral("Downloads"),
                      QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("settings.json"), QStringLiteral("cvalid"),
                      QStringLiteral("pump.json"), QStringLiteral("old.log"), QStringLiteral("notes.csv"), QStringLiteral("link.json"),
                      QStringLiteral("firmware.bundle"), QFile::decodeName(kRawName), QStringLiteral("bin/bin"), QStringLiteral("."),
                      QStringLiteral(".."), QStringLiteral("~"), QStringLiteral("*.json"), QStringLiteral("a b"),
                      QStringLiteral("walk-%1").arg(mLog->steps()), QStringLiteral("walk-%1.").arg(mLog->steps()),
                      QStringLiteral("walk.log.json")};
    names << parts;
    const int kind = std::uniform_int_distribution<int>(0, 9)(mRandom);
    QString text;
    if (kind < 5) {
        text = pick(names);
    } else {
        // A path: from the tree's top, the home by "~", or the folder shown.
        QStringList starts{mRoot, QStringLiteral("~"), QString()};
        for (qsizetype n = 1; n <= parts.size(); ++n)
            starts << mRoot + QLatin1Char('/') + parts.mid(0, n).join(QLatin1Char('/'));
        text = pick(starts);
        const int more = std::uniform_int_distribution<int>(1, 3)(mRandom);
        for (int n = 0; n < more; ++n)
            text += (text.isEmpty() ? QString() : QStringLiteral("/")) + pick(names);
        static const QStringList kEnds{QString(), QString(), QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("/."),
                                       QStringLiteral("/..")};
        text += pick(kEnds);
    }
    return text;
}

void TestE2eDialogWalk::typeStep()
{
    QWidget* focus = QApplication::focusWidget();
    QLineEdit* box = FileDialogs::nameBox(dialog());
    const bool inBox = focus == box || (qobject_cast<QLineEdit*>(focus) != nullptr && holds(FileDialogs::list(dialog()), focus));
    if (isItemView(focus) && chance(0.5)) {
        // The list finds a row by its first letter.
        static const QStringList kLetters{QStringLiteral("b"), QStringLiteral("l"), QStringLiteral("h"), QStringLiteral("s"),
                                          QStringLiteral("c"), QStringLiteral("G"), QStringLiteral("%"), QStringLiteral("t"),
                                          QStringLiteral("u")};
        typeText(pick(kLetters));
        return;
    }
    if (!inBox) {
        // Where letters would move Look in or the sidebar, or press a button: "File name" clicked first.
        clickWidget(QStringLiteral("File name"), box);
        return;
    }
    // Nothing that leads out of the tree: another text, then the shown folder's own name.
    const bool replace = focus != box || chance(0.7);
    QString text;
    for (int tries = 0; tries < 8 && text.isEmpty(); ++tries) {
        const QString candidate = textToType();
        const QString typed = replace ? candidate : box->text() + candidate;
        const QString path = resolved(typed, folder());
        const QString suffix = mDialogs.value(mOpen).save ? QStringLiteral(".json") : QString();
        if (inside(path) && inside(path + suffix) && inside(path + QStringLiteral(".log")))
            text = candidate;
        else
            mLog->note(QStringLiteral("type \"%1\" would lead out of the tree").arg(candidate));
    }
    if (text.isEmpty())
        text = QStringLiteral("walk-%1").arg(mLog->steps());
    if (focus == box) {
        // Over what the box holds, or after it.
        logStep(QLatin1String(replace ? "Ctrl+A" : "End"));
        act([&] { sendKey(replace ? Qt::Key_A : Qt::Key_End, replace ? Qt::ControlModifier : Qt::NoModifier); });
    }
    typeText(text);
}

void TestE2eDialogWalk::clickStep()
{
    QFileDialog* shown = dialog();
    QAbstractItemView* view = FileDialogs::list(shown);
    const int kind = std::uniform_int_distribution<int>(0, 9)(mRandom);
    inView();
    if (kind < 4 && view != nullptr) {
        const QStringList rows = FileDialogs::rows(shown);
        if (!rows.isEmpty()) {
            clickRow(pick(rows), chance(0.4));
            return;
        }
    }
    if (kind == 4) {
        // The sidebar: its folders, never Computer (outside the tree).
        auto* sidebar = shown->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        QList<QModelIndex> entries;
        for (int row = 0; sidebar != nullptr && row < sidebar->model()->rowCount(); ++row) {
            const QModelIndex index = sidebar->model()->index(row, 0);
            if (inside(index.data(kUrlRole).toUrl().toLocalFile()))
                entries << index;
            else
                mLog->note(QStringLiteral("the sidebar's \"%1\" is outside the tree").arg(index.data().toString()));
        }
        if (!entries.isEmpty()) {
            const QModelIndex entry = pick(entries);
            mKind = Kind::MovesFolder;
            logStep(QStringLiteral("click sidebar \"%1\"").arg(entry.data().toString()));
            act([&] { QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, Qt::NoModifier, FileDialogs::pointOf(sidebar, entry)); });
            return;
        }
    }
    if (kind == 5) {
        static const QStringList kTools{QStringLiteral("backButton"), QStringLiteral("forwardButton"), QStringLiteral("toParentButton"),
                                        QStringLiteral("newFolderButton"), QStringLiteral("listModeButton"),
                                        QStringLiteral("detailModeButton")};
        QList<QToolButton*> tools;
        for (const QString& tool : kTools) {
            auto* button = shown->findChild<QToolButton*>(tool);
            if (button == nullptr || !button->isVisible() || !button->isEnabled())
                continue;
            if (tool == QLatin1String("toParentButton") && atTop())
                mLog->note(QStringLiteral("Parent Directory at the tree's top"));
            else
                tools << button;
        }
        if (!tools.isEmpty()) {
            QToolButton* button = pick(tools);
            if (button->objectName() != QLatin1String("newFolderButton") && !button->objectName().endsWith(QLatin1String("ModeButton")))
                mKind = Kind::MovesFolder;
            clickWidget(button->objectName(), button);
            return;
        }
    }
    if (kind == 6) {
        clickWidget(QStringLiteral("Look in"), FileDialogs::lookIn(shown));
        return;
    }
    if (kind == 7) {
        if (chance(0.5))
            clickWidget(QStringLiteral("File name"), FileDialogs::nameBox(shown));
        else
            clickWidget(QStringLiteral("Files of type"), FileDialogs::fileType(shown));
        return;
    }
    if (kind == 8 || chance(0.5)) {
        if (!acceptStays(nameText())) {
            mLog->note(QStringLiteral("the accept button would take \"%1\" out of the tree: File name").arg(nameText()));
            clickWidget(QStringLiteral("File name"), FileDialogs::nameBox(shown));
            return;
        }
        mKind = Kind::Accepts;
        clickWidget(QStringLiteral("accept button"), FileDialogs::acceptButton(shown));
        return;
    }
    clickWidget(QStringLiteral("Cancel button"), FileDialogs::rejectButton(shown));
}

void TestE2eDialogWalk::popupStep()
{
    // A list of Look in or Files of type, open: moved over, an entry taken, or closed.
    QWidget* popup = openPopup();
    auto* list = popup->findChild<QAbstractItemView*>();
    const bool lookIn = lookInPopup() != nullptr;
    if (list != nullptr && chance(0.4)) {
        QList<QModelIndex> entries;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!index.flags().testFlag(Qt::ItemIsEnabled))
                continue;
            if (lookIn && !inside(index.data(kUrlRole).toUrl().toLocalFile()))
                continue;
            entries << index;
        }
        if (!entries.isEmpty()) {
            const QModelIndex entry = pick(entries);
            mKind = lookIn ? Kind::MovesFolder : Kind::PicksType;
            QString text = entry.data().toString();
            logStep(QStringLiteral("click %1 entry \"%2\"").arg(QLatin1String(lookIn ? "Look in" : "Files of type"), text));
            clickPopupEntry(list, entry);
            return;
        }
    }
    static const QList<Key> kPopupKeys{{"Up", Qt::Key_Up, Qt::NoModifier},       {"Down", Qt::Key_Down, Qt::NoModifier},
                                       {"Home", Qt::Key_Home, Qt::NoModifier},   {"End", Qt::Key_End, Qt::NoModifier},
                                       {"Return", Qt::Key_Return, Qt::NoModifier}, {"Return", Qt::Key_Return, Qt::NoModifier},
                                       {"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Tab", Qt::Key_Tab, Qt::NoModifier}};
    takeKey(pick(kPopupKeys), true);
}

void TestE2eDialogWalk::takePopupKey(Key key, bool turnBack)
{
    // An entry taken: Look in's moves the dialog (never out of the tree), a file type's may
    // change a save's suffix.
    QWidget* popup = openPopup();
    auto* list = popup->findChild<QAbstractItemView*>();
    const bool lookIn = lookInPopup() != nullptr;
    if (key.key == Qt::Key_Return || key.key == Qt::Key_Tab) {
        const QString to = lookIn && list != nullptr ? list->currentIndex().data(kUrlRole).toUrl().toLocalFile() : QString();
        if (!lookIn) {
            mKind = Kind::PicksType;
        } else if (!inside(to) && turnBack) {
            mLog->note(QStringLiteral("%1 on Look in's \"%2\", outside the tree: Escape").arg(QLatin1String(key.name), to));
            key = kEscape;
        } else {
            mKind = Kind::MovesFolder;
        }
    }
    press(key);
}

void TestE2eDialogWalk::messageStep()
{
    QMessageBox* box = message();
    if (chance(0.3) && !box->buttons().isEmpty()) {
        QAbstractButton* button = pick(box->buttons());
        logStep(QStringLiteral("click message button \"%1\"").arg(button->text()));
        act([&] { FileDialogs::click(button); });
        return;
    }
    static const QList<Key> kMessageKeys{{"Return", Qt::Key_Return, Qt::NoModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
                                         {"Space", Qt::Key_Space, Qt::NoModifier},   {"Tab", Qt::Key_Tab, Qt::NoModifier}};
    press(pick(kMessageKeys));
}

void TestE2eDialogWalk::questionStep()
{
    static const QList<Key> kQuestionKeys{{"Return", Qt::Key_Return, Qt::NoModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier},
                                          {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                                          {"Space", Qt::Key_Space, Qt::NoModifier}};
    if (chance(0.6)) {
        takeKey(pick(kQuestionKeys), true);
        return;
    }
    const QString name = chance(0.5) ? QStringLiteral("replaceFileYesBtn") : QStringLiteral("replaceFileNoBtn");
    if (name == QLatin1String("replaceFileYesBtn"))
        mKind = Kind::Replaces;
    logStep(QStringLiteral("click ") + name);
    act([&] { mFlow->clickNow(mFlow->visibleItem(name)); });
}

void TestE2eDialogWalk::beginStep()
{
    mBefore = {state(), dialog(), nameText(), folder(), false};
    QWidget* focus = QApplication::focusWidget();
    mBefore.editing = focus != nullptr && (focus == FileDialogs::nameBox(dialog()) || completerOpen());
    mKind = Kind::Other;
    mCandidates.clear();
    mBundleAnswersBefore = mBundleAnswers;
    mLoadAnswersBefore = mLoadAnswers;
    mScreenBefore = mFlow->item(QStringLiteral("mainScreen"));
}

QString TestE2eDialogWalk::checkAfterStep()
{
    QQuickWindow* window = mFlow->window();
    // The window answers: a frame asked for now is drawn.
    const int before = mFrames;
    window->update();
    if (!QTest::qWaitFor([&] { return mFrames > before; }, kStallMs))
        return QStringLiteral("no frame drawn within %1 ms").arg(kStallMs);
    // A save's write is let finish before the files are compared.
    QObject* settings = mFlow->singleton("PumpSettingsController");
    if (!QTest::qWaitFor([&] { return settings == nullptr || !settings->property("settingsBusy").toBool(); }, UiFlow::kNextPumpMs))
        return QStringLiteral("the settings stay busy");
    // The folder shown read whole first, so that the seed, not the machine's speed, says what the
    // next step finds.
    if (dialog() != nullptr && (!inside(folder()) || FileDialogs::list(dialog()) == nullptr || !FileDialogs::list(dialog())->rootIndex().isValid()))
        return QStringLiteral("the walk left its tree for %1").arg(FileDialogs::list(dialog())->rootIndex().isValid() ? folder() : QStringLiteral("Computer"));
    if (dialog() != nullptr && !listed(folder()))
        return QStringLiteral("the folder %1 is not listed as it is on disk (%2; listed: %3)")
            .arg(folder(), onDisk(folder()).join(QStringLiteral(", ")), FileDialogs::rows(dialog()).join(QStringLiteral(", ")));
    QCoreApplication::processEvents();
    // The file kept at the replace question: the dialog again, in its folder, with its name.
    if (mBefore.state == State::Question && state() == State::Open) {
        QObject* question = mDialogs.value(mOpen).dialog != nullptr
                                ? mDialogs.value(mOpen).dialog->findChild<QObject*>(QStringLiteral("replaceFileQuestion"))
                                : nullptr;
        mOpening = true;
        mExpectedName = question != nullptr ? QFileInfo(question->property("replaced").toUrl().toLocalFile()).fileName() : QString();
        mExpectedLast = mExpectedName;
    }
    for (const auto& check : {&TestE2eDialogWalk::checkChoice, &TestE2eDialogWalk::checkOpening, &TestE2eDialogWalk::checkName,
                              &TestE2eDialogWalk::checkFocus}) {
        const QString fault = (this->*check)();
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

QString TestE2eDialogWalk::checkChoice()
{
    // The dialog's answers before the screen's choices (the screen's handler of the answer runs
    // before the walk's).
    QList<Event> events = std::exchange(mEvents, {});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return !a.chosen && b.chosen; });
    for (const Event& event : std::as_const(events)) {
        const int index = [&] {
            for (int i = 0; i < mDialogs.size(); ++i) {
                if (mDialogs.at(i).dialog == event.dialog)
                    return i;
            }
            return -1;
        }();
        const QString file = physical(event.file.toLocalFile());
        const QString title = index >= 0 ? QString::fromLatin1(mDialogs.at(index).title) : QStringLiteral("a dialog");
        if (!event.chosen) {
            // The dialog's answer: only from a step that accepts, one of the files the user had in view.
            if (mKind != Kind::Accepts)
                return QStringLiteral("%1 accepted %2 on a step that accepts nothing").arg(title, file);
            if (!mCandidates.contains(file))
                return QStringLiteral("%1 accepted %2, not what the user had in view (%3)").arg(title, file, mCandidates.join(QStringLiteral(", ")));
            mAsked = file;
            mLog->note(QStringLiteral("%1 accepted %2").arg(title, file));
            ++mTally[QStringLiteral("accepted")];
            continue;
        }
        // The screen's: the answer of this step, or the one the replace question asked about.
        if (file != mAsked || (mKind != Kind::Accepts && mKind != Kind::Replaces))
            return QStringLiteral("%1 chose %2, which the user did not accept (accepted: %3)").arg(title, file, mAsked);
        mLog->note(QStringLiteral("%1 chose %2").arg(title, file));
        ++mTally[title + QLatin1String(mKind == Kind::Replaces ? " replacing" : "")];
        if (index == 1 || index == 0) {
            // Where it goes, a link followed or replaced, its suffix added or not.
            const QString path = event.file.toLocalFile();
            for (const QString& named : {path, path + (index == 0 ? QStringLiteral(".log") : QStringLiteral(".json"))}) {
                mPendingWrites << physical(named)
                               << QFileInfo(QFileInfo(named).absolutePath()).canonicalFilePath() + QLatin1Char('/') + QFileInfo(named).fileName();
            }
        } else if (index == 2) {
            mLoadAccepted = true;
            mLoadedBy = event.dialog;
            // The load's end before the next step: a file refused, or the settings sent and the
            // pump restarted, its session ended and the next one's screen shown.
            QObject* settings = mFlow->singleton("PumpSettingsController");
            if (!QTest::qWaitFor([this] { return mLoadAnswers > mLoadAnswersBefore; }, UiFlow::kNextPumpMs))
                return QStringLiteral("the load of %1 never ended").arg(file);
            if (settings->property("configLoadSuccess").toBool()) {
                if (!QTest::qWaitFor([this] { return mScreenBefore == nullptr; }, UiFlow::kNextPumpMs))
                    return QStringLiteral("the session did not end after the load of %1").arg(file);
                if (!findDialogs())
                    return QStringLiteral("no main screen after the load of %1").arg(file);
            }
        } else if (index == 3) {
            // The bundle read (in a thread of its own), and the panel's answer shown, before the next step.
            if (!QTest::qWaitFor([this] { return mBundleAnswers > mBundleAnswersBefore; }, UiFlow::kStepMs))
                return QStringLiteral("the firmware panel said nothing of the bundle %1").arg(file);
        }
    }
    // Nothing the user did not accept reached the pump: the walk accepts only loads.
    if (!mLoadAccepted) {
        const QList<sim::Request> received = mFlow->received();
        for (const sim::Request& r : received) {
            if (r.operation == UiFlow::kReset || (r.operation == UiFlow::kSet && r.object != UiFlow::kSessionObject))
                return QStringLiteral("the pump received %1 that no accepted load sent").arg(mFlow->setsReceived().join(QStringLiteral(", ")));
        }
    }
    // Every file that changed was accepted for a write.
    const QMap<QString, QString> now = filesNow();
    QStringList changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (mFiles.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = mFiles.cbegin(); it != mFiles.cend(); ++it) {
        if (!now.contains(it.key()))
            return QStringLiteral("%1 was removed (new or changed: %2)").arg(it.key(), changed.join(QStringLiteral(", ")));
    }
    mFiles = now;
    for (const QString& path : std::as_const(changed)) {
        if (!mPendingWrites.remove(path))
            return QStringLiteral("%1 was written, which the user did not accept (accepted: %2)")
                .arg(path, QStringList(mPendingWrites.cbegin(), mPendingWrites.cend()).join(QStringLiteral(", ")));
    }
    return {};
}

QString TestE2eDialogWalk::checkOpening()
{
    if (!std::exchange(mOpening, false))
        return {};
    QFileDialog* shown = dialog();
    if (shown == nullptr)
        return QStringLiteral("no dialog opened");
    // Nothing of an earlier opening: a load's "File name" empty, a save's the name proposed now;
    // no row selected but the proposed file.
    const QString name = nameText();
    if (name != mExpectedName && (name.size() != mExpectedName.size() || name < mExpectedName || name > mExpectedLast))
        return QStringLiteral("the dialog opened with \"%1\" in File name, not \"%2\"").arg(name, mExpectedName);
    const QStringList selected = selectedFiles();
    if (!selected.isEmpty() && selected != QStringList{name})
        return QStringLiteral("the dialog opened with %1 selected").arg(selected.join(QStringLiteral(", ")));
    if (!inside(folder()))
        return QStringLiteral("the dialog opened in %1, outside the tree").arg(folder());
    // Where the user starts: "File name", a save's stem selected.
    QLineEdit* box = FileDialogs::nameBox(shown);
    if (QApplication::focusWidget() != box)
        return QStringLiteral("the dialog opened with the focus on %1").arg(FileDialogs::describe(QApplication::focusWidget()));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (!name.isEmpty() && box->selectedText() != name.left(dot > 0 ? dot : name.size()))
        return QStringLiteral("the dialog opened with \"%1\" of \"%2\" selected").arg(box->selectedText(), name);
    return {};
}

QString TestE2eDialogWalk::checkName()
{
    QFileDialog* shown = dialog();
    if (mBefore.state != State::Open || shown == nullptr || shown != mBefore.dialog)
        return {};
    const QString name = nameText();
    if (name == mBefore.name)
        return {};
    // A save's name stays while the user only moves between folders.
    if (mDialogs.value(mOpen).save && mKind == Kind::MovesFolder)
        return QStringLiteral("File name changed from \"%1\" to \"%2\" on a move between folders (%3 to %4)")
            .arg(mBefore.name, name, mBefore.folder, folder());
    // Elsewhere it changes where the user edits it or picks a file; a file type picked changes
    // its suffix alone.
    if (mBefore.editing || name.isEmpty() || selectedFiles().contains(name))
        return {};
    const auto stem = [](const QString& n) { return n.left(n.lastIndexOf(QLatin1Char('.'))); };
    if (mKind == Kind::PicksType && name.contains(QLatin1Char('.')) && stem(name) == stem(mBefore.name))
        return {};
    return QStringLiteral("File name changed from \"%1\" to \"%2\" though the user neither edited it nor picked a file").arg(mBefore.name, name);
}

QString TestE2eDialogWalk::checkFocus()
{
    QQuickWindow* window = mFlow->window();
    const State now = state();
    QString fault;
    const auto holdsWithin = [&](const std::function<QString()>& what) {
        fault.clear();
        if (QTest::qWaitFor([&] { return (fault = what()).isEmpty(); }, UiFlow::kStepMs))
            fault.clear();
        return fault;
    };
    // Qt's question answered, its loop not yet left: the step that asked is judged once it has been.
    if (mAnswering && now == State::Open)
        return {};
    if (now == State::Open || now == State::Message) {
        // The dialog's window has the keyboard, on a named control of it.
        return holdsWithin([&]() -> QString {
            QFileDialog* shown = dialog();
            QWidget* focus = QApplication::focusWidget();
            QWindow* keys = QGuiApplication::focusWindow();
            if (shown == nullptr)
                return QStringLiteral("the dialog closed");
            QWidget* top = now == State::Message ? static_cast<QWidget*>(message()) : shown;
            if (top == nullptr)
                return QStringLiteral("the message closed");
            // Its window, or a list open over it (a combo box's, the completer's of "File name").
            const bool ownWindow = keys != nullptr && (keys == top->windowHandle() || isOwnList(keys));
            if (!ownWindow)
                return QStringLiteral("the keyboard is with %1%2, not the dialog (%3; the open list: %4)")
                    .arg(FileDialogs::describe(keys), QLatin1String(keys != nullptr && !keys->isVisible() ? " (hidden)" : ""),
                         keysAtTheServer(), FileDialogs::describe(openPopup()));
            if (focus == nullptr || !holds(top, focus))
                return QStringLiteral("the focus is on %1, not in the dialog").arg(FileDialogs::describe(focus));
            // An open list of a combo box is read as the box it belongs to.
            QObject* control = focus;
            for (QObject* up = focus; up != nullptr && up != top; up = up->parent()) {
                if (qobject_cast<QComboBox*>(up) != nullptr)
                    control = up;
            }
            if (spokenName(control).isEmpty())
                return QStringLiteral("the focus is on %1, which has no name").arg(FileDialogs::describe(control));
            return {};
        });
    }
    if (now == State::Question) {
        return holdsWithin([&]() -> QString {
            QQuickItem* focused = window->activeFocusItem();
            if (QGuiApplication::focusWindow() != window)
                return QStringLiteral("the keyboard is with %1 during the replace question (%2)")
                    .arg(FileDialogs::describe(QGuiApplication::focusWindow()), keysAtTheServer());
            if (focused == nullptr || mFlow->item(QStringLiteral("mainScreen"))->isAncestorOf(focused))
                return QStringLiteral("the focus is on %1 behind the replace question").arg(UiFlow::describe(focused));
            if (spokenName(focused).isEmpty())
                return QStringLiteral("the focus is on %1 of the replace question, which has no name").arg(UiFlow::describe(focused));
            return {};
        });
    }
    if (mBefore.state == State::Closed && !mOpening)
        return {};
    if (mBefore.state == State::Closed)
        return QStringLiteral("no dialog opened");
    // Closed by this step: back on the button that opened it, the window with the keyboard. A
    // button greyed by what the user chose (a save or a load under way) cannot hold it.
    return holdsWithin([&]() -> QString {
        QQuickItem* opener = mOpener;
        if (opener == nullptr || !opener->isVisible() || !opener->isEnabled())
            return {};
        // What the choice brought up (the firmware panel's word on a bundle) has it meanwhile.
        if (mFlow->visibleItem(QStringLiteral("errorCloseButton")) != nullptr)
            return {};
        if (QGuiApplication::focusWindow() != window)
            return QStringLiteral("the keyboard is with %1 after the dialog closed (%2)")
                .arg(FileDialogs::describe(QGuiApplication::focusWindow()), keysAtTheServer());
        if (window->activeFocusItem() != opener)
            return QStringLiteral("the focus is on %1 after the dialog closed, not on %2")
                .arg(UiFlow::describe(window->activeFocusItem()), mOpenerName);
        return {};
    });
}

void TestE2eDialogWalk::setUpWalk(quint32 seed)
{
    mFlow = std::make_unique<UiFlow>();
    // The home and the working folder (where a relative name would go) are the walk's tree.
    mRoot = QDir::cleanPath(QDir::homePath());
    mRootPhysical = QFileInfo(mRoot).canonicalFilePath();
    mLog = std::make_unique<StepLog>(seed, mRoot);
    QFile settingsFile(QStringLiteral(ORVANE_SETTINGS_DATA "/analogue.json"));
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QVERIFY(buildTree(QDir(mRoot), settingsFile.readAll()));
    QVERIFY(QDir::setCurrent(mRoot));
    // The list's search joins only keys closer than this: none, so that the machine's speed does
    // not say which row a letter finds.
    QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    mSinceKey.start();
    mAnswerer.setInterval(10);
    connect(&mAnswerer, &QTimer::timeout, this, &TestE2eDialogWalk::answerQtsQuestions, Qt::UniqueConnection);
    mAnswerer.start();
    QVERIFY(mFlow->start());
    QVERIFY(mFlow->plugIn());
    QVERIFY(mFlow->waitForMainScreen(UiFlow::kNextPumpMs));
    qApp->installEventFilter(&mKeysArrived);
    connect(mFlow->window(), &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
    QObject* firmware = mFlow->singleton("FirmwareUpdateController");
    QVERIFY(firmware != nullptr);
    connect(firmware, SIGNAL(statusChanged()), this, SLOT(bundleAnswered()));
    connect(firmware, SIGNAL(errorOccurred()), this, SLOT(bundleAnswered()));
    QObject* settings = mFlow->singleton("PumpSettingsController");
    QVERIFY(settings != nullptr);
    connect(settings, SIGNAL(configLoadResultReceived()), this, SLOT(loadAnswered()));
    QVERIFY(mFlow->openMaintenanceTab() && mFlow->waitForLogRead());
    QVERIFY(findDialogs());
    // The window has the keyboard, as once the user has clicked into it (with no window manager
    // nothing gives it at the start).
    mFlow->window()->requestActivate();
    QVERIFY(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == mFlow->window(); }, UiFlow::kStepMs));
    mFlow->clearReceived();
    mFiles = filesNow();
}

bool TestE2eDialogWalk::replay(const QString& step)
{
    const QString text = QString(step).replace(QLatin1String("{homename}"), QFileInfo(mRoot).fileName()).replace(QLatin1String("{home}"), mRoot);
    for (int index = 0; index < mDialogs.size(); ++index) {
        const QString name = QStringLiteral("open ") + QString::fromLatin1(mDialogs.at(index).title);
        if (text == name || text == name + QLatin1String(" by keys")) {
            const QString fault = openStep(index, text != name);
            if (!fault.isEmpty())
                qWarning("%s: %s", qPrintable(step), qPrintable(fault));
            return fault.isEmpty();
        }
    }
    const auto quoted = [&](const QString& prefix) {
        return text.startsWith(prefix + QLatin1String(" \"")) && text.endsWith(QLatin1Char('"'))
                   ? text.mid(prefix.size() + 2).chopped(1)
                   : QString();
    };
    if (const QString typed = quoted(QStringLiteral("type")); !typed.isEmpty()) {
        typeText(typed);
        return true;
    }
    for (const bool twice : {false, true}) {
        if (const QString row = quoted(QLatin1String(twice ? "double click row" : "click row")); !row.isEmpty())
            return clickRow(row, twice);
    }
    if (const QString entry = quoted(QStringLiteral("click sidebar")); !entry.isEmpty()) {
        auto* sidebar = dialog()->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            const QModelIndex index = sidebar->model()->index(row, 0);
            if (index.data().toString() == entry) {
                mKind = Kind::MovesFolder;
                logStep(step);
                act([&] { QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, Qt::NoModifier, FileDialogs::pointOf(sidebar, index)); });
                return true;
            }
        }
        return false;
    }
    for (const char* combo : {"Look in", "Files of type"}) {
        if (const QString entry = quoted(QStringLiteral("click %1 entry").arg(QLatin1String(combo))); !entry.isEmpty()) {
            QWidget* popup = openPopup();
            auto* list = popup != nullptr ? popup->findChild<QAbstractItemView*>() : nullptr;
            for (int row = 0; list != nullptr && row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                if (index.data().toString() == entry) {
                    mKind = QLatin1String(combo) == QLatin1String("Look in") ? Kind::MovesFolder : Kind::PicksType;
                    logStep(step);
                    clickPopupEntry(list, index);
                    return true;
                }
            }
            return false;
        }
    }
    QFileDialog* shown = dialog();
    const QList<QPair<QString, QWidget*>> parts{
        {QStringLiteral("click File name"), FileDialogs::nameBox(shown)},
        {QStringLiteral("click Files of type"), FileDialogs::fileType(shown)},
        {QStringLiteral("click Look in"), FileDialogs::lookIn(shown)},
        {QStringLiteral("click accept button"), FileDialogs::acceptButton(shown)},
        {QStringLiteral("click Cancel button"), FileDialogs::rejectButton(shown)},
    };
    for (const auto& [name, widget] : parts) {
        if (text == name) {
            if (name == QLatin1String("click accept button")) {
                mKind = Kind::Accepts;
                inView();
            }
            clickWidget(name.mid(6), widget);
            return widget != nullptr;
        }
    }
    if (text.startsWith(QLatin1String("click ")) && shown != nullptr) {
        if (auto* tool = shown->findChild<QToolButton*>(text.mid(6))) {
            if (tool->objectName() == QLatin1String("backButton") || tool->objectName() == QLatin1String("forwardButton")
                || tool->objectName() == QLatin1String("toParentButton"))
                mKind = Kind::MovesFolder;
            clickWidget(text.mid(6), tool);
            return true;
        }
    }
    if (const QString button = quoted(QStringLiteral("click message button")); !button.isEmpty() && message() != nullptr) {
        const QList<QAbstractButton*> buttons = message()->buttons();
        for (QAbstractButton* b : buttons) {
            if (b->text() == button) {
                logStep(step);
                act([&] { FileDialogs::click(b); });
                return true;
            }
        }
        return false;
    }
    if (text == QLatin1String("click replaceFileYesBtn") || text == QLatin1String("click replaceFileNoBtn")) {
        if (text.endsWith(QLatin1String("YesBtn")))
            mKind = Kind::Replaces;
        logStep(step);
        bool clicked = false;
        act([&] { clicked = mFlow->clickNow(mFlow->visibleItem(text.mid(6))); });
        return clicked;
    }
    if (text == QLatin1String("Ctrl+A")) {
        logStep(step);
        act([this] { sendKey(Qt::Key_A, Qt::ControlModifier); });
        return true;
    }
    for (const Key& key : kKeys) {
        if (text == QLatin1String(key.name)) {
            takeKey(key, false);
            return true;
        }
    }
    return false;
}

void TestE2eDialogWalk::foundCases_data()
{
    QTest::addColumn<QStringList>("steps");
    // Qt's dialog says so in a question of its own when the file to load is not there; once it is
    // answered the dialog has the keyboard again (with no window manager nothing gave it back).
    QTest::newRow("keyboardBackAfterQtsQuestion")
        << QStringList{QStringLiteral("open Load settings"), QStringLiteral("type \"nothing\""), QStringLiteral("Return"),
                       QStringLiteral("Return"), QStringLiteral("Tab")};
    // Shift+Tab out of a new folder's name box went on to edit the row before it (a file of the
    // folder): what was typed next renamed that file.
    QTest::newRow("tabOutOfANewFolderName")
        << QStringList{QStringLiteral("open Export log"), QStringLiteral("click row \"old.log\""), QStringLiteral("click newFolderButton"),
                       QStringLiteral("Shift+Tab"), QStringLiteral("type \"renamed\""), QStringLiteral("click sidebar \"{homename}\"")};
    // The file kept at the replace question is named again at the opening, and Qt's dialog lists
    // it beside its filter (a log export, notes.csv): listed, not a fault.
    QTest::newRow("keptFileListedBesideTheFilter")
        << QStringList{QStringLiteral("open Export log"), QStringLiteral("Ctrl+A"), QStringLiteral("type \"{home}/notes.csv\""),
                       QStringLiteral("Return"), QStringLiteral("Tab"), QStringLiteral("Return"), QStringLiteral("Tab")};
    // The completer's list open when Look in is clicked: both lists open, the keys with them.
    QTest::newRow("lookInClickedOverTheCompleter")
        << QStringList{QStringLiteral("open Choose a firmware bundle"), QStringLiteral("type \"D\""), QStringLiteral("Down"),
                       QStringLiteral("click Look in"), QStringLiteral("Escape"), QStringLiteral("type \"x\""), QStringLiteral("Escape")};
    // A file type picked in a save changes the suffix of its name, and nothing else.
    QTest::newRow("fileTypeTakesTheSuffix")
        << QStringList{QStringLiteral("open Save settings"), QStringLiteral("Ctrl+A"), QStringLiteral("type \"walk.bundle\""),
                       QStringLiteral("click Files of type"), QStringLiteral("Return"), QStringLiteral("Tab")};
    // Back (Alt+Left, or its button) selected again the file selected in the folder it went back
    // to, and its name replaced the typed one, which a save then wrote over.
    QTest::newRow("backKeepsTheTypedName")
        << QStringList{QStringLiteral("open Export log"), QStringLiteral("click sidebar \"{homename}\""), QStringLiteral("click backButton"),
                       QStringLiteral("click row \"old.log\""), QStringLiteral("click forwardButton"), QStringLiteral("click File name"),
                       QStringLiteral("Ctrl+A"), QStringLiteral("type \"mine\""), QStringLiteral("Tab"), QStringLiteral("click backButton"),
                       QStringLiteral("click forwardButton"), QStringLiteral("Alt+Left"), QStringLiteral("Return")};
    // A new folder's name, typed in the list, is in a box named by the list's column.
    QTest::newRow("newFolderNameIsNamed")
        << QStringList{QStringLiteral("open Save settings"), QStringLiteral("click newFolderButton"), QStringLiteral("type \"walk\""),
                       QStringLiteral("Return"), QStringLiteral("Tab")};
}

void TestE2eDialogWalk::foundCases()
{
    QFETCH(QStringList, steps);
    setUpWalk(0);
    if (QTest::currentTestFailed())
        return;
    mReplaying = true;
    mReplaySteps = steps;
    while (!mReplaySteps.isEmpty()) {
        const QString step = mReplaySteps.takeFirst();
        beginStep();
        QVERIFY2(replay(step), qPrintable(QStringLiteral("no such step: ") + step));
        QVERIFY2(mNestedFault.isEmpty(), qPrintable(mNestedFault));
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
    std::fprintf(stderr, "walk seed %u (ORVANE_WALK_SEED=%u repeats it)\n", seed, seed);
    setUpWalk(seed);
    if (QTest::currentTestFailed())
        return;

    Watchdog watchdog(*mLog);
    mWatchdog = &watchdog;
    QElapsedTimer elapsed;
    elapsed.start();
    int opened = 0;
    while (mLog->steps() < steps && (seconds <= 0 || elapsed.elapsed() < qint64(seconds) * 1000)) {
        watchdog.beat();
        const State now = state();
        beginStep();
        switch (now) {
        case State::Closed:
            if (const QString fault = openStep(std::uniform_int_distribution<int>(0, 3)(mRandom), chance(0.3)); !fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("no dialog opened (%1): ").arg(fault) + mLog->caseNow()));
            ++opened;
            break;
        case State::Question:
            questionStep();
            break;
        case State::Message:
            messageStep();
            break;
        case State::Open: {
            if (openPopup() != nullptr && !completerOpen()) {
                popupStep();
                break;
            }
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
        watchdog.beat();
        QVERIFY2(mNestedFault.isEmpty(), qPrintable(mNestedFault));
        const QString fault = checkAfterStep();
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + mLog->caseNow()));
    }
    mWatchdog = nullptr;
    QStringList tally;
    for (auto it = mTally.cbegin(); it != mTally.cend(); ++it)
        tally << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("walk seed %u: %d steps, %d dialogs opened, %lld s; %s", seed, mLog->steps(), opened, elapsed.elapsed() / 1000,
          qPrintable(tally.join(QStringLiteral(", "))));
    // Leave no dialog open for the session's end.
    for (int presses = 0; presses < 4 && state() != State::Closed; ++presses)
        sendKey(Qt::Key_Escape);
    endFlow();
}

void TestE2eDialogWalk::cleanup()
{
    mReplaying = false;
    mWatchdog = nullptr;
    endFlow();
}

void TestE2eDialogWalk::endFlow()
{
    mAnswerer.stop();
    qApp->removeEventFilter(&mKeysArrived);
#ifdef Q_OS_UNIX
    // Under a name that reads back, the temporary home can be removed with the flow.
    if (mFlow != nullptr && !mRoot.isEmpty()) {
        const QByteArray raw = QFile::encodeName(mRoot) + '/' + kRawName;
        static_cast<void>(::rename(raw.constData(), (QFile::encodeName(mRoot) + "/raw-name").constData()));
    }
#endif
    mFlow.reset();
}

QTEST_MAIN(TestE2eDialogWalk)
#include "tst_e2e_dialogwalk.moc"
