// What a screen reader hears of a drop-down list changed with its keys
// while it is closed (an arrow, Home, End, a letter): nothing, under Qt 6.4
// and Orca 43. Qt tells the change as a new name of the box and a change of
// its selection, for which it gives no interface to read; Orca takes the
// first for a repeat and finds no item in the second. So the new choice goes
// out as a notification of the box's window (announcer.h), with what the
// choice changed beside it.
#pragma once

#include <QString>

#include <functional>

class QComboBox;

// From now on, each change of box made by a key while its list is closed
// is spoken: its new item, then fnAfter's text when it gives one ("12 noms
// dans la leçon."), asked once the change has been handled. A list opened
// speaks its items itself.
void SpeakKeyedChoices(QComboBox& box, std::function<QString()> fnAfter = {});
