// Message boxes show their text as plain text: a tag-like entry or noun is
// shown with its tags, and the lines of a message stay apart.
#include "fixtures.h"

#include "guard.h"

#include <QTextDocument>

class tst_plaintext : public TWindowTest {
    Q_OBJECT

    static void expectPlain(const TSeenBox& seen) {
        QVERIFY(seen.bSeen);
        QCOMPARE(seen.textFormat, Qt::PlainText);
        QCOMPARE(seen.labelFormat, Qt::PlainText);
    }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    // The unhandled-error dialog quotes the entry of the question-count
    // dialog, tags and all.
    void unhandledErrorDialog_data() {
        QTest::addColumn<QString>("sEntry");
        QTest::newRow("bold") << "<b>12</b>";
        QTest::newRow("line break") << "12<br>13";
        QTest::newRow("entity") << "&lt;12&gt;";
    }
    void unhandledErrorDialog() {
        QFETCH(QString, sEntry);
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        windows.create();
        pAnswerer->expect([sEntry](QWidget* pModal) {
            auto* pDialog = qobject_cast<QInputDialog*>(pModal);
            pDialog->setTextValue(sEntry);
            pDialog->accept();
        });
        const auto pSeen = pAnswerer->expectBox(QMessageBox::Ok);
        w()->mOptionsQuestions->trigger();
        expectPlain(*pSeen);
        const QString sText = "\"" + sEntry + "\" is an invalid integer." + sDialogTail;
        QCOMPARE(pSeen->sText, sText);
        QVERIFY(Qt::mightBeRichText(sText)); // automatic detection would take it as markup
        QCOMPARE(w()->iQuestionsSet, 20);
    }

    // The error box also when no window is shown yet.
    void loadError() {
        const auto pSeen = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        expectPlain(*pSeen);
        QVERIFY(pSeen->sText.startsWith("File not found."));
    }

    void informationBox() {
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        windows.create();
        const auto pSeen = pAnswerer->expectBox(QMessageBox::Ok);
        w()->mHelpAbout->trigger();
        expectPlain(*pSeen);
        QCOMPARE(pSeen->sText.count("\r\n"), 3);
    }

    // A tag-like noun plays through to the end box as typed.
    void endBox() {
        pCwd->write("plurinoms.txt", NounLine("<b>chat</b>", '-'));
        windows.create();
        QVERIFY(windows.show());
        QCOMPARE(w()->iQuestions, 1);
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        QCOMPARE(w()->edSg->text(), QString("<b>chat</b>"));
        QTest::keyClicks(w()->edPl, "<b>chat</b>s");
        const auto pSeen = pAnswerer->expectBox(QMessageBox::Ok);
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        expectPlain(*pSeen);
        QCOMPARE(pSeen->sText, QString("Fin de l'exercice."));
        QCOMPARE(w()->edEval->text(), QString("Réponse correcte"));
    }
};

int main(int argc, char** argv) {
    TPlurinomsApplication app(argc, argv);
    tst_plaintext test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_plaintext.moc"
