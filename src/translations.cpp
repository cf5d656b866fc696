#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's French, except the button captions of the unhandled-error dialog: its
// text says "Press OK ..." and "Press Abort ...", so its buttons must read so.
// Abort is a standard button of Qt's own; no other dialog of the program shows it.
class TQtFrenchTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* sContext, const char* sSourceText,
                      const char* sDisambiguation = nullptr, int iN = -1) const override {
        if (qstrcmp(sContext, "QPlatformTheme") == 0 &&
            (qstrcmp(sSourceText, "Abort") == 0 || qstrcmp(sSourceText, "OK") == 0))
            return QString();
        return QTranslator::translate(sContext, sSourceText, sDisambiguation, iN);
    }
};

} // namespace

bool InstallQtTranslations() {
    auto* pTranslator = new TQtFrenchTranslator(QCoreApplication::instance());
    if (!pTranslator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete pTranslator;
        return false;
    }
    return QCoreApplication::installTranslator(pTranslator);
}
