#include "SystemWrapper.h"

#include <QThread>
#include <QtGlobal>

namespace wrappers {

SystemWrapper::SystemWrapper()
{
    mElapsed.start();
}

std::uint64_t SystemWrapper::GetTimeMs()
{
    return static_cast<std::uint64_t>(mElapsed.elapsed());
}

void SystemWrapper::Wait(std::uint32_t milliseconds)
{
    // Serves no events: a deletion posted from another thread would be carried out inside them,
    // under the very call that waits.
    QThread::msleep(milliseconds);
}

void SystemWrapper::Log(const char* text)
{
    qInfo("%s", text != nullptr ? text : "");
}

const char* SystemWrapper::GetSystemInfo()
{
    return "";
}

} // namespace wrappers
