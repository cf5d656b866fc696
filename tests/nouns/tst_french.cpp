// The French of the messages: numbers grouped by three with no-break spaces
// whatever the locale of the machine, and counts whose words agree with them.
#include "fixtures.h"

#include "french.h"

#include <QLocale>

#include <clocale>
#include <limits>
#include <locale>

namespace {

// A locale that groups digits its own way, as de_DE does ("1.234"), whether
// or not the machine has it installed.
class TDotGrouping : public std::numpunct<char> {
protected:
    // Both overrides replace virtual hooks that std::numpunct calls from its public functions, so
    // any stream using this locale would write 1234 as "1.234".
    char do_thousands_sep() const override { return '.'; }
    // The string holds a byte of value 3, not the digit '3': each byte is a group size, and the
    // last one repeats, so 1234567 would come out as "1.234.567".
    std::string do_grouping() const override { return "\3"; }
    char do_decimal_point() const override { return ','; }
};

} // namespace

class TestFrench : public QObject {
    Q_OBJECT

private slots:
    // These rows serve two tests, since numbersWhateverTheLocale_data calls this function. The
    // pair 999 and 1000 marks where the first separator appears.
    void numbers_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("written");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("one digit") << qint64(7) << "7";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1\u00A0000";
        QTest::newRow("1234") << qint64(1234) << "1\u00A0234";
        QTest::newRow("five digits") << qint64(12345) << "12\u00A0345";
        QTest::newRow("six digits") << qint64(123456) << "123\u00A0456";
        QTest::newRow("seven digits") << qint64(1234567) << "1\u00A0234\u00A0567";
        QTest::newRow("negative") << qint64(-1234) << "-1\u00A0234";
        // The sign is not counted as a digit: three digits after a minus get no separator.
        QTest::newRow("negative, three digits") << qint64(-999) << "-999";
        // Its magnitude is one more than the highest qint64, so negating it in that type would
        // overflow; this row covers that edge.
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min()
                                << "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808";
        QTest::newRow("highest") << std::numeric_limits<qint64>::max()
                                 << "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807";
    }
    void numbers() {
        QFETCH(qint64, number);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(FrenchNumber(number)), written);
    }

    // The same under a locale that groups with dots, and one that does not
    // group at all: the machine's locale never shows in a message.
    void numbersWhateverTheLocale_data() { numbers_data(); }
    void numbersWhateverTheLocale() {
        QFETCH(qint64, number);
        QFETCH(QString, written);
        // global() installs the new locale and returns the one it replaces, kept for the restore
        // below. The std::locale owns the facet made with new and deletes it with its last copy.
        const std::locale before =
            std::locale::global(std::locale(std::locale::classic(), new TDotGrouping));
        const QLocale qtBefore;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::string sGrouped = FrenchNumber(number);
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        const std::string sPlain = FrenchNumber(number);
        // Both locales go back before the comparisons, because a failing QCOMPARE returns from the
        // function at once and would leave the next rows running under a changed locale.
        std::locale::global(before);
        QLocale::setDefault(qtBefore);
        QCOMPARE(QString::fromStdString(sGrouped), written);
        QCOMPARE(QString::fromStdString(sPlain), written);
    }

    // In French zero takes the singular, like one, and the plural starts at two. The last row
    // checks that the count in front of the words is grouped too.
    void counted_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("agreed");
        QTest::newRow("none") << qint64(0) << "0 ligne laissée"
                              << "Cette ligne";
        QTest::newRow("one") << qint64(1) << "1 ligne laissée"
                             << "Cette ligne";
        QTest::newRow("two") << qint64(2) << "2 lignes laissées"
                             << "Ces lignes";
        QTest::newRow("thousands") << qint64(12345) << "12\u00A0345 lignes laissées"
                                   << "Ces lignes";
    }
    void counted() {
        QFETCH(qint64, count);
        QFETCH(QString, counted);
        QFETCH(QString, agreed);
        // The caller passes both forms whole, so the noun and its participle change together;
        // Agreed picks between two forms in the same way but writes no number.
        QCOMPARE(QString::fromStdString(Counted(count, "ligne laissée", "lignes laissées")),
                 counted);
        QCOMPARE(QString::fromStdString(std::string(Agreed(count, "Cette ligne", "Ces lignes"))),
                 agreed);
    }
};

QTEST_APPLESS_MAIN(TestFrench)
#include "tst_french.moc"
