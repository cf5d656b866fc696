// A word spelt out letter by letter, as a screen reader is to say it: a
// wrong answer's correct plural sounds like the answer itself when spoken as
// a word (genoux and genous, bals and "bals "), never when spelt.
#pragma once

#include <QString>

// The name of one character (one grapheme: a letter with its accents, as
// typed or as composed): accented letters are named as the accent buttons
// are ("e accent aigu", "c cédille"), capitals as such ("P majuscule"), a
// blank "espace", the signs by their names; anything else is itself.
QString CharacterName(const QString& sCharacter);

// The names of the characters of sWord, one after another, separated by
// commas ("g, e, n, o, u, x").
QString SpellOut(const QString& sWord);
