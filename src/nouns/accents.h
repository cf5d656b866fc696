// The accented letters that French plurals need and a keyboard may lack: the
// drill's buttons add them to an answer, and a printed worksheet reminds
// them. Each is precomposed, two UTF-8 bytes, as a keyboard types it.
// Nothing here uses Qt.
#pragma once

#include <string_view>

inline constexpr std::string_view sAcirc = "\xC3\xA2";  // â
inline constexpr std::string_view sEaigu = "\xC3\xA9";  // é
inline constexpr std::string_view sEgrave = "\xC3\xA8"; // è
inline constexpr std::string_view sEcirc = "\xC3\xAA";  // ê
inline constexpr std::string_view sEtrema = "\xC3\xAB"; // ë
inline constexpr std::string_view sIcirc = "\xC3\xAE";  // î
inline constexpr std::string_view sItrema = "\xC3\xAF"; // ï
inline constexpr std::string_view sUcirc = "\xC3\xBB";  // û
inline constexpr std::string_view sCcedil = "\xC3\xA7"; // ç

// In the order of the drill's buttons, left to right.
inline constexpr std::string_view aAccentLetters[] = {sAcirc, sEaigu,  sEgrave, sEcirc, sEtrema,
                                                      sIcirc, sItrema, sUcirc,  sCcedil};
