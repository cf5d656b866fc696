// The paper's choices read back from the settings: what was stored, and the
// defaults where a value is missing or unsound (edited by hand, or written
// by a later version), never a choice with nothing to print.
#include "papersettings.h"

#include <QTemporaryDir>
#include <QtTest>

// Loads choices by two routes. read() writes raw INI bytes itself, so a row can hold text that is
// no valid choice, while storedAndRead() goes through Store() and back through Load(). Both keep
// their files in one temporary folder, which goes with the test object.
class TestPaperSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void read_data();
    void read();
    void storedAndRead();

private:
    QTemporaryDir dir;
};

void TestPaperSettings::read_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<bool>("articles");
    QTest::newRow("nothing stored") << QByteArray() << 2 << true << true << false << false;
    QTest::newRow("as stored") << QByteArray("[fiche]\ncolonnes=1\navecFiche=true\n"
                                             "avecCorrige=false\nmelanges=true\narticles=true\n")
                               << 1 << true << false << true << true;
    // A plain QVariant::toBool() would fail this row: it takes the empty avecCorrige as false and
    // 2 or 1 as true, where the defaults true, false and false are expected.
    QTest::newRow("unsound values")
        << QByteArray("[fiche]\ncolonnes=7\navecFiche=oui\navecCorrige=\nmelanges=2\narticles=1\n")
        << 2 << true << true << false << false;
    QTest::newRow("no column") << QByteArray("[fiche]\ncolonnes=deux\n") << 2 << true << true
                               << false << false;
    // Each value is sound alone; it is the pair that leaves nothing to print, so both come back
    // true.
    QTest::newRow("no part: both") << QByteArray("[fiche]\navecFiche=false\navecCorrige=false\n")
                                   << 2 << true << true << false << false;
}

void TestPaperSettings::read() {
    QFETCH(QByteArray, ini);
    QFETCH(int, columns);
    QFETCH(bool, sheet);
    QFETCH(bool, key);
    QFETCH(bool, shuffled);
    QFETCH(bool, articles);
    const QString sIni = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini");
    QFile file(sIni);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    QSettings settings(sIni, QSettings::IniFormat);
    const TPaperChoice choice = TPaperSettings(&settings).Load();
    QCOMPARE(choice.Options.Columns, columns);
    QCOMPARE(choice.Options.Sheet, sheet);
    QCOMPARE(choice.Options.Key, key);
    QCOMPARE(choice.Shuffled, shuffled);
    QCOMPARE(choice.Options.Articles, articles);
}

void TestPaperSettings::storedAndRead() {
    const QString sIni = dir.filePath(QStringLiteral("stored.ini"));
    TPaperChoice stored;
    // In order: Sheet, Key, Columns, Articles. All but Key differ from the defaults, so a value
    // that was not stored shows; Key stays true because Sheet is false.
    stored.Options = {false, true, 1, true};
    stored.Shuffled = true;
    {
        // The block ends this QSettings, whose destructor writes pending changes to the file
        // before the second one reads it.
        QSettings settings(sIni, QSettings::IniFormat);
        TPaperSettings(&settings).Store(stored);
    }
    QSettings settings(sIni, QSettings::IniFormat);
    const TPaperChoice choice = TPaperSettings(&settings).Load();
    QCOMPARE(choice.Options.Columns, 1);
    QVERIFY(!choice.Options.Sheet && choice.Options.Key && choice.Shuffled &&
            choice.Options.Articles);
}

QTEST_GUILESS_MAIN(TestPaperSettings)
#include "tst_papersettings.moc"
