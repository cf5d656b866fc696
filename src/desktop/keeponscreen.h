// Windows of a layout that adapts (the list editor's and its dialogs, and
// the boxes and dialogs of Qt) kept whole on the screen: no larger than the
// work area, with room for a window manager's frame, and inside it.
#pragma once

class QWidget;

// Shrinks the top-level pWindow, as far as its minimum size lets it, to fit
// the work area of its screen with a frame of szFrameAllowance
// (application.h).
void FitToScreen(QWidget* pWindow);

// Installs, once, what sees to it that every dialog of the application,
// whenever it shows, is fitted to the work area of its screen and lies
// inside it, its frame counted once the window manager has framed it.
void KeepDialogsOnScreen();
