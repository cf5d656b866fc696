// The "Leçon" menu and the list on paper: a lesson made from the open list
// (and put in the application menu), a lesson folder put in the menu, the
// lessons of the menu listed and taken out, and the worksheet with its
// answer key printed or exported as PDF.
#include "counted.h"
#include "guard.h"
#include "lessondialog.h"
#include "listes.h"
#include "menuentry.h"
#include "menuentrydialog.h"
#include "nounlist.h"
#include "paperfile.h"
#include "worksheetdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>

namespace {

// Whose nouns the box before an action names.
const QString sOfTheList = QStringLiteral("de la liste");
const QString sOfTheLesson = QStringLiteral("de la leçon");

QString Native(const QString& sPath) {
    return QDir::toNativeSeparators(sPath);
}

// Whether the list at sListPath is a lesson's: a plurinoms.txt in the
// lessons' folder, or one that gives itself a lesson's title.
bool IsLessonList(const QString& sListPath, const TListDocument& doc) {
    const QFileInfo list(sListPath);
    if (sListPath.isEmpty() || list.fileName() != QLatin1String(sNounsFileName))
        return false;
    const QString sLessons = QDir::cleanPath(DefaultLessonsDir()) + u'/';
    return QDir::cleanPath(list.absolutePath()).startsWith(sLessons) ||
           !LessonTitle(doc.Bytes()).isEmpty();
}

// The box as wide as its title bar needs: the title bar draws the title in
// bold, beside the window's icon and its buttons, and a box no wider than
// its label has its title cut. The box fits its fields (its layout sets its
// size), so the text field is widened.
void FitTitleBar(QInputDialog& dialog) {
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int iWanted = metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.height();
    // The layout comes with the box shown; its margins are the style's.
    if (auto* pField = dialog.findChild<QLineEdit*>())
        pField->setMinimumWidth(iWanted - dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                                dialog.style()->pixelMetric(QStyle::PM_LayoutRightMargin));
}

QString Pages(int iPages) {
    return CountedText(iPages, "page", "pages");
}

// The worksheet that the teacher asks for, or none when they cancel. The
// dialog offers the title typed last (the lesson's title before any), and
// the choices of the last time, which it keeps.
std::unique_ptr<TWorksheet> AskWorksheet(QWidget* pParent, const TListDocument& doc,
                                         const QString& sAction, TPaperSettings& settings,
                                         std::optional<QString>& title,
                                         const TWordLookup* pDictionary) {
    TPaperNouns nouns = PrintableNouns(doc);
    if (nouns.Nouns.empty()) {
        QMessageBox box(
            QMessageBox::Information, QStringLiteral("Listes Plurinoms"),
            QStringLiteral("La liste n'a aucun nom que l'exercice puisse demander\u00A0: "
                           "il n'y a rien à mettre sur papier."),
            QMessageBox::Ok, pParent);
        box.exec();
        return nullptr;
    }
    TfWorksheet dialog(title.value_or(LessonTitle(doc.Bytes())), int(nouns.Nouns.size()), sAction,
                       pParent);
    dialog.SetChoice(settings.Load());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const TPaperChoice choice = dialog.Choice();
    settings.Store(choice);
    title = dialog.Title();
    if (choice.Shuffled)
        nouns = ShuffledNouns(nouns, *QRandomGenerator::global());
    return std::make_unique<TWorksheet>(*title, nouns, choice.Options, pDictionary);
}

// The name under which the worksheet titled sTitle is offered as a PDF.
QString PaperFileName(const QString& sTitle) {
    const QString sName = SuggestedFolderName(sTitle);
    return (sName.isEmpty() ? QStringLiteral("Fiche") : sName) + QStringLiteral(".pdf");
}

} // namespace

void TfListes::ConnectLessonHandlers() {
    mFilePrint->setShortcut(QKeySequence::Print);
    // Ties a menu item to a handler of this class, with the window as the sender, which the
    // handlers ignore. pHandler is captured by value because the connection outlives this call.
    const auto route = [this](QAction* pItem, void (TfListes::*pHandler)(QObject*)) {
        connect(pItem, &QAction::triggered, this,
                Guard([this, pHandler] { (this->*pHandler)(this); }));
    };
    route(mFilePrint, &TfListes::mFilePrintClick);
    route(mFileExportPdf, &TfListes::mFileExportPdfClick);
    route(mLessonNew, &TfListes::mLessonNewClick);
    route(mLessonMenu, &TfListes::mLessonMenuClick);
    route(mLessonEntries, &TfListes::mLessonEntriesClick);
}

void TfListes::mLessonNewClick(QObject* /*Sender*/) {
    // What the teacher is looking at is what the lesson first offers: the
    // rows selected, else the filter's ending, else its code.
    TLessonChoice initial;
    for (const int iRow : SelectedRows())
        if (doc.Kind(iRow) == TLineKind::Noun)
            initial.Rows.push_back(iRow);
    const QString sKind = cbCode->currentData().toString();
    const int iGroup = cbGroup->currentData().toInt();
    if (!sKind.isEmpty())
        initial.Kind = sKind.at(0).toLatin1();
    if (iGroup >= 0)
        initial.Group = TNounGroup(iGroup);
    if (initial.Rows.size() > 1)
        initial.Source = TLessonSource::Rows;
    else if (iGroup >= 0)
        initial.Source = TLessonSource::Group;
    else if (!sKind.isEmpty())
        initial.Source = TLessonSource::Kind;
    TfLesson dialog(doc, sPath, initial, *pChooser, this);
    dialog.CheckRows = [this](const std::vector<int>& aRows) {
        return AskAboutRows(doc, aRows, sOfTheLesson);
    };
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TLessonPlan& plan = dialog.Plan();
    QString sMade =
        QStringLiteral("Leçon «\u00A0%1\u00A0» créée dans %2 (%3).")
            .arg(plan.Title, Native(plan.Folder), CountedText(dialog.NounsMade(), "nom", "noms"));
    if (dialog.PutInMenu()) {
        QString sError;
        const QString sDrill = LessonDrill(sDrillDir, sError);
        if (sDrill.isEmpty() ||
            PutLessonInMenu(UserApplicationsDir(), plan.Title, plan.Folder, sDrill, sError)
                .isEmpty()) {
            Tell(QMessageBox::Warning, sMade + QStringLiteral("\n\nElle n'a pas été mise dans le "
                                                              "menu\u00A0: %1.")
                                                   .arg(sError));
            return;
        }
        sMade += QStringLiteral(" Elle est dans le menu des applications.");
    }
    ShowStatus(sMade);
}

void TfListes::mLessonMenuClick(QObject* /*Sender*/) {
    const QString sListFolder = sPath.isEmpty() ? QString() : QFileInfo(sPath).absolutePath();
    TFileChoice choice;
    choice.Kind = TFileChoice::Folder;
    choice.Caption = QStringLiteral("Dossier de la leçon à mettre dans le menu");
    // The open list's folder when it is a lesson, which is then the one to
    // offer; else the lessons' folder, not the list's, which holds lists.
    choice.StartFolder = IsLessonList(sPath, doc) ? sListFolder : DefaultLessonsDir();
    const QString sFolder = pChooser->Choose(this, choice);
    if (sFolder.isEmpty())
        return;
    if (QFileInfo(sFolder) == QFileInfo(sListFolder) && !stack.isClean()) {
        const auto answer =
            Ask(QMessageBox::Question,
                QStringLiteral("La liste a des modifications qui ne sont pas "
                               "enregistrées\u00A0: le programme d'exercice lit la "
                               "liste enregistrée.\n\nL'enregistrer d'abord\u00A0?"),
                QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
        if (answer != QMessageBox::Save || !SaveFile(sPath))
            return;
    }
    std::string sList;
    QString sError;
    const QString sListPath = QDir(sFolder).filePath(QString::fromLatin1(sNounsFileName));
    const bool bRead = ReadListFile(sListPath, sList, sError);
    if (bRead) {
        // The nouns that the entry will ask: the list of the folder.
        TListDocument list;
        list.Load(sList);
        if (AskAboutRows(list, NounRows(list), sOfTheLesson, sListPath) != TFindingsAnswer::GoOn)
            return;
    }
    const QString sOwnTitle = bRead ? LessonTitle(sList) : QString();
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Mettre dans le menu"));
    dialog.setLabelText(QStringLiteral("Titre de la leçon dans le menu\u00A0:"));
    dialog.setTextValue(sOwnTitle.isEmpty() ? QFileInfo(sFolder).fileName() : sOwnTitle);
    FitTitleBar(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString sTitle = dialog.textValue();
    const QString sDrill = LessonDrill(sDrillDir, sError);
    const QString sEntry =
        sDrill.isEmpty() ? QString()
                         : PutLessonInMenu(UserApplicationsDir(), sTitle, sFolder, sDrill, sError);
    if (sEntry.isEmpty()) {
        Tell(QMessageBox::Warning,
             QStringLiteral("La leçon n'a pas été mise dans le menu\u00A0: %1.").arg(sError));
        return;
    }
    ShowStatus(QStringLiteral("«\u00A0Plurinoms — %1\u00A0» est dans le menu des applications.")
                   .arg(sTitle.trimmed()));
}

void TfListes::mLessonEntriesClick(QObject* /*Sender*/) {
    TfMenuLessons dialog(UserApplicationsDir(), this);
    dialog.exec();
}

QString TfListes::PaperFolder() const {
    return sPath.isEmpty() ? DefaultLessonsDir() : QFileInfo(sPath).absolutePath();
}

void TfListes::mFilePrintClick(QObject* /*Sender*/) {
    if (AskAboutRows(doc, NounRows(doc), sOfTheList) != TFindingsAnswer::GoOn)
        return;
    const auto pSheet = AskWorksheet(this, doc, QStringLiteral("Imprimer…"), paperSettings,
                                     paperTitle, pDictionary.get());
    if (!pSheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareA4(printer);
    printer.setDocName(pSheet->Title());
    // The file that the print dialog offers to print to: without one, Qt's
    // dialog offers a folder everywhere but on X11, and then refuses it.
    const QString sName = PaperFileName(pSheet->Title());
    printer.setOutputFileName(QDir(PaperFolder()).filePath(sName));
    // Naming a file chose it over the printers; the dialog still offers the
    // default printer first, where there is one.
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        QString sError;
        const QString sPdf = PdfFileFor(printer.outputFileName(), sName, sError);
        if (sPdf.isEmpty()) {
            Tell(QMessageBox::Warning,
                 QStringLiteral("Le PDF n'a pas été enregistré\u00A0: %1.").arg(sError));
            return;
        }
        printer.setOutputFileName(sPdf);
    }
    const int iPages = pSheet->Paint(printer, printer.fromPage(), printer.toPage());
    if (iPages == 0) {
        Tell(QMessageBox::Warning, QStringLiteral("L'impression n'a pas pu commencer."));
        return;
    }
    ShowStatus(QStringLiteral("Envoyé à l'imprimante\u00A0: %1.").arg(Pages(iPages)));
}

void TfListes::mFileExportPdfClick(QObject* /*Sender*/) {
    if (AskAboutRows(doc, NounRows(doc), sOfTheList) != TFindingsAnswer::GoOn)
        return;
    const auto pSheet = AskWorksheet(this, doc, QStringLiteral("Exporter…"), paperSettings,
                                     paperTitle, pDictionary.get());
    if (!pSheet)
        return;
    TFileChoice choice;
    choice.Kind = TFileChoice::SaveFile;
    choice.Caption = QStringLiteral("Exporter en PDF");
    choice.StartFolder = PaperFolder();
    choice.ProposedName = PaperFileName(pSheet->Title());
    choice.Filter = QStringLiteral("Documents PDF (*.pdf)");
    choice.DefaultSuffix = QStringLiteral("pdf");
    const QString sChosen = pChooser->Choose(this, choice);
    if (sChosen.isEmpty())
        return;
    QString sError;
    const QString sPdf = PdfFileFor(sChosen, choice.ProposedName, sError);
    const int iPages = sPdf.isEmpty() ? 0 : ExportWorksheetPdf(*pSheet, sPdf, sError);
    if (iPages == 0) {
        Tell(QMessageBox::Warning,
             QStringLiteral("Le PDF n'a pas été enregistré\u00A0: %1.").arg(sError));
        return;
    }
    ShowStatus(QStringLiteral("%1 enregistré (%2).").arg(Native(sPdf), Pages(iPages)));
}
