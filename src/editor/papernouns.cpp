/*
 * Builds the nouns for paper from a list document, and redraws their order. Given plurals are
 * stored apart, keyed by a noun's position in Nouns, so both functions must keep the two in step.
 */
#include "papernouns.h"

#include "listlines.h"
#include "nounlinefree.h"

#include <algorithm>
#include <unordered_set>

TPaperNouns PrintableNouns(const TListDocument& doc) {
    TPaperNouns nouns;
    // A noun the list holds twice would have the pupils write it twice; its
    // note makes another noun ("travail (ferrage)" beside "travail").
    std::unordered_set<std::string> aSeen;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow) {
        TNoun noun;
        TGivenPlural given;
        // The insertion is tested last, so only a noun that is kept marks its name as seen: a line
        // without a usable plural does not hide a later, good line of the same noun.
        if (doc.Kind(iRow) != TLineKind::Noun || !ParseNounLine(doc.Text(iRow), noun, given) ||
            !NounHasPlural(noun, &given) || !aSeen.insert(noun.Singular).second)
            continue;
        // The size before push_back is the index this noun is about to get, so the plural must be
        // added first.
        if (noun.Kind == cGivenKind)
            nouns.Given.Add(std::int32_t(nouns.Nouns.size()), std::move(given));
        nouns.Nouns.push_back(std::move(noun));
    }
    return nouns;
}

TPaperNouns ShuffledNouns(const TPaperNouns& nouns, QRandomGenerator& random) {
    std::vector<std::int32_t> aOrder(nouns.Nouns.size());
    for (std::size_t i = 0; i < aOrder.size(); ++i)
        aOrder[i] = std::int32_t(i);
    std::shuffle(aOrder.begin(), aOrder.end(), random);
    TPaperNouns shuffled;
    for (const std::int32_t iFrom : aOrder) {
        // The plural is looked up at the old index and stored at the new one: with the order 2, 0,
        // 1, the plural of noun 2 moves to index 0.
        if (const TGivenPlural* pGiven = nouns.Given.Find(iFrom))
            shuffled.Given.Add(std::int32_t(shuffled.Nouns.size()), *pGiven);
        shuffled.Nouns.push_back(nouns.Nouns[std::size_t(iFrom)]);
    }
    return shuffled;
}
