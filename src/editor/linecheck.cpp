#include "linecheck.h"

#include "checklist.h"
#include "nounlist.h"

namespace {

// The messages of the report that name line iLine (1-based), without that prefix.
std::vector<std::string> MessagesOfLine(const TListReport& report, int iLine) {
    // Built a piece at a time: g++ 12 warns wrongly (-Wrestrict) on ":" + a
    // temporary string at -O3.
    std::string sPrefix(1, ':');
    sPrefix += std::to_string(iLine);
    sPrefix += ": ";
    std::vector<std::string> aMessages;
    for (const std::string& sProblem : report.aProblems)
        if (sProblem.compare(0, sPrefix.size(), sPrefix) == 0)
            aMessages.push_back(sProblem.substr(sPrefix.size()));
    return aMessages;
}

} // namespace

std::vector<std::string> TLineChecker::Problems(int iRow) {
    const TLineKind kind = doc.Kind(iRow);
    if (kind != TLineKind::Noun && kind != TLineKind::Short)
        return {};
    // The line is checked alone, as the line it is: a mark at the start of the
    // file is the first line's, and a noun is repeated only when an earlier
    // line holds it, which then stands at its own line number.
    const std::string_view sText = doc.Text(iRow);
    std::string sData;
    int iLine = 1;
    TNoun noun;
    if (kind == TLineKind::Noun && ParseNounLine(sText, noun) && !noun.Singular.empty()) {
        IndexNouns();
        const auto it = aFirstRows.find(noun.Singular);
        if (it != aFirstRows.end() && it->second < iRow) {
            sData.assign(std::size_t(it->second), '\n');
            sData.append(doc.Text(it->second));
            sData.append(std::size_t(iRow - it->second), '\n');
            iLine = iRow + 1;
        }
    }
    if (sData.empty() && iRow > 0) {
        sData.push_back('\n');
        iLine = 2;
    }
    sData.append(sText);
    return MessagesOfLine(CheckNounList(sData, std::string()), iLine);
}

void TLineChecker::IndexNouns() {
    if (iIndexedRevision == doc.Revision())
        return;
    aFirstRows.clear();
    TNoun noun;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow) {
        const std::string_view sText = doc.Text(iRow);
        if (!sText.empty() && sText[0] != '#' && ParseNounLine(sText, noun) &&
            !noun.Singular.empty())
            aFirstRows.emplace(noun.Singular, iRow);
    }
    iIndexedRevision = doc.Revision();
}
