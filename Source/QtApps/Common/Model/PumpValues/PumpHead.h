#pragma once

#include <QString>

#include "Definitions/PumpHeadType.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class OemDeviceObject;
}

// The fitted pumphead (OEM device object, attribute 3), read as an index and set by name.
// An accepted Set gives setSuccess then setHeadAck; a refused one, or one that cannot be
// sent, setValueAborted.
class PumpHead : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpHead(ProtocolCommsInterface* comms);

public slots:
    void get();
    void set(QString head);

signals:
    void getHeadResponse(QString head);
    void setHeadAck();

private slots:
    void onGetHeadResponse(baltrin::pump::PumpHead head);
    void onSetPumpHeadAck(bool success, std::uint8_t attribute);

private:
    objects::OemDeviceObject* mOemDeviceObject;
};

} // namespace communication
