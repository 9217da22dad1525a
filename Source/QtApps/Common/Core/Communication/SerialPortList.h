#pragma once

#include <QStringList>

#include <functional>

namespace communication {

// The names of the ports to probe, in probing order; each is accepted by QSerialPort::setPortName.
using SerialPortList = std::function<QStringList()>;

// Environment variable with further ports to probe, separated like PATH (':', ';' on Windows).
inline constexpr char kExtraPortsVariable[] = "ORVANE_LINK_EXTRA_PORTS";

// The ports the system lists, then the extra ports (pseudo-terminals and links to
// them, which the system never lists), as given and without repeats.
QStringList defaultSerialPortNames();

} // namespace communication
