// Checks that text files can be shown as they are in the help window's
// fixed-pitch box: well-formed UTF-8, no tab or other control character, and no
// line longer than the box is wide; and that they keep French typography, a
// no-break space (U+00A0), never an ordinary one, before : ; ! ? % and » and
// after « (frenchtypography.h).
//
//   plurinoms-text-test MAXCHARS FILE...
//
// Prints one line per fault; exits 0 when there is none, 1 when there is one,
// 2 when a file cannot be read.
#include "frenchtypography.h"
#include "nouns.h"

#include <iostream>
#include <string>

namespace {

// Faults of one line, in the order found; the line holds no line end.
void CheckLine(const std::string& sFile, std::int32_t iLine, std::string_view sLine,
               std::int32_t iMaxChars, int& iFaults) {
    const auto fault = [&](const std::string& sMessage) {
        std::cout << sFile << ":" << iLine << ": " << sMessage << "\n";
        ++iFaults;
    };
    if (!UTF8Valid(sLine))
        fault("not valid UTF-8");
    for (char c : sLine)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            fault(c == '\t' ? "tab character" : "control character");
            break;
        }
    if (!OrdinarySpaceFaults(sLine).empty())
        fault("ordinary space where French typography puts a no-break space (U+00A0)");
    if (const std::int32_t iChars = UTF8Length(sLine); iChars > iMaxChars)
        fault(std::to_string(iChars) + " characters, more than " + std::to_string(iMaxChars));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: plurinoms-text-test MAXCHARS FILE...\n";
        return 2;
    }
    const std::int32_t iMaxChars = std::stoi(argv[1]);
    int iFaults = 0;
    for (int k = 2; k < argc; ++k) {
        const std::string sFile = argv[k];
        std::string sData;
        try {
            ReadFileBytes(sFile, sData);
        } catch (const ENounsError& e) {
            std::cerr << sFile << ": " << e.what() << "\n";
            return 2;
        }
        if (sData.empty()) {
            std::cout << sFile << ": empty\n";
            ++iFaults;
        }
        // CR LF, LF and CR all end a line, as in the help window.
        std::int32_t iLine = 0;
        for (std::size_t i = 0; i < sData.size();) {
            const std::size_t iEnd = std::min(sData.find_first_of("\r\n", i), sData.size());
            CheckLine(sFile, ++iLine, std::string_view(sData).substr(i, iEnd - i), iMaxChars,
                      iFaults);
            i = iEnd;
            if (i < sData.size() && sData[i] == '\r')
                ++i;
            if (i < sData.size() && sData[i] == '\n')
                ++i;
        }
    }
    return iFaults == 0 ? 0 : 1;
}
