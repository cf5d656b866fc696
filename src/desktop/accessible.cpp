#include "accessible.h"

#include "accessiblelineedit.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

// Asked for each class of an object, the most derived first; an interface
// given here comes before Qt's own for the same class.
QAccessibleInterface* ProgramInterface(const QString& sClassName, QObject* pObject) {
    if (sClassName == QLatin1String("QLineEdit"))
        if (auto* pEdit = qobject_cast<QLineEdit*>(pObject))
            return new TAccessibleLineEdit(pEdit);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool bInstalled = (QAccessible::installFactory(ProgramInterface), true);
    (void)bInstalled;
}
