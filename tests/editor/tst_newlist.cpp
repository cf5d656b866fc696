// The header of a new list ("Nouveau"): written for a teacher, in the words
// of the editor's window (its columns, its menus as they show), with no
// terminal command or build folder; every code documented with what it
// gives, the plurals given with "=" and the "# vérifié" comment; and read,
// by the drill as by the editor, as comments only.
#include "editorwindow.h"
#include "french.h"
#include "givenplurals.h"
#include "listlines.h"
#include "nounkinds.h"
#include "nounlinefree.h"
#include "nounlist.h"
#include "plural.h"
#include "utf8.h"

#include <QMenu>

namespace {

// The lines of sText, without their line ends.
QStringList LinesOf(const std::string& sText) {
    QStringList aLines = QString::fromStdString(sText).split(u'\n');
    if (!aLines.isEmpty() && aLines.back().isEmpty())
        aLines.pop_back();
    return aLines;
}

// The example lines of the header, out of their comments: the lines of a
// list that they show.
std::string ExampleLines(const std::string& sHeader) {
    const QString sPrefix = QStringLiteral("#          ");
    std::string sLines;
    for (const QString& sLine : LinesOf(sHeader))
        if (sLine.startsWith(sPrefix) && sLine.size() > sPrefix.size() &&
            sLine.at(sPrefix.size()) != u' ')
            sLines += sLine.mid(sPrefix.size()).toStdString() + "\n";
    return sLines;
}

QString Shown(QString sText) {
    return sText.remove(u'&');
}

} // namespace

class TestNewList : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
    void commentsOnly();
    void noTerminal();
    void everyCodeSaysWhatItGives_data();
    void everyCodeSaysWhatItGives();
    void givenPluralsAndVerified();
    void inTheWordsOfTheWindow();
    void newListAgain();

private:
    std::string header() { return w()->Document().Bytes(); }
};

// Comment lines that a text editor shows whole, then the blank line that
// ends the header; the drill loads no noun and finds no fault.
void TestNewList::commentsOnly() {
    const std::string sHeader = header();
    QCOMPARE(std::string(ListHeader(sHeader)), sHeader);
    const QStringList aLines = LinesOf(sHeader);
    QVERIFY(aLines.size() > 20);
    for (int i = 0; i < aLines.size() - 1; ++i) {
        QVERIFY2(LineKindOf(aLines[i].toStdString()) == TLineKind::Comment, qPrintable(aLines[i]));
        QVERIFY2(UTF8Length(aLines[i].toStdString()) <= 78, qPrintable(aLines[i]));
    }
    QCOMPARE(aLines.back(), QString());
    TNouns aNouns;
    std::int32_t iNouns = -1, iNonRegular = -1;
    ParseNouns(sHeader, "plurinoms.txt", aNouns, iNouns, iNonRegular);
    QCOMPARE(iNouns, 0);
}

// Nothing of a terminal or of the sources: the teacher has the editor.
void TestNewList::noTerminal() {
    const QString sHeader = QString::fromStdString(header());
    for (const char* sWord : {"build", "CHEMIN", "plurinoms-check", "--plurals", "sources",
                              "terminal", "help1.txt", "share/"})
        QVERIFY2(!sHeader.contains(QLatin1String(sWord), Qt::CaseInsensitive), sWord);
}

void TestNewList::everyCodeSaysWhatItGives_data() {
    QTest::addColumn<char>("kind");
    for (const char cKind : aRuleKinds)
        QTest::addRow("%c", cKind) << cKind;
}

// A line for each code that names a rule, the code in its own column, with
// what the code means; and, below it, nouns with the plurals it gives them.
void TestNewList::everyCodeSaysWhatItGives() {
    QFETCH(char, kind);
    const QStringList aLines = LinesOf(header());
    const QString sLead = QStringLiteral("#   %1   ").arg(QChar::fromLatin1(kind));
    int iLine = -1;
    for (int i = 0; i < aLines.size() && iLine < 0; ++i)
        if (aLines[i].startsWith(sLead))
            iLine = i;
    QVERIFY2(iLine >= 0, qPrintable(sLead));
    // The meaning may go on over the next line.
    QString sMeaning = aLines[iLine].mid(sLead.size());
    if (iLine + 1 < aLines.size() && aLines[iLine + 1].startsWith(QStringLiteral("#       ")))
        sMeaning += u' ' + aLines[iLine + 1].mid(8);
    const QString sWanted = QString::fromStdString(FrenchSpaces(KindMeaning(kind)));
    QVERIFY2(sMeaning.startsWith(sWanted), qPrintable(sMeaning));
    if (kind == cGivenKind)
        return; // its example lines are read in givenPluralsAndVerified()
    const QString sExamples = aLines.value(iLine + 1);
    QVERIFY2(sExamples.startsWith(QStringLiteral("#       ")) && sExamples.contains(u'→'),
             qPrintable(sExamples));
    // Each "noun → plural" is what the rules give the noun with this code.
    for (const QString& sExample : sExamples.mid(8).split(QStringLiteral(", "))) {
        const QStringList aSides = sExample.split(QStringLiteral(" → "));
        QCOMPARE(aSides.size(), 2);
        std::string sPlural, sPlural2;
        GetPlural(TNoun{aSides[0].toStdString(), kind}, sPlural, sPlural2);
        QVERIFY(!sPlural.empty());
        const std::string sGives = sPlural == sPlural2 ? sPlural : sPlural + " ou " + sPlural2;
        QCOMPARE(aSides[1], QString::fromStdString(sGives));
    }
}

// The "=" lines and the "# vérifié" comment are shown as lines of a list,
// in their columns: taken out of their comments, the loader reads them so.
void TestNewList::givenPluralsAndVerified() {
    const std::string sHeader = header();
    QVERIFY(QString::fromStdString(sHeader).contains(QString::fromStdString(
        FrenchSpaces("Le commentaire « # vérifié » dit que vous avez vérifié"))));
    const std::string sExamples = ExampleLines(sHeader);
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    TNounLines aLines;
    TGivenPlurals given;
    ParseNouns(sExamples, "exemples", aNouns, iNouns, iNonRegular, &aLines, &given);
    QCOMPARE(iNouns, 3);
    QCOMPARE(aNouns[0].Singular, std::string("vœu"));
    QCOMPARE(aNouns[0].Kind, cGivenKind);
    QCOMPARE(given.Find(0)->Plural, std::string("vœux"));
    QCOMPARE(aNouns[1].Singular, std::string("aïeul"));
    QCOMPARE(given.Find(1)->Plural, std::string("aïeux"));
    QCOMPARE(given.Find(1)->Plural2, std::string("aïeuls"));
    QCOMPARE(aNouns[2].Singular, std::string("richelieu"));
    const std::string sThird = LinesOf(sExamples).at(2).toStdString();
    QVERIFY(VerifiedByTeacher(NounLineFree(sThird)));
}

// The columns and the menu items that the header names are those of the
// window, as it shows them.
void TestNewList::inTheWordsOfTheWindow() {
    const QString sHeader = QString::fromStdString(header());
    for (const int iColumn : {TListModel::colNoun, TListModel::colCode, TListModel::colPlural,
                              TListModel::colProblem}) {
        const QString sColumn =
            w()->Model().headerData(iColumn, Qt::Horizontal, Qt::DisplayRole).toString();
        QVERIFY2(sHeader.contains(QStringLiteral("colonne «\u00A0%1\u00A0»").arg(sColumn)),
                 qPrintable(sColumn));
    }
    QCOMPARE(Shown(w()->mFile->title()) + " > " + Shown(w()->mFileTry->text()),
             QStringLiteral("Fichier > Essayer la liste"));
    QCOMPARE(Shown(w()->mLesson->title()) + " > " + Shown(w()->mLessonNew->text()),
             QStringLiteral("Leçon > Nouvelle leçon…"));
    // The sentences read on over the lines.
    const QString sProse = QString(sHeader).replace(QStringLiteral("\n# "), QStringLiteral(" "));
    QVERIFY2(sProse.contains(
                 QStringLiteral("Pour essayer la liste\u00A0: Fichier > Essayer la liste (F5).")),
             qPrintable(sHeader));
    QVERIFY2(sProse.contains(QStringLiteral("à une classe\u00A0: Leçon > Nouvelle leçon…\n")),
             qPrintable(sHeader));
}

// "Nouveau" starts the same header again, whatever the list was.
void TestNewList::newListAgain() {
    const std::string sHeader = header();
    QVERIFY(w()->OpenFile(file(QStringLiteral("liste.txt"), "# autre\n")));
    w()->mFileNew->trigger();
    QCOMPARE(header(), sHeader);
    QVERIFY(w()->FilePath().isEmpty());
}

QTEST_MAIN(TestNewList)
#include "tst_newlist.moc"
