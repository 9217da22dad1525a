#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class AnalogCalibrationObject;
}

// Reads and sets the calibration (slope, offset) of analogue inputs 0 to 2, resending
// the last Get and the last Set on their first two time-outs. Reports failures only
// through error().
class PumpAnalogCalibration : public QObject {
    Q_OBJECT
public:
    explicit PumpAnalogCalibration(ProtocolCommsInterface* comms);

public slots:
    void onSetCalibration(std::uint8_t attribute, float slope, float offset);
    void onGetCalibration(std::uint8_t attribute);

signals:
    void error(QString error);
    void setCalibrationResult(std::uint8_t attribute);
    void getCalibrationResult(std::uint8_t attribute, float slope, float offset);

private slots:
    void onSetCalibrationAckResult(bool success, std::uint8_t attribute);
    void onSetCalibrationTimeout(std::uint8_t attribute);
    void onGetCalibrationAckResult(std::uint8_t attribute, float slope, float offset);
    void onGetCalibrationTimeout(std::uint8_t attribute);

private:
    void sendSet();

    objects::AnalogCalibrationObject* mCalibrationObject;
    std::optional<std::uint8_t> mSetAttribute; // none until the first request
    std::optional<std::uint8_t> mGetAttribute;
    float mSlope = 1.0F;
    float mOffset = 0.0F;
    std::size_t mSetRetryCount = 0;
    std::size_t mGetRetryCount = 0;
};

} // namespace communication
