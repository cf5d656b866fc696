// The sizes and dates of a file dialog's detailed view, French as the rest
// of the dialog: Qt writes them in the system's locale (LANG), which the
// program's French default does not reach, so that under LANG=C a list
// read "2.50 KiB" and "15 Jan 2027 08:00:00".
#pragma once

#include <QIdentityProxyModel>

class TFrenchFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int iRole) const override;
};
