// Editing in the window, from the keyboard and the menus: a noun typed in a
// new row, a code chosen from the chooser, rows copied, pasted, deleted and
// moved, words imported, the filters and the find, and what a screen reader
// is told of the controls and the rows.
#include "checklist.h"
#include "editorwindow.h"
#include "listdelegate.h"
#include "nounlines.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QStringEncoder>

namespace {

// Unlike the bare NounFileLine() calls of the document's tests, a line here ends in LF unless told
// otherwise, so that lines can be joined into a list.
std::string Line(const std::string& sNoun, char cKind, const std::string& sRest = "\n") {
    return NounFileLine(sNoun, cKind, sRest);
}

// The tests below count on these row numbers: 0 "# Les -al", 1 cheval, 2 bal, 3 blank, 4 "# Les
// -ou", 5 genou, 6 clou, 7 chat, 8 Paris, 9 oeil. A line added or moved here shifts them. Of these
// nouns, chat with its R is the one the problems filter must find.
const std::string sList = "# Les -al\n" + Line("cheval", 'L') + Line("bal", 'L') + "\n" +
                          "# Les -ou\n" + Line("genou", 'L') + Line("clou", 'L') +
                          Line("chat", 'R') + Line("Paris", 'N') + Line("oeil", 'I');

} // namespace

// Each test drives the real window through keys and menu actions, then checks the document's
// bytes, the model or the undo stack. Row numbers are the model's; viewIndex() turns them into the
// view's, which differ once a filter hides rows.
class TestListEdit : public TEditorTest {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so each starts from a
    // freshly opened list with an empty undo stack. If the file does not open, that test is not
    // run.
    void init() {
        begin();
        QVERIFY(w()->OpenFile(file("liste.txt", sList)));
    }
    void cleanup() { end(); }
    void nounTypedInANewRow();
    void codeChosenByKey_data();
    void codeChosenByKey();
    void suggestionLeftUnchosen();
    void chooserSaysWhatEachCodeGives();
    void rowsCopiedAndPasted();
    void plainTextPastedAsNouns();
    void spreadsheetHeaderLeftOut();
    void refusedLinesCounted_data();
    void refusedLinesCounted();
    void rowsDeletedAndMoved();
    void wordsImported();
    void filters_data();
    void filters();
    void find();
    void fieldsKeepTheirOwnKeys();
    void accessibleNames();
    void rowsReadAloud();

private:
    // The table shows the filter and not the model, so an index must be mapped before it is given
    // to the view. A row the filter hides has no view index.
    QModelIndex viewIndex(int iRow, int iColumn) {
        return w()->Filter().mapFromSource(w()->Model().index(iRow, iColumn));
    }
    // Selects whole rows and makes the first one given the current row, which decides where new
    // and pasted rows go. The list must not be empty, since its first element is read without a
    // check.
    void selectRows(std::initializer_list<int> aRows) {
        QItemSelection selection;
        for (const int iRow : aRows)
            selection.select(viewIndex(iRow, 0), viewIndex(iRow, TListModel::iColumns - 1));
        // NoUpdate moves the current row without selecting anything; the next call then replaces
        // the old selection with all the rows at once.
        w()->tvNouns->selectionModel()->setCurrentIndex(viewIndex(*aRows.begin(), 0),
                                                        QItemSelectionModel::NoUpdate);
        w()->tvNouns->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // Reads the nouns through the filter, in the order the table shows them, so a comparison
    // checks both which rows are left and their order.
    QStringList visibleNouns() {
        QStringList aNouns;
        for (int i = 0; i < w()->Filter().rowCount(); ++i)
            aNouns << w()->Filter().index(i, TListModel::colNoun).data().toString();
        return aNouns;
    }
};

void TestListEdit::nounTypedInANewRow() {
    selectRows({2}); // bal
    w()->tvNouns->setFocus();
    // Ctrl and + add a row and open its noun field, so the focused widget must now be a line edit.
    // The cast gives null for any other widget, and the check after it stops the test before the
    // pointer is used.
    QTest::keyClick(w()->tvNouns, Qt::Key_Plus, Qt::ControlModifier);
    auto* pField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(pField);
    QCOMPARE(pField->accessibleName(), QStringLiteral("Nom"));
    QTest::keyClicks(pField, QStringLiteral("chacal"));
    QTest::keyClick(pField, Qt::Key_Return);
    // Below the current row, without a code yet: L is suggested, chacals shown.
    // The delegate commits once the key's event is over.
    QTRY_COMPARE(rowOf(QStringLiteral("chacal")), 3);
    // The suggestion stands beside the code: the model knows L and shows its plural, while the
    // document holds the bare word with no code column.
    QCOMPARE(w()->Model().Info(3).Suggested, 'L');
    QCOMPARE(w()->Model().Info(3).Plurals, QStringLiteral("chacals"));
    QVERIFY(documentBytes().contains("\nchacal\n"));
    // The noun field takes no 31st character.
    w()->tvNouns->edit(viewIndex(3, TListModel::colNoun));
    pField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(pField);
    // The old noun is selected so that the typing replaces it. Of 32 letters typed, 30 stay.
    pField->selectAll();
    QTest::keyClicks(pField, QString(32, u'a'));
    QCOMPARE(pField->text(), QString(30, u'a'));
    // Escape drops the typed text, and the row keeps the noun it had.
    QTest::keyClick(pField, Qt::Key_Escape);
    QCOMPARE(w()->Model().Info(3).Noun, QStringLiteral("chacal"));
}

// The letter case matters, as l and L are two codes. The noun has L already, so each row picks
// another code and makes a real change.
void TestListEdit::codeChosenByKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("l, not L") << "l" << QByteArray::fromStdString(Line("cheval", 'l'));
    QTest::newRow("R") << "R" << QByteArray::fromStdString(Line("cheval", 'R'));
    QTest::newRow("-") << "-" << QByteArray::fromStdString(Line("cheval", '-'));
}

void TestListEdit::codeChosenByKey() {
    QFETCH(QString, key);
    QFETCH(QByteArray, line);
    const QModelIndex code = viewIndex(1, TListModel::colCode);
    w()->tvNouns->setFocus();
    w()->tvNouns->setCurrentIndex(code);
    // F2 opens the editor of the current cell, which for the code column is the chooser.
    QTest::keyClick(w()->tvNouns, Qt::Key_F2);
    auto* pChooser = qobject_cast<TKindChooser*>(QApplication::focusWidget());
    QVERIFY(pChooser);
    QCOMPARE(pChooser->accessibleName(), QStringLiteral("Code de «\u00A0cheval\u00A0»"));
    // The key both chooses and confirms, with no Return after it. The chooser closes a little
    // later, hence the wait for it to lose the focus before the bytes are read.
    QTest::keyClicks(pChooser, key);
    QTRY_VERIFY(!qobject_cast<TKindChooser*>(QApplication::focusWidget()));
    QVERIFY(documentBytes().contains(line));
    // One choice is one undo step, however many signals the chooser gives on the way.
    QCOMPARE(w()->Stack().count(), 1);
    // The menu names the step it undoes, then the one it redoes.
    QCOMPARE(w()->mEditUndo->text(),
             QStringLiteral("&Annuler\u00A0: Code de «\u00A0cheval\u00A0»"));
    QVERIFY(!w()->mEditRedo->isEnabled());
    // Undoing the single step empties the undo side, so the menu falls back to its bare text and
    // is disabled, while the step's name passes to the redo entry.
    w()->mEditUndo->trigger();
    QCOMPARE(w()->mEditUndo->text(), QStringLiteral("&Annuler"));
    QVERIFY(!w()->mEditUndo->isEnabled());
    QCOMPARE(w()->mEditRedo->text(),
             QStringLiteral("&Refaire\u00A0: Code de «\u00A0cheval\u00A0»"));
}

// A chooser left without a choice (its list closed with Escape, then the
// focus taken elsewhere) confirms nothing: the suggested code it showed
// first stays a suggestion.
void TestListEdit::suggestionLeftUnchosen() {
    // The new row is made as in nounTypedInANewRow(), to get a noun with a suggestion and no code.
    selectRows({2}); // bal
    w()->tvNouns->setFocus();
    QTest::keyClick(w()->tvNouns, Qt::Key_Plus, Qt::ControlModifier);
    auto* pField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(pField);
    QTest::keyClicks(pField, QStringLiteral("chacal"));
    QTest::keyClick(pField, Qt::Key_Return);
    QTRY_COMPARE(rowOf(QStringLiteral("chacal")), 3);
    const QByteArray before = documentBytes();
    // The steps made so far are noted and not assumed, so the test does not depend on how many the
    // new row took.
    const int iSteps = w()->Stack().count();
    w()->tvNouns->setCurrentIndex(viewIndex(3, TListModel::colCode));
    QTest::keyClick(w()->tvNouns, Qt::Key_F2);
    auto* pChooser = qobject_cast<TKindChooser*>(QApplication::focusWidget());
    QVERIFY(pChooser);
    // The chooser opens on the suggestion, though the row has no code. Writing back whatever it
    // shows on closing would therefore turn the suggestion into a code.
    QCOMPARE(pChooser->currentData().toString(), QStringLiteral("L"));
    // The list opens by itself, after a moment. Escape goes to that list and closes it alone; the
    // chooser stays until the focus moves to the find field.
    QTRY_VERIFY(pChooser->view()->isVisible());
    QTest::keyClick(pChooser->view(), Qt::Key_Escape);
    QTRY_VERIFY(!pChooser->view()->isVisible());
    w()->edFind->setFocus();
    // Qt deletes a closed editor later, from the event loop, so the test waits until the table has
    // no chooser left before it compares anything.
    QTRY_VERIFY(!w()->tvNouns->findChild<TKindChooser*>());
    QCOMPARE(documentBytes(), before);
    QCOMPARE(w()->Stack().count(), iSteps);
    QCOMPARE(w()->Model().Info(3).Suggested, 'L');
}

void TestListEdit::chooserSaysWhatEachCodeGives() {
    // The chooser is filled without a window or a row: the noun and the suggested code, 0 for
    // none, are all that is needed.
    TKindChooser chooser;
    FillKindChooser(chooser, QStringLiteral("vantail"), 0);
    QStringList aItems;
    // Each item is cut at its first no-break space and colon, which leaves the code and its plural
    // and drops the explanation after them.
    for (int i = 0; i < chooser.count(); ++i)
        aItems << chooser.itemText(i).section(QStringLiteral("\u00A0: "), 0, 0);
    // The order matters, because the tests and the filter box pick codes by position. For this
    // noun L and l differ: L gives vantaux alone, l both forms, and N leaves the word as it is.
    QCOMPARE(aItems, (QStringList{"- — vantails", "R — aucun pluriel", "L — vantaux",
                                  "l — vantaux ou vantails", "I — aucun pluriel",
                                  "i — aucun pluriel", "N — vantail", "= pluriel donné…"}));
    // The last item stands for a plural given in full; its data is = and not a code letter.
    QCOMPARE(chooser.itemData(7).toString(), QStringLiteral("="));
    QVERIFY(chooser.itemText(2).contains(QStringLiteral("exceptions")));
    QCOMPARE(chooser.itemData(3).toString(), QStringLiteral("l"));
    // The suggested code is marked for a noun without one.
    TKindChooser suggested;
    // Item 2 is L, so the mark must be on the suggested code itself.
    FillKindChooser(suggested, QStringLiteral("bijou"), 'L');
    QVERIFY(suggested.itemText(2).endsWith(QStringLiteral("(suggéré)")));
}

void TestListEdit::rowsCopiedAndPasted() {
    selectRows({1, 2}); // cheval, bal
    w()->tvNouns->setFocus();
    w()->mEditCopy->trigger();
    // The clipboard holds the lines as the file writes them, code columns included, so a paste
    // into the list loses nothing.
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromStdString(Line("cheval", 'L') + Line("bal", 'L')));
    // Pasted rows go below the current one. Below the last row, that makes the result the whole
    // old list followed by the two lines.
    selectRows({9}); // oeil, the last row
    w()->mEditPaste->trigger();
    QCOMPARE(documentBytes(),
             QByteArray::fromStdString(sList + Line("cheval", 'L') + Line("bal", 'L')));
    // Two rows pasted together are one undo step, and the copy before them made none.
    QCOMPARE(w()->Stack().count(), 1);
    // Cut is a copy and one deletion.
    selectRows({3, 4}); // the blank line and "# Les -ou"
    w()->mEditCut->trigger();
    QCOMPARE(w()->Stack().count(), 2);
    QVERIFY(!documentBytes().contains("# Les -ou"));
    // A blank line and a comment come back from the clipboard as they were cut, so these rows are
    // not treated as words to import.
    selectRows({0});
    w()->mEditPaste->trigger();
    QVERIFY(documentBytes().startsWith("# Les -al\n\n# Les -ou\n"));
    // Undoing everything must give back the opening bytes, whatever the number of steps.
    while (w()->Stack().canUndo())
        w()->Stack().undo();
    QCOMPARE(documentBytes(), QByteArray::fromStdString(sList));
}

void TestListEdit::plainTextPastedAsNouns() {
    // The text mixes a bare word and a word with its code after a semicolon: hibou arrives with a
    // suggestion, caillou with the code L already set.
    QApplication::clipboard()->setText(QStringLiteral("hibou\ncaillou;L\n\n"));
    // With genou at row 5, the pasted nouns take rows 6 and 7.
    selectRows({5}); // genou
    w()->mEditPaste->trigger();
    QCOMPARE(rowOf(QStringLiteral("hibou")), 6);
    QCOMPARE(w()->Model().Info(6).Suggested, 'L');
    QCOMPARE(w()->Model().Info(7).Code, QStringLiteral("L"));
    QCOMPARE(w()->Stack().count(), 1);
    // Confirmed, the suggestion is written in the columns.
    selectRows({6});
    // Confirming turns the bare word into a full line, with the suggested L in its column.
    w()->mEditConfirm->trigger();
    QVERIFY(documentBytes().contains(QByteArray::fromStdString(Line("hibou", 'L'))));
}

void TestListEdit::spreadsheetHeaderLeftOut() {
    QApplication::clipboard()->setText(QStringLiteral("Nom;Code\ncaillou;L\n"));
    // The row count is compared before and after, so the test holds wherever the row is pasted:
    // two lines of text, one row more.
    const int iRows = w()->Model().rowCount();
    w()->mEditPaste->trigger();
    QCOMPARE(w()->Model().rowCount(), iRows + 1);
    // rowOf() gives -1 for a noun that is not in the list, so the header did not become a noun.
    QCOMPARE(rowOf(QStringLiteral("Nom")), -1);
    const QString sStatus = w()->sbStatus->currentMessage();
    QVERIFY2(sStatus.startsWith(QStringLiteral("1 ligne ajoutée")), qPrintable(sStatus));
    QVERIFY2(
        sStatus.contains(QStringLiteral("Ligne d'en-tête «\u00A0Nom;Code\u00A0» laissée de côté.")),
        qPrintable(sStatus));
}

void TestListEdit::refusedLinesCounted_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("status"); // how the status ends
    // One letter more than the 30 a noun may have.
    const QString sLong = QString(31, u'e');
    // The numbers in the message count the pasted lines from 1: the long word is the second of
    // two.
    QTest::newRow("one") << "caillou\n" + sLong + "\n"
                         << "1 ligne laissée de côté, nom trop long ou vide\u00A0: 2.";
    QTest::newRow("two") << sLong + "\ncaillou\n#\n" + sLong + ";L\n"
                         << "2 lignes laissées de côté, nom trop long ou vide\u00A0: 1, 4.";
}

void TestListEdit::refusedLinesCounted() {
    QFETCH(QString, pasted);
    QFETCH(QString, status);
    QApplication::clipboard()->setText(pasted);
    w()->mEditPaste->trigger();
    const QString sStatus = w()->sbStatus->currentMessage();
    // Just the end is compared, with the space before it: what the status says first, about the
    // rows added, is for other tests.
    QVERIFY2(sStatus.endsWith(u' ' + status), qPrintable(sStatus));
}

void TestListEdit::rowsDeletedAndMoved() {
    // The two rows move as a block: from 5 and 6 to 4 and 5, then to 3 and 4, while the comment
    // and the blank line slide below them.
    selectRows({5, 6}); // genou, clou
    w()->tvNouns->setFocus();
    w()->mEditMoveUp->trigger();
    QCOMPARE(rowOf(QStringLiteral("genou")), 4);
    QCOMPARE(rowOf(QStringLiteral("clou")), 5);
    // The moved rows stay selected: a second move takes them further.
    w()->mEditMoveUp->trigger();
    QCOMPARE(rowOf(QStringLiteral("genou")), 3);
    // Each move is a step of its own; two in a row are not merged.
    QCOMPARE(w()->Stack().count(), 2);
    // The rows deleted are those still selected after the moves, with no new selection made here.
    w()->mEditDelete->trigger();
    QCOMPARE(rowOf(QStringLiteral("genou")), -1);
    QCOMPARE(rowOf(QStringLiteral("clou")), -1);
    QCOMPARE(w()->Stack().count(), 3);
    w()->mEditUndo->trigger();
    w()->mEditUndo->trigger();
    w()->mEditUndo->trigger();
    QCOMPARE(documentBytes(), QByteArray::fromStdString(sList));
    QVERIFY(!w()->mEditUndo->isEnabled());
    // One redo after three undos brings back the first move alone: genou is at row 4, not at 3,
    // and not deleted.
    w()->mEditRedo->trigger();
    QCOMPARE(rowOf(QStringLiteral("genou")), 4);
}

void TestListEdit::wordsImported() {
    // A word list from a word processor, in Windows-1252, with its apostrophe.
    QStringEncoder encoder("windows-1252");
    // The encoded apostrophe is the single byte 92, so the import must recognise Windows-1252
    // before it can see the word rightly.
    const QByteArray aWords = encoder.encode(QStringLiteral("bijou\r\naujourd’hui\r\ntravail\r\n"));
    const QString sPath = file("mots.txt", aWords.toStdString());
    const int iRows = w()->Model().rowCount();
    // With the last row current, the imported nouns land at iRows, iRows + 1 and iRows + 2.
    selectRows({iRows - 1});
    // The answers to the file dialog and the question are set up first, since both come up while
    // the menu action runs and trigger() returns after them.
    expectFileChoice(sPath);
    const auto pOffer = pAnswerer->expectBox(QMessageBox::Yes);
    w()->mFileImport->trigger();
    QCOMPARE(pChooser->last().Kind, TFileChoice::OpenFile);
    QCOMPARE(pChooser->last().Caption, QStringLiteral("Importer des noms"));
    QCOMPARE(pChooser->last().StartFolder, pCwd->path()); // the list's folder
    QVERIFY2(pChooser->last().Filter.startsWith(QStringLiteral("Textes et tableaux (*.txt *.csv)")),
             qPrintable(pChooser->last().Filter));
    // The question must really have come up: had it not, the prepared Yes would have gone unused.
    QVERIFY(pOffer->bSeen);
    QCOMPARE(w()->Model().rowCount(), iRows + 3);
    QCOMPARE(w()->Model().Info(iRows).Noun, QStringLiteral("bijou"));
    // Answering Yes put the straight apostrophe in place of the curly one.
    QCOMPARE(w()->Model().Info(iRows + 1).Noun, QStringLiteral("aujourd'hui"));
    QCOMPARE(w()->Model().Info(iRows + 2).Plurals, QStringLiteral("travaux"));
    QVERIFY(w()->sbStatus->currentMessage().contains(QStringLiteral("3 lignes ajoutées")));
    // The import and the replacement are a step each.
    QCOMPARE(w()->Stack().count(), 2);
    w()->Stack().undo();
    w()->Stack().undo();
    QCOMPARE(documentBytes(), QByteArray::fromStdString(sList));
}

void TestListEdit::filters_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("problems");
    QTest::addColumn<QStringList>("nouns");
    // The boxes' items: 0 is "every", then the codes (- R L l I i N) and the groups.
    QTest::newRow("code L") << 3 << 0 << false << QStringList{"cheval", "bal", "genou", "clou"};
    QTest::newRow("code N") << 7 << 0 << false << QStringList{"Paris"};
    // The group goes by the ending and leaves the code open; the comment "# Les -al" is not among
    // the rows shown.
    QTest::newRow("-al") << 0 << 1 << false << QStringList{"cheval", "bal"};
    // Both boxes apply together: cheval and bal also have L, but do not end in -ou.
    QTest::newRow("-ou, code L") << 3 << 5 << false << QStringList{"genou", "clou"};
    // Paris is found here by its last letter and in the next row by being a proper noun: a noun
    // may belong to more than one group.
    QTest::newRow("-s, -x, -z") << 0 << 6 << false << QStringList{"Paris"};
    QTest::newRow("proper nouns") << 0 << 7 << false << QStringList{"Paris"};
    QTest::newRow("irregular") << 0 << 8 << false << QStringList{"oeil"};
    QTest::newRow("problems") << 0 << 0 << true << QStringList{"chat"};
}

void TestListEdit::filters() {
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(bool, problems);
    QFETCH(QStringList, nouns);
    // All three controls are set for every row, so each starts from a known state, and the filter
    // follows without a button.
    w()->cbCode->setCurrentIndex(code);
    w()->cbGroup->setCurrentIndex(group);
    w()->ckProblems->setChecked(problems);
    QCOMPARE(visibleNouns(), nouns);
    // An edit through the filter lands on the right line.
    const QModelIndex first = w()->Filter().index(0, TListModel::colNoun);
    // The edit goes through the filter's own index 0, which is another row in the model. For
    // "problems" it is chat, at model row 7: an unmapped 0 would write into the comment.
    QVERIFY(w()->Filter().setData(first, nouns.front() + QStringLiteral("x")));
    QVERIFY(rowOf(nouns.front() + QStringLiteral("x")) >= 0);
    QVERIFY(rowOf(nouns.front()) < 0);
    // Every row again, comments included, without a filter.
    w()->cbCode->setCurrentIndex(0);
    w()->cbGroup->setCurrentIndex(0);
    w()->ckProblems->setChecked(false);
    QCOMPARE(w()->Filter().rowCount(), w()->Model().rowCount());
}

void TestListEdit::find() {
    w()->mEditFind->trigger();
    QCOMPARE(QApplication::focusWidget(), w()->edFind);
    // Capitals are typed on purpose, while the nouns are in small letters.
    QTest::keyClicks(w()->edFind, QStringLiteral("OU"));
    // As it is typed, from the current row; case does not matter.
    QCOMPARE(w()->Filter().mapToSource(w()->tvNouns->currentIndex()).row(), 5); // genou
    QTest::keyClick(w()->edFind, Qt::Key_Return);
    QCOMPARE(w()->Filter().mapToSource(w()->tvNouns->currentIndex()).row(), 6); // clou
    // From clou the search passes the end and starts again at the top. It goes by row 4, whose
    // comment also holds "ou", and stops at genou: comments are not searched.
    w()->mEditFindNext->trigger();
    QCOMPARE(w()->Filter().mapToSource(w()->tvNouns->currentIndex()).row(), 5); // round again
    // A word that is not found gives a message and leaves the current row where it was.
    w()->edFind->setText(QStringLiteral("zèbre"));
    w()->mEditFindNext->trigger();
    QCOMPARE(w()->sbStatus->currentMessage(),
             QStringLiteral("«\u00A0zèbre\u00A0» n'est pas dans la liste."));
    QCOMPARE(w()->Filter().mapToSource(w()->tvNouns->currentIndex()).row(), 5);
}

void TestListEdit::fieldsKeepTheirOwnKeys() {
    // Ctrl+V and Delete act on rows in the table, on text in the find field.
    QApplication::clipboard()->setText(QStringLiteral("genou"));
    w()->edFind->setFocus();
    QTest::keyClick(w()->edFind, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w()->edFind->text(), QStringLiteral("genou"));
    // Delete removes the character after the cursor, so the cursor is put at the start, where g is
    // the one to go.
    w()->edFind->setCursorPosition(0);
    QTest::keyClick(w()->edFind, Qt::Key_Delete);
    QCOMPARE(w()->edFind->text(), QStringLiteral("enou"));
    // Neither key reached the rows: nothing was pasted into the list or deleted from it.
    QCOMPARE(documentBytes(), QByteArray::fromStdString(sList));
    w()->tvNouns->setFocus();
    selectRows({1});
    // The same key, now with the focus in the table, deletes the selected row.
    QTest::keyClick(w()->tvNouns, Qt::Key_Delete);
    QCOMPARE(rowOf(QStringLiteral("cheval")), -1);
}

void TestListEdit::accessibleNames() {
    QCOMPARE(w()->tvNouns->accessibleName(), QStringLiteral("Noms de la liste"));
    QCOMPARE(w()->cbCode->accessibleName(), QStringLiteral("Filtrer par code"));
    QCOMPARE(w()->edFind->accessibleName(), QStringLiteral("Chercher un nom"));
    QCOMPARE(w()->ckProblems->accessibleName(), QStringLiteral("Lignes à problème seulement"));
    // Every label is tied to its field, so the field is named twice over.
    for (QLabel* pLabel : {w()->Label1, w()->Label2, w()->Label3})
        QVERIFY(pLabel->buddy());
    // French menus with the usual keys.
    QCOMPARE(w()->mFileSave->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(w()->mFileTry->shortcut(), QKeySequence(Qt::Key_F5));
    // With nothing to undo, the entry is its bare text; codeChosenByKey() checks the longer one.
    QCOMPARE(w()->mEditUndo->text(), QStringLiteral("&Annuler"));
    QCOMPARE(w()->mFile->title(), QStringLiteral("&Fichier"));
}

void TestListEdit::rowsReadAloud() {
    // The table is asked through the interface a screen reader uses, not through the model, so the
    // test covers what is really told.
    QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(w()->tvNouns);
    // The interface and its table part are checked before use, as either may be null.
    QVERIFY(pTable && pTable->tableInterface());
    QAccessibleInterface* pCell = pTable->tableInterface()->cellAt(1, TListModel::colNoun);
    QVERIFY(pCell);
    // The name of the noun's cell holds the whole row, code and accepted plural included, so a
    // listener need not go from column to column.
    QCOMPARE(pCell->text(QAccessible::Name),
             QStringLiteral("cheval, code L, pluriel accepté chevaux"));
    // Row 7 is chat, whose code R gives the problem. The expected text is taken from the checker
    // itself, so rewording a message does not break this test.
    pCell = pTable->tableInterface()->cellAt(7, TListModel::colProblem);
    QVERIFY(pCell);
    // A problem reads as the checker's message.
    QCOMPARE(pCell->text(QAccessible::Name),
             QString::fromStdString(CheckListLines(Line("chat", 'R')).Problems.at(0).Text));
    // All ten lines of the list count as rows, the comments and the blank line included.
    QCOMPARE(pTable->tableInterface()->rowCount(), 10);
}

// Widgets, focus and the clipboard need a QApplication, which this macro creates.
QTEST_MAIN(TestListEdit)
#include "tst_listedit.moc"
