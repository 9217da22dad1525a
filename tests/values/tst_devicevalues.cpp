/*
 * Drives the pump value objects through requests, answers, refusals and time-outs, and compares
 * what they send and signal. In the tests on a FakeLink, no pump is involved: a test starts a
 * request on a value, then hands replies or time-outs to the protocol object the value listens to.
 * Where sends matter, the link's engine holds them in an event list, and the tests append the
 * values' signals to that same list, so a comparison covers order as well as content. Data-driven
 * tests spell the pump's behaviour as small text steps, read by a loop in the test. The last test
 * runs the same values over a real link to a simulated pump in its own thread.
 */
#include <QtTest>

#include <cstring>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Model/PumpValues/PumpValues.h"
#include "PumpProfiles.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"
#include "ValuesTestSupport.h"

using namespace values;
using communication::objects::PumpDetails;
using communication::objects::QPumpHeadParameterTypes;

namespace {

// Flattens a record into one line so that a whole record can be compared as a string. The texts
// are read up to their NUL, not up to their length fields, and the lengths are printed beside
// them; a text and a length that disagree therefore show up in the comparison. The texts must be
// terminated before they get here.
QString Describe(const PumpDetails& d)
{
    return QStringLiteral("details %1/%2/%3 sn \"%4\" (%5) pn \"%6\" (%7) desc \"%8\" (%9) net %10 stepper %11")
        .arg(d.pumpType)
        .arg(d.motorType)
        .arg(d.pumpHead)
        .arg(QString::fromUtf8(d.serialNumber))
        .arg(d.serialNumberLength)
        .arg(QString::fromUtf8(d.partNumber))
        .arg(d.partNumberLength)
        .arg(QString::fromUtf8(d.productDescription))
        .arg(d.productDescriptionLength)
        .arg(d.isNetworkPump)
        .arg(d.isStepperPump);
}

// A GetAll answer: pump type 2, motor 1, pumphead 5, "SN1", "PN22", not networked, stepper.
const QByteArray kDetailsPayload = QByteArray::fromHex("020105") + QByteArray("SN1", 4) + QByteArray("PN22", 5)
    + QByteArray::fromHex("0001");
// The line that Describe gives for kDetailsPayload, with the description and its length left open
// as %1 and %2. The lengths 3 and 4 count the characters alone, while the payload carries 4 and 5
// bytes because each text brings its NUL.
const QString kDetails = QStringLiteral("details 2/1/5 sn \"SN1\" (3) pn \"PN22\" (4) desc \"%1\" (%2) net 0 stepper 1");

// Builds a text as it travels in a payload, with its terminating NUL; "HE2" becomes four bytes. An
// empty text still gives one byte.
QByteArray CString(const QByteArray& text)
{
    return text + QByteArray(1, '\0');
}

// Notes a value's argument-less signal in the events.
template <typename Value, typename Signal>
void Note(FakeLink& link, Value* value, Signal signal, const char* name)
{
    // The lambda keeps a reference to the link and the bare name pointer, so the link must outlive
    // the value's last signal and the name should be a string literal. Tests declare the link
    // before the value for this reason.
    QObject::connect(value, signal, [&link, name] { link.engine.events << QLatin1String(name); });
}

// The form is object/instance, attribute, operation and payload bytes in hex. Across the
// expectations here op 0 is Get, 1 GetAll, 2 Set and 5 Reset, so this is a GetAll with no payload
// to instance 2 of object 1.
const QString kGetAll = QStringLiteral("send 1/2 att=0 op=1 []");
const QString kGetDescription = QStringLiteral("send 1/2 att=10 op=0 []");

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name without the suffix, which then runs once for each row.
class TestDeviceValues : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { communication::registerMetaTypes(); }
    void deviceDetails();
    void pumpDetails_data();
    void pumpDetails();
    void pumpDetailsValidated();
    void pumpHeadGet();
    void pumpHeadSet_data();
    void pumpHeadSet();
    void pumpReset_data();
    void pumpReset();
    void pumpHeads();
    void cliEnable_data();
    void cliEnable();
    void container();
    void overSimulatedPump();
};

// An answer clears the Get count: a later GetAll again gets three sends.
void TestDeviceValues::deviceDetails()
{
    // The request goes out through the value, but answers and time-outs are fed to the protocol
    // object beneath it, which is why both are fetched here.
    FakeLink link;
    communication::PumpValues values(&link);
    auto* value = values.deviceDetailsGetAll();
    auto* object = link.objects.deviceObject();
    Note(link, value, &communication::DeviceDetailsGetAll::getValueAborted, "getValueAborted");
    QObject::connect(value, &communication::DeviceDetailsGetAll::getAllResponse, [&link](auto details) {
        link.engine.events << QStringLiteral("getAllResponse %1 %2.%3.%4")
                                  .arg(details.productType)
                                  .arg(details.appVersionMajor)
                                  .arg(details.appVersionMinor)
                                  .arg(details.appVersionPatch);
    });

    const QString send = QStringLiteral("send 1/1 att=0 op=1 []");
    value->getAll();
    // Two time-outs cause two resends, so the answer arrives on the third and last send. The
    // payload bytes 01 01 12 00 read as product type 1 and version 1.18.0, since hex 12 is 18.
    QVERIFY(TimeOut(*object, bp::GetAll, 0));
    QVERIFY(TimeOut(*object, bp::GetAll, 0));
    QVERIFY(Ack(*object, bp::GetAll, 0, QByteArray::fromHex("01011200")));
    QCOMPARE(link.engine.take(), (QStringList{send, send, send, "getAllResponse 1 1.18.0"}));

    // If the two earlier time-outs still counted, this request would give up at its first time-out
    // with a single send. The three sends before getValueAborted show that the count began again
    // at zero.
    value->getAll();
    for (int i = 0; i < 3; ++i)
        QVERIFY(TimeOut(*object, bp::GetAll, 0));
    QCOMPARE(link.engine.take(), (QStringList{send, send, send, "getValueAborted"}));
}

void TestDeviceValues::pumpDetails_data()
{
    // Column names and types must match the QFETCH calls in pumpDetails. The log column holds the
    // exact messages, so rewording one in the value breaks these rows.
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");

    const QString plain = kDetails.arg(QString()).arg(0);
    const QString described = kDetails.arg(QStringLiteral("Varnel 300")).arg(10);
    const QString desc64 = QString(64, QLatin1Char('d'));

    // The details are held back until the description has come, so one getAllResponse carries
    // both. "Varnel 300" has 10 characters, the length expected in the line.
    QTest::newRow("the GetAll, then the description")
        << QStringList{"details", "description Varnel 300"}
        << QStringList{kGetAll, kGetDescription, "getAllResponse " + described} << QStringList{};
    QTest::newRow("a description of 64 characters arrives whole")
        << QStringList{"details", "description " + desc64}
        << QStringList{kGetAll, kGetDescription, "getAllResponse " + kDetails.arg(desc64).arg(64)} << QStringList{};
    // The text "abc" is delivered without a NUL. It is discarded rather than cut, the record goes
    // out with an empty description, and nothing is logged.
    QTest::newRow("an unreadable description leaves the GetAll's")
        << QStringList{"details", "description unterminated"}
        << QStringList{kGetAll, kGetDescription, "getAllResponse " + plain} << QStringList{};
    QTest::newRow("a description never answered: three sends, then the details without it")
        << QStringList{"details", "description timeout", "description timeout", "description timeout"}
        << QStringList{kGetAll, kGetDescription, kGetDescription, kGetDescription, "getAllResponse " + plain}
        << QStringList{"INFO PumpDetails: ProductDescription onGetValueTimeout, no response, retrying",
                       "INFO PumpDetails: ProductDescription onGetValueTimeout, no response, retrying",
                       "INFO PumpDetails: ProductDescription onGetValueTimeout, no response, aborting Get"};
    // "down" comes first among the steps, but getAll() has run before them, so the GetAll is
    // already sent and the refusal hits the description request. With no answer to wait for, the
    // details must not be held back.
    QTest::newRow("a description that cannot be sent: the details at once")
        << QStringList{"down", "details"} << QStringList{kGetAll, "getAllResponse " + plain}
        << QStringList{"INFO RequestGetProductDescription, can't send request"};
    // Here the first description request did go out; it is the retry after its time-out that the
    // engine refuses. The log therefore shows the retry message before the message that it can't
    // be sent.
    QTest::newRow("a description resend that cannot be sent: the details at once")
        << QStringList{"details", "down", "description timeout"}
        << QStringList{kGetAll, kGetDescription, "getAllResponse " + plain}
        << QStringList{"INFO PumpDetails: ProductDescription onGetValueTimeout, no response, retrying",
                       "INFO RequestGetProductDescription, can't send request"};
    // Both sends of the description get an answer. A completes the record and publishes it; B
    // arrives with nothing left waiting for it and must cause no second getAllResponse.
    QTest::newRow("a late description is not published again")
        << QStringList{"details", "description timeout", "description A", "description B"}
        << QStringList{kGetAll, kGetDescription, kGetDescription, "getAllResponse " + kDetails.arg("A").arg(1)}
        << QStringList{"INFO PumpDetails: ProductDescription onGetValueTimeout, no response, retrying"};
    // Three time-outs occur in all, two for the GetAll and one for the description. With a shared
    // count the third would end the request, whereas the description is expected to be sent again
    // and its answer used.
    QTest::newRow("the GetAll is resent; the description's time-outs are its own")
        << QStringList{"timeout", "timeout", "details", "description timeout", "description Varnel 300"}
        << QStringList{kGetAll, kGetAll, kGetAll, kGetDescription, kGetDescription, "getAllResponse " + described}
        << QStringList{"INFO PumpDetails: GetAll onGetValueTimeout, no response, retrying",
                       "INFO PumpDetails: GetAll onGetValueTimeout, no response, retrying",
                       "INFO PumpDetails: ProductDescription onGetValueTimeout, no response, retrying"};
}

// The pump's side as steps: "details" answers the GetAll, "timeout" times it out,
// "description TEXT", "description timeout" and "description unterminated" do the
// same for the description, "down" makes the engine refuse every further request.
void TestDeviceValues::pumpDetails()
{
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);

    FakeLink link;
    communication::PumpValues values(&link);
    auto* object = link.objects.oemDeviceObject();
    QObject::connect(values.pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAllResponse,
                     [&link](const PumpDetails& details) { link.engine.events << "getAllResponse " + Describe(details); });
    // Capture starts after the values are built and before the request, so the log comparison
    // covers the request and its steps.
    LogCapture capture;

    values.pumpDetailsGetAll()->getAll();
    // The order of the tests matters: the last branch takes whatever is left as a description
    // text, so the "timeout" and "unterminated" forms have to be recognised before it. There
    // mid(12) drops the word "description" and its space, 12 characters.
    for (const QString& step : pump) {
        if (step == QLatin1String("details"))
            QVERIFY(Ack(*object, bp::GetAll, 0, kDetailsPayload));
        else if (step == QLatin1String("timeout"))
            QVERIFY(TimeOut(*object, bp::GetAll, 0));
        else if (step == QLatin1String("down"))
            link.engine.accept = false;
        else if (step == QLatin1String("description timeout"))
            QVERIFY(TimeOut(*object, bp::Get, 10));
        else if (step == QLatin1String("description unterminated"))
            QVERIFY(Ack(*object, bp::Get, 10, "abc"));
        else
            QVERIFY(Ack(*object, bp::Get, 10, CString(step.mid(12).toUtf8())));
    }
    QCOMPARE(link.engine.take(), events);
    QCOMPARE(capture.take(), log);
}

// Records from the object are checked before use: texts end within their fields and
// agree with their lengths; a pumphead outside the table drops the record.
void TestDeviceValues::pumpDetailsValidated()
{
    FakeLink link;
    communication::PumpValues values(&link);
    auto* object = link.objects.oemDeviceObject();
    QStringList published;
    QObject::connect(values.pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAllResponse,
                     [&published](const PumpDetails& details) { published << Describe(details); });

    // No request is made in this test. The object's signals are emitted directly with records that
    // break the rules, to show that the value does its own checking.
    PumpDetails broken;
    broken.pumpHead = 3;
    std::memset(broken.serialNumber, 'S', sizeof broken.serialNumber); // no NUL at all
    broken.serialNumberLength = 1000;
    // Copies five bytes, including the NUL in the middle. The stated length 5 matches the bytes
    // but not the text, which ends after two characters, so "AB" with length 2 is expected.
    std::memcpy(broken.partNumber, "AB\0CD", 5);
    broken.partNumberLength = 5;
    // This description must not reach the output. The published text comes from the separate
    // description record below, which takes its place.
    std::memset(broken.productDescription, 'x', sizeof broken.productDescription);
    broken.productDescriptionLength = 65;
    emit object->receivedPumpDetails(broken);

    PumpDetails description;
    std::memset(description.productDescription, 'y', sizeof description.productDescription);
    description.productDescriptionLength = 2; // shorter than the text: the length wins
    // The details are published on this signal, not on the one for the record itself, so both have
    // to be emitted to see the result.
    emit object->receivedProductDescription(true, description);

    // The serial number had no NUL and claimed 1000 characters; it comes out as 32 characters with
    // a length that agrees.
    const QString serial(32, QLatin1Char('S'));
    QCOMPARE(published, QStringList{QStringLiteral("details 0/0/3 sn \"%1\" (32) pn \"AB\" (2) desc \"yy\" (2) net 0 stepper 0").arg(serial)});

    // Index 29 is outside the table. The description that follows would complete a pending record,
    // so the unchanged count of 1 shows that this one was dropped, not merely left waiting.
    PumpDetails unknownHead;
    unknownHead.pumpHead = 29;
    emit object->receivedPumpDetails(unknownHead);
    emit object->receivedProductDescription(true, description);
    QCOMPARE(published.size(), 1);
}

void TestDeviceValues::pumpHeadGet()
{
    FakeLink link;
    communication::PumpValues values(&link);
    auto* object = link.objects.oemDeviceObject();
    QStringList heads;
    QObject::connect(values.pumpHead(), &communication::PumpHead::getHeadResponse,
                     [&heads](const QString& head) { heads << head; });

    values.pumpHead()->get();
    QVERIFY(Ack(*object, bp::Get, 3, QByteArray::fromHex("05")));
    // Indices the table does not have are named by nothing.
    emit object->receivedPumpHead(baltrin::pump::PumpHead(29));
    // Unlike a details record with an unknown pumphead, these answers are not dropped: each gives
    // a getHeadResponse with an empty name, hence three entries in the comparison. The single send
    // shows that the two emitted signals caused no traffic.
    emit object->receivedPumpHead(baltrin::pump::PumpHead(255));
    QCOMPARE(heads, (QStringList{QString::fromUtf8(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(5))), "", ""}));
    QCOMPARE(link.engine.take(), QStringList{"send 1/2 att=3 op=0 []"});
}

void TestDeviceValues::pumpHeadSet_data()
{
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    // A Set carries the name with its NUL, 48 45 32 00 for "HE2", while the answer to a Get of the
    // same attribute is a one-byte index.
    const QString send = QStringLiteral("send 1/2 att=3 op=2 [48 45 32 00]");
    QTest::newRow("accepted: setSuccess, then setHeadAck") << QStringList{"ack"}
                                                           << QStringList{send, "setSuccess", "setHeadAck"};
    QTest::newRow("refused: a failure, no acknowledgement") << QStringList{"nak"}
                                                            << QStringList{send, "setValueAborted"};
    // The reply is an acknowledgement in form but its status is Failed, so receiving it is not
    // enough for success; the status decides.
    QTest::newRow("acknowledged with an error status: a failure") << QStringList{"ack busy"}
                                                                  << QStringList{send, "setValueAborted"};
    QTest::newRow("the same name resent; acknowledged at last")
        << QStringList{"timeout", "timeout", "ack"} << QStringList{send, send, send, "setSuccess", "setHeadAck"};
    QTest::newRow("never answered: three sends, then aborted")
        << QStringList{"timeout", "timeout", "timeout"} << QStringList{send, send, send, "setValueAborted"};
    // The first three steps concern attribute 9, not 3. Were "ack 9" taken as this value's answer,
    // setSuccess would appear; instead the full three sends and the abort follow.
    QTest::newRow("answers for other attributes change nothing")
        << QStringList{"ack 9", "nak 9", "timeout 9", "timeout", "timeout", "timeout"}
        << QStringList{send, send, send, "setValueAborted"};
}

void TestDeviceValues::pumpHeadSet()
{
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);

    FakeLink link;
    // The value is built directly on the link instead of being taken from a PumpValues container,
    // and still receives the replies given to the link's object.
    communication::PumpHead head(&link);
    auto* value = &head;
    auto* object = link.objects.oemDeviceObject();
    Note(link, value, &communication::PumpHead::setSuccess, "setSuccess");
    Note(link, value, &communication::PumpHead::setValueAborted, "setValueAborted");
    Note(link, value, &communication::PumpHead::setHeadAck, "setHeadAck");

    value->set(QStringLiteral("HE2"));
    for (const QString& step : pump) {
        const QStringList w = step.split(QLatin1Char(' '));
        // The second word is an attribute number unless it is "busy"; without one the pumphead's
        // own attribute 3 is used. So "nak 9" refuses attribute 9, while "ack busy" concerns
        // attribute 3 and changes the status alone.
        const auto attribute = std::uint8_t(w.size() > 1 && w[1] != QLatin1String("busy") ? w[1].toInt() : 3);
        if (w[0] == QLatin1String("ack"))
            QVERIFY(Deliver(*object, Reply(*object, msg::AckStatus, w.contains("busy") ? msg::Failed : msg::Success,
                                           bp::Set, attribute)));
        else if (w[0] == QLatin1String("nak"))
            QVERIFY(Refuse(*object, bp::Set, attribute, msg::InvalidAttribute));
        else
            QVERIFY(TimeOut(*object, bp::Set, attribute));
    }
    QCOMPARE(link.engine.take(), events);
}

void TestDeviceValues::pumpReset_data()
{
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    const QString send = QStringLiteral("send 1/1 att=0 op=5 []");
    // The order differs from the pumphead's Set: acknowledged comes before setSuccess here,
    // whereas setHeadAck comes after it there.
    QTest::newRow("acknowledged") << QStringList{"ack"} << QStringList{send, "acknowledged", "setSuccess"};
    QTest::newRow("refused: a failure") << QStringList{"nak"} << QStringList{send, "setValueAborted"};
    // Each send restarts the pump: never resent.
    QTest::newRow("never answered: sent once") << QStringList{"timeout"} << QStringList{send, "setValueAborted"};
    // Reset and GetAll share the device object and attribute 0, so the operation is what tells
    // their time-outs apart. Three GetAll time-outs, enough to abort a Get, leave the reset
    // waiting for its own answer.
    QTest::newRow("a get time-out of the device object is not the reset's")
        << QStringList{"get timeout", "get timeout", "get timeout", "ack"}
        << QStringList{send, "acknowledged", "setSuccess"};
    // Its answer may still come after the time-out: that is its answer, told as the late one, and
    // a second reset meanwhile sends nothing and says so.
    QTest::newRow("acknowledged after its time-out")
        << QStringList{"timeout", "ack"} << QStringList{send, "setValueAborted", "acknowledged", "lateSetFinished"};
    // One send appears in the expected events although reset() is called twice.
    QTest::newRow("a second reset while the answer may still come sends nothing")
        << QStringList{"timeout", "reset"} << QStringList{send, "setValueAborted", "resetNotSent"};
}

// The settings controller resets the pump after a pumphead change; the reset ends
// in one outcome signal whatever the pump does.
void TestDeviceValues::pumpReset()
{
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);

    FakeLink link;
    communication::PumpReset reset(&link);
    auto* value = &reset;
    auto* object = link.objects.deviceObject();
    Note(link, value, &communication::PumpReset::setSuccess, "setSuccess");
    Note(link, value, &communication::PumpReset::setValueAborted, "setValueAborted");
    Note(link, value, &communication::PumpReset::acknowledged, "acknowledged");
    Note(link, value, &communication::PumpReset::lateSetFinished, "lateSetFinished");
    Note(link, value, &communication::PumpReset::resetNotSent, "resetNotSent");

    // The first reset is started before the steps run; a "reset" step calls it again on the same
    // value. A step name that no branch knows falls through to the last one and counts as a
    // time-out of the reset.
    value->reset(communication::PumpReset::Asker::User);
    for (const QString& step : pump) {
        if (step == QLatin1String("ack"))
            QVERIFY(Ack(*object, bp::Reset, 0));
        else if (step == QLatin1String("nak"))
            QVERIFY(Refuse(*object, bp::Reset, 0));
        else if (step == QLatin1String("get timeout"))
            QVERIFY(TimeOut(*object, bp::GetAll, 0));
        else if (step == QLatin1String("reset"))
            value->reset(communication::PumpReset::Asker::User);
        else
            QVERIFY(TimeOut(*object, bp::Reset, 0));
    }
    QCOMPARE(link.engine.take(), events);
}

// The list as the pump sent it; a list no pump can mean is dropped.
void TestDeviceValues::pumpHeads()
{
    FakeLink link;
    communication::PumpValues values(&link);
    auto* object = link.objects.oemDeviceObject();
    QList<QList<QPumpHeadParameterTypes>> lists;
    QObject::connect(values.pumpHeads(), &communication::PumpHeads::getPumpHeadsResponse,
                     [&lists](const QList<QPumpHeadParameterTypes>& heads) { lists << heads; });

    values.pumpHeads()->get();
    QCOMPARE(link.engine.take(), QStringList{"send 1/2 att=4 op=0 []"});
    // Each entry is a NUL-terminated name, a four-byte number with the low byte first, and two
    // flag bytes. So 04 10 00 00 is hex 1004, or 4100, and d2 04 00 00 is hex 04d2, or 1234. The
    // entries simply follow one another, with no count in front.
    const QByteArray payload = CString("HE2") + QByteArray::fromHex("04100000" "01" "00") + CString("HA1")
        + QByteArray::fromHex("d2040000" "00" "01");
    QVERIFY(Ack(*object, bp::Get, 4, payload));
    const QList<QPumpHeadParameterTypes> expected{{"HE2", 4100, true, false}, {"HA1", 1234, false, true}};
    QCOMPARE(lists, QList<QList<QPumpHeadParameterTypes>>{expected});

    // Four lists that must be dropped: an empty one, one of 30 entries, one with an empty name and
    // one with a negative number. The count stays at the one list accepted above.
    emit object->receivedPumpHeads({});
    emit object->receivedPumpHeads(QList<QPumpHeadParameterTypes>(30, {"HA1", 1, false, true}));
    emit object->receivedPumpHeads({{"", 1, true, true}});
    emit object->receivedPumpHeads({{"HA1", -1, true, true}});
    QCOMPARE(lists.size(), 1);
}

void TestDeviceValues::cliEnable_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QStringList>("pump");
    QTest::addColumn<QStringList>("events");

    const QString get = QStringLiteral("send 1/2 att=9 op=0 []");
    // The Get is sent by the value itself once the Set has its outcome; the test never asks for
    // it. The flag shown thus comes from the pump's answer and not from what was set.
    QTest::newRow("accepted, then read back") << true << QStringList{"ack", "value 01"}
                                              << QStringList{"send 1/2 att=9 op=2 [01]", "setSuccess", get, "cliEnableValue true"};
    // The caller asked for true, yet the value reported is false, because the refused Set left the
    // pump with its old flag and the read-back tells so.
    QTest::newRow("refused: a failure, and still read back")
        << true << QStringList{"nak", "value 00"}
        << QStringList{"send 1/2 att=9 op=2 [01]", "setValueAborted", get, "cliEnableValue false"};
    // The resend must carry 00 again, so the flag has to be kept until the Set is settled. No
    // answer is given to the read-back, so no cliEnableValue is expected.
    QTest::newRow("the stored flag resent")
        << false << QStringList{"timeout", "ack"}
        << QStringList{"send 1/2 att=9 op=2 [00]", "send 1/2 att=9 op=2 [00]", "setSuccess", get};
    // The Get answer comes while the Set is still open. It is reported as a value, but it neither
    // settles the Set nor starts the read-back.
    QTest::newRow("a Get answer alone is no Set success") << true << QStringList{"value 01"}
                                                          << QStringList{"send 1/2 att=9 op=2 [01]", "cliEnableValue true"};
}

void TestDeviceValues::cliEnable()
{
    QFETCH(bool, enable);
    QFETCH(QStringList, pump);
    QFETCH(QStringList, events);

    FakeLink link;
    communication::PumpTarnPortCliEnable value(&link);
    auto* object = link.objects.oemDeviceObject();
    Note(link, &value, &communication::PumpTarnPortCliEnable::setSuccess, "setSuccess");
    Note(link, &value, &communication::PumpTarnPortCliEnable::setValueAborted, "setValueAborted");
    QObject::connect(&value, &communication::PumpTarnPortCliEnable::cliEnableValue,
                     [&link](bool on) { link.engine.events << QStringLiteral("cliEnableValue %1").arg(on ? "true" : "false"); });

    value.setCliEnable(enable);
    // Anything other than the three Set outcomes is taken as "value" plus hex digits; mid(6) drops
    // the word and its space, leaving for example "01" as a one-byte Get answer.
    for (const QString& step : pump) {
        if (step == QLatin1String("ack"))
            QVERIFY(Ack(*object, bp::Set, 9));
        else if (step == QLatin1String("nak"))
            QVERIFY(Refuse(*object, bp::Set, 9));
        else if (step == QLatin1String("timeout"))
            QVERIFY(TimeOut(*object, bp::Set, 9));
        else
            QVERIFY(Ack(*object, bp::Get, 9, QByteArray::fromHex(step.mid(6).toLatin1())));
    }
    QCOMPARE(link.engine.take(), events);
}

// Each value settles in the thread that the link has when the container is built.
void TestDeviceValues::container()
{
    FakeLink link;
    // The thread is never started. Moving the link changes its thread affinity, and that is what
    // the container's values are compared with.
    QThread elsewhere;
    link.moveToThread(&elsewhere);
    communication::PumpValues values(&link);
    QCOMPARE(values.deviceDetailsGetAll()->thread(), &elsewhere);
    QCOMPARE(values.pumpLog()->thread(), &elsewhere);
}

// The whole road to the simulated pump: identity, a description it never answers, a
// pumphead it refuses and one it takes, then the reset.
void TestDeviceValues::overSimulatedPump()
{
    sim::SimulatedPump pump;
    // The pump answers from its own thread, so this test can wait in its event loop while replies
    // come in.
    pump.runInOwnThread();
    QString error;
    QVERIFY2(pump.open({}, &error), qPrintable(error));
    pump.device().setProfile(sim::PumpProfile::analoguePump());
    // The same request that the other tests write as "send 1/2 att=10": instance 2, attribute 10.
    // The handler answers it with none, so the link has to run into its time-outs.
    const sim::Address description{bp::ProtocolObjectId::Device, 2, 10};
    pump.device().handle(description, bp::Get,
                         [](const sim::Request&) { return std::optional<sim::Reply>(sim::Reply::none()); });

    communication::ProtocolRequestLogWrapper requestLog;
    // The counting log wraps the request log and is what the link is given. Both are declared
    // before the link and so outlive it.
    simlink::CountingRequestLog countingLog(requestLog);
    communication::ProtocolComms link(&countingLog);
    const simlink::CountRequests counted(pump, countingLog);
    QVERIFY(link.open(pump.portName()));
    communication::PumpValues values(&link);
    QStringList events;
    // The connections below pass this as context, so the lambdas run in the test's thread
    // whichever thread emits, and the list needs no lock. They are delivered while QTRY_COMPARE
    // runs the event loop.
    const auto note = [&events](const QString& event) { events << event; };
    connect(values.pumpDetailsGetAll(), &communication::PumpDetailsGetAll::getAllResponse, this,
            [note](const PumpDetails& details) { note(Describe(details)); });
    connect(values.pumpHead(), &communication::PumpHead::setSuccess, this, [note] { note("head setSuccess"); });
    connect(values.pumpHead(), &communication::PumpHead::setValueAborted, this, [note] { note("head setValueAborted"); });
    connect(values.pumpHead(), &communication::PumpHead::setHeadAck, this, [note] { note("setHeadAck"); });
    connect(values.pumpHead(), &communication::PumpHead::getHeadResponse, this, [note](const QString& head) { note("head " + head); });
    connect(values.pumpReset(), &communication::PumpReset::setSuccess, this, [note] { note("reset setSuccess"); });

    // The single event arrives after the description has timed out three times, so the wait has to
    // be long enough for all of them.
    values.pumpDetailsGetAll()->getAll();
    QTRY_COMPARE(events.size(), 1);
    // Taking the event out empties the list, so the sizes awaited below count from zero.
    QCOMPARE(events.takeFirst(), QStringLiteral("details 7/1/16 sn \"VA24-000117\" (11) pn \"VRN-100-BA\" (10) desc \"\" (0) net 0 stepper 0"));
    // The unanswered Get and the link's two resends of it.
    QCOMPARE(pump.receivedCount(description, bp::Get, sim::SimulatedPump::Counting::Sends), 3);

    values.pumpHead()->set(QStringLiteral("HA1")); // a head for a stepper motor only
    QTRY_COMPARE(events.size(), 1);
    // An accepted Set gives two signals, setSuccess and setHeadAck, so the size goes from 1 to 3.
    // Each request waits for its events before the next is started, which makes the final order
    // predictable.
    values.pumpHead()->set(QStringLiteral("HE2"));
    QTRY_COMPARE(events.size(), 3);
    values.pumpHead()->get();
    QTRY_COMPARE(events.size(), 4);
    values.pumpReset()->reset(communication::PumpReset::Asker::User);
    QTRY_COMPARE(events.size(), 5);
    QCOMPARE(events, (QStringList{"head setValueAborted", "head setSuccess", "setHeadAck", "head HE2", "reset setSuccess"}));
    // Counted at the pump's side: the reset reached it a single time.
    QCOMPARE(pump.receivedCount({bp::ProtocolObjectId::Device, 1, 0}, bp::Reset), 1);
    link.close();
}

// Runs the tests under a QCoreApplication, which gives the event loop without needing a display.
// The moc include after it is required because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestDeviceValues)
#include "tst_devicevalues.moc"
