// The checks of a noun list: what would make the drill load a noun wrongly or
// stop in the middle of an exercise, what surely teaches a wrong plural, and,
// given a dictionary, its remarks on plurals it does not know. The checker
// prints them; the list editor shows them beside each line. Nothing here
// uses Qt.
#pragma once

#include "checkremark.h"
#include "findingsreader.h"
#include "nounlist.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A message of the checks on one line of a list, without the file and the
// line; Line is 0 for the list as a whole (an encoding, a list without nouns).
struct TLineProblem {
    std::int32_t Line = 0;
    std::string Text;
};

// A remark of the dictionary on one line: a second opinion, not a problem.
struct TLineRemark {
    std::int32_t Line = 0;
    TRemark Remark; // its text and the code whose plural the dictionary knows
};

struct TListFindings {
    std::vector<TLineProblem> Problems; // in the order of the lines
    std::vector<TLineRemark> Remarks;   // in the order of the lines; none without a dictionary
    std::int32_t iNouns = 0;      // noun lines that carry a kind code, as the drill loads them
    std::int32_t iNonRegular = 0; // of those, the ones whose kind code is not "-"
};

// Checks the bytes of a noun list, line by line; pDictionary, when given,
// adds its remarks and recognises more plurals typed as the noun. The
// reader decides the few pieces of advice that depend on the tool at hand.
TListFindings CheckListLines(std::string_view sData, const TWordLookup* pDictionary = nullptr,
                             TFindingsReader reader = TFindingsReader::Checker);

// The problem of a noun that an earlier line, iFirstLine, holds already: the
// one finding of CheckListLines that depends on another line's place.
std::string RepeatedNounProblem(const TNoun& noun, std::int32_t iFirstLine);

// A finding as the checker prints it: "FILE:LINE: message", or "FILE: message"
// for the list as a whole.
std::string FindingLine(const std::string& sFileName, std::int32_t iLine, std::string_view sText);

struct TListReport {
    std::vector<std::string> aProblems; // "FILE:LINE: message", in the order of the lines
    std::int32_t iNouns = 0;
    std::int32_t iNonRegular = 0;
    std::vector<std::string> aRemarks; // "FILE:LINE: remark", in the order of the lines
    std::vector<std::string> aLines;   // problems and remarks together, in the order of the lines
    bool bDictionary = false;          // whether a dictionary gave its remarks
};

// CheckListLines with every finding as the checker prints it; sFileName only
// names the file.
TListReport CheckNounList(std::string_view sData, const std::string& sFileName,
                          const TWordLookup* pDictionary = nullptr);

// One line per noun that the drill loads, in the order of the list: the noun,
// the plurals the exercise accepts and the rule that gave them.
std::vector<std::string> ListPlurals(std::string_view sData);

// The French of a message of ReadFileBytes, with what to do ("File not
// found" gives "fichier introuvable : vérifiez son nom et son dossier"); a
// message it does not know is returned as it is. sWithRights, the command
// that reads the file with the administrator's rights, is the advice when
// the user may not read it.
std::string FrenchReadError(std::string_view sMessage, std::string_view sWithRights = {});

// The closing line of a check, in French: nouns read, non-regular nouns,
// problems, and the remarks when a dictionary gave them.
std::string ReportSummary(const TListReport& report, const std::string& sFileName);
