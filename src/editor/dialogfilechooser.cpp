#include "dialogfilechooser.h"

#include "filecolumns.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// sFolder, or the nearest folder above it that is there: before the first
// lesson, "~/Plurinoms" opens the home folder, not wherever the dialog would
// fall back to.
QString ExistingFolder(const QString& sFolder) {
    QString sPath = QDir::cleanPath(QDir(sFolder).absolutePath());
    while (!QFileInfo(sPath).isDir()) {
        const QString sUp = QFileInfo(sPath).absolutePath();
        if (sUp == sPath)
            break;
        sPath = sUp;
    }
    return sPath;
}

} // namespace

QString TDialogFileChooser::Choose(QWidget* pParent, const TFileChoice& choice) {
    // A dialog object rather than the static functions, so that the start
    // folder and the name are set the same way for either kind of dialog.
    QFileDialog dialog(pParent, choice.Caption);
    // Qt's own dialog, where the desktop has none: its sizes and dates in French.
    dialog.setProxyModel(new TFrenchFileColumns(&dialog));
    switch (choice.Kind) {
    case TFileChoice::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case TFileChoice::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case TFileChoice::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!choice.Filter.isEmpty())
        dialog.setNameFilter(choice.Filter);
    // Added before the question about a file of that name.
    dialog.setDefaultSuffix(choice.DefaultSuffix);
    const QString sStart = ExistingFolder(choice.StartFolder);
    dialog.setDirectory(sStart);
    // Before the dialog is shown: once it is, its name field belongs to the
    // teacher, and the dialog keeps what they type there.
    if (!choice.ProposedName.isEmpty())
        dialog.selectFile(QDir(sStart).filePath(choice.ProposedName));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList aChosen = dialog.selectedFiles();
    return aChosen.isEmpty() ? QString() : QFileInfo(aChosen.front()).absoluteFilePath();
}
