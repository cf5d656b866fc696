// What assistive technology sees of the main window: the accessible name of
// every control that a learner uses, the labels as buddies of their fields,
// nothing visible added for it, and the events that tell a screen reader of
// the question put and of the answer judged, recorded through QAccessible.
#include "fixtures.h"

#include "accessible.h"
#include "spelling.h"

#include <QAccessible>
#include <QShortcut>

#include <vector>

namespace {

// One accessibility event as the screen reader would get it.
struct TSeenEvent {
    QAccessible::Event type;
    QObject* pObject;
    QAccessible::Role role;
    QString sName;
    QWidget* pFocus;  // the widget that had the focus when the event came
    QWidget* pWindow; // the window of the event's widget then, if it is one
};

std::vector<TSeenEvent> aSeen;

void RecordEvent(QAccessibleEvent* pEvent) {
    QAccessibleInterface* pIface = pEvent->accessibleInterface();
    auto* pWidget = qobject_cast<QWidget*>(pEvent->object());
    aSeen.push_back({pEvent->type(), pEvent->object(),
                     pIface ? pIface->role() : QAccessible::NoRole,
                     pIface ? pIface->text(QAccessible::Name) : QString(),
                     QApplication::focusWidget(), pWidget ? pWidget->window() : nullptr});
}

// The messages of the notifications sent so far, in their order.
QStringList Notifications() {
    QStringList aMessages;
    for (const TSeenEvent& seen : aSeen)
        if (seen.type == QAccessible::ObjectShow && seen.role == QAccessible::Notification)
            aMessages << seen.sName;
    return aMessages;
}

QString Name(QObject* pObject) {
    return QAccessible::queryAccessibleInterface(pObject)->text(QAccessible::Name);
}

QString Description(QObject* pObject) {
    return QAccessible::queryAccessibleInterface(pObject)->text(QAccessible::Description);
}

} // namespace

class tst_accessible : public TWindowTest {
    Q_OBJECT

    // The window on the X display, active as the event loop makes it at
    // start; without a window manager it asks for the focus itself.
    void start(const std::string& sNounFile) {
        pCwd->write("plurinoms.txt", sNounFile);
        windows.create();
        w()->show();
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        aSeen.clear();
    }
    QWidget* control(const char* sName) {
        auto* pWidget = w()->findChild<QWidget*>(QString::fromLatin1(sName));
        if (!pWidget)
            qWarning("no control %s", sName);
        return pWidget;
    }
    // The learner's keyboard route: Space on the button, the answer typed,
    // Tab back to the button, Space.
    void putByKeyboard() { QTest::keyClick(w()->btQuestion, Qt::Key_Space); }
    void answerByKeyboard(const QString& sAnswer) {
        QTest::keyClicks(w()->edPl, sAnswer);
        QTest::keyClick(w()->edPl, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w()->btQuestion);
        QTest::keyClick(w()->btQuestion, Qt::Key_Space);
    }

private slots:
    void initTestCase() {
        InstallAccessibleInterfaces(); // as the program's start-up does
        QAccessible::installUpdateHandler(RecordEvent);
        QAccessible::setActive(true);
        // The bridge switches on once it has reached the AT-SPI bus.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "accessibility is not active (no AT-SPI bus?)", 10000);
    }
    void cleanupTestCase() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    void init() {
        begin();
        aSeen.clear();
    }
    void cleanup() { end(); }

    void controlNames_data() {
        QTest::addColumn<QString>("sControl");
        QTest::addColumn<QString>("sName");
        QTest::addColumn<int>("iRole");
        const auto row = [](const char* sControl, const char* sName, QAccessible::Role role) {
            QTest::newRow(sControl)
                << QString::fromLatin1(sControl) << QString::fromUtf8(sName) << int(role);
        };
        row("edSg", "Nom à mettre au pluriel", QAccessible::EditableText);
        row("edPl", "Pluriel à taper", QAccessible::EditableText);
        row("edQuestions", "Questions", QAccessible::EditableText);
        row("edCorrect", "Correct", QAccessible::EditableText);
        row("edFalse", "Faux", QAccessible::EditableText);
        row("edSuccess", "Succès", QAccessible::EditableText);
        row("edEval", "Résultat de la réponse", QAccessible::EditableText);
        row("btQuestion", "Commencer", QAccessible::Button);
        row("btAcirc", "a accent circonflexe", QAccessible::Button);
        row("btEaigu", "e accent aigu", QAccessible::Button);
        row("btEgrave", "e accent grave", QAccessible::Button);
        row("btEcirc", "e accent circonflexe", QAccessible::Button);
        row("btEtrema", "e tréma", QAccessible::Button);
        row("btIcirc", "i accent circonflexe", QAccessible::Button);
        row("btItrema", "i tréma", QAccessible::Button);
        row("btUcirc", "u accent circonflexe", QAccessible::Button);
        row("btCcedil", "c cédille", QAccessible::Button);
    }
    void controlNames() {
        QFETCH(QString, sControl);
        QFETCH(QString, sName);
        QFETCH(int, iRole);
        start(NounFile(MixedNouns()));
        QWidget* pControl = control(qPrintable(sControl));
        QVERIFY(pControl);
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pControl);
        QVERIFY(pIface);
        QCOMPARE(pIface->text(QAccessible::Name), sName);
        QCOMPARE(int(pIface->role()), iRole);
    }

    // The question button has no fixed name: a screen reader says its caption.
    void questionButtonNamedByCaption() {
        start(NounFile(MixedNouns()));
        putByKeyboard();
        QCOMPARE(Name(w()->btQuestion), QStringLiteral("Réponse"));
        answerByKeyboard(QStringLiteral("x"));
        QCOMPARE(Name(w()->btQuestion), QStringLiteral("Question"));
    }

    void labelsAreBuddies_data() {
        QTest::addColumn<QString>("sLabel");
        QTest::addColumn<QString>("sField");
        QTest::newRow("Singulier") << "Label1"
                                   << "edSg";
        QTest::newRow("Pluriel") << "Label2"
                                 << "edPl";
        QTest::newRow("Evaluation") << "Label5"
                                    << "edEval";
        QTest::newRow("Questions") << "Label6"
                                   << "edQuestions";
        QTest::newRow("Correct") << "Label7"
                                 << "edCorrect";
        QTest::newRow("Faux") << "Label8"
                              << "edFalse";
        QTest::newRow("Succès") << "Label9"
                                << "edSuccess";
    }
    void labelsAreBuddies() {
        QFETCH(QString, sLabel);
        QFETCH(QString, sField);
        start(NounFile(MixedNouns()));
        auto* pLabel = qobject_cast<QLabel*>(control(qPrintable(sLabel)));
        QWidget* pField = control(qPrintable(sField));
        QVERIFY(pLabel && pField);
        QCOMPARE(pLabel->buddy(), pField);
        // The field is labelled by the label for assistive technology.
        const auto aLabels =
            QAccessible::queryAccessibleInterface(pField)->relations(QAccessible::Label);
        QCOMPARE(aLabels.size(), 1);
        QCOMPARE(aLabels.first().first->object(), pLabel);
    }

    // Nothing that shows: no hint, no shortcut, no access key anywhere.
    void nothingVisibleAdded() {
        start(NounFile(MixedNouns()));
        for (QWidget* pWidget : w()->findChildren<QWidget*>()) {
            const QByteArray sWho = pWidget->objectName().toUtf8();
            QVERIFY2(pWidget->toolTip().isEmpty(), sWho);
            QVERIFY2(pWidget->statusTip().isEmpty(), sWho);
            QVERIFY2(pWidget->whatsThis().isEmpty(), sWho);
            if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
                QVERIFY2(!pLabel->text().contains(u'&'), sWho);
            if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
                QVERIFY2(pButton->shortcut().isEmpty(), sWho);
                QVERIFY2(!pButton->text().contains(u'&'), sWho);
            }
        }
        QVERIFY(w()->findChildren<QShortcut*>().isEmpty());
    }

    // Putting a question: once the answer field has the focus, a
    // notification names the question and the noun; nothing is left of the
    // last verdict on the button.
    void questionAnnounced() {
        start(NounFile(MixedNouns()));
        putByKeyboard();
        QCOMPARE(QApplication::focusWidget(), w()->edPl);
        const QString sExpected =
            QStringLiteral("Question 1 sur 12. Mettre au pluriel\u00A0: ") + w()->edSg->text();
        QCOMPARE(Notifications(), QStringList{sExpected});
        bool bFocusSeen = false;
        for (const TSeenEvent& seen : aSeen) {
            if (seen.type == QAccessible::Focus && seen.pObject == w()->edPl)
                bFocusSeen = true;
            if (seen.role == QAccessible::Notification) {
                QVERIFY2(bFocusSeen, "the notification came before the focus event");
                QCOMPARE(seen.pFocus, w()->edPl);
            }
        }
        QVERIFY(bFocusSeen);
        QVERIFY(Description(w()->btQuestion).isEmpty());

        answerByKeyboard(QStringLiteral("x"));
        aSeen.clear();
        putByKeyboard();
        QCOMPARE(Notifications(),
                 QStringList{QStringLiteral("Question 2 sur 12. Mettre au pluriel\u00A0: ") +
                             w()->edSg->text()});
        QVERIFY(Description(w()->btQuestion).isEmpty());
    }

    // Judging a question that is not the last: with the focus still on the
    // button, one notification gives the verdict, after a wrong answer the
    // plural spelt out, and the success percentage; the button keeps it as
    // its description.
    void verdictAnnounced_data() {
        QTest::addColumn<bool>("bRight");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void verdictAnnounced() {
        QFETCH(bool, bRight);
        start(NounFile(MixedNouns()));
        putByKeyboard();
        const TFixtureNoun* pNoun = FindFixtureNoun(MixedNouns(), w()->edSg->text().toStdString());
        QVERIFY(pNoun);
        aSeen.clear();
        answerByKeyboard(bRight ? QString::fromStdString(pNoun->sPlural) : QStringLiteral("x"));
        QString sVerdict = QStringLiteral("Réponse correcte. Succès\u00A0: 100%");
        if (!bRight) {
            QString sSpelt = SpellOut(QString::fromStdString(pNoun->sPlural));
            if (pNoun->sPlural2 != pNoun->sPlural)
                sSpelt += "\u00A0; ou " + SpellOut(QString::fromStdString(pNoun->sPlural2));
            sVerdict = w()->edEval->text() + ". Épelé\u00A0: " + sSpelt + ". Succès\u00A0: 0%";
        }
        QCOMPARE(Notifications(), QStringList{sVerdict});
        for (const TSeenEvent& seen : aSeen)
            if (seen.role == QAccessible::Notification)
                QCOMPARE(seen.pFocus, w()->btQuestion);
        QCOMPARE(Description(w()->btQuestion), sVerdict);
    }

    // The answer to the last question: one notification, which also gives
    // the count of right answers and how to start again, sent once the end
    // box is on the screen, so that the box does not cut it off.
    void lastVerdictAnnounced_data() {
        QTest::addColumn<QString>("sNoun");
        QTest::addColumn<QString>("sKind");
        QTest::addColumn<QString>("sAnswer");
        QTest::addColumn<QString>("sVerdict");
        const QString sEndRight = QStringLiteral("Fin de l'exercice\u00A0: 1 réponse correcte sur "
                                                 "1. Pour recommencer\u00A0: menu Exercice, "
                                                 "Nouveau.");
        const QString sEndWrong = QStringLiteral("Fin de l'exercice\u00A0: 0 réponse correcte sur "
                                                 "1. Pour recommencer\u00A0: menu Exercice, "
                                                 "Nouveau.");
        QTest::newRow("right") << "cheval"
                               << "L"
                               << "chevaux"
                               << "Réponse correcte. Succès\u00A0: 100%. " + sEndRight;
        QTest::newRow("second plural") << "ail"
                                       << "i"
                                       << "ails"
                                       << "Réponse correcte. Succès\u00A0: 100%. " + sEndRight;
        QTest::newRow("wrong") << "genou"
                               << "L"
                               << "genous"
                               << "Faux! Réponse correcte: genoux. Épelé\u00A0: g, e, n, o, u, x. "
                                  "Succès\u00A0: 0%. " +
                                      sEndWrong;
        QTest::newRow("wrong, two plurals")
            << "ail"
            << "i"
            << "ail"
            << "Faux! Réponse correcte: aulx / ails. Épelé\u00A0: a, u, l, x\u00A0; ou a, i, l, s. "
               "Succès\u00A0: 0%. " +
                   sEndWrong;
        QTest::newRow("empty")
            << "Paris"
            << "N"
            << ""
            << "Faux! Réponse correcte: Paris. Épelé\u00A0: p majuscule, a, r, i, "
               "s. Succès\u00A0: 0%. " +
                   sEndWrong;
    }
    void lastVerdictAnnounced() {
        QFETCH(QString, sNoun);
        QFETCH(QString, sKind);
        QFETCH(QString, sAnswer);
        QFETCH(QString, sVerdict);
        start(NounLine(sNoun.toStdString(), sKind.toLatin1().at(0)));
        putByKeyboard();
        aSeen.clear();
        QObject* pBoxShown = nullptr;
        pAnswerer->expect([&pBoxShown](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            QVERIFY(pBox);
            QCOMPARE(pBox->text(), QStringLiteral("Fin de l'exercice."));
            // Answered once it is the active window, as a learner does.
            QTRY_VERIFY(QApplication::activeWindow() == pBox);
            pBoxShown = pBox;
            pBox->button(QMessageBox::Ok)->click();
        });
        answerByKeyboard(sAnswer);
        QVERIFY(pBoxShown);
        QCOMPARE(Notifications(), QStringList{sVerdict});
        // The box told of itself (its showing, its focus) before the
        // announcement came.
        bool bBoxFirst = false;
        for (const TSeenEvent& seen : aSeen) {
            const bool bShownOrFocused = seen.type == QAccessible::ObjectShow ||
                                         seen.type == QAccessible::Focus ||
                                         seen.type == QAccessible::Alert;
            bBoxFirst = bBoxFirst || (bShownOrFocused && seen.pWindow == pBoxShown);
            if (seen.role == QAccessible::Notification)
                QVERIFY2(bBoxFirst, "the last verdict came before the end box");
        }
        QCOMPARE(Description(w()->btQuestion), sVerdict);
    }

    // The answer field describes the question it waits for, until a new
    // exercise starts.
    void answerFieldDescribesTheQuestion() {
        start(NounFile(MixedNouns()));
        QVERIFY(Description(w()->edPl).isEmpty());
        putByKeyboard();
        QCOMPARE(Description(w()->edPl), "Mettre au pluriel\u00A0: " + w()->edSg->text());
        answerByKeyboard(QStringLiteral("x"));
        QCOMPARE(Description(w()->edPl), "Mettre au pluriel\u00A0: " + w()->edSg->text());
        putByKeyboard();
        QCOMPARE(Description(w()->edPl), "Mettre au pluriel\u00A0: " + w()->edSg->text());
        w()->mExerciseNew->trigger();
        QVERIFY(Description(w()->edPl).isEmpty());
    }

    // The item with a check mark tells of each change of its state, whether
    // its menu, the keyboard or the program toggles it.
    void checkItemTellsItsChange() {
        start(NounFile(MixedNouns()));
        QAccessible::queryAccessibleInterface(w()->mOptionsRegExclude); // as a reader meets it
        for (const bool bChecked : {true, false}) {
            aSeen.clear();
            w()->mOptionsRegExclude->trigger();
            QCOMPARE(w()->bExcludeRegSet, bChecked);
            int iChanges = 0;
            for (const TSeenEvent& seen : aSeen)
                iChanges += seen.type == QAccessible::StateChanged &&
                            seen.pObject == w()->mOptionsRegExclude &&
                            seen.role == QAccessible::CheckBox;
            QCOMPARE(iChanges, 1);
            QCOMPARE(bool(QAccessible::queryAccessibleInterface(w()->mOptionsRegExclude)
                              ->state()
                              .checked),
                     bChecked);
        }
    }

    // A new exercise leaves no verdict of the last one on the button.
    void newExerciseForgetsVerdict() {
        start(NounFile(MixedNouns()));
        putByKeyboard();
        answerByKeyboard(QStringLiteral("x"));
        QVERIFY(Description(w()->btQuestion).startsWith(QStringLiteral("Faux! ")));
        w()->mExerciseNew->trigger();
        QVERIFY(Description(w()->btQuestion).isEmpty());
        QCOMPARE(Name(w()->btQuestion), QStringLiteral("Commencer"));
    }
};

QTEST_MAIN(tst_accessible)
#include "tst_accessible.moc"
