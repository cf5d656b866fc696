// The application object as the programs start it: on a display, and with
// the scale at which their windows fit the screen.
#pragma once

#include "guard.h"
#include "toolkit.h"

#include <QRect>
#include <QSize>

#include <initializer_list>
#include <memory>

// Creates the application object on args. Without a graphical display the
// program ends with one line on standard error and status 1 (display.h).
std::unique_ptr<TPlurinomsApplication> CreateApplicationOnDisplay(TToolkitArguments& args);

// What a window manager's frame adds to a window, at most, on the desktops
// a school has: borders on both sides, a title bar and a bottom edge. The
// frame is known only once a window shows; the scale is chosen before.
inline constexpr QSize szFrameAllowance{8, 32};

// CreateApplicationOnDisplay for windows of a fixed layout: when a window
// laid out in aLayouts (place and size in the layout's pixels), with a
// frame of szFrameAllowance, would not fit whole on the screen it opens on,
// the windows are laid out at the largest scale at which every one fits
// (LayoutScale, layoutscale.h). Qt's own scale factor is left as the
// desktop sets it.
std::unique_ptr<TPlurinomsApplication> StartApplication(TToolkitArguments& args,
                                                        std::initializer_list<QRect> aLayouts);
