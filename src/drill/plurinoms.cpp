// The main window's construction, layout details that the form file cannot
// express, the routing of its commands, and the start-up actions.
#include "plurinoms.h"

#include "guard.h"
#include "help.h"
#include "layoutscale.h"
#include "placement.h"
#include "playable.h"
#include "toolkit.h"
#include "windowlayouts.h"

#include <QLabel>
#include <QMessageBox>

#include <chrono>
#include <limits>

TfPlurinoms* fPlurinoms = nullptr;

namespace {
constexpr int iTitleFontPixels = 22;
constexpr int iMenuHeight = 25;

// What the start-up left out of the list: a notice, not an error; the window
// follows it.
void ShowStartReport(const QString& sText) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Plurinoms français"), sText,
                    QMessageBox::Ok);
    // The report names lines of a file that anyone may edit: shown as text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The 32-bit count of milliseconds since the system started.
std::uint32_t TickCount() {
    const auto tSinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(tSinceBoot).count());
}
} // namespace

TfPlurinoms::TfPlurinoms(QWidget* pParent) : QMainWindow(pParent) {
    fPlurinoms = this; // code run during the construction may already need it
    setupUi(this);
    BuildLayout();
    ConnectHandlers();
    RunGuarded([this] { FormCreate(this); });
}

TfPlurinoms::~TfPlurinoms() {
    if (fPlurinoms == this)
        fPlurinoms = nullptr;
}

void TfPlurinoms::BuildLayout() {
    // Sizeable, with system menu, minimise and close boxes, but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The program's face set on the window itself, not only on the application:
    // a platform theme that sets the desktop's font later (qt6ct does, once the
    // event loop runs) then leaves the fixed layout alone.
    QFont fontWindow = ProgramFont();
    fontWindow.setPixelSize(iProgramFontPixels);
    setFont(fontWindow);
    QFont fontTitle = fontWindow;
    fontTitle.setPixelSize(iTitleFontPixels);
    fontTitle.setBold(true);
    StaticText1->setFont(fontTitle);
    QFont fontUnderlined = fontWindow;
    fontUnderlined.setUnderline(true);
    laQuestion->setFont(fontUnderlined);
    Label5->setFont(fontUnderlined);
    // On a screen too small for the layout, all of it smaller at once.
    const double dScale = LayoutScale();
    ScaleLayout(this, dScale);

    // Labels size themselves to their text, from their top-left corner.
    for (QLabel* pLabel : {laQuestion, Label5, Label1, Label2, Label6, Label7, Label8, Label9})
        pLabel->adjustSize();

    // The form gives the window its size, menu bar included; the bar keeps
    // its height whatever the face would give it, so the client area below
    // it keeps its size too.
    mMenu->setFixedHeight(ScaledPixels(iMenuHeight, dScale));
    PlaceWindow(this, rMainWindowLayout.topLeft());

    // The answer field has no length limit (Qt's default is 32767 characters,
    // past which an accent button would drop its letter).
    edPl->setMaxLength(std::numeric_limits<int>::max());

    palEvalNormal = edEval->palette();
    palSuccessNormal = edSuccess->palette();
}

void TfPlurinoms::ConnectHandlers() {
    const auto route = [this](QAction* pItem, void (TfPlurinoms::*pHandler)(QObject*)) {
        connect(pItem, &QAction::triggered, this,
                Guard([this, pHandler] { (this->*pHandler)(this); }));
    };
    route(mExerciseNew, &TfPlurinoms::mExerciseNewClick);
    route(mExerciseExit, &TfPlurinoms::mExerciseExitClick);
    route(mOptionsQuestions, &TfPlurinoms::mOptionsQuestionsClick);
    route(mOptionsRegExclude, &TfPlurinoms::mOptionsRegExcludeClick);
    route(mHelpGrammar, &TfPlurinoms::mHelpGrammarClick);
    route(mHelpHelp, &TfPlurinoms::mHelpHelpClick);
    route(mHelpAbout, &TfPlurinoms::mHelpAboutClick);

    const auto click = [this](QPushButton* pButton, void (TfPlurinoms::*pHandler)(QObject*)) {
        connect(pButton, &QPushButton::clicked, this,
                Guard([this, pButton, pHandler] { (this->*pHandler)(pButton); }));
    };
    click(btQuestion, &TfPlurinoms::btQuestionClick);
    click(btAcirc, &TfPlurinoms::btAcircClick);
    click(btEaigu, &TfPlurinoms::btEaiguClick);
    click(btEgrave, &TfPlurinoms::btEgraveClick);
    click(btEcirc, &TfPlurinoms::btEcircClick);
    click(btEtrema, &TfPlurinoms::btEtremaClick);
    click(btIcirc, &TfPlurinoms::btIcircClick);
    click(btItrema, &TfPlurinoms::btItremaClick);
    click(btUcirc, &TfPlurinoms::btUcircClick);
    click(btCcedil, &TfPlurinoms::btCcedilClick);
}

void TfPlurinoms::FormCreate(QObject* /*Sender*/) {
    SeedQuestionDraw(TickCount());
    aNouns.clear();
    aGiven.Clear();
    // A noun that no answer can match (no plural, not UTF-8) is left out now,
    // and reported once, with the lines that hold no noun, in one information
    // box. A list that cannot be opened or read goes to the error dialog;
    // after OK the start-up goes on with the nouns read, so no asked-flag is
    // ever missing.
    std::string sReport;
    RunGuarded(
        [this, &sReport] { ReadAnswerableNouns(aNouns, aGiven, iNouns, iNonRegular, sReport); });
    if (!sReport.empty())
        ShowStartReport(QString::fromStdString(sReport));
    ResetExerciseSettings();
    mExerciseNew->trigger();
}

void TfPlurinoms::mExerciseExitClick(QObject* /*Sender*/) {
    close();
}

void TfPlurinoms::mHelpGrammarClick(QObject* /*Sender*/) {
    fHelp->ShowHelpFile(QString::fromLatin1(sGrammarHelpFileName));
}

void TfPlurinoms::mHelpHelpClick(QObject* /*Sender*/) {
    fHelp->ShowHelpFile(QString::fromLatin1(sProgramHelpFileName));
}

void TfPlurinoms::mHelpAboutClick(QObject* /*Sender*/) {
    const QString sText = QStringLiteral("Grammaire française.\r\n"
                                         "Le pluriel des plurinoms.\r\n\r\n"
                                         "Version 1.0, par l'équipe Plurinoms");
    QMessageBox box(QMessageBox::Information, QStringLiteral("Info \"Plurinoms\""), sText,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
