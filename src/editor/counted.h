// The noun library's French counts in the editor's texts: "1 ligne copiée",
// "3 lignes copiées", never "ligne(s)"; "1 234", whatever the locale.
#pragma once

#include "french.h"

#include <QString>

inline QString CountedText(qint64 iCount, const char* sOne, const char* sMany) {
    return QString::fromStdString(Counted(iCount, sOne, sMany));
}

inline QString CountedText(qint64 iCount, const QString& sOne, const QString& sMany) {
    return QString::fromStdString(Counted(iCount, sOne.toStdString(), sMany.toStdString()));
}

inline QString NumberText(qint64 iNumber) {
    return QString::fromStdString(FrenchNumber(iNumber));
}

inline QString AgreedText(qint64 iCount, const char* sOne, const char* sMany) {
    return QString::fromUtf8(Agreed(iCount, sOne, sMany));
}
