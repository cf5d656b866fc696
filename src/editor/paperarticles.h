// The articles of a noun on paper, "un cheval → des chevaux": the gender as
// the French dictionary knows it, a blank for the pupil to fill where it
// does not; "les" for a proper noun, which takes no article in the singular
// (Paris → les Paris). Nothing in the list file says more.
#pragma once

#include "checkremark.h"
#include "nounlist.h"

#include <QString>

struct TPaperArticles {
    QString Singular;   // "un", "une", "un ou une", a blank; empty for a proper noun
    QString Plural;     // "des", or "les"
    bool Blank = false; // Singular is a blank for the pupil
};

// pDictionary: null where none is installed, and every gender is a blank.
TPaperArticles ArticlesOf(const TNoun& noun, const TWordLookup* pDictionary);

// sArticle and sWord, one space apart; sWord alone without an article.
QString WithArticle(const QString& sArticle, const QString& sWord);
