/*
 * Splits one analysis at blanks and tabs and sorts each field by its three-character tag into the
 * stem, number, gender or part of speech. When a stem, number or gender comes twice, the last one
 * wins.
 */
#include "wordanalysis.h"

#include <array>

namespace {

// The parts of speech of names: places and countries, first names, surnames,
// titles.
constexpr std::array<std::string_view, 4> aProperParts = {"npr", "prn", "patr", "titr"};

} // namespace

TWordAnalysis ReadHunspellAnalysis(std::string_view sFields) {
    TWordAnalysis analysis;
    bool bNoun = false, bProper = false;
    for (std::size_t i = 0; i < sFields.size();) {
        const std::size_t iStart = sFields.find_first_not_of(" \t", i);
        if (iStart == std::string_view::npos)
            break;
        // The last field has no blank after it: the search gives npos, the largest size_t, and min
        // makes that the end of the text. In "st:cheval po:nom" the second field runs from 10 to
        // 16.
        const std::size_t iEnd = std::min(sFields.find_first_of(" \t", iStart), sFields.size());
        const std::string_view sField = sFields.substr(iStart, iEnd - iStart);
        i = iEnd;
        // substr(3) would throw on a field shorter than three bytes; a bare "st:" has an empty
        // value.
        const std::string_view sValue = sField.size() > 3 ? sField.substr(3) : std::string_view();
        if (sField.starts_with("st:")) {
            analysis.Stem = sValue;
        } else if (sField.starts_with("po:")) {
            // Only noted here, so that a later "po:" field cannot undo it.
            bNoun = bNoun || sValue == "nom";
            for (const std::string_view sPart : aProperParts)
                bProper = bProper || sValue == sPart;
        } else if (sField == "is:sg") {
            analysis.Number = TWordAnalysis::TNumber::Singular;
        } else if (sField == "is:pl") {
            analysis.Number = TWordAnalysis::TNumber::Plural;
        } else if (sField == "is:inv") {
            analysis.Number = TWordAnalysis::TNumber::Invariable;
        } else if (sField == "is:mas") {
            analysis.Gender = TWordAnalysis::TGender::Masculine;
        } else if (sField == "is:fem") {
            analysis.Gender = TWordAnalysis::TGender::Feminine;
        } else if (sField == "is:epi") {
            analysis.Gender = TWordAnalysis::TGender::Both;
        }
    }
    // Proper wins over common, whichever field came first; with neither, Part stays Other.
    if (bProper)
        analysis.Part = TWordAnalysis::TPart::ProperNoun;
    else if (bNoun)
        analysis.Part = TWordAnalysis::TPart::CommonNoun;
    return analysis;
}
