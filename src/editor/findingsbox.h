// The box shown before the list goes to paper, to a lesson, to the menu or
// to the drill while nouns of it have problems or remarks: how many, the
// first few by line, and what to do, correct the first, go on anyway or
// cancel. Every action that hands nouns on asks it; none goes ahead
// silently.
#pragma once

#include "linecheck.h"

#include <QString>

#include <vector>

class QWidget;

enum class TFindingsAnswer { GoOn, Correct, Cancel };

// How many rows the box names; the others are counted.
inline constexpr int iNamedRows = 5;

// The box's text: aFound (not empty) as rows of sWhose nouns ("de la
// liste", "de la leçon").
QString FindingsBoxText(const std::vector<TRowFindings>& aFound, const QString& sWhose);

// GoOn at once when aFound is empty; otherwise the teacher's answer.
TFindingsAnswer AskAboutFindings(QWidget* pParent, const std::vector<TRowFindings>& aFound,
                                 const QString& sWhose);
