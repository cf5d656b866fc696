// The main window: its layout, the routing of its commands, and the state of
// the noun list and of the running exercise, all held in its own fields.
#pragma once

#include "draw.h"
#include "nouns.h"
#include "ui_plurinoms.h"
#include "widgetcolor.h"

#include <QMainWindow>
#include <QPalette>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class TfPlurinoms : public QMainWindow, public Ui::TfPlurinoms {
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

    // The noun list (filled by ReadNouns).
    std::int32_t iNouns = 0;
    std::int32_t iNonRegular = 0;
    // The exercise: two settings for the next one, and the running one.
    std::int32_t iQuestionsSet = 0;
    std::int32_t iQuestions = 0;
    std::int32_t iQuestion = 0;
    std::int32_t iCorrect = 0;
    std::string sPlural;
    std::string sPlural2;
    bool bExcludeReg = false;
    bool bExcludeRegSet = false;
    TNouns aNouns;
    TNounsDone aNounsDone;

private:
    // The input dialog of the question-count option: the entered text after
    // OK, nothing after Cancel or when the dialog is closed.
    std::optional<QString> AskQuestionCount(const QString& sInitial);
    void BuildLayout();
    void ConnectHandlers();
    void PutQuestion();
    void JudgeAnswer();
    std::int32_t DrawNoun();
    void SetBackground(QLineEdit* pField, const QPalette& palNormal, TColor Color);
    void SetQuestionCaption(const QString& sCaption);

    std::mt19937 rndNouns;
    TNounDraw drawNouns; // the drawable nouns not asked yet in this exercise
    QPalette palEvalNormal;
    QPalette palSuccessNormal;
};

// The main window, reachable from the moment its construction begins.
extern TfPlurinoms* fPlurinoms;

// Where the main window is laid out on the screen, with its menu bar.
QRect MainWindowPlace();

// Appends one character (its UTF-8 bytes) at the end of the answer field and
// gives that field the focus.
void InsertChar(const std::string& sChar);
