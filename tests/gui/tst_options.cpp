// The exercise options: the question-count dialog with its conversion and
// clamping, Cancel, and the exclude-regular toggle.
#include "fixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {
// What the input dialog showed when it was answered.
struct TSeenDialog {
    bool bSeen = false;
    QString sCaption, sLabel, sInitial;
    bool bHasCancel = false;
    QPoint ptOffCentre; // from the centre of the screen
};
} // namespace

class tst_options : public TWindowTest {
    Q_OBJECT

    // Queues the answer to the question-count dialog: enters sText and
    // presses OK, or cancels it when sText is null.
    std::shared_ptr<TSeenDialog> queueCount(const QString& sText) {
        auto pSeen = std::make_shared<TSeenDialog>();
        pAnswerer->expect([pSeen, sText](QWidget* pModal) {
            auto* pDialog = qobject_cast<QInputDialog*>(pModal);
            if (!pDialog) {
                pModal->close();
                return;
            }
            pSeen->bSeen = true;
            pSeen->sCaption = pDialog->windowTitle();
            pSeen->sLabel = pDialog->labelText();
            pSeen->sInitial = pDialog->textValue();
            pSeen->ptOffCentre =
                pDialog->frameGeometry().center() - pDialog->screen()->availableGeometry().center();
            for (QPushButton* pButton : pDialog->findChildren<QPushButton*>())
                pSeen->bHasCancel |= pButton->text().remove('&') == "Cancel";
            if (sText.isNull()) {
                pDialog->reject();
            } else {
                pDialog->setTextValue(sText);
                pDialog->accept();
            }
        });
        return pSeen;
    }
    // Opens the question-count dialog and answers it as queueCount does.
    std::shared_ptr<TSeenDialog> askCount(const QString& sText) {
        auto pSeen = queueCount(sText);
        w()->mOptionsQuestions->trigger();
        return pSeen;
    }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void dialog() {
        start(RegularNounFile(30));
        const auto pSeen = askCount("25");
        QVERIFY(pSeen->bSeen);
        QCOMPARE(pSeen->sCaption, QString("Plurinoms français."));
        QCOMPARE(pSeen->sLabel, QString("Nombre de questions"));
        QCOMPARE(pSeen->sInitial, QString("20"));
        QVERIFY(pSeen->bHasCancel);
        // Within rounding of the centre of the screen (not of the main window).
        QVERIFY2(qAbs(pSeen->ptOffCentre.x()) <= 3 && qAbs(pSeen->ptOffCentre.y()) <= 3,
                 qPrintable(QString("off centre by %1, %2")
                                .arg(pSeen->ptOffCentre.x())
                                .arg(pSeen->ptOffCentre.y())));
        QCOMPARE(w()->iQuestionsSet, 25);
        // No message confirms the count, and the exercise runs on.
        QCOMPARE(w()->iQuestions, 20);
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
    }

    void accepted_data() {
        QTest::addColumn<int>("iNouns");
        QTest::addColumn<QString>("sEntered");
        QTest::addColumn<int>("iSetting");
        QTest::newRow("5 -> 10") << 30 << "5" << 10;
        QTest::newRow("0 -> 10") << 30 << "0" << 10;
        QTest::newRow("-3 -> 10") << 30 << "-3" << 10;
        QTest::newRow("10") << 30 << "10" << 10;
        QTest::newRow("25") << 30 << "25" << 25;
        QTest::newRow("30") << 30 << "30" << 30;
        QTest::newRow("31 -> nouns") << 30 << "31" << 30;
        QTest::newRow("leading blank") << 30 << " 15" << 15;
        QTest::newRow("leading tab") << 30 << "\t15" << 15;
        QTest::newRow("plus sign") << 30 << "+15" << 15;
        QTest::newRow("leading zeros") << 30 << "0015" << 15;
        QTest::newRow("largest int") << 30 << "2147483647" << 30;
        QTest::newRow("smallest int") << 30 << "-2147483648" << 10;
        // With fewer than ten nouns the lower bound wins.
        QTest::newRow("8 nouns: 5") << 8 << "5" << 10;
        QTest::newRow("8 nouns: 9") << 8 << "9" << 10;
        QTest::newRow("8 nouns: 12") << 8 << "12" << 8;
    }
    void accepted() {
        QFETCH(int, iNouns);
        QFETCH(QString, sEntered);
        QFETCH(int, iSetting);
        start(RegularNounFile(iNouns));
        QVERIFY(askCount(sEntered)->bSeen);
        QCOMPARE(w()->iQuestionsSet, iSetting);
    }

    // Not an integer: the unhandled-error dialog, and the setting is kept.
    void rejected_data() {
        QTest::addColumn<QString>("sEntered");
        QTest::newRow("abc") << "abc";
        QTest::newRow("trailing blank") << "15 ";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("exponent") << "1e2";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("hexadecimal") << "0x10";
        QTest::newRow("too large") << "2147483648";
        QTest::newRow("blank only") << " ";
    }
    void rejected() {
        QFETCH(QString, sEntered);
        start(RegularNounFile(30));
        QVERIFY(askCount("25")->bSeen);
        const auto pSeen = queueCount(sEntered);
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        w()->mOptionsQuestions->trigger();
        QVERIFY(pSeen->bSeen);
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->sCaption, QCoreApplication::applicationName());
        QCOMPARE(pBox->icon, QMessageBox::Critical);
        QCOMPARE(pBox->sText, "\"" + sEntered + "\" is an invalid integer." + sDialogTail);
        QCOMPARE(w()->iQuestionsSet, 25);
    }

    void emptyChangesNothing() {
        start(RegularNounFile(30));
        QVERIFY(askCount("25")->bSeen);
        QVERIFY(askCount("")->bSeen);
        QCOMPARE(w()->iQuestionsSet, 25);
    }

    // Cancel gives the dialog's initial text back, the running exercise's
    // count, which then goes through the clamp like an entered one. Steps
    // are entered texts; a null one cancels, "close" closes the dialog.
    void cancelTakesRunningCount_data() {
        QTest::addColumn<int>("iNouns");
        QTest::addColumn<QStringList>("aSteps");
        QTest::addColumn<QStringList>("aInitials"); // what the dialog showed each time
        QTest::addColumn<int>("iSetting");
        const QString sCancel;
        QTest::newRow("right after start") << 30 << QStringList{sCancel} << QStringList{"20"} << 20;
        QTest::newRow("changed, then cancelled")
            << 30 << QStringList{"30", sCancel} << QStringList{"20", "20"} << 20;
        QTest::newRow("changed, then closed")
            << 30 << QStringList{"30", "close"} << QStringList{"20", "20"} << 20;
        QTest::newRow("changed, then OK on the same")
            << 30 << QStringList{"30", "30"} << QStringList{"20", "20"} << 30;
        // With fewer nouns than 20 the running count is shorter; the lower
        // bound of 10 applies to it as to an entered value.
        QTest::newRow("15 nouns") << 15 << QStringList{sCancel} << QStringList{"15"} << 15;
        QTest::newRow("8 nouns") << 8 << QStringList{sCancel} << QStringList{"8"} << 10;
    }
    void cancelTakesRunningCount() {
        QFETCH(int, iNouns);
        QFETCH(QStringList, aSteps);
        QFETCH(QStringList, aInitials);
        QFETCH(int, iSetting);
        start(RegularNounFile(iNouns));
        for (qsizetype i = 0; i < aSteps.size(); ++i) {
            QString sInitial;
            if (aSteps[i] == "close") {
                pAnswerer->expect([&sInitial](QWidget* pModal) {
                    if (auto* pDialog = qobject_cast<QInputDialog*>(pModal))
                        sInitial = pDialog->textValue();
                    pModal->close();
                });
                w()->mOptionsQuestions->trigger();
            } else {
                const auto pSeen = askCount(aSteps[i]);
                QVERIFY(pSeen->bSeen);
                sInitial = pSeen->sInitial;
            }
            QCOMPARE(sInitial, aInitials[i]);
        }
        QCOMPARE(w()->iQuestionsSet, iSetting);
        w()->mExerciseNew->trigger();
        QCOMPARE(w()->iQuestions, std::min(iSetting, iNouns));
    }

    // With regular nouns left out the dialog shows the shorter running
    // count, and Cancel makes it the setting (at least 10).
    void dialogShowsShortenedCount_data() {
        QTest::addColumn<int>("iNonRegular");
        QTest::addColumn<int>("iSetting");
        QTest::newRow("12 not regular") << 12 << 12;
        QTest::newRow("9 not regular") << 9 << 10;
    }
    void dialogShowsShortenedCount() {
        QFETCH(int, iNonRegular);
        QFETCH(int, iSetting);
        std::string sList = RegularNounFile(30);
        for (int i = 0; i < iNonRegular; ++i)
            sList += NounFileLine("cheval", 'L', "\n");
        start(sList);
        w()->mOptionsRegExclude->trigger();
        w()->mExerciseNew->trigger();
        QCOMPARE(w()->iQuestions, iNonRegular);
        QCOMPARE(askCount(QString())->sInitial, QString::number(iNonRegular));
        QCOMPARE(w()->iQuestionsSet, iSetting);
    }

    void toggle() {
        start(NounFile(MixedNouns()));
        QVERIFY(!w()->mOptionsRegExclude->isChecked());
        w()->mOptionsRegExclude->trigger();
        QVERIFY(w()->mOptionsRegExclude->isChecked());
        QVERIFY(w()->bExcludeRegSet);
        QVERIFY(!w()->bExcludeReg); // the running exercise is left alone
        w()->mOptionsRegExclude->trigger();
        QVERIFY(!w()->mOptionsRegExclude->isChecked());
        QVERIFY(!w()->bExcludeRegSet);
        w()->mExerciseNew->trigger();
        QVERIFY(!w()->bExcludeReg);
        QCOMPARE(w()->iQuestions, 12);
    }
};

QTEST_MAIN(tst_options)
#include "tst_options.moc"
