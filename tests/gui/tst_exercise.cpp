// The exercise cycle: questions, judging, score and colours, the end of an
// exercise, regular nouns left out, and the special-character buttons.
#include "fixtures.h"

#include <map>
#include <set>

namespace {
// The judging shows only as a colour of the field's Base role, which is what a line edit paints
// behind its text, so the tests read the palette rather than pixels.
QColor Background(const QLineEdit* pField) {
    return pField->palette().color(QPalette::Base);
}
// Takes the colour from a fresh, untouched QLineEdit instead of a fixed white, so the comparison
// holds under whatever style or theme the tests run with. The colour is returned by value because
// the temporary widget is gone when the function returns.
QColor NormalBackground() {
    return QLineEdit().palette().color(QPalette::Base);
}
// Compared for exact equality with the field backgrounds. Lime and red serve both the verdict and
// the success rate; yellow is expected for the success rate alone.
const QColor clLimeQ(0, 255, 0), clRedQ(255, 0, 0), clYellowQ(255, 255, 0);
} // namespace

// Each test loads a list with start() and then works the single button btQuestion, whose clicks
// alternate between putting a question and judging the answer. A test must therefore keep
// putQuestion() or click() and answer() strictly in turn: one click too many shifts the meaning of
// all that follow. A message box has to be queued on pAnswerer before the click that opens it,
// because that click does not come back until the box is answered.
class tst_exercise : public TWindowTest {
    Q_OBJECT

    // A click that puts a question or judges an answer; a draw that never
    // ends fails the test within the bound, naming the step.
    void click() {
        Bounded("the click on btQuestion",
                [this] { QTest::mouseClick(w()->btQuestion, Qt::LeftButton); });
    }
    // Queues the answer to the end-of-exercise box, noting whether btQuestion
    // was still enabled while the box was open: it is disabled after it.
    std::shared_ptr<TSeenBox> expectEndBox() {
        // Cleared on each call, so that a true left by an earlier box in the same test cannot pass
        // for this one. The callback writes it while the box is open, and callers read it after
        // the answer has returned.
        bEnabledDuringEndBox = false;
        return pAnswerer->expectBox(
            QMessageBox::Ok, [this] { bEnabledDuringEndBox = w()->btQuestion->isEnabled(); });
    }
    // Stays false if the box never opens, so a check on it fails then too.
    bool bEnabledDuringEndBox = false;
    // Puts the next question and returns the fixture noun that was drawn.
    const TFixtureNoun* putQuestion(const std::vector<TFixtureNoun>& aList) {
        // The noun is recognised by the text in edSg alone, so aList must be the list that was
        // loaded.
        click();
        return FindFixtureNoun(aList, w()->edSg->text().toStdString());
    }
    void answer(const QString& sAnswer) {
        // setText replaces whatever the field held and needs no focus, so a test can answer
        // without depending on where the caret is.
        w()->edPl->setText(sAnswer);
        click();
    }

private slots:
    // Qt Test runs init and cleanup around every row of a data-driven test as well, so no row sees
    // the score or the options of the row before.
    void init() { begin(); }
    void cleanup() { end(); }

    // Twelve questions, one for each noun, answered right and wrong in a fixed
    // pattern; every step of the window is checked against what it must show.
    void wholeExercise() {
        start(NounFile(MixedNouns()));
        QCOMPARE(w()->iQuestions, 12);
        // The percentages follow from this pattern as right answers so far over questions so far,
        // rounded to the nearest whole: 2 of 3 gives 67%, 6 of 11 is 54.5 and gives 55%, and 7 of
        // 12 gives 58%. Changing one entry here changes every later percentage, and perhaps
        // colours.
        const bool aRight[12] = {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1};
        const char* aPercent[12] = {"100%", "50%", "67%", "75%", "60%", "50%",
                                    "57%",  "50%", "56%", "60%", "55%", "58%"};
        // The pattern comes close to the border of lime from both sides: 60% is lime while 58% is
        // still yellow. The lowest rate reached here is 50%, yellow; red is left to the second
        // exercise below, which ends at 0%.
        const QColor aColour[12] = {clLimeQ,   clYellowQ, clLimeQ,   clLimeQ, clLimeQ,   clYellowQ,
                                    clYellowQ, clYellowQ, clYellowQ, clLimeQ, clYellowQ, clYellowQ};
        std::set<std::string> setAsked;
        int iCorrect = 0;
        for (int i = 0; i < 12; ++i) {
            // The four score fields are joined into one string, so that a single comparison after
            // the question catches a change in any of them.
            const QString sScoreBefore = w()->edQuestions->text() + "|" + w()->edCorrect->text() +
                                         "|" + w()->edFalse->text() + "|" + w()->edSuccess->text();
            const TFixtureNoun* pNoun = putQuestion(MixedNouns());
            QVERIFY2(pNoun, qPrintable(w()->edSg->text()));
            // insert() reports false in second when the noun is already in the set, which is how a
            // repeated draw is noticed at the question where it happens.
            QVERIFY2(setAsked.insert(pNoun->sSingular).second, "a noun was asked twice");
            QCOMPARE(w()->laQuestion->text(), QString("Question %1 / 12").arg(i + 1));
            // The label must be resized with its text, or a longer one such as "Question 10 / 12"
            // after "Question 9 / 12" could be cut off.
            QCOMPARE(w()->laQuestion->size(), w()->laQuestion->sizeHint());
            // From the second round on, these three checks show that the previous answer, its
            // verdict and the verdict's colour are wiped when a question is put, not only when an
            // exercise starts.
            QVERIFY(w()->edPl->text().isEmpty());
            QVERIFY(w()->edEval->text().isEmpty());
            QCOMPARE(Background(w()->edEval), NormalBackground());
            QCOMPARE(QApplication::focusWidget(), w()->edPl);
            QCOMPARE(w()->btQuestion->text(), QString("Réponse"));
            // Putting a question leaves the score as it was.
            QCOMPARE(w()->edQuestions->text() + "|" + w()->edCorrect->text() + "|" +
                         w()->edFalse->text() + "|" + w()->edSuccess->text(),
                     sScoreBefore);

            std::shared_ptr<TSeenBox> pEnd;
            // Only the twelfth answer ends the exercise, so the box is queued for that one alone.
            // In the other rounds pEnd stays null and is not used.
            if (i == 11)
                pEnd = expectEndBox();
            // Right answers alternate between the first and the second plural.
            const std::string& sRight = (i % 2) ? pNoun->sPlural2 : pNoun->sPlural;
            // The draw is random, so the noun's own plurals are taken from the fixture. A noun
            // with one plural has the same text in both fields, as the comparison further down
            // relies on, so the alternation is harmless for it. Of the right answers, rounds 3, 9
            // and 11 (counted from 0) use the second plural.
            answer(aRight[i] ? QString::fromStdString(sRight) : QString("faux"));
            iCorrect += aRight[i];
            if (aRight[i]) {
                QCOMPARE(w()->edEval->text(), QString("Réponse correcte"));
                QCOMPARE(Background(w()->edEval), clLimeQ);
            } else {
                QString sExpected =
                    QString::fromStdString("Faux! Réponse correcte: " + pNoun->sPlural);
                // The verdict names a second plural only if it differs, so a noun with one plural
                // is not shown with the same word twice.
                if (pNoun->sPlural2 != pNoun->sPlural)
                    sExpected += QString::fromStdString(" / " + pNoun->sPlural2);
                QCOMPARE(w()->edEval->text(), sExpected);
                QCOMPARE(Background(w()->edEval), clRedQ);
            }
            QCOMPARE(w()->edQuestions->text(), QString::number(i + 1));
            QCOMPARE(w()->edCorrect->text(), QString::number(iCorrect));
            QCOMPARE(w()->edFalse->text(), QString::number(i + 1 - iCorrect));
            QCOMPARE(w()->edSuccess->text(), QString(aPercent[i]));
            QCOMPARE(Background(w()->edSuccess), aColour[i]);
            QCOMPARE(w()->btQuestion->text(), QString("Question"));
            if (i < 11) {
                QVERIFY(w()->btQuestion->isEnabled());
            } else {
                // The box was open and answered inside answer(), so by now everything it recorded
                // can be read, and the button must have been disabled after it closed.
                QVERIFY(pEnd->bSeen);
                QCOMPARE(pEnd->sCaption, QString("Plurinoms français"));
                QCOMPARE(pEnd->sText, QString("Fin de l'exercice."));
                QCOMPARE(pEnd->icon, QMessageBox::Information);
                QCOMPARE(pEnd->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
                QVERIFY2(bEnabledDuringEndBox, "btQuestion was disabled before the end box");
                QVERIFY(!w()->btQuestion->isEnabled());
            }
        }
        QCOMPARE(setAsked.size(), std::size_t(12));
        // One flag for each noun of the list; with as many questions as nouns, all of them must be
        // set at the end.
        QCOMPARE(w()->aNounsDone, TNounsDone(12, true));

        // Only New exercise leads out of the end, and every noun can come again.
        w()->mExerciseNew->trigger();
        QVERIFY(w()->btQuestion->isEnabled());
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
        // The flags must be cleared here, or the second exercise would have no noun left to draw.
        QCOMPARE(w()->aNounsDone, TNounsDone(12, false));
        QCOMPARE(Background(w()->edSuccess), NormalBackground());
        std::set<std::string> setAgain;
        // Empty answers count as wrong, so twelve of them give 0 of 12. This also shows that the
        // score restarts: if the 7 right answers of the first exercise were carried over, the rate
        // could not be 0%.
        for (int i = 0; i < 12; ++i) {
            if (i == 11)
                pAnswerer->expectBox(QMessageBox::Ok);
            setAgain.insert(putQuestion(MixedNouns())->sSingular);
            answer("");
        }
        QCOMPARE(setAgain.size(), std::size_t(12));
        QCOMPARE(w()->edSuccess->text(), QString("0%"));
        QCOMPARE(Background(w()->edSuccess), clRedQ);
    }

    // One noun in the list: one question, judged against its plurals exactly.
    void judging_data() {
        QTest::addColumn<QString>("sNoun");
        QTest::addColumn<char>("cKind");
        QTest::addColumn<QString>("sAnswer");
        QTest::addColumn<QString>("sEval");
        const QString sRight = "Réponse correcte";
        // Both plurals of a noun are accepted whichever the list names first, while the singular
        // is not. The verdict for a wrong answer always gives the plurals in the same order, aulx
        // before ails.
        QTest::newRow("plural") << "cheval" << 'L' << "chevaux" << sRight;
        QTest::newRow("second plural") << "ail" << 'i' << "ails" << sRight;
        QTest::newRow("first of two") << "ail" << 'i' << "aulx" << sRight;
        QTest::newRow("wrong, two plurals") << "ail" << 'i' << "ail"
                                            << "Faux! Réponse correcte: aulx / ails";
        QTest::newRow("wrong, one plural") << "cheval" << 'L' << "chevals"
                                           << "Faux! Réponse correcte: chevaux";
        QTest::newRow("empty") << "chat" << '-' << ""
                               << "Faux! Réponse correcte: chats";
        // This row and those for blanks and accents fix that the comparison is literal: no folding
        // of case, no trimming at either end and no tolerance for a missing accent.
        QTest::newRow("capital") << "chat" << '-' << "Chats"
                                 << "Faux! Réponse correcte: chats";
        QTest::newRow("trailing blank") << "chat" << '-' << "chats "
                                        << "Faux! Réponse correcte: chats";
        QTest::newRow("leading blank") << "chat" << '-' << " chats"
                                       << "Faux! Réponse correcte: chats";
        QTest::newRow("accent") << "château" << 'R' << "châteaux" << sRight;
        QTest::newRow("accent missing") << "château" << 'R' << "chateaux"
                                        << "Faux! Réponse correcte: châteaux";
        // The note in brackets belongs to the noun as shown but not to its plural, so "ciels"
        // alone is the right answer.
        QTest::newRow("noted noun") << "ciel (paradis)" << 'i' << "ciels" << sRight;
    }
    void judging() {
        QFETCH(QString, sNoun);
        QFETCH(char, cKind);
        QFETCH(QString, sAnswer);
        QFETCH(QString, sEval);
        // A list of one noun makes the first answer also the last, which is why each row expects
        // the end box.
        start(NounLine(sNoun.toStdString(), cKind));
        QCOMPARE(w()->iQuestions, 1);
        click();
        QCOMPARE(w()->laQuestion->text(), QString("Question 1 / 1"));
        QCOMPARE(w()->edSg->text(), sNoun); // as stored, note included
        const auto pEnd = expectEndBox();
        answer(sAnswer);
        QVERIFY(pEnd->bSeen);
        QVERIFY2(bEnabledDuringEndBox, "btQuestion was disabled before the end box");
        // Derived from the expected verdict, so a row cannot contradict itself; the colour, the
        // counts and the percentage all follow from it.
        const bool bRight = sEval == "Réponse correcte";
        QCOMPARE(w()->edEval->text(), sEval);
        QCOMPARE(Background(w()->edEval), bRight ? clLimeQ : clRedQ);
        QCOMPARE(w()->edCorrect->text(), bRight ? QString("1") : QString("0"));
        QCOMPARE(w()->edFalse->text(), bRight ? QString("0") : QString("1"));
        QCOMPARE(w()->edSuccess->text(), bRight ? QString("100%") : QString("0%"));
        QVERIFY(!w()->btQuestion->isEnabled());
    }

    // A list whose lines give the plurals, or whose nouns are written with
    // œ, loads, asks each noun, and accepts exactly its plurals: the first or
    // the second, never the singular nor another spelling.
    void listPlurals_data() {
        QTest::addColumn<QByteArray>("list");
        // Each noun's accepted plurals, in the list's order.
        QTest::addColumn<QStringList>("nouns");
        QTest::addColumn<QStringList>("plurals");
        // With '=' the plurals stand in the line itself. The remark after # must not become part
        // of a plural, which is why the expected text stops at "aïeuls". QByteArray copies the
        // characters, so the temporary string may die at the end of the statement.
        QTest::newRow("given")
            << QByteArray((NounFileLine("vœu", '=', " vœux\n") +
                           NounFileLine("aïeul", '=', " aïeux / aïeuls  # deux pluriels\n") +
                           NounFileLine("pomme de terre", '=', " pommes de terre\n"))
                              .c_str())
            << QStringList{"vœu", "aïeul", "pomme de terre"}
            << QStringList{"vœux", "aïeux / aïeuls", "pommes de terre"};
        QTest::newRow("œ read as oe")
            << QByteArray((NounFileLine("œil", 'I') + "\n" + NounFileLine("vœu", 'L') + "\n" +
                           NounFileLine("ciel (paradis)", 'I') + "\n")
                              .c_str())
            << QStringList{"œil", "vœu", "ciel (paradis)"} << QStringList{"yeux", "vœux", "cieux"};
    }
    void listPlurals() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, nouns);
        QFETCH(QStringList, plurals);
        start(list.toStdString());
        const qsizetype iCount = nouns.size();
        QCOMPARE(w()->iQuestions, iCount);
        // No noun of these lists may be counted as regular.
        QCOMPARE(w()->iNonRegular, iCount);
        // Splits the expected text into single plurals: "aïeux / aïeuls" gives two, "vœux" gives
        // one, so first() and last() are then the same. The noun must be in the list, since
        // indexOf would give -1 otherwise; the first loop checks that before it calls this.
        const auto pluralsOf = [&](const QString& sNoun) {
            return plurals.at(nouns.indexOf(sNoun)).split(QStringLiteral(" / "));
        };
        std::set<QString> aAsked;
        // Queued once before the loop, as only the answer to the last noun opens a box.
        const auto pEnd = expectEndBox();
        for (qsizetype i = 0; i < iCount; ++i) {
            click();
            const QString sNoun = w()->edSg->text();
            QVERIFY2(nouns.contains(sNoun), qPrintable(sNoun));
            aAsked.insert(sNoun);
            // The last accepted plural, so that a second one is tried.
            answer(pluralsOf(sNoun).last());
            QCOMPARE(w()->edEval->text(), QString("Réponse correcte"));
        }
        QVERIFY(pEnd->bSeen);
        // As many different nouns as questions means that none was repeated and none was missed.
        QCOMPARE(aAsked.size(), std::size_t(iCount));
        QCOMPARE(w()->edSuccess->text(), QString("100%"));

        // The singular, or the plural spelt with oe, is wrong; the verdict
        // names the plurals in the list's order.
        w()->mExerciseNew->trigger();
        pAnswerer->expectBox(QMessageBox::Ok);
        for (qsizetype i = 0; i < iCount; ++i) {
            click();
            const QString sNoun = w()->edSg->text();
            const QStringList aRight = pluralsOf(sNoun);
            // For "vœu" the wrong answer is "voeux". For "œil" the plural "yeux" has no œ, so the
            // singular is tried. The copy is needed because replace() changes the string it is
            // called on.
            const QString sWrong = aRight.first().contains(u'œ')
                                       ? QString(aRight.first()).replace(u'œ', QStringLiteral("oe"))
                                       : sNoun;
            answer(sWrong);
            QCOMPARE(w()->edEval->text(), "Faux! Réponse correcte: " + aRight.join(" / "));
        }
        QCOMPARE(w()->edSuccess->text(), QString("0%"));
    }

    // An answer built with the accent button is the same as one typed.
    void answerWithAccentButton() {
        start(NounLine("château", 'R'));
        click();
        QTest::keyClicks(w()->edPl, "ch");
        QTest::mouseClick(w()->btAcirc, Qt::LeftButton);
        // Typed into whatever has the focus, not into edPl by name: the click on the button must
        // have given the focus back, with the caret behind the new letter and nothing selected, or
        // the text would not come out as "châteaux".
        QTest::keyClicks(QApplication::focusWidget(), "teaux");
        QCOMPARE(w()->edPl->text(), QString("châteaux"));
        pAnswerer->expectBox(QMessageBox::Ok);
        click();
        QCOMPARE(w()->edEval->text(), QString("Réponse correcte"));
    }

    void regularLeftOut() {
        start(NounFile(MixedNouns()));
        // The option alone changes nothing yet. The fixture has three nouns of kind '-', so the
        // next exercise has 12 - 3 = 9 questions.
        w()->mOptionsRegExclude->trigger();
        QCOMPARE(w()->iQuestions, 12); // the running exercise keeps its nouns
        w()->mExerciseNew->trigger();
        QCOMPARE(w()->iQuestions, 9);
        std::set<std::string> setAsked;
        for (int i = 0; i < 9; ++i) {
            const TFixtureNoun* pNoun = putQuestion(MixedNouns());
            QVERIFY(pNoun);
            QCOMPARE(w()->laQuestion->text(), QString("Question %1 / 9").arg(i + 1));
            // Checked at every draw, since a right total of 9 would not show that the correct
            // nouns were left out.
            QVERIFY2(pNoun->cKind != '-', pNoun->sSingular.c_str());
            setAsked.insert(pNoun->sSingular);
            if (i == 8)
                pAnswerer->expectBox(QMessageBox::Ok);
            answer(QString::fromStdString(pNoun->sPlural));
        }
        QCOMPARE(setAsked.size(), std::size_t(9));
        QVERIFY(!w()->btQuestion->isEnabled());
    }

    void fewerNounsThanSetting() {
        start(RegularNounFile(15));
        // The setting keeps its value of 20 and only the exercise is shortened to what the list
        // offers, so a longer list would get its 20 questions again.
        QCOMPARE(w()->iQuestionsSet, 20);
        QCOMPARE(w()->iQuestions, 15);
        click();
        QCOMPARE(w()->laQuestion->text(), QString("Question 1 / 15"));
    }

    void newExerciseDropsQuestion() {
        start(NounFile(MixedNouns()));
        // Stops in the middle of the second question, after one wrong answer: the score fields
        // hold 1, 0, 1 and 0%, and edPl a half-typed word, so the reset has something to clear.
        putQuestion(MixedNouns());
        answer("faux");
        putQuestion(MixedNouns());
        w()->edPl->setText("en cours");
        w()->mExerciseNew->trigger();
        QCOMPARE(w()->iQuestion, 0);
        QCOMPARE(w()->iCorrect, 0);
        QCOMPARE(w()->laQuestion->text(), QString("Question:"));
        // The object name in the message tells which of the seven fields was not cleared.
        for (QLineEdit* pEdit : {w()->edSg, w()->edPl, w()->edEval, w()->edQuestions,
                                 w()->edCorrect, w()->edFalse, w()->edSuccess})
            QVERIFY2(pEdit->text().isEmpty(), qPrintable(pEdit->objectName()));
        QCOMPARE(Background(w()->edEval), NormalBackground());
        QCOMPARE(Background(w()->edSuccess), NormalBackground());
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
        // The nouns drawn before the break must be free again, not only those of a finished
        // exercise.
        QCOMPARE(w()->aNounsDone, TNounsDone(12, false));
        click();
        QCOMPARE(w()->laQuestion->text(), QString("Question 1 / 12"));
    }

    void settingsWaitForNewExercise() {
        // Thirty nouns are more than either setting, so the totals 20 and 10 below come from the
        // setting and not from the length of the list.
        start(RegularNounFile(30));
        click();
        // The handler must be in place before the menu item is triggered, because the dialog is
        // modal and holds up the test until it is accepted.
        pAnswerer->expect([](QWidget* pModal) {
            auto* pDialog = qobject_cast<QInputDialog*>(pModal);
            pDialog->setTextValue("10");
            pDialog->accept();
        });
        w()->mOptionsQuestions->trigger();
        // The setting is stored at once, while the running exercise goes on to "2 / 20"; the 10 is
        // used from the next New exercise.
        QCOMPARE(w()->iQuestionsSet, 10);
        answer("x");
        click();
        QCOMPARE(w()->laQuestion->text(), QString("Question 2 / 20"));
        w()->mExerciseNew->trigger();
        click();
        QCOMPARE(w()->laQuestion->text(), QString("Question 1 / 10"));
    }

    // Nothing to draw: the button stays disabled, and a click draws nothing.
    void noDrawableNoun_data() {
        QTest::addColumn<QString>("sFile");
        QTest::addColumn<bool>("bExclude");
        // Two ways to have no questions: a list with nothing but a comment, and one whose five
        // nouns are all excluded.
        QTest::newRow("empty list") << "# nothing\n" << false;
        QTest::newRow("only regular, excluded")
            << QString::fromStdString(RegularNounFile(5)) << true;
    }
    void noDrawableNoun() {
        QFETCH(QString, sFile);
        QFETCH(bool, bExclude);
        start(sFile.toStdString());
        if (bExclude) {
            // New exercise has to follow, as the option does not touch the exercise that start()
            // set up.
            w()->mOptionsRegExclude->trigger();
            w()->mExerciseNew->trigger();
        }
        QCOMPARE(w()->iQuestions, 0);
        QVERIFY(!w()->btQuestion->isEnabled());
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
        // A mouse click would not reach a disabled button, so the handler is called directly.
        // Bounded turns a draw that searches forever into a failure.
        Bounded("btQuestionClick with nothing to draw", [this] { w()->btQuestionClick(nullptr); });
        QCOMPARE(w()->iQuestion, 0);
        QVERIFY(w()->edSg->text().isEmpty());
        QCOMPARE(w()->laQuestion->text(), QString("Question:"));
    }

    // Every exercise asks exactly iQuestions questions, each noun at most once
    // and only nouns that may be drawn, and asks all of them when the count
    // allows it, the first and the last of the list too. Once it is over a
    // further question puts nothing (the button is disabled then, but the
    // handler must not draw from an exhausted list either).
    void drawsEachNounOnce_data() {
        QTest::addColumn<QByteArray>("aFile");
        QTest::addColumn<bool>("bExclude");
        QTest::addColumn<int>("iSet");
        QTest::addColumn<int>("iExpected");
        QTest::addColumn<QStringList>("aDrawable");
        QStringList aMixed, aNonRegular;
        for (const TFixtureNoun& noun : MixedNouns()) {
            aMixed << QString::fromStdString(noun.sSingular);
            if (noun.cKind != '-')
                aNonRegular << QString::fromStdString(noun.sSingular);
        }
        // Names the nouns mot1, mot2 and so on, which must match what RegularNounFile writes, or
        // the check on drawable nouns would fail.
        const auto Regular = [](int iFirst, int iLast) {
            QStringList a;
            for (int i = iFirst; i <= iLast; ++i)
                a << QString("mot%1").arg(i);
            return a;
        };
        const auto B = [](const std::string& s) { return QByteArray::fromStdString(s); };
        const QByteArray aMixedFile = B(NounFile(MixedNouns()));
        QTest::newRow("one noun") << B(RegularNounFile(1)) << false << 20 << 1 << Regular(1, 1);
        QTest::newRow("two nouns") << B(RegularNounFile(2)) << false << 20 << 2 << Regular(1, 2);
        QTest::newRow("all twelve") << aMixedFile << false << 20 << 12 << aMixed;
        QTest::newRow("regular left out") << aMixedFile << true << 20 << 9 << aNonRegular;
        // The list is longer than the exercise, so which 20 nouns come is left open: they only
        // have to be different and in the list.
        QTest::newRow("fewer questions than nouns")
            << B(RegularNounFile(60)) << false << 20 << 20 << Regular(1, 60);
        // Drawing every noun of a long list leaves a single free one for the last question, the
        // hardest case for a random draw.
        QTest::newRow("all of 200")
            << B(RegularNounFile(200)) << false << 200 << 200 << Regular(1, 200);
        // Eleven excluded nouns before the one that may be drawn: an error of one at the upper end
        // of the range would miss it. The next row does the same for the lower end.
        QTest::newRow("only the last may be drawn")
            << B(RegularNounFile(11) + NounLine("cheval", 'L')) << true << 20 << 1
            << QStringList{"cheval"};
        QTest::newRow("only the first may be drawn")
            << B(NounLine("cheval", 'L') + RegularNounFile(11)) << true << 20 << 1
            << QStringList{"cheval"};
    }
    void drawsEachNounOnce() {
        QFETCH(QByteArray, aFile);
        QFETCH(bool, bExclude);
        QFETCH(int, iSet);
        QFETCH(int, iExpected);
        QFETCH(QStringList, aDrawable);
        start(aFile.toStdString());
        // Set directly, without the dialog. It has to come before New exercise, which works out
        // iQuestions from it: 20 set and 9 drawable nouns give 9.
        w()->iQuestionsSet = iSet;
        if (bExclude)
            w()->mOptionsRegExclude->trigger();
        w()->mExerciseNew->trigger();
        QCOMPARE(w()->iQuestions, iExpected);
        QSet<QString> setAsked;
        for (int i = 1; i <= iExpected; ++i) {
            QVERIFY2(w()->btQuestion->isEnabled(),
                     qPrintable(QString("before question %1").arg(i)));
            click();
            const QString sNoun = w()->edSg->text();
            QCOMPARE(w()->laQuestion->text(), QString("Question %1 / %2").arg(i).arg(iExpected));
            QVERIFY2(aDrawable.contains(sNoun), qPrintable(sNoun + " may not be drawn"));
            QVERIFY2(!setAsked.contains(sNoun), qPrintable(sNoun + " asked twice"));
            setAsked.insert(sNoun);
            std::shared_ptr<TSeenBox> pEnd;
            if (i == iExpected)
                pEnd = expectEndBox();
            // Always wrong, since this test is about the draw and not the score.
            answer("x");
            if (pEnd)
                QVERIFY(pEnd->bSeen);
        }
        // When there are more drawable nouns than questions, the sets cannot be equal, so the
        // comparison is made only where every noun must have come up.
        if (iExpected == aDrawable.size())
            QCOMPARE(setAsked, QSet<QString>(aDrawable.begin(), aDrawable.end()));
        QVERIFY(!w()->btQuestion->isEnabled());
        // Kept to show that the extra call leaves the last noun on display, besides not counting a
        // further question.
        const QString sLast = w()->edSg->text();
        Bounded("btQuestionClick after the last question",
                [this] { w()->btQuestionClick(nullptr); });
        QCOMPARE(w()->iQuestion, iExpected);
        QCOMPARE(w()->edSg->text(), sLast);
        QCOMPARE(w()->laQuestion->text(),
                 QString("Question %1 / %2").arg(iExpected).arg(iExpected));
    }

    void accentButtons_data() {
        // Holds the object name of the button, by which findChild looks it up; a renamed button
        // gives null and fails the row.
        QTest::addColumn<QString>("sButton");
        // The letters are given as UTF-8 bytes, so the expected value does not depend on how the
        // compiler reads the accents in this source.
        QTest::addColumn<QByteArray>("aUtf8");
        QTest::newRow("â") << "btAcirc" << QByteArray("\xC3\xA2");
        QTest::newRow("é") << "btEaigu" << QByteArray("\xC3\xA9");
        QTest::newRow("è") << "btEgrave" << QByteArray("\xC3\xA8");
        QTest::newRow("ê") << "btEcirc" << QByteArray("\xC3\xAA");
        QTest::newRow("ë") << "btEtrema" << QByteArray("\xC3\xAB");
        QTest::newRow("î") << "btIcirc" << QByteArray("\xC3\xAE");
        QTest::newRow("ï") << "btItrema" << QByteArray("\xC3\xAF");
        QTest::newRow("û") << "btUcirc" << QByteArray("\xC3\xBB");
        QTest::newRow("ç") << "btCcedil" << QByteArray("\xC3\xA7");
    }
    void accentButtons() {
        QFETCH(QString, sButton);
        QFETCH(QByteArray, aUtf8);
        start(NounFile(MixedNouns()));
        auto* pButton = w()->findChild<QPushButton*>(sButton);
        QVERIFY(pButton);
        QCOMPARE(pButton->text().toUtf8(), aUtf8);
        // The focus is known to be elsewhere before the click, so finding it in edPl afterwards
        // shows that the button moved it there.
        QVERIFY(w()->btQuestion->hasFocus());
        // Into the empty field, and then again at the end.
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(w()->edPl->text().toUtf8(), aUtf8);
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
        // If returning the focus had selected the text, this second letter would replace the first
        // instead of following it.
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(w()->edPl->text().toUtf8(), aUtf8 + aUtf8);
        QCOMPARE(w()->iQuestion, 0); // nothing else changes
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
    }

    // The letter goes to the end whatever the caret or the selection.
    void accentAtEnd() {
        start(NounFile(MixedNouns()));
        w()->edPl->setText("chteau");
        // The caret stands between "ch" and "teau"; inserting there would give "château", which
        // the next comparison rules out.
        w()->edPl->setCursorPosition(2);
        QTest::mouseClick(w()->btAcirc, Qt::LeftButton);
        QCOMPARE(w()->edPl->text(), QString("chteauâ"));
        // With "cht" selected, an ordinary insertion would overwrite it; the selected letters must
        // stay.
        w()->edPl->setSelection(0, 3);
        QTest::mouseClick(w()->btEcirc, Qt::LeftButton);
        QCOMPARE(w()->edPl->text(), QString("chteauâê"));
    }

    void accentAfterLastQuestion() {
        start(NounLine("chat", '-'));
        click();
        pAnswerer->expectBox(QMessageBox::Ok);
        answer("chats");
        QVERIFY(!w()->btQuestion->isEnabled());
        w()->activateWindow(); // back from the end box
        // QApplication::focusWidget() gives null while no window of the program is active, so the
        // focus check below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(w()));
        QTest::mouseClick(w()->btCcedil, Qt::LeftButton);
        QCOMPARE(w()->edPl->text(), QString("chatsç"));
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_exercise)
#include "tst_exercise.moc"
