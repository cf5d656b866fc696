// The compose file of a locale found as the X libraries find it, through
// the aliases and the table of an X locale folder; and the table of
// en_US.UTF-8 used where the locale has none.
#include "compose.h"

#include "tempdir.h"

#include <QtTest>

// Checks how a locale name leads to a compose file, on a small X locale folder built once in a
// temporary directory and shared by the tests. The lookup is first tried with the folder and the
// locale given as arguments, then the choice of the locale from the environment, and last both
// together, through XLOCALEDIR and LANG. The tests change the process environment and do not
// restore it, so each one sets or clears the variables it depends on.
class tst_compose : public QObject {
    Q_OBJECT

    std::unique_ptr<TTempCwd> pDir;
    QString sDir;

private slots:
    void initTestCase() {
        pDir = std::make_unique<TTempCwd>();
        QVERIFY(pDir->isValid());
        sDir = pDir->path();
        // An alias line has the name first and the locale after it; C.UTF-8 stands both with and
        // without the colon.
        pDir->write("locale.alias", "# aliases\nfrancais\t\tfr_FR.UTF-8\n"
                                    "C.UTF-8:\t\ten_US.UTF-8\nC.UTF-8\t\t\ten_US.UTF-8\n");
        // Here the file comes first and the locale second, the reverse of the alias file. So
        // "francais" gives fr_FR.UTF-8 there, and fr_FR.UTF-8 gives en_US.UTF-8/Compose here.
        pDir->write("compose.dir", "# tables\nen_US.UTF-8/Compose\t\ten_US.UTF-8\n"
                                   "en_US.UTF-8/Compose:\t\tfr_FR.UTF-8\n"
                                   "gone/Compose\t\tde_DE.UTF-8\n");
        QVERIFY(QDir(sDir).mkpath(QStringLiteral("en_US.UTF-8")));
        // The only table written: gone/Compose stays a name without a file, which the de_DE.UTF-8
        // row needs.
        pDir->write("en_US.UTF-8/Compose", "<dead_circumflex> <e> : \"ê\"\n");
    }
    void cleanupTestCase() { pDir.reset(); }

    void composeFileFor_data() {
        QTest::addColumn<QString>("sLocale");
        QTest::addColumn<bool>("bFound");
        QTest::newRow("its own") << "en_US.UTF-8" << true;
        QTest::newRow("named in the table") << "fr_FR.UTF-8" << true;
        QTest::newRow("an alias") << "francais" << true;
        QTest::newRow("C") << "C" << true;
        QTest::newRow("POSIX, the other name of C") << "POSIX" << true;
        QTest::newRow("C.UTF-8, an alias") << "C.UTF-8" << true;
        QTest::newRow("unknown") << "xx_YY.UTF-8" << false;
        QTest::newRow("its file missing") << "de_DE.UTF-8" << false;
        QTest::newRow("empty") << "" << false;
    }
    void composeFileFor() {
        QFETCH(QString, sLocale);
        QFETCH(bool, bFound);
        // Each row that is found ends at the same file, so a bool is enough to give the expected
        // path.
        const QString sExpected = bFound ? QDir(sDir).filePath("en_US.UTF-8/Compose") : QString();
        QCOMPARE(ComposeFileFor(sDir, sLocale), sExpected);
    }

    void noFolder() { QCOMPARE(ComposeFileFor(sDir + "/none", "en_US.UTF-8"), QString()); }

    // The locale of the characters, as the C library takes it: LC_ALL before
    // LC_CTYPE before LANG, an empty one as unset, and C without any.
    void composeLocale_data() {
        QTest::addColumn<QByteArray>("sAll");
        QTest::addColumn<QByteArray>("sCtype");
        QTest::addColumn<QByteArray>("sLang");
        QTest::addColumn<QString>("sLocale");
        QTest::newRow("LC_ALL first") << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8")
                                      << QByteArray("en_US.UTF-8") << "fr_FR.UTF-8";
        QTest::newRow("then LC_CTYPE") << QByteArray() << QByteArray("de_DE.UTF-8")
                                       << QByteArray("en_US.UTF-8") << "de_DE.UTF-8";
        QTest::newRow("then LANG")
            << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << "en_US.UTF-8";
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << "C";
    }
    void composeLocale() {
        QFETCH(QByteArray, sAll);
        QFETCH(QByteArray, sCtype);
        QFETCH(QByteArray, sLang);
        const std::pair<const char*, QByteArray> aVariables[] = {
            {"LC_ALL", sAll}, {"LC_CTYPE", sCtype}, {"LANG", sLang}};
        // All three are written for each row, the empty ones too, so that no value of the row
        // before remains.
        for (const auto& [sName, sValue] : aVariables)
            qputenv(sName, sValue);
        QTEST(ComposeLocale(), "sLocale");
    }

    // Only where the locale has no table does XCOMPOSEFILE point to one.
    void fallback_data() {
        QTest::addColumn<QByteArray>("sLang");
        QTest::addColumn<bool>("bSet");
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << false;
        QTest::newRow("unknown") << QByteArray("xx_YY.UTF-8") << true;
    }
    void fallback() {
        QFETCH(QByteArray, sLang);
        QFETCH(bool, bSet);
        // The tables and the user's own files are looked for in the test folder, so that those of
        // the machine do not decide.
        qputenv("XLOCALEDIR", QFile::encodeName(sDir));
        qputenv("HOME", QFile::encodeName(sDir));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(sDir));
        // Both come before LANG, and would hide the row's locale if they were still set.
        qunsetenv("LC_ALL");
        qunsetenv("LC_CTYPE");
        qunsetenv("XCOMPOSEFILE");
        qputenv("LANG", sLang);
        QCOMPARE(ComposeLocale(), QString::fromLatin1(sLang));
        UseComposeTableThatExists();
        // fr_FR.UTF-8 has its table, so nothing is set; xx_YY.UTF-8 has none and gets the
        // en_US.UTF-8 one.
        QCOMPARE(qEnvironmentVariable("XCOMPOSEFILE"),
                 bSet ? QDir(sDir).filePath("en_US.UTF-8/Compose") : QString());
        // A table of the user's own decides.
        qunsetenv("XCOMPOSEFILE");
        pDir->write(".XCompose", "include \"%L\"\n");
        UseComposeTableThatExists();
        QCOMPARE(qEnvironmentVariable("XCOMPOSEFILE"), QString());
        // Removed so that the next check rests on XCompose alone.
        QVERIFY(QFile::remove(QDir(sDir).filePath(".XCompose")));
        // So does one in the user's configuration folder.
        pDir->write("XCompose", "include \"%L\"\n");
        UseComposeTableThatExists();
        QCOMPARE(qEnvironmentVariable("XCOMPOSEFILE"), QString());
        // A file left here would count as the user's own table in the next row, whose first check
        // expects XCOMPOSEFILE to be set.
        QVERIFY(QFile::remove(QDir(sDir).filePath("XCompose")));
    }
};

QTEST_MAIN(tst_compose)
#include "tst_compose.moc"
