// The box before the list's nouns are handed on (printed, exported, made a
// lesson, put in the menu, tried in the drill) while some have problems or
// remarks, and the way from it to the first of them.
#include "listes.h"
#include "waitcursor.h"

#include <QFileInfo>

std::vector<int> TfListes::NounRows(const TListDocument& list) {
    std::vector<int> aRows;
    for (int iRow = 0; iRow < list.LineCount(); ++iRow)
        if (const TLineKind kind = list.Kind(iRow);
            kind == TLineKind::Noun || kind == TLineKind::Short)
            aRows.push_back(iRow);
    return aRows;
}

TFindingsAnswer TfListes::AskAboutRows(const TListDocument& list, const std::vector<int>& aRows,
                                       const QString& sWhose, const QString& sListPath) {
    std::vector<TRowFindings> aFound;
    {
        const TWaitCursor wait;
        TLineChecker checker(list, pDictionary.get());
        aFound = checker.RowsWithFindings(aRows);
    }
    const TFindingsAnswer answer = AskAboutFindings(this, aFound, sWhose);
    if (answer != TFindingsAnswer::Correct)
        return answer;
    if (!sListPath.isEmpty() && QFileInfo(sListPath) != QFileInfo(sPath) && !OpenFile(sListPath))
        return TFindingsAnswer::Cancel;
    GoToRow(aFound.front().Row);
    return answer;
}

void TfListes::GoToRow(int iRow) {
    if (iRow < 0 || iRow >= doc.LineCount())
        return;
    if (!filter.mapFromSource(model.index(iRow, 0)).isValid())
        ShowAllRows();
    SelectRows(iRow, 1);
    tvNouns->setFocus(Qt::OtherFocusReason);
}
