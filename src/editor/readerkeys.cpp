/*
 * Swallows two keys of the keypad by an event filter, before the widget handles them. The filter
 * returns true to stop an event and false to let it go on, as it does for the main keyboard's
 * Insert and Delete.
 */
#include "readerkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class TKeypadGuard : public QObject {
public:
    // The widget is the parent and so deletes the filter with itself.
    explicit TKeypadGuard(QWidget* pWidget) : QObject(pWidget) {
        pWidget->installEventFilter(this);
    }
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override {
        const QEvent::Type type = pEvent->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
            type != QEvent::KeyRelease)
            return false;
        // The cast holds because the three types let through above are all sent as QKeyEvent.
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (!(pKey->modifiers() & Qt::KeypadModifier) ||
            (pKey->key() != Qt::Key_Insert && pKey->key() != Qt::Key_Delete))
            return false;
        // Accepted, the override keeps the key from the shortcuts; the key
        // itself goes no further.
        pEvent->accept();
        return true;
    }
};

} // namespace

void KeepKeypadFromCommands(QWidget* pWidget) {
    new TKeypadGuard(pWidget);
}
