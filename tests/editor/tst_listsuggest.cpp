// The suggestion for a noun typed without a code, as the table and its code
// chooser offer it: a noun the school teaches with an irregular plural ends
// with that plural in one or two actions, confirming the suggestion or
// choosing one entry of the chooser; a noun mended by the suggestion (a
// plural typed as the singular, a capital, a code in the noun's columns)
// says so in its findings, and confirming it writes the mended noun.
#include "listdelegate.h"
#include "listmodel.h"
#include "nounlines.h"

#include <QApplication>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

namespace {

// A document, its stack and its model, on the bytes given.
struct TTable {
    TListDocument doc;
    QUndoStack stack;
    TListModel model;
    explicit TTable(const std::string& sBytes) : model(doc, stack) { doc.Load(sBytes); }
    QString cell(int iRow, int iColumn) const {
        return model.data(model.index(iRow, iColumn)).toString();
    }
};

// The chooser of row iRow's code, as the table's delegate fills it and opens it.
std::unique_ptr<QComboBox> OpenChooser(const TListDelegate& delegate, TTable& table, int iRow) {
    const QModelIndex index = table.model.index(iRow, TListModel::colCode);
    std::unique_ptr<QComboBox> pChooser(
        qobject_cast<QComboBox*>(delegate.createEditor(nullptr, QStyleOptionViewItem(), index)));
    if (pChooser)
        delegate.setEditorData(pChooser.get(), index);
    return pChooser;
}

// One action of the teacher on row iRow: "confirm", the Edit menu's
// confirmation, or an entry of the code chooser named by the start of its
// text. False, with a message, when the entry is not offered.
bool Act(TTable& table, int iRow, const QString& sAction) {
    if (sAction == QStringLiteral("confirm"))
        return table.model.ConfirmSuggested(table.model.SuggestedCodes({iRow})) == 1;
    TListDelegate delegate;
    const std::unique_ptr<QComboBox> pChooser = OpenChooser(delegate, table, iRow);
    if (!pChooser)
        return false;
    for (int i = 0; i < pChooser->count(); ++i)
        if (pChooser->itemText(i).startsWith(sAction)) {
            pChooser->setCurrentIndex(i);
            emit pChooser->activated(i); // a choice, as the mouse or Enter makes it
            delegate.setModelData(pChooser.get(), &table.model,
                                  table.model.index(iRow, TListModel::colCode));
            return true;
        }
    QStringList aItems;
    for (int i = 0; i < pChooser->count(); ++i)
        aItems << pChooser->itemText(i);
    qWarning("no entry « %s » among: %s", qPrintable(sAction),
             qPrintable(aItems.join(QStringLiteral(" | "))));
    return false;
}

} // namespace

class TestListSuggest : public QObject {
    Q_OBJECT

private slots:
    void schoolPlurals_data();
    void schoolPlurals();
    void mendedNouns_data();
    void mendedNouns();
    void chooserOpensOnTheSuggestedLine();
    void confirmsNounsWithoutCode();
    void chooserLeavesOutTheRowsOwnLine();
};

void TestListSuggest::schoolPlurals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("plurals"); // the Pluriel column at the end
    QTest::addColumn<QString>("line");    // the line written
    QTest::newRow("ciel, the table's line chosen")
        << "ciel" << QStringList{"ciel (paradis)\u00A0: cieux"} << "cieux"
        << QString::fromStdString(NounFileLine("ciel (paradis)", 'I'));
    QTest::newRow("ciel, confirmed")
        << "ciel" << QStringList{"confirm"} << "cieux ou ciels"
        << QString::fromStdString(NounFileLine("ciel", '=', " cieux / ciels"));
    // The rules read œ as the tables write it: vœu and œil have their codes.
    QTest::newRow("vœu, confirmed") << "vœu" << QStringList{"confirm"} << "vœux"
                                    << QString::fromStdString(NounFileLine("vœu", 'L'));
    QTest::newRow("œil, confirmed") << "œil" << QStringList{"confirm"} << "yeux"
                                    << QString::fromStdString(NounFileLine("œil", 'I'));
    // A code chosen first, then the line with the school's plural.
    QTest::newRow("ciel, code - then its = line")
        << "ciel" << QStringList{"- — ciels", "= cieux / ciels"} << "cieux ou ciels"
        << QString::fromStdString(NounFileLine("ciel", '=', " cieux / ciels"));
}

void TestListSuggest::schoolPlurals() {
    QFETCH(QString, typed);
    QFETCH(QStringList, actions);
    QFETCH(QString, plurals);
    QFETCH(QString, line);
    QVERIFY(actions.size() <= 2);
    TTable table("# Les pluriels appris\n" + typed.toStdString() + "\n");
    for (const QString& sAction : actions)
        QVERIFY2(Act(table, 1, sAction), qPrintable(sAction));
    QCOMPARE(table.cell(1, TListModel::colPlural), plurals);
    QCOMPARE(QString::fromStdString(std::string(table.doc.Text(1))), line);
    QVERIFY(table.model.Info(1).Problems.isEmpty());
    // One undo step per action, back to the noun as typed.
    QCOMPARE(table.stack.count(), actions.size());
    while (table.stack.canUndo())
        table.stack.undo();
    QCOMPARE(QString::fromStdString(std::string(table.doc.Text(1))), typed);
}

void TestListSuggest::mendedNouns_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<QString>("line"); // written by confirming
    QTest::newRow("a plural typed")
        << "hiboux"
        << "hiboux → hibou, code L\u00A0?" << QString::fromStdString(NounFileLine("hibou", 'L'));
    QTest::newRow("a capital") << "Bijou"
                               << "Bijou → bijou, code L\u00A0?"
                               << QString::fromStdString(NounFileLine("bijou", 'L'));
    QTest::newRow("a code in the noun's columns")
        << "bocal   L"
        << "bocal   L → bocal, code L\u00A0?" << QString::fromStdString(NounFileLine("bocal", 'L'));
}

void TestListSuggest::mendedNouns() {
    QFETCH(QString, typed);
    QFETCH(QString, finding);
    QFETCH(QString, line);
    TTable table(typed.toStdString() + "\n");
    QVERIFY2(table.model.Info(0).Problems.contains(finding),
             qPrintable(table.model.Info(0).Problems.join(QStringLiteral(" | "))));
    QVERIFY(table.cell(0, TListModel::colProblem).contains(finding));
    // The chooser offers the mended line, marked as the suggestion.
    TListDelegate delegate;
    const std::unique_ptr<QComboBox> pChooser = OpenChooser(delegate, table, 0);
    QVERIFY(pChooser);
    QCOMPARE(pChooser->currentData(TListModel::NounLineRole).toString(), line);
    QVERIFY(pChooser->currentText().endsWith(QStringLiteral("(suggéré)")));
    QVERIFY(Act(table, 0, QStringLiteral("confirm")));
    QCOMPARE(QString::fromStdString(std::string(table.doc.Text(0))), line);
    QVERIFY2(table.model.Info(0).Problems.isEmpty(),
             qPrintable(table.model.Info(0).Problems.join(QStringLiteral(" | "))));
}

void TestListSuggest::chooserOpensOnTheSuggestedLine() {
    TTable table("ciel\n" + NounFileLine("ciel", 'L', "  # vu en classe") + "\n");
    TListDelegate delegate;
    const std::unique_ptr<QComboBox> pCiel = OpenChooser(delegate, table, 0);
    QVERIFY(pCiel);
    QCOMPARE(pCiel->currentText(),
             QStringLiteral("= cieux / ciels\u00A0: pluriel donné (suggéré)"));
    // No code is marked when a line is the suggestion: that line alone is.
    int iMarked = 0;
    for (int i = 0; i < pCiel->count(); ++i)
        iMarked += pCiel->itemText(i).endsWith(QStringLiteral("(suggéré)")) ? 1 : 0;
    QCOMPARE(iMarked, 1);
    // A line with a code is offered the table's line too, and keeps its comment.
    QVERIFY(Act(table, 1, QStringLiteral("ciel (paradis)\u00A0: cieux")));
    QCOMPARE(QString::fromStdString(std::string(table.doc.Text(1))),
             QString::fromStdString(NounFileLine("ciel (paradis)", 'I', "  # vu en classe")));
    // A key still chooses a code.
    QCOMPARE(pCiel->itemData(pCiel->findData(QStringLiteral("I"))).toString(), QStringLiteral("I"));
    QVERIFY(
        !pCiel->itemData(pCiel->findData(QStringLiteral("I")), TListModel::NounLineRole).isValid());
}

// The codes to confirm are those of the selected nouns without a code; a noun
// that has been given one since is not written over.
void TestListSuggest::confirmsNounsWithoutCode() {
    TTable table(NounFileLine("chat", '-', "\n") + "bijou\ncheval\n");
    const std::vector<TSuggestedCode> aCodes = table.model.SuggestedCodes({0, 1, 2});
    QStringList aNouns;
    for (const TSuggestedCode& code : aCodes)
        aNouns << QString::fromStdString(code.Noun);
    QCOMPARE(aNouns, (QStringList{"bijou", "cheval"}));
    QVERIFY(table.model.setData(table.model.index(2, TListModel::colCode), QStringLiteral("-")));
    QCOMPARE(table.model.ConfirmSuggested(aCodes), 1);
    QCOMPARE(table.cell(1, TListModel::colCode), QStringLiteral("L"));
    QCOMPARE(table.cell(2, TListModel::colCode), QStringLiteral("-"));
    QCOMPARE(table.cell(0, TListModel::colCode), QStringLiteral("-"));
}

// Once the suggested line is the row's, the chooser offers the other line
// alone: not the one the row holds already.
void TestListSuggest::chooserLeavesOutTheRowsOwnLine() {
    TTable table("ciel\n");
    QVERIFY(Act(table, 0, QStringLiteral("confirm")));
    QCOMPARE(table.cell(0, TListModel::colCode), QStringLiteral("="));
    QCOMPARE(
        table.model.data(table.model.index(0, TListModel::colCode), TListModel::ChooserLinesRole)
            .toStringList(),
        QStringList{QString::fromStdString(NounFileLine("ciel (paradis)", 'I'))});
}

QTEST_MAIN(TestListSuggest)
#include "tst_listsuggest.moc"
