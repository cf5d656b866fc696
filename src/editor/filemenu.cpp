// The "Fichier" menu: a new list, opening one (with the question about its
// encoding and the offer to replace look-alike characters), saving, importing
// nouns, the recent files and leaving.
#include "listes.h"

#include "conversion.h"
#include "counted.h"
#include "guard.h"
#include "importtext.h"
#include "listlines.h"
#include "newlist.h"
#include "shownpath.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString sListFilter = QStringLiteral("Listes de noms (*.txt);;Tous les fichiers (*)");
const QString sImportFilter =
    QStringLiteral("Textes et tableaux (*.txt *.csv);;Tous les fichiers (*)");

// In Qt's menu texts "&" marks the access key and "&&" is a real ampersand. The pair is set aside
// as \x01 while single ones are removed: "A && &B" becomes "A & B".
QString WithoutAccessKey(QString sText) {
    sText.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    sText.remove(u'&');
    return sText.replace(u'\x01', u'&');
}

// "Fichier > Essayer la liste (F5)": a menu item as the teacher finds it.
std::string MenuPath(const QAction* pItem) {
    QString sPath = WithoutAccessKey(pItem->text());
    // An action can also sit in a toolbar or another widget, so the first object that is a menu
    // gives the title. Without one, the path is the item's own text.
    for (const QObject* pObject : pItem->associatedObjects())
        if (const auto* pMenu = qobject_cast<const QMenu*>(pObject)) {
            sPath = WithoutAccessKey(pMenu->title()) + QStringLiteral(" > ") + sPath;
            break;
        }
    if (!pItem->shortcut().isEmpty())
        sPath += QStringLiteral(" (%1)").arg(pItem->shortcut().toString(QKeySequence::NativeText));
    return sPath.toStdString();
}

QString Quoted(const QString& s) {
    return QStringLiteral("«\u00A0") + s + QStringLiteral("\u00A0»");
}

} // namespace

// The header of a new list is written with the column titles and menu items as the window shows
// them now, so its instructions match the screen. The stamp is empty because no file was read.
void TfListes::NewList(const QString& sPathIn) {
    const auto column = [this](int iColumn) {
        return model.headerData(iColumn, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    };
    const TEditorNames names{
        column(TListModel::colNoun),    column(TListModel::colCode), column(TListModel::colPlural),
        column(TListModel::colProblem), MenuPath(mFileTry),          MenuPath(mLessonNew)};
    LoadBytes(NewListHeader(names), sPathIn, TDiskStamp());
}

// Common end of opening and of a new list: everything tied to the previous list is replaced here.
// The undo steps go first, since they refer to lines of the old text.
void TfListes::LoadBytes(std::string sText, const QString& sPathIn, const TDiskStamp& stampIn) {
    stack.clear();
    doc.Load(std::move(sText));
    paperTitle.reset();
    // Absolute, so that SaveFile can compare it with its target. Empty stays empty and means that
    // the list has no file yet, which sends Save to Save As.
    sPath = sPathIn.isEmpty() ? QString() : QFileInfo(sPathIn).absoluteFilePath();
    stamp = stampIn;
    // The text as loaded counts as saved, so leaving a new list untouched raises no question.
    // OpenFile takes this back for a converted list.
    stack.setClean();
    UpdateTitle();
    if (doc.LineCount() > 0)
        tvNouns->setCurrentIndex(filter.index(0, TListModel::colNoun));
}

void TfListes::OpenOrCreate(const QString& sPathIn) {
    // A missing file becomes a new list only if its folder is there. With the folder missing too,
    // OpenFile is called for its error message, rather than starting a list that could not be
    // saved at that path.
    if (QFileInfo::exists(sPathIn) || !QFileInfo(sPathIn).absoluteDir().exists()) {
        OpenFile(sPathIn);
        return;
    }
    NewList(sPathIn);
    ShowStatus(QStringLiteral("Nouvelle liste\u00A0: %1 sera créé à l'enregistrement.")
                   .arg(Quoted(QFileInfo(sPathIn).fileName())));
}

// The result says whether to go on opening, bConvert whether to convert first. For a byte-order
// mark, Yes gives true and true, No goes on with the mark kept, and Cancel stops.
bool TfListes::AskToConvert(const QString& sPathIn, int iEncoding, bool& bConvert) {
    const auto encoding = TTextEncoding(iEncoding);
    const QString sName = Quoted(QFileInfo(sPathIn).fileName());
    if (encoding == TTextEncoding::Utf8Bom) {
        const auto answer = Ask(
            QMessageBox::Question,
            QStringLiteral("%1 commence par une marque d'ordre des octets (BOM), que le programme "
                           "d'exercice lit comme un caractère de la première ligne.\n\n"
                           "Enlever la marque\u00A0? La liste sera enregistrée en UTF-8 sans elle.")
                .arg(sName),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        bConvert = answer == QMessageBox::Yes;
        return answer != QMessageBox::Cancel;
    }
    // No "No" here: the drill cannot read such a file, so the choice is to convert it or not to
    // open it.
    const auto answer =
        Ask(QMessageBox::Question,
            QStringLiteral("%1 n'est pas en UTF-8\u00A0: il semble écrit en %2, que le programme "
                           "d'exercice ne lit pas.\n\nLe convertir en UTF-8\u00A0? La liste sera "
                           "enregistrée en UTF-8.")
                .arg(sName, EncodingName(encoding)),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    bConvert = answer == QMessageBox::Yes;
    return bConvert;
}

// Every check that can fail or be cancelled comes before LoadBytes, so the current list stays in
// place until the new one is ready. Its unsaved changes are settled first.
bool TfListes::OpenFile(const QString& sPathIn) {
    if (!MaybeSave())
        return false;
    std::string sBytes;
    QString sError;
    if (!ReadListFile(sPathIn, sBytes, sError)) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Impossible d'ouvrir %1\u00A0: %2.").arg(Quoted(sPathIn), sError));
        return false;
    }
    const TTextEncoding encoding = DetectEncoding(sBytes);
    bool bConvert = false;
    if (encoding != TTextEncoding::Utf8 && !AskToConvert(sPathIn, int(encoding), bConvert))
        return false;
    std::string sText;
    if (bConvert && !ConvertToUtf8(sBytes, encoding, sText)) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Impossible de convertir %1\u00A0: ce n'est pas un texte %2 valide.")
                 .arg(Quoted(sPathIn), EncodingName(encoding)));
        return false;
    }
    // Counted on the text that will be loaded, after conversion, since line ends in UTF-16 bytes
    // are not those of UTF-8. A list of exactly iMostLines lines is accepted.
    if (CountListLines(bConvert ? sText : sBytes) > iMostLines) {
        Tell(QMessageBox::Warning,
             QStringLiteral(
                 "Impossible d'ouvrir %1\u00A0: plus de %L2 lignes, ce n'est pas une liste "
                 "de noms.")
                 .arg(Quoted(sPathIn))
                 .arg(qulonglong(iMostLines)));
        return false;
    }
    // Taken from the bytes as read, not from the converted text, because SaveFile later compares
    // the stamp with the file on the disk. It also has to come before the next line, which may
    // move sBytes away.
    const TDiskStamp stampRead = StampOf(sPathIn, sBytes);
    LoadBytes(bConvert ? std::move(sText) : std::move(sBytes), sPathIn, stampRead);
    // Converted, the list differs from its file until it is saved.
    if (bConvert)
        stack.resetClean();
    recent.Add(sPath);
    ShowStatus(QStringLiteral("%1\u00A0: %2.")
                   .arg(Quoted(ListName()), CountedText(doc.LineCount(), "ligne", "lignes")));
    OfferLookalikes();
    return true;
}

// Asks nothing when there is nothing to replace. Called once the lines are in the list, since the
// count and the replacement both work on the model.
void TfListes::OfferLookalikes() {
    const int iCount = model.CountLookalikes();
    if (iCount == 0)
        return;
    const auto answer = Ask(
        QMessageBox::Question,
        QStringLiteral("Les noms de la liste contiennent ") +
            CountedText(iCount, "caractère", "caractères") +
            QStringLiteral(" de traitement de texte (apostrophe typographique ’, tiret –, espace "
                           "insécable…) qu'un élève ne tape pas au clavier.\n\n") +
            AgreedText(iCount, "Le remplacer", "Les remplacer tous") +
            QStringLiteral(" par ' - et l'espace\u00A0?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        mEditLookalikesClick(this);
}

// Returns true once the file is written. On a refusal or a failed write, sPath, stamp and the
// clean mark are left alone, so the list still counts as unsaved and keeps its old file.
bool TfListes::SaveFile(const QString& sPathIn) {
    const QString sTarget = QFileInfo(sPathIn).absoluteFilePath();
    // The file the list came from, changed since by another program; a file
    // chosen under another name was asked about by the file dialog.
    if (sTarget == sPath && ChangedOnDisk(sTarget, stamp)) {
        const auto answer = Ask(
            QMessageBox::Warning,
            QStringLiteral("%1 a été modifié par un autre programme depuis son ouverture.\n\n"
                           "L'enregistrer quand même\u00A0? Les modifications de l'autre programme "
                           "seront perdues.")
                .arg(Quoted(ListName())),
            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save)
            return false;
    }
    // One copy of the bytes serves both the write and the new stamp, so the stamp describes what
    // was written.
    const std::string sBytes = doc.Bytes();
    QString sError;
    if (!WriteListFile(sTarget, sBytes, sError)) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Impossible d'enregistrer %1\u00A0: %2.\n\nLe fichier n'a pas changé.")
                 .arg(Quoted(sTarget), sError));
        return false;
    }
    // From here the list belongs to the target, also after Save As. The path is set first because
    // the stamp, the recent files and the title depend on it.
    sPath = sTarget;
    stamp = StampOf(sPath, sBytes);
    stack.setClean();
    recent.Add(sPath);
    UpdateTitle();
    ShowStatus(QStringLiteral("%1 enregistré.").arg(Quoted(ListName())));
    return true;
}

// True means that the caller may drop the current list: it is clean, was just saved, or the
// teacher discards the changes.
bool TfListes::MaybeSave() {
    if (stack.isClean())
        return true;
    const auto answer =
        Ask(QMessageBox::Warning,
            QStringLiteral("La liste %1 a des modifications qui ne sont pas "
                           "enregistrées.\n\nLes enregistrer\u00A0?")
                .arg(Quoted(ListName())),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        mFileSaveClick(this);
        // The save itself may fail, or its file dialog be cancelled; the clean mark tells whether
        // it went through, and without it the caller must not go on.
        return stack.isClean();
    }
    return answer == QMessageBox::Discard;
}

QString TfListes::ListFolder() const {
    return sPath.isEmpty() ? QDir::homePath() : QFileInfo(sPath).absolutePath();
}

void TfListes::mFileNewClick(QObject* /*Sender*/) {
    if (MaybeSave())
        NewList();
}

void TfListes::mFileOpenClick(QObject* /*Sender*/) {
    TFileChoice choice;
    choice.Caption = QStringLiteral("Ouvrir une liste");
    choice.StartFolder = ListFolder();
    choice.Filter = sListFilter;
    const QString sChosen = pChooser->Choose(this, choice);
    if (!sChosen.isEmpty())
        OpenFile(sChosen);
}

// A list that OpenOrCreate started under a given path already has its name, so its first save
// writes there without a dialog.
void TfListes::mFileSaveClick(QObject* /*Sender*/) {
    if (sPath.isEmpty())
        mFileSaveAsClick(this);
    else
        SaveFile(sPath);
}

void TfListes::mFileSaveAsClick(QObject* /*Sender*/) {
    TFileChoice choice;
    choice.Kind = TFileChoice::SaveFile;
    choice.Caption = QStringLiteral("Enregistrer la liste sous");
    choice.StartFolder = ListFolder();
    // A list that has a file is offered its own name again; one without is offered the usual name
    // of the nouns file.
    choice.ProposedName =
        sPath.isEmpty() ? QString::fromLatin1(sNounsFileName) : QFileInfo(sPath).fileName();
    choice.Filter = sListFilter;
    const QString sChosen = pChooser->Choose(this, choice);
    if (!sChosen.isEmpty())
        SaveFile(sChosen);
}

// Unlike opening, this adds to the current list: its path, stamp and undo steps are kept, and so
// no question about unsaved changes is needed.
void TfListes::mFileImportClick(QObject* /*Sender*/) {
    TFileChoice choice;
    choice.Caption = QStringLiteral("Importer des noms");
    choice.StartFolder = ListFolder();
    choice.Filter = sImportFilter;
    const QString sChosen = pChooser->Choose(this, choice);
    if (sChosen.isEmpty())
        return;
    std::string sBytes;
    QString sError;
    if (!ReadListFile(sChosen, sBytes, sError)) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Impossible d'ouvrir %1\u00A0: %2.").arg(Quoted(sChosen), sError));
        return;
    }
    // Words brought in are made UTF-8 without a question: they are new lines.
    const TTextEncoding encoding = DetectEncoding(sBytes);
    std::string sText;
    if (encoding != TTextEncoding::Utf8 && !ConvertToUtf8(sBytes, encoding, sText)) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Impossible de lire %1\u00A0: ce n'est pas un texte %2 valide.")
                 .arg(Quoted(sChosen), EncodingName(encoding)));
        return;
    }
    // sText is filled only by a conversion; for plain UTF-8 it is still empty and the bytes read
    // are used. The file's name goes into the undo step.
    InsertText(QString::fromStdString(encoding == TTextEncoding::Utf8 ? sBytes : sText),
               QStringLiteral("Importation de %1").arg(Quoted(QFileInfo(sChosen).fileName())));
}

void TfListes::UpdateRecentMenu() {
    mFileRecent->clear();
    const QStringList aFiles = recent.Files();
    for (int i = 0; i < aFiles.size(); ++i) {
        // A copy for the handler, which runs when the item is chosen, long after aFiles is gone.
        const QString sFile = aFiles[i];
        QAction* pItem = mFileRecent->addAction(RecentFileItem(i + 1, sFile));
        pItem->setToolTip(sFile);
        pItem->setStatusTip(sFile);
        connect(pItem, &QAction::triggered, this, Guard([this, sFile] {
                    // The file may have been moved or deleted since the menu was filled. OpenFile
                    // would report that too, but would leave the dead entry in the list.
                    if (!QFileInfo::exists(sFile)) {
                        recent.Remove(sFile);
                        Tell(QMessageBox::Warning,
                             QStringLiteral("%1 n'existe plus.").arg(Quoted(sFile)));
                        return;
                    }
                    OpenFile(sFile);
                }));
    }
    // A disabled item, so that the empty submenu still says something and cannot be chosen.
    if (aFiles.isEmpty())
        mFileRecent->addAction(QStringLiteral("(aucun)"))->setEnabled(false);
}

// close() sends the window a close event, which can be refused, instead of ending the program
// outright.
void TfListes::mFileQuitClick(QObject* /*Sender*/) {
    close();
}
