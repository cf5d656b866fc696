// The accessible interfaces of the programs' popup menus and of their items.
// Qt 6.4 presents an item with a check mark as a plain menu item whose state
// says "checked" when it is on and nothing when it is off, so a screen
// reader says nothing of the setting; and its menu counts as items only the
// plain ones, so an item presented otherwise would have no place in it.
// Here a checkable item is a check box, checked or not, that its action
// toggles, in a menu that counts every one of its items.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

class TAccessibleMenu : public QAccessibleWidget {
public:
    explicit TAccessibleMenu(QMenu* pMenu);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int iIndex) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu* menu() const;
};

class TAccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // pMenu is the menu that shows pAction.
    TAccessibleMenuItem(QAction* pAction, QMenu* pMenu);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int iIndex) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& sText) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& sAction) override;
    QStringList keyBindingsForAction(const QString& sAction) const override;

private:
    QPointer<QAction> pAction;
    QPointer<QMenu> pMenu;
};

// The popup menu that shows pAction, if it is an item of one.
QMenu* MenuOfItem(QAction* pAction);
