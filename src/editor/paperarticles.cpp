/*
 * Chooses the articles printed before a noun and its plural. The kind 'N' is settled first,
 * without the dictionary; for other nouns the plural is "des" and the gender decides the singular.
 */
#include "paperarticles.h"

#include "dictionarynouns.h"

namespace {

// Room to write "une" by hand.
const QString sBlank(6, u'_');

} // namespace

TPaperArticles ArticlesOf(const TNoun& noun, const TWordLookup* pDictionary) {
    using TGender = TWordAnalysis::TGender;
    TPaperArticles articles;
    if (noun.Kind == 'N') {
        articles.Plural = QStringLiteral("les");
        return articles;
    }
    articles.Plural = QStringLiteral("des");
    // A missing dictionary takes the same path as an unknown gender, so both give the blank, with
    // Blank set for the caller.
    switch (pDictionary ? NounGender(*pDictionary, noun.Singular) : TGender::Unknown) {
    case TGender::Masculine:
        articles.Singular = QStringLiteral("un");
        break;
    case TGender::Feminine:
        articles.Singular = QStringLiteral("une");
        break;
    case TGender::Both:
        articles.Singular = QStringLiteral("un ou une");
        break;
    case TGender::Unknown:
        articles.Singular = sBlank;
        articles.Blank = true;
        break;
    }
    return articles;
}

QString WithArticle(const QString& sArticle, const QString& sWord) {
    return sArticle.isEmpty() ? sWord : sArticle + u' ' + sWord;
}
