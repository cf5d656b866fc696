#include "newlist.h"

#include "checkplurals.h"
#include "french.h"
#include "listlines.h"
#include "nounkinds.h"
#include "plural.h"
#include "utf8.h"

#include <string_view>

namespace {

// The width of the header's lines, in characters: a text editor's window.
constexpr std::size_t iWidth = 78;

// sText as comment lines of at most iWidth characters, broken at its
// ordinary spaces (a no-break space holds its words together): sFirst
// before the first line, sNext before the others.
std::string Wrapped(std::string_view sText, std::string_view sFirst, std::string_view sNext) {
    std::string sLines;
    std::string sLine(sFirst);
    bool bEmpty = true; // no word on the line yet
    while (!sText.empty()) {
        const std::size_t iSpace = sText.find(' ');
        const std::string_view sWord = sText.substr(0, iSpace);
        sText = iSpace == std::string_view::npos ? std::string_view() : sText.substr(iSpace + 1);
        if (!bEmpty && std::size_t(UTF8Length(sLine) + 1 + UTF8Length(sWord)) > iWidth) {
            sLines += sLine + "\n";
            sLine = sNext;
            bEmpty = true;
        }
        if (!bEmpty)
            sLine += ' ';
        sLine += sWord;
        bEmpty = false;
    }
    return sLines + sLine + "\n";
}

std::string Paragraph(const std::string& sText) {
    return Wrapped(FrenchSpaces(sText), "# ", "# ");
}

// A noun or two that show what a code gives.
struct TKindExample {
    char Kind;
    std::string_view Nouns[2];
};

constexpr TKindExample aExamples[] = {
    {'-', {"maison"}},
    {'R', {"nez", "bateau"}},
    {'L', {"cheval", "bijou"}},
    {'l', {"ripou"}},
    {'I', {"œil"}},
    {'i', {"ail"}},
    {'N', {"Dupont", "Bourbon (famille)"}},
};

// "cheval → chevaux, bijou → bijoux": the plurals as the exercise forms
// them; empty for a code without an example.
std::string ExamplesOf(char cKind) {
    std::string sExamples;
    for (const TKindExample& example : aExamples) {
        if (example.Kind != cKind)
            continue;
        for (const std::string_view sNoun : example.Nouns) {
            if (sNoun.empty())
                continue;
            std::string sPlural, sPlural2;
            GetPlural(TNoun{std::string(sNoun), cKind}, sPlural, sPlural2);
            if (!sExamples.empty())
                sExamples += ", ";
            sExamples += std::string(sNoun) + " → " + PluralsText(sPlural, sPlural2);
        }
    }
    return sExamples;
}

// A line of a list, shown in a comment: "#          vœu     = vœux".
std::string ExampleLine(std::string_view sNoun, char cKind, std::string_view sFree) {
    return "#          " + FormatNounLine(sNoun, cKind, sFree) + "\n";
}

// Each code that names a rule: what it means, and what it gives.
std::string CodeLines() {
    std::string sLines;
    for (const char cKind : aRuleKinds) {
        const std::string sCode = "#   " + std::string(1, cKind) + "   ";
        const std::string sNext = "#       ";
        if (cKind == cGivenKind) {
            sLines += Wrapped(
                FrenchSpaces(KindMeaning(cKind) + "\u00A0; un second pluriel accepté suit «\u00A0/\u00A0»\u00A0:"),
                sCode, sNext);
            sLines +=
                ExampleLine("vœu", cKind, " vœux") + ExampleLine("aïeul", cKind, " aïeux / aïeuls");
            continue;
        }
        sLines += Wrapped(FrenchSpaces(KindMeaning(cKind)), sCode, sNext);
        if (const std::string sExamples = ExamplesOf(cKind); !sExamples.empty())
            sLines += Wrapped(sExamples, sNext, sNext);
    }
    return sLines;
}

} // namespace

std::string NewListHeader(const TEditorNames& names) {
    return Paragraph("Liste de noms pour l'exercice «\u00A0Le pluriel des plurinoms\u00A0».") + "#\n" +
           Paragraph("Une ligne par nom\u00A0: le nom au singulier dans les caractères 1 à 30, "
                     "complété par des espaces, puis le code de règle au caractère 31. Tapez "
                     "le nom dans la colonne " +
                     Quoted(names.NounColumn) + " et choisissez son code dans la colonne " +
                     Quoted(names.CodeColumn) +
                     "\u00A0: l'éditeur écrit la ligne. Les lignes vides et celles qui commencent "
                     "par «\u00A0#\u00A0», comme celles-ci, sont des commentaires.") +
           "#\n" + Paragraph("Codes de règle\u00A0:") + CodeLines() + "#\n" +
           Paragraph("Après le code, et après le pluriel donné, un commentaire commence par "
                     "«\u00A0#\u00A0». Le commentaire «\u00A0# vérifié\u00A0» dit que vous avez vérifié le "
                     "pluriel\u00A0: le dictionnaire n'en fait plus de remarque.") +
           ExampleLine("richelieu", 'l', "  # vérifié") + "#\n" +
           Paragraph("La colonne " + Quoted(names.PluralColumn) +
                     " montre le pluriel que l'exercice attendra, la colonne " +
                     Quoted(names.ProblemColumn) + " ce qui ne va pas dans la ligne.") +
           Paragraph("Pour essayer la liste\u00A0: " + names.TryItem +
                     ". Pour en donner une partie à une classe\u00A0: " + names.LessonItem) +
           "\n";
}
