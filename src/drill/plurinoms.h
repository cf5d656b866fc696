// The main window: its layout, the routing of its commands, and the state of
// the noun list and of the running exercise, all held in its own fields: the
// exercise model's, which the window shows.
#pragma once

#include "exercisemodel.h"
#include "nouns.h"
#include "ui_plurinoms.h"
#include "widgetcolor.h"

#include <QMainWindow>
#include <QPalette>

#include <string>

// The controls are its own fields through the form, and the noun list and
// the exercise (iNouns, iQuestions, sPlural, aNounsDone ...) through the model.
class TfPlurinoms : public QMainWindow, public Ui::TfPlurinoms, public TExerciseModel {
    Q_OBJECT

public:
    // Sets fPlurinoms, builds the layout, connects the handlers and runs FormCreate.
    explicit TfPlurinoms(QWidget* pParent = nullptr);
    ~TfPlurinoms() override;

    // Handlers; each ignores its sender.
    void FormCreate(QObject* Sender);
    void mExerciseNewClick(QObject* Sender);
    void mExerciseExitClick(QObject* Sender);
    void mOptionsQuestionsClick(QObject* Sender);
    void mOptionsRegExcludeClick(QObject* Sender);
    void mHelpGrammarClick(QObject* Sender);
    void mHelpHelpClick(QObject* Sender);
    void mHelpAboutClick(QObject* Sender);
    void btAcircClick(QObject* Sender);
    void btEaiguClick(QObject* Sender);
    void btEgraveClick(QObject* Sender);
    void btEcircClick(QObject* Sender);
    void btEtremaClick(QObject* Sender);
    void btIcircClick(QObject* Sender);
    void btItremaClick(QObject* Sender);
    void btUcircClick(QObject* Sender);
    void btCcedilClick(QObject* Sender);
    void btQuestionClick(QObject* Sender);

    // Sets the text of edEval, then its background.
    void ShowEvaluation(const std::string& sText, TColor Color);

private:
    // The input dialog of the question-count option: the entered text after
    // OK, sInitial after Cancel or when the dialog is closed.
    QString AskQuestionCount(const QString& sInitial);
    void BuildLayout();
    void ConnectHandlers();
    void PutQuestion();
    void JudgeAnswer();
    void SetBackground(QLineEdit* pField, const QPalette& palNormal, TColor Color);
    void SetQuestionCaption(const QString& sCaption);

    QPalette palEvalNormal;
    QPalette palSuccessNormal;
};

// The main window, reachable from the moment its construction begins.
extern TfPlurinoms* fPlurinoms;

// Appends one character (its UTF-8 bytes) at the end of the answer field and
// gives that field the focus.
void InsertChar(const std::string& sChar);
