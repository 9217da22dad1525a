#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Where the desktop offers no file dialog, Qt Quick's own dialog draws in the window: at its
// first opening it moves what it draws (with a folder model that holds a thread and a
// file-system watcher) to the window, and leaves it there when the dialog goes. A screen made
// for each session would leave one such set per dialog and session until the window closes.
// Given its dialog, this deletes what the dialog drew in the window once the dialog goes.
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

private:
    QPointer<QObject> m_dialog;
};
