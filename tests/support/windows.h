// The program's two windows built in a temporary working directory, and the
// base of the window tests.
#pragma once

#include "help.h"
#include "modal.h"
#include "plurinoms.h"
#include "tempdir.h"

#include <QApplication>
#include <QString>
#include <QtTest>

#include <memory>
#include <string>

// What the unhandled-error dialog shows after the message and its full stop.
inline const QString sDialogTail = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.");

// The two windows as the program creates them, in the current directory.
struct TWindows {
    std::unique_ptr<TfPlurinoms> pMain;
    std::unique_ptr<TfHelp> pHelp;

    void create() {
        pMain = std::make_unique<TfPlurinoms>();
        pHelp = std::make_unique<TfHelp>();
    }
    // Shows the main window as the event loop does at start and waits until
    // it is active, so that focus can be observed.
    bool show() {
        pMain->show();
        return QTest::qWaitForWindowActive(pMain.get());
    }
};

// The base of the window tests: each test function gets a fresh working
// directory and answerer from begin() (in init()), and end() (in cleanup())
// checks that every queued answer was used and no box came unexpected.
class TWindowTest : public QObject {
protected:
    std::unique_ptr<TTempCwd> pCwd;
    std::unique_ptr<TModalAnswerer> pAnswerer;
    TWindows windows;
    TfPlurinoms* w() { return windows.pMain.get(); }
    TfHelp* h() { return windows.pHelp.get(); }

    void begin() {
        pCwd = std::make_unique<TTempCwd>();
        QVERIFY(pCwd->isValid());
        pAnswerer = std::make_unique<TModalAnswerer>();
    }
    // Starts the program on the noun list sNounFile: writes it as
    // plurinoms.txt, creates the windows as the start-up does and shows the
    // main window, ready for the first question.
    void start(const std::string& sNounFile) {
        pCwd->write("plurinoms.txt", sNounFile);
        windows.create();
        QVERIFY(windows.show());
    }
    void end() {
        QVERIFY2(pAnswerer->unexpected().isEmpty(), qPrintable(pAnswerer->unexpected().join(", ")));
        QCOMPARE(pAnswerer->pending(), 0);
        windows = TWindows();
        pAnswerer.reset();
        pCwd.reset();
    }
};
