#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// The notification: a hidden child of the window that the accessibility
// layer presents with the notification role. Its own class name is what
// puts its factory before the one of the plain widgets.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* pParent) : QWidget(pParent) {
        setObjectName(QStringLiteral("announcer"));
        hide(); // explicitly, so that showing the window does not show it
    }
};

QAccessibleInterface* AnnouncerAccessible(const QString& /*sClassName*/, QObject* pObject) {
    if (auto* pAnnouncer = qobject_cast<TAnnouncer*>(pObject))
        return new QAccessibleWidget(pAnnouncer, QAccessible::Notification);
    return nullptr;
}

TAnnouncer* AnnouncerOf(QWidget& window) {
    if (auto* pAnnouncer = window.findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly))
        return pAnnouncer;
    static const bool bFactory = (QAccessible::installFactory(AnnouncerAccessible), true);
    (void)bFactory;
    return new TAnnouncer(&window);
}

// Holds the last message for a window that is not active, and sends it once
// the window is, after the screen reader has spoken what got the focus.
class TWhenActive : public QObject {
public:
    explicit TWhenActive(QWidget& window) : QObject(&window), pWindow(&window) {
        setObjectName(QStringLiteral("announcer-when-active"));
        window.installEventFilter(this);
    }
    void hold(QString sNew) { sMessage = std::move(sNew); }
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::WindowActivate && !sMessage.isEmpty())
            QTimer::singleShot(0, this, [this] { send(); });
        return false;
    }

private:
    void send() {
        if (!pWindow || sMessage.isEmpty() || !pWindow->isActiveWindow())
            return;
        Announce(*pWindow, std::exchange(sMessage, QString()));
    }

    QPointer<QWidget> pWindow;
    QString sMessage;
};

} // namespace

void Announce(QWidget& window, const QString& sMessage) {
    // A notification is spoken when it shows; it shows again for each message.
    TAnnouncer* pAnnouncer = AnnouncerOf(window);
    pAnnouncer->setAccessibleName(sMessage);
    QAccessibleEvent event(pAnnouncer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void AnnounceWhenActive(QWidget& window, const QString& sMessage) {
    auto* pWaiting = window.findChild<TWhenActive*>(QStringLiteral("announcer-when-active"),
                                                    Qt::FindDirectChildrenOnly);
    if (window.isActiveWindow()) {
        if (pWaiting)
            pWaiting->hold(QString());
        Announce(window, sMessage);
        return;
    }
    if (!pWaiting)
        pWaiting = new TWhenActive(window);
    pWaiting->hold(sMessage);
}

#include "announcer.moc"
