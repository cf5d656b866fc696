// Checks every noun of a noun list against the French Hunspell dictionary: each
// plural that the program computes must be analysed by the dictionary as a plural
// or invariable noun form of that very noun (or as a proper name form of it, for
// kind "N"), unless the allow-list names the pair with its reason and reference.
//
//   plurinoms-dictionary-test LIST ALLOWLIST [HUNSPELL]
//
// Prints one line per unconfirmed plural and the figures of the list; exits 0
// when every plural is confirmed or allowed, 1 when one is not, 2 when the test
// cannot run (a file that does not read, no usable dictionary).
#include "nouns.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One analysis line of `hunspell -m`: "form  st:lemma po:nom is:mas is:pl".
struct TAnalysis {
    std::string Stem;
    std::set<std::string> Parts;   // values of po:
    std::set<std::string> Numbers; // values of is: (gender and number)
};

using TAnalyses = std::map<std::string, std::vector<TAnalysis>>;

struct TAllowed {
    std::string Singular, Plural, Reason, Reference;
    std::int32_t Line = 0;
    bool Used = false;
};

struct TListNoun {
    std::int32_t Line = 0;
    TNoun Noun;
};

// Lower case for ASCII, the Latin-1 capitals and Œ: enough for the French of the list.
std::string FoldCase(std::string_view s) {
    std::string sOut(s);
    for (std::size_t i = 0; i < sOut.size(); ++i) {
        const auto c = static_cast<unsigned char>(sOut[i]);
        if (c >= 'A' && c <= 'Z') {
            sOut[i] = static_cast<char>(c + 32);
        } else if (i + 1 < sOut.size()) {
            const auto c1 = static_cast<unsigned char>(sOut[i + 1]);
            if (c == 0xC3 && c1 >= 0x80 && c1 <= 0x9E && c1 != 0x97)
                sOut[i + 1] = static_cast<char>(c1 + 0x20);
            else if (c == 0xC5 && c1 == 0x92)
                sOut[i + 1] = static_cast<char>(0x93);
        }
    }
    return sOut;
}

std::string Trim(std::string_view s) {
    return std::string(UTF8Trim(s));
}

std::vector<std::string> Split(std::string_view s, char cSep) {
    std::vector<std::string> aParts;
    for (;;) {
        const std::size_t i = s.find(cSep);
        aParts.push_back(Trim(s.substr(0, i)));
        if (i == std::string_view::npos)
            return aParts;
        s.remove_prefix(i + 1);
    }
}

bool IsProperNamePart(const std::string& sPart) {
    return sPart == "npr" || sPart == "prn" || sPart == "patr";
}

bool IsNounPlural(const TAnalysis& analysis) {
    return analysis.Parts.count("nom") > 0 &&
           (analysis.Numbers.count("pl") > 0 || analysis.Numbers.count("inv") > 0);
}

bool SameGender(const TAnalysis& a, const TAnalysis& b) {
    bool bAnyGender = false;
    for (const char* sGender : {"mas", "fem", "epi"}) {
        const bool bA = a.Numbers.count(sGender) > 0, bB = b.Numbers.count(sGender) > 0;
        if (bA && bB)
            return true;
        bAnyGender = bAnyGender || bA || bB;
    }
    return !bAnyGender;
}

// Whether one analysis of a plural form makes it a plural of the noun whose bare
// word is sBare. The lemma is the bare word itself, or, for a noun that the
// dictionary files under another lemma (actrice under acteur), the lemma that it
// gives the bare word as a noun of the same gender.
bool Confirms(const TAnalysis& analysis, std::string_view sBare,
              const std::vector<TAnalysis>& aBareAnalyses, char cKind) {
    if (FoldCase(analysis.Stem) == FoldCase(sBare)) {
        if (cKind == 'N')
            for (const std::string& sPart : analysis.Parts)
                if (IsProperNamePart(sPart))
                    return true;
        return IsNounPlural(analysis);
    }
    if (!IsNounPlural(analysis))
        return false;
    for (const TAnalysis& bare : aBareAnalyses)
        if (bare.Stem == analysis.Stem && bare.Parts.count("nom") > 0 && SameGender(bare, analysis))
            return true;
    return false;
}

// Parses the output of `hunspell -m`: a block of analysis lines per word, the
// word first on each line; an unknown word gets a line with the word alone.
void ParseAnalyses(const std::string& sOutput, TAnalyses& analyses) {
    std::istringstream in(sOutput);
    std::string sLine;
    while (std::getline(in, sLine)) {
        std::istringstream fields(sLine);
        std::string sForm, sField;
        if (!(fields >> sForm))
            continue;
        TAnalysis analysis;
        while (fields >> sField) {
            if (sField.rfind("st:", 0) == 0)
                analysis.Stem = sField.substr(3);
            else if (sField.rfind("po:", 0) == 0)
                analysis.Parts.insert(sField.substr(3));
            else if (sField.rfind("is:", 0) == 0)
                analysis.Numbers.insert(sField.substr(3));
        }
        std::vector<TAnalysis>& aForm = analyses[sForm];
        if (!analysis.Stem.empty())
            aForm.push_back(std::move(analysis));
    }
}

std::string ShellQuote(const std::string& s) {
    std::string sOut = "'";
    for (char c : s)
        sOut += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return sOut + "'";
}

// Runs hunspell on the forms; false when it does not run or knows no word at all.
bool Analyse(const std::string& sHunspell, const std::set<std::string>& aForms,
             TAnalyses& analyses) {
    std::string sTemp =
        (std::filesystem::temp_directory_path() / "plurinoms-forms-XXXXXX").string();
    const int fd = mkstemp(sTemp.data());
    if (fd < 0) {
        std::cerr << "cannot create a temporary file\n";
        return false;
    }
    std::string sWords;
    for (const std::string& sForm : aForms)
        sWords += sForm + "\n";
    const bool bWritten =
        write(fd, sWords.data(), sWords.size()) == static_cast<ssize_t>(sWords.size());
    close(fd);
    std::string sOutput;
    int iStatus = -1;
    if (bWritten) {
        const std::string sCommand = "LC_ALL=C.UTF-8 " + ShellQuote(sHunspell) +
                                     " -d fr_FR -i UTF-8 -m " + ShellQuote(sTemp);
        if (std::FILE* pipe = popen(sCommand.c_str(), "r")) {
            char aBuffer[4096];
            std::size_t iRead;
            while ((iRead = std::fread(aBuffer, 1, sizeof aBuffer, pipe)) > 0)
                sOutput.append(aBuffer, iRead);
            iStatus = pclose(pipe);
        }
    }
    std::remove(sTemp.c_str());
    if (iStatus != 0) {
        std::cerr << "hunspell did not run (" << sHunspell
                  << "): install the packages hunspell and hunspell-fr\n";
        return false;
    }
    ParseAnalyses(sOutput, analyses);
    for (const auto& [sForm, aForm] : analyses)
        if (!aForm.empty())
            return true;
    std::cerr << "hunspell knows none of the " << aForms.size()
              << " forms: is the fr_FR dictionary (hunspell-fr) installed?\n";
    return false;
}

bool ReadAllowList(const std::string& sFileName, std::vector<TAllowed>& aAllowed) {
    std::string sData;
    try {
        ReadFileBytes(sFileName, sData);
    } catch (const ENounsError& e) {
        std::cerr << sFileName << ": " << e.what() << "\n";
        return false;
    }
    bool bOk = true;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        const std::vector<std::string> aFields = Split(sLine, '|');
        bool bFilled = aFields.size() == 4;
        for (const std::string& sField : aFields)
            bFilled = bFilled && !sField.empty();
        if (!bFilled) {
            std::cerr << sFileName << ":" << iLine
                      << ": expected: singular | plural | reason | reference\n";
            bOk = false;
            return;
        }
        aAllowed.push_back({aFields[0], aFields[1], aFields[2], aFields[3], iLine, false});
    });
    return bOk;
}

// The ending that the figures of the list group a noun under.
std::string EndingOf(std::string_view sBare) {
    for (const char* sEnd : {"eau", "ail", "au", "eu", "ou", "al", "s", "x", "z"})
        if (UTF8Right(sBare, UTF8Length(sEnd)) == sEnd)
            return std::string("-") + sEnd;
    return "other";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: plurinoms-dictionary-test LIST ALLOWLIST [HUNSPELL]\n";
        return 2;
    }
    const std::string sList = argv[1];
    const std::string sHunspell = argc == 4 ? argv[3] : "hunspell";

    std::string sData;
    try {
        ReadFileBytes(sList, sData);
    } catch (const ENounsError& e) {
        std::cerr << sList << ": " << e.what() << "\n";
        return 2;
    }
    std::vector<TAllowed> aAllowed;
    if (!ReadAllowList(argv[2], aAllowed))
        return 2;

    // Failures are printed in the order of the lines once all are known.
    std::multimap<std::int32_t, std::string> aFailures;
    const auto fail = [&](std::int32_t iLine, const std::string& sMessage) {
        aFailures.emplace(iLine, sMessage);
    };

    std::vector<TListNoun> aNouns;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TListNoun entry{iLine, {}};
        if (ParseNounLine(sLine, entry.Noun))
            aNouns.push_back(std::move(entry));
        else
            fail(iLine, "no kind code");
    });

    std::map<char, int> aPerKind;
    std::map<std::string, int> aPerEnding;
    std::set<std::string> aForms;
    std::vector<std::vector<std::string>> aNounForms;
    for (const TListNoun& entry : aNouns) {
        std::string sPlural, sPlural2;
        GetPlural(entry.Noun, sPlural, sPlural2);
        ++aPerKind[entry.Noun.Kind];
        ++aPerEnding[EndingOf(BareWord(entry.Noun.Singular))];
        std::vector<std::string> aOwn;
        if (sPlural.empty())
            fail(entry.Line, "\"" + entry.Noun.Singular + "\": no plural");
        else
            aOwn.push_back(sPlural);
        if (!sPlural2.empty() && sPlural2 != sPlural)
            aOwn.push_back(sPlural2);
        aForms.insert(aOwn.begin(), aOwn.end());
        if (!BareWord(entry.Noun.Singular).empty())
            aForms.insert(std::string(BareWord(entry.Noun.Singular)));
        aNounForms.push_back(std::move(aOwn));
    }

    TAnalyses analyses;
    if (!aForms.empty() && !Analyse(sHunspell, aForms, analyses))
        return 2;

    int iConfirmed = 0, iAllowed = 0;
    for (std::size_t k = 0; k < aNouns.size(); ++k) {
        const TNoun& noun = aNouns[k].Noun;
        const std::string_view sBare = BareWord(noun.Singular);
        for (const std::string& sForm : aNounForms[k]) {
            bool bConfirmed = false;
            for (const TAnalysis& analysis : analyses[sForm])
                bConfirmed = bConfirmed ||
                             Confirms(analysis, sBare, analyses[std::string(sBare)], noun.Kind);
            TAllowed* pAllowed = nullptr;
            for (TAllowed& allowed : aAllowed)
                if (allowed.Singular == noun.Singular && allowed.Plural == sForm)
                    pAllowed = &allowed;
            if (pAllowed)
                pAllowed->Used = true;
            if (bConfirmed && pAllowed) {
                fail(aNouns[k].Line, "\"" + noun.Singular + "\": \"" + sForm +
                                         "\" is confirmed by the dictionary; drop it "
                                         "from the allow-list");
            } else if (bConfirmed) {
                ++iConfirmed;
            } else if (pAllowed) {
                ++iAllowed;
            } else {
                std::set<std::string> aStems;
                for (const TAnalysis& analysis : analyses[sForm])
                    aStems.insert(analysis.Stem);
                std::string sSeen;
                for (const std::string& sStem : aStems)
                    sSeen += (sSeen.empty() ? " (dictionary: st:" : ", st:") + sStem;
                fail(aNouns[k].Line, "\"" + noun.Singular + "\" (kind " +
                                         std::string(1, noun.Kind) + "): plural \"" + sForm +
                                         "\" not confirmed" + (sSeen.empty() ? "" : sSeen + ")"));
            }
        }
    }
    for (const auto& [iLine, sMessage] : aFailures)
        std::cout << sList << ":" << iLine << ": " << sMessage << "\n";
    auto iFailures = aFailures.size();
    for (const TAllowed& allowed : aAllowed)
        if (!allowed.Used) {
            std::cout << argv[2] << ":" << allowed.Line << ": \"" << allowed.Singular << "\" / \""
                      << allowed.Plural << "\" is not a plural of the list\n";
            ++iFailures;
        }

    std::cout << aNouns.size() << " nouns; per kind:";
    for (const auto& [cKind, iCount] : aPerKind)
        std::cout << " " << cKind << "=" << iCount;
    std::cout << "; per ending:";
    for (const auto& [sEnding, iCount] : aPerEnding)
        std::cout << " " << sEnding << "=" << iCount;
    std::cout << "\n"
              << iConfirmed << " plurals confirmed by the dictionary, " << iAllowed
              << " allow-listed, " << iFailures << " failures\n";
    return iFailures == 0 ? 0 : 1;
}
