// The rows a filter shows: a code shows the nouns that carry it, never a
// noun whose suggested code is not confirmed yet; an ending or a sort of noun
// takes the suggestion into account; the problems show every line with one;
// comments and blank lines show only without a filter.
#include "listfilter.h"
#include "listmodel.h"
#include "nounlines.h"

#include <QtTest>

#include <optional>

namespace {

std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

// hibou and Dupont carry no code: the table suggests L and N for them.
const std::string sList = "# Les -ou\n" + Line("genou", 'L') + "hibou\n" + Line("chat", 'R') +
                          "Dupont\n" + Line("Paris", 'N') + "\n" + Line("oeil", 'I');

} // namespace

Q_DECLARE_METATYPE(std::optional<TNounGroup>)

class TestListFilter : public QObject {
    Q_OBJECT

private slots:
    void rowsShown_data();
    void rowsShown();
    void editedRowStays();
};

void TestListFilter::rowsShown_data() {
    QTest::addColumn<char>("kind");
    QTest::addColumn<std::optional<TNounGroup>>("group");
    QTest::addColumn<bool>("problems");
    QTest::addColumn<QStringList>("shown");
    const std::optional<TNounGroup> none;
    QTest::newRow("no filter") << '\0' << none << false
                               << QStringList{"# Les -ou", "genou", "hibou", "chat",
                                              "Dupont",    "Paris", "",      "oeil"};
    QTest::newRow("code L, not the suggested one") << 'L' << none << false << QStringList{"genou"};
    QTest::newRow("code N, not the suggested one") << 'N' << none << false << QStringList{"Paris"};
    QTest::newRow("code R") << 'R' << none << false << QStringList{"chat"};
    QTest::newRow("code I") << 'I' << none << false << QStringList{"oeil"};
    QTest::newRow("code i, which none has") << 'i' << none << false << QStringList{};
    QTest::newRow("-ou, with or without a code")
        << '\0' << std::optional(TNounGroup::Ou) << false << QStringList{"genou", "hibou"};
    QTest::newRow("-ou and code L")
        << 'L' << std::optional(TNounGroup::Ou) << false << QStringList{"genou"};
    QTest::newRow("proper nouns, the suggested one too")
        << '\0' << std::optional(TNounGroup::Proper) << false << QStringList{"Dupont", "Paris"};
    QTest::newRow("irregular") << '\0' << std::optional(TNounGroup::Irregular) << false
                               << QStringList{"oeil"};
    QTest::newRow("problems") << '\0' << none << true << QStringList{"hibou", "chat", "Dupont"};
    QTest::newRow("problems in -ou")
        << '\0' << std::optional(TNounGroup::Ou) << true << QStringList{"hibou"};
    QTest::newRow("problems with code R") << 'R' << none << true << QStringList{"chat"};
}

void TestListFilter::rowsShown() {
    QFETCH(char, kind);
    QFETCH(std::optional<TNounGroup>, group);
    QFETCH(bool, problems);
    QFETCH(QStringList, shown);
    TListDocument doc;
    QUndoStack stack;
    TListModel model(doc, stack);
    doc.Load(sList);
    TListFilter filter(model);
    filter.SetKind(kind);
    filter.SetGroup(group);
    filter.SetProblemsOnly(problems);
    QCOMPARE(filter.Filtering(), kind != 0 || group.has_value() || problems);
    QStringList aShown;
    for (int iRow = 0; iRow < filter.rowCount(); ++iRow)
        aShown << filter.index(iRow, TListModel::colNoun).data().toString();
    QCOMPARE(aShown, shown);
    // Every row again once the filter is taken off.
    filter.SetKind(0);
    filter.SetGroup(std::nullopt);
    filter.SetProblemsOnly(false);
    QCOMPARE(filter.rowCount(), model.rowCount());
}

// A row that an edit takes out of the filter stays until the filter is set
// again: chat, its problem mended, does not vanish under the teacher's hand.
void TestListFilter::editedRowStays() {
    TListDocument doc;
    QUndoStack stack;
    TListModel model(doc, stack);
    doc.Load(sList);
    TListFilter filter(model);
    filter.SetProblemsOnly(true);
    const auto shown = [&filter] {
        QStringList aShown;
        for (int iRow = 0; iRow < filter.rowCount(); ++iRow)
            aShown << filter.index(iRow, TListModel::colNoun).data().toString();
        return aShown;
    };
    QCOMPARE(shown(), (QStringList{"hibou", "chat", "Dupont"}));
    QVERIFY(filter.setData(filter.index(1, TListModel::colCode), QStringLiteral("-")));
    QVERIFY(!model.HasProblem(3));
    QCOMPARE(shown(), (QStringList{"hibou", "chat", "Dupont"}));
    filter.SetProblemsOnly(true);
    QCOMPARE(shown(), (QStringList{"hibou", "Dupont"}));
}

QTEST_MAIN(TestListFilter)
#include "tst_listfilter.moc"
