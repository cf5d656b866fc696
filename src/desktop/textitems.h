// The pieces of a text that assistive technology asks for by offset:
// characters, words, sentences, lines. Every offset from 0 to the length has
// an answer, found in one pass over the text: a screen reader that asks for
// the word at the end of the text, where the caret is after typing, must not
// freeze the program (Qt's own line-edit interface loops forever there).
#pragma once

#include <QAccessible>
#include <QString>

// A piece of text from iStart to iEnd (not included), in UTF-16 offsets;
// both -1 for an offset outside the text.
struct TTextItem {
    int iStart = -1;
    int iEnd = -1;
    friend bool operator==(const TTextItem&, const TTextItem&) = default;
};

// The item of the kind boundary that holds iOffset. At the end of the text
// there is no character, so the character there is empty; the word, the
// sentence and the line there are the last ones, which end at the caret.
// Lines and paragraphs are the whole text: it has a single line.
TTextItem TextItemAt(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary);

// The item just before the one at iOffset, and the one just after it; empty
// where there is none (at the start, or at the end).
TTextItem TextItemBefore(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary);
TTextItem TextItemAfter(const QString& sText, int iOffset, QAccessible::TextBoundaryType boundary);
