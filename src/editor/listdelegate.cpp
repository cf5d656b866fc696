#include "listdelegate.h"

#include "checkplurals.h"
#include "givenplurals.h"
#include "listlines.h"
#include "listmodel.h"
#include "nounkinds.h"
#include "nounlinefree.h"
#include "plural.h"
#include "utf8.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses, as the teacher types, what cannot stand in the noun field: more
// than 30 characters, a line end, a "#" at the start (which, on a blank line,
// begins a comment instead). Blanks at the ends are trimmed when the noun is
// taken.
class TNounValidator : public QValidator {
public:
    TNounValidator(bool bCommentToo, QObject* pParent)
        : QValidator(pParent), bComment(bCommentToo) {}
    State validate(QString& sInput, int& /*iPos*/) const override {
        if (bComment && sInput.startsWith(u'#'))
            return Acceptable;
        const std::string sNoun = sInput.toStdString();
        return NounFieldError(UTF8Trim(sNoun)).empty() ? Acceptable : Invalid;
    }

private:
    bool bComment;
};

// Refuses, as the teacher types, what cannot stand in a given plural: a
// line end, or "#", which would begin the line's comment. The rest (an
// empty side of the "/", a plural too long) is refused, with its reason,
// when the plural is taken.
class TGivenValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& sInput, int& /*iPos*/) const override {
        if (sInput.contains(u'#'))
            return Invalid;
        for (const char c : sLineEndingBytes)
            if (sInput.contains(QLatin1Char(c)))
                return Invalid;
        return Acceptable;
    }
};

// Set on a code chooser once the teacher has chosen in it.
constexpr const char* sChosen = "plurinomsChosen";

TLineKind KindOfRow(const QModelIndex& index) {
    return TLineKind(index.data(TListModel::LineKindRole).toInt());
}

// A line offered in the chooser: "= vœux" for the noun's own "=" line, the
// noun and what it gives for another noun, "ciel (paradis) : cieux (code I)".
QString LineItemText(const std::string& sRowNoun, const std::string& sLine) {
    TNoun noun;
    TGivenPlural given;
    ParseNounLine(sLine, noun, given);
    std::string sPlural, sPlural2;
    NounPlurals(noun, &given, sPlural, sPlural2);
    const QString sNoun = QString::fromStdString(noun.Singular);
    if (noun.Kind == cGivenKind)
        return (noun.Singular == sRowNoun ? QString() : sNoun + u' ') + QStringLiteral("= ") +
               GivenText(sPlural, sPlural2) + QStringLiteral("\u00A0: pluriel donné");
    QString sGives = QString::fromStdString(PluralsText(sPlural, sPlural2));
    if (sGives.isEmpty())
        sGives = QStringLiteral("aucun pluriel");
    return sNoun + QStringLiteral("\u00A0: ") + sGives + QStringLiteral(" (code ") +
           QChar::fromLatin1(noun.Kind) + u')';
}

} // namespace

void FillKindChooser(QComboBox& chooser, const QString& sNoun, char cSuggested,
                     const QStringList& aLines, const QString& sSuggestedLine) {
    const std::string sSingular = sNoun.toStdString();
    // A suggested line among the lines is marked there, not on a code.
    if (aLines.contains(sSuggestedLine))
        cSuggested = 0;
    const TNounAnalysis analysis(sSingular);
    for (const char cKind : aRuleKinds) {
        if (cKind == cGivenKind) {
            // The plural comes next, typed in its column.
            chooser.addItem(QStringLiteral("= pluriel donné…"), QString(QChar::fromLatin1(cKind)));
            continue;
        }
        std::string sPlural, sPlural2;
        analysis.Plurals(cKind, sPlural, sPlural2);
        QString sGives = QString::fromStdString(PluralsText(sPlural, sPlural2));
        if (sGives.isEmpty())
            sGives = QStringLiteral("aucun pluriel");
        QString sItem = QChar::fromLatin1(cKind) + QStringLiteral(" — ") + sGives +
                        QStringLiteral("\u00A0: ") + QString::fromStdString(KindMeaning(cKind));
        if (cKind == cSuggested)
            sItem += QStringLiteral(" (suggéré)");
        chooser.addItem(sItem, QString(QChar::fromLatin1(cKind)));
    }
    for (const QString& sLine : aLines) {
        const std::string sUtf8 = sLine.toStdString();
        QString sItem = LineItemText(sSingular, sUtf8);
        if (sLine == sSuggestedLine)
            sItem += QStringLiteral(" (suggéré)");
        // The code as the item's data, for a key; the line is what is chosen.
        chooser.addItem(sItem, QString::fromStdString(std::string(NounLineCode(sUtf8))));
        chooser.setItemData(chooser.count() - 1, sLine, TListModel::NounLineRole);
    }
}

TKindChooser::TKindChooser(QWidget* pParent) : QComboBox(pParent) {
    view()->installEventFilter(this);
}

bool TKindChooser::ChooseByKey(QKeyEvent* pEvent) {
    const int iItem = pEvent->text().size() == 1 ? findData(pEvent->text()) : -1;
    if (iItem < 0)
        return false;
    setCurrentIndex(iItem);
    hidePopup();
    emit activated(iItem);
    return true;
}

void TKindChooser::keyPressEvent(QKeyEvent* pEvent) {
    if (!ChooseByKey(pEvent))
        QComboBox::keyPressEvent(pEvent);
}

bool TKindChooser::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == view() && pEvent->type() == QEvent::KeyPress &&
        ChooseByKey(static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QComboBox::eventFilter(pWatched, pEvent);
}

QWidget* TListDelegate::CreateChooser(QWidget* pParent, const QModelIndex& index) const {
    auto* pChooser = new TKindChooser(pParent);
    const QString sNoun = index.siblingAtColumn(TListModel::colNoun).data().toString();
    const QString sSuggested = index.data(TListModel::SuggestedKindRole).toString();
    FillKindChooser(*pChooser, sNoun, sSuggested.isEmpty() ? 0 : sSuggested.at(0).toLatin1(),
                    index.data(TListModel::ChooserLinesRole).toStringList(),
                    index.data(TListModel::SuggestedLineRole).toString());
    pChooser->setAccessibleName(QStringLiteral("Code de «\u00A0%1\u00A0»").arg(sNoun));
    // The items say more than the cell is wide.
    pChooser->view()->setMinimumWidth(pChooser->view()->sizeHintForColumn(0));
    // A choice is the edit: taken at once, whether by the mouse, Enter or a code's key.
    auto* pSelf = const_cast<TListDelegate*>(this);
    connect(pChooser, &QComboBox::activated, pSelf, [pSelf, pChooser] {
        pChooser->setProperty(sChosen, true);
        emit pSelf->commitData(pChooser);
        emit pSelf->closeEditor(pChooser, QAbstractItemDelegate::NoHint);
    });
    // The list opens with the editor, unless a key has chosen already.
    QMetaObject::invokeMethod(
        pChooser,
        [pChooser] {
            if (pChooser->isVisible() && pChooser->hasFocus())
                pChooser->showPopup();
        },
        Qt::QueuedConnection);
    return pChooser;
}

QWidget* TListDelegate::createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    if (index.column() == TListModel::colCode)
        return CreateChooser(pParent, index);
    QWidget* pEditor = QStyledItemDelegate::createEditor(pParent, option, index);
    if (auto* pField = qobject_cast<QLineEdit*>(pEditor);
        pField && index.column() == TListModel::colPlural) {
        pField->setAccessibleName(QStringLiteral("Pluriel donné"));
        pField->setValidator(new TGivenValidator(pField));
        return pEditor;
    }
    if (auto* pField = qobject_cast<QLineEdit*>(pEditor)) {
        const TLineKind kind = KindOfRow(index);
        const bool bComment = kind == TLineKind::Comment;
        pField->setAccessibleName(bComment ? QStringLiteral("Commentaire") : QStringLiteral("Nom"));
        if (!bComment)
            pField->setValidator(new TNounValidator(kind == TLineKind::Blank, pField));
    }
    return pEditor;
}

void TListDelegate::setEditorData(QWidget* pEditor, const QModelIndex& index) const {
    if (auto* pChooser = qobject_cast<QComboBox*>(pEditor)) {
        // The chooser opens on the suggested line, or else on the code.
        const QString sLine = index.data(TListModel::SuggestedLineRole).toString();
        int iItem = sLine.isEmpty() ? -1 : pChooser->findData(sLine, TListModel::NounLineRole);
        if (iItem < 0)
            iItem = pChooser->findData(index.data(Qt::EditRole).toString());
        pChooser->setCurrentIndex(iItem < 0 ? 0 : iItem);
        return;
    }
    QStyledItemDelegate::setEditorData(pEditor, index);
}

void TListDelegate::setModelData(QWidget* pEditor, QAbstractItemModel* pModel,
                                 const QModelIndex& index) const {
    if (auto* pChooser = qobject_cast<QComboBox*>(pEditor)) {
        // Only a choice: a chooser that closes without one (its list closed
        // with Escape, the focus gone elsewhere) would otherwise confirm the
        // suggested code it opened on.
        if (!pChooser->property(sChosen).toBool())
            return;
        if (const QVariant line = pChooser->currentData(TListModel::NounLineRole); line.isValid()) {
            pModel->setData(index, line, TListModel::NounLineRole);
            return;
        }
        if (!pModel->setData(index, pChooser->currentData(), Qt::EditRole) ||
            pChooser->currentData().toString() != QString(QChar::fromLatin1(cGivenKind)))
            return;
        // "= pluriel donné…": the plural comes next, edited in its cell.
        auto* pView = qobject_cast<QAbstractItemView*>(parent());
        const QPersistentModelIndex plural = index.siblingAtColumn(TListModel::colPlural);
        if (pView)
            QMetaObject::invokeMethod(
                pView,
                [pView, plural] {
                    if (plural.isValid()) {
                        pView->setCurrentIndex(plural);
                        pView->edit(plural);
                    }
                },
                Qt::QueuedConnection);
        return;
    }
    QStyledItemDelegate::setModelData(pEditor, pModel, index);
}
