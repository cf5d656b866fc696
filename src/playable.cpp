#include "playable.h"

#include "plural.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Why a noun has no plural, in the order in which the report names them.
enum class TNoPlural { NoCode, UnknownCode, RuleGivesNone };

constexpr std::array<std::string_view, 3> aReasons = {
    // The code slipped to character 32, after a blank too many in the noun field.
    "caractère 31 blanc, pas de code de règle",
    "code de règle inconnu",
    "aucun pluriel avec ce code de règle",
};

TNoPlural WhyNoPlural(const TNoun& noun) {
    if (noun.Kind == ' ' || noun.Kind == '\t')
        return TNoPlural::NoCode;
    if (!KindHasRule(noun.Kind))
        return TNoPlural::UnknownCode;
    return TNoPlural::RuleGivesNone;
}

} // namespace

std::string LeaveOutNounsWithoutPlural(const std::string& sFileName, TNouns& aNouns,
                                       TNounLines& aLines, std::int32_t& iNouns,
                                       std::int32_t& iNonRegular) {
    std::array<TNounLines, aReasons.size()> aLeftOut;
    TNouns aKept;
    TNounLines aKeptLines;
    std::string sPlural;
    std::string sPlural2;
    for (std::size_t i = 0; i < aNouns.size(); ++i) {
        // A list without its line numbers still gets filtered; its lines show as 0.
        const std::int32_t iLine = i < aLines.size() ? aLines[i] : 0;
        GetPlural(aNouns[i], sPlural, sPlural2);
        if (sPlural.empty()) {
            aLeftOut[std::size_t(WhyNoPlural(aNouns[i]))].push_back(iLine);
            continue;
        }
        aKept.push_back(std::move(aNouns[i]));
        aKeptLines.push_back(iLine);
    }
    aNouns = std::move(aKept);
    aLines = std::move(aKeptLines);
    iNouns = std::int32_t(aNouns.size());
    iNonRegular = 0;
    for (const TNoun& noun : aNouns)
        iNonRegular += noun.Kind != '-';

    std::string sReport;
    for (std::size_t i = 0; i < aReasons.size(); ++i) {
        if (aLeftOut[i].empty())
            continue;
        if (!sReport.empty())
            sReport += "\r\n";
        sReport += NounLinesMessage(sFileName, aLeftOut[i], aReasons[i]);
    }
    return sReport;
}
