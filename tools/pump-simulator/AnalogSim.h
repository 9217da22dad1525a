#pragma once

#include <QObject>
#include <QTimer>

#include <deque>

#include "PumpDevice.h"

namespace sim {

// The pump's analogue side: the live readings (object 4/1, updates only), the input
// calibrations (4/3) and the current and voltage input filters (4/4). Everything is in
// the device's value store, so the pump's own changes are plain store().set() calls.
// While a filter's data is subscribed, a new record is made every 30 ms from its
// input's reading with some noise, averaged over the filter's sample count.
class AnalogSim : public QObject {
    Q_OBJECT

public:
    // Serves the three objects on the device, once; the simulator is the device's child.
    static AnalogSim* install(PumpDevice& device);

    static constexpr quint8 kObject = 4;
    static constexpr quint8 kInputs = 1;
    static constexpr quint8 kCalibration = 3;
    static constexpr quint8 kFilter = 4;
    static constexpr int kFilterPeriodMs = 30;

private:
    explicit AnalogSim(PumpDevice& device);

    void defineInputs();
    void defineCalibration();
    void defineFilters();
    void updateFilters();

    PumpDevice& mDevice;
    QTimer mFilterTimer;
    std::deque<float> mHistory[2]; // recent inputs of the current and voltage filters
};

} // namespace sim
