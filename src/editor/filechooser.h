// The one way the editor has a file or a folder chosen: each command says
// what it asks (a list to open, a name to save under, a folder), and the
// chooser answers it, with a dialog in the program and from a script in the
// tests.
#pragma once

#include <QString>

class QWidget;

// What a choice asks of the teacher.
struct TFileChoice {
    enum TKind { OpenFile, SaveFile, Folder };
    TKind Kind = OpenFile;
    QString Caption;
    QString StartFolder;   // where the choice starts
    QString ProposedName;  // the name offered, without a folder; empty for none
    QString Filter;        // name filters, ";;" between two: "Listes (*.txt);;Tous (*)"
    QString DefaultSuffix; // given to a name that the teacher writes without one: "pdf"
};

class TFileChooser {
public:
    virtual ~TFileChooser() = default;
    // The absolute path chosen, or an empty one when the teacher cancels.
    // pParent: the window the choice is asked over.
    virtual QString Choose(QWidget* pParent, const TFileChoice& choice) = 0;
};
