#include "plural.h"

#include <algorithm>
#include <array>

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

// The letters of each ending. They are ASCII, and an ASCII byte is always a
// character of its own, so a word that ends with their bytes ends with them
// as characters.
struct TEndingLetters {
    TEnding Ending;
    std::string_view Letters;
};

constexpr std::array<TEndingLetters, 5> aEndingLetters = {{
    {TEnding::Au, "au"},
    {TEnding::Eu, "eu"},
    {TEnding::Ou, "ou"},
    {TEnding::Al, "al"},
    {TEnding::Ail, "ail"},
}};

// sBare without the letters of its ending.
std::string_view Stem(std::string_view sBare, TEnding ending) {
    for (const TEndingLetters& letters : aEndingLetters)
        if (letters.Ending == ending)
            return sBare.substr(0, sBare.size() - letters.Letters.size());
    return sBare;
}

// Whether sSingular is in the table of its ending: one of the nouns that take
// the other plural.
bool InEndingTable(TEnding ending, std::string_view sSingular) {
    switch (ending) {
    case TEnding::Au:
        return InTable(AuPluralS, sSingular);
    case TEnding::Eu:
        return InTable(EuPluralS, sSingular);
    case TEnding::Ou:
        return InTable(OuPluralX, sSingular);
    case TEnding::Al:
        return InTable(AlPluralS, sSingular);
    case TEnding::Ail:
        return InTable(AilPluralAux, sSingular);
    case TEnding::None:
        break;
    }
    return false;
}

// The plural that the table of an ending gives its nouns.
std::string EndingTablePlural(std::string_view sBare, TEnding ending) {
    switch (ending) {
    case TEnding::Ou:
        return Concat(sBare, "x");
    case TEnding::Ail:
        return Concat(Stem(sBare, ending), "aux");
    case TEnding::Au:
    case TEnding::Eu:
    case TEnding::Al:
    case TEnding::None:
        break;
    }
    return Concat(sBare, "s");
}

// The rule of each ending for the nouns of its table and for the others.
std::string EndingPlural(std::string_view sSingular, std::string_view sBare) {
    const TEnding ending = RuleEnding(sBare);
    if (ending == TEnding::None)
        return {};
    return InEndingTable(ending, sSingular) ? EndingTablePlural(sBare, ending)
                                            : EndingRulePlural(sBare, ending);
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

std::string EndingRulePlural(std::string_view sBare, TEnding ending) {
    switch (ending) {
    case TEnding::Au:
    case TEnding::Eu:
        return Concat(sBare, "x");
    case TEnding::Al:
        return Concat(Stem(sBare, ending), "aux");
    case TEnding::Ou:
    case TEnding::Ail:
    case TEnding::None:
        break;
    }
    return Concat(sBare, "s");
}

TEnding RuleEnding(std::string_view sBare) {
    for (const TEndingLetters& ending : aEndingLetters)
        if (sBare.ends_with(ending.Letters))
            return ending.Ending;
    return TEnding::None;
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
    constexpr std::string_view sKinds = "-NIiRLl";
    return sKinds.find(cKind) != std::string_view::npos;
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
