// Checks that every French text of the program's sources keeps the spaces of
// French typography (frenchtypography.h): the string literals of the C++
// files, the texts of the forms (.ui), and the French entries of the .desktop
// and AppStream files found under each FOLDER. A text that is not French, or
// that the drill shows exactly as it has always been written, is named in
// ALLOWED, one a line between double quotes: a fault inside it is let be. An
// entry there that lets no fault be is a fault too, so that the list never
// grows stale.
//
//   plurinoms-typography-test ALLOWED FOLDER...
//
// Prints one line per fault; exits 0 when there is none, 1 when there is one,
// 2 when a file cannot be read.
#include "frenchtypography.h"
#include "nouns.h"
#include "sourcetexts.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;

// The texts of a file, or none when it is not one that holds texts.
std::optional<std::vector<TSourceText>> FileTexts(const fs::path& path, std::string_view sData) {
    const std::string sName = path.filename().string();
    if (sName.ends_with(".cpp") || sName.ends_with(".h"))
        return CppTexts(sData);
    if (sName.ends_with(".ui"))
        return FormTexts(sData);
    if (sName.ends_with(".desktop") || sName.ends_with(".desktop.in"))
        return DesktopEntryFrenchTexts(sData);
    if (sName.ends_with(".metainfo.xml"))
        return MetainfoFrenchTexts(sData);
    return std::nullopt;
}

// A text as the allowed list writes it: its line ends as \n and \r.
std::string Shown(std::string_view s) {
    std::string sShown;
    for (char c : s)
        sShown += c == '\n'   ? std::string("\\n")
                  : c == '\r' ? std::string("\\r")
                              : std::string(1, c);
    return sShown;
}

// The line of a text that holds its byte iOffset, to name a fault.
std::string_view LineAround(std::string_view s, std::size_t iOffset) {
    const std::size_t iStart = s.find_last_of("\r\n", iOffset);
    const std::size_t iFrom = iStart == std::string_view::npos ? 0 : iStart + 1;
    return s.substr(iFrom, s.find_first_of("\r\n", iOffset) - iFrom);
}

// The allowed texts, each with whether it let a fault be.
std::map<std::string, bool> ReadAllowed(const std::string& sFile) {
    std::string sData;
    ReadFileBytes(sFile, sData);
    std::map<std::string, bool> allowed;
    for (std::size_t i = 0; i < sData.size();) {
        const std::size_t iEnd = std::min(sData.find('\n', i), sData.size());
        const std::string_view sLine = std::string_view(sData).substr(i, iEnd - i);
        if (sLine.size() >= 2 && sLine.front() == '"' && sLine.back() == '"')
            allowed[std::string(sLine.substr(1, sLine.size() - 2))] = false;
        i = iEnd + 1;
    }
    return allowed;
}

// The line of the file that holds byte iOffset of a text.
std::int32_t FaultLine(const TSourceText& text, std::size_t iOffset) {
    if (!text.FileLines)
        return text.Line;
    return text.Line + std::int32_t(std::count(text.Text.begin(),
                                               text.Text.begin() + std::ptrdiff_t(iOffset), '\n'));
}

// Whether the fault at byte iOffset of sText lies inside an allowed text;
// if so, that text is marked as used.
bool Excused(const std::string& sText, std::size_t iOffset, std::map<std::string, bool>& allowed) {
    const std::string sShown = Shown(sText);
    // Offsets into the text as the list writes it: each line end takes two bytes.
    const std::size_t iShownOffset =
        iOffset + std::size_t(std::count_if(sText.begin(), sText.begin() + std::ptrdiff_t(iOffset),
                                            [](char c) { return c == '\n' || c == '\r'; }));
    for (auto& [sAllowed, bUsed] : allowed)
        for (std::size_t i = sShown.find(sAllowed); i != std::string::npos;
             i = sShown.find(sAllowed, i + 1))
            if (i <= iShownOffset && iShownOffset < i + sAllowed.size()) {
                bUsed = true;
                return true;
            }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: plurinoms-typography-test ALLOWED FOLDER...\n";
        return 2;
    }
    int iFaults = 0;
    try {
        std::map<std::string, bool> allowed = ReadAllowed(argv[1]);
        for (int k = 2; k < argc; ++k) {
            const fs::path root = argv[k];
            std::set<fs::path> aFiles; // in order, whatever the file system's
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
                if (entry.is_regular_file() && FileTexts(entry.path(), {}))
                    aFiles.insert(entry.path());
            for (const fs::path& path : aFiles) {
                std::string sData;
                ReadFileBytes(path.string(), sData);
                const std::vector<TSourceText> aTexts = *FileTexts(path, sData);
                for (const TSourceText& text : aTexts)
                    for (const TTypographyFault& fault : TypographyFaults(text.Text)) {
                        if (Excused(text.Text, fault.Offset, allowed))
                            continue;
                        std::cout << (root.filename() / path.lexically_relative(root)).string()
                                  << ":" << FaultLine(text, fault.Offset) << ": " << fault.Rule
                                  << ": \"" << LineAround(text.Text, fault.Offset) << "\"\n";
                        ++iFaults;
                    }
            }
        }
        for (const auto& [sText, bMatched] : allowed)
            if (!bMatched) {
                std::cout << argv[1] << ": \"" << sText << "\" is allowed but lets no fault be\n";
                ++iFaults;
            }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    return iFaults == 0 ? 0 : 1;
}
