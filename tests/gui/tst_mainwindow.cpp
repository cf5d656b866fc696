// The main window right after start: its layout, fonts, menu, frame, focus
// and tab order.
#include "fixtures.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>

#include <limits>

// Checks the main window as start-up leaves it, then a few first steps: taking focus, starting an
// exercise, resizing and quitting. The test framework runs init() and cleanup() around each test
// function and each data row, so every row gets newly created windows and no check sees what
// another one changed. The _data functions run before init() and hold literal values only; w()
// must not be used in them. Tests of geometry or properties mostly work on the hidden window,
// while those that need focus or a frame call windows.show() first.
class tst_mainwindow : public TWindowTest {
    Q_OBJECT

private slots:
    // The order matters: begin() comes before pCwd is used, and the list has to be on disk before
    // the windows are created, because the counts compared in startState() are taken from it at
    // creation.
    void init() {
        begin();
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        windows.create();
    }
    void cleanup() { end(); }

    void window() {
        QCOMPARE(w()->windowTitle(), QString("Grammaire français.e"));
        QCOMPARE(w()->pos(), QPoint(301, 77));
        // QMainWindow::menuBar() makes an empty bar when none has been set, so comparing it with
        // mMenu proves that mMenu is the bar in use, which a mere null check would not.
        QCOMPARE(w()->menuBar(), w()->mMenu);
        // This has to be checked before windows.show() below, which changes the answer.
        QVERIFY(!w()->isVisible()); // shown only when the event loop starts
        const Qt::WindowFlags flags = w()->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w()->font().pixelSize(), 17);
        QVERIFY(windows.show());
        // The client area lies below the menu bar.
        QCOMPARE(w()->centralWidget()->geometry(), QRect(0, w()->mMenu->height(), 815, 303));
        // The window's height is the client area plus the menu bar, 303 + 25 = 328; the next line
        // pins the 25, so that a change of font or style in the bar shows up by itself.
        QCOMPARE(w()->size(), QSize(815, 303 + w()->mMenu->height()));
        QCOMPARE(w()->mMenu->height(), 25); // 328 high with the menu bar
        // pos() and frameGeometry() both include the frame, so the outer corner, not the client
        // area, must still be at (301, 77) once the window is shown.
        QCOMPARE(w()->frameGeometry().topLeft(), QPoint(301, 77));
    }

    // One row per control, with its name as the row's name, so that a failure says which control
    // moved. The rectangles are relative to the central widget, below the menu bar. For buttons
    // and the static text the last two columns are not compared.
    void controls_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("sText");
        QTest::addColumn<bool>("bTabStop");
        QTest::addColumn<bool>("bReadOnly");
        QTest::addColumn<bool>("bRight");
        // Edit fields and buttons.
        const auto row = [](const char* sName, int x, int y, int cx, int cy, const char* sText,
                            bool bTabStop, bool bReadOnly, bool bRight) {
            QTest::newRow(sName) << QString(sName) << QRect(x, y, cx, cy) << QString(sText)
                                 << bTabStop << bReadOnly << bRight;
        };
        // Right edges line up in two columns: 411 + 192 = 603 for edPl, as for edEval with 10 +
        // 593, and 752 + 56 = 808 for the result fields, as for btQuestion with 688 + 120. Moving
        // one control means moving its partners too.
        row("edSg", 83, 104, 243, 31, "", false, true, false);
        row("edPl", 411, 104, 192, 31, "", true, false, false);
        row("edQuestions", 752, 104, 56, 31, "", false, true, true);
        row("edCorrect", 752, 140, 56, 31, "", false, true, true);
        row("edFalse", 752, 176, 56, 31, "", false, true, true);
        row("edEval", 10, 213, 593, 31, "", false, true, false);
        row("edSuccess", 752, 213, 56, 31, "", false, true, true);
        row("btQuestion", 688, 264, 120, 31, "Commencer", true, false, false);
        // The accent buttons stand 69 pixels apart, 10, 79, 148 and so on to 493; the last step is
        // 70, which puts the right edge of btCcedil at 563 + 40 = 603, level with edPl.
        row("btAcirc", 10, 152, 40, 31, "â", false, false, false);
        row("btEaigu", 79, 152, 40, 31, "é", false, false, false);
        row("btEgrave", 148, 152, 40, 31, "è", false, false, false);
        row("btEcirc", 217, 152, 40, 31, "ê", false, false, false);
        row("btEtrema", 286, 152, 40, 31, "ë", false, false, false);
        row("btIcirc", 355, 152, 40, 31, "î", false, false, false);
        row("btItrema", 424, 152, 40, 31, "ï", false, false, false);
        row("btUcirc", 493, 152, 40, 31, "û", false, false, false);
        row("btCcedil", 563, 152, 40, 31, "ç", false, false, false);
        // The static text keeps its box.
        row("StaticText1", 179, 8, 456, 37, "Le pluriel des plurinoms.", false, false, false);
    }
    void controls() {
        QFETCH(QString, sName);
        QFETCH(QRect, rect);
        QFETCH(QString, sText);
        QFETCH(bool, bTabStop);
        QFETCH(bool, bReadOnly);
        QFETCH(bool, bRight);
        auto* pControl = w()->findChild<QWidget*>(sName);
        QVERIFY(pControl);
        // Checked before the geometry, since a rectangle means nothing without the parent it is
        // relative to.
        QCOMPARE(pControl->parentWidget(), w()->centralWidget());
        QCOMPARE(pControl->geometry(), rect);
        // Only the Tab bit is tested, so a control that takes focus by mouse click alone still
        // counts as no tab stop.
        QCOMPARE(bool(pControl->focusPolicy() & Qt::TabFocus), bTabStop);
        QVERIFY(pControl->toolTip().isEmpty());
        // The control's actual class picks the checks: edit field, button, and otherwise label. A
        // widget of another class ends in the label branch and fails there on the null cast.
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
            QCOMPARE(pEdit->text(), sText);
            QCOMPARE(pEdit->isReadOnly(), bReadOnly);
            // The alignment also carries a vertical part, so the right bit is masked out instead
            // of comparing the whole value.
            QCOMPARE(bool(pEdit->alignment() & Qt::AlignRight), bRight);
            // The answer has no limit; the fields the program writes keep Qt's.
            QCOMPARE(pEdit->maxLength(),
                     pEdit == w()->edPl ? std::numeric_limits<int>::max() : 32767);
            QCOMPARE(pEdit->font().pixelSize(), 17);
        } else if (auto* pButton = qobject_cast<QPushButton*>(pControl)) {
            QCOMPARE(pButton->text(), sText);
            QVERIFY(pButton->isEnabled());
            // Neither default nor auto-default: otherwise Enter could press the button in a
            // dialog. enterDoesNotSubmit() checks the behaviour from the answer field.
            QVERIFY(!pButton->isDefault());
            QVERIFY(!pButton->autoDefault());
            QVERIFY(pButton->shortcut().isEmpty());
            QCOMPARE(pButton->font().pixelSize(), 17);
        } else {
            auto* pLabel = qobject_cast<QLabel*>(pControl);
            QVERIFY(pLabel);
            QCOMPARE(pLabel->text(), sText);
            QCOMPARE(pLabel->alignment(), Qt::AlignCenter);
            QCOMPARE(pLabel->font().pixelSize(), 22);
            QVERIFY(pLabel->font().bold());
        }
    }

    // Only the position is listed, because the size follows from the text and the font and is
    // compared with the size hint in labels().
    void labels_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("sText");
        QTest::addColumn<bool>("bUnderlined");
        const auto row = [](const char* sName, int x, int y, const char* sText, bool bUnder) {
            QTest::newRow(sName) << QString(sName) << QPoint(x, y) << QString(sText) << bUnder;
        };
        row("laQuestion", 10, 56, "Question:", true);
        row("Label5", 664, 56, "Evaluation:", true);
        // A label beside a field starts 4 pixels below the field's top: 108 for the fields at 104,
        // 144 for 140, 180 for 176 and 217 for 213.
        row("Label1", 10, 108, "Singulier", false);
        row("Label2", 355, 108, "Pluriel", false);
        row("Label6", 664, 108, "Questions", false);
        row("Label7", 664, 144, "Correct", false);
        row("Label8", 664, 180, "Faux", false);
        row("Label9", 664, 217, "Succès", false);
    }
    void labels() {
        QFETCH(QString, sName);
        QFETCH(QPoint, pos);
        QFETCH(QString, sText);
        QFETCH(bool, bUnderlined);
        auto* pLabel = w()->findChild<QLabel*>(sName);
        QVERIFY(pLabel);
        QCOMPARE(pLabel->pos(), pos);
        QCOMPARE(pLabel->text(), sText);
        // Labels size themselves to their text.
        QCOMPARE(pLabel->size(), pLabel->sizeHint());
        QCOMPARE(pLabel->font().pixelSize(), 17);
        QCOMPARE(pLabel->font().underline(), bUnderlined);
        QVERIFY(!pLabel->font().bold());
        QCOMPARE(pLabel->focusPolicy(), Qt::NoFocus);
    }

    void menu_data() {
        QTest::addColumn<QString>("sItem");
        QTest::addColumn<QString>("sMenu");
        QTest::addColumn<QString>("sMenuCaption");
        QTest::addColumn<QString>("sCaption");
        QTest::addColumn<bool>("bCheckable");
        const auto row = [](const char* sItem, const char* sMenu, const char* sMenuCaption,
                            const char* sCaption, bool bCheckable) {
            QTest::newRow(sItem) << QString(sItem) << QString(sMenu) << QString(sMenuCaption)
                                 << QString(sCaption) << bCheckable;
        };
        row("mExerciseNew", "mExercise", "Exercice", "Nouveau", false);
        row("mExerciseExit", "mExercise", "Exercice", "Quitter", false);
        row("mOptionsQuestions", "mOptions", "Options", "Nombre de questions ...", false);
        row("mOptionsRegExclude", "mOptions", "Options", "Exclure plurinoms réguliers", true);
        row("mHelpGrammar", "mHelp", "Aide", "Aide grammaire", false);
        row("mHelpHelp", "mHelp", "Aide", "Aide programme", false);
        row("mHelpAbout", "mHelp", "Aide", "Info programme", false);
    }
    // Looks up menu and item by object name and checks that each hangs where it belongs; being
    // contained says nothing about position, which menuOrder() covers.
    void menu() {
        QFETCH(QString, sItem);
        QFETCH(QString, sMenu);
        QFETCH(QString, sMenuCaption);
        QFETCH(QString, sCaption);
        QFETCH(bool, bCheckable);
        auto* pMenu = w()->findChild<QMenu*>(sMenu);
        auto* pItem = w()->findChild<QAction*>(sItem);
        QVERIFY(pMenu && pItem);
        QCOMPARE(pMenu->title(), sMenuCaption);
        QVERIFY(w()->mMenu->actions().contains(pMenu->menuAction()));
        QVERIFY(pMenu->actions().contains(pItem));
        QCOMPARE(pItem->text(), sCaption);
        QCOMPARE(pItem->isCheckable(), bCheckable);
        QVERIFY(!pItem->isChecked());
        QVERIFY(pItem->isEnabled());
        QVERIFY(pItem->shortcut().isEmpty());
    }
    void menuOrder() {
        QList<QAction*> aMenus = w()->mMenu->actions();
        // The size comes first: a failed comparison leaves the function, so a shorter list is
        // never indexed past its end.
        QCOMPARE(aMenus.size(), 3);
        QCOMPARE(aMenus[0], w()->mExercise->menuAction());
        QCOMPARE(aMenus[1], w()->mOptions->menuAction());
        QCOMPARE(aMenus[2], w()->mHelp->menuAction());
        // The extra parentheses are needed because the preprocessor would take the commas between
        // the braces as separating macro arguments.
        QCOMPARE(w()->mExercise->actions(),
                 (QList<QAction*>{w()->mExerciseNew, w()->mExerciseExit}));
        QCOMPARE(w()->mHelp->actions(),
                 (QList<QAction*>{w()->mHelpGrammar, w()->mHelpHelp, w()->mHelpAbout}));
    }

    void startState() {
        QCOMPARE(w()->laQuestion->text(), QString("Question:"));
        for (QLineEdit* pEdit : {w()->edSg, w()->edPl, w()->edEval, w()->edQuestions,
                                 w()->edCorrect, w()->edFalse, w()->edSuccess})
            QVERIFY2(pEdit->text().isEmpty(), qPrintable(pEdit->objectName()));
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
        QVERIFY(w()->btQuestion->isEnabled());
        // MixedNouns() has 12 nouns, 9 of them not regular; aNounsDone must hold one false entry
        // for each noun.
        QCOMPARE(w()->iNouns, 12);
        QCOMPARE(w()->iNonRegular, 9);
        QCOMPARE(w()->aNounsDone, TNounsDone(12, false));
        // The number asked for stays at 20 even though the list cannot fill it; only iQuestions is
        // cut down, to 12.
        QCOMPARE(w()->iQuestionsSet, 20);
        QCOMPARE(w()->iQuestions, 12); // lowered to the nouns there are
        QVERIFY(!w()->bExcludeRegSet);
        QVERIFY(!w()->mOptionsRegExclude->isChecked());
        QVERIFY(!windows.pHelp->isVisible());
        // The global pointers must refer to the very windows the fixture created.
        QCOMPARE(fPlurinoms, w());
        QCOMPARE(fHelp, windows.pHelp.get());
    }

    // With just two tab stops, btQuestion and edPl, Tab and Backtab both swap between them. Each
    // key goes to whatever has the focus at that moment, so a wrong step also derails the next
    // one.
    void focusAndTab() {
        QVERIFY(windows.show());
        QCOMPARE(QApplication::focusWidget(), w()->btQuestion);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w()->btQuestion);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w()->btQuestion);
    }

    // The answer is submitted only through the button.
    void enterDoesNotSubmit() {
        QVERIFY(windows.show());
        // The first click starts the exercise: the caption turns from "Commencer" to "Réponse" and
        // the focus moves to the answer field.
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        QCOMPARE(w()->btQuestion->text(), QString("Réponse"));
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
        QTest::keyClicks(w()->edPl, "abc");
        QTest::keyClick(w()->edPl, Qt::Key_Return);
        // Key_Return is the main key and Key_Enter the one on the keypad; both must leave the
        // caption, the evaluation and the typed text alone.
        QTest::keyClick(w()->edPl, Qt::Key_Enter);
        QCOMPARE(w()->btQuestion->text(), QString("Réponse"));
        QVERIFY(w()->edEval->text().isEmpty());
        QCOMPARE(w()->edPl->text(), QString("abc"));
    }

    // Past Qt's default limit of 32767 characters, typing and the accent
    // buttons still add their letter, and the whole answer is judged.
    void longAnswer() {
        QVERIFY(windows.show());
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        const QString sLong(40000, u'x');
        w()->edPl->setText(sLong);
        // With Qt's default limit, setText() would have cut the 40000 characters to 32767, and
        // this would fail.
        QCOMPARE(w()->edPl->text(), sLong);
        QTest::mouseClick(w()->btAcirc, Qt::LeftButton);
        QCOMPARE(w()->edPl->text(), sLong + "â");
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
        // End puts the cursor behind the "â" and drops any selection, so the "s" is appended
        // wherever the accent button left the cursor.
        QTest::keyClick(w()->edPl, Qt::Key_End);
        QTest::keyClicks(w()->edPl, "s");
        QCOMPARE(w()->edPl->text(), sLong + "âs");
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        // The correct plural that follows depends on the noun asked, so only the fixed beginning
        // is compared.
        QVERIFY(w()->edEval->text().startsWith("Faux! Réponse correcte: "));
    }

    // The controls keep fixed places: one size is smaller than the normal 815 by 328, the other
    // larger, and neither may shift or stretch anything, even controls that then lie outside the
    // visible area.
    void resizeMovesNothing() {
        QVERIFY(windows.show());
        QList<QRect> aBefore;
        const QList<QWidget*> aControls = w()->centralWidget()->findChildren<QWidget*>();
        for (QWidget* pControl : aControls)
            aBefore << pControl->geometry();
        for (QSize size : {QSize(400, 200), QSize(1000, 600)}) {
            w()->resize(size);
            // The window system may apply a new size late, so this waits for it; comparing the
            // controls earlier could pass without any resize having happened.
            QTRY_COMPARE(w()->size(), size);
            for (int i = 0; i < aControls.size(); ++i)
                QCOMPARE(aControls[i]->geometry(), aBefore[i]);
        }
    }

    void quitClosesWindow() {
        QVERIFY(windows.show());
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton); // in the middle of an exercise
        // The window must be hidden as soon as the action returns, with no turn of the event loop
        // in between, and the object must outlive its closing, since it is read next.
        w()->mExerciseExit->trigger();
        QVERIFY(!w()->isVisible());
    }
};

// This macro supplies main() with a plain QApplication. The moc file included after it is needed
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
