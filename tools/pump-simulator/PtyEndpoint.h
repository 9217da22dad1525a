#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

namespace sim {

// The device end of a pseudo-terminal. The application opens the other end
// (slavePath(), or the link) as if it were the pump's serial port.
//
// The slave is opened once, put in raw mode before anything is sent and kept
// open for the endpoint's life, so the master stays usable while the
// application closes and reopens the port.
class PtyEndpoint : public QObject {
    Q_OBJECT

public:
    // Bytes kept for a peer that does not read; beyond that writes are lost,
    // as on a line nobody listens to.
    static constexpr int kMaxPendingBytes = 64 * 1024;

    explicit PtyEndpoint(QObject* parent = nullptr);
    ~PtyEndpoint() override;

    // Creates the pseudo-terminal. With a link path, that path becomes a
    // symbolic link to the slave (an old link there is replaced; anything
    // else there is an error). False with a reason when it fails.
    bool open(const QString& linkPath = {}, QString* error = nullptr);
    bool isOpen() const { return mMaster >= 0; }

    QString slavePath() const { return mSlavePath; }
    QString linkPath() const { return mLinkPath; }
    // What the application should open: the link when there is one.
    QString portName() const { return mLinkPath.isEmpty() ? mSlavePath : mLinkPath; }

    // 0 disables; counted from open(), or from now when already open.
    void setHangUpAfter(int milliseconds);

public slots:
    void write(const QByteArray& bytes);
    // Closes both ends and removes the link: the application's port sees
    // read errors, as when a cable is pulled.
    void hangUp();

signals:
    void bytesReceived(const QByteArray& bytes);
    void hungUp();

private:
    void close();
    void onReadable();
    void onWritable();
    // Writes what it can; false on a failure other than a full pty.
    bool writeSome(QByteArray& bytes);
    void removeLink();

    int mMaster = -1;
    int mSlave = -1;
    QString mSlavePath;
    QString mLinkPath;
    QSocketNotifier* mReadNotifier = nullptr;
    QSocketNotifier* mWriteNotifier = nullptr;
    QByteArray mPending;
    QTimer mReadRetry;
    QTimer mHangUpTimer;
    int mHangUpAfterMs = 0;
};

} // namespace sim
