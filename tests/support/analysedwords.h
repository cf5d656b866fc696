// A dictionary of a few words, each with its analyses as Hunspell writes them
// ("st:cheval po:nom is:mas is:pl"), for the tests of what reads them.
#pragma once

#include "checkremark.h"
#include "wordanalysis.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TAnalysedWords : public TWordLookup {
public:
    using TEntries = std::initializer_list<std::pair<const char*, const char*>>;
    // A word may stand in several entries, one for each of its analyses.
    explicit TAnalysedWords(TEntries aEntries) {
        for (const auto& [sWord, sFields] : aEntries)
            aWords[sWord].push_back(ReadHunspellAnalysis(sFields));
    }
    bool Knows(std::string_view sWord) const override {
        return aWords.count(std::string(sWord)) > 0;
    }
    bool Analyzes() const override { return true; }
    std::vector<TWordAnalysis> Analyses(std::string_view sWord) const override {
        const auto it = aWords.find(std::string(sWord));
        return it == aWords.end() ? std::vector<TWordAnalysis>() : it->second;
    }

private:
    std::map<std::string, std::vector<TWordAnalysis>, std::less<>> aWords;
};
