// The windows' own scaling below the size at which they fit. Their layouts
// are fixed in pixels; on a screen too small for them the program lays them
// out at a smaller scale itself, every place, size and font together, the
// way a screen of lower density would show them. Qt's own scale factor is
// no way to do it: below 1 it paints each widget cut short.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The scale at which the windows are laid out, 1 until the start-up sets
// another (at most 1, above 0).
double LayoutScale();
void SetLayoutScale(double dScale);

// iPixels of the layout at dScale, rounded; never below 1 when iPixels is
// above 0, so that nothing vanishes.
int ScaledPixels(int iPixels, double dScale);

// The rectangle rLayout at dScale: its edges scaled, so that controls that
// meet in the layout still meet.
QRect ScaledRect(const QRect& rLayout, double dScale);

// Lays out pWindow, built at its layout's size, at dScale: the window's size,
// the place and size of every control placed by position (in a widget
// without a layout), and the pixel size of every font set on the window or
// a control. Nothing changes at 1.
void ScaleLayout(QWidget* pWindow, double dScale);
