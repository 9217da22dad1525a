#include "SystemWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QtGlobal>

#include <algorithm>

namespace wrappers {

namespace {

constexpr qint64 kMaxEventPassMs = 100;

} // namespace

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
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + milliseconds;
    for (qint64 now = QDateTime::currentMSecsSinceEpoch(); now < end; now = QDateTime::currentMSecsSinceEpoch()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(std::min(end - now, kMaxEventPassMs)));
        // processEvents returns at once when nothing is pending; do not spin on it.
        QThread::msleep(1);
    }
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
