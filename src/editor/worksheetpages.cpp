// The worksheet's document on the pages of a printer or a PDF: the page
// size, the page numbers of each part at the foot, the key from a page of
// its own.
#include "worksheet.h"

#include "toolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr qreal rFooterPoints = 9;
// The margins of the paper, in millimetres; the foot holds the page number.
const QMarginsF aMarginsMm(18, 15, 18, 10);

QFont FooterFont() {
    QFont font(sProgramFace);
    font.setPointSizeF(rFooterPoints);
    return font;
}

} // namespace

std::vector<QTextDocument*> TWorksheet::LaidOut(QPagedPaintDevice& device) {
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const qreal rFooter = QFontMetricsF(FooterFont(), &device).height() * 2;
    std::vector<QTextDocument*> aParts;
    for (const auto& [pDoc, bWanted] : {std::pair{&sheet, bSheet}, std::pair{&key, bKey}}) {
        if (!bWanted)
            continue;
        pDoc->documentLayout()->setPaintDevice(&device);
        pDoc->setPageSize(QSizeF(paper.width(), paper.height() - rFooter));
        aParts.push_back(pDoc);
    }
    return aParts;
}

void TWorksheet::CountPages(QPagedPaintDevice& device, int& iSheetPages, int& iKeyPages) {
    LaidOut(device);
    iSheetPages = bSheet ? sheet.pageCount() : 0;
    iKeyPages = bKey ? key.pageCount() : 0;
}

int TWorksheet::Paint(QPagedPaintDevice& device, int iFrom, int iTo) {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const std::vector<QTextDocument*> aParts = LaidOut(device);
    int iPages = 0;
    for (const QTextDocument* pPart : aParts)
        iPages += pPart->pageCount();
    const int iFirst = std::max(iFrom, 1);
    const int iLast = iTo > 0 ? std::min(iTo, iPages) : iPages;
    QAbstractTextDocumentLayout::PaintContext context;
    // Black on white paper, whatever the colours of the desktop.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setFont(FooterFont());
    int iPage = 0; // the pages of the parts before, then this one
    for (QTextDocument* pPart : aParts) {
        const QSizeF body = pPart->pageSize();
        const int iPartPages = pPart->pageCount();
        for (int iOfPart = 1; iOfPart <= iPartPages; ++iOfPart) {
            ++iPage;
            if (iPage < iFirst || iPage > iLast)
                continue;
            if (iPage > iFirst && !device.newPage())
                return iPage - iFirst;
            const QRectF page(0, (iOfPart - 1) * body.height(), body.width(), body.height());
            painter.save();
            painter.setClipRect(QRectF(QPointF(0, 0), body));
            painter.translate(0, -page.top());
            context.clip = page;
            pPart->documentLayout()->draw(&painter, context);
            painter.restore();

            const QRectF foot(0, body.height(), body.width(), paper.height() - body.height());
            painter.setPen(Qt::black);
            painter.drawText(
                foot, Qt::AlignRight | Qt::AlignBottom,
                QStringLiteral("%1 — page %2 sur %3")
                    .arg(pPart == &sheet ? QStringLiteral("Fiche") : QStringLiteral("Corrigé"))
                    .arg(iOfPart)
                    .arg(iPartPages));
        }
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
        writer.setTitle(sheet.Title());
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
