/*
 * Starts the application, builds the back end, loads the main QML document and runs the event loop
 * until exit. Nested scopes fix the teardown order: the termination handler goes first, then the
 * engine with its QML objects, then the core, the translators and the application. The exit code
 * is kept outside these scopes so that it survives them.
 */
#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include "AppCore.h"
#include "GraphicsChoice.h"
#include "Model/Files/FileSizeSignal.h"
#include "TerminationSignals.h"
#include "Translations.h"

namespace {
const char* const kApplicationName = "Orvane Link";
const char* const kApplicationVersion = "1.18.0";
const char* const kOrganisationName = "Orvane";
const char* const kOrganisationDomain = "orvane.com";
const char* const kMainQml = "qrc:/OVUI/main.qml";
} // namespace

#include "ImportQmlPlugins.h"

int main(int argc, char* argv[])
{
    int exitCode = 0;
    // A save past a file size limit fails in words instead of ending the program.
    files::FileSizeSignal::ignore();
    {
        QApplication application(argc, argv);
        QThread::currentThread()->setObjectName(QStringLiteral("MainThread"));

        const QString name = QString::fromLatin1(kApplicationName);
        const QString version = QString::fromLatin1(kApplicationVersion);
        // These names are set before the core is built because QSettings and QStandardPaths derive
        // their default locations from them.
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
        QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganisationDomain));
        QCoreApplication::setApplicationVersion(version);
        QGuiApplication::setApplicationDisplayName(name + QStringLiteral(" (V") + version + QStringLiteral(")"));
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral("Orvane.ico")));

        // Installed before any QML is loaded, so the first texts are already translated.
        translations::Translations translators;
        translators.InstallTranslators(&application);

        AppCore core;
        core.setUp(&application);
        // Before the first window: the platform and the X server are known, the log is set up.
        graphics::applySceneGraphChoice();

        {
            // Its own scope destroys the QML objects while the core and the translators still
            // exist.
            QQmlApplicationEngine engine;
            const QUrl mainUrl(QString::fromLatin1(kMainQml));
            QObject::connect(
                &engine, &QQmlApplicationEngine::objectCreated, &application,
                [mainUrl](QObject* object, const QUrl& url) {
                    // A null object means the document failed to load. The connection is queued
                    // because load() runs before exec(), and an exit() called before the loop
                    // starts would have no effect.
                    if (object == nullptr && url == mainUrl) {
                        QCoreApplication::exit(-1);
                    }
                },
                Qt::QueuedConnection);
            engine.addImportPath(QStringLiteral(":/"));
            engine.load(mainUrl);
            translators.PutQtWordsFirst();
            // A failed load leaves no root objects, and constFirst() needs at least one. The cast
            // gives null when the root is not a QQuickWindow.
            if (!engine.rootObjects().isEmpty()) {
                graphics::logRendererAfterFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
            }

            // Created after the load, so until here SIGINT and SIGTERM keep their earlier action.
            TerminationSignals termination;
            QObject::connect(&termination, &TerminationSignals::terminationRequested, &application,
                             &TerminationSignals::closeWindows);
            exitCode = QCoreApplication::exec();
        }
    }
    return exitCode;
}
