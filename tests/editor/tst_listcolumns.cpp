// The table's noun column at the default font: a noun as long as the noun
// field holds is shown whole, with the widest letters as with a real noun.
#include "editorwindow.h"
#include "nounlines.h"

#include <QStyleOptionViewItem>

class TestListColumns : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
    void longestNounWhole_data();
    void longestNounWhole();
};

void TestListColumns::longestNounWhole_data() {
    QTest::addColumn<QString>("noun");
    QTest::newRow("30 W") << QString(30, u'W');
    QTest::newRow("30 m") << QString(30, u'm');
    QTest::newRow("30 œ") << QString(30, QChar(0x0153));
    QTest::newRow("a real noun") << QStringLiteral("oto-rhino-laryngologiste (ORL)");
}

// The text of the cell, in the room the style leaves it inside the cell's
// margins, is not cut.
void TestListColumns::longestNounWhole() {
    QFETCH(QString, noun);
    QCOMPARE(noun.size(), 30);
    QVERIFY(
        w()->OpenFile(file(QStringLiteral("liste.txt"), NounFileLine(noun.toStdString(), '-'))));
    QTableView* pView = w()->tvNouns;
    const QModelIndex index = pView->model()->index(0, TListModel::colNoun);
    QCOMPARE(index.data().toString(), noun);
    QStyleOptionViewItem option;
    option.initFrom(pView);
    option.rect = pView->visualRect(index);
    option.font = pView->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = noun;
    const QRect text = pView->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, pView);
    const int iMargin =
        pView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pView) + 1;
    const int iRoom = text.width() - 2 * iMargin;
    QVERIFY2(
        option.fontMetrics.horizontalAdvance(noun) <= iRoom,
        qPrintable(
            QStringLiteral("%1 > %2").arg(option.fontMetrics.horizontalAdvance(noun)).arg(iRoom)));
    QCOMPARE(option.fontMetrics.elidedText(noun, Qt::ElideRight, iRoom), noun);
}

QTEST_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
