#pragma once

#include <QTranslator>

class QCoreApplication;
class QLocale;

namespace translations {

// The four translators of the user interface and the back end, and Qt's own words (the file
// dialog's) where Qt has them in the system's language.
class Translations {
public:
    void InstallTranslators(QCoreApplication* application);
    // Loads Qt's own words (its widget file dialog's) in `locale`'s language into `translator`:
    // false where there are none.
    static bool LoadQtWords(QTranslator& translator, const QLocale& locale);

private:
    QTranslator appTranslator;
    QTranslator controllerTranslator;
    QTranslator modelTranslator;
    QTranslator firmwareUpdateTranslator;
    QTranslator qtTranslator;
};

} // namespace translations
