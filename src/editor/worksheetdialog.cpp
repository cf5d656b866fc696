/*
 * Shows the choices for the paper and hands them back as one TPaperChoice. The caller fills the
 * widgets through SetChoice and reads them through Choice; the widgets themselves hold the state
 * between the two. The title travels apart from the choice.
 */
#include "worksheetdialog.h"

#include "counted.h"

#include <QPushButton>

TfWorksheet::TfWorksheet(const QString& sTitle, int iNouns, const QString& sAction,
                         QWidget* pParent)
    : QDialog(pParent) {
    // Creates the widgets, so it must come before any line that touches them.
    setupUi(this);
    edTitle->setText(sTitle);
    // Only the label changes: the button keeps its Ok role, by which UpdateButtons finds it and
    // the box emits accepted.
    bbButtons->button(QDialogButtonBox::Ok)->setText(sAction);
    laCount->setText(CountedText(iNouns, "nom", "noms") +
                     AgreedText(iNouns, ", celui que l'exercice peut demander.",
                                ", ceux que l'exercice peut demander."));
    connect(ckSheet, &QCheckBox::toggled, this, [this] { UpdateButtons(); });
    connect(ckKey, &QCheckBox::toggled, this, [this] { UpdateButtons(); });
    connect(bbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Nothing to print without a part.
void TfWorksheet::UpdateButtons() {
    bbButtons->button(QDialogButtonBox::Ok)->setEnabled(ckSheet->isChecked() || ckKey->isChecked());
}

// Setting a box emits toggled when its state changes, so the button follows without a call here.
// Going from sheet alone to key alone disables it for a moment, then enables it again.
void TfWorksheet::SetChoice(const TPaperChoice& choice) {
    ckSheet->setChecked(choice.Options.Sheet);
    ckKey->setChecked(choice.Options.Key);
    (choice.Options.Columns == 1 ? rbOneColumn : rbTwoColumns)->setChecked(true);
    ckArticles->setChecked(choice.Options.Articles);
    (choice.Shuffled ? rbShuffled : rbListOrder)->setChecked(true);
}

TPaperChoice TfWorksheet::Choice() const {
    TPaperChoice choice;
    choice.Options.Sheet = ckSheet->isChecked();
    choice.Options.Key = ckKey->isChecked();
    // Gives only 1 or 2: a count of 3 passed to SetChoice checks the two-column button and comes
    // back as 2.
    choice.Options.Columns = rbOneColumn->isChecked() ? 1 : 2;
    choice.Options.Articles = ckArticles->isChecked();
    choice.Shuffled = rbShuffled->isChecked();
    return choice;
}
