// plurinoms-check [FILE]: checks a noun list (plurinoms.txt in the current
// directory by default) with the loader and the plural rules of the drill, so
// that a teacher finds the mistakes of an edited list before a learner does.
// Exit code: 0 no problem, 1 problems, 2 the file cannot be read.
#include "checklist.h"
#include "nouns.h"

#include <iostream>
#include <string>

namespace {

constexpr const char* sUsage =
    "Usage : plurinoms-check [FICHIER]\n"
    "Vérifie une liste de noms de Plurinoms (par défaut plurinoms.txt dans le dossier\n"
    "courant) et affiche une ligne par problème, puis un bilan.\n"
    "Code de sortie : 0 aucun problème, 1 des problèmes, 2 fichier illisible.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")) {
        std::cout << sUsage;
        return 0;
    }
    if (argc > 2) {
        std::cerr << sUsage;
        return 2;
    }
    const std::string sFileName = argc == 2 ? argv[1] : sNounsFileName;

    std::string sData;
    try {
        ReadFileBytes(sFileName, sData);
    } catch (const ENounsError& e) {
        std::cerr << sFileName << " : lecture impossible : " << FrenchReadError(e.what()) << "\n";
        return 2;
    }
    const TListReport report = CheckNounList(sData, sFileName);
    for (const std::string& sProblem : report.aProblems)
        std::cout << sProblem << "\n";
    std::cout << ReportSummary(report, sFileName) << "\n";
    return report.aProblems.empty() ? 0 : 1;
}
