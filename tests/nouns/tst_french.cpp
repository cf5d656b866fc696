// The French of the messages: counts whose words agree with them.
#include "fixtures.h"

#include "french.h"

class TestFrench : public QObject {
    Q_OBJECT

private slots:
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
    }
    void counted() {
        QFETCH(qint64, count);
        QFETCH(QString, counted);
        QFETCH(QString, agreed);
        QCOMPARE(QString::fromStdString(Counted(count, "ligne laissée", "lignes laissées")),
                 counted);
        QCOMPARE(QString::fromStdString(std::string(Agreed(count, "Cette ligne", "Ces lignes"))),
                 agreed);
    }
};

QTEST_APPLESS_MAIN(TestFrench)
#include "tst_french.moc"
