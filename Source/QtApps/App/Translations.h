#pragma once

#include <QTranslator>

class QCoreApplication;

namespace translations {

// The four translators of the user interface and the back end.
class Translations {
public:
    void InstallTranslators(QCoreApplication* application);

private:
    QTranslator appTranslator;
    QTranslator controllerTranslator;
    QTranslator modelTranslator;
    QTranslator firmwareUpdateTranslator;
};

} // namespace translations
