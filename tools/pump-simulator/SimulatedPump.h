#pragma once

#include <QObject>
#include <QString>

#include "PtyEndpoint.h"
#include "PumpDevice.h"

namespace sim {

// A simulated pump behind a pseudo-terminal, ready for the application to
// open by portName(). Serves in-process test fixtures and the command-line
// simulator alike.
class SimulatedPump : public QObject {
    Q_OBJECT

public:
    explicit SimulatedPump(QObject* parent = nullptr);

    // Creates the pty (and the link, when given); see PtyEndpoint::open.
    bool open(const QString& linkPath = {}, QString* error = nullptr);
    QString portName() const { return mEndpoint.portName(); }

    PumpDevice& device() { return mDevice; }
    PtyEndpoint& endpoint() { return mEndpoint; }

private:
    PumpDevice mDevice;
    PtyEndpoint mEndpoint;
};

} // namespace sim
