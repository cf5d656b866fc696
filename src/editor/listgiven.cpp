// The plurals a teacher gives: the code "=" chosen for a row, and the
// plural column of an "=" line edited in place, each one undo step. The
// line is written in its canonical form, "= p1" or "= p1 / p2", its comment
// kept.
#include "givenplurals.h"
#include "listlines.h"
#include "listmodel.h"

namespace {

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

bool TListModel::GiveCurrentPlurals(int iRow) {
    const std::string_view sLine = doc.Text(iRow);
    TNoun noun;
    TGivenPlural given;
    std::string_view sFree;
    if (ParseNounLine(sLine, noun, given)) {
        if (noun.Kind == cGivenKind)
            return true; // its plurals are given already
        sFree = NounLineFree(sLine);
    } else {
        // A noun without a code gives what its suggested line would: the
        // plurals of a suggested "=" line, those of a suggested code.
        noun.Singular = NounLineNoun(sLine);
        const TSuggestion suggestion = Suggestion(noun.Singular);
        if (suggestion.Kind == cGivenKind && suggestion.Change == TNounChange::None)
            given = TGivenPlural{suggestion.Plural, suggestion.Plural2, TGivenRefusal::None};
        noun.Kind = suggestion.Kind;
    }
    // The plurals of its code so far, when it has some, for the teacher to
    // keep or change; otherwise none yet, which the checks name.
    std::string sPlural, sPlural2;
    NounPlurals(noun, &given, sPlural, sPlural2);
    return SetLine(
        iRow,
        FormatNounLine(noun.Singular, cGivenKind, GivenLineFree(sFree, false, sPlural, sPlural2)),
        QStringLiteral("Code de «\u00A0%1\u00A0»").arg(FromUtf8(noun.Singular)));
}

bool TListModel::SetGivenPlurals(int iRow, const QString& sValue) {
    const std::string sText = sValue.toStdString();
    if (sText.find_first_of(sLineEndingBytes) != std::string::npos) {
        emit editRefused(QStringLiteral("un pluriel tient sur une ligne"));
        return false;
    }
    if (sText.find('#') != std::string::npos) {
        emit editRefused(QStringLiteral("«\u00A0#\u00A0» commence un commentaire\u00A0: il ne peut "
                                        "pas figurer dans un pluriel"));
        return false;
    }
    const TGivenPlural given = ReadGivenPlural(sText);
    if (!given.Taken()) {
        emit editRefused(FromUtf8(GivenRefusalText(given.Refusal)));
        return false;
    }
    const std::string_view sLine = doc.Text(iRow);
    const std::string sNoun = NounLineNoun(sLine);
    return SetLine(
        iRow,
        FormatNounLine(sNoun, cGivenKind,
                       GivenLineFree(NounLineFree(sLine), true, given.Plural, given.Plural2)),
        QStringLiteral("Pluriel de «\u00A0%1\u00A0»").arg(FromUtf8(sNoun)));
}
