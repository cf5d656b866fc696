// The menu item with a check mark as assistive technology gets it: a check
// box in its menu, checked or not, toggled through its action as by a
// click; and its menu, which counts it among its items. (The events that
// tell of a change need an accessibility bridge: tests/a11y.)
#include "fixtures.h"

#include "accessible.h"
#include "accessiblemenu.h"

#include <QAccessible>

class tst_checkitem : public TWindowTest {
    Q_OBJECT

    QAccessibleInterface* item() {
        return QAccessible::queryAccessibleInterface(w()->mOptionsRegExclude);
    }

private slots:
    void initTestCase() { InstallAccessibleInterfaces(); }
    void init() {
        begin();
        start(NounFile(MixedNouns()));
    }
    void cleanup() { end(); }

    void presentedAsCheckBox() {
        QAccessibleInterface* pItem = item();
        QVERIFY(dynamic_cast<TAccessibleMenuItem*>(pItem));
        QVERIFY(pItem->isValid());
        QCOMPARE(pItem->role(), QAccessible::CheckBox);
        QCOMPARE(pItem->text(QAccessible::Name), QStringLiteral("Exclure plurinoms réguliers"));
        QVERIFY(pItem->state().checkable);
        QVERIFY(!pItem->state().checked);
        // A child of its menu, where the menu says it is.
        QAccessibleInterface* pMenu = pItem->parent();
        QVERIFY(pMenu);
        QCOMPARE(pMenu->object(), w()->mOptions);
        const int iIndex = pMenu->indexOfChild(pItem);
        QCOMPARE(iIndex, int(w()->mOptions->actions().indexOf(w()->mOptionsRegExclude)));
        QCOMPARE(pMenu->child(iIndex), pItem);
        QCOMPARE(pItem->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::toggleAction()});
        // The items without a check mark stay menu items.
        QCOMPARE(QAccessible::queryAccessibleInterface(w()->mOptionsQuestions)->role(),
                 QAccessible::MenuItem);
    }

    // Toggled through the interface, as a click: the setting follows, and
    // the state says so.
    void toggle() {
        QAccessibleActionInterface* pAction = item()->actionInterface();
        pAction->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(w()->mOptionsRegExclude->isChecked());
        QVERIFY(w()->bExcludeRegSet);
        QVERIFY(item()->state().checked);
        pAction->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!w()->bExcludeRegSet);
        QVERIFY(!item()->state().checked);
    }

    // The menu counts every item, the check box among them, and the menu
    // bar's item opens it.
    void menuTree() {
        QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(w()->mOptions);
        QCOMPARE(pMenu->role(), QAccessible::PopupMenu);
        QCOMPARE(pMenu->text(QAccessible::Name), QStringLiteral("Options"));
        const QList<QAction*> aItems = w()->mOptions->actions();
        QCOMPARE(pMenu->childCount(), int(aItems.size()));
        for (int i = 0; i < pMenu->childCount(); ++i) {
            QAccessibleInterface* pChild = pMenu->child(i);
            QCOMPARE(pChild->object(), aItems[i]);
            QCOMPARE(pMenu->indexOfChild(pChild), i);
            QCOMPARE(pChild->parent(), pMenu);
        }
        // A reader that asks past either end gets no item, and no crash.
        QVERIFY(!pMenu->child(pMenu->childCount()));
        QVERIFY(!pMenu->child(-1));
        QAccessibleInterface* pOpener = pMenu->parent();
        QVERIFY(pOpener);
        QCOMPARE(pOpener->object(), w()->mOptions->menuAction());
        QCOMPARE(pOpener->child(0), pMenu);
        QCOMPARE(pOpener->parent()->object(), w()->mMenu);
        // Pressing a plain item runs its command.
        QAccessibleInterface* pNew =
            QAccessible::queryAccessibleInterface(w()->mExercise)->child(0);
        QCOMPARE(pNew->text(QAccessible::Name), QStringLiteral("Nouveau"));
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        pNew->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w()->btQuestion->text(), QStringLiteral("Commencer"));
    }

    // Shown in its open menu, the item has a place and takes the focus.
    void inTheOpenMenu() {
        w()->mOptions->popup(w()->mapToGlobal(QPoint(60, 25)));
        QVERIFY(QTest::qWaitForWindowExposed(w()->mOptions));
        w()->mOptions->setActiveAction(w()->mOptionsRegExclude);
        QVERIFY(!item()->state().invisible);
        QVERIFY(item()->state().focused);
        const QRect rItem = w()->mOptions->actionGeometry(w()->mOptionsRegExclude);
        QCOMPARE(item()->rect(), QRect(w()->mOptions->mapToGlobal(rItem.topLeft()), rItem.size()));
        w()->mOptions->hide();
        QVERIFY(item()->state().invisible);
        QVERIFY(item()->rect().isNull());
    }
};

QTEST_MAIN(tst_checkitem)
#include "tst_checkitem.moc"
