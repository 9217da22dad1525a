#pragma once

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class OemDeviceObject;
}

// The product description (OEM device object, Get of attribute 10), the second step of
// the pump details. Owned by PumpDetailsGetAll; gives up like any Get, and also when a
// resend cannot be sent, so that the details never wait for it.
class PumpProductDescription : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpProductDescription(ProtocolCommsInterface* comms);

    // A new request with its own count of time-outs; false when it was not sent.
    bool request();

signals:
    void productDescriptionResponse(bool success, communication::objects::PumpDetails details);

private slots:
    void onProductDescription(bool success, communication::objects::PumpDetails details);
    void retryRequest();

private:
    bool send();

    objects::OemDeviceObject* mOemDeviceObject;
};

// The pump's identity (OEM device object): the GetAll of attribute 0, then the product
// description, published together by getAllResponse.
class PumpDetailsGetAll : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpDetailsGetAll(ProtocolCommsInterface* comms);

public slots:
    void getAll();

signals:
    void getAllResponse(communication::objects::PumpDetails details);

private slots:
    void onGetAllResponse(communication::objects::PumpDetails details);
    void onGetProductDescriptionResponse(bool success, communication::objects::PumpDetails details);
    void onGetProductDescriptionAborted();

private:
    objects::OemDeviceObject* mOemDeviceObject;
    PumpProductDescription mProductDescription;
    objects::PumpDetails mDetails;
    // A description is asked for and not yet answered or given up.
    bool mAwaitingDescription = false;
};

} // namespace communication
