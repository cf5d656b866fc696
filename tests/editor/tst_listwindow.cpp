// The editor's window and its file: a new list of its header alone, a list
// opened and saved unchanged as the same bytes, lists in other encodings
// opened after one question and saved as UTF-8, the title marking unsaved
// changes, a file changed by another program, leaving with changes, the
// recent files and a dropped file.
#include "editorwindow.h"
#include "listlines.h"
#include "nounlines.h"

#include <QMimeData>
#include <QStringEncoder>
#include <QUrl>

namespace {

// Callers choose what follows the noun's line: by default a line feed, "\r\n" or "\r" for other
// line ends, text such as " # table -ou\n", or an empty string where only the bare line is wanted,
// as for InsertLines.
std::string Line(const std::string& sNoun, char cKind, const std::string& sRest = "\n") {
    return NounFileLine(sNoun, cKind, sRest);
}

// The encoder writes no byte order mark by default, so a test that wants one puts it in front by
// hand. What encode returns is a lazy result, and the conversion to QByteArray is what runs it.
std::string Encoded(const std::string& sUtf8, const char* sEncoding) {
    QStringEncoder encoder(sEncoding);
    return QByteArray(encoder.encode(QString::fromStdString(sUtf8))).toStdString();
}

// A file that cannot be opened gives an empty string instead of a failure here. The size check in
// startsOnTheShippedHeader is what makes that visible.
std::string ShippedList() {
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

class TestListWindow : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
    void startsOnANewList();
    void keyboardStartsInTheList();
    void savedUnchangedIsTheSameFile_data();
    void savedUnchangedIsTheSameFile();
    void otherEncodings_data();
    void otherEncodings();
    void declinedConversionKeepsTheList();
    void titleFollowsTheUndoStack();
    void lookalikesOffered_data();
    void lookalikesOffered();
    void lookalikesLeftAreNamed();
    void changedByAnotherProgram();
    void leavingWithChangesAsks_data();
    void leavingWithChangesAsks();
    void unreadableFile();
    void tooManyLines();
    void openedFromTheMenu();
    void newListSavedUnderAName();
    void recentFiles();
    void droppedFile();
    void frenchDictionary();
};

// The new list is its header alone (tst_newlist reads what it says).
void TestListWindow::startsOnANewList() {
    const std::string sHeader = w()->Document().Bytes();
    QVERIFY(sHeader.size() > 100);
    QCOMPARE(std::string(ListHeader(sHeader)), sHeader);
    QVERIFY(w()->FilePath().isEmpty());
    QCOMPARE(w()->windowTitle(), QStringLiteral("Sans titre[*] — Listes Plurinoms"));
    QVERIFY(!w()->isWindowModified());
}

// The keyboard starts in the table, where the arrows move between rows (in
// the filter above it they would change the filter), and Save As has its
// key on any desktop.
void TestListWindow::keyboardStartsInTheList() {
    // QCOMPARE wants both sides of one type, hence the cast to QWidget*.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w()->tvNouns));
    QCOMPARE(w()->mFileSaveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QString sFilter = w()->cbCode->currentText();
    // The key goes to whichever widget has the focus, not to the table by name. If the filter had
    // the focus, Down would move its choice and the comparison below would fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w()->cbCode->currentText(), sFilter);
}

void TestListWindow::savedUnchangedIsTheSameFile_data() {
    QTest::addColumn<QByteArray>("data");
    const auto row = [](const char* sName, const std::string& s) {
        QTest::newRow(sName) << QByteArray::fromStdString(s);
    };
    row("shipped list", ShippedList());
    row("CRLF", "# c\r\n" + Line("cheval", 'L', "\r\n") + Line("ail", 'i', "\r\n"));
    // The second "\r" makes an empty last line, which must survive the saving too.
    row("CR", "# c\r" + Line("cheval", 'L', "\r") + "\r");
    // The literal is cut after \x1A because a hex escape takes every hex digit that follows:
    // joined, the "f" of "fin" would become part of the number.
    row("Ctrl-Z tail", Line("cheval", 'L', "\r\n") + "\x1A"
                                                     "fin\r\n");
    // The final "bijou" has no line end, and saving must not add one.
    row("free text and no last line end", Line("bijou", 'L', " # table -ou\n") + "bijou");
    // UTF-8 with a byte of another encoding: opened as it is, the byte kept.
    row("a bad byte kept", Line("gâteau", 'R') + "\xE9t\xE9\n");
}

void TestListWindow::savedUnchangedIsTheSameFile() {
    QFETCH(QByteArray, data);
    const QString sPath = file("liste.txt", data.toStdString());
    QVERIFY(w()->OpenFile(sPath));
    QVERIFY(!w()->isWindowModified());
    QCOMPARE(w()->windowTitle(), QStringLiteral("liste.txt[*] — Listes Plurinoms"));
    QVERIFY(w()->SaveFile(sPath));
    QCOMPARE(bytesOf(sPath), data);
}

void TestListWindow::otherEncodings_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("saved");
    const std::string sList = "# 5e B\u00A0: les noms en -eau\r\n" + Line("gâteau", 'R', "\r\n") +
                              Line("œil", 'I', "\r\n");
    const auto row = [](const char* sName, const std::string& sData,
                        QMessageBox::StandardButton answer, const std::string& sSaved) {
        QTest::newRow(sName) << QByteArray::fromStdString(sData) << int(answer)
                             << QByteArray::fromStdString(sSaved);
    };
    row("Windows-1252", Encoded(sList, "windows-1252"), QMessageBox::Yes, sList);
    row("Latin-1", Encoded(Line("gâteau", 'R'), "ISO-8859-1"), QMessageBox::Yes,
        Line("gâteau", 'R'));
    row("UTF-16 with a mark", "\xFF\xFE" + Encoded(sList, "UTF-16LE"), QMessageBox::Yes, sList);
    row("UTF-16 without a mark", Encoded(sList, "UTF-16BE"), QMessageBox::Yes, sList);
    row("UTF-8 mark taken off", "\xEF\xBB\xBF" + sList, QMessageBox::Yes, sList);
    row("UTF-8 mark kept", "\xEF\xBB\xBF" + sList, QMessageBox::No, "\xEF\xBB\xBF" + sList);
}

void TestListWindow::otherEncodings() {
    QFETCH(QByteArray, data);
    QFETCH(int, answer);
    QFETCH(QByteArray, saved);
    const QString sPath = file("liste.txt", data.toStdString());
    // The answer is arranged before OpenFile because the question is put and answered inside that
    // call, whose result depends on it. bSeen then tells whether the box really came up.
    const auto pBox = pAnswerer->expectBox(QMessageBox::StandardButton(answer));
    QVERIFY(w()->OpenFile(sPath));
    QVERIFY(pBox->bSeen);
    QCOMPARE(pBox->icon, QMessageBox::Question);
    // Converted, the list is not yet its file.
    const bool bConverted = answer == QMessageBox::Yes;
    // After Yes the list in memory is the converted one while the file still holds its old bytes,
    // so the window counts as modified until the save. After No the two agree and there is nothing
    // to save.
    QCOMPARE(w()->isWindowModified(), bConverted);
    QCOMPARE(bytesOf(sPath), data);
    QVERIFY(w()->SaveFile(sPath));
    QCOMPARE(bytesOf(sPath), saved);
    QVERIFY(!w()->isWindowModified());
}

void TestListWindow::declinedConversionKeepsTheList() {
    const QString sFirst = file("premiere.txt", Line("cheval", 'L'));
    QVERIFY(w()->OpenFile(sFirst));
    const QString sLatin = file("latin.txt", Encoded(Line("gâteau", 'R'), "ISO-8859-1"));
    const auto pBox = pAnswerer->expectBox(QMessageBox::Cancel);
    QVERIFY(!w()->OpenFile(sLatin));
    QVERIFY(pBox->bSeen);
    // The file was written as ISO-8859-1, yet the box names Windows-1252: "â" is the same byte,
    // E2, in both, so the content cannot tell them apart.
    QVERIFY(pBox->sText.contains(QStringLiteral("Windows-1252")));
    QCOMPARE(w()->FilePath(), sFirst);
    QCOMPARE(documentBytes(), QByteArray::fromStdString(Line("cheval", 'L')));
}

void TestListWindow::titleFollowsTheUndoStack() {
    const QString sPath = file("liste.txt", Line("cheval", 'L'));
    QVERIFY(w()->OpenFile(sPath));
    TListModel& model = w()->Model();
    QVERIFY(model.setData(model.index(0, TListModel::colCode), QStringLiteral("l")));
    QVERIFY(w()->isWindowModified());
    // Undo goes back to the state that was opened, which counts as unmodified, and redo leaves it.
    // The save below moves that clean point to the 'l' state, so the last undo, back to 'L', is
    // then a change.
    w()->Stack().undo();
    QVERIFY(!w()->isWindowModified());
    w()->Stack().redo();
    QVERIFY(w()->isWindowModified());
    w()->mFileSaveClick(w());
    QVERIFY(!w()->isWindowModified());
    QCOMPARE(bytesOf(sPath), QByteArray::fromStdString(Line("cheval", 'l')));
    // Undone after the save, the list differs from its file again.
    w()->Stack().undo();
    QVERIFY(w()->isWindowModified());
}

void TestListWindow::lookalikesOffered_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("asked"); // what the box counts and asks
    const QByteArray aOne = QByteArray::fromStdString(Line("presqu’île", '-'));
    const QByteArray aTwo =
        QByteArray::fromStdString(Line("aujourd’hui", '-') + Line("presqu’île", '-'));
    QTest::newRow("replaced") << aOne << int(QMessageBox::Yes)
                              << QByteArray::fromStdString(Line("presqu'île", '-'))
                              << "contiennent 1 caractère de traitement de texte";
    QTest::newRow("kept") << aOne << int(QMessageBox::No) << aOne << "\n\nLe remplacer par ' -";
    QTest::newRow("two") << aTwo << int(QMessageBox::No) << aTwo
                         << "2 caractères de traitement de texte";
    QTest::newRow("two, all asked")
        << aTwo << int(QMessageBox::No) << aTwo << "\n\nLes remplacer tous par ' -";
}

void TestListWindow::lookalikesOffered() {
    QFETCH(QByteArray, before);
    QFETCH(int, answer);
    QFETCH(QByteArray, after);
    QFETCH(QString, asked);
    const QString sPath = file("liste.txt", before.toStdString());
    const auto pBox = pAnswerer->expectBox(QMessageBox::StandardButton(answer));
    QVERIFY(w()->OpenFile(sPath));
    QVERIFY(pBox->bSeen);
    QVERIFY2(pBox->sText.contains(asked), qPrintable(pBox->sText));
    QCOMPARE(documentBytes(), after);
    // The replacement is one step of its own, undone as such.
    QCOMPARE(w()->Stack().count(), answer == QMessageBox::Yes ? 1 : 0);
}

// A noun that "fi" would make too long is left, and its line named.
void TestListWindow::lookalikesLeftAreNamed() {
    const std::string sLong = "\uFB01" + std::string(29, 'e') + "\n";
    QVERIFY(w()->OpenFile(file("liste.txt", Line("chat", '-') + sLong)));
    w()->mEditLookalikes->trigger();
    QCOMPARE(w()->sbStatus->currentMessage(),
             QStringLiteral(
                 "Caractères non remplacés\u00A0: ligne 2\u00A0: le nom ne tiendrait plus dans "
                 "ses 30 caractères."));
    QCOMPARE(documentBytes(), QByteArray::fromStdString(Line("chat", '-') + sLong));
}

void TestListWindow::changedByAnotherProgram() {
    const QString sPath = file("liste.txt", Line("cheval", 'L'));
    QVERIFY(w()->OpenFile(sPath));
    TListModel& model = w()->Model();
    QVERIFY(model.setData(model.index(0, TListModel::colCode), QStringLiteral("l")));
    // Another program writes the file; its time moves on, as a later write's would.
    pCwd->write("liste.txt", Line("chameau", 'R'));
    {
        // ReadWrite opens the file without emptying it, so the chameau line stays, and setFileTime
        // needs an open file. The block closes it again before the editor saves.
        QFile other(sPath);
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(other.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                  QFileDevice::FileModificationTime));
    }
    // Cancel must leave both sides as they were: chameau on disk, the edit still unsaved in the
    // window. The same save answered with Save then overwrites the other program's text.
    auto pBox = pAnswerer->expectBox(QMessageBox::Cancel);
    w()->mFileSaveClick(w());
    QVERIFY(pBox->bSeen);
    QCOMPARE(pBox->icon, QMessageBox::Warning);
    QCOMPARE(bytesOf(sPath), QByteArray::fromStdString(Line("chameau", 'R')));
    QVERIFY(w()->isWindowModified());
    pBox = pAnswerer->expectBox(QMessageBox::Save);
    w()->mFileSaveClick(w());
    QVERIFY(pBox->bSeen);
    QCOMPARE(bytesOf(sPath), QByteArray::fromStdString(Line("cheval", 'l')));
    // Saved, the editor's own write is no change by another program.
    QVERIFY(model.setData(model.index(0, TListModel::colCode), QStringLiteral("L")));
    // The code is set back to 'L' so that this save has something new to write. No answer is
    // arranged for it, since the window must by now know the file as it wrote it.
    w()->mFileSaveClick(w());
    QCOMPARE(bytesOf(sPath), QByteArray::fromStdString(Line("cheval", 'L')));
}

// The edit turns 'L' into 'l', so the bytes on disk show which way was taken: only Save writes
// 'l'. Cancel and Discard both leave 'L', and the closed column tells them apart.
void TestListWindow::leavingWithChangesAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false
                            << QByteArray::fromStdString(Line("cheval", 'L'));
    QTest::newRow("discard") << int(QMessageBox::Discard) << true
                             << QByteArray::fromStdString(Line("cheval", 'L'));
    QTest::newRow("save") << int(QMessageBox::Save) << true
                          << QByteArray::fromStdString(Line("cheval", 'l'));
}

void TestListWindow::leavingWithChangesAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, onDisk);
    const QString sPath = file("liste.txt", Line("cheval", 'L'));
    QVERIFY(w()->OpenFile(sPath));
    TListModel& model = w()->Model();
    QVERIFY(model.setData(model.index(0, TListModel::colCode), QStringLiteral("l")));
    const auto pBox = pAnswerer->expectBox(QMessageBox::StandardButton(answer));
    QCOMPARE(w()->close(), closed);
    QVERIFY(pBox->bSeen);
    QVERIFY(pBox->sText.contains(QStringLiteral("«\u00A0liste.txt\u00A0»")));
    QCOMPARE(pBox->defaultButton, QMessageBox::Save);
    QCOMPARE(w()->isVisible(), !closed);
    QCOMPARE(bytesOf(sPath), onDisk);
    // Unchanged, the window closes without a question.
    if (!closed) {
        w()->Stack().undo();
        QVERIFY(w()->close());
    }
}

void TestListWindow::unreadableFile() {
    const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
    QVERIFY(!w()->OpenFile(pCwd->filePath("absente.txt")));
    QVERIFY(pBox->sText.contains(QStringLiteral("fichier introuvable")));
    // A box left to guess its format could take characters of a file name for markup, so the
    // message must be plain text.
    QCOMPARE(pBox->textFormat, Qt::PlainText);
    QVERIFY(w()->FilePath().isEmpty());
}

void TestListWindow::tooManyLines() {
    // Line ends alone, one more than a list is let have: refused at once,
    // the list shown before kept.
    const QString sPath = file("fins.txt", std::string(iMostLines + 1, '\n'));
    const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
    QVERIFY(!w()->OpenFile(sPath));
    QVERIFY(pBox->sText.contains(QStringLiteral("lignes")));
    QVERIFY(w()->FilePath().isEmpty());
    // As many as that opens.
    QVERIFY(w()->OpenFile(file("fins.txt", std::string(iMostLines, '\n'))));
    // One row per line end: the nothing after the last "\n" is not counted as a further row. With
    // iMostLines accepted and one more refused, both sides of the limit are tested.
    QCOMPARE(w()->Model().rowCount(), int(iMostLines));
}

// "Ouvrir…" starts in the home folder for a new list, in the open list's
// folder after; a cancelled choice keeps the list shown.
void TestListWindow::openedFromTheMenu() {
    QVERIFY(QDir(pCwd->path()).mkpath("5e B"));
    const QString sList = file("5e B/plurinoms.txt", Line("cheval", 'L'));
    expectFileChoice(sList);
    w()->mFileOpen->trigger();
    QCOMPARE(pChooser->last().Kind, TFileChoice::OpenFile);
    QCOMPARE(pChooser->last().Caption, QStringLiteral("Ouvrir une liste"));
    QCOMPARE(pChooser->last().StartFolder, QDir::homePath());
    QCOMPARE(pChooser->last().Filter,
             QStringLiteral("Listes de noms (*.txt);;Tous les fichiers (*)"));
    QCOMPARE(w()->FilePath(), sList);
    expectFileChoice(QString());
    w()->mFileOpen->trigger();
    QCOMPARE(pChooser->asked().size(), std::size_t(2));
    QCOMPARE(pChooser->last().StartFolder, pCwd->filePath("5e B"));
    QCOMPARE(w()->FilePath(), sList);
    QCOMPARE(rowOf(QStringLiteral("cheval")), 0);
}

void TestListWindow::newListSavedUnderAName() {
    TListModel& model = w()->Model();
    const int iRows = model.rowCount();
    model.InsertLines(iRows, {Line("cheval", 'L', "")}, QStringLiteral("test"));
    QVERIFY(w()->isWindowModified());
    const QString sPath = pCwd->filePath("5eB.txt");
    expectFileChoice(sPath);
    w()->mFileSaveClick(w());
    // A new list is offered under the name the drill reads, in the home folder.
    QCOMPARE(pChooser->last().Kind, TFileChoice::SaveFile);
    QCOMPARE(pChooser->last().Caption, QStringLiteral("Enregistrer la liste sous"));
    QCOMPARE(pChooser->last().StartFolder, QDir::homePath());
    QCOMPARE(pChooser->last().ProposedName, QStringLiteral("plurinoms.txt"));
    QCOMPARE(w()->FilePath(), sPath);
    QCOMPARE(bytesOf(sPath), documentBytes());
    QVERIFY(bytesOf(sPath).endsWith(QByteArray::fromStdString(Line("cheval", 'L'))));
    QCOMPARE(w()->windowTitle(), QStringLiteral("5eB.txt[*] — Listes Plurinoms"));
    QVERIFY(!w()->isWindowModified());
    // A cancelled dialog saves nothing.
    model.InsertLines(0, {"# x"}, QStringLiteral("test"));
    expectFileChoice(QString());
    w()->mFileSaveAsClick(w());
    // A saved list is offered under its own name, in its own folder.
    QCOMPARE(pChooser->last().StartFolder, pCwd->path());
    QCOMPARE(pChooser->last().ProposedName, QStringLiteral("5eB.txt"));
    QVERIFY(w()->isWindowModified());
    QCOMPARE(w()->FilePath(), sPath);
}

void TestListWindow::recentFiles() {
    // Two lists of one name in two folders, as two lessons' lists are; an
    // "&" of a folder's name is no key of the menu.
    QVERIFY(QDir(pCwd->path()).mkpath("5e B"));
    QVERIFY(QDir(pCwd->path()).mkpath("4e A & B"));
    const QString sFirst = file("5e B/plurinoms.txt", Line("cheval", 'L'));
    const QString sSecond = file("4e A & B/plurinoms.txt", Line("genou", 'L'));
    QVERIFY(w()->OpenFile(sFirst));
    QVERIFY(w()->OpenFile(sSecond));
    // The signal is raised by name, as though the menu were about to open, so that its entries can
    // be read without showing it.
    QMetaObject::invokeMethod(w()->mFileRecent, "aboutToShow");
    const QList<QAction*> aItems = w()->mFileRecent->actions();
    QCOMPARE(aItems.size(), 2);
    // The latest list comes first, so the second file opened is entry 1. The single "&" of the
    // folder is doubled, which a menu shows as one "&", while "&1" makes the digit the key.
    QCOMPARE(aItems[0]->text(),
             QStringLiteral("&1 plurinoms.txt — ") + pCwd->filePath("4e A && B"));
    QCOMPARE(aItems[1]->text(), QStringLiteral("&2 plurinoms.txt — ") + pCwd->filePath("5e B"));
    aItems[1]->trigger();
    QCOMPARE(w()->FilePath(), sFirst);
    // A file that has gone is said so and leaves the menu.
    QVERIFY(QFile::remove(sSecond));
    QMetaObject::invokeMethod(w()->mFileRecent, "aboutToShow");
    const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
    // Opening sFirst from the menu moved it to the front, so sSecond, now deleted, is at index 1.
    // The entries are asked for afresh rather than taken from aItems, which dates from before
    // that.
    w()->mFileRecent->actions().at(1)->trigger();
    QVERIFY(pBox->sText.contains(QStringLiteral("n'existe plus")));
    QCOMPARE(w()->FilePath(), sFirst);
    QMetaObject::invokeMethod(w()->mFileRecent, "aboutToShow");
    QCOMPARE(w()->mFileRecent->actions().size(), 1);
}

void TestListWindow::droppedFile() {
    const QString sPath = file("deposee.txt", Line("hibou", 'L'));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(sPath)});
    // The drop follows an accepted enter, as in a real drag. Both events are sent straight to the
    // window, so no mouse or other program is needed.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w(), &drop);
    QCOMPARE(w()->FilePath(), sPath);
    QCOMPARE(rowOf(QStringLiteral("hibou")), 0);
    // Text is no file.
    QMimeData text;
    text.setText(QStringLiteral("hibou"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared first, so that it can be set at the end only if the window accepted the
    // event.
    refused.setAccepted(false);
    QApplication::sendEvent(w(), &refused);
    QVERIFY(!refused.isAccepted());
}

void TestListWindow::frenchDictionary() {
    // The system's dictionary, as the program opens it (hunspell-fr, which
    // scripts/setup.sh installs for the tests).
    end();
    begin(true);
    QVERIFY2(TFrenchDictionary::Open(), "no French dictionary: install hunspell-fr");
    QVERIFY(w()->OpenFile(file("liste.txt", Line("cheval", '-') + "narval\n")));
    const TListModel::TRowInfo& cheval = w()->Model().Info(0);
    // The dictionary knows the plural of code L: a problem, in its words.
    QVERIFY(cheval.Remarks.isEmpty());
    QCOMPARE(cheval.Problems.size(), 1);
    QVERIFY2(cheval.Problems[0].contains(QStringLiteral("chevaux")),
             qPrintable(cheval.Problems[0]));
    // narval is no exception of the table -al: the dictionary knows narvals.
    QCOMPARE(w()->Model().Info(1).Suggested, '-');
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
