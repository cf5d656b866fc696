/*
 * Words the warning about nouns with problems or remarks and turns the button pressed into an
 * answer. AskAboutFindings passes an empty vector straight through as GoOn; otherwise
 * FindingsBoxText builds the message, with RowLine wording each of the first rows. The box itself
 * changes nothing: the caller acts on the answer.
 */
#include "findingsbox.h"

#include "checkplurals.h"
#include "counted.h"
#include "french.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// One row: "ligne 12 : " and its first finding, the noun named first when
// the finding does not quote it ("ligne 3, « chat » : pas de code de règle"),
// as it is or with its bytes shown, and the line has one (not a blank line).
QString RowLine(const TRowFindings& row) {
    const TLineFindings& findings = row.Findings;
    // The row must hold at least one problem or remark: without a problem, the first remark is
    // read with no check that there is one.
    const std::string& sFinding =
        findings.Problems.empty() ? findings.Remarks.front().Text : findings.Problems.front();
    QString sLine = QStringLiteral("ligne %1").arg(row.Row + 1);
    if (!row.Noun.empty() && sFinding.find(Quoted(row.Noun)) == std::string::npos &&
        sFinding.find(QuotedShown(row.Noun)) == std::string::npos)
        sLine += QStringLiteral(", ") + Text(Quoted(row.Noun));
    sLine += QStringLiteral("\u00A0: ");
    if (findings.Problems.empty())
        sLine += QStringLiteral("remarque\u00A0: ");
    return sLine + Text(sFinding);
}

} // namespace

QString FindingsBoxText(const std::vector<TRowFindings>& aFound, const QString& sWhose) {
    const int iRows = int(aFound.size());
    // A row with both a problem and a remark counts as a problem. Of 3 rows, 3 counted give "un
    // problème", 0 give the remark wording, 1 or 2 the mixed one.
    const auto iProblems = std::count_if(aFound.begin(), aFound.end(), [](const TRowFindings& row) {
        return !row.Findings.Problems.empty();
    });
    const QString sWhat = iProblems == iRows ? QStringLiteral("un problème")
                          : iProblems == 0   ? QStringLiteral("une remarque du dictionnaire")
                                             : QStringLiteral("un problème ou une remarque");
    QStringList aLines;
    aLines << CountedText(iRows, QStringLiteral("nom %1 a").arg(sWhose),
                          QStringLiteral("noms %1 ont").arg(sWhose)) +
                  u' ' + sWhat + QStringLiteral("\u00A0:")
           << QString();
    for (int i = 0; i < std::min(iRows, iNamedRows); ++i)
        aLines << RowLine(aFound[std::size_t(i)]);
    // With 7 rows, five are named and this line counts the other 2; with exactly 5 it is left out.
    if (iRows > iNamedRows)
        aLines << QStringLiteral("… et ") + CountedText(iRows - iNamedRows, "autre.", "autres.");
    aLines << QString()
           << QStringLiteral(
                  "«\u00A0Corriger\u00A0» sélectionne la ligne %1\u00A0; «\u00A0Continuer quand "
                  "même\u00A0» garde ces noms tels qu'ils sont.")
                  .arg(aFound.front().Row + 1);
    return aLines.join(u'\n');
}

TFindingsAnswer AskAboutFindings(QWidget* pParent, const std::vector<TRowFindings>& aFound,
                                 const QString& sWhose) {
    if (aFound.empty())
        return TFindingsAnswer::GoOn;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Listes Plurinoms"),
                    FindingsBoxText(aFound, sWhose), QMessageBox::NoButton, pParent);
    // Nouns are quoted: never markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* pCorrect = box.addButton(QStringLiteral("Corriger"), QMessageBox::ActionRole);
    QPushButton* pGoOn =
        box.addButton(QStringLiteral("Continuer quand même"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Enter falls on "Corriger", so going on with the findings takes a deliberate choice.
    box.setDefaultButton(pCorrect);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == pCorrect)
        return TFindingsAnswer::Correct;
    // Escape or closing the window counts as the escape button, so it ends here as Cancel.
    return box.clickedButton() == pGoOn ? TFindingsAnswer::GoOn : TFindingsAnswer::Cancel;
}
