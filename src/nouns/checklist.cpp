#include "checklist.h"

#include "checkcodes.h"
#include "checkplurals.h"
#include "checkwriting.h"
#include "encoding.h"
#include "french.h"
#include "givenplurals.h"
#include "listlines.h"
#include "nounlinefree.h"
#include "nouns.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The problems of one noun line that loads, with the plurals that it gives
// for "=", in the order a teacher mends them.
void CheckNoun(std::string_view sLine, const TNoun& noun, const TNounAnalysis& analysis,
               bool bBareWordListed, std::vector<std::string>& aProblems) {
    const auto add = [&](std::string sProblem) {
        if (!sProblem.empty())
            aProblems.push_back(std::move(sProblem));
    };
    if (!UTF8Valid(UTF8Copy(sLine, 1, iNounFieldChars)))
        add(QuotedShown(noun.Singular) +
            "\u00A0: le nom n'est pas en UTF-8 valide (fichier enregistré dans un autre"
            " codage\u00A0?)");
    if (noun.Singular.empty()) {
        add("nom vide");
        if (!KindHasRule(noun.Kind))
            add(UnknownCodeProblem(sLine));
        return;
    }
    // A noun cut at character 30 has its code wrong too: that is its one mend.
    if (std::string sRunOn = RunOnProblem(sLine); !sRunOn.empty()) {
        add(std::move(sRunOn));
        return;
    }
    for (std::string& sLookAlike : LookAlikeProblems(noun))
        add(std::move(sLookAlike));
    add(CompoundProblem(analysis));
    add(CapitalProblem(analysis));
    if (!KindHasRule(noun.Kind)) {
        add(UnknownCodeProblem(sLine));
    } else if (!analysis.HasPluralBy(noun.Kind)) {
        add(NoPluralProblem(analysis));
    } else if (noun.Kind == cGivenKind) {
        for (std::string& sLookAlike : GivenLookAlikeProblems(*analysis.Given()))
            add(std::move(sLookAlike));
    } else {
        if (noun.Kind == '-')
            add(RegularCodeProblem(analysis));
        add(TableNoteProblem(analysis, bBareWordListed));
    }
}

// The nouns of a list as written, for the checks that look at other lines.
std::set<std::string> ListedNouns(std::string_view sData) {
    std::set<std::string> aListed;
    ScanNounLines(sData, [&](std::int32_t, std::string_view sLine) {
        TNoun noun;
        if (ParseNounLine(sLine, noun))
            aListed.insert(std::move(noun.Singular));
    });
    return aListed;
}

} // namespace

TListFindings CheckListLines(std::string_view sData, const TWordLookup* pDictionary) {
    TListFindings findings;
    const auto problem = [&](std::int32_t iLine, std::string sText) {
        findings.Problems.push_back({iLine, std::move(sText)});
    };
    const TListEncoding encoding = DetectListEncoding(sData);
    if (IsUtf16(encoding)) {
        // Read as UTF-8, every line would have a problem, none of them the cause.
        problem(0, Utf16Message());
        return findings;
    }
    if (encoding == TListEncoding::Utf8Bom) {
        // The mark shifts the first line by one character; once it is gone,
        // the lines are as checked below.
        problem(1, "le fichier commence par une marque d'ordre des octets (BOM), que le"
                   " programme lit comme un caractère de la première ligne\u00A0: enregistrez-le"
                   " en UTF-8 sans BOM");
        sData.remove_prefix(sUtf8Bom.size());
    }

    const std::set<std::string> aListed = ListedNouns(sData);
    std::map<std::string, std::int32_t> aFirstLines;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        TGivenPlural given;
        if (!ParseNounLine(sLine, noun, given)) {
            problem(iLine, ShortLineProblem(sLine));
            return;
        }
        ++findings.iNouns;
        if (noun.Kind != '-')
            ++findings.iNonRegular;
        std::vector<std::string> aProblems;
        // What the rules know of the noun, worked out once for all its checks.
        const TNounAnalysis analysis(noun, &given);
        const std::string sBare(analysis.Bare());
        CheckNoun(sLine, noun, analysis, sBare != noun.Singular && aListed.count(sBare) > 0,
                  aProblems);
        for (const std::string& sProblem : aProblems)
            problem(iLine, sProblem);
        if (!noun.Singular.empty()) {
            const auto [it, bFirst] = aFirstLines.emplace(noun.Singular, iLine);
            if (!bFirst)
                problem(iLine, RepeatedNounProblem(noun, it->second));
        }
        // A line with a problem of its own gets no remark: the problem names the
        // cause, and the remark would only say it again. A remark that names
        // the code whose plural the dictionary knows is a problem: the code
        // teaches a plural that French does not have (chevals). A teacher's
        // "# vérifié" answers either.
        if (pDictionary && aProblems.empty() && !VerifiedByTeacher(NounLineFree(sLine)))
            if (TRemark remark = DictionaryRemark(analysis, *pDictionary); !remark.Text.empty()) {
                if (remark.SuggestedKind != 0)
                    problem(iLine, remark.Text);
                else
                    findings.Remarks.push_back({iLine, std::move(remark)});
            }
    });
    if (findings.iNouns == 0)
        problem(0, "la liste ne contient aucun nom\u00A0: l'exercice n'aurait aucune question");
    return findings;
}

std::string RepeatedNounProblem(const TNoun& noun, std::int32_t iFirstLine) {
    return QuotedShown(noun.Singular) + " figure déjà à la ligne " + std::to_string(iFirstLine);
}

std::string FindingLine(const std::string& sFileName, std::int32_t iLine, std::string_view sText) {
    // The prefix is the one of compilers, which editors read to jump to the line.
    std::string s = sFileName;
    if (iLine > 0)
        s += ":" + std::to_string(iLine);
    s += ": ";
    s.append(sText);
    return s;
}

TListReport CheckNounList(std::string_view sData, const std::string& sFileName,
                          const TWordLookup* pDictionary) {
    const TListFindings findings = CheckListLines(sData, pDictionary);
    TListReport report;
    report.iNouns = findings.iNouns;
    report.iNonRegular = findings.iNonRegular;
    report.bDictionary = pDictionary != nullptr;
    // Both lists are in the order of the lines; merged, a line's problems come
    // before its remark, and the list's own problems (line 0) after the lines.
    const auto order = [](std::int32_t iLine) { return iLine == 0 ? INT32_MAX : iLine; };
    std::size_t iRemark = 0;
    const auto addRemarksBefore = [&](std::int32_t iUpTo) {
        for (; iRemark < findings.Remarks.size() && order(findings.Remarks[iRemark].Line) < iUpTo;
             ++iRemark) {
            const TLineRemark& remark = findings.Remarks[iRemark];
            report.aRemarks.push_back(FindingLine(sFileName, remark.Line, remark.Remark.Text));
            report.aLines.push_back(report.aRemarks.back());
        }
    };
    for (const TLineProblem& problem : findings.Problems) {
        addRemarksBefore(order(problem.Line));
        report.aProblems.push_back(FindingLine(sFileName, problem.Line, problem.Text));
        report.aLines.push_back(report.aProblems.back());
    }
    addRemarksBefore(INT32_MAX);
    return report;
}

std::string ReportSummary(const TListReport& report, const std::string& sFileName) {
    const auto iProblems = static_cast<std::int32_t>(report.aProblems.size());
    std::string s = sFileName + "\u00A0: " + Counted(report.iNouns, "nom lu", "noms lus") + ", " +
                    Counted(report.iNonRegular, "non régulier", "non réguliers") + ", " +
                    Counted(iProblems, "problème", "problèmes");
    if (report.bDictionary)
        s += ", " + Counted(std::int64_t(report.aRemarks.size()), "remarque", "remarques");
    return s;
}

std::string FrenchReadError(std::string_view sMessage) {
    struct TMessage {
        std::string_view English, French;
    };
    // The library's messages stay English for the program's error dialog; a
    // message with a number in parentheses keeps its number.
    static constexpr TMessage aMessages[] = {
        {"File not found", "fichier introuvable"},
        {"Access denied", "accès refusé"},
        {"Too many open files", "trop de fichiers ouverts"},
        {"Is a directory", "c'est un dossier"},
        {"Not a regular file", "ce n'est pas un fichier ordinaire"},
        {"File too large", "fichier trop gros"},
        {"File access error", "erreur d'accès au fichier"},
        {"Disk read error", "erreur de lecture du disque"},
    };
    for (const TMessage& message : aMessages)
        if (sMessage.substr(0, message.English.size()) == message.English)
            return std::string(message.French) +
                   std::string(sMessage.substr(message.English.size()));
    return std::string(sMessage);
}

std::vector<std::string> ListPlurals(std::string_view sData) {
    std::vector<std::string> aLines;
    if (IsUtf16(DetectListEncoding(sData)))
        return aLines; // the drill loads nothing of it
    ScanNounLines(sData, [&](std::int32_t, std::string_view sLine) {
        TNoun noun;
        TGivenPlural given;
        if (ParseNounLine(sLine, noun, given))
            aLines.push_back(PluralLine(noun, &given));
    });
    return aLines;
}
