#pragma once

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class OemDeviceObject;
}

// The command line of the pump's service port (OEM device object, attribute 9). A Set
// is answered by setSuccess or setValueAborted, and the flag is then read back.
class PumpTarnPortCliEnable : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpTarnPortCliEnable(ProtocolCommsInterface* comms);

public slots:
    void getCliEnable();
    void setCliEnable(bool enable);

signals:
    void cliEnableValue(bool value);

private slots:
    void onSetCliEnable();
    void onReceivedCliEnableAck(bool value);

private:
    objects::OemDeviceObject* mOemDeviceObject;
    bool mEnable = false;
};

} // namespace communication
