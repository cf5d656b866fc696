// The plurals a teacher gives, in the editor: the code "=" chosen for a row,
// the plural column of an "=" line edited in place, each one undo step and
// written in its canonical form, the checker's words on such a line, and the
// chooser's "= pluriel donné…" leading from the code to its plural.
#include "checklist.h"
#include "editorwindow.h"
#include "listdelegate.h"
#include "nounlines.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

std::string Line(const std::string& sNoun, char cKind, const std::string& sRest = "") {
    return NounFileLine(sNoun, cKind, sRest) + "\n";
}

// A document, its stack and its model, on the bytes given.
struct TTable {
    TListDocument doc;
    QUndoStack stack;
    TListModel model;
    explicit TTable(const std::string& sBytes) : model(doc, stack) { doc.Load(sBytes); }
    QByteArray bytes() const { return QByteArray::fromStdString(doc.Bytes()); }
    QVariant cell(int iRow, int iColumn, int iRole = Qt::DisplayRole) const {
        return model.data(model.index(iRow, iColumn), iRole);
    }
    bool set(int iRow, int iColumn, const QString& sValue) {
        return model.setData(model.index(iRow, iColumn), sValue);
    }
    bool editable(int iRow, int iColumn) const {
        return model.flags(model.index(iRow, iColumn)) & Qt::ItemIsEditable;
    }
};

// What the checker says of the only line of sLine, as a row shows it.
QString CheckerSays(const std::string& sLine) {
    QStringList aSaid;
    for (const TLineProblem& problem : CheckListLines(sLine).Problems)
        aSaid << QString::fromStdString(problem.Text);
    return aSaid.join(QStringLiteral("\u00A0; "));
}

} // namespace

class TestListGiven : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    // The plural column shows what an "=" line gives, and only there is it
    // edited, in the form the line writes it.
    void shown() {
        TTable table(Line("aïeul", '=', " aïeux / aïeuls  # deux") + Line("cheval", 'L') +
                     Line("vœu", '=', "  a / b / c ") +
                     Line("pomme de terre", '=', "pommes de terre"));
        QCOMPARE(table.cell(0, TListModel::colPlural).toString(), QString("aïeux ou aïeuls"));
        QCOMPARE(table.cell(0, TListModel::colPlural, Qt::EditRole).toString(),
                 QString("aïeux / aïeuls"));
        QCOMPARE(table.cell(0, TListModel::colCode).toString(), QString("="));
        QVERIFY(table.editable(0, TListModel::colPlural));
        QVERIFY(!table.editable(1, TListModel::colPlural));
        QVERIFY(table.cell(0, TListModel::colProblem).toString().isEmpty());
        // A refused line shows no plural, edits what it holds, and says why.
        QVERIFY(table.cell(2, TListModel::colPlural).toString().isEmpty());
        QCOMPARE(table.cell(2, TListModel::colPlural, Qt::EditRole).toString(),
                 QString("a / b / c"));
        QCOMPARE(table.cell(2, TListModel::colProblem).toString(),
                 CheckerSays(Line("vœu", '=', "  a / b / c ")));
        QVERIFY(table.cell(2, TListModel::colProblem).toString().contains("plus d'un"));
        // A compound whose plural is given is no problem.
        QCOMPARE(table.cell(3, TListModel::colPlural).toString(), QString("pommes de terre"));
        QVERIFY(table.cell(3, TListModel::colProblem).toString().isEmpty());
    }

    void pluralEdited_data() {
        QTest::addColumn<QByteArray>("free"); // after the code "="
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("line"); // empty: refused
        QTest::addColumn<QString>("reason");
        QTest::newRow("two") << QByteArray(" vœux") << "vœus / vœux" << QByteArray(" vœus / vœux")
                             << QString();
        QTest::newRow("canonical, comment kept")
            << QByteArray("vœux   # vu en 5e") << "  vœus/vœux "
            << QByteArray(" vœus / vœux  # vu en 5e") << QString();
        QTest::newRow("equal plurals are one")
            << QByteArray(" a") << "vœux / vœux" << QByteArray(" vœux") << QString();
        QTest::newRow("a refused line mended")
            << QByteArray(" a / b / c") << "vœux" << QByteArray(" vœux") << QString();
        QTest::newRow("nothing") << QByteArray(" vœux") << "  " << QByteArray()
                                 << "rien après le code =";
        QTest::newRow("three") << QByteArray(" vœux") << "a / b / c" << QByteArray()
                               << "plus d'un «\u00A0/\u00A0»\u00A0: deux pluriels au plus";
        QTest::newRow("empty side") << QByteArray(" vœux") << "vœux /" << QByteArray()
                                    << "un côté du «\u00A0/\u00A0» est vide";
        QTest::newRow("too long") << QByteArray(" vœux") << QString(61, u'x') << QByteArray()
                                  << "pluriel donné de plus de 60 caractères";
        QTest::newRow("a comment")
            << QByteArray(" vœux") << "vœux # 5e" << QByteArray()
            << "«\u00A0#\u00A0» commence un commentaire\u00A0: il ne peut pas figurer"
               " dans un pluriel";
    }
    // One undo step a plural, or a refusal with its reason and no step.
    void pluralEdited() {
        QFETCH(QByteArray, free);
        QFETCH(QString, typed);
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        const std::string sBefore = "# liste\n" + Line("vœu", '=', free.toStdString());
        TTable table(sBefore);
        QSignalSpy refused(&table.model, &TListModel::editRefused);
        QCOMPARE(table.set(1, TListModel::colPlural, typed), line.isEmpty() ? false : true);
        if (line.isEmpty()) {
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.at(0).at(0).toString(), reason);
            QCOMPARE(table.stack.count(), 0);
            QCOMPARE(table.bytes(), QByteArray::fromStdString(sBefore));
            return;
        }
        QCOMPARE(refused.count(), 0);
        QCOMPARE(table.bytes(),
                 QByteArray::fromStdString("# liste\n" + Line("vœu", '=', line.toStdString())));
        QCOMPARE(table.stack.count(), 1);
        QCOMPARE(table.stack.undoText(), QString("Pluriel de «\u00A0vœu\u00A0»"));
        table.stack.undo();
        QCOMPARE(table.bytes(), QByteArray::fromStdString(sBefore));
    }

    void codeChanged_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("after");
        const auto B = [](const std::string& s) { return QByteArray::fromStdString(s); };
        // The code "=" starts from the plurals the line gave.
        QTest::newRow("= from L") << B(Line("cheval", 'L', "  # vu en 5e")) << "="
                                  << B(Line("cheval", '=', " chevaux  # vu en 5e"));
        QTest::newRow("= from i") << B(Line("ail", 'i')) << "="
                                  << B(Line("ail", '=', " aulx / ails"));
        // Free text of another code stays, as a comment.
        QTest::newRow("free text kept") << B(Line("cheval", 'L', "  vu en 5e")) << "="
                                        << B(Line("cheval", '=', " chevaux  # vu en 5e"));
        // No plural yet: the line waits for it, and the checks say so.
        QTest::newRow("= without a plural")
            << B(Line("monsieur", 'L')) << "=" << B(Line("monsieur", '='));
        QTest::newRow("= from a noun without code")
            << B("cheval\n") << "=" << B(Line("cheval", '=', " chevaux"));
        // Another code takes the plurals away, and keeps the comment.
        QTest::newRow("L from =") << B(Line("cheval", '=', " chevals  # vu")) << "L"
                                  << B(Line("cheval", 'L', "  # vu"));
        QTest::newRow("= again") << B(Line("vœu", '=', "vœux")) << "="
                                 << B(Line("vœu", '=', "vœux"));
    }
    void codeChanged() {
        QFETCH(QByteArray, before);
        QFETCH(QString, code);
        QFETCH(QByteArray, after);
        TTable table(before.toStdString());
        QVERIFY(table.set(0, TListModel::colCode, code));
        QCOMPARE(table.bytes(), after);
        QCOMPARE(table.stack.count(), before == after ? 0 : 1);
        while (table.stack.canUndo())
            table.stack.undo();
        QCOMPARE(table.bytes(), before);
    }

    // The typographic characters of a given plural are replaced with the
    // others, its comment left as it is.
    void lookalikesReplaced() {
        TTable table(Line("mademoiselle", '=', " mesdemoiselles\u2019 # l\u2019an"));
        QVERIFY(table.cell(0, TListModel::colProblem).toString().contains("U+2019"));
        QCOMPARE(table.model.CountLookalikes(), 1);
        QCOMPARE(table.model.ReplaceLookalikes(), 1);
        QCOMPARE(table.bytes(), QByteArray::fromStdString(
                                    Line("mademoiselle", '=', " mesdemoiselles' # l\u2019an")));
    }

    // In the window: "= pluriel donné…" makes the line "=" and opens its
    // plural, which the teacher types in place.
    void chosenInTheWindow() {
        const std::string sList = "# liste\n" + Line("cheval", 'L') + Line("monsieur", 'L');
        QVERIFY(w()->OpenFile(file("liste.txt", sList)));
        const QModelIndex code =
            w()->Filter().mapFromSource(w()->Model().index(2, TListModel::colCode));
        w()->tvNouns->setFocus();
        w()->tvNouns->setCurrentIndex(code);
        QTest::keyClick(w()->tvNouns, Qt::Key_F2);
        auto* pChooser = qobject_cast<TKindChooser*>(QApplication::focusWidget());
        QVERIFY(pChooser);
        QVERIFY(pChooser->findText(QStringLiteral("= pluriel donné…")) >= 0);
        QTest::keyClicks(pChooser, "=");
        QLineEdit* pField = nullptr;
        QTRY_VERIFY((pField = qobject_cast<QLineEdit*>(QApplication::focusWidget())));
        QCOMPARE(pField->accessibleName(), QStringLiteral("Pluriel donné"));
        QVERIFY(pField->text().isEmpty()); // monsieur has no plural with L
        // "#" cannot be typed in it: it would begin the comment.
        pField->insert(QStringLiteral("messieurs")); // typed keys are ASCII only
        QTest::keyClicks(pField, " #");
        QCOMPARE(pField->text(), QStringLiteral("messieurs "));
        QTest::keyClick(pField, Qt::Key_Return);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(documentBytes(), QByteArray::fromStdString("# liste\n" + Line("cheval", 'L') +
                                                            Line("monsieur", '=', " messieurs")));
        QCOMPARE(w()->Model().Info(2).Plurals, QStringLiteral("messieurs"));
        QCOMPARE(w()->Stack().count(), 2); // the code, then its plural
        QCOMPARE(w()->mEditUndo->text(),
                 QStringLiteral("&Annuler\u00A0: Pluriel de «\u00A0monsieur\u00A0»"));
        w()->mEditUndo->trigger();
        w()->mEditUndo->trigger();
        QCOMPARE(documentBytes(), QByteArray::fromStdString(sList));
    }
};

QTEST_MAIN(TestListGiven)
#include "tst_listgiven.moc"
