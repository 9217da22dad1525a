/*
 * Checks how Log4Qt property text becomes keys and values and how ${name} references in values are
 * replaced. The two data-driven tests take one case per row: the first loads a text and looks up
 * one raw value, the second adds the row's value to a fixed set of properties and reads it back
 * substituted. The last test builds references that multiply and checks that the length limit
 * holds and the lookup still ends.
 */
#include <log4qt/propertyconfigurator.h>

#include <QtTest>

using Log4Qt::Properties;

class tst_Properties : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void substitute_data();
    void substitute();
    void runawaySubstitution();
};

void tst_Properties::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("equals") << QByteArray("a=b") << "a" << "b";
    QTest::newRow("colon") << QByteArray("a:b") << "a" << "b";
    QTest::newRow("space") << QByteArray("a b") << "a" << "b";
    // Blanks before the key and around the separator go, form feed included, but blanks after the
    // value stay, hence the two trailing spaces.
    QTest::newRow("blanks around separator") << QByteArray("  a \t= \f b  ") << "a" << "b  ";
    QTest::newRow("only first separator counts") << QByteArray("a=b=c:d") << "a" << "b=c:d";
    QTest::newRow("key without value") << QByteArray("a\nb=1") << "a" << "";
    // The blank before the backslash belongs to the value, the indentation of the next line does
    // not, so the pieces join with one space.
    QTest::newRow("continuation") << QByteArray("a=one, \\\n     two, \\\n\tthree\nb=2") << "a" << "one, two, three";
    // The text holds two backslashes before the line end. They are one escaped backslash, so b
    // starts a line of its own.
    QTest::newRow("even backslashes do not continue") << QByteArray("a=x\\\\\nb=2") << "a" << "x\\";
    QTest::newRow("line after even backslashes") << QByteArray("a=x\\\\\nb=2") << "b" << "2";
    QTest::newRow("hash comment") << QByteArray("# a=1\na=2") << "a" << "2";
    QTest::newRow("bang comment") << QByteArray("  ! a=1\na=2") << "a" << "2";
    QTest::newRow("comment does not continue") << QByteArray("# note \\\na=3") << "a" << "3";
    QTest::newRow("hash inside value") << QByteArray("a=b # c") << "a" << "b # c";
    QTest::newRow("escapes") << QByteArray("a=t\\tn\\nr\\rf\\f\\\\\\=\\q") << "a" << "t\tn\nr\rf\f\\=q";
    QTest::newRow("unicode escapes") << QByteArray("a=\\u00e9t\\u00C9") << "a" << QString::fromUtf8("\xc3\xa9t\xc3\x89");
    // Fewer than four hex digits make no unicode escape; as with \q above, only the backslash is
    // lost.
    QTest::newRow("short unicode escape") << QByteArray("a=\\u12g") << "a" << "u12g";
    QTest::newRow("escaped separators in key") << QByteArray("my\\ key\\:x=v") << "my key:x" << "v";
    QTest::newRow("utf-8 text") << QByteArray("a=\xc3\xa9") << "a" << QString::fromUtf8("\xc3\xa9");
    QTest::newRow("crlf") << QByteArray("a=1\r\nb=2\r\n") << "a" << "1";
    QTest::newRow("last one wins") << QByteArray("a=1\na=2") << "a" << "2";
}

void tst_Properties::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const Properties properties = Properties::load(text);
    // A null QString compares equal to an empty one, so the row without a value needs this
    // separate check that the key exists.
    QVERIFY(properties.contains(key));
    QCOMPARE(properties.rawValue(key), value);
}

void tst_Properties::substitute_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("from property") << "${dir}/app.log" << "/var/log/orvane/app.log";
    QTest::newRow("nested property") << "${file}" << "/var/log/orvane/app.log";
    QTest::newRow("from environment") << "${ORVANE_TEST_NAME}.log" << "Orvane Link.log";
    QTest::newRow("property before environment") << "${ORVANE_TEST_SHADOWED}" << "property";
    QTest::newRow("unknown is empty") << "a${ORVANE_TEST_UNSET}b" << "ab";
    QTest::newRow("unclosed stays") << "a${dir" << "a${dir";
    QTest::newRow("self reference ends") << "${loop}" << "${loop}";
    QTest::newRow("plain dollar") << "$5 ${}" << "$5 ";
}

void tst_Properties::substitute()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);

    qputenv("ORVANE_TEST_NAME", "Orvane Link");
    qputenv("ORVANE_TEST_SHADOWED", "environment");
    // A variable inherited from the shell would break the row that expects nothing in its place.
    qunsetenv("ORVANE_TEST_UNSET");
    Properties properties = Properties::load("dir=/var/log/orvane\n"
                                             "file=${dir}/app.log\n"
                                             "ORVANE_TEST_SHADOWED=property\n");
    properties.setProperty(QStringLiteral("key"), value);
    properties.setProperty(QStringLiteral("loop"), QStringLiteral("${loop}"));
    QCOMPARE(properties.value(QStringLiteral("key")), expected);
}

// References that multiply: ten of a value in itself once took the process down, and
// a chain of ten-fold references to nothing took minutes. Both end as an empty value.
void tst_Properties::runawaySubstitution()
{
    const QByteArray tenfold = QByteArray("${x}").repeated(10);
    QByteArray chain;
    // a holds ten references to b, and so on up to h, which holds ten to the empty i: 10^8 lookups
    // if followed in full. That result would be empty as well, so the check on a is about ending
    // in time.
    for (char level = 'a'; level < 'i'; ++level)
        chain += QByteArray(1, level) + "=" + QByteArray("${" + QByteArray(1, char(level + 1)) + "}").repeated(10) + "\n";
    Properties properties = Properties::load("x=" + tenfold + "\n" + chain + "i=\n"
                                             "long=" + QByteArray(Properties::kMaxSubstitutedLength + 1, 'y') + "\n"
                                             "fits=" + QByteArray(Properties::kMaxSubstitutedLength, 'y') + "\n");
    QCOMPARE(properties.value(QStringLiteral("x")), QString());
    QCOMPARE(properties.value(QStringLiteral("a")), QString());
    QCOMPARE(properties.value(QStringLiteral("long")), QString());
    QCOMPARE(properties.value(QStringLiteral("fits")).size(), Properties::kMaxSubstitutedLength);
    // Either half is within the limit alone, so the limit has to apply to the joined text.
    properties.setProperty(QStringLiteral("twice"), QStringLiteral("${fits}${fits}"));
    QCOMPARE(properties.value(QStringLiteral("twice")), QString());
    QCOMPARE(properties.substitute(QStringLiteral("${i}${i}")), QString()); // small and empty: fine
    QCOMPARE(properties.rawValue(QStringLiteral("x")), QString::fromLatin1(tenfold));
}

QTEST_GUILESS_MAIN(tst_Properties)
#include "tst_properties.moc"
