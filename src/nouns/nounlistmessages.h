// The loader's reports of lines, in French. Part of the loader, not of its
// interface (NounLinesMessage in nounlist.h is the public form).
#pragma once

#include "nounlist.h"

#include <cstddef>
#include <string>
#include <string_view>

// Why a line that is not a noun line in full is left out.
inline constexpr std::string_view sNoKindCodeReason =
    "moins de 31 caractères, pas de code de règle";

// The report of iTotal lines of sFileName that share a problem, of which
// aShown holds the first ones (at least the iShownLines named, where there
// are that many).
std::string LinesMessage(const std::string& sFileName, const TNounLines& aShown, std::size_t iTotal,
                         std::string_view sReason);
