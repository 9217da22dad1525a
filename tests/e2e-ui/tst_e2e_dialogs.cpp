// The four file dialogs (Export log, Save settings, Load settings, the firmware bundle's Browse) as
// users leave them, take them up again and answer them: nothing is loaded, sent or written over but
// what the user chose in that opening; what Open says and what Return does agree; each opening
// starts afresh however the last was left; a session that ends, or a program that is terminated,
// with a dialog open writes and sends nothing and leaves nothing behind.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>
#include <unistd.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "BundleWriter.h"
#include "FileDialogs.h"
#include "Model/Files/DialogFile.h"
#include "TerminationSignals.h"
#include "UiFlow.h"

namespace {

// Connecting and building the main screen with all its tabs, on a loaded machine.
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;
// The pump's device object, whose instance 1 resets the pump.
constexpr quint8 kDeviceObject = 1;

// The dialogs in the order FileDialogs::ofMaintenanceTab() gives them.
enum Which { ExportLog, SaveSettings, LoadSettings, Browse };

const char* nameOf(int which)
{
    static const char* const kNames[] = {"Export log", "Save settings", "Load settings", "Browse"};
    return kNames[which];
}

bool saves(int which)
{
    return which == ExportLog || which == SaveSettings;
}

// The main screen's Maintenance tab, its log read and its export possible.
bool onMaintenanceTab(UiFlow& flow)
{
    if (!flow.waitForMainScreen(kMainScreenMs) || !flow.openMaintenanceTab() || !flow.waitForLogRead())
        return false;
    return QTest::qWaitFor(
        [&] {
            QQuickItem* button = flow.item(QStringLiteral("exportLogButton"));
            return button != nullptr && button->isEnabled();
        },
        UiFlow::kStepMs);
}

bool writeFile(const QString& path, const QByteArray& data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool writeBundle(const QString& path)
{
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !bundlegen::writeZip(path, bundlegen::simulatorBundle(), &error)) {
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

QString canonical(const QString& path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(path) : resolved;
}

// Every file under the folder with a digest of what it holds: what the dialogs must not write.
// Qt's widget dialog keeps where it was and what it showed in a file of Qt's: not the user's.
QMap<QString, QByteArray> digestsUnder(const QString& folder)
{
    QMap<QString, QByteArray> found;
    const QString qtsOwn = QDir::homePath() + QStringLiteral("/.config/QtProject.conf");
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == qtsOwn)
            continue;
        QFile file(path);
        found.insert(path, file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                                          : QByteArrayLiteral("unreadable"));
    }
    return found;
}

// What the dialogs' answers did since the last restart(): what the pump received, what was written
// under the home folder, what the controllers were asked to do, and which dialog took a file.
class Effects {
public:
    explicit Effects(UiFlow& flow)
        : mFlow(flow)
    {
        restart();
    }

    // From now on, with the Maintenance tab shown now.
    void restart()
    {
        mFlow.clearReceived();
        mFiles = digestsUnder(QDir::homePath());
        QObject* settings = mFlow.singleton("PumpSettingsController");
        QObject* firmware = mFlow.singleton("FirmwareUpdateController");
        QObject* log = mFlow.singleton("PumpLogModel");
        mLoads = std::make_unique<QSignalSpy>(settings, SIGNAL(configLoadResultReceived()));
        mSaves = std::make_unique<QSignalSpy>(settings, SIGNAL(configSaveResultReceived()));
        mBundleErrors = std::make_unique<QSignalSpy>(firmware, SIGNAL(errorOccurred()));
        mBundleStatus = std::make_unique<QSignalSpy>(firmware, SIGNAL(statusChanged()));
        mExportFailures = std::make_unique<QSignalSpy>(log, SIGNAL(exportFailed(QString)));
        mAccepted.clear();
        watchDialogs();
    }

    // The dialogs of the Maintenance tab shown now (a new session makes new ones).
    void watchDialogs()
    {
        const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(mFlow);
        for (qsizetype i = 0; i < dialogs.size(); ++i) {
            if (dialogs.at(i).dialog != nullptr)
                mAccepted.push_back({int(i), std::make_unique<QSignalSpy>(dialogs.at(i).dialog.data(), SIGNAL(accepted()))});
        }
    }

    QStringList sets() const { return mFlow.setsReceived(); }
    int resets() const { return mFlow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset); }
    int loads() const { return int(mLoads->count()); }
    int saves() const { return int(mSaves->count()); }
    int bundleErrors() const { return int(mBundleErrors->count()); }
    int exportFailures() const { return int(mExportFailures->count()); }
    // The files taken by a dialog of that kind (-1: any) since.
    int accepted(int which = -1) const
    {
        int count = 0;
        for (const auto& [dialog, spy] : mAccepted) {
            if (which < 0 || dialog == which)
                count += int(spy->count());
        }
        return count;
    }
    // Files added ("+"), changed ("~") or removed ("-") under the home folder since.
    QStringList files() const
    {
        const QMap<QString, QByteArray> now = digestsUnder(QDir::homePath());
        QStringList changed;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!mFiles.contains(it.key()))
                changed << QLatin1Char('+') + it.key();
            else if (mFiles.value(it.key()) != it.value())
                changed << QLatin1Char('~') + it.key();
        }
        for (auto it = mFiles.cbegin(); it != mFiles.cend(); ++it) {
            if (!now.contains(it.key()))
                changed << QLatin1Char('-') + it.key();
        }
        return changed;
    }
    // Everything that happened, for a message; empty when nothing did.
    QString said() const
    {
        QStringList what;
        if (!sets().isEmpty())
            what << QStringLiteral("the pump got ") + sets().join(QStringLiteral(", "));
        if (resets() > 0)
            what << QStringLiteral("%1 restart(s) asked of the pump").arg(resets());
        if (!files().isEmpty())
            what << QStringLiteral("files ") + files().join(QStringLiteral(", "));
        if (loads() > 0)
            what << QStringLiteral("%1 settings load(s)").arg(loads());
        if (saves() > 0)
            what << QStringLiteral("%1 settings save(s)").arg(saves());
        if (bundleErrors() > 0)
            what << QStringLiteral("%1 bundle(s) refused").arg(bundleErrors());
        if (exportFailures() > 0)
            what << QStringLiteral("%1 export(s) failed").arg(exportFailures());
        for (int which = ExportLog; which <= Browse; ++which) {
            if (accepted(which) > 0)
                what << QStringLiteral("%1 file(s) taken by %2").arg(accepted(which)).arg(QLatin1String(nameOf(which)));
        }
        return what.join(QStringLiteral("; "));
    }
    // Whether the firmware panel was told of a bundle read (its status says what it holds).
    bool bundleRead() const { return mBundleStatus->count() > 0; }

private:
    UiFlow& mFlow;
    QMap<QString, QByteArray> mFiles;
    std::unique_ptr<QSignalSpy> mLoads;
    std::unique_ptr<QSignalSpy> mSaves;
    std::unique_ptr<QSignalSpy> mBundleErrors;
    std::unique_ptr<QSignalSpy> mBundleStatus;
    std::unique_ptr<QSignalSpy> mExportFailures;
    std::vector<std::pair<int, std::unique_ptr<QSignalSpy>>> mAccepted;
};

// The folder the application gives the dialog at its opening now.
QString givenFolder(UiFlow& flow, int which)
{
    switch (which) {
    case ExportLog:
        return files::DialogFile::exportFolder();
    case SaveSettings:
    case LoadSettings:
        return flow.singleton("PumpSettingsController")->property("settingsFolder").toUrl().toLocalFile();
    default:
        return flow.singleton("FirmwareUpdateController")->property("bundleFolder").toUrl().toLocalFile();
    }
}

// The dialog shows `folder` (a link to it counts as the folder), and lists every entry of it that
// its type filter lets through.
bool shownIn(QFileDialog* dialog, const QString& folder)
{
    qsizetype listed = -1;
    qsizetype there = -1;
    const bool read = QTest::qWaitFor(
        [&] {
            if (dialog == nullptr || canonical(FileDialogs::folder(dialog)) != canonical(folder))
                return false;
            // The filter's patterns, "JSON files (*.json)" → "*.json"; folders pass it.
            static const QRegularExpression kPatterns(QStringLiteral("\\(([^)]*)\\)"));
            const QString patterns = kPatterns.match(dialog->selectedNameFilter()).captured(1);
            there = QDir(FileDialogs::folder(dialog))
                        .entryList(patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts),
                                   QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)
                        .size();
            listed = FileDialogs::rows(dialog).size();
            return listed == there;
        },
        UiFlow::kStepMs);
    if (!read) {
        qWarning("the dialog shows %s listing %lld entries, not %s listing %lld", qPrintable(FileDialogs::folder(dialog)),
                 qlonglong(listed), qPrintable(folder), qlonglong(there));
        return false;
    }
    return true;
}

// What the dialog shows now, for a message.
QString stateOf(QFileDialog* dialog)
{
    if (dialog == nullptr)
        return QStringLiteral("no dialog");
    QAbstractItemView* view = FileDialogs::list(dialog);
    QAbstractButton* accept = FileDialogs::acceptButton(dialog);
    return QStringLiteral("in %1, \"File name\" \"%2\", current row \"%3\"%4, %5 %6, the focus on %7")
        .arg(FileDialogs::folder(dialog), FileDialogs::nameBox(dialog)->text(),
             view != nullptr ? view->currentIndex().data().toString() : QStringLiteral("(no list)"),
             view != nullptr && view->selectionModel()->hasSelection() ? QStringLiteral(" (selected)") : QString(),
             accept != nullptr ? accept->text() : QStringLiteral("(no button)"),
             accept != nullptr && accept->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
             FileDialogs::describe(QApplication::focusWidget()));
}

// A list of completions open over "File name" takes keys first: Escape closes it, the text stays.
// The list opens only while events are handled: none comes between this and the next key.
void closeCompletions()
{
    if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->isVisible())
        FileDialogs::keyGiven(Qt::Key_Escape);
}

// `text` typed into "File name" over what it holds, as the user types it (the box clicked first
// where it has no focus).
bool typeName(QFileDialog* dialog, const QString& text)
{
    QLineEdit* box = FileDialogs::nameBox(dialog);
    if (box == nullptr)
        return false;
    if (QApplication::focusWidget() != box)
        FileDialogs::click(box);
    if (QApplication::focusWidget() != box) {
        qWarning("\"File name\" does not take the focus: %s has it", qPrintable(FileDialogs::describe(QApplication::focusWidget())));
        return false;
    }
    FileDialogs::keyGiven(Qt::Key_A, Qt::ControlModifier);
    FileDialogs::keyGiven(Qt::Key_Delete);
    FileDialogs::typeGiven(text);
    closeCompletions();
    return box->text() == text;
}

void pressReturn()
{
    closeCompletions();
    FileDialogs::keyGiven(Qt::Key_Return);
}

// The list takes the focus as the user gives it by keys: Shift+Tab from "File name".
bool focusList(QFileDialog* dialog)
{
    QAbstractItemView* view = FileDialogs::list(dialog);
    for (int presses = 0; presses < 16 && view != nullptr && QApplication::focusWidget() != view; ++presses)
        FileDialogs::keyGiven(Qt::Key_Tab, Qt::ShiftModifier);
    return view != nullptr && QApplication::focusWidget() == view;
}

QString currentRow(QFileDialog* dialog)
{
    QAbstractItemView* view = FileDialogs::list(dialog);
    return view != nullptr ? view->currentIndex().data().toString() : QString();
}

// Opens the dialog with its button, or by keys (Tab to the button, Space) with `byKeys`, each key
// given before the next; the dialog, or null.
QFileDialog* openDialog(UiFlow& flow, int which, bool byKeys = false)
{
    const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(flow);
    const FileDialogs::Dialog& d = dialogs.at(which);
    if (!byKeys)
        return FileDialogs::open(flow, d) ? FileDialogs::shown() : nullptr;
    QQuickItem* button = flow.visibleItem(d.button);
    QQuickWindow* window = flow.window();
    if (d.dialog == nullptr || button == nullptr)
        return nullptr;
    window->requestActivate();
    if (!QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, UiFlow::kStepMs)) {
        qWarning("the window does not take the keyboard");
        return nullptr;
    }
    for (int presses = 0; presses < 200 && window->activeFocusItem() != button; ++presses)
        FileDialogs::keyGiven(Qt::Key_Tab);
    if (window->activeFocusItem() != button) {
        qWarning("%s: not reached by Tab", qPrintable(d.button));
        return nullptr;
    }
    FileDialogs::keyGiven(Qt::Key_Space);
    return FileDialogs::waitForShown();
}

bool closedNow()
{
    if (QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs))
        return true;
    qWarning("the dialog stays open; popup: %s, keyboard: %s", qPrintable(FileDialogs::describe(QApplication::activePopupWidget())),
             qPrintable(FileDialogs::describe(QGuiApplication::focusWindow())));
    return false;
}

// Saves the pump's settings by the Save dialog as `path` (a file the program wrote).
bool saveSettingsAs(UiFlow& flow, const QString& path)
{
    return flow.click(QStringLiteral("saveConfigButton"))
           && flow.answerFileDialog(flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), path)
           && QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, UiFlow::kStepMs) && flow.waitForMessageToPass();
}

// Closes the firmware panel's error once it shows; false when none shows.
bool bundleErrorClosed(UiFlow& flow)
{
    QObject* popup = flow.object(QStringLiteral("firmwareUpdateErrorPopup"));
    return popup != nullptr && QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, UiFlow::kStepMs)
           && flow.click(QStringLiteral("errorCloseButton"))
           && QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, UiFlow::kStepMs);
}

// A save's proposal: the pump's name, the date and time, the suffix.
bool isProposal(const QString& name, int which)
{
    static const QRegularExpression kProposal(QStringLiteral("^[^/]+_\\d{6}_\\d{6}\\.(log|json)$"));
    return kProposal.match(name).hasMatch() && name.endsWith(which == ExportLog ? QLatin1String(".log") : QLatin1String(".json"));
}

// What the process holds: threads and open file descriptors.
struct Held {
    qsizetype threads = 0;
    qsizetype descriptors = 0;
};

Held held()
{
    const auto entries = [](const char* dir) {
        return QDir(QString::fromLatin1(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    return {entries("/proc/self/task"), entries("/proc/self/fd")};
}

QString describe(const Held& h)
{
    return QStringLiteral("%1 threads, %2 descriptors").arg(h.threads).arg(h.descriptors);
}

// What the screen reader's listener has heard (tests/with-screen-reader): one event a line.
qsizetype eventsHeard()
{
    QFile heard(qEnvironmentVariable("ORVANE_A11Y_EVENTS"));
    return heard.open(QIODevice::ReadOnly) ? heard.readAll().count('\n') : -1;
}

// Tab round the open dialog (Shift+Tab with `backwards`), from the part that has the focus until
// it has it again: every stop is in the dialog and is named. Empty, or the first fault.
QString tabRound(QFileDialog* dialog, bool backwards)
{
    constexpr int kMostStops = 30;
    QWidget* first = QApplication::focusWidget();
    QStringList walked;
    for (int stops = 0; stops < kMostStops; ++stops) {
        FileDialogs::keyGiven(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        walked << FileDialogs::describe(focus);
        if (focus == nullptr || focus->window() != dialog || QGuiApplication::focusWindow() != dialog->windowHandle())
            return QStringLiteral("Tab left the dialog for ") + walked.constLast();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focus);
        if (read == nullptr || read->text(QAccessible::Name).isEmpty())
            return walked.constLast() + QStringLiteral(" has no name");
        if (focus == first)
            return stops > 2 ? QString() : QStringLiteral("only %1 stops: %2").arg(stops + 1).arg(walked.join(QStringLiteral(", ")));
    }
    return QStringLiteral("Tab never came back to %1, it went to %2")
        .arg(FileDialogs::describe(first), walked.join(QStringLiteral(", ")));
}

// Tab round the window until the item of that name holds the focus.
bool tabTo(UiFlow& flow, const QString& name)
{
    QQuickItem* target = flow.visibleItem(name);
    for (int presses = 0; presses < 120 && target != nullptr && flow.window()->activeFocusItem() != target; ++presses)
        flow.key(Qt::Key_Tab);
    if (target == nullptr || flow.window()->activeFocusItem() != target) {
        qWarning("Tab never reached %s", qPrintable(name));
        return false;
    }
    return true;
}

// Watches, while it lives, for a window that Qt's dialog opens over itself with a loop of its own
// (a message, a menu): the key or click that opens one returns only once that loop has ended.
// Each one seen is noted; `meanwhile` runs in its loop as the first shows; one still open
// `closeAfterMs` later is closed (and noted so), as the user would close it.
class OwnLoops {
public:
    explicit OwnLoops(std::function<void()> meanwhile = {}, int closeAfterMs = 0)
        : mMeanwhile(std::move(meanwhile))
    {
        mPoll.setInterval(20);
        QObject::connect(&mPoll, &QTimer::timeout, [this, closeAfterMs] {
            QWidget* window = QApplication::activePopupWidget();
            if (qobject_cast<QMenu*>(window) == nullptr)
                window = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (window == nullptr || !window->isVisible())
                return;
            if (!mShown.contains(window)) {
                mShown.append(window);
                mSeen << describe(window);
                mSince.start();
                if (mMeanwhile) {
                    const std::function<void()> once = std::exchange(mMeanwhile, {});
                    once();
                }
            } else if (mSince.elapsed() > closeAfterMs) {
                mSeen << describe(window) + QStringLiteral(" (stayed open)");
                window->close();
            }
        });
        mPoll.start();
    }

    QStringList seen() const { return mSeen; }

private:
    static QString describe(QWidget* window)
    {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            return QStringLiteral("Qt's message \"%1\"").arg(box->text());
        QStringList items;
        const QList<QAction*> actions = window->actions();
        for (const QAction* action : actions)
            items << action->text();
        return QStringLiteral("Qt's menu of ") + items.join(QStringLiteral(", "));
    }

    QTimer mPoll;
    std::function<void()> mMeanwhile;
    QList<QPointer<QWidget>> mShown;
    QStringList mSeen;
    QElapsedTimer mSince;
};

// SIGTERM as the application takes it (main.cpp), then its event loop run as main() runs it: the
// loop must end by itself, the last window closed, with a file dialog open too (a limit ends it
// otherwise, with 2). `inTheLoop`, where given, runs first in the loop and raises the signal
// itself. Then the deletions the loop's end posted, as main() has them.
int terminated(const std::function<void()>& inTheLoop = {})
{
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &TerminationSignals::closeWindows);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    limit.start(UiFlow::kStepMs);
    if (inTheLoop)
        QTimer::singleShot(0, inTheLoop);
    else if (::raise(SIGTERM) != 0)
        return -1;
    const int code = QCoreApplication::exec();
    limit.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

void exitAsMainDoes(std::unique_ptr<UiFlow>& flow)
{
    flow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestE2eDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    // Sequences users found where a dialog acted on something they had not chosen in it, or fell
    // over: nothing is loaded, sent or written but what they chose.
    void onlyTheUsersChoiceIsActedOn_data();
    void onlyTheUsersChoiceIsActedOn();
    // Each state of a dialog, and a key or button pressed in it: Return takes a file only where
    // Open (or Save) is enabled, and then takes the file it names.
    void openStateAndReturnAgree_data();
    void openStateAndReturnAgree();
    // Each dialog opened again and again after each way of leaving it.
    void eachOpeningStartsFresh();
    // A session that ends with a dialog open, again and again.
    void dialogOpenWhenThePumpGoes();
    // A long session of the dialogs by keys, then SIGTERM with a dialog open.
    void longKeyboardSessionThenTerminated();
    // The same with a screen reader listening, ended each way a session ends.
    void sessionsEndWithAScreenReaderListening();

private:
    // The flow the rows of openStateAndReturnAgree share, started at its first row.
    bool sharedFlow();

    std::unique_ptr<UiFlow> mFlow;
    std::unique_ptr<Effects> mEffects;
};

void TestE2eDialogs::init()
{
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("openStateAndReturnAgree")) {
        mEffects.reset();
        mFlow.reset();
    }
}

void TestE2eDialogs::cleanup()
{
    // A row that failed leaves nothing open for the next: a message of Qt's, the replace question
    // (kept: the dialog comes back), the dialog.
    if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        message->close();
    if (mFlow != nullptr) {
        if (QQuickItem* keep = mFlow->visibleItem(QStringLiteral("replaceFileNoBtn")))
            mFlow->clickAt(keep);
    }
    if (QFileDialog* dialog = FileDialogs::shown())
        dialog->reject();
    closedNow();
}

void TestE2eDialogs::cleanupTestCase()
{
    mEffects.reset();
    mFlow.reset();
}

namespace {

enum class Sequence {
    TextFileThenAFolderEndingInIts,
    FileOfTheSystemFromAnEmptyFolder,
    RemovedSettingsThenTheirCopysFolder,
    RemovedBundleThenTheirCopysFolder,
    ReturnAtOnceAfterAFolderByKeys,
};

} // namespace

void TestE2eDialogs::onlyTheUsersChoiceIsActedOn_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<Sequence>("sequence");
    // Settings loaded from a text file, then a folder whose path ends with the file's folder
    // browsed and cancelled; the next Load.
    QTest::newRow("load: a text file, then a folder ending in its folder")
        << int(LoadSettings) << Sequence::TextFileThenAFolderEndingInIts;
    // /bin/ls loaded from an empty ~/bin; the next Load opens in /bin.
    QTest::newRow("load: /bin/ls from an empty ~/bin") << int(LoadSettings) << Sequence::FileOfTheSystemFromAnEmptyFolder;
    // Settings of a stick refused, the file removed, its backup copy's folder browsed, cancelled.
    QTest::newRow("load: a removed file, its copy's folder browsed")
        << int(LoadSettings) << Sequence::RemovedSettingsThenTheirCopysFolder;
    QTest::newRow("browse: a removed bundle, its copy's folder browsed")
        << int(Browse) << Sequence::RemovedBundleThenTheirCopysFolder;
    // Into a folder by keys, Escape, the dialog opened again: Return at once takes nothing (the
    // settings file beside the folder, a bundle left over there).
    QTest::newRow("load: Return at once after a folder entered by keys")
        << int(LoadSettings) << Sequence::ReturnAtOnceAfterAFolderByKeys;
    QTest::newRow("browse: Return at once after a folder entered by keys")
        << int(Browse) << Sequence::ReturnAtOnceAfterAFolderByKeys;
}

void TestE2eDialogs::onlyTheUsersChoiceIsActedOn()
{
    QFETCH(int, which);
    QFETCH(Sequence, sequence);
    const bool load = which == LoadSettings;
    const QString ext = load ? QStringLiteral("json") : QStringLiteral("bundle");
    const QByteArray notSettings("{ \"oemPump\": { \"acceleration\": ");

    UiFlow flow;
    QVERIFY(flow.start());
    const QString home = QDir::homePath();
    QVERIFY(flow.plugIn());
    QVERIFY(onMaintenanceTab(flow));

    // The file refused first (its load sends nothing), then the other folder, whose path ends
    // with the refused file's folder.
    QString refused;
    QString otherFolder;
    switch (sequence) {
    case Sequence::TextFileThenAFolderEndingInIts:
        refused = home + QStringLiteral("/cfg/settings.txt");
        otherFolder = home + QStringLiteral("/copy") + home + QStringLiteral("/cfg");
        QVERIFY(writeFile(refused, "pump settings, written down by hand\n"));
        QVERIFY(writeFile(otherFolder + QStringLiteral("/settings.txt"), "pump settings, written down by hand\n"));
        break;
    case Sequence::FileOfTheSystemFromAnEmptyFolder:
        refused = QStringLiteral("/bin/ls");
        QVERIFY(QDir(home).mkpath(QStringLiteral("bin")));
        otherFolder = home + QStringLiteral("/bin");
        break;
    case Sequence::RemovedSettingsThenTheirCopysFolder:
    case Sequence::RemovedBundleThenTheirCopysFolder:
        refused = home + QStringLiteral("/stick/pump.") + ext;
        otherFolder = home + QStringLiteral("/backup") + home + QStringLiteral("/stick");
        QVERIFY(writeFile(refused, notSettings));
        QVERIFY(writeFile(otherFolder + QStringLiteral("/pump.") + ext, notSettings));
        break;
    case Sequence::ReturnAtOnceAfterAFolderByKeys:
        for (const char* folder : {"pick/Alpha", "pick/Beta", "pick/Gamma"})
            QVERIFY(QDir(home).mkpath(QString::fromLatin1(folder)));
        // The settings file there is the program's own; the bundle one the firmware panel refused.
        if (load) {
            QVERIFY(saveSettingsAs(flow, home + QStringLiteral("/pick/cvalid.json")));
        } else {
            refused = home + QStringLiteral("/pick/leftover.bundle");
            QVERIFY(writeFile(refused, notSettings));
        }
        break;
    }

    Effects effects(flow);
    QFileDialog* dialog = nullptr;
    if (!refused.isEmpty()) {
        // Answered: the file is taken, read, and refused; nothing reaches the pump.
        QVERIFY((dialog = openDialog(flow, which)) != nullptr);
        if (sequence == Sequence::FileOfTheSystemFromAnEmptyFolder) {
            QVERIFY(typeName(dialog, otherFolder));
            pressReturn();
            QVERIFY(shownIn(dialog, otherFolder));
            QCOMPARE(FileDialogs::rows(dialog), QStringList());
        }
        QVERIFY(FileDialogs::answer(refused));
        if (load) {
            QTRY_COMPARE_WITH_TIMEOUT(effects.loads(), 1, UiFlow::kStepMs);
            QVERIFY(!flow.singleton("PumpSettingsController")->property("configLoadSuccess").toBool());
            QVERIFY(flow.waitForMessageToPass());
        } else {
            QVERIFY(bundleErrorClosed(flow));
            QCOMPARE(effects.bundleErrors(), 1);
        }
        QCOMPARE(effects.accepted(which), 1);
        QCOMPARE(effects.sets(), QStringList());
        QCOMPARE(effects.resets(), 0);
        effects.restart();
    }
    if (sequence == Sequence::RemovedSettingsThenTheirCopysFolder || sequence == Sequence::RemovedBundleThenTheirCopysFolder) {
        QVERIFY(QFile::remove(refused));
        effects.restart();
    }

    if (sequence == Sequence::ReturnAtOnceAfterAFolderByKeys) {
        const QString pick = home + QStringLiteral("/pick");
        QVERIFY((dialog = openDialog(flow, which)) != nullptr);
        QVERIFY(shownIn(dialog, pick));
        // Home, then Down to Gamma, Return: in it.
        QVERIFY2(focusList(dialog), qPrintable(stateOf(dialog)));
        FileDialogs::keyGiven(Qt::Key_Home);
        QCOMPARE(currentRow(dialog), QStringLiteral("Alpha"));
        for (int presses = 0; presses < 5 && currentRow(dialog) != QLatin1String("Gamma"); ++presses)
            FileDialogs::keyGiven(Qt::Key_Down);
        QCOMPARE(currentRow(dialog), QStringLiteral("Gamma"));
        pressReturn();
        QVERIFY2(shownIn(dialog, pick + QStringLiteral("/Gamma")), qPrintable(stateOf(dialog)));
        FileDialogs::escapeGiven();
        QVERIFY(closedNow());
        // Opened again, Return at once: nothing is current or typed, Open is greyed, and the
        // dialog stays open with nothing taken.
        QVERIFY((dialog = openDialog(flow, which)) != nullptr);
        QVERIFY(shownIn(dialog, pick));
        QVERIFY2(!FileDialogs::acceptButton(dialog)->isEnabled(), qPrintable(stateOf(dialog)));
        pressReturn();
        QVERIFY2(FileDialogs::shown() == dialog, qPrintable(stateOf(FileDialogs::shown())));
        QVERIFY2(effects.said().isEmpty(), qPrintable(effects.said()));
        // Open on a folder's row goes into the folder and takes nothing.
        QVERIFY(FileDialogs::clickRow(dialog, QStringLiteral("Beta")));
        QVERIFY2(FileDialogs::acceptButton(dialog)->isEnabled(), qPrintable(stateOf(dialog)));
        QVERIFY(FileDialogs::click(FileDialogs::acceptButton(dialog)));
        QVERIFY2(shownIn(dialog, pick + QStringLiteral("/Beta")), qPrintable(stateOf(dialog)));
        QVERIFY2(FileDialogs::shown() == dialog, qPrintable(stateOf(FileDialogs::shown())));
        FileDialogs::escapeGiven();
        QVERIFY(closedNow());
    } else {
        // Opened again in the refused file's folder (or, the file gone, where it was); the other
        // folder typed and entered, then Cancel.
        const QString given = givenFolder(flow, which);
        QCOMPARE(canonical(given), canonical(QFileInfo(refused).absolutePath()));
        QVERIFY((dialog = openDialog(flow, which)) != nullptr);
        QVERIFY(shownIn(dialog, given));
        if (sequence != Sequence::FileOfTheSystemFromAnEmptyFolder) {
            QVERIFY(typeName(dialog, otherFolder));
            pressReturn();
            QVERIFY2(shownIn(dialog, otherFolder), qPrintable(stateOf(dialog)));
            QVERIFY2(FileDialogs::shown() == dialog, qPrintable(stateOf(FileDialogs::shown())));
        }
        QVERIFY(FileDialogs::click(FileDialogs::rejectButton(dialog)));
        QVERIFY(closedNow());
        // Opened again where it was given, and read whole, as a user takes a look round.
        QVERIFY((dialog = openDialog(flow, which)) != nullptr);
        QVERIFY(shownIn(dialog, given));
        QVERIFY2(!FileDialogs::acceptButton(dialog)->isEnabled(), qPrintable(stateOf(dialog)));
        QVERIFY(focusList(dialog));
        FileDialogs::keyGiven(Qt::Key_End);
        FileDialogs::escapeGiven();
        QVERIFY(closedNow());
    }
    // Still there: the window answers, the pump is in its session, and got nothing.
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.pump().device().sessionActive());
    QVERIFY2(effects.said().isEmpty(), qPrintable(effects.said()));
}

namespace {

// How the dialog is left before Return (or another press).
enum class State {
    Empty,        // "File name" emptied
    FolderTyped,  // a folder's path typed into "File name"
    FileTyped,    // an existing file's name typed
    OtherTyped,   // an existing file of another type typed, its whole path (opens only)
    MissingTyped, // the name of a file that is not there typed
    FolderRow,    // a folder's row clicked
    FileRow,      // a file's row clicked
};

enum class Press { Return, AcceptButton, CancelButton, Escape };

// What the press does.
enum class Outcome {
    Stays,        // the dialog stays as it is
    EntersFolder, // the dialog shows the folder
    Takes,        // the dialog takes the file
    Closes,       // the dialog closes, nothing taken
};

} // namespace

void TestE2eDialogs::openStateAndReturnAgree_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<State>("state");
    QTest::addColumn<Press>("press");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Outcome>("outcome");

    struct Row {
        State state;
        const char* name;
        // Open's state and Return's outcome, in an open dialog and in a save.
        bool openEnabled;
        Outcome openOutcome;
        bool saveEnabled;
        Outcome saveOutcome;
    };
    const Row rows[] = {
        {State::Empty, "nothing typed", false, Outcome::Stays, false, Outcome::Stays},
        {State::FolderTyped, "a folder typed", true, Outcome::EntersFolder, true, Outcome::EntersFolder},
        {State::FileTyped, "a file typed", true, Outcome::Takes, true, Outcome::Takes},
        {State::MissingTyped, "a missing file typed", false, Outcome::Stays, true, Outcome::Takes},
        // A save keeps its name: the name, not the row, is what Save would take.
        {State::FolderRow, "a folder's row", true, Outcome::EntersFolder, true, Outcome::EntersFolder},
        {State::FileRow, "a file's row", true, Outcome::Takes, true, Outcome::Takes},
    };
    for (int which = ExportLog; which <= Browse; ++which) {
        const bool save = saves(which);
        // Taken, then refused by the program: neither settings nor a bundle.
        if (!save)
            QTest::addRow("%s, a file of another type typed, Return", nameOf(which))
                << which << State::OtherTyped << Press::Return << true << Outcome::Takes;
        for (const Row& row : rows) {
            QTest::addRow("%s, %s, Return", nameOf(which), row.name)
                << which << row.state << Press::Return << (save ? row.saveEnabled : row.openEnabled)
                << (save ? row.saveOutcome : row.openOutcome);
        }
        // Open (or Save) pressed on a folder's row goes into the folder.
        QTest::addRow("%s, a folder's row, %s", nameOf(which), save ? "Save" : "Open")
            << which << State::FolderRow << Press::AcceptButton << true << Outcome::EntersFolder;
        // Cancel and Escape take nothing, whatever is chosen.
        QTest::addRow("%s, a file's row, Cancel", nameOf(which))
            << which << State::FileRow << Press::CancelButton << true << Outcome::Closes;
        QTest::addRow("%s, a file typed, Escape", nameOf(which))
            << which << State::FileTyped << Press::Escape << true << Outcome::Closes;
    }
}

bool TestE2eDialogs::sharedFlow()
{
    if (mFlow != nullptr)
        return mEffects != nullptr;
    mFlow = std::make_unique<UiFlow>();
    if (!mFlow->start() || !mFlow->plugIn() || !onMaintenanceTab(*mFlow))
        return false;
    // Beside each dialog's folder a folder and a file it takes: the settings and the bundle are the
    // home folder's (where their dialogs open), the logs are in Downloads (where the export opens).
    const QString home = QDir::homePath();
    const QString downloads = files::DialogFile::exportFolder();
    if (!QDir(home).mkpath(QStringLiteral("Alpha")) || !QDir(downloads).mkpath(QStringLiteral("Alpha"))
        || !writeFile(downloads + QStringLiteral("/kept.log"), "\"Pump serial number\",kept\n")
        || !writeBundle(home + QStringLiteral("/fw.bundle")) || !saveSettingsAs(*mFlow, home + QStringLiteral("/kept.json")))
        return false;
    mEffects = std::make_unique<Effects>(*mFlow);
    return true;
}

void TestE2eDialogs::openStateAndReturnAgree()
{
    QFETCH(int, which);
    QFETCH(State, state);
    QFETCH(Press, press);
    QFETCH(bool, enabled);
    QFETCH(Outcome, outcome);
    QVERIFY(sharedFlow());
    UiFlow& flow = *mFlow;
    Effects& effects = *mEffects;
    effects.restart();

    const QString folder = givenFolder(flow, which);
    const QString kept = which == ExportLog      ? QStringLiteral("kept.log")
                         : which == SaveSettings || which == LoadSettings ? QStringLiteral("kept.json")
                                                                          : QStringLiteral("fw.bundle");
    // The other opening's file, in the same folder.
    const QString other = folder + (which == LoadSettings ? QStringLiteral("/fw.bundle") : QStringLiteral("/kept.json"));
    // A name of its own for each row.
    const QString missing = QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(',')) + QLatin1Char('.')
                            + QFileInfo(kept).suffix();
    QFileDialog* dialog = openDialog(flow, which);
    QVERIFY(dialog != nullptr);
    QVERIFY(shownIn(dialog, folder));
    switch (state) {
    case State::Empty:
        QVERIFY(typeName(dialog, QString()));
        break;
    case State::FolderTyped:
        QVERIFY(typeName(dialog, folder + QStringLiteral("/Alpha/")));
        break;
    case State::FileTyped:
        QVERIFY(typeName(dialog, kept));
        break;
    case State::MissingTyped:
        QVERIFY(typeName(dialog, missing));
        break;
    case State::OtherTyped:
        QVERIFY(typeName(dialog, other));
        break;
    case State::FolderRow:
        QVERIFY(FileDialogs::clickRow(dialog, QStringLiteral("Alpha")));
        break;
    case State::FileRow:
        QVERIFY(FileDialogs::clickRow(dialog, kept));
        break;
    }
    const QString before = stateOf(dialog);
    const bool enabledBefore = FileDialogs::acceptButton(dialog)->isEnabled();
    QVERIFY2(enabledBefore == enabled, qPrintable(before));

    // Nothing opens over the dialog: a message of Qt's would be a loop of its own, which a session
    // ending meanwhile would cut under the dialog.
    auto loops = std::make_unique<OwnLoops>(std::function<void()>(), 0);
    switch (press) {
    case Press::Return:
        pressReturn();
        break;
    case Press::AcceptButton:
        QVERIFY(FileDialogs::click(FileDialogs::acceptButton(dialog)));
        break;
    case Press::CancelButton:
        QVERIFY(FileDialogs::click(FileDialogs::rejectButton(dialog)));
        break;
    case Press::Escape:
        closeCompletions();
        FileDialogs::escapeGiven();
        break;
    }
    const QStringList opened = loops->seen();
    loops.reset();
    const int taken = effects.accepted(which);
    const QString after = FileDialogs::shown() == dialog ? stateOf(dialog) : QStringLiteral("closed");
    const QString where = before + QStringLiteral(" -> ") + after;
    QVERIFY2(opened.isEmpty(), qPrintable(where + QStringLiteral(": ") + opened.join(QStringLiteral(", "))));
    // The rule: a greyed Open (or Save) takes nothing, by any key.
    QVERIFY2(enabledBefore || taken == 0, qPrintable(where));

    switch (outcome) {
    case Outcome::Stays:
        QVERIFY2(FileDialogs::shown() == dialog && canonical(FileDialogs::folder(dialog)) == canonical(folder), qPrintable(where));
        QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
        break;
    case Outcome::EntersFolder:
        QVERIFY2(FileDialogs::shown() == dialog, qPrintable(where));
        QVERIFY2(shownIn(dialog, folder + QStringLiteral("/Alpha")), qPrintable(where));
        QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
        break;
    case Outcome::Closes:
        QVERIFY2(closedNow(), qPrintable(where));
        QTest::qWait(200);
        QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
        break;
    case Outcome::Takes: {
        QVERIFY2(taken == 1, qPrintable(where + QStringLiteral(": ") + effects.said()));
        QVERIFY2(closedNow(), qPrintable(where));
        const QString name = state == State::MissingTyped ? missing : kept;
        const QString file = folder + QLatin1Char('/') + name;
        if (state == State::OtherTyped) {
            // Read, and refused: nothing reaches the pump.
            if (which == LoadSettings) {
                QTRY_COMPARE_WITH_TIMEOUT(effects.loads(), 1, UiFlow::kStepMs);
                QVERIFY(!flow.singleton("PumpSettingsController")->property("configLoadSuccess").toBool());
                QVERIFY(flow.waitForMessageToPass());
            } else {
                QVERIFY(bundleErrorClosed(flow));
                QCOMPARE(effects.bundleErrors(), 1);
            }
            QCOMPARE(effects.resets(), 0);
        } else if (which == LoadSettings) {
            // The settings go to the pump, which restarts with them: a new session.
            const QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
            QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
            QCOMPARE(effects.sets(), UiFlow::startingSettingsSets());
            QCOMPARE(effects.resets(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), UiFlow::kStepMs);
            QVERIFY(onMaintenanceTab(flow));
        } else if (which == Browse) {
            // The bundle is read: the panel names it and offers to apply it.
            QVERIFY(flow.waitForText(QStringLiteral("fileBundleNameText"), QFileInfo(file).completeBaseName()));
            QTRY_VERIFY_WITH_TIMEOUT(effects.bundleRead(), UiFlow::kStepMs);
            QCOMPARE(effects.bundleErrors(), 0);
        } else if (state == State::MissingTyped) {
            // Written where the dialog showed, under the name typed.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, UiFlow::kStepMs);
            QCOMPARE(effects.files(), QStringList{QLatin1Char('+') + file});
            QVERIFY(flow.waitForMessageToPass());
        } else {
            // There already: asked first; kept, the dialog comes back with it, and goes by Escape.
            QVERIFY(flow.waitForVisible(QStringLiteral("replaceFileMessage")));
            QVERIFY(flow.click(QStringLiteral("replaceFileNoBtn")));
            QFileDialog* again = FileDialogs::waitForShown();
            QVERIFY(again != nullptr);
            QCOMPARE(FileDialogs::nameBox(again)->text(), kept);
            FileDialogs::escapeGiven();
            QVERIFY(closedNow());
            QCOMPARE(effects.files(), QStringList());
        }
        QCOMPARE(effects.accepted(), 1);
        if (which != LoadSettings)
            QCOMPARE(effects.sets(), QStringList());
        break;
    }
    }
    if (FileDialogs::shown() != nullptr) {
        FileDialogs::escapeGiven();
        QVERIFY(closedNow());
    }
    if (outcome != Outcome::Takes)
        QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
}

// Each dialog opened again and again, left each way: Escape or Cancel after wandering into a folder
// and typing a name there, a file taken, a file taken and refused by the program. Every opening is
// in the folder the program gives, a save with its proposal in "File name" (the name's stem
// selected), an open with nothing typed or selected: Open greyed, Return takes nothing. Its title
// and buttons are the window's language; the window under it takes no click. The dialogs leave
// no thread or descriptor behind. With a dialog open, the window made a few pixels small hangs
// nothing.
void TestE2eDialogs::eachOpeningStartsFresh()
{
    constexpr int kRounds = 2;
    constexpr int kQuickOpenings = 30;
    UiFlow flow;
    QVERIFY(flow.start());
    const QString home = QDir::homePath();
    const QString downloads = home + QStringLiteral("/Downloads");
    QVERIFY(QDir(home).mkpath(QStringLiteral("Alpha")));
    QVERIFY(QDir(downloads).mkpath(QStringLiteral("Alpha")));
    QVERIFY(writeFile(home + QStringLiteral("/broken.json"), "{ \"oemPump\": "));
    QVERIFY(writeFile(home + QStringLiteral("/broken.bundle"), "not a bundle"));
    QVERIFY(writeBundle(home + QStringLiteral("/Alpha/fw.bundle")));
    QVERIFY(flow.plugIn());
    QVERIFY(onMaintenanceTab(flow));
    QVERIFY(saveSettingsAs(flow, home + QStringLiteral("/kept.json")));

    enum class Way { Escape, Cancel, Taken, Refused };
    Effects effects(flow);
    Held afterFirstRound;
    int opening = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (int which = ExportLog; which <= Browse; ++which) {
            for (const Way way : {Way::Escape, Way::Cancel, Way::Taken, Way::Refused}) {
                ++opening;
                const QString where = QStringLiteral("%1, round %2, left by %3")
                                          .arg(QLatin1String(nameOf(which)))
                                          .arg(round)
                                          .arg(way == Way::Escape   ? QStringLiteral("Escape")
                                               : way == Way::Cancel ? QStringLiteral("Cancel")
                                               : way == Way::Taken  ? QStringLiteral("a file taken")
                                                                    : QStringLiteral("a file refused"));
                effects.restart();
                const QString folder = givenFolder(flow, which);
                // Every other opening by keys.
                QFileDialog* dialog = openDialog(flow, which, opening % 2 == 0);
                QVERIFY2(dialog != nullptr, qPrintable(where));
                QVERIFY2(shownIn(dialog, folder), qPrintable(where));
                const QString state = where + QStringLiteral(": ") + stateOf(dialog);
                QLineEdit* name = FileDialogs::nameBox(dialog);
                QAbstractButton* accept = FileDialogs::acceptButton(dialog);
                QVERIFY2(QApplication::focusWidget() == name, qPrintable(state));
                // Titled and worded in the window's language.
                QCOMPARE(dialog->windowTitle(),
                         QCoreApplication::translate("SessionFileDialog", FileDialogs::ofMaintenanceTab(flow).at(which).title));
                if (QLocale().language() != QLocale::English)
                    QVERIFY(dialog->windowTitle() != QLatin1String(FileDialogs::ofMaintenanceTab(flow).at(which).title));
                QCOMPARE(accept->text(), saves(which) ? QCoreApplication::translate("MaintenanceTabForm.ui", "Save")
                                                      : QCoreApplication::translate("SessionFileDialog", "Open"));
                QCOMPARE(FileDialogs::rejectButton(dialog)->text(), QCoreApplication::translate("MaintenanceTabForm.ui", "Cancel"));
                if (saves(which)) {
                    QVERIFY2(isProposal(name->text(), which), qPrintable(state));
                    QCOMPARE(name->selectedText(), QFileInfo(name->text()).completeBaseName());
                    QVERIFY2(accept->isEnabled(), qPrintable(state));
                } else {
                    QVERIFY2(name->text().isEmpty(), qPrintable(state));
                    QVERIFY2(!FileDialogs::list(dialog)->selectionModel()->hasSelection(), qPrintable(state));
                    QVERIFY2(!accept->isEnabled(), qPrintable(state));
                    pressReturn();
                    QVERIFY2(FileDialogs::shown() == dialog, qPrintable(state));
                }
                if (round == 1 && way == Way::Escape) {
                    // The window beneath is held off: a click on Reset pump presses nothing.
                    QQuickItem* reset = flow.visibleItem(QStringLiteral("resetPumpButton"));
                    QVERIFY(reset != nullptr);
                    QSignalSpy pressed(reset, SIGNAL(clicked()));
                    QTest::mouseClick(flow.window(), Qt::LeftButton, Qt::NoModifier,
                                      reset->mapToScene(QPointF(reset->width() / 2, reset->height() / 2)).toPoint());
                    QVERIFY2(pressed.isEmpty() && FileDialogs::shown() == dialog, qPrintable(where));
                    flow.shot(QStringLiteral("opened-") + QString::number(which));
                }
                switch (way) {
                case Way::Escape:
                case Way::Cancel:
                    // A wander first: into a folder, a name typed there.
                    QVERIFY2(FileDialogs::clickRow(dialog, QStringLiteral("Alpha"), true), qPrintable(where));
                    QVERIFY2(shownIn(dialog, folder + QStringLiteral("/Alpha")), qPrintable(where));
                    QVERIFY2(typeName(dialog, QStringLiteral("left there.") + (which == ExportLog ? QStringLiteral("log")
                                                                                : which == Browse ? QStringLiteral("bundle")
                                                                                                  : QStringLiteral("json"))),
                             qPrintable(where));
                    if (way == Way::Escape)
                        FileDialogs::escapeGiven();
                    else
                        QVERIFY(FileDialogs::click(FileDialogs::rejectButton(dialog)));
                    QVERIFY2(closedNow(), qPrintable(where));
                    QTest::qWait(100);
                    QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
                    break;
                case Way::Taken: {
                    // Export and save: a new file in Alpha (the settings' next opening is there);
                    // load: the settings saved at the start (the pump restarts with them); bundle:
                    // Alpha's.
                    const QString file = which == ExportLog      ? downloads + QStringLiteral("/Alpha/round %1.log").arg(round)
                                         : which == SaveSettings ? home + QStringLiteral("/Alpha/round %1.json").arg(round)
                                         : which == LoadSettings ? home + QStringLiteral("/kept.json")
                                                                 : home + QStringLiteral("/Alpha/fw.bundle");
                    const QPointer<QQuickItem> screen = flow.item(QStringLiteral("mainScreen"));
                    QVERIFY2(FileDialogs::answer(file), qPrintable(where));
                    QCOMPARE(effects.accepted(which), 1);
                    if (which == LoadSettings) {
                        QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset));
                        QCOMPARE(effects.sets(), UiFlow::startingSettingsSets());
                        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), UiFlow::kStepMs);
                        QVERIFY(onMaintenanceTab(flow));
                    } else if (which == Browse) {
                        QTRY_VERIFY_WITH_TIMEOUT(effects.bundleRead(), UiFlow::kStepMs);
                        QCOMPARE(effects.bundleErrors(), 0);
                    } else {
                        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, UiFlow::kStepMs);
                        QCOMPARE(effects.files(), QStringList{QLatin1Char('+') + file});
                        QVERIFY(flow.waitForMessageToPass());
                    }
                    break;
                }
                case Way::Refused: {
                    // Export and save: a name under a file (no folder can be made there); load
                    // and bundle: files that are neither settings nor a bundle.
                    const QString file = which == ExportLog      ? home + QStringLiteral("/kept.json/refused.log")
                                         : which == SaveSettings ? home + QStringLiteral("/kept.json/refused.json")
                                         : which == LoadSettings ? home + QStringLiteral("/broken.json")
                                                                 : home + QStringLiteral("/broken.bundle");
                    QVERIFY2(FileDialogs::answer(file), qPrintable(where));
                    QCOMPARE(effects.accepted(which), 1);
                    if (which == ExportLog) {
                        QTRY_COMPARE_WITH_TIMEOUT(effects.exportFailures(), 1, UiFlow::kStepMs);
                    } else if (which == Browse) {
                        QVERIFY(bundleErrorClosed(flow));
                    } else {
                        QObject* settings = flow.singleton("PumpSettingsController");
                        QTRY_COMPARE_WITH_TIMEOUT(which == LoadSettings ? effects.loads() : effects.saves(), 1, UiFlow::kStepMs);
                        QVERIFY(!settings->property(which == LoadSettings ? "configLoadSuccess" : "configSaveSuccess").toBool());
                    }
                    QVERIFY(flow.waitForMessageToPass());
                    QCOMPARE(effects.sets(), QStringList());
                    QCOMPARE(effects.files(), QStringList());
                    break;
                }
                }
                QCOMPARE(effects.resets(), which == LoadSettings && way == Way::Taken ? 1 : 0);
            }
        }
        if (round == 1) {
            QTest::qWait(500);
            afterFirstRound = held();
        }
    }

    // Opened and closed quickly many times: each dialog goes when it closes.
    for (int quick = 1; quick <= kQuickOpenings; ++quick) {
        QFileDialog* dialog = openDialog(flow, quick % 4);
        QVERIFY2(dialog != nullptr, qPrintable(QString::number(quick)));
        if (quick % 2 == 0)
            FileDialogs::escapeGiven();
        else
            QVERIFY(FileDialogs::click(FileDialogs::rejectButton(dialog)));
        QVERIFY(closedNow());
    }
    // Each dialog left behind would hold a thread of its own (its folder's reader) and descriptors;
    // other parts of the process may start a thread meanwhile: less than four is allowed.
    Held now = held();
    static_cast<void>(QTest::qWaitFor(
        [&] {
            now = held();
            return now.threads <= afterFirstRound.threads && now.descriptors <= afterFirstRound.descriptors;
        },
        UiFlow::kStepMs));
    const QString both = describe(afterFirstRound) + QStringLiteral(" after the first round, ") + describe(now)
                         + QStringLiteral(" at the end");
    qInfo("%s", qPrintable(both));
    QVERIFY2(now.threads - afterFirstRound.threads < 4, qPrintable(both));
    QVERIFY2(now.descriptors - afterFirstRound.descriptors < 8, qPrintable(both));

    // A dialog open while the window is made a few pixels small: the window draws once and rests,
    // and the dialog still takes the user's keys.
    effects.restart();
    QFileDialog* dialog = openDialog(flow, SaveSettings);
    QVERIFY(dialog != nullptr);
    int frames = 0;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    const QMetaObject::Connection counting = connect(flow.window(), &QQuickWindow::frameSwapped, this, [&] {
        ++frames;
        sinceFrame.restart();
    });
    flow.window()->resize(QSize(15, 15));
    QTRY_COMPARE_WITH_TIMEOUT(flow.window()->size(), QSize(15, 15), UiFlow::kStepMs);
    QVERIFY2(QTest::qWaitFor([&] { return sinceFrame.elapsed() > 1000; }, UiFlow::kStepMs),
             qPrintable(QStringLiteral("%1 frames, the window never rests").arg(frames)));
    QVERIFY(typeName(dialog, QStringLiteral("small window.json")));
    FileDialogs::escapeGiven();
    QVERIFY(closedNow());
    disconnect(counting);
    QVERIFY(flow.resize(QSize(960, 540)));
    QVERIFY2(effects.said().isEmpty(), qPrintable(effects.said()));
    flow.shot(QStringLiteral("after-the-dialogs"));
}

// The pump goes with a dialog open, each of the four in turn and some twice: with a name typed that
// Return would take, with Qt's question whether to delete the file of the current row open, with
// the list's menu open (each of those two a loop of Qt's own, inside the dialog's code). The dialog
// closes with the session's screen, Qt's question is answered No, nothing typed is written, loaded
// or sent to either pump, nothing is deleted, and the next pump's screen opens the dialogs afresh.
// Sessions ended so leave no more threads or descriptors behind than the first.
void TestE2eDialogs::dialogOpenWhenThePumpGoes()
{
    enum class Left { Typed, DeleteQuestion, Menu };
    struct Session {
        int which;
        Left left;
        bool byKeys;
    };
    const Session sessions[] = {
        {ExportLog, Left::Typed, false},   {SaveSettings, Left::Typed, false},     {LoadSettings, Left::Typed, false},
        {Browse, Left::Typed, false},      {LoadSettings, Left::DeleteQuestion, false}, {ExportLog, Left::Menu, false},
        {SaveSettings, Left::Typed, true}, {Browse, Left::DeleteQuestion, true},
    };
    UiFlow flow;
    QVERIFY(flow.start());
    const QString home = QDir::homePath();
    QVERIFY(writeBundle(home + QStringLiteral("/fw.bundle")));
    QVERIFY(writeFile(home + QStringLiteral("/Downloads/kept.log"), "\"Pump serial number\",kept\n"));
    QVERIFY(flow.plugIn());
    QVERIFY(onMaintenanceTab(flow));
    QVERIFY(saveSettingsAs(flow, home + QStringLiteral("/kept.json")));
    Held afterOne;
    int number = 0;
    for (const Session& s : sessions) {
        ++number;
        const QString where = QStringLiteral("session %1, %2 open%3")
                                  .arg(number)
                                  .arg(QLatin1String(nameOf(s.which)))
                                  .arg(s.left == Left::DeleteQuestion ? QStringLiteral(" with Qt's delete question")
                                       : s.left == Left::Menu         ? QStringLiteral(" with its list's menu")
                                                                      : QString());
        Effects effects(flow);
        QFileDialog* dialog = openDialog(flow, s.which, s.byKeys);
        QVERIFY2(dialog != nullptr, qPrintable(where));
        // What Return would take: a new file, the saved settings, the bundle; the row under the
        // question or the menu.
        const QString file = s.which == ExportLog      ? QStringLiteral("kept.log")
                             : s.which == SaveSettings ? QStringLiteral("left.json")
                             : s.which == LoadSettings ? QStringLiteral("kept.json")
                                                       : QStringLiteral("fw.bundle");
        const QString typed = (s.which == ExportLog ? home + QStringLiteral("/Downloads/") : home + QLatin1Char('/')) + file;
        const QPointer<QObject> session = flow.singleton("PumpSessionController");
        QStringList seen;
        if (s.left == Left::Typed) {
            QVERIFY2(typeName(dialog, typed), qPrintable(where));
            flow.unplug();
        } else {
            QVERIFY2(FileDialogs::clickRow(dialog, file), qPrintable(where));
            // Pulled out while Qt's window is open; the key or click returns once it has closed.
            const OwnLoops loops([&flow] { flow.unplug(); }, UiFlow::kNextPumpMs);
            if (s.left == Left::DeleteQuestion) {
                FileDialogs::keyGiven(Qt::Key_Delete);
            } else {
                // Through the window, where a right click becomes a menu's request.
                QAbstractItemView* view = FileDialogs::list(dialog);
                const QPoint at = view->viewport()->mapTo(dialog, FileDialogs::pointOf(view, view->currentIndex()));
                QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
            }
            seen = loops.seen();
            QVERIFY2(seen.size() == 1 && !seen.constFirst().endsWith(QLatin1String("(stayed open)")),
                     qPrintable(where + QStringLiteral(": ") + seen.join(QStringLiteral(", "))));
        }
        QVERIFY2(QTest::qWaitFor([&] { return session.isNull() || !session->property("pumpConnected").toBool(); }, UiFlow::kNextPumpMs),
                 qPrintable(where));
        QVERIFY2(closedNow(), qPrintable(where));
        QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
        QVERIFY2(flow.plugInNextPump([](sim::PumpDevice&) {}), qPrintable(where));
        QVERIFY2(onMaintenanceTab(flow), qPrintable(where));
        QVERIFY2(FileDialogs::shown() == nullptr, qPrintable(where));
        QVERIFY2(effects.said().isEmpty(), qPrintable(where + QStringLiteral(": ") + effects.said()));
        if (number == 1)
            flow.shot(QStringLiteral("next-pump"));
        // The next pump's screen opens the dialog afresh.
        dialog = openDialog(flow, s.which);
        QVERIFY2(dialog != nullptr, qPrintable(where));
        QVERIFY2(FileDialogs::nameBox(dialog)->text() != typed && FileDialogs::nameBox(dialog)->text() != file,
                 qPrintable(where + QStringLiteral(": ") + stateOf(dialog)));
        FileDialogs::escapeGiven();
        QVERIFY2(closedNow(), qPrintable(where));
        if (number == 1) {
            QTest::qWait(500);
            afterOne = held();
        }
    }
    Held now = held();
    static_cast<void>(QTest::qWaitFor(
        [&] {
            now = held();
            return now.threads <= afterOne.threads && now.descriptors <= afterOne.descriptors;
        },
        UiFlow::kStepMs));
    const QString both = describe(afterOne) + QStringLiteral(" after one session, ") + describe(now) + QStringLiteral(" at the end");
    qInfo("%s", qPrintable(both));
    QVERIFY2(now.threads - afterOne.threads < 4, qPrintable(both));
    QVERIFY2(now.descriptors - afterOne.descriptors < 8, qPrintable(both));
}

// A long session of every file dialog by keys, as the user who crashed the program had: each
// opened by keys, walked round by Tab both ways, names typed, the replace question kept and
// answered Replace, Escape, the saved settings loaded by their row, with the pump swapped between
// sessions and a dialog or the question open at the swap; then SIGTERM with a dialog open and a
// new name typed in it. The program ends by itself as it does for the user: the pump's session
// stopped, the dialog gone, nothing written. Run under the address sanitizer, a pointer into Qt's
// dialog that outlives it fails it.
void TestE2eDialogs::longKeyboardSessionThenTerminated()
{
    constexpr int kSessions = 3;
    QAccessible::setActive(true);
    const QByteArray before("kept\n");
    auto flow = std::make_unique<UiFlow>();
    QVERIFY(flow->start());
    const QString home = QDir::homePath();
    for (const QString& file : {QStringLiteral("old.json"), QStringLiteral("Downloads/old.log")})
        QVERIFY(writeFile(home + QLatin1Char('/') + file, before));
    QVERIFY(flow->plugIn());
    QVERIFY(onMaintenanceTab(*flow));
    const auto question = [&] { return flow->waitForVisible(QStringLiteral("replaceFileMessage")); };
    const auto walked = [&](QFileDialog* dialog, const QString& where) {
        for (const bool backwards : {false, true}) {
            const QString fault = tabRound(dialog, backwards);
            if (!fault.isEmpty()) {
                qWarning("%s, %s: %s", qPrintable(where), backwards ? "Shift+Tab" : "Tab", qPrintable(fault));
                return false;
            }
        }
        return true;
    };

    for (int session = 1; session <= kSessions; ++session) {
        const QString where = QStringLiteral("session %1").arg(session);
        // The export: walked, a name that is there typed, kept, then a long name, Escape.
        QFileDialog* dialog = openDialog(*flow, ExportLog, true);
        QVERIFY2(dialog != nullptr && walked(dialog, where + QStringLiteral(" export")), qPrintable(where));
        QVERIFY(typeName(dialog, QStringLiteral("old")));
        pressReturn();
        QVERIFY2(question(), qPrintable(where));
        flow->key(Qt::Key_Escape);
        QVERIFY2((dialog = FileDialogs::waitForShown()) != nullptr, qPrintable(where));
        QCOMPARE(FileDialogs::nameBox(dialog)->text(), QStringLiteral("old.log"));
        QVERIFY(typeName(dialog, QString(120, QLatin1Char('n'))));
        FileDialogs::escapeGiven();
        QVERIFY2(closedNow(), qPrintable(where));

        // The settings save: walked, a name that is there typed, replaced by Tab and Return or Space.
        QVERIFY2((dialog = openDialog(*flow, SaveSettings, true)) != nullptr, qPrintable(where));
        QVERIFY2(walked(dialog, where + QStringLiteral(" save")), qPrintable(where));
        QVERIFY(typeName(dialog, QStringLiteral("old")));
        pressReturn();
        QVERIFY2(question(), qPrintable(where));
        QVERIFY2(tabTo(*flow, QStringLiteral("replaceFileYesBtn")), qPrintable(where));
        flow->key(session % 2 == 1 ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY2(flow->snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Success")), qPrintable(where));
        QVERIFY2(flow->snackbarGone(QStringLiteral("saveConfigSnackBar")), qPrintable(where));

        // The load and the bundle: walked, Escape.
        for (const int which : {int(LoadSettings), int(Browse)}) {
            QVERIFY2((dialog = openDialog(*flow, which, true)) != nullptr, qPrintable(where));
            QVERIFY2(walked(dialog, where + QLatin1Char(' ') + QLatin1String(nameOf(which))), qPrintable(where));
            FileDialogs::escapeGiven();
            QVERIFY2(closedNow(), qPrintable(where));
        }

        // The settings just saved, loaded by keys: their row, Return. The pump restarts with them.
        const QPointer<QQuickItem> screen = flow->item(QStringLiteral("mainScreen"));
        QVERIFY2((dialog = openDialog(*flow, LoadSettings, true)) != nullptr, qPrintable(where));
        QVERIFY2(shownIn(dialog, home), qPrintable(where));
        QVERIFY2(focusList(dialog), qPrintable(stateOf(dialog)));
        FileDialogs::keyGiven(Qt::Key_Home);
        for (int presses = 0; presses < 20 && currentRow(dialog) != QLatin1String("old.json"); ++presses)
            FileDialogs::keyGiven(Qt::Key_Down);
        QVERIFY2(currentRow(dialog) == QLatin1String("old.json"), qPrintable(stateOf(dialog)));
        flow->clearReceived();
        pressReturn();
        QVERIFY2(closedNow(), qPrintable(where));
        QVERIFY2(flow->waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset), qPrintable(where));
        QCOMPARE(flow->setsReceived(), UiFlow::startingSettingsSets());
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), UiFlow::kStepMs);
        QVERIFY2(onMaintenanceTab(*flow), qPrintable(where));

        // The next pump, with the export's question (or, the time before, its dialog) open.
        if (session < kSessions) {
            QVERIFY2((dialog = openDialog(*flow, ExportLog, true)) != nullptr, qPrintable(where));
            if (session % 2 == 1) {
                QVERIFY(typeName(dialog, QStringLiteral("old")));
                pressReturn();
                QVERIFY2(question(), qPrintable(where));
            }
            QVERIFY2(flow->plugInNextPump([](sim::PumpDevice&) {}), qPrintable(where));
            QVERIFY2(onMaintenanceTab(*flow), qPrintable(where));
            QVERIFY2(FileDialogs::shown() == nullptr, qPrintable(where));
        }
    }
    // Kept each time it was asked about.
    QCOMPARE(QFile(home + QStringLiteral("/Downloads/old.log")).size(), qint64(before.size()));

    // SIGTERM with the settings' save open and a new name in it.
    const QString typed = home + QStringLiteral("/at the end.json");
    QFileDialog* dialog = openDialog(*flow, SaveSettings, true);
    QVERIFY(dialog != nullptr);
    QVERIFY(typeName(dialog, typed));
    flow->clearReceived();
    const QPointer<QFileDialog> open = dialog;
    const int code = terminated();
    QCOMPARE(code, 0);
    QVERIFY(open.isNull() || !open->isVisible());
    // The session's stop reached the pump before the program ended.
    QVERIFY(flow->waitForRequest(UiFlow::kSessionObject, 0, UiFlow::kStopSession, UiFlow::kSet, UiFlow::kStepMs));
    QCOMPARE(flow->setsReceived(), QStringList());
    QVERIFY(!QFileInfo::exists(typed));
    exitAsMainDoes(flow);
}

// With a screen reader listening (an AT-SPI client registered for focus, state and window events
// on a bus of the test's own, see tests/with-screen-reader), every file dialog is opened by keys,
// heard, and closed in a session, which then ends each way a session ends: Reset pump, the pump
// pulled out with a dialog open, the program terminated with a dialog open. The bridge, told of
// each dialog that goes, finds nothing freed, and the program ends by itself.
void TestE2eDialogs::sessionsEndWithAScreenReaderListening()
{
    QVERIFY2(eventsHeard() >= 0, "no listener: run under tests/with-screen-reader");
    auto flow = std::make_unique<UiFlow>();
    QVERIFY(flow->start());
    QVERIFY(flow->plugIn());
    QVERIFY(flow->waitForMainScreen(kMainScreenMs));
    // The bridge is on, as the bus says a screen reader is, and the listener hears the window.
    QVERIFY(QAccessible::isActive());
    QVERIFY2(QTest::qWaitFor([] { return eventsHeard() > 0; }, UiFlow::kStepMs), "the listener hears nothing");

    enum class End { Reset, Unplug, Terminate };
    for (const End end : {End::Reset, End::Unplug, End::Terminate}) {
        const QString where = QStringLiteral("the session ended by ")
                              + (end == End::Reset ? QStringLiteral("Reset pump") : end == End::Unplug ? QStringLiteral("unplugging") : QStringLiteral("SIGTERM"));
        QVERIFY2(onMaintenanceTab(*flow), qPrintable(where));
        for (int which = ExportLog; which <= Browse; ++which) {
            const QString what = where + QLatin1Char(' ') + QLatin1String(nameOf(which));
            const qsizetype heard = eventsHeard();
            QFileDialog* dialog = openDialog(*flow, which, true);
            QVERIFY2(dialog != nullptr, qPrintable(what));
            // Heard: the dialog's focus reached the listener.
            QVERIFY2(QTest::qWaitFor([&] { return eventsHeard() > heard; }, UiFlow::kStepMs), qPrintable(what));
            FileDialogs::escapeGiven();
            QVERIFY2(closedNow(), qPrintable(what));
        }
        const QPointer<QQuickItem> screen = flow->item(QStringLiteral("mainScreen"));
        if (end == End::Reset) {
            QVERIFY2(tabTo(*flow, QStringLiteral("resetPumpButton")), qPrintable(where));
            flow->key(Qt::Key_Space);
            QVERIFY2(QTest::qWaitFor([&] { return screen.isNull(); }, UiFlow::kStepMs), qPrintable(where));
            QVERIFY2(flow->waitForMainScreen(kMainScreenMs), qPrintable(where));
        } else if (end == End::Unplug) {
            // Pulled out with the export open; once its screen has gone, the next one.
            QVERIFY2(openDialog(*flow, ExportLog, true) != nullptr, qPrintable(where));
            QVERIFY2(flow->plugInNextPump([](sim::PumpDevice&) {}) && screen.isNull(), qPrintable(where));
            QVERIFY2(FileDialogs::shown() == nullptr, qPrintable(where));
        } else {
            // Terminated with Qt's question whether to delete a file open over the load.
            const QString spare = QDir::homePath() + QStringLiteral("/spare.json");
            QVERIFY(writeFile(spare, "{}\n"));
            QFileDialog* dialog = openDialog(*flow, LoadSettings, true);
            QVERIFY2(dialog != nullptr, qPrintable(where));
            QVERIFY2(FileDialogs::clickRow(dialog, QStringLiteral("spare.json")), qPrintable(where));
            flow->clearReceived();
            std::unique_ptr<OwnLoops> loops;
            const int code = terminated([&loops] {
                loops = std::make_unique<OwnLoops>([] { ::raise(SIGTERM); }, UiFlow::kStepMs);
                FileDialogs::keyGiven(Qt::Key_Delete);
            });
            QCOMPARE(code, 0);
            QCOMPARE(loops->seen().size(), 1);
            QVERIFY2(!loops->seen().constFirst().endsWith(QLatin1String("(stayed open)")), qPrintable(loops->seen().constFirst()));
            QVERIFY(flow->waitForRequest(UiFlow::kSessionObject, 0, UiFlow::kStopSession, UiFlow::kSet, UiFlow::kStepMs));
            QCOMPARE(flow->setsReceived(), QStringList());
            QVERIFY(QFileInfo::exists(spare));
        }
    }
    exitAsMainDoes(flow);
}

QTEST_MAIN(TestE2eDialogs)
#include "tst_e2e_dialogs.moc"
