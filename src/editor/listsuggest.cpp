// The line suggested for a noun typed without a code, as the table shows it,
// confirms it and offers it in the code chooser: its code, the plurals of an
// "=" line, and the noun itself mended (a plural typed as the singular, a
// capital on a common noun, a code typed in the noun's columns).
#include "checkplurals.h"
#include "givenplurals.h"
#include "listcommands.h"
#include "listmodel.h"
#include "nounlinefree.h"
#include "plural.h"

namespace {

QString FromUtf8(std::string_view s) {
    // The size goes along with the pointer because a string_view need not end in a zero byte.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The plurals of a suggestion, as NounPlurals gives those of its line.
void SuggestionPlurals(const TSuggestion& suggestion, std::string& sPlural, std::string& sPlural2) {
    // A suggestion holds the plurals of an "=" line in its own fields; they are repacked here,
    // marked as not refused, in the form that NounPlurals takes beside a noun.
    const TGivenPlural given{suggestion.Plural, suggestion.Plural2, TGivenRefusal::None};
    NounPlurals(TNoun{suggestion.Singular, suggestion.Kind}, &given, sPlural, sPlural2);
}

} // namespace

std::string SuggestedLine(const TSuggestion& suggestion) {
    // The noun checked is the mended one, not the one typed. Callers read an empty result as
    // "nothing to offer", so a suggestion without a code and one whose noun cannot stand in its
    // field are dropped alike.
    if (suggestion.Kind == 0 || !NounFieldError(suggestion.Singular).empty())
        return {};
    return FormatNounLine(suggestion.Singular, suggestion.Kind, GivenPluralsText(suggestion));
}

TSuggestion TListModel::Suggestion(std::string_view sNoun) const {
    // SuggestedCodes and ChooserLines both come through here, so the confirmation and the chooser
    // work from the same suggestion.
    return SuggestNoun(sNoun, pDictionary);
}

// The result can be shorter than aRows, since rows with nothing to confirm are skipped: match its
// entries by their Row, not by their position.
std::vector<TSuggestedCode> TListModel::SuggestedCodes(const std::vector<int>& aRows) const {
    std::vector<TSuggestedCode> aCodes;
    for (const int iRow : aRows) {
        // The bounds come first, as the document is asked only about rows it has.
        if (iRow < 0 || iRow >= doc.LineCount() || doc.Kind(iRow) != TLineKind::Short)
            continue;
        const std::string sTyped = NounLineNoun(doc.Text(iRow));
        if (!NounFieldError(sTyped).empty())
            continue;
        const TSuggestion suggestion = Suggestion(sTyped);
        std::string sLine = SuggestedLine(suggestion);
        if (sLine.empty())
            continue;
        // The values are given by position, so they must follow the order of the fields of
        // TSuggestedCode. sLine is moved from here and not to be read afterwards.
        TSuggestedCode code{iRow,          suggestion.Singular, suggestion.Kind,
                            std::string(), std::move(sLine),    QString(),
                            std::string()};
        if (suggestion.Change != TNounChange::None)
            code.Typed = sTyped;
        std::string sPlural, sPlural2;
        SuggestionPlurals(suggestion, sPlural, sPlural2);
        code.Plurals = QString::fromStdString(PluralsText(sPlural, sPlural2));
        // The plurals of an "=" line are the dictionary's, or the school's.
        if (pDictionary && code.Kind != cGivenKind)
            code.Objection = DictionaryRemark(TNoun{code.Noun, code.Kind}, *pDictionary).Text;
        aCodes.push_back(std::move(code));
    }
    return aCodes;
}

int TListModel::ConfirmSuggested(const std::vector<TSuggestedCode>& aCodes) {
    std::vector<TSetLinesCommand::TEdit> aEdits;
    // The rows are checked again, as the list may have changed since the codes were worked out: of
    // five codes, two of them on rows since given a code, three are written and 3 is returned.
    for (const TSuggestedCode& code : aCodes)
        if (code.Row >= 0 && code.Row < doc.LineCount() && doc.Kind(code.Row) == TLineKind::Short)
            aEdits.push_back({code.Row, code.Line});
    // Counted before the edits are moved into the command. With none, nothing is pushed, which
    // spares the teacher an undo step that does nothing.
    const int iCount = int(aEdits.size());
    // The stack takes ownership of the command and runs its redo at once, so the push itself
    // writes the lines.
    if (iCount > 0)
        stack.push(new TSetLinesCommand(doc, std::move(aEdits),
                                        QStringLiteral("Confirmation des codes suggérés")));
    return iCount;
}

// Only the noun, the code and the plurals are taken from sLine; the rest of the new line is worked
// out from the row's old one. A refusal leaves the row untouched.
bool TListModel::SetNounLine(int iRow, const std::string& sLine) {
    TNoun noun;
    TGivenPlural given;
    // The order matters: noun and given are read only once ParseNounLine has filled them.
    if (LineKindOf(sLine) != TLineKind::Noun || !ParseNounLine(sLine, noun, given) ||
        (noun.Kind == cGivenKind && !given.Taken())) {
        emit editRefused(
            QStringLiteral("«\u00A0%1\u00A0» n'est pas une ligne de nom").arg(FromUtf8(sLine)));
        return false;
    }
    const std::string_view sOld = doc.Text(iRow);
    const bool bNoun = doc.Kind(iRow) == TLineKind::Noun;
    const std::string_view sOldFree = bNoun ? NounLineFree(sOld) : std::string_view();
    // Tells the helpers below whether the old free text belonged to an "=" line, whose plurals
    // stand there too, or to a line with a plain code.
    const bool bWasGiven = bNoun && NounLineCode(sOld) == "=";
    const std::string sFree = noun.Kind == cGivenKind
                                  ? GivenLineFree(sOldFree, bWasGiven, given.Plural, given.Plural2)
                                  : RuleLineFree(sOldFree, bWasGiven);
    return SetLine(iRow, FormatNounLine(noun.Singular, noun.Kind, sFree),
                   QStringLiteral("Ligne de «\u00A0%1\u00A0»").arg(FromUtf8(noun.Singular)));
}

QStringList TListModel::ChooserLines(int iRow) const {
    const std::string_view sText = doc.Text(iRow);
    const TLineKind kind = doc.Kind(iRow);
    if (kind != TLineKind::Noun && kind != TLineKind::Short)
        return {};
    const std::string sNoun = NounLineNoun(sText);
    std::string sSingular = sNoun;
    QStringList aLines;
    if (kind == TLineKind::Short) {
        const TSuggestion suggestion = Suggestion(sNoun);
        // The other lines are looked up under the mended noun: for "chevaux" typed, those of
        // "cheval".
        sSingular = suggestion.Singular.empty() ? sNoun : suggestion.Singular;
        // A code alone is one of the chooser's codes already.
        if (suggestion.Kind == cGivenKind || suggestion.Change != TNounChange::None)
            if (const std::string sLine = SuggestedLine(suggestion); !sLine.empty())
                aLines << FromUtf8(sLine);
    }
    // A line already offered as the suggestion is not repeated, nor is the row's present text,
    // which would change nothing.
    for (const TSuggestion& other : OtherLines(sSingular))
        if (const QString sLine = FromUtf8(SuggestedLine(other));
            !sLine.isEmpty() && !aLines.contains(sLine) && sLine != FromUtf8(sText))
            aLines << sLine;
    return aLines;
}

QString ChangeText(const TSuggestion& suggestion) {
    // Without a code there is nothing to name after "code", so no text is given even if the noun
    // changed.
    if (suggestion.Change == TNounChange::None || suggestion.Kind == 0)
        return QString();
    return FromUtf8(suggestion.Typed) + QStringLiteral(" → ") + FromUtf8(suggestion.Singular) +
           QStringLiteral(", code ") + QChar::fromLatin1(suggestion.Kind) +
           QStringLiteral("\u00A0?");
}
