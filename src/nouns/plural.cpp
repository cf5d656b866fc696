#include "plural.h"

#include "utf8.h"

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

// The endings -au, -eu, -ou, -al and -ail, tried in this order.
std::string EndingPlural(std::string_view sSingular, std::string_view sBare) {
    const std::string_view sEnd2 = UTF8Right(sBare, 2);
    if (sEnd2 == "au")
        return Concat(sBare, InTable(AuPluralS, sSingular) ? "s" : "x");
    if (sEnd2 == "eu")
        return Concat(sBare, InTable(EuPluralS, sSingular) ? "s" : "x");
    if (sEnd2 == "ou")
        return Concat(sBare, InTable(OuPluralX, sSingular) ? "x" : "s");
    if (sEnd2 == "al") {
        if (InTable(AlPluralS, sSingular))
            return Concat(sBare, "s");
        return Concat(sBare.substr(0, sBare.size() - sEnd2.size()), "aux");
    }
    const std::string_view sEnd3 = UTF8Right(sBare, 3);
    if (sEnd3 == "ail") {
        if (InTable(AilPluralAux, sSingular))
            return Concat(sBare.substr(0, sBare.size() - sEnd3.size()), "aux");
        return Concat(sBare, "s");
    }
    return {};
}

// Whether sBare ends with one of the endings that EndingPlural knows.
bool HasEnding(std::string_view sBare) {
    const std::string_view sEnd2 = UTF8Right(sBare, 2);
    return sEnd2 == "au" || sEnd2 == "eu" || sEnd2 == "ou" || sEnd2 == "al" ||
           UTF8Right(sBare, 3) == "ail";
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
        if (const std::string_view sLast = UTF8Right(sBare, 1);
            sLast == "s" || sLast == "x" || sLast == "z")
            sPlural = std::string(sBare);
        else if (UTF8Right(sBare, 3) == "eau")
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
    const std::string_view sBare = BareWord(noun.Singular);
    switch (noun.Kind) {
    case '-':
        return true;
    case 'N':
        return !sBare.empty(); // every proper noun of the table has a bare word
    case 'I':
    case 'i':
        return InIrregularTable(noun.Singular);
    case 'R': {
        const std::string_view sLast = UTF8Right(sBare, 1);
        return sLast == "s" || sLast == "x" || sLast == "z" || UTF8Right(sBare, 3) == "eau";
    }
    case 'L':
    case 'l':
        return HasEnding(sBare);
    default:
        return false;
    }
}
