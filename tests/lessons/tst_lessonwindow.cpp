// The "Leçon" menu of the editor's window, headless: a lesson made from what
// the teacher looks at (the filter's ending, the rows selected), drawn at
// random, refused a bad folder name, asked before a folder is replaced, made
// in a folder browsed for, put in the menu; the lessons of the menu listed
// and taken out. The list on paper is tst_paperwindow's.
#include "editorwindow.h"
#include "lessondialog.h"
#include "lessontest.h"
#include "menuentrydialog.h"
#include "nounlist.h"

#include <QInputDialog>
#include <QPushButton>

namespace {

// An unreadable file gives an empty string instead of a failure here, so the trouble would show
// later, in the tests that count nouns.
std::string ShippedList() {
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The nouns of the list in sFolder, as the drill loads them.
TNouns LessonNouns(const QString& sFolder) {
    QFile file(QDir(sFolder).filePath(QStringLiteral("plurinoms.txt")));
    // A lesson that was not written comes back as an empty list; the size checks in the tests then
    // fail before any element is indexed.
    if (!file.open(QIODevice::ReadOnly))
        return TNouns();
    TNouns aNouns;
    // ParseNouns needs both counters to fill, but they are dropped here: the tests go by the size
    // of aNouns.
    std::int32_t iNouns = 0, iNonRegular = 0;
    ParseNouns(file.readAll().toStdString(), "plurinoms.txt", aNouns, iNouns, iNonRegular);
    return aNouns;
}

} // namespace

class TestLessonWindow : public TEditorTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lessonOfTheFilteredEnding();
    void drawnAtRandom();
    void selectedRows();
    void badFolderName();
    void existingFolderAsked();
    void folderBrowsed();
    void lessonFolderPutInMenu();
    void menuLessonsListedAndRemoved();

private:
    // Answers the lesson dialog: fnFill sets it up, then it is confirmed.
    void expectLesson(std::function<void(TfLesson*)> fnFill) {
        // fnFill is captured by value because the answer runs after expectLesson() has returned,
        // when the parameter no longer exists.
        pAnswerer->expect([fnFill](QWidget* pModal) {
            auto* pDialog = qobject_cast<TfLesson*>(pModal);
            // A failed check inside an answer leaves the lambda, not the test: the failure is
            // recorded, and the button is then not clicked.
            QVERIFY2(pDialog, qPrintable(pModal->windowTitle()));
            fnFill(pDialog);
            // Clicked once this answer has returned: the boxes that the
            // click opens are answered by the same timer, which does not
            // fire inside its own handler.
            QMetaObject::invokeMethod(pDialog->bbButtons->button(QDialogButtonBox::Ok), "click",
                                      Qt::QueuedConnection);
        });
    }
    // Closes the next dialog without confirming it. The tests queue it behind the answer to a
    // message box, for the lesson dialog that is still open underneath.
    void expectReject() {
        pAnswerer->expect([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
    }
    QString openShipped() {
        const QString sList = file(QStringLiteral("plurinoms.txt"), ShippedList());
        // QVERIFY expands to a bare return, which a function returning a QString cannot hold,
        // hence the void lambda around it. A failure is recorded, yet openShipped() still goes on
        // and returns the path.
        [&] { QVERIFY(w()->OpenFile(sList)); }();
        return sList;
    }
    void filterGroup(TNounGroup group) {
        // The group is looked up by the int stored as item data, so the test depends neither on
        // the order of the combo box nor on its labels. A group that is absent gives -1, which
        // leaves no item chosen.
        w()->cbGroup->setCurrentIndex(w()->cbGroup->findData(int(group)));
    }
    // Renewed in init() and dropped in cleanup(), so folders and menu entries made by one test are
    // gone before the next, and a count of one entry can be exact.
    std::unique_ptr<TTestHome> pHome;
};

void TestLessonWindow::init() {
    pHome = std::make_unique<TTestHome>();
    begin();
    // The drill that the menu's entries start: the one built beside the editor.
    w()->sDrillDir = QFileInfo(QStringLiteral(PLURINOMS_EDITOR)).absolutePath();
}

void TestLessonWindow::cleanup() {
    // The reverse of init(): what begin() set up is ended while the home folder still exists.
    end();
    pHome.reset();
}

// The ending the table is filtered by is the lesson's first choice; the
// lesson goes to ~/Plurinoms and into the menu.
void TestLessonWindow::lessonOfTheFilteredEnding() {
    openShipped();
    filterGroup(TNounGroup::Al);
    const int iShown = w()->Filter().rowCount();
    // Guards the comparisons below: with an ending that matched nothing, an empty lesson would
    // agree with a count of 0.
    QVERIFY(iShown > 20);
    // Starts false, so the check after trigger() also fails when the answer has not run at all.
    bool bOffered = false;
    expectLesson([&](TfLesson* pDialog) {
        // The home folder as the teacher knows it, read back when the lesson is made.
        bOffered = pDialog->edParent->text() == QStringLiteral("~/Plurinoms") &&
                   pDialog->rbGroup->isChecked() &&
                   pDialog->cbGroup->currentData().toInt() == int(TNounGroup::Al) &&
                   pDialog->laCount->text() == QStringLiteral("%1 noms dans la leçon.").arg(iShown);
        // The title is the one field typed in. The folder expected below bears the same name, so
        // this also checks that the dialog derives the folder from the title, accents, spaces and
        // dash included.
        pDialog->edTitle->setText(QStringLiteral("5e B — les noms en -al"));
    });
    w()->mLessonNew->trigger();
    QVERIFY(bOffered);
    const QString sFolder = pHome->filePath(QStringLiteral("Plurinoms/5e B — les noms en -al"));
    const TNouns aNouns = LessonNouns(sFolder);
    QCOMPARE(int(aNouns.size()), iShown);
    // The count alone would accept the right number of wrong nouns; each one must also belong to
    // the chosen ending.
    for (const TNoun& noun : aNouns)
        QVERIFY2(InNounGroup(noun, TNounGroup::Al), noun.Singular.c_str());
    QVERIFY(QFile::exists(QDir(sFolder).filePath("help1.txt")));
    QVERIFY(QFile::exists(QDir(sFolder).filePath("help2.txt")));
    // The entries are read again from the menu's folder, which shows that the lesson reached the
    // disk and not just the status bar.
    const std::vector<TLessonEntry> aEntries = LessonEntries(UserApplicationsDir());
    QCOMPARE(aEntries.size(), std::size_t(1));
    QCOMPARE(aEntries[0].Title, QStringLiteral("5e B — les noms en -al"));
    QCOMPARE(aEntries[0].Folder, sFolder);
    QVERIFY2(w()->sbStatus->currentMessage().contains("dans le menu"),
             qPrintable(w()->sbStatus->currentMessage()));
}

void TestLessonWindow::drawnAtRandom() {
    openShipped();
    filterGroup(TNounGroup::Ou);
    expectLesson([&](TfLesson* pDialog) {
        pDialog->edTitle->setText(QStringLiteral("Cinq noms en -ou"));
        pDialog->ckDraw->setChecked(true);
        pDialog->sbDraw->setValue(5);
        pDialog->ckMenu->setChecked(false);
        // The label has to follow the widgets as they change, before the lesson is confirmed.
        QVERIFY(pDialog->laCount->text().startsWith("5 noms tirés au hasard parmi"));
    });
    w()->mLessonNew->trigger();
    const TNouns aNouns =
        LessonNouns(pHome->filePath(QStringLiteral("Plurinoms/Cinq noms en -ou")));
    // The draw differs from run to run, so the test holds to what does not vary: five nouns, all
    // with the ending of the filter.
    QCOMPARE(aNouns.size(), std::size_t(5));
    for (const TNoun& noun : aNouns)
        QVERIFY2(InNounGroup(noun, TNounGroup::Ou), noun.Singular.c_str());
    // The menu box was unticked above, so the folder is made but no entry is.
    QVERIFY(LessonEntries(UserApplicationsDir()).empty());
}

void TestLessonWindow::selectedRows() {
    openShipped();
    const int iFirst = rowOf(QStringLiteral("cheval"));
    QVERIFY(iFirst > 0);
    QItemSelection selection;
    // Each row is taken over its columns 0 to 3. With "cheval" at row 40, the ranges cover rows
    // 40, 41 and 42.
    for (const int iRow : {iFirst, iFirst + 1, iFirst + 2})
        selection.select(w()->Model().index(iRow, 0), w()->Model().index(iRow, 3));
    // ClearAndSelect drops whatever was selected before, so that exactly three rows count.
    w()->tvNouns->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    bool bOffered = false;
    expectLesson([&](TfLesson* pDialog) {
        bOffered = pDialog->rbSelection->isEnabled() && pDialog->rbSelection->isChecked();
        pDialog->edTitle->setText(QStringLiteral("Trois noms"));
    });
    w()->mLessonNew->trigger();
    QVERIFY(bOffered);
    const TNouns aNouns = LessonNouns(pHome->filePath(QStringLiteral("Plurinoms/Trois noms")));
    QCOMPARE(aNouns.size(), std::size_t(3));
    // The lesson keeps the order of the rows: the first one selected opens the list.
    QCOMPARE(aNouns[0].Singular, std::string("cheval"));
}

void TestLessonWindow::badFolderName() {
    openShipped();
    std::shared_ptr<TSeenBox> pBox;
    expectLesson([&](TfLesson* pDialog) {
        pDialog->edTitle->setText(QStringLiteral("5e B"));
        pDialog->edName->setText(QStringLiteral("5e/B"));
        pBox = pAnswerer->expectBox(QMessageBox::Ok);
        expectReject(); // the dialog stays open after the message
    });
    w()->mLessonNew->trigger();
    QVERIFY(pBox && pBox->bSeen);
    QVERIFY2(pBox->sText.contains("«\u00A05e/B\u00A0» ne peut pas être le nom d'un dossier"),
             qPrintable(pBox->sText));
    QVERIFY(!QFileInfo::exists(pHome->filePath(QStringLiteral("Plurinoms"))));
}

void TestLessonWindow::existingFolderAsked() {
    openShipped();
    const QString sFolder = pHome->filePath(QStringLiteral("Plurinoms/5e B"));
    QVERIFY(QDir().mkpath(sFolder));
    QFile old(QDir(sFolder).filePath("plurinoms.txt"));
    // The nine bytes are eight letters and the line end. This content marks the old list, to tell
    // later whether it was replaced.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("ancienne\n") == 9);
    old.close();
    std::shared_ptr<TSeenBox> pBox;
    expectLesson([&](TfLesson* pDialog) {
        pDialog->edTitle->setText(QStringLiteral("5e B"));
        pBox = pAnswerer->expectBox(QMessageBox::No);
        expectReject();
    });
    w()->mLessonNew->trigger();
    QVERIFY(pBox && pBox->bSeen);
    QVERIFY2(pBox->sText.contains("existe déjà"), qPrintable(pBox->sText));
    // Pressing Enter without reading must keep the existing folder, so the default button has to
    // be No.
    QCOMPARE(pBox->defaultButton, QMessageBox::No);
    QCOMPARE(bytesOf(old.fileName()), QByteArray("ancienne\n"));

    // The same title a second time, now answered Yes. The first dialog was rejected, so its title
    // has to be typed again.
    expectLesson([&](TfLesson* pDialog) {
        pDialog->edTitle->setText(QStringLiteral("5e B"));
        pAnswerer->expectBox(QMessageBox::Yes);
    });
    w()->mLessonNew->trigger();
    // No filter and no selection are set, so the lesson takes the whole list. More than 600 nouns
    // cannot come from the single old line.
    QVERIFY(LessonNouns(sFolder).size() > 600);
}

// "Parcourir…" starts in the folder the field names and writes the one
// chosen there as the teacher reads it; a cancelled choice changes nothing.
void TestLessonWindow::folderBrowsed() {
    openShipped();
    const QString sClasses = pHome->filePath(QStringLiteral("Classes"));
    QVERIFY(QDir().mkpath(sClasses));
    expectFileChoice(sClasses);
    expectFileChoice(QString());
    QStringList aShown;
    expectLesson([&](TfLesson* pDialog) {
        pDialog->btBrowse->click();
        aShown << pDialog->edParent->text();
        pDialog->btBrowse->click();
        aShown << pDialog->edParent->text();
        pDialog->edTitle->setText(QStringLiteral("Révisions"));
        pDialog->ckMenu->setChecked(false);
    });
    w()->mLessonNew->trigger();
    QCOMPARE(aShown, QStringList({"~/Classes", "~/Classes"}));
    const std::vector<TFileChoice>& aAsked = pChooser->asked();
    QCOMPARE(aAsked.size(), std::size_t(2));
    QCOMPARE(aAsked[0].Kind, TFileChoice::Folder);
    QCOMPARE(aAsked[0].Caption, QStringLiteral("Dossier où créer la leçon"));
    QCOMPARE(aAsked[0].StartFolder, pHome->filePath(QStringLiteral("Plurinoms")));
    QCOMPARE(aAsked[1].StartFolder, sClasses);
    QVERIFY(LessonNouns(QDir(sClasses).filePath(QStringLiteral("Révisions"))).size() > 600);
}

// A folder that holds a lesson goes into the menu under the title its list
// gives itself.
void TestLessonWindow::lessonFolderPutInMenu() {
    const QString sFolder = pHome->filePath(QStringLiteral("Plurinoms/4e A"));
    QVERIFY(QDir().mkpath(sFolder));
    QFile list(QDir(sFolder).filePath("plurinoms.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("# Leçon : 4e A — révisions\n\ncheval                        L\n");
    list.close();
    expectFileChoice(sFolder);
    QString sOffered;
    pAnswerer->expect([&](QWidget* pModal) {
        auto* pInput = qobject_cast<QInputDialog*>(pModal);
        QVERIFY(pInput);
        sOffered = pInput->textValue();
        pInput->accept();
    });
    w()->mLessonMenu->trigger();
    // A new list has no folder of its own: the choice starts in the lessons' folder.
    QCOMPARE(pChooser->last().Kind, TFileChoice::Folder);
    QCOMPARE(pChooser->last().Caption, QStringLiteral("Dossier de la leçon à mettre dans le menu"));
    QCOMPARE(pChooser->last().StartFolder, pHome->filePath(QStringLiteral("Plurinoms")));
    QCOMPARE(sOffered, QStringLiteral("4e A — révisions"));
    const std::vector<TLessonEntry> aEntries = LessonEntries(UserApplicationsDir());
    QCOMPARE(aEntries.size(), std::size_t(1));
    QCOMPARE(aEntries[0].Title, sOffered);
    QCOMPARE(aEntries[0].Folder, sFolder);
}

void TestLessonWindow::menuLessonsListedAndRemoved() {
    QString sError;
    for (const char* sName : {"Lundi", "Mardi"}) {
        const QString sFolder = pHome->filePath(QString::fromLatin1(sName));
        QVERIFY(QDir().mkpath(sFolder));
        QFile list(QDir(sFolder).filePath("plurinoms.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write("cheval                        L\n"));
        list.close();
        // The folder and its list must exist at this moment, since an entry is refused without
        // them. That is why "Lundi" is deleted after the loop and not left out of it.
        QVERIFY(!PutLessonInMenu(UserApplicationsDir(), QString::fromLatin1(sName), sFolder,
                                 "/usr/bin/plurinoms", sError)
                     .isEmpty());
    }
    QVERIFY(QDir(pHome->filePath(QStringLiteral("Lundi"))).removeRecursively());
    QStringList aShown;
    pAnswerer->expect([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<TfMenuLessons*>(pModal);
        QVERIFY(pDialog);
        // Each row is flattened to "title | folder", so that one comparison covers texts, order
        // and number of rows.
        for (int i = 0; i < pDialog->twLessons->topLevelItemCount(); ++i)
            aShown << pDialog->twLessons->topLevelItem(i)->text(0) + " | " +
                          pDialog->twLessons->topLevelItem(i)->text(1);
        // The lesson whose folder has gone is taken out.
        pDialog->twLessons->setCurrentItem(pDialog->twLessons->topLevelItem(0));
        pDialog->btRemove->click();
        // Taken straight after the click, while the dialog is open: the row has to leave the list
        // at once.
        aShown << QString::number(pDialog->twLessons->topLevelItemCount());
        pDialog->reject();
    });
    w()->mLessonEntries->trigger();
    QCOMPARE(aShown, QStringList({"Lundi | " + pHome->filePath("Lundi") + " (dossier disparu)",
                                  "Mardi | " + pHome->filePath("Mardi"), "1"}));
    // The row's disappearance is not enough; the menu's folder is read again to see that the entry
    // itself is gone.
    const std::vector<TLessonEntry> aEntries = LessonEntries(UserApplicationsDir());
    QCOMPARE(aEntries.size(), std::size_t(1));
    QCOMPARE(aEntries[0].Title, QStringLiteral("Mardi"));
}

// Widgets need a QApplication, which this macro creates. The .moc is included because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestLessonWindow)
#include "tst_lessonwindow.moc"
