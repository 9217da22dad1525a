/*
 * Describes two built-in pumps and serves one of them on a PumpDevice, keeping a typed profile and
 * the encoded values in the device's store in step. Construction registers the handlers, then
 * setProfile trims a copy of the profile and writes its values to the store. Later changes, from
 * the simulator's own calls or from protocol requests, update the profile and the store together.
 * The event log is the exception: it lives only in the profile and is read through a cursor. The
 * public setters pass themselves through callIn when called from another thread, because mProfile
 * has no lock.
 */
#include "PumpProfiles.h"

#include <algorithm>

#include "Bytes.h"
#include "CallIn.h"
#include "Definitions/PumpHeadType.h"
#include "Protocol/ProtocolMessage.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

constexpr quint8 kOemInstance = 2;

// kFramReset has no value in the store; it serves only as the target of a Reset.
enum OemAttribute : quint8 {
    kDetails = 0,
    kPumpHead = 3,
    kPumpHeads = 4,
    kFramReset = 8,
    kCliEnable = 9,
    kDescription = 10,
};

// kFileSystem has no stored value either: its Reset is acknowledged and changes nothing in the
// profile or the store.
enum NetworkAttribute : quint8 {
    kModuleType = 1,
    kModuleVersion = 2,
    kMacAddress = 3,
    kIpConfig = 4,
    kLinkStatus = 5,
    kFileSystem = 6,
};

enum LoggerAttribute : quint8 {
    kWholeLog = 0,
    kFirstEntry = 1,
    kNextEntry = 2,
};

// The DHCP flag and three four-byte addresses: 1 + 4 + 4 + 4 = 13.
constexpr int kIpRecordSize = 13;
constexpr int kIpSettingsSize = kIpRecordSize + 1; // and the suppress-reset flag

Address Oem(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Device, kOemInstance, attribute};
}

Address Network(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Network, 1, attribute};
}

// A QByteArray does not count its own terminator in its size, so the NUL has to be appended as
// data to travel with the text. An empty text becomes a single zero byte.
QByteArray CString(const QByteArray& text)
{
    QByteArray out = text;
    out.append('\0');
    return out;
}

// The addresses are the protocol's only big-endian fields.
QByteArray BigEndian(quint32 value)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(value, out.data());
    return out;
}

// The two numbers vary in length, so the flags behind them have no fixed offset and a reader has
// to find the NULs. The analogue profile gives 3 + 12 + 11 + 2 = 28 bytes.
QByteArray DetailsRecord(const PumpProfile& p)
{
    QByteArray out;
    out.append(char(p.pumpType));
    out.append(char(p.motorType));
    out.append(char(p.pumpHead));
    out.append(CString(p.serialNumber));
    out.append(CString(p.partNumber));
    out.append(char(p.isNetworkPump ? 1 : 0));
    out.append(char(p.isStepperPump ? 1 : 0));
    return out;
}

// Rows follow one another without a count or separator. Each is the name with its NUL, four bytes
// of speed and two flag bytes, so a row takes the name's length plus 7.
QByteArray PumpHeadList(const PumpProfile& p)
{
    QByteArray out;
    for (const quint8 index : p.acceptedPumpHeads()) {
        const baltrin::pump::PumpHeadParameterTypes row = baltrin::pump::GetPumpHeadParameters(baltrin::pump::PumpHead(index));
        out.append(CString(row.name));
        out.append(bytes::le32(row.ratedSpeedDrpm));
        out.append(char(row.bldc));
        out.append(char(row.stepper));
    }
    return out;
}

// Puts the flag at offset 0 and the addresses at 1, 5 and 9. The Reset handler and setIpSettings
// decode with the same offsets, so the three must change together.
QByteArray IpRecord(const NetworkModule& m)
{
    return QByteArray(1, char(m.dhcp ? 1 : 0)) + BigEndian(m.ipAddress) + BigEndian(m.subnetMask)
        + BigEndian(m.gatewayAddress);
}

QByteArray Raw(const quint8* data, int size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

// One entry as it travels: at most kMaxLogEntryBytes of UTF-8, never cut inside a
// character, nothing after a NUL.
QByteArray LogEntryBytes(const QString& entry)
{
    QByteArray text = entry.toUtf8();
    const int nul = text.indexOf('\0');
    if (nul >= 0) {
        text.truncate(nul);
    }
    if (text.size() > PumpProfile::kMaxLogEntryBytes) {
        int cut = PumpProfile::kMaxLogEntryBytes;
        // The byte at cut is the first one to be dropped. If it is a continuation byte (10xxxxxx),
        // the cut would split a character, so it moves back to that character's lead byte and
        // drops the whole of it. With a two-byte character at 138 and 139, cut goes from 139 to
        // 138 and 138 bytes remain.
        while (cut > 0 && (quint8(text.at(cut)) & 0xC0) == 0x80) {
            --cut;
        }
        text.truncate(cut);
    }
    return text;
}

// Entries are kept in the form in which they will be sent. Empty ones must go, because logEntry
// answers with an empty text past the end and a reader would take an empty entry for the end of
// the log.
QStringList CleanLog(const QStringList& entries)
{
    QStringList clean;
    for (const QString& entry : entries) {
        const QByteArray text = LogEntryBytes(entry);
        if (!text.isEmpty()) {
            clean.append(QString::fromUtf8(text));
        }
    }
    return clean;
}

// A mask is one run of ones from the top.
bool IsSubnetMask(quint32 mask)
{
    // Inverted, a proper mask is a run of ones at the bottom, and adding 1 carries through all of
    // them. 0xFFFFFF00 gives 0xFF & 0x100 = 0 and passes; 0xFF00FF00 gives 0x00FF00FF & 0x00FF0100
    // = 0x00FF0000 and fails. All ones and all zeros pass too, the latter because the addition
    // wraps to 0.
    const quint32 inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

struct Event {
    int ms;
    const char* text;
};

// A few power cycles of the same day's events, times counted from each power-on.
QStringList EventLog(std::initializer_list<Event> events, int cycles)
{
    QStringList log;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const Event& event : events) {
            // Each cycle shifts its events by another 37 ms so that the cycles differ, but
            // power-on stays at 0. An event at 215 appears at 215, 252 and 289.
            const int ms = event.ms == 0 ? 0 : event.ms + cycle * 37;
            // The text is filled in last, so a percent sign followed by a digit in it is not taken
            // for a place marker.
            log.append(QStringLiteral("%1: %2").arg(ms).arg(QString::fromUtf8(event.text)));
        }
    }
    return log;
}

} // namespace

// The network member stays empty, which is what keeps setProfile from serving a network object for
// this pump.
PumpProfile PumpProfile::analoguePump()
{
    PumpProfile p;
    p.name = QStringLiteral("analogue");
    p.pumpType = 7;  // BLDC Analog
    p.motorType = 1; // bldc
    // setProfile takes the head as given, without the check that setPumpHead makes, so a built-in
    // profile must itself name a head that suits isStepperPump.
    p.pumpHead = 16; // HC1, a brushless-only head
    p.serialNumber = "VA24-000117";
    p.partNumber = "VRN-100-BA";
    p.productDescription = "Varnel peristaltic pump, brushless drive, analogue control";
    p.isNetworkPump = false;
    p.isStepperPump = false;
    p.eventLog = EventLog({{0, "Power on"},
                           {215, "Self test passed"},
                           {240, "Pumphead HC1"},
                           {1010, "Control input Voltage"},
                           {5120, "Motor started"},
                           {5480, "Speed 1800 drpm"},
                           {61200, "Input below range"},
                           {61900, "Input in range"},
                           {1800000, "Fault set: Over temperature"},
                           {1812000, "Fault cleared: Over temperature"},
                           {3600000, "Motor stopped"},
                           {3600450, "Power off"}},
                          3);
    return p;
}

PumpProfile PumpProfile::networkPump()
{
    PumpProfile p;
    p.name = QStringLiteral("network");
    p.pumpType = 4;  // Stepper Network
    p.motorType = 3; // nema24a
    p.pumpHead = 26; // HD1, a stepper head
    p.serialNumber = "VN24-000342";
    p.partNumber = "VRN-200-SN";
    p.productDescription = "Varnel peristaltic pump, stepper drive, field network control";
    p.isNetworkPump = true;
    p.isStepperPump = true;
    NetworkModule module;
    module.moduleType = 2;
    module.version = {2, 11, 3};
    module.macAddress = {0x02, 0x4f, 0x52, 0x56, 0x00, 0x2a};
    module.dhcp = true;
    module.ipAddress = 0xC0A80139;      // 192.168.1.57
    module.subnetMask = 0xFFFFFF00;     // 255.255.255.0
    module.gatewayAddress = 0xC0A80101; // 192.168.1.1
    module.linkStatus = 0x0B;           // link, port 1, address established
    p.network = module;
    // The pumphead and DHCP lines repeat pumpHead and ipAddress by hand, so a change to either
    // value needs the same change here.
    p.eventLog = EventLog({{0, "Power on"},
                           {190, "Self test passed"},
                           {230, "Pumphead HD1"},
                           {880, "Network module ready"},
                           {2400, "Link up on port 1"},
                           {4100, "DHCP address 192.168.1.57"},
                           {4150, "Control input Network"},
                           {9000, "Motor started"},
                           {9300, "Speed 900 drpm"},
                           {720000, "Link down on port 1"},
                           {723500, "Link up on port 1"},
                           {3600000, "Power off"}},
                          3);
    return p;
}

// The match is exact and case-sensitive; any other name gives an empty optional.
std::optional<PumpProfile> PumpProfile::named(const QString& name)
{
    if (name == QLatin1String("analogue")) {
        return analoguePump();
    }
    if (name == QLatin1String("network")) {
        return networkPump();
    }
    return std::nullopt;
}

// Must list just the names that named() accepts; nothing else ties the two together.
QStringList PumpProfile::names()
{
    return {QStringLiteral("analogue"), QStringLiteral("network")};
}

// The column is chosen by isStepperPump alone; motorType is not consulted, so a profile has to
// keep the two in agreement. The position in the table is the head's number and goes out as one
// byte, which limits the table to 256 rows.
std::vector<quint8> PumpProfile::acceptedPumpHeads() const
{
    std::vector<quint8> heads;
    for (std::size_t index = 0; index < baltrin::pump::kPumpHeadCount; ++index) {
        const auto row = baltrin::pump::GetPumpHeadParameters(baltrin::pump::PumpHead(index));
        if ((isStepperPump ? row.stepper : row.bldc) != 0) {
            heads.push_back(quint8(index));
        }
    }
    return heads;
}

// The handlers capture this and nothing here removes them, so the object must live as long as the
// device can receive requests. They are registered once, while setProfile may run again for
// another pump.
ProfileObjects::ProfileObjects(PumpDevice& device, const PumpProfile& profile)
    : mDevice(device)
{
    serveOemDevice();
    serveLogger();
    setProfile(profile);
}

void ProfileObjects::setProfile(const PumpProfile& profile)
{
    // callIn hands back the lambda's result in the other setters, so the caller waits for it and
    // the captures by reference stay valid meanwhile.
    if (!inThreadOf(this))
        return callIn(this, [&] { setProfile(profile); });
    mProfile = profile;
    // The limits count bytes without the NUL that CString adds, so a serial number takes at most
    // 33 bytes in the details record.
    mProfile.serialNumber = profile.serialNumber.left(PumpProfile::kMaxNumberLength);
    mProfile.partNumber = profile.partNumber.left(PumpProfile::kMaxNumberLength);
    mProfile.productDescription = profile.productDescription.left(PumpProfile::kMaxDescriptionLength);
    mProfile.eventLog = CleanLog(profile.eventLog);
    // The cursor is an index into the log just replaced, so it starts over with the new one.
    mLogCursor = 0;
    mDevice.setProductType(mProfile.productType);
    storeOemDevice();
    // A profile without a module does not remove network values that an earlier one stored. They
    // are out of reach all the same, since the handler from serveNetwork then refuses each request
    // with InvalidObject.
    if (mProfile.network) {
        serveNetwork();
        storeNetwork();
    }
}

bool ProfileObjects::setPumpHead(quint8 pumpHead)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return setPumpHead(pumpHead); });
    const std::vector<quint8> accepted = mProfile.acceptedPumpHeads();
    if (std::find(accepted.begin(), accepted.end(), pumpHead) == accepted.end()) {
        return false;
    }
    // The profile changes first because DetailsRecord is built from it. The head appears in two
    // stored values, and both have to be rewritten or they would disagree.
    mProfile.pumpHead = pumpHead;
    mDevice.store().set(Oem(kPumpHead), bytes::u8(pumpHead));
    mDevice.store().set(Oem(kDetails), DetailsRecord(mProfile));
    return true;
}

bool ProfileObjects::setLinkStatus(quint8 linkStatus)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return setLinkStatus(linkStatus); });
    if (!mProfile.network) {
        return false;
    }
    mProfile.network->linkStatus = linkStatus;
    // The value is read-only to the application only; the pump's own changes go straight to the
    // store.
    mDevice.store().set(Network(kLinkStatus), bytes::u8(linkStatus));
    return true;
}

// Rewinds the cursor, so even a request for the next entry then gets the first one of the new log.
void ProfileObjects::setEventLog(const QStringList& entries)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setEventLog(entries); });
    mProfile.eventLog = CleanLog(entries);
    mLogCursor = 0;
}

void ProfileObjects::appendLogEntry(const QString& entry)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { appendLogEntry(entry); });
    // The cursor stays where it is: a reader that had already reached the end gets the new entry
    // with its next request. An entry that is empty after cleaning adds nothing.
    mProfile.eventLog.append(CleanLog({entry}));
}

// Uses define and not set, so that a new profile also replaces the defaults. The pumphead and the
// CLI flag are left writable because serveOemDevice takes Sets for them.
void ProfileObjects::storeOemDevice()
{
    ValueStore& store = mDevice.store();
    store.define(Oem(kDetails), DetailsRecord(mProfile)).readOnly();
    store.define(Oem(kPumpHead), bytes::u8(mProfile.pumpHead));
    store.define(Oem(kPumpHeads), PumpHeadList(mProfile)).readOnly();
    store.define(Oem(kCliEnable), bytes::u8(mProfile.tarnPortCliEnable ? 1 : 0));
    store.define(Oem(kDescription), CString(mProfile.productDescription)).readOnly();
}

// Must only be called while the profile has a module, as setProfile checks; the optional is
// dereferenced without a test.
void ProfileObjects::storeNetwork()
{
    const NetworkModule& module = *mProfile.network;
    ValueStore& store = mDevice.store();
    store.define(Network(kModuleType), bytes::u8(module.moduleType)).readOnly();
    store.define(Network(kModuleVersion), Raw(module.version.data(), int(module.version.size()))).readOnly();
    store.define(Network(kMacAddress), Raw(module.macAddress.data(), int(module.macAddress.size()))).readOnly();
    // Reset restores the profile's configuration.
    store.define(Network(kIpConfig), IpRecord(module));
    store.define(Network(kLinkStatus), bytes::u8(module.linkStatus)).readOnly();
}

void ProfileObjects::serveOemDevice()
{
    // A Set carries the head's name while the stored value is its one-byte number, so the payload
    // cannot simply be written to the store.
    mDevice.handle(Oem(kPumpHead), bp::Set,
                   [this](const Request& request) { return setPumpHeadByName(request); });
    mDevice.handle(Oem(kCliEnable), bp::Set, [this](const Request& request) -> std::optional<Reply> {
        // The size is tested first, so that at(0) is not reached with an empty payload.
        if (request.payload.size() != 1 || quint8(request.payload.at(0)) > 1) {
            return Reply::nak(msg::InvalidMessageData);
        }
        mProfile.tarnPortCliEnable = request.payload.at(0) != 0;
        mDevice.store().set(Oem(kCliEnable), request.payload);
        return Reply::ack();
    });
    // Sets go through the profile; there are no defaults to restore.
    mDevice.handleObject(bp::ProtocolObjectId::Device, kOemInstance, bp::SetDef,
                         [](const Request&) -> std::optional<Reply> { return Reply::nak(msg::InvalidOperation); });
    // Only the FRAM can be reset on this object.
    mDevice.handleObject(bp::ProtocolObjectId::Device, kOemInstance, bp::Reset, [](const Request& request) -> std::optional<Reply> {
        return request.attribute == kFramReset ? Reply::ack() : Reply::nak(msg::InvalidAttribute);
    });
}

// Bytes after the first NUL are ignored, but a name without one is refused. Only heads that suit
// the motor are compared, so a known head of the wrong kind gets the same answer as an unknown
// name.
std::optional<Reply> ProfileObjects::setPumpHeadByName(const Request& request)
{
    const int nul = request.payload.indexOf('\0');
    if (nul < 0) {
        return Reply::nak(msg::InvalidMessageData);
    }
    const QByteArray name = request.payload.left(nul);
    for (const quint8 index : mProfile.acceptedPumpHeads()) {
        if (name == baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(index))) {
            // The result needs no check: the number comes from the same list that setPumpHead
            // tests against.
            setPumpHead(index);
            return Reply::ack();
        }
    }
    return Reply::nak(msg::InvalidMessageData);
}

// The log has no values in the store, so both reads are answered from the profile. A Reset is
// taken only on the whole log, and it rewinds the cursor as well.
void ProfileObjects::serveLogger()
{
    mDevice.handle(Address{bp::ProtocolObjectId::Logger, 1, kFirstEntry}, bp::Get,
                   [this](const Request&) { return logEntry(kFirstEntry); });
    mDevice.handle(Address{bp::ProtocolObjectId::Logger, 1, kNextEntry}, bp::Get,
                   [this](const Request&) { return logEntry(kNextEntry); });
    mDevice.handleObject(bp::ProtocolObjectId::Logger, 1, bp::Reset, [this](const Request& request) -> std::optional<Reply> {
        if (request.attribute != kWholeLog) {
            return Reply::nak(msg::InvalidAttribute);
        }
        mProfile.eventLog.clear();
        mLogCursor = 0;
        return Reply::ack();
    });
}

// The first entry starts a read; each next one moves on. Past the end, and for an
// empty log, the entry is empty.
std::optional<Reply> ProfileObjects::logEntry(quint8 attribute)
{
    if (attribute == kFirstEntry) {
        mLogCursor = 0;
    }
    QByteArray text;
    // With two entries, a first request returns entry 0 and leaves the cursor at 1, the next
    // returns entry 1 and leaves it at 2, and further ones return an empty text with the cursor
    // still at 2.
    if (mLogCursor < mProfile.eventLog.size()) {
        text = LogEntryBytes(mProfile.eventLog.at(mLogCursor));
        ++mLogCursor;
    }
    return Reply::ack(CString(text));
}

void ProfileObjects::serveNetwork()
{
    // Runs for each profile with a module, but the handlers are registered only once. They look at
    // mProfile.network on every request, so a later profile can add, change or drop the module
    // without registering again.
    if (mNetworkServed) {
        return;
    }
    mNetworkServed = true;
    // Without a module the pump has no network object at all.
    for (quint8 operation = 0; operation < bp::OperationCount; ++operation) {
        mDevice.handleObject(bp::ProtocolObjectId::Network, 1, operation, [this, operation](const Request& request) -> std::optional<Reply> {
            if (!mProfile.network) {
                return Reply::nak(msg::InvalidObject);
            }
            if (operation == bp::Set && request.attribute == kIpConfig) {
                return setIpSettings(request);
            }
            if (operation == bp::SetDef) {
                return Reply::nak(msg::InvalidOperation); // the IP configuration has its Reset
            }
            if (operation == bp::Reset) {
                if (request.attribute == kIpConfig) {
                    mDevice.store().restoreDefault(Network(kIpConfig));
                    // The restored record is decoded back into the profile; otherwise profile()
                    // would go on reporting the settings from before the Reset.
                    const QByteArray record = mDevice.store().value(Network(kIpConfig));
                    mProfile.network->dhcp = record.at(0) != 0;
                    mProfile.network->ipAddress = qFromBigEndian<quint32>(record.constData() + 1);
                    mProfile.network->subnetMask = qFromBigEndian<quint32>(record.constData() + 5);
                    mProfile.network->gatewayAddress = qFromBigEndian<quint32>(record.constData() + 9);
                    return Reply::ack();
                }
                return request.attribute == kFileSystem ? Reply::ack() : Reply::nak(msg::InvalidAttribute);
            }
            // No answer from here leaves the request, such as a Get of a stored value, to the
            // device.
            return std::nullopt;
        });
    }
}

// The IP record and the suppress-reset flag; a static address needs a usable mask.
std::optional<Reply> ProfileObjects::setIpSettings(const Request& request)
{
    const QByteArray& payload = request.payload;
    // The size comes first because the later tests index up to byte 13, the suppress-reset flag.
    if (payload.size() != kIpSettingsSize || quint8(payload.at(0)) > 1 || quint8(payload.at(kIpRecordSize)) > 1) {
        return Reply::nak(msg::InvalidMessageData);
    }
    // The handler has already refused the request if there is no module.
    NetworkModule& module = *mProfile.network;
    const bool dhcp = payload.at(0) != 0;
    const quint32 address = qFromBigEndian<quint32>(payload.constData() + 1);
    const quint32 mask = qFromBigEndian<quint32>(payload.constData() + 5);
    const quint32 gateway = qFromBigEndian<quint32>(payload.constData() + 9);
    // With DHCP on, the three addresses are taken as sent. The tests all come before the first
    // assignment, so a refused request leaves the profile and the store as they were.
    if (!dhcp && (address == 0 || !IsSubnetMask(mask))) {
        return Reply::nak(msg::InvalidMessageData);
    }
    module.dhcp = dhcp;
    module.ipAddress = address;
    module.subnetMask = mask;
    module.gatewayAddress = gateway;
    // Only the 13-byte record is stored; the trailing flag belongs to the request and is not part
    // of the value.
    mDevice.store().set(Network(kIpConfig), payload.left(kIpRecordSize));
    return Reply::ack();
}

} // namespace sim
