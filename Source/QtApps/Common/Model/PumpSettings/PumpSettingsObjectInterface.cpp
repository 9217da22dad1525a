/*
 * Keeps the books of one read or write pass and tells when its last answer is in. A pass starts
 * with the value indexes it awaits; each is ticked off once, and the answer completing the set
 * emits ready, after a read pass has built its document. Refused writes count as answers too. The
 * JSON helpers at the end check the form of file values.
 */
#include "PumpSettingsObjectInterface.h"

#include <cmath>

namespace pumpSettings {

void PumpSettingsObjectInterface::StartPass(Pass pass, std::initializer_list<int> indices)
{
    mPass = pass;
    mPending.clear();
    for (const int index : indices)
        mPending[index] = false;
    mAborted.clear();
    mRefused.clear();
    mReady = false;
}

void PumpSettingsObjectInterface::StartReadPass(std::initializer_list<int> indices)
{
    StartPass(Pass::Read, indices);
}

void PumpSettingsObjectInterface::StartWritePass(std::initializer_list<int> indices)
{
    StartPass(Pass::Write, indices);
}

// True only for the completing answer: with 2 and 3 pending, 2 gives false, a repeated 2 false,
// then 3 true.
bool PumpSettingsObjectInterface::MarkAnswered(Pass pass, int index)
{
    if (mPass != pass)
        return false;
    const auto pending = mPending.find(index);
    if (pending == mPending.end() || pending->second)
        return false;
    pending->second = true;
    for (const auto& entry : mPending) {
        if (!entry.second)
            return false;
    }
    return true;
}

void PumpSettingsObjectInterface::ReadAnswered(int index)
{
    if (!MarkAnswered(Pass::Read, index))
        return;
    BuildDocument();
    mReady = true;
    emit ready();
}

void PumpSettingsObjectInterface::WriteAnswered(int index, bool accepted)
{
    // Checked before the refusal is recorded, so a stray or repeated answer cannot mark a value as
    // refused.
    if (mPass != Pass::Write || mPending.count(index) == 0 || mPending[index])
        return;
    if (!accepted)
        mRefused.insert(index);
    if (!MarkAnswered(Pass::Write, index))
        return;
    mReady = true;
    emit ready();
}

void PumpSettingsObjectInterface::WriteAborted(int index)
{
    if (mPass != Pass::Write)
        return;
    if (mApplying) {
        WriteAnswered(index, false);
    } else {
        // The index stays pending here, so this alone does not complete the pass.
        mAborted.insert(index);
    }
}

namespace json {

bool HasExactlyKeys(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    if (object.size() != qsizetype(keys.size()))
        return false;
    for (const char* key : keys) {
        if (!object.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

std::optional<std::int64_t> WholeNumber(const QJsonValue& value, std::int64_t minimum, std::int64_t maximum)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast, which is undefined for a double beyond int64. For 0 to
    // 10, 10.0 passes; 10.5 and 11 fail.
    if (!std::isfinite(number) || std::trunc(number) != number || number < double(minimum)
        || number > double(maximum))
        return std::nullopt;
    return std::int64_t(number);
}

} // namespace json

} // namespace pumpSettings
