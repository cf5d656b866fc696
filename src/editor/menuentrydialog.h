// "Leçons du menu…": the lessons that the editor has put in the user's
// application menu, those whose folder has gone shown as such, and their
// removal ("Retirer du menu").
#pragma once

#include "menuentry.h"
#include "ui_menuentrydialog.h"

#include <QDialog>

#include <vector>

class TfMenuLessons : public QDialog, public Ui::TfMenuLessons {
    Q_OBJECT

public:
    // The entries of sDir (the user's menu).
    explicit TfMenuLessons(const QString& sDir, QWidget* pParent = nullptr);

    const std::vector<TLessonEntry>& Entries() const { return aEntries; }
    // The entries' folder column: the folder, or that it has gone.
    static QString FolderText(const TLessonEntry& entry);

    void btRemoveClick(QObject* Sender);

private:
    void Reload();

    const QString sDir;
    std::vector<TLessonEntry> aEntries;
};
