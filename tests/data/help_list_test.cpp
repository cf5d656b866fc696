// Keeps the grammar help and the noun list from drifting apart, both ways:
//  - every noun of the list whose accepted plurals depart from the main rule of
//    its ending (a table exception, kinds "I", "i", "l", a proper noun that
//    takes "s", a noun in -al with "-") is named in the help, by its bare word
//    or by one of its plurals;
//  - every plural that the help gives after "des", "les" or "deux" and that a
//    code of the plural rules would give a noun of the list is one that the
//    list's code for that noun accepts, so the help teaches no answer the
//    exercise refuses;
//  - where such a plural belongs to two nouns of the list (étaux: étau and
//    étal) and the help's line names only the one whose code refuses it, that
//    noun's code must accept it too: the help teaches it as that noun's plural.
//
//   plurinoms-help-list-test LIST HELP
//
// Prints one line per fault and the figures; exits 0 when there is none, 1 when
// there is one, 2 when a file cannot be read.
#include "checkplurals.h"
#include "kindcodes.h"
#include "nouns.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct TListNoun {
    std::int32_t Line = 0;
    TNoun Noun;
    std::set<std::string> Accepted; // the plurals the exercise accepts
};

struct TWord {
    std::int32_t Line = 0;
    std::string Text;
};

bool IsLetterAt(std::string_view s, std::size_t i, std::size_t& iLen) {
    const auto c = static_cast<unsigned char>(s[i]);
    iLen = 1;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    if (i + 1 >= s.size())
        return false;
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    // The Latin-1 letters (not × and ÷) and œ, Œ: the letters of French.
    const bool bLetter = (c == 0xC3 && c1 >= 0x80 && c1 <= 0xBF && c1 != 0x97 && c1 != 0xB7) ||
                         (c == 0xC5 && (c1 == 0x92 || c1 == 0x93));
    if (bLetter)
        iLen = 2;
    return bLetter;
}

// The words of a text, in order: letters, with hyphens and apostrophes between
// letters kept inside the word (arcs-en-ciel, chefs-d'œuvre).
std::vector<TWord> Words(std::string_view sText) {
    std::vector<TWord> aWords;
    std::int32_t iLine = 1;
    std::string sWord;
    std::int32_t iWordLine = 1;
    const auto flush = [&] {
        while (!sWord.empty() && (sWord.back() == '-' || sWord.back() == '\''))
            sWord.pop_back();
        if (!sWord.empty())
            aWords.push_back({iWordLine, sWord});
        sWord.clear();
    };
    for (std::size_t i = 0; i < sText.size();) {
        std::size_t iLen = 1;
        if (IsLetterAt(sText, i, iLen)) {
            if (sWord.empty())
                iWordLine = iLine;
            sWord.append(sText.substr(i, iLen));
        } else if (!sWord.empty() && (sText[i] == '-' || sText[i] == '\'')) {
            sWord += sText[i];
        } else {
            flush();
            if (sText[i] == '\n')
                ++iLine;
        }
        i += iLen;
    }
    flush();
    return aWords;
}

// Every word, and every part of a compound word, that the help holds.
std::set<std::string> Vocabulary(const std::vector<TWord>& aWords) {
    std::set<std::string> aVocabulary;
    for (const TWord& word : aWords) {
        aVocabulary.insert(word.Text);
        std::string sPart;
        for (char c : word.Text + "-") {
            if (c == '-' || c == '\'') {
                aVocabulary.insert(sPart);
                sPart.clear();
            } else {
                sPart += c;
            }
        }
    }
    return aVocabulary;
}

// The plural that the rule of the bare word's ending gives, the one a grammar
// states first for that ending: + s, unchanged for -s, -x, -z, + x for -eau,
// -au, -eu, -aux for -al; the noun unchanged for a proper noun (kind "N").
std::string MainRulePlural(const TNoun& noun) {
    const TNounAnalysis analysis(noun);
    if (noun.Kind == 'N' || analysis.KeptByR())
        return std::string(analysis.Bare());
    return analysis.EndingRulePlural();
}

// Whether the plurals the exercise accepts are other than the main rule's one
// alone: the exceptions a grammar help has to name.
bool DepartsFromMainRule(const TNoun& noun, const std::set<std::string>& aAccepted) {
    return !aAccepted.empty() && aAccepted != std::set<std::string>{MainRulePlural(noun)};
}

// The plurals that some code would give the noun, with its note or without it,
// and those of the endings' rules, which a table entry never gets from a code.
// The noun unchanged counts only for a proper noun: after "les" a common noun's
// singular is most often a verb ("les montre").
std::set<std::string> PossiblePlurals(const TNoun& noun) {
    const std::string sBare(BareWord(noun.Singular));
    std::set<std::string> aPlurals = {sBare + "s", sBare + "x"};
    for (std::string& sPlural : TNounAnalysis(sBare).EndingRowPlurals())
        aPlurals.insert(std::move(sPlural));
    for (const std::string& sSingular : {noun.Singular, sBare})
        for (const TKindCode& code : aKindCodes) {
            std::string sPlural, sPlural2;
            GetPlural(TNoun{sSingular, code.Code}, sPlural, sPlural2);
            for (const std::string& s : {sPlural, sPlural2})
                if (!s.empty())
                    aPlurals.insert(s);
        }
    if (noun.Kind != 'N')
        aPlurals.erase(sBare);
    return aPlurals;
}

std::string Joined(const std::set<std::string>& aItems) {
    std::string s;
    for (const std::string& sItem : aItems)
        s += (s.empty() ? "" : " / ") + sItem;
    return s;
}

// The words after which the help gives a plural.
bool IsPluralArticle(const std::string& sWord) {
    for (const char* sArticle : {"des", "les", "deux", "Des", "Les", "Deux"})
        if (sWord == sArticle)
            return true;
    return false;
}

bool ReadFile(const std::string& sFileName, std::string& sData) {
    try {
        ReadFileBytes(sFileName, sData);
        return true;
    } catch (const ENounsError& e) {
        std::cerr << sFileName << ": " << e.what() << "\n";
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: plurinoms-help-list-test LIST HELP\n";
        return 2;
    }
    const std::string sList = argv[1], sHelp = argv[2];
    std::string sListData, sHelpData;
    if (!ReadFile(sList, sListData) || !ReadFile(sHelp, sHelpData))
        return 2;

    std::vector<TListNoun> aNouns;
    std::map<std::string, std::vector<std::size_t>> aAcceptedBy;
    ScanNounLines(sListData, [&](std::int32_t iLine, std::string_view sLine) {
        TListNoun entry{iLine, {}, {}};
        if (!ParseNounLine(sLine, entry.Noun))
            return;
        std::string sPlural, sPlural2;
        GetPlural(entry.Noun, sPlural, sPlural2);
        for (const std::string& s : {sPlural, sPlural2})
            if (!s.empty()) {
                entry.Accepted.insert(s);
                aAcceptedBy[s].push_back(aNouns.size());
            }
        aNouns.push_back(std::move(entry));
    });

    const std::vector<TWord> aWords = Words(sHelpData);
    const std::set<std::string> aVocabulary = Vocabulary(aWords);
    std::map<std::int32_t, std::set<std::string>> aWordsOfLine;
    for (const TWord& word : aWords)
        aWordsOfLine[word.Line].insert(word.Text);
    int iFaults = 0, iDeparting = 0, iClaims = 0;

    for (const TListNoun& entry : aNouns) {
        if (!DepartsFromMainRule(entry.Noun, entry.Accepted))
            continue;
        ++iDeparting;
        bool bNamed = aVocabulary.count(std::string(BareWord(entry.Noun.Singular))) > 0;
        for (const std::string& s : entry.Accepted)
            bNamed = bNamed || aVocabulary.count(s) > 0;
        if (!bNamed) {
            std::cout << sList << ":" << entry.Line << ": \"" << entry.Noun.Singular << "\" (kind "
                      << entry.Noun.Kind << ", " << Joined(entry.Accepted)
                      << ") departs from the main rule of its ending, and the help does not"
                         " name it\n";
            ++iFaults;
        }
    }

    // Which nouns of the list a plural form could belong to, whatever their code.
    std::map<std::string, std::vector<std::size_t>> aPossibleFor;
    for (std::size_t k = 0; k < aNouns.size(); ++k)
        for (const std::string& s : PossiblePlurals(aNouns[k].Noun))
            aPossibleFor[s].push_back(k);

    for (std::size_t k = 0; k + 1 < aWords.size(); ++k) {
        const std::string& sArticle = aWords[k].Text;
        if (!IsPluralArticle(sArticle))
            continue;
        const TWord& plural = aWords[k + 1];
        const auto itPossible = aPossibleFor.find(plural.Text);
        if (itPossible == aPossibleFor.end())
            continue;
        ++iClaims;
        if (const auto itAccepted = aAcceptedBy.find(plural.Text);
            itAccepted != aAcceptedBy.end()) {
            // Accepted for one noun: a fault only where the line speaks of
            // another noun, which the plural could belong to, and whose code
            // refuses it.
            const std::set<std::string>& aLineWords = aWordsOfLine[plural.Line];
            const auto named = [&](std::size_t iNoun) {
                return aLineWords.count(std::string(BareWord(aNouns[iNoun].Noun.Singular))) > 0;
            };
            if (std::any_of(itAccepted->second.begin(), itAccepted->second.end(), named))
                continue;
            for (std::size_t iNoun : itPossible->second) {
                const TListNoun& entry = aNouns[iNoun];
                if (entry.Accepted.count(plural.Text) > 0 || !named(iNoun))
                    continue;
                std::cout << sHelp << ":" << plural.Line << ": \"" << sArticle << " " << plural.Text
                          << "\" is given as a plural of \"" << entry.Noun.Singular << "\" ("
                          << sList << ":" << entry.Line << "), which the line names, but its kind "
                          << entry.Noun.Kind << " does not accept it (it accepts "
                          << Joined(entry.Accepted) << ")\n";
                ++iFaults;
            }
            continue;
        }
        for (std::size_t iNoun : itPossible->second) {
            const TListNoun& entry = aNouns[iNoun];
            std::cout << sHelp << ":" << plural.Line << ": \"" << sArticle << " " << plural.Text
                      << "\" is a plural of \"" << entry.Noun.Singular << "\" (" << sList << ":"
                      << entry.Line << ") that its kind " << entry.Noun.Kind
                      << " does not accept (it accepts " << Joined(entry.Accepted) << ")\n";
            ++iFaults;
        }
    }

    std::cout << iDeparting << " nouns depart from the main rule of their ending; " << iClaims
              << " plurals of the help belong to nouns of the list; " << iFaults << " faults\n";
    return iFaults == 0 ? 0 : 1;
}
