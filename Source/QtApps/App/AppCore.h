#pragma once

#include "Core/Communication/ProtocolRequestLogWrapper.h"

class QApplication;
class QThread;

namespace communication {
class ProtocolComms;
class PumpSessionController;
} // namespace communication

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

    communication::PumpSessionController* sessionController() const { return controllers; }

private:
    // Deletes the link in its own thread, then quits and joins that thread.
    void stopCommunicationThread();

    communication::ProtocolRequestLogWrapper requestLog;
    communication::ProtocolComms* comms = nullptr;
    communication::PumpSessionController* controllers = nullptr;
    logger::LoggerInstantiation* loggerInstance = nullptr;
    QThread* commsThread = nullptr;
};
