#include "SimulatedPump.h"

namespace sim {

SimulatedPump::SimulatedPump(QObject* parent)
    : QObject(parent)
    , mDevice(this)
    , mEndpoint(this)
{
    connect(&mEndpoint, &PtyEndpoint::bytesReceived, &mDevice, &PumpDevice::receiveBytes);
    connect(&mDevice, &PumpDevice::transmit, &mEndpoint, &PtyEndpoint::write);
}

bool SimulatedPump::open(const QString& linkPath, QString* error)
{
    return mEndpoint.open(linkPath, error);
}

} // namespace sim
