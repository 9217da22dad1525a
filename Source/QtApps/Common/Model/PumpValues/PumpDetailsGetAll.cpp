/*
 * Collects the pump's details in two steps and publishes them as one record. The answer to GetAll
 * is checked, tidied and kept in mDetails; then the product description is requested separately
 * and replaces the one in the record. The record goes out when the description arrives, fails or
 * is given up, or at once when it can't be requested. mAwaitingDescription links the steps and
 * keeps a stray description from publishing again.
 */
#include "PumpDetailsGetAll.h"

#include <QThread>

#include <algorithm>
#include <cstring>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Definitions/PumpHeadType.h"
#include "Logger/Logger.h"

namespace communication {

namespace {

using objects::OemDeviceObject;
using objects::PumpDetails;

// A text field as the record should hold it: at most size - 1 characters of the
// field, no further than its stated length, and zeros after them.
template <std::size_t Size>
void Normalise(char (&text)[Size], std::size_t& length)
{
    // The search stops one short of the end, which leaves room for a closing zero. With a size of
    // 5, "ABCDE" and a stated length of 9 end as "ABCD" with length 4; "ABCD" with a stated length
    // of 2 ends as "AB".
    const auto* end = std::find(text, text + Size - 1, '\0');
    length = std::min(length, std::size_t(end - text));
    std::fill(text + length, text + Size, '\0');
}

} // namespace

PumpProductDescription::PumpProductDescription(ProtocolCommsInterface* comms)
    : PumpValueBase(OemDeviceObject::ProductDescription, QStringLiteral("PumpDetails: ProductDescription"))
    , mOemDeviceObject(comms->protocolObjects()->oemDeviceObject())
{
    moveToThread(comms->thread());

    connect(mOemDeviceObject, &OemDeviceObject::receivedProductDescription, this,
            &PumpProductDescription::onProductDescription);
    connect(mOemDeviceObject, &OemDeviceObject::getTimedOut, this, &PumpProductDescription::onGetValueTimeout);
    connect(this, &PumpProductDescription::retryGetValue, this, &PumpProductDescription::retryRequest);
}

bool PumpProductDescription::request()
{
    // A new request starts with a cleared count. Retries go through send() instead, as clearing
    // here would restart the count at each of them.
    onAckGetValue(attribute());
    return send();
}

bool PumpProductDescription::send()
{
    if (mOemDeviceObject->RequestGetProductDescription())
        return true;
    logInfo(QStringLiteral("RequestGetProductDescription, can't send request"));
    return false;
}

void PumpProductDescription::retryRequest()
{
    // A retry that can't be sent brings no answer, so it is reported as aborted; otherwise
    // PumpDetailsGetAll would go on waiting and hold its record back.
    if (!send())
        emit getValueAborted();
}

void PumpProductDescription::onProductDescription(bool success, PumpDetails details)
{
    onAckGetValue(attribute());
    emit productDescriptionResponse(success, details);
}

PumpDetailsGetAll::PumpDetailsGetAll(ProtocolCommsInterface* comms)
    : PumpValueBase(OemDeviceObject::AllDetails, QStringLiteral("PumpDetails: GetAll"))
    , mOemDeviceObject(comms->protocolObjects()->oemDeviceObject())
    , mProductDescription(comms)
{
    // mProductDescription is a plain member and not a child object, so this call does not take it
    // along; its own constructor moves it to the same thread.
    moveToThread(comms->thread());
    mProductDescription.followConnections(comms);

    connect(mOemDeviceObject, &OemDeviceObject::receivedPumpDetails, this, &PumpDetailsGetAll::onGetAllResponse);
    connect(&mProductDescription, &PumpProductDescription::productDescriptionResponse, this,
            &PumpDetailsGetAll::onGetProductDescriptionResponse);
    connect(&mProductDescription, &PumpProductDescription::getValueAborted, this,
            &PumpDetailsGetAll::onGetProductDescriptionAborted);
    connect(mOemDeviceObject, &OemDeviceObject::getTimedOut, this, &PumpDetailsGetAll::onGetValueTimeout);
    connect(this, &PumpDetailsGetAll::retryGetValue, this, &PumpDetailsGetAll::getAll);
}

void PumpDetailsGetAll::getAll()
{
    if (!mOemDeviceObject->RequestGetAll())
        logInfo(QStringLiteral("RequestAll, can't send request"));
}

void PumpDetailsGetAll::onGetAllResponse(PumpDetails details)
{
    onAckGetValue(attribute());
    // With an unknown head nothing is published, no description is requested and mDetails keeps
    // the previous record.
    if (!baltrin::pump::IsValidPumpHead(baltrin::pump::PumpHead(details.pumpHead))) {
        logInfo(QStringLiteral("onGetAllResponse, unknown pumphead %1, details dropped").arg(details.pumpHead));
        return;
    }
    Normalise(details.serialNumber, details.serialNumberLength);
    Normalise(details.partNumber, details.partNumberLength);
    Normalise(details.productDescription, details.productDescriptionLength);
    mDetails = details;

    // mDetails has to be complete before this request, since the description is merged into it. If
    // the send fails, the record goes out with the description that GetAll brought.
    mAwaitingDescription = mProductDescription.request();
    if (!mAwaitingDescription)
        emit getAllResponse(mDetails);
}

void PumpDetailsGetAll::onGetProductDescriptionResponse(bool success, PumpDetails details)
{
    // An answer that no GetAll waits for (a late or repeated one) is not published.
    if (!mAwaitingDescription)
        return;
    // Cleared before the signal, so that a repeated answer, or a receiver that calls getAll()
    // directly, does not find the old wait still open.
    mAwaitingDescription = false;
    if (success) {
        Normalise(details.productDescription, details.productDescriptionLength);
        // Only the description is taken from this answer; its other fields are ignored. The whole
        // array is copied, so the zeros after the text overwrite any rest of a longer one. On
        // failure the description from GetAll stays.
        std::memcpy(mDetails.productDescription, details.productDescription, sizeof mDetails.productDescription);
        mDetails.productDescriptionLength = details.productDescriptionLength;
    }
    emit getAllResponse(mDetails);
}

// Giving up on the description does not cost the rest: the record is published with the text
// GetAll delivered.
void PumpDetailsGetAll::onGetProductDescriptionAborted()
{
    if (!mAwaitingDescription)
        return;
    mAwaitingDescription = false;
    emit getAllResponse(mDetails);
}

} // namespace communication
