/*
 * Pins the lookup tables that turn raw numbers of pumps, motors, control inputs, products and
 * encoder readings into names, and the reverse parse from text to control input. The checks are
 * mostly table driven: a slot ending in _data fills rows, and the slot of the same name then runs
 * once for each row. Rows sit at the edges of a table, such as its last valid index, the first one
 * past it and 255, so the result for unknown values is fixed as firmly as that for known ones. No
 * state passes from one test to the next.
 */
#include <QtTest>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "Core/Communication/ProductType.h"
#include "Definitions/ControlInputType.h"
#include "Definitions/EncoderData.h"
#include "Definitions/MotorType.h"
#include "Definitions/PumpHeadType.h"
#include "Definitions/PumpType.h"

using baltrin::pump::ControlInput;
using baltrin::pump::PumpHead;

// Qt Test finds the private slots through the meta-object and pairs each test with its data slot
// purely by name, so a test and its _data slot must be renamed together. The column names and
// types given to addColumn must likewise match those in QFETCH, which looks them up at run time.
class TestDefinitions : public QObject {
    Q_OBJECT

private slots:
    void pumpHeadRow_data();
    void pumpHeadRow();
    void pumpHeadTableHasNoHoles();
    void pumpTypeNames_data();
    void pumpTypeNames();
    void motorTypeName_data();
    void motorTypeName();
    void controlInputToString_data();
    void controlInputToString();
    void controlInputOutOfRangeThrows_data();
    void controlInputOutOfRangeThrows();
    void controlInputFromString_data();
    void controlInputFromString();
    void controlInputFromStringReadsNoFurtherThanElevenCharacters();
    void productType_data();
    void productType();
    void magneticFieldStatusName_data();
    void magneticFieldStatusName();
};

void TestDefinitions::pumpHeadRow_data()
{
    // Values are streamed into a row in the order the columns are added here, and their types are
    // checked at run time. That is why the speeds carry a u suffix: the column holds quint32, and
    // a plain 6000 would be an int.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inTable");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<quint32>("ratedSpeedDrpm");
    QTest::addColumn<int>("bldc");
    QTest::addColumn<int>("stepper");

    QTest::newRow("0 no head, both motors") << 0 << true << QByteArray("None") << 6000u << 1 << 1;
    // 18 and 19 are where the table leaves alphabetical order.
    QTest::newRow("18") << 18 << true << QByteArray("HC5") << 2200u << 1 << 0;
    QTest::newRow("19") << 19 << true << QByteArray("HC3") << 2200u << 1 << 0;
    QTest::newRow("28 last") << 28 << true << QByteArray("HB6") << 4100u << 0 << 1;
    // The table ends at 28, so 29 must give the blank row: a null name, zero speed and neither
    // motor flag set.
    QTest::newRow("29 past end") << 29 << false << QByteArray() << 0u << 0 << 0;
    QTest::newRow("255") << 255 << false << QByteArray() << 0u << 0 << 0;
}

void TestDefinitions::pumpHeadRow()
{
    QFETCH(int, index);
    QFETCH(bool, inTable);
    QFETCH(QByteArray, name);
    QFETCH(quint32, ratedSpeedDrpm);
    QFETCH(int, bldc);
    QFETCH(int, stepper);

    const auto head = static_cast<PumpHead>(index);
    const auto row = baltrin::pump::GetPumpHeadParameters(head);
    // The raw pointer is checked before any text, because a QByteArray built from null compares
    // equal to one built from an empty string. The text comparison alone could not tell a missing
    // row from a blank name.
    QCOMPARE(row.name != nullptr, inTable);
    if (inTable) {
        QCOMPARE(QByteArray(row.name), name);
    }
    QCOMPARE(row.ratedSpeedDrpm, ratedSpeedDrpm);
    QCOMPARE(int(row.bldc), bldc);
    QCOMPARE(int(row.stepper), stepper);

    QCOMPARE(baltrin::pump::IsValidPumpHead(head), inTable);
    // PumpHeadName differs from the row lookup past the end: for index 29 the row holds a null
    // name, while this call must still return a readable, empty string.
    const char* safeName = baltrin::pump::PumpHeadName(head);
    QVERIFY(safeName != nullptr);
    QCOMPARE(QByteArray(safeName), name);
}

void TestDefinitions::pumpHeadTableHasNoHoles()
{
    // Every index the pump may report names a distinct head that suits some motor.
    std::set<std::string> names;
    for (std::size_t i = 0; i < baltrin::pump::kPumpHeadCount; ++i) {
        const auto row = baltrin::pump::GetPumpHeadParameters(static_cast<PumpHead>(i));
        // Null is tested before the first character is read. A failed QVERIFY2 also returns from
        // the test, so a null never reaches names.insert, which builds a std::string from it. The
        // message carries the index, since this loop has no row tags.
        QVERIFY2(row.name != nullptr && row.name[0] != '\0', qPrintable(QString::number(i)));
        QVERIFY(row.ratedSpeedDrpm > 0);
        QVERIFY(row.bldc == 1 || row.stepper == 1);
        names.insert(row.name);
    }
    // The set drops repeats, so two heads sharing a name among 29 entries would leave 28 and fail
    // here. Adding a head means changing this number and the rows for 28 and 29 in
    // pumpHeadRow_data.
    QCOMPARE(names.size(), std::size_t(29));
}

void TestDefinitions::pumpTypeNames_data()
{
    QTest::addColumn<int>("pumpType");
    QTest::addColumn<QByteArray>("displayName");
    QTest::addColumn<QByteArray>("firmwareName");

    QTest::newRow("0") << 0 << QByteArray("Unknown") << QByteArray("Unknown");
    QTest::newRow("1") << 1 << QByteArray("Stepper Analog") << QByteArray("StepperAnalog");
    QTest::newRow("8") << 8 << QByteArray("BLDC Network") << QByteArray("BldcNetwork");
    // 9 and 10 share the display names of 1 and 4 but not their firmware.
    QTest::newRow("9") << 9 << QByteArray("Stepper Analog") << QByteArray("StepperFocAnalog");
    QTest::newRow("10") << 10 << QByteArray("Stepper Network") << QByteArray("StepperFocNetwork");
    // Type 0 is a known entry named Unknown, whereas 11 is the first value past the table and
    // yields Error from both name functions.
    QTest::newRow("11") << 11 << QByteArray("Error") << QByteArray("Error");
    QTest::newRow("255") << 255 << QByteArray("Error") << QByteArray("Error");
}

void TestDefinitions::pumpTypeNames()
{
    QFETCH(int, pumpType);
    QFETCH(QByteArray, displayName);
    QFETCH(QByteArray, firmwareName);

    const auto byte = static_cast<std::uint8_t>(pumpType);
    QCOMPARE(QByteArray(baltrin::pump::PumpTypeName(byte)), displayName);
    QCOMPARE(QByteArray(communication::controlTypeName(byte)), firmwareName);
}

void TestDefinitions::motorTypeName_data()
{
    QTest::addColumn<int>("motorType");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("0") << 0 << QByteArray("Unknown");
    QTest::newRow("9 last") << 9 << QByteArray("nema17h");
    QTest::newRow("10") << 10 << QByteArray("Error");
    QTest::newRow("255") << 255 << QByteArray("Error");
}

void TestDefinitions::motorTypeName()
{
    QFETCH(int, motorType);
    QFETCH(QByteArray, name);

    QCOMPARE(QByteArray(baltrin::pump::MotorTypeName(static_cast<std::uint8_t>(motorType))), name);
}

void TestDefinitions::controlInputToString_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("name");

    const char* const names[] = {"None",      "Enable line", "Voltage", "Current",
                                 "Frequency", "Application", "Network"};
    // The position in names is the numeric value of the input, so the order of the array matters:
    // Enable line must stay at 1 and Network at 6. The bound is written out and has to follow the
    // array's length.
    for (int i = 0; i < 7; ++i) {
        QTest::newRow(names[i]) << i << QByteArray(names[i]);
    }
}

void TestDefinitions::controlInputToString()
{
    QFETCH(int, value);
    QFETCH(QByteArray, name);

    const auto input = static_cast<ControlInput>(value);
    QVERIFY(baltrin::pump::IsValidControlInput(input));
    QCOMPARE(QByteArray(baltrin::pump::ControlInputToString(input)), name);
    // Each name reads back as its own input, not an earlier one it might prefix.
    QCOMPARE(baltrin::pump::ControlInputFromString(name.constData()), input);
}

void TestDefinitions::controlInputOutOfRangeThrows_data()
{
    QTest::addColumn<int>("value");

    // Network is 6, so 7 is the first value outside the range.
    QTest::newRow("7") << 7;
    QTest::newRow("255") << 255;
}

void TestDefinitions::controlInputOutOfRangeThrows()
{
    QFETCH(int, value);

    const auto input = static_cast<ControlInput>(value);
    QVERIFY(!baltrin::pump::IsValidControlInput(input));
    try {
        baltrin::pump::ControlInputToString(input);
        // Reached only if the call above returns normally; QFAIL then records the failure and
        // leaves the test. The whole message is compared below, path and line number included, so
        // any change to that text shows up here.
        QFAIL("no exception");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QByteArray(error.what()),
                 QByteArray("ASSERT FAILED: \"(size_t)controlInput < (size_t)ControlInput::Count\" "
                            "in Source\\Common\\Definitions\\ControlInputType.cpp, Line 25"));
    }
}

void TestDefinitions::controlInputFromString_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty") << QByteArray("") << int(ControlInput::None);
    QTest::newRow("N prefixes None first") << QByteArray("N") << int(ControlInput::None);
    // The text may be a shortened name, and the first name it begins wins. Ne parts from None at
    // its second letter and so goes on to match Network, while N alone stops at None.
    QTest::newRow("Ne") << QByteArray("Ne") << int(ControlInput::Network);
    QTest::newRow("Volt") << QByteArray("Volt") << int(ControlInput::Voltage);
    // No match and a match on None give the same result, so a caller cannot tell them apart from
    // the return value.
    QTest::newRow("Off names nothing") << QByteArray("Off") << int(ControlInput::None);
    // At most eleven characters are compared, and Enable line is exactly eleven long, so the rest
    // of this text is ignored.
    QTest::newRow("Enable line, and more") << QByteArray("Enable line, and more")
                                           << int(ControlInput::EnableLine);
    QTest::newRow("Current") << QByteArray("Current") << int(ControlInput::Current);
    // Voltage has seven letters, so the 1 in eighth place still lies within the eleven compared
    // and spoils the match. Extra text is ignored only after the eleventh character, as in the
    // next row.
    QTest::newRow("Voltage1 longer than name") << QByteArray("Voltage1") << int(ControlInput::None);
    QTest::newRow("Application xyz") << QByteArray("Application xyz")
                                     << int(ControlInput::Application);
    QTest::newRow("case matters") << QByteArray("current") << int(ControlInput::None);
}

void TestDefinitions::controlInputFromString()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);

    QCOMPARE(baltrin::pump::ControlInputFromString(text.constData()),
             static_cast<ControlInput>(expected));
}

void TestDefinitions::controlInputFromStringReadsNoFurtherThanElevenCharacters()
{
    // No terminating zero: a read past the buffer would show under the sanitizers.
    const char unterminated[11] = {'A', 'p', 'p', 'l', 'i', 'c', 'a', 't', 'i', 'o', 'n'};
    QCOMPARE(baltrin::pump::ControlInputFromString(unterminated), ControlInput::Application);
    // A null pointer is accepted as input and reads as None.
    QCOMPARE(baltrin::pump::ControlInputFromString(nullptr), ControlInput::None);
}

void TestDefinitions::productType_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("0") << 0 << QStringLiteral("Unknown") << QStringLiteral("Unknown");
    QTest::newRow("1") << 1 << QStringLiteral("Varnel") << QStringLiteral("Varnel");
    // Unlike pump and motor types, a product byte outside the table gives Unknown rather than
    // Error, the same text as byte 0.
    QTest::newRow("2 falls back") << 2 << QStringLiteral("Unknown") << QStringLiteral("Unknown");
    QTest::newRow("255 falls back") << 255 << QStringLiteral("Unknown") << QStringLiteral("Unknown");
}

void TestDefinitions::productType()
{
    QFETCH(int, productType);
    QFETCH(QString, identifier);
    QFETCH(QString, displayName);

    const auto byte = static_cast<std::uint8_t>(productType);
    QCOMPARE(communication::productTypeName(byte), identifier);
    QCOMPARE(communication::productTypeDisplayName(byte), displayName);
}

void TestDefinitions::magneticFieldStatusName_data()
{
    QTest::addColumn<int>("magneticField");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("0") << 0 << QByteArray("No change");
    QTest::newRow("1") << 1 << QByteArray("Increase");
    QTest::newRow("2") << 2 << QByteArray("Decrease");
    // Value 3 already reads Out of range, and 255 shows that larger values share that name.
    QTest::newRow("3") << 3 << QByteArray("Out of range");
    QTest::newRow("255") << 255 << QByteArray("Out of range");
}

void TestDefinitions::magneticFieldStatusName()
{
    QFETCH(int, magneticField);
    QFETCH(QByteArray, name);

    baltrin::encoder::EncoderData data;
    // The name function takes the whole EncoderData rather than a byte, so the value under test is
    // placed in its field first.
    data.magneticField = static_cast<std::uint8_t>(magneticField);
    QCOMPARE(QByteArray(baltrin::encoder::MagneticFieldStatusName(data)), name);
}

// Written out: clang's -Wpedantic rejects the variadic QTEST_APPLESS_MAIN of Qt 6.4.
int main(int argc, char** argv)
{
    // No application object is created, so tests added here cannot rely on an event loop. The
    // result of qExec becomes the exit code, which is nonzero when a test fails.
    TestDefinitions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_definitions.moc"
