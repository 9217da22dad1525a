#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the back end holds an Apply to, for the screens: the speed-range rule that the
// controller checks again before it sends (communication::SpeedRangeRule), and how long a page
// waits for the end of each Set of its Apply.
class ApplyRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The longest an Apply's Set takes to end, a range Apply's read before it included
    // (PumpSpeedRangeController::kApplyAnswerMs): a page that gave up sooner would call "no answer"
    // a Set the pump may still take.
    Q_PROPERTY(int answerWaitMs READ answerWaitMs CONSTANT)
    // Each input's smallest gap between the low and the high input, in its device unit.
    Q_PROPERTY(int currentInputGap READ currentInputGap CONSTANT)
    Q_PROPERTY(int voltageInputGap READ voltageInputGap CONSTANT)
    Q_PROPERTY(int frequencyInputGap READ frequencyInputGap CONSTANT)

public:
    explicit ApplyRules(QObject* parent = nullptr);

    int answerWaitMs() const;
    int currentInputGap() const;
    int voltageInputGap() const;
    int frequencyInputGap() const;

    // Whether a range may go: [speed at the low input, speed at the high input, low input, high
    // input] and the limits in the same order, all in device units, and the input's gap.
    Q_INVOKABLE bool allowsRange(const QVariantList& range, const QVariantList& limits, double minimumInputGap) const;
};
