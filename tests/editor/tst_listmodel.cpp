// The table model: what each row shows, every edit written in the fixed
// columns and undone to the same bytes, the edits that cannot stand on their
// line refused, and the problems kept up to date as the list changes. Its
// actions on whole lines are in tst_listactions.
#include "checklist.h"
#include "listtable.h"
#include "nounkinds.h"

#include <QFont>
#include <QSignalSpy>
#include <QtTest>

namespace {

// What the checks say of line iLine of sData to the editor's reader, its
// problems joined as a row shows them: the table speaks in the checks' words.
QString CheckerSays(const std::string& sData, int iLine, const TWordLookup* pDictionary = nullptr) {
    QStringList aSaid;
    for (const TLineProblem& problem :
         CheckListLines(sData, pDictionary, TFindingsReader::Editor).Problems)
        if (problem.Line == iLine)
            aSaid << QString::fromStdString(problem.Text);
    return aSaid.join(QStringLiteral("\u00A0; "));
}

// A dictionary of a few plurals.
class TFewWords : public TWordLookup {
public:
    // For "cheval" the plural in -aux is known and for "narval" the one in -als, so the two nouns
    // need different codes although they end alike.
    bool Knows(std::string_view sWord) const override {
        return sWord == "chevaux" || sWord == "narvals" || sWord == "bijoux";
    }
};

} // namespace

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void edits_data();
    void edits();
    void refusedEdits_data();
    void refusedEdits();
    void problemsFollowTheList();
    void remarksApartFromProblems();
    void headers();
};

void TestModel::rows_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plurals");
    QTest::addColumn<bool>("problem");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("pluralReading"); // the Pluriel cell's accessible name
    const auto row = [](const char* sName, const std::string& sLine, const char* sNoun,
                        const char* sCode, const char* sPlurals, bool bProblem,
                        const QString& sReading, const char* sPluralReading = "") {
        QTest::newRow(sName) << QByteArray::fromStdString(sLine) << QString::fromUtf8(sNoun)
                             << QString::fromUtf8(sCode) << QString::fromUtf8(sPlurals) << bProblem
                             << sReading << QString::fromUtf8(sPluralReading);
    };
    row("noun", Line("cheval", 'L'), "cheval", "L", "chevaux", false,
        "cheval, code L, pluriel accepté chevaux", "pluriel accepté chevaux");
    // One plural, though it holds the letters of " ou ".
    row("one plural in -oux", Line("genou", 'L'), "genou", "L", "genoux", false,
        "genou, code L, pluriel accepté genoux", "pluriel accepté genoux");
    row("two plurals", Line("ail", 'i'), "ail", "i", "aulx ou ails", false,
        "ail, code i, pluriels acceptés aulx ou ails", "pluriels acceptés aulx ou ails");
    row("note", Line("ciel (paradis)", 'i'), "ciel (paradis)", "i", "cieux ou ciels", false,
        "ciel (paradis), code i, pluriels acceptés cieux ou ciels",
        "pluriels acceptés cieux ou ciels");
    row("no plural", Line("chat", 'R'), "chat", "R", "", true,
        "chat, code R, aucun pluriel, problème\u00A0: " + CheckerSays(Line("chat", 'R'), 1));
    row("unknown code", Line("chat", 'x'), "chat", "x", "", true,
        "chat, code x, aucun pluriel, problème\u00A0: " + CheckerSays(Line("chat", 'x'), 1));
    row("no code yet", "bijou\n", "bijou", "L\u00A0?", "bijoux", true,
        "bijou, sans code, code suggéré L, qui donne bijoux, problème\u00A0: " +
            CheckerSays("bijou\n", 1),
        "pluriel accepté bijoux");
    row("comment", "# Noms en -al\n", "# Noms en -al", "", "", false,
        "commentaire\u00A0: Noms en -al");
    row("blank", "\n", "", "", "", false, "ligne vide");
}

void TestModel::rows() {
    QFETCH(QByteArray, line);
    QFETCH(QString, noun);
    QFETCH(QString, code);
    QFETCH(QString, plurals);
    QFETCH(bool, problem);
    QFETCH(QString, reading);
    QFETCH(QString, pluralReading);
    TTable table(line.toStdString());
    QCOMPARE(table.model.rowCount(), 1);
    QCOMPARE(table.cell(0, TListModel::colNoun), noun);
    QCOMPARE(table.cell(0, TListModel::colCode), code);
    QCOMPARE(table.cell(0, TListModel::colPlural), plurals);
    QCOMPARE(!table.cell(0, TListModel::colProblem).isEmpty(), problem);
    QCOMPARE(table.cell(0, TListModel::colNoun, Qt::AccessibleTextRole), reading);
    QCOMPARE(table.cell(0, TListModel::colPlural, Qt::AccessibleTextRole), pluralReading);
    // The problem reads as its message.
    QCOMPARE(table.cell(0, TListModel::colProblem, Qt::AccessibleTextRole),
             table.cell(0, TListModel::colProblem));
}

void TestModel::edits_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const auto row = [](const char* sName, const std::string& sBefore, int iRow, int iColumn,
                        const char* sValue, const std::string& sAfter) {
        QTest::newRow(sName) << QByteArray::fromStdString(sBefore) << iRow << iColumn
                             << QString::fromUtf8(sValue) << QByteArray::fromStdString(sAfter);
    };
    const int iNoun = TListModel::colNoun, iCode = TListModel::colCode;
    const std::string sHead = "# liste\r\n";
    row("code, free text kept", sHead + Line("ripou", 'L', " # exception\r\n"), 1, iCode, "l",
        sHead + Line("ripou", 'l', " # exception\r\n"));
    row("noun, in the fixed columns", sHead + Line("chevl", 'L', "\r\n"), 1, iNoun, "cheval",
        sHead + Line("cheval", 'L', "\r\n"));
    row("noun trimmed", Line("chat", '-'), 0, iNoun, "  chien ", Line("chien", '-'));
    row("a noun of 30 accented letters", Line("a", '-'), 0, iNoun, "éééééééééééééééééééééééééééééé",
        Line("éééééééééééééééééééééééééééééé", '-'));
    row("noun, an accented code kept whole", "chevl" + std::string(25, ' ') + "\u00E9 x\n", 0,
        iNoun, "cheval", "cheval" + std::string(24, ' ') + "\u00E9 x\n");
    row("an empty noun filled", std::string(30, ' ') + "-\n", 0, iNoun, "chat", Line("chat", '-'));
    row("the code of a noun without one", "bijou\n", 0, iCode, "L", Line("bijou", 'L'));
    row("the noun of a noun without one stays without", "bjou\n", 0, iNoun, "bijou", "bijou\n");
    row("an unknown code replaced", Line("chat", 'x'), 0, iCode, "-", Line("chat", '-'));
    row("a noun typed on a blank line", "# a\n\n# b\n", 1, iNoun, "genou", "# a\ngenou\n# b\n");
    row("a comment typed on a blank line", "\n", 0, iNoun, "# les -ou", "# les -ou\n");
    row("comment", "# les -al\n", 0, iNoun, "# les -al et -ail", "# les -al et -ail\n");
    row("comment keeps its #", "# les -al\n", 0, iNoun, "les -ail", "# les -ail\n");
    row("comment emptied: blank line", "# a\n", 0, iNoun, "", "\n");
    // The mark counts as a character: the code is the last space, "x" free text.
    row("the mark of the first line goes with an edit", "\xEF\xBB\xBF" + Line("chat", 'x'), 0,
        iCode, "-", Line("chat", '-', "x\n"));
}

void TestModel::edits() {
    QFETCH(QByteArray, before);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    TTable table(before.toStdString());
    QVERIFY(table.set(row, column, value));
    QCOMPARE(table.bytes(), after);
    // One edit is one step, even where it rewrites the noun, the spaces and the code together.
    QCOMPARE(table.stack.count(), 1);
    table.stack.undo();
    // Undo must bring back the original bytes, not a line formatted anew: the byte-order mark of
    // the last row, for one, returns.
    QCOMPARE(table.bytes(), before);
    table.stack.redo();
    QCOMPARE(table.bytes(), after);
}

void TestModel::refusedEdits_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    const int iNoun = TListModel::colNoun, iCode = TListModel::colCode;
    const QByteArray noun = QByteArray::fromStdString(Line("chat", '-'));
    QTest::newRow("31 characters") << noun << iNoun << QString(31, u'a');
    QTest::newRow("a # first") << noun << iNoun << "#chat";
    QTest::newRow("a line end") << noun << iNoun << "ch\nat";
    QTest::newRow("a Ctrl-Z in a noun") << noun << iNoun
                                        << "ch\x1A"
                                           "at";
    QTest::newRow("a code that names no rule") << noun << iCode << "x";
    QTest::newRow("two codes") << noun << iCode << "Ll";
    QTest::newRow("a dash for the hyphen") << noun << iCode << "–";
    // What follows a Ctrl-Z is no longer the list: the drill would read no
    // noun below it. A line end would make two lines of one.
    const QByteArray comment("# Les -al\n");
    QTest::newRow("a Ctrl-Z in a comment") << comment << iNoun
                                           << "# Les -al\x1A"
                                              " et -ail";
    QTest::newRow("a line end in a comment") << comment << iNoun << "# Les -al\nchat";
    QTest::newRow("a CR in a comment") << comment << iNoun << "# Les -al\rchat";
    QTest::newRow("a Ctrl-Z typed on a blank line") << QByteArray("\n") << iNoun << "# a\x1A";
}

void TestModel::refusedEdits() {
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    QFETCH(QString, value);
    const std::string sBefore = line.toStdString() + Line("cheval", 'L');
    TTable table(sBefore);
    QSignalSpy refused(&table.model, &TListModel::editRefused);
    QVERIFY(!table.set(0, column, value));
    QCOMPARE(refused.count(), 1);
    const QString sReason = refused.at(0).at(0).toString();
    QVERIFY(!sReason.isEmpty());
    // A refused code is told with every code there is.
    if (column == TListModel::colCode)
        for (const char cKind : aRuleKinds)
            QVERIFY2(sReason.contains(u' ' + QString(QChar::fromLatin1(cKind))),
                     qPrintable(sReason));
    QCOMPARE(table.doc.Bytes(), sBefore);
    QCOMPARE(table.stack.count(), 0);
    // Nor is a value that changes nothing a step.
    QVERIFY(table.set(0, TListModel::colNoun, table.cell(0, TListModel::colNoun)));
    QCOMPARE(table.stack.count(), 0);
}

void TestModel::problemsFollowTheList() {
    // The repeated noun is the later one; mended where the first stands, the
    // later one is no longer repeated, though only the first was edited.
    const std::string sList = Line("chat", '-') + Line("chien", '-') + Line("chat", '-');
    const QString sRepeated = CheckerSays(sList, 3);
    QVERIFY(sRepeated.endsWith(QStringLiteral("figure déjà à la ligne 1")));
    TTable table(sList);
    QVERIFY(table.cell(0, TListModel::colProblem).isEmpty());
    QCOMPARE(table.cell(2, TListModel::colProblem), sRepeated);
    QSignalSpy changed(&table.model, &QAbstractItemModel::dataChanged);
    QVERIFY(table.set(0, TListModel::colNoun, QStringLiteral("chaton")));
    QVERIFY(table.cell(2, TListModel::colProblem).isEmpty());
    // The edit is in row 0, but the problem that went away is in row 2. A view repaints just what
    // dataChanged names, so some signal must span row 2 and reach the problem column.
    bool bProblemsRepainted = false;
    for (const QList<QVariant>& args : changed)
        if (args.at(0).toModelIndex().row() <= 2 && args.at(1).toModelIndex().row() >= 2 &&
            args.at(1).toModelIndex().column() >= TListModel::colProblem)
            bProblemsRepainted = true;
    QVERIFY(bProblemsRepainted);
    table.stack.undo();
    QCOMPARE(table.cell(2, TListModel::colProblem), sRepeated);
    // Lines put above move the first occurrence's number with them.
    table.model.InsertLines(0, {"# en tête"}, QStringLiteral("test"));
    QCOMPARE(table.cell(3, TListModel::colProblem), CheckerSays("# en tête\n" + sList, 4));
}

void TestModel::remarksApartFromProblems() {
    const TFewWords dictionary;
    const std::string sList = Line("zorglub", '-') + Line("cheval", '-') + Line("chat", 'R') +
                              Line("cheval", 'L') + "narval\n";
    TTable table(sList, &dictionary);
    const TListFindings checked = CheckListLines(sList, &dictionary);
    // The checker's remark, in its words, behind "remarque : ", in italics:
    // the dictionary knows no plural that a code gives zorglub.
    QCOMPARE(checked.Remarks.size(), std::size_t(1));
    QCOMPARE(checked.Remarks[0].Line, 1);
    QCOMPARE(table.cell(0, TListModel::colProblem),
             QStringLiteral("remarque\u00A0: ") +
                 QString::fromStdString(checked.Remarks[0].Remark.Text));
    QVERIFY(table.model.data(table.model.index(0, TListModel::colProblem), Qt::FontRole)
                .value<QFont>()
                .italic());
    QVERIFY(table.model.Info(0).Problems.isEmpty());
    QVERIFY(!table.model.HasProblem(0));
    QVERIFY(table.cell(0, TListModel::colNoun, Qt::AccessibleTextRole)
                .endsWith(QStringLiteral(", remarque\u00A0: ") +
                          QString::fromStdString(checked.Remarks[0].Remark.Text)));
    // The dictionary knows the plural of another code: a problem, also for
    // the problem filter before the row was ever shown.
    TTable unseen(sList, &dictionary);
    QVERIFY(unseen.model.HasProblem(1));
    QVERIFY(!unseen.model.HasProblem(0));
    QVERIFY(table.model.Info(1).Remarks.isEmpty());
    QCOMPARE(table.model.Info(1).Problems, QStringList{CheckerSays(sList, 2, &dictionary)});
    QVERIFY(table.model.Info(1).Problems.front().contains(QStringLiteral("avec le code L")));
    // A line with a problem gets none: the problem names the cause.
    QVERIFY(table.model.Info(2).Remarks.isEmpty());
    QVERIFY(!table.model.Info(2).Problems.isEmpty());
    // The cheval of line 4 is repeated: a problem, and the remark says nothing.
    QVERIFY(table.model.Info(3).Remarks.isEmpty());
    QVERIFY(table.model.HasProblem(3));
    // The noun without a code gets the code whose plural the dictionary knows.
    QCOMPARE(table.model.Info(4).Suggested, '-');
    QCOMPARE(table.model.ConfirmSuggested(table.model.SuggestedCodes({4})), 1);
    QVERIFY(table.bytes().endsWith(QByteArray::fromStdString(Line("narval", '-'))));
    // Without the dictionary, the code of the rules, which know the nouns in
    // -al that take -als, and no remark.
    TTable plain(sList);
    QCOMPARE(plain.model.Info(4).Suggested, '-');
    QVERIFY(plain.model.Info(0).Remarks.isEmpty());
}

void TestModel::headers() {
    TTable table("# a\n" + Line("chat", '-'));
    QStringList aHeaders;
    for (int i = 0; i < table.model.columnCount(); ++i)
        aHeaders << table.model.headerData(i, Qt::Horizontal).toString();
    // The extra parentheses keep the macro from taking the commas between the braces as separators
    // of its own arguments.
    QCOMPARE(aHeaders, (QStringList{"Nom", "Code", "Pluriel accepté", "Problème"}));
    // Rows are numbered as the checker numbers lines.
    QCOMPARE(table.model.headerData(1, Qt::Vertical).toInt(), 2);
    // Only the noun, the code and a comment are edited.
    QVERIFY(table.model.flags(table.model.index(1, TListModel::colCode)) & Qt::ItemIsEditable);
    QVERIFY(!(table.model.flags(table.model.index(1, TListModel::colPlural)) & Qt::ItemIsEditable));
    // Row 0 is a comment, whose whole text is in the noun column. Its code cell has nothing to
    // edit, unlike that of the noun in row 1.
    QVERIFY(!(table.model.flags(table.model.index(0, TListModel::colCode)) & Qt::ItemIsEditable));
    QVERIFY(table.model.flags(table.model.index(0, TListModel::colNoun)) & Qt::ItemIsEditable);
}

// A full application is started here, since the model hands out a QFont and fonts need a GUI
// application.
QTEST_MAIN(TestModel)
#include "tst_listmodel.moc"
