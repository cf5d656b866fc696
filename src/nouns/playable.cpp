#include "playable.h"

#include "encoding.h"
#include "french.h"
#include "plural.h"
#include "utf8.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Why a noun is left out, in the order in which the report names them: the
// "=" lines last, one reason for each way their plurals are refused.
enum class TLeftOut {
    NotUtf8,
    NoCode,
    UnknownCode,
    RuleGivesNone,
    GivenNothing,
    GivenEmptySide,
    GivenTwoSlashes,
    GivenNotUtf8,
    GivenTooLong,
    Count
};

constexpr std::array<std::string_view, 4> aRuleReasons = {
    "nom qui n'est pas en UTF-8 (le fichier est enregistré dans un autre codage"
    "\u00A0: enregistrez-le en UTF-8)",
    // The code slipped to character 32, after a blank too many in the noun field.
    "caractère 31 blanc, pas de code de règle",
    "code de règle inconnu",
    "aucun pluriel avec ce code de règle",
};

// The refusals of an "=" line follow each other in both enums.
static_assert(int(TLeftOut::Count) - int(TLeftOut::GivenNothing) ==
              int(TGivenRefusal::TooLong) - int(TGivenRefusal::Nothing) + 1);

TLeftOut LeftOutFor(TGivenRefusal refusal) {
    return TLeftOut(int(TLeftOut::GivenNothing) + int(refusal) - int(TGivenRefusal::Nothing));
}

std::string Reason(TLeftOut why) {
    if (why < TLeftOut::GivenNothing)
        return std::string(aRuleReasons[std::size_t(why)]);
    const auto refusal =
        TGivenRefusal(int(TGivenRefusal::Nothing) + int(why) - int(TLeftOut::GivenNothing));
    return "aucun pluriel donné\u00A0: " + std::string(GivenRefusalText(refusal));
}

// Whether s is UTF-8, with ASCII and the two-byte characters of French
// accents decided in line: every noun of a long list is looked at, which
// costs some 14 ns a noun at a million nouns.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < s.size() &&
                   UTF8IsContinuation(static_cast<unsigned char>(s[i + 1]))) {
            i += 2;
        } else {
            return UTF8Valid(s.substr(i));
        }
    }
    return true;
}

// Why noun, with the plurals its line gives, is left out; false when it can
// be asked.
bool WhyLeftOut(const TNoun& noun, const TGivenPlural* pGiven, TLeftOut& why) {
    // The encoding first: it is the cause of whatever else looks wrong.
    if (!IsUtf8(noun.Singular))
        why = TLeftOut::NotUtf8;
    else if (NounHasPlural(noun, pGiven))
        return false;
    else if (noun.Kind == cGivenKind && pGiven)
        why = LeftOutFor(pGiven->Refusal);
    else if (noun.Kind == ' ' || noun.Kind == '\t')
        why = TLeftOut::NoCode;
    else if (!KindHasRule(noun.Kind))
        why = TLeftOut::UnknownCode;
    else
        why = TLeftOut::RuleGivesNone;
    return true;
}

std::string JoinedLines(const std::string& sFirst, const std::string& sSecond) {
    if (sFirst.empty() || sSecond.empty())
        return sFirst + sSecond;
    return sFirst + "\r\n" + sSecond;
}

} // namespace

std::string LeaveOutUnanswerableNouns(const std::string& sFileName, TNouns& aNouns,
                                      TGivenPlurals& aGiven, TNounLines& aLines,
                                      std::int32_t& iNouns, std::int32_t& iNonRegular) {
    // A list without its line numbers still gets filtered; its lines show as 0.
    aLines.resize(aNouns.size(), 0);
    // In place, keeping the order: a long list is neither copied nor grown.
    std::array<TNounLines, std::size_t(TLeftOut::Count)> aLeftOut;
    TGivenPlurals aKeptGiven; // renumbered as their nouns are
    std::size_t iKept = 0;
    for (std::size_t i = 0; i < aNouns.size(); ++i) {
        const TGivenPlural* pGiven = aGiven.Find(std::int32_t(i));
        if (TLeftOut why; WhyLeftOut(aNouns[i], pGiven, why)) {
            aLeftOut[std::size_t(why)].push_back(aLines[i]);
            continue;
        }
        if (pGiven)
            aKeptGiven.Add(std::int32_t(iKept), *pGiven);
        if (iKept != i) {
            aNouns[iKept] = std::move(aNouns[i]);
            aLines[iKept] = aLines[i];
        }
        ++iKept;
    }
    aGiven = std::move(aKeptGiven);
    if (iKept == aNouns.size())
        return {};
    aNouns.erase(aNouns.begin() + std::ptrdiff_t(iKept), aNouns.end());
    aLines.resize(iKept);
    iNouns = std::int32_t(aNouns.size());
    iNonRegular = 0;
    for (const TNoun& noun : aNouns)
        iNonRegular += noun.Kind != '-';

    std::string sReport;
    for (std::size_t i = 0; i < aLeftOut.size(); ++i)
        if (!aLeftOut[i].empty())
            sReport =
                JoinedLines(sReport, NounLinesMessage(sFileName, aLeftOut[i], Reason(TLeftOut(i))));
    return sReport;
}

void ReadAnswerableNouns(TNouns& aNouns, TGivenPlurals& aGiven, std::int32_t& iNouns,
                         std::int32_t& iNonRegular, std::string& sReport) {
    aNouns.clear();
    aGiven.Clear();
    iNouns = 0;
    iNonRegular = 0;
    sReport.clear();
    const std::string sFileName = sNounsFileName;
    // Read as UTF-8, a UTF-16 list gives lines of noise, each left out for a
    // reason that is not the cause: it is not read at all.
    if (IsUtf16(DetectFileEncoding(sFileName))) {
        sReport = "La liste des noms ne peut pas être lue\u00A0:\r\n\r\n" + sFileName +
                  "\u00A0: " + Utf16Message() + ".";
        return;
    }
    std::string sShortLines;
    std::size_t iShortLines = 0;
    TNounLines aLines;
    const auto report = [&] {
        const std::size_t iRead = aNouns.size();
        const std::string sLeftOut =
            LeaveOutUnanswerableNouns(sFileName, aNouns, aGiven, aLines, iNouns, iNonRegular);
        const std::size_t iLeftOut = iRead - aNouns.size();
        const std::string sLines = JoinedLines(sShortLines, sLeftOut);
        const auto iLines = std::int64_t(iShortLines + iLeftOut);
        if (!sLines.empty())
            sReport =
                std::string(Agreed(iLines,
                                   "Cette ligne de la liste des noms est laissée de côté\u00A0;"
                                   " l'exercice se fait sans elle\u00A0:",
                                   "Ces lignes de la liste des noms sont laissées de côté\u00A0;"
                                   " l'exercice se fait sans elles\u00A0:")) +
                "\r\n\r\n" + sLines + "\r\n\r\nLa commande plurinoms-check dit comment " +
                std::string(Agreed(iLines, "la corriger.", "les corriger."));
    };
    try {
        ReadNouns(aNouns, iNouns, iNonRegular, &aLines, &aGiven);
    } catch (const ENounsShortLines& e) {
        // Raised once every noun is read: the lines join the report.
        sShortLines = e.what();
        iShortLines = e.Lines;
    } catch (const ENounsError&) {
        // What was read before the failure is played too, so it is filtered.
        report();
        throw;
    }
    report();
}
