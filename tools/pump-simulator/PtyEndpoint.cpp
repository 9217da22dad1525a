/*
 * Creates a pseudo-terminal pair and moves bytes between its master end and Qt signals. open()
 * builds the pair, makes it raw, publishes an optional link and sets up two socket notifiers; a
 * failing step runs close(), which undoes the steps before it. Incoming bytes leave through
 * bytesReceived; outgoing ones go straight to the master or wait in mPending until it is writable
 * again. Descriptors, notifiers and timers are used in the object's own thread, so open(),
 * write(), setHangUpAfter() and hangUp() first move there through callIn.
 */
#include "PtyEndpoint.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "CallIn.h"

namespace sim {

namespace {

// Reads errno, so it has to run before any other call that may overwrite it.
QString ErrnoText(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Resetting to -1 makes a second call a no-op and, for mMaster, turns isOpen() false.
void CloseFd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Adds to the flags already set instead of replacing them, hence the two reads first.
bool SetFlags(int fd, int statusFlags)
{
    const int status = ::fcntl(fd, F_GETFL);
    const int descriptor = ::fcntl(fd, F_GETFD);
    return status >= 0 && descriptor >= 0 && ::fcntl(fd, F_SETFL, status | statusFlags) == 0
        && ::fcntl(fd, F_SETFD, descriptor | FD_CLOEXEC) == 0;
}

} // namespace

PtyEndpoint::PtyEndpoint(QObject* parent)
    : QObject(parent)
    , mReadRetry(this)
    , mHangUpTimer(this)
{
    // A master without a peer reports EIO at once and for ever; look again later.
    mReadRetry.setSingleShot(true);
    mReadRetry.setInterval(100);
    connect(&mReadRetry, &QTimer::timeout, this, [this] {
        if (mReadNotifier != nullptr) {
            mReadNotifier->setEnabled(true);
        }
    });
    mHangUpTimer.setSingleShot(true);
    connect(&mHangUpTimer, &QTimer::timeout, this, &PtyEndpoint::hangUp);
}

PtyEndpoint::~PtyEndpoint()
{
    close();
}

bool PtyEndpoint::open(const QString& linkPath, QString* error)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return open(linkPath, error); });
    auto fail = [&](const QString& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        close();
        return false;
    };
    if (isOpen()) {
        return fail(QStringLiteral("already open"));
    }
    mSlavePath.clear();

    mMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (mMaster < 0) {
        return fail(ErrnoText("posix_openpt"));
    }
    // onReadable() and writeSome() loop until EAGAIN and would hang on a blocking master.
    if (!SetFlags(mMaster, O_NONBLOCK)) {
        return fail(ErrnoText("fcntl"));
    }
    // The slave cannot be opened before it is unlocked.
    if (::grantpt(mMaster) != 0 || ::unlockpt(mMaster) != 0) {
        return fail(ErrnoText("grantpt/unlockpt"));
    }
    char name[128] = {};
    if (::ptsname_r(mMaster, name, sizeof name) != 0) {
        return fail(ErrnoText("ptsname"));
    }
    // Kept after the slave is opened because removeLink() compares the link's target with it.
    mSlavePath = QString::fromLocal8Bit(name);

    // Raw before the first byte, or early bytes are echoed back.
    mSlave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (mSlave < 0) {
        return fail(ErrnoText("open slave"));
    }
    termios tty{};
    if (::tcgetattr(mSlave, &tty) != 0) {
        return fail(ErrnoText("tcgetattr"));
    }
    ::cfmakeraw(&tty);
    ::cfsetispeed(&tty, B115200);
    ::cfsetospeed(&tty, B115200);
    tty.c_cflag |= CLOCAL | CREAD;
    if (::tcsetattr(mSlave, TCSANOW, &tty) != 0) {
        return fail(ErrnoText("tcsetattr"));
    }

    if (!linkPath.isEmpty()) {
        // exists() follows links, so a dangling link counts as absent here and is replaced just
        // like a live one.
        const QFileInfo existing(linkPath);
        if (existing.exists() && !existing.isSymLink()) {
            return fail(QStringLiteral("%1 exists and is not a symbolic link").arg(linkPath));
        }
        // Made beside and renamed over, so the name never points nowhere.
        const QByteArray target = QFile::encodeName(linkPath);
        // For /tmp/pump and process 4242 this is /tmp/pump.tmp.4242. It lies in the same
        // directory, which lets rename() replace the old link in one step; a leftover of that name
        // would make symlink() fail.
        const QByteArray temporary = target + ".tmp." + QByteArray::number(qint64(::getpid()));
        ::unlink(temporary.constData());
        if (::symlink(name, temporary.constData()) != 0) {
            return fail(ErrnoText("symlink"));
        }
        if (::rename(temporary.constData(), target.constData()) != 0) {
            // Taken before unlink(), which may change errno.
            const QString reason = ErrnoText("rename");
            ::unlink(temporary.constData());
            return fail(reason);
        }
        // Set only once the link is in place, so that close() after an earlier failure leaves the
        // name alone.
        mLinkPath = linkPath;
    }

    mReadNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Read, this);
    connect(mReadNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::onReadable);
    mWriteNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Write, this);
    // A master with room is writable all the time and would fire without end; write() enables this
    // only while something is pending.
    mWriteNotifier->setEnabled(false);
    connect(mWriteNotifier, &QSocketNotifier::activated, this, &PtyEndpoint::onWritable);

    if (mHangUpAfterMs > 0) {
        mHangUpTimer.start(mHangUpAfterMs);
    }
    return true;
}

void PtyEndpoint::setHangUpAfter(int milliseconds)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setHangUpAfter(milliseconds); });
    mHangUpAfterMs = milliseconds;
    if (milliseconds <= 0) {
        mHangUpTimer.stop();
    } else if (isOpen()) {
        mHangUpTimer.start(milliseconds);
    }
}

void PtyEndpoint::write(const QByteArray& bytes)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { write(bytes); });
    if (!isOpen() || bytes.isEmpty()) {
        return;
    }
    // Older bytes go first, so new ones must queue behind them. A block that does not fit is
    // dropped whole: with 65000 bytes waiting, 500 more are kept, but 1000 would pass 65536 and
    // are lost.
    if (!mPending.isEmpty()) {
        if (mPending.size() + bytes.size() <= kMaxPendingBytes) {
            mPending.append(bytes);
        }
        return;
    }
    QByteArray rest = bytes;
    if (!writeSome(rest) || rest.isEmpty()) {
        return;
    }
    mPending = rest;
    mWriteNotifier->setEnabled(true);
}

// Removes from bytes what was sent. True with bytes left over means the pty is full and the rest
// should wait; true with none left means all went out; after false bytes is empty as well.
bool PtyEndpoint::writeSome(QByteArray& bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(mMaster, bytes.constData(), std::size_t(bytes.size()));
        if (written > 0) {
            bytes.remove(0, int(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return true;
        }
        bytes.clear(); // nobody to send to: the bytes are lost, as on a real line
        return false;
    }
    return true;
}

void PtyEndpoint::onWritable()
{
    if (!writeSome(mPending) || mPending.isEmpty()) {
        mPending.clear();
        mWriteNotifier->setEnabled(false);
    }
}

void PtyEndpoint::onReadable()
{
    QByteArray received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(mMaster, buffer, sizeof buffer);
        if (count > 0) {
            received.append(buffer, int(count));
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // EIO: no peer right now. Not fatal, but would fire without pause.
            mReadNotifier->setEnabled(false);
            mReadRetry.start();
        }
        break;
    }
    // Emitted last, since a slot may hang up and close the descriptor the loop reads from.
    if (!received.isEmpty()) {
        emit bytesReceived(received);
    }
}

void PtyEndpoint::hangUp()
{
    if (!inThreadOf(this))
        return callIn(this, [&] { hangUp(); });
    if (!isOpen()) {
        return;
    }
    close();
    // After close(), so a slot already sees isOpen() false and can open the endpoint again.
    emit hungUp();
}

// Also cleans up after a half-finished open(), so each step copes with what was never created. The
// link goes before the descriptors: while the slave is held, the system cannot give its path to
// another terminal, and the comparison in removeLink() stays meaningful.
void PtyEndpoint::close()
{
    mHangUpTimer.stop();
    mReadRetry.stop();
    // Possibly called from inside a notifier's own signal.
    for (QSocketNotifier** notifier : {&mReadNotifier, &mWriteNotifier}) {
        if (*notifier != nullptr) {
            (*notifier)->setEnabled(false);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
    mPending.clear();
    removeLink();
    CloseFd(mSlave);
    CloseFd(mMaster);
}

void PtyEndpoint::removeLink()
{
    if (mLinkPath.isEmpty()) {
        return;
    }
    // Only our own link: a newer simulator may have taken the name over.
    const QByteArray target = QFile::encodeName(mLinkPath);
    char pointsTo[256] = {};
    // readlink() does not terminate the string; the returned length marks its end.
    const ssize_t length = ::readlink(target.constData(), pointsTo, sizeof pointsTo - 1);
    if (length > 0 && QString::fromLocal8Bit(pointsTo, int(length)) == mSlavePath) {
        ::unlink(target.constData());
    }
    mLinkPath.clear();
}

} // namespace sim
