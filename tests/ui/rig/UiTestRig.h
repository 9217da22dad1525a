#pragma once

#include <QObject>
#include <QQmlError>
#include <QStringList>

class QQmlEngine;

// The set-up of every QML test binary: the application's QML modules and style as the
// application has them, the controller stand-ins under their real URIs, a locale pinned from
// ORVANE_TEST_LOCALE, and a `TestRig` context object for the tests. Binding loops and script
// errors anywhere in a run make the binary fail.
class UiTestRig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString outputDir READ outputDir CONSTANT)
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
    Q_PROPERTY(QString platform READ platform CONSTANT)
    Q_PROPERTY(QStringList qmlWarnings READ qmlWarnings NOTIFY qmlWarningsChanged)

public:
    QString outputDir() const;
    QString localeName() const;
    QString platform() const;
    QStringList qmlWarnings() const { return mWarnings; }

    // Non-zero when a run produced binding loops or script errors.
    int failures() const;

    // Saves a grabbed image (the object grabImage returns) as <outputDir>/<name>.png.
    Q_INVOKABLE bool saveImage(const QVariant& image, const QString& name) const;
    // Forgets the warnings seen so far; for tests that provoke one on purpose.
    Q_INVOKABLE void clearQmlWarnings();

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
};
