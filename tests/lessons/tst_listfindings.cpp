// The box before the list's nouns are handed on: printing, the PDF, a new
// lesson, a lesson put in the menu and the list tried in the drill go ahead
// at once on a clean list; on a list with problems each names them first,
// and stops on Cancel, goes on when told, or takes the teacher to the first
// of them.
#include "editorwindow.h"
#include "french.h"
#include "lessondialog.h"
#include "lessontest.h"
#include "menuentry.h"
#include "nounlines.h"
#include "tryout.h"
#include "worksheetdialog.h"

#include <QInputDialog>

namespace {

std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

// Row 2 repeats row 0, a noun a lesson can take; row 3 has no plural, and
// no lesson takes it.
const std::string sFaulty =
    Line("chat", '-') + Line("cheval", 'L') + Line("chat", '-') + Line("chien", 'L');
const std::string sClean = Line("chat", '-') + Line("cheval", 'L') + Line("bijou", 'L');

enum class TAction { Print, Pdf, Lesson, Menu, Try };
// The button pressed in the box of findings.
enum class TAnswer { None, Cancel, GoOn, Correct };

// What a box of findings showed, and the button pressed.
struct TSeenFindings {
    bool bSeen = false;
    QString sText;
    QStringList aButtons;
    QString sDefault;
};

// PATH for as long as the object lives.
class TPath {
public:
    explicit TPath(const QString& sPath) : sOld(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(sPath));
    }
    ~TPath() { qputenv("PATH", sOld); }

private:
    QByteArray sOld;
};

// A text of the program's, with the spaces of French typography.
QString Typeset(const char* s) {
    return QString::fromStdString(FrenchSpaces(s));
}

} // namespace

Q_DECLARE_METATYPE(TAction)
Q_DECLARE_METATYPE(TAnswer)

class TestListFindings : public TEditorTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void actions_data();
    void actions();
    void menuOfAnotherFolderOpensIt();
    void remarkOfTheDictionary();
    void nounWithoutCode();

private:
    // The next modal is the box of findings: it is read, and sButton pressed.
    std::shared_ptr<TSeenFindings> expectFindings(TAnswer answer) {
        auto pSeen = std::make_shared<TSeenFindings>();
        pAnswerer->expect([pSeen, answer](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            QVERIFY2(pBox, qPrintable(pModal->windowTitle()));
            pSeen->bSeen = true;
            pSeen->sText = pBox->text();
            for (QAbstractButton* pButton : pBox->buttons())
                pSeen->aButtons << pButton->text();
            if (pBox->defaultButton())
                pSeen->sDefault = pBox->defaultButton()->text();
            // Cancel is Qt's own button, in the language of its translations.
            const QString sButton = answer == TAnswer::Correct
                                        ? QStringLiteral("Corriger")
                                        : QStringLiteral("Continuer quand même");
            QAbstractButton* pPressed = pBox->button(QMessageBox::Cancel);
            for (QAbstractButton* pButton : pBox->buttons())
                if (answer != TAnswer::Cancel && pButton->text() == sButton)
                    pPressed = pButton;
            QVERIFY(pPressed);
            pPressed->click();
        });
        return pSeen;
    }
    // What the action opens once it goes ahead: it is closed, and bGoneOn set.
    void expectGoneOn(TAction action, bool& bGoneOn) {
        pAnswerer->expect([action, &bGoneOn](QWidget* pModal) {
            switch (action) {
            case TAction::Print:
            case TAction::Pdf:
                bGoneOn = qobject_cast<TfWorksheet*>(pModal) != nullptr;
                break;
            case TAction::Menu:
                bGoneOn = qobject_cast<QInputDialog*>(pModal) != nullptr;
                break;
            case TAction::Try: // the drill looked for, and not found
                bGoneOn = qobject_cast<QMessageBox*>(pModal) &&
                          qobject_cast<QMessageBox*>(pModal)->text().contains("introuvable");
                break;
            case TAction::Lesson:
                break;
            }
            pModal->close();
        });
    }
    // The lesson dialog takes the whole list, titled "Leçon", out of the menu.
    void expectLesson() {
        pAnswerer->expect([](QWidget* pModal) {
            auto* pDialog = qobject_cast<TfLesson*>(pModal);
            QVERIFY2(pDialog, qPrintable(pModal->windowTitle()));
            pDialog->rbAll->setChecked(true);
            pDialog->edTitle->setText(QStringLiteral("Leçon"));
            pDialog->ckMenu->setChecked(false);
            QMetaObject::invokeMethod(pDialog->bbButtons->button(QDialogButtonBox::Ok), "click",
                                      Qt::QueuedConnection);
        });
    }
    QString lessonFolder() const { return pHome->filePath(QStringLiteral("Plurinoms/Leçon")); }
    QList<int> selectedRows() {
        QList<int> aRows;
        for (const QModelIndex& index : w()->tvNouns->selectionModel()->selectedRows())
            aRows << w()->Filter().mapToSource(index).row();
        return aRows;
    }
    QAction* actionOf(TAction action) {
        switch (action) {
        case TAction::Print:
            return w()->mFilePrint;
        case TAction::Pdf:
            return w()->mFileExportPdf;
        case TAction::Lesson:
            return w()->mLessonNew;
        case TAction::Menu:
            return w()->mLessonMenu;
        case TAction::Try:
            return w()->mFileTry;
        }
        return nullptr;
    }
    // Qt's file dialog keeps its settings where the first one found them:
    // in a folder that lives as long as the test, not in a home of one
    // function that is gone by the next.
    QTemporaryDir config;
    std::unique_ptr<TTestHome> pHome;
    std::unique_ptr<TPath> pPath;
    QString sClass;
};

void TestListFindings::initTestCase() {
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

void TestListFindings::init() {
    pHome = std::make_unique<TTestHome>();
    begin();
    // No drill anywhere: "Essayer la liste" that goes ahead says so.
    pPath = std::make_unique<TPath>(pCwd->filePath(QStringLiteral("vide")));
    w()->sDrillDir = pCwd->filePath(QStringLiteral("vide"));
    sClass = pCwd->filePath(QStringLiteral("classe"));
    QVERIFY(QDir().mkpath(sClass));
    for (const QString& sName : aHelpFileNames)
        pCwd->write("classe/" + sName, "aide\n");
}

void TestListFindings::cleanup() {
    end();
    pPath.reset();
    pHome.reset();
}

void TestListFindings::actions_data() {
    QTest::addColumn<TAction>("action");
    QTest::addColumn<bool>("faulty");
    QTest::addColumn<TAnswer>("answer");
    QTest::addColumn<QString>("lead"); // the box's first line
    const QString sList = Typeset("2 noms de la liste ont un problème\u00A0:");
    // The lesson made takes only nouns it can ask: the one without a plural
    // is none of them. The menu's lesson is the list of the folder.
    const QString sLesson = Typeset("1 nom de la leçon a un problème\u00A0:");
    const QString sMenu = Typeset("2 noms de la leçon ont un problème\u00A0:");
    const std::pair<const char*, TAction> aActions[] = {{"print", TAction::Print},
                                                        {"pdf", TAction::Pdf},
                                                        {"lesson", TAction::Lesson},
                                                        {"menu", TAction::Menu},
                                                        {"try", TAction::Try}};
    for (const auto& [sName, action] : aActions) {
        const QString sLead = action == TAction::Lesson ? sLesson
                              : action == TAction::Menu ? sMenu
                                                        : sList;
        const auto row = [&](const char* sCase) -> QTestData& {
            return QTest::addRow("%s, %s", sName, sCase);
        };
        row("clean list") << action << false << TAnswer::None << QString();
        row("cancelled") << action << true << TAnswer::Cancel << sLead;
        row("gone on") << action << true << TAnswer::GoOn << sLead;
        row("corrected") << action << true << TAnswer::Correct << sLead;
    }
}

void TestListFindings::actions() {
    QFETCH(TAction, action);
    QFETCH(bool, faulty);
    QFETCH(TAnswer, answer);
    QFETCH(QString, lead);
    pCwd->write("classe/plurinoms.txt", faulty ? sFaulty : sClean);
    QVERIFY(w()->OpenFile(QDir(sClass).filePath(QStringLiteral("plurinoms.txt"))));
    // The first row with a problem is hidden by the filter on code L: the
    // way to it shows every row again.
    w()->cbCode->setCurrentIndex(w()->cbCode->findData(QStringLiteral("L")));
    w()->edFind->setFocus();
    if (action == TAction::Menu)
        expectFileChoice(sClass);
    if (action == TAction::Lesson)
        expectLesson();
    std::shared_ptr<TSeenFindings> pBox;
    if (faulty)
        pBox = expectFindings(answer);
    const bool bGoesOn = !faulty || answer == TAnswer::GoOn;
    bool bGoneOn = false;
    if (bGoesOn && action != TAction::Lesson)
        expectGoneOn(action, bGoneOn);
    // Cancelled, the lesson's dialog stays open, to choose other nouns.
    if (action == TAction::Lesson && answer == TAnswer::Cancel)
        pAnswerer->expect([](QWidget* pModal) {
            QVERIFY(qobject_cast<TfLesson*>(pModal));
            pModal->close();
        });
    actionOf(action)->trigger();
    QTRY_COMPARE(pAnswerer->pending(), 0);
    if (action == TAction::Lesson)
        bGoneOn = QFileInfo::exists(QDir(lessonFolder()).filePath("plurinoms.txt"));
    QCOMPARE(bGoneOn, bGoesOn);
    if (!faulty)
        return;
    QVERIFY(pBox->bSeen);
    // The repeated noun is named by its finding, which quotes it.
    QVERIFY2(
        pBox->sText.startsWith(lead + Typeset("\n\nligne 3\u00A0: «\u00A0chat\u00A0» figure déjà")),
        qPrintable(pBox->sText));
    QVERIFY2(pBox->sText.contains(Typeset("«\u00A0Corriger\u00A0» sélectionne la ligne 3\u00A0;")),
             qPrintable(pBox->sText));
    QCOMPARE(pBox->aButtons.size(), 3);
    QCOMPARE(pBox->sDefault, QStringLiteral("Corriger"));
    const bool bCorrected = answer == TAnswer::Correct;
    QCOMPARE(w()->cbCode->currentIndex() == 0, bCorrected);
    if (bCorrected) {
        QCOMPARE(selectedRows(), QList<int>{2});
        QCOMPARE(w()->focusWidget(), w()->tvNouns);
    }
    // Nothing was changed on the way.
    QVERIFY(w()->Stack().isClean());
    QCOMPARE(documentBytes(), QByteArray::fromStdString(sFaulty));
}

// A lesson's folder other than the open list's: its own list is checked, and
// "Corriger" opens it at its first problem.
void TestListFindings::menuOfAnotherFolderOpensIt() {
    const QString sLesson = pHome->filePath(QStringLiteral("Plurinoms/Lundi"));
    QVERIFY(QDir().mkpath(sLesson));
    QFile list(QDir(sLesson).filePath("plurinoms.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(QByteArray::fromStdString("# Leçon\u00A0: Lundi\n" + sFaulty));
    list.close();
    pCwd->write("classe/plurinoms.txt", sClean);
    QVERIFY(w()->OpenFile(QDir(sClass).filePath(QStringLiteral("plurinoms.txt"))));
    expectFileChoice(sLesson);
    const auto pBox = expectFindings(TAnswer::Correct);
    w()->mLessonMenu->trigger();
    QTRY_COMPARE(pAnswerer->pending(), 0);
    QVERIFY2(pBox->sText.startsWith(Typeset("2 noms de la leçon ont un problème\u00A0:")),
             qPrintable(pBox->sText));
    QVERIFY2(
        pBox->sText.contains(Typeset("ligne 4\u00A0: «\u00A0chat\u00A0» figure déjà à la ligne 2")),
        qPrintable(pBox->sText));
    QCOMPARE(w()->FilePath(), list.fileName());
    QCOMPARE(selectedRows(), QList<int>{3});
    QCOMPARE(w()->focusWidget(), w()->tvNouns);
    QVERIFY(LessonEntries(UserApplicationsDir()).empty());
}

// A noun whose plural the dictionary does not know is named too: a remark
// is no problem, but it would reach the paper.
void TestListFindings::remarkOfTheDictionary() {
    // A dictionary of two words, where the window looks for one.
    pCwd->write("fr_FR.aff", "SET UTF-8\n");
    pCwd->write("fr_FR.dic", "2\nchats\nnarvals\n");
    pWindow = std::make_unique<TfListes>(nullptr, pSettings.get());
    pWindow->show();
    pWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pWindow.get()));
    pCwd->write("classe/plurinoms.txt", Line("chat", '-') + Line("bercail", '-'));
    QVERIFY(w()->OpenFile(QDir(sClass).filePath(QStringLiteral("plurinoms.txt"))));
    const auto pBox = expectFindings(TAnswer::Cancel);
    w()->mFilePrint->trigger();
    QVERIFY(pBox->bSeen);
    QVERIFY2(pBox->sText.startsWith(Typeset(
                 "1 nom de la liste a une remarque du dictionnaire\u00A0:\n\nligne 2, «\u00A0"
                 "bercail\u00A0»\u00A0: remarque\u00A0: «\u00A0bercails\u00A0» n'est pas dans le "
                 "dictionnaire")),
             qPrintable(pBox->sText));
}

// A noun typed without a code has no code in the file either: it is named
// before the list is printed, as any other problem.
void TestListFindings::nounWithoutCode() {
    pCwd->write("classe/plurinoms.txt", Line("chat", '-') + "hibou\n");
    QVERIFY(w()->OpenFile(QDir(sClass).filePath(QStringLiteral("plurinoms.txt"))));
    const auto pBox = expectFindings(TAnswer::Cancel);
    actionOf(TAction::Print)->trigger();
    QTRY_COMPARE(pAnswerer->pending(), 0);
    QVERIFY(pBox->bSeen);
    QVERIFY2(pBox->sText.startsWith(Typeset("1 nom de la liste a un problème :\n\nligne 2")),
             qPrintable(pBox->sText));
}

QTEST_MAIN(TestListFindings)
#include "tst_listfindings.moc"
