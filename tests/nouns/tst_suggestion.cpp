// The line suggested for a noun typed without a code: one row per case a
// teacher meets, with a small dictionary that analyses its words as Hunspell
// does, and without one; and the reading of Hunspell's analyses.
#include "alsnouns.h"
#include "analysedwords.h"
#include "capital.h"
#include "suggestion.h"
#include "typedplural.h"

#include <QtTest>

#include <map>

namespace {

// A dictionary of a few words, each with its analyses in Hunspell's notation.
class TAnalysingWords : public TAnalysedWords {
public:
    // Each pair is a word and one analysis of it; a word with two readings is listed twice, as
    // Paris is, once as the plural of pari and once as a proper noun. The stem after st: is what
    // ties a plural to its singular: chevaux has the stem cheval, while cieux, aulx and finaux are
    // stems of their own and so do not lead back to ciel, ail and final. Some words are absent on
    // purpose, such as bijou for the row of an unknown word.
    TAnalysingWords()
        : TAnalysedWords({
              {"cheval", "st:cheval po:nom is:mas is:sg"},
              {"chevaux", "st:cheval po:nom is:mas is:pl"},
              {"Cheval", "st:cheval po:nom is:mas is:sg"},
              {"Chevaux", "st:cheval po:nom is:mas is:pl"},
              {"hibou", "st:hibou po:nom is:mas is:sg"},
              {"hiboux", "st:hibou po:nom is:mas is:pl"},
              {"Dupont", "st:Dupont po:patr is:epi is:inv"},
              {"Paris", "st:pari po:nom is:mas is:pl"},
              {"Paris", "st:Paris po:npr is:epi is:inv"},
              {"pari", "st:pari po:nom is:mas is:sg"},
              {"paris", "st:pari po:nom is:mas is:pl"},
              {"final", "st:final po:nom po:adj is:mas is:sg"},
              {"finals", "st:final po:nom po:adj is:mas is:pl"},
              {"finaux", "st:finaux po:adj is:mas is:pl"},
              {"tau", "st:tau po:nom is:mas is:inv"},
              {"taux", "st:taux po:nom is:mas is:inv"},
              {"do", "st:do po:nom is:mas is:inv"},
              {"dos", "st:dos po:nom is:mas is:inv"},
              {"alpha", "st:alpha po:nom is:mas is:inv"},
              {"amen", "st:amen po:interj"},
              {"amen", "st:amen po:nom is:mas is:inv"},
              {"ail", "st:ail po:nom is:mas is:sg"},
              {"ails", "st:ail po:nom is:mas is:pl"},
              {"aulx", "st:aulx po:nom is:mas is:pl"},
              {"val", "st:val po:nom is:mas is:sg"},
              {"vals", "st:val po:nom is:mas is:pl"},
              {"vaux", "po:nom is:mas is:pl st:val"},
              {"vaux", "st:valoir po:v3_it_x__a po:ipre po:1sg"},
              {"idéal", "st:idéal po:nom is:mas is:sg"},
              {"idéaux", "st:idéal po:nom is:mas is:pl"},
              {"ciel", "st:ciel po:nom is:mas is:sg"},
              {"ciels", "st:ciel po:nom is:mas is:pl"},
              {"cieux", "st:cieux po:nom is:mas is:pl"},
              {"chat", "st:chat po:nom is:mas is:sg"},
              {"bal", "st:bal po:nom is:mas is:sg"},
              {"bals", "st:bal po:nom is:mas is:pl"},
              {"baux", "st:bail po:nom is:mas is:pl"},
              {"chats", "st:chat po:nom is:mas is:pl"},
          }) {}
};

// A dictionary that only says whether it knows a word, as a plain word list.
class TPlainWords : public TWordLookup {
public:
    // Both plurals of final are known but final itself is not, so plainWordList() can get its
    // answer only by asking about the forms in -aux and in -als.
    bool Knows(std::string_view sWord) const override {
        return sWord == "finaux" || sWord == "finals";
    }
};

// QTEST compares a value with a column of exactly the same type, so each std::string result goes
// through here to meet the QString columns. The bytes are read as UTF-8, which keeps é and œ
// whole.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Qt Test runs a slot named x_data() first and then x() once for each row that it added, so a new
// case is normally a new row and no new code. Almost every row here pins one decision of
// SuggestNoun, and pairs of rows with and without the dictionary show what the dictionary changes.
class tst_suggestion : public QObject {
    Q_OBJECT

private slots:
    // The columns are fetched by name in suggestion(), so the two must be renamed together. Each
    // row must stream its values in the order of the columns and with their exact types.
    void suggestion_data() {
        QTest::addColumn<bool>("dictionary");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("plurals"); // of "=": "p1 / p2"
        QTest::addColumn<int>("change");
        // The enumerators are cast to int here because the "change" column holds an int;
        // suggestion() casts its result the same way.
        constexpr int None = int(TNounChange::None), FromPlural = int(TNounChange::FromPlural),
                      Lowercase = int(TNounChange::Lowercase),
                      CodeInName = int(TNounChange::CodeInName);
        // A plural typed as the singular, through the dictionary's analysis
        // and through the tables read backwards.
        QTest::newRow("chevaux") << true << "chevaux"
                                 << "cheval"
                                 << "L"
                                 << "" << FromPlural;
        // Without a dictionary nothing tells that this -aux comes from a noun in -al, so the word
        // is kept and gets R, the code of nouns in -s, -x or -z that do not change.
        QTest::newRow("chevaux, no dictionary") << false << "chevaux"
                                                << "chevaux"
                                                << "R"
                                                << "" << None;
        QTest::newRow("hiboux") << true << "hiboux"
                                << "hibou"
                                << "L"
                                << "" << FromPlural;
        // Unlike chevaux, this plural is found without a dictionary: hibou is one of the nouns in
        // -ou that a table lists, so the table can be read from the plural to the singular.
        QTest::newRow("hiboux, no dictionary") << false << "hiboux"
                                               << "hibou"
                                               << "L"
                                               << "" << FromPlural;
        // The dictionary holds Dupont but not Duponts, so the surname's own analysis, po:patr, is
        // what there is to go on once the s is taken off.
        QTest::newRow("Duponts") << true << "Duponts"
                                 << "Dupont"
                                 << "N"
                                 << "" << FromPlural;
        // A proper noun of the table that takes s, with its note.
        QTest::newRow("Bourbons, no dictionary") << false << "Bourbons"
                                                 << "Bourbon (famille)"
                                                 << "N"
                                                 << "" << FromPlural;
        // The irregular table holds this noun with its note, and the suggested singular keeps the
        // note, because that is how the table's entry is written.
        QTest::newRow("cieux, no dictionary") << false << "cieux"
                                              << "ciel (paradis)"
                                              << "I"
                                              << "" << FromPlural;
        // Here cieux has an analysis as a plural, but its stem is cieux itself. The answer must
        // still be the table's entry, the same as without a dictionary.
        QTest::newRow("cieux") << true << "cieux"
                               << "ciel (paradis)"
                               << "I"
                               << "" << FromPlural;
        // The singular comes out in the table's spelling, with oe in two letters; a noun typed
        // with œ keeps it, as the œil row below shows.
        QTest::newRow("yeux, no dictionary") << false << "yeux"
                                             << "oeil"
                                             << "I"
                                             << "" << FromPlural;
        // In lower case the word has one analysis, the plural of pari. With a capital it is also a
        // proper noun and stays as typed: see the Paris row.
        QTest::newRow("paris") << true << "paris"
                               << "pari"
                               << "-"
                               << "" << FromPlural;
        // Nouns of their own that look like plurals stay.
        QTest::newRow("taux") << true << "taux"
                              << "taux"
                              << "R"
                              << "" << None;
        // The dictionary holds do as well, so taking off the s would reach a real noun. The word's
        // own analysis, invariable with the stem dos, has to win; taux and tau are the same trap
        // with x.
        QTest::newRow("dos") << true << "dos"
                             << "dos"
                             << "R"
                             << "" << None;
        // Of the two analyses of Paris the plural of pari is listed first, yet the proper noun
        // decides, whatever the order.
        QTest::newRow("Paris") << true << "Paris"
                               << "Paris"
                               << "N"
                               << "" << None;
        // A surname is marked is:inv in the dictionary like alpha, but it gets N and not an "="
        // line with itself as the plural.
        QTest::newRow("Dupont") << true << "Dupont"
                                << "Dupont"
                                << "N"
                                << "" << None;
        // A capital on a common noun; and on a plural of one.
        QTest::newRow("Cheval") << true << "Cheval"
                                << "cheval"
                                << "L"
                                << "" << Lowercase;
        // With neither a dictionary nor a table entry to show a common noun, the capital is taken
        // at its word and the code is N.
        QTest::newRow("Cheval, no dictionary") << false << "Cheval"
                                               << "Cheval"
                                               << "N"
                                               << "" << None;
        // A table holds bijou, which is enough to recognise the common noun under the capital
        // without a dictionary.
        QTest::newRow("Bijou, no dictionary") << false << "Bijou"
                                              << "bijou"
                                              << "L"
                                              << "" << Lowercase;
        // Two things are put right, the capital and the plural, but only one change can be
        // reported: FromPlural is the one given.
        QTest::newRow("Chevaux") << true << "Chevaux"
                                 << "cheval"
                                 << "L"
                                 << "" << FromPlural;
        // A code typed inside the noun's columns.
        QTest::newRow("tab") << false << "cheval\tL"
                             << "cheval"
                             << "L"
                             << "" << CodeInName;
        // Here a long run of blanks, not a tab, sets the code apart from the noun; both the blanks
        // and the letter must be gone from the singular.
        QTest::newRow("character 30") << false << "cheval                       L"
                                      << "cheval"
                                      << "L"
                                      << "" << CodeInName;
        // One blank before a last letter does not make that letter a code: it stays part of the
        // noun, which is then treated as an ordinary one in -s.
        QTest::newRow("no code after the gap") << false << "vitamine C"
                                               << "vitamine C"
                                               << "-"
                                               << "" << None;
        // The nouns a table holds with a note; œ read as the tables write it.
        QTest::newRow("ciel") << false << "ciel"
                              << "ciel"
                              << "="
                              << "cieux / ciels" << None;
        // The dictionary ties only ciels to the stem ciel, since cieux is its own stem there. Both
        // plurals must still be given, in the same order as without it.
        QTest::newRow("ciel, dictionary") << true << "ciel"
                                          << "ciel"
                                          << "="
                                          << "cieux / ciels" << None;
        // The noun is found although it was typed with œ, and the suggestion keeps the typed
        // spelling.
        QTest::newRow("vœu") << false << "vœu"
                             << "vœu"
                             << "L"
                             << "" << None;
        QTest::newRow("œil") << false << "œil"
                             << "œil"
                             << "I"
                             << "" << None;
        // What the dictionary's analysis gives: invariable nouns, two plurals,
        // a plural of another word.
        QTest::newRow("alpha") << true << "alpha"
                               << "alpha"
                               << "="
                               << "alpha" << None;
        // The first analysis is an interjection and the second an invariable noun; the noun's
        // reading must be found behind the other.
        QTest::newRow("amen") << true << "amen"
                              << "amen"
                              << "="
                              << "amen" << None;
        // The word dos is in the dictionary, but with the stem dos. That noun + s exists is
        // therefore no proof that it is the plural of the noun.
        QTest::newRow("do") << true << "do"
                            << "do"
                            << "="
                            << "do" << None;
        // Only the dictionary says that alpha is invariable; without it the noun falls back to the
        // plain plural in -s.
        QTest::newRow("alpha, no dictionary") << false << "alpha"
                                              << "alpha"
                                              << "-"
                                              << "" << None;
        // The irregular table gives aulx, and the dictionary analyses ails as a plural with the
        // stem ail, so both plurals are admitted and the code is i instead of I.
        QTest::newRow("ail") << true << "ail"
                             << "ail"
                             << "i"
                             << "" << None;
        QTest::newRow("ail, no dictionary") << false << "ail"
                                            << "ail"
                                            << "I"
                                            << "" << None;
        // Both vals and vaux carry the stem val as plural nouns. The second analysis of vaux, a
        // form of the verb valoir, must not get in the way.
        QTest::newRow("val") << true << "val"
                             << "val"
                             << "="
                             << "vals / vaux" << None;
        // An "=" line may hold a single plural: idéaux is the one plural that the dictionary has
        // for this stem.
        QTest::newRow("idéal") << true << "idéal"
                               << "idéal"
                               << "="
                               << "idéaux" << None;
        // Here finals is a plural with the stem final, while finaux is an adjective with a stem of
        // its own, so only the plural in -s counts. The plain word list of plainWordList() cannot
        // tell them apart and gives another code.
        QTest::newRow("final") << true << "final"
                               << "final"
                               << "-"
                               << "" << None;
        // The word taux exists but has its own stem, so it is not taken for a plural of tau, which
        // is invariable.
        QTest::newRow("tau") << true << "tau"
                             << "tau"
                             << "="
                             << "tau" << None;
        // The dictionary knows baux, but as a plural of bail, so bal does not get a second plural.
        // L already gives bals, because bal is among its exceptions.
        QTest::newRow("bal, baux of bail") << true << "bal"
                                           << "bal"
                                           << "L"
                                           << "" << None;
        QTest::newRow("chat") << true << "chat"
                              << "chat"
                              << "-"
                              << "" << None;
        // A dictionary that lacks the word does not block the suggestion: bijou gets L, as it does
        // without one.
        QTest::newRow("unknown word") << true << "bijou"
                                      << "bijou"
                                      << "L"
                                      << "" << None;
        // The nouns in -al that take -als, known without the dictionary.
        QTest::newRow("gavial") << false << "gavial"
                                << "gavial"
                                << "-"
                                << "" << None;
        QTest::newRow("mistral") << false << "mistral"
                                 << "mistral"
                                 << "-"
                                 << "" << None;
        QTest::newRow("narval") << false << "narval"
                                << "narval"
                                << "-"
                                << "" << None;
        // The counterpart of the three nouns above: a noun in -al that is not in their list keeps
        // L and its plural in -aux.
        QTest::newRow("cheval, no dictionary") << false << "cheval"
                                               << "cheval"
                                               << "L"
                                               << "" << None;
        // Blanks and tabs at the ends are dropped without counting as a change, so Typed stays
        // empty too.
        QTest::newRow("blanks around") << false << "  bijou \t"
                                       << "bijou"
                                       << "L"
                                       << "" << None;
    }

    // Checks every field of the suggestion for one row, so a case that gets the right code for the
    // wrong reason still fails on the change or on the plurals.
    void suggestion() {
        QFETCH(bool, dictionary);
        QFETCH(QString, typed);
        const TAnalysingWords words;
        // A null pointer stands for "no dictionary"; the words are built for each row either way,
        // which keeps the rows independent.
        const TSuggestion got = SuggestNoun(typed.toStdString(), dictionary ? &words : nullptr);
        QTEST(Q(got.Singular), "singular");
        QTEST(QString(QChar::fromLatin1(got.Kind)), "kind");
        QFETCH(QString, plurals);
        // GivenPluralsText starts with a blank when there are plurals, ready to follow the "=",
        // and is empty when there are none. The blank is therefore added to the expected text only
        // for a row that has plurals: "cieux / ciels" is compared as " cieux / ciels".
        QCOMPARE(Q(GivenPluralsText(got)), plurals.isEmpty() ? QString() : " " + plurals);
        QTEST(int(got.Change), "change");
        // Typed holds what the teacher wrote, without the blanks around it, only when the
        // suggestion differs from it: "Chevaux" for cheval, but nothing for "  bijou \t".
        QCOMPARE(Q(got.Typed), got.Change == TNounChange::None ? QString() : typed.trimmed());
        QVERIFY(got.Failure.empty());
    }

    // A dictionary that does not analyse its words is asked whether it knows them.
    void plainWordList() {
        // Knowing both finaux and finals, without a stem to attach either to a noun, gives l, the
        // code for two admitted plurals. TAnalysingWords leads to "-" for the same noun.
        const TPlainWords words;
        const TSuggestion got = SuggestNoun("final", &words);
        QCOMPARE(got.Kind, 'l');
    }

    // The typed text is a QByteArray because a QString could not carry invalid UTF-8 to the
    // function.
    void failures_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("failure");
        QTest::newRow("empty") << QByteArray(" \t ") << "nom vide";
        // The byte E9 alone is é in Latin-1; in UTF-8 it opens a sequence of three bytes, and here
        // nothing follows it.
        QTest::newRow("not UTF-8") << QByteArray("caf\xE9") << "nom qui n'est pas en UTF-8";
    }

    // A failure is told by its text and by a code of 0, so a caller can test either; suggestion()
    // checks the opposite, an empty Failure, on each of its rows.
    void failures() {
        QFETCH(QByteArray, typed);
        const TSuggestion got = SuggestNoun(typed.toStdString());
        QCOMPARE(got.Kind, 0);
        QTEST(Q(got.Failure), "failure");
    }

    // The lines a teacher may take instead: the table's line, the "=" line.
    void otherLines_data() {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QStringList>("lines");
        // The main suggestion for ciel is the "=" line, and it is repeated here beside the table's
        // line with its note, so the list is not limited to lines that differ from the suggestion.
        QTest::newRow("ciel") << "ciel" << QStringList{"ciel (paradis) I", "ciel = cieux / ciels"};
        // An irregular noun with no note gives no choice: the list is empty, as it is for a noun
        // that is not irregular at all.
        QTest::newRow("œil") << "œil" << QStringList{};
        QTest::newRow("vœu") << "vœu" << QStringList{};
        QTest::newRow("cheval") << "cheval" << QStringList{};
    }

    void otherLines() {
        QFETCH(QString, noun);
        QStringList got;
        // Each line is put together as it would be written in the list: "ciel", a blank, "=" and
        // then " cieux / ciels", whose own blank separates it from the sign.
        for (const TSuggestion& line : OtherLines(noun.toStdString()))
            got << Q(line.Singular + " " + line.Kind + GivenPluralsText(line));
        QTEST(got, "lines");
    }

    // The fields may come in any order and after a leading blank. The gender given by is:mas or
    // is:epi is not a number and must not disturb the one that follows it.
    void hunspellAnalysis_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("number");
        using P = TWordAnalysis::TPart;
        using N = TWordAnalysis::TNumber;
        QTest::newRow("plural") << " st:cheval po:nom is:mas is:pl"
                                << "cheval" << int(P::CommonNoun) << int(N::Plural);
        // The stem stands at the end here, as in the first analysis of vaux above, so a reader
        // that expects st: first would miss it.
        QTest::newRow("stem last") << "po:nom is:mas is:pl st:val"
                                   << "val" << int(P::CommonNoun) << int(N::Plural);
        QTest::newRow("invariable") << "st:taux po:nom is:mas is:inv"
                                    << "taux" << int(P::CommonNoun) << int(N::Invariable);
        QTest::newRow("surname") << "st:Dupont po:patr is:epi is:inv"
                                 << "Dupont" << int(P::ProperNoun) << int(N::Invariable);
        // The number is read whatever the part of speech, so an adjective can be Plural and still
        // not count as a common noun.
        QTest::newRow("adjective") << "st:finaux po:adj is:mas is:pl"
                                   << "finaux" << int(P::Other) << int(N::Plural);
        // A verb's person and number stand in a po: field, as 1sg does here, and not in an is:
        // field, so the number stays Unknown. Several po: fields with no noun among them give
        // Other.
        QTest::newRow("verb") << "st:valoir po:v3_it_x__a po:ipre po:1sg"
                              << "valoir" << int(P::Other) << int(N::Unknown);
        // No fields at all is not an error: the result is an empty stem with Other and Unknown.
        QTest::newRow("empty") << ""
                               << "" << int(P::Other) << int(N::Unknown);
    }

    void hunspellAnalysis() {
        QFETCH(QString, fields);
        const TWordAnalysis got = ReadHunspellAnalysis(fields.toStdString());
        QTEST(Q(got.Stem), "stem");
        QTEST(int(got.Part), "part");
        QTEST(int(got.Number), "number");
    }

    // An empty result means that the word is not recognised as a plural, which is also the answer
    // for a word that is already singular. With a null dictionary only the tables can answer, as
    // for travaux, which comes from an exception of the nouns in -ail.
    void typedPluralNeedsNoCode() {
        QCOMPARE(SingularOfTyped("bijoux", nullptr), std::string("bijou"));
        QCOMPARE(SingularOfTyped("travaux", nullptr), std::string("travail"));
        QCOMPARE(SingularOfTyped("bijou", nullptr), std::string());
        QCOMPARE(SingularOfTyped("chats", nullptr), std::string()); // no table holds it
    }

    void capitals_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ASCII") << "Cheval"
                               << "cheval";
        QTest::newRow("À") << "Âne"
                           << "âne";
        QTest::newRow("É") << "Été"
                           << "été";
        // The pair Œ and œ lies outside Latin-1 and its code points are neighbours, U+0152 and
        // U+0153, whereas É and é are 32 apart, so this letter needs a case of its own.
        QTest::newRow("Œ") << "Œil"
                           << "œil";
        QTest::newRow("lower already") << "été"
                                       << "été";
        // The times sign, U+00D7, lies among the capitals from À to Þ but is no letter: adding 32
        // as for them would turn it into the division sign, U+00F7.
        QTest::newRow("times sign") << "×2"
                                    << "×2";
    }

    void capitals() {
        QFETCH(QString, word);
        QTEST(Q(LowerFirst(word.toStdString())), "lower");
    }

    // TakesAls answers only for nouns in -al that the table of L does not already cover, so false
    // does not mean that the plural is in -aux.
    void alsNouns() {
        QVERIFY(TakesAls("gavial"));
        QVERIFY(TakesAls("narval"));
        QVERIFY(!TakesAls("cheval"));
        QVERIFY(!TakesAls("bal")); // in the table of "L", which gives it -s already
    }
};

// No application object is created, unlike with QTEST_GUILESS_MAIN, so a test added here must not
// need an event loop or anything else that relies on one.
QTEST_APPLESS_MAIN(tst_suggestion)
#include "tst_suggestion.moc"
