// The keys of the screen readers' own commands. Insert (on the main
// keyboard or the keypad's 0) is the command key of the screen readers'
// desktop layouts, and the keypad's keys without Num Lock are their review
// commands: none of them is bound to a command of the editor. A screen
// reader takes its keys before the window sees them, but one that is slow to
// answer lets them through, so the table also keeps the keypad's Insert and
// Delete from the commands bound to Insert and Delete: the keypad's Delete
// reads a position aloud, it deletes no line.
#pragma once

class QWidget;

// Keeps the keypad's Insert and Delete, in pWidget and its children, from
// the window's shortcuts and from the widget's own editing.
void KeepKeypadFromCommands(QWidget* pWidget);
