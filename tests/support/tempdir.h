// A temporary directory made the current one for the lifetime of the object,
// so that code that opens files by bare name finds the fixtures put there.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

class TTempCwd {
public:
    TTempCwd() : sOld(QDir::currentPath()) {
        QVERIFY2(dir.isValid(), "no temporary directory");
        QDir::setCurrent(dir.path());
    }
    ~TTempCwd() { QDir::setCurrent(sOld); }
    TTempCwd(const TTempCwd&) = delete;
    TTempCwd& operator=(const TTempCwd&) = delete;

    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }
    QString filePath(const QString& sName) const { return dir.filePath(sName); }
    // Writes sData, byte for byte, to the file sName of the directory.
    void write(const QString& sName, const std::string& sData) const {
        QFile f(dir.filePath(sName));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(sData.data(), qint64(sData.size())), qint64(sData.size()));
    }
    void remove(const QString& sName) const { QFile::remove(dir.filePath(sName)); }

private:
    QTemporaryDir dir;
    QString sOld;
};
