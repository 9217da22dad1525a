/*
 * Holds the fixed pumphead table and hands out its rows by value. The pumphead byte is the row
 * index, so rows must keep their order. The name lookup goes through the row lookup and so shares
 * its range check.
 */
#include "PumpHeadType.h"

namespace baltrin {
namespace pump {

namespace {

// The pump's numbering; not alphabetical.
constexpr PumpHeadParameterTypes kPumpHeads[kPumpHeadCount] = {
    {"None", 6000, 1, 1},
    {"HA1", 4100, 0, 1},
    {"HA2", 4100, 0, 1},
    {"HA3", 4100, 0, 1},
    {"HA4", 4100, 0, 1},
    {"HE1", 4100, 1, 1},
    {"HE2", 4100, 1, 1},
    {"HE3", 4100, 1, 1},
    {"HB1", 4100, 0, 1},
    {"HB2", 4100, 0, 1},
    {"HF1", 4100, 0, 1},
    {"HF2", 4100, 0, 1},
    {"HB3", 4100, 0, 1},
    {"HB4", 4100, 0, 1},
    {"HF3", 4100, 0, 1},
    {"HF4", 4100, 0, 1},
    {"HC1", 2200, 1, 0},
    {"HC2", 2200, 1, 0},
    {"HC5", 2200, 1, 0},
    {"HC3", 2200, 1, 0},
    {"HC4", 2200, 1, 0},
    {"HC6", 2200, 1, 0},
    {"HG1", 4100, 0, 1},
    {"HG2", 4100, 0, 1},
    {"HG3", 4100, 0, 1},
    {"HG4", 4100, 0, 1},
    {"HD1", 5500, 0, 1},
    {"HB5", 4100, 0, 1},
    {"HB6", 4100, 0, 1},
};

} // namespace

PumpHeadParameterTypes GetPumpHeadParameters(PumpHead pumpHead)
{
    // Bytes 0 to 28 pass; 29, the value of Count, is the first that would read past the array.
    if (!IsValidPumpHead(pumpHead)) {
        return {nullptr, 0, 0, 0};
    }
    return kPumpHeads[static_cast<std::size_t>(pumpHead)];
}

const char* PumpHeadName(PumpHead pumpHead)
{
    const char* name = GetPumpHeadParameters(pumpHead).name;
    return name != nullptr ? name : "";
}

} // namespace pump
} // namespace baltrin
