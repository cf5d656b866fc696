// How much the list takes on paper, measured by the layout on an A4 PDF
// writer: forty nouns on one page of worksheet and one of key, in one
// column as in two, with their articles or without, in type no smaller than
// 11 points.
#include "lessontest.h"
#include "listfile.h"
#include "worksheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBlock>

namespace {

// The first iCount nouns of the shipped list, as they go on paper.
TPaperNouns FirstShippedNouns(std::size_t iCount) {
    std::string sBytes;
    QString sError;
    if (!ReadListFile(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"), sBytes, sError))
        return TPaperNouns();
    TListDocument doc;
    doc.Load(std::move(sBytes));
    TPaperNouns nouns = PrintableNouns(doc);
    if (nouns.Nouns.size() > iCount)
        nouns.Nouns.resize(iCount);
    return nouns;
}

// The smallest size of type of the document's text, in points.
qreal SmallestPoints(const QTextDocument& doc) {
    qreal rSmallest = doc.defaultFont().pointSizeF();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            rSmallest = std::min(rSmallest, it.fragment().charFormat().font().pointSizeF());
    return rSmallest;
}

} // namespace

class TestSheetPages : public QObject {
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
};

void TestSheetPages::pages_data() {
    QTest::addColumn<int>("nouns");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("articles");
    QTest::addColumn<int>("sheetPages");
    QTest::addColumn<int>("keyPages");
    QTest::newRow("40 nouns, two columns") << 40 << 2 << false << 1 << 1;
    QTest::newRow("40 nouns, one column") << 40 << 1 << false << 1 << 1;
    QTest::newRow("40 nouns, two columns, articles") << 40 << 2 << true << 1 << 1;
    QTest::newRow("40 nouns, one column, articles") << 40 << 1 << true << 1 << 1;
    QTest::newRow("20 nouns, one column") << 20 << 1 << false << 1 << 1;
    QTest::newRow("20 nouns, two columns") << 20 << 2 << false << 1 << 1;
}

void TestSheetPages::pages() {
    QFETCH(int, nouns);
    QFETCH(int, columns);
    QFETCH(bool, articles);
    QFETCH(int, sheetPages);
    QFETCH(int, keyPages);
    const TPaperNouns paper = FirstShippedNouns(std::size_t(nouns));
    QCOMPARE(int(paper.Nouns.size()), nouns);
    TWorksheetOptions options;
    options.Columns = columns;
    options.Articles = articles;
    TWorksheet sheet(QStringLiteral("Les noms de la semaine"), paper, options);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter writer(&buffer);
    PrepareA4(writer);
    int iSheet = 0, iKey = 0;
    sheet.CountPages(writer, iSheet, iKey);
    QCOMPARE(iSheet, sheetPages);
    QCOMPARE(iKey, keyPages);
    for (const QTextDocument* pPart : {&sheet.Sheet(), &sheet.Key()})
        QVERIFY2(SmallestPoints(*pPart) >= 11, qPrintable(QString::number(SmallestPoints(*pPart))));
}

QTEST_MAIN(TestSheetPages)
#include "tst_sheetpages.moc"
