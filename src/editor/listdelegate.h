// The editors of the table's cells: the noun in a field that takes no more
// than the noun field holds, the code chosen from a list that says what
// each code means and what it gives for this noun ("L — chevaux"), and the
// plural that the teacher gives, "= pluriel donné…" in that list.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

// The code chooser. A key that is a code chooses that code at once, and
// exactly: "l" and "L" are two codes, where a combo box would take either.
class TKindChooser : public QComboBox {
    Q_OBJECT

public:
    explicit TKindChooser(QWidget* pParent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool ChooseByKey(QKeyEvent* pEvent);
};

class TListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* pEditor, const QModelIndex& index) const override;
    void setModelData(QWidget* pEditor, QAbstractItemModel* pModel,
                      const QModelIndex& index) const override;

private:
    QWidget* CreateChooser(QWidget* pParent, const QModelIndex& index) const;
};

// The items of the chooser for sNoun: one per code, "L — chevaux : en -au, ...",
// and "= pluriel donné…", the code itself as the item's data; then aLines,
// whole noun lines ("ciel (paradis)" with I, "vœu = vœux"), each with its
// line in TListModel::NounLineRole. The suggested code or line is marked.
void FillKindChooser(QComboBox& chooser, const QString& sNoun, char cSuggested,
                     const QStringList& aLines = {}, const QString& sSuggestedLine = {});
