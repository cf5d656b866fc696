// What a screen reader hears when the exercise moves on. A screen reader
// follows the focus and speaks the control that gets it; it does not speak a
// field that changes elsewhere in the window. So each step of the exercise
// also sends its news as a notification, an accessible object that is never
// drawn and that screen readers speak when it shows. The verdict also stays
// in the question button's description, heard again when the learner comes
// back to the button, until the next question. Nothing on the screen changes.
#pragma once

class TfPlurinoms;

// A question has been put and the answer field has the focus: the question's
// number and the noun to put in the plural.
void AnnounceQuestion(TfPlurinoms& w);

// An answer has been judged; the focus stays on the question button: the
// verdict and the success percentage.
void AnnounceVerdict(TfPlurinoms& w);

// A new exercise starts: nothing of the last one is left to hear.
void AnnounceNewExercise(TfPlurinoms& w);
