/*
 * Presents popup menus to a screen reader as a tree in which each action of a menu is a child,
 * separators included. TAccessibleMenu takes its children from the menu's action list and asks
 * QAccessible for their interfaces; TAccessibleMenuItem leads back to the menu and on to a
 * submenu, if its action has one. Going up from a menu means finding the item that opens it, in a
 * menu bar or another menu. An item holds guarded pointers to its action and menu, and its
 * requests act on those two, so that the program's usual signals follow.
 */
#include "accessiblemenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Qt marks the access key with an ampersand in the text, as in "&Aide", which is to be read as
// "Aide".
QString WithoutAccessKeys(QString sText) {
    return sText.remove(QLatin1Char('&'));
}

// The interface of pAction among the children of pOwner's interface (a menu
// bar or a menu), which creates it if need be.
QAccessibleInterface* ItemOf(QWidget* pOwner, QAction* pAction) {
    // The search goes through the owner because the items of a menu bar keep Qt's own interfaces,
    // which the bar's interface hands out.
    QAccessibleInterface* pOwnerIface = QAccessible::queryAccessibleInterface(pOwner);
    if (!pOwnerIface)
        return nullptr;
    const int iCount = pOwnerIface->childCount();
    for (int i = 0; i < iCount; ++i)
        if (QAccessibleInterface* pChild = pOwnerIface->child(i);
            pChild && pChild->object() == pAction)
            return pChild;
    // The caller then tries the next widget that shows the action.
    return nullptr;
}

} // namespace

TAccessibleMenu::TAccessibleMenu(QMenu* pMenu) : QAccessibleWidget(pMenu, QAccessible::PopupMenu) {}

QMenu* TAccessibleMenu::menu() const {
    return qobject_cast<QMenu*>(widget());
}

QAccessibleInterface* TAccessibleMenu::parent() const {
    // The item that opens the menu, in the menu bar or in another menu.
    if (QAction* pOpener = menu()->menuAction())
        for (QObject* pShownBy : pOpener->associatedObjects()) {
            // An action may be associated with other objects, such as a tool bar, which are passed
            // over. The menu itself is excluded too, so that it cannot become its own ancestor.
            auto* pOwner = qobject_cast<QWidget*>(pShownBy);
            if (pOwner && pOwner != menu() &&
                (qobject_cast<QMenuBar*>(pOwner) || qobject_cast<QMenu*>(pOwner)))
                if (QAccessibleInterface* pItem = ItemOf(pOwner, pOpener))
                    return pItem;
        }
    // A menu that no bar or menu opens, such as a context menu, has the parent that Qt gives a
    // widget.
    return QAccessibleWidget::parent();
}

// Separators and hidden actions count too. The count, child and indexOfChild must all use this
// same list, or an index from one would name another item in the next.
int TAccessibleMenu::childCount() const {
    return int(menu()->actions().size());
}

QAccessibleInterface* TAccessibleMenu::child(int iIndex) const {
    const QList<QAction*> aActions = menu()->actions();
    if (iIndex < 0 || iIndex >= aActions.size())
        return nullptr;
    // QAccessible keeps the interfaces it creates, so repeated calls give the same object for an
    // action, and the caller must not delete it.
    return QAccessible::queryAccessibleInterface(aActions.at(iIndex));
}

int TAccessibleMenu::indexOfChild(const QAccessibleInterface* pChild) const {
    if (!pChild)
        return -1;
    // An interface whose object is not an action is cast to null, which is not in the list, so the
    // answer is -1.
    return int(menu()->actions().indexOf(qobject_cast<QAction*>(pChild->object())));
}

QAccessibleInterface* TAccessibleMenu::childAt(int x, int y) const {
    // The point comes in screen coordinates, but actionAt expects those of the menu.
    QAction* pAction = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return pAction ? QAccessible::queryAccessibleInterface(pAction) : nullptr;
}

QAccessibleInterface* TAccessibleMenu::focusChild() const {
    // The highlighted item counts as the focused one; none is highlighted when a menu has just
    // been opened with the mouse.
    QAction* pActive = menu()->activeAction();
    return pActive ? QAccessible::queryAccessibleInterface(pActive) : nullptr;
}

QString TAccessibleMenu::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return WithoutAccessKeys(menu()->title());
    return QAccessibleWidget::text(t);
}

// The connection belongs to the action and captures the parameter, not this object, so it stays
// usable if the interface is deleted first and ends with the action.
TAccessibleMenuItem::TAccessibleMenuItem(QAction* pAction, QMenu* pMenu)
    : pAction(pAction), pMenu(pMenu) {
    // The new state reaches the screen reader when the item is toggled, by
    // its menu, by the keyboard or through this interface.
    QObject::connect(pAction, &QAction::toggled, pAction, [pAction] {
        QAccessible::State changed;
        // In a change event a set bit means that this state has changed, not that it is now on.
        // The screen reader gets the new value from state().
        changed.checked = true;
        QAccessibleStateChangeEvent event(pAction, changed);
        QAccessible::updateAccessibility(&event);
    });
}

// The pointers become null by themselves when the action or the menu is destroyed, and QAccessible
// may still hold the interface then. That is why the methods test them before use.
bool TAccessibleMenuItem::isValid() const {
    return pAction && pMenu;
}

QObject* TAccessibleMenuItem::object() const {
    return pAction;
}

QWindow* TAccessibleMenuItem::window() const {
    return pMenu ? pMenu->windowHandle() : nullptr;
}

QAccessibleInterface* TAccessibleMenuItem::parent() const {
    return pMenu ? QAccessible::queryAccessibleInterface(pMenu) : nullptr;
}

QAccessibleInterface* TAccessibleMenuItem::child(int iIndex) const {
    // An item that opens a submenu has it as its one child.
    if (iIndex == 0 && pAction && pAction->menu())
        return QAccessible::queryAccessibleInterface(pAction->menu());
    return nullptr;
}

int TAccessibleMenuItem::childCount() const {
    return pAction && pAction->menu() ? 1 : 0;
}

int TAccessibleMenuItem::indexOfChild(const QAccessibleInterface* pChild) const {
    // Compares the objects behind the interfaces, not the interfaces themselves.
    return pChild && pAction && pAction->menu() && pChild->object() == pAction->menu() ? 0 : -1;
}

QAccessibleInterface* TAccessibleMenuItem::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QAccessibleInterface* TAccessibleMenuItem::focusChild() const {
    return nullptr;
}

QString TAccessibleMenuItem::text(QAccessible::Text t) const {
    if (!pAction || pAction->isSeparator())
        return QString();
    if (t == QAccessible::Name)
        return WithoutAccessKeys(pAction->text());
    if (t == QAccessible::Accelerator)
        return pAction->shortcut().toString(QKeySequence::NativeText);
    return QString();
}

void TAccessibleMenuItem::setText(QAccessible::Text /*t*/, const QString& /*sText*/) {}

QRect TAccessibleMenuItem::rect() const {
    // Item positions mean something to the user only while the menu is on the screen.
    if (!isValid() || !pMenu->isVisible())
        return QRect();
    const QRect rItem = pMenu->actionGeometry(pAction);
    return QRect(pMenu->mapToGlobal(rItem.topLeft()), rItem.size());
}

QAccessible::Role TAccessibleMenuItem::role() const {
    if (!pAction)
        return QAccessible::MenuItem;
    // Tested before checkability, so that a separator is never offered as a setting.
    if (pAction->isSeparator())
        return QAccessible::Separator;
    return pAction->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State TAccessibleMenuItem::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = !pMenu->isVisible() || !pAction->isVisible();
    state.disabled = !pAction->isEnabled();
    // A separator reports whether it is visible and enabled, but cannot take the focus or be
    // checked.
    if (pAction->isSeparator())
        return state;
    state.focusable = true;
    // The visibility test keeps a closed menu from claiming the focus through an action that it
    // still has as active.
    state.focused = pMenu->isVisible() && pMenu->activeAction() == pAction;
    state.checkable = pAction->isCheckable();
    state.checked = pAction->isChecked();
    state.hasPopup = pAction->menu() != nullptr;
    return state;
}

// This class does not derive from QAccessibleWidget, so there is no base to pass other requests
// to.
void* TAccessibleMenuItem::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TAccessibleMenuItem::actionNames() const {
    if (!pAction || pAction->isSeparator())
        return {};
    // A submenu takes precedence over a check mark. Each item thus offers one action at most, and
    // doAction relies on this when it tests the name.
    if (pAction->menu())
        return {showMenuAction()};
    return {pAction->isCheckable() ? toggleAction() : pressAction()};
}

void TAccessibleMenuItem::doAction(const QString& sAction) {
    // The name must be the one offered at this moment: "toggle" is refused on a plain item, and
    // any name on a separator.
    if (!isValid() || !pAction->isEnabled() || !actionNames().contains(sAction))
        return;
    // An item with a submenu is made the active one and is not triggered; its menu has to stay
    // open.
    if (pAction->menu()) {
        pMenu->setActiveAction(pAction);
        return;
    }
    // As a click on the item: the menu closes, and the item's handler runs.
    pMenu->hide();
    // Triggering a checkable item toggles it, which emits the signal connected in the constructor
    // and so announces the new state. It comes last, so that a handler that opens a dialog finds
    // the menu already closed.
    pAction->trigger();
}

QStringList TAccessibleMenuItem::keyBindingsForAction(const QString& /*sAction*/) const {
    return {};
}

// Gives the first menu found when several show the action. An action that is shown by a menu bar
// alone gives null, and the factory then leaves it to Qt.
QMenu* MenuOfItem(QAction* pAction) {
    if (!pAction)
        return nullptr;
    for (QObject* pShownBy : pAction->associatedObjects())
        if (auto* pMenu = qobject_cast<QMenu*>(pShownBy))
            return pMenu;
    return nullptr;
}
