/*
 * Keeps the two records the connected pump sends about itself and the protocol version, and gives
 * them out as texts and flags. requestDetails() asks for both records, the update slots store them
 * and mark their names in `known`, and the change signals make readers fetch again. A record that
 * is given up goes through askAgainLater(), which asks once more after a delay. forgetPump()
 * empties the state and voids waiting repeats, so the next pump needs its own requestDetails().
 */
#include "PumpDetailsController.h"

#include <QMetaObject>
#include <QTimer>

#include <cstring>

#include "Core/Communication/ProductType.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Definitions/MotorType.h"
#include "Definitions/PumpHeadType.h"
#include "Definitions/PumpType.h"
#include "Model/PumpValues/PumpValues.h"

namespace communication {

namespace {

// A text field read as UTF-8 up to its first NUL, never past the field.
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    // The search stops at N, so a field filled to its last byte without a NUL is taken whole: in a
    // field of 4, "AB" followed by NULs gives 2 bytes, "ABCD" gives 4.
    const void* end = std::memchr(field, '\0', N);
    const auto length = end != nullptr ? static_cast<const char*>(end) - field : static_cast<std::ptrdiff_t>(N);
    return QString::fromUtf8(field, static_cast<qsizetype>(length));
}

QString versionText(unsigned major, unsigned minor, unsigned patch)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

} // namespace

PumpDetailsController::PumpDetailsController(QObject* parent, objects::ProtocolObjects* protocolObjects,
                                             PumpValues* values)
    : QObject(parent)
    , mProtocolObjects(protocolObjects)
    , mValues(values)
{
    emit deviceDetailsChanged(mPump.deviceDetails);
    emit pumpDetailsChanged(mPump.pumpDetails);

    connect(mProtocolObjects->deviceObject(), &objects::DeviceObject::receivedDeviceDetails, this,
            &PumpDetailsController::deviceDetailsUpdate);
    connect(mValues->pumpDetailsGetAll(), &PumpDetailsGetAll::getAllResponse, this,
            &PumpDetailsController::pumpDetailsUpdate);
    connect(mValues->deviceDetailsGetAll(), &DeviceDetailsGetAll::getAllResponse, this,
            &PumpDetailsController::deviceDetailsUpdate);
    connect(mValues->deviceDetailsGetAll(), &PumpValueBase::getValueAborted, this, [this] { askAgainLater(true); });
    connect(mValues->pumpDetailsGetAll(), &PumpValueBase::getValueAborted, this, [this] { askAgainLater(false); });
}

QString PumpDetailsController::deviceType() const
{
    if (!mPump.known.contains("deviceType"))
        return {};
    return productTypeDisplayName(mPump.deviceDetails.productType);
}

QString PumpDetailsController::appVersion() const
{
    if (!mPump.known.contains("appVersion"))
        return {};
    return versionText(mPump.deviceDetails.appVersionMajor, mPump.deviceDetails.appVersionMinor,
                       mPump.deviceDetails.appVersionPatch);
}

QString PumpDetailsController::partNumber() const
{
    return mPump.known.contains("partNumber") ? fieldText(mPump.pumpDetails.partNumber) : QString();
}

QString PumpDetailsController::pumpType() const
{
    if (!mPump.known.contains("pumpType"))
        return {};
    return QString::fromLatin1(baltrin::pump::PumpTypeName(mPump.pumpDetails.pumpType));
}

QString PumpDetailsController::pumpSerial() const
{
    return mPump.known.contains("pumpSerial") ? fieldText(mPump.pumpDetails.serialNumber) : QString();
}

QString PumpDetailsController::headType() const
{
    if (!mPump.known.contains("headType"))
        return {};
    // Beyond the table the name is empty, never a null text.
    return QString::fromLatin1(
        baltrin::pump::PumpHeadName(static_cast<baltrin::pump::PumpHead>(mPump.pumpDetails.pumpHead)));
}

QString PumpDetailsController::motorType() const
{
    if (!mPump.known.contains("motorType"))
        return {};
    return QString::fromLatin1(baltrin::pump::MotorTypeName(mPump.pumpDetails.motorType));
}

QString PumpDetailsController::productDescription() const
{
    return mPump.known.contains("productDescription") ? fieldText(mPump.pumpDetails.productDescription) : QString();
}

bool PumpDetailsController::isStepperPump() const
{
    // Given out without a look at `known`, so a caller that must tell a reported false from no
    // report has to check `known` itself.
    return mPump.pumpDetails.isStepperPump != 0;
}

bool PumpDetailsController::isNetworkPump() const
{
    return mPump.pumpDetails.isNetworkPump != 0;
}

QString PumpDetailsController::protocolVersion() const
{
    return mPump.protocolVersion;
}

void PumpDetailsController::requestDetails()
{
    // Both are set before the calls below, because a value living in this thread is called
    // directly and could give up before this method returns. The new count also voids repeats
    // still waiting from an earlier request.
    ++mAsked;
    mAsking = true;
    QMetaObject::invokeMethod(mValues->pumpDetailsGetAll(), &PumpDetailsGetAll::getAll, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->deviceDetailsGetAll(), &DeviceDetailsGetAll::getAll, Qt::AutoConnection);
}

void PumpDetailsController::askAgainLater(bool deviceDetails)
{
    if (!mAsking)
        return;
    // Later, not at once: a record given up because the connection ended is followed by the
    // pump's farewell (forgetPump), and a line that lost it may need a moment.
    QTimer::singleShot(kAskAgainMs, this, [this, deviceDetails, asked = mAsked] {
        // mAsking alone is not enough, since the next pump sets it again: a repeat started at
        // count 1 finds 2 after forgetPump() and 3 after the next requestDetails(), and does
        // nothing.
        if (!mAsking || asked != mAsked)
            return;
        // One name stands for its whole record, since the names of a record are marked together.
        // If this repeat is given up too, getValueAborted leads back to askAgainLater() and starts
        // the next delay.
        if (deviceDetails && !mPump.known.contains("appVersion"))
            QMetaObject::invokeMethod(mValues->deviceDetailsGetAll(), &DeviceDetailsGetAll::getAll, Qt::AutoConnection);
        else if (!deviceDetails && !mPump.known.contains("pumpSerial"))
            QMetaObject::invokeMethod(mValues->pumpDetailsGetAll(), &PumpDetailsGetAll::getAll, Qt::AutoConnection);
    });
}

void PumpDetailsController::forgetPump()
{
    ++mAsked;
    mAsking = false;
    // The names are copied before the reset wipes them and announced after it, so a receiver that
    // reads a text back finds it already empty.
    const KnownValues forgotten = mPump.known;
    mPump = {};
    forgotten.announceForgotten(this);
    emit deviceDetailsChanged(mPump.deviceDetails);
    emit pumpDetailsChanged(mPump.pumpDetails);
    emit protocolVersionChanged();
}

void PumpDetailsController::deviceDetailsUpdate(objects::DeviceDetails details)
{
    mPump.deviceDetails = details;
    mPump.known.mark(this, {"deviceType", "appVersion"});
    emit deviceDetailsChanged(details);
}

void PumpDetailsController::pumpDetailsUpdate(objects::PumpDetails details)
{
    mPump.pumpDetails = details;
    // Marked before the signal: PumpSessionController reads pumpSerial() when pumpDetailsChanged
    // arrives and would get an empty text if the name were not yet known.
    mPump.known.mark(this, {"partNumber", "pumpType", "pumpSerial", "headType", "motorType", "productDescription",
                            "isStepperPump", "isNetworkPump"});
    emit pumpDetailsChanged(mPump.pumpDetails);
}

void PumpDetailsController::versionChanged(baltrin::SemanticVersion version)
{
    // Version 1.2.3 becomes "V1.2.3", while appVersion() gives its numbers without the V.
    mPump.protocolVersion = QStringLiteral("V") + versionText(version.major, version.minor, version.patch);
    mPump.known.mark(this, {"protocolVersion"});
    emit protocolVersionChanged();
}

} // namespace communication
