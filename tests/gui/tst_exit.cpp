// Exit statuses. Each case runs this test program again as a child in a
// temporary directory; the child goes through the program's real start-up,
// answers its boxes from a timer, reports what it saw on standard output and
// ends the way the case asks. Quitting gives 0; Abort and the program error 1.
// The child also reports when the application is told that its last window
// closed (which ends the event loop), and whether the help window exists yet
// when a box shows: it is created after the main window, whose creation reads
// the noun list.
#include "fixtures.h"

#include "guard.h"
#include "startup.h"

#include <QProcess>

#include <cstdio>

namespace {

// ---- The child --------------------------------------------------------------

void Report(const QString& sLine) {
    QString s = sLine;
    s.replace("\r", "\\r").replace("\n", "\\n");
    std::printf("%s\n", s.toUtf8().constData());
    std::fflush(stdout);
}

// Drives the running program through one scenario.
class TChildScript : public QObject {
public:
    explicit TChildScript(QString sScenario) : sScenario(std::move(sScenario)) {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] { step(); });
        timer.start();
        // A scenario that gets stuck ends with a status of its own.
        QTimer::singleShot(20000, [] { TerminateProgram(3); });
    }

private:
    void step() {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(pBox);
            return;
        }
        if (QApplication::activeModalWidget() || !fPlurinoms || !fPlurinoms->isVisible() || bActed)
            return;
        bActed = true;
        Report("shown");
        // Act from outside this timer's slot, so that the timer can go on
        // answering the boxes that the action opens.
        QTimer::singleShot(0, this, [this] { act(); });
    }

    // Quitter, or the close box, must close the main window, and closing it
    // ends the application at once; a window that is only hidden would leave
    // the program running without a window.
    static void quit(QAction* pItem) {
        pItem->trigger();
        expectEnd();
    }
    static void expectEnd() {
        if (!bLastWindowClosed) {
            Report(fPlurinoms->isVisible() ? "still running, main window shown"
                                           : "still running, main window hidden");
            TerminateProgram(3);
        }
    }

    void act() {
        if (sScenario == "quit" || sScenario == "missing-ok") {
            quit(fPlurinoms->mExerciseExit);
        } else if (sScenario == "close-box") {
            fPlurinoms->close();
            expectEnd();
        } else if (sScenario == "quit-with-help") {
            fPlurinoms->mHelpGrammar->trigger();
            Report(fHelp->isVisible() ? "help shown" : "help hidden");
            quit(fPlurinoms->mExerciseExit);
        } else if (sScenario == "close-help") {
            fPlurinoms->mHelpGrammar->trigger();
            fHelp->btClose->click();
            QTimer::singleShot(200, [] {
                Report(fPlurinoms->isVisible() ? "main still shown" : "main gone");
                quit(fPlurinoms->mExerciseExit);
            });
        } else if (sScenario == "program-error") {
            // No list file can bring a noun without a plural this far (the
            // start-up leaves such nouns out), so the list is replaced here.
            fPlurinoms->aNouns = {TNoun{"<b>truc</b>", 'X'}};
            fPlurinoms->iNouns = 1;
            fPlurinoms->iNonRegular = 1;
            fPlurinoms->mExerciseNew->trigger();
            fPlurinoms->btQuestion->click();
            Report("after program error"); // must never run
        } else if (sScenario == "play-all") {
            const int iQuestions = fPlurinoms->iQuestions;
            for (int i = 0; i < iQuestions; ++i) {
                fPlurinoms->btQuestion->click(); // the question
                fPlurinoms->btQuestion->click(); // an empty answer
            }
            Report("played " + QString::number(fPlurinoms->iQuestion));
            fPlurinoms->mExerciseExit->trigger();
        } else if (sScenario == "help-abort") {
            fPlurinoms->mHelpGrammar->trigger();
            Report("after abort"); // must never run
        }
    }

    void answer(QMessageBox* pBox) {
        int iVisible = 0;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            iVisible += pTop != pBox && pTop->isVisible();
        Report("box " + pBox->windowTitle() + "|" + pBox->text() + "|" +
               QString::number(int(pBox->icon())) + "|" +
               (pBox->textFormat() == Qt::PlainText ? "plain|" : "markup|") +
               QString::number(int(pBox->standardButtons())) + "|others visible " +
               QString::number(iVisible));
        if (fPlurinoms)
            Report("behind " + fPlurinoms->laQuestion->text() + "|" + fPlurinoms->edSg->text() +
                   (fHelp ? "|help window created" : "|help window not yet created"));
        const bool bAbort = sScenario.endsWith("abort");
        pBox->button(bAbort ? QMessageBox::Abort : QMessageBox::Ok)->click();
    }

public:
    static inline bool bLastWindowClosed = false;

private:
    QString sScenario;
    QTimer timer;
    bool bActed = false;
};

int RunChild(int argc, char** argv) {
    TPlurinomsApplication app(argc, argv);
    TChildScript script(QString::fromLocal8Bit(argv[2]));
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
        TChildScript::bLastWindowClosed = true;
        Report("last window closed");
    });
    const int iStatus = RunPlurinoms();
    Report("returned " + QString::number(iStatus));
    return iStatus;
}

// ---- The parent -------------------------------------------------------------

struct TChildResult {
    int iExitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList aLines;
};

} // namespace

class tst_exit : public QObject {
    Q_OBJECT

    std::unique_ptr<TTempCwd> pCwd;

    TChildResult runChild(const QString& sScenario) {
        QProcess child;
        child.setWorkingDirectory(pCwd->path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--child", sScenario});
        TChildResult result;
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            result.aLines << "timed out";
            return result;
        }
        result.iExitCode = child.exitCode();
        result.status = child.exitStatus();
        result.aLines =
            QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return result;
    }

private slots:
    void init() {
        pCwd = std::make_unique<TTempCwd>();
        QVERIFY(pCwd->isValid());
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        pCwd->write("help1.txt", "Grammaire\n");
    }
    void cleanup() { pCwd.reset(); }

    void normalEnds_data() {
        QTest::addColumn<QString>("sScenario");
        QTest::addColumn<QStringList>("aLines");
        const QString sClosed = "last window closed";
        QTest::newRow("Quitter") << "quit" << QStringList{"shown", sClosed, "returned 0"};
        QTest::newRow("close box") << "close-box" << QStringList{"shown", sClosed, "returned 0"};
        QTest::newRow("help window shown")
            << "quit-with-help" << QStringList{"shown", "help shown", sClosed, "returned 0"};
        QTest::newRow("help window closed")
            << "close-help" << QStringList{"shown", "main still shown", sClosed, "returned 0"};
    }
    void normalEnds() {
        QFETCH(QString, sScenario);
        QFETCH(QStringList, aLines);
        const TChildResult result = runChild(sScenario);
        QCOMPARE(result.aLines.join("\n"), aLines.join("\n"));
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.iExitCode, 0);
    }

    // Without a noun list: the box before any window; Abort ends with 1 there.
    void missingListAbort() {
        pCwd->remove("plurinoms.txt");
        const TChildResult result = runChild("missing-abort");
        const QString sBox = "box tst_exit|File not found.\\r\\n\\r\\n"
                             "Press OK to ignore and risk data corruption.\\r\\n"
                             "Press Abort to kill the program.|" +
                             QString::number(int(QMessageBox::Critical)) + "|plain|" +
                             QString::number(int(QMessageBox::Ok | QMessageBox::Abort)) +
                             "|others visible 0";
        QCOMPARE(result.aLines.join("\n"),
                 (QStringList{sBox, "behind Question:||help window not yet created"}).join("\n"));
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.iExitCode, 1);
    }

    void missingListOk() {
        pCwd->remove("plurinoms.txt");
        const TChildResult result = runChild("missing-ok");
        QCOMPARE(result.aLines.size(), 5);
        QVERIFY(result.aLines[0].startsWith("box tst_exit|File not found."));
        QVERIFY(result.aLines[0].endsWith("|others visible 0"));
        QCOMPARE(result.aLines.mid(1), (QStringList{"behind Question:||help window not yet created",
                                                    "shown", "last window closed", "returned 0"}));
        QCOMPARE(result.iExitCode, 0);
    }

    // No plural for the drawn noun: the box, then status 1 at once. The noun
    // is shown as it is, tags and all.
    void programError() {
        const TChildResult result = runChild("program-error");
        const QString sBox = "box Program error|Could not determine plural of <b>truc</b>!|" +
                             QString::number(int(QMessageBox::Critical)) + "|plain|" +
                             QString::number(int(QMessageBox::Ok)) + "|others visible 1";
        QCOMPARE(
            result.aLines.join("\n"),
            (QStringList{"shown", sBox, "behind Question 1 / 1|<b>truc</b>|help window created"})
                .join("\n"));
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.iExitCode, 1);
    }

    // From a file, the program error cannot be reached: nouns without a
    // plural are reported at start and left out, and a whole exercise on
    // such a list ends normally.
    void noProgramErrorFromAFile() {
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()) + NounLine("truc", 'X') +
                                         NounLine("clou", 'R') + NounLine("ciel", 'I') +
                                         NounLine("bidule" + std::string(25, ' '), 'L'));
        const TChildResult result = runChild("play-all");
        QVERIFY2(result.aLines.size() >= 5, qPrintable(result.aLines.join('\n')));
        QVERIFY(result.aLines[0].startsWith("box Plurinoms français|"));
        for (const char* sLines : {"ligne 14", "lignes 15, 16", "ligne 17"})
            QVERIFY(
                result.aLines[0].contains(QString("plurinoms.txt\u00A0: ") + sLines + "\u00A0: "));
        QVERIFY(result.aLines[0].endsWith("|others visible 0"));
        QCOMPARE(result.aLines[2], QString("shown"));
        for (const QString& sLine : result.aLines)
            QVERIFY2(!sLine.startsWith("box Program error"), qPrintable(sLine));
        QVERIFY(result.aLines.contains("played 12"));
        QVERIFY(result.aLines.filter("|Fin de l'exercice.|").size() == 1);
        QCOMPARE(result.aLines.last(), QString("returned 0"));
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.iExitCode, 0);
    }

    // That report is a notice, with OK alone: the window follows it, and
    // the program ends as usual.
    void leftOutReportGoesOn() {
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()) + NounLine("truc", 'X'));
        const TChildResult result = runChild("quit");
        QCOMPARE(result.aLines.size(), 5);
        QVERIFY(result.aLines[0].startsWith("box Plurinoms français|"));
        QVERIFY(result.aLines[0].contains("plurinoms.txt\u00A0: ligne 14\u00A0: code de règle"
                                          " inconnu"));
        QVERIFY(result.aLines[0].endsWith("|" + QString::number(int(QMessageBox::Information)) +
                                          "|plain|" + QString::number(int(QMessageBox::Ok)) +
                                          "|others visible 0"));
        QCOMPARE(result.aLines.mid(1), (QStringList{"behind Question:||help window not yet created",
                                                    "shown", "last window closed", "returned 0"}));
        QCOMPARE(result.iExitCode, 0);
    }

    // Abort from an error in a handler ends the program inside the handler.
    void abortInHandler() {
        pCwd->remove("help1.txt");
        const TChildResult result = runChild("help-abort");
        QCOMPARE(result.aLines.size(), 3);
        QCOMPARE(result.aLines[0], QString("shown"));
        QVERIFY(result.aLines[1].startsWith("box tst_exit|Unable to open file \"help1.txt\"."));
        QCOMPARE(result.aLines[2], QString("behind Question:||help window created"));
        QCOMPARE(result.iExitCode, 1);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    tst_exit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_exit.moc"
