#include "PumpDetailsController.h"

#include <QMetaObject>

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
    emit deviceDetailsChanged(mDeviceDetails);
    emit pumpDetailsChanged(mPumpDetails);

    connect(mProtocolObjects->deviceObject(), &objects::DeviceObject::receivedDeviceDetails, this,
            &PumpDetailsController::deviceDetailsUpdate);
    connect(mValues->pumpDetailsGetAll(), &PumpDetailsGetAll::getAllResponse, this,
            &PumpDetailsController::pumpDetailsUpdate);
    connect(mValues->deviceDetailsGetAll(), &DeviceDetailsGetAll::getAllResponse, this,
            &PumpDetailsController::deviceDetailsUpdate);
}

QString PumpDetailsController::deviceType() const
{
    return productTypeDisplayName(mDeviceDetails.productType);
}

QString PumpDetailsController::appVersion() const
{
    return versionText(mDeviceDetails.appVersionMajor, mDeviceDetails.appVersionMinor,
                       mDeviceDetails.appVersionPatch);
}

QString PumpDetailsController::partNumber() const
{
    return fieldText(mPumpDetails.partNumber);
}

QString PumpDetailsController::pumpType() const
{
    return QString::fromLatin1(baltrin::pump::PumpTypeName(mPumpDetails.pumpType));
}

QString PumpDetailsController::pumpSerial() const
{
    return fieldText(mPumpDetails.serialNumber);
}

QString PumpDetailsController::headType() const
{
    // Beyond the table the name is empty, never a null text.
    return QString::fromLatin1(baltrin::pump::PumpHeadName(static_cast<baltrin::pump::PumpHead>(mPumpDetails.pumpHead)));
}

QString PumpDetailsController::motorType() const
{
    return QString::fromLatin1(baltrin::pump::MotorTypeName(mPumpDetails.motorType));
}

QString PumpDetailsController::productDescription() const
{
    return fieldText(mPumpDetails.productDescription);
}

bool PumpDetailsController::isStepperPump() const
{
    return mPumpDetails.isStepperPump != 0;
}

bool PumpDetailsController::isNetworkPump() const
{
    return mPumpDetails.isNetworkPump != 0;
}

QString PumpDetailsController::protocolVersion() const
{
    return mProtocolVersion;
}

void PumpDetailsController::requestDetails()
{
    QMetaObject::invokeMethod(mValues->pumpDetailsGetAll(), &PumpDetailsGetAll::getAll, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->deviceDetailsGetAll(), &DeviceDetailsGetAll::getAll, Qt::AutoConnection);
}

void PumpDetailsController::deviceDetailsUpdate(objects::DeviceDetails details)
{
    mDeviceDetails = details;
    emit deviceDetailsChanged(details);
}

void PumpDetailsController::pumpDetailsUpdate(objects::PumpDetails details)
{
    mPumpDetails = details;
    emit pumpDetailsChanged(mPumpDetails);
}

void PumpDetailsController::versionChanged(baltrin::SemanticVersion version)
{
    mProtocolVersion = QStringLiteral("V") + versionText(version.major, version.minor, version.patch);
    emit protocolVersionChanged();
}

} // namespace communication
