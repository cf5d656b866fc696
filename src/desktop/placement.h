// Where the windows open. Each has its place and size laid out in pixels; on
// a screen too small for it, or on one of several monitors side by side, it
// moves into the available geometry of the screen it opens on (never across
// two monitors), its frame counted once the window manager has added it; and
// a window that cannot fit makes the program lay out its windows at the
// largest scale at which they fit (layoutscale.h).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <initializer_list>

class QScreen;
class QWidget;

// The top-left corner for a window of size szFrame wanted at ptWanted, moved
// as little as possible to lie within rAvailable; a window larger than
// rAvailable keeps to its top and left edges.
QPoint FitInto(const QRect& rAvailable, const QPoint& ptWanted, const QSize& szFrame);

// Shrinks the top-level pWindow, as far as its minimum size allows, so that
// its frame as the window manager drew it fits rAvailable, then moves it
// there as little as it can from ptWanted.
void FitFramed(QWidget* pWindow, const QRect& rAvailable, const QPoint& ptWanted);

// The screen a window wanted at ptWanted opens on: the one that holds the
// point, else the primary screen; null when there is no screen at all.
QScreen* ScreenFor(const QPoint& ptWanted);

// Moves the top-level pWindow to ptWanted, or into the available geometry of
// its screen where it would reach past it; once more, with its frame, when it
// first shows and when the window manager has framed it.
void PlaceWindow(QWidget* pWindow, const QPoint& ptWanted);

// The largest factor, at most 1, by which the windows laid out in aLayouts
// (place and size at the present scale) must shrink so that each, with a
// frame of szFrame around it, fits whole on the screen it opens on.
double FittingScale(std::initializer_list<QRect> aLayouts, const QSize& szFrame = QSize(0, 0));
