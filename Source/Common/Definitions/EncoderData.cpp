/*
 * Turns the raw magnetic-field byte of an encoder record into fixed text; any byte above 2 reaches
 * the default branch.
 */
#include "EncoderData.h"

namespace baltrin {
namespace encoder {

const char* MagneticFieldStatusName(const EncoderData& data)
{
    switch (data.magneticField) {
    case NoChange:
        return "No change";
    case Increase:
        return "Increase";
    case Decrease:
        return "Decrease";
    default:
        return "Out of range";
    }
}

} // namespace encoder
} // namespace baltrin
