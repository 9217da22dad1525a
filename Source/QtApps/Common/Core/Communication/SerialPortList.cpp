#include "SerialPortList.h"

#include <QDir>
#include <QSerialPortInfo>
#include <QSet>

namespace communication {

QStringList defaultSerialPortNames()
{
    QStringList names;
    // A port listed by the system may come back in the extra list under its full path.
    QSet<QString> seen;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& port : ports) {
        if (seen.contains(port.portName())) {
            continue;
        }
        names << port.portName();
        seen << port.portName() << port.systemLocation();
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

} // namespace communication
