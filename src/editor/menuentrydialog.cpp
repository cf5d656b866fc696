/*
 * Shows the entries of one folder in a table and removes the selected ones. Each row carries the
 * index of its entry in aEntries, so table and vector must be filled together, which Reload does
 * from the folder itself. A removal goes through those indexes, then reloads, whether or not it
 * succeeded.
 */
#include "menuentrydialog.h"

#include "guard.h"

#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

TfMenuLessons::TfMenuLessons(const QString& sDirIn, QWidget* pParent)
    : QDialog(pParent), sDir(sDirIn) {
    setupUi(this);
    twLessons->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    twLessons->header()->setStretchLastSection(true);
    connect(btRemove, &QPushButton::clicked, this, Guard([this] { btRemoveClick(this); }));
    connect(twLessons, &QTreeWidget::itemSelectionChanged, this,
            [this] { btRemove->setEnabled(!twLessons->selectedItems().isEmpty()); });
    connect(bbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Reload();
    resize(fontMetrics().averageCharWidth() * 90, sizeHint().height());
}

QString TfMenuLessons::FolderText(const TLessonEntry& entry) {
    const QString sFolder = QDir::toNativeSeparators(entry.Folder);
    return entry.FolderGone ? QStringLiteral("%1 (dossier disparu)").arg(sFolder) : sFolder;
}

void TfMenuLessons::Reload() {
    twLessons->clear();
    aEntries = LessonEntries(sDir);
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        auto* pItem = new QTreeWidgetItem(twLessons, {aEntries[i].Title, FolderText(aEntries[i])});
        // Ties the row to its entry; the row that stands for an empty list gets no such number,
        // which is how btRemoveClick tells it apart.
        pItem->setData(0, Qt::UserRole, int(i));
        if (aEntries[i].FolderGone) {
            QFont font = pItem->font(1);
            font.setItalic(true);
            pItem->setFont(1, font);
        }
    }
    if (aEntries.empty())
        new QTreeWidgetItem(twLessons,
                            {QStringLiteral("Aucune leçon n'est dans le menu."), QString()});
    twLessons->setEnabled(!aEntries.empty());
    // A first row is made current so that the keyboard has a place to start from; the button's
    // state is then set from the selection that results.
    if (!aEntries.empty())
        twLessons->setCurrentItem(twLessons->topLevelItem(0));
    btRemove->setEnabled(!twLessons->selectedItems().isEmpty() && !aEntries.empty());
}

void TfMenuLessons::btRemoveClick(QObject* /*Sender*/) {
    QStringList aErrors;
    // aEntries is left alone during the loop, so the index of each selected row stays right after
    // an earlier removal. A failure is noted and the other rows are still tried.
    for (const QTreeWidgetItem* pItem : twLessons->selectedItems()) {
        const QVariant index = pItem->data(0, Qt::UserRole);
        if (!index.isValid())
            continue;
        QString sError;
        if (!RemoveLessonFromMenu(sDir, aEntries[std::size_t(index.toInt())].Folder, sError))
            aErrors << sError;
    }
    // Comes before the message, so that the table behind it already shows what is left. It also
    // deletes the rows, so no item pointer may be used after it.
    Reload();
    if (!aErrors.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("Une leçon n'a pas été retirée du menu\u00A0: %1.")
                            .arg(aErrors.join(QStringLiteral("\u00A0; "))),
                        QMessageBox::Ok, this);
        // The errors may quote folder names, which the box would otherwise be free to read as rich
        // text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
