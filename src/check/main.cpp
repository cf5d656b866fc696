// plurinoms-check [--strict] [--plurals] [--] [FILE]: checks a noun list
// (plurinoms.txt in the current directory by default) with the loader and the
// plural rules of the drill, so that a teacher finds the mistakes of an edited
// list before a learner does; the French dictionary, where it is installed,
// adds its remarks. With --plurals it shows every noun as the learner will be
// judged; with --suggest FILE it makes a word list into a noun list with the
// suggested codes (suggestlist.h). Exit code: 0 no problem, 1 problems (or
// remarks, with --strict), 2 the file cannot be read or the arguments are
// invalid.
#include "checklist.h"
#include "dictionary.h"
#include "nouns.h"
#include "suggestlist.h"
#include "usage.h"

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The library's names of the codes and rules go in at the marks.
constexpr std::string_view sUsageText =
    "Utilisation\u00A0: plurinoms-check [--strict] [--] [FICHIER]\n"
    "              plurinoms-check --plurals [--] [FICHIER]\n"
    "              plurinoms-check --suggest [--] FICHIER\n"
    "\n"
    "Vérifie une liste de noms de Plurinoms avec le chargement et les règles mêmes de\n"
    "l'exercice. Sans FICHIER, lit plurinoms.txt dans le dossier courant.\n"
    "\n"
    "Affiche une ligne par problème, «\u00A0FICHIER:LIGNE: message\u00A0», dans l'ordre des\n"
    "lignes, puis un bilan\u00A0: noms lus, noms non réguliers, problèmes, remarques.\n"
    "Problèmes\u00A0:\n"
    "  - une ligne de moins de 31 caractères, sans code de règle\u00A0;\n"
    "  - un code de règle inconnu (les codes sont {codes})\u00A0;\n"
    "  - un nom dont le code ne forme aucun pluriel (l'exercice s'arrêterait)\u00A0;\n"
    "  - un nom vide, un nom qui figure deux fois, un nom qui n'est pas en UTF-8\u00A0;\n"
    "  - un fichier en UTF-16, ou qui commence par une marque d'ordre des octets\u00A0;\n"
    "  - une liste sans aucun nom\u00A0;\n"
    "  - un nom de plus de 30 caractères, dont le caractère 31 est pris pour le code\u00A0;\n"
    "  - un nom composé (arc-en-ciel ferait arc-en-ciels), sauf avec le code =\u00A0;\n"
    "  - un pluriel donné (code =) refusé\u00A0: rien après le code, un côté du / vide,\n"
    "    plus d'un /, un pluriel qui n'est pas en UTF-8 ou de plus de 60 caractères\u00A0;\n"
    "  - une majuscule sur un nom dont le code n'est ni N ni = (Dupont avec -)\u00A0;\n"
    "  - un caractère de traitement de texte (’ au lieu de ', – au lieu de -), dans\n"
    "    le nom ou dans le pluriel donné\u00A0;\n"
    "  - le code - sur un nom en -s, -x, -z ou -eau (bras ferait brass\u00A0: code R)\u00A0;\n"
    "  - le code - sur un nom des tables du programme (bijou ferait bijous\u00A0: code L)\u00A0;\n"
    "  - une précision entre parenthèses qui sort un nom de sa table (chou (légume)\n"
    "    ferait chous).\n"
    "Remarques, si le dictionnaire français (paquet hunspell-fr) est installé\u00A0: un\n"
    "pluriel que le dictionnaire ne connaît pas, avec le code dont il connaît le\n"
    "pluriel (cheval avec - ferait chevals\u00A0; avec le code L, chevaux). Une remarque\n"
    "qui nomme un autre code est un problème\u00A0; celle qui n'en nomme aucun n'en est\n"
    "pas un\u00A0: le pluriel peut être juste et le dictionnaire l'ignorer. Un commentaire\n"
    "«\u00A0# vérifié\u00A0» sur la ligne, après le code, fait taire le dictionnaire.\n"
    "Un code qui forme un pluriel faux que le dictionnaire connaît (feu avec -, qui\n"
    "ferait feus) ne se voit qu'à la lecture\u00A0: c'est le rôle de --plurals.\n"
    "\n"
    "Options\u00A0:\n"
    "  --strict    compte les remarques comme des problèmes (code de sortie 1).\n"
    "  --plurals   affiche, au lieu des problèmes, chaque nom que l'exercice charge,\n"
    "              dans l'ordre de la liste, un par ligne, avec le pluriel ou les deux\n"
    "              pluriels qu'il acceptera et la règle qui les donne\u00A0:\n"
    "                cheval → chevaux (-al → -aux)\n"
    "                bal → bals (exception de la table -al)\n"
    "                ripou → ripoux ou ripous (exception de la table -ou, et + s)\n"
    "                aïeul → aïeux ou aïeuls (pluriels donnés)\n"
    "                chat → aucun pluriel (code R\u00A0: …)\n"
    "              {rules}\n"
    "              Le code = donne «\u00A0pluriel donné\u00A0» ou «\u00A0pluriels donnés\u00A0», "
    "ou,\n"
    "              refusé, «\u00A0vœu → aucun pluriel (rien après le code =)\u00A0».\n"
    "              Les problèmes, les remarques et le bilan vont alors sur la sortie\n"
    "              d'erreur, et seulement si la liste en a.\n"
    "  --suggest   lit dans FICHIER une liste de mots, un nom par ligne, et écrit\n"
    "              sur la sortie standard la liste de Plurinoms qui leur donne le\n"
    "              code suggéré\u00A0: le nom en colonnes 1 à 30, le code en colonne 31\n"
    "              (avec «\u00A0= pluriel\u00A0» ou «\u00A0= pluriel / pluriel\u00A0» pour le code "
    "=).\n"
    "              Un pluriel écrit au lieu du singulier, une majuscule sur un nom\n"
    "              commun ou un code écrit dans la colonne du nom sont corrigés, et\n"
    "              la ligne le dit en commentaire (cheval  L  # écrit «\u00A0chevaux\u00A0»).\n"
    "              Les lignes vides, les commentaires et les lignes qui ont déjà un\n"
    "              code en colonne 31 sont recopiés\u00A0; une marque d'ordre des octets\n"
    "              est enlevée. Un nom trop long, ou sans suggestion, devient un\n"
    "              commentaire qui dit pourquoi, et est nommé sur la sortie d'erreur\n"
    "              (code de sortie 1). Ne se combine avec aucune autre option.\n"
    "  -h, --help  affiche cette aide.\n"
    "  --          termine les options\u00A0: ce qui suit est le FICHIER, même s'il\n"
    "              commence par «\u00A0-\u00A0».\n"
    "\n"
    "Environnement\u00A0: PLURINOMS_DICPATH, des dossiers séparés par «\u00A0:\u00A0», où "
    "chercher\n"
    "le dictionnaire (fr_FR.aff et fr_FR.dic, ou fr.aff et fr.dic) au lieu de\n"
    "/usr/share/hunspell.\n"
    "\n"
    "Code de sortie\u00A0: 0 aucun problème, 1 des problèmes (ou des remarques, avec\n"
    "--strict), 2 fichier illisible ou arguments invalides.\n";

// Built once, before main runs, because the marks in the text can only be filled in at run time.
// The help and the error paths print this same text.
const std::string sUsage = WithLibraryNames(sUsageText);

// Returns the exit code, so that a caller can print the usage and leave in one statement.
int UsageError() {
    std::cerr << sUsage;
    return 2;
}

// sArg as one word of a shell: in single quotes unless it needs none.
std::string ShellWord(const std::string& sArg) {
    // An empty argument needs its quotes too: without them it would vanish from the command line.
    if (!sArg.empty() &&
        sArg.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789_-./=+,:@") == std::string::npos)
        return sArg;
    std::string s = "'";
    // Nothing can be escaped inside single quotes, so a quote in the name closes the quoted part,
    // adds an escaped quote and opens a new part: l'eau becomes 'l'\''eau'.
    for (const char c : sArg)
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

// The bytes of the file, or false once its error is told.
bool ReadList(const std::string& sFileName, std::string& sData) {
    // The loader reports a failed read by throwing. The exception stops here and becomes false, on
    // which both callers leave with exit code 2.
    try {
        ReadFileBytes(sFileName, sData);
        return true;
    } catch (const ENounsError& e) {
        // The second argument is a command for the user to copy, so the file name goes through
        // ShellWord: a name with a space must stay one word there. The message goes to standard
        // error and keeps standard output for results.
        std::cerr << sFileName << "\u00A0: lecture impossible\u00A0: "
                  << FrenchReadError(e.what(), "sudo plurinoms-check " + ShellWord(sFileName))
                  << "\n";
        return false;
    }
}

// The French dictionary, or null once its absence is told with what is done
// without it.
std::unique_ptr<TFrenchDictionary> OpenDictionary(std::string_view sWithout) {
    // Having no dictionary is not an error: the notice is printed and the work goes on. The caller
    // owns the result and passes on a bare pointer, which may be null, so it must keep the owner
    // alive during the check or the suggestions.
    std::unique_ptr<TFrenchDictionary> pDictionary = TFrenchDictionary::Open();
    if (!pDictionary)
        std::cerr
            << "plurinoms-check\u00A0: pas de dictionnaire français (paquet hunspell-fr)\u00A0: "
            << sWithout << "\n";
    return pDictionary;
}

// --suggest [--] FILE, alone.
int SuggestMain(int argc, char** argv) {
    // With "--" the command has exactly four words, as in "plurinoms-check --suggest -- -x", and
    // the file is the last one.
    const bool bDashDash = argc == 4 && std::string_view(argv[2]) == "--";
    // The count is tested first, so argv[2] exists when its characters are read. A word that
    // starts with "-" is refused as an option, "--" with no file after it included, but "-" alone
    // is taken as a file name.
    if (!bDashDash && (argc != 3 || (argv[2][0] == '-' && argv[2][1] != 0)))
        return UsageError();
    const std::string sFileName = argv[bDashDash ? 3 : 2];
    std::string sData;
    if (!ReadList(sFileName, sData))
        return 2;
    const std::unique_ptr<TFrenchDictionary> pDictionary =
        OpenDictionary("codes suggérés par les seules règles");
    const TSuggestedList list = SuggestList(sData, sFileName, pDictionary.get());
    // The list alone goes to standard output, so it can be redirected straight into a file. The
    // words without a suggestion are named on standard error and make the exit code 1, though the
    // list is still written in full.
    std::cout << list.List;
    for (const std::string& sFailure : list.Failures)
        std::cerr << sFailure << "\n";
    return list.Failures.empty() ? 0 : 1;
}

} // namespace

// Looks for --suggest before reading any other option, since that mode has its own argument rules:
// it must come first, and "--strict --suggest FILE" is a usage error. Otherwise the options are
// read, then the list is loaded and checked, and the report is printed in one of two layouts.
int main(int argc, char** argv) {
    // After "--", a file named --suggest is a file.
    for (int k = 1; k < argc && std::string_view(argv[k]) != "--"; ++k)
        if (std::string_view(argv[k]) == "--suggest")
            return k == 1 ? SuggestMain(argc, argv) : UsageError();
    bool bPlurals = false, bStrict = false;
    std::string sFileName;
    // Kept apart from sFileName because an empty argument is still a file given: it must not be
    // replaced by the default name, and a second file after it must still be refused.
    bool bFileGiven = false;
    bool bOptionsEnded = false; // after "--", a file named -x is still a file
    for (int k = 1; k < argc; ++k) {
        const std::string sArg = argv[k];
        // An empty argument and "-" alone are too short to be options and count as file names.
        const bool bOption = !bOptionsEnded && sArg.size() > 1 && sArg[0] == '-';
        if (bOption && sArg == "--") {
            // Only the first "--" ends the options. A second one is no longer an option and is
            // taken as the file.
            bOptionsEnded = true;
        } else if (bOption && (sArg == "-h" || sArg == "--help")) {
            // Help ends the program as soon as it is reached, so later arguments are not looked
            // at, while an unknown option before it is still an error.
            std::cout << sUsage;
            return 0;
        } else if (bOption && sArg == "--plurals") {
            bPlurals = true;
        } else if (bOption && sArg == "--strict") {
            bStrict = true;
        } else if (bOption) {
            std::cerr << "plurinoms-check\u00A0: option inconnue\u00A0: " << sArg << "\n" << sUsage;
            return 2;
        } else if (!bFileGiven) {
            sFileName = sArg;
            bFileGiven = true;
        } else {
            std::cerr << sUsage;
            return 2;
        }
    }
    if (!bFileGiven)
        sFileName = sNounsFileName;

    std::string sData;
    // The list is read before the dictionary is opened, so an unreadable file ends the run without
    // a notice about the dictionary.
    if (!ReadList(sFileName, sData))
        return 2;
    const std::unique_ptr<TFrenchDictionary> pDictionary =
        OpenDictionary("liste vérifiée sans ses remarques");
    // The check is made in both modes, because the exit code depends on it even when --plurals
    // shows something else.
    const TListReport report = CheckNounList(sData, sFileName, pDictionary.get());
    // Problems always count, remarks only with --strict: a list with no problem and two remarks
    // gives exit code 0, or 1 with --strict.
    const bool bSound = report.aProblems.empty() && (!bStrict || report.aRemarks.empty());
    if (bPlurals) {
        // The plurals are formed from the same bytes as the report, in a separate pass. They have
        // standard output to themselves, so the report goes to standard error here.
        for (const std::string& sLine : ListPlurals(sData))
            std::cout << sLine << "\n";
        // With nothing to report, the summary is left out as well. The normal mode below prints it
        // every time, so that a good list also gets an answer.
        if (!report.aLines.empty()) {
            for (const std::string& sLine : report.aLines)
                std::cerr << sLine << "\n";
            std::cerr << ReportSummary(report, sFileName) << "\n";
        }
    } else {
        for (const std::string& sLine : report.aLines)
            std::cout << sLine << "\n";
        std::cout << ReportSummary(report, sFileName) << "\n";
    }
    return bSound ? 0 : 1;
}
