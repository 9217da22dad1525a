#pragma once

#include <QMetaType>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Protocol/ProtocolMessage.h"

Q_DECLARE_METATYPE(baltrin::protocol::message::Type)

namespace communication {

// Registers every type that the protocol objects and the link send through queued
// connections. Call before the first such signal; later calls do nothing.
void registerMetaTypes();

} // namespace communication
