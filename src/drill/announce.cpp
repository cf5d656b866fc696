#include "announce.h"

#include "announcer.h"
#include "french.h"
#include "plurinoms.h"
#include "spelling.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// One step's notification, from the main window.
void Notify(TfPlurinoms& w, const QString& sMessage) {
    Announce(w, sMessage);
}

// Holds a notification until the box it watches is the active window, the
// box's own focus told first, then sends it; a box closed before it was ever
// active gets it as it goes.
class TAfterBoxShows : public QObject {
public:
    TAfterBoxShows(QWidget* pBox, TfPlurinoms& w, QString sMessage)
        : QObject(pBox), pWindow(&w), sMessage(std::move(sMessage)) {
        pBox->installEventFilter(this);
    }
    ~TAfterBoxShows() override { send(); }
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { send(); });
        return false;
    }

private:
    void send() {
        if (bSent || !pWindow)
            return;
        bSent = true;
        Notify(*pWindow, sMessage);
    }

    QPointer<TfPlurinoms> pWindow;
    QString sMessage;
    bool bSent = false;
};

} // namespace

void AnnounceQuestion(TfPlurinoms& w) {
    // "Question 3 / 20" reads better aloud with a word than with a slash.
    QString sQuestion = w.laQuestion->text();
    sQuestion.replace(QStringLiteral(" / "), QStringLiteral(" sur "));
    const QString sTask = QStringLiteral("Mettre au pluriel\u00A0: ") + w.edSg->text();
    w.btQuestion->setAccessibleDescription(QString());
    // Said again where the learner asks where the focus is.
    w.edPl->setAccessibleDescription(sTask);
    Notify(w, sQuestion + QStringLiteral(". ") + sTask);
}

QString VerdictMessage(const TfPlurinoms& w, const TVerdict& verdict, bool bLast) {
    QString sMessage = w.edEval->text();
    if (!verdict.bCorrect) {
        sMessage += QStringLiteral(". Épelé\u00A0: ") + SpellOut(QString::fromStdString(w.sPlural));
        if (w.sPlural2 != w.sPlural)
            sMessage +=
                QStringLiteral("\u00A0; ou ") + SpellOut(QString::fromStdString(w.sPlural2));
    }
    sMessage += QStringLiteral(". Succès\u00A0: ") + w.edSuccess->text();
    if (bLast)
        sMessage += QStringLiteral(". Fin de l'exercice\u00A0: ") +
                    QString::fromStdString(
                        Counted(verdict.iCorrect, "réponse correcte", "réponses correctes")) +
                    QStringLiteral(" sur ") + QString::number(verdict.iAsked) +
                    QStringLiteral(". Pour recommencer\u00A0: menu Exercice, Nouveau.");
    return sMessage;
}

void AnnounceVerdict(TfPlurinoms& w, const TVerdict& verdict, QWidget* pEndBox) {
    const QString sMessage = VerdictMessage(w, verdict, pEndBox != nullptr);
    w.btQuestion->setAccessibleDescription(sMessage);
    if (pEndBox)
        new TAfterBoxShows(pEndBox, w, sMessage);
    else
        Notify(w, sMessage);
}

void AnnounceNewExercise(TfPlurinoms& w) {
    w.btQuestion->setAccessibleDescription(QString());
    w.edPl->setAccessibleDescription(QString());
}
