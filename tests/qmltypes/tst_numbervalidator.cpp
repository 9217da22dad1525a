// The rule for typed numbers: which texts read as which number, and that the validator never
// refuses a keystroke (a refused one would join the digits around it).

#include <QtTest>

#include <cmath>

#include "NumberValidator.h"

// Qt Test pairs each slot with the one of the same name plus _data: the first fills a table, and
// the second then runs once for each row of it.
class TestNumberValidator : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void validates_data();
    void validates();
    void neverRefusesAKeystroke();
};

void TestNumberValidator::reads_data()
{
    // A row streams its cells in the order the columns are added here, and reads() fetches them by
    // these names and types, so a new column changes both functions and each row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<double>("value"); // NaN: no number

    const double no = std::nan("");
    QTest::newRow("12.5") << "12.5" << 1 << false << 12.5;
    QTest::newRow("12,5") << "12,5" << 1 << false << 12.5;
    QTest::newRow("12,5 without decimals") << "12,5" << 0 << false << no;
    QTest::newRow("trailing separator without decimals") << "12." << 0 << false << no;
    QTest::newRow("-5 where none is negative") << "-5" << 1 << false << no;
    QTest::newRow("-5 where it may be") << "-5" << 1 << true << -5.0;
    // The expected 0.0 can't tell 0 from -0 by comparison; reads() checks the sign bit for this
    // row.
    QTest::newRow("-0 is 0") << "-0" << 1 << true << 0.0;
    QTest::newRow("minus inside") << "5-" << 1 << true << no;
    QTest::newRow("plus") << "+5" << 1 << false << no;
    QTest::newRow("15e-2") << "15e-2" << 1 << false << no;
    QTest::newRow("1e3") << "1e3" << 3 << false << no;
    QTest::newRow("empty") << "" << 1 << false << no;
    QTest::newRow("separator alone") << "." << 1 << false << no;
    QTest::newRow("comma alone") << "," << 1 << false << no;
    // A comma is a decimal separator, not a thousands mark. With one decimal allowed, the three
    // digits after it are too many, so the text is no number rather than 1000 or 1. Three rows
    // down, with three allowed, the same text reads as 1.
    QTest::newRow("1,000 has three decimals") << "1,000" << 1 << false << no;
    QTest::newRow("1.000 has three decimals") << "1.000" << 1 << false << no;
    QTest::newRow("1,000 with three allowed is one") << "1,000" << 3 << false << 1.0;
    QTest::newRow("two separators") << "1.000,5" << 4 << false << no;
    QTest::newRow("space") << "1 000" << 0 << false << no;
    QTest::newRow("apostrophe") << "1'000" << 0 << false << no;
    QTest::newRow("9999999") << "9999999" << 1 << false << 9999999.0;
    QTest::newRow("0") << "0" << 1 << false << 0.0;
    QTest::newRow("trailing separator") << "12." << 1 << false << 12.0;
    QTest::newRow("leading separator") << ",5" << 1 << false << 0.5;
    QTest::newRow("leading zeros") << "007" << 0 << false << 7.0;
    QTest::newRow("infinity") << "inf" << 1 << false << no;
    QTest::newRow("nan") << "nan" << 1 << false << no;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << 0 << false << no;
    // 400 nines are far past the largest double, about 1.8e308, so a text made of plain digits can
    // still be no number.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << 0 << false << no;
}

void TestNumberValidator::reads()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(bool, negative);
    QFETCH(double, value);
    const double read = NumberValidator::readNumber(text, decimals, negative);
    // NaN is unequal to itself, so the rows without a number need isnan() on both sides; a plain
    // comparison would fail them even when the reading is right.
    if (std::isnan(value)) {
        QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
    } else {
        QCOMPARE(read, value);
        // -0.0 compares equal to 0.0, so the line above would let a negative zero through. For an
        // expected zero the sign bit must be clear as well.
        QVERIFY(value != 0.0 || !std::signbit(read));
    }
}

void TestNumberValidator::validates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("within") << "12.5" << 0.0 << 360.0 << 1 << true;
    QTest::newRow("comma within") << "12,5" << 0.0 << 360.0 << 1 << true;
    QTest::newRow("at the top") << "360" << 0.0 << 360.0 << 1 << true;
    QTest::newRow("above") << "360.1" << 0.0 << 360.0 << 1 << false;
    QTest::newRow("below") << "2" << 3.0 << 360.0 << 1 << false;
    // The top is inclusive. 2010 / 1000.0 rounds to the same double as the typed 2.01, so the text
    // is accepted exactly at the limit.
    QTest::newRow("2.01 at a top of 2010 / 1000") << "2.01" << 0.0 << 2010 / 1000.0 << 2 << true;
    QTest::newRow("exponent") << "15e-2" << 0.0 << 360.0 << 1 << false;
    // With the bottom at 6 and the top at 4 no number fits, and 5, which lies between them, is not
    // acceptable either.
    QTest::newRow("empty range") << "5" << 6.0 << 4.0 << 0 << false;
    QTest::newRow("empty") << "" << 0.0 << 360.0 << 1 << false;
    QTest::newRow("negative allowed") << "-1.5" << -10.0 << 10.0 << 1 << true;
}

void TestNumberValidator::validates()
{
    QFETCH(QString, text);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(bool, acceptable);
    NumberValidator validator;
    validator.setBottom(bottom);
    validator.setTop(top);
    validator.setDecimals(decimals);
    // validate() takes the cursor position by reference, so it needs a variable; here the cursor
    // stands at the end of the text.
    int pos = int(text.size());
    // Whatever isn't acceptable must come back as Intermediate, numbers out of range included.
    // Comparing for the exact state also catches an Invalid.
    QCOMPARE(validator.validate(text, pos), acceptable ? QValidator::Acceptable : QValidator::Intermediate);
}

void TestNumberValidator::neverRefusesAKeystroke()
{
    NumberValidator validator;
    validator.setTop(360);
    validator.setDecimals(1);
    const QStringList texts{QStringLiteral("12.5"), QStringLiteral("-5"), QStringLiteral("15e-2"),
                            QStringLiteral("1,000"), QStringLiteral("x"), QStringLiteral(" ")};
    for (const QString& text : texts) {
        // The count runs up to and including the full length, so 12.5 is tried as an empty text,
        // 1, 12, 12. and 12.5, just as it grows while being typed.
        for (qsizetype n = 0; n <= text.size(); ++n) {
            QString prefix = text.left(n);
            int pos = int(n);
            QVERIFY2(validator.validate(prefix, pos) != QValidator::Invalid, qPrintable(prefix));
        }
    }
}

QTEST_GUILESS_MAIN(TestNumberValidator)
#include "tst_numbervalidator.moc"
