// The nouns on paper with their articles, "un cheval → des chevaux": the
// gender from the dictionary's analyses, a blank for the pupil where it
// knows none (or there is no dictionary), "les" for a proper noun; the
// worksheet and its key read back from their PDF.
#include "analysedwords.h"
#include "lessontest.h"
#include "pdftext.h"
#include "worksheet.h"

#include <map>

namespace {

// A dictionary that knows a few nouns' genders, as Hunspell analyses them.
class TGenderedWords : public TAnalysedWords {
public:
    // Each word maps to its analysis line, where is:mas, is:fem or is:epi carries the gender and
    // po:npr marks the proper noun. "zorglub" is left out on purpose: it is the noun whose gender
    // stays unknown even with a dictionary.
    TGenderedWords()
        : TAnalysedWords({
              {"cheval", " st:cheval po:nom is:mas is:sg"},
              {"table", " st:table po:nom is:fem is:sg"},
              {"artiste", " st:artiste po:nom is:epi is:sg"},
              {"ail", " st:ail po:nom is:mas is:sg"},
              {"Paris", " st:Paris po:npr is:epi is:inv"},
          }) {}
};

// The order matters: onPaper() finds a noun's kind by its position here, and the expected rows of
// onPaper_data() follow the same order. The four kinds used match the four headings looked for in
// the key, so adding a noun means extending both expected lists, and the headings too for a new
// kind.
const TNouns aNouns = {{"cheval", 'L'},  {"table", '-'}, {"artiste", '-'},
                       {"zorglub", '-'}, {"ail", 'i'},   {"Paris", 'N'}};

// A row of the worksheet with the articles: the noun with its article, then
// the plural's article before the line to write on.
const QRegularExpression
    articleEntry(QStringLiteral("(?:^|\\s)(\\d+)\\.\\s+(.+?)\\s{2,}(des|les) _{10,}"));

} // namespace

class TestSheetArticles : public QObject {
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can rely on the
    // folder.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void articles_data();
    void articles();
    void onPaper_data();
    void onPaper();

private:
    QTemporaryDir dir;
};

void TestSheetArticles::articles_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<char>("kind");
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("plural");
    QTest::newRow("masculine") << "cheval" << 'L' << true << "un"
                               << "des";
    QTest::newRow("feminine") << "table" << '-' << true << "une"
                              << "des";
    QTest::newRow("either") << "artiste" << '-' << true << "un ou une"
                            << "des";
    QTest::newRow("unknown: a blank") << "zorglub" << '-' << true << "______"
                                      << "des";
    // Same noun and kind as the first row: only the missing dictionary turns "un" into the blank,
    // while "des" needs no gender and stays.
    QTest::newRow("no dictionary: a blank") << "cheval" << 'L' << false << "______"
                                            << "des";
    // An empty singular is not a blank: the proper noun takes no article there, so the pupil has
    // nothing to fill in before it.
    QTest::newRow("proper noun") << "Paris" << 'N' << true << ""
                                 << "les";
}

void TestSheetArticles::articles() {
    QFETCH(QString, noun);
    QFETCH(char, kind);
    QFETCH(bool, dictionary);
    QFETCH(QString, singular);
    QFETCH(QString, plural);
    const TGenderedWords words;
    // A null pointer stands for having no dictionary.
    const TPaperArticles articles =
        ArticlesOf(TNoun{noun.toStdString(), kind}, dictionary ? &words : nullptr);
    QCOMPARE(articles.Singular, singular);
    QCOMPARE(articles.Plural, plural);
    // The expected flag is derived from the expected text: "______" gives true, while "un" and the
    // empty string give false.
    QCOMPARE(articles.Blank, singular.startsWith(u'_'));
}

void TestSheetArticles::onPaper_data() {
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<QStringList>("sheet"); // the nouns as the worksheet shows them
    QTest::addColumn<QStringList>("key");   // "noun | plurals" as the key shows them
    QTest::addColumn<QString>("asked");
    // Where the sheet shows a blank, the key shows the bare noun: "______ zorglub" on one,
    // "zorglub | des zorglubs" on the other. With two plurals admitted, each one repeats its
    // article.
    QTest::newRow("with a dictionary")
        << true << QStringList{"un cheval",      "une table", "un ou une artiste",
                               "______ zorglub", "un ail",    "Paris"}
        << QStringList{"un cheval | des chevaux",          "une table | des tables",
                       "un ou une artiste | des artistes", "zorglub | des zorglubs",
                       "un ail | des aulx ou des ails",    "Paris | les Paris"}
        << "Écrivez l'article qui manque, puis chaque nom au pluriel avec son article.";
    // Only "Paris" reads the same on the sheet as in the row above, since its "les" comes with the
    // kind 'N' and not from the dictionary.
    QTest::newRow("without one")
        << false << QStringList{"______ cheval",  "______ table", "______ artiste",
                                "______ zorglub", "______ ail",   "Paris"}
        << QStringList{"cheval | des chevaux",       "table | des tables",
                       "artiste | des artistes",     "zorglub | des zorglubs",
                       "ail | des aulx ou des ails", "Paris | les Paris"}
        << "Écrivez l'article qui manque, puis chaque nom au pluriel avec son article.";
}

void TestSheetArticles::onPaper() {
    QFETCH(bool, dictionary);
    QFETCH(QStringList, sheet);
    QFETCH(QStringList, key);
    QFETCH(QString, asked);
    const TGenderedWords words;
    TWorksheetOptions options;
    options.Columns = 1;
    options.Articles = true;
    TWorksheet worksheet(QStringLiteral("5e B"), TPaperNouns{aNouns, {}}, options,
                         dictionary ? &words : nullptr);
    // Both data rows write to this same name, so each export has to replace the file before it is
    // read back.
    const QString sPdf = dir.filePath(QStringLiteral("articles.pdf"));
    QString sError;
    QCOMPARE(ExportWorksheetPdf(worksheet, sPdf, sError), 2);
    const TPdfText pdf = ReadPdf(sPdf);
    QVERIFY2(pdf.aPages[0].contains(asked), qPrintable(pdf.aPages[0]));
    QStringList aSheet;
    // In a line such as "1. un cheval   des __________", the captures are "1", "un cheval" and
    // "des". The noun ends at the first run of two or more spaces before the plural's article, so
    // the single spaces inside "un ou une artiste" do not cut it.
    for (const QString& sLine : pdf.aPages[0].split(u'\n'))
        for (auto it = articleEntry.globalMatch(sLine); it.hasNext();) {
            const QRegularExpressionMatch entry = it.next();
            // The size of aSheet before the append is the index of the current noun: 0 for
            // "cheval", which expects "des", and 5 for "Paris", which expects "les". Appending
            // first would shift each check to the next noun.
            QCOMPARE(entry.captured(3), aNouns[std::size_t(aSheet.size())].Kind == 'N'
                                            ? QStringLiteral("les")
                                            : QStringLiteral("des"));
            aSheet << entry.captured(2);
        }
    QCOMPARE(aSheet, sheet);
    const std::vector<TRow> aKey =
        Rows(pdf, QStringLiteral("Corrigé"),
             {"Noms en -al qui font leur pluriel en -aux", "Noms qui prennent un s",
              "Deux pluriels admis", "Noms propres qui ne changent pas"});
    // Keyed by the printed number, the rows come out in the worksheet's order however the key
    // groups them under its headings. A number read twice keeps only its last row, so the list
    // would come out short and the comparison below would fail.
    std::map<int, QString> aByNumber;
    for (const TRow& row : aKey)
        aByNumber[row.iNumber] = row.sNoun + " | " + row.sRest;
    QStringList aKeyRows;
    for (const auto& [iNumber, sRow] : aByNumber)
        aKeyRows << sRow;
    QCOMPARE(aKeyRows, key);
}

QTEST_MAIN(TestSheetArticles)
#include "tst_sheetarticles.moc"
