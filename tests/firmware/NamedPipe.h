#pragma once

// A named pipe for tests of code that must not wait on one. A reader that waits in opening it
// is let go after a grace period (the writing end is opened and closed), so such code fails its
// test instead of hanging it, and released() tells that it waited.
//
// Code that opens the pipe without waiting (O_NONBLOCK, then looks at what it opened) has it open
// for a moment too, and a writer opening then would find it there: on Linux the releaser opens
// only once a thread of this process sleeps in the kernel's wait for a fifo's other end. Where
// that cannot be read, it opens after a longer grace, when no such moment is likely to be under
// way.

#include <QDir>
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
    // A reader waited on the pipe past the grace period. Set once the releaser's open has
    // returned: the reader it let go may look before that.
    bool released() const { return mReleased; }

private:
    // Whether a thread of this process waits in opening a fifo: yes, no, or unknown (-1).
    static int readerWaits()
    {
        const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (threads.isEmpty())
            return -1;
        bool known = false;
        for (const QString& thread : threads) {
            QFile wchan(QStringLiteral("/proc/self/task/%1/wchan").arg(thread));
            if (!wchan.open(QIODevice::ReadOnly))
                continue;
            const QByteArray where = wchan.readAll().trimmed();
            if (where == "wait_for_partner")
                return 1;
            // "0" where the kernel does not say where a thread sleeps.
            if (!where.isEmpty() && where != "0")
                known = true;
        }
        return known ? 0 : -1;
    }

    void run(int graceMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!mDone) {
            if (waited.elapsed() >= graceMs) {
                const int waits = readerWaits();
                if (waits == 1 || (waits < 0 && waited.elapsed() >= 4 * graceMs)) {
                    // Opens only while a reader waits (ENXIO otherwise).
                    const int descriptor = ::open(mName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (descriptor >= 0) {
                        mReleased = true;
                        ::close(descriptor);
                    }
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
