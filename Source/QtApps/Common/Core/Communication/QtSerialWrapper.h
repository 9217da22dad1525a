#pragma once

#include <QSerialPort>
#include <QString>

#include "QtDeviceInterface.h"

namespace wrappers {

// The serial port as the link and its transmit queue use it.
class QtSerialWrapper : public QSerialPort, public communication::QtDeviceInterface {
    Q_OBJECT
public:
    static constexpr qint32 kBaudRate = 115200;

    explicit QtSerialWrapper(QObject* parent = nullptr);
    ~QtSerialWrapper() override;

    // 115200 baud both ways, read-write, Qt's defaults otherwise (8N1, no flow control).
    // False when the port cannot be opened, or when a port is already open.
    bool openPort(const QString& portName);
    void closePort();

    // A closed port refuses quietly: QIODevice would print a warning on every
    // call, and frames sent while no port is open are drained into it.
    QByteArray readAll() override;
    qint64 write(const char* data, qint64 size) override;
    bool flush() override;
    bool waitForBytesWritten(int msecs) override;
};

} // namespace wrappers
