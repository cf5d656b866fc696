/*
 * Keeps the choice for the printed sheet in QSettings, one key per option. Load starts from a
 * default TPaperChoice and replaces only the fields whose stored value is sound, so a missing or
 * damaged key leaves that default.
 */
#include "papersettings.h"

namespace {

const QString sColumns = QStringLiteral("fiche/colonnes");
const QString sSheet = QStringLiteral("fiche/avecFiche");
const QString sKey = QStringLiteral("fiche/avecCorrige");
const QString sShuffled = QStringLiteral("fiche/melanges");
const QString sArticles = QStringLiteral("fiche/articles");

// The value of sKey as a bool, or bDefault when it is none.
bool Flag(const QSettings& settings, const QString& sName, bool bDefault) {
    const QVariant value = settings.value(sName);
    // A bool reads as "true" or "false" here, whether the settings still hold it as a bool or give
    // it back as text from a file. Other text, such as "1", gives the default.
    const QString sValue = value.toString();
    if (sValue == QStringLiteral("true"))
        return true;
    if (sValue == QStringLiteral("false"))
        return false;
    return bDefault;
}

} // namespace

// The members are built in their declared order, so ownSettings exists before the reference may be
// bound to it. Settings handed over must outlive this object.
TPaperSettings::TPaperSettings(QSettings* pSettings)
    : ownSettings(QStringLiteral("plurinoms"), QStringLiteral("plurinoms-listes")),
      settings(pSettings ? *pSettings : ownSettings) {}

TPaperChoice TPaperSettings::Load() const {
    TPaperChoice choice;
    bool bNumber = false;
    const int iColumns = settings.value(sColumns).toInt(&bNumber);
    // Text that is no number, or a number such as 3, leaves the default columns.
    if (bNumber && (iColumns == 1 || iColumns == 2))
        choice.Options.Columns = iColumns;
    choice.Options.Sheet = Flag(settings, sSheet, choice.Options.Sheet);
    choice.Options.Key = Flag(settings, sKey, choice.Options.Key);
    // A choice with nothing to print is none.
    if (!choice.Options.Sheet && !choice.Options.Key)
        choice.Options.Sheet = choice.Options.Key = true;
    choice.Shuffled = Flag(settings, sShuffled, choice.Shuffled);
    choice.Options.Articles = Flag(settings, sArticles, choice.Options.Articles);
    return choice;
}

void TPaperSettings::Store(const TPaperChoice& choice) {
    settings.setValue(sColumns, choice.Options.Columns);
    settings.setValue(sSheet, choice.Options.Sheet);
    settings.setValue(sKey, choice.Options.Key);
    settings.setValue(sShuffled, choice.Shuffled);
    settings.setValue(sArticles, choice.Options.Articles);
}
