/*
 * Reads a noun once in the constructor, then forms the plural of whichever kind code is asked for
 * from what it stored. Lookups and ending tests run on a spelling with ligatures opened into two
 * letters, while plurals are cut from the noun's own bytes. Both have the same length, so an
 * offset found in one holds in the other. Plurals() forms the strings and HasPluralBy() answers
 * the same question from the stored flags alone, so a code added to one switch belongs in the
 * other too.
 */
#include "nounanalysis.h"

#include "plural.h"

#include <algorithm>

namespace {

std::string Concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a);
    s.append(b);
    return s;
}

bool InTable(std::span<const std::string_view> aTable, std::string_view sSingular) {
    return std::find(aTable.begin(), aTable.end(), sSingular) != aTable.end();
}

// The ligatures, which the tables write as two letters, of two bytes each.
struct TLigature {
    std::string_view Written, Read;
};
constexpr TLigature aLigatures[] = {
    {"\u0153", "oe"}, {"\u0152", "Oe"}, {"\u00E6", "ae"}, {"\u00C6", "Ae"}};

bool IsLigatureAt(std::string_view s, std::size_t i) {
    return std::any_of(std::begin(aLigatures), std::end(aLigatures),
                       [&](const TLigature& ligature) {
                           // The substr is shorter near the end of s and then compares unequal; i
                           // itself must not exceed s.size().
                           return s.substr(i, ligature.Written.size()) == ligature.Written;
                       });
}

// i, or the start of the ligature that i falls in: where s can be cut.
std::size_t CutAt(std::string_view s, std::size_t i) {
    // Both ligature spellings take two bytes, so only a cut one byte after a ligature's start
    // would split it. The test on i also keeps i - 1 from wrapping at zero.
    return i > 0 && IsLigatureAt(s, i - 1) ? i - 1 : i;
}

} // namespace

std::string RulesSpelling(std::string_view s) {
    // Each ligature starts with C3 or C5, which most nouns lack.
    if (s.find_first_of("\xC3\xC5") == std::string_view::npos)
        return {};
    // A C3 or C5 byte alone proves nothing: é is C3 A9. Such a noun goes through the loop
    // unchanged, and bRespelled then makes the result empty.
    std::string sOut;
    bool bRespelled = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto it = std::find_if(
            std::begin(aLigatures), std::end(aLigatures),
            [&](const TLigature& ligature) { return s.substr(i, 2) == ligature.Written; });
        if (it == std::end(aLigatures)) {
            sOut += s[i];
            continue;
        }
        sOut.append(it->Read);
        bRespelled = true;
        // Together with the loop's own step this passes both bytes of the ligature.
        ++i;
    }
    return bRespelled ? sOut : std::string();
}

std::string PairPluralFor(std::string_view sSingular, const TPluralPair& pair) {
    // The four-iterator mismatch stops at the end of the shorter word, so the shared length never
    // exceeds the plural's and the substr below stays in range. For foetus and foeti it is 4; the
    // first 4 bytes of fœtus are fœt, and adding i gives fœti.
    const auto [itSingular, itPlural] = std::mismatch(pair.Singular.begin(), pair.Singular.end(),
                                                      pair.Plural.begin(), pair.Plural.end());
    // If the pair parted inside the ligature, after 1 byte of œ, the cut moves back to 0 and both
    // letters come from the pair's plural.
    const std::size_t iShared = CutAt(
        sSingular, std::min(std::size_t(itSingular - pair.Singular.begin()), sSingular.size()));
    return Concat(sSingular.substr(0, iShared), pair.Plural.substr(iShared));
}

TNounAnalysis::TNounAnalysis(std::string_view sSingularIn, char cKindIn,
                             const TGivenPlural* pGivenIn)
    : sSingular(sSingularIn), cKind(cKindIn), pGiven(cKindIn == cGivenKind ? pGivenIn : nullptr),
      sSpelled(RulesSpelling(sSingularIn)), iBareBytes(BareWord(sSingularIn).size()) {
    const std::string_view sRead = Spelled();
    // The bare length was measured on the noun as written and is applied to the spelling, which
    // works because a ligature keeps its two bytes.
    const std::string_view sBare = sRead.substr(0, iBareBytes);
    pEnding = EndingRuleOf(sBare);
    // The tables are searched with the whole noun, the ending with the bare word alone. A noun
    // followed by a parenthesis can thus have an ending without being found in its table.
    bInEndingTable = pEnding && InTable(pEnding->Table, sRead);
    bKeptByR = EndsInSXZ(sBare);
    bEauForR = !bKeptByR && EndsInEau(sBare);
    // The loop runs on after a match, so if a singular were listed twice the last pair would win.
    for (const TPluralPair& pair : IrregularPlurals)
        if (pair.Singular == sRead)
            pIrregular = &pair;
    bProperS = InTable(ProperPluralS, sRead);
}

TNounAnalysis TNounAnalysis::WithKind(char cOtherKind) const {
    TNounAnalysis other = *this;
    // Only the code changes; what was read from the spelling holds for every code. Going to "="
    // from another code brings no plurals back, since the constructor kept none.
    other.cKind = cOtherKind;
    if (cOtherKind != cGivenKind)
        other.pGiven = nullptr;
    return other;
}

// The order decides for a noun held by several tables: irregular pairs come first, then proper
// nouns, then the ending's table.
TWordTable TNounAnalysis::Table() const {
    if (pIrregular)
        return {TTableKind::Irregular};
    if (bProperS)
        return {TTableKind::ProperS};
    if (bInEndingTable)
        return {TTableKind::Ending, pEnding};
    return {};
}

// The plural of the ending's row on the bare word; pEnding is not null.
std::string TNounAnalysis::Formed(const TEndingPlural& plural) const {
    const std::string_view sBare = Bare();
    // The bare word must be at least as long as the row's letters, or the subtraction wraps. For
    // cheval and the letters al, the cut is at 6 - 2 = 4, which leaves chev.
    return Concat(plural.DropsEnding
                      ? sBare.substr(0, CutAt(sBare, sBare.size() - pEnding->Letters.size()))
                      : sBare,
                  plural.Adds);
}

std::string TNounAnalysis::EndingPlural() const {
    if (!pEnding)
        return {};
    return Formed(bInEndingTable ? pEnding->TablePlural : pEnding->Rule);
}

std::string TNounAnalysis::EndingRulePlural() const {
    return pEnding ? Formed(pEnding->Rule) : Concat(Bare(), "s");
}

std::vector<std::string> TNounAnalysis::EndingRowPlurals() const {
    if (!pEnding)
        return {};
    return {Formed(pEnding->Rule), Formed(pEnding->TablePlural)};
}

void TNounAnalysis::Plurals(char cOtherKind, std::string& sPlural, std::string& sPlural2) const {
    sPlural.clear();
    sPlural2.clear();
    const std::string_view sBare = Bare();
    switch (cOtherKind) {
    case '-':
        sPlural = Concat(sBare, "s");
        break;
    case 'N':
        // Proper nouns stay unchanged unless the table of those that take s holds them.
        sPlural = bProperS ? Concat(sBare, "s") : std::string(sBare);
        break;
    case 'I':
    case 'i':
        if (pIrregular) {
            sPlural = PairPluralFor(sSingular, *pIrregular);
            if (cOtherKind == 'i')
                sPlural2 = Concat(sBare, "s");
        }
        break;
    case 'R':
        // A bare word with neither ending leaves the plural empty, which tells the caller that the
        // code does not apply.
        if (bKeptByR)
            sPlural = std::string(sBare);
        else if (bEauForR)
            sPlural = Concat(sBare, EauPlural.Adds);
        break;
    case 'L':
        sPlural = EndingPlural();
        break;
    case 'l':
        sPlural = EndingPlural();
        sPlural2 = Concat(sBare, "s");
        break;
    case cGivenKind:
        if (pGiven && pGiven->Taken()) {
            sPlural = pGiven->Plural;
            sPlural2 = pGiven->Plural2;
        }
        break;
    default:
        break;
    }
    // Codes with a single plural leave the second one empty up to here, so callers can compare an
    // answer with both without a special case.
    if (sPlural2.empty())
        sPlural2 = sPlural;
}

std::string TNounAnalysis::PluralBy(char cOtherKind) const {
    std::string sPlural, sPlural2;
    Plurals(cOtherKind, sPlural, sPlural2);
    return sPlural;
}

bool TNounAnalysis::HasPluralBy(char cOtherKind) const {
    switch (cOtherKind) {
    case '-':
        return true;
    case 'N':
        return iBareBytes > 0; // every proper noun of the table has a bare word
    case 'I':
    case 'i':
        return pIrregular != nullptr;
    case 'R':
        return bKeptByR || bEauForR;
    case 'L':
    case 'l':
        return pEnding != nullptr;
    case cGivenKind:
        return pGiven && pGiven->Taken();
    default:
        return false;
    }
}
