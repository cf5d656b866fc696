#include "listfilter.h"

#include "listmodel.h"
#include "nounlist.h"

TListFilter::TListFilter(TListModel& modelIn, QObject* pParent)
    : QSortFilterProxyModel(pParent), model(modelIn) {
    // A row that an edit takes out of the filter stays until the filter is
    // set again: it does not vanish under the teacher's hand.
    setDynamicSortFilter(false);
    setSourceModel(&model);
}

void TListFilter::SetKind(char cKindIn) {
    cKind = cKindIn;
    invalidateFilter();
}

void TListFilter::SetGroup(std::optional<TNounGroup> groupIn) {
    group = groupIn;
    invalidateFilter();
}

void TListFilter::SetProblemsOnly(bool bOnly) {
    bProblemsOnly = bOnly;
    invalidateFilter();
}

bool TListFilter::filterAcceptsRow(int iSourceRow, const QModelIndex& /*sourceParent*/) const {
    if (!Filtering())
        return true;
    // Read off the line itself: the rows' cache holds only what is shown.
    const std::string_view sText = model.Document().Text(iSourceRow);
    const TLineKind kind = LineKindOf(sText);
    TNoun noun;
    if (kind == TLineKind::Noun)
        ParseNounLine(sText, noun);
    else if (kind == TLineKind::Short)
        noun = TNoun{NounLineNoun(sText), model.Suggestion(NounLineNoun(sText)).Kind};
    else
        return false;
    if (cKind != 0 && (kind != TLineKind::Noun || noun.Kind != cKind))
        return false;
    if (group && !InNounGroup(noun, *group))
        return false;
    return !bProblemsOnly || model.HasProblem(iSourceRow);
}
