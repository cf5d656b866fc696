// The exercise's colour values as Qt colours, at the widget boundary, and the
// text colour that goes with a background the program paints: a desktop theme
// gives its own text colour (white on a dark theme), which cannot be read on
// lime or yellow.
#pragma once

#include "colors.h"

#include <QColor>
#include <QPalette>

class QWidget;

// The colour of an explicit 0x00BBGGRR value; meaningless for clDefault.
inline QColor ToQColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

// The relative luminance of a colour and the contrast ratio of two, from 1 to
// 21, as the Web Content Accessibility Guidelines define them; text needs at
// least 4.5 to 1 against its background.
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& color1, const QColor& color2);
inline constexpr double dMinimumTextContrast = 4.5;

// Black or white, whichever contrasts more with the background.
QColor ReadableTextOn(const QColor& background);

// Gives a field the background Color, with the text colour that reads on it;
// clDefault gives back the field's normal palette, palNormal, with the
// theme's own colours.
void PaintBackground(QWidget* pField, const QPalette& palNormal, TColor Color);
