#pragma once

namespace communication {

// An object that holds values of the connected pump. The registries call forgetPump() through
// this interface when the pump goes, so a renamed or changed forgetPump() fails to compile
// instead of leaving a class out at run time.
class PumpBound {
public:
    // Every property back to its "not known" start, with its change signal.
    virtual void forgetPump() = 0;

protected:
    PumpBound() = default;
    PumpBound(const PumpBound&) = default;
    PumpBound& operator=(const PumpBound&) = default;
    ~PumpBound() = default;
};

} // namespace communication
