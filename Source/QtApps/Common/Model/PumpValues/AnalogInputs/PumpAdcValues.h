#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class AnalogInputObject;
}

// The raw converter readings of the analogue input object (attributes 5 to 7, in
// millivolts at the converter), with a retry rule of their own: the last subscription
// or unsubscription asked for is resent on its first two time-outs. Reports only
// through error().
class PumpAdcValues : public QObject {
    Q_OBJECT
public:
    explicit PumpAdcValues(ProtocolCommsInterface* comms);

public slots:
    void onSubscribe(std::uint8_t attribute, std::uint16_t perdiodMs, bool onChange);
    void onUnsubscribe(std::uint8_t attribute);

signals:
    void error(QString error);
    void adcVoltageChanged(float voltageMv);
    void adcCurrentChanged(float voltageMv);
    void adcBusVoltageChanged(float voltageMv);

private slots:
    void onUpdateAdcVoltage(float voltageMv);
    void onUpdateAdcCurrent(float voltageMv);
    void onUpdateAdcBusVoltage(float voltageMv);
    void onAckSubscribe(bool success, std::uint8_t attribute);
    void onSubscribeTimeout(std::uint8_t attribute);
    void onUnsubscribeTimeout(std::uint8_t attribute);

private:
    bool isTracked(std::uint8_t attribute) const;
    void sendSubscribe();
    void sendUnsubscribe();

    objects::AnalogInputObject* mAnalogInputObject;
    std::optional<std::uint8_t> mAttribute; // none until the first request
    std::uint16_t mPeriodMs = 0;
    bool mOnChange = false;
    std::size_t mRetryCount = 0;
    // Cleared by an unsubscription, so that a Subscribe still waiting for its answer is not resent after it.
    bool mSubscribeWanted = false;
};

} // namespace communication
