// The exercise's colour values as Qt colours, at the widget boundary.
#pragma once

#include "colors.h"

#include <QColor>

// The colour of an explicit 0x00BBGGRR value; meaningless for clDefault.
inline QColor ToQColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}
