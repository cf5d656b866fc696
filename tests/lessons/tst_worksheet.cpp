// The list on paper, read back from the PDF as text (the bytes hold the
// clock time): the worksheet numbers every noun once, in the list's order or
// in the order drawn, in one column or two, over pages numbered as a part;
// the answer key gives every noun every plural the exercise accepts, under
// the French name of its rule; A4, the program's typeface, black on white
// whatever the desktop.
#include "checkplurals.h"
#include "lessontest.h"
#include "listfile.h"
#include "nounlines.h"
#include "pdftext.h"
#include "worksheet.h"

#include <QApplication>
#include <QPalette>
#include <QPrinter>
#include <QRegularExpression>

#include <map>

namespace {

// The headings of the key, in a grammar book's words.
QString Heading(const TNoun& noun) {
    return Spaced(QString::fromStdString(ReadPlural(noun).Heading));
}

QStringList RuleHeadings(const TNouns& aNouns) {
    QStringList aHeadings;
    for (const TNoun& noun : aNouns)
        if (!aHeadings.contains(Heading(noun)))
            aHeadings << Heading(noun);
    return aHeadings;
}

TNouns ShippedNouns() {
    std::string sBytes;
    QString sError;
    if (!ReadListFile(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"), sBytes, sError))
        return TNouns();
    TListDocument doc;
    doc.Load(std::move(sBytes));
    return PrintableNouns(doc).Nouns;
}

// Nouns on paper without a plural given on their lines.
TPaperNouns Paper(const TNouns& aNouns) {
    return TPaperNouns{aNouns, {}};
}

TNouns FixtureNouns() {
    TNouns aNouns;
    for (const TFixtureNoun& noun : MixedNouns())
        aNouns.push_back(TNoun{noun.sSingular, noun.cKind});
    return aNouns;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedList();
    void order_data();
    void order();
    void parts_data();
    void parts();
    void printedPages();
    void textAsItIs();
    void blackOnWhite();
    void unwritable();

private:
    QTemporaryDir dir;
};

void TestWorksheet::initTestCase() {
    QVERIFY(dir.isValid());
    for (const char* sTool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(sTool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (poppler-utils; scripts/setup.sh "
                                           "installs it)")
                                .arg(QString::fromLatin1(sTool))));
}

// Every noun of the shipped list once on the worksheet, numbered in the
// list's order, each on one page only (a row cut at the foot of a page would
// show on two, or on none); every one in the key with all its plurals, under
// its rule.
void TestWorksheet::shippedList() {
    const TNouns aNouns = ShippedNouns();
    QVERIFY(aNouns.size() > 600);
    // One column, where the longest nouns fit on their line.
    TWorksheet sheet(QStringLiteral("Toute la liste"), Paper(aNouns), {true, true, 1});
    const QString sPdf = dir.filePath(QStringLiteral("shipped.pdf"));
    QString sError;
    const int iPages = ExportWorksheetPdf(sheet, sPdf, sError);
    QVERIFY2(iPages > 0, qPrintable(sError));
    const TPdfText pdf = ReadPdf(sPdf);
    QCOMPARE(pdf.iPages, iPages);
    QCOMPARE(pdf.aPages.size(), iPages);
    QVERIFY2(pdf.sInfo.contains(QStringLiteral("(A4)")), qPrintable(pdf.sInfo));
    QVERIFY2(pdf.sFonts.contains(QStringLiteral("LiberationSans")), qPrintable(pdf.sFonts));

    const std::vector<TRow> aSheet = Rows(pdf, QStringLiteral("Fiche"));
    QCOMPARE(aSheet.size(), aNouns.size());
    for (std::size_t i = 0; i < aNouns.size(); ++i) {
        QCOMPARE(aSheet[i].iNumber, int(i) + 1);
        QCOMPARE(aSheet[i].sNoun, QString::fromStdString(aNouns[i].Singular));
    }
    const int iSheetPages = aSheet.back().iPage;
    QVERIFY(iSheetPages > 10);

    const QStringList aHeadings = RuleHeadings(aNouns);
    const std::vector<TRow> aKey = Rows(pdf, QStringLiteral("Corrigé"), aHeadings);
    QCOMPARE(aKey.size(), aNouns.size());
    std::map<int, const TRow*> aByNumber;
    for (const TRow& row : aKey)
        QVERIFY2(aByNumber.emplace(row.iNumber, &row).second,
                 qPrintable(QStringLiteral("%1 twice in the key").arg(row.sNoun)));
    for (std::size_t i = 0; i < aNouns.size(); ++i) {
        const TRow& row = *aByNumber.at(int(i) + 1);
        const TPluralReading reading = ReadPlural(aNouns[i]);
        QCOMPARE(row.sNoun, QString::fromStdString(aNouns[i].Singular));
        QCOMPARE(row.sRest, QString::fromStdString(PluralsText(reading.Plural, reading.Plural2)));
        QCOMPARE(row.sRule, Heading(aNouns[i]));
    }
    QCOMPARE(Footers(pdf), PartFooters(QStringLiteral("Fiche"), iSheetPages) +
                               PartFooters(QStringLiteral("Corrigé"), iPages - iSheetPages));
}

void TestWorksheet::order_data() {
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("columns");
    QTest::newRow("the list's order, two columns") << false << 2;
    QTest::newRow("drawn at random, two columns") << true << 2;
    QTest::newRow("the list's order, one column") << false << 1;
}

// Both parts follow the order of the nouns given: the key's numbers are the
// worksheet's.
void TestWorksheet::order() {
    QFETCH(bool, shuffled);
    QFETCH(int, columns);
    const TNouns aList = FixtureNouns();
    QRandomGenerator random(7);
    const TNouns aNouns = shuffled ? ShuffledNouns(Paper(aList), random).Nouns : aList;
    if (shuffled) {
        QVERIFY(std::is_permutation(aNouns.begin(), aNouns.end(), aList.begin(), aList.end(),
                                    [](const TNoun& a, const TNoun& b) {
                                        return a.Singular == b.Singular && a.Kind == b.Kind;
                                    }));
        QVERIFY(
            !std::equal(aNouns.begin(), aNouns.end(), aList.begin(),
                        [](const TNoun& a, const TNoun& b) { return a.Singular == b.Singular; }));
    }
    TWorksheet sheet(QStringLiteral("5e B"), Paper(aNouns), {true, true, columns});
    const QString sPdf = dir.filePath(QStringLiteral("order.pdf"));
    QString sError;
    QCOMPARE(ExportWorksheetPdf(sheet, sPdf, sError), 2);
    const TPdfText pdf = ReadPdf(sPdf);
    QCOMPARE(Footers(pdf), QStringList({"Fiche — page 1 sur 1", "Corrigé — page 1 sur 1"}));
    const std::vector<TRow> aSheet = Rows(pdf, QStringLiteral("Fiche"));
    const std::vector<TRow> aKey = Rows(pdf, QStringLiteral("Corrigé"), RuleHeadings(aNouns));
    QCOMPARE(aSheet.size(), aNouns.size());
    QCOMPARE(aKey.size(), aNouns.size());
    for (std::size_t i = 0; i < aNouns.size(); ++i)
        QCOMPARE(aSheet[i].sNoun, QString::fromStdString(aNouns[i].Singular));
    // The key groups by rule, the rules in the order the worksheet meets
    // them, each rule's nouns by their numbers.
    QStringList aSeen;
    int iLast = 0;
    for (const TRow& row : aKey) {
        const TNoun& noun = aNouns[std::size_t(row.iNumber - 1)];
        QCOMPARE(row.sNoun, QString::fromStdString(noun.Singular));
        QCOMPARE(row.sRule, Heading(noun));
        if (aSeen.isEmpty() || aSeen.last() != row.sRule) {
            QVERIFY2(!aSeen.contains(row.sRule), qPrintable(row.sRule + " comes back"));
            aSeen << row.sRule;
        } else {
            QVERIFY(row.iNumber > iLast);
        }
        iLast = row.iNumber;
    }
    QCOMPARE(aSeen, RuleHeadings(aNouns));
    // The fixture's nouns meet every one of these, in the list's order.
    QCOMPARE(RuleHeadings(aList),
             QStringList({"Noms qui prennent un s", "Noms en -al qui font leur pluriel en -aux",
                          "Deux pluriels admis", "Noms en -s, -x ou -z qui ne changent pas",
                          "Noms en -eau qui prennent un x", "Noms en -ou qui prennent un x",
                          "Pluriels irréguliers", "Noms propres qui ne changent pas"}));
}

void TestWorksheet::parts_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<bool>("key");
    QTest::newRow("the worksheet alone") << true << false;
    QTest::newRow("the key alone") << false << true;
}

void TestWorksheet::parts() {
    QFETCH(bool, sheet);
    QFETCH(bool, key);
    TWorksheet worksheet(QStringLiteral("5e B"), Paper(FixtureNouns()), {sheet, key});
    const QString sPdf = dir.filePath(QStringLiteral("part.pdf"));
    QString sError;
    QCOMPARE(ExportWorksheetPdf(worksheet, sPdf, sError), 1);
    const TPdfText pdf = ReadPdf(sPdf);
    QCOMPARE(Footers(pdf), QStringList{sheet ? "Fiche — page 1 sur 1" : "Corrigé — page 1 sur 1"});
    QCOMPARE(pdf.aPages[0].contains(QStringLiteral("Écrivez chaque nom au pluriel.")), sheet);
    QCOMPARE(pdf.aPages[0].contains(QStringLiteral("Corrigé — 5e B")), key);
    // The drill's buttons for the accented letters mean nothing on paper.
    QVERIFY(!pdf.aPages[0].contains(QStringLiteral("Lettres accentuées")));
}

// Printing takes the same document; a range prints those pages alone.
void TestWorksheet::printedPages() {
    TWorksheet sheet(QStringLiteral("Toute la liste"), Paper(ShippedNouns()), {});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString sPdf = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(sPdf);
    PrepareA4(printer);
    QCOMPARE(sheet.Paint(printer, 2, 3), 2);
    const TPdfText pdf = ReadPdf(sPdf);
    QCOMPARE(pdf.iPages, 2);
    QVERIFY2(pdf.sInfo.contains(QStringLiteral("(A4)")), qPrintable(pdf.sInfo));
    QVERIFY(Footers(pdf).at(0).startsWith(QStringLiteral("Fiche — page 2 sur ")));
    QVERIFY(Footers(pdf).at(1).startsWith(QStringLiteral("Fiche — page 3 sur ")));
    const std::vector<TRow> aRows = Rows(pdf, QStringLiteral("Fiche"));
    QVERIFY(!aRows.empty());
    QVERIFY(aRows.front().iNumber > 1);
    // A range that begins past the last page paints none.
    QPrinter beyond(QPrinter::HighResolution);
    beyond.setOutputFormat(QPrinter::PdfFormat);
    beyond.setOutputFileName(dir.filePath(QStringLiteral("beyond.pdf")));
    PrepareA4(beyond);
    QCOMPARE(sheet.Paint(beyond, 500, 600), 0);
}

// A noun or a title is text, never markup.
void TestWorksheet::textAsItIs() {
    const TNouns aNouns = {TNoun{"<b>gras</b>", '-'}, TNoun{"&amp;", '-'}};
    TWorksheet sheet(QStringLiteral("<i>5e B</i>"), Paper(aNouns), {});
    const QString sPdf = dir.filePath(QStringLiteral("text.pdf"));
    QString sError;
    QVERIFY2(ExportWorksheetPdf(sheet, sPdf, sError) > 0, qPrintable(sError));
    const TPdfText pdf = ReadPdf(sPdf);
    QVERIFY(pdf.aPages[0].contains(QStringLiteral("<i>5e B</i>")));
    const std::vector<TRow> aRows = Rows(pdf, QStringLiteral("Fiche"));
    QCOMPARE(aRows.size(), std::size_t(2));
    QCOMPARE(aRows[0].sNoun, QStringLiteral("<b>gras</b>"));
    QCOMPARE(aRows[1].sNoun, QStringLiteral("&amp;"));
    QVERIFY(pdf.aPages[1].contains(QStringLiteral("<b>gras</b>s")));
}

// On a dark desktop the text is still black on the paper: the first page has
// as much ink as on a light one.
void TestWorksheet::blackOnWhite() {
    const auto ink = [this](const QString& sName) {
        TWorksheet sheet(QStringLiteral("5e B"), Paper(FixtureNouns()), {});
        const QString sPdf = dir.filePath(sName + QStringLiteral(".pdf"));
        QString sError;
        if (ExportWorksheetPdf(sheet, sPdf, sError) == 0)
            return -1;
        const TRun render =
            RunProgram(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("30"),
                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                        QStringLiteral("1"), sPdf});
        // A grey map: "P5 width height 255", one white space, then a byte a pixel.
        static const QRegularExpression header(QStringLiteral("^P5\\s+(\\d+)\\s+(\\d+)\\s+255\\s"));
        const QRegularExpressionMatch match =
            header.match(QString::fromLatin1(render.aOut.left(40)));
        if (render.iStatus != 0 || !match.hasMatch())
            return -1;
        const qsizetype iPixels = match.captured(1).toLongLong() * match.captured(2).toLongLong();
        if (render.aOut.size() != match.capturedLength() + iPixels)
            return -1;
        int iDark = 0;
        for (qsizetype i = match.capturedLength(); i < render.aOut.size(); ++i)
            iDark += quint8(render.aOut.at(i)) < 128;
        return iDark;
    };
    const int iLight = ink(QStringLiteral("light"));
    QVERIFY(iLight > 0);
    const QPalette old = QApplication::palette();
    QPalette dark = old;
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Window, Qt::black);
    QApplication::setPalette(dark);
    const int iDark = ink(QStringLiteral("dark"));
    QApplication::setPalette(old);
    QCOMPARE(iDark, iLight);
}

void TestWorksheet::unwritable() {
    TWorksheet sheet(QStringLiteral("5e B"), Paper(FixtureNouns()), {});
    QString sError;
    const QString sPdf = dir.filePath(QStringLiteral("absent/sheet.pdf"));
    QCOMPARE(ExportWorksheetPdf(sheet, sPdf, sError), 0);
    QVERIFY(!sError.isEmpty());
    QVERIFY(!QFile::exists(sPdf));
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
