// The free part of a noun line, the bytes after its kind code. For the code
// "=" it holds the plural that the teacher gives, and a second accepted
// plural after a "/"; then, for every code, an optional comment from "#" to
// the end of the line:
//   vœu                           = vœux
//   aïeul                         = aïeux / aïeuls
//   cheval                        L  # vu en 5e
// Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The code of a noun whose plurals its line gives.
inline constexpr char cGivenKind = '=';
// The longest plural a line may give, in characters.
inline constexpr std::int32_t iMostGivenChars = 60;

// The free part cut at its first "#": the text before it, and the comment
// ("#" and what follows; empty without one).
struct TFreePart {
    std::string_view Text;
    std::string_view Comment;
};
TFreePart SplitFreePart(std::string_view sFree);

// Whether the line's comment starts "# vérifié": the teacher has checked a
// plural that the dictionary does not know, and its remark is not repeated.
bool VerifiedByTeacher(std::string_view sFree);

// Why an "=" line gives no plural.
enum class TGivenRefusal : std::uint8_t {
    None,       // its plurals are taken
    Nothing,    // nothing after the code
    EmptySide,  // one side of the "/" is empty
    TwoSlashes, // more than one "/"
    NotUtf8,    // a plural that is not well-formed UTF-8
    TooLong,    // a plural of more than iMostGivenChars characters
};

// The reason, in French, as the checks and the drill's report name it.
std::string_view GivenRefusalText(TGivenRefusal refusal);

// What an "=" line gives: one or two plurals, or the reason why none.
struct TGivenPlural {
    std::string Plural;  // empty when refused
    std::string Plural2; // equals Plural when one plural is given
    TGivenRefusal Refusal = TGivenRefusal::None;

    bool Taken() const { return Refusal == TGivenRefusal::None; }
    bool operator==(const TGivenPlural&) const = default;
};

// Reads the plurals of an "=" line from its free part: each trimmed as the
// noun field is, the comment left out; two equal plurals are one.
TGivenPlural ReadGivenPlural(std::string_view sFree);

// The free part an "=" line is written with: " p1" or " p1 / p2", one space
// each side (nothing for an empty sPlural, which waits for its plural), then
// the comment of sOldFree, the line's free part so far. A line whose code was
// another keeps its old free text as a comment, so that it cannot be read as
// a plural and nothing of it is lost.
std::string GivenLineFree(std::string_view sOldFree, bool bWasGiven, const std::string& sPlural,
                          const std::string& sPlural2);

// The free part a line keeps when its code changes from "=" to another one:
// the comment alone, for the plurals belong to the code. A free part of any
// other code stays as it is.
std::string RuleLineFree(std::string_view sOldFree, bool bWasGiven);
