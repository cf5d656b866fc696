// Hostile files at window level: a noun list or a help file that cannot be
// used gives the unhandled-error dialog (or, where the file is merely odd, the
// behaviour the program has for it), and after OK the program goes on and
// works. The real windows are built in a temporary working directory.
#include "../gui/fixtures.h"

#include "french.h"

#include <QElapsedTimer>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ten nouns with their one plural each.
const std::vector<std::pair<std::string, std::string>> aGoodNouns = {
    {"cheval", "chevaux"}, {"genou", "genoux"},  {"bateau", "bateaux"}, {"travail", "travaux"},
    {"landau", "landaus"}, {"pneu", "pneus"},    {"clou", "clous"},     {"bal", "bals"},
    {"tuyau", "tuyaux"},   {"cheveu", "cheveux"}};

std::string GoodNounFile() {
    std::string s;
    for (const auto& [sSingular, sPlural] : aGoodNouns)
        s += NounLine(sSingular, 'L');
    return s;
}

// Every queued box came, and no other.
void VerifyBoxesDone(const TModalAnswerer& answerer) {
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(answerer.pending(), 0);
}

// Makes sName in the current directory the hostile thing that kind names.
void MakeHostile(const TTempCwd& cwd, const QString& sName, const QString& sKind) {
    const QByteArray sPath = QFile::encodeName(cwd.filePath(sName));
    if (sKind == "directory")
        QVERIFY(QDir().mkdir(cwd.filePath(sName)));
    else if (sKind == "empty")
        cwd.write(sName, "");
    else if (sKind == "link to /dev/zero")
        QVERIFY(::symlink("/dev/zero", sPath.constData()) == 0);
    else if (sKind == "fifo")
        QVERIFY(::mkfifo(sPath.constData(), 0600) == 0);
    else if (sKind != "missing")
        QFAIL(qPrintable("unknown kind " + sKind));
}

} // namespace

class tst_hostile_windows : public QObject {
    Q_OBJECT

private:
    // Plays one question of the exercise and checks the verdict.
    void playOneQuestion(TfPlurinoms& main) {
        QVERIFY(main.btQuestion->isEnabled());
        main.btQuestion->click();
        const std::string sAsked = main.edSg->text().toStdString();
        const auto it = std::find_if(aGoodNouns.begin(), aGoodNouns.end(),
                                     [&](const auto& pair) { return pair.first == sAsked; });
        QVERIFY2(it != aGoodNouns.end(), sAsked.c_str());
        main.edPl->setText(QString::fromStdString(it->second));
        main.btQuestion->click();
        QCOMPARE(main.edEval->text(), QString("Réponse correcte"));
    }

private slots:
    void nounList_data();
    void nounList();
    void helpFileUnusable_data();
    void helpFileUnusable();
    void helpFileOdd_data();
    void helpFileOdd();
};

// A noun list that cannot be loaded: the dialog before the main window, then
// the program goes on with the nouns that were read. Lines that carry no noun
// are a notice instead, in an information box.
void tst_hostile_windows::nounList_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("nouns");
    QTest::addColumn<bool>("notice");
    QTest::newRow("missing") << "missing" << QByteArray() << "File not found" << 0 << false;
    QTest::newRow("directory") << "directory" << QByteArray() << "Is a directory" << 0 << false;
    QTest::newRow("link to /dev/zero")
        << "link to /dev/zero" << QByteArray() << "Not a regular file" << 0 << false;
    QTest::newRow("FIFO") << "fifo" << QByteArray() << "Not a regular file" << 0 << false;
    QTest::newRow("short lines among good ones")
        << "data" << QByteArray::fromStdString("chat\n" + GoodNounFile() + "\xFF\xFE\n")
        << QString::fromStdString(FrenchSpaces(
               "plurinoms.txt\u00A0: lignes 1, 12\u00A0: moins de 31 caractères, pas de code"
               " de règle"))
        << int(aGoodNouns.size()) << true;
}

void tst_hostile_windows::nounList() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    QFETCH(int, nouns);
    QFETCH(bool, notice);
    TTempCwd cwd;
    if (kind == "data")
        cwd.write("plurinoms.txt", data.toStdString());
    else
        MakeHostile(cwd, "plurinoms.txt", kind);
    cwd.write("help1.txt", "Aide\n");

    TModalAnswerer answerer;
    const auto pBox = answerer.expectBox(QMessageBox::Ok);
    TWindows windows;
    windows.create();
    TfPlurinoms* pMain = windows.pMain.get();
    TfHelp* pHelp = windows.pHelp.get();
    QVERIFY(pBox->bSeen);
    if (notice) {
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QVERIFY2(pBox->sText.contains("\r\n" + error + "\r\n"), qPrintable(pBox->sText));
    } else {
        QCOMPARE(pBox->icon, QMessageBox::Critical);
        QCOMPARE(pBox->sText, error + "." + sDialogTail);
    }
    QVERIFY(pBox->bWindowsHidden);
    QVERIFY(!pMain->isVisible()); // reported before the window is shown
    QCOMPARE(pMain->iNouns, nouns);
    QCOMPARE(pMain->aNouns.size(), std::size_t(nouns));

    // The program goes on: its window shows, and what it can do it does.
    pMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(pMain));
    if (nouns > 0)
        playOneQuestion(*pMain);
    else
        QVERIFY(!pMain->btQuestion->isEnabled());
    pMain->mHelpGrammar->trigger();
    QVERIFY(pHelp->isVisible());
    QCOMPARE(pHelp->edHelp->toPlainText(), QString("Aide\n"));
    VerifyBoxesDone(answerer);
}

// Help files that do not open: the dialog names the file; the help window
// stays as it was (hidden here) and the exercise goes on untouched.
void tst_hostile_windows::helpFileUnusable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing"
                             << "Unable to open file \"help1.txt\".";
    QTest::newRow("directory") << "directory"
                               << "Unable to open file \"help1.txt\".";
    // Only regular files are read: a FIFO would block the open, a device never end.
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "Unable to open file \"help1.txt\".";
    QTest::newRow("FIFO") << "fifo"
                          << "Unable to open file \"help1.txt\".";
}

void tst_hostile_windows::helpFileUnusable() {
    QFETCH(QString, kind);
    QFETCH(QString, error);
    TTempCwd cwd;
    cwd.write("plurinoms.txt", GoodNounFile());
    MakeHostile(cwd, "help1.txt", kind);
    cwd.write("help2.txt", "Aide programme\n");
    TModalAnswerer answerer;
    TWindows windows;
    windows.create();
    TfPlurinoms* pMain = windows.pMain.get();
    TfHelp* pHelp = windows.pHelp.get();
    pMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(pMain));
    playOneQuestion(*pMain);
    const QString sQuestion = pMain->laQuestion->text();

    const auto pBox = answerer.expectBox(QMessageBox::Ok);
    pMain->mHelpGrammar->trigger();
    QVERIFY(pBox->bSeen);
    QCOMPARE(pBox->sText, error + sDialogTail);
    QVERIFY(!pHelp->isVisible());
    QCOMPARE(pHelp->edHelp->toPlainText(), QString());

    // After OK: the exercise is as it was and goes on; the other help works.
    QCOMPARE(pMain->laQuestion->text(), sQuestion);
    playOneQuestion(*pMain);
    pMain->mHelpHelp->trigger();
    QVERIFY(pHelp->isVisible());
    QCOMPARE(pHelp->edHelp->toPlainText(), QString("Aide programme\n"));
    VerifyBoxesDone(answerer);
}

// Help files that open but are odd: shown as they are, with broken UTF-8
// bytes as replacement characters, or refused with a clear error when too big.
void tst_hostile_windows::helpFileOdd_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("shown"); // the text shown, or the error when refused
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("invalid UTF-8")
        << QByteArray("ab\xFF"
                      "cd\r\n\xC3(\xE2\x82\r\xED\xA0\x80!\n\xC0\xAF\xF4\x90\x80\x80\xC3")
        << QString::fromUtf8("ab\xFF"
                             "cd\n\xC3(\xE2\x82\n\xED\xA0\x80!\n\xC0\xAF\xF4\x90\x80\x80\xC3");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\nc", 6) << QString::fromUtf8("a\0b\nc", 5);
    QTest::newRow("20 MB")
        << QByteArray("Ligne d'aide assez longue pour remplir.\r\n").repeated(20'000'000 / 41)
        << QString("File \"help1.txt\" is too large.");
}

void tst_hostile_windows::helpFileOdd() {
    QFETCH(QByteArray, data);
    QFETCH(QString, shown);
    TTempCwd cwd;
    cwd.write("plurinoms.txt", GoodNounFile());
    cwd.write("help1.txt", data.toStdString());
    TModalAnswerer answerer;
    TWindows windows;
    windows.create();
    TfPlurinoms* pMain = windows.pMain.get();
    TfHelp* pHelp = windows.pHelp.get();
    pMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(pMain));
    const bool bTooLarge = data.size() > qsizetype(iMaxHelpBytes);
    const auto pBox = bTooLarge ? answerer.expectBox(QMessageBox::Ok) : nullptr;

    QElapsedTimer timer;
    timer.start();
    pMain->mHelpGrammar->trigger();
    qInfo("%s: help command took %lld ms", QTest::currentDataTag(),
          static_cast<long long>(timer.elapsed()));
    if (bTooLarge) {
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->sText, shown + sDialogTail);
        QVERIFY(!pHelp->isVisible());
    } else {
        QVERIFY(pHelp->isVisible());
        QCOMPARE(pHelp->edHelp->toPlainText(), shown);
    }
    VerifyBoxesDone(answerer);
    playOneQuestion(*pMain);
    VerifyBoxesDone(answerer);
}

QTEST_MAIN(tst_hostile_windows)
#include "tst_hostile_windows.moc"
