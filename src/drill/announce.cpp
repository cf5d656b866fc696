#include "announce.h"

#include "plurinoms.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The notification: a hidden child of the main window that the accessibility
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

TAnnouncer* Announcer(TfPlurinoms& w) {
    if (auto* pAnnouncer = w.findChild<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly))
        return pAnnouncer;
    static const bool bFactory = (QAccessible::installFactory(AnnouncerAccessible), true);
    (void)bFactory;
    return new TAnnouncer(&w);
}

// A notification is spoken when it shows; it shows again for each message.
void Notify(TfPlurinoms& w, const QString& sMessage) {
    TAnnouncer* pAnnouncer = Announcer(w);
    pAnnouncer->setAccessibleName(sMessage);
    QAccessibleEvent event(pAnnouncer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void AnnounceQuestion(TfPlurinoms& w) {
    // "Question 3 / 20" reads better aloud with a word than with a slash.
    QString sQuestion = w.laQuestion->text();
    sQuestion.replace(QStringLiteral(" / "), QStringLiteral(" sur "));
    const QString sMessage = sQuestion + QStringLiteral(". Mettre au pluriel : ") + w.edSg->text();
    w.btQuestion->setAccessibleDescription(QString());
    Notify(w, sMessage);
}

void AnnounceVerdict(TfPlurinoms& w) {
    const QString sMessage = w.edEval->text() + QStringLiteral(". Succès : ") + w.edSuccess->text();
    w.btQuestion->setAccessibleDescription(sMessage);
    Notify(w, sMessage);
}

void AnnounceNewExercise(TfPlurinoms& w) {
    w.btQuestion->setAccessibleDescription(QString());
}

#include "announce.moc"
