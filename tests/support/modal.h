// Answers the modal widgets a test opens (message boxes, input dialogs) from
// a timer, so that a test never blocks in one.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

// What a modal message box showed when it was answered.
struct TSeenBox {
    bool bSeen = false;
    QString sCaption;
    QString sText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool bWindowsHidden = false; // no other top-level window was visible
    Qt::TextFormat textFormat = Qt::AutoText;  // the box's own setting
    Qt::TextFormat labelFormat = Qt::AutoText; // the label that draws the text
};

// Answers modal widgets from a timer, one queued answer per widget, so that
// a test never blocks in a box. A modal widget without a queued answer is
// recorded as unexpected and dismissed (Escape, which means OK for our boxes).
class TModalAnswerer : public QObject {
public:
    using TAnswer = std::function<void(QWidget* pModal)>;

    TModalAnswerer() {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }

    void expect(TAnswer fnAnswer) { aAnswers.push_back(std::move(fnAnswer)); }

    // Queues an answer for a message box: records it, runs fnWhileShown (to
    // look at the windows while the box is open), and presses button.
    std::shared_ptr<TSeenBox> expectBox(QMessageBox::StandardButton button,
                                        std::function<void()> fnWhileShown = {}) {
        auto pSeen = std::make_shared<TSeenBox>();
        expect([pSeen, button, fnWhileShown = std::move(fnWhileShown)](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            if (!pBox) {
                pModal->close();
                return;
            }
            pSeen->bSeen = true;
            pSeen->sCaption = pBox->windowTitle();
            pSeen->sText = pBox->text();
            pSeen->textFormat = pBox->textFormat();
            if (auto* pLabel = pBox->findChild<QLabel*>("qt_msgbox_label"))
                pSeen->labelFormat = pLabel->textFormat();
            pSeen->icon = pBox->icon();
            pSeen->buttons = pBox->standardButtons();
            pSeen->defaultButton = pBox->defaultButton()
                                       ? pBox->standardButton(pBox->defaultButton())
                                       : QMessageBox::NoButton;
            pSeen->bWindowsHidden = true;
            for (QWidget* pTop : QApplication::topLevelWidgets())
                if (pTop != pBox && pTop->isVisible() && pTop->isWindow() &&
                    !qobject_cast<QMenu*>(pTop))
                    pSeen->bWindowsHidden = false;
            if (fnWhileShown)
                fnWhileShown();
            if (QAbstractButton* pButton = pBox->button(button))
                pButton->click();
            else
                pBox->close();
        });
        return pSeen;
    }

    int pending() const { return int(aAnswers.size()); }
    const QStringList& unexpected() const { return aUnexpected; }

private:
    void poll() {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal || !pModal->isVisible())
            return;
        if (aAnswers.empty()) {
            aUnexpected << pModal->windowTitle();
            QTest::keyClick(pModal, Qt::Key_Escape);
            if (pModal->isVisible())
                pModal->close();
            return;
        }
        TAnswer fnAnswer = std::move(aAnswers.front());
        aAnswers.pop_front();
        fnAnswer(pModal);
    }

    QTimer timer;
    std::deque<TAnswer> aAnswers;
    QStringList aUnexpected;
};
