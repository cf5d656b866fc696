// What "Imprimer…" and "Exporter en PDF…" put on paper: the title, the
// worksheet, the answer key or both, in one column or two, the nouns in the
// list's order or shuffled.
#pragma once

#include "papersettings.h"
#include "ui_worksheetdialog.h"

#include <QDialog>

class TfWorksheet : public QDialog, public Ui::TfWorksheet {
    Q_OBJECT

public:
    // sAction names the button that goes on ("Imprimer…", "Exporter…").
    TfWorksheet(const QString& sTitle, int iNouns, const QString& sAction,
                QWidget* pParent = nullptr);

    QString Title() const { return edTitle->text().trimmed(); }
    // The parts, the columns and the order, as the dialog shows them.
    void SetChoice(const TPaperChoice& choice);
    TPaperChoice Choice() const;

private:
    void UpdateButtons();
};
