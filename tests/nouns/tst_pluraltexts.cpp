// The texts that name the plural rules and show the plurals: every name that
// a list of plurals gives is among those the checker's usage lists, each once;
// the plurals as the editor, the answer key and --plurals join them.
#include "checkplurals.h"
#include "fixtures.h"
#include "kindcodes.h"

#include <algorithm>
#include <string>
#include <vector>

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
        int iNamed = 0;
        for (const std::string& sSingular : aSingulars)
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
