/*
 * Reads and writes the free part of a noun line, in which the first "#" separates plurals from
 * comment. Reading splits at that sign, trims one or two plurals and either takes both or records
 * one reason for refusal. Writing carries the comment over when a line's code or plurals change,
 * in a form that reading splits the same way again.
 */
#include "nounlinefree.h"

#include "utf8.h"

#include <array>

namespace {

constexpr std::string_view sCommentLead = "  ";

std::string WithComment(std::string s, std::string_view sComment) {
    if (!sComment.empty()) {
        // Without a comment nothing is added, so the line gets no trailing spaces.
        s += sCommentLead;
        s.append(sComment);
    }
    return s;
}

TGivenRefusal RefusalOf(std::string_view sPlural) {
    // Validity is tested first, so that characters are counted in well-formed text only.
    if (!UTF8Valid(sPlural))
        return TGivenRefusal::NotUtf8;
    if (UTF8Length(sPlural) > iMostGivenChars)
        return TGivenRefusal::TooLong;
    return TGivenRefusal::None;
}

} // namespace

TFreePart SplitFreePart(std::string_view sFree) {
    const std::size_t iHash = sFree.find('#');
    if (iHash == std::string_view::npos)
        return {sFree, {}};
    return {sFree.substr(0, iHash), sFree.substr(iHash)};
}

bool VerifiedByTeacher(std::string_view sFree) {
    std::string_view sComment = SplitFreePart(sFree).Comment;
    if (sComment.empty())
        return false;
    sComment.remove_prefix(1); // the "#"
    const std::size_t iWord = sComment.find_first_not_of(" \t");
    // The word is matched as a prefix: "#vérifié" and "# vérifié en classe" both count, but not a
    // comment that has it further on.
    return iWord != std::string_view::npos && sComment.substr(iWord).starts_with("vérifié");
}

std::string_view GivenRefusalText(TGivenRefusal refusal) {
    // The texts are indexed by the enum's value and must stay in its order; the 60 in the last one
    // repeats iMostGivenChars by hand.
    static constexpr std::array<std::string_view, 6> aTexts = {
        "",
        "rien après le code =",
        "un côté du «\u00A0/\u00A0» est vide",
        "plus d'un «\u00A0/\u00A0»\u00A0: deux pluriels au plus",
        "pluriel donné qui n'est pas en UTF-8",
        "pluriel donné de plus de 60 caractères",
    };
    return aTexts[std::size_t(refusal)];
}

TGivenPlural ReadGivenPlural(std::string_view sFree) {
    TGivenPlural given;
    const std::string_view sText = SplitFreePart(sFree).Text;
    const std::size_t iSlash = sText.find('/');
    std::string_view sFirst = UTF8Trim(sText.substr(0, iSlash));
    // One plural alone serves as both. Without a slash the substr above runs to the end of the
    // text.
    std::string_view sSecond = sFirst;
    if (iSlash == std::string_view::npos) {
        if (sFirst.empty())
            given.Refusal = TGivenRefusal::Nothing;
    } else if (sText.find('/', iSlash + 1) != std::string_view::npos) {
        given.Refusal = TGivenRefusal::TwoSlashes;
    } else {
        sSecond = UTF8Trim(sText.substr(iSlash + 1));
        if (sFirst.empty() || sSecond.empty())
            given.Refusal = TGivenRefusal::EmptySide;
    }
    // Each check runs only while nothing is refused, so the first reason found is the one
    // reported.
    if (given.Taken())
        given.Refusal = RefusalOf(sFirst);
    if (given.Taken())
        given.Refusal = RefusalOf(sSecond);
    // A refusal returns with both plurals empty, even if one side was good.
    if (!given.Taken())
        return given;
    given.Plural = std::string(sFirst);
    given.Plural2 = std::string(sSecond);
    return given;
}

std::string GivenLineFree(std::string_view sOldFree, bool bWasGiven, const std::string& sPlural,
                          const std::string& sPlural2) {
    std::string s;
    if (!sPlural.empty())
        s = " " + sPlural;
    // For a single plural, pass sPlural2 equal to sPlural: an empty one would write a slash with
    // nothing after it, which ReadGivenPlural refuses.
    if (!sPlural.empty() && sPlural2 != sPlural)
        s += " / " + sPlural2;
    if (bWasGiven)
        return WithComment(std::move(s), SplitFreePart(sOldFree).Comment);
    const std::string_view sOld = UTF8Trim(sOldFree);
    if (sOld.empty())
        return s;
    // Old text "vu en 5e" with the plural vœux becomes " vœux  # vu en 5e"; text that already
    // starts with "#" gets no second one. The temporary string lives until WithComment has copied
    // it.
    return WithComment(std::move(s), sOld[0] == '#' ? std::string(sOld) : "# " + std::string(sOld));
}

std::string RuleLineFree(std::string_view sOldFree, bool bWasGiven) {
    if (!bWasGiven)
        return std::string(sOldFree);
    // From " aïeux / aïeuls  # vu" this leaves "  # vu", and nothing at all when there was no
    // comment.
    return WithComment(std::string(), SplitFreePart(sOldFree).Comment);
}
