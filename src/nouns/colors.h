// The background colours that the exercise gives its fields, as 0x00BBGGRR
// values (red in the lowest byte). Nothing here uses Qt: the windows convert
// them (widgetcolor.h).
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clDefault = 0x20000000; // the field's normal background
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clLime = 0x0000FF00;
