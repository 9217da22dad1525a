#pragma once

// A named pipe for tests of code that must not wait on one. A reader that waits in opening it
// is let go after a grace period (the writing end is opened and closed), so such code fails its
// test instead of hanging it, and released() tells that it waited.

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace firmwaretest {

class NamedPipe {
public:
    explicit NamedPipe(const QString& path, int graceMs = 3000)
        : mPath(path)
        , mName(QFile::encodeName(path))
    {
        mOk = ::mkfifo(mName.constData(), 0600) == 0;
        if (mOk)
            mReleaser = std::thread([this, graceMs] { run(graceMs); });
    }

    ~NamedPipe()
    {
        mDone = true;
        if (mReleaser.joinable())
            mReleaser.join();
        if (mOk)
            ::unlink(mName.constData());
    }

    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool ok() const { return mOk; }
    const QString& path() const { return mPath; }
    // A reader waited on the pipe past the grace period.
    bool released() const { return mReleased; }

private:
    void run(int graceMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!mDone) {
            if (waited.elapsed() >= graceMs) {
                // Opens only while a reader waits (ENXIO otherwise).
                const int descriptor = ::open(mName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (descriptor >= 0) {
                    mReleased = true;
                    ::close(descriptor);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QString mPath;
    QByteArray mName;
    bool mOk = false;
    std::atomic<bool> mDone{false};
    std::atomic<bool> mReleased{false};
    std::thread mReleaser;
};

} // namespace firmwaretest
