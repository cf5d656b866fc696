// What "Imprimer…" and "Exporter en PDF…" put on paper: the title, the
// worksheet, the answer key or both, the nouns in the list's order or
// shuffled.
#pragma once

#include "ui_worksheetdialog.h"
#include "worksheet.h"

#include <QDialog>

class TfWorksheet : public QDialog, public Ui::TfWorksheet {
    Q_OBJECT

public:
    // sAction names the button that goes on ("Imprimer…", "Exporter…").
    TfWorksheet(const QString& sTitle, int iNouns, const QString& sAction,
                QWidget* pParent = nullptr);

    QString Title() const { return edTitle->text().trimmed(); }
    TWorksheetOptions Options() const { return {ckSheet->isChecked(), ckKey->isChecked()}; }
    bool Shuffled() const { return rbShuffled->isChecked(); }

private:
    void UpdateButtons();
};
