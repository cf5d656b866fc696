// The application object as the programs start it: on a display, and at a
// scale at which their windows fit the screen.
#pragma once

#include "guard.h"
#include "toolkit.h"

#include <QRect>

#include <initializer_list>
#include <memory>

// Creates the application object on args. Without a graphical display the
// program ends with one line on standard error and status 1 (display.h).
std::unique_ptr<TPlurinomsApplication> CreateApplicationOnDisplay(TToolkitArguments& args);

// CreateApplicationOnDisplay for windows of a fixed layout: when a window
// laid out in aLayouts (place and size in the layout's pixels) would not fit
// whole on the screen it opens on at the scale the desktop asks for
// (QT_SCALE_FACTOR), the object is created again at the largest scale at
// which every one fits.
std::unique_ptr<TPlurinomsApplication> StartApplication(TToolkitArguments& args,
                                                        std::initializer_list<QRect> aLayouts);
