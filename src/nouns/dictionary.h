// The French dictionary of the system, as a TWordLookup for the dictionary's
// remarks of the checks: Debian's hunspell-fr through libhunspell, the library
// made for it. A library of its own, so that only the programs that check a
// list depend on it, never the drill. Nothing here uses Qt.
#pragma once

#include "checkremark.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

// The environment variable that names the folders to look for the dictionary
// in, separated by ":", instead of the system's own.
inline constexpr const char* sDictionaryPathVariable = "PLURINOMS_DICPATH";

// The folders looked in, in order: those of PLURINOMS_DICPATH when it is set,
// otherwise the system's folder of Hunspell dictionaries.
std::vector<std::string> DictionaryFolders();

class TFrenchDictionary final : public TWordLookup {
public:
    // The first French dictionary found (fr_FR, then fr) in DictionaryFolders(),
    // or nullptr when there is none, or none in UTF-8.
    static std::unique_ptr<TFrenchDictionary> Open();
    ~TFrenchDictionary() override;

    bool Knows(std::string_view sWord) const override;
    bool Analyzes() const override { return true; }
    std::vector<TWordAnalysis> Analyses(std::string_view sWord) const override;

private:
    explicit TFrenchDictionary(std::unique_ptr<Hunspell> pHunspell);
    std::unique_ptr<Hunspell> pHunspell;
};
