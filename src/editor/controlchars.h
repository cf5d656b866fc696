// The control characters, which no title, folder name or menu entry value of
// a lesson holds as they are: those below the space (line ends and the tab
// among them) and DEL.
#pragma once

#include "utf8.h"

#include <QChar>

inline bool IsControlCharacter(QChar c) {
    return IsControlCodePoint(c.unicode());
}
