#include "nounkinds.h"

#include "checkplurals.h"
#include "plural.h"
#include "utf8.h"

namespace {

bool EndsWith(std::string_view sBare, std::string_view sEnd) {
    return UTF8Right(sBare, UTF8Length(sEnd)) == sEnd;
}

bool EndsInGroup(std::string_view sBare, TNounGroup group) {
    switch (group) {
    case TNounGroup::Al:
        return EndsWith(sBare, "al");
    case TNounGroup::Ail:
        return EndsWith(sBare, "ail");
    case TNounGroup::Au:
        return EndsWith(sBare, "au");
    case TNounGroup::Eu:
        return EndsWith(sBare, "eu");
    case TNounGroup::Ou:
        return EndsWith(sBare, "ou");
    case TNounGroup::SXZ:
        return EndsWith(sBare, "s") || EndsWith(sBare, "x") || EndsWith(sBare, "z");
    case TNounGroup::Proper:
    case TNounGroup::Irregular:
        break;
    }
    return false;
}

// A capital letter of French: A to Z, À to Þ but the sign ×, and Œ.
bool StartsWithCapital(std::string_view s) {
    if (s.empty())
        return false;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c >= 'A' && c <= 'Z')
        return true;
    if (s.size() < 2)
        return false;
    const auto c2 = static_cast<unsigned char>(s[1]);
    return (c == 0xC3 && c2 >= 0x80 && c2 <= 0x9E && c2 != 0x97) || (c == 0xC5 && c2 == 0x92);
}

} // namespace

std::string KindMeaning(char cKind) {
    switch (cKind) {
    case '-':
        return "régulier : + s";
    case 'R':
        return "en -s, -x, -z : invariable ; en -eau : + x";
    case 'L':
        return "en -au, -eu, -ou, -al, -ail, avec les exceptions des tables";
    case 'l':
        return "comme L, et le nom + s accepté aussi";
    case 'I':
        return "irrégulier, de la table du programme";
    case 'i':
        return "comme I, et le nom + s accepté aussi";
    case 'N':
        return "nom propre : invariable, sauf ceux de la table";
    default:
        return std::string();
    }
}

std::string NounGroupName(TNounGroup group) {
    switch (group) {
    case TNounGroup::Al:
        return "-al";
    case TNounGroup::Ail:
        return "-ail";
    case TNounGroup::Au:
        return "-au, -eau";
    case TNounGroup::Eu:
        return "-eu";
    case TNounGroup::Ou:
        return "-ou";
    case TNounGroup::SXZ:
        return "-s, -x, -z";
    case TNounGroup::Proper:
        return "noms propres";
    case TNounGroup::Irregular:
        return "irréguliers";
    }
    return std::string();
}

bool InNounGroup(const TNoun& noun, TNounGroup group) {
    if (group == TNounGroup::Proper)
        return noun.Kind == 'N';
    if (group == TNounGroup::Irregular)
        return noun.Kind == 'I' || noun.Kind == 'i';
    return EndsInGroup(BareWord(noun.Singular), group);
}

char SuggestedKind(std::string_view sSingular) {
    switch (TableOf(sSingular)) {
    case TWordTable::Irregular:
        return 'I';
    case TWordTable::ProperS:
        return 'N';
    case TWordTable::None:
        break;
    default:
        return 'L'; // an exception of an ending's table
    }
    const std::string_view sBare = BareWord(sSingular);
    if (StartsWithCapital(sBare))
        return 'N';
    if (EndsInGroup(sBare, TNounGroup::SXZ) || EndsWith(sBare, "eau"))
        return 'R';
    for (const TNounGroup group :
         {TNounGroup::Au, TNounGroup::Eu, TNounGroup::Ou, TNounGroup::Al, TNounGroup::Ail})
        if (EndsInGroup(sBare, group))
            return 'L';
    return '-';
}
