#pragma once

#include <QString>
#include <QPoint>
#include <Qt>

class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QFileDialog;
class QLineEdit;
class QObject;
class QWidget;

// The file dialog shown now (Qt Widgets' QFileDialog, a window of its own) driven as the user
// drives it: keys go to the window that has the keyboard, clicks to where the part is drawn.
class FileDialogDriver
{
public:
    // The longest a step waits for the dialog: a limit, not a delay.
    static constexpr int kWaitMs = 20000;

    // The file dialog shown now, or null.
    static QFileDialog* shown();
    // Waits for a file dialog to show and take the keyboard.
    static QFileDialog* waitForShown();
    // Its "File name" box.
    static QLineEdit* nameBox(QFileDialog* dialog);
    // Its Open or Save button, and its Cancel button.
    static QAbstractButton* acceptButton(QFileDialog* dialog);
    static QAbstractButton* rejectButton(QFileDialog* dialog);
    // The folder it shows, as a local path.
    static QString folder(QFileDialog* dialog);

    // A key as the user presses it: to the window that has the keyboard now. False when no window has it.
    static bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text as the user types it, a key per character, to the window that has the keyboard.
    static bool type(const QString& text);
    // A click at the middle of a widget (of its viewport for a list), as the mouse clicks.
    static bool click(QWidget* widget);
    // Where the user clicks a row of a list (in its viewport): the middle of the part of the row
    // that is shown. A row wider than a narrow list (a long place in the side bar) has its middle
    // outside it, where the click lands on what lies beside the list.
    static QPoint pointOf(const QAbstractItemView* view, const QModelIndex& index);

    // `text` typed into the shown dialog's "File name" over what it holds, then Return, as the
    // user does; the dialog may stay open (a folder typed is gone into). False when "File name"
    // does not have the keyboard.
    static bool enterName(const QString& text);
    // Answers the dialog shown as the user does: `path` typed into "File name" over what it holds,
    // then Return; an empty `path` presses Cancel. True once the dialog has closed.
    static bool answer(const QString& path);
    // Return in "File name" with what the dialog holds: its proposal accepted as it stands. True
    // once the dialog has closed.
    static bool acceptAsItIs();

    // What a widget is called in a message: its class, its name and its text.
    static QString describe(const QObject* object);
};
