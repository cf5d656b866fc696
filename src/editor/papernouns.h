// The nouns that go on paper: those of the list that the exercise can ask,
// each once, in the list's order or drawn at random, with the plurals that
// their "=" lines give.
#pragma once

#include "givenplurals.h"
#include "listdocument.h"
#include "nounlist.h"

#include <QRandomGenerator>

struct TPaperNouns {
    TNouns Nouns;
    TGivenPlurals Given; // by the index of the noun in Nouns
};

// The nouns of the list that the exercise can ask, in the list's order, each
// once: a noun repeated (the same Singular, its note included) stands where
// it first does.
TPaperNouns PrintableNouns(const TListDocument& doc);

// The nouns in an order drawn at random, each with its given plurals.
TPaperNouns ShuffledNouns(const TPaperNouns& nouns, QRandomGenerator& random);
