// Nouns for which no plural can be formed: the start-up leaves them out and
// reports them once, before the main window is shown, and the exercise runs
// on the other nouns, with counts that agree.
#include "fixtures.h"

#include "guard.h"

#include <set>

namespace {

// One noun without a plural per cause, between the nouns of MixedNouns().
std::string ListWithNounsWithoutPlural() {
    std::string s = "# fixture\n"; // line 1
    s += NounLine("truc", 'X');    // 2: unknown code letter
    s += NounLine(MixedNouns()[0].sSingular, MixedNouns()[0].cKind);
    s += NounLine("bidule" + std::string(25, ' '), 'L'); // 4: code at character 32
    s += NounLine("v\xC5\x93u", 'L');                    // 5: vœu with L
    for (std::size_t i = 1; i < MixedNouns().size(); ++i)
        s += NounLine(MixedNouns()[i].sSingular, MixedNouns()[i].cKind);
    s += NounLine("\xC5\x93il", 'I'); // 17: œil with I
    return s;
}

const QString sReport =
    QStringLiteral("plurinoms.txt : ligne 4 : caractère 31 blanc, pas de code de règle\r\n"
                   "plurinoms.txt : ligne 2 : code de règle inconnu\r\n"
                   "plurinoms.txt : lignes 5, 17 : aucun pluriel avec ce code de règle.");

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
        QCOMPARE(pBox->sCaption, QCoreApplication::applicationName());
        QCOMPARE(pBox->icon, QMessageBox::Critical);
        QCOMPARE(pBox->buttons, QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(pBox->sText, sReport + sDialogTail);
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

    // Lines without a kind code come first, as the loader raises them; the
    // nouns without a plural follow in a box of their own.
    void afterShortLines() {
        pCwd->write("plurinoms.txt", NounLine("chat", '-') + "court\n" + NounLine("truc", 'X') +
                                         NounLine("nez", 'R'));
        const auto pShort = pAnswerer->expectBox(QMessageBox::Ok);
        const auto pLeftOut = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QCOMPARE(pShort->sText, "plurinoms.txt : ligne 2 : moins de 31 caractères, pas de code de "
                                "règle." +
                                    sDialogTail);
        QCOMPARE(pLeftOut->sText, "plurinoms.txt : ligne 3 : code de règle inconnu." + sDialogTail);
        QVERIFY(pLeftOut->bWindowsHidden);
        QCOMPARE(w()->iNouns, 2);
        QCOMPARE(w()->iNonRegular, 1);
        QCOMPARE(w()->iQuestions, 2);
    }

    // A list of nothing but such nouns leaves nothing to ask.
    void noneLeft() {
        pCwd->write("plurinoms.txt", NounLine("truc", 'X') + NounLine("machin", '?'));
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QCOMPARE(pBox->sText, "plurinoms.txt : lignes 1, 2 : code de règle inconnu." + sDialogTail);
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
