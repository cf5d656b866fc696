#include "worksheet.h"

#include "checkplurals.h"
#include "toolkit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <map>

namespace {

constexpr qreal rBodyPoints = 11;
constexpr qreal rTitlePoints = 16;
// Lengths in the document's formats are pixels of a 96 dpi screen, which the
// layout scales to the paper.
constexpr qreal rCellPadding = 3;
constexpr qreal rKeyRowPadding = 2;
// Above the line, for the pupil's writing: forty nouns fill one page in one
// column as in two.
constexpr qreal aSheetRowRoom[] = {4, 24};
const QString sNoTitle = QStringLiteral("Le pluriel des noms");
// Narrower than the answer's column in the body's size, with "des " before.
const QString aAnswerLines[] = {QString(30, u'_'), QString(15, u'_')};
const QString aShortAnswerLines[] = {QString(26, u'_'), QString(11, u'_')};
// The share of the page's width of each cell of a noun: number, noun, answer.
constexpr qreal aCellShares[][3] = {{9, 41, 50}, {6, 22, 22}};

QFont PaperFont(qreal rPoints, bool bBold = false) {
    QFont font(sProgramFace);
    font.setPointSizeF(rPoints);
    font.setBold(bBold);
    return font;
}

QTextCharFormat TextFormat(qreal rPoints, bool bBold = false) {
    QTextCharFormat format;
    format.setFont(PaperFont(rPoints, bBold));
    return format;
}

void AddParagraph(QTextCursor& cursor, const QString& sText, const QTextCharFormat& format,
                  qreal rSpaceBelow) {
    QTextBlockFormat block;
    block.setBottomMargin(rSpaceBelow);
    if (cursor.position() == 0 && cursor.block().text().isEmpty())
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    cursor.insertText(sText, format);
}

// A table as wide as the page of iColumns nouns side by side, three cells
// each (number, noun, answer).
QTextTable* AddTable(QTextCursor& cursor, int iRows, int iColumns, qreal rPadding,
                     int iHeaderRows) {
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(rPadding);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> aWidths;
    for (int i = 0; i < iColumns; ++i)
        for (const qreal rShare : aCellShares[iColumns - 1])
            aWidths << QTextLength(QTextLength::PercentageLength, rShare);
    format.setColumnWidthConstraints(aWidths);
    format.setHeaderRowCount(iHeaderRows);
    // No margin below: the layout takes a table that runs into the next page
    // for one that goes on there, and heads that page with its header row.
    return cursor.insertTable(iRows, 3 * iColumns, format);
}

void SetCell(QTextTable* pTable, int iRow, int iColumn, const QString& sText,
             const QTextCharFormat& format, Qt::Alignment align = Qt::AlignLeft) {
    QTextCursor cell = pTable->cellAt(iRow, iColumn).firstCursorPosition();
    QTextBlockFormat block = cell.blockFormat();
    block.setAlignment(align);
    cell.setBlockFormat(block);
    cell.insertText(sText, format);
}

QString Number(int iNoun) {
    return QStringLiteral("%1.").arg(iNoun + 1);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

int Rows(std::size_t iNouns, int iColumns) {
    return (int(iNouns) + iColumns - 1) / iColumns;
}

} // namespace

TWorksheet::TWorksheet(const QString& sTitleIn, const TPaperNouns& nouns,
                       const TWorksheetOptions& options, const TWordLookup* pDictionary)
    : sTitle(sTitleIn.trimmed().isEmpty() ? sNoTitle : sTitleIn.trimmed()), bSheet(options.Sheet),
      bKey(options.Key), iColumns(std::clamp(options.Columns, 1, 2)) {
    for (QTextDocument* pDoc : {&sheet, &key}) {
        pDoc->setDefaultFont(PaperFont(rBodyPoints));
        // The paper's margins are the page's; the document adds none.
        pDoc->setDocumentMargin(0);
        pDoc->setMetaInformation(QTextDocument::DocumentTitle, sTitle);
    }
    if (options.Articles)
        for (const TNoun& noun : nouns.Nouns)
            aArticles.push_back(ArticlesOf(noun, pDictionary));
    if (bSheet)
        AddSheet(nouns.Nouns);
    if (bKey)
        AddKey(nouns);
}

void TWorksheet::AddSheet(const TNouns& aNouns) {
    QTextCursor cursor(&sheet);
    AddParagraph(cursor, sTitle, TextFormat(rTitlePoints, true), rBodyPoints);
    AddParagraph(cursor,
                 QStringLiteral("Nom\u00A0: __________________________   Classe\u00A0: ________   "
                                "Date\u00A0: ____________"),
                 TextFormat(rBodyPoints), rBodyPoints);
    const bool bBlanks = std::any_of(aArticles.begin(), aArticles.end(),
                                     [](const TPaperArticles& articles) { return articles.Blank; });
    AddParagraph(cursor,
                 aArticles.empty() ? QStringLiteral("Écrivez chaque nom au pluriel.")
                 : bBlanks ? QStringLiteral("Écrivez l'article qui manque, puis chaque nom au "
                                            "pluriel avec son article.")
                           : QStringLiteral("Écrivez chaque nom au pluriel avec son article."),
                 TextFormat(rBodyPoints, true), rBodyPoints / 2);
    if (aNouns.empty())
        return;
    QTextTable* pTable = AddTable(cursor, Rows(aNouns.size(), iColumns), iColumns, rCellPadding, 0);
    // The room to write sits above the noun, which stands on the line where
    // its plural goes. The line is text, which the layout never cuts at the
    // foot of a page, where a cell's border can fall off it.
    QTextTableCellFormat room;
    room.setTopPadding(aSheetRowRoom[iColumns - 1]);
    room.setBottomPadding(1);
    const QTextCharFormat format = TextFormat(rBodyPoints);
    for (int i = 0; i < int(aNouns.size()); ++i) {
        // Read across: the next noun stands beside, then below.
        const int iRow = i / iColumns, iFirst = 3 * (i % iColumns);
        SetCell(pTable, iRow, iFirst, Number(i), format, Qt::AlignRight);
        SetCell(pTable, iRow, iFirst + 1, SheetNoun(aNouns[std::size_t(i)], std::size_t(i)),
                format);
        SetCell(pTable, iRow, iFirst + 2,
                aArticles.empty() ? aAnswerLines[iColumns - 1]
                                  : WithArticle(aArticles[std::size_t(i)].Plural,
                                                aShortAnswerLines[iColumns - 1]),
                format);
    }
    for (int iRow = 0; iRow < pTable->rows(); ++iRow)
        for (int iColumn = 0; iColumn < pTable->columns(); ++iColumn)
            pTable->cellAt(iRow, iColumn).setFormat(room);
    cursor.movePosition(QTextCursor::End);
}

void TWorksheet::AddKey(const TPaperNouns& nouns) {
    const TNouns& aNouns = nouns.Nouns;
    // Each noun read once: its plurals and the rule that gives them.
    std::vector<TPluralReading> aReadings;
    aReadings.reserve(aNouns.size());
    for (std::size_t i = 0; i < aNouns.size(); ++i)
        aReadings.push_back(
            ReadPlural(TNounAnalysis(aNouns[i], nouns.Given.Find(std::int32_t(i)))));
    const auto reading = [&aReadings](std::size_t i) -> const TPluralReading& {
        return aReadings[i];
    };
    QTextCursor cursor(&key);
    AddParagraph(cursor, QStringLiteral("Corrigé — ") + sTitle, TextFormat(rTitlePoints, true),
                 rBodyPoints / 2);
    AddParagraph(cursor,
                 QStringLiteral("Les pluriels que l'exercice accepte, rangés par règle\u00A0; le "
                                "numéro est celui du nom sur la fiche."),
                 TextFormat(rBodyPoints), rBodyPoints / 2);
    // The rules' headings in the order in which the nouns first meet them.
    std::vector<std::string> aRules;
    std::map<std::string, std::vector<int>> aByRule;
    for (int i = 0; i < int(aNouns.size()); ++i) {
        const std::string& sRule = reading(std::size_t(i)).Heading;
        auto& aNounsOfRule = aByRule[sRule];
        if (aNounsOfRule.empty())
            aRules.push_back(sRule);
        aNounsOfRule.push_back(i);
    }
    const QTextCharFormat format = TextFormat(rBodyPoints);
    const QTextCharFormat heading = TextFormat(rBodyPoints, true);
    for (const std::string& sRule : aRules) {
        const std::vector<int>& aOfRule = aByRule[sRule];
        // The rule heads its table, and heads it again on every page it runs to.
        QTextTable* pTable =
            AddTable(cursor, Rows(aOfRule.size(), iColumns) + 1, iColumns, rKeyRowPadding, 1);
        pTable->mergeCells(0, 0, 1, pTable->columns());
        SetCell(pTable, 0, 0, Text(sRule), heading);
        // The room between two rules is above the heading, in its table.
        QTextTableCellFormat room;
        room.setTopPadding(rBodyPoints);
        pTable->cellAt(0, 0).setFormat(room);
        for (int k = 0; k < int(aOfRule.size()); ++k) {
            const int i = aOfRule[std::size_t(k)];
            const int iRow = 1 + k / iColumns, iFirst = 3 * (k % iColumns);
            const TPluralReading& plurals = reading(std::size_t(i));
            SetCell(pTable, iRow, iFirst, Number(i), format, Qt::AlignRight);
            SetCell(pTable, iRow, iFirst + 1, KeyNoun(aNouns[std::size_t(i)], std::size_t(i)),
                    format);
            SetCell(pTable, iRow, iFirst + 2, KeyPlurals(plurals, std::size_t(i)), format);
        }
        cursor.movePosition(QTextCursor::End);
    }
}

QString TWorksheet::SheetNoun(const TNoun& noun, std::size_t i) const {
    return aArticles.empty() ? Text(noun.Singular)
                             : WithArticle(aArticles[i].Singular, Text(noun.Singular));
}

// The key gives no article that the dictionary does not know: the pupil's
// answer is the teacher's to judge.
QString TWorksheet::KeyNoun(const TNoun& noun, std::size_t i) const {
    return aArticles.empty() || aArticles[i].Blank ? Text(noun.Singular) : SheetNoun(noun, i);
}

QString TWorksheet::KeyPlurals(const TPluralReading& reading, std::size_t i) const {
    if (aArticles.empty())
        return Text(PluralsText(reading.Plural, reading.Plural2));
    const QString& sArticle = aArticles[i].Plural;
    QString sText = WithArticle(sArticle, Text(reading.Plural));
    if (reading.Plural2 != reading.Plural)
        sText += QStringLiteral(" ou ") + WithArticle(sArticle, Text(reading.Plural2));
    return sText;
}
