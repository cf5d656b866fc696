// The list on paper: a worksheet for the pupils (the nouns numbered, a line
// for each plural) and the answer key for the teacher (every plural the
// exercise accepts, grouped by the rule that gives it). Both are one text
// document, printed or written as PDF on A4 in the program's typeface, in one
// column or two, each part's pages numbered.
#pragma once

#include "checkplurals.h"
#include "paperarticles.h"
#include "papernouns.h"

#include <QString>
#include <QTextDocument>

#include <vector>

class QPagedPaintDevice;

// What goes on paper, as the teacher chooses it before printing.
struct TWorksheetOptions {
    bool Sheet = true; // the pupils' worksheet
    bool Key = true;   // the teacher's answer key
    // Two columns side by side, read across: forty nouns on one page.
    int Columns = 2;
    // Each noun with its article, and its plural with "des": un cheval → des
    // chevaux.
    bool Articles = false;
};

class TWorksheet {
public:
    // The nouns in the order the worksheet numbers them. pDictionary gives
    // the articles their gender; without one, the pupil writes each.
    TWorksheet(const QString& sTitle, const TPaperNouns& nouns, const TWorksheetOptions& options,
               const TWordLookup* pDictionary = nullptr);

    // Lays the parts out on the pages of device (whose page size and margins
    // are set) and paints pages iFrom to iTo (from 1; 0 for the first or the
    // last). Returns the number of pages painted, 0 when the device cannot be
    // painted on.
    int Paint(QPagedPaintDevice& device, int iFrom = 0, int iTo = 0);

    // The number of pages of the worksheet and of the key, laid out on
    // device as Paint lays them out; 0 for a part left out.
    void CountPages(QPagedPaintDevice& device, int& iSheetPages, int& iKeyPages);

    // The title at the top of both parts.
    const QString& Title() const { return sTitle; }
    // Each part is a document of its own, so that the key begins a page
    // wherever the worksheet ends.
    const QTextDocument& Sheet() const { return sheet; }
    const QTextDocument& Key() const { return key; }

private:
    void AddSheet(const TNouns& aNouns);
    // Noun i as the worksheet shows it, and its plurals as the key does.
    QString SheetNoun(const TNoun& noun, std::size_t i) const;
    QString KeyNoun(const TNoun& noun, std::size_t i) const;
    QString KeyPlurals(const TPluralReading& reading, std::size_t i) const;
    void AddKey(const TPaperNouns& nouns);
    // The parts to paint, each laid out on the pages of device.
    std::vector<QTextDocument*> LaidOut(QPagedPaintDevice& device);

    QString sTitle;
    QTextDocument sheet, key;
    bool bSheet = true, bKey = true;
    int iColumns = 2;
    std::vector<TPaperArticles> aArticles; // by noun; empty without the articles
};

// A4 upright, with the worksheet's margins.
void PrepareA4(QPagedPaintDevice& device);

// Writes the worksheet to the PDF file sPath, on A4, and returns the number
// of its pages; 0 with the reason in French when it cannot.
int ExportWorksheetPdf(TWorksheet& sheet, const QString& sPath, QString& sError);
