#pragma once

// A simulated pump counting the requests of a link: each request once, however often the link
// sent it. Every test that counts what the pump received over a link takes its count from here;
// a test of the link's time-outs that means every send asks for Counting::Sends.

#include "CountingRequestLog.h"
#include "SimulatedPump.h"

namespace simlink {

// While it lives, the pump tells the link's requests by the numbers of the log the link was
// given. Made after the pump and the log, so that it goes first.
class CountRequests {
public:
    CountRequests(sim::SimulatedPump& pump, const CountingRequestLog& log)
        : mPump(pump)
    {
        mPump.countRequestsBy([&log](const sim::Request& r) {
            return quint64(log.requestOf(r.id, r.object, r.instance, r.attribute, r.operation));
        });
    }
    ~CountRequests() { mPump.countRequestsBy({}); }

    CountRequests(const CountRequests&) = delete;
    CountRequests& operator=(const CountRequests&) = delete;

private:
    sim::SimulatedPump& mPump;
};

} // namespace simlink
