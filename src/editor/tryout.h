// What "Essayer la liste" needs around the drill: where the drill is, the
// help texts it shows from its working folder, and its start.
#pragma once

#include "nounlist.h"

#include <QString>
#include <QStringList>

// The files that the drill reads from its working folder beside the list.
inline const QStringList aHelpFileNames = {QString::fromLatin1(sGrammarHelpFileName),
                                           QString::fromLatin1(sProgramHelpFileName)};

// The drill: plurinoms in sOwnDir (the editor's own folder, where both are
// installed or built side by side), else on PATH; empty when neither.
QString FindDrill(const QString& sOwnDir);

// Why the drill cannot be started when FindDrill finds none, in French, as a
// message goes on after a colon: "le programme d'exercice plurinoms est
// introuvable, ...".
QString DrillNotFoundReason();

// The help texts missing from sFolder.
QStringList MissingHelpTexts(const QString& sFolder);

// Copies the help texts shipped with the program into sFolder, never over a
// file that is there; false with the reason in French.
bool CopyHelpTexts(const QString& sFolder, const QStringList& aNames, QString& sError);

// Starts sDrill in sFolder, on its own: it outlives the editor, and no shell
// reads the folder's name. False with the reason in French.
bool StartDrill(const QString& sDrill, const QString& sFolder, QString& sError);
