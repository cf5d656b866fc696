// The accessible interfaces that the programs give Qt's widgets in place of
// Qt's own, where those fail a screen reader: the line edits
// (accessiblelineedit.h) and the spin boxes that hold one
// (accessiblespinbox.h), and the popup menus with their items
// (accessiblemenu.h).
#pragma once

// Installs them, once; run before any accessible interface is created (the
// start-up does it in SetUpToolkit).
void InstallAccessibleInterfaces();
