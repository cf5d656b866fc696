// The gender of a noun, from the analyses of a dictionary that reads its
// words as Hunspell does: each of its analyses' "is:" fields, and the noun's
// gender over them (a noun of both, a noun known twice, a compound by its
// first word, a word known only as a plural or not as a noun).
#include "analysedwords.h"
#include "dictionarynouns.h"

#include <QtTest>

#include <map>

namespace {

using TGender = TWordAnalysis::TGender;

// A few words with their analyses, as the French dictionary gives them.
class TGenderedWords : public TAnalysedWords {
public:
    TGenderedWords()
        : TAnalysedWords({
              {"cheval", " st:cheval po:nom is:mas is:sg"},
              {"actrice", " st:acteur po:nom is:fem is:sg"},
              {"artiste", " st:artiste po:nom is:epi is:sg"},
              {"livre", " st:livre po:nom is:mas is:sg"},
              {"livre", " st:livre po:nom is:fem is:sg"},
              {"livre", " st:livrer po:v1_itnq__a po:impe po:2sg"},
              {"pomme", " st:pomme po:nom is:fem is:sg"},
              {"Paris", " st:pari po:nom is:mas is:pl"},
              {"Paris", " st:Paris po:npr is:epi is:inv"},
              {"chevaux", " st:cheval po:nom is:mas is:pl"},
              {"joli", " st:joli po:adj is:mas is:sg"},
              {"ciel", " st:ciel po:nom is:mas is:sg"},
          }) {}
};

// A plain word list: it knows words, not their gender.
class TPlainWords : public TWordLookup {
public:
    bool Knows(std::string_view sWord) const override { return sWord == "cheval"; }
};

} // namespace

class tst_noungender : public QObject {
    Q_OBJECT

private slots:
    void analysis_data() {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("gender");
        QTest::newRow("masculine") << " st:cheval po:nom is:mas is:sg" << int(TGender::Masculine);
        QTest::newRow("feminine") << "is:fem st:pomme po:nom" << int(TGender::Feminine);
        QTest::newRow("either") << " st:artiste po:nom is:epi is:sg" << int(TGender::Both);
        QTest::newRow("none") << " st:livrer po:v1_itnq__a po:impe" << int(TGender::Unknown);
        QTest::newRow("a field that only begins so")
            << " st:x po:nom is:masc" << int(TGender::Unknown);
    }
    void analysis() {
        QFETCH(QString, fields);
        QTEST(int(ReadHunspellAnalysis(fields.toStdString()).Gender), "gender");
    }

    void nounGender_data() {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<int>("gender");
        QTest::newRow("masculine") << "cheval" << int(TGender::Masculine);
        QTest::newRow("a form of another noun") << "actrice" << int(TGender::Feminine);
        QTest::newRow("either gender") << "artiste" << int(TGender::Both);
        QTest::newRow("two nouns, a verb") << "livre" << int(TGender::Both);
        QTest::newRow("a compound: its first word") << "pomme de terre" << int(TGender::Feminine);
        QTest::newRow("the note left out") << "ciel (paradis)" << int(TGender::Masculine);
        QTest::newRow("a plural of another noun passed over") << "Paris" << int(TGender::Both);
        QTest::newRow("known only as a plural") << "chevaux" << int(TGender::Unknown);
        QTest::newRow("not a noun") << "joli" << int(TGender::Unknown);
        QTest::newRow("unknown") << "zorglub" << int(TGender::Unknown);
        QTest::newRow("empty") << "" << int(TGender::Unknown);
    }
    void nounGender() {
        QFETCH(QString, noun);
        QTEST(int(NounGender(TGenderedWords(), noun.toStdString())), "gender");
    }

    void withoutAnalyses() {
        QCOMPARE(int(NounGender(TPlainWords(), "cheval")), int(TGender::Unknown));
    }
};

QTEST_GUILESS_MAIN(tst_noungender)
#include "tst_noungender.moc"
