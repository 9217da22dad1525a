#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(RERarPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The software renderer grabs the same pixels on every machine, with or without a GPU.
    void applicationAvailable() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral(":/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qmltypes_qml, Setup)

#include "tst_qmltypes_qml.moc"
