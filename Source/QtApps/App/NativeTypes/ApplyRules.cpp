/*
 * Stateless forwarding from QML to the controller's answer time and SpeedRangeRule; only
 * allowsRange() does work of its own, unpacking QML's untyped lists into the plain arrays the rule
 * takes.
 */
#include "ApplyRules.h"

#include "Controller/PumpSpeedRangeController.h"
#include "Controller/SpeedRangeRule.h"

using communication::SpeedRangeRule;

ApplyRules::ApplyRules(QObject* parent)
    : QObject(parent)
{
}

int ApplyRules::answerWaitMs() const
{
    return communication::PumpSpeedRangeController::kApplyAnswerMs;
}

int ApplyRules::currentInputGap() const
{
    return SpeedRangeRule::minimumInputGap(SpeedRangeRule::Current);
}

int ApplyRules::voltageInputGap() const
{
    return SpeedRangeRule::minimumInputGap(SpeedRangeRule::Voltage);
}

int ApplyRules::frequencyInputGap() const
{
    return SpeedRangeRule::minimumInputGap(SpeedRangeRule::Frequency);
}

bool ApplyRules::allowsRange(const QVariantList& range, const QVariantList& limits, double minimumInputGap) const
{
    // Checked before the loop, since at() must not be given an index past the end of a list.
    if (range.size() != 4 || limits.size() != 4)
        return false;
    double rangeFields[4] = {};
    double limitFields[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool numbers = false;
        rangeFields[i] = range.at(i).toDouble(&numbers);
        if (!numbers)
            return false;
        limitFields[i] = limits.at(i).toDouble(&numbers);
        if (!numbers)
            return false;
    }
    return SpeedRangeRule::allows(rangeFields, limitFields, minimumInputGap);
}
