/*
 * Puts an open check before the QSerialPort calls, so a closed port yields an empty array, -1 or
 * false.
 */
#include "QtSerialWrapper.h"

namespace wrappers {

QtSerialWrapper::QtSerialWrapper(QObject* parent)
    : QSerialPort(parent)
{
}

QtSerialWrapper::~QtSerialWrapper()
{
    closePort();
}

bool QtSerialWrapper::openPort(const QString& portName)
{
    // Refusing here leaves the open port's name and settings untouched; switching ports takes a
    // closePort() first.
    if (isOpen()) {
        return false;
    }
    setPortName(portName);
    setBaudRate(kBaudRate, QSerialPort::AllDirections);
    return open(QIODevice::ReadWrite);
}

void QtSerialWrapper::closePort()
{
    if (isOpen()) {
        close();
    }
}

QByteArray QtSerialWrapper::readAll()
{
    // The qualified name reaches the base class; unqualified, this method would call itself.
    return isOpen() ? QSerialPort::readAll() : QByteArray();
}

qint64 QtSerialWrapper::write(const char* data, qint64 size)
{
    return isOpen() ? QSerialPort::write(data, size) : -1;
}

bool QtSerialWrapper::flush()
{
    return isOpen() && QSerialPort::flush();
}

bool QtSerialWrapper::waitForBytesWritten(int msecs)
{
    return isOpen() && QSerialPort::waitForBytesWritten(msecs);
}

} // namespace wrappers
