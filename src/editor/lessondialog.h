// "Nouvelle leçon…": the title, the nouns (by code, by ending, the rows
// selected, all; or a number of them drawn at random) and the folder of a
// lesson made from the open list. The dialog makes the folder when the
// teacher confirms, and stays open with the reason when it cannot.
#pragma once

#include "filechooser.h"
#include "findingsbox.h"
#include "lesson.h"
#include "ui_lessondialog.h"

#include <QDialog>

#include <functional>

class TfLesson : public QDialog, public Ui::TfLesson {
    Q_OBJECT

public:
    // initial: the choice that the window's filters and selection suggest;
    // its rows, when there are any, are the selection offered. The folder
    // is browsed for with chooser.
    TfLesson(const TListDocument& doc, const QString& sSourceList, const TLessonChoice& initial,
             TFileChooser& chooser, QWidget* pParent = nullptr);

    // Once accepted: the lesson made, and how many nouns it took.
    const TLessonPlan& Plan() const { return plan; }
    int NounsMade() const { return iMade; }
    bool PutInMenu() const { return ckMenu->isChecked(); }

    // Asked with the rows drawn before the lesson is made: GoOn makes it,
    // Cancel keeps the dialog open, Correct closes it.
    std::function<TFindingsAnswer(const std::vector<int>&)> CheckRows;

    void accept() override;

    void btBrowseClick(QObject* Sender);

    // sFolder as the folder field shows it: "~/Plurinoms" for one in the home
    // folder; the field reads "~" back as the home folder.
    static QString Shown(const QString& sFolder);

private:
    TLessonChoice Choice() const;
    void UpdateCount();
    QString ParentFolder() const;
    void Tell(const QString& sText);

    const TListDocument& doc;
    const QString sSourceList;
    TFileChooser& chooser;
    const std::vector<int> aSelection;
    TLessonPlan plan;
    int iMade = 0;
    bool bNameEdited = false; // the folder's name follows the title until the teacher types one
};
