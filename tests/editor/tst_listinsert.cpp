// Where the rows that the teacher adds go: below the row selected among the
// nouns, and at the end when the selection is in the header at the top, so
// that the header stays whole; a new list is all header.
#include "editorwindow.h"
#include "listlines.h"
#include "nounlines.h"

#include <QClipboard>
#include <QLineEdit>

namespace {

std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

// A header of two comments and a blank line, then two sections of nouns.
const std::string sList = "# Ma liste\n# pour la 5e B\n\n# Les -al\n" + Line("cheval", 'L') +
                          Line("bal", 'L') + "\n# Les -ou\n" + Line("genou", 'L');

enum class TAdd { Noun, Paste, Import };

} // namespace

Q_DECLARE_METATYPE(TAdd)

class TestListInsert : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
    void belowTheNounOrAtTheEnd_data();
    void belowTheNounOrAtTheEnd();
    void newListKeepsItsHeader_data();
    void newListKeepsItsHeader();

private:
    void selectRow(int iRow) {
        w()->tvNouns->setCurrentIndex(
            w()->Filter().mapFromSource(w()->Model().index(iRow, TListModel::colNoun)));
    }
    // Adds "chacal" (or, for a paste or an import, "chacal" and "hibou")
    // the way the teacher asks.
    void add(TAdd how) {
        switch (how) {
        case TAdd::Noun: {
            w()->mEditAdd->trigger();
            auto* pField = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(pField);
            QTest::keyClicks(pField, QStringLiteral("chacal"));
            QTest::keyClick(pField, Qt::Key_Return);
            // The delegate commits once the key's event is over.
            QTRY_VERIFY(rowOf(QStringLiteral("chacal")) >= 0);
            break;
        }
        case TAdd::Paste:
            QApplication::clipboard()->setText(QStringLiteral("chacal\nhibou\n"));
            w()->mEditPaste->trigger();
            break;
        case TAdd::Import:
            expectFileChoice(file(QStringLiteral("mots.txt"), "chacal\nhibou\n"));
            w()->mFileImport->trigger();
            break;
        }
    }
};

void TestListInsert::belowTheNounOrAtTheEnd_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("row");
    const int iEnd = 9;
    QTest::newRow("first line of the header") << 0 << iEnd;
    QTest::newRow("blank line that ends the header") << 2 << iEnd;
    QTest::newRow("comment that opens the first section") << 3 << 4;
    QTest::newRow("noun") << 4 << 5;
    QTest::newRow("blank line between the sections") << 6 << 7;
    QTest::newRow("last noun") << 8 << iEnd;
    QTest::newRow("no row") << -1 << iEnd;
}

void TestListInsert::belowTheNounOrAtTheEnd() {
    QFETCH(int, selected);
    QFETCH(int, row);
    QVERIFY(w()->OpenFile(file(QStringLiteral("liste.txt"), sList)));
    QCOMPARE(w()->Model().rowCount(), 9);
    if (selected >= 0)
        selectRow(selected);
    else
        w()->tvNouns->selectionModel()->clear();
    add(TAdd::Noun);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(rowOf(QStringLiteral("chacal")), row);
    QCOMPARE(w()->Model().rowCount(), 10);
    QCOMPARE(std::string(ListHeader(w()->Document().Bytes())), std::string(ListHeader(sList)));
}

void TestListInsert::newListKeepsItsHeader_data() {
    QTest::addColumn<TAdd>("how");
    QTest::addColumn<bool>("lastLine");
    for (const bool bLast : {false, true}) {
        const char* sWhere = bLast ? ", last line selected" : "";
        QTest::addRow("noun added%s", sWhere) << TAdd::Noun << bLast;
        QTest::addRow("words pasted%s", sWhere) << TAdd::Paste << bLast;
        QTest::addRow("words imported%s", sWhere) << TAdd::Import << bLast;
    }
}

// The new list's header, then the nouns: the header is read as one, and the
// nouns are those that were added.
void TestListInsert::newListKeepsItsHeader() {
    QFETCH(TAdd, how);
    QFETCH(bool, lastLine);
    const std::string sHeader = w()->Document().Bytes();
    const int iLines = w()->Document().LineCount();
    QVERIFY(iLines > 10);
    QCOMPARE(w()->tvNouns->currentIndex().row(), 0);
    if (lastLine)
        selectRow(iLines - 1);
    add(how);
    QVERIFY(!QTest::currentTestFailed());
    const std::string sBytes = w()->Document().Bytes();
    QCOMPARE(sBytes.substr(0, sHeader.size()), sHeader);
    QCOMPARE(std::string(ListHeader(sBytes)), sHeader);
    QCOMPARE(rowOf(QStringLiteral("chacal")), iLines);
    if (how != TAdd::Noun)
        QCOMPARE(rowOf(QStringLiteral("hibou")), iLines + 1);
}

QTEST_MAIN(TestListInsert)
#include "tst_listinsert.moc"
