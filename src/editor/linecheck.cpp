#include "linecheck.h"

#include "checklist.h"
#include "encoding.h"
#include "nounlist.h"
#include "plural.h"

#include <algorithm>

TLineFindings TLineChecker::Check(int iRow) {
    TLineFindings findings;
    const std::string_view sText = doc.Text(iRow);
    const TLineKind kind = LineKindOf(sText);
    if (kind != TLineKind::Noun && kind != TLineKind::Short)
        return findings;
    IndexNouns();
    TNoun noun;
    const bool bNoun = kind == TLineKind::Noun && ParseNounLine(sText, noun);
    // The line is checked with what of the list bears on it, and no more: a
    // mark is the file's when it opens the first line; the bare word of a
    // noun with a note, listed as a noun of its own, stands on a line before.
    std::string sData;
    std::int32_t iLine = 1;
    const bool bOpensFile = iRow == 0 && sText.starts_with(sUtf8Bom);
    const std::string sBare(bNoun ? BareWord(noun.Singular) : std::string_view());
    if (bNoun && !bOpensFile && sBare != noun.Singular && aFirstRows.count(sBare) > 0) {
        sData = FormatNounLine(sBare, '-');
        sData += '\n';
        iLine = 2;
    } else if (iRow > 0) {
        sData.push_back('\n');
        iLine = 2;
    }
    sData.append(sText);
    const TListFindings list = CheckListLines(sData, pDictionary, TFindingsReader::Editor);
    for (const TLineProblem& problem : list.Problems)
        if (problem.Line == iLine)
            findings.Problems.push_back(problem.Text);
    // A noun repeated is the later one, named by the line of the first.
    if (bNoun && !noun.Singular.empty())
        if (const auto it = aFirstRows.find(noun.Singular);
            it != aFirstRows.end() && it->second < iRow)
            findings.Problems.push_back(RepeatedNounProblem(noun, it->second + 1));
    for (const TLineRemark& remark : list.Remarks)
        if (remark.Line == iLine)
            findings.Remarks.push_back(remark.Remark);
    return findings;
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

std::vector<TRowFindings> TLineChecker::RowsWithFindings(std::vector<int> aRows) {
    std::sort(aRows.begin(), aRows.end());
    aRows.erase(std::unique(aRows.begin(), aRows.end()), aRows.end());
    std::vector<TRowFindings> aFound;
    for (const int iRow : aRows) {
        if (iRow < 0 || iRow >= doc.LineCount())
            continue;
        TLineFindings findings = Check(iRow);
        if (findings.Problems.empty() && findings.Remarks.empty())
            continue;
        aFound.push_back({iRow, NounLineNoun(doc.Text(iRow)), std::move(findings)});
    }
    return aFound;
}
