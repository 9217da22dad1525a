#pragma once

#include "Protocol/ProtocolRequestLog.h"

namespace communication {

// What the link asks of its request log: the engine enters and completes requests in it, the
// link scans it for time-outs and ends every pending request when a connection ends. The
// application's log is ProtocolRequestLogWrapper; a test may give the link a wrapper around it.
class LinkRequestLog : public baltrin::protocol::ProtocolRequestLogInterface,
                       public baltrin::protocol::ProtocolRequestTimeoutInterface {
public:
    // Hands a time-out to every outstanding request but those of spared objects (none when null).
    virtual void TimeOutPending(baltrin::protocol::ProtocolInterface& engine,
                                baltrin::protocol::SparedObject spared) = 0;
    // The link enters its resends of requests that timed out between true and false, under its
    // send lock. The application's log treats them as any request; a wrapper that numbers the
    // requests is told here which are sent again.
    virtual void setEnteringResends(bool resends) { (void)resends; }
};

} // namespace communication
