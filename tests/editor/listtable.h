// A list document, its undo stack and its table model on the bytes given,
// for the tests of the model and of its actions.
#pragma once

#include "listmodel.h"
#include "nounlines.h"

#include <QtTest>

inline std::string Line(const std::string& sNoun, char cKind, const std::string& sRest = "\n") {
    return NounFileLine(sNoun, cKind, sRest);
}

// A document, its stack and its model, on the bytes given.
struct TTable {
    TListDocument doc;
    QUndoStack stack;
    TListModel model;
    explicit TTable(const std::string& sBytes, const TWordLookup* pDictionary = nullptr)
        : model(doc, stack, pDictionary) {
        doc.Load(sBytes);
    }
    QByteArray bytes() const { return QByteArray::fromStdString(doc.Bytes()); }
    QString cell(int iRow, int iColumn, int iRole = Qt::DisplayRole) const {
        return model.data(model.index(iRow, iColumn), iRole).toString();
    }
    bool set(int iRow, int iColumn, const QString& sValue) {
        return model.setData(model.index(iRow, iColumn), sValue);
    }
};
