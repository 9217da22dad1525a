#pragma once

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
// Whole types: moc registers the pointer types of the properties and methods (a build without
// precompiled headers stops at a declaration alone).
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A file dialog of the desktop: Qt Widgets' QFileDialog, which is the desktop's own dialog where
// the platform offers one and Qt's widget dialog otherwise, in a window of its own, modal to the
// window of the item it is declared in.
// - Every opening is a new dialog: nothing chosen, typed or selected in an earlier opening is
//   there to be accepted. Its answer (selectedFile) is only what the user accepted in it. Back
//   and Forward move between folders and leave "File name" as it was, selecting nothing.
// - It opens in a folder that exists (else the home folder), a save with its proposed name in
//   "File name" and the name's stem selected; the focus is in "File name".
// - Once it closes the focus goes back to the item that opened it, and the window that item is in
//   is active again. Once a question of Qt's dialog itself closes (a file not found), the dialog
//   has the keyboard again.
// - Return takes what Open (or Save) would take, and nothing while that button is greyed; an
//   open's Open takes the typed name of a file there, whatever its type.
// - Closed, or its owner gone, while a message or menu of Qt's dialog runs a loop of its own (File
//   not found, Delete, its context menu): those close, and the dialog is deleted once their loops
//   have returned out of its code.
// - It never asks before replacing a file: the screens ask, in the window's language, and check
//   that the file still holds what the user agreed to replace (replacedFile(), agreedFile()).
// It needs a QApplication: where there is none (a Quick test without widgets), openIn() says so
// and opens nothing.
class DesktopFileDialog : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQmlListProperty<QObject> data READ data CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(FileMode fileMode READ fileMode WRITE setFileMode NOTIFY fileModeChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QString defaultSuffix READ defaultSuffix WRITE setDefaultSuffix NOTIFY defaultSuffixChanged)
    Q_PROPERTY(QString acceptLabel READ acceptLabel WRITE setAcceptLabel NOTIFY acceptLabelChanged)
    Q_PROPERTY(QString rejectLabel READ rejectLabel WRITE setRejectLabel NOTIFY rejectLabelChanged)
    Q_PROPERTY(QUrl currentFolder READ currentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QUrl selectedFile READ selectedFile NOTIFY selectedFileChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QQuickWindow* parentWindow READ parentWindow NOTIFY parentWindowChanged)

public:
    // The numbers of Qt Quick Dialogs' FileDialog.
    enum FileMode { OpenFile = 0, SaveFile = 2 };
    Q_ENUM(FileMode)

    explicit DesktopFileDialog(QObject* parent = nullptr);
    ~DesktopFileDialog() override;

    QQmlListProperty<QObject> data();
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    FileMode fileMode() const { return m_fileMode; }
    void setFileMode(FileMode mode);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList& filters);
    QString defaultSuffix() const { return m_defaultSuffix; }
    void setDefaultSuffix(const QString& suffix);
    QString acceptLabel() const { return m_acceptLabel; }
    void setAcceptLabel(const QString& label);
    QString rejectLabel() const { return m_rejectLabel; }
    void setRejectLabel(const QString& label);
    // The folder the dialog opened in last, or shows now while it is open.
    QUrl currentFolder() const;
    // The file accepted at the last closing by Open or Save; empty after a cancel.
    QUrl selectedFile() const { return m_selectedFile; }
    bool isVisible() const { return m_dialog != nullptr; }
    QQuickWindow* parentWindow() const;

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Opens a new dialog in `folder` (a file: URL), a save with `name` proposed in "File name".
    // `opener` takes the focus back when the dialog closes. Does nothing while one is open.
    Q_INVOKABLE void openIn(const QUrl& folder, const QString& name, QQuickItem* opener = nullptr);
    // Closes the dialog as Cancel does: rejected() follows.
    Q_INVOKABLE void reject();
    // Closes the dialog and says nothing: for the dialog's owner going.
    Q_INVOKABLE void close();

    // The regular file a save to `answer` (with `suffix` added as the save adds it) would
    // replace, as a file: URL; empty when there is none (a new name, a folder, a named pipe).
    Q_INVOKABLE QUrl replacedFile(const QUrl& answer, const QString& suffix) const;
    // What the file a save to `answer` would write holds now (a files::AgreedFile), for the write
    // to go ahead only while it holds the same; empty for an answer that names no local file.
    Q_INVOKABLE QVariant agreedFile(const QUrl& answer, const QString& suffix) const;
    Q_INVOKABLE QString fileName(const QUrl& file) const;
    Q_INVOKABLE QUrl folderOf(const QUrl& file) const;

signals:
    void titleChanged();
    void fileModeChanged();
    void nameFiltersChanged();
    void defaultSuffixChanged();
    void acceptLabelChanged();
    void rejectLabelChanged();
    void currentFolderChanged();
    void selectedFileChanged();
    void visibleChanged();
    void parentWindowChanged();
    // The user accepted a file (selectedFile), or cancelled.
    void accepted();
    void rejected();

private:
    // The dialog closed with `result`: the answer is taken, the dialog goes and the focus returns.
    void finish(int result);
    // The dialog goes, and nothing is said.
    void takeDown();
    // Follows the window of the item this is declared in.
    void followParentItem();
    // The parts of Qt's widget dialog named as their labels read.
    void nameParts();
    // A save's proposed name with its stem selected, once the dialog shows.
    void selectStem();

    QList<QObject*> m_data;
    QString m_title;
    FileMode m_fileMode = OpenFile;
    QStringList m_nameFilters;
    QString m_defaultSuffix;
    QString m_acceptLabel;
    QString m_rejectLabel;
    QString m_folder;
    QUrl m_selectedFile;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QQuickItem> m_opener;
    QPointer<QFileDialog> m_dialog;
    // The event loop level it opened at: a deeper one is a loop of its own messages or menus.
    int m_openedAtLevel = 0;
    // What "File name" said as Back or Forward was pressed.
    QString m_nameBeforeMove;
};
