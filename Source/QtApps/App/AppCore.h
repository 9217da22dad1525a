#pragma once

#include <optional>

#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"

class QApplication;
class QThread;

namespace communication {
class ControllerRegistry;
class ProtocolComms;
} // namespace communication

namespace models {
class ModelRegistry;
}

namespace logger {
class LoggerInstantiation;
}

// The back end of the running application: built once in main, torn down in order.
class AppCore {
public:
    AppCore() = default;
    ~AppCore();

    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    // linkLog: what the link enters its requests in, when not requestLog() itself (a test's
    // wrapper around it); not owned, and must outlive this core.
    void setUp(QApplication* application, communication::LinkRequestLog* linkLog = nullptr);

    communication::ProtocolRequestLogWrapper& requestLog() { return appRequestLog; }

private:
    // Deletes the link in its own thread, then quits and joins that thread.
    void stopCommunicationThread();

    communication::ProtocolRequestLogWrapper appRequestLog;
    communication::ProtocolComms* comms = nullptr;
    std::optional<communication::PumpValues> values;
    communication::ControllerRegistry* controllers = nullptr;
    models::ModelRegistry* models = nullptr;
    logger::LoggerInstantiation* loggerInstance = nullptr;
    QThread* commsThread = nullptr;
};
