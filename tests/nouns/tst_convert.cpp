// Decimal text to a signed 32-bit integer, as the question-count option reads it.
#include "convert.h"

#include <QtTest>

// Checks two conversions against one table of texts: TryStrToInt, which reports failure through
// its result, and StrToInt, which throws EConvertError. QtTest runs convert() once per row of
// convert_data(), so a new case needs only a new row. Both functions must agree on which texts are
// valid and on the number read.
class tst_convert : public QObject {
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
};

void tst_convert::convert_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("15") << true << 15;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("blank before") << QByteArray(" 15") << true << 15;
    QTest::newRow("tab before") << QByteArray("\t 15") << true << 15;
    QTest::newRow("plus") << QByteArray("+15") << true << 15;
    QTest::newRow("minus") << QByteArray("-3") << true << -3;
    QTest::newRow("blank then sign") << QByteArray("  -0") << true << 0;
    QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so -2147483648 would
    // negate a wider type.
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
    // In rows marked false the last column is a filler: convert() compares it only when valid is
    // true.
    QTest::newRow("too large") << QByteArray("2147483648") << false << 0;
    QTest::newRow("too small") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("far too large") << QByteArray("99999999999999999999999") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blank after") << QByteArray("15 ") << false << 0;
    QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e2") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0;
    QTest::newRow("blank after sign") << QByteArray("- 1") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0;
    QTest::newRow("dollar hexadecimal") << QByteArray("$10") << false << 0;
    QTest::newRow("blanks only") << QByteArray("  ") << false << 0;
    // Blanks and tabs may lead, a line feed may not; strtol would skip all three.
    QTest::newRow("line feed before") << QByteArray("\n5") << false << 0;
    // The explicit length 2 keeps the NUL; without it the array would end at "5", a valid number.
    QTest::newRow("NUL after") << QByteArray("5\0", 2) << false << 0;
    QTest::newRow("Arabic-Indic digit") << QByteArray("\xD9\xA5") << false << 0;
}

void tst_convert::convert() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::string s = text.toStdString();
    // A value no row expects, so a write to it on failure shows up below.
    std::int32_t iValue = 12345;
    QCOMPARE(TryStrToInt(s, iValue), valid);
    if (valid) {
        QCOMPARE(iValue, value);
        QCOMPARE(StrToInt(s), value);
    } else {
        QCOMPARE(iValue, 12345); // untouched on failure
        try {
            StrToInt(s);
            QFAIL("no error raised");
        } catch (const EConvertError& e) {
            if (!text.contains('\0')) // what() ends at a NUL
                QCOMPARE(QByteArray(e.what()), "\"" + text + "\" is an invalid integer");
        }
    }
}

// No window is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_convert)
#include "tst_convert.moc"
