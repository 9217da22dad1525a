#include "MetaTypes.h"

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/CelerationLimits.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Core/Communication/ProtocolObjects/SemanticVersion.h"

#include <cstdint>
#include <mutex>

namespace communication {

void registerMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<baltrin::SemanticVersion>();
        qRegisterMetaType<objects::DeviceDetails>();
        qRegisterMetaType<objects::QSpeedRangeProfile>();
        qRegisterMetaType<objects::CelerationLimits>();
        qRegisterMetaType<objects::AnalogFilterData>();
        qRegisterMetaType<baltrin::protocol::message::Status>();
        qRegisterMetaType<baltrin::protocol::message::Type>();
        // The attribute arguments are declared with these spellings.
        qRegisterMetaType<std::uint8_t>("std::uint8_t");
        qRegisterMetaType<std::uint8_t>("uint8_t");
    });
}

} // namespace communication
