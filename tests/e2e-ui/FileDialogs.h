#pragma once

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QFileDialog;
class QLineEdit;
class QObject;
class QWidget;
class UiFlow;

// The Maintenance tab's four file dialogs as a flow drives them: each with the button that opens
// it, opened as the user opens it, and the desktop's dialog it shows (Qt Widgets' own under Xvfb,
// a window of its own) driven as the user drives it: keys go to the window that has the keyboard,
// clicks to where the part is drawn.
class FileDialogs
{
public:
    struct Dialog {
        // The button that opens it.
        QString button;
        QPointer<QObject> dialog;
        bool save = false;
        // Its title, untranslated (the SessionFileDialog context).
        const char* title = nullptr;
    };

    // Export log, Save settings, Load settings and the firmware bundle's Browse, of the main
    // screen shown now; a dialog not found is null (open() then fails, saying which).
    static QList<Dialog> ofMaintenanceTab(const UiFlow& flow);
    // Clicks its button and waits until the dialog's window is shown and has the keyboard; false,
    // with a warning naming it, where it does not open.
    static bool open(UiFlow& flow, const Dialog& d);
    // The same by the keyboard: the focus moved to its button as a user moves it (Tab), then Space.
    static bool openByKeys(UiFlow& flow, const Dialog& d);
    // Waits until the dialog has closed and its window is gone.
    static bool closed(const Dialog& d);

    // The file dialog shown now, or null.
    static QFileDialog* shown();
    // Waits for a file dialog to show and take the keyboard.
    static QFileDialog* waitForShown();
    // Its parts, by the names Qt gives them.
    static QLineEdit* nameBox(QFileDialog* dialog);
    static QAbstractItemView* list(QFileDialog* dialog);
    static QComboBox* fileType(QFileDialog* dialog);
    static QComboBox* lookIn(QFileDialog* dialog);
    // Its Open or Save button, and its Cancel button.
    static QAbstractButton* acceptButton(QFileDialog* dialog);
    static QAbstractButton* rejectButton(QFileDialog* dialog);
    // The folder it shows, as a local path.
    static QString folder(QFileDialog* dialog);
    // The names its list shows now, in its order (once the folder has been read).
    static QStringList rows(QFileDialog* dialog);
    // Waits until the list shows the folder `path` (absolute) with its rows read.
    static bool waitForFolder(QFileDialog* dialog, const QString& path);

    // A key as the user presses it: to the window that has the keyboard now. False when no window has it.
    static bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text as the user types it, a key per character, to the window that has the keyboard.
    static bool type(const QString& text);
    // A click at the middle of a widget (of its viewport for a list), as the mouse clicks.
    static bool click(QWidget* widget);
    // A click, or a double click, on the list's row of that name; false when it is not listed.
    static bool clickRow(QFileDialog* dialog, const QString& name, bool doubleClick = false);

    // `text` typed into the shown dialog's "File name" over what it holds, then Return, as the
    // user does; the dialog may stay open (a folder typed is gone into). False when "File name"
    // does not have the keyboard.
    static bool enterName(const QString& text);
    // Answers the dialog shown as the user does: `path` typed into "File name" over what it holds,
    // then Return; an empty `path` presses Cancel. True once the dialog has closed.
    static bool answer(const QString& path);

    // What a widget is called in a message: its class, its name and its text.
    static QString describe(const QObject* object);
    // Every file under a folder with its size, sorted: what the dialogs must not have written.
    static QStringList filesUnder(const QString& folder);

    // ---- Moving between folders, as the folders flow moves ----
    // A click, or a double click, at `at` in `widget` (its middle when `at` is null; of its
    // viewport for a list), sent to the window it is drawn in as the mouse sends it: the focus and
    // the selection follow as they follow the user's click. Waits until the part is drawn there.
    static bool clickInWindow(QWidget* widget, QPoint at = QPoint(), bool doubleClick = false);
    // Where the user clicks a row of a list: the middle of the part of it that is shown.
    static QPoint pointOf(const QAbstractItemView* view, const QModelIndex& index);
    // The list's row of that name in the folder shown, once it is listed; invalid when it is not.
    static QModelIndex rowNamed(QFileDialog* dialog, const QString& name);
    // clickInWindow() on the list's row of that name; false when it is not listed.
    static bool clickRowInWindow(QFileDialog* dialog, const QString& name, bool doubleClick = false);
    // The side bar of places, the Back and the Parent directory buttons.
    static QAbstractItemView* sidebar(QFileDialog* dialog);
    static QAbstractButton* backButton(QFileDialog* dialog);
    static QAbstractButton* parentButton(QFileDialog* dialog);
    // "Look in" opened by a click and its entry for the folder `path` clicked; false when it lists none.
    static bool chooseLookIn(QFileDialog* dialog, const QString& path);
    // The side bar's place for the folder `path` clicked; false when it has none.
    static bool choosePlace(QFileDialog* dialog, const QString& path);
    // The patterns of the name filter the dialog shows: "*.json" of "JSON files (*.json)".
    static QStringList patterns(QFileDialog* dialog);
    // What the list shows of `folder` (absolute) for these name filters ("*.json"), as the disk
    // holds it: its folders, links to folders among them, and the files that match, sorted.
    static QStringList listingOf(const QString& folder, const QStringList& patterns);
    // Waits until the dialog shows `folder` and its list shows listingOf() it.
    static bool waitForListing(QFileDialog* dialog, const QString& folder, const QStringList& patterns);
    // key() and type(), each returning once the window has been given the key. With a screen
    // reader listening, Qt's bridge holds each key until the reader has had it, and gives it to the
    // window later: a flow that looks at once sees the key not yet pressed.
    static bool keyGiven(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static bool typeGiven(const QString& text);
    // Escape as the user presses it to leave what has the keyboard, once given. Qt opens its list
    // of completions over "File name" when the folder typed into has been read, which may be after
    // the last key: the list takes an Escape of its own, and the user, seeing it go, presses again.
    static bool escapeGiven();
};
