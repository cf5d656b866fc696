// The score arithmetic and the question-count clamp, case by case.
#include "score.h"
#include "widgetcolor.h"

#include <QtTest>

#include <cfenv>

// Checks the percentage, colour and question-count functions directly, with no window and no
// application object. Each slot ending in _data fills a table, and Qt Test runs the slot of the
// same name once per row, which fetches its columns by name and type. A new row must therefore
// stream its values in column order and with the exact column types.
class tst_score : public QObject {
    Q_OBJECT

private slots:
    void successPercent_data() {
        QTest::addColumn<int>("iCorrect");
        QTest::addColumn<int>("iQuestion");
        QTest::addColumn<int>("iPercent");
        QTest::newRow("1 of 8") << 1 << 8 << 12; // 12.5, tie to even
        QTest::newRow("3 of 8") << 3 << 8 << 38; // 37.5, tie to even
        QTest::newRow("5 of 8") << 5 << 8 << 62; // 62.5, not 63
        QTest::newRow("7 of 8") << 7 << 8 << 88; // 87.5
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        // The order of the arithmetic matters here: 23 * 100 / 40 is exactly 57.5 and would go to
        // the even 58.
        QTest::newRow("23 of 40") << 23 << 40 << 57; // just below 57.5 in doubles
        QTest::newRow("1 of 200") << 1 << 200 << 0;  // 0.5, tie to even
        QTest::newRow("3 of 200") << 3 << 200 << 2;  // 1.5
        QTest::newRow("0 of 1") << 0 << 1 << 0;
        QTest::newRow("1 of 1") << 1 << 1 << 100;
        // 1073741823 * 100 does not fit in a 32-bit int, so this row fails if the product is
        // formed in int.
        QTest::newRow("large") << 1073741823 << 2147483647 << 50;
    }
    void successPercent() {
        QFETCH(int, iCorrect);
        QFETCH(int, iQuestion);
        QFETCH(int, iPercent);
        QCOMPARE(SuccessPercent(iCorrect, iQuestion), iPercent);
    }

    // Another rounding mode left behind by some code does not change the result.
    void successPercentIgnoresRoundingMode() {
        // Rounding upward would turn 62.5 into 63. The mode is read after the call and reset
        // before the comparisons, because a failing QCOMPARE returns at once and would leave
        // FE_UPWARD set for later tests.
        std::fesetround(FE_UPWARD);
        const int iPercent = SuccessPercent(5, 8);
        const int iMode = std::fegetround();
        std::fesetround(FE_TONEAREST);
        QCOMPARE(iPercent, 62);
        QCOMPARE(iMode, FE_UPWARD);
    }

    void successColor_data() {
        QTest::addColumn<int>("iPercent");
        QTest::addColumn<uint>("color");
        QTest::newRow("100") << 100 << uint(clLime);
        QTest::newRow("60, 12 of 20") << 60 << uint(clLime);
        QTest::newRow("59") << 59 << uint(clYellow);
        QTest::newRow("55, 11 of 20") << 55 << uint(clYellow);
        QTest::newRow("50, 10 of 20") << 50 << uint(clYellow);
        QTest::newRow("49") << 49 << uint(clRed);
        QTest::newRow("45, 9 of 20") << 45 << uint(clRed);
        QTest::newRow("0") << 0 << uint(clRed);
    }
    void successColor() {
        QFETCH(int, iPercent);
        QFETCH(uint, color);
        QCOMPARE(uint(SuccessColor(iPercent)), color);
    }

    void colours() {
        QCOMPARE(ToQColor(clRed), QColor(255, 0, 0));
        QCOMPARE(ToQColor(clYellow), QColor(255, 255, 0));
        QCOMPARE(ToQColor(clLime), QColor(0, 255, 0));
    }

    void clamp_data() {
        QTest::addColumn<int>("iValue");
        QTest::addColumn<int>("iNouns");
        QTest::addColumn<int>("iSetting");
        QTest::newRow("below") << 5 << 30 << 10;
        QTest::newRow("negative") << -3 << 30 << 10;
        // Written as a subtraction to stay an int: 2147483648 alone does not fit in one, so its
        // negation would have a wider type than the column.
        QTest::newRow("smallest") << -2147483647 - 1 << 30 << 10;
        QTest::newRow("lower bound") << 10 << 30 << 10;
        QTest::newRow("inside") << 17 << 30 << 17;
        QTest::newRow("upper bound") << 30 << 30 << 30;
        QTest::newRow("above") << 31 << 30 << 30;
        QTest::newRow("largest") << 2147483647 << 30 << 30;
        QTest::newRow("few nouns, below") << 5 << 8 << 10;
        QTest::newRow("few nouns, 9") << 9 << 8 << 10;
        // The lower bound is tested first and not applied again: 9 becomes 10 although there are 8
        // nouns, while 12 passes it and drops to 8.
        QTest::newRow("few nouns, above") << 12 << 8 << 8;
        QTest::newRow("no nouns") << 15 << 0 << 0;
    }
    void clamp() {
        QFETCH(int, iValue);
        QFETCH(int, iNouns);
        QFETCH(int, iSetting);
        QCOMPARE(ClampQuestionCount(iValue, iNouns), iSetting);
    }
};

QTEST_APPLESS_MAIN(tst_score)
#include "tst_score.moc"
