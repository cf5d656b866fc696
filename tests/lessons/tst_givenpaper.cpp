// The plurals a teacher gives, in lessons and on paper: a lesson takes the
// "=" nouns that have a plural, the worksheet asks them, and the answer key
// gives their plurals under "Pluriels donnés par l'enseignant", the same
// after the nouns are shuffled.
#include "lesson.h"
#include "lessontest.h"
#include "nounlines.h"
#include "pdftext.h"
#include "worksheet.h"

#include <map>

namespace {

std::string Line(const std::string& sNoun, char cKind, const std::string& sRest = "") {
    return NounFileLine(sNoun, cKind, sRest) + "\n";
}

// Rows 1 to 9; the refused "=" lines (4 and 6) have no plural to ask; the
// last two are written with œ, or with a note, as a teacher writes them.
const std::string sList = "# Leçon\u00A0: pluriels donnés\n" + Line("vœu", '=', " vœux") +
                          Line("cheval", 'L') + Line("aïeul", '=', " aïeux / aïeuls  # deux") +
                          Line("chenal", '=') + Line("pomme de terre", '=', " pommes de terre") +
                          Line("madame", '=', " mesdames / madames / dames") + Line("genou", 'L') +
                          Line("œil", 'I') + Line("ciel (paradis)", 'I');

const QString sGivenHeading = QStringLiteral("Pluriels donnés par l'enseignant");

// The plurals the key must give each noun of the list.
const std::map<QString, QString> aKeyPlurals = {{"vœu", "vœux"},
                                                {"cheval", "chevaux"},
                                                {"aïeul", "aïeux ou aïeuls"},
                                                {"pomme de terre", "pommes de terre"},
                                                {"genou", "genoux"},
                                                {"œil", "yeux"},
                                                {"ciel (paradis)", "cieux"}};

QStringList Singulars(const TNouns& aNouns) {
    QStringList a;
    for (const TNoun& noun : aNouns)
        a << QString::fromStdString(noun.Singular);
    return a;
}

} // namespace

class TestGivenPaper : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // A lesson of code "=" takes the lines whose plurals are taken.
    void lessonRows() {
        TListDocument doc;
        doc.Load(sList);
        TLessonChoice all;
        QCOMPARE(CandidateRows(doc, all), (std::vector<int>{1, 2, 3, 5, 7, 8, 9}));
        TLessonChoice given;
        given.Source = TLessonSource::Kind;
        given.Kind = '=';
        QCOMPARE(CandidateRows(doc, given), (std::vector<int>{1, 3, 5}));
    }

    // The nouns for paper carry their given plurals by their own index, also
    // in the order drawn.
    void printableNouns() {
        TListDocument doc;
        doc.Load(sList);
        const TPaperNouns nouns = PrintableNouns(doc);
        QCOMPARE(Singulars(nouns.Nouns), (QStringList{"vœu", "cheval", "aïeul", "pomme de terre",
                                                      "genou", "œil", "ciel (paradis)"}));
        QCOMPARE(nouns.Given.Size(), std::size_t(3));
        QRandomGenerator random(3);
        for (const TPaperNouns& paper : {nouns, ShuffledNouns(nouns, random)}) {
            QCOMPARE(paper.Nouns.size(), std::size_t(7));
            for (std::size_t i = 0; i < paper.Nouns.size(); ++i) {
                std::string sPlural, sPlural2;
                NounPlurals(paper.Nouns, paper.Given, i, sPlural, sPlural2);
                const QString sNoun = QString::fromStdString(paper.Nouns[i].Singular);
                QCOMPARE(QString::fromStdString(sPlural2 == sPlural ? sPlural
                                                                    : sPlural + " ou " + sPlural2),
                         aKeyPlurals.at(sNoun));
            }
        }
    }

    // The worksheet asks the "=" nouns like the others, and the key gives
    // their plurals under the teacher's heading.
    void answerKey() {
        TListDocument doc;
        doc.Load(sList);
        QRandomGenerator random(5);
        const TPaperNouns nouns = ShuffledNouns(PrintableNouns(doc), random);
        TWorksheet sheet(QStringLiteral("5e B"), nouns, {});
        const QString sPdf = dir.filePath(QStringLiteral("given.pdf"));
        QString sError;
        QCOMPARE(ExportWorksheetPdf(sheet, sPdf, sError), 2);
        const TPdfText pdf = ReadPdf(sPdf);
        const std::vector<TRow> aSheet = Rows(pdf, QStringLiteral("Fiche"));
        QStringList aAsked;
        for (const TRow& row : aSheet)
            aAsked << row.sNoun;
        QCOMPARE(aAsked, Singulars(nouns.Nouns));
        const std::vector<TRow> aKey = Rows(pdf, QStringLiteral("Corrigé"),
                                            {sGivenHeading,
                                             QStringLiteral("Noms en -al qui font leur pluriel "
                                                            "en -aux"),
                                             QStringLiteral("Noms en -ou qui prennent un x"),
                                             QStringLiteral("Pluriels irréguliers")});
        QCOMPARE(aKey.size(), std::size_t(7));
        for (const TRow& row : aKey) {
            QCOMPARE(row.sNoun, Singulars(nouns.Nouns).at(row.iNumber - 1));
            QCOMPARE(row.sRest, aKeyPlurals.at(row.sNoun));
            const bool bGiven = nouns.Nouns[std::size_t(row.iNumber - 1)].Kind == '=';
            QCOMPARE(row.sRule == sGivenHeading, bGiven);
        }
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestGivenPaper)
#include "tst_givenpaper.moc"
