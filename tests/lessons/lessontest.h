// What the tests of the lessons share: a home and menu folder of their own,
// and the external programs they read the results with, each bounded.
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

// A temporary home, with $XDG_DATA_HOME inside it, for the life of the
// object: nothing a test writes reaches the real home or menus.
class TTestHome {
public:
    TTestHome() : sOldHome(qgetenv("HOME")), sOldData(qgetenv("XDG_DATA_HOME")) {
        QVERIFY2(dir.isValid(), "no temporary directory");
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    }
    ~TTestHome() {
        qputenv("HOME", sOldHome);
        qputenv("XDG_DATA_HOME", sOldData);
    }
    TTestHome(const TTestHome&) = delete;
    TTestHome& operator=(const TTestHome&) = delete;

    QString path() const { return dir.path(); }
    QString filePath(const QString& sName) const { return dir.filePath(sName); }
    QString applications() const { return dir.filePath(QStringLiteral("data/applications")); }

private:
    QTemporaryDir dir;
    QByteArray sOldHome, sOldData;
};

// The result of a program run to its end.
struct TRun {
    bool bFinished = false;
    int iStatus = -1;
    QByteArray aOut, aErr;
};

// Runs sProgram with aArgs in env and waits at most 60 seconds for its end:
// a program that hangs is ended and the run reports it unfinished.
inline TRun RunProgram(const QString& sProgram, const QStringList& aArgs,
                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                       const QString& sWorkingDir = QString()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!sWorkingDir.isEmpty())
        process.setWorkingDirectory(sWorkingDir);
    process.start(sProgram, aArgs);
    TRun run;
    if (!process.waitForStarted(60000))
        return run;
    run.bFinished = process.waitForFinished(60000);
    if (!run.bFinished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.iStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.aOut = process.readAllStandardOutput();
    run.aErr = process.readAllStandardError();
    return run;
}

// What a failed run said, for a test's message.
inline QByteArray Said(const TRun& run) {
    return "status " + QByteArray::number(run.iStatus) + (run.bFinished ? "" : " (did not end)") +
           ", out: " + run.aOut + ", err: " + run.aErr;
}

// The environment of a program that must not reach a display or a session bus.
inline QProcessEnvironment HeadlessEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(sName));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

// A tool of the test packages (scripts/setup.sh installs them all).
#define REQUIRE_TOOL(sPath, sName)                                                                 \
    const QString sPath = QStandardPaths::findExecutable(QStringLiteral(sName));                   \
    QVERIFY2(!sPath.isEmpty(), sName " is missing (scripts/setup.sh installs it)")
