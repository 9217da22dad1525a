/*
 * Declares a value that is read as a whole on request: getAll sends, and getAllResponse delivers
 * the answer.
 */
#pragma once

#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class DeviceObject;
}

// The device's identity and software version (device object, GetAll of attribute 0).
class DeviceDetailsGetAll : public PumpValueBase {
    Q_OBJECT
public:
    explicit DeviceDetailsGetAll(ProtocolCommsInterface* comms);

public slots:
    void getAll();

signals:
    void getAllResponse(communication::objects::DeviceDetails details);

private slots:
    // Reports the answer to the base, then emits getAllResponse.
    void onGetAllResponse(communication::objects::DeviceDetails details);

private:
    // Borrowed from the protocol objects of comms; this class doesn't delete it.
    objects::DeviceObject* mDeviceObject;
};

} // namespace communication
