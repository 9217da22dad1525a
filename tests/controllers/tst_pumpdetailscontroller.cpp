/*
 * Feeds a controller two detail records and a protocol version, as if a pump had answered, and
 * checks what it shows before, during and after. The records travel as response signals of the
 * values object, while the version and the order to forget are direct calls. A snapshot of the
 * properties taken at the start is the yardstick: once the pump is forgotten, the controller must
 * match it again. Signal spies count the notices, so a missing or doubled one fails the test.
 */
#include <QtTest>

#include <cstring>

#include "../values/ValuesTestSupport.h"
#include "Controller/PumpDetailsController.h"
#include "Model/PumpValues/PumpValues.h"

using communication::PumpDetailsController;
using communication::objects::DeviceDetails;
using communication::objects::PumpDetails;

namespace {

// Fills a fixed-size field and its separate length. The copy leaves out the terminating zero, so
// "Varnel 120" gives length 10, and the text must have at most N characters.
template <std::size_t N>
void put(char (&field)[N], std::size_t& length, const char* text)
{
    length = std::strlen(text);
    std::memcpy(field, text, length);
}

PumpDetails pumpA()
{
    PumpDetails details;
    details.pumpType = 2;
    details.motorType = 1;
    details.pumpHead = 5;
    put(details.serialNumber, details.serialNumberLength, "ZX-A-424242");
    put(details.partNumber, details.partNumberLength, "120-0042-01");
    put(details.productDescription, details.productDescriptionLength, "Varnel 120");
    details.isNetworkPump = 1;
    details.isStepperPump = 1;
    return details;
}

// Every text property as "name=value", and the flags, in declaration order.
QStringList Shown(const QObject& object)
{
    QStringList shown;
    const QMetaObject* meta = object.metaObject();
    // Starting at propertyOffset() leaves out what QObject itself declares, such as objectName.
    // "known" is skipped because it holds a map, which toString() would turn into an empty string.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (qstrcmp(property.name(), "known") != 0)
            shown << QStringLiteral("%1=%2").arg(QLatin1String(property.name()), property.read(&object).toString());
    }
    return shown;
}

} // namespace

class TestPumpDetailsController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void reportedDetailsAreKnownUntilThePumpGoes();
};

// Who the pump is, as far as it has said: nothing at start (no invented type, head or
// version), each record known from its answer, and all of it forgotten when it goes.
void TestPumpDetailsController::reportedDetailsAreKnownUntilThePumpGoes()
{
    values::FakeLink link;
    communication::PumpValues values(&link);
    PumpDetailsController controller(nullptr, link.protocolObjects(), &values);
    const QStringList atStart{"deviceType=",        "appVersion=",    "partNumber=",    "pumpType=",
                              "pumpSerial=",        "headType=",      "motorType=",     "productDescription=",
                              "isStepperPump=false", "isNetworkPump=false", "protocolVersion="};
    QCOMPARE(Shown(controller), atStart);
    QCOMPARE(controller.known(), QVariantMap());
    // Created after the first checks, so its count starts with the first record.
    QSignalSpy knownChanged(&controller, &PumpDetailsController::knownChanged);

    emit values.pumpDetailsGetAll()->getAllResponse(pumpA());
    QCOMPARE(controller.pumpSerial(), QStringLiteral("ZX-A-424242"));
    // QVariantMap keeps its keys sorted, so the expected names stand in alphabetical order, not in
    // that of the properties.
    QCOMPARE(controller.known().keys(),
             (QStringList{"headType", "isNetworkPump", "isStepperPump", "motorType", "partNumber",
                          "productDescription", "pumpSerial", "pumpType"}));
    DeviceDetails device;
    device.productType = 1;
    device.appVersionMajor = 1;
    device.appVersionMinor = 18;
    emit values.deviceDetailsGetAll()->getAllResponse(device);
    controller.versionChanged(baltrin::SemanticVersion{2, 1, 0});
    QCOMPARE(controller.appVersion(), QStringLiteral("1.18.0"));
    QCOMPARE(controller.protocolVersion(), QStringLiteral("V2.1.0"));
    // Eight entries from the pump record, two from the device record and the protocol version make
    // 11; the three reports gave one notice apiece.
    QCOMPARE(controller.known().size(), 11);
    QCOMPARE(knownChanged.size(), 3);
    QVERIFY(Shown(controller) != atStart);

    QSignalSpy pumpChanged(&controller, &PumpDetailsController::pumpDetailsChanged);
    QSignalSpy deviceChanged(&controller, &PumpDetailsController::deviceDetailsChanged);
    QSignalSpy versionChanged(&controller, &PumpDetailsController::protocolVersionChanged);
    controller.forgetPump();
    QCOMPARE(Shown(controller), atStart);
    QCOMPARE(controller.known(), QVariantMap());
    // Three groups of details go together, yet knownChanged rises by just one, from 3 to 4.
    QCOMPARE(knownChanged.size(), 4);
    QCOMPARE(pumpChanged.size(), 1);
    QCOMPARE(deviceChanged.size(), 1);
    QCOMPARE(versionChanged.size(), 1);

    // The next pump reports only its device record: its serial number stays not known.
    emit values.deviceDetailsGetAll()->getAllResponse(device);
    // The protocol version is missing here too, as none was handed over after the pump was
    // forgotten.
    QCOMPARE(controller.known().keys(), (QStringList{"appVersion", "deviceType"}));
    QCOMPARE(controller.pumpSerial(), QString());
}

QTEST_GUILESS_MAIN(TestPumpDetailsController)

#include "tst_pumpdetailscontroller.moc"
