/*
 * Prepares the engines of a Qt Quick Test run and collects the warnings they emit. Qt Quick Test
 * calls three slots by name: applicationAvailable before any engine exists, qmlEngineAvailable for
 * each engine, and cleanupTestCase at the end. Warnings reach onWarnings, which puts them in
 * mWarnings and copies the fatal ones to mFatal; cleanupTestCase prints that second list and
 * failures() gives its size. The file dialog methods keep no state here and work through
 * FileDialogDriver.
 */
#include "UiTestRig.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQml/qqml.h>

#include <cstdio>

#include "Controller/QmlSingleton.h"
#include "FileDialogDriver.h"
#include "Model/PumpValues/Logger/PumpLog.h"

QString UiTestRig::outputDir() const
{
    QString dir = qEnvironmentVariable("ORVANE_UI_OUTPUT_DIR");
    if (dir.isEmpty()) {
        dir = QDir::temp().filePath(QStringLiteral("orvane-ui"));
    }
    QDir().mkpath(dir);
    return dir;
}

QString UiTestRig::localeName() const
{
    // A default-constructed QLocale is the one last given to QLocale::setDefault, so this reports
    // the locale applicationAvailable pinned.
    return QLocale().name();
}

QString UiTestRig::platform() const
{
    return QGuiApplication::platformName();
}

int UiTestRig::failures() const
{
    // Counts messages, not causes: the same binding loop reported twice counts as two.
    return mFatal.size();
}

bool UiTestRig::saveImage(const QVariant& image, const QString& name) const
{
    // grabImage hands out an object with a save(path) method.
    QObject* object = image.value<QObject*>();
    if (object == nullptr) {
        return false;
    }
    bool saved = false;
    const QString path = QDir(outputDir()).filePath(name + QStringLiteral(".png"));
    QMetaObject::invokeMethod(object, "save", Q_ARG(QString, path));
    saved = QFile::exists(path);
    return saved;
}

void UiTestRig::clearQmlWarnings()
{
    mWarnings.clear();
    // Emptying this list too keeps an error provoked on purpose out of failures().
    mFatal.clear();
    emit qmlWarningsChanged();
}

bool UiTestRig::answerFileDialog(const QString& path) const
{
    return FileDialogDriver::answer(path);
}

bool UiTestRig::acceptFileDialog() const
{
    return FileDialogDriver::acceptAsItIs();
}

bool UiTestRig::fileDialogShown() const
{
    return FileDialogDriver::shown() != nullptr;
}

QVariantMap UiTestRig::fileDialogState() const
{
    QFileDialog* dialog = FileDialogDriver::shown();
    if (dialog == nullptr)
        return {};
    QAbstractButton* accept = FileDialogDriver::acceptButton(dialog);
    QAbstractButton* reject = FileDialogDriver::rejectButton(dialog);
    QLineEdit* name = FileDialogDriver::nameBox(dialog);
    // A button or name box that is not found gives an empty string, so the map has the same keys
    // for any shown dialog.
    return {
        {QStringLiteral("title"), dialog->windowTitle()},
        {QStringLiteral("save"), dialog->acceptMode() == QFileDialog::AcceptSave},
        {QStringLiteral("nameFilters"), dialog->nameFilters()},
        {QStringLiteral("accept"), accept != nullptr ? accept->text() : QString()},
        {QStringLiteral("reject"), reject != nullptr ? reject->text() : QString()},
        {QStringLiteral("folder"), FileDialogDriver::folder(dialog)},
        {QStringLiteral("name"), name != nullptr ? name->text() : QString()},
    };
}

void UiTestRig::applicationAvailable()
{
    const QString locale = qEnvironmentVariable("ORVANE_TEST_LOCALE");
    if (!locale.isEmpty()) {
        QLocale::setDefault(QLocale(locale));
    }
}

void UiTestRig::qmlEngineAvailable(QQmlEngine* engine)
{
    engine->addImportPath(QStringLiteral(":/"));
    // The root context belongs to one engine, so the property is set again for each new one.
    engine->rootContext()->setContextProperty(QStringLiteral("TestRig"), this);
    connect(engine, &QQmlEngine::warnings, this, &UiTestRig::onWarnings);

    // Every stand-in document is the singleton "cpp.<Name>" 1.0 named <Name>. The engine is
    // new for each test file; a type registered once stays for the process.
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The stand-ins' signals carry the real outcome type's values.
        communication::publishQmlEnum<communication::SetOutcome>();
        communication::publishQmlEnum<communication::LogReadOutcome>();
        QDirIterator it(QStringLiteral(":/standins"), {QStringLiteral("*.qml")});
        while (it.hasNext()) {
            it.next();
            // ":/standins/PumpDetailsController.qml" gives the name "PumpDetailsController", the
            // URI "cpp.PumpDetailsController" and the address
            // "qrc:/standins/PumpDetailsController.qml".
            const QByteArray name = it.fileInfo().completeBaseName().toLatin1();
            // Static, so the characters handed over by constData() outlive the loop. Each pass
            // appends the URI and then the name, which is why the URI is second from the end.
            static QList<QByteArray> keep;
            keep << QByteArrayLiteral("cpp.") + name << name;
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc") + it.filePath()),
                keep.at(keep.size() - 2).constData(), 1, 0, keep.last().constData());
        }
    }
}

void UiTestRig::cleanupTestCase()
{
    if (!mFatal.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d binding loop or script error(s) during the run:\n",
            static_cast<int>(mFatal.size()));
        for (const QString& text : qAsConst(mFatal)) {
            std::fprintf(stderr, "  %s\n", qPrintable(text));
        }
    }
}

void UiTestRig::onWarnings(const QList<QQmlError>& warnings)
{
    // Searched for anywhere in the message; a warning with none of these phrases stays in
    // mWarnings and does not fail the run.
    static const QRegularExpression fatal(QStringLiteral(
        "Binding loop|TypeError|ReferenceError|SyntaxError|RangeError|Unable to assign|"
        "Cannot assign|is not a function|Cannot read property|non-existent property"));
    for (const QQmlError& warning : warnings) {
        const QString text = warning.toString();
        mWarnings << text;
        if (fatal.match(text).hasMatch()) {
            mFatal << text;
        }
    }
    // One signal for the whole batch, after both lists are up to date.
    emit qmlWarningsChanged();
}
