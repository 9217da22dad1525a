// Links that the screens hand to the system are recorded here instead of opening a
// browser: QML tests read them from the singleton `UrlRecorder` (import UrlRecorder 1.0).

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

namespace {

// QDesktopServices calls openUrl for the schemes in kSchemes; opened then grows by one string and
// notifies, so QML bindings follow.
class UrlRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)

public:
    using QObject::QObject;

    QStringList opened() const { return mOpened; }
    Q_INVOKABLE void clear()
    {
        mOpened.clear();
        emit openedChanged();
    }

public slots:
    void openUrl(const QUrl& url)
    {
        mOpened.append(url.toString());
        emit openedChanged();
    }

signals:
    void openedChanged();

private:
    QStringList mOpened;
};

// Set once by installRecorder; the application object is its parent and deletes it.
UrlRecorder* recorder = nullptr;

const QStringList kSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                              QStringLiteral("ftp"), QStringLiteral("mailto"), QStringLiteral("data")};

void removeRecorder()
{
    for (const QString& scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void installRecorder()
{
    recorder = new UrlRecorder(QCoreApplication::instance());
    for (const QString& scheme : kSchemes) {
        QDesktopServices::setUrlHandler(scheme, recorder, "openUrl");
    }
    // Post routines run while the application is being destroyed, before its children go, so no
    // handler is left pointing at a deleted recorder.
    qAddPostRoutine(removeRecorder);
    qmlRegisterSingletonType<UrlRecorder>("UrlRecorder", 1, 0, "UrlRecorder", [](QQmlEngine*, QJSEngine*) -> QObject* {
        // Without C++ ownership a QML engine would delete the recorder with itself, although the
        // handlers and later engines still use it.
        QQmlEngine::setObjectOwnership(recorder, QQmlEngine::CppOwnership);
        return recorder;
    });
}

} // namespace

// Runs from the application's constructor, when instance() is already set.
Q_COREAPP_STARTUP_FUNCTION(installRecorder)

#include "UrlRecorder.moc"
