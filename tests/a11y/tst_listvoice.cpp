// What a screen reader hears of the list editor beyond the focus, recorded
// through QAccessible: each status message and each action on the list as
// a notification, with the row it leaves the teacher on; the current cell,
// not only the table, when the keyboard comes back to the table; and the
// screen readers' own keys (Insert, the keypad's Insert and Delete), which
// change nothing in the list; and the lesson dialog's drop-down lists
// changed with the arrows, with the count they make.
#include "accessible.h"
#include "editorwindow.h"
#include "lessondialog.h"
#include "nounlines.h"

#include <QAccessible>

#include <vector>

namespace {

struct TSeenEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString sName;
};

std::vector<TSeenEvent> aSeen;

void RecordEvent(QAccessibleEvent* pEvent) {
    QAccessibleInterface* pIface = pEvent->accessibleInterface();
    aSeen.push_back({pEvent->type(), pIface ? pIface->role() : QAccessible::NoRole,
                     pIface ? pIface->text(QAccessible::Name) : QString()});
}

QStringList Notifications() {
    QStringList aMessages;
    for (const TSeenEvent& seen : aSeen)
        if (seen.type == QAccessible::ObjectShow && seen.role == QAccessible::Notification)
            aMessages << seen.sName;
    return aMessages;
}

const QString sCheval = QStringLiteral("cheval, code L, pluriel accepté chevaux");
const QString sChat = QStringLiteral("chat, code -, pluriel accepté chats");

std::string List() {
    return "# liste\n" + NounFileLine("cheval", 'L', "\n") + NounFileLine("chat", '-', "\n");
}

} // namespace

class TestListVoice : public TEditorTest {
    Q_OBJECT

    QString sPath;

    // The list open, the keyboard in the table on the row of cheval.
    void open() {
        sPath = file(QStringLiteral("liste.txt"), List());
        QVERIFY(w()->OpenFile(sPath));
        w()->tvNouns->setFocus();
        w()->tvNouns->selectionModel()->setCurrentIndex(w()->Filter().index(1, TListModel::colNoun),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        QTRY_VERIFY(w()->tvNouns->hasFocus());
        aSeen.clear();
    }

private slots:
    void initTestCase() {
        InstallAccessibleInterfaces();
        QAccessible::installUpdateHandler(RecordEvent);
        QAccessible::setActive(true);
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "accessibility is not active (no AT-SPI bus?)", 10000);
    }
    void cleanupTestCase() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    void init() { begin(); }
    void cleanup() { end(); }

    // A code changed with the arrows while its list is closed is told with
    // the count of the lesson; a key that changes nothing tells nothing, nor
    // a choice made in the open list, whose items the list tells itself.
    void lessonChoicesSpoken_data() {
        QTest::addColumn<QList<int>>("aKeys");
        QTest::addColumn<bool>("bOpenFirst");
        QTest::addColumn<QStringList>("aSpoken");
        const QString sR =
            QStringLiteral("R — en -s, -x, -z\u00A0: invariable\u00A0; en -eau\u00A0: + x. Aucun "
                           "nom de la liste ne répond à ce choix.");
        const QString sL = QStringLiteral("L — en -au, -eu, -ou, -al, -ail, avec les exceptions "
                                          "des tables. 1 nom dans la leçon.");
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << false << QStringList{sR};
        QTest::newRow("down twice")
            << QList<int>{Qt::Key_Down, Qt::Key_Down} << false << QStringList{sR, sL};
        QTest::newRow("down and back up")
            << QList<int>{Qt::Key_Down, Qt::Key_Up} << false
            << QStringList{sR, QStringLiteral("- — régulier\u00A0: + s. 1 nom dans la leçon.")};
        QTest::newRow("up at the first") << QList<int>{Qt::Key_Up} << false << QStringList{};
        QTest::newRow("in the open list")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << true << QStringList{};
    }
    void lessonChoicesSpoken() {
        QFETCH(QList<int>, aKeys);
        QFETCH(bool, bOpenFirst);
        QFETCH(QStringList, aSpoken);
        open();
        QStringList aHeard;
        QString sChosen;
        pAnswerer->expect([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<TfLesson*>(pModal);
            pDialog->cbKind->setFocus();
            QTRY_VERIFY(pDialog->cbKind->hasFocus());
            aSeen.clear();
            if (bOpenFirst) {
                pDialog->cbKind->showPopup();
                QTRY_VERIFY(pDialog->cbKind->view()->isVisible());
            }
            for (const int iKey : aKeys) {
                QWidget* pTarget = pDialog->cbKind->view()->isVisible()
                                       ? static_cast<QWidget*>(pDialog->cbKind->view())
                                       : pDialog->cbKind;
                QTest::keyClick(pTarget, Qt::Key(iKey));
                QCoreApplication::processEvents(); // the message goes out after the change
            }
            QTRY_COMPARE_WITH_TIMEOUT(Notifications().size(), aSpoken.size(), 2000);
            aHeard = Notifications();
            sChosen = pDialog->cbKind->currentText();
            pDialog->reject();
        });
        w()->mLessonNew->trigger();
        QCOMPARE(aHeard, aSpoken);
        if (bOpenFirst) // the open list did take the arrow
            QVERIFY2(sChosen.startsWith(QStringLiteral("R ")), qPrintable(sChosen));
    }

    // Each action is told once, the row the list is left on read after it.
    void actionsSpoken_data() {
        QTest::addColumn<int>("iKey");
        QTest::addColumn<int>("iModifiers");
        QTest::addColumn<bool>("bCodeChangedFirst");
        QTest::addColumn<QString>("sSpoken");
        QTest::newRow("save") << int(Qt::Key_S) << int(Qt::ControlModifier) << false
                              << QStringLiteral("«\u00A0liste.txt\u00A0» enregistré.");
        QTest::newRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier) << true
                              << QStringLiteral("Annulé\u00A0: Code de «\u00A0cheval\u00A0». ") +
                                     sCheval;
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << false
                                << QStringLiteral("1 ligne supprimée. ") + sChat;
        QTest::newRow("move down")
            << int(Qt::Key_Down) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
            << QStringLiteral("1 ligne descendue. ") + sCheval;
    }
    void actionsSpoken() {
        QFETCH(int, iKey);
        QFETCH(int, iModifiers);
        QFETCH(bool, bCodeChangedFirst);
        QFETCH(QString, sSpoken);
        open();
        if (bCodeChangedFirst) {
            QVERIFY(w()->Model().setData(w()->Model().index(1, TListModel::colCode), "I"));
            aSeen.clear();
        }
        QTest::keyClick(w()->tvNouns, Qt::Key(iKey), Qt::KeyboardModifiers(iModifiers));
        QCOMPARE(Notifications(), QStringList{sSpoken});
        // The status bar shows the message, without the row.
        const QString sShown = w()->sbStatus->currentMessage();
        QVERIFY2(!sShown.isEmpty() && sSpoken.startsWith(sShown), qPrintable(sShown));
    }

    // Back in the table, from a field, the current cell is told as the focus.
    void cellSpokenWhenTheTableHasTheKeyboardAgain() {
        open();
        w()->edFind->setFocus();
        QTRY_VERIFY(w()->edFind->hasFocus());
        aSeen.clear();
        w()->tvNouns->setFocus();
        QTRY_VERIFY(std::any_of(aSeen.begin(), aSeen.end(), [](const TSeenEvent& seen) {
            return seen.type == QAccessible::Focus && seen.role == QAccessible::Cell &&
                   seen.sName == sCheval;
        }));
    }

    // The screen readers' command keys, when they reach the table, add,
    // delete and edit nothing.
    void readerKeysChangeNothing_data() {
        QTest::addColumn<int>("iKey");
        QTest::addColumn<int>("iModifiers");
        QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier);
        QTest::newRow("keypad Insert") << int(Qt::Key_Insert) << int(Qt::KeypadModifier);
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+keypad Delete")
            << int(Qt::Key_Delete) << int(Qt::KeypadModifier | Qt::ShiftModifier);
    }
    void readerKeysChangeNothing() {
        QFETCH(int, iKey);
        QFETCH(int, iModifiers);
        open();
        const QByteArray aBefore = documentBytes();
        QTest::keyClick(w()->tvNouns, Qt::Key(iKey), Qt::KeyboardModifiers(iModifiers));
        QTest::qWait(50); // an edit or a deletion would be under way
        QCOMPARE(documentBytes(), aBefore);
        QCOMPARE(QApplication::focusWidget(), w()->tvNouns);
        QVERIFY(!w()->Stack().canUndo());
    }

    // No command of the window answers to those keys.
    void noCommandOnReaderKeys() {
        for (const QAction* pAction : w()->findChildren<QAction*>())
            for (const QKeySequence& keys : pAction->shortcuts())
                for (int i = 0; i < keys.count(); ++i) {
                    const QKeyCombination key = keys[i];
                    QVERIFY2(key.key() != Qt::Key_Insert &&
                                 !(key.keyboardModifiers() & Qt::KeypadModifier),
                             qPrintable(pAction->text() + u' ' + keys.toString()));
                }
        QCOMPARE(w()->mEditAdd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    }
};

QTEST_MAIN(TestListVoice)
#include "tst_listvoice.moc"
