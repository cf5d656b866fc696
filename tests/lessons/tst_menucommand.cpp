// The editor's command line for the menu: a lesson put in and taken out of
// the user's menu by the real program without a display, its mistakes
// refused with a message and a status, and the machine's menu chosen by
// --systeme (read from the parse alone: a test never writes there).
#include "lessontest.h"
#include "menuentry.h"
#include "menuentrycommand.h"

#include <QFile>

namespace {

// PLURINOMS_EDITOR must be a string literal set by the build. putAndRemove also derives the
// expected path of the drill from it.
const QString sEditor = QStringLiteral(PLURINOMS_EDITOR);

// HOME and XDG_DATA_HOME are set in the child's environment only, so the entries it writes land
// under the test's home. It also runs in that home: a relative argument such as "5e B" means the
// folder MakeLesson made there.
TRun RunEditor(const TTestHome& home, const QStringList& aArgs) {
    QProcessEnvironment env = HeadlessEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    return RunProgram(sEditor, aArgs, env, home.path());
}

// The folder has to be made before the list is opened, since opening a file creates no folders.
// The list is closed, and so written out, on return, before any editor reads it.
bool MakeLesson(const TTestHome& home, const QString& sName) {
    QFile list(home.filePath(sName + QStringLiteral("/plurinoms.txt")));
    return QDir().mkpath(home.filePath(sName)) && list.open(QIODevice::WriteOnly) &&
           list.write("cheval                        L\n") > 0;
}

} // namespace

// parse calls the parser within the test's own process. putAndRemove and failures start the editor
// as a separate process and judge it by its status, its output and the entries left on disk.
class TestMenuCommand : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void putAndRemove();
    void failures_data();
    void failures();
};

void TestMenuCommand::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("command");  // IsMenuCommand
    QTest::addColumn<QString>("error"); // part of the message; empty when none
    QTest::addColumn<bool>("system");
    QTest::newRow("put") << QStringList{"--menu", "5e B", "--titre", "5e B"} << true << "" << false;
    QTest::newRow("title first, for every user")
        << QStringList{"--titre", "5e B", "--systeme", "--menu", "/srv/5e B"} << true << "" << true;
    QTest::newRow("remove") << QStringList{"--retirer", "5e B"} << true << "" << false;
    QTest::newRow("remove for every user")
        << QStringList{"--retirer", "5e B", "--systeme"} << true << "" << true;
    // The word after --retirer is taken as its folder whatever it looks like, so --titre here is
    // no title and raises no error.
    QTest::newRow("a folder named like an option")
        << QStringList{"--retirer", "--titre"} << true << "" << false;
    QTest::newRow("a list to edit") << QStringList{"5eB.txt"} << false << "" << false;
    QTest::newRow("after --, names") << QStringList{"--", "--menu"} << false << "" << false;
    QTest::newRow("no title") << QStringList{"--menu", "5e B"} << true << "demande un titre"
                              << false;
    // An option of the menu without --menu or --retirer still counts as a menu command, so it gets
    // a message instead of being taken for a list to edit.
    QTest::newRow("a title alone") << QStringList{"--titre", "5e B"} << true << "manque" << false;
    QTest::newRow("--systeme alone") << QStringList{"--systeme"} << true << "manque" << false;
    QTest::newRow("no folder") << QStringList{"--titre", "x", "--menu"} << true
                               << "demande un argument" << false;
    QTest::newRow("an empty folder") << QStringList{"--menu", "", "--titre", "x"} << true
                                     << "dossier de la leçon est vide" << false;
    QTest::newRow("put and remove") << QStringList{"--menu", "a", "--titre", "x", "--retirer", "a"}
                                    << true << "une seule" << false;
    QTest::newRow("two titles") << QStringList{"--menu", "a", "--titre", "x", "--titre", "y"}
                                << true << "un seul titre" << false;
    QTest::newRow("a title to remove") << QStringList{"--retirer", "a", "--titre", "x"} << true
                                       << "ne prend pas de titre" << false;
    QTest::newRow("a list as well") << QStringList{"--retirer", "a", "liste.txt"} << true
                                    << "«\u00A0liste.txt\u00A0» n'a pas sa place ici" << false;
}

void TestMenuCommand::parse() {
    QFETCH(QStringList, args);
    QFETCH(bool, command);
    QFETCH(QString, error);
    QFETCH(bool, system);
    QCOMPARE(IsMenuCommand(args), command);
    if (!command)
        return;
    const TMenuCommand parsed = ParseMenuCommand(args);
    // The empty case needs its own test: every string contains the empty one, so contains alone
    // would let an unexpected error pass.
    QVERIFY2(error.isEmpty() ? parsed.Error.isEmpty() : parsed.Error.contains(error),
             qPrintable(parsed.Error));
    // Rows that expect an error stop here, so their system column is never compared.
    if (!error.isEmpty())
        return;
    QCOMPARE(parsed.System, system);
    QCOMPARE(MenuCommandDir(parsed),
             system ? QStringLiteral("/usr/local/share/applications") : UserApplicationsDir());
}

// With no display and no session bus: the command opens no window.
void TestMenuCommand::putAndRemove() {
    const TTestHome home;
    QVERIFY(MakeLesson(home, QStringLiteral("5e B")));
    const TRun put = RunEditor(home, {"--menu", "5e B", "--titre", "5e B — les noms en -al"});
    QVERIFY2(put.iStatus == 0, Said(put));
    QVERIFY2(put.aOut.contains("est dans le menu"), Said(put));
    QVERIFY2(put.aErr.isEmpty(), Said(put));
    const std::vector<TLessonEntry> aEntries = LessonEntries(home.applications());
    QCOMPARE(aEntries.size(), std::size_t(1));
    QCOMPARE(aEntries[0].Title, QStringLiteral("5e B — les noms en -al"));
    // A folder named relative to where the command ran.
    QCOMPARE(aEntries[0].Folder, home.filePath(QStringLiteral("5e B")));
    // The drill built beside the editor.
    QFile entry(aEntries[0].File);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString sDrill = QFileInfo(sEditor).absolutePath() + QStringLiteral("/plurinoms");
    // The line ends on both sides pin the whole line: Exec must begin it, and nothing may follow
    // the program, not even an argument.
    QVERIFY2(entry.readAll().contains("\nExec=" + ExecArgument(sDrill).toUtf8() + '\n'),
             qPrintable(sDrill));

    // Put in by a relative name, taken out by the absolute one: both must lead to the same entry.
    const TRun removed = RunEditor(home, {"--retirer", home.filePath(QStringLiteral("5e B"))});
    QVERIFY2(removed.iStatus == 0, Said(removed));
    QVERIFY(LessonEntries(home.applications()).empty());
    // LessonEntries passes over files that are not lessons, so an empty list alone would not prove
    // that the file is gone.
    QVERIFY(!QFile::exists(aEntries[0].File));
}

// Status 2 is for a command line the parser refuses, 1 for a well-formed one that fails when
// carried out. A title of one space is not missing, so it gets 1.
void TestMenuCommand::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("usage") << QStringList{"--menu", "5e B"} << 2 << "demande un titre";
    QTest::newRow("no such folder")
        << QStringList{"--menu", "absent", "--titre", "x"} << 1 << "n'existe pas";
    QTest::newRow("a folder without a list")
        << QStringList{"--menu", "data", "--titre", "x"} << 1 << "pas de liste";
    QTest::newRow("a blank title")
        << QStringList{"--menu", "5e B", "--titre", " "} << 1 << "pas de titre";
    QTest::newRow("nothing to remove")
        << QStringList{"--retirer", "5e B"} << 1 << "aucune leçon du dossier";
    QTest::newRow("a menu folder that cannot be made")
        << QStringList{"--menu", "5e B", "--titre", "x"} << 1 << "impossible de créer";
}

void TestMenuCommand::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const TTestHome home;
    QVERIFY(MakeLesson(home, QStringLiteral("5e B")));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data"))));
    // The set-up hangs on the row's name: renamed in failures_data alone, the row would run
    // without its blocker, and the command would succeed.
    if (QByteArray(QTest::currentDataTag()) == "a menu folder that cannot be made") {
        QFile blocker(home.applications()); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const TRun run = RunEditor(home, args);
    QCOMPARE(run.iStatus, status);
    QVERIFY2(
        QString::fromLocal8Bit(run.aErr).startsWith(QStringLiteral("plurinoms-listes\u00A0: ")) &&
            QString::fromLocal8Bit(run.aErr).contains(message),
        Said(run));
    // A refused command must leave no entry behind.
    QVERIFY(LessonEntries(home.applications()).empty());
}

// No GUI application is created, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestMenuCommand)
#include "tst_menucommand.moc"
