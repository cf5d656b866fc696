// The unhandled-error dialog: its text, the handler wrapper, the last net in
// the application object, and a noun list that is missing or only partly read.
#include "fixtures.h"

#include "french.h"
#include "guard.h"

class TThrowOnEvent : public QObject {
public:
    bool event(QEvent* pEvent) override {
        if (pEvent->type() == QEvent::User)
            throw std::runtime_error("thrown from an event");
        return QObject::event(pEvent);
    }
};

class tst_errors : public TWindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void text_data() {
        QTest::addColumn<QString>("sMessage");
        QTest::addColumn<QString>("sFirst");
        QTest::newRow("full stop added") << "File not found"
                                         << "File not found.";
        QTest::newRow("full stop kept") << "Déjà fini."
                                        << "Déjà fini.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("ends with other mark") << "Quoi?"
                                              << "Quoi?.";
        QTest::newRow("dot inside") << "a.b"
                                    << "a.b.";
    }
    void text() {
        QFETCH(QString, sMessage);
        QFETCH(QString, sFirst);
        QCOMPARE(UnhandledErrorText(sMessage), sFirst + sDialogTail);
    }

    // An error escaping a handler ends it there; what it did before stays.
    void guardedHandler() {
        int iStep = 0;
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        RunGuarded([&] {
            iStep = 1;
            throw std::runtime_error("échec");
        });
        QCOMPARE(iStep, 1);
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->sCaption, QCoreApplication::applicationName());
        QCOMPARE(pBox->sCaption, QString("tst_errors")); // the program file's name
        QCOMPARE(pBox->sText, "échec." + sDialogTail);
        QCOMPARE(pBox->icon, QMessageBox::Critical);
        QCOMPARE(pBox->buttons, QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(pBox->defaultButton, QMessageBox::Ok);
    }

    // Escape, like the close box, goes on as OK does.
    void escapeGoesOn() {
        bool bShown = false;
        pAnswerer->expect([&](QWidget* pModal) {
            bShown = qobject_cast<QMessageBox*>(pModal) != nullptr;
            QTest::keyClick(pModal, Qt::Key_Escape);
        });
        RunGuarded([] { throw std::logic_error("x"); });
        QVERIFY(bShown);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void notThrownAsStdException() {
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        RunGuarded([] { throw 42; });
        QCOMPARE(pBox->sText, "Unknown error." + sDialogTail);
    }

    // What slips past every handler is caught by the application object.
    void lastNet() {
        TThrowOnEvent receiver;
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->sText, "thrown from an event." + sDialogTail);
    }

    // Without a noun list the box comes before any window, and after OK the
    // program starts with an empty list and nothing to draw.
    void missingNounList() {
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QVERIFY(pBox->bSeen);
        QVERIFY(pBox->bWindowsHidden);
        QCOMPARE(pBox->sText, "File not found." + sDialogTail);
        QCOMPARE(pBox->buttons, QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(w()->iNouns, 0);
        QVERIFY(w()->aNounsDone.empty());
        QCOMPARE(w()->iQuestionsSet, 20);
        QCOMPARE(w()->iQuestions, 0);
        QVERIFY(!w()->bExcludeRegSet);
        QCOMPARE(w()->laQuestion->text(), QString("Question:"));
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
        QVERIFY(!w()->btQuestion->isEnabled());
        QVERIFY(windows.show());
        // The options still work on the empty list.
        pAnswerer->expect([](QWidget* pModal) {
            auto* pDialog = qobject_cast<QInputDialog*>(pModal);
            pDialog->setTextValue("15");
            pDialog->accept();
        });
        w()->mOptionsQuestions->trigger();
        QCOMPARE(w()->iQuestionsSet, 0);
        w()->mExerciseNew->trigger();
        QVERIFY(!w()->btQuestion->isEnabled());
    }

    // A line without a kind code is reported, as a notice and not as an
    // error; the nouns read are kept and the exercise draws only from them.
    void partialNounList() {
        pCwd->write("plurinoms.txt",
                    NounLine("chat", '-') + "trop court\n" + NounLine("cheval", 'L'));
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        windows.create();
        QVERIFY(pBox->bSeen);
        QVERIFY(pBox->bWindowsHidden);
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QCOMPARE(pBox->buttons, QMessageBox::Ok);
        QVERIFY(pBox->sText.contains(
            QString::fromStdString(FrenchSpaces("\r\nplurinoms.txt\u00A0: ligne 2\u00A0: moins de "
                                                "31 caractères, pas de code de règle\r\n"))));
        QCOMPARE(w()->iNouns, 2);
        QCOMPARE(w()->aNounsDone, TNounsDone(2, false));
        QCOMPARE(w()->iQuestions, 2);
        QVERIFY(w()->btQuestion->isEnabled());
        QVERIFY(windows.show());
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        QVERIFY(w()->edSg->text() == "chat" || w()->edSg->text() == "cheval");
    }
};

int main(int argc, char** argv) {
    TPlurinomsApplication app(argc, argv);
    tst_errors test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_errors.moc"
