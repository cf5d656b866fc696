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

// What the checks of a line need to know of the list and of their reader.
struct TLineContext {
    const TWordLookup* pDictionary = nullptr;
    TFindingsReader Reader = TFindingsReader::Checker;
    // Whether the whole file was saved one byte a letter by another program.
    bool bSingleByteFile = false;
};

// A noun whose bytes are not all UTF-8: the learner would get noise. A file
// saved by another program is converted by the list editor as a whole; a few
// bad bytes in a list of UTF-8 are letters to type again.
std::string BadBytesProblem(const TNoun& noun, const TLineContext& context) {
    const bool bConvert = context.Reader == TFindingsReader::Checker && context.bSingleByteFile;
    return std::string("ce nom a des lettres que l'exercice ne sait pas lire\u00A0: ") +
           (bConvert ? "ce fichier vient d'un autre logiciel\u00A0; ouvrez-le dans Listes"
                       " Plurinoms, qui le convertit"
                     : "retapez-le") +
           " (" + QuotedShown(noun.Singular) + " n'est pas en UTF-8)";
}

// The problems of one noun line that loads, with the plurals that it gives
// for "=", in the order a teacher mends them.
void CheckNoun(std::string_view sLine, const TNoun& noun, const TNounAnalysis& analysis,
               bool bBareWordListed, const TLineContext& context,
               std::vector<std::string>& aProblems) {
    const auto add = [&](std::string sProblem) {
        if (!sProblem.empty())
            aProblems.push_back(std::move(sProblem));
    };
    if (!UTF8Valid(UTF8Copy(sLine, 1, iNounFieldChars)))
        add(BadBytesProblem(noun, context));
    if (noun.Singular.empty()) {
        if (UTF8Trim(sLine).empty()) {
            add(BlankLineProblem());
            return;
        }
        add(EmptyNounProblem());
        if (!KindHasRule(noun.Kind))
            add(UnknownCodeProblem(sLine, context.Reader));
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
    // A plural typed as the noun is mended by writing the singular, whatever
    // the code then says of it.
    const auto typedPlural = [&] { return TypedPluralProblem(noun.Singular, context.pDictionary); };
    if (!KindHasRule(noun.Kind)) {
        add(UnknownCodeProblem(sLine, context.Reader));
    } else if (!analysis.HasPluralBy(noun.Kind)) {
        std::string sTyped = noun.Kind == cGivenKind ? std::string() : typedPlural();
        add(sTyped.empty() ? NoPluralProblem(analysis) : std::move(sTyped));
    } else if (noun.Kind == cGivenKind) {
        for (std::string& sLookAlike : GivenLookAlikeProblems(*analysis.Given()))
            add(std::move(sLookAlike));
    } else {
        if (noun.Kind == '-') {
            std::string sRegular = RegularCodeProblem(analysis);
            std::string sTyped =
                sRegular.empty() || !analysis.KeptByR() ? std::string() : typedPlural();
            add(sTyped.empty() ? std::move(sRegular) : std::move(sTyped));
        }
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

TListFindings CheckListLines(std::string_view sData, const TWordLookup* pDictionary,
                             TFindingsReader reader) {
    TListFindings findings;
    const auto problem = [&](std::int32_t iLine, std::string sText) {
        findings.Problems.push_back({iLine, std::move(sText)});
    };
    const TListEncoding encoding = DetectListEncoding(sData);
    if (IsUtf16(encoding)) {
        // Read as UTF-8, every line would have a problem, none of them the cause.
        problem(0, "ce fichier vient d'un autre logiciel, qui l'a enregistré dans un codage que"
                   " l'exercice ne lit pas\u00A0: ouvrez-le dans Listes Plurinoms, qui le convertit"
                   " (UTF-16, ce que certains logiciels appellent " +
                       Quoted("Unicode") + ")");
        return findings;
    }
    if (encoding == TListEncoding::Utf8Bom) {
        // The mark shifts the first line by one character; once it is gone,
        // the lines are as checked below.
        problem(1,
                std::string("la liste commence par un caractère invisible, qu'un autre logiciel a"
                            " mis là\u00A0: ") +
                    (reader == TFindingsReader::Checker
                         ? "ouvrez-la dans Listes Plurinoms, qui l'enlève"
                         : "rouvrez-la et acceptez d'enlever la marque") +
                    " (marque d'ordre des octets, ou BOM, que l'exercice lirait comme une"
                    " lettre de la première ligne)");
        sData.remove_prefix(sUtf8Bom.size());
    }
    TLineContext context;
    context.pDictionary = pDictionary;
    context.Reader = reader;
    context.bSingleByteFile = reader == TFindingsReader::Checker && IsSingleByteText(sData);

    const std::set<std::string> aListed = ListedNouns(sData);
    std::map<std::string, std::int32_t> aFirstLines;
    ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
        TNoun noun;
        TGivenPlural given;
        if (!ParseNounLine(sLine, noun, given)) {
            std::string sTyped = TypedPluralProblem(UTF8Trim(sLine), pDictionary);
            problem(iLine, sTyped.empty() ? ShortLineProblem(sLine, reader) : std::move(sTyped));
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
                  context, aProblems);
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

std::string FrenchReadError(std::string_view sMessage, std::string_view sWithRights) {
    struct TMessage {
        std::string_view English, French, Advice;
    };
    // The library's messages stay English for the program's error dialog; a
    // message with a number in parentheses keeps its number, and what to do
    // comes after it.
    static constexpr TMessage aMessages[] = {
        {"File not found", "fichier introuvable", "vérifiez son nom et son dossier"},
        {"Access denied", "accès refusé",
         "vous n'avez pas le droit de lire ce fichier\u00A0; demandez à l'administrateur de la"
         " machine"},
        {"Too many open files", "trop de fichiers ouverts",
         "fermez des programmes, puis recommencez"},
        {"Is a directory", "c'est un dossier", "donnez le fichier de la liste qu'il contient"},
        {"Not a regular file", "ce n'est pas un fichier ordinaire",
         "donnez le fichier d'une liste de noms"},
        {"File too large", "fichier trop gros", "ce n'est pas une liste de noms"},
        {"File access error", "erreur d'accès au fichier", "vérifiez le fichier, puis recommencez"},
        {"Disk read error", "erreur de lecture du disque", "vérifiez le disque, puis recommencez"},
    };
    for (const TMessage& message : aMessages)
        if (sMessage.substr(0, message.English.size()) == message.English) {
            std::string s = std::string(message.French) +
                            std::string(sMessage.substr(message.English.size())) + "\u00A0: ";
            if (message.English == "Access denied" && !sWithRights.empty())
                return s + "il faut les droits d'administrateur\u00A0: " + std::string(sWithRights);
            return s + std::string(message.Advice);
        }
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
