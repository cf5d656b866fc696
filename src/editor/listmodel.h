// The table of the list: one row per line of its file, with the noun, its
// code, the plurals the exercise accepts and the checker's problems. The last
// two are worked out from the noun library when a row is shown, and kept
// until the list changes. Every edit goes through the undo stack, one step
// per action of the teacher.
#pragma once

#include "linecheck.h"
#include "listdocument.h"
#include "suggestion.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <string>
#include <vector>

// A code suggested for a noun without one, as its confirmation would write it.
struct TSuggestedCode {
    int Row = 0;
    std::string Noun; // as the line will write it
    char Kind = 0;
    std::string Typed; // the noun as typed, when the suggestion changes it
    std::string Line;  // the line the confirmation writes
    QString Plurals;   // as the Pluriel column shows them
    // Why the suggestion is not to be confirmed unseen: the dictionary's
    // remark on the plural it gives, which it does not know; empty when it
    // does, or without a dictionary.
    std::string Objection;
};

class TListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { colNoun, colCode, colPlural, colProblem, iColumns };
    enum TRole {
        SuggestedKindRole = Qt::UserRole + 1, // the code to confirm, for a noun without one
        LineKindRole,                         // the TLineKind of the row, as an int
        // On the code column: the lines the chooser offers beside the codes
        // (the suggested one when it is more than a code, then the table's
        // line with a note, the "=" line with the school's plural), and the
        // suggested line; set with NounLineRole, a whole noun line.
        ChooserLinesRole,
        SuggestedLineRole,
        NounLineRole,
    };

    // pDictionary, when given, adds the French dictionary's remarks and
    // informs the suggested codes; it outlives the model.
    TListModel(TListDocument& doc, QUndoStack& stack, const TWordLookup* pDictionary = nullptr,
               QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int iRole = Qt::DisplayRole) const override;
    QVariant headerData(int iSection, Qt::Orientation orientation,
                        int iRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of the noun, the code, a comment, or the plurals that an "="
    // line gives; a text that cannot stand on the line is refused with
    // editRefused(). The code "=" takes the plurals that the line gave so
    // far, if any, for the teacher to change in the plural column.
    bool setData(const QModelIndex& index, const QVariant& value,
                 int iRole = Qt::EditRole) override;

    // What a row shows, worked out once.
    struct TRowInfo {
        TLineKind Kind = TLineKind::Blank;
        QString Noun;       // the noun, or the comment's whole line
        QString Code;       // the code as written; empty without one
        char Suggested = 0; // for a noun without a code
        QString Change;     // "chevaux → cheval, code L ?" when the suggestion changes the noun
        QString Plurals;    // "chevaux", "aulx ou ails"; empty without a plural
        QString Given;      // the plurals as they are edited: "aulx / ails"
        QStringList Problems;
        QStringList Remarks; // the dictionary's, apart from the problems
        QString Reading;     // the row as a screen reader says it
    };
    const TRowInfo& Info(int iRow) const;
    // Whether the checker finds a problem on the line, the dictionary's
    // included, as the problem column shows once the row is drawn.
    bool HasProblem(int iRow) const;
    // The line suggested for a noun without a code.
    TSuggestion Suggestion(std::string_view sNoun) const;

    // The actions on whole lines, each one undo step.
    void InsertLines(int iRow, const std::vector<std::string>& aLines, const QString& sAction);
    void RemoveLines(std::vector<int> aRows);
    // Moves the rows one place up (iBy = -1) or down (1); false, with nothing
    // moved, when one of them is already at that end.
    bool MoveLines(std::vector<int> aRows, int iBy);
    // The codes suggested for the nouns without one among aRows, in order.
    std::vector<TSuggestedCode> SuggestedCodes(const std::vector<int>& aRows) const;
    // Writes the codes aCodes into their lines, one undo step; returns how many.
    int ConfirmSuggested(const std::vector<TSuggestedCode>& aCodes);
    // The look-alike characters in the nouns and codes, and their
    // replacement all at once (returns how many were replaced). A line whose
    // noun would no longer fit its 30 characters, or would stop being a noun,
    // is left as it is: pLeftRows, when given, gets those rows.
    int CountLookalikes() const;
    int ReplaceLookalikes(std::vector<int>* pLeftRows = nullptr);

    TListDocument& Document() const { return doc; }

signals:
    void editRefused(const QString& sReason);

private:
    void Forget();
    void ProblemsChanged();
    bool SetLine(int iRow, std::string sText, const QString& sAction);
    bool SetCode(int iRow, char cKind);
    // listsuggest.cpp: a whole noun line chosen for the row, its comment kept.
    bool SetNounLine(int iRow, const std::string& sLine);
    QStringList ChooserLines(int iRow) const;
    // listgiven.cpp: the code "=" with the plurals that the line gives now,
    // and the plurals typed in the plural column of an "=" line.
    bool GiveCurrentPlurals(int iRow);
    bool SetGivenPlurals(int iRow, const QString& sValue);
    std::vector<std::vector<int>> Blocks(std::vector<int> aRows) const;

    TListDocument& doc;
    QUndoStack& stack;
    const TWordLookup* pDictionary;
    mutable QCache<int, TRowInfo> cache;
    mutable TLineChecker checker;
};

// The line that confirming the suggestion writes; empty when there is none.
std::string SuggestedLine(const TSuggestion& suggestion);

// What the suggestion changed in the noun, as the row's findings say it:
// "chevaux → cheval, code L ?"; empty when it keeps the noun as typed.
QString ChangeText(const TSuggestion& suggestion);

// The plurals as the plural column edits them, in the form of an "=" line:
// "aulx / ails".
QString GivenText(const std::string& sPlural, const std::string& sPlural2);

// The findings of a row as its Problème column shows them: the problems, then
// each remark behind "remarque : ".
QString FindingsText(const TListModel::TRowInfo& info, const QString& sBetween);
