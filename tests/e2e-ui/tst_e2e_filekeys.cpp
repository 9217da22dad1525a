// The file dialogs by the keyboard, and as a screen reader hears them. At every opening the focus
// is in "File name" (a save's proposed name there with its stem selected, an open's box empty),
// shown and named, and typed letters go there; Tab and Shift+Tab go round every part of the
// dialog, each heard by its label in the window's language; after every way out the focus is back
// on the button that opened the dialog and the window has the keys again; a click on the window
// beneath an open dialog reaches nothing there. Maintenance's Tab order is the page's reading order.
// With a screen reader listening, each opening is heard by the dialog's title, then "File name",
// nothing before them and nothing unnamed; the replace question once, a result message once.

#include <QtTest>

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include "BundleWriter.h"
#include "FileDialogs.h"
#include "UiFlow.h"

class TestE2eFileKeys : public QObject {
    Q_OBJECT

private slots:
    void startsWhereTheUserStartsAndReturns();
    void startsInFileNameAfterAFolderWasEntered();
    void roundsBothWaysByTheirLabels();
    void clickOnTheWindowReachesNothing();
    void maintenanceInReadingOrder();
    void heardAtEveryOpening();
    void questionsAndMessagesHeardOnce();
};

namespace {

// Qt's own words of its dialog, in the window's language.
QString qtWord(const char* text)
{
    return QCoreApplication::translate("QFileDialog", text);
}

// A label's words as a screen reader says them: no mnemonic ("&n", or "(&N)" after a word in
// Japanese or Chinese), no colon at the end.
QString spoken(QString label)
{
    label.remove(QRegularExpression(QStringLiteral("\\s*\\(&[^&]\\)")));
    label.remove(QLatin1Char('&'));
    while (label.endsWith(QLatin1Char(':')) || label.endsWith(QChar(0xFF1A)) || label.endsWith(QLatin1Char(' ')))
        label.chop(1);
    return label;
}

// The run is in a language other than English: the screens and Qt's dialog speak it.
bool translatedRun()
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    return !language.isEmpty() && !language.startsWith(QLatin1String("en"));
}

// What a screen reader says a part is called: its name; for a box named by a label beside it,
// the label (Qt names a combo box by the text it shows, and its label by a relation).
QString heardAs(QWidget* part)
{
    QAccessible::setActive(true);
    QAccessibleInterface* read = part != nullptr ? QAccessible::queryAccessibleInterface(part) : nullptr;
    if (read == nullptr)
        return {};
    if (read->role() == QAccessible::ComboBox) {
        const auto labels = read->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : spoken(labels.constFirst().first->text(QAccessible::Name));
    }
    return read->text(QAccessible::Name);
}

// The words a part of the dialog must be heard by, in the window's language, and their English
// source; empty for a part that is none of the dialog's known ones.
struct Words {
    QString said;
    QString english;
};

Words wordsOf(QFileDialog* dialog, const FileDialogs::Dialog& d, QWidget* part)
{
    // Qt names it Open while a folder is chosen in the list (it would open the folder), and reads
    // its own word as it reads every button of its own: without the "&" alone ("(O)" stays after
    // a Japanese word).
    if (part == FileDialogs::acceptButton(dialog) && FileDialogs::acceptButton(dialog)->text() == qtWord("&Open"))
        return {qtWord("&Open").remove(QLatin1Char('&')), QStringLiteral("Open")};
    if (part == FileDialogs::acceptButton(dialog))
        return d.save ? Words{QCoreApplication::translate("MaintenanceTabForm.ui", "Save"), QStringLiteral("Save")}
                      : Words{QCoreApplication::translate("SessionFileDialog", "Open"), QStringLiteral("Open")};
    if (part == FileDialogs::rejectButton(dialog))
        return {QCoreApplication::translate("MaintenanceTabForm.ui", "Cancel"), QStringLiteral("Cancel")};
    // Qt's parts, by the names Qt gives them, and their words.
    static const struct {
        const char* part;
        const char* words;
    } parts[] = {
        {"fileNameEdit", "File &name:"}, {"fileTypeCombo", "Files of type:"}, {"lookInCombo", "Look in:"},
        {"backButton", "Back"}, {"forwardButton", "Forward"}, {"toParentButton", "Parent Directory"},
        {"newFolderButton", "Create New Folder"}, {"listModeButton", "List View"}, {"detailModeButton", "Detail View"},
        {"sidebar", "Sidebar"}, {"listView", "Files"}, {"treeView", "Files"},
    };
    for (const auto& known : parts) {
        if (part->objectName() == QLatin1String(known.part))
            return {spoken(qtWord(known.words)), spoken(QString::fromLatin1(known.words))};
    }
    return {};
}

// Every part of the dialog a user can reach: shown, enabled and taking the focus by Tab.
QList<QWidget*> reachableParts(QFileDialog* dialog)
{
    QList<QWidget*> parts;
    const QList<QWidget*> all = dialog->findChildren<QWidget*>();
    for (QWidget* part : all) {
        if (part->isVisible() && part->isEnabled() && (part->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && part->focusProxy() == nullptr)
            parts << part;
    }
    return parts;
}

QString said(QWidget* part)
{
    return QStringLiteral("%1 \"%2\"").arg(FileDialogs::describe(part), heardAs(part));
}

// The part of the dialog that has the focus, shown as focused: the dialog's window active, with
// the keyboard. What is wrong otherwise.
QString focusShownWrong(QFileDialog* dialog)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !dialog->isAncestorOf(focus))
        return QStringLiteral("the focus is on %1, not in the dialog").arg(FileDialogs::describe(focus));
    if (!focus->hasFocus() || !dialog->isActiveWindow() || QGuiApplication::focusWindow() != dialog->windowHandle())
        return QStringLiteral("%1 is not shown focused: the dialog is %2active, the keys go to %3")
            .arg(said(focus), dialog->isActiveWindow() ? QString() : QStringLiteral("not "),
                 FileDialogs::describe(QGuiApplication::focusWindow()));
    return {};
}

// Presses Tab (or Shift+Tab) from the part that has the focus until it has it again: the parts in
// turn, the first one first. Each must be shown focused and heard by its words; `fault` says where
// one is not.
QList<QWidget*> round(QFileDialog* dialog, const FileDialogs::Dialog& d, bool backward, QString* fault)
{
    QWidget* first = QApplication::focusWidget();
    QList<QWidget*> parts{first};
    for (int i = 0; i < 40; ++i) {
        FileDialogs::key(backward ? Qt::Key_Backtab : Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        if (focus == first)
            return parts;
        if (const QString wrong = focusShownWrong(dialog); !wrong.isEmpty()) {
            *fault = wrong;
            return parts;
        }
        const Words words = wordsOf(dialog, d, focus);
        if (words.said.isEmpty() || heardAs(focus) != words.said) {
            *fault = QStringLiteral("%1 is heard so, not as \"%2\"").arg(said(focus), words.said);
            return parts;
        }
        parts << focus;
    }
    *fault = QStringLiteral("never came back to ") + said(first);
    return parts;
}

// The window active, as the user's.
bool activated(UiFlow& flow)
{
    flow.window()->requestActivate();
    return QTest::qWaitFor([&] { return flow.window()->isActive(); }, UiFlow::kStepMs);
}

// The Maintenance tab with its log read, Export enabled, the window active; says which step
// failed otherwise.
bool maintenanceShown(UiFlow& flow)
{
    const struct {
        const char* step;
        std::function<bool()> done;
    } steps[] = {
        {"start", [&] { return flow.start() && flow.plugIn(); }},
        {"the main screen", [&] { return flow.waitForMainScreen(UiFlow::kNextPumpMs); }},
        {"Maintenance", [&] { return flow.openMaintenanceTab(); }},
        {"the log read", [&] { return flow.waitForLogRead(); }},
        {"Export enabled",
         [&] { return QTest::qWaitFor([&] { return flow.item(QStringLiteral("exportLogButton"))->isEnabled(); }, UiFlow::kConnectMs); }},
        {"the window active", [&] { return activated(flow); }},
    };
    for (const auto& step : steps) {
        if (!step.done()) {
            qWarning("no Maintenance tab ready: %s failed", step.step);
            return false;
        }
    }
    return true;
}

// The suffix a save's file gets (its name filter's).
QString suffixOf(QFileDialog* dialog)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(dialog->selectedNameFilter());
    return match.captured(1);
}

bool opened(UiFlow& flow, const FileDialogs::Dialog& d, bool byKeys)
{
    return byKeys ? FileDialogs::openByKeys(flow, d) : FileDialogs::open(flow, d);
}

// What is wrong with the dialog shown now as the user starts in it, or nothing: the focus in
// "File name", shown and heard by its label; a save's box holds its proposed name (starting with
// `proposed`) with the stem selected, an open's is empty. Waits for it a while.
QString startWrong(const FileDialogs::Dialog& d, const QString& proposed)
{
    QString wrong;
    const bool right = QTest::qWaitFor(
        [&] {
            QFileDialog* dialog = FileDialogs::shown();
            QLineEdit* box = FileDialogs::nameBox(dialog);
            if (box == nullptr) {
                wrong = QStringLiteral("no dialog shown");
                return false;
            }
            wrong = focusShownWrong(dialog);
            if (wrong.isEmpty() && QApplication::focusWidget() != box)
                wrong = QStringLiteral("the focus is on %1, not in \"File name\"").arg(said(QApplication::focusWidget()));
            if (wrong.isEmpty() && heardAs(box) != spoken(qtWord("File &name:")))
                wrong = QStringLiteral("\"File name\" is heard as \"%1\"").arg(heardAs(box));
            const QString name = box->text();
            const QString suffix = QLatin1Char('.') + suffixOf(dialog);
            const QString stem = name.left(name.size() - suffix.size());
            if (wrong.isEmpty() && d.save
                && (!name.startsWith(proposed) || !name.endsWith(suffix) || box->selectionStart() != 0
                    || box->selectedText() != stem))
                wrong = QStringLiteral("\"File name\" holds \"%1\" with \"%2\" selected, not a name starting \"%3\" with its stem selected")
                            .arg(name, box->selectedText(), proposed);
            if (wrong.isEmpty() && !d.save && !name.isEmpty())
                wrong = QStringLiteral("an open's \"File name\" holds \"%1\"").arg(name);
            return wrong.isEmpty();
        },
        UiFlow::kStepMs);
    return right ? QString() : QStringLiteral("%1 at its opening: %2").arg(QLatin1String(d.title), wrong);
}

// A letter typed goes into "File name" (over a save's selected stem); what is wrong otherwise.
QString typedWrong(const FileDialogs::Dialog& d)
{
    QLineEdit* box = FileDialogs::nameBox(FileDialogs::shown());
    if (box == nullptr)
        return QStringLiteral("no dialog shown");
    const QString before = box->text();
    FileDialogs::type(QStringLiteral("q"));
    const QString expected = d.save ? QStringLiteral("q.") + suffixOf(FileDialogs::shown()) : QStringLiteral("q");
    return box->text() == expected
               ? QString()
               : QStringLiteral("\"q\" typed into \"%1\" left \"%2\"").arg(before, box->text());
}

// What is wrong once the dialog has closed, or nothing: the focus is back on its opener, the
// window has the keys, the ring shows on the opener after a key (`byKeys`) and not after a click,
// and Tab and Shift+Tab move the focus from there and back.
QString backWrong(UiFlow& flow, QQuickItem* opener, bool byKeys)
{
    QQuickWindow* window = flow.window();
    const bool back = QTest::qWaitFor(
        [&] {
            return FileDialogs::shown() == nullptr && opener->hasActiveFocus() && window->isActive()
                   && QGuiApplication::focusWindow() == window;
        },
        UiFlow::kStepMs);
    if (!back)
        return QStringLiteral("the focus is on %1 in %2, not back on %3")
            .arg(UiFlow::describe(window->activeFocusItem()), FileDialogs::describe(QGuiApplication::focusWindow()),
                 UiFlow::describe(opener));
    if (byKeys) {
        if (const QString ring = flow.focusRingFault(); !ring.isEmpty())
            return QStringLiteral("no ring on %1: %2").arg(UiFlow::describe(opener), ring);
    } else if (!UiFlow::shownFocusRings(window).isEmpty()) {
        return QStringLiteral("a ring shows after a click");
    }
    FileDialogs::key(Qt::Key_Tab);
    if (opener->hasActiveFocus())
        return QStringLiteral("Tab does not move the focus from %1").arg(UiFlow::describe(opener));
    FileDialogs::key(Qt::Key_Backtab, Qt::ShiftModifier);
    if (!opener->hasActiveFocus())
        return QStringLiteral("Shift+Tab went to %1, not back to %2").arg(UiFlow::describe(window->activeFocusItem()),
                                                                           UiFlow::describe(opener));
    return {};
}

// Types `name` over what "File name" holds, as the user does; a list of completions the box
// opens is closed again (by Escape, which it takes).
void typeOver(const QString& name)
{
    FileDialogs::key(Qt::Key_A, Qt::ControlModifier);
    FileDialogs::key(Qt::Key_Delete);
    FileDialogs::type(name);
    if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->isVisible())
        FileDialogs::key(Qt::Key_Escape);
}

// Gives the shown item the focus, as Tab does: Tab round the window until it has it.
bool tabTo(UiFlow& flow, const QString& name)
{
    for (int i = 0; i < 40; ++i) {
        QQuickItem* item = flow.visibleItem(name);
        if (item != nullptr && item->hasActiveFocus())
            return true;
        FileDialogs::key(Qt::Key_Tab);
    }
    return false;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(data) == data.size(), qPrintable(path));
}

} // namespace

// Every opening of each dialog, by keys (Tab to its button, Space) or by a click, starts in
// "File name": a save's proposed name there with its stem selected, an open's box empty, the
// focus shown and named, typed letters landing there. Every way out (Escape, Cancel clicked or
// pressed, a name accepted by Return or by the button, the replace question answered Replace or
// kept) gives the focus back to the opener, the window the keys, and the ring after a key only.
void TestE2eFileKeys::startsWhereTheUserStartsAndReturns()
{
    UiFlow flow;
    const QString home = QDir::homePath();
    const QString downloads = QDir(home).filePath(QStringLiteral("Downloads"));
    QVERIFY(QDir(home).mkpath(QStringLiteral("Downloads")));
    // What the accepting rows choose: a file to replace of each save, a file that holds no
    // settings (its load says so and sends nothing), a bundle.
    writeFile(QDir(downloads).filePath(QStringLiteral("old.log")), "old log\n");
    writeFile(QDir(home).filePath(QStringLiteral("old.json")), "{}\n");
    writeFile(QDir(home).filePath(QStringLiteral("notes.json")), "not settings\n");
    QString error;
    QVERIFY2(bundlegen::writeZip(QDir(home).filePath(QStringLiteral("pump.bundle")), bundlegen::simulatorBundle(), &error),
             qPrintable(error));
    QVERIFY(maintenanceShown(flow));
    const QString serial = flow.singleton("PumpDetailsController")->property("pumpSerial").toString();
    QVERIFY(!serial.isEmpty());
    const QList<FileDialogs::Dialog> dialogs = FileDialogs::ofMaintenanceTab(flow);

    enum Way { Escape, CancelClicked, CancelByKeys, AcceptedByKeys, AcceptedClicked, ReplacedByKeys, ReplacedClicked, Kept };
    const struct {
        int dialog; // of ofMaintenanceTab
        bool openedByKeys;
        Way way;
        const char* name; // what an accepting way types
    } rows[] = {
        {0, true, Escape, nullptr},           {0, false, CancelClicked, nullptr},
        {0, true, AcceptedByKeys, "exported"}, {0, false, ReplacedClicked, "old.log"},
        {0, true, Kept, "old.log"},           {1, false, Escape, nullptr},
        {1, true, CancelByKeys, nullptr},     {1, false, AcceptedClicked, "saved"},
        {1, true, ReplacedByKeys, "old.json"}, {1, false, Kept, "old.json"},
        {2, true, Escape, nullptr},           {2, false, CancelClicked, nullptr},
        {2, true, AcceptedByKeys, "notes.json"}, {2, false, AcceptedClicked, "notes.json"},
        {3, false, Escape, nullptr},          {3, true, CancelByKeys, nullptr},
        {3, false, AcceptedClicked, "pump.bundle"}, {3, true, AcceptedByKeys, "pump.bundle"},
    };
    const char* ways[] = {"Escape", "Cancel clicked", "Cancel by keys", "accepted by Return", "accepted by its button",
                          "Replace by keys", "Replace clicked", "the file kept"};
    QStringList wrong;
    for (const auto& row : rows) {
        const FileDialogs::Dialog& d = dialogs.at(row.dialog);
        const QString by = row.openedByKeys ? QStringLiteral("keys") : QStringLiteral("a click");
        const QString where = QStringLiteral("%1 opened by %2, %3").arg(QLatin1String(d.title), by, QLatin1String(ways[row.way]));
        QQuickItem* opener = flow.visibleItem(d.button);
        QVERIFY2(opener != nullptr && opened(flow, d, row.openedByKeys), qPrintable(where));
        QString fault = startWrong(d, serial + QLatin1Char('_'));
        if (fault.isEmpty())
            fault = typedWrong(d);
        if (!fault.isEmpty())
            wrong << where + QStringLiteral(": ") + fault;
        QFileDialog* dialog = FileDialogs::shown();
        QVERIFY2(dialog != nullptr, qPrintable(where));
        bool byKeys = true;
        switch (row.way) {
        case Escape:
            FileDialogs::escapeGiven();
            break;
        case CancelClicked:
            byKeys = false;
            QVERIFY2(FileDialogs::click(FileDialogs::rejectButton(dialog)), qPrintable(where));
            break;
        case CancelByKeys:
            for (int i = 0; i < 20 && QApplication::focusWidget() != FileDialogs::rejectButton(dialog); ++i)
                FileDialogs::key(Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == FileDialogs::rejectButton(dialog), qPrintable(where));
            FileDialogs::key(Qt::Key_Space);
            break;
        case AcceptedByKeys:
        case ReplacedByKeys:
        case ReplacedClicked:
        case Kept:
            typeOver(QString::fromLatin1(row.name));
            FileDialogs::key(Qt::Key_Return);
            break;
        case AcceptedClicked:
            typeOver(QString::fromLatin1(row.name));
            byKeys = false;
            QVERIFY2(FileDialogs::click(FileDialogs::acceptButton(dialog)), qPrintable(where));
            break;
        }
        QVERIFY2(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs), qPrintable(where));
        if (row.way == ReplacedByKeys || row.way == ReplacedClicked || row.way == Kept) {
            QVERIFY2(flow.waitForVisible(QStringLiteral("replaceFileYesBtn")), qPrintable(where));
            if (row.way == ReplacedClicked) {
                byKeys = false;
                QVERIFY2(flow.click(QStringLiteral("replaceFileYesBtn")), qPrintable(where));
            } else if (row.way == ReplacedByKeys) {
                QVERIFY2(tabTo(flow, QStringLiteral("replaceFileYesBtn")), qPrintable(where));
                FileDialogs::key(Qt::Key_Return);
            } else {
                // Kept: the dialog again, with the file's name, its stem selected; then Escape.
                QVERIFY2(flow.click(QStringLiteral("replaceFileNoBtn")), qPrintable(where));
                QVERIFY2(FileDialogs::waitForShown() != nullptr, qPrintable(where));
                fault = startWrong(d, QStringLiteral("old."));
                if (fault.isEmpty())
                    fault = typedWrong(d);
                if (!fault.isEmpty())
                    wrong << where + QStringLiteral(", the dialog again: ") + fault;
                FileDialogs::escapeGiven();
            }
        }
        // What an accepted file does is said in a message that passes.
        if (row.way == AcceptedByKeys || row.way == AcceptedClicked || row.way == ReplacedByKeys || row.way == ReplacedClicked)
            QVERIFY2(flow.waitForMessageToPass(), qPrintable(where));
        fault = backWrong(flow, opener, byKeys);
        if (!fault.isEmpty())
            wrong << where + QStringLiteral(", closed: ") + fault;
        if (row.way == CancelByKeys && row.dialog == 3)
            flow.shot(QStringLiteral("browse-after-cancel-by-keys"));
    }
    for (const QString& line : std::as_const(wrong))
        qWarning("%s", qPrintable(line));
    QVERIFY2(wrong.isEmpty(), "the focus is not where the user starts, or not back (above)");
    // The accepted files are the ones typed; nothing reached the pump.
    QVERIFY(QFile::exists(QDir(downloads).filePath(QStringLiteral("exported.log"))));
    QVERIFY(QFile::exists(QDir(home).filePath(QStringLiteral("saved.json"))));
    QVERIFY2(flow.text(QStringLiteral("fileBundleNameText")).contains(QLatin1String("pump")),
             qPrintable(flow.text(QStringLiteral("fileBundleNameText"))));
    QCOMPARE(flow.setsReceived(), QStringList());
}

// Save, a double click into a folder, Escape, Save again: the focus is in "File name", shown,
// and typed letters go there; and so in each dialog.
void TestE2eFileKeys::startsInFileNameAfterAFolderWasEntered()
{
    UiFlow flow;
    const QString home = QDir::homePath();
    for (const QString& parent : {home, QDir(home).filePath(QStringLiteral("Downloads"))})
        QVERIFY(QDir(parent).mkpath(QStringLiteral("a folder")));
    QVERIFY(maintenanceShown(flow));
    const QString serial = flow.singleton("PumpDetailsController")->property("pumpSerial").toString();
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        const QByteArray where = d.title;
        QVERIFY2(FileDialogs::open(flow, d), where);
        QFileDialog* dialog = FileDialogs::shown();
        const QString inside = QDir(FileDialogs::folder(dialog)).filePath(QStringLiteral("a folder"));
        QVERIFY2(FileDialogs::clickRow(dialog, QStringLiteral("a folder"), true), where);
        QVERIFY2(FileDialogs::waitForFolder(dialog, inside), where);
        FileDialogs::escapeGiven();
        QString wrong = backWrong(flow, flow.visibleItem(d.button), true);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromLatin1(where) + QStringLiteral(": ") + wrong));
        if (d.button == QLatin1String("saveConfigButton"))
            flow.shot(QStringLiteral("save-ringed-after-a-folder-and-escape"));
        QVERIFY2(FileDialogs::open(flow, d), where);
        wrong = startWrong(d, serial + QLatin1Char('_'));
        if (wrong.isEmpty())
            wrong = typedWrong(d);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        FileDialogs::escapeGiven();
        QVERIFY2(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs), where);
    }
    QCOMPARE(flow.setsReceived(), QStringList());
}

// In each dialog Tab goes round every part a user can reach (File name, the type filter, Save or
// Open, Cancel, Look in, Back, Forward, the parent folder, a new folder, the two views, the
// sidebar, the list) and Shift+Tab goes the same round backwards; each part is shown focused and
// heard by its label, in the window's language (Qt's own words of its dialog, ours for its
// buttons and title). Return on a folder of the list enters it with the focus kept on the list.
void TestE2eFileKeys::roundsBothWaysByTheirLabels()
{
    UiFlow flow;
    const QString home = QDir::homePath();
    for (const QString& parent : {home, QDir(home).filePath(QStringLiteral("Downloads"))})
        QVERIFY(QDir(parent).mkpath(QStringLiteral("a folder/inner")));
    QVERIFY(maintenanceShown(flow));
    const bool translated = translatedRun();
    // Each filter's words and the place they are translated in.
    const QHash<QString, QString> filters{
        {QStringLiteral("exportLogButton"), QCoreApplication::translate("MaintenanceTab", "Log files (*.log)")},
        {QStringLiteral("saveConfigButton"), QCoreApplication::translate("MaintenanceTabForm.ui", "JSON files (*.json)")},
        {QStringLiteral("loadConfigButton"), QCoreApplication::translate("MaintenanceTabForm.ui", "JSON files (*.json)")},
        {QStringLiteral("browseButton"), QCoreApplication::translate("PumpFirmwareUpgrade", "Bundle files (*.bundle)")},
    };
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        const QString where = QString::fromLatin1(d.title);
        QVERIFY2(FileDialogs::openByKeys(flow, d), qPrintable(where));
        QFileDialog* dialog = FileDialogs::shown();
        QAbstractItemView* list = FileDialogs::list(dialog);
        QVERIFY2(list != nullptr, qPrintable(where));
        const QString folder = FileDialogs::folder(dialog);
        QVERIFY2(FileDialogs::waitForFolder(dialog, folder), qPrintable(where));
        // Its buttons in our words, seen and heard, before any folder is chosen (Qt's Open then).
        for (QAbstractButton* button : {FileDialogs::acceptButton(dialog), FileDialogs::rejectButton(dialog)}) {
            const Words words = wordsOf(dialog, d, button);
            QCOMPARE(spoken(button->text()), words.said);
            QCOMPARE(heardAs(button), words.said);
            QVERIFY2(!translated || words.said != words.english, qPrintable(where + QStringLiteral(": ") + said(button)));
        }

        // Into "a folder" and "inner" by the keys (Return on the list's row), and back one (Alt+Left):
        // Back and Forward can be pressed.
        for (const QString& name : {QStringLiteral("a folder"), QStringLiteral("inner")}) {
            for (int i = 0; i < 20 && QApplication::focusWidget() != list; ++i)
                FileDialogs::key(Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == list, qPrintable(where));
            FileDialogs::key(Qt::Key_Home);
            for (int i = 0; i < 20 && list->currentIndex().data().toString() != name; ++i)
                FileDialogs::key(Qt::Key_Down);
            QCOMPARE(list->currentIndex().data().toString(), name);
            const QString inside = QDir(FileDialogs::folder(dialog)).filePath(name);
            FileDialogs::key(Qt::Key_Return);
            QVERIFY2(FileDialogs::waitForFolder(dialog, inside), qPrintable(where + QStringLiteral(": ") + name));
            QVERIFY2(QApplication::focusWidget() == list && focusShownWrong(dialog).isEmpty(),
                     qPrintable(where + QStringLiteral(", in ") + name + QStringLiteral(": ") + focusShownWrong(dialog)));
        }
        FileDialogs::key(Qt::Key_Left, Qt::AltModifier);
        QVERIFY2(FileDialogs::waitForFolder(dialog, QDir(folder).filePath(QStringLiteral("a folder"))), qPrintable(where));

        QString fault;
        const QList<QWidget*> forward = round(dialog, d, false, &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(", Tab: ") + fault));
        const QList<QWidget*> backward = round(dialog, d, true, &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(", Shift+Tab: ") + fault));
        QList<QWidget*> reversed{forward.constFirst()};
        std::copy(forward.crbegin(), std::prev(forward.crend()), std::back_inserter(reversed));
        QStringList went;
        for (QWidget* part : forward)
            went << said(part);
        if (backward != reversed) {
            QStringList back;
            for (QWidget* part : backward)
                back << said(part);
            QFAIL(qPrintable(where + QStringLiteral(": Tab went ") + went.join(QStringLiteral(", "))
                             + QStringLiteral("; Shift+Tab went ") + back.join(QStringLiteral(", "))));
        }
        // Every part reached, Back and Forward among them; each heard by words of its language.
        for (QWidget* part : reachableParts(dialog))
            QVERIFY2(forward.contains(part), qPrintable(where + QStringLiteral(": Tab never reaches ") + said(part)
                                                       + QStringLiteral("; it went ") + went.join(QStringLiteral(", "))));
        for (const char* name : {"backButton", "forwardButton", "fileNameEdit", "fileTypeCombo", "lookInCombo", "sidebar"})
            QVERIFY2(forward.contains(dialog->findChild<QWidget*>(QLatin1String(name))),
                     qPrintable(where + QStringLiteral(": ") + QLatin1String(name)));
        for (QWidget* part : forward) {
            const Words words = wordsOf(dialog, d, part);
            QVERIFY2(!translated || words.said != words.english,
                     qPrintable(where + QStringLiteral(": ") + said(part) + QStringLiteral(" in English")));
        }

        // Its words seen, in the window's language too: the title, the labels, the filter.
        QCOMPARE(dialog->windowTitle(), QCoreApplication::translate("SessionFileDialog", d.title));
        const struct {
            const char* label;
            const char* words;
        } labels[] = {{"fileNameLabel", "File &name:"}, {"fileTypeLabel", "Files of type:"}, {"lookInLabel", "Look in:"}};
        for (const auto& label : labels) {
            auto* shown = dialog->findChild<QLabel*>(QLatin1String(label.label));
            QVERIFY2(shown != nullptr && shown->text() == qtWord(label.words), label.label);
        }
        QCOMPARE(FileDialogs::fileType(dialog)->currentText(), filters.value(d.button));
        if (translated) {
            QVERIFY2(dialog->windowTitle() != QLatin1String(d.title), qPrintable(where));
            QVERIFY2(qtWord("File &name:") != QLatin1String("File &name:"), "Qt's words of its dialog are not translated");
            QVERIFY2(!filters.value(d.button).startsWith(QLatin1String("Log files"))
                         && !filters.value(d.button).startsWith(QLatin1String("JSON files"))
                         && !filters.value(d.button).startsWith(QLatin1String("Bundle files")),
                     qPrintable(filters.value(d.button)));
        }
        // Pictured where no run under the other scene graph compares it: the temporary home's
        // name and the files' times, which the dialog shows, differ from run to run.
        if (translated && d.button == QLatin1String("saveConfigButton"))
            flow.shot(QStringLiteral("save-after-a-round"));
        FileDialogs::escapeGiven();
        const QString wrong = backWrong(flow, flow.visibleItem(d.button), true);
        QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(": ") + wrong));
    }
    flow.shot(QStringLiteral("browse-ringed-after-its-round"));
    QCOMPARE(flow.setsReceived(), QStringList());
}

// A click on the window beneath an open dialog reaches nothing there (Reset pump here): the
// dialog is modal to the window. It stays open with what was typed, and keeps the keys.
void TestE2eFileKeys::clickOnTheWindowReachesNothing()
{
    UiFlow flow;
    QVERIFY(maintenanceShown(flow));
    QQuickWindow* window = flow.window();
    QQuickItem* reset = flow.visibleItem(QStringLiteral("resetPumpButton"));
    QVERIFY(reset != nullptr);
    const QPoint onReset = reset->mapToScene(QPointF(reset->width() / 2, reset->height() / 2)).toPoint();
    flow.clearReceived();
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        const QByteArray where = d.title;
        QVERIFY2(FileDialogs::open(flow, d), where);
        QFileDialog* dialog = FileDialogs::shown();
        typeOver(QStringLiteral("typed"));
        QQuickItem* focusBeneath = window->activeFocusItem();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onReset);
        // Long enough for a question the click opened to show.
        QTest::qWait(500);
        QVERIFY2(flow.openPopups().isEmpty(), where);
        QVERIFY2(window->activeFocusItem() == focusBeneath, where);
        QVERIFY2(FileDialogs::shown() == dialog, where);
        QCOMPARE(FileDialogs::nameBox(dialog)->text(), QStringLiteral("typed"));
        QVERIFY2(focusShownWrong(dialog).isEmpty(), qPrintable(focusShownWrong(dialog)));
        FileDialogs::type(QStringLiteral("x"));
        QCOMPARE(FileDialogs::nameBox(dialog)->text(), QStringLiteral("typedx"));
        FileDialogs::escapeGiven();
        QVERIFY2(QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs), where);
    }
    // Nothing beneath was pressed: no question, no restart.
    flow.shot(QStringLiteral("window-untouched-after-the-clicks"));
    QCOMPARE(flow.countReceived(1, 1, 0, UiFlow::kReset), 0);
    QCOMPARE(flow.setsReceived(), QStringList());
}

// Tab goes through Maintenance as the page reads: the download link, the left column (Browse,
// Save, Load), the right (the log and its buttons), then Reset pump; Shift+Tab goes back.
void TestE2eFileKeys::maintenanceInReadingOrder()
{
    UiFlow flow;
    QVERIFY(maintenanceShown(flow));
    QQuickItem* link = flow.visibleItem(QStringLiteral("instructionText"));
    QVERIFY(link != nullptr);
    link->forceActiveFocus(Qt::TabFocusReason);
    const QStringList order{QStringLiteral("instructionText"), QStringLiteral("browseButton"),
                            QStringLiteral("saveConfigButton"), QStringLiteral("loadConfigButton"),
                            QStringLiteral("logView"), QStringLiteral("refreshLogButton"),
                            QStringLiteral("exportLogButton"), QStringLiteral("clearLogButton"),
                            QStringLiteral("resetPumpButton")};
    const auto named = [&] {
        QQuickItem* focus = flow.window()->activeFocusItem();
        QQuickItem* up = focus;
        while (up != nullptr && !order.contains(up->objectName()))
            up = up->parentItem();
        return up != nullptr ? up->objectName() : UiFlow::describe(focus);
    };
    QStringList went;
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            flow.key(Qt::Key_Tab);
        went << named();
    }
    QCOMPARE(went, order);
    flow.shot(QStringLiteral("reset-reached-last"));
    QStringList back;
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            flow.key(Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(named());
    }
    QCOMPARE(back, order);
}

namespace {

// What the screen reader's listener has heard (tests/with-screen-reader), one event a line.
QStringList heard()
{
    QFile file(qEnvironmentVariable("ORVANE_A11Y_EVENTS"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool takesFocus(const QString& event)
{
    return event.startsWith(QLatin1String("object:state-changed:focused 1 "));
}

// Waits until the listener has heard, from line `from` on, an object of that role and name take
// the focus; its line, or -1.
qsizetype waitToHear(qsizetype from, const QString& role, const QString& name)
{
    const QString line = QStringLiteral("object:state-changed:focused 1 %1 '%2'").arg(role, name);
    qsizetype at = -1;
    static_cast<void>(QTest::qWaitFor([&] { return (at = heard().indexOf(line, from)) >= 0; }, UiFlow::kStepMs));
    return at;
}

// The words in the quotes that end an event's line.
QString nameOf(const QString& line)
{
    const qsizetype open = line.indexOf(QLatin1Char('\''));
    return open >= 0 && line.endsWith(QLatin1Char('\'')) ? line.mid(open + 1, line.size() - open - 2) : QString();
}

// Waits until the listener has heard, from line `from` on, an object called `name` take the focus,
// and says what a reader says it is: the label that names it (a box's), or its name.
QString heardWords(qsizetype from, const QString& name)
{
    qsizetype at = -1;
    QStringList events;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            events = heard();
            for (qsizetype i = from; i < events.size() && at < 0; ++i) {
                if (takesFocus(events.at(i)) && nameOf(events.at(i)) == name)
                    at = i;
            }
            return at >= 0;
        },
        UiFlow::kStepMs));
    if (at < 0)
        return QStringLiteral("(nothing called \"%1\" heard)").arg(name);
    if (at + 1 < events.size() && events.at(at + 1).startsWith(QLatin1String("labelled-by ")))
        return spoken(nameOf(events.at(at + 1)));
    return name;
}

// Objects heard taking the focus that are unnamed: a reader says their role alone. (One gone
// before the reader asked for its name, a row of a folder left, is not said at all.)
QStringList unnamedFocus(const QStringList& events)
{
    QStringList found;
    for (const QString& e : events) {
        if (takesFocus(e) && e.endsWith(QLatin1String(" ''")))
            found << e;
    }
    return found;
}

// The focus events and the windows of a stretch of what was heard, for a message.
QString told(const QStringList& events)
{
    QStringList lines;
    for (const QString& e : events) {
        if (takesFocus(e) || e.startsWith(QLatin1String("window:")) || e.startsWith(QLatin1String("labelled-by")))
            lines << e;
    }
    return lines.join(QLatin1Char('\n'));
}

// Waits until the last object heard taking the focus is the one of that line; its line, or -1.
qsizetype waitToHearLast(const QString& line)
{
    qsizetype at = -1;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QStringList events = heard();
            for (at = events.size() - 1; at >= 0 && !takesFocus(events.at(at)); --at) {
            }
            return at >= 0 && events.at(at) == line;
        },
        UiFlow::kStepMs));
    return at >= 0 && heard().value(at) == line ? at : -1;
}

// What a screen reader heard from the focus's arrival on `opener` until it was last back there,
// in `events`; `done` runs between (opens and answers what the opener opened). False, with what
// went wrong in `events`, where the opener was not heard or `done` failed.
bool heardAround(QQuickItem* opener, const std::function<bool()>& done, QStringList* events)
{
    QAccessible::setActive(true);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(opener);
    const QString onOpener = QStringLiteral("object:state-changed:focused 1 push button '%1'")
                                 .arg(read != nullptr ? read->text(QAccessible::Name) : QString());
    opener->forceActiveFocus(Qt::TabFocusReason);
    const qsizetype from = waitToHearLast(onOpener);
    if (from < 0) {
        *events = QStringList{QStringLiteral("\"%1\" never heard last; heard last:").arg(onOpener)} + heard().mid(heard().size() - 20);
        return false;
    }
    if (!done()) {
        *events = QStringList{QStringLiteral("what %1 opened was not answered").arg(UiFlow::describe(opener))};
        return false;
    }
    const qsizetype back = waitToHearLast(onOpener);
    if (back <= from) {
        *events = QStringList{QStringLiteral("the focus was not heard back on %1; heard last:").arg(UiFlow::describe(opener))}
                  + heard().mid(heard().size() - 20);
        return false;
    }
    *events = heard().mid(from + 1, back - from - 1);
    return true;
}

// What is wrong with what was heard of a question or message titled `title` of that role: it is
// shown once, as that role and under no other a reader announces as it shows; it takes the focus
// once at most; nothing takes the focus before it shows but itself; nothing unnamed does.
QString heardWrong(const QStringList& events, const QString& role, const QString& title)
{
    const QString shown = QStringLiteral("showing 1 %1 '%2'").arg(role, title);
    const auto count = [&](const QString& what) {
        return std::count_if(events.cbegin(), events.cend(), [&](const QString& e) { return e.contains(what); });
    };
    const qsizetype times = count(shown);
    const qsizetype announced = count(QStringLiteral("showing 1 dialog '%1'").arg(title))
                                + count(QStringLiteral("showing 1 alert '%1'").arg(title));
    const qsizetype focused = count(QStringLiteral("focused 1 %1 '%2'").arg(role, title));
    const auto shownAt = std::find_if(events.cbegin(), events.cend(), [&](const QString& e) { return e.contains(shown); });
    const bool early = std::any_of(events.cbegin(), shownAt, [&](const QString& e) {
        return takesFocus(e) && !e.endsWith(QStringLiteral(" %1 '%2'").arg(role, title));
    });
    const QStringList unnamed = unnamedFocus(events);
    if (times == 1 && announced == 1 && focused <= 1 && !early && unnamed.isEmpty())
        return {};
    return QStringLiteral("\"%1\" heard %2 times, announced %3 times, focused %4 times%5%6:\n%7")
        .arg(shown)
        .arg(times)
        .arg(announced)
        .arg(focused)
        .arg(early ? QStringLiteral(", a focus before it") : QString(),
             unnamed.isEmpty() ? QString() : QStringLiteral(", an unnamed focus"), told(events));
}

} // namespace

// With a screen reader listening (tests/with-screen-reader): each dialog opened by keys, and
// opened again after folders were entered (by a double click, by a row and Open), is heard by its
// title, then by "File name", with nothing taking the focus before them; Tab round it is heard
// part by part, each by its label (a box by the label beside it); after Escape its opener is
// heard again; and nothing unnamed takes the focus in all of it.
void TestE2eFileKeys::heardAtEveryOpening()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANE_A11Y_EVENTS"), "no listener: run under tests/with-screen-reader");
    UiFlow flow;
    const QString home = QDir::homePath();
    for (const QString& parent : {home, QDir(home).filePath(QStringLiteral("Downloads"))})
        QVERIFY(QDir(parent).mkpath(QStringLiteral("a folder/inner")));
    QVERIFY(maintenanceShown(flow));
    QVERIFY2(QTest::qWaitFor([] { return !heard().isEmpty(); }, UiFlow::kStepMs), "the listener hears nothing");
    const QString fileName = spoken(qtWord("File &name:"));
    for (const FileDialogs::Dialog& d : FileDialogs::ofMaintenanceTab(flow)) {
        QQuickItem* opener = flow.visibleItem(d.button);
        QVERIFY2(opener != nullptr && d.dialog != nullptr, d.title);
        const QString title = QCoreApplication::translate("SessionFileDialog", d.title);
        for (int opening = 1; opening <= 2; ++opening) {
            const QString where = QStringLiteral("%1, opening %2").arg(title).arg(opening);
            QStringList wrong;
            QStringList events;
            const bool answered = heardAround(opener, [&] {
                const qsizetype before = heard().size();
                FileDialogs::key(Qt::Key_Space);
                QFileDialog* dialog = FileDialogs::waitForShown();
                const qsizetype inName = waitToHear(before, QStringLiteral("text"), fileName);
                if (dialog == nullptr || inName < 0) {
                    wrong << QStringLiteral("\"File name\" not heard");
                    return false;
                }
                // Nothing takes the focus between the opener and the dialog's title, nor between
                // the title and "File name"; the title once.
                const QStringList start = heard().mid(before, inName - before + 1);
                const QString activated = QStringLiteral("window:activate 0 dialog '%1'").arg(title);
                const qsizetype focusBefore =
                    std::count_if(start.cbegin(), start.cend() - 1, [](const QString& e) { return takesFocus(e); });
                if (start.count(activated) != 1 || focusBefore != 0)
                    wrong << QStringLiteral("the opening was heard so:\n") + told(start);
                if (opening == 1) {
                    // Part by part: each heard as it takes the focus, by its label. (With a
                    // screen reader on, Qt hands each key to it first and takes it back later.)
                    QWidget* first = QApplication::focusWidget();
                    QWidget* part = first;
                    for (int i = 0; i < 40; ++i) {
                        const qsizetype from = heard().size();
                        QWidget* left = part;
                        FileDialogs::key(Qt::Key_Tab);
                        if (!QTest::qWaitFor([&] { return (part = QApplication::focusWidget()) != left; }, UiFlow::kStepMs)) {
                            wrong << QStringLiteral("Tab stays on %1").arg(FileDialogs::describe(left));
                            break;
                        }
                        if (part == first || part == nullptr)
                            break;
                        const QString expected = wordsOf(dialog, d, part).said;
                        const QString words = heardWords(from, QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name));
                        if (words != expected)
                            wrong << QStringLiteral("%1 heard as \"%2\", not \"%3\"").arg(FileDialogs::describe(part), words, expected);
                    }
                    if (part != first)
                        wrong << QStringLiteral("Tab never came back to \"File name\"");
                }
                if (opening == 2)
                    flow.shot(QStringLiteral("opened-again-") + d.button);
                FileDialogs::escapeGiven();
                return QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs);
            }, &events);
            QVERIFY2(answered, qPrintable(where + QStringLiteral(": ") + events.join(QLatin1Char('\n'))));
            wrong << unnamedFocus(events);
            QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(": ") + wrong.join(QLatin1Char('\n'))));
            if (opening == 1) {
                // Opened by a click, into a folder by a double click, into the next by its row
                // and Open, out by Escape: the next opening follows. Each step once heard, as the
                // user goes; nothing unnamed takes the focus on the way.
                const bool browsed = heardAround(opener, [&] {
                    const qsizetype before = heard().size();
                    QFileDialog* dialog = FileDialogs::open(flow, d) ? FileDialogs::shown() : nullptr;
                    if (dialog == nullptr || waitToHear(before, QStringLiteral("text"), fileName) < 0)
                        return false;
                    QString inside = FileDialogs::folder(dialog);
                    for (const QString& name : {QStringLiteral("a folder"), QStringLiteral("inner")}) {
                        inside = QDir(inside).filePath(name);
                        if (name == QLatin1String("a folder")) {
                            // Chosen first by a click, and heard so, then entered by a double click.
                            const qsizetype chosen = heard().size();
                            if (!FileDialogs::clickRow(dialog, name) || waitToHear(chosen, QStringLiteral("table cell"), name) < 0
                                || !FileDialogs::clickRow(dialog, name, true))
                                return false;
                        } else if (!FileDialogs::clickRow(dialog, name)
                                   || !QTest::qWaitFor([&] { return FileDialogs::acceptButton(dialog)->text() == qtWord("&Open"); },
                                                       UiFlow::kStepMs)
                                   || !FileDialogs::click(FileDialogs::acceptButton(dialog))) {
                            return false;
                        }
                        if (!FileDialogs::waitForFolder(dialog, inside))
                            return false;
                    }
                    // Back in "File name", once heard there: the reader has caught up.
                    const qsizetype browsedTo = heard().size();
                    if (!FileDialogs::click(FileDialogs::nameBox(dialog)) || waitToHear(browsedTo, QStringLiteral("text"), fileName) < 0)
                        return false;
                    FileDialogs::escapeGiven();
                    return QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs);
                }, &events);
                QVERIFY2(browsed, qPrintable(where + QStringLiteral(": ") + events.join(QLatin1Char('\n'))));
                // The rows heard are the shown list's (its detail view's table cells), not the
                // hidden list's items.
                const bool hiddenRows = std::any_of(events.cbegin(), events.cend(), [](const QString& e) {
                    return e.startsWith(QLatin1String("object:state-changed:focused 1 list item "));
                });
                QVERIFY2(unnamedFocus(events).isEmpty() && !hiddenRows,
                         qPrintable(where + QStringLiteral(", browsing: ") + told(events)));
            }
        }
    }
    QCOMPARE(flow.setsReceived(), QStringList());
}

// With a screen reader listening: the replace question of a save is heard once, as the warning
// it is, and the dialog it keeps comes back heard by its title and "File name"; the clear-log
// question is heard once; a result message once, as an alert; nothing unnamed takes the focus.
void TestE2eFileKeys::questionsAndMessagesHeardOnce()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANE_A11Y_EVENTS"), "no listener: run under tests/with-screen-reader");
    UiFlow flow;
    writeFile(QDir(QDir::homePath()).filePath(QStringLiteral("old.json")), "{}\n");
    QVERIFY(maintenanceShown(flow));
    QVERIFY2(QTest::qWaitFor([] { return !heard().isEmpty(); }, UiFlow::kStepMs), "the listener hears nothing");
    const QString warning = QCoreApplication::translate("MaintenanceTabForm.ui", "Warning");
    const FileDialogs::Dialog save = FileDialogs::ofMaintenanceTab(flow).at(1);
    const QString title = QCoreApplication::translate("SessionFileDialog", save.title);

    // Kept, then replaced.
    for (const char* answer : {"replaceFileNoBtn", "replaceFileYesBtn"}) {
        const QString where = QString::fromLatin1(answer);
        QString dialogHeard;
        QStringList events;
        const bool answered = heardAround(flow.visibleItem(save.button), [&] {
            // Answered once heard, as the user answers.
            const qsizetype opening = heard().size();
            FileDialogs::key(Qt::Key_Space);
            if (FileDialogs::waitForShown() == nullptr
                || waitToHear(opening, QStringLiteral("text"), spoken(qtWord("File &name:"))) < 0
                || !FileDialogs::answer(QStringLiteral("old.json")) || !flow.waitForVisible(QString::fromLatin1(answer)))
                return false;
            // Heard before it is answered.
            if (waitToHear(opening, QStringLiteral("dialog"), warning) < 0)
                return false;
            if (!flow.click(QString::fromLatin1(answer)))
                return false;
            if (answer == QLatin1String("replaceFileYesBtn"))
                return flow.waitForMessageToPass();
            const qsizetype before = heard().size();
            if (FileDialogs::waitForShown() == nullptr
                || waitToHear(before, QStringLiteral("text"), spoken(qtWord("File &name:"))) < 0)
                return false;
            const QStringList again = heard().mid(before);
            if (again.count(QStringLiteral("window:activate 0 dialog '%1'").arg(title)) != 1)
                dialogHeard = told(again);
            FileDialogs::escapeGiven();
            return QTest::qWaitFor([] { return FileDialogs::shown() == nullptr; }, UiFlow::kStepMs);
        }, &events);
        QVERIFY2(answered, qPrintable(where + QStringLiteral(": ") + events.join(QLatin1Char('\n'))));
        QVERIFY2(dialogHeard.isEmpty(), qPrintable(where + QStringLiteral(": the dialog again was heard so:\n") + dialogHeard));
        // From the question's showing on.
        const auto asked = std::find_if(events.cbegin(), events.cend(),
                                        [&](const QString& e) { return e.contains(QStringLiteral("showing 1 dialog '%1'").arg(warning)); });
        const QString wrong = heardWrong(QStringList(asked, events.cend()), QStringLiteral("dialog"), warning);
        QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(": ") + wrong));
        QVERIFY2(unnamedFocus(events).isEmpty(), qPrintable(told(events)));
    }

    // The clear-log question, kept.
    QObject* question = flow.object(QStringLiteral("clearLogDialog"));
    QVERIFY(question != nullptr);
    QStringList events;
    const bool kept = heardAround(flow.visibleItem(QStringLiteral("clearLogButton")), [&] {
        flow.key(Qt::Key_Space);
        if (!flow.waitForVisible(QStringLiteral("clearLogNoBtn")))
            return false;
        flow.key(Qt::Key_Escape);
        return question->property("opened").toBool() && flow.click(QStringLiteral("clearLogNoBtn")) && flow.waitForNoPopup();
    }, &events);
    QVERIFY2(kept, qPrintable(events.join(QLatin1Char('\n'))));
    QString wrong = heardWrong(events, QStringLiteral("dialog"), question->property("title").toString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(flow.setsReceived(), QStringList());

    // The log cleared: its result message, heard until the focus is back from it.
    QObject* message = flow.object(QStringLiteral("logAppliedSnackbar"));
    QVERIFY(message != nullptr);
    const QString words = message->property("text").toString();
    const qsizetype before = heard().size();
    QVERIFY(flow.click(QStringLiteral("clearLogButton")) && flow.waitForVisible(QStringLiteral("clearLogYesBtn")));
    QVERIFY(flow.click(QStringLiteral("clearLogYesBtn")));
    QVERIFY(flow.snackbarShows(QStringLiteral("logAppliedSnackbar"), words));
    QVERIFY(flow.waitForMessageToPass());
    QAccessibleInterface* clearRead = QAccessible::queryAccessibleInterface(flow.visibleItem(QStringLiteral("clearLogButton")));
    const QString clearLog = clearRead != nullptr ? clearRead->text(QAccessible::Name) : QString();
    const QString backLine = QStringLiteral("focused 1 push button '%1'").arg(clearLog);
    const auto backFromTheMessage = [&] {
        events = heard().mid(before);
        const qsizetype shown =
            events.indexOf(QRegularExpression(QStringLiteral(".*showing 1 .*'%1'").arg(QRegularExpression::escape(words))));
        return shown >= 0 && events.indexOf(QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(backLine)), shown) >= 0;
    };
    QVERIFY2(QTest::qWaitFor(backFromTheMessage, UiFlow::kStepMs), qPrintable(events.join(QLatin1Char('\n'))));
    // The clear under way greys Clear log: the focus rests meanwhile on the screen, named by its
    // page, never on anything unnamed. From the last time it was back on Clear log, the message alone.
    const QObject* tabs = flow.object(QStringLiteral("mainTabs"));
    const QString page = tabs->property("tabTitles").toStringList().value(tabs->property("activeIndex").toInt());
    for (const QString& e : std::as_const(events)) {
        if (e.contains(QLatin1String(" panel ")) && takesFocus(e))
            QVERIFY2(e.endsWith(QStringLiteral(" panel '%1'").arg(page)), qPrintable(e));
    }
    QVERIFY2(unnamedFocus(events).isEmpty(), qPrintable(told(events)));
    const qsizetype shownAt =
        events.indexOf(QRegularExpression(QStringLiteral(".*showing 1 alert '%1'").arg(QRegularExpression::escape(words))));
    const QString onButton = QStringLiteral(".* push button '%1'").arg(QRegularExpression::escape(clearLog));
    events = events.mid(events.lastIndexOf(QRegularExpression(onButton), shownAt) + 1);
    wrong = heardWrong(events, QStringLiteral("alert"), words);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The logger, instance 1: a Reset of it clears the log.
    QCOMPARE(flow.countReceived(7, 1, 0, UiFlow::kReset), 1);
}

QTEST_MAIN(TestE2eFileKeys)
#include "tst_e2e_filekeys.moc"
