#pragma once

#include "Definitions/ControlInputType.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class PumpObject;
}

// The input that sets the pump's speed (pump attribute 2). A Set is answered by
// setSuccess or setValueAborted and then read back; only inputs of the table arrive.
class PumpControlInput : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpControlInput(ProtocolCommsInterface* comms);

public slots:
    void getControlInput();
    void setControlInput(baltrin::pump::ControlInput controlInput);

signals:
    void getControlInputResponse(baltrin::pump::ControlInput controlInput);

private slots:
    void onGetControlInputResponse(baltrin::pump::ControlInput controlInput);

private:
    objects::PumpObject* mPumpObject;
};

} // namespace communication
