// The checker's messages for one line of the list being edited, in the
// checker's words, without the "FILE:LINE: " that starts them in its report.
#pragma once

#include "listdocument.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TLineChecker {
public:
    explicit TLineChecker(const TListDocument& doc) : doc(doc) {}

    // The problems of the line at iRow, as plurinoms-check reports them for
    // that line of the file; none for a comment or a blank line.
    std::vector<std::string> Problems(int iRow);

private:
    void IndexNouns();

    const TListDocument& doc;
    // The first row of each noun, for the repeated nouns; built again when the
    // list has changed since.
    std::unordered_map<std::string, int> aFirstRows;
    std::uint64_t iIndexedRevision = ~std::uint64_t(0);
};
