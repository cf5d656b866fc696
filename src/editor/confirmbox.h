// The box of "Confirmer les codes suggérés": the codes that it will write,
// noun by noun with the plural they give, and the suggestions that it
// leaves out because the dictionary does not know the plural they give.
// Such a suggestion is confirmed alone, once the dictionary's remark has
// been shown.
#pragma once

#include "listmodel.h"

#include <vector>

class QWidget;

// The box's text for the codes to confirm and those left out.
QString ConfirmText(const std::vector<TSuggestedCode>& aSure,
                    const std::vector<TSuggestedCode>& aLeftOut);

// The codes of aCodes to write, as the teacher answers: none when the box
// is cancelled. Several codes, or one with an objection, are asked about;
// a single code without one is confirmed as it is.
std::vector<TSuggestedCode> CodesToConfirm(QWidget* pParent,
                                           const std::vector<TSuggestedCode>& aCodes);
