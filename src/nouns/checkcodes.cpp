/*
 * Words the French message for each way a noun's code can be wrong, from the raw line when the
 * code cannot be read and from the noun's analysis when it can. Places are counted in characters,
 * not bytes, because the code sits at character 31 whatever accents come before it. The checks of
 * a noun return an empty string when they have nothing to say, so a caller can try them in turn.
 * The reader passed in changes only the advice and the details in parentheses, not which problem
 * is found.
 */
#include "checkcodes.h"

#include "checkplurals.h"
#include "checkwriting.h"
#include "french.h"
#include "kindcodes.h"
#include "plural.h"
#include "suggestion.h"
#include "utf8.h"

#include <algorithm>
#include <vector>

namespace {

bool HasTab(std::string_view s) {
    return s.find('\t') != std::string_view::npos;
}

constexpr std::string_view sTabHint = " (une tabulation compte pour un seul caractère\u00A0:"
                                      " complétez le nom avec des espaces)";

// Two wordings of one fact: the short one goes where the message already tells the reader to fill
// the noun with spaces.
constexpr std::string_view sTabsCountOne = "une tabulation compte pour un seul caractère";
constexpr std::string_view sTabsCountOneFill =
    "une tabulation compte pour un seul caractère\u00A0: complétez le nom avec des espaces";

// The details a reader of the checker gets after the plain sentence: where
// on the line, and why there. Empty for the editor's reader, who picks a
// code from a list that writes the line in its columns.
std::string Details(TFindingsReader reader, const std::vector<std::string_view>& aDetails) {
    if (reader != TFindingsReader::Checker || aDetails.empty())
        return {};
    std::string s = " (";
    for (std::size_t i = 0; i < aDetails.size(); ++i)
        s.append(i > 0 ? "\u00A0; " : "").append(aDetails[i]);
    return s + ")";
}

bool IsBlankChar(std::string_view sChar) {
    return sChar == " " || sChar == "\t";
}

// A code typed past character 31, after blanks: its character and its place
// in the line; empty when the first thing after the blanks is no code alone.
std::pair<std::string_view, std::int32_t> CodeFurtherOn(std::string_view sLine) {
    // The search starts at character 32, since the caller has already found a blank at 31. It
    // stops at the end of the line or at the first character that is not blank.
    for (std::int32_t iChar = iNounFieldChars + 2;; ++iChar) {
        const std::string_view sChar = UTF8Copy(sLine, iChar, 1);
        if (sChar.empty())
            return {};
        if (IsBlankChar(sChar))
            continue;
        const std::string_view sNext = UTF8Copy(sLine, iChar + 1, 1);
        // The code must stand alone: an L followed by a blank or the end of the line counts, the L
        // of "Lampe" does not. The size test keeps the first byte of an accented letter from being
        // taken for a code.
        if (sChar.size() == 1 && KindHasRule(sChar[0]) && (sNext.empty() || IsBlankChar(sNext)))
            return {sChar, iChar};
        return {};
    }
}

// "sa table -ou", "sa table des pluriels irréguliers": the table as the
// program's own, after "le programme range ... dans".
std::string ItsTable(TWordTable table) {
    const std::string sName = TableName(table); // "la table ..."
    // Dropping two bytes removes "la" and keeps the space after it, so this relies on the name
    // starting with that article.
    return "sa" + sName.substr(2);
}

} // namespace

std::string UnknownCodeProblem(std::string_view sLine, TFindingsReader reader) {
    const std::string_view sChar = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    // Tabs are looked for in the 30 characters of the noun field alone, as a tab after the code
    // cannot have shifted it.
    const bool bTabs = HasTab(UTF8Copy(sLine, 1, iNounFieldChars));
    if (IsBlankChar(sChar)) {
        // The text needs a name of its own: aDetails holds views, and a temporary string would be
        // gone before Details reads it.
        const std::string sBlank = std::string("le caractère 31, où va le code, est ") +
                                   (sChar == " " ? "une espace" : "une tabulation");
        std::vector<std::string_view> aDetails = {sBlank};
        if (bTabs)
            aDetails.push_back(sTabsCountOneFill);
        if (const auto [sCode, iChar] = CodeFurtherOn(sLine); !sCode.empty()) {
            const std::string sWhere = "le code est au caractère " + std::to_string(iChar);
            // The place of the code goes first, before the blank at 31 and the tabs. This view is
            // valid only inside the block, which returns before sWhere is destroyed.
            aDetails.insert(aDetails.begin(), sWhere);
            return "le code " + Quoted(sCode) + " n'est pas à sa place\u00A0: " +
                   (reader == TFindingsReader::Checker
                        ? "retirez des blancs devant lui, pour que le nom et ses espaces fassent"
                          " 30 caractères"
                        : "choisissez un code") +
                   Details(reader, aDetails);
        }
        return "pas de code de règle\u00A0: choisissez un code" + Details(reader, aDetails);
    }
    std::string s;
    // The look-alike message is tried first because it is more precise than "unknown code"; the
    // list of codes is the fallback.
    if (const std::string sLookAlike = LookAlikeCodeProblem(sChar); !sLookAlike.empty())
        s = sLookAlike;
    else
        s = "code de règle " + QuotedShown(sChar) + " inconnu (codes\u00A0: " + KindCodesText() +
            ")";
    if (bTabs && reader == TFindingsReader::Checker)
        s += sTabHint;
    return s;
}

std::string ShortLineProblem(std::string_view sLine, TFindingsReader reader) {
    // The trimmed view must point into sLine, because its address is used below to measure how far
    // along the line the code stands.
    const std::string_view sTrimmed = UTF8Trim(sLine);
    if (sTrimmed.empty())
        return BlankLineProblem();
    std::vector<std::string_view> aDetails;
    // A code typed after the noun, too soon: the blanks before it too few.
    const std::size_t iGap = sTrimmed.find_last_of(" \t");
    // True when exactly one byte follows the last blank: in "cheval L" the blank is at index 6 and
    // the size is 8. A lone "L" has no blank, so it is treated as a noun without a code.
    if (iGap != std::string_view::npos && iGap + 2 == sTrimmed.size() &&
        KindHasRule(sTrimmed.back())) {
        // The length runs from the start of the line, leading blanks included, to the end of the
        // code: 8 for "cheval L". Counting characters gives 5 for "été L", which has 7 bytes.
        const std::string sWhere =
            "il va au caractère 31, et il est ici au caractère " +
            std::to_string(UTF8Length(
                sLine.substr(0, std::size_t(sTrimmed.data() - sLine.data()) + sTrimmed.size())));
        aDetails.push_back(sWhere);
        if (HasTab(sLine))
            aDetails.push_back(sTabsCountOne);
        return "le code " + Quoted(sTrimmed.substr(iGap + 1)) + " n'est pas à sa place\u00A0: " +
               (reader == TFindingsReader::Checker
                    ? "complétez le nom avec des espaces jusqu'à 30 caractères, le code juste"
                      " après"
                    : "choisissez un code") +
               Details(reader, aDetails);
    }
    aDetails.push_back("le code va au caractère 31, après le nom complété par des espaces");
    if (HasTab(sLine))
        aDetails.push_back(sTabsCountOne);
    return "pas de code de règle\u00A0: choisissez un code" + Details(reader, aDetails);
}

std::string BlankLineProblem() {
    return "ligne vide\u00A0: supprimez-la (elle ne contient que des blancs)";
}

std::string EmptyNounProblem() {
    return "nom vide\u00A0: écrivez le nom avant son code, ou supprimez la ligne";
}

std::string TypedPluralProblem(std::string_view sNoun, const TWordLookup* pDictionary) {
    const TSuggestion suggestion = SuggestNoun(sNoun, pDictionary);
    // Other changes the suggestion may make do not show that a plural was typed, and without a
    // kind there would be no code to name.
    if (suggestion.Change != TNounChange::FromPlural || suggestion.Kind == 0)
        return {};
    std::string s = QuotedShown(sNoun) + " est un pluriel\u00A0: écrivez " +
                    QuotedShown(suggestion.Singular) + ", code " + std::string(1, suggestion.Kind);
    // The given kind says nothing by itself: its plurals have to be written on the line too, so
    // the message adds them.
    if (suggestion.Kind == cGivenKind)
        s += GivenPluralsText(suggestion);
    return s;
}

std::string NoPluralProblem(const TNounAnalysis& noun) {
    const std::string sHead = QuotedShown(noun.Singular()) + "\u00A0: aucun pluriel avec le code " +
                              std::string(1, noun.Kind());
    const std::string sReason = NoPluralReason(noun);
    return sReason.empty() ? sHead : sHead + "\u00A0: " + sReason;
}

// Meant for a noun whose code is "-", as noun.Plural() is quoted as what that code gives. The
// endings are tested before the word tables, and the first match gives the one message.
std::string RegularCodeProblem(const TNounAnalysis& noun) {
    const std::string_view sBare = noun.Bare();
    const std::string sSingular = QuotedShown(noun.Singular());
    const std::string sAsRegular = Shown(noun.Plural());
    const std::string sHead = sSingular + "\u00A0: le code - ";
    const std::string sAsR = Shown(noun.PluralBy('R'));
    // For "bateau" the message sets bateaus, from "-", against bateaux, from R.
    if (noun.EauForR())
        return sHead + "ferait " + sAsRegular + ", mais un nom en -eau prend x\u00A0: code R (" +
               sAsR + ")";
    const std::string_view sLast = UTF8Right(sBare, 1);
    if (noun.KeptByR())
        return sHead + "ferait " + sAsRegular + ", mais un nom en -" + std::string(sLast) +
               " est invariable\u00A0: code R (" + sAsR + ")";
    const TWordTable table = noun.Table();
    // With no ending rule and no table against it, "-" stands and there is nothing to report.
    if (table.Kind == TTableKind::None)
        return {};
    // Where the noun + s is current too, the code that accepts both: "-"
    // gives one of the two, not a wrong plural.
    const bool bAlsoWithS = table.Kind == TTableKind::Irregular &&
                            std::find(IrregularAlsoWithS.begin(), IrregularAlsoWithS.end(),
                                      sBare) != IrregularAlsoWithS.end();
    // From here on cCode is the code recommended, and the plurals shown are worked out with it
    // rather than with the noun's own code.
    const char cCode = bAlsoWithS ? 'i' : CodeOfTable(table);
    const std::string sTablePlural = Shown(noun.PluralBy(cCode));
    std::string sPlural, sPlural2;
    // A code may accept two plurals, so both are fetched for the message; sTablePlural alone
    // serves for the comparison with "-".
    noun.Plurals(cCode, sPlural, sPlural2);
    const std::string sInTable =
        "le programme range " + sSingular + " dans " + ItsTable(table) + "\u00A0: ";
    const std::string sCode =
        "code " + std::string(1, cCode) + " (" + Shown(PluralsText(sPlural, sPlural2)) + ")";
    // This case returns before the comparison below, whose wording would call the noun + s either
    // wrong or the same plural.
    if (bAlsoWithS)
        return sInTable + "le code - ne donnerait que " + sAsRegular + "\u00A0; " + sCode;
    // Where "-" gives the same plural, the noun would only drop out of an
    // exercise without regular nouns.
    if (sTablePlural == sAsRegular)
        return sInTable + sCode +
               "\u00A0; le code - donne le même pluriel, mais un exercice sans les noms"
               " réguliers laisse ce nom de côté";
    // What remains is a real difference: for "bijou", "-" would give bijous where the table gives
    // bijoux.
    return sInTable + "le code - ferait " + sAsRegular + "\u00A0; " + sCode;
}

std::string TableNoteProblem(const TNounAnalysis& noun, bool bBareWordListed) {
    const std::string_view sBare = noun.Bare();
    // Equal sizes mean that the noun has no note to remove. A noun that is in a table even with
    // its note has not been taken out of it.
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
    // For "chou (légume)" the noun gives chous and the bare "chou" gives choux, so the message
    // follows. If the noun's code yields choux as either of its plurals, the note does no harm,
    // and a noun with no plural is left to NoPluralProblem.
    if (sPlural.empty() || sPlural == sTablePlural || sPlural2 == sTablePlural)
        return {};
    return QuotedShown(noun.Singular()) +
           "\u00A0: la précision entre parenthèses fait sortir le nom de " + TableName(table) +
           ", où le programme ne connaît que " + QuotedShown(sBare) +
           "\u00A0: l'exercice attendrait " + QuotedShown(sPlural) + " au lieu de " +
           QuotedShown(sTablePlural) + "\u00A0; retirez la précision";
}
