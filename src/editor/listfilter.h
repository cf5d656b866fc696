// The rows of the table that a teacher asks to see: the nouns of one code,
// of one ending or sort of noun, those with a problem. Without a filter every
// line shows, comments and blank lines in their places.
#pragma once

#include "nounkinds.h"

#include <QSortFilterProxyModel>

#include <optional>

class TListModel;

class TListFilter : public QSortFilterProxyModel {
public:
    explicit TListFilter(TListModel& model, QObject* pParent = nullptr);

    // 0 for every code.
    void SetKind(char cKind);
    void SetGroup(std::optional<TNounGroup> group);
    void SetProblemsOnly(bool bOnly);
    bool Filtering() const { return cKind != 0 || group || bProblemsOnly; }

protected:
    bool filterAcceptsRow(int iSourceRow, const QModelIndex& sourceParent) const override;

private:
    TListModel& model;
    char cKind = 0;
    std::optional<TNounGroup> group;
    bool bProblemsOnly = false;
};
