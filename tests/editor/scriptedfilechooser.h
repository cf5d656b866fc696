// The editor's file chooser in the window tests: no dialog, each choice
// answered with the next prepared path (an empty one cancels), and every
// choice kept with what it asked, for the test to look at.
#pragma once

#include "filechooser.h"

#include <QStringList>

#include <deque>
#include <vector>

class TScriptedFileChooser : public TFileChooser {
public:
    // The next choice chooses sPath, or is cancelled for an empty one.
    void answer(const QString& sPath) { aAnswers.push_back(sPath); }

    QString Choose(QWidget* /*pParent*/, const TFileChoice& choice) override {
        aAsked.push_back(choice);
        if (aAnswers.empty()) {
            aUnexpected << choice.Caption;
            return QString();
        }
        const QString sPath = aAnswers.front();
        aAnswers.pop_front();
        return sPath;
    }

    // The choices asked, first first.
    const std::vector<TFileChoice>& asked() const { return aAsked; }
    // The last one; an empty choice when none was asked.
    TFileChoice last() const { return aAsked.empty() ? TFileChoice() : aAsked.back(); }
    int pending() const { return int(aAnswers.size()); }
    // The captions of the choices asked with no answer prepared.
    const QStringList& unexpected() const { return aUnexpected; }

private:
    std::deque<QString> aAnswers;
    std::vector<TFileChoice> aAsked;
    QStringList aUnexpected;
};
