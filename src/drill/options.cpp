// The exercise options: the question-count setting and the exclude-regular toggle.
#include "plurinoms.h"

#include "convert.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>

void TfPlurinoms::mOptionsQuestionsClick(QObject* /*Sender*/) {
    // The dialog proposes the running exercise's count, not the setting, and
    // gives it back unchanged on Cancel: the setting then becomes that count.
    const QString sEntered = AskQuestionCount(QString::number(iQuestions));
    if (sEntered.isEmpty())
        return;
    SetQuestionCount(StrToInt(sEntered.toStdString()));
}

QString TfPlurinoms::AskQuestionCount(const QString& sInitial) {
    QInputDialog dlg(this);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(QStringLiteral("Plurinoms français."));
    dlg.setLabelText(QStringLiteral("Nombre de questions"));
    dlg.setTextValue(sInitial);
    dlg.adjustSize();
    // Centred on the screen rather than on the main window.
    if (const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen())
        dlg.move(pScreen->availableGeometry().center() - dlg.rect().center());
    if (dlg.exec() != QDialog::Accepted)
        return sInitial;
    return dlg.textValue();
}

void TfPlurinoms::mOptionsRegExcludeClick(QObject* /*Sender*/) {
    // The menu item is checkable, so Qt has flipped its check mark as it fired;
    // the setting follows the mark.
    bExcludeRegSet = mOptionsRegExclude->isChecked();
}
