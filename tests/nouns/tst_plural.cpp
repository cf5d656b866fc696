// The plural rules: every kind code, every word table, and how the noun's note,
// its case and its multi-byte letters are handled.
#include "fixtures.h"
#include "kindcodes.h"
#include "nounanalysis.h"

class tst_plural : public QObject {
    Q_OBJECT

private slots:
    void getPlural_data();
    void getPlural();
    void outputsAreReplaced();
    void bareWord_data();
    void bareWord();
    void analysis_data();
    void analysis();
    void pairPlural_data();
    void pairPlural();
};

void tst_plural::getPlural_data() {
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QByteArray>("plural");
    QTest::addColumn<QByteArray>("plural2");
    const auto row = [](const char* sSingular, char cKind, const char* sPlural,
                        const char* sPlural2 = nullptr) {
        QTest::addRow("%s [%c]", sSingular, cKind)
            << QByteArray(sSingular) << cKind << QByteArray(sPlural)
            << QByteArray(sPlural2 ? sPlural2 : sPlural);
    };

    // "-": the ending is never looked at.
    row("maison", '-', "maisons");
    row("nez", '-', "nezs");
    row("", '-', "s");
    row("lieu (poisson)", '-', "lieus");

    // "N": unchanged, but for the proper nouns that take "s".
    row("Paris", 'N', "Paris");
    row("Bourbon", 'N', "Bourbon"); // the table entry carries the note
    row("", 'N', "");               // an empty proper noun stays empty: no plural
    row(" (note)", 'N', "");
    row("Amérique (nord et sud)", 'N', "Amériques");
    row("Bourbon (famille)", 'N', "Bourbons");
    row("César (famille)", 'N', "Césars");
    row("Corée (nord et sud)", 'N', "Corées");
    row("Einstein (métaphoriquement)", 'N', "Einsteins");
    row("Gracque (famille)", 'N', "Gracques");
    row("Dupont (famille)", 'N', "Dupont");

    // "I" and "i": the table of irregular pairs, looked up with the whole noun.
    row("oeil", 'I', "yeux");
    row("aïeul", 'I', "aïeux");
    row("ail", 'I', "aulx");
    row("ciel (paradis)", 'I', "cieux");
    row("maximum", 'I', "maxima");
    row("minimum", 'I', "minima");
    row("erratum", 'I', "errata");
    row("scenario", 'I', "scenarii");
    row("ciel", 'I', "");
    row("scénario", 'I', "");
    row("Oeil", 'I', "");
    row("ail", 'i', "aulx", "ails");
    row("ciel (paradis)", 'i', "cieux", "ciels");
    row("aïeul", 'i', "aïeux", "aïeuls");
    row("scenario", 'i', "scenarii", "scenarios");
    row("chat", 'i', "", ""); // no pair: the second plural stays empty too

    // "R": -s, -x, -z unchanged, -eau takes "x".
    row("nez", 'R', "nez");
    row("croix", 'R', "croix");
    row("souris", 'R', "souris");
    row("bateau", 'R', "bateaux");
    row("chat", 'R', "");
    row("tuyau", 'R', ""); // -au alone is not -eau
    row("NEZ", 'R', "");
    row("s", 'R', "s");
    row("eau", 'R', "eaux");
    row("bas (vêtement)", 'R', "bas");

    // "L": -au, -eu, -ou, -al, -ail with their tables.
    row("landau", 'L', "landaus");
    row("sarrau", 'L', "sarraus");
    row("tuyau", 'L', "tuyaux");
    row("bateau", 'L', "bateaux");
    row("bleu", 'L', "bleus");
    row("pneu", 'L', "pneus");
    row("émeu", 'L', "émeus");
    row("enfeu", 'L', "enfeus");
    row("lieu (poisson)", 'L', "lieus");
    row("lieu", 'L', "lieux");
    row("cheveu", 'L', "cheveux");
    row("bijou", 'L', "bijoux");
    row("caillou", 'L', "cailloux");
    row("chou", 'L', "choux");
    row("genou", 'L', "genoux");
    row("hibou", 'L', "hiboux");
    row("joujou", 'L', "joujoux");
    row("pou", 'L', "poux");
    row("ripou", 'L', "ripoux");
    row("clou", 'L', "clous");
    row("aval", 'L', "avals");
    row("bal", 'L', "bals");
    row("cal", 'L', "cals");
    row("carnaval", 'L', "carnavals");
    row("chacal", 'L', "chacals");
    row("cérémonial", 'L', "cérémonials");
    row("festival", 'L', "festivals");
    row("pal", 'L', "pals");
    row("régal", 'L', "régals");
    row("serval", 'L', "servals");
    row("étal", 'L', "étals");
    row("val", 'L', "vals");
    row("récital", 'L', "récitals");
    row("final (musique)", 'L', "finals");
    row("choral (musique)", 'L', "chorals");
    row("idéal", 'L', "idéals");
    row("chenal", 'L', "chenals");
    row("final", 'L', "finaux");
    row("cheval", 'L', "chevaux");
    row("Bal", 'L', "Baux"); // case-sensitive lookup
    row("al", 'L', "aux");   // empty stem
    row("bail", 'L', "baux");
    row("corail", 'L', "coraux");
    row("émail", 'L', "émaux");
    row("fermail", 'L', "fermaux");
    row("gemmail", 'L', "gemmaux");
    row("soupirail", 'L', "soupiraux");
    row("travail", 'L', "travaux");
    row("vantail", 'L', "vantaux");
    row("ventail", 'L', "ventaux");
    row("vitrail", 'L', "vitraux");
    row("détail", 'L', "détails");
    row("ail", 'L', "ails"); // the kind code chooses the rule, not the irregular table
    row("chat", 'L', "");
    row("u", 'L', "");                         // shorter than every ending
    row("lieu(poisson)", 'L', "");             // without the space "(" starts no note
    row("idéal (philosophie)", 'L', "idéaux"); // the lookup includes the note
    row("chenal (mer)", 'L', "chenaux");

    // "l": the ending rules, and the noun with "s" accepted as well.
    row("vantail", 'l', "vantaux", "vantails");
    row("val", 'l', "vals", "vals");
    row("idéal (philosophie)", 'l', "idéaux", "idéals");
    row("chat", 'l', "", "chats");

    // The rules read œ and æ as oe and ae, as the tables write them, and the
    // plurals keep the noun's own letters.
    row("œil", 'I', "yeux");
    row("œil", 'i', "yeux", "œils");
    row("oeil", 'i', "yeux", "oeils");
    row("Œil", 'I', ""); // the table's oeil has no capital
    row("vœu", 'L', "vœux");
    row("vœu", 'l', "vœux", "vœus");
    row("nœud", '-', "nœuds");
    row("vœu", 'R', "");
    row("œil", 'L', ""); // oe-i-l ends in none of the endings
    row("vœu (souhait)", 'L', "vœux");
    row("cæcal", 'L', "cæcaux");
    row("\xC5\x93", 'L', "");            // œ alone: no ending
    row("\xC5\x93u", 'L', "\xC5\x93ux"); // oeu, a word in -eu
    row("\xC5", 'L', "");                // a cut lead byte is no ligature

    // Endings are whole characters: a multi-byte letter is one of them.
    row("\xC3\xA9u", 'L', ""); // "éu" is not "eu"
    row("\xE2\x82\xAC"
        "al",
        'L',
        "\xE2\x82\xAC"
        "aux");
    row("x\xC3", 'R', "");      // a lone lead byte is the last character
    row("\xC3z", 'R', "\xC3z"); // and a lone lead byte does not swallow the z

    // Kind codes that name no rule.
    row("croix", 'r', "");
    row("Paris", 'n', "");
    row("cheval", 'M', "");
    row("maison", ' ', "");
    row("maison", '\0', "");
    row("maison", '\xC3', "");
}

void tst_plural::getPlural() {
    QFETCH(QByteArray, singular);
    QFETCH(char, kind);
    QFETCH(QByteArray, plural);
    QFETCH(QByteArray, plural2);
    const TNoun noun{singular.toStdString(), kind};
    std::string sPlural, sPlural2;
    GetPlural(noun, sPlural, sPlural2);
    QCOMPARE(Bytes(sPlural), plural);
    QCOMPARE(Bytes(sPlural2), plural2);
    // The check made at start for every noun of the list agrees with the rule.
    QCOMPARE(HasPlural(noun), !plural.isEmpty());
}

void tst_plural::outputsAreReplaced() {
    std::string sPlural = "old", sPlural2 = "older";
    GetPlural(TNoun{"chat", 'R'}, sPlural, sPlural2);
    QCOMPARE(sPlural, std::string());
    QCOMPARE(sPlural2, std::string());
    GetPlural(TNoun{"chat", '-'}, sPlural, sPlural2);
    QCOMPARE(sPlural, std::string("chats"));
    QCOMPARE(sPlural2, std::string("chats"));
}

void tst_plural::bareWord_data() {
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<QByteArray>("bare");
    QTest::newRow("no note") << QByteArray("cheval") << QByteArray("cheval");
    QTest::newRow("note") << QByteArray("ciel (paradis)") << QByteArray("ciel");
    QTest::newRow("first note") << QByteArray("a (b) (c)") << QByteArray("a");
    QTest::newRow("no space") << QByteArray("lieu(poisson)") << QByteArray("lieu(poisson)");
    QTest::newRow("space inside") << QByteArray("pomme de terre") << QByteArray("pomme de terre");
    QTest::newRow("only a note") << QByteArray(" (x)") << QByteArray("");
}

void tst_plural::bareWord() {
    QFETCH(QByteArray, singular);
    QFETCH(QByteArray, bare);
    QCOMPARE(Bytes(std::string(BareWord(singular.toStdString()))), bare);
}

// What the analysis of a noun knows beside its plurals: the ending that the
// rules of L follow, what the rule of R reads, and the table that holds the
// whole noun whatever its code.
void tst_plural::analysis_data() {
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<QByteArray>("ending"); // the row's letters, empty for none
    QTest::addColumn<QString>("forR");      // "kept", "x" or ""
    QTest::addColumn<int>("table");         // a TTableKind
    QTest::addColumn<QByteArray>("tableEnding");
    const int iNone = int(TTableKind::None), iEnding = int(TTableKind::Ending);
    QTest::newRow("cheval") << QByteArray("cheval") << QByteArray("al") << "" << iNone
                            << QByteArray();
    QTest::newRow("bal, in the table")
        << QByteArray("bal") << QByteArray("al") << "" << iEnding << QByteArray("al");
    QTest::newRow("bateau: -au for L, -eau for R")
        << QByteArray("bateau") << QByteArray("au") << "x" << iNone << QByteArray();
    QTest::newRow("nez") << QByteArray("nez") << QByteArray() << "kept" << iNone << QByteArray();
    QTest::newRow("oeil") << QByteArray("oeil") << QByteArray() << "" << int(TTableKind::Irregular)
                          << QByteArray();
    QTest::newRow("ail: irregular, and in -ail") << QByteArray("ail") << QByteArray("ail") << ""
                                                 << int(TTableKind::Irregular) << QByteArray();
    QTest::newRow("Bourbon (famille)") << QByteArray("Bourbon (famille)") << QByteArray() << ""
                                       << int(TTableKind::ProperS) << QByteArray();
    QTest::newRow("lieu (poisson): the note in the table")
        << QByteArray("lieu (poisson)") << QByteArray("eu") << "" << iEnding << QByteArray("eu");
    QTest::newRow("chou (légume): the note takes it out")
        << QByteArray("chou (légume)") << QByteArray("ou") << "" << iNone << QByteArray();
    QTest::newRow("bras (membre)")
        << QByteArray("bras (membre)") << QByteArray() << "kept" << iNone << QByteArray();
}

void tst_plural::analysis() {
    QFETCH(QByteArray, singular);
    QFETCH(QByteArray, ending);
    QFETCH(QString, forR);
    QFETCH(int, table);
    QFETCH(QByteArray, tableEnding);
    const std::string sSingular = singular.toStdString();
    const TNounAnalysis noun(sSingular);
    QCOMPARE(noun.Ending() ? Bytes(std::string(noun.Ending()->Letters)) : QByteArray(), ending);
    QCOMPARE(noun.KeptByR() ? "kept" : noun.EauForR() ? "x" : "", forR);
    QCOMPARE(int(noun.Table().Kind), table);
    QCOMPARE(noun.Table().Ending ? Bytes(std::string(noun.Table().Ending->Letters)) : QByteArray(),
             tableEnding);
    // Every code reads the same analysis: what it gives is what GetPlural gives.
    for (const TKindCode& code : aKindCodes) {
        std::string sPlural, sPlural2, sGiven, sGiven2;
        noun.Plurals(code.Code, sPlural, sPlural2);
        GetPlural(TNoun{sSingular, code.Code}, sGiven, sGiven2);
        QCOMPARE(Bytes(sPlural), Bytes(sGiven));
        QCOMPARE(Bytes(sPlural2), Bytes(sGiven2));
        QCOMPARE(noun.HasPluralBy(code.Code), !sPlural.empty());
        QCOMPARE(noun.WithKind(code.Code).Plural(), sPlural);
    }
}

// A pair of the irregular table for a noun the rules read as its singular:
// the letters its plural shares with its singular are the noun's.
void tst_plural::pairPlural_data() {
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<QByteArray>("pairSingular");
    QTest::addColumn<QByteArray>("pairPlural");
    QTest::addColumn<QByteArray>("plural");
    QTest::newRow("nothing shared")
        << QByteArray("œil") << QByteArray("oeil") << QByteArray("yeux") << QByteArray("yeux");
    QTest::newRow("as written") << QByteArray("aïeul") << QByteArray("aïeul") << QByteArray("aïeux")
                                << QByteArray("aïeux");
    QTest::newRow("the stem's ligature kept")
        << QByteArray("fœtus") << QByteArray("foetus") << QByteArray("foeti") << QByteArray("fœti");
    QTest::newRow("the note kept") << QByteArray("cæcum (os)") << QByteArray("caecum (os)")
                                   << QByteArray("caeca") << QByteArray("cæca");
    // The plural shares the o of oe alone: the ligature is not cut.
    QTest::newRow("half a ligature shared")
        << QByteArray("œil") << QByteArray("oeil") << QByteArray("oyeux") << QByteArray("oyeux");
}

void tst_plural::pairPlural() {
    QFETCH(QByteArray, singular);
    QFETCH(QByteArray, pairSingular);
    QFETCH(QByteArray, pairPlural);
    QFETCH(QByteArray, plural);
    const std::string sSingular = singular.toStdString(),
                      sPairSingular = pairSingular.toStdString(),
                      sPairPlural = pairPlural.toStdString();
    QCOMPARE(Bytes(RulesSpelling(sSingular).empty() ? sSingular : RulesSpelling(sSingular)),
             pairSingular);
    QCOMPARE(Bytes(PairPluralFor(sSingular, TPluralPair{sPairSingular, sPairPlural})), plural);
}

QTEST_GUILESS_MAIN(tst_plural)
#include "tst_plural.moc"
