#include "accessible.h"

#include "accessiblelineedit.h"
#include "accessiblemenu.h"
#include "accessiblespinbox.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace {

// Asked for each class of an object, the most derived first; an interface
// given here comes before Qt's own for the same class.
QAccessibleInterface* ProgramInterface(const QString& sClassName, QObject* pObject) {
    if (sClassName == QLatin1String("QLineEdit"))
        if (auto* pEdit = qobject_cast<QLineEdit*>(pObject))
            return new TAccessibleLineEdit(pEdit);
    if (sClassName == QLatin1String("QSpinBox") || sClassName == QLatin1String("QDoubleSpinBox"))
        if (auto* pBox = qobject_cast<QAbstractSpinBox*>(pObject))
            return new TAccessibleSpinBox(pBox);
    if (sClassName == QLatin1String("QMenu"))
        if (auto* pMenu = qobject_cast<QMenu*>(pObject))
            return new TAccessibleMenu(pMenu);
    // The items of the menu bar itself stay Qt's: they open menus only.
    if (sClassName == QLatin1String("QAction"))
        if (auto* pAction = qobject_cast<QAction*>(pObject))
            if (QMenu* pMenu = MenuOfItem(pAction))
                return new TAccessibleMenuItem(pAction, pMenu);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool bInstalled = (QAccessible::installFactory(ProgramInterface), true);
    (void)bInstalled;
}
