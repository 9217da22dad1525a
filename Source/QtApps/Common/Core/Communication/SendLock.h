#pragma once

#include <mutex>

namespace communication {

// Serialises everything a send touches (request messages, request log, encode buffer,
// transmit queue) between the GUI thread and the communication thread. Recursive,
// because handlers acknowledge updates from inside the dispatch of a received frame.
using SendLock = std::recursive_mutex;
using SendGuard = std::lock_guard<std::recursive_mutex>;

} // namespace communication
