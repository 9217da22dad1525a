#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;
class QQuickWindow;
class UiFlow;

// The Maintenance tab's four file dialogs as a flow drives them: each with the button that opens
// it, opened as the user opens it and found in what Qt draws for it (Qt Quick's own dialog, in
// the window, where the desktop offers none).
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
    // Clicks its button and waits until the dialog is open and what Qt draws for it is shown;
    // false, with a warning naming it, where it does not open.
    static bool open(UiFlow& flow, const Dialog& d);
    // Waits until the dialog has closed.
    static bool closed(const Dialog& d);

    // The item of the drawn dialog shown now (Qt's own, in the window), or null.
    static QQuickItem* drawn(QQuickWindow* window);
    // The shown popups' items of a class.
    static QList<QQuickItem*> inPopups(QQuickWindow* window, const char* className);
    // The items of a class under `item`, itself included, appended to `found`.
    static void itemsUnder(QQuickItem* item, const char* className, QList<QQuickItem*>& found);
    // The shown button of the shown dialog's button box with that text, or null.
    static QQuickItem* button(QQuickWindow* window, const QString& text);
    // Every file under a folder with its size, sorted: what the dialogs must not have written.
    static QStringList filesUnder(const QString& folder);
};
