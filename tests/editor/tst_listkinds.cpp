// The codes as a teacher chooses them: every code offered names a rule, the
// groups a list is filtered by, the code suggested for a noun without one,
// and the look-alike characters replaced one for one.
#include "capital.h"
#include "checkwriting.h"
#include "lookalike.h"
#include "nounkinds.h"
#include "nouns.h"

#include <QFile>
#include <QtTest>

#include <map>

class TestNounKinds : public QObject {
    Q_OBJECT

private slots:
    void offeredCodesAreTheRules();
    void meanings_data();
    void meanings();
    void groups_data();
    void groups();
    void suggestions_data();
    void suggestions();
    void suggestionsOnTheShippedList();
    void suggestionsPassTheCapitalCheck_data();
    void suggestionsPassTheCapitalCheck();
    void suggestionsByTheDictionary_data();
    void suggestionsByTheDictionary();
    void lookalikes_data();
    void lookalikes();
};

void TestNounKinds::offeredCodesAreTheRules() {
    // Exactly the codes that name a rule are offered, each once, each with a
    // meaning.
    std::map<char, int> aOffered;
    for (const char cKind : aRuleKinds)
        ++aOffered[cKind];
    for (int c = 0; c < 256; ++c) {
        const char cKind = char(c);
        const bool bOffered = aOffered.count(cKind) > 0;
        QCOMPARE(bOffered, KindHasRule(cKind));
        QCOMPARE(!KindMeaning(cKind).empty(), bOffered);
        if (bOffered)
            QCOMPARE(aOffered[cKind], 1);
    }
}

void TestNounKinds::meanings_data() {
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("meaning");
    // The chooser offers the codes of the endings first.
    QTest::newRow("-") << '-' << 0 << "régulier\u00A0: + s";
    QTest::newRow("R") << 'R' << 1 << "en -s, -x, -z\u00A0: invariable\u00A0; en -eau\u00A0: + x";
    QTest::newRow("L") << 'L' << 2 << "en -au, -eu, -ou, -al, -ail, avec les exceptions des tables";
    QTest::newRow("l") << 'l' << 3 << "comme L, et le nom + s accepté aussi";
    QTest::newRow("I") << 'I' << 4 << "irrégulier, de la table du programme";
    QTest::newRow("i") << 'i' << 5 << "comme I, et le nom + s accepté aussi";
    QTest::newRow("N") << 'N' << 6 << "nom propre\u00A0: invariable, sauf ceux de la table";
    QTest::newRow("=") << '=' << 7 << "pluriel donné par l'enseignant, écrit après le code";
}

void TestNounKinds::meanings() {
    QFETCH(char, kind);
    QFETCH(int, place);
    QFETCH(QString, meaning);
    QCOMPARE(QString::fromStdString(KindMeaning(kind)), meaning);
    QCOMPARE(aRuleKinds.at(std::size_t(place)), kind);
}

void TestNounKinds::groups_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("cheval") << "cheval" << 'L' << QStringList{"-al"};
    QTest::newRow("narval, regular") << "narval" << '-' << QStringList{"-al"};
    QTest::newRow("travail") << "travail" << 'L' << QStringList{"-ail"};
    QTest::newRow("bateau") << "bateau" << 'R' << QStringList{"-au, -eau"};
    QTest::newRow("tuyau") << "tuyau" << 'L' << QStringList{"-au, -eau"};
    QTest::newRow("pneu") << "pneu" << 'L' << QStringList{"-eu"};
    QTest::newRow("note left out") << "lieu (poisson)" << 'L' << QStringList{"-eu"};
    QTest::newRow("genou") << "genou" << 'L' << QStringList{"-ou"};
    QTest::newRow("nez") << "nez" << 'R' << QStringList{"-s, -x, -z"};
    QTest::newRow("Paris, proper") << "Paris" << 'N' << QStringList{"-s, -x, -z", "noms propres"};
    QTest::newRow("oeil, irregular") << "oeil" << 'I' << QStringList{"irréguliers"};
    QTest::newRow("ail, irregular and -ail") << "ail" << 'i' << QStringList{"-ail", "irréguliers"};
    QTest::newRow("maison, none") << "maison" << '-' << QStringList{};
    QTest::newRow("accent counts as one") << "émail" << 'L' << QStringList{"-ail"};
}

void TestNounKinds::groups() {
    QFETCH(QString, noun);
    QFETCH(char, kind);
    QFETCH(QStringList, groups);
    QStringList aIn;
    for (const TNounGroup group : aNounGroups)
        if (InNounGroup(TNoun{noun.toStdString(), kind}, group))
            aIn << QString::fromStdString(NounGroupName(group));
    QCOMPARE(aIn, groups);
}

void TestNounKinds::suggestions_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QString>("plural");
    // The usual plural of the ending...
    QTest::newRow("-al") << "cheval" << 'L' << "chevaux";
    QTest::newRow("-al with a note") << "minéral (roche)" << 'L' << "minéraux";
    QTest::newRow("-eau") << "bateau" << 'R' << "bateaux";
    QTest::newRow("-au") << "tuyau" << 'L' << "tuyaux";
    QTest::newRow("-eu") << "cheveu" << 'L' << "cheveux";
    QTest::newRow("-ou") << "clou" << 'L' << "clous";
    QTest::newRow("-ail") << "détail" << 'L' << "détails";
    QTest::newRow("-s") << "bras" << 'R' << "bras";
    QTest::newRow("-x") << "croix" << 'R' << "croix";
    QTest::newRow("-z") << "nez" << 'R' << "nez";
    QTest::newRow("other") << "maison" << '-' << "maisons";
    QTest::newRow("empty") << "" << '-' << "s";
    // ...and the word tables before it.
    QTest::newRow("table -ou") << "bijou" << 'L' << "bijoux";
    QTest::newRow("table -al") << "bal" << 'L' << "bals";
    QTest::newRow("table -au") << "landau" << 'L' << "landaus";
    QTest::newRow("table -eu") << "pneu" << 'L' << "pneus";
    QTest::newRow("table -eu, note") << "lieu (poisson)" << 'L' << "lieus";
    QTest::newRow("table -ail") << "vitrail" << 'L' << "vitraux";
    QTest::newRow("irregular") << "oeil" << 'I' << "yeux";
    QTest::newRow("irregular, with its note") << "ciel (paradis)" << 'I' << "cieux";
    QTest::newRow("proper noun of the table") << "Bourbon (famille)" << 'N' << "Bourbons";
    // A capital makes a proper noun.
    QTest::newRow("capital") << "Dupont" << 'N' << "Dupont";
    QTest::newRow("accented capital") << "Émile" << 'N' << "Émile";
    QTest::newRow("capital in -s") << "Paris" << 'N' << "Paris";
}

void TestNounKinds::suggestions() {
    QFETCH(QString, noun);
    QFETCH(char, kind);
    QFETCH(QString, plural);
    const char cSuggested = SuggestedKind(noun.toStdString());
    QCOMPARE(cSuggested, kind);
    std::string sPlural, sPlural2;
    GetPlural(TNoun{noun.toStdString(), cSuggested}, sPlural, sPlural2);
    QCOMPARE(QString::fromStdString(sPlural), plural);
}

// The checker and the suggestion take the same letters for capitals: a noun
// that starts with one is suggested N, which the check of capitals accepts,
// and one that does not is suggested a code that it accepts too.
void TestNounKinds::suggestionsPassTheCapitalCheck_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<bool>("proper");
    QTest::newRow("A") << "Arthur" << true;
    QTest::newRow("Z") << "Zoé" << true;
    QTest::newRow("À") << "Àlain" << true;
    QTest::newRow("Ö") << "Öland" << true;
    QTest::newRow("Ø") << "Øystein" << true;
    QTest::newRow("Þ") << "Þórr" << true;
    QTest::newRow("Œ") << "Œdipe" << true;
    QTest::newRow("Ÿ") << "Ÿves" << true;
    QTest::newRow("× is no letter") << "×fois" << false;
    QTest::newRow("ÿ") << "ÿpsilon" << false;
    QTest::newRow("œ") << "œuvre" << false;
    QTest::newRow("ß") << "ßeta" << false;
}

void TestNounKinds::suggestionsPassTheCapitalCheck() {
    QFETCH(QString, noun);
    QFETCH(bool, proper);
    const std::string sNoun = noun.toStdString();
    const char cSuggested = SuggestedKind(sNoun);
    QCOMPARE(cSuggested == 'N', proper);
    QCOMPARE(QString::fromStdString(CapitalProblem(TNoun{sNoun, cSuggested})), QString());
    // With a common noun's code, the capital is the checker's problem, and
    // the suggestion would write the noun with its lower case.
    QCOMPARE(CapitalProblem(TNoun{sNoun, '-'}).empty(), !proper);
    QCOMPARE(LowerFirst(sNoun) != sNoun, proper);
}

void TestNounKinds::suggestionsOnTheShippedList() {
    // Every noun of the shipped list gets a code that forms a plural, and
    // the first plural the shipped code gives, where the shipped code is
    // one of the seven and the noun needs no second plural.
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string sData = file.readAll().toStdString();
    int iNouns = 0, iSame = 0;
    ScanNounLines(sData, [&](std::int32_t, std::string_view sLine) {
        TNoun noun;
        if (!ParseNounLine(sLine, noun))
            return;
        ++iNouns;
        const TNoun suggested{noun.Singular, SuggestedKind(noun.Singular)};
        QVERIFY2(HasPlural(suggested), noun.Singular.c_str());
        std::string sShipped, sShipped2, sGiven, sGiven2;
        GetPlural(noun, sShipped, sShipped2);
        GetPlural(suggested, sGiven, sGiven2);
        if (sGiven == sShipped)
            ++iSame;
    });
    QVERIFY(iNouns > 600);
    // The list's own choices that no ending shows (narval with "-", the
    // irregular nouns that accept + s too) are few.
    QVERIFY2(iSame * 100 >= iNouns * 95,
             qPrintable(QStringLiteral("%1 of %2").arg(iSame).arg(iNouns)));
}

namespace {
// A dictionary of a few plurals.
class TFewWords : public TWordLookup {
public:
    bool Knows(std::string_view sWord) const override {
        for (const char* sKnown : {"chevaux", "narvals", "landaus", "bleus", "Dupont"})
            if (sWord == sKnown)
                return true;
        return false;
    }
};
} // namespace

void TestNounKinds::suggestionsByTheDictionary_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<char>("kind");
    // The ending's plural known: the ending's code.
    QTest::newRow("cheval") << "cheval" << 'L';
    // Unknown, and another code's plural known: that code.
    QTest::newRow("narval") << "narval" << '-';
    // Unknown, and none known: the ending's code still.
    QTest::newRow("chacal, nothing known") << "chacal" << 'L';
    QTest::newRow("landau, the table") << "landau" << 'L';
    // A proper noun is never looked up.
    QTest::newRow("Dupont") << "Dupont" << 'N';
}

void TestNounKinds::suggestionsByTheDictionary() {
    QFETCH(QString, noun);
    QFETCH(char, kind);
    const TFewWords dictionary;
    QCOMPARE(SuggestedKind(noun.toStdString(), &dictionary), kind);
}

void TestNounKinds::lookalikes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << "cheval                        L"
                          << "cheval                        L" << 0;
    QTest::newRow("apostrophe") << "presqu’île"
                                << "presqu'île" << 1;
    QTest::newRow("left quote and acute") << "‘a´"
                                          << "'a'" << 2;
    QTest::newRow("en dash as the code") << "chat" + QString(26, u' ') + "–"
                                         << "chat" + QString(26, u' ') + "-" << 1;
    QTest::newRow("em dash, minus, hyphens") << "a—b−c‐d‑e"
                                             << "a-b-c-d-e" << 4;
    QTest::newRow("no-break spaces")
        << QString("ciel") + QChar(0xA0) + "(paradis)" + QChar(0x202F) << "ciel (paradis) " << 2;
    QTest::newRow("a ligature is two letters") << "ﬁlet"
                                               << "filet" << 1;
    QTest::newRow("an invisible hyphen goes") << QString("chou") + QChar(0xAD) + "x"
                                              << "choux" << 1;
    QTest::newRow("letters beyond ASCII stay") << "œil, ça, naïf"
                                               << "œil, ça, naïf" << 0;
}

void TestNounKinds::lookalikes() {
    QFETCH(QString, text);
    QFETCH(QString, replaced);
    QFETCH(int, count);
    const std::string sText = text.toStdString();
    QCOMPARE(CountLookalikes(sText), count);
    const std::string sReplaced = ReplaceLookalikes(sText);
    QCOMPARE(QString::fromStdString(sReplaced), replaced);
    QCOMPARE(CountLookalikes(sReplaced), 0);
    // Each one the checker names.
    for (const TLookalike& lookalike : aLookalikes)
        QCOMPARE(FindLookalike(lookalike.From), &lookalike);
}

QTEST_APPLESS_MAIN(TestNounKinds)
#include "tst_listkinds.moc"
