/*
 * Checks how PumpValueBase counts time-outs, resends and gives up requests, without a link or a
 * real clock. A text script drives a Bench: its steps either call the value or make the fake
 * object emit a pump's answer, refusal or time-out. The value passes these signals to the base
 * class slots, whose retry signals come back as new requests on the fake object. Requests and the
 * connected signals land in one shared timeline, so a row checks their order as well as their
 * number. The log output is compared separately, because a subscription that is given up or
 * dropped shows up there and not in the timeline.
 */
#include <QtTest>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Model/PumpValues/PumpValueBase.h"
#include "ValuesTestSupport.h"

using communication::PumpValueBase;

namespace {

// The attribute the value under test answers to. Scripts use 4 as a foreign attribute, so this
// must stay different from 4.
constexpr std::uint8_t kAttribute = 3;

// A protocol object with counting request functions; the test plays the pump by
// emitting its answer, refusal and time-out signals.
class FakeObject : public communication::objects::ProtocolObjectSubscribeInterface {
    Q_OBJECT
public:
    // Keeps a reference to the caller's list, so the list must exist before this object and
    // outlive it.
    explicit FakeObject(QStringList& timeline)
        : mTimeline(timeline)
    {
    }

    // The period and the on-change flag go into the text, so a resend with other parameters is
    // visible: "send Sub 3 50 off" against "send Sub 3 1000 on".
    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override
    {
        return note(QStringLiteral("Sub %1 %2 %3").arg(attribute).arg(periodMs).arg(onChange ? "on" : "off"));
    }
    bool Unsubscribe(std::uint8_t attribute) override { return note(QStringLiteral("Unsub %1").arg(attribute)); }
    bool Get(std::uint8_t attribute) { return note(QStringLiteral("Get %1").arg(attribute)); }
    bool Set(std::uint8_t attribute, int value) { return note(QStringLiteral("Set %1 %2").arg(attribute).arg(value)); }
    bool SetDefault(std::uint8_t attribute) { return note(QStringLiteral("SetDef %1").arg(attribute)); }

    // False plays a link that takes no requests: the request functions then return false and leave
    // no trace in the timeline.
    bool accept = true;

signals:
    void getAnswer(std::uint8_t attribute, int value);
    void getRefused(std::uint8_t attribute);
    void getTimeout(std::uint8_t attribute);
    void setAck(std::uint8_t attribute);
    void setRefused(std::uint8_t attribute);
    void setTimeout(std::uint8_t attribute);
    void setDefaultAck(std::uint8_t attribute);
    void setDefaultRefused(std::uint8_t attribute);
    void setDefaultTimeout(std::uint8_t attribute);

private:
    // Records a request once it is accepted, so a "send" entry in the timeline means the request
    // went out, not merely that it was tried.
    bool note(const QString& request)
    {
        if (accept)
            mTimeline << QStringLiteral("send ") + request;
        return accept;
    }

    QStringList& mTimeline;
};

// Wired to the fake object the way a value class wires itself: Get, Set with
// read-back, SetDefault; subscribed every 1000 ms and on change.
class Value : public PumpValueBase {
    Q_OBJECT
public:
    // With subscribable false the base gets a null subscribe target, while Get, Set and SetDefault
    // still go through the object. The subscription signals are not connected here; the base is
    // handed the object for those.
    Value(FakeObject* object, const QString& name, bool subscribable)
        : PumpValueBase(kAttribute, name, subscribable ? object : nullptr, 1000, true)
        , mObject(object)
    {
        connect(object, &FakeObject::getAnswer, this, &Value::onGetAnswer);
        // A refusal goes to the same slot as an answer: the pump did respond, so the count of
        // unanswered Gets starts again. No valueResponse follows, since there is no value to
        // report.
        connect(object, &FakeObject::getRefused, this, &Value::onAckGetValue);
        connect(object, &FakeObject::getTimeout, this, &Value::onGetValueTimeout);
        connect(object, &FakeObject::setAck, this, &Value::onAckSetValue);
        connect(object, &FakeObject::setRefused, this, &Value::onNakSetValue);
        connect(object, &FakeObject::setTimeout, this, &Value::onSetValueTimeout);
        connect(object, &FakeObject::setDefaultAck, this, &Value::onAckSetDefaultValue);
        connect(object, &FakeObject::setDefaultRefused, this, &Value::onNakSetDefaultValue);
        connect(object, &FakeObject::setDefaultTimeout, this, &Value::onSetDefaultValueTimeout);
    }

    // Made after the test's own connections, so that its timeline shows a signal before
    // the request that follows from it.
    void connectRequests()
    {
        connect(this, &Value::retryGetValue, this, &Value::get);
        connect(this, &Value::retrySetValue, this, &Value::retrySet);
        connect(this, &Value::retrySetDefaultValue, this, &Value::setDefault);
        // The read-back hangs on setAnswered rather than setSuccess, so it also follows a refused
        // Set, where the value shown must return to what the pump really holds.
        connect(this, &Value::setAnswered, this, &Value::get);
    }

    void get() { mObject->Get(kAttribute); }
    void set(int value)
    {
        // Stored before sending, so that retrySet can repeat the same value; the retry signal
        // carries none.
        mStored = value;
        mObject->Set(kAttribute, mStored);
    }
    void retrySet() { mObject->Set(kAttribute, mStored); }
    void setDefault() { mObject->SetDefault(kAttribute); }

signals:
    void valueResponse(int value);

private:
    void onGetAnswer(std::uint8_t attribute, int value)
    {
        // This slot has to filter the attribute itself, or an answer for attribute 4 would be
        // reported as this value's.
        if (attribute != kAttribute)
            return;
        // The count is cleared before listeners hear of the value, so a listener that starts a new
        // Get from valueResponse begins with a fresh count.
        onAckGetValue(attribute);
        emit valueResponse(value);
    }

    // Not owned; the object has to outlive the value.
    FakeObject* mObject;
    int mStored = 0;
};

// One value, its object and everything that happens to them, in order.
struct Bench {
    explicit Bench(bool subscribable = true, const QString& name = QStringLiteral("Speed"))
        : object(timeline)
        , value(&object, name, subscribable)
    {
        // Builds a slot that appends the given signal name. The pointer is kept, not the text,
        // which is enough for string literals because they last for the whole program.
        const auto note = [this](const char* signal) { return [this, signal] { timeline << QLatin1String(signal); }; };
        QObject::connect(&value, &Value::retryGetValue, note("retryGetValue"));
        QObject::connect(&value, &Value::retrySetValue, note("retrySetValue"));
        QObject::connect(&value, &Value::retrySetDefaultValue, note("retrySetDefaultValue"));
        QObject::connect(&value, &Value::setSuccess, note("setSuccess"));
        QObject::connect(&value, &Value::getValueAborted, note("getValueAborted"));
        QObject::connect(&value, &Value::setValueAborted, note("setValueAborted"));
        QObject::connect(&value, &Value::setAnswered, note("setAnswered"));
        QObject::connect(&value, &Value::setDefaultValueSuccess,
                         [this](bool success) { timeline << QStringLiteral("setDefaultValueSuccess(%1)").arg(success); });
        QObject::connect(&value, &Value::valueResponse,
                         [this](int v) { timeline << QStringLiteral("valueResponse(%1)").arg(v); });
        // Must stay last: Qt calls slots in the order they were connected, so connecting the
        // requests earlier would put "send Get 3" ahead of the "retryGetValue" that caused it.
        value.connectRequests();
    }

    // Steps separated by ", ": a call on the value ("get", "set", "setDefault",
    // "subscribe", "subscribe 50 off", "unsubscribe"), the link refusing or taking
    // requests again ("down", "up"), or the pump's doing: "<kind> <operation> [attribute]"
    // with kind answer, nak or timeout and operation Get, Set, Def, Sub or Unsub.
    void run(const QString& script)
    {
        // The separator is a comma with one blank. A missing blank or a trailing separator
        // produces a step that matches nothing and fails the test as a bad step.
        for (const QString& step : script.split(QStringLiteral(", "))) {
            const QStringList w = step.split(QLatin1Char(' '));
            const QString what = w.value(0);
            // value() returns an empty string when the word is absent, so one-word steps such as
            // "get" need no length check.
            const QString operation = w.value(1);
            // Without a third word the step is meant for the value's own attribute. For "subscribe
            // 50 off" the third word converts to 0, which does no harm because the subscribe
            // branch never uses the attribute.
            const auto attribute = std::uint8_t(w.size() > 2 ? w[2].toInt() : kAttribute);
            // The form of subscribe with parameters is tested before the plain one, which would
            // otherwise match it too and drop the period and the flag. Words that are no call on
            // the value fall through to pump(), and a step unknown there as well fails the test,
            // though the remaining steps still run.
            if (what == QLatin1String("get"))
                value.get();
            else if (what == QLatin1String("set"))
                value.set(7);
            else if (what == QLatin1String("setDefault"))
                value.setDefault();
            else if (what == QLatin1String("subscribe") && w.size() == 3)
                value.subscribeWithParams(std::uint16_t(w[1].toInt()), w[2] == QLatin1String("on"));
            else if (what == QLatin1String("subscribe"))
                value.subscribe();
            else if (what == QLatin1String("unsubscribe"))
                value.unsubscribe();
            else if (what == QLatin1String("down") || what == QLatin1String("up"))
                object.accept = what == QLatin1String("up");
            else if (!pump(what, operation, attribute))
                QTest::qFail(qPrintable(QStringLiteral("bad step: ") + step), __FILE__, __LINE__);
        }
    }

    // Emits the signal that matches the step and returns false for an unknown one. Emitting is a
    // direct call within one thread, so everything that follows from the signal is in the timeline
    // before this returns.
    bool pump(const QString& kind, const QString& operation, std::uint8_t attribute)
    {
        // Kind and operation are joined into one key, so "timeout Sub" is a single comparison.
        // Subscribe answers share one signal and differ in its flag: true for answer, false for
        // nak.
        const QString key = kind + QLatin1Char(' ') + operation;
        if (key == QLatin1String("answer Get"))
            emit object.getAnswer(attribute, 42);
        else if (key == QLatin1String("nak Get"))
            emit object.getRefused(attribute);
        else if (key == QLatin1String("timeout Get"))
            emit object.getTimeout(attribute);
        else if (key == QLatin1String("answer Set"))
            emit object.setAck(attribute);
        else if (key == QLatin1String("nak Set"))
            emit object.setRefused(attribute);
        else if (key == QLatin1String("timeout Set"))
            emit object.setTimeout(attribute);
        else if (key == QLatin1String("answer Def"))
            emit object.setDefaultAck(attribute);
        else if (key == QLatin1String("nak Def"))
            emit object.setDefaultRefused(attribute);
        else if (key == QLatin1String("timeout Def"))
            emit object.setDefaultTimeout(attribute);
        else if (key == QLatin1String("answer Sub"))
            emit object.ackSubscribeResult(true, attribute);
        else if (key == QLatin1String("nak Sub"))
            emit object.ackSubscribeResult(false, attribute);
        else if (key == QLatin1String("timeout Sub"))
            emit object.subscribeTimeout(attribute);
        else if (key == QLatin1String("timeout Unsub"))
            emit object.unsubscribeTimeout(attribute);
        else
            return false;
        return true;
    }

    // The order of these members matters: the object refers to the timeline and the value to the
    // object, so they are built in this order and destroyed in reverse.
    QStringList timeline;
    FakeObject object;
    Value value;
};

// Repeats a step n times in script form: Times(3, "timeout Get") gives "timeout Get, timeout Get,
// timeout Get". There is no separator at either end, so callers add their own when joining it to
// other steps.
QString Times(int n, const QString& steps)
{
    QStringList all;
    for (int i = 0; i < n; ++i)
        all << steps;
    return all.join(QStringLiteral(", "));
}

// The expected log lines begin with "Speed", the default name in Bench; changing that default
// breaks these comparisons.
const QString kGetRetry = QStringLiteral("INFO Speed onGetValueTimeout, no response, retrying");
const QString kGetAbort = QStringLiteral("INFO Speed onGetValueTimeout, no response, aborting Get");
const QString kSetRetry = QStringLiteral("INFO Speed onSetValueTimeout, no response, retrying");
const QString kSetAbort = QStringLiteral("INFO Speed onSetValueTimeout, no response, aborting Set");
const QString kSubRetry = QStringLiteral("INFO Speed onSubscribeTimeout, no response, retrying");
const QString kSubAbort = QStringLiteral("INFO Speed onSubscribeTimeout, no response, aborting subscribe");
const QString kSubDropped = QStringLiteral("INFO Speed onSubscribeTimeout, unsubscribed, not retrying");

} // namespace

class TestPumpValueBase : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void withoutSubscription();
};

void TestPumpValueBase::rules_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("timeline");
    QTest::addColumn<QStringList>("log");

    // One request and two resends: the first and second time-outs each give a retry signal and a
    // new send, the third gives the abort.
    const QStringList get3{"send Get 3", "retryGetValue", "send Get 3", "retryGetValue", "send Get 3", "getValueAborted"};
    const QStringList set3{"send Set 3 7", "retrySetValue", "send Set 3 7", "retrySetValue", "send Set 3 7",
                           "setValueAborted"};
    // No signal names stand between the sends, because Bench notes no signal for subscriptions.
    // Giving up is visible in the log alone.
    const QStringList sub3{"send Sub 3 1000 on", "send Sub 3 1000 on", "send Sub 3 1000 on"};

    QTest::newRow("a Get never answered is sent three times, then aborted")
        << "get, " + Times(3, "timeout Get") << get3 << QStringList{kGetRetry, kGetRetry, kGetAbort};
    QTest::newRow("a Set never answered resends its value, then aborted")
        << "set, " + Times(3, "timeout Set") << set3 << QStringList{kSetRetry, kSetRetry, kSetAbort};
    QTest::newRow("a SetDefault never answered ends as a failure")
        << "setDefault, " + Times(3, "timeout Def")
        << QStringList{"send SetDef 3", "retrySetDefaultValue", "send SetDef 3", "retrySetDefaultValue",
                       "send SetDef 3", "setDefaultValueSuccess(0)"}
        << QStringList{"INFO Speed onSetDefaultValueTimeout, no response, retrying",
                       "INFO Speed onSetDefaultValueTimeout, no response, retrying",
                       "INFO Speed onSetDefaultValueTimeout, no response, aborting"};
    QTest::newRow("a Subscribe never answered is resent with the stored period, then given up")
        << "subscribe, " + Times(3, "timeout Sub") << sub3 << QStringList{kSubRetry, kSubRetry, kSubAbort};

    // Nine steps for attribute 4 come before the real time-outs. Had the foreign time-out been
    // counted, the Get would be aborted one time-out early; mid(1) drops the first send, which is
    // already listed ahead of the Set.
    QTest::newRow("other attributes change nothing")
        << "get, set, timeout Get 4, timeout Set 4, timeout Sub 4, answer Set 4, nak Set 4, nak Def 4, timeout Def 4, "
           "answer Get 4, " + Times(3, "timeout Get")
        << QStringList{"send Get 3", "send Set 3 7"} + get3.mid(1) << QStringList{kGetRetry, kGetRetry, kGetAbort};

    QTest::newRow("an accepted Set succeeds, then the value is read back")
        << "set, answer Set, answer Get" << QStringList{"send Set 3 7", "setSuccess", "setAnswered", "send Get 3", "valueResponse(42)"}
        << QStringList{};
    QTest::newRow("a refused Set is a failure, and the value is still read back")
        << "set, nak Set, answer Get"
        << QStringList{"send Set 3 7", "setValueAborted", "setAnswered", "send Get 3", "valueResponse(42)"}
        << QStringList{"INFO Speed onNakSetValue, refused, aborting Set"};
    QTest::newRow("a refused SetDefault is a failure")
        << "setDefault, nak Def" << QStringList{"send SetDef 3", "setDefaultValueSuccess(0)"}
        << QStringList{"INFO Speed onNakSetDefaultValue, refused"};
    // One time-out before the answer shows that a late success still counts. Unlike a Set, no
    // read-back is expected here.
    QTest::newRow("an accepted SetDefault succeeds")
        << "setDefault, timeout Def, answer Def"
        << QStringList{"send SetDef 3", "retrySetDefaultValue", "send SetDef 3", "setDefaultValueSuccess(1)"}
        << QStringList{"INFO Speed onSetDefaultValueTimeout, no response, retrying"};

    // Two time-outs, an answer, then three more: four retries and one abort. With a count left
    // over from before the answer, the first time-out of the second Get would already abort.
    QTest::newRow("an answer clears the Get count")
        << "get, timeout Get, timeout Get, answer Get, get, " + Times(3, "timeout Get")
        << QStringList{"send Get 3", "retryGetValue", "send Get 3", "retryGetValue", "send Get 3", "valueResponse(42)"} + get3
        << QStringList{kGetRetry, kGetRetry, kGetRetry, kGetRetry, kGetAbort};
    QTest::newRow("a refused Get clears the Get count")
        << "get, timeout Get, timeout Get, nak Get, get, " + Times(3, "timeout Get")
        << QStringList{"send Get 3", "retryGetValue", "send Get 3", "retryGetValue", "send Get 3"} + get3
        << QStringList{kGetRetry, kGetRetry, kGetRetry, kGetRetry, kGetAbort};
    // The "send Get 3" in the middle is the read-back after the answered Set. It stays unanswered,
    // which must not disturb the count of the second Set.
    QTest::newRow("an answered Set clears the Set count")
        << "set, timeout Set, timeout Set, answer Set, set, " + Times(3, "timeout Set")
        << QStringList{"send Set 3 7", "retrySetValue", "send Set 3 7", "retrySetValue", "send Set 3 7", "setSuccess",
                       "setAnswered", "send Get 3"} + set3
        << QStringList{kSetRetry, kSetRetry, kSetRetry, kSetRetry, kSetAbort};
    QTest::newRow("a Get given up leaves no count behind")
        << "get, " + Times(3, "timeout Get") + ", get, " + Times(3, "timeout Get") << get3 + get3
        << QStringList{kGetRetry, kGetRetry, kGetAbort, kGetRetry, kGetRetry, kGetAbort};

    QTest::newRow("a subscribe from outside starts its own count")
        << "subscribe, " + Times(3, "timeout Sub") + ", subscribe, timeout Sub"
        << sub3 + QStringList{"send Sub 3 1000 on", "send Sub 3 1000 on"}
        << QStringList{kSubRetry, kSubRetry, kSubAbort, kSubRetry};
    // The first three sends use up the attempts, so a further time-out would give up. The answer
    // in between makes it a retry again, hence a fourth send.
    QTest::newRow("a Subscribe answer clears the count")
        << "subscribe, timeout Sub, timeout Sub, answer Sub, timeout Sub"
        << sub3 + QStringList{"send Sub 3 1000 on"} << QStringList{kSubRetry, kSubRetry, kSubRetry};
    QTest::newRow("a refused Subscribe is logged and clears the count")
        << "subscribe, timeout Sub, timeout Sub, nak Sub, timeout Sub"
        << sub3 + QStringList{"send Sub 3 1000 on"}
        << QStringList{kSubRetry, kSubRetry, "INFO Speed onAckResult, failed", kSubRetry};
    // Parameters passed from outside apply to that one request; the resend uses the 1000 ms and
    // on-change given to the constructor.
    QTest::newRow("a Subscribe with other parameters is resent with the stored ones")
        << "subscribe 50 off, timeout Sub" << QStringList{"send Sub 3 50 off", "send Sub 3 1000 on"}
        << QStringList{kSubRetry};
    QTest::newRow("an Unsubscribe is sent once and its time-out ignored")
        << "unsubscribe, timeout Unsub" << QStringList{"send Unsub 3"} << QStringList{};
    // The time-out belongs to a Subscribe sent before the unsubscribe. Resending it would turn the
    // subscription back on against the caller's wish.
    QTest::newRow("a Subscribe timing out after an unsubscribe is not resent; the next subscribe counts afresh")
        << "subscribe, unsubscribe, timeout Sub, subscribe, " + Times(3, "timeout Sub")
        << QStringList{"send Sub 3 1000 on", "send Unsub 3"} + sub3
        << QStringList{kSubDropped, kSubRetry, kSubRetry, kSubAbort};

    // The first time-out still gives its retry signal, but nothing goes out while the link is
    // down. It counts all the same, so the third time-out aborts after two real sends instead of
    // three.
    QTest::newRow("a resend that cannot be sent ends the attempt; its count stays")
        << "get, down, timeout Get, up, timeout Get, timeout Get"
        << QStringList{"send Get 3", "retryGetValue", "retryGetValue", "send Get 3", "getValueAborted"}
        << QStringList{kGetRetry, kGetRetry, kGetAbort};
    // The timeline is empty because refused requests are not noted. The time-out tries once more
    // and fails again, so the same message appears on both sides of the retry line.
    QTest::newRow("subscriptions that cannot be sent are logged")
        << "down, subscribe, timeout Sub, unsubscribe" << QStringList{}
        << QStringList{"INFO Speed subscribe, can't send Subscribe", kSubRetry,
                       "INFO Speed subscribe, can't send Subscribe", "INFO Speed unsubscribe, can't send Unsubscribe"};
}

void TestPumpValueBase::rules()
{
    QFETCH(QString, script);
    QFETCH(QStringList, timeline);
    QFETCH(QStringList, log);

    // Capturing starts before the bench is built, so anything logged during construction would
    // also show up in the comparison.
    values::LogCapture capture;
    // A new bench for each row, so no count or subscription state carries over from one rule to
    // the next.
    Bench bench;
    bench.run(script);
    QCOMPARE(bench.timeline, timeline);
    QCOMPARE(capture.take(), log);
}

// Without a subscribe target nothing is subscribed, and the log names the value.
void TestPumpValueBase::withoutSubscription()
{
    values::LogCapture capture;
    Bench bench(false, QStringLiteral("CurrentSpeedRange"));
    // The Sub answers and time-out change nothing here, and not even a "can't send" line is
    // logged, unlike a link that is down. The closing Get shows that ordinary requests and their
    // retries work without a subscribe target.
    bench.run("subscribe, subscribe 50 off, unsubscribe, timeout Sub, answer Sub, nak Sub, get, timeout Get");
    QCOMPARE(bench.timeline, (QStringList{"send Get 3", "retryGetValue", "send Get 3"}));
    QCOMPARE(capture.take(), QStringList{"INFO CurrentSpeedRange onGetValueTimeout, no response, retrying"});
}

// No event loop runs in these tests: time-outs are signals emitted by the script, so they need no
// waiting.
QTEST_GUILESS_MAIN(TestPumpValueBase)
#include "tst_pumpvaluebase.moc"
