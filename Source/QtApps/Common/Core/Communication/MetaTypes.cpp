/*
 * Makes the link's and the protocol objects' argument types known to Qt's meta-type system by one
 * run through a fixed list. A queued connection copies its arguments into an event and can do so
 * only for registered types, so the ProtocolComms constructor calls this before the link is used.
 * A type newly sent through a queued signal belongs in this list as well.
 */
#include "MetaTypes.h"

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/CelerationLimits.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/FirmwareUpdateObject.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/QPumpHeadParameterTypes.h"
#include "Core/Communication/ProtocolObjects/MotorObject.h"
#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Core/Communication/ProtocolObjects/SemanticVersion.h"
#include "Model/FirmwareUpdate/FirmwareBundle.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace communication {

void registerMetaTypes()
{
    static std::once_flag once;
    // Callers in several threads may arrive together: one runs the list and the others wait for
    // it, so the types are registered whenever this function returns.
    std::call_once(once, [] {
        qRegisterMetaType<baltrin::SemanticVersion>();
        qRegisterMetaType<objects::DeviceDetails>();
        qRegisterMetaType<objects::QSpeedRangeProfile>();
        qRegisterMetaType<objects::CelerationLimits>();
        qRegisterMetaType<objects::AnalogFilterData>();
        qRegisterMetaType<objects::PumpDetails>();
        qRegisterMetaType<objects::QPumpHeadParameterTypes>();
        // A list is a meta-type of its own, registered besides its element type.
        qRegisterMetaType<QList<objects::QPumpHeadParameterTypes>>();
        qRegisterMetaType<baltrin::pump::PumpHead>();
        qRegisterMetaType<baltrin::protocol::IpConfig>();
        qRegisterMetaType<baltrin::protocol::AnybusModuleType>();
        qRegisterMetaType<objects::NetworkObject::MacAddress>();
        qRegisterMetaType<PumpFaultType>();
        qRegisterMetaType<baltrin::Direction>();
        qRegisterMetaType<baltrin::pump::ControlInput>();
        qRegisterMetaType<baltrin::encoder::EncoderData>();
        qRegisterMetaType<QList<float>>();
        qRegisterMetaType<baltrin::protocol::message::Status>();
        qRegisterMetaType<baltrin::protocol::message::Type>();
        qRegisterMetaType<firmwareUpdate::FirmwareBundle::ImageType>();
        qRegisterMetaType<QList<firmwareUpdate::FirmwareBundle::ImageType>>();
        qRegisterMetaType<firmwareUpdate::FirmwareBundle::InfoType>();
        qRegisterMetaType<firmwareUpdate::FirmwareBundle::Failure>();
        qRegisterMetaType<baltrin::firmwareUpdate::FirmwareUpdateStage>();
        // The attribute arguments are declared with these spellings.
        qRegisterMetaType<std::uint8_t>("std::uint8_t");
        // A queued connection made by signature looks its argument types up by the text of their
        // names, so each spelling needs its own entry. Both lead to the same built-in type;
        // without the matching one, Qt warns that it cannot queue the argument and the call is not
        // delivered.
        qRegisterMetaType<std::uint8_t>("uint8_t");
        qRegisterMetaType<std::uint16_t>("std::uint16_t");
        qRegisterMetaType<std::uint16_t>("uint16_t");
        qRegisterMetaType<std::uint32_t>("std::uint32_t");
        qRegisterMetaType<std::uint32_t>("uint32_t");
        qRegisterMetaType<std::int32_t>("std::int32_t");
        qRegisterMetaType<std::int32_t>("int32_t");
        // The width of size_t depends on the platform, so its names are tied to the type itself
        // and not to one of the fixed-width entries above.
        qRegisterMetaType<std::size_t>("std::size_t");
        qRegisterMetaType<std::size_t>("size_t");
    });
}

} // namespace communication
