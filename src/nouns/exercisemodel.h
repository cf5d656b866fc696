// The rules of an exercise without its window: the two settings and how a new
// exercise takes them, the question draw, the judging of an answer and the
// score after it. The main window inherits this class, so that the state is
// its own fields, and only shows what these operations leave. Nothing here
// uses Qt.
#pragma once

#include "colors.h"
#include "draw.h"
#include "givenplurals.h"
#include "nounlist.h"

#include <cstdint>
#include <random>
#include <string>

// The evaluation of one answer and the score that follows from it.
struct TVerdict {
    bool bCorrect = false;
    std::string sEvaluation; // the evaluation line, naming the plurals when wrong
    TColor EvaluationBackground = clDefault;
    std::int32_t iAsked = 0; // the questions judged so far
    std::int32_t iCorrect = 0;
    std::int32_t iFalse = 0;
    std::int32_t iPercent = 0; // the share of correct answers
    TColor SuccessBackground = clDefault;
};

class TExerciseModel {
public:
    // The noun list (filled by ReadNouns).
    std::int32_t iNouns = 0;
    std::int32_t iNonRegular = 0;
    // The exercise: two settings for the next one, and the running one.
    std::int32_t iQuestionsSet = 0;
    std::int32_t iQuestions = 0;
    std::int32_t iQuestion = 0;
    std::int32_t iCorrect = 0;
    std::string sPlural;
    std::string sPlural2;
    bool bExcludeReg = false;
    bool bExcludeRegSet = false;
    TNouns aNouns;
    TGivenPlurals aGiven; // the plurals that the "=" lines of the list give
    TNounsDone aNounsDone;

    // Seeds the question draw; the same seed gives the same questions.
    void SeedQuestionDraw(std::uint32_t iSeed) { rndNouns.seed(iSeed); }

    // Once the list is loaded: one asked-flag per noun, and the settings at
    // their start values (20 questions, the regular nouns included).
    void ResetExerciseSettings();

    // The question-count option: the entered value, at least 10 and
    // otherwise at most iNouns, becomes the setting for the next exercise.
    void SetQuestionCount(std::int32_t iValue);

    // A new exercise takes the two settings, with the count lowered to the
    // number of nouns that it may draw; nothing is asked or judged yet.
    void StartExercise();

    // Whether the next question may be put: one is left, and the last one
    // put has been judged.
    bool CanPutQuestion() const { return iQuestion < iQuestions && !bAnswerPending; }

    // Puts the next question: draws a noun not asked yet, marks it as asked,
    // raises iQuestion and sets sPlural and sPlural2 from the noun, or from
    // its line for "=" (sPlural stays empty when it has none). Needs
    // CanPutQuestion().
    const TNoun& DrawQuestion();

    // Judges the answer to the question put last, exactly as typed, and
    // counts it. Needs a question that waits for its answer.
    TVerdict Judge(const std::string& sAnswer);

    // Whether the last question has been put and judged; an exercise
    // without a drawable noun is over as it starts.
    bool ExerciseOver() const { return iQuestion >= iQuestions && !bAnswerPending; }

private:
    std::mt19937 rndNouns;
    TNounDraw drawNouns;         // the drawable nouns not asked yet in this exercise
    bool bAnswerPending = false; // a question has been put and not judged
};
