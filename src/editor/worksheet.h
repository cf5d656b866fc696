// The list on paper: a worksheet for the pupils (the nouns numbered, a line
// for each plural, the accented letters reminded at the foot) and the answer
// key for the teacher (every plural the exercise accepts, grouped by the rule
// that gives it). Both are one text document, printed or written as PDF on
// A4 in the program's typeface, each part's pages numbered.
#pragma once

#include "givenplurals.h"
#include "listdocument.h"
#include "nounlist.h"

#include <QRandomGenerator>
#include <QString>
#include <QTextDocument>

#include <vector>

class QPagedPaintDevice;

// The nouns to put on paper, with the plurals that their "=" lines give.
struct TPaperNouns {
    TNouns Nouns;
    TGivenPlurals Given; // by the index of the noun in Nouns
};

// The nouns of the list that the exercise can ask, in the list's order, each
// once: a noun repeated (the same Singular, its note included) stands where
// it first does.
TPaperNouns PrintableNouns(const TListDocument& doc);

// The nouns in an order drawn at random, each with its given plurals.
TPaperNouns ShuffledNouns(const TPaperNouns& nouns, QRandomGenerator& random);

struct TWorksheetParts {
    bool Sheet = true; // the pupils' worksheet
    bool Key = true;   // the teacher's answer key
};

// The letters that the drill offers as buttons, as the foot of the
// worksheet reminds them: "â é è ê ë î ï û ç".
QString AccentLettersLine();

class TWorksheet {
public:
    // The nouns in the order the worksheet numbers them.
    TWorksheet(const QString& sTitle, const TPaperNouns& nouns, TWorksheetParts parts);

    // Lays the document out on the pages of device (whose page size and
    // margins are set) and paints pages iFrom to iTo (from 1; 0 for the
    // first or the last). Returns the number of pages painted, 0 when the
    // device cannot be painted on.
    int Paint(QPagedPaintDevice& device, int iFrom = 0, int iTo = 0);

    const QTextDocument& Document() const { return doc; }

private:
    void AddSheet(const QString& sTitle, const TNouns& aNouns);
    void AddKey(const QString& sTitle, const TPaperNouns& nouns);

    QTextDocument doc;
    int iKeyStart = -1; // the document position where the key begins; -1 without one
    bool bSheet = false;
};

// A4 upright, with the worksheet's margins.
void PrepareA4(QPagedPaintDevice& device);

// Writes the worksheet to the PDF file sPath, on A4, and returns the number
// of its pages; 0 with the reason in French when it cannot.
int ExportWorksheetPdf(TWorksheet& sheet, const QString& sPath, QString& sError);
