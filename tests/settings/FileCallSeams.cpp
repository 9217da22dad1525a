/*
 * Replaces fsync() and open64() in the program it is linked into, so that a test can make syncs
 * fail or run code right after a certain file is opened. failSync() and afterOpen() set the shared
 * state that the replacements read. Real work goes straight to the kernel, as calling the same
 * function by name would end up here again.
 */
#include "FileCallSeams.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> gSyncError{0};
std::atomic<bool> gOpenArmed{false};
std::mutex gOpenLock;
QByteArray gOpenPath;
std::function<void()> gAfterOpen;

} // namespace

namespace seams {

void failSync(int error)
{
    gSyncError = error;
}

void afterOpen(const QByteArray& path, std::function<void()> after)
{
    const std::lock_guard<std::mutex> lock(gOpenLock);
    gOpenPath = path;
    gAfterOpen = std::move(after);
    gOpenArmed = bool(gAfterOpen);
}

} // namespace seams

extern "C" int fsync(int descriptor)
{
    if (const int error = gSyncError.load(); error != 0) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fsync, descriptor));
}

extern "C" int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, unsigned int));
        va_end(arguments);
    }
    const int descriptor = int(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
    if (descriptor >= 0 && gOpenArmed.load()) {
        std::function<void()> after;
        {
            const std::lock_guard<std::mutex> lock(gOpenLock);
            if (gAfterOpen && gOpenPath == path) {
                // Taken out under the lock but run after it is released, so it runs once and may
                // open files itself.
                after = std::move(gAfterOpen);
                gAfterOpen = nullptr;
                gOpenArmed = false;
            }
        }
        if (after)
            after();
    }
    return descriptor;
}
