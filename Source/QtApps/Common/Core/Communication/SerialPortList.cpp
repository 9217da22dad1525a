#include "SerialPortList.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QSerialPortInfo>
#include <QSet>

#include <utility>

namespace communication {

QList<ListedPort> systemSerialPorts()
{
    QList<ListedPort> listed;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        listed.append({port.portName(), port.systemLocation()});
    }
    return listed;
}

QStringList serialPortNames(const QList<ListedPort>& listed)
{
    QStringList names;
    // A port listed by the system may come back in the extra list under its full path.
    QSet<QString> seen;
    for (const ListedPort& port : listed) {
        if (seen.contains(port.name)) {
            continue;
        }
        names << port.name;
        seen << port.name << port.location;
    }

    // Links are kept as given: a simulator restarted behind the same link is found again.
    const QString extra = qEnvironmentVariable(kExtraPortsVariable);
    const QStringList entries = extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (!seen.contains(entry)) {
            names << entry;
            seen << entry;
        }
    }
    return names;
}

QStringList defaultSerialPortNames()
{
    return serialPortNames(systemSerialPorts());
}

SerialPortWatch::SerialPortWatch(QObject* parent, QString deviceDirectory, SystemLister lister, int slowRelistMs)
    : QObject(parent)
    , mDeviceDirectory(std::move(deviceDirectory))
    , mLister(std::move(lister))
    , mSlowRelistMs(slowRelistMs)
{
}

SerialPortWatch::~SerialPortWatch() = default;

QString SerialPortWatch::defaultDeviceDirectory()
{
#ifdef Q_OS_UNIX
    return QStringLiteral("/dev");
#else
    return {};
#endif
}

QStringList SerialPortWatch::portNames()
{
    // Made here rather than in the constructor: the watcher belongs to the thread that
    // asks, which for the session is the link's thread, not the one that built it.
    if (!mWatchTried) {
        mWatchTried = true;
        if (!mDeviceDirectory.isEmpty() && QDir(mDeviceDirectory).exists()) {
            mWatcher = new QFileSystemWatcher(this);
            if (mWatcher->addPath(mDeviceDirectory)) {
                connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &SerialPortWatch::onDirectoryChanged);
            } else {
                delete mWatcher;
                mWatcher = nullptr;
            }
        }
    }

    const bool settling = mSinceChange.isValid() && mSinceChange.elapsed() < kSettleMs;
    const bool due = mWatcher == nullptr && mSinceListing.isValid() && mSinceListing.elapsed() >= mSlowRelistMs;
    if (mStale || settling || due) {
        mStale = false;
        mListed = mLister();
        mSinceListing.start();
    }
    return serialPortNames(mListed);
}

void SerialPortWatch::invalidate()
{
    mStale = true;
}

bool SerialPortWatch::watching() const
{
    return mWatcher != nullptr;
}

void SerialPortWatch::onDirectoryChanged()
{
    mStale = true;
    mSinceChange.start();
}

} // namespace communication
