#include "translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QLocale French() {
    return QLocale(QLocale::French, QLocale::France);
}

// The types of the file dialogs' entries: Qt 6 asks for them under the
// context of its icon provider, which Qt 6.4's French translation lacks
// (it has them only under the file dialog's own), so that a folder's type
// reads "Folder".
class TMissingQtFrench : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* sContext, const char* sSource, const char* /*sDisambiguation*/,
                      int /*n*/) const override {
        static const QHash<QByteArray, QString> aFileTypes = {
            {"Folder", QStringLiteral("Dossier")},  {"Drive", QStringLiteral("Disque")},
            {"File", QStringLiteral("Fichier")},    {"Shortcut", QStringLiteral("Raccourci")},
            {"Unknown", QStringLiteral("Inconnu")},
        };
        if (qstrcmp(sContext, "QAbstractFileIconProvider") != 0)
            return QString();
        return aFileTypes.value(QByteArray(sSource));
    }
};

} // namespace

bool InstallQtTranslations() {
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    if (!pTranslator->load(French(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete pTranslator;
        return false;
    }
    QCoreApplication::installTranslator(new TMissingQtFrench(QCoreApplication::instance()));
    return QCoreApplication::installTranslator(pTranslator);
}

void UseFrenchLocale() {
    QLocale::setDefault(French());
}
