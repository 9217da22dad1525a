#include "AppCore.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>

#include "Controller/ControllerRegistry.h"
#include "Controller/ModelRegistry.h"
#include "Core/Communication/ProtocolComms.h"
#include "Logger/LoggerInstantiation.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"

AppCore::~AppCore()
{
    // Normally done at aboutToQuit; this covers an exit that never ran the loop.
    stopCommunicationThread();
    delete models;
    delete controllers;
    delete loggerInstance;
}

void AppCore::setUp(QApplication* application, communication::LinkRequestLog* linkLog)
{
    comms = new communication::ProtocolComms(linkLog != nullptr ? linkLog : &appRequestLog);
    values.emplace(comms);
    // A child of the link: it moves into the link's thread and goes with it.
    auto* zipReader = new common::MiniZipReader(comms);
    controllers = new communication::ControllerRegistry(comms, &*values, zipReader, application);
    models = new ::models::ModelRegistry(&*values, controllers, application);
    loggerInstance = new logger::LoggerInstantiation(QCoreApplication::applicationName());

    commsThread = new QThread();
    commsThread->setObjectName(QStringLiteral("ProtocolCommsThread"));
    comms->moveToThread(commsThread);
    commsThread->start(QThread::InheritPriority);

    QObject::connect(application, &QCoreApplication::aboutToQuit, application, [this]() {
        // The link goes first, in its own thread, so nothing there runs once the
        // objects it reaches are destroyed.
        stopCommunicationThread();
        controllers->deleteLater();
        controllers = nullptr;
        models->deleteLater();
        models = nullptr;
        loggerInstance->deleteLater();
        loggerInstance->onApplicationExit();
        loggerInstance = nullptr;
    });
}

void AppCore::stopCommunicationThread()
{
    if (commsThread == nullptr) {
        return;
    }
    if (comms != nullptr) {
        communication::ProtocolComms* link = comms;
        comms = nullptr;
        if (commsThread->isRunning()) {
            // Runs after whatever the thread has queued already (the session's stop
            // request among it), and writes out what is still queued before closing.
            QMetaObject::invokeMethod(
                link, [link]() { delete link; }, Qt::BlockingQueuedConnection);
        } else {
            delete link;
        }
    }
    commsThread->quit();
    commsThread->wait();
    delete commsThread;
    commsThread = nullptr;
}
