/*
 * Turns a word into the French names of its characters, for a screen reader to speak. SpellOut
 * cuts the word into graphemes and joins their names; CharacterName composes each one, then tries
 * the signs, then the letters, where a capital is looked up by its lower-case form.
 */
#include "spelling.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <utility>

namespace {

// The letters with a mark, lower case, with the name of the mark; the accent
// buttons' names are these.
const std::pair<char16_t, const char*> aMarkedLetters[] = {
    {u'à', "a accent grave"},
    {u'â', "a accent circonflexe"},
    {u'ä', "a tréma"},
    {u'ç', "c cédille"},
    {u'é', "e accent aigu"},
    {u'è', "e accent grave"},
    {u'ê', "e accent circonflexe"},
    {u'ë', "e tréma"},
    {u'î', "i accent circonflexe"},
    {u'ï', "i tréma"},
    {u'ô', "o accent circonflexe"},
    {u'ö', "o tréma"},
    {u'ù', "u accent grave"},
    {u'û', "u accent circonflexe"},
    {u'ü', "u tréma"},
    {u'ÿ', "y tréma"},
    {u'œ', "e dans l'o"},
    {u'æ', "e dans l'a"},
};

const std::pair<char16_t, const char*> aSigns[] = {
    {u' ', "espace"},
    {u'-', "trait d'union"},
    {u'\'', "apostrophe"},
    {u'\u2019', "apostrophe"},
    {u'(', "parenthèse ouvrante"},
    {u')', "parenthèse fermante"},
    {u'.', "point"},
    {u',', "virgule"},
    {u'/', "barre oblique"},
};

// Expects lower case, as the table holds no capitals; a letter without an entry is its own name.
QString LowerCaseName(char16_t c) {
    for (const auto& [cLetter, sName] : aMarkedLetters)
        if (c == cLetter)
            return QString::fromUtf8(sName);
    return QString(QChar(c));
}

} // namespace

QString CharacterName(const QString& sCharacter) {
    // A letter and its combining accents name the letter that they compose.
    const QString sComposed = sCharacter.normalized(QString::NormalizationForm_C);
    // More than one UTF-16 unit, such as a surrogate pair or an accent with no composed form,
    // cannot match the char16_t tables and is returned as received.
    if (sComposed.size() != 1)
        return sCharacter;
    const QChar c = sComposed.at(0);
    for (const auto& [cSign, sName] : aSigns)
        if (c.unicode() == cSign)
            return QString::fromUtf8(sName);
    // "É" becomes "é", hence "e accent aigu majuscule".
    if (c.isUpper())
        return LowerCaseName(c.toLower().unicode()) + QStringLiteral(" majuscule");
    return LowerCaseName(c.unicode());
}

QString SpellOut(const QString& sWord) {
    QStringList aNames;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, sWord);
    qsizetype iStart = 0;
    // toNextBoundary() gives -1 past the end, which stops the loop; an empty word gives an empty
    // string.
    for (qsizetype iEnd = finder.toNextBoundary(); iEnd > iStart; iEnd = finder.toNextBoundary()) {
        aNames << CharacterName(sWord.mid(iStart, iEnd - iStart));
        iStart = iEnd;
    }
    return aNames.join(QStringLiteral(", "));
}
