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

    void setUp(QApplication* application);

    // The link's request log: which request went out under which id, and which were resends.
    const communication::ProtocolRequestLogWrapper& linkRequestLog() const { return requestLog; }

private:
    // Deletes the link in its own thread, then quits and joins that thread.
    void stopCommunicationThread();

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms* comms = nullptr;
    std::optional<communication::PumpValues> values;
    communication::ControllerRegistry* controllers = nullptr;
    models::ModelRegistry* models = nullptr;
    logger::LoggerInstantiation* loggerInstance = nullptr;
    QThread* commsThread = nullptr;
};
