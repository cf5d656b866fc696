/*
 * Loads Qt's French texts into a translator owned by the application, so that it outlives the
 * call.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslations() {
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    if (!pTranslator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the unused translator would stay until the application ends.
        delete pTranslator;
        return false;
    }
    return QCoreApplication::installTranslator(pTranslator);
}
