// The model's actions on whole lines, each one undo step undone to the same
// bytes: lines inserted, removed and moved (the file's last line keeping or
// lacking its line end), suggested codes confirmed, look-alike characters
// replaced where the noun still fits its 30 characters.
#include "listtable.h"

#include <QSignalSpy>

class TestListActions : public QObject {
    Q_OBJECT

private slots:
    void lineActionsAreOneStepEach();
    void moves_data();
    void moves();
    void movesStopAtTheEnds();
    void confirmSuggested();
    void lookalikesReplacedAtOnce();
    void lookalikesInALine_data();
    void lookalikesInALine();
};

void TestListActions::lineActionsAreOneStepEach() {
    const std::string sBefore = "# a\n" + Line("chat", '-') + Line("chien", '-') + "# b\n" +
                                Line("cheval", 'L') + Line("genou", 'L');
    TTable table(sBefore);
    table.model.InsertLines(2, {"bijou", "# c", Line("pou", 'L', "")}, QStringLiteral("import"));
    QCOMPARE(table.stack.count(), 1);
    QCOMPARE(table.model.rowCount(), 9);
    QCOMPARE(table.cell(3, TListModel::colNoun), QStringLiteral("# c"));
    table.model.RemoveLines({0, 1, 5, 8});
    QCOMPARE(table.stack.count(), 2);
    QCOMPARE(table.bytes(), QByteArray::fromStdString("bijou\n# c\n" + Line("pou", 'L') + "# b\n" +
                                                      Line("cheval", 'L')));
    table.stack.undo();
    table.stack.undo();
    QCOMPARE(table.bytes(), QByteArray::fromStdString(sBefore));
}

void TestListActions::moves_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("by");
    QTest::addColumn<QByteArray>("after");
    // The file ends without a line end: whatever line is last keeps it so,
    // and every other line keeps one.
    QTest::newRow("the last line up")
        << QByteArray("a\r\nb\r\nc") << QList<int>{2} << -1 << QByteArray("a\r\nc\r\nb");
    QTest::newRow("two lines up, the last among them")
        << QByteArray("a\nb\nc") << QList<int>{1, 2} << -1 << QByteArray("b\nc\na");
    QTest::newRow("three lines up, the last among them")
        << QByteArray("a\r\nb\r\nc\r\nd") << QList<int>{1, 2, 3} << -1
        << QByteArray("b\r\nc\r\nd\r\na");
    QTest::newRow("rows apart up, the last among them")
        << QByteArray("a\nb\nc\nd\ne") << QList<int>{1, 4} << -1 << QByteArray("b\na\nc\ne\nd");
    QTest::newRow("a line down to the end")
        << QByteArray("a\nb\nc") << QList<int>{1} << 1 << QByteArray("a\nc\nb");
    QTest::newRow("two lines down to the end")
        << QByteArray("a\nb\nc") << QList<int>{0, 1} << 1 << QByteArray("c\na\nb");
    QTest::newRow("two lines down, short of the end")
        << QByteArray("a\r\nb\r\nc\r\nd") << QList<int>{0, 1} << 1
        << QByteArray("c\r\na\r\nb\r\nd");
    QTest::newRow("two lines up, the file ended")
        << QByteArray("a\nb\nc\n") << QList<int>{1, 2} << -1 << QByteArray("b\nc\na\n");
    QTest::newRow("each line its own end")
        << QByteArray("a\rb\r\nc\n") << QList<int>{0} << 1 << QByteArray("b\r\na\rc\n");
}

void TestListActions::moves() {
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, rows);
    QFETCH(int, by);
    QFETCH(QByteArray, after);
    TTable table(before.toStdString());
    QVERIFY(table.model.MoveLines(std::vector<int>(rows.begin(), rows.end()), by));
    QCOMPARE(table.bytes(), after);
    QCOMPARE(table.stack.count(), 1);
    table.stack.undo();
    QCOMPARE(table.bytes(), before);
    table.stack.redo();
    QCOMPARE(table.bytes(), after);
}

void TestListActions::movesStopAtTheEnds() {
    TTable table("a\nb\nc\nd\ne\n");
    QVERIFY(!table.model.MoveLines({4}, 1));
    QVERIFY(!table.model.MoveLines({}, 1));
    QVERIFY(!table.model.MoveLines({0, 2}, -1)); // the first row is at the top
    // Rows apart move together, in one step.
    QVERIFY(table.model.MoveLines({1, 3}, 1));
    QCOMPARE(table.bytes(), QByteArray("a\nc\nb\ne\nd\n"));
    QCOMPARE(table.stack.count(), 1);
}

void TestListActions::confirmSuggested() {
    TTable table("bijou\nDupont\n" + Line("chat", '-') + "# c\ncheval\n");
    QCOMPARE(table.cell(0, TListModel::colCode, TListModel::SuggestedKindRole),
             QStringLiteral("L"));
    QCOMPARE(table.model.ConfirmSuggested(table.model.SuggestedCodes({0, 1, 2, 3})), 2);
    QCOMPARE(table.stack.count(), 1);
    QCOMPARE(table.bytes(), QByteArray::fromStdString(Line("bijou", 'L') + Line("Dupont", 'N') +
                                                      Line("chat", '-') + "# c\ncheval\n"));
    QCOMPARE(table.cell(0, TListModel::colPlural), QStringLiteral("bijoux"));
    QCOMPARE(table.cell(4, TListModel::colCode), QStringLiteral("L\u00A0?"));
}

void TestListActions::lookalikesReplacedAtOnce() {
    // In nouns and codes only: a comment and the free text keep theirs. A
    // ligature makes the noun longer, and its code stays in character 31.
    const std::string sBefore = "# l’ail\n" + Line("presqu’île", '-', " l’île\n") +
                                Line("chat", 'x').substr(0, 30) + "–\n" + "aujourd’hui\n" +
                                Line("ﬁlet", '-');
    TTable table(sBefore);
    QCOMPARE(table.model.CountLookalikes(), 4);
    // One signal for the lines of the whole step, first to last: a list of
    // thousands would otherwise be repainted and filtered once a line.
    QSignalSpy changed(&table.doc, &TListDocument::linesChanged);
    QCOMPARE(table.model.ReplaceLookalikes(), 4);
    QCOMPARE(table.stack.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant>{1, 4}));
    QCOMPARE(table.bytes(),
             QByteArray::fromStdString("# l’ail\n" + Line("presqu'île", '-', " l’île\n") +
                                       Line("chat", '-') + "aujourd'hui\n" + Line("filet", '-')));
    QCOMPARE(table.model.CountLookalikes(), 0);
    table.stack.undo();
    QCOMPARE(table.bytes(), QByteArray::fromStdString(sBefore));
    QCOMPARE(changed.count(), 2);
}

void TestListActions::lookalikesInALine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("tooLong");
    const auto row = [](const char* sName, const std::string& sLine, int iCount,
                        const std::string& sAfter, bool bTooLong = false) {
        QTest::newRow(sName) << QByteArray::fromStdString(sLine) << iCount
                             << QByteArray::fromStdString(sAfter) << bTooLong;
    };
    const std::string s29(29, 'e'), s28(28, 'e');
    // fi for the ligature makes the noun a character longer: at 30 already,
    // its code would go to character 32, the last letter taken for the code.
    row("a ligature in a noun of 30", Line("\uFB01" + s29, '-'), 0, Line("\uFB01" + s29, '-'),
        true);
    // Without a code, 31 characters would make the last letter the code.
    row("a ligature in a line of 30 without a code", "\uFB01" + s29 + "\n", 0,
        "\uFB01" + s29 + "\n", true);
    row("a ligature in a line of 29 without a code", "\uFB01" + s28 + "\n", 1, "fi" + s28 + "\n");
    // Without its invisible character, the line would become a comment.
    row("a line without a code that would begin with #", "\u200B# x\n", 0, "\u200B# x\n", true);
    row("a ligature in a noun of 29", Line("\uFB01" + s28, '-'), 1, Line("fi" + s28, '-'));
    // An invisible character as the code stands for no code: nothing to
    // type in its place, and the line is left for the teacher to mend.
    row("an invisible code", Line("chat", '-').substr(0, 30) + "\u200B\n", 0,
        Line("chat", '-').substr(0, 30) + "\u200B\n");
    row("a dash as the code", Line("chat", '-').substr(0, 30) + "\u2212 # x\n", 1,
        Line("chat", '-', " # x\n"));
    row("an invisible character in the noun", Line("ch\u200Bat", '-'), 1, Line("chat", '-'));
    // The code is kept whole, all its bytes, when only the noun changes.
    const std::string sAil = "l\u2019ail" + std::string(25, ' ');
    const std::string sAilTyped = "l'ail" + std::string(25, ' ');
    row("a noun mended, an invisible code", sAil + "\u200B\n", 1, sAilTyped + "\u200B\n");
    row("a noun mended, an accented code", sAil + "\u00E9 x\n", 1, sAilTyped + "\u00E9 x\n");
}

void TestListActions::lookalikesInALine() {
    QFETCH(QByteArray, line);
    QFETCH(int, count);
    QFETCH(QByteArray, after);
    QFETCH(bool, tooLong);
    TTable table(line.toStdString());
    QCOMPARE(table.model.CountLookalikes(), count);
    std::vector<int> aLeft;
    QCOMPARE(table.model.ReplaceLookalikes(&aLeft), count);
    QCOMPARE(aLeft, tooLong ? std::vector<int>{0} : std::vector<int>{});
    QCOMPARE(table.bytes(), after);
    QCOMPARE(table.stack.count(), count > 0 ? 1 : 0);
}

QTEST_MAIN(TestListActions)
#include "tst_listactions.moc"
