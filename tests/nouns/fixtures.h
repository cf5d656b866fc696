// What the noun library's tests use: the shared test support (temporary
// directory, the noun-line builder, bounded steps) and loads recorded as values.
#pragma once

#include "bound.h"
#include "nounlines.h"
#include "tempdir.h"

#include "nouns.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

// A noun line without line end, then sRest.
inline std::string NounLine(const std::string& sNoun, char cKind, const std::string& sRest = "") {
    return NounFileLine(sNoun, cKind, sRest);
}

inline QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// What a load gave: the list, the two counts and the error message, if any.
struct TLoad {
    TNouns aNouns;
    std::int32_t iNouns = -1;
    std::int32_t iNonRegular = -1;
    QString sError; // empty when the load raised nothing
};

inline TLoad Parse(const std::string& sData) {
    TLoad load;
    try {
        ParseNouns(sData, "plurinoms.txt", load.aNouns, load.iNouns, load.iNonRegular);
    } catch (const ENounsError& e) {
        load.sError = QString::fromUtf8(e.what());
    }
    return load;
}

inline TLoad Read() {
    TLoad load;
    try {
        ReadNouns(load.aNouns, load.iNouns, load.iNonRegular);
    } catch (const ENounsError& e) {
        load.sError = QString::fromUtf8(e.what());
    }
    return load;
}
