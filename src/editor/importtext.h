// Nouns that a teacher brings from elsewhere, made into lines of a list: a
// plain word list (one noun a line, as a word processor or a spreadsheet
// column gives it) or "nom;code" lines (a tab works as the semicolon does).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TImportedText {
    // The lines to insert: a noun with its code in the fixed columns, a noun
    // alone (no code yet: the editor suggests one), a comment, or a line of
    // a list taken as it is.
    std::vector<std::string> Lines;
    // The lines of the text (1-based) left out: a noun that cannot stand in
    // the noun field (too long, say).
    std::vector<int> Refused;
    // The first line when it names the columns of a table ("nom;code"), left
    // out; empty when the text has none.
    std::string Header;
};

// Blank lines are left out.
TImportedText ImportText(std::string_view sText);

// Whether sLine names the columns of a table of nouns and codes, as a
// spreadsheet writes its first row: "nom;code", "Nom,Code", "noun<tab>kind".
// A noun alone ("nom") or with a code ("nom;L") is no header.
bool IsHeaderLine(std::string_view sLine);
