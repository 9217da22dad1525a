#pragma once

#include <QMetaType>
#include <QObject>

#include <cmath>
#include <limits>

namespace communication {
namespace objects {

// Live values of one analogue input filter. The device sends floats; QML sees
// them as ints, truncated toward zero.
class AnalogFilterData
{
    Q_GADGET
    Q_PROPERTY(int input READ getInput WRITE setInput)
    Q_PROPERTY(int output READ getOutput WRITE setOutput)
    Q_PROPERTY(int inputVariance READ getInputVariance WRITE setInputVariance)
    Q_PROPERTY(int outputVariance READ getOutputVariance WRITE setOutputVariance)

public:
    float input = 0.0F;
    float output = 0.0F;
    float inputVariance = 0.0F;
    float outputVariance = 0.0F;

    int getInput() const { return truncated(input); }
    int getOutput() const { return truncated(output); }
    int getInputVariance() const { return truncated(inputVariance); }
    int getOutputVariance() const { return truncated(outputVariance); }

    void setInput(int value) { store(input, value); }
    void setOutput(int value) { store(output, value); }
    void setInputVariance(int value) { store(inputVariance, value); }
    void setOutputVariance(int value) { store(outputVariance, value); }

    friend bool operator==(const AnalogFilterData& a, const AnalogFilterData& b)
    {
        return a.input == b.input && a.output == b.output && a.inputVariance == b.inputVariance
            && a.outputVariance == b.outputVariance;
    }
    friend bool operator!=(const AnalogFilterData& a, const AnalogFilterData& b) { return !(a == b); }

private:
    // The floats come off the wire: NaN and values beyond int must not reach a plain cast.
    static int truncated(float value)
    {
        constexpr float bound = 2147483648.0F; // 2^31, exact in a float
        if (std::isnan(value))
            return 0;
        if (value >= bound)
            return std::numeric_limits<int>::max();
        if (value <= -bound)
            return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }

    static void store(float& field, int value)
    {
        const float converted = static_cast<float>(value);
        if (field != converted)
            field = converted;
    }
};

} // namespace objects
} // namespace communication

Q_DECLARE_METATYPE(communication::objects::AnalogFilterData)
