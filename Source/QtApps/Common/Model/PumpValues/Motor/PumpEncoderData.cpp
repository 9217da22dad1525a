/*
 * Requests the motor encoder's diagnostic record, writes it to the log and hands it on by signal.
 * getEncoderData sends the Get; the response arrives in onGetEncoderDataResult, while a time-out
 * can lead back to getEncoderData through retryGetValue.
 */
#include "PumpEncoderData.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/MotorObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::MotorObject;

namespace {
// The motor object takes no subscription of this attribute; nothing subscribes it.
constexpr std::uint16_t kPeriodMs = 0;
} // namespace

PumpEncoderData::PumpEncoderData(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorObject::EncoderDiagnostics, QStringLiteral("EncoderData"),
                    comms->protocolObjects()->motorObject(), kPeriodMs, false)
    , mMotorObject(comms->protocolObjects()->motorObject())
{
    moveToThread(comms->thread());

    connect(mMotorObject, &MotorObject::getEncoderDataResponse, this, &PumpEncoderData::onGetEncoderDataResult);
    connect(mMotorObject, &MotorObject::getTimeout, this, &PumpEncoderData::onGetValueTimeout);
    connect(mMotorObject, &MotorObject::ackGetResult, this, &PumpEncoderData::onNakGetValue);
    connect(this, &PumpEncoderData::retryGetValue, this, &PumpEncoderData::getEncoderData);
}

// Needs no object, only a record, so the text can be built without a pump connection. The six
// values go into one multi-argument arg call, which fills all markers in a single pass, so
// inserted text is not searched for markers again. The angle keeps six significant digits:
// 123.4567 is shown as 123.457.
QString PumpEncoderData::describe(const baltrin::encoder::EncoderData& data)
{
    return QStringLiteral("onGetEncoderDataResult:\n"
                          "  Time ms: %1\n"
                          "  Absolute angular pos. deg.: %2\n"
                          "  Offset comp finished: %3\n"
                          "  CORDIC overflow: %4\n"
                          "  Linearity alarm: %5\n"
                          "  Magnetic input field: %6")
        .arg(QString::number(data.timeMs), QString::number(double(data.absoluteAngleDeg), 'g', 6),
             boolToString(data.offsetCompensationFinished), boolToString(data.cordicOverflow),
             boolToString(data.linearityAlarm), QString::fromLatin1(baltrin::encoder::MagneticFieldStatusName(data)));
}

void PumpEncoderData::getEncoderData()
{
    if (!mMotorObject->GetEncoderData())
        logInfo(QStringLiteral("getEncoderData, can't sent request."));
}

void PumpEncoderData::onGetEncoderDataResult(baltrin::encoder::EncoderData data)
{
    // The Get is closed before logging and emitting, so a receiver that asks again from its slot
    // does so after this request has ended.
    onAckGetValue(attribute());
    logInfo(describe(data));
    emit getEncoderDataResult(data);
}

} // namespace communication
