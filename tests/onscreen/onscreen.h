// What the on-screen check looks at: every control of a window, as the
// window's own widget tree places it, photographed on the screen.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Shows pWindow (already shown or not), waits until it is painted and the
// window manager has framed and placed it, and returns what is wrong with
// it: its frame not whole inside the screen's work area, or a control that
// is not whole inside the work area and its window, or not painted (one
// colour where the control must show a frame or a text). Empty when all is
// well.
QStringList WindowFaults(QWidget* pWindow);

// Prints each fault on standard error, prefixed with sWhat, and a line for a
// window without any; returns the number of faults.
int Report(const QString& sWhat, const QStringList& aFaults);
