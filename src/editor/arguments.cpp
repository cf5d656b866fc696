/*
 * Reads the arguments in one pass, sorting them into options and file names, then settles the file
 * once the count of names is known. A caller gets an error, or a help flag and at most one name.
 */
#include "arguments.h"

TEditorArguments ParseEditorArguments(const QStringList& aArgs) {
    TEditorArguments args;
    bool bOptions = true;
    QStringList aFiles;
    for (const QString& sArg : aArgs) {
        if (bOptions && sArg == QLatin1String("--")) {
            bOptions = false;
        } else if (bOptions && (sArg == QLatin1String("-h") || sArg == QLatin1String("--help"))) {
            args.Help = true;
        } else if (bOptions && sArg.startsWith(u'-') && sArg.size() > 1) {
            // The length test lets a lone "-" through as a file name. An unknown option ends the
            // parse at once, so File stays empty.
            args.Error = QStringLiteral("option inconnue\u00A0: %1").arg(sArg);
            return args;
        } else {
            aFiles << sArg;
        }
    }
    // Names are counted after the loop: "a b" gives an error and leaves File empty.
    if (aFiles.size() > 1)
        args.Error = QStringLiteral("une seule liste à la fois");
    else if (!aFiles.isEmpty())
        args.File = aFiles.front();
    return args;
}

QString EditorUsage() {
    return QStringLiteral(
        "Utilisation\u00A0: plurinoms-listes [FICHIER]\n"
        "Modifie une liste de noms de Plurinoms (plurinoms.txt)\u00A0: le code de chaque nom,\n"
        "le pluriel que l'exercice acceptera et les problèmes que le vérificateur y trouve.\n"
        "Sans FICHIER, commence une nouvelle liste.\n"
        "\n"
        "  -h, --help  affiche cette aide et termine\n");
}
