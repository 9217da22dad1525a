#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

#include "CallIn.h"
#include "PtyEndpoint.h"
#include "PumpDevice.h"

class QThread;

namespace sim {

// A simulated pump behind a pseudo-terminal, ready for the application to
// open by portName(). Serves in-process test fixtures and the command-line
// simulator alike.
//
// A test fixture runs it in a thread of its own (runInOwnThread()), as a real
// pump answers from its own hardware: whatever the test's thread does (drawing
// a window, saving a picture, waiting), the pump's answers and keep-alives go
// on. Its calls stay usable from the test's thread (see CallIn.h).
class SimulatedPump : public QObject {
    Q_OBJECT

public:
    explicit SimulatedPump(QObject* parent = nullptr);
    ~SimulatedPump() override;

    SimulatedPump(const SimulatedPump&) = delete;
    SimulatedPump& operator=(const SimulatedPump&) = delete;

    // Moves the pump, with everything it holds, into a thread of its own and
    // starts it; once only, on a pump without a parent. Until the pump is
    // destroyed, its device, store, profile and endpoint answer from there.
    void runInOwnThread();

    // Creates the pty (and the link, when given); see PtyEndpoint::open.
    bool open(const QString& linkPath = {}, QString* error = nullptr);
    QString portName() const;

    // What to count: the requests (each once, however often the link sent it) or every send.
    enum class Counting { Requests, Sends };

    // What the pump received, in order, the session's own requests among them, since it began
    // its own thread or since clearReceived(). Only a pump in its own thread records. Requests
    // are told by the function countRequestsBy() gives: without one, asking for them is an error
    // of the test (it aborts), as every send would count.
    QList<Request> received(Counting counting = Counting::Requests) const;
    // How many of them went to the address with the operation.
    int receivedCount(const Address& address, quint8 operation, Counting counting = Counting::Requests) const;
    void clearReceived();
    // Tells which request a send is, as it arrives, in the pump's thread: the same number for a
    // request and the link's resends of it, 0 for one it does not know (the tests' wrapper of the
    // link's request log knows: simlink::CountingRequestLog::requestOf). A send counts as a
    // request unless this pump received one of its number before, so a resend whose original went
    // to another pump (or was lost on the way) is a request here. Set empty before whatever it reads goes away;
    // what arrives after that counts as a request.
    void countRequestsBy(std::function<quint64(const Request&)> requestOf);
    PumpDevice& device() { return mDevice; }
    PtyEndpoint& endpoint() { return mEndpoint; }

    // Runs `f` with the device in the pump's thread and waits for it: for what
    // the device's own calls do not cover (several calls as one step, a hook
    // installed between two requests).
    template <typename F>
    auto run(F&& f)
    {
        return callIn(this, [this, &f] { return f(mDevice); });
    }

private:
    PumpDevice mDevice;
    PtyEndpoint mEndpoint;
    std::unique_ptr<QThread> mThread;
    QList<Request> mReceived;
    // Beside each of mReceived: a send of a request received before.
    QList<bool> mResent;
    // The requests received, by number, since the pump began (clearReceived() keeps them).
    QSet<quint64> mRequests;
    std::function<quint64(const Request&)> mRequestOf;
    bool mCountsRequests = false;
};

} // namespace sim
