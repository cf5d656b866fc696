// The menu entries of lessons: what a desktop launcher runs from them, for
// folders, titles and programs whose names try every character that means
// something to an entry or a shell; their validity; one entry per folder;
// their listing and removal.
#include "bound.h"
#include "lessontest.h"
#include "menuentry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>

namespace {

// Stands in for the drill: writes where it runs and how it was called.
const QByteArray aProbe =
    "#!/bin/sh\n"
    "{ pwd -P; printf '\\0%s\\0%s' \"$#\" \"$0\"; for a; do printf '\\0%s' \"$a\"; done; } "
    "> \"$PROBE_OUT.part\" && mv \"$PROBE_OUT.part\" \"$PROBE_OUT\"\n";

bool WriteFile(const QString& sPath, const QByteArray& aBytes) {
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(aBytes) == aBytes.size();
}

// A lesson folder: a list of one noun.
bool MakeLessonFolder(const QString& sFolder) {
    return QDir().mkpath(sFolder) &&
           WriteFile(QDir(sFolder).filePath(QStringLiteral("plurinoms.txt")),
                     "cheval                        L\n");
}

QString MakeProbe(const QString& sDir) {
    const QString sPath = QDir(sDir).filePath(QStringLiteral("plurinoms"));
    if (!QDir().mkpath(sDir) || !WriteFile(sPath, aProbe) ||
        !QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner))
        return QString();
    return sPath;
}

} // namespace

class TestMenuEntry : public QObject {
    Q_OBJECT

private slots:
    void escapes_data();
    void escapes();
    void execArgument_data();
    void execArgument();
    void hostileNames_data();
    void hostileNames();
    void oneEntryPerFolder();
    void userMenuFolder_data();
    void userMenuFolder();
    void refused_data();
    void refused();
    void readableByAll();
    void listedAndRemoved();
};

void TestMenuEntry::escapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "5e B — les noms en -al"
                           << "5e B — les noms en -al";
    QTest::newRow("line ends and tabs") << "a\nb\tc\rd"
                                        << "a\\nb\\tc\\rd";
    QTest::newRow("backslashes") << "C:\\classe\\n"
                                 << "C:\\\\classe\\\\n";
    QTest::newRow("spaces at both ends") << " a b "
                                         << "\\sa b\\s";
    QTest::newRow("nothing else is escaped") << "%f;\"'$`=[]#"
                                             << "%f;\"'$`=[]#";
}

void TestMenuEntry::escapes() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(EscapeEntryValue(text), value);
    QCOMPARE(UnescapeEntryValue(value), text);
}

void TestMenuEntry::execArgument_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::newRow("plain path") << "/usr/bin/plurinoms"
                                << "/usr/bin/plurinoms";
    QTest::newRow("space") << "/opt/mes programmes/plurinoms"
                           << "\"/opt/mes programmes/plurinoms\"";
    QTest::newRow("the four escaped in quotes") << "/a\"b`c$d\\e"
                                                << "\"/a\\\"b\\`c\\$d\\\\e\"";
    QTest::newRow("field code") << "/a%u/p"
                                << "/a%%u/p";
    QTest::newRow("shell characters") << "/a;b|c&d"
                                      << "\"/a;b|c&d\"";
    // Each of the four alone makes the path quoted, and is escaped in it.
    QTest::newRow("a dollar alone") << "/opt/$x/plurinoms"
                                    << "\"/opt/\\$x/plurinoms\"";
    QTest::newRow("a backquote alone") << "/opt/`x`/plurinoms"
                                       << "\"/opt/\\`x\\`/plurinoms\"";
    QTest::newRow("a double quote alone") << "/opt/\"x/plurinoms"
                                          << "\"/opt/\\\"x/plurinoms\"";
    QTest::newRow("a backslash alone") << "/opt/x\\y/plurinoms"
                                       << "\"/opt/x\\\\y/plurinoms\"";
}

void TestMenuEntry::execArgument() {
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QCOMPARE(ExecArgument(program), argument);
}

void TestMenuEntry::hostileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << "5e B";
    QTest::newRow("spaces at both ends") << "  5e B  ";
    QTest::newRow("quotes") << "l'an \"deux\"";
    QTest::newRow("field codes") << "100 % %f %U %%";
    QTest::newRow("semicolons") << "a;b;Exec=x;";
    QTest::newRow("backslashes") << "C:\\classe\\n \\s \\";
    QTest::newRow("a new line and keys") << "x\nExec=sh -c 'touch pwned'\n[Desktop Entry]\nPath=~";
    QTest::newRow("tab and carriage return") << "a\tb\rc";
    QTest::newRow("shell") << "$(touch pwned) `touch pwned` ${HOME} ~ * ? # | & < > ( )";
    QTest::newRow("beyond ASCII") << "Élèves — œuvre ü ☃ 😀";
    QTest::newRow("like an option") << "--help";
}

// The lesson's folder and the drill's both carry the name: a launcher must run
// the drill, with no argument, in the folder, and show the title.
void TestMenuEntry::hostileNames() {
    QFETCH(QString, name);
    REQUIRE_TOOL(sGio, "gio");
    REQUIRE_TOOL(sValidate, "desktop-file-validate");
    const TTestHome home;
    const QString sFolder = home.filePath(QStringLiteral("lessons/") + name);
    QVERIFY(MakeLessonFolder(sFolder));
    // A program's path with "%" in it is refused (see refused()).
    const QString sDrill =
        MakeProbe(home.filePath(QStringLiteral("drills/") + QString(name).remove(u'%')));
    QVERIFY(!sDrill.isEmpty());
    QString sError;
    const QString sEntry = PutLessonInMenu(UserApplicationsDir(), name, sFolder, sDrill, sError);
    QVERIFY2(!sEntry.isEmpty(), qPrintable(sError));
    QVERIFY(sEntry.startsWith(home.applications() + u'/'));

    const TRun valid = RunProgram(sValidate, {sEntry});
    QVERIFY2(valid.iStatus == 0 && valid.aOut.isEmpty() && valid.aErr.isEmpty(), Said(valid));

    // Debian's python3, the one with GLib's bindings.
    const TRun read =
        RunProgram(QStringLiteral("/usr/bin/python3"), {QFINDTESTDATA("read_entry.py"), sEntry});
    QVERIFY2(read.iStatus == 0, Said(read));
    const QJsonObject values = QJsonDocument::fromJson(read.aOut).object();
    QCOMPARE(values.value("Name").toString(), QStringLiteral("Plurinoms — ") + name.trimmed());
    QCOMPARE(values.value("Path").toString(), sFolder);

    // Launched as the desktop does, from another folder.
    QProcessEnvironment env = HeadlessEnvironment();
    const QString sOut = home.filePath(QStringLiteral("probe.out"));
    env.insert(QStringLiteral("PROBE_OUT"), sOut);
    const TRun launch = RunProgram(sGio, {QStringLiteral("launch"), sEntry}, env, home.path());
    QVERIFY2(launch.iStatus == 0, Said(launch));
    // The launcher does not wait for the program; the probe renames its
    // report into place once it is whole.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(sOut) && waited.elapsed() < 30000)
        QThread::msleep(20);
    QFile report(sOut);
    QVERIFY2(report.open(QIODevice::ReadOnly), "the launched program wrote nothing in 30 s");
    const QList<QByteArray> aFields = report.readAll().split('\0');
    QCOMPARE(aFields.size(), 3);
    QCOMPARE(QFile::decodeName(aFields[0].chopped(1)), QFileInfo(sFolder).canonicalFilePath());
    QCOMPARE(aFields[1], QByteArray("0"));
    QCOMPARE(QFile::decodeName(aFields[2]), sDrill);
    QVERIFY(!QFile::exists(QDir(sFolder).filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("pwned"))));

    // The editor reads back what it wrote.
    const std::vector<TLessonEntry> aEntries = LessonEntries(UserApplicationsDir());
    QCOMPARE(aEntries.size(), std::size_t(1));
    QCOMPARE(aEntries[0].Title, name.trimmed());
    QCOMPARE(aEntries[0].Folder, sFolder);
    QVERIFY(!aEntries[0].FolderGone);
}

void TestMenuEntry::oneEntryPerFolder() {
    const TTestHome home;
    const QString sA = home.filePath(QStringLiteral("5e A")), sB = home.filePath("5e B");
    QVERIFY(MakeLessonFolder(sA));
    QVERIFY(MakeLessonFolder(sB));
    const QString sDrill = QStringLiteral("/usr/bin/plurinoms");
    QString sError;
    const QString sFirst = PutLessonInMenu(UserApplicationsDir(), "Lundi", sA, sDrill, sError);
    // The same folder, named otherwise: its entry takes the new title.
    const QString sAgain =
        PutLessonInMenu(UserApplicationsDir(), "Mardi", sA + "/./", sDrill, sError);
    const QString sOther = PutLessonInMenu(UserApplicationsDir(), "Lundi", sB, sDrill, sError);
    QVERIFY2(!sFirst.isEmpty() && !sOther.isEmpty(), qPrintable(sError));
    QCOMPARE(sAgain, sFirst);
    // And reached through a link: still its one entry, taken out that way too.
    const QString sLink = home.filePath(QStringLiteral("raccourci"));
    QVERIFY(QFile::link(sA, sLink));
    QCOMPARE(PutLessonInMenu(UserApplicationsDir(), "Mardi", sLink, sDrill, sError), sFirst);
    QVERIFY2(RemoveLessonFromMenu(UserApplicationsDir(), sLink, sError), qPrintable(sError));
    QVERIFY(!QFile::exists(sFirst));
    QCOMPARE(PutLessonInMenu(UserApplicationsDir(), "Mardi", sA, sDrill, sError), sFirst);
    QVERIFY(sOther != sFirst);
    // A file id is a D-Bus name: dot-separated elements, none beginning with a digit.
    static const QRegularExpression id(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+\\.desktop$"));
    for (const QString& sEntry : {sFirst, sOther})
        QVERIFY2(id.match(QFileInfo(sEntry).fileName()).hasMatch(), qPrintable(sEntry));
    // The menu's cache is refreshed (the test packages install its tool).
    REQUIRE_TOOL(sUpdate, "update-desktop-database");
    QVERIFY(QFileInfo::exists(QDir(home.applications()).filePath("mimeinfo.cache")));
    const std::vector<TLessonEntry> aEntries = LessonEntries(UserApplicationsDir());
    QCOMPARE(aEntries.size(), std::size_t(2));
    QCOMPARE(aEntries[0].Title, QStringLiteral("Lundi"));
    QCOMPARE(aEntries[0].Folder, sB);
    QCOMPARE(aEntries[1].Title, QStringLiteral("Mardi"));
    QCOMPARE(aEntries[1].Folder, sA);
}

void TestMenuEntry::userMenuFolder_data() {
    QTest::addColumn<QByteArray>("aDataHome");
    QTest::addColumn<QString>("sUnderHome");
    QTest::newRow("XDG_DATA_HOME") << QByteArray("/données") << QString();
    QTest::newRow("unset") << QByteArray() << QStringLiteral(".local/share/applications");
    // Not a base directory at all: ignored, never a folder of the working one.
    QTest::newRow("relative") << QByteArray("-data") << QStringLiteral(".local/share/applications");
}

void TestMenuEntry::userMenuFolder() {
    QFETCH(QByteArray, aDataHome);
    QFETCH(QString, sUnderHome);
    const TTestHome home;
    if (aDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", aDataHome);
    QCOMPARE(UserApplicationsDir(), sUnderHome.isEmpty()
                                        ? QString::fromUtf8(aDataHome) + "/applications"
                                        : home.filePath(sUnderHome));
}

void TestMenuEntry::refused_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder"); // in the test's home
    QTest::addColumn<QString>("drill");
    QTest::addColumn<QString>("message");
    const QString sDrill = QStringLiteral("/usr/bin/plurinoms");
    QTest::newRow("no title") << "  "
                              << "lesson" << sDrill << "pas de titre";
    QTest::newRow("a control character in the title")
        << "5e\x01"
           "B"
        << "lesson" << sDrill << "caractère de contrôle (U+0001)";
    QTest::newRow("a DEL in the title") << "5e\x7F"
                                           "B"
                                        << "lesson" << sDrill << "caractère de contrôle (U+007f)";
    QTest::newRow("a control character in the drill's path") << "5e B"
                                                             << "lesson"
                                                             << "/usr/bin/plurinoms\x1b"
                                                             << "caractère de contrôle";
    QTest::newRow("a % in the drill's path") << "5e B"
                                             << "lesson"
                                             << "/opt/100%/plurinoms"
                                             << "contient «\u00A0%\u00A0»";
    QTest::newRow("no such folder") << "5e B"
                                    << "absent" << sDrill << "n'existe pas";
    QTest::newRow("a folder without a list") << "5e B"
                                             << "empty" << sDrill << "pas de liste";
    QTest::newRow("a file, not a folder") << "5e B"
                                          << "file.txt" << sDrill << "n'est pas un dossier";
}

void TestMenuEntry::refused() {
    QFETCH(QString, title);
    QFETCH(QString, folder);
    QFETCH(QString, drill);
    QFETCH(QString, message);
    const TTestHome home;
    QVERIFY(MakeLessonFolder(home.filePath(QStringLiteral("lesson"))));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("empty"))));
    QVERIFY(WriteFile(home.filePath(QStringLiteral("file.txt")), "cheval"));
    QString sError;
    QVERIFY(PutLessonInMenu(UserApplicationsDir(), title, home.filePath(folder), drill, sError)
                .isEmpty());
    QVERIFY2(sError.contains(message), qPrintable(sError));
    QVERIFY(QDir(home.applications()).isEmpty());
}

// An entry in the machine's folder is read by every user, whatever the umask
// of the administrator who wrote it.
void TestMenuEntry::readableByAll() {
    const TTestHome home;
    QVERIFY(MakeLessonFolder(home.filePath(QStringLiteral("lesson"))));
    const mode_t oldMask = ::umask(077);
    QString sError;
    const QString sEntry = PutLessonInMenu(home.filePath("system"), "5e B", home.filePath("lesson"),
                                           "/usr/bin/plurinoms", sError);
    ::umask(oldMask);
    QVERIFY2(!sEntry.isEmpty(), qPrintable(sError));
    QVERIFY(
        QFileInfo(sEntry).permissions().testFlags(QFileDevice::ReadOther | QFileDevice::ReadGroup));
}

void TestMenuEntry::listedAndRemoved() {
    const TTestHome home;
    const QString sKept = home.filePath(QStringLiteral("kept")), sGone = home.filePath("gone");
    QVERIFY(MakeLessonFolder(sKept));
    QVERIFY(MakeLessonFolder(sGone));
    QString sError;
    for (const QString& sFolder : {sKept, sGone})
        QVERIFY2(!PutLessonInMenu(UserApplicationsDir(), QFileInfo(sFolder).fileName(), sFolder,
                                  "/usr/bin/plurinoms", sError)
                      .isEmpty(),
                 qPrintable(sError));
    // Another program's entry and an entry that only looks like ours are not lessons.
    QVERIFY(WriteFile(QDir(home.applications()).filePath("other.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Autre\nExec=autre\n"));
    QVERIFY(WriteFile(QDir(home.applications()).filePath("org.plurinoms.Plurinoms.Lecon_x.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Plurinoms\nExec=plurinoms\n"));
    // Nor is a pipe that would never give its end; it is not even opened.
    const QString sPipe =
        QDir(home.applications()).filePath("org.plurinoms.Plurinoms.Lecon_y.desktop");
    QCOMPARE(::mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
    QVERIFY(QDir(sGone).removeRecursively());

    std::vector<TLessonEntry> aEntries =
        Bounded("reading the entries", [] { return LessonEntries(UserApplicationsDir()); });
    QCOMPARE(aEntries.size(), std::size_t(2));
    QCOMPARE(aEntries[0].Folder, sGone);
    QVERIFY(aEntries[0].FolderGone);
    QCOMPARE(aEntries[1].Folder, sKept);
    QVERIFY(!aEntries[1].FolderGone);
    // The menu's cache tool reads every entry: the pipe goes before it runs again.
    QVERIFY(QFile::remove(sPipe));

    // A lesson whose folder has gone is still taken out.
    QVERIFY2(RemoveLessonFromMenu(UserApplicationsDir(), sGone, sError), qPrintable(sError));
    QVERIFY(!QFile::exists(aEntries[0].File));
    QVERIFY(!RemoveLessonFromMenu(UserApplicationsDir(), sGone, sError));
    QVERIFY2(sError.contains("aucune leçon"), qPrintable(sError));
    aEntries = LessonEntries(UserApplicationsDir());
    QCOMPARE(aEntries.size(), std::size_t(1));
    QCOMPARE(aEntries[0].Folder, sKept);
    QVERIFY(QFile::exists(QDir(home.applications()).filePath("other.desktop")));
}

QTEST_GUILESS_MAIN(TestMenuEntry)
#include "tst_menuentry.moc"
