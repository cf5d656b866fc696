// The texts that name the plural rules and show the plurals: every name that
// a list of plurals gives is among those the checker's usage lists, each once;
// the headings of an answer key in a grammar book's words; the plurals as the
// editor, the answer key and --plurals join them.
#include "checkplurals.h"
#include "fixtures.h"
#include "kindcodes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Nouns of every table, of every ending and of none.
std::vector<std::string> EveryTableAndEnding() {
    std::vector<std::string> aSingulars = {"chat", "nez", "bateau", "Paris", "cheval"};
    for (const TPluralPair& pair : IrregularPlurals)
        aSingulars.emplace_back(pair.Singular);
    for (const std::string_view sProper : ProperPluralS)
        aSingulars.emplace_back(sProper);
    for (const TEndingRule& row : aEndingRules) {
        aSingulars.push_back("x" + std::string(row.Letters));
        if (!row.Within.empty())
            aSingulars.push_back("x" + std::string(row.Within));
        for (const std::string_view sEntry : row.Table)
            aSingulars.emplace_back(sEntry);
    }
    return aSingulars;
}

} // namespace

class tst_pluraltexts : public QObject {
    Q_OBJECT

private slots:
    // Every rule that a list of plurals names is among the names that the
    // checker's usage gives, over nouns of every table, every ending and
    // every code; and each name is given once.
    void ruleNamesCoverThePlurals() {
        std::vector<std::string> aNames;
        for (const TRuleName& name : PluralRuleNames()) {
            QVERIFY2(std::find(aNames.begin(), aNames.end(), name.Text) == aNames.end(),
                     name.Text.c_str());
            aNames.push_back(name.Text);
        }
        int iNamed = 0;
        for (const std::string& sSingular : EveryTableAndEnding())
            for (const TKindCode& code : aKindCodes) {
                std::string sRule = ReadPlural(TNoun{sSingular, code.Code}).Rule;
                if (sRule.empty())
                    continue;
                if (code.Like) {
                    QVERIFY(sRule.ends_with(AlsoWithSName()));
                    sRule.resize(sRule.size() - AlsoWithSName().size());
                }
                // The exceptions of every ending's table are named by the first's.
                if (sRule.starts_with("exception de la table -"))
                    sRule = "exception de la table -" + std::string(aEndingRules[0].Letters);
                QVERIFY2(std::find(aNames.begin(), aNames.end(), sRule) != aNames.end(),
                         sRule.c_str());
                ++iNamed;
            }
        QVERIFY(iNamed > 100);
    }

    // The headings of an answer key, in a grammar book's words: each rule of
    // an ending, and each exception, named by its row.
    void keyHeadings_data() {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<char>("kind");
        QTest::addColumn<QString>("heading");
        const auto row = [](const char* sNoun, char cKind, const char* sHeading) {
            QTest::addRow("%s %c", sNoun, cKind) << sNoun << cKind << sHeading;
        };
        row("chat", '-', "Noms qui prennent un s");
        row("Paris", 'N', "Noms propres qui ne changent pas");
        row("Bourbon (famille)", 'N', "Noms propres qui prennent un s");
        row("oeil", 'I', "Pluriels irréguliers");
        row("ail", 'i', "Deux pluriels admis");
        row("ripou", 'l', "Deux pluriels admis");
        row("nez", 'R', "Noms en -s, -x ou -z qui ne changent pas");
        row("bateau", 'R', "Noms en -eau qui prennent un x");
        row("bateau", 'L', "Noms en -eau qui prennent un x");
        row("tuyau", 'L', "Noms en -au qui prennent un x");
        row("landau", 'L', "Noms en -au qui prennent un s");
        row("cheveu", 'L', "Noms en -eu qui prennent un x");
        row("pneu", 'L', "Noms en -eu qui prennent un s");
        row("clou", 'L', "Noms en -ou qui prennent un s");
        row("bijou", 'L', "Noms en -ou qui prennent un x");
        row("cheval", 'L', "Noms en -al qui font leur pluriel en -aux");
        row("bal", 'L', "Noms en -al qui prennent un s");
        row("détail", 'L', "Noms en -ail qui prennent un s");
        row("travail", 'L', "Noms en -ail qui font leur pluriel en -aux");
        row("chenal", '=', "Pluriels donnés par l'enseignant");
        row("chien", 'x', "");
    }
    void keyHeadings() {
        QFETCH(QString, noun);
        QFETCH(char, kind);
        QFETCH(QString, heading);
        const TNoun subject{noun.toStdString(), kind};
        const TGivenPlural given = ReadGivenPlural(" chenaux");
        QCOMPARE(QString::fromStdString(
                     ReadPlural(TNounAnalysis(subject, kind == '=' ? &given : nullptr)).Heading),
                 heading);
    }

    // No heading speaks the checker's words (a table, "+ s", an arrow), and
    // each begins with a capital, over the nouns of every table and ending
    // and every code.
    void keyHeadingsInPlainWords() {
        int iHeaded = 0;
        for (const std::string& sSingular : EveryTableAndEnding())
            for (const TKindCode& code : aKindCodes) {
                const TPluralReading reading = ReadPlural(TNoun{sSingular, code.Code});
                if (reading.Plural.empty())
                    continue;
                const std::string& s = reading.Heading;
                QVERIFY2(!s.empty() && s[0] >= 'A' && s[0] <= 'Z', s.c_str());
                for (const std::string_view sJargon : {"table", "+", "→", ":"})
                    QVERIFY2(s.find(sJargon) == std::string::npos, s.c_str());
                ++iHeaded;
            }
        QVERIFY(iHeaded > 100);
    }

    // The exceptions of the endings' tables are one name, the first ending's,
    // followed by the other endings, each named once.
    void tableExceptionsNamedOnce() {
        std::vector<TRuleName> aWithAfter;
        for (const TRuleName& name : PluralRuleNames())
            if (!name.After.empty())
                aWithAfter.push_back(name);
        QCOMPARE(aWithAfter.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(aWithAfter[0].Text),
                 QStringLiteral("exception de la table -au"));
        QCOMPARE(QString::fromStdString(aWithAfter[0].After),
                 QStringLiteral("(et -eu, -ou, -al, -ail)"));
    }

    // The plurals as the editor's column, the answer key and --plurals show
    // them.
    void pluralsText_data() {
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("plural2");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << "chevaux"
                             << "chevaux"
                             << "chevaux";
        QTest::newRow("two") << "aulx"
                             << "ails"
                             << "aulx ou ails";
        QTest::newRow("none") << ""
                              << ""
                              << "";
        QTest::newRow("none, and + s") << ""
                                       << "chats"
                                       << "";
    }
    void pluralsText() {
        QFETCH(QString, plural);
        QFETCH(QString, plural2);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(PluralsText(plural.toStdString(), plural2.toStdString())),
                 text);
    }
};

QTEST_GUILESS_MAIN(tst_pluraltexts)
#include "tst_pluraltexts.moc"
