/*
 * Reads the network module's type, firmware version and MAC address on request, and resets its
 * file system, all through one shared NetworkObject. A getter only sends the request; the answer
 * comes back as a signal of the network object, whose slot first settles the Get in the base and
 * then passes the value on. Time-outs go to the base, whose retryGetValue signal leads back to the
 * same getter. The reset takes another path: its acknowledgement or refusal passes through the
 * base's setDefaultValueSuccess before it becomes fileSystemResetResult.
 */
#include "PumpNetworkModule.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/Network/NetworkAddressText.h"

namespace communication {

using objects::NetworkObject;

namespace {

// Read on request only.
constexpr std::uint16_t kPeriodMs = 0;
constexpr bool kOnChange = false;

// The base class is constructed before the members, so the constructors call this for the base's
// argument instead of reading mNetworkObject, which is not set at that point.
NetworkObject* networkObjectOf(ProtocolCommsInterface* comms)
{
    return comms->protocolObjects()->networkObject();
}

} // namespace

PumpNetworkAnybusModule::PumpNetworkAnybusModule(ProtocolCommsInterface* comms)
    : PumpValueBase(NetworkObject::ModuleType, QStringLiteral("AnybusModule"), networkObjectOf(comms), kPeriodMs,
                    kOnChange)
    , mNetworkObject(networkObjectOf(comms))
{
    // The constructor has to run on the thread that owns the new object, because Qt lets an object
    // be moved only from there. Afterwards its queued slots run in the event loop of the comms
    // object's thread.
    moveToThread(comms->thread());

    connect(mNetworkObject, &NetworkObject::getAnybusModuleResult, this,
            &PumpNetworkAnybusModule::onGetAnybusModuleResult);
    connect(mNetworkObject, &NetworkObject::getTimedOut, this, &PumpNetworkAnybusModule::onGetValueTimeout);
    connect(mNetworkObject, &NetworkObject::ackUnhandledType, this, &PumpNetworkAnybusModule::onAckGetValue);
    // The getter takes no arguments, so a retry is the same request again and nothing has to be
    // remembered for it.
    connect(this, &PumpNetworkAnybusModule::retryGetValue, this, &PumpNetworkAnybusModule::getAnybusModule);
}

void PumpNetworkAnybusModule::getAnybusModule()
{
    // A request that can't be sent leaves just a log line. The caller gets no return value and no
    // signal from here.
    if (!mNetworkObject->GetAnybusModule())
        logInfo(QStringLiteral("getAnybusModule, can't sent request."));
}

void PumpNetworkAnybusModule::onGetAnybusModuleResult(baltrin::protocol::AnybusModuleType anybusModuleType)
{
    // The Get is settled before the result goes out, so a directly connected receiver that asks
    // again at once starts with a cleared count.
    onAckGetValue(attribute());
    logInfo(QStringLiteral("onGetAnybusModuleResult, type: %1").arg(unsigned(anybusModuleType)));
    emit getAnybusModuleResult(anybusModuleType);
}

PumpNetworkAnybusVersion::PumpNetworkAnybusVersion(ProtocolCommsInterface* comms)
    : PumpValueBase(NetworkObject::ModuleVersion, QStringLiteral("AnybusVersion"), networkObjectOf(comms), kPeriodMs,
                    kOnChange)
    , mNetworkObject(networkObjectOf(comms))
{
    moveToThread(comms->thread());

    connect(mNetworkObject, &NetworkObject::getAnybusVersionResult, this,
            &PumpNetworkAnybusVersion::onGetAnybusVersionResult);
    connect(mNetworkObject, &NetworkObject::getTimedOut, this, &PumpNetworkAnybusVersion::onGetValueTimeout);
    connect(mNetworkObject, &NetworkObject::ackUnhandledType, this, &PumpNetworkAnybusVersion::onAckGetValue);
    connect(this, &PumpNetworkAnybusVersion::retryGetValue, this, &PumpNetworkAnybusVersion::getAnybusVersion);
}

void PumpNetworkAnybusVersion::getAnybusVersion()
{
    if (!mNetworkObject->GetAnybusVersion())
        logInfo(QStringLiteral("getAnybusVersion, can't sent request."));
}

// The three numbers stay separate bytes in the signal; they are joined for the log alone.
void PumpNetworkAnybusVersion::onGetAnybusVersionResult(std::uint8_t major, std::uint8_t minor, std::uint8_t build)
{
    onAckGetValue(attribute());
    logInfo(QStringLiteral("onGetAnybusVersionResult, version: %1 .%2 .%3")
                .arg(unsigned(major))
                .arg(unsigned(minor))
                .arg(unsigned(build)));
    emit getAnybusVersionResult(major, minor, build);
}

PumpNetworkMacAddress::PumpNetworkMacAddress(ProtocolCommsInterface* comms)
    : PumpValueBase(NetworkObject::MacAddressAttribute, QStringLiteral("MacAddress"), networkObjectOf(comms),
                    kPeriodMs, kOnChange)
    , mNetworkObject(networkObjectOf(comms))
{
    moveToThread(comms->thread());

    connect(mNetworkObject, &NetworkObject::getMacAddressResult, this, &PumpNetworkMacAddress::onGetMacAddressResult);
    connect(mNetworkObject, &NetworkObject::getTimedOut, this, &PumpNetworkMacAddress::onGetValueTimeout);
    connect(mNetworkObject, &NetworkObject::ackUnhandledType, this, &PumpNetworkMacAddress::onAckGetValue);
    connect(this, &PumpNetworkMacAddress::retryGetValue, this, &PumpNetworkMacAddress::getMacAddress);
}

void PumpNetworkMacAddress::getMacAddress()
{
    if (!mNetworkObject->GetMacAddress())
        logInfo(QStringLiteral("getMacAddress, can't sent request."));
}

void PumpNetworkMacAddress::onGetMacAddressResult(NetworkObject::MacAddress macAddress)
{
    onAckGetValue(attribute());
    // The text is made once, so the log and the string signal show the same address. Each answer
    // is emitted twice, first as bytes and then as text.
    const QString text = macAddressText(macAddress);
    logInfo(QStringLiteral("onGetMacAddressResult, mac: %1").arg(text));
    emit getMacAddressResult(macAddress);
    emit getMacAddressStringResult(text);
}

PumpNetworkFileSystemReset::PumpNetworkFileSystemReset(ProtocolCommsInterface* comms)
    : PumpValueBase(NetworkObject::FileSystem, QStringLiteral("FileSystem"), networkObjectOf(comms), kPeriodMs,
                    kOnChange)
    , mNetworkObject(networkObjectOf(comms))
{
    moveToThread(comms->thread());

    // Neither a time-out nor a retry is connected in this class, so it does not resend a Reset by
    // itself.
    connect(mNetworkObject, &NetworkObject::ackReset, this, &PumpNetworkFileSystemReset::onAckSetDefaultValue);
    // Only a Reset is ever sent for this attribute, so its refusal is the Reset's.
    connect(mNetworkObject, &NetworkObject::ackUnhandledType, this,
            &PumpNetworkFileSystemReset::onNakSetDefaultValue);
    connect(this, &PumpNetworkFileSystemReset::setDefaultValueSuccess, this,
            &PumpNetworkFileSystemReset::onResetFileSystemSuccess);
}

void PumpNetworkFileSystemReset::resetFileSystem()
{
    if (!mNetworkObject->ResetFileSystem())
        logInfo(QStringLiteral("reset, unable to send request"));
}

void PumpNetworkFileSystemReset::onResetFileSystemSuccess(bool success)
{
    emit fileSystemResetResult(success);
}

} // namespace communication
