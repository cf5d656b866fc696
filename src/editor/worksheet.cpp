#include "worksheet.h"

#include "accents.h"
#include "checkplurals.h"
#include "listlines.h"
#include "plural.h"
#include "toolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <unordered_set>

namespace {

constexpr qreal rBodyPoints = 12;
constexpr qreal rTitlePoints = 18;
constexpr qreal rFooterPoints = 9;
// The margins of the paper, in millimetres; the foot holds the page number.
const QMarginsF aMarginsMm(20, 18, 20, 12);
// Lengths in the document's formats are pixels of a 96 dpi screen, which the
// layout scales to the paper.
constexpr qreal rCellPadding = 4;
constexpr qreal rSheetRowRoom = 16; // above the line, for the pupil's writing
const QString sNoTitle = QStringLiteral("Le pluriel des noms");
// The rule of the key under which the nouns whose lines give their plurals stand.
constexpr std::string_view sGivenRule = "pluriels donnés par l'enseignant";
// Narrower than the answer's column in the body's size.
const QString sAnswerLine(30, u'_');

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
                  qreal rSpaceBelow, bool bNewPage = false) {
    QTextBlockFormat block;
    block.setBottomMargin(rSpaceBelow);
    if (bNewPage)
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (cursor.position() == 0 && cursor.block().text().isEmpty())
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    cursor.insertText(sText, format);
}

// A table of three columns (number, noun, answer), as wide as the page.
QTextTable* AddTable(QTextCursor& cursor, int iRows, qreal rPadding, int iHeaderRows) {
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(rPadding);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 9),
                                      QTextLength(QTextLength::PercentageLength, 41),
                                      QTextLength(QTextLength::PercentageLength, 50)});
    format.setHeaderRowCount(iHeaderRows);
    // No margin below: the layout takes a table that runs into the next page
    // for one that goes on there, and heads that page with its header row.
    return cursor.insertTable(iRows, 3, format);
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

} // namespace

QString AccentLettersLine() {
    QStringList aLetters;
    for (const std::string_view sLetter : aAccentLetters)
        aLetters << QString::fromUtf8(sLetter.data(), qsizetype(sLetter.size()));
    return aLetters.join(u' ');
}

TPaperNouns PrintableNouns(const TListDocument& doc) {
    TPaperNouns nouns;
    // A noun the list holds twice would have the pupils write it twice; its
    // note makes another noun ("travail (ferrage)" beside "travail").
    std::unordered_set<std::string> aSeen;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow) {
        TNoun noun;
        TGivenPlural given;
        if (doc.Kind(iRow) != TLineKind::Noun || !ParseNounLine(doc.Text(iRow), noun, given) ||
            !NounHasPlural(noun, &given) || !aSeen.insert(noun.Singular).second)
            continue;
        if (noun.Kind == cGivenKind)
            nouns.Given.Add(std::int32_t(nouns.Nouns.size()), std::move(given));
        nouns.Nouns.push_back(std::move(noun));
    }
    return nouns;
}

TPaperNouns ShuffledNouns(const TPaperNouns& nouns, QRandomGenerator& random) {
    std::vector<std::int32_t> aOrder(nouns.Nouns.size());
    for (std::size_t i = 0; i < aOrder.size(); ++i)
        aOrder[i] = std::int32_t(i);
    std::shuffle(aOrder.begin(), aOrder.end(), random);
    TPaperNouns shuffled;
    for (const std::int32_t iFrom : aOrder) {
        if (const TGivenPlural* pGiven = nouns.Given.Find(iFrom))
            shuffled.Given.Add(std::int32_t(shuffled.Nouns.size()), *pGiven);
        shuffled.Nouns.push_back(nouns.Nouns[std::size_t(iFrom)]);
    }
    return shuffled;
}

TWorksheet::TWorksheet(const QString& sTitleIn, const TPaperNouns& nouns, TWorksheetParts parts) {
    const QString sTitle = sTitleIn.trimmed().isEmpty() ? sNoTitle : sTitleIn.trimmed();
    doc.setDefaultFont(PaperFont(rBodyPoints));
    // The paper's margins are the page's; the document adds none.
    doc.setDocumentMargin(0);
    doc.setMetaInformation(QTextDocument::DocumentTitle, sTitle);
    bSheet = parts.Sheet;
    if (parts.Sheet)
        AddSheet(sTitle, nouns.Nouns);
    if (parts.Key)
        AddKey(sTitle, nouns);
}

void TWorksheet::AddSheet(const QString& sTitle, const TNouns& aNouns) {
    QTextCursor cursor(&doc);
    AddParagraph(cursor, sTitle, TextFormat(rTitlePoints, true), rBodyPoints);
    AddParagraph(cursor,
                 QStringLiteral("Nom : __________________________   Classe : ________   "
                                "Date : ____________"),
                 TextFormat(rBodyPoints), rBodyPoints);
    AddParagraph(cursor, QStringLiteral("Écris chaque nom au pluriel."),
                 TextFormat(rBodyPoints, true), rBodyPoints / 2);
    if (aNouns.empty())
        return;
    QTextTable* pTable = AddTable(cursor, int(aNouns.size()), rCellPadding, 0);
    // The room to write sits above the noun, which stands on the line where
    // its plural goes. The line is text, which the layout never cuts at the
    // foot of a page, where a cell's border can fall off it.
    QTextTableCellFormat room;
    room.setTopPadding(rSheetRowRoom);
    room.setBottomPadding(1);
    const QTextCharFormat format = TextFormat(rBodyPoints);
    for (int i = 0; i < int(aNouns.size()); ++i) {
        SetCell(pTable, i, 0, Number(i), format, Qt::AlignRight);
        SetCell(pTable, i, 1, Text(aNouns[std::size_t(i)].Singular), format);
        SetCell(pTable, i, 2, sAnswerLine, format);
        for (int iColumn = 0; iColumn < 3; ++iColumn)
            pTable->cellAt(i, iColumn).setFormat(room);
    }
    cursor.movePosition(QTextCursor::End);
}

void TWorksheet::AddKey(const QString& sTitle, const TPaperNouns& nouns) {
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
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    AddParagraph(cursor, QStringLiteral("Corrigé — ") + sTitle, TextFormat(rTitlePoints, true),
                 rBodyPoints / 2, bSheet);
    iKeyStart = cursor.block().position();
    AddParagraph(cursor,
                 QStringLiteral("Les pluriels que l'exercice accepte, rangés par règle ; le "
                                "numéro est celui du nom sur la fiche."),
                 TextFormat(rBodyPoints), rBodyPoints);
    // The rules in the order in which the nouns first meet them.
    std::vector<std::string> aRules;
    std::map<std::string, std::vector<int>> aByRule;
    for (int i = 0; i < int(aNouns.size()); ++i) {
        // The plurals a teacher gives are one group, whether one or two.
        const std::string sRule = aNouns[std::size_t(i)].Kind == cGivenKind
                                      ? std::string(sGivenRule)
                                      : reading(std::size_t(i)).Rule;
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
        QTextTable* pTable = AddTable(cursor, int(aOfRule.size()) + 1, rCellPadding, 1);
        pTable->mergeCells(0, 0, 1, 3);
        QString sHeading = Text(sRule);
        if (!sHeading.isEmpty())
            sHeading[0] = sHeading.at(0).toUpper();
        SetCell(pTable, 0, 0, sHeading, heading);
        // The room between two rules is above the heading, in its table.
        QTextTableCellFormat room;
        room.setTopPadding(rBodyPoints);
        pTable->cellAt(0, 0).setFormat(room);
        for (int iRow = 1; iRow <= int(aOfRule.size()); ++iRow) {
            const int i = aOfRule[std::size_t(iRow - 1)];
            const TPluralReading& plurals = reading(std::size_t(i));
            SetCell(pTable, iRow, 0, Number(i), format, Qt::AlignRight);
            SetCell(pTable, iRow, 1, Text(aNouns[std::size_t(i)].Singular), format);
            SetCell(pTable, iRow, 2, Text(PluralsText(plurals.Plural, plurals.Plural2)), format);
        }
        cursor.movePosition(QTextCursor::End);
    }
}

int TWorksheet::Paint(QPagedPaintDevice& device, int iFrom, int iTo) {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    QAbstractTextDocumentLayout* pLayout = doc.documentLayout();
    pLayout->setPaintDevice(&device);
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QFont footerFont = PaperFont(rFooterPoints);
    const qreal rFooter = QFontMetricsF(footerFont, &device).height() * 2;
    const QSizeF body(paper.width(), paper.height() - rFooter);
    doc.setPageSize(body);
    const int iPages = doc.pageCount();
    // The key begins at the top of a page of its own.
    int iKeyPage = iPages;
    if (iKeyStart >= 0)
        iKeyPage =
            int((pLayout->blockBoundingRect(doc.findBlock(iKeyStart)).top() + 1) / body.height());
    const int iFirst = std::max(iFrom, 1);
    const int iLast = iTo > 0 ? std::min(iTo, iPages) : iPages;
    QAbstractTextDocumentLayout::PaintContext context;
    // Black on white paper, whatever the colours of the desktop.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setFont(footerFont);
    for (int iPage = iFirst; iPage <= iLast; ++iPage) {
        if (iPage > iFirst && !device.newPage())
            return iPage - iFirst;
        const QRectF page(0, (iPage - 1) * body.height(), body.width(), body.height());
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), body));
        painter.translate(0, -page.top());
        context.clip = page;
        pLayout->draw(&painter, context);
        painter.restore();

        const bool bKeyPage = iPage - 1 >= iKeyPage;
        const int iPartFirst = bKeyPage ? iKeyPage : 0;
        const int iPartPages = bKeyPage ? iPages - iKeyPage : iKeyPage;
        const QRectF foot(0, body.height(), body.width(), rFooter);
        painter.setPen(Qt::black);
        if (!bKeyPage)
            painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom,
                             QStringLiteral("Lettres accentuées : ") + AccentLettersLine());
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1 — page %2 sur %3")
                             .arg(bKeyPage ? QStringLiteral("Corrigé") : QStringLiteral("Fiche"))
                             .arg(iPage - iPartFirst)
                             .arg(iPartPages));
    }
    // A range beyond the last page prints nothing.
    return std::max(iLast - iFirst + 1, 0);
}

void PrepareA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, aMarginsMm,
                                     QPageLayout::Millimeter));
}

int ExportWorksheetPdf(TWorksheet& sheet, const QString& sPath, QString& sError) {
    // Written beside the old file and renamed over it: a failure leaves it whole.
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly)) {
        sError = file.errorString();
        return 0;
    }
    int iPages = 0;
    {
        QPdfWriter writer(&file);
        PrepareA4(writer);
        writer.setTitle(sheet.Document().metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Listes Plurinoms"));
        iPages = sheet.Paint(writer);
    }
    if (iPages == 0) {
        sError = QStringLiteral("les pages n'ont pas pu être dessinées");
        file.cancelWriting();
        return 0;
    }
    if (!file.flush() || !file.commit()) {
        sError = file.errorString();
        return 0;
    }
    return iPages;
}
