// The exercise cycle: New exercise, putting a question, judging the answer.
#include "plurinoms.h"

#include "announce.h"
#include "guard.h"

#include <QMessageBox>

namespace {
// The captions of the question button, which are also the state of the cycle.
const QString sStartCaption = QStringLiteral("Commencer");
const QString sNextCaption = QStringLiteral("Question");
const QString sAnswerCaption = QStringLiteral("Réponse");
} // namespace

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
    StartExercise();
    btQuestion->setText(sStartCaption);
    // With nothing to draw there is no question to start.
    btQuestion->setEnabled(CanPutQuestion());
    AnnounceNewExercise(*this);
}

void TfPlurinoms::btQuestionClick(QObject* /*Sender*/) {
    const QString sCaption = btQuestion->text();
    if (sCaption == sStartCaption || sCaption == sNextCaption)
        PutQuestion();
    else
        JudgeAnswer();
}

void TfPlurinoms::ShowEvaluation(const std::string& sText, TColor Color) {
    edEval->setText(QString::fromStdString(sText));
    // A text longer than the field shows its beginning ("Faux! ..."), not
    // its end, where setText() leaves the caret.
    edEval->setCursorPosition(0);
    SetBackground(edEval, palEvalNormal, Color);
}

void TfPlurinoms::PutQuestion() {
    // After the last question the button is disabled, but a click that comes
    // anyway draws nothing.
    if (!CanPutQuestion())
        return;
    const TNoun& noun = DrawQuestion();
    SetQuestionCaption(QStringLiteral("Question %1 / %2").arg(iQuestion).arg(iQuestions));
    edPl->clear();
    ShowEvaluation("", clDefault);
    edSg->setText(QString::fromStdString(noun.Singular));
    edSg->setCursorPosition(0); // a long noun from its beginning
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
    btQuestion->setText(sAnswerCaption);
    AnnounceQuestion(*this);
}

void TfPlurinoms::JudgeAnswer() {
    const TVerdict verdict = Judge(edPl->text().toStdString());
    ShowEvaluation(verdict.sEvaluation, verdict.EvaluationBackground);
    edQuestions->setText(QString::number(verdict.iAsked));
    edCorrect->setText(QString::number(verdict.iCorrect));
    edFalse->setText(QString::number(verdict.iFalse));
    edSuccess->setText(QString::number(verdict.iPercent) + QStringLiteral("%"));
    SetBackground(edSuccess, palSuccessNormal, verdict.SuccessBackground);
    btQuestion->setText(sNextCaption);
    if (!ExerciseOver()) {
        AnnounceVerdict(*this, verdict);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Plurinoms français"),
                    QStringLiteral("Fin de l'exercice."), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    AnnounceVerdict(*this, verdict, &box);
    box.exec();
    btQuestion->setEnabled(false);
}

void TfPlurinoms::SetBackground(QLineEdit* pField, const QPalette& palNormal, TColor Color) {
    PaintBackground(pField, palNormal, Color);
}

void TfPlurinoms::SetQuestionCaption(const QString& sCaption) {
    laQuestion->setText(sCaption);
    laQuestion->adjustSize();
}
