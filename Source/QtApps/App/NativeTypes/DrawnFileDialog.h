#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

// Mends Qt Quick's own file dialog, which draws in the window where the desktop offers none.
// - At its first opening it moves what it draws (with a folder model that holds a thread and a
//   file-system watcher) to the window and leaves it there when the dialog goes: a screen made
//   for each session would leave one such set per dialog and session until the window closes.
//   What the dialog drew is deleted once the dialog goes.
// - It takes a name typed into "File name" only once the box is left, keeping its accept button
//   disabled until then, and Return in the box accepts nothing. The button is enabled while the
//   box holds a name (a press on it leaves the box, so the dialog takes the name first), and
//   Return hands the name over and accepts as the button does.
// - It opens a save with the focus in "File name", the proposed name's stem selected, and an open
//   on a row of its list, the list never holding the focus unseen; Tab comes round to the list
//   and to "File name" again, and Shift+Tab goes the same round backwards. A long name does not
//   widen the dialog.
// - The focus never rests on a part of the dialog that is no stop (the dialog itself, the path
//   bar): a folder entered leaves it on the list's first row, and the path box (Ctrl+L) left by
//   Escape gives it back to the stop that had it before.
// - One Escape in "File name" closes the dialog, typed text or not; one in the path box closes
//   the box.
// - A path button that takes the focus is scrolled into the path bar's view.
// - It tells a save's answer apart from a file it would replace.
// - It keeps Qt 6.4's dialog from reading through a null pointer when its folder changes to one
//   whose path ends the shown folder's path ("/bin" from "/home/x/bin", "/a/b" from "/a/b/"). Qt
//   falls over before it says the folder changed, so the guard works on the folder it leaves:
//   after every change the folder is written plainly (absolute, no "/" at its end, no "." or
//   ".."), which the path buttons, the parent folder button and the list never trip over; a path
//   typed into the path box, and openIn(), that would still trip go through the root folder. A
//   folder Qt writes with no path at all ("//" typed) is the root folder.
// - The path box's text reaches Qt's dialog only by Return or Enter in it (a folder is gone into,
//   a file is the answer): a box left any other way drops what was typed there.
// It finds the parts of Qt 6.4's dialog by their classes and object names, and says loudly when
// one is not found or has changed (partsNotFound()). Every pointer to a part is guarded, and what
// it installs on the window (its key filter, its watch of the focus) goes with the dialog's closing
// or with itself, whichever comes first.
class DrawnFileDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)

public:
    explicit DrawnFileDialog(QObject* parent = nullptr);
    ~DrawnFileDialog() override;

    QObject* dialog() const;
    void setDialog(QObject* dialog);

    // Opens the dialog in `folder`, with the file `name` there proposed when one is given. Qt 6.4's
    // dialog is handed only a folder as its folder (its change guarded as every other) and only a
    // file as its answer.
    Q_INVOKABLE void openIn(const QUrl& folder, const QString& name);
    // The regular file a save to `answer` (with `suffix` added as the save adds it) would
    // replace, as a file: URL; empty when there is none (a new name, a folder, a named pipe).
    Q_INVOKABLE QUrl replacedFile(const QUrl& answer, const QString& suffix) const;
    // What the file a save to `answer` would write holds now (a files::AgreedFile), for the write
    // to go ahead only while it holds the same; empty for an answer that names no local file.
    Q_INVOKABLE QVariant agreedFile(const QUrl& answer, const QString& suffix) const;
    Q_INVOKABLE QString fileName(const QUrl& file) const;
    Q_INVOKABLE QUrl folderOf(const QUrl& file) const;
    // The parts of the drawn dialog shown now that this class reaches into and did not find as
    // Qt 6.4 made them, each named with what is missing; empty when all are there (or none is shown).
    Q_INVOKABLE QStringList partsNotFound() const;

signals:
    void dialogChanged();
    // What Qt draws for the dialog is shown (at each opening, before its first frame).
    void drawnShown(QObject* drawn);
    // The drawn dialog's own parts, shown: its "File name" box (null in an open dialog), its type
    // filter and its button to the parent folder, for names a screen reader says; its list of
    // files, whose rows Qt draws without the style's focus ring.
    // The labels Qt shows beside "File name" and the filter, and the path bar's box (Ctrl+L).
    void partsShown(QQuickItem* nameField, QQuickItem* filter, QQuickItem* upButton, QQuickItem* fileList,
                    QQuickItem* nameLabel, QQuickItem* filterLabel, QQuickItem* pathBox);

private slots:
    // The dialog opened or closed: what it draws is in the window while it is open.
    void tieDrawnDialog();
    // The text of the drawn dialog's "File name" box changed, or Return was pressed in it.
    void nameEdited();
    void nameReturned();
    // The drawn dialog has opened: its parts are mended and the focus goes where the user starts.
    void placeFocus();
    // The focus moved while the dialog opens: taken by Qt's dialog to its list (it gives its list
    // the focus as it opens), it goes where the user starts again, until the user presses a key or
    // a button.
    void keepPlacedFocus();
    // The list of an open dialog holds the focus itself: its first row, once listed, takes it.
    void focusFirstRow();
    // The focus moved in the window: a path button that took it is scrolled into view.
    void showFocusedPart();
    // The focus moved in the window: left on a part of the dialog that is no stop, it goes to the
    // stop the user left for the path box, else to the list.
    void keepFocusOnAStop();
    // The focus, still on a part of the dialog that is no stop, goes to a stop.
    void focusLostFocus();
    // The drawn dialog's folder changed (Qt has done with the change): a folder written otherwise
    // than plainly is moved to its plain spelling.
    void writeFolderPlainly();

protected:
    // Tab goes round the dialog's stops (nextStop()) and Shift+Tab the same round backwards;
    // Escape in "File name" closes the dialog; Return presses the focused button, as Space does;
    // Up, Down, Home and End move from the focused row of the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether Qt 6.4's dialog, moved from the folder `from` to `to` (local paths), falls over:
    // `to` found in `from` with nothing but "/" after it (the same folder with a "/" added, or a
    // folder whose path ends the other's). The root folder is never such a `to` for another folder,
    // nor such a `from` for one.
    static bool movingTripsQt(const QString& from, const QString& to);
    // Moves the dialog (the drawn one once there is one) to the local path `folder`, through the
    // root folder where the move would trip Qt.
    void moveTo(const QString& folder);
    // The drawn dialog `drawn`, this one's, moved to its folder written plainly where it is not.
    void writeFolderPlainly(QObject* drawn);
    // Return or Enter in the path box `box`: where moving to the typed folder would trip Qt, the
    // dialog goes to the root folder first, and Qt moves on from there. Never takes the event.
    bool guardTypedFolder(QObject* box, QEvent* event);
    // The path box `box` lost the focus (Cancel, a click elsewhere, Tab, Escape, the window
    // deactivated): what was typed there is dropped, never taken as a folder or an answer.
    void abandonTypedPath(QObject* box);
    // The drawn dialog's accept button ("Save", "Open" or the label the dialog is given).
    QQuickItem* acceptButton(QObject* drawn) const;
    // Takes its filter and its watch of the focus off the window.
    void leaveWindow();
    // "File name" of the drawn dialog while it shows, else null.
    static QQuickItem* nameField(QObject* drawn);
    // A save's focus in "File name", the proposed name's stem selected; an open's on a row.
    void focusWhereTheUserStarts();
    // The focus on the list's current row, else its first, else (a folder still read, or empty)
    // on the list itself, whose first row takes it once listed.
    void focusList(QQuickItem* list, Qt::FocusReason reason);
    // The focus back on the stop the user left for the path box, else (none, or gone with its
    // folder) on the list.
    void focusBackFromPathBox();
    // The stop Tab goes to from `stop`: from the path bar's last stop to the list, from the list
    // to "File name" (an open's to the filter), otherwise as Qt's focus chain goes; the list is
    // one stop, its rows' own chain skipped. Null when `stop` is not in the dialog.
    QQuickItem* nextStop(QQuickItem* stop) const;
    // The stop Shift+Tab goes to from `stop`: the one whose next stop it is.
    QQuickItem* previousStop(QQuickItem* stop) const;

    QPointer<QObject> m_dialog;
    // The window its filter and its watch of the focus are on, while the dialog is open.
    QPointer<QQuickWindow> m_window;
    // What the dialog draws while it is open.
    QPointer<QObject> m_drawn;
    // The list that took the focus before its folder was read.
    QPointer<QQuickItem> m_list;
    // From its opening until the user presses a key or a button in the window.
    bool m_opening = false;
    // The item that held the focus last in the window, and the stop the user left for the path box.
    QPointer<QQuickItem> m_lastFocus;
    QPointer<QQuickItem> m_beforePathBox;
};
