// The worksheet and its key read back from their PDF as text, with
// poppler's tools (the bytes hold the clock time): the pages, the numbered
// rows of each part with the heading above them, and the footers.
#pragma once

#include "lessontest.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

struct TPdfText {
    int iPages = 0;
    QStringList aPages; // pdftotext -layout, one string a page
    QString sInfo;      // pdfinfo
    QString sFonts;     // pdffonts
};

inline TPdfText ReadPdf(const QString& sPdf) {
    TPdfText pdf;
    const TRun text = RunProgram(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                  QStringLiteral("UTF-8"), sPdf, QStringLiteral("-")});
    const TRun info = RunProgram(QStringLiteral("pdfinfo"), {sPdf});
    const TRun fonts = RunProgram(QStringLiteral("pdffonts"), {sPdf});
    if (text.iStatus != 0 || info.iStatus != 0 || fonts.iStatus != 0)
        return pdf;
    pdf.aPages = QString::fromUtf8(text.aOut).split(u'\f');
    if (!pdf.aPages.isEmpty() && pdf.aPages.last().trimmed().isEmpty())
        pdf.aPages.removeLast();
    pdf.sInfo = QString::fromUtf8(info.aOut);
    pdf.sFonts = QString::fromUtf8(fonts.aOut);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(pdf.sInfo);
    pdf.iPages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    return pdf;
}

// One numbered row of the worksheet or the key, as read back.
struct TRow {
    int iNumber = 0;
    QString sNoun;
    QString sRest; // the line to write on, or the plurals
    QString sRule; // in the key, the heading above the row
    int iPage = 0;
};

// A line holds one numbered noun in each column: its number, the noun, then
// the line to write on or, two spaces or more apart, the plurals.
inline const QRegularExpression
    sheetEntry(QStringLiteral("(?:^|\\s)(\\d+)\\.\\s+(.+?)\\s+(_{10,})"));
inline const QRegularExpression keyEntry(
    QStringLiteral("(?:^|\\s)(\\d+)\\.\\s+(.+?)\\s{2,}(\\S.*?)(?=\\s{2,}\\d+\\.\\s|\\s*$)"));

// The text read back with its no-break spaces (before a colon, in French)
// as spaces: the PDF may give either.
inline QString Spaced(QString sText) {
    return sText.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
}

// The numbered nouns of the pages whose footer names sPart, read across each
// line, and the headings above them.
inline std::vector<TRow> Rows(const TPdfText& pdf, const QString& sPart,
                              const QStringList& aHeadings = {}) {
    std::vector<TRow> aRows;
    QString sRule;
    for (int iPage = 0; iPage < pdf.aPages.size(); ++iPage) {
        if (!pdf.aPages[iPage].contains(sPart + QStringLiteral(" — page ")))
            continue;
        for (const QString& sLine : pdf.aPages[iPage].split(u'\n')) {
            if (aHeadings.contains(Spaced(sLine).trimmed()))
                sRule = Spaced(sLine).trimmed();
            auto entries = (aHeadings.isEmpty() ? sheetEntry : keyEntry).globalMatch(sLine);
            while (entries.hasNext()) {
                const QRegularExpressionMatch row = entries.next();
                aRows.push_back(
                    {row.captured(1).toInt(), row.captured(2), row.captured(3), sRule, iPage + 1});
            }
        }
    }
    return aRows;
}

// The footers of the pages, in order: "Fiche — page 1 sur 2", ...
inline QStringList Footers(const TPdfText& pdf) {
    static const QRegularExpression footer(
        QStringLiteral("(Fiche|Corrigé) — page (\\d+) sur (\\d+)"));
    QStringList aFooters;
    for (const QString& sPage : pdf.aPages)
        aFooters << footer.match(sPage).captured(0);
    return aFooters;
}

inline QStringList PartFooters(const QString& sPart, int iPages) {
    QStringList aFooters;
    for (int i = 1; i <= iPages; ++i)
        aFooters << QStringLiteral("%1 — page %2 sur %3").arg(sPart).arg(i).arg(iPages);
    return aFooters;
}
