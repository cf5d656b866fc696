/*
 * Replaces the text of the size and date columns in a file dialog with French wording, and passes
 * everything else through from the base proxy. The raw values come from the QFileSystemModel
 * beneath, through the mapped source index.
 */
#include "filecolumns.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of the file dialog's model.
enum { colSize = 1, colModified = 3 };

} // namespace

QVariant TFrenchFileColumns::data(const QModelIndex& index, int iRole) const {
    const QVariant shown = QIdentityProxyModel::data(index, iRole);
    const auto* pFiles = qobject_cast<const QFileSystemModel*>(sourceModel());
    // A cell left blank stays blank, instead of showing a size of 0 bytes.
    if (iRole != Qt::DisplayRole || !pFiles || shown.toString().isEmpty())
        return shown;
    const QLocale french(QLocale::French, QLocale::France);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case colSize:
        return french.formattedDataSize(pFiles->size(source));
    case colModified:
        return french.toString(pFiles->lastModified(source), QLocale::ShortFormat);
    default:
        return shown;
    }
}
