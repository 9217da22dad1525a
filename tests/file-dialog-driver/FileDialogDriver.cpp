/*
 * Drives the application's visible QFileDialog as a user would, with key and mouse events instead
 * of the dialog's setters. Entering a name, answering and accepting all wait first until the
 * dialog is on screen with the keyboard, because keys go to whichever window has the focus. They
 * then work through the name box or a button, and answering and accepting also wait for the dialog
 * to close. No dialog is remembered between calls: it is looked up again among the top-level
 * widgets, and failure comes back as false or null.
 */
#include "FileDialogDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRect>
#include <QTest>
#include <QWindow>

namespace {

QAbstractButton* buttonOfRole(QFileDialog* dialog, QDialogButtonBox::ButtonRole role)
{
    // "buttonBox" is an object name inside Qt's own widget dialog; a platform's native dialog
    // offers no such child, and the result is then null.
    auto* box = dialog != nullptr ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (box == nullptr)
        return nullptr;
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
        if (box->buttonRole(button) == role)
            return button;
    }
    return nullptr;
}

// The keyboard in "File name", where the focus is at the opening; the user clicks it otherwise.
bool inNameBox(QFileDialog* dialog)
{
    QLineEdit* box = FileDialogDriver::nameBox(dialog);
    if (box == nullptr)
        return false;
    if (QApplication::focusWidget() != box && !FileDialogDriver::click(box))
        return false;
    // A successful click only means the event was sent, so the focus is checked again before any
    // key follows.
    if (QApplication::focusWidget() != box) {
        qWarning("\"File name\" does not take the focus: %s has it",
                 qPrintable(FileDialogDriver::describe(QApplication::focusWidget())));
        return false;
    }
    return true;
}

// Waits until the dialog has closed after `what`.
bool closedAfter(const QString& what)
{
    // Looks the dialog up anew at each poll instead of holding a pointer, which could dangle once
    // the dialog closes. Any visible file dialog counts, so a second one that opens at once keeps
    // this waiting.
    if (!QTest::qWaitFor([] { return FileDialogDriver::shown() == nullptr; }, FileDialogDriver::kWaitMs)) {
        QFileDialog* dialog = FileDialogDriver::shown();
        QLineEdit* box = FileDialogDriver::nameBox(dialog);
        qWarning("the file dialog stays open after %s (it shows %s, \"File name\" holds \"%s\")", qPrintable(what),
                 qPrintable(FileDialogDriver::folder(dialog)), qPrintable(box != nullptr ? box->text() : QString()));
        return false;
    }
    return true;
}

} // namespace

QFileDialog* FileDialogDriver::shown()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        // A dialog object can outlive its closing, so hidden ones are passed over.
        if (dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QFileDialog* FileDialogDriver::waitForShown()
{
    QFileDialog* dialog = nullptr;
    const bool taken = QTest::qWaitFor(
        [&] {
            dialog = shown();
            // Being visible is not enough: key() sends to the focus window and inNameBox()
            // compares the focus widget, so both must be settled before the dialog is handed out.
            return dialog != nullptr && dialog->windowHandle() != nullptr && dialog->windowHandle()->isExposed()
                   && QGuiApplication::focusWindow() == dialog->windowHandle() && QApplication::focusWidget() != nullptr;
        },
        kWaitMs);
    if (!taken || dialog == nullptr) {
        qWarning("no file dialog with the keyboard (focus window %s)",
                 qPrintable(describe(QGuiApplication::focusWindow())));
        return nullptr;
    }
    // Drawn and on the screen before anything is judged or pictured.
    dialog->repaint();
    return dialog;
}

QLineEdit* FileDialogDriver::nameBox(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

QAbstractButton* FileDialogDriver::acceptButton(QFileDialog* dialog)
{
    return buttonOfRole(dialog, QDialogButtonBox::AcceptRole);
}

QAbstractButton* FileDialogDriver::rejectButton(QFileDialog* dialog)
{
    return buttonOfRole(dialog, QDialogButtonBox::RejectRole);
}

QString FileDialogDriver::folder(QFileDialog* dialog)
{
    return dialog != nullptr ? dialog->directory().absolutePath() : QString();
}

// True means the key was sent, not that it had an effect.
bool FileDialogDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr)
        return false;
    QTest::keyClick(window, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogDriver::type(const QString& text)
{
    for (const QChar character : text) {
        // Fetched for each character, since handling the one before may have moved the focus or
        // closed the window.
        QWindow* window = QGuiApplication::focusWindow();
        if (window == nullptr)
            return false;
        // Zero for a character outside Latin-1: "a" goes out as an ordinary key click, while "€"
        // travels as the text of an unknown key.
        const char latin = character.toLatin1();
        if (latin != 0)
            QTest::keyClick(window, latin);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    return true;
}

bool FileDialogDriver::click(QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible())
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    // An item view receives its mouse events on the viewport, not on the view itself.
    QWidget* target = view != nullptr ? view->viewport() : widget;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCoreApplication::processEvents();
    return true;
}

// In viewport coordinates, the middle of the row's visible part. With a viewport 100 high, a row
// 30 high at y 90 has its own centre at 104, out of reach; the visible part, 90 to 99, gives 94. A
// row scrolled wholly out yields a point outside the viewport.
QPoint FileDialogDriver::pointOf(const QAbstractItemView* view, const QModelIndex& index)
{
    const QRect row = view->visualRect(index);
    const QRect shown = row.intersected(view->viewport()->rect());
    return shown.isEmpty() ? row.center() : shown.center();
}

bool FileDialogDriver::enterName(const QString& text)
{
    QFileDialog* dialog = waitForShown();
    if (dialog == nullptr || !inNameBox(dialog))
        return false;
    // Clears whatever name the dialog proposed, which the typed text would otherwise join.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    type(text);
    // The completer's list, open over the box, takes Return first: Escape closes it and leaves
    // the typed text.
    if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && popup->isVisible())
        key(Qt::Key_Escape);
    // Does not wait for the dialog to close, so a name that leaves it open can be entered too;
    // answer() adds that wait.
    return key(Qt::Key_Return);
}

bool FileDialogDriver::answer(const QString& path)
{
    QFileDialog* dialog = waitForShown();
    if (dialog == nullptr)
        return false;
    // An empty path stands for cancelling.
    if (path.isEmpty()) {
        if (!click(rejectButton(dialog)))
            return false;
        return closedAfter(QStringLiteral("Cancel"));
    }
    return enterName(path) && closedAfter(QLatin1Char('"') + path + QLatin1Char('"'));
}

// Confirms the name already in the box: nothing is cleared or typed before Return.
bool FileDialogDriver::acceptAsItIs()
{
    QFileDialog* dialog = waitForShown();
    if (dialog == nullptr || !inNameBox(dialog))
        return false;
    key(Qt::Key_Return);
    return closedAfter(QStringLiteral("Return"));
}

// Accepts null, so the current focus object can be passed unchecked. A QPushButton named ok that
// reads Save becomes: QPushButton ok "Save".
QString FileDialogDriver::describe(const QObject* object)
{
    if (object == nullptr)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QLatin1Char(' ') + object->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    return text;
}
