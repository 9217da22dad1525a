#include <QtQuickTest>

#include <QCoreApplication>
#include <QQmlEngine>

#include <memory>

#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpValues/PumpValues.h"

// Builds the registries as the application does, before any QML engine exists,
// with no pump and no port open.
struct Core {
    Core()
        : comms(&requestLog)
        , values(&comms)
        , zipReader(new common::MiniZipReader(&comms))
        , controllers(&comms, &values, zipReader, QCoreApplication::instance())
        , models(&values, &controllers, QCoreApplication::instance())
    {
    }

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms comms;
    communication::PumpValues values;
    common::MiniZipReader* zipReader; // a child of the link
    communication::ControllerRegistry controllers;
    models::ModelRegistry models;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { mCore = std::make_unique<Core>(); }
    void cleanupTestCase() { mCore.reset(); }

private:
    std::unique_ptr<Core> mCore;
};

QUICK_TEST_MAIN_WITH_SETUP(registries, Setup)

#include "tst_registries_qml.moc"
