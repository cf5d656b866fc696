// A text longer than its field shows its beginning: the noun asked and the
// evaluation line, which setText() would leave scrolled to their ends.
#include "fixtures.h"

#include <QFontMetrics>

namespace {
// Whether the field shows the first character of its text at its left edge.
bool ShowsItsStart(QLineEdit* pField) {
    const QRect rContents = pField->contentsRect();
    return pField->cursorPosition() == 0 &&
           pField->cursorPositionAt(QPoint(rContents.left() + 4, rContents.center().y())) == 0;
}
bool Overflows(const QLineEdit* pField) {
    return QFontMetrics(pField->font()).horizontalAdvance(pField->text()) >
           pField->contentsRect().width();
}
} // namespace

class tst_fieldstart : public TWindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void longNounAndVerdict() {
        // Thirty characters, with two plurals that a wrong answer names.
        const std::string sNoun = "wwwwwwwwwwwwwwwwwwwwwwwcheval";
        start(NounLine(sNoun, 'l'));
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        QCOMPARE(w()->edSg->text(), QString::fromStdString(sNoun));
        QVERIFY(Overflows(w()->edSg));
        QVERIFY(ShowsItsStart(w()->edSg));
        w()->edPl->setText(QStringLiteral("x"));
        const auto pEnd = pAnswerer->expectBox(QMessageBox::Ok);
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        QVERIFY(w()->edEval->text().startsWith(QStringLiteral("Faux! Réponse correcte: ")));
        QVERIFY(w()->edEval->text().contains(QStringLiteral(" / ")));
        QVERIFY(Overflows(w()->edEval));
        QVERIFY(ShowsItsStart(w()->edEval));
    }
};

QTEST_MAIN(tst_fieldstart)
#include "tst_fieldstart.moc"
