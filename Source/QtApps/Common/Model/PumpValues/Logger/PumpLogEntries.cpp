/*
 * Fetches entries of the pump's event log and turns the answers into signals. The base class sends
 * the request through a stored member-function pointer; the derived classes pick the request, the
 * attribute and the response signal. An entry travels from the logger object through the derived
 * slot to onEntry, which closes the Get in PumpValueBase before emitting the text.
 */
#include "PumpLogEntries.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/LoggerObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::LoggerObject;

PumpLogEntryReader::PumpLogEntryReader(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name,
                                       Request request, bool resendLost)
    : PumpValueBase(attribute, name)
    , mLoggerObject(comms->protocolObjects()->loggerObject())
    , mRequest(request)
{
    moveToThread(comms->thread());

    connect(mLoggerObject, &LoggerObject::getTimeout, this, &PumpLogEntryReader::onGetValueTimeout);
    connect(mLoggerObject, &LoggerObject::getNak, this, &PumpLogEntryReader::onGetNak);
    // The first-entry reader passes true: repeating its Get asks for the same entry again.
    if (resendLost)
        connect(this, &PumpLogEntryReader::retryGetValue, this, &PumpLogEntryReader::GetLogEntry);
}

bool PumpLogEntryReader::GetLogEntry()
{
    if ((mLoggerObject->*mRequest)())
        return true;
    logInfo(QStringLiteral("getLogEntry, can't send request"));
    return false;
}

void PumpLogEntryReader::onEntry(const QString& logEntry)
{
    onAckGetValue(attribute());
    emit getLogEntryResponse(logEntry);
}

void PumpLogEntryReader::onGetNak(std::uint8_t attribute)
{
    // Both readers listen to the same getNak signal, so a refusal of the other reader's attribute
    // must be ignored here.
    if (attribute != this->attribute())
        return;
    // A refusal also ends the Get, so the base gets the same call as for an entry; only the signal
    // differs.
    onAckGetValue(attribute);
    emit getLogEntryRefused();
}

PumpLogFirstEntry::PumpLogFirstEntry(ProtocolCommsInterface* comms)
    : PumpLogEntryReader(comms, LoggerObject::FirstEntry, QStringLiteral("PumpLogFirstEntry"),
                         &LoggerObject::GetFirstLogEntry, true)
{
    connect(mLoggerObject, &LoggerObject::getFirstLogEntryResponse, this,
            &PumpLogFirstEntry::onGetFirstLogEntryResponse);
}

void PumpLogFirstEntry::onGetFirstLogEntryResponse(QString logEntry)
{
    onEntry(logEntry);
}

PumpLogNextEntry::PumpLogNextEntry(ProtocolCommsInterface* comms)
    : PumpLogEntryReader(comms, LoggerObject::NextEntry, QStringLiteral("PumpLogNextEntry"),
                         &LoggerObject::GetNextLogEntry, false)
{
    connect(mLoggerObject, &LoggerObject::getNextLogEntryResponse, this, &PumpLogNextEntry::onGetNextLogEntryResponse);
}

void PumpLogNextEntry::onGetNextLogEntryResponse(QString logEntry)
{
    onEntry(logEntry);
}

} // namespace communication
