// The checks of plurinoms-check: what in a noun list would make the drill load a
// noun wrongly or stop in the middle of an exercise, and the codes that surely
// teach a wrong plural. Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TListReport {
    std::vector<std::string> aProblems; // "FILE:LINE: message", in the order of the lines
    std::int32_t iNouns = 0;      // noun lines that carry a kind code, as the drill loads them
    std::int32_t iNonRegular = 0; // of those, the ones whose kind code is not "-"
};

// Checks the bytes of a noun list; sFileName only names the file in the problems.
TListReport CheckNounList(std::string_view sData, const std::string& sFileName);

// One line per noun that the drill loads, in the order of the list: the noun,
// the plurals the exercise accepts and the rule that gave them.
std::vector<std::string> ListPlurals(std::string_view sData);

// The French of a message of ReadFileBytes ("File not found" gives "fichier
// introuvable"); a message it does not know is returned as it is.
std::string FrenchReadError(std::string_view sMessage);

// The closing line of a check, in French: nouns read, non-regular nouns, problems.
std::string ReportSummary(const TListReport& report, const std::string& sFileName);
