/*
 * An event filter notes the box's index before the box handles a key, and a zero timer compares it
 * once the event loop is back, so a key that changes nothing stays silent.
 */
#include "spokenchoice.h"

#include "announcer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

class TKeyedChoice : public QObject {
public:
    TKeyedChoice(QComboBox& box, std::function<QString()> fnAfterIn)
        : QObject(&box), pBox(&box), fnAfter(std::move(fnAfterIn)) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override {
        // The box gets the keys only while its list is closed.
        if (pEvent->type() == QEvent::KeyPress && !pBox->view()->isVisible()) {
            const int iBefore = pBox->currentIndex();
            // After the box and whatever follows its change have handled the key.
            QTimer::singleShot(0, this, [this, iBefore] { tell(iBefore); });
        }
        // The key is not consumed: the box still has to act on it.
        return false;
    }

private:
    void tell(int iBefore) {
        // The null test comes first, as the others dereference the box; index -1 means no item is
        // chosen.
        if (!pBox || pBox->currentIndex() == iBefore || pBox->currentIndex() < 0 ||
            !pBox->hasFocus())
            return;
        QString sMessage = pBox->currentText();
        if (fnAfter)
            if (const QString sAfter = fnAfter(); !sAfter.isEmpty())
                sMessage += QStringLiteral(". ") + sAfter;
        Announce(*pBox->window(), sMessage);
    }

    QPointer<QComboBox> pBox;
    std::function<QString()> fnAfter;
};

} // namespace

// The box owns the filter as its parent; a second call for the same box would speak each change
// twice.
void SpeakKeyedChoices(QComboBox& box, std::function<QString()> fnAfter) {
    new TKeyedChoice(box, std::move(fnAfter));
}
