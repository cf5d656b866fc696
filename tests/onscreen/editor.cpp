// The list editor on the screen it is given, started as the program starts,
// with the shipped list open: its main window, then each of its dialogs and
// boxes shown on it one at a time, each checked whole. Exits with the number
// of faults.
#include "onscreen.h"

#include "accessible.h"
#include "application.h"
#include "findingsbox.h"
#include "keeponscreen.h"
#include "lessondialog.h"
#include "listes.h"
#include "menuentry.h"
#include "menuentrydialog.h"
#include "toolkit.h"
#include "translations.h"
#include "worksheetdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <vector>

namespace {

// The box that names the nouns with findings, at its longest.
std::vector<TRowFindings> ManyFindings() {
    std::vector<TRowFindings> aFound;
    for (int i = 0; i < 12; ++i) {
        TRowFindings row;
        row.Row = 40 + i;
        row.Noun = "chacal" + std::to_string(i);
        row.Findings.Problems.push_back(
            "le pluriel «\u00A0chacals\u00A0» n'est pas celui du code L");
        aFound.push_back(row);
    }
    return aFound;
}

int Check(const QString& sWhat, QWidget* pWindow) {
    const int iFaults = Report(sWhat, WindowFaults(pWindow));
    pWindow->hide();
    return iFaults;
}

} // namespace

int main(int argc, char** argv) {
    TToolkitArguments args(argc, argv);
    const auto pApp = CreateApplicationOnDisplay(args);
    InstallAccessibleInterfaces();
    InstallQtTranslations();
    UseFrenchLocale();
    KeepDialogsOnScreen();
    const QString sList = QDir::current().absoluteFilePath(QStringLiteral("plurinoms.txt"));
    TfListes window;
    window.show();
    if (!window.OpenFile(sList))
        return Report(QStringLiteral("main window"), {QStringLiteral("the list did not open")});
    int iFaults = Report(QStringLiteral("main window"), WindowFaults(&window));

    TfLesson lesson(window.Document(), sList, TLessonChoice(), window.FileChooser(), &window);
    iFaults += Check(QStringLiteral("lesson dialog"), &lesson);
    TfWorksheet sheet(QStringLiteral("Le pluriel des noms"), 20, QStringLiteral("Imprimer"),
                      &window);
    iFaults += Check(QStringLiteral("worksheet dialog"), &sheet);
    TfMenuLessons entries(UserApplicationsDir(), &window);
    iFaults += Check(QStringLiteral("menu lessons dialog"), &entries);
    QMessageBox findings(QMessageBox::Warning, QStringLiteral("Listes Plurinoms"),
                         FindingsBoxText(ManyFindings(), QStringLiteral("de la liste")),
                         QMessageBox::Cancel, &window);
    findings.addButton(QStringLiteral("Corriger"), QMessageBox::ActionRole);
    findings.addButton(QStringLiteral("Continuer quand même"), QMessageBox::AcceptRole);
    iFaults += Check(QStringLiteral("findings box"), &findings);
    QFileDialog open(&window, QStringLiteral("Ouvrir une liste"), QDir::currentPath(),
                     QStringLiteral("Listes de noms (*.txt);;Tous les fichiers (*)"));
    iFaults += Check(QStringLiteral("file dialog"), &open);
    return iFaults;
}
