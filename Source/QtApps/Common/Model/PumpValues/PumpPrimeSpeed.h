#pragma once

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class PrimeObject;
}

// The speed of priming, drpm (prime attribute 3, every second and on change). A Set
// is answered by setSuccess or setValueAborted and then read back.
class PumpPrimeSpeed : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpPrimeSpeed(ProtocolCommsInterface* comms);

public slots:
    void getPrimeSpeed();
    void setPrimeSpeed(std::uint32_t speedDrpm);

signals:
    void getPrimeSpeedResponse(std::uint32_t speedDrpm);

private slots:
    // Answers and updates alike.
    void onGetPrimeSpeedResponse(std::uint32_t speedDrpm);

private:
    objects::PrimeObject* mPrimeObject;
};

} // namespace communication
