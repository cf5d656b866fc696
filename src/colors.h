// The background colours that the exercise gives its fields, as 0x00BBGGRR
// values (red in the lowest byte), and their conversion at the widget boundary.
#pragma once

#include <QColor>

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clDefault = 0x20000000; // the field's normal background
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clLime = 0x0000FF00;

// The colour of an explicit 0x00BBGGRR value; meaningless for clDefault.
inline QColor ToQColor(TColor Color) {
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}
