// The header of a new list, for the teacher who starts one in the editor:
// how a line is written, what each code means and gives, the plural given
// with "=", the "# vérifié" comment, and how to try the list, all in the
// words of the editor's window.
#pragma once

#include <string>

// The names of the window that the header gives, as the window shows them.
struct TEditorNames {
    std::string NounColumn;   // "Nom"
    std::string CodeColumn;   // "Code"
    std::string PluralColumn; // "Pluriel accepté"
    std::string ProblemColumn;
    std::string TryItem;    // "Fichier > Essayer la liste (F5)"
    std::string LessonItem; // "Leçon > Nouvelle leçon…"
};

// Comment lines, then a blank line: the whole of it is the list's header.
std::string NewListHeader(const TEditorNames& names);
