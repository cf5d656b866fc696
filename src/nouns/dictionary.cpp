/*
 * Finds a French Hunspell dictionary on the system and answers look-ups from it. Open walks the
 * folders of DictionaryFolders and hands back an object that owns the loaded dictionary, or
 * nullptr. Knows and Analyses then filter a word through Askable before Hunspell sees it.
 */
#include "dictionary.h"

#include "utf8.h"

#include <hunspell.hxx>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* sSystemFolder = "/usr/share/hunspell";
// The dictionary of France first; the variant packages install fr as well.
constexpr const char* aNames[] = {"fr_FR", "fr"};
// Hunspell refuses longer words; a noun of 30 characters with its plural fits.
constexpr std::size_t iMaxWordBytes = 100;

bool IsFile(const std::filesystem::path& path) {
    // With an error code, a missing or unreadable path counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Askable(std::string_view sWord) {
    // The limit is in bytes, so é counts for two.
    return !sWord.empty() && sWord.size() <= iMaxWordBytes && UTF8Valid(sWord);
}

} // namespace

std::vector<std::string> DictionaryFolders() {
    const char* sPath = std::getenv(sDictionaryPathVariable);
    if (!sPath)
        return {sSystemFolder};
    std::vector<std::string> aFolders;
    const std::string_view sList = sPath;
    // Empty parts are skipped: "/a::/b" gives /a and /b. A variable that is set but empty gives no
    // folder, not the system's.
    for (std::size_t i = 0; i <= sList.size();) {
        const std::size_t iEnd = std::min(sList.find(':', i), sList.size());
        if (iEnd > i)
            aFolders.emplace_back(sList.substr(i, iEnd - i));
        i = iEnd + 1;
    }
    return aFolders;
}

std::unique_ptr<TFrenchDictionary> TFrenchDictionary::Open() {
    // Both names are tried in one folder before the next, so folder order outweighs name order.
    for (const std::string& sFolder : DictionaryFolders())
        for (const char* sName : aNames) {
            const std::filesystem::path aff =
                std::filesystem::path(sFolder) / (std::string(sName) + ".aff");
            const std::filesystem::path dic =
                std::filesystem::path(sFolder) / (std::string(sName) + ".dic");
            if (!IsFile(aff) || !IsFile(dic))
                continue;
            auto pHunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
            // The nouns are UTF-8 and are never converted.
            if (pHunspell->get_dict_encoding() != "UTF-8")
                continue;
            // The constructor is private, which std::make_unique cannot reach.
            return std::unique_ptr<TFrenchDictionary>(new TFrenchDictionary(std::move(pHunspell)));
        }
    return nullptr;
}

TFrenchDictionary::TFrenchDictionary(std::unique_ptr<Hunspell> pHunspellIn)
    : pHunspell(std::move(pHunspellIn)) {}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete type
// to delete it.
TFrenchDictionary::~TFrenchDictionary() = default;

bool TFrenchDictionary::Knows(std::string_view sWord) const {
    if (!Askable(sWord))
        return false;
    return pHunspell->spell(std::string(sWord));
}

std::vector<TWordAnalysis> TFrenchDictionary::Analyses(std::string_view sWord) const {
    std::vector<TWordAnalysis> aAnalyses;
    if (!Askable(sWord))
        return aAnalyses;
    for (const std::string& sFields : pHunspell->analyze(std::string(sWord)))
        aAnalyses.push_back(ReadHunspellAnalysis(sFields));
    return aAnalyses;
}
