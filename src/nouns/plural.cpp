#include "plural.h"

#include "kindcodes.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

struct TPluralPair {
    std::string_view Singular;
    std::string_view Plural;
};

constexpr std::array<TPluralPair, 8> IrregularPlurals = {{
    {"oeil", "yeux"},
    {"aïeul", "aïeux"},
    {"ail", "aulx"},
    {"ciel (paradis)", "cieux"},
    {"maximum", "maxima"},
    {"minimum", "minima"},
    {"erratum", "errata"},
    {"scenario", "scenarii"},
}};

constexpr std::array<std::string_view, 2> AuPluralS = {"landau", "sarrau"};

constexpr std::array<std::string_view, 5> EuPluralS = {"bleu", "pneu", "émeu", "enfeu",
                                                       "lieu (poisson)"};

constexpr std::array<std::string_view, 8> OuPluralX = {"bijou", "caillou", "chou", "genou",
                                                       "hibou", "joujou",  "pou",  "ripou"};

constexpr std::array<std::string_view, 17> AlPluralS = {
    "aval",       "bal",      "cal",     "carnaval",        "chacal",
    "cérémonial", "festival", "pal",     "régal",           "serval",
    "étal",       "val",      "récital", "final (musique)", "choral (musique)",
    "idéal",      "chenal"};

constexpr std::array<std::string_view, 10> AilPluralAux = {
    "bail",      "corail",  "émail",   "fermail", "gemmail",
    "soupirail", "travail", "vantail", "ventail", "vitrail"};

constexpr std::array<std::string_view, 6> ProperPluralS = {
    "Amérique (nord et sud)", "Bourbon (famille)",           "César (famille)",
    "Corée (nord et sud)",    "Einstein (métaphoriquement)", "Gracque (famille)"};

template <std::size_t N>
bool InTable(const std::array<std::string_view, N>& aTable, std::string_view sSingular) {
    return std::find(aTable.begin(), aTable.end(), sSingular) != aTable.end();
}

std::string Concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a);
    s.append(b);
    return s;
}

// A plural formed from a bare word: what it adds, to the word or to the word
// without the letters of its ending.
struct TEndingPlural {
    std::string_view Adds;
    bool DropsEnding = false;
};

// Each ending with its letters, the plural of its rule, and its table of the
// nouns that take the other plural. The letters are ASCII, and an ASCII byte
// is always a character of its own, so a word that ends with their bytes ends
// with them as characters.
struct TEndingRule {
    TEnding Ending;
    std::string_view Letters;
    TEndingPlural Rule;
    std::span<const std::string_view> Table;
    TEndingPlural TablePlural;
};

constexpr std::array<TEndingRule, 5> aEndingRules = {{
    {TEnding::Au, "au", {"x"}, AuPluralS, {"s"}},
    {TEnding::Eu, "eu", {"x"}, EuPluralS, {"s"}},
    {TEnding::Ou, "ou", {"s"}, OuPluralX, {"x"}},
    {TEnding::Al, "al", {"aux", true}, AlPluralS, {"s"}},
    {TEnding::Ail, "ail", {"s"}, AilPluralAux, {"aux", true}},
}};

// The rule of the ending that sBare has, in the order the rules try them: a
// word in -eau is one in -au.
const TEndingRule* RuleOfWord(std::string_view sBare) {
    for (const TEndingRule& rule : aEndingRules)
        if (sBare.ends_with(rule.Letters))
            return &rule;
    return nullptr;
}

std::string Formed(std::string_view sBare, const TEndingRule& rule, const TEndingPlural& plural) {
    return Concat(plural.DropsEnding ? sBare.substr(0, sBare.size() - rule.Letters.size()) : sBare,
                  plural.Adds);
}

// The rule of each ending for the nouns of its table and for the others.
std::string EndingPlural(std::string_view sSingular, std::string_view sBare) {
    const TEndingRule* pRule = RuleOfWord(sBare);
    if (!pRule)
        return {};
    const bool bInTable =
        std::find(pRule->Table.begin(), pRule->Table.end(), sSingular) != pRule->Table.end();
    return Formed(sBare, *pRule, bInTable ? pRule->TablePlural : pRule->Rule);
}

bool InIrregularTable(std::string_view sSingular) {
    return std::any_of(IrregularPlurals.begin(), IrregularPlurals.end(),
                       [sSingular](const TPluralPair& pair) { return pair.Singular == sSingular; });
}

std::string IrregularPlural(std::string_view sSingular) {
    for (const TPluralPair& pair : IrregularPlurals)
        if (pair.Singular == sSingular)
            return std::string(pair.Plural);
    return {};
}

} // namespace

std::string EndingRulePlural(std::string_view sBare) {
    const TEndingRule* pRule = RuleOfWord(sBare);
    return pRule ? Formed(sBare, *pRule, pRule->Rule) : Concat(sBare, "s");
}

TEnding RuleEnding(std::string_view sBare) {
    const TEndingRule* pRule = RuleOfWord(sBare);
    return pRule ? pRule->Ending : TEnding::None;
}

bool EndsInSXZ(std::string_view sBare) {
    return sBare.ends_with('s') || sBare.ends_with('x') || sBare.ends_with('z');
}

bool EndsInEau(std::string_view sBare) {
    return sBare.ends_with("eau");
}

std::string_view BareWord(std::string_view sSingular) {
    const std::size_t iNote = sSingular.find(" (");
    return iNote == std::string_view::npos ? sSingular : sSingular.substr(0, iNote);
}

bool KindHasRule(char cKind) {
    return FindKindCode(cKind) != nullptr;
}

void GetPlural(const TNoun& noun, std::string& sPlural, std::string& sPlural2) {
    sPlural.clear();
    sPlural2.clear();
    const std::string_view sSingular = noun.Singular;
    const std::string_view sBare = BareWord(sSingular);
    switch (noun.Kind) {
    case '-':
        sPlural = Concat(sBare, "s");
        break;
    case 'N':
        sPlural = InTable(ProperPluralS, sSingular) ? Concat(sBare, "s") : std::string(sBare);
        break;
    case 'I':
        sPlural = IrregularPlural(sSingular);
        break;
    case 'i':
        sPlural = IrregularPlural(sSingular);
        if (!sPlural.empty())
            sPlural2 = Concat(sBare, "s");
        break;
    case 'R':
        if (EndsInSXZ(sBare))
            sPlural = std::string(sBare);
        else if (EndsInEau(sBare))
            sPlural = Concat(sBare, "x");
        break;
    case 'L':
        sPlural = EndingPlural(sSingular, sBare);
        break;
    case 'l':
        sPlural = EndingPlural(sSingular, sBare);
        sPlural2 = Concat(sBare, "s");
        break;
    default:
        break;
    }
    if (sPlural2.empty())
        sPlural2 = sPlural;
}

bool HasPlural(const TNoun& noun) {
    switch (noun.Kind) {
    case '-':
        return true; // the most common kind, decided without the word
    case 'N':
        return !BareWord(noun.Singular).empty(); // every proper noun of the table has a bare word
    case 'I':
    case 'i':
        return InIrregularTable(noun.Singular);
    case 'R': {
        const std::string_view sBare = BareWord(noun.Singular);
        return EndsInSXZ(sBare) || EndsInEau(sBare);
    }
    case 'L':
    case 'l':
        return RuleEnding(BareWord(noun.Singular)) != TEnding::None;
    default:
        return false;
    }
}

const std::vector<std::string_view>& TableEntries() {
    static const std::vector<std::string_view> aEntries = [] {
        std::vector<std::string_view> a;
        for (const TPluralPair& pair : IrregularPlurals)
            a.push_back(pair.Singular);
        for (const TEndingRule& rule : aEndingRules)
            a.insert(a.end(), rule.Table.begin(), rule.Table.end());
        a.insert(a.end(), ProperPluralS.begin(), ProperPluralS.end());
        return a;
    }();
    return aEntries;
}
