/*
 * Loads the program's catalogues and Qt's own for one locale and installs them on the application.
 * Qt searches the most recently installed translator first, so the order of installation decides
 * which wording wins. The application keeps pointers to the translators, so this object must live
 * as long as they are in use.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "Logger/Logger.h"

namespace translations {

void Translations::InstallTranslators(QCoreApplication* application)
{
    InstallTranslators(application, QLocale::system());
}

void Translations::InstallTranslators(QCoreApplication* application, const QLocale& locale)
{
    Q_UNUSED(application);
    const QString directory = QStringLiteral(":/i18n/translations");
    struct Entry {
        QTranslator* translator;
        const char* baseName;
        const char* failure;
    };
    const Entry entries[] = {
        {&appTranslator, "appOVUI", "QML translator failed to load."},
        {&controllerTranslator, "Controller", "Controller translator failed to load."},
        {&modelTranslator, "Model", "Model translator failed to load."},
        {&firmwareUpdateTranslator, "Model.FirmwareUpdate", "Model firmware update translator failed to load."},
    };
    // For a de_DE locale the first entry tries names such as appOVUI_de_DE.qm and then
    // appOVUI_de.qm. A failed load is logged and the loop goes on; the empty translator is still
    // installed, but finds no words and lookup passes to the others.
    for (const Entry& entry : entries) {
        // The default ".qm" suffix: an explicitly empty one never finds the files.
        if (!entry.translator->load(locale, QString::fromLatin1(entry.baseName), QStringLiteral("_"),
                                    directory)) {
            logDebug(QString::fromLatin1(entry.failure));
        }
        QCoreApplication::installTranslator(entry.translator);
    }
    if (LoadQtWords(qtTranslator, locale))
        QCoreApplication::installTranslator(&qtTranslator);
}

void Translations::PutQtWordsFirst()
{
    // Empty means LoadQtWords() found nothing, so there is nothing to move.
    if (qtTranslator.isEmpty())
        return;
    // Taking it out and installing it again puts it at the front of the search order without
    // listing it twice.
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&qtTranslator);
}

bool Translations::LoadQtWords(QTranslator& translator, const QLocale& locale)
{
    // Qt's own words as Qt ships them; our own for the languages it leaves out.
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           || translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/i18n/translations"));
}

} // namespace translations
