// The text of the box before the list's nouns are handed on: how many nouns
// have findings, in the singular for one, the first few by line, each with
// its first finding, and the others counted.
#include "checkplurals.h"
#include "findingsbox.h"
#include "french.h"

#include <QtTest>

namespace {

// A text of the program's, with the spaces of French typography.
QString Typeset(const QString& s) {
    // FrenchSpaces works on UTF-8 bytes, so the text goes through std::string and back. Expected
    // texts pass through the same function as the program's, so the rows need not spell out which
    // space it picks.
    return QString::fromStdString(FrenchSpaces(s.toStdString()));
}

// iRow counts from 0, while the box writes lines from 1. The second problem appears in no expected
// text, so a box that showed more than the first finding would fail.
TRowFindings Problem(int iRow, const std::string& sNoun, const std::string& sProblem) {
    TRowFindings row{iRow, sNoun, {}};
    row.Findings.Problems = {sProblem, "un second problème, que la colonne montre"};
    return row;
}

// Problems stays empty here, which is what makes the box put "remarque" before the finding.
TRowFindings Remark(int iRow, const std::string& sNoun, const std::string& sRemark) {
    TRowFindings row{iRow, sNoun, {}};
    row.Findings.Remarks = {TRemark{sRemark, 0, std::string()}};
    return row;
}

} // namespace

class TestFindingsBox : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with text() by the _data suffix and runs text() once for each row.
    void text_data();
    void text();
};

void TestFindingsBox::text_data() {
    QTest::addColumn<std::vector<TRowFindings>>("rows");
    QTest::addColumn<QString>("whose");
    QTest::addColumn<QStringList>("lines");
    // Closes every expected text. %1 survives the typesetting and is then filled with the line of
    // the first row given, even when several are listed.
    const QString sEnd = Typeset(
        "«\u00A0Corriger\u00A0» sélectionne la ligne %1\u00A0; «\u00A0Continuer quand même\u00A0» "
        "garde ces noms tels qu'ils sont.");
    // Quotes "cieuxs", not the noun of the rows that use it, so the box still has to name "ciel"
    // itself.
    const std::string sCieux = Quoted("cieuxs") + " n'est pas dans le dictionnaire français";
    QTest::newRow("one noun, one problem, named by its finding")
        << std::vector<TRowFindings>{Problem(2, "chat", Quoted("chat") + " figure déjà")}
        << QStringLiteral("de la leçon")
        << QStringList{Typeset("1 nom de la leçon a un problème\u00A0:"), QString(),
                       Typeset("ligne 3\u00A0: ") + QString::fromStdString(Quoted("chat")) +
                           " figure déjà",
                       QString(), sEnd.arg(3)};
    // Typeset already, as a finding reaches the box, and expected back unchanged after the noun.
    const std::string sNoCode = FrenchSpaces("pas de code de règle\u00A0: choisissez un code");
    QTest::newRow("a finding that does not quote its noun")
        << std::vector<TRowFindings>{Problem(0, "chien", sNoCode)} << QStringLiteral("de la liste")
        << QStringList{Typeset("1 nom de la liste a un problème\u00A0:"), QString(),
                       "ligne 1, " + QString::fromStdString(Quoted("chien")) + Typeset("\u00A0: ") +
                           QString::fromStdString(sNoCode),
                       QString(), sEnd.arg(1)};
    const std::string sBlank = FrenchSpaces("ligne vide\u00A0: supprimez-la");
    QTest::newRow("a blank line: no noun to name")
        << std::vector<TRowFindings>{Problem(3, "", sBlank)} << QStringLiteral("de la liste")
        << QStringList{Typeset("1 nom de la liste a un problème\u00A0:"), QString(),
                       Typeset("ligne 4\u00A0: ") + QString::fromStdString(sBlank), QString(),
                       sEnd.arg(4)};
    // The finding quotes the bytes as \xE9; the noun is not named again.
    const std::string sBytes = "retapez-le (" + QuotedShown("\xE9t\xE9") + ")";
    // The finding holds the noun only in its shown form, so looking for the raw bytes in it would
    // miss it and name the noun twice.
    QTest::newRow("a noun of bytes that are not UTF-8, named once")
        << std::vector<TRowFindings>{Problem(1, "\xE9t\xE9", sBytes)}
        << QStringLiteral("de la liste")
        << QStringList{Typeset("1 nom de la liste a un problème\u00A0:"), QString(),
                       Typeset("ligne 2\u00A0: ") + QString::fromStdString(sBytes), QString(),
                       sEnd.arg(2)};
    QTest::newRow("remarks alone")
        << std::vector<TRowFindings>{Remark(4, "ciel", sCieux), Remark(9, "ciel (paradis)", sCieux)}
        << QStringLiteral("de la liste")
        << QStringList{Typeset("2 noms de la liste ont une remarque du dictionnaire\u00A0:"),
                       QString(),
                       "ligne 5, " + QString::fromStdString(Quoted("ciel")) +
                           Typeset("\u00A0: remarque\u00A0: ") + QString::fromStdString(sCieux),
                       "ligne 10, " + QString::fromStdString(Quoted("ciel (paradis)")) +
                           Typeset("\u00A0: remarque\u00A0: ") + QString::fromStdString(sCieux),
                       QString(),
                       sEnd.arg(5)};
    std::vector<TRowFindings> aSeven;
    QStringList aSevenLines{Typeset("7 noms de la liste ont un problème ou une remarque\u00A0:"),
                            QString()};
    for (int i = 0; i < 7; ++i) {
        const std::string sNoun = "nom" + std::to_string(i);
        aSeven.push_back(i == 0 ? Remark(10 + i, sNoun, "une remarque")
                                : Problem(10 + i, sNoun, "un problème"));
        if (i < iNamedRows)
            aSevenLines << QStringLiteral("ligne %1, ").arg(11 + i) +
                               QString::fromStdString(Quoted(sNoun)) +
                               Typeset(i == 0 ? "\u00A0: remarque\u00A0: une remarque"
                                              : "\u00A0: un problème");
    }
    // Entry iNamedRows + 2, after the heading, a blank line and the named rows. The 2 is 7 - 5,
    // written out, so a change of iNamedRows means changing these texts too.
    aSevenLines << QStringLiteral("… et 2 autres.") << QString() << sEnd.arg(11);
    QTest::newRow("seven: five named, two counted")
        << aSeven << QStringLiteral("de la liste") << aSevenLines;
    // The row added above keeps its own copy, so the lists can be edited for the next. The noun
    // dropped was only counted, so just the heading and the count change.
    aSeven.pop_back();
    aSevenLines[0] = Typeset("6 noms de la liste ont un problème ou une remarque\u00A0:");
    aSevenLines[iNamedRows + 2] = QStringLiteral("… et 1 autre.");
    QTest::newRow("six: five named, one counted")
        << aSeven << QStringLiteral("de la liste") << aSevenLines;
    aSeven.pop_back();
    aSevenLines[0] = Typeset("5 noms de la liste ont un problème ou une remarque\u00A0:");
    // With 5 nouns and 5 named, nothing is left to count: the line goes away instead of saying 0.
    aSevenLines.removeAt(iNamedRows + 2);
    QTest::newRow("five: all named") << aSeven << QStringLiteral("de la liste") << aSevenLines;
}

void TestFindingsBox::text() {
    QFETCH(std::vector<TRowFindings>, rows);
    QFETCH(QString, whose);
    QFETCH(QStringList, lines);
    // Splitting keeps empty parts, so the blank lines are compared too, and a stray line end at
    // the close would fail.
    QCOMPARE(FindingsBoxText(rows, whose).split(u'\n'), lines);
}

// Runs without an application object, so nothing called from these tests may need one.
QTEST_APPLESS_MAIN(TestFindingsBox)
#include "tst_findingsbox.moc"
