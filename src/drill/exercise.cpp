// The exercise cycle: New exercise, putting a question, judging the answer.
#include "plurinoms.h"

#include "announce.h"
#include "guard.h"
#include "score.h"

#include <QMessageBox>

void TfPlurinoms::mExerciseNewClick(QObject* /*Sender*/) {
    SetQuestionCaption(QStringLiteral("Question:"));
    edSg->clear();
    edPl->clear();
    edEval->clear();
    SetBackground(edEval, palEvalNormal, clDefault);
    edQuestions->clear();
    edCorrect->clear();
    edFalse->clear();
    edSuccess->clear();
    SetBackground(edSuccess, palSuccessNormal, clDefault);
    iQuestions = iQuestionsSet;
    bExcludeReg = bExcludeRegSet;
    // An exercise never has more questions than it has nouns to draw from.
    if (bExcludeReg && iQuestions > iNonRegular)
        iQuestions = iNonRegular;
    if (!bExcludeReg && iQuestions > iNouns)
        iQuestions = iNouns;
    iQuestion = 0;
    iCorrect = 0;
    aNounsDone.assign(std::size_t(iNouns), false);
    drawNouns.Start(aNouns, bExcludeReg);
    btQuestion->setText(QStringLiteral("Commencer"));
    // With nothing to draw there is no question to start.
    btQuestion->setEnabled(iQuestions > 0);
    AnnounceNewExercise(*this);
}

void TfPlurinoms::btQuestionClick(QObject* /*Sender*/) {
    const QString sCaption = btQuestion->text();
    if (sCaption == QStringLiteral("Commencer") || sCaption == QStringLiteral("Question"))
        PutQuestion();
    else
        JudgeAnswer();
}

void TfPlurinoms::ShowEvaluation(const std::string& sText, TColor Color) {
    edEval->setText(QString::fromStdString(sText));
    SetBackground(edEval, palEvalNormal, Color);
}

void TfPlurinoms::PutQuestion() {
    // The draw below only ends when an unasked noun is left.
    if (iQuestion >= iQuestions)
        return;
    ++iQuestion;
    SetQuestionCaption(QStringLiteral("Question %1 / %2").arg(iQuestion).arg(iQuestions));
    edPl->clear();
    ShowEvaluation("", clDefault);
    const std::int32_t i = DrawNoun();
    aNounsDone[std::size_t(i)] = true;
    const TNoun& noun = aNouns[std::size_t(i)];
    edSg->setText(QString::fromStdString(noun.Singular));
    sPlural.clear();
    sPlural2.clear();
    GetPlural(noun, sPlural, sPlural2);
    if (sPlural.empty()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Program error"),
                        QStringLiteral("Could not determine plural of ") +
                            QString::fromStdString(noun.Singular) + QStringLiteral("!"),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText); // a noun is shown as typed, tags and all
        box.exec();
        TerminateProgram(1);
    }
    edPl->setFocus();
    btQuestion->setText(QStringLiteral("Réponse"));
    AnnounceQuestion(*this);
}

std::int32_t TfPlurinoms::DrawNoun() {
    // Uniform over the drawable nouns not asked yet, as independent draws
    // until an unasked one comes up would be, but in the same time at every
    // question: the pool holds only the nouns left. The caller has made sure
    // that one is left.
    return drawNouns.Draw(rndNouns);
}

void TfPlurinoms::JudgeAnswer() {
    const std::string sAnswer = edPl->text().toStdString();
    if (sAnswer == sPlural || sAnswer == sPlural2) {
        ++iCorrect;
        ShowEvaluation("Réponse correcte", clLime);
    } else {
        ShowEvaluation("Faux! Réponse correcte: " + sPlural, clRed);
        if (sPlural2 != sPlural)
            edEval->setText(edEval->text() + QStringLiteral(" / ") +
                            QString::fromStdString(sPlural2));
    }
    edQuestions->setText(QString::number(iQuestion));
    edCorrect->setText(QString::number(iCorrect));
    edFalse->setText(QString::number(iQuestion - iCorrect));
    const std::int32_t iPercent = SuccessPercent(iCorrect, iQuestion);
    edSuccess->setText(QString::number(iPercent) + QStringLiteral("%"));
    SetBackground(edSuccess, palSuccessNormal, SuccessColor(iPercent));
    btQuestion->setText(QStringLiteral("Question"));
    AnnounceVerdict(*this);
    if (iQuestion == iQuestions) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Plurinoms français"),
                        QStringLiteral("Fin de l'exercice."), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        btQuestion->setEnabled(false);
    }
}

void TfPlurinoms::SetBackground(QLineEdit* pField, const QPalette& palNormal, TColor Color) {
    PaintBackground(pField, palNormal, Color);
}

void TfPlurinoms::SetQuestionCaption(const QString& sCaption) {
    laQuestion->setText(sCaption);
    laQuestion->adjustSize();
}
