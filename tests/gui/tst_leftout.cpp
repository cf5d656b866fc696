// What a learner could never answer is left out at start-up: nouns for which
// no plural can be formed, nouns whose bytes are not UTF-8 (a list saved in
// Latin-1), lines without a kind code, and a UTF-16 list as a whole. They are
// reported once, in one plain information box with OK, before the main window
// is shown, and the exercise runs on the other nouns, with counts that agree.
#include "fixtures.h"

#include "french.h"
#include "guard.h"

#include <set>

namespace {

// One noun without a plural per cause, between the nouns of MixedNouns().
std::string ListWithNounsWithoutPlural() {
    std::string s = "# fixture\n"; // line 1
    s += NounLine("truc", 'X');    // 2: unknown code letter
    s += NounLine(MixedNouns()[0].sSingular, MixedNouns()[0].cKind);
    s += NounLine("bidule" + std::string(25, ' '), 'L'); // 4: code at character 32
    s += NounLine("clou", 'R');                          // 5: clou with R
    for (std::size_t i = 1; i < MixedNouns().size(); ++i)
        s += NounLine(MixedNouns()[i].sSingular, MixedNouns()[i].cKind);
    s += NounLine("ciel", 'I'); // 17: ciel with I
    return s;
}

// The MixedNouns() as a list saved in Latin-1 with accented nouns among them:
// their lines keep their places (one byte a character), but no answer can
// match what the learner would see.
std::string Latin1List() {
    std::string s = NounLine("g\xE2teau", 'R');   // 1: gâteau
    s += NounLine("\xE9ventail", 'L');            // 2: éventail
    for (const TFixtureNoun& noun : MixedNouns()) // 3 to 14
        s += NounLine(noun.sSingular, noun.cKind);
    s += NounLine("ch\xE2teau", 'R'); // 15: château
    return s;
}

std::string Utf16LE(const std::string& sAscii) {
    std::string s = "\xFF\xFE";
    for (char c : sAscii) {
        s += c;
        s += '\0';
    }
    return s;
}

// The report's text with its French spaces, between its first and last lines.
QString Report(const std::string& sLines) {
    return QString::fromStdString(FrenchSpaces(
        "Ces lignes de la liste des noms sont laissées de côté\u00A0; l'exercice se fait"
        " sans elles\u00A0:\r\n\r\n" +
        sLines + "\r\n\r\nLa commande plurinoms-check dit comment les corriger."));
}

const std::string sCauses =
    "plurinoms.txt\u00A0: ligne 4\u00A0: caractère 31 blanc, pas de code de règle\r\n"
    "plurinoms.txt\u00A0: ligne 2\u00A0: code de règle inconnu\r\n"
    "plurinoms.txt\u00A0: lignes 5, 17\u00A0: aucun pluriel avec ce code de règle";

} // namespace

class tst_leftout : public TWindowTest {
    Q_OBJECT

    // Plays the running exercise to its end with empty answers and returns
    // the nouns asked.
    QStringList playToTheEnd() {
        QStringList aAsked;
        pAnswerer->expectBox(QMessageBox::Ok); // "Fin de l'exercice."
        for (int i = 0; i < w()->iQuestions; ++i) {
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
            aAsked << w()->edSg->text();
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        }
        return aAsked;
    }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void reportedOnceAtStart() {
        pCwd->write("plurinoms.txt", ListWithNounsWithoutPlural());
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QVERIFY(pBox->bSeen);
        QVERIFY(pBox->bWindowsHidden);
        QCOMPARE(pBox->sCaption, QString("Plurinoms français"));
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QCOMPARE(pBox->buttons, QMessageBox::Ok);
        QCOMPARE(pBox->labelFormat, Qt::PlainText);
        QCOMPARE(pBox->sText, Report(sCauses));
        // The counts agree with the nouns kept, in the order of the file.
        QCOMPARE(w()->iNouns, 12);
        QCOMPARE(w()->iNonRegular, 9);
        QCOMPARE(w()->aNouns.size(), std::size_t(12));
        for (std::size_t i = 0; i < MixedNouns().size(); ++i)
            QCOMPARE(w()->aNouns[i].Singular, MixedNouns()[i].sSingular);
        QCOMPARE(w()->aNounsDone, TNounsDone(12, false));
        QCOMPARE(w()->iQuestionsSet, 20);
        QCOMPARE(w()->iQuestions, 12);
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
    }

    // Whole exercises, with and without the regular nouns, never meet a noun
    // that was left out, and a new exercise reports nothing again.
    void exercisesNeverMeetThem_data() {
        QTest::addColumn<bool>("bExcludeRegular");
        QTest::addColumn<int>("iQuestions");
        QTest::newRow("all nouns") << false << 12;
        QTest::newRow("regular nouns left out") << true << 9;
    }
    void exercisesNeverMeetThem() {
        QFETCH(bool, bExcludeRegular);
        QFETCH(int, iQuestions);
        pCwd->write("plurinoms.txt", ListWithNounsWithoutPlural());
        pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QVERIFY(windows.show());
        if (bExcludeRegular)
            w()->mOptionsRegExclude->trigger();
        for (int iRound = 0; iRound < 2; ++iRound) {
            w()->mExerciseNew->trigger();
            QCOMPARE(w()->iQuestions, iQuestions);
            const QStringList aAsked = playToTheEnd();
            QCOMPARE(int(std::set<QString>(aAsked.begin(), aAsked.end()).size()), iQuestions);
            for (const QString& sAsked : aAsked) {
                const TFixtureNoun* pNoun = FindFixtureNoun(MixedNouns(), sAsked.toStdString());
                QVERIFY2(pNoun, qPrintable(sAsked));
                QVERIFY(!bExcludeRegular || pNoun->cKind != '-');
            }
            QVERIFY(!w()->btQuestion->isEnabled());
        }
    }

    // Lines without a kind code come first, in the same one box.
    void afterShortLines() {
        pCwd->write("plurinoms.txt", NounLine("chat", '-') + "court\n" + NounLine("truc", 'X') +
                                         NounLine("nez", 'R'));
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QCOMPARE(pBox->sText,
                 Report("plurinoms.txt\u00A0: ligne 2\u00A0: moins de 31 caractères, pas de"
                        " code de règle\r\nplurinoms.txt\u00A0: ligne 3\u00A0: code de règle"
                        " inconnu"));
        QVERIFY(pBox->bWindowsHidden);
        QCOMPARE(w()->iNouns, 2);
        QCOMPARE(w()->iNonRegular, 1);
        QCOMPARE(w()->iQuestions, 2);
    }

    // A list saved in Latin-1: its accented nouns are left out, named with
    // the reason in words, and the exercise asks only what can be answered.
    void latin1List() {
        pCwd->write("plurinoms.txt", Latin1List());
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QCOMPARE(
            pBox->sText,
            Report(
                "plurinoms.txt\u00A0: lignes 1, 2, 15\u00A0: nom qui n'est pas en UTF-8 (le fichier"
                " est enregistré dans un autre codage\u00A0: enregistrez-le en UTF-8)"));
        QVERIFY(!pBox->sText.contains(QChar::ReplacementCharacter));
        QCOMPARE(w()->iNouns, int(MixedNouns().size()));
        QVERIFY(windows.show());
        const QStringList aAsked = playToTheEnd();
        QCOMPARE(aAsked.size(), int(MixedNouns().size()));
        for (const QString& sAsked : aAsked) {
            QVERIFY2(!sAsked.contains(QChar::ReplacementCharacter), qPrintable(sAsked));
            QVERIFY2(FindFixtureNoun(MixedNouns(), sAsked.toStdString()), qPrintable(sAsked));
        }
    }

    // A UTF-16 list, with its mark or without: one plain report that says
    // what the file is, then the window with nothing to ask.
    void utf16List_data() {
        QTest::addColumn<QByteArray>("file");
        std::string sList = "# liste\r\n";
        for (const TFixtureNoun& noun : MixedNouns())
            if ((noun.sSingular + noun.sPlural).find('\xC3') == std::string::npos)
                sList += NounFileLine(noun.sSingular, noun.cKind, "\r\n");
        const std::string sWithMark = Utf16LE(sList);
        QTest::newRow("with its mark") << QByteArray::fromStdString(sWithMark);
        QTest::newRow("without") << QByteArray::fromStdString(sWithMark.substr(2));
    }
    void utf16List() {
        QFETCH(QByteArray, file);
        pCwd->write("plurinoms.txt", file.toStdString());
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QVERIFY(pBox->bWindowsHidden);
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QCOMPARE(pBox->buttons, QMessageBox::Ok);
        QCOMPARE(pBox->sText, QString::fromStdString(FrenchSpaces(
                                  "La liste des noms ne peut pas être "
                                  "lue\u00A0:\r\n\r\nplurinoms.txt\u00A0: le fichier"
                                  " est enregistré en UTF-16 (ce que certains éditeurs appellent "
                                  "«\u00A0Unicode\u00A0»),"
                                  " que le programme ne lit pas\u00A0: enregistrez-le en UTF-8.")));
        QCOMPARE(w()->iNouns, 0);
        QVERIFY(w()->aNounsDone.empty());
        QVERIFY(windows.show());
        QVERIFY(!w()->btQuestion->isEnabled());
    }

    // A list of nothing but such nouns leaves nothing to ask.
    void noneLeft() {
        pCwd->write("plurinoms.txt", NounLine("truc", 'X') + NounLine("machin", '?'));
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QCOMPARE(pBox->sText,
                 Report("plurinoms.txt\u00A0: lignes 1, 2\u00A0: code de règle inconnu"));
        QCOMPARE(w()->iNouns, 0);
        QCOMPARE(w()->iNonRegular, 0);
        QVERIFY(w()->aNounsDone.empty());
        QVERIFY(!w()->btQuestion->isEnabled());
    }
};

int main(int argc, char** argv) {
    TPlurinomsApplication app(argc, argv);
    tst_leftout test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_leftout.moc"
