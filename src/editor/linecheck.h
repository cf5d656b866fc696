// The checker's findings for one line of the list being edited, in the
// checker's words, without the "FILE:LINE: " that starts them in its report:
// its problems, and the French dictionary's remarks apart.
#pragma once

#include "checkremark.h"
#include "listdocument.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct TLineFindings {
    std::vector<std::string> Problems;
    std::vector<TRemark> Remarks;
};

// The findings of one row of the list, for a box that names them.
struct TRowFindings {
    int Row = 0;
    std::string Noun; // as the row shows it
    TLineFindings Findings;
};

class TLineChecker {
public:
    // pDictionary, when given, adds its remarks; it outlives the checker.
    TLineChecker(const TListDocument& doc, const TWordLookup* pDictionary)
        : doc(doc), pDictionary(pDictionary) {}

    // What plurinoms-check reports for the line at iRow of the file, the
    // dictionary's findings included; nothing for a comment or a blank line,
    // or for the list as a whole.
    TLineFindings Check(int iRow);

    // The rows among aRows (in the list's order, each once) whose line has
    // a problem or a remark of the dictionary, with their findings.
    std::vector<TRowFindings> RowsWithFindings(std::vector<int> aRows);

private:
    void IndexNouns();

    const TListDocument& doc;
    const TWordLookup* pDictionary;
    // The first row of each noun of the list, for the findings that look at
    // other lines; built again when the list has changed since.
    std::unordered_map<std::string, int> aFirstRows;
    std::uint64_t iIndexedRevision = ~std::uint64_t(0);
};
