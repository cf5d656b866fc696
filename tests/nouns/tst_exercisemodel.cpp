// The exercise without its window: the question count that a new exercise
// takes from its settings, playing an exercise to its end, the verdict and
// the score after each answer, and a new exercise over a running one.
#include "fixtures.h"

#include "exercisemodel.h"

#include <set>
#include <stdexcept>

namespace {

// A model over aNouns with the counts that the loader would give, its
// settings at their start values and the draw seeded.
TExerciseModel Loaded(const TNouns& aNouns, std::uint32_t iSeed = 1) {
    TExerciseModel model;
    model.aNouns = aNouns;
    model.iNouns = std::int32_t(aNouns.size());
    for (const TNoun& noun : aNouns)
        model.iNonRegular += noun.Kind != '-';
    model.SeedQuestionDraw(iSeed);
    model.ResetExerciseSettings();
    return model;
}

// Nouns whose kinds follow sKinds, one noun a character.
TNouns NounsOfKinds(const std::string& sKinds) {
    TNouns aNouns;
    for (std::size_t i = 0; i < sKinds.size(); ++i)
        aNouns.push_back(TNoun{"n" + std::to_string(i), sKinds[i]});
    return aNouns;
}

// iRegular regular nouns, then iOther nouns of another kind.
QString Kinds(int iRegular, int iOther) {
    return QString(iRegular, '-') + QString(iOther, 'L');
}

TNouns MixedList() {
    TNouns aNouns;
    for (const TFixtureNoun& noun : MixedNouns())
        aNouns.push_back(TNoun{noun.sSingular, noun.cKind});
    return aNouns;
}

std::int32_t Asked(const TExerciseModel& model) {
    std::int32_t i = 0;
    for (const bool bDone : model.aNounsDone)
        i += bDone;
    return i;
}

// Plays the running exercise to its end and checks at each step what every
// exercise must keep: a noun that it may draw, never one twice, one
// asked-flag a question, and the end after exactly iQuestions questions.
// aDrawn receives the indexes of the nouns drawn.
void PlayToEnd(TExerciseModel& model, std::set<std::int32_t>& aDrawn) {
    for (std::int32_t k = 1; k <= model.iQuestions; ++k) {
        const QString sStep = QString("question %1").arg(k);
        QVERIFY2(model.CanPutQuestion(), qPrintable(sStep));
        QVERIFY2(!model.ExerciseOver(), qPrintable(sStep));
        const TNoun& noun = model.DrawQuestion();
        const auto i = std::int32_t(&noun - model.aNouns.data());
        QCOMPARE(model.iQuestion, k);
        QVERIFY2(!model.bExcludeReg || noun.Kind != '-', "a regular noun was drawn");
        QVERIFY2(aDrawn.insert(i).second, "a noun was drawn twice");
        QVERIFY(model.aNounsDone[std::size_t(i)]);
        QCOMPARE(Asked(model), k);
        model.Judge(model.sPlural);
    }
    QVERIFY(model.ExerciseOver());
    QVERIFY(!model.CanPutQuestion());
}

} // namespace

class tst_exercisemodel : public QObject {
    Q_OBJECT

private slots:
    void startValues();
    void questionCount_data();
    void questionCount();
    void endOfExercise();
    void noDrawableNoun_data();
    void noDrawableNoun();
    void verdict_data();
    void verdict();
    void givenVerdict_data();
    void givenVerdict();
    void score_data();
    void score();
    void newExerciseResets();
    void noPlural();
    void seededDraw();
};

void tst_exercisemodel::startValues() {
    const TExerciseModel model = Loaded(NounsOfKinds("-L-R"));
    QCOMPARE(model.aNounsDone, TNounsDone(4, false));
    QCOMPARE(model.iQuestionsSet, 20);
    QVERIFY(!model.bExcludeRegSet);
}

void tst_exercisemodel::questionCount_data() {
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("excludeReg");
    QTest::addColumn<int>("entered"); // 0: the option is not used
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("questions");
    QTest::newRow("start, 30 nouns") << Kinds(20, 10) << false << 0 << 20 << 20;
    QTest::newRow("start, 15 nouns") << Kinds(15, 0) << false << 0 << 20 << 15;
    QTest::newRow("start, 12 of 30 not regular, left out")
        << Kinds(18, 12) << true << 0 << 20 << 12;
    QTest::newRow("25 non-regular, left out") << Kinds(5, 25) << true << 0 << 20 << 20;
    // The option bounds the setting by the whole list; the exercise then
    // lowers it to the nouns that it may draw.
    QTest::newRow("entered within all nouns, beyond the non-regular")
        << Kinds(25, 5) << true << 12 << 12 << 5;
    QTest::newRow("entered above all nouns, left out") << Kinds(18, 12) << true << 40 << 30 << 12;
    QTest::newRow("entered above all nouns") << Kinds(18, 12) << false << 40 << 30 << 30;
    QTest::newRow("entered inside") << Kinds(18, 12) << false << 17 << 17 << 17;
    QTest::newRow("entered below 10") << Kinds(18, 12) << false << 3 << 10 << 10;
    QTest::newRow("entered negative") << Kinds(18, 12) << false << -3 << 10 << 10;
    // The lower bound applies first: with fewer than ten nouns the setting is
    // 10, more than there are nouns, and the exercise has them all.
    QTest::newRow("8 nouns, 5 entered") << Kinds(8, 0) << false << 5 << 10 << 8;
    QTest::newRow("8 nouns, 12 entered") << Kinds(8, 0) << false << 12 << 8 << 8;
    QTest::newRow("8 nouns, 3 not regular, left out") << Kinds(5, 3) << true << 5 << 10 << 3;
    QTest::newRow("one noun") << Kinds(0, 1) << false << 0 << 20 << 1;
}

// The count that a new exercise takes, then the whole exercise played: a
// count above the drawable nouns would make a draw find none left.
void tst_exercisemodel::questionCount() {
    QFETCH(QString, kinds);
    QFETCH(bool, excludeReg);
    QFETCH(int, entered);
    QFETCH(int, setting);
    QFETCH(int, questions);
    TExerciseModel model = Loaded(NounsOfKinds(kinds.toStdString()));
    if (entered != 0)
        model.SetQuestionCount(entered);
    model.bExcludeRegSet = excludeReg;
    QCOMPARE(model.iQuestionsSet, setting);
    model.StartExercise();
    QCOMPARE(model.iQuestions, questions);
    QCOMPARE(model.bExcludeReg, excludeReg);
    QCOMPARE(model.iQuestionsSet, setting); // the exercise does not write the setting
    std::set<std::int32_t> aDrawn;
    PlayToEnd(model, aDrawn);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(std::int32_t(aDrawn.size()), questions);
}

// The exercise ends with the answer to its last question, not before it and
// not with the question itself; after it nothing more is put or judged.
void tst_exercisemodel::endOfExercise() {
    TExerciseModel model = Loaded(NounsOfKinds("-L-"));
    model.StartExercise();
    QCOMPARE(model.iQuestions, 3);
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(model.CanPutQuestion());
        model.DrawQuestion();
        QVERIFY(!model.ExerciseOver());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, model.DrawQuestion()); // answer first
        model.Judge("x");
        QCOMPARE(model.ExerciseOver(), k == 3);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, model.Judge("x")); // judged once
    }
    QVERIFY(!model.CanPutQuestion());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, model.DrawQuestion());
    QCOMPARE(model.iQuestion, 3);
    QCOMPARE(Asked(model), 3);
}

void tst_exercisemodel::noDrawableNoun_data() {
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("excludeReg");
    QTest::newRow("empty list") << QString() << false;
    QTest::newRow("empty list, left out") << QString() << true;
    QTest::newRow("only regular nouns, left out") << QString("---") << true;
}

// An exercise without a question: over as it starts, and a draw is refused
// rather than left to search an empty pool.
void tst_exercisemodel::noDrawableNoun() {
    QFETCH(QString, kinds);
    QFETCH(bool, excludeReg);
    TExerciseModel model = Loaded(NounsOfKinds(kinds.toStdString()));
    model.bExcludeRegSet = excludeReg;
    model.StartExercise();
    QCOMPARE(model.iQuestions, 0);
    QVERIFY(!model.CanPutQuestion());
    QVERIFY(model.ExerciseOver());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, model.DrawQuestion());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, model.Judge(""));
    QCOMPARE(model.iQuestion, 0);
    QCOMPARE(Asked(model), 0);
}

void tst_exercisemodel::verdict_data() {
    QTest::addColumn<QString>("singular");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("evaluation"); // empty: correct
    const QString sChevaux = "Faux! Réponse correcte: chevaux";
    QTest::newRow("right") << "cheval" << 'L' << "chevaux" << QString();
    QTest::newRow("empty") << "cheval" << 'L' << "" << sChevaux;
    QTest::newRow("capital") << "cheval" << 'L' << "Chevaux" << sChevaux;
    QTest::newRow("trailing blank") << "cheval" << 'L' << "chevaux " << sChevaux;
    QTest::newRow("leading blank") << "cheval" << 'L' << " chevaux" << sChevaux;
    QTest::newRow("the singular") << "cheval" << 'L' << "cheval" << sChevaux;
    const QString sAil = "Faux! Réponse correcte: aulx / ails";
    QTest::newRow("first of two") << "ail" << 'i' << "aulx" << QString();
    QTest::newRow("second of two") << "ail" << 'i' << "ails" << QString();
    QTest::newRow("wrong, two plurals") << "ail" << 'i' << "ail" << sAil;
    QTest::newRow("with its note") << "ciel (paradis)" << 'i' << "cieux" << QString();
    QTest::newRow("accented") << "château" << 'R' << "châteaux" << QString();
    // A decomposed â is other bytes: no normalisation.
    QTest::newRow("decomposed accent") << "château" << 'R' << "cha\u0302teaux"
                                       << "Faux! Réponse correcte: châteaux";
}

// The evaluation line of one answer, on lime when right and red when wrong.
void tst_exercisemodel::verdict() {
    QFETCH(QString, singular);
    QFETCH(char, kind);
    QFETCH(QString, answer);
    QFETCH(QString, evaluation);
    TExerciseModel model = Loaded({TNoun{singular.toStdString(), kind}});
    model.StartExercise();
    model.DrawQuestion();
    const TVerdict verdict = model.Judge(answer.toStdString());
    const bool bRight = evaluation.isEmpty();
    QCOMPARE(verdict.bCorrect, bRight);
    QCOMPARE(QString::fromStdString(verdict.sEvaluation),
             bRight ? QString("Réponse correcte") : evaluation);
    QCOMPARE(uint(verdict.EvaluationBackground), uint(bRight ? clLime : clRed));
    QCOMPARE(model.iCorrect, bRight ? 1 : 0);
}

void tst_exercisemodel::givenVerdict_data() {
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("free"); // what follows the code "="
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("evaluation"); // empty: correct
    QTest::newRow("given") << "vœu"
                           << " vœux"
                           << "vœux" << QString();
    QTest::newRow("given, wrong") << "vœu"
                                  << " vœux"
                                  << "vœus"
                                  << "Faux! Réponse correcte: vœux";
    QTest::newRow("first of two") << "aïeul"
                                  << " aïeux / aïeuls"
                                  << "aïeux" << QString();
    QTest::newRow("second of two") << "aïeul"
                                   << " aïeux / aïeuls"
                                   << "aïeuls" << QString();
    QTest::newRow("two, wrong") << "aïeul"
                                << " aïeux / aïeuls"
                                << "aïeul"
                                << "Faux! Réponse correcte: aïeux / aïeuls";
    // The teacher's plural, not the one a table would give.
    QTest::newRow("over a table") << "chenal"
                                  << " chenaux"
                                  << "chenals"
                                  << "Faux! Réponse correcte: chenaux";
    QTest::newRow("compound") << "pomme de terre"
                              << " pommes de terre"
                              << "pommes de terre" << QString();
    QTest::newRow("compound, last word only") << "pomme de terre"
                                              << " pommes de terre"
                                              << "pomme de terres"
                                              << "Faux! Réponse correcte: pommes de terre";
    QTest::newRow("comment is no plural") << "vœu"
                                          << " vœux  # vu en 5e"
                                          << "vœux  # vu en 5e"
                                          << "Faux! Réponse correcte: vœux";
    QTest::newRow("equal plurals are one") << "vœu"
                                           << " vœux / vœux"
                                           << "vœu"
                                           << "Faux! Réponse correcte: vœux";
    QTest::newRow("exactly, blanks count") << "vœu"
                                           << " vœux "
                                           << "vœux "
                                           << "Faux! Réponse correcte: vœux";
}

// A noun whose plural its line gives is asked like any other and judged
// exactly against the given plurals.
void tst_exercisemodel::givenVerdict() {
    QFETCH(QString, singular);
    QFETCH(QString, free);
    QFETCH(QString, answer);
    QFETCH(QString, evaluation);
    TExerciseModel model;
    ParseNouns(
        NounLine("chat", '-', "\n") + NounLine(singular.toStdString(), '=', free.toStdString()),
        "plurinoms.txt", model.aNouns, model.iNouns, model.iNonRegular, nullptr, &model.aGiven);
    QCOMPARE(model.iNonRegular, 1);
    model.SeedQuestionDraw(1);
    model.ResetExerciseSettings();
    model.bExcludeRegSet = true; // the "=" noun alone
    model.StartExercise();
    QCOMPARE(model.iQuestions, 1);
    QCOMPARE(QString::fromStdString(model.DrawQuestion().Singular), singular);
    const TVerdict verdict = model.Judge(answer.toStdString());
    const bool bRight = evaluation.isEmpty();
    QCOMPARE(verdict.bCorrect, bRight);
    QCOMPARE(QString::fromStdString(verdict.sEvaluation),
             bRight ? QString("Réponse correcte") : evaluation);
}

void tst_exercisemodel::score_data() {
    QTest::addColumn<QString>("pattern"); // one answer a letter, right or wrong
    QTest::addColumn<int>("percent");
    QTest::addColumn<uint>("colour");
    const auto pattern = [](int iRight, int iWrong) {
        return QString(iRight, 'R') + QString(iWrong, 'W');
    };
    QTest::newRow("first right") << "R" << 100 << uint(clLime);
    QTest::newRow("first wrong") << "W" << 0 << uint(clRed);
    QTest::newRow("2 of 3") << "RWR" << 67 << uint(clLime);
    QTest::newRow("5 of 8, tie to even") << pattern(5, 3) << 62 << uint(clLime);
    QTest::newRow("3 of 8, tie to even") << pattern(3, 5) << 38 << uint(clRed);
    QTest::newRow("12 of 20") << pattern(12, 8) << 60 << uint(clLime);
    QTest::newRow("11 of 20") << pattern(11, 9) << 55 << uint(clYellow);
    QTest::newRow("10 of 20") << pattern(10, 10) << 50 << uint(clYellow);
    QTest::newRow("9 of 20") << pattern(9, 11) << 45 << uint(clRed);
    QTest::newRow("23 of 40, just below 57.5") << pattern(23, 17) << 57 << uint(clYellow);
}

// The counts after every answer, and the percentage and its colour after the
// last, over an exercise as long as the pattern.
void tst_exercisemodel::score() {
    QFETCH(QString, pattern);
    QFETCH(int, percent);
    QFETCH(uint, colour);
    TNouns aNouns;
    for (int i = 0; i < 40; ++i)
        aNouns.push_back(TNoun{"mot" + std::to_string(i), '-'});
    TExerciseModel model = Loaded(aNouns);
    model.iQuestionsSet = std::int32_t(pattern.size()); // below 10 too, as the option would not
    model.StartExercise();
    TVerdict verdict;
    std::int32_t iRight = 0;
    for (std::int32_t k = 1; k <= model.iQuestions; ++k) {
        model.DrawQuestion();
        const bool bRight = pattern[k - 1] == 'R';
        verdict = model.Judge(bRight ? model.sPlural : "faux");
        iRight += bRight;
        QCOMPARE(verdict.bCorrect, bRight);
        QCOMPARE(verdict.iAsked, k);
        QCOMPARE(verdict.iCorrect, iRight);
        QCOMPARE(verdict.iFalse, k - iRight);
        QCOMPARE(model.iCorrect, iRight);
    }
    QVERIFY(model.ExerciseOver());
    QCOMPARE(verdict.iPercent, percent);
    QCOMPARE(uint(verdict.SuccessBackground), colour);
}

// New exercise over a running one drops its question and its score, takes
// the settings changed meanwhile, and may draw every noun again.
void tst_exercisemodel::newExerciseResets() {
    TExerciseModel model = Loaded(MixedList());
    model.StartExercise();
    QCOMPARE(model.iQuestions, 12);
    model.DrawQuestion();
    model.Judge(model.sPlural);
    model.DrawQuestion();
    // The settings wait for the next exercise.
    model.SetQuestionCount(10);
    model.bExcludeRegSet = true;
    QCOMPARE(model.iQuestions, 12);
    QVERIFY(!model.bExcludeReg);
    model.StartExercise();
    QCOMPARE(model.iQuestion, 0);
    QCOMPARE(model.iCorrect, 0);
    QCOMPARE(model.aNounsDone, TNounsDone(12, false));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, model.Judge(model.sPlural)); // dropped
    QCOMPARE(model.iQuestions, 9); // the nine nouns that are not regular
    QVERIFY(model.bExcludeReg);
    std::set<std::int32_t> aDrawn;
    PlayToEnd(model, aDrawn);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(aDrawn, (std::set<std::int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// A noun that no rule gives a plural leaves sPlural empty, also after a noun
// that had one; the plurals of each noun are its own.
void tst_exercisemodel::noPlural() {
    TExerciseModel model = Loaded({TNoun{"cheval", 'L'}, TNoun{"truc", 'X'}, TNoun{"ail", 'i'}});
    model.StartExercise();
    std::set<std::string> aSeen;
    while (model.CanPutQuestion()) {
        const TNoun& noun = model.DrawQuestion();
        aSeen.insert(noun.Singular);
        const std::string sPlurals = model.sPlural + "|" + model.sPlural2;
        if (noun.Singular == "cheval")
            QCOMPARE(sPlurals, std::string("chevaux|chevaux"));
        else if (noun.Singular == "ail")
            QCOMPARE(sPlurals, std::string("aulx|ails"));
        else
            QCOMPARE(sPlurals, std::string("|"));
        model.Judge("x");
    }
    QCOMPARE(aSeen.size(), std::size_t(3));
}

// The questions come from the seeded generator, so a seed replays them.
void tst_exercisemodel::seededDraw() {
    const auto Questions = [](std::uint32_t iSeed) {
        TExerciseModel model = Loaded(MixedList(), iSeed);
        model.StartExercise();
        std::vector<std::string> a;
        while (model.CanPutQuestion()) {
            a.push_back(model.DrawQuestion().Singular);
            model.Judge("");
        }
        return a;
    };
    QCOMPARE(Questions(5), Questions(5));
    QVERIFY(Questions(5) != Questions(6));
}

QTEST_GUILESS_MAIN(tst_exercisemodel)
#include "tst_exercisemodel.moc"
