#pragma once

#include <QObject>
#include <QQmlError>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

class QQmlEngine;

// The set-up of every QML test binary: the application's QML modules and style as the
// application has them, the controller stand-ins under their real URIs, a locale pinned from
// ORVANE_TEST_LOCALE, and a `TestRig` context object for the tests. Binding loops and script
// errors anywhere in a run make the binary fail. The screens' file dialogs are Qt Widgets' own,
// windows of their own that a TestCase cannot reach: the rig answers them as the user does.
class UiTestRig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString outputDir READ outputDir CONSTANT)
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
    Q_PROPERTY(QString platform READ platform CONSTANT)
    Q_PROPERTY(QStringList qmlWarnings READ qmlWarnings NOTIFY qmlWarningsChanged)
    Q_PROPERTY(QString scratchFolder READ scratchFolder CONSTANT)

public:
    QString outputDir() const;
    QString localeName() const;
    QString platform() const;
    QStringList qmlWarnings() const { return mWarnings; }
    // A folder of the run's own (a local path), empty unless a test writes there; gone at the end.
    QString scratchFolder() const { return mScratch.path(); }

    // Non-zero when a run produced binding loops or script errors.
    int failures() const;

    // Saves a grabbed image (the object grabImage returns) as <outputDir>/<name>.png.
    Q_INVOKABLE bool saveImage(const QVariant& image, const QString& name) const;
    // Forgets the warnings seen so far; for tests that provoke one on purpose.
    Q_INVOKABLE void clearQmlWarnings();

    // Answers the file dialog shown now as the user does: `path` typed into "File name" over what
    // it holds, then Return; an empty `path` presses Cancel. True once the dialog has closed.
    Q_INVOKABLE bool answerFileDialog(const QString& path) const;
    // Return in the shown file dialog's "File name" with what it holds. True once it has closed.
    Q_INVOKABLE bool acceptFileDialog() const;
    // Whether a file dialog is shown now.
    Q_INVOKABLE bool fileDialogShown() const;
    // What the file dialog shown now shows: its title, whether it saves ("save"), its filters
    // ("nameFilters"), its buttons' words ("accept", "reject"), its folder (a local path) and what
    // "File name" holds ("name"). Empty while none is shown.
    Q_INVOKABLE QVariantMap fileDialogState() const;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

signals:
    void qmlWarningsChanged();

private:
    void onWarnings(const QList<QQmlError>& warnings);

    QStringList mWarnings;
    QStringList mFatal;
    QTemporaryDir mScratch;
};
