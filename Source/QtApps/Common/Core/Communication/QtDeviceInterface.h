#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace communication {

// The byte device the link reads from and the transmit queue writes to.
class QtDeviceInterface {
public:
    virtual ~QtDeviceInterface() = default;

    virtual QByteArray readAll() = 0;
    // Bytes accepted, or -1.
    virtual qint64 write(const char* data, qint64 size) = 0;
    virtual bool flush() = 0;
    virtual bool waitForBytesWritten(int msecs) = 0;
};

} // namespace communication
