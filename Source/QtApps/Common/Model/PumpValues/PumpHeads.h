#pragma once

#include <QList>

#include "Core/Communication/ProtocolObjects/DeviceObject/QPumpHeadParameterTypes.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class OemDeviceObject;
}

// The pumpheads the pump accepts (OEM device object, Get of attribute 4), in its order.
class PumpHeads : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpHeads(ProtocolCommsInterface* comms);

public slots:
    void get();

signals:
    void getPumpHeadsResponse(QList<communication::objects::QPumpHeadParameterTypes> heads);

private slots:
    void onGetPumpHeadsResponse(QList<communication::objects::QPumpHeadParameterTypes> heads);

private:
    objects::OemDeviceObject* mOemDeviceObject;
};

} // namespace communication
