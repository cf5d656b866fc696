#include "exercisemodel.h"

#include "score.h"

#include <stdexcept>

namespace {
constexpr std::int32_t iDefaultQuestions = 20;
} // namespace

void TExerciseModel::ResetExerciseSettings() {
    aNounsDone.assign(std::size_t(iNouns), false);
    iQuestionsSet = iDefaultQuestions;
    bExcludeRegSet = false;
}

void TExerciseModel::SetQuestionCount(std::int32_t iValue) {
    // Bounded by the whole list, whatever the exclude-regular setting: the
    // count of the exercise itself is lowered when it starts.
    iQuestionsSet = ClampQuestionCount(iValue, iNouns);
}

void TExerciseModel::StartExercise() {
    iQuestions = iQuestionsSet;
    bExcludeReg = bExcludeRegSet;
    // Never more questions than nouns to draw from, or a draw would find
    // none left.
    const std::int32_t iDrawable = bExcludeReg ? iNonRegular : iNouns;
    if (iQuestions > iDrawable)
        iQuestions = iDrawable;
    iQuestion = 0;
    iCorrect = 0;
    aNounsDone.assign(std::size_t(iNouns), false);
    drawNouns.Start(aNouns, bExcludeReg);
    bAnswerPending = false;
}

const TNoun& TExerciseModel::DrawQuestion() {
    if (!CanPutQuestion())
        throw std::logic_error("no question to put: none is left, or one waits for its answer");
    // Uniform over the drawable nouns not asked yet, as independent draws
    // until an unasked one came up would be, but in the same short time at
    // every question.
    const std::int32_t i = drawNouns.Draw(rndNouns);
    ++iQuestion;
    aNounsDone[std::size_t(i)] = true;
    const TNoun& noun = aNouns[std::size_t(i)];
    NounPlurals(aNouns, aGiven, std::size_t(i), sPlural, sPlural2);
    bAnswerPending = true;
    return noun;
}

TVerdict TExerciseModel::Judge(const std::string& sAnswer) {
    // Judging twice, or before a question, would count an answer that was
    // never asked for (and divide by zero at the first).
    if (!bAnswerPending)
        throw std::logic_error("no question waits for an answer");
    bAnswerPending = false;
    TVerdict verdict;
    // Byte for byte: case, blanks and accents all count.
    verdict.bCorrect = sAnswer == sPlural || sAnswer == sPlural2;
    if (verdict.bCorrect) {
        ++iCorrect;
        verdict.sEvaluation = "Réponse correcte";
        verdict.EvaluationBackground = clLime;
    } else {
        verdict.sEvaluation = "Faux! Réponse correcte: " + sPlural;
        if (sPlural2 != sPlural)
            verdict.sEvaluation += " / " + sPlural2;
        verdict.EvaluationBackground = clRed;
    }
    verdict.iAsked = iQuestion;
    verdict.iCorrect = iCorrect;
    verdict.iFalse = iQuestion - iCorrect;
    verdict.iPercent = SuccessPercent(iCorrect, iQuestion);
    verdict.SuccessBackground = SuccessColor(verdict.iPercent);
    return verdict;
}
