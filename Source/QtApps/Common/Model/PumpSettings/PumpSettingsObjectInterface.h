#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "Model/PumpSettings/PumpSettingsResult.h"

namespace pumpSettings {

// One member of the settings file and the pump values behind it. An area runs one pass:
// a read pass (RequestFromPump) that builds its JSON object, or FromJson, ReadBeforeApply
// and a write pass (ApplyToPump). ready() says the pass is complete: every read answered,
// or every write answered by the pump, accepted or refused.
class PumpSettingsObjectInterface : public QObject {
    Q_OBJECT
public:
    ~PumpSettingsObjectInterface() override = default;

    virtual void RequestFromPump() = 0;
    // Checks the area's member of a file and keeps its values; nothing is sent.
    virtual bool FromJson(const QJsonObject& json, PumpSettingsResultType* error) = 0;
    // Reads what the write pass needs from the pump: the limits the file's values must keep
    // and the values it sends unchanged (pump values the file does not hold); prepared()
    // follows. Without such reads, at once.
    virtual void ReadBeforeApply() { Prepared(); }
    bool IsPrepared() const { return mPrepared; }
    // After the reads before the write pass: the file's name of the first value outside the
    // pump's limits, empty when every value is within them.
    virtual QString OutOfRange() const { return {}; }
    virtual void ApplyToPump() = 0;
    virtual bool IsReady() const { return mReady; }
    virtual QJsonObject ToJson() const { return mDocument; }
    virtual const char* Name() const = 0;

    // False when the pump refused a Set of the write pass.
    bool AllApplied() const { return mRefused.empty(); }
    // True once the pump accepted a Set of the write pass.
    bool AnyWriteAccepted() const
    {
        if (mPass != Pass::Write)
            return false;
        for (const auto& entry : mPending) {
            if (entry.second && mRefused.count(entry.first) == 0)
                return true;
        }
        return false;
    }

    // Issues a group of the area's requests; false, and nothing issued, once the pass's
    // connection has ended. Set by the save or load that owns the area.
    using Sender = std::function<bool(const std::function<void()>&)>;
    void SetSender(Sender sender) { mSender = std::move(sender); }

signals:
    void ready();
    void prepared();

protected:
    PumpSettingsObjectInterface() = default;

    void Prepared()
    {
        mPrepared = true;
        emit prepared();
    }

    // The reads before the write pass, by keys of the area's choosing; the last answer makes
    // the area prepared.
    void AwaitBeforeApply(std::initializer_list<int> keys)
    {
        mPrepared = false;
        mAwaitedBeforeApply = keys;
    }
    bool AwaitingBeforeApply(int key) const { return mAwaitedBeforeApply.count(key) != 0; }
    void AnsweredBeforeApply(int key)
    {
        if (mAwaitedBeforeApply.erase(key) != 0 && mAwaitedBeforeApply.empty())
            Prepared();
    }

    void StartReadPass(std::initializer_list<int> indices);
    void StartWritePass(std::initializer_list<int> indices);
    void ReadAnswered(int index);

    // Follows the Set of the value at index: the ack signal accepts it; setValueAborted
    // followed by setAnswered is the pump's refusal. setValueAborted alone is a Set given
    // up after its resends: it stays pending, and the pass ends by its time-out.
    template <typename Value, typename AckSignal>
    void WatchWrite(int index, Value* value, AckSignal ack)
    {
        connect(value, ack, this, [this, index] { WriteAnswered(index, true); });
        connect(value, &Value::setValueAborted, this, [this, index] { WriteAborted(index); });
        connect(value, &Value::setAnswered, this, [this, index] {
            if (mAborted.erase(index) != 0)
                WriteAnswered(index, false);
        });
    }

    // Marks the sends of a write pass: a Set that fails while being sent is refused at once.
    class ApplyScope {
    public:
        explicit ApplyScope(PumpSettingsObjectInterface* area)
            : mArea(area)
        {
            mArea->mApplying = true;
        }
        ~ApplyScope() { mArea->mApplying = false; }
        ApplyScope(const ApplyScope&) = delete;
        ApplyScope& operator=(const ApplyScope&) = delete;

    private:
        PumpSettingsObjectInterface* mArea;
    };

    // Rebuilds mDocument from the values read.
    virtual void BuildDocument() = 0;

    // Every request of the area goes out through here.
    void Send(const std::function<void()>& send)
    {
        if (mSender)
            mSender(send);
        else
            send();
    }

    QJsonObject mDocument;

private:
    enum class Pass { None, Read, Write };

    void WriteAnswered(int index, bool accepted);
    void WriteAborted(int index);
    bool MarkAnswered(Pass pass, int index);
    void StartPass(Pass pass, std::initializer_list<int> indices);

    Sender mSender;
    std::set<int> mAwaitedBeforeApply;
    Pass mPass = Pass::None;
    std::map<int, bool> mPending; // value index -> answered, for the pass that runs
    std::set<int> mAborted;
    std::set<int> mRefused;
    bool mApplying = false;
    bool mReady = false;
    bool mPrepared = false;
};

namespace json {

// The object has exactly these members, no more.
bool HasExactlyKeys(const QJsonObject& object, std::initializer_list<const char*> keys);

// A whole number from minimum to maximum; nothing for any other value, text or type.
std::optional<std::int64_t> WholeNumber(const QJsonValue& value, std::int64_t minimum, std::int64_t maximum);

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kUint32Max = std::numeric_limits<std::uint32_t>::max();

} // namespace json

} // namespace pumpSettings
