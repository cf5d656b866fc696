/*
 * Decides which suggested codes may be written, asking through a message box where needed, and
 * hands them back without writing anything itself. CodesToConfirm splits the codes by whether they
 * carry an objection, and the split chooses the path: a lone code is returned as it is or put as a
 * warning, while several are listed by ConfirmText. From such a list only the codes without an
 * objection can come back.
 */
#include "confirmbox.h"

#include "counted.h"
#include "french.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

const QString sCaption = QStringLiteral("Listes Plurinoms");
// How many codes each part of the box names; the others are counted.
constexpr int iNamedCodes = 8;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// "cheval → chevaux", "chevaux, écrit cheval → chevaux"; a code left out says why.
QString CodeLine(const TSuggestedCode& code) {
    const QString sNoun = code.Typed.empty()
                              ? Text(code.Noun)
                              : Text(code.Typed) + QStringLiteral(", écrit ") + Text(code.Noun);
    const QString sLine = sNoun + QStringLiteral(" → ") + code.Plurals;
    return code.Objection.empty() ? sLine
                                  : sLine + QStringLiteral(", que le dictionnaire ne connaît pas");
}

// A part of the box: its lead, then the first codes and the others counted.
void AddPart(QStringList& aLines, const QString& sLead, const std::vector<TSuggestedCode>& aCodes) {
    // The blank line separates this part from the one before it; the first part gets none.
    if (!aLines.isEmpty())
        aLines << QString();
    aLines << sLead + QStringLiteral("\u00A0:") << QString();
    const int iCodes = int(aCodes.size());
    // With 11 codes, 8 are named and the remaining 3 counted; with 8 or fewer, no closing count is
    // added.
    for (int i = 0; i < std::min(iCodes, iNamedCodes); ++i)
        aLines << CodeLine(aCodes[std::size_t(i)]);
    if (iCodes > iNamedCodes)
        aLines << QStringLiteral("… et ") + CountedText(iCodes - iNamedCodes, "autre.", "autres.");
}

// Gives nonzero only when the go-on button was clicked; the buttons belong to the box, so they are
// compared while it still exists.
int Ask(QWidget* pParent, QMessageBox::Icon icon, const QString& sText, const QString& sGoOn,
        bool bGoOnByDefault) {
    QMessageBox box(icon, sCaption, sText, QMessageBox::NoButton, pParent);
    // Nouns are quoted: never markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* pGoOn = box.addButton(sGoOn, QMessageBox::AcceptRole);
    QPushButton* pCancel = box.addButton(QMessageBox::Cancel);
    // The caller picks the default button, so that Enter cancels where going on needs a deliberate
    // choice.
    box.setDefaultButton(bGoOnByDefault ? pGoOn : pCancel);
    // Escape, or closing the box, counts as Cancel.
    box.setEscapeButton(pCancel);
    box.exec();
    return box.clickedButton() == pGoOn;
}

} // namespace

QString ConfirmText(const std::vector<TSuggestedCode>& aSure,
                    const std::vector<TSuggestedCode>& aLeftOut) {
    QStringList aLines;
    if (!aSure.empty())
        AddPart(aLines,
                CountedText(int(aSure.size()), "code suggéré sera confirmé",
                            "codes suggérés seront confirmés"),
                aSure);
    if (!aLeftOut.empty()) {
        // With no sure code the lead says that nothing is confirmed, instead of counting the
        // suggestions left out.
        AddPart(aLines,
                aSure.empty() ? QStringLiteral("Aucun code suggéré n'est confirmé")
                              : CountedText(int(aLeftOut.size()), "suggestion est laissée de côté",
                                            "suggestions sont laissées de côté"),
                aLeftOut);
        aLines << QString()
               << QStringLiteral("Une suggestion laissée de côté se confirme seule\u00A0: "
                                 "sélectionnez sa ligne et confirmez-la, ou choisissez "
                                 "son code dans la colonne Code.");
    }
    return aLines.join(u'\n');
}

std::vector<TSuggestedCode> CodesToConfirm(QWidget* pParent,
                                           const std::vector<TSuggestedCode>& aCodes) {
    std::vector<TSuggestedCode> aSure, aLeftOut;
    // Each code goes to exactly one list, and both keep the order of aCodes.
    for (const TSuggestedCode& code : aCodes)
        (code.Objection.empty() ? aSure : aLeftOut).push_back(code);
    if (aCodes.size() == 1 && aSure.size() == 1)
        return aSure;
    // The single code must carry an objection here, since the test above returned otherwise;
    // aLeftOut therefore holds exactly one element and front() is valid.
    if (aCodes.size() == 1) {
        // The one by one confirmation, its objection in view.
        const TSuggestedCode& code = aLeftOut.front();
        const QString sText = QStringLiteral("Le code suggéré pour ") + Text(Quoted(code.Noun)) +
                              QStringLiteral(" est %1\u00A0: ").arg(QChar::fromLatin1(code.Kind)) +
                              Text(code.Objection) +
                              QStringLiteral(".\n\nLe confirmer quand même\u00A0?");
        // The one path that returns a code with an objection, and only after an explicit click, as
        // Cancel is the default.
        return Ask(pParent, QMessageBox::Warning, sText, QStringLiteral("Confirmer quand même"),
                   false)
                   ? aLeftOut
                   : std::vector<TSuggestedCode>();
    }
    const QString sText = ConfirmText(aSure, aLeftOut);
    // With nothing to confirm the box only informs, and the empty aSure is the result.
    if (aSure.empty()) {
        QMessageBox box(QMessageBox::Information, sCaption, sText, QMessageBox::Ok, pParent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return aSure;
    }
    return Ask(pParent, QMessageBox::Question, sText, QStringLiteral("Confirmer"), true)
               ? aSure
               : std::vector<TSuggestedCode>();
}
