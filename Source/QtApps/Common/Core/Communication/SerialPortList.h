#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QFileSystemWatcher;

namespace communication {

// The names of the ports to probe, in probing order; each is accepted by QSerialPort::setPortName.
using SerialPortList = std::function<QStringList()>;

// Environment variable with further ports to probe, separated like PATH (':', ';' on Windows).
inline constexpr char kExtraPortsVariable[] = "ORVANE_LINK_EXTRA_PORTS";

// A port the system lists: its name and its full path.
struct ListedPort {
    QString name;
    QString location;
};

// The system's serial ports, read afresh (through udev on Linux: thousands of file opens).
QList<ListedPort> systemSerialPorts();

// The listed ports, then the extra ports from the environment (pseudo-terminals and
// links to them, which the system never lists), as given and without repeats.
QStringList serialPortNames(const QList<ListedPort>& listed);

// serialPortNames over a fresh systemSerialPorts().
QStringList defaultSerialPortNames();

// serialPortNames, with the system's list read again only when the device directory
// changes, and for a short while after, since a new device's node may appear before
// the system lists it. Where the directory cannot be watched, the list is read again
// every slowRelistMs. The extra ports are read on every call.
// Lives in the thread that calls portNames().
class SerialPortWatch : public QObject {
    Q_OBJECT
public:
    using SystemLister = std::function<QList<ListedPort>()>;

    static constexpr int kSettleMs = 2000;
    static constexpr int kSlowRelistMs = 5000;

    explicit SerialPortWatch(QObject* parent = nullptr, QString deviceDirectory = defaultDeviceDirectory(),
                             SystemLister lister = &systemSerialPorts, int slowRelistMs = kSlowRelistMs);
    ~SerialPortWatch() override;

    QStringList portNames();
    // The next portNames() reads the system's list again.
    void invalidate();
    // Whether the device directory is watched; known after the first portNames().
    bool watching() const;

    static QString defaultDeviceDirectory();

private:
    void onDirectoryChanged();

    QString mDeviceDirectory;
    SystemLister mLister;
    int mSlowRelistMs;
    QFileSystemWatcher* mWatcher = nullptr;
    bool mWatchTried = false;
    bool mStale = true;
    QElapsedTimer mSinceChange;
    QElapsedTimer mSinceListing;
    QList<ListedPort> mListed;
};

} // namespace communication
