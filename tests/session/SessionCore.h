#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <memory>

#include "Controller/ControllerRegistry.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpSessionController.h"
#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "CountingRequestLog.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpSession.h"
#include "Model/PumpValues/PumpValues.h"
#include "TestTime.h"

// The application core in this thread: link, session, values, controllers and the log model,
// scanning only `port` (nothing while it is empty).
struct SessionCore {
    SessionCore()
        : countingLog(requestLog)
        , link(new communication::ProtocolComms(&countingLog))
        , values(link)
        , registry(std::make_unique<communication::ControllerRegistry>(link, &values, new common::MiniZipReader(link),
                                                                       QCoreApplication::instance()))
        , logModel(&values)
    {
        session()->setPortLister([this] { return port.isEmpty() ? QStringList{} : QStringList{port}; });
    }
    ~SessionCore()
    {
        // As the application ends: the link (with the session) first, then the controllers.
        delete link;
        registry.reset();
    }
    SessionCore(const SessionCore&) = delete;
    SessionCore& operator=(const SessionCore&) = delete;

    template <typename T>
    T* controller()
    {
        return registry->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    }
    communication::PumpSessionController* sessionController() { return registry->sessionController(); }
    communication::PumpSession* session() { return sessionController()->session(); }
    bool connected() { return sessionController()->pumpConnected(); }
    // Scans `portName` alone and waits for the session with the pump on it.
    bool connectTo(const QString& portName, int timeoutMs = 5000)
    {
        port = portName;
        session()->startScanning();
        return QTest::qWaitFor([this] { return connected(); }, testtime::limit(timeoutMs));
    }
    // Both records every connection asks for by itself (the device's and the pump's details)
    // have come in: what a connection brings is complete.
    bool detailsKnown()
    {
        const QVariantMap known = controller<communication::PumpDetailsController>()->known();
        return known.contains(QStringLiteral("appVersion")) && known.contains(QStringLiteral("pumpType"));
    }

    communication::ProtocolRequestLogWrapper requestLog;
    // What the link is given: a pump counts the link's requests by it (simlink::CountRequests).
    simlink::CountingRequestLog countingLog;
    communication::ProtocolComms* link;
    communication::PumpValues values;
    std::unique_ptr<communication::ControllerRegistry> registry;
    models::log::PumpLogModel logModel;
    QString port;
};
