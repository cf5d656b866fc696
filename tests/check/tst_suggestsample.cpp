// The suggestion held to a fixed sample of French nouns with the plurals that
// two lexicons give them (bench/suggest-reference): the first plural of each
// suggested line must be one of them, with the French dictionary for every
// noun, and without it for every noun but those the sample marks.
#include "dictionary.h"
#include "plural.h"
#include "suggestion.h"

#include <QtTest>

#include <fstream>
#include <set>
#include <sstream>

namespace {

struct TSampleNoun {
    std::string Singular;
    std::set<std::string> Plurals; // œ and æ written oe and ae
    bool WrongWithoutDictionary = false;
};

std::vector<TSampleNoun> ReadSample() {
    std::vector<TSampleNoun> aNouns;
    std::ifstream file(PLURINOMS_SUGGEST_SAMPLE);
    for (std::string sLine; std::getline(file, sLine);) {
        if (sLine.empty() || sLine[0] == '#')
            continue;
        std::istringstream fields(sLine);
        TSampleNoun noun;
        std::string sPlurals, sMark;
        std::getline(fields, noun.Singular, '\t');
        std::getline(fields, sPlurals, '\t');
        std::getline(fields, sMark, '\t');
        std::istringstream plurals(sPlurals);
        for (std::string sPlural; plurals >> sPlural;)
            noun.Plurals.insert(sPlural);
        noun.WrongWithoutDictionary = sMark == "sans";
        aNouns.push_back(std::move(noun));
    }
    return aNouns;
}

// As the sample writes them: œ and æ as two letters.
std::string TwoLetters(std::string s) {
    for (const auto& [sLigature, sLetters] : {std::pair{"œ", "oe"}, std::pair{"æ", "ae"}})
        for (std::size_t i = s.find(sLigature); i != std::string::npos; i = s.find(sLigature, i))
            s.replace(i, 2, sLetters);
    return s;
}

// The plural the exercise asks first for the suggested line.
std::string FirstPlural(const TSuggestion& suggestion) {
    if (suggestion.Kind == '=')
        return suggestion.Plural;
    std::string sPlural, sPlural2;
    GetPlural(TNoun{suggestion.Singular, suggestion.Kind}, sPlural, sPlural2);
    return sPlural;
}

// The nouns of the sample whose suggested line gives no plural of theirs.
QStringList Wrong(const std::vector<TSampleNoun>& aNouns, const TWordLookup* pDictionary) {
    QStringList aWrong;
    for (const TSampleNoun& noun : aNouns) {
        const std::string sPlural =
            TwoLetters(FirstPlural(SuggestNoun(noun.Singular, pDictionary)));
        if (!noun.Plurals.count(sPlural))
            aWrong << QString::fromStdString(noun.Singular + " → " + sPlural);
    }
    return aWrong;
}

} // namespace

class tst_suggestsample : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        aNouns = ReadSample();
        QVERIFY2(aNouns.size() > 300, PLURINOMS_SUGGEST_SAMPLE);
    }

    void withDictionary() {
        qunsetenv(sDictionaryPathVariable); // the system's own
        const auto pDictionary = TFrenchDictionary::Open();
        QVERIFY2(pDictionary, "the French dictionary (hunspell-fr) is needed");
        QCOMPARE(Wrong(aNouns, pDictionary.get()).join(", "), QString());
    }

    void withoutDictionary() {
        QStringList aMarked;
        for (const TSampleNoun& noun : aNouns)
            if (noun.WrongWithoutDictionary)
                aMarked << QString::fromStdString(noun.Singular);
        QStringList aWrong = Wrong(aNouns, nullptr);
        for (QString& sWrong : aWrong)
            sWrong = sWrong.section(" → ", 0, 0);
        QCOMPARE(aWrong, aMarked);
    }

private:
    std::vector<TSampleNoun> aNouns;
};

QTEST_APPLESS_MAIN(tst_suggestsample)
#include "tst_suggestsample.moc"
