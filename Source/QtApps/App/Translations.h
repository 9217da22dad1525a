#pragma once

#include <QTranslator>

class QCoreApplication;
class QLocale;

namespace translations {

// The four translators of the user interface and the back end, and Qt's own words (the file
// dialog's) where Qt has them in the system's language.
class Translations {
public:
    // Installs them for `locale`, the system's language by default.
    void InstallTranslators(QCoreApplication* application);
    void InstallTranslators(QCoreApplication* application, const QLocale& locale);
    // Loads Qt's own words (its widget file dialog's) in `locale`'s language into `translator`:
    // false where there are none.
    static bool LoadQtWords(QTranslator& translator, const QLocale& locale);
    // The QML engine installs Qt's catalogue of the language (qt_<lang>.qm, for Swedish an older
    // Qt's, with other words) as it loads its first document, over Qt's words installed here:
    // called once that load is done, Qt's words come first again.
    void PutQtWordsFirst();

private:
    QTranslator appTranslator;
    QTranslator controllerTranslator;
    QTranslator modelTranslator;
    QTranslator firmwareUpdateTranslator;
    QTranslator qtTranslator;
};

} // namespace translations
