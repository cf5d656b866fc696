// What a screen reader hears when the exercise moves on: each step sends its
// news as a notification (announcer.h), one notification a step. The
// verdict also stays in the question button's description, and the question
// in the answer field's, heard again when the learner comes back to them.
// Nothing on the screen changes.
#pragma once

#include <QString>

class QWidget;
class TfPlurinoms;
struct TVerdict;

// A question has been put and the answer field has the focus: the question's
// number and the noun to put in the plural.
void AnnounceQuestion(TfPlurinoms& w);

// What a verdict announces: the evaluation, after a wrong answer the correct
// plural (or both) spelt out letter by letter, the success percentage, and
// after the last question the count of right answers and how to start again.
QString VerdictMessage(const TfPlurinoms& w, const TVerdict& verdict, bool bLast);

// An answer has been judged, the focus still on the question button. With
// pEndBox, the box that ends the exercise, about to be shown: the announcement
// comes once the box is on the screen, after the screen reader has spoken it,
// so that the box does not cut the announcement off.
void AnnounceVerdict(TfPlurinoms& w, const TVerdict& verdict, QWidget* pEndBox = nullptr);

// A new exercise starts: nothing of the last one is left to hear.
void AnnounceNewExercise(TfPlurinoms& w);
