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
    // A list without its line numbers still gets filtered; its lines show as 0.
    aLines.resize(aNouns.size(), 0);
    // In place, keeping the order: a long list is neither copied nor grown.
    std::array<TNounLines, aReasons.size()> aLeftOut;
    std::size_t iKept = 0;
    for (std::size_t i = 0; i < aNouns.size(); ++i) {
        if (!HasPlural(aNouns[i])) {
            aLeftOut[std::size_t(WhyNoPlural(aNouns[i]))].push_back(aLines[i]);
            continue;
        }
        if (iKept != i) {
            aNouns[iKept] = std::move(aNouns[i]);
            aLines[iKept] = aLines[i];
        }
        ++iKept;
    }
    if (iKept == aNouns.size())
        return {};
    aNouns.erase(aNouns.begin() + std::ptrdiff_t(iKept), aNouns.end());
    aLines.resize(iKept);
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
