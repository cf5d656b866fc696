#include "checkwriting.h"

#include "capital.h"
#include "checkplurals.h"
#include "french.h"
#include "lookalike.h"
#include "plural.h"
#include "utf8.h"

#include <algorithm>

namespace {

// ---- Capitals ------------------------------------------------------------------

// s with its capitals in lower case; bCapital tells whether there was one.
std::string Lowered(std::string_view s, bool& bCapital) {
    std::string sOut;
    bCapital = false;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const std::string_view sChar = s.substr(i, iLen);
        const std::string_view sLower = LowerOfCapital(sChar);
        bCapital = bCapital || !sLower.empty();
        sOut.append(sLower.empty() ? sChar : sLower);
        i += iLen;
    }
    return sOut;
}

// ---- Look-alike characters -----------------------------------------------------

// The look-alikes of sText, one message per kind, each behind sHead (the
// text quoted as the message names it).
void AddLookAlikeProblems(std::string_view sHead, std::string_view sText,
                          std::vector<std::string>& aProblems);

std::string TypedInstead(const TLookalike& lookAlike) {
    if (lookAlike.Typed.empty())
        return "retirez-le";
    if (lookAlike.Typed == " ")
        return "écrivez une espace ordinaire";
    return "écrivez " + Quoted(lookAlike.Typed);
}

// ---- Nouns past character 30 -----------------------------------------------------

// A letter of a noun: an ASCII letter or a well-formed character beyond ASCII
// that is not blank or invisible (é, œ...).
bool IsLetter(std::string_view sChar) {
    if (sChar.empty())
        return false;
    if (sChar.size() == 1) {
        const char c = sChar[0];
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return UTF8Valid(sChar) && UTF8Trim(sChar).size() == sChar.size();
}

bool IsBlank(std::string_view sChar) {
    return UTF8Trim(sChar).empty();
}

// The noun as the teacher wrote it: the line up to a tab, a run of two blanks
// or its end, from character 31 on, so that a comment after the code stays out.
std::string_view WrittenNoun(std::string_view sLine) {
    const std::size_t iCode = UTF8Copy(sLine, 1, iNounFieldChars).size();
    std::size_t iEnd = sLine.find('\t', iCode);
    const std::size_t iTwoBlanks = sLine.find("  ", iCode);
    if (iTwoBlanks < iEnd)
        iEnd = iTwoBlanks;
    return UTF8Trim(sLine.substr(0, iEnd));
}

} // namespace

std::string CompoundProblem(const TNounAnalysis& noun) {
    if (noun.Kind() == 'N' || noun.Kind() == cGivenKind ||
        noun.Bare().find_first_of("- ") == std::string_view::npos)
        return {};
    const std::string sPlural = noun.Plural();
    const std::string sHead = QuotedShown(noun.Singular()) + " est un nom composé\u00A0: ";
    const std::string sTail =
        "\u00A0; écrivez son pluriel après le code =, ou retirez-le de la liste";
    if (sPlural.empty())
        return sHead + "le programme ne sait pas former son pluriel" + sTail;
    return sHead + "le programme n'accorde que son dernier mot et attendrait " +
           QuotedShown(sPlural) + ", alors qu'un nom composé suit d'autres règles" + sTail;
}

std::string CapitalProblem(const TNounAnalysis& noun) {
    if (noun.Kind() == 'N' || noun.Kind() == cGivenKind || noun.Table().Kind == TTableKind::ProperS)
        return {}; // a proper noun of the table with code "-" has its own message
    bool bCapital = false;
    const std::string sLower = Lowered(noun.Bare(), bCapital);
    if (!bCapital)
        return {};
    const char cKind = noun.Kind();
    std::string s = QuotedShown(noun.Singular()) + " porte une majuscule, mais le code " +
                    Shown(std::string_view(&cKind, 1));
    if (const std::string sPlural = noun.Plural(); !sPlural.empty())
        s += " (l'exercice attendrait " + QuotedShown(sPlural) + ")";
    return s +
           "\u00A0: un nom propre prend le code N, qui le laisse invariable\u00A0; un nom"
           " commun s'écrit en minuscules, " +
           QuotedShown(sLower);
}

std::vector<std::string> LookAlikeProblems(const TNoun& noun) {
    std::vector<std::string> aProblems;
    AddLookAlikeProblems(QuotedShown(noun.Singular), noun.Singular, aProblems);
    return aProblems;
}

std::vector<std::string> GivenLookAlikeProblems(const TGivenPlural& given) {
    std::vector<std::string> aProblems;
    AddLookAlikeProblems("pluriel donné " + QuotedShown(given.Plural), given.Plural, aProblems);
    if (given.Plural2 != given.Plural)
        AddLookAlikeProblems("pluriel donné " + QuotedShown(given.Plural2), given.Plural2,
                             aProblems);
    return aProblems;
}

namespace {

void AddLookAlikeProblems(std::string_view sHead, std::string_view s,
                          std::vector<std::string>& aProblems) {
    std::vector<const TLookalike*> aSeen;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        const TLookalike* pLookAlike = FindLookalike(s.substr(i, iLen));
        i += iLen;
        if (!pLookAlike || std::find(aSeen.begin(), aSeen.end(), pLookAlike) != aSeen.end())
            continue;
        aSeen.push_back(pLookAlike);
        const std::string sChar = pLookAlike->Typed.empty() || pLookAlike->Typed == " "
                                      ? "le caractère"
                                      : "le caractère " + Quoted(pLookAlike->From);
        aProblems.push_back(std::string(sHead) + "\u00A0: " + sChar + " (" +
                            std::string(pLookAlike->Name) +
                            ") vient d'un traitement de texte, et l'élève ne le tape pas au"
                            " clavier\u00A0: " +
                            TypedInstead(*pLookAlike));
    }
}

} // namespace

std::string LookAlikeCodeProblem(std::string_view sCodeChar) {
    const TLookalike* pLookAlike = FindLookalike(sCodeChar);
    if (!pLookAlike || pLookAlike->Typed != "-")
        return {};
    return "code de règle " + Quoted(sCodeChar) + " (" + std::string(pLookAlike->Name) +
           ", qu'un traitement de texte met à la place du trait d'union)\u00A0: le code des noms"
           " réguliers est le trait d'union du clavier, " +
           Quoted("-");
}

std::string RunOnProblem(std::string_view sLine) {
    const std::string_view sBefore = UTF8Copy(sLine, iNounFieldChars, 1);
    const std::string_view sCode = UTF8Copy(sLine, iNounFieldChars + 1, 1);
    const std::string_view sAfter = UTF8Copy(sLine, iNounFieldChars + 2, 1);
    // More of the noun after the code, or a code that is no code glued to the
    // noun's last letter. A code letter glued to a letter with nothing after it
    // is the code of a noun of exactly 30 characters.
    const bool bGoesOn = IsLetter(sAfter) && (!IsBlank(sBefore) || IsLetter(sCode));
    const bool bNoCodeInWord =
        IsLetter(sBefore) && IsLetter(sCode) && !KindHasRule(sCode.empty() ? '\0' : sCode[0]);
    if (!bGoesOn && !bNoCodeInWord)
        return {};
    TNoun noun;
    ParseNounLine(sLine, noun);
    const std::string_view sWritten = WrittenNoun(sLine);
    return QuotedShown(noun.Singular) +
           "\u00A0: le nom est trop long\u00A0: raccourcissez-le à 30 caractères (" +
           QuotedShown(sWritten) + " en compte " + std::to_string(UTF8Length(sWritten)) +
           ", et son caractère 31, " + QuotedShown(sCode) + ", est pris pour le code de règle)";
}
