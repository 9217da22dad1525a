// File dialogs driven as the user drives them: a name typed into the dialog's own "File name"
// box and its accept button clicked or Return pressed, rows double clicked and picked, and the
// folders the dialogs open in. Checked on disk, on screen and on the wire. No picture is taken
// while a dialog is open: it shows the run's own temporary folder and the clock (in proposed
// names and file dates), which the two scene graphs' runs cannot share.

#include <QtTest>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QQuickItem>

#include "BundleWriter.h"
#include "FileDialogs.h"
#include "UiFlow.h"

namespace {

constexpr quint8 kDeviceObject = 1; // instance 1: reset
constexpr int kRestartMs = 2000;     // a reset pump is silent this long
// Connecting and building the main screen with all its tabs, on a loaded machine.
constexpr int kMainScreenMs = UiFlow::kNextPumpMs;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The accept label the screens give a save dialog, in the language shown.
QString saveLabel()
{
    return QCoreApplication::translate("MaintenanceTabForm.ui", "Save");
}

QString openLabel()
{
    return QCoreApplication::translate("SessionFileDialog", "Open");
}

QString settingsResult(const char* text)
{
    return QCoreApplication::translate("pumpSettings::PumpSettingsResult", text);
}

// The file dialog, once it shows and has the keyboard.
QFileDialog* waitForDialog()
{
    return FileDialogs::waitForShown();
}

bool dialogClosed()
{
    return QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs);
}

QString currentFolder()
{
    return FileDialogs::folder(FileDialogs::shown());
}

// Clicks the dialog's accept button, which must read `acceptText` and be enabled, and waits for
// the dialog to close.
bool clickAccept(const QString& acceptText)
{
    QAbstractButton* accept = FileDialogs::acceptButton(FileDialogs::shown());
    if (accept == nullptr || accept->text() != acceptText || !accept->isEnabled()) {
        qWarning("the accept button reads \"%s\"%s", accept != nullptr ? qPrintable(accept->text()) : "(none)",
                 accept != nullptr && !accept->isEnabled() ? ", disabled" : "");
        return false;
    }
    return FileDialogs::clickInWindow(accept) && dialogClosed();
}

// The name typed into "File name" over what it holds, as the user types it after a click in it.
bool typeName(const QString& name)
{
    QFileDialog* dialog = waitForDialog();
    QLineEdit* box = FileDialogs::nameBox(dialog);
    if (box == nullptr || (QApplication::focusWidget() != box && !FileDialogs::clickInWindow(box))
        || QApplication::focusWidget() != box) {
        qWarning("no \"File name\" box with the focus");
        return false;
    }
    FileDialogs::key(Qt::Key_A, Qt::ControlModifier);
    FileDialogs::key(Qt::Key_Delete);
    FileDialogs::type(name);
    // The completer's list, open over the box, takes Return first: Escape closes it and leaves
    // the typed text.
    if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->isVisible())
        FileDialogs::key(Qt::Key_Escape);
    return box->text() == name;
}

// A save dialog: the user's name typed into its "File name" box, then its accept button. "Save"
// is enabled as soon as a name is typed, while the box still has the focus.
bool typeNameAndSave(const QString& name)
{
    QLineEdit* box = FileDialogs::nameBox(waitForDialog());
    if (!typeName(name) || QApplication::focusWidget() != box)
        return false;
    return clickAccept(saveLabel());
}

// A save dialog: the user's name typed into its "File name" box, then Return in the box.
bool typeNameAndReturn(const QString& name)
{
    return typeName(name) && FileDialogs::key(Qt::Key_Return) && dialogClosed();
}

// The row of the dialog's list that shows `name`, once it is there.
bool listed(const QString& name)
{
    return FileDialogs::rowNamed(FileDialogs::shown(), name).isValid();
}

// Into a folder of the dialog's list, as the user goes: a double click on it.
bool enterFolder(const QString& name)
{
    QFileDialog* dialog = waitForDialog();
    const QString before = FileDialogs::folder(dialog);
    return FileDialogs::clickRowInWindow(dialog, name, true)
        && FileDialogs::waitForListing(dialog, QDir(before).filePath(name), FileDialogs::patterns(dialog));
}

// The file clicked in the list, then "Open".
bool pickAndOpen(const QString& name)
{
    return waitForDialog() != nullptr && FileDialogs::clickRowInWindow(FileDialogs::shown(), name)
        && clickAccept(openLabel());
}

// Up to the folder above, then into `name`: how the user reaches a folder beside the one shown.
bool besideInto(const QString& name)
{
    QFileDialog* dialog = waitForDialog();
    const QString above = QFileInfo(FileDialogs::folder(dialog)).path();
    return FileDialogs::clickInWindow(FileDialogs::parentButton(dialog))
        && FileDialogs::waitForListing(dialog, above, FileDialogs::patterns(dialog)) && enterFolder(name);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The message of the question shown over a save to an existing file (each save dialog has one).
QQuickItem* replaceQuestion(const UiFlow& flow)
{
    return flow.visibleItem(QStringLiteral("replaceFileMessage"));
}

// The question asked, once it is shown; empty when none is.
QString questionAsked(UiFlow& flow)
{
    QQuickItem* message = nullptr;
    if (!QTest::qWaitFor([&] { return (message = replaceQuestion(flow)) != nullptr; }, UiFlow::kStepMs))
        return {};
    return message->property("text").toString();
}

QString replaceText(const QString& name)
{
    return QCoreApplication::translate("SessionFileDialog", "\"%1\" already exists. Replace it?").arg(name);
}

// With the pump's log read: until then the tab says so, at each run's own pace, and the two
// scene graphs' pictures would differ by it.
bool startOnMaintenance(UiFlow& flow)
{
    return flow.start() && flow.plugIn() && flow.waitForMainScreen(kMainScreenMs) && flow.openMaintenanceTab()
           && flow.waitForLogRead();
}

} // namespace

class TestE2eFilenames : public QObject {
    Q_OBJECT

private slots:
    void settingsSavedAndLoadedUnderATypedName();
    void logExportedWithoutDownloads();
    void bundleChosenFromTheHomeFolder();
    void typedNamesAreTheFilesWritten();
    void saveAsksBeforeReplacing();
    void specialFilesAreRefusedThroughTheDialogs();
};

void TestE2eFilenames::settingsSavedAndLoadedUnderATypedName()
{
    UiFlow flow;
    flow.pump().device().setRestartMs(kRestartMs);
    QVERIFY(startOnMaintenance(flow));
    const QString home = QDir::homePath();
    QVERIFY(QDir(home).mkpath(QStringLiteral("Pump files")));
    // A blank and a "#": a URL would take "#1.json" for its fragment.
    const QString name = QStringLiteral("pump settings #1.json");
    const QString folder = home + QStringLiteral("/Pump files");
    const QString path = folder + QLatin1Char('/') + name;

    // Saved under a new name, typed: the file is there and the success is said.
    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(waitForDialog() != nullptr);
    // In the home folder, not in the program's own.
    QCOMPARE(currentFolder(), home);
    QVERIFY(enterFolder(QStringLiteral("Pump files")));
    QVERIFY(typeNameAndSave(name));
    QVERIFY(flow.snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Success")));
    flow.shot(QStringLiteral("saved"));
    const QJsonObject saved = QJsonDocument::fromJson(readAll(path)).object();
    QVERIFY2(saved.contains(QStringLiteral("oemPump")) && saved.contains(QStringLiteral("analog")),
             readAll(path).left(200).constData());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY(flow.setsReceived().isEmpty());
    QVERIFY(flow.snackbarGone(QStringLiteral("saveConfigSnackBar")));

    // Loaded back from the folder the save used, where the dialog opens: every setting is sent
    // once, in order, then the pump is reset.
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("loadConfigButton")));
    QVERIFY(waitForDialog() != nullptr);
    QCOMPARE(currentFolder(), folder);
    QVERIFY(listed(name));
    QVERIFY(pickAndOpen(name));
    QVERIFY(flow.snackbarShows(QStringLiteral("loadConfigSnackBar"), QStringLiteral("Success. Rebooting pump...")));
    // No picture here: the application ends the session a moment after the acknowledgement, on
    // its own clock, and a picture on a busy machine may come after that.
    QVERIFY(flow.waitForRequest(kDeviceObject, 1, 0, UiFlow::kReset, 10000));
    QCOMPARE(flow.setsReceived(), UiFlow::startingSettingsSets());
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 1);
}

void TestE2eFilenames::logExportedWithoutDownloads()
{
    UiFlow flow;
    QVERIFY(flow.start());
    // A fresh account: no Downloads folder.
    const QString home = QDir::homePath();
    QVERIFY(QDir(home + QStringLiteral("/Downloads")).removeRecursively());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QObject* failed = flow.object(QStringLiteral("exportFailedSnackbar"));
    QVERIFY(failed != nullptr);
    QSignalSpy failures(failed, SIGNAL(aboutToShow()));

    // The proposal is in the home folder, and accepting it as it is writes it there.
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QFileDialog* dialog = waitForDialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(currentFolder(), home);
    const QString proposal = QDir(home).filePath(FileDialogs::nameBox(dialog)->text());
    QVERIFY2(proposal.endsWith(QLatin1String(".log")), qPrintable(proposal));
    QVERIFY(clickAccept(saveLabel()));
    QTRY_VERIFY(readAll(proposal).startsWith("\"Pump serial number\","));

    // Under a typed name, with a blank and a "#", saved by Return in the name box.
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QVERIFY(typeNameAndReturn(QStringLiteral("pump log #2.log")));
    const QString typed = home + QStringLiteral("/pump log #2.log");
    QTRY_VERIFY(readAll(typed).startsWith("\"Pump serial number\","));
    QCOMPARE(readAll(typed), readAll(proposal));
    QTest::qWait(300);
    QCOMPARE(failures.size(), 0);
    flow.shot(QStringLiteral("exported"));
}

void TestE2eFilenames::bundleChosenFromTheHomeFolder()
{
    UiFlow flow;
    QVERIFY(flow.start());
    const QString home = QDir::homePath();
    const QString folder = home + QStringLiteral("/Firmware 2");
    QVERIFY(QDir(home).mkpath(QStringLiteral("Firmware 2")));
    const QString bundle = folder + QStringLiteral("/pump firmware.bundle");
    QString error;
    QVERIFY2(bundlegen::writeZip(bundle, bundlegen::simulatorBundle(), &error), qPrintable(error));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QObject* popup = flow.object(QStringLiteral("firmwareUpdateErrorPopup"));
    QVERIFY(popup != nullptr);

    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(waitForDialog() != nullptr);
    QCOMPARE(currentFolder(), home);
    QVERIFY(enterFolder(QStringLiteral("Firmware 2")));
    QVERIFY(pickAndOpen(QStringLiteral("pump firmware.bundle")));
    QVERIFY(flow.waitForText(QStringLiteral("fileBundleNameText"), QStringLiteral("pump firmware")));
    QVERIFY(flow.waitForVisible(QStringLiteral("applyFirmwareButton")));
    QVERIFY(!popup->property("visible").toBool());
    flow.shot(QStringLiteral("bundle-chosen"));

    // The next choice starts in the bundle's folder; cancelled, it changes nothing.
    flow.clearReceived();
    QVERIFY(flow.click(QStringLiteral("browseButton")));
    QVERIFY(waitForDialog() != nullptr);
    QCOMPARE(currentFolder(), folder);
    QVERIFY(FileDialogs::escapeGiven());
    QVERIFY(dialogClosed());
    QCOMPARE(flow.text(QStringLiteral("fileBundleNameText")), QStringLiteral("pump firmware"));
    QVERIFY(!popup->property("visible").toBool());
    QCOMPARE(flow.setsReceived(), QStringList());
}

// Names typed as they are, in a folder whose name holds a dot: each file is written under the
// name typed, with the dialog's suffix when the name has none, and the Load dialog lists it.
void TestE2eFilenames::typedNamesAreTheFilesWritten()
{
    UiFlow flow;
    QVERIFY(flow.start());
    const QString folder = QDir::homePath() + QStringLiteral("/first.last");
    QVERIFY(QDir(QDir::homePath()).mkpath(QStringLiteral("first.last")));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QStringList written;

    struct Row {
        QString typed;
        QString file;
    };
    const Row settings[] = {
        {QStringLiteral("pump #1"), QStringLiteral("pump #1.json")},
        {QStringLiteral("why?"), QStringLiteral("why?.json")},
        {QStringLiteral("sub%2Fescaped"), QStringLiteral("sub%2Fescaped.json")},
        {QStringLiteral("a%00b"), QStringLiteral("a%00b.json")},
        {QStringLiteral("kept.txt"), QStringLiteral("kept.txt")},
    };
    bool first = true;
    for (const Row& row : settings) {
        QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
        QVERIFY(waitForDialog() != nullptr);
        if (first)
            QVERIFY(enterFolder(QStringLiteral("first.last")));
        first = false;
        // Each save after the first opens where the last one went, not in the working folder.
        QCOMPARE(currentFolder(), folder);
        QVERIFY(typeNameAndSave(row.typed));
        QVERIFY2(flow.snackbarShows(QStringLiteral("saveConfigSnackBar"), QStringLiteral("Success")),
                 qPrintable(row.typed));
        written << row.file;
        written.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
        QVERIFY(QJsonDocument::fromJson(readAll(folder + QLatin1Char('/') + row.file)).object()
                    .contains(QStringLiteral("oemPump")));
        QVERIFY(flow.snackbarGone(QStringLiteral("saveConfigSnackBar")));
    }
    QVERIFY(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(flow.setsReceived().isEmpty());

    // The Load dialog lists what was saved.
    QVERIFY(flow.click(QStringLiteral("loadConfigButton")));
    QVERIFY(waitForDialog() != nullptr);
    QCOMPARE(currentFolder(), folder);
    for (const Row& row : settings) {
        if (row.file.endsWith(QLatin1String(".json")))
            QVERIFY2(listed(row.file), qPrintable(row.file));
    }
    QVERIFY(FileDialogs::escapeGiven());
    QVERIFY(dialogClosed());

    // The log export the same, with its own suffix; it opens in Downloads, beside the folder.
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QObject* failed = flow.object(QStringLiteral("exportFailedSnackbar"));
    QSignalSpy failures(failed, SIGNAL(aboutToShow()));
    const Row exports[] = {
        {QStringLiteral("pump log #2"), QStringLiteral("pump log #2.log")},
        {QStringLiteral("why?"), QStringLiteral("why?.log")},
    };
    for (const Row& row : exports) {
        QVERIFY(flow.click(QStringLiteral("exportLogButton")));
        QVERIFY(waitForDialog() != nullptr);
        if (currentFolder() != folder)
            QVERIFY(besideInto(QStringLiteral("first.last")));
        QVERIFY(typeNameAndSave(row.typed));
        written << row.file;
        written.sort();
        QTRY_COMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
        QTRY_VERIFY(readAll(folder + QLatin1Char('/') + row.file).startsWith("\"Pump serial number\","));
    }
    QCOMPARE(failures.size(), 0);
    flow.shot(QStringLiteral("typed-names-written"));
}

// A save that names an existing file, typed (without its suffix) or picked from the list, asks
// first, with the file's name; Return with no button ringed keeps the file and goes back to the
// dialog. Only Replace writes over it, Return on it when Tab has ringed it too. The log export asks as well: it replaces its file too.
void TestE2eFilenames::saveAsksBeforeReplacing()
{
    UiFlow flow;
    QVERIFY(flow.start());
    const QString folder = QDir::homePath() + QStringLiteral("/kept");
    QVERIFY(QDir(QDir::homePath()).mkpath(QStringLiteral("kept")));
    const QString settingsFile = folder + QStringLiteral("/old.json");
    const QString logFile = folder + QStringLiteral("/old.log");
    const QByteArray before("{\"kept\": true}\n");
    QVERIFY(writeFile(settingsFile, before));
    QVERIFY(writeFile(logFile, before));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    QObject* saved = flow.object(QStringLiteral("saveConfigSnackBar"));
    QObject* failed = flow.object(QStringLiteral("exportFailedSnackbar"));
    QVERIFY(saved != nullptr && failed != nullptr);
    QSignalSpy saveResults(saved, SIGNAL(aboutToShow()));
    QSignalSpy exportFailures(failed, SIGNAL(aboutToShow()));

    // Typed without its suffix, kept by Return: back in the dialog, in the file's folder with its
    // name, and the file as it was.
    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(waitForDialog() != nullptr);
    QVERIFY(enterFolder(QStringLiteral("kept")));
    QVERIFY(typeNameAndSave(QStringLiteral("old")));
    QCOMPARE(questionAsked(flow), replaceText(QStringLiteral("old.json")));
    flow.shot(QStringLiteral("replace-question"));
    flow.key(Qt::Key_Return);
    QVERIFY(waitForDialog() != nullptr);
    QTRY_VERIFY(replaceQuestion(flow) == nullptr);
    QCOMPARE(currentFolder(), folder);
    QTRY_COMPARE(FileDialogs::nameBox(FileDialogs::shown())->text(), QStringLiteral("old.json"));
    QVERIFY(FileDialogs::escapeGiven());
    QVERIFY(dialogClosed());
    QTest::qWait(300);
    QCOMPARE(readAll(settingsFile), before);
    QCOMPARE(saveResults.size(), 0);

    // Picked from the list, replaced by the user's Replace: written, and said. Nothing was
    // saved yet: the dialog opens in the home folder again.
    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(waitForDialog() != nullptr);
    QCOMPARE(currentFolder(), QDir::homePath());
    QVERIFY(enterFolder(QStringLiteral("kept")));
    QVERIFY(FileDialogs::clickRowInWindow(FileDialogs::shown(), QStringLiteral("old.json")));
    QCOMPARE(FileDialogs::nameBox(FileDialogs::shown())->text(), QStringLiteral("old.json"));
    QVERIFY(clickAccept(saveLabel()));
    QCOMPARE(questionAsked(flow), replaceText(QStringLiteral("old.json")));
    QVERIFY(readAll(settingsFile) == before);
    // By keys: Tab rings Replace, and Return presses the ringed button.
    QQuickItem* replace = flow.visibleItem(QStringLiteral("replaceFileYesBtn"));
    for (int presses = 0; presses < 6 && flow.window()->activeFocusItem() != replace; ++presses)
        flow.key(Qt::Key_Tab);
    QVERIFY(replace != nullptr && flow.window()->activeFocusItem() == replace);
    flow.key(Qt::Key_Return);
    QVERIFY(flow.snackbarShows(QStringLiteral("saveConfigSnackBar"), settingsResult("Success")));
    QVERIFY(QJsonDocument::fromJson(readAll(settingsFile)).object().contains(QStringLiteral("oemPump")));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("old.json"), QStringLiteral("old.log")}));
    QVERIFY(flow.snackbarGone(QStringLiteral("saveConfigSnackBar")));

    // The export asks too; its Cancel keeps the file. It opens in Downloads, beside the folder.
    QVERIFY(flow.click(QStringLiteral("exportLogButton")));
    QVERIFY(waitForDialog() != nullptr);
    QVERIFY(besideInto(QStringLiteral("kept")));
    QVERIFY(typeNameAndSave(QStringLiteral("old.log")));
    QCOMPARE(questionAsked(flow), replaceText(QStringLiteral("old.log")));
    QVERIFY(flow.click(QStringLiteral("replaceFileNoBtn")));
    QVERIFY(waitForDialog() != nullptr);
    QCOMPARE(currentFolder(), folder);
    QTRY_COMPARE(FileDialogs::nameBox(FileDialogs::shown())->text(), QStringLiteral("old.log"));
    // One Escape closes the dialog, its name box holding a name.
    QVERIFY(FileDialogs::escapeGiven());
    QVERIFY(dialogClosed());
    QTest::qWait(300);
    QCOMPARE(readAll(logFile), before);
    QCOMPARE(exportFailures.size(), 0);

    // While the question is open, another program puts another file, or a link to one, in the
    // named file's place: Replace writes nothing, and says so. A link the user picked is written
    // through.
    const QString other = folder + QStringLiteral("/other.txt");

    struct Row {
        const char* tag;
        bool save; // else the log export
        const char* swap; // "link": a link to other.txt; "file": another file; "": none
        bool picked; // the name is a link to target.txt that the user picked
        bool written;
    };
    const Row rows[] = {
        {"save, now a link to another file", true, "link", false, false},
        {"save, now another file", true, "file", false, false},
        {"save, a link picked", true, "", true, true},
        {"export, now a link to another file", false, "link", false, false},
        {"export, now another file", false, "file", false, false},
        {"export, a link picked", false, "", true, true},
    };
    for (const Row& row : rows) {
        const QString suffix = row.save ? QStringLiteral(".json") : QStringLiteral(".log");
        const QString name = folder + QStringLiteral("/old") + suffix;
        const QString target = folder + QStringLiteral("/target.txt");
        for (const QString& path : {name, other, target})
            QFile::remove(path);
        QVERIFY(writeFile(other, before) && writeFile(target, before));
        if (row.picked)
            QVERIFY(QFile::link(target, name));
        else
            QVERIFY(writeFile(name, before));

        QVERIFY(flow.click(row.save ? QStringLiteral("saveConfigButton") : QStringLiteral("exportLogButton")));
        QVERIFY(waitForDialog() != nullptr);
        if (currentFolder() != folder)
            QVERIFY(besideInto(QStringLiteral("kept")));
        QVERIFY(typeNameAndSave(QStringLiteral("old")));
        QVERIFY2(questionAsked(flow) == replaceText(QStringLiteral("old") + suffix), row.tag);

        if (QLatin1String(row.swap) == QLatin1String("link")) {
            QVERIFY(QFile::remove(name) && QFile::link(other, name));
        } else if (QLatin1String(row.swap) == QLatin1String("file")) {
            QVERIFY(QFile::remove(name) && writeFile(name, before));
        }
        const qsizetype failuresBefore = exportFailures.size();
        QVERIFY(flow.click(QStringLiteral("replaceFileYesBtn")));
        if (row.save) {
            const char* words = row.written ? "Success" : "Not saved: the file changed after it was chosen";
            QVERIFY2(flow.snackbarShows(QStringLiteral("saveConfigSnackBar"), settingsResult(words)), row.tag);
            QVERIFY(flow.snackbarGone(QStringLiteral("saveConfigSnackBar")));
        } else if (row.written) {
            // The header is in the user's language.
            const QByteArray header =
                QCoreApplication::translate("models::log::PumpLogModel", "\"Pump serial number\",").toUtf8();
            QTRY_VERIFY2(readAll(target).startsWith(header), row.tag);
            QCOMPARE(exportFailures.size(), failuresBefore);
        } else {
            const QString words = QCoreApplication::translate("MaintenanceTab", "Export failed: %1")
                                      .arg(QCoreApplication::translate("models::log::PumpLogModel",
                                                                       "the file changed after it was chosen"));
            QVERIFY2(flow.snackbarShows(QStringLiteral("exportFailedSnackbar"), words), row.tag);
            QVERIFY(flow.snackbarGone(QStringLiteral("exportFailedSnackbar")));
        }
        // On disk: the other file never written; the name kept what was put there, or (a link
        // picked) still a link, and its file written.
        QVERIFY2(readAll(other) == before, row.tag);
        QCOMPARE(QFileInfo(name).isSymLink(), row.picked || QLatin1String(row.swap) == QLatin1String("link"));
        QVERIFY2((readAll(target) != before) == row.written, row.tag);
        if (!row.picked)
            QVERIFY2(readAll(name) == before, row.tag);
    }
    QVERIFY(flow.setsReceived().isEmpty());
}

// A save through a link to a named pipe is refused and the pipe stays. (The loads of one are the
// back end's tests.)
void TestE2eFilenames::specialFilesAreRefusedThroughTheDialogs()
{
    UiFlow flow;
    QVERIFY(flow.start());
    const QString folder = QDir::homePath() + QStringLiteral("/special");
    QVERIFY(QDir(QDir::homePath()).mkpath(QStringLiteral("special")));
    const QString pipe = folder + QStringLiteral("/pipe.json");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(QFile::link(pipe, folder + QStringLiteral("/to pipe.json")));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    const QString notRegular = settingsResult("Not a regular file");

    QVERIFY(flow.click(QStringLiteral("saveConfigButton")));
    QVERIFY(waitForDialog() != nullptr);
    QVERIFY(enterFolder(QStringLiteral("special")));
    QVERIFY(typeNameAndSave(QStringLiteral("to pipe")));
    QVERIFY(replaceQuestion(flow) == nullptr);
    QVERIFY(flow.snackbarShows(QStringLiteral("saveConfigSnackBar"), notRegular));
    flow.shot(QStringLiteral("not-a-regular-file"));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(pipe).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("pipe.json"), QStringLiteral("to pipe.json")}));
    QVERIFY(flow.setsReceived().isEmpty());
    QCOMPARE(flow.countReceived(kDeviceObject, 1, 0, UiFlow::kReset), 0);
}

QTEST_MAIN(TestE2eFilenames)
#include "tst_e2e_filenames.moc"
