// Helpers shared by the noun library's tests.
#pragma once

#include "nouns.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

// A noun line in the file layout: the noun padded with spaces to 30 characters
// (counted as UTF-8 sequences), then the kind code, then sRest.
inline std::string NounLine(const std::string& sNoun, char cKind, const std::string& sRest = "") {
    std::string s = sNoun;
    for (std::int32_t i = UTF8Length(sNoun); i < iNounFieldChars; ++i)
        s += ' ';
    return s + cKind + sRest;
}

inline QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Makes a temporary directory the current one for the lifetime of the object,
// so that code that opens files by bare name finds the fixtures put there.
class TTempCwd {
public:
    TTempCwd() : sOld(QDir::currentPath()) {
        QVERIFY2(dir.isValid(), "no temporary directory");
        QDir::setCurrent(dir.path());
    }
    ~TTempCwd() { QDir::setCurrent(sOld); }
    TTempCwd(const TTempCwd&) = delete;
    TTempCwd& operator=(const TTempCwd&) = delete;

    QString path() const { return dir.path(); }
    void write(const QString& sName, const std::string& sData) const {
        QFile f(dir.filePath(sName));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(sData.data(), qint64(sData.size())), qint64(sData.size()));
    }

private:
    QTemporaryDir dir;
    QString sOld;
};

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
