#include "checkcodes.h"

#include "checkplurals.h"
#include "checkwriting.h"
#include "french.h"
#include "kindcodes.h"
#include "plural.h"
#include "utf8.h"

namespace {

bool HasTab(std::string_view s) {
    return s.find('\t') != std::string_view::npos;
}

constexpr std::string_view sTabHint = " (une tabulation compte pour un seul caractère\u00A0:"
                                      " complétez le nom avec des espaces)";

// "sa table -ou", "sa table des pluriels irréguliers": the table as the
// program's own, after "le programme range ... dans".
std::string ItsTable(TWordTable table) {
    const std::string sName = TableName(table); // "la table ..."
    return "sa" + sName.substr(2);
}

} // namespace

std::string UnknownCodeProblem(std::string_view sLine) {
    const std::string_view sChar = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    std::string s;
    if (sChar == " " || sChar == "\t")
        s = std::string("pas de code de règle au caractère 31, qui est ") +
            (sChar == " " ? "une espace" : "une tabulation");
    else if (const std::string sLookAlike = LookAlikeCodeProblem(sChar); !sLookAlike.empty())
        s = sLookAlike;
    else
        s = "code de règle " + QuotedShown(sChar) + " inconnu (codes\u00A0: " + KindCodesText() +
            ")";
    if (HasTab(UTF8Copy(sLine, 1, iNounFieldChars)))
        s += sTabHint;
    return s;
}

std::string ShortLineProblem(std::string_view sLine) {
    return "moins de 31 caractères, pas de code de règle" +
           (HasTab(sLine) ? std::string(sTabHint) : std::string());
}

std::string NoPluralProblem(const TNounAnalysis& noun) {
    const std::string sHead = QuotedShown(noun.Singular()) + "\u00A0: aucun pluriel avec le code " +
                              std::string(1, noun.Kind());
    const std::string sReason = NoPluralReason(noun);
    return sReason.empty() ? sHead : sHead + "\u00A0: " + sReason;
}

std::string RegularCodeProblem(const TNounAnalysis& noun) {
    const std::string_view sBare = noun.Bare();
    const std::string sSingular = QuotedShown(noun.Singular());
    const std::string sAsRegular = Shown(noun.Plural());
    const std::string sHead = sSingular + "\u00A0: le code - ";
    const std::string sAsR = Shown(noun.PluralBy('R'));
    if (noun.EauForR())
        return sHead + "ferait " + sAsRegular + ", mais un nom en -eau prend x\u00A0: code R (" +
               sAsR + ")";
    const std::string_view sLast = UTF8Right(sBare, 1);
    if (noun.KeptByR())
        return sHead + "ferait " + sAsRegular + ", mais un nom en -" + std::string(sLast) +
               " est invariable\u00A0: code R (" + sAsR + ")";
    const TWordTable table = noun.Table();
    if (table.Kind == TTableKind::None)
        return {};
    const char cCode = CodeOfTable(table);
    const std::string sTablePlural = Shown(noun.PluralBy(cCode));
    const std::string sInTable =
        "le programme range " + sSingular + " dans " + ItsTable(table) + "\u00A0: ";
    const std::string sCode = "code " + std::string(1, cCode) + " (" + sTablePlural + ")";
    // Where "-" gives the same plural, the noun would only drop out of an
    // exercise without regular nouns.
    if (sTablePlural == sAsRegular)
        return sInTable + sCode +
               "\u00A0; le code - donne le même pluriel, mais un exercice sans les noms"
               " réguliers laisse ce nom de côté";
    return sInTable + "le code - ferait " + sAsRegular + "\u00A0; " + sCode;
}

std::string TableNoteProblem(const TNounAnalysis& noun, bool bBareWordListed) {
    const std::string_view sBare = noun.Bare();
    if (bBareWordListed || sBare.size() == noun.Singular().size() ||
        noun.Table().Kind != TTableKind::None)
        return {};
    // The bare word is another noun, with an analysis of its own.
    const TNounAnalysis bare(sBare);
    const TWordTable table = bare.Table();
    if (table.Kind == TTableKind::None)
        return {};
    std::string sPlural, sPlural2;
    noun.Plurals(sPlural, sPlural2);
    const std::string sTablePlural = bare.PluralBy(CodeOfTable(table));
    if (sPlural.empty() || sPlural == sTablePlural || sPlural2 == sTablePlural)
        return {};
    return QuotedShown(noun.Singular()) +
           "\u00A0: la précision entre parenthèses fait sortir le nom de " + TableName(table) +
           ", où le programme ne connaît que " + QuotedShown(sBare) +
           "\u00A0: l'exercice attendrait " + QuotedShown(sPlural) + " au lieu de " +
           QuotedShown(sTablePlural) + "\u00A0; retirez la précision";
}
