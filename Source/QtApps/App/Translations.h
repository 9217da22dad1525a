#pragma once

#include <QTranslator>

class QCoreApplication;

namespace translations {

// The four translators of the user interface and the back end, and Qt's own words (the file
// dialog's) where Qt has them in the system's language.
class Translations {
public:
    void InstallTranslators(QCoreApplication* application);

private:
    QTranslator appTranslator;
    QTranslator controllerTranslator;
    QTranslator modelTranslator;
    QTranslator firmwareUpdateTranslator;
    QTranslator qtTranslator;
};

} // namespace translations
