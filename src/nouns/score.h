// The arithmetic of the exercise's score and of the question-count setting,
// kept apart from the window so that it can be checked case by case.
#pragma once

#include "colors.h"

#include <cstdint>

// Share of correct answers in percent: the quotient in double precision times
// 100.0, rounded to nearest with ties to even (5 of 8 gives 62, 23 of 40 gives
// 57). iQuestion must be at least 1.
std::int32_t SuccessPercent(std::int32_t iCorrect, std::int32_t iQuestion);

// Background of the success field: lime from 60, yellow from 50, red below.
TColor SuccessColor(std::int32_t iPercent);

// The question-count setting for an entered value: at least 10, and otherwise
// at most iNouns. The lower bound wins, so with fewer than 10 nouns a small
// value still gives 10.
std::int32_t ClampQuestionCount(std::int32_t iValue, std::int32_t iNouns);
