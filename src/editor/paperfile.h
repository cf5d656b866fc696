// The PDF file that the worksheet goes to, from the answer of a file choice
// or of the print dialog. Some desktops' dialogs answer with the folder that
// they opened on rather than a file in it; a folder is never written as a
// file.
#pragma once

#include <QString>

// The file to write for sChosen: sChosen itself, or for a folder, the file
// sName in it, as long as no file of that name is there already, which the
// teacher was not asked about. Empty, with the reason in French, when there
// is none.
QString PdfFileFor(const QString& sChosen, const QString& sName, QString& sError);
