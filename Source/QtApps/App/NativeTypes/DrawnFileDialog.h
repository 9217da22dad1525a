#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Mends Qt Quick's own file dialog, which draws in the window where the desktop offers none.
// - At its first opening it moves what it draws (with a folder model that holds a thread and a
//   file-system watcher) to the window and leaves it there when the dialog goes: a screen made
//   for each session would leave one such set per dialog and session until the window closes.
//   What the dialog drew is deleted once the dialog goes.
// - It takes a name typed into "File name" only once the box is left, keeping its accept button
//   disabled until then, and Return in the box accepts nothing. The button is enabled while the
//   box holds a name (a press on it leaves the box, so the dialog takes the name first), and
//   Return hands the name over and accepts as the button does.
class DrawnFileDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* dialog READ dialog WRITE setDialog NOTIFY dialogChanged)

public:
    explicit DrawnFileDialog(QObject* parent = nullptr);

    QObject* dialog() const;
    void setDialog(QObject* dialog);

signals:
    void dialogChanged();

private slots:
    // The dialog opened or closed: what it draws is in the window while it is open.
    void tieDrawnDialog();
    // The text of the drawn dialog's "File name" box changed, or Return was pressed in it.
    void nameEdited();
    void nameReturned();

private:
    // The drawn dialog's accept button ("Save", "Open" or the label the dialog is given).
    QQuickItem* acceptButton(QObject* drawn) const;

    QPointer<QObject> m_dialog;
};
