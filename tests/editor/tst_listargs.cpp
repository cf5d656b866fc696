// The editor's command line, its recent files and how they are shown.
#include "arguments.h"
#include "recentfiles.h"
#include "shownpath.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Checks how the editor reads its command line, keeps its list of recent files and shortens paths
// for display. The command line and shown paths are data-driven: each _data method fills a table,
// and the slot of the same name runs once per row. The recent-file tests build a TRecentFiles over
// an INI file in a temporary folder of their own, so they share no state and can run in any order.
class TestArguments : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void recentFiles();
    void recentFilesWrittenByHand();
    void shownPaths_data();
    void shownPaths();
};

void TestArguments::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("error");
    QTest::newRow("nothing: a new list") << QStringList{} << false << "" << false;
    QTest::newRow("a list") << QStringList{"5eB.txt"} << false << "5eB.txt" << false;
    QTest::newRow("help") << QStringList{"--help"} << true << "" << false;
    QTest::newRow("-h") << QStringList{"-h"} << true << "" << false;
    // After "--" an argument is a name even when it begins with a dash; the "--" itself is not
    // taken as the file.
    QTest::newRow("a list named like an option")
        << QStringList{"--", "-style"} << false << "-style" << false;
    QTest::newRow("a dash alone is a name") << QStringList{"-"} << false << "-" << false;
    // "-style" without "--" before it is an error, and "fusion" is not taken for a list.
    QTest::newRow("Qt's options are not read")
        << QStringList{"-style", "fusion"} << false << "" << true;
    QTest::newRow("an unknown option") << QStringList{"--liste"} << false << "" << true;
    QTest::newRow("two lists") << QStringList{"a.txt", "b.txt"} << false << "" << true;
}

void TestArguments::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(bool, help);
    QFETCH(QString, file);
    QFETCH(bool, error);
    const TEditorArguments parsed = ParseEditorArguments(args);
    QCOMPARE(parsed.Help, help);
    QCOMPARE(!parsed.Error.isEmpty(), error);
    // The file column means nothing in rows that expect an error.
    if (!error)
        QCOMPARE(parsed.File, file);
    QVERIFY(
        EditorUsage().startsWith(QStringLiteral("Utilisation\u00A0: plurinoms-listes [FICHIER]")));
}

void TestArguments::recentFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    TRecentFiles recent(&settings);
    QVERIFY(recent.Files().isEmpty());
    // Adds liste0 up to the number iMost + 1, two more than fit, so liste0 and liste1 have to go.
    for (int i = 0; i < TRecentFiles::iMost + 2; ++i)
        recent.Add(dir.filePath(QStringLiteral("liste%1.txt").arg(i)));
    // Newest first, the oldest dropped, a file opened again moved up once.
    QCOMPARE(recent.Files().size(), TRecentFiles::iMost);
    QCOMPARE(recent.Files().front(),
             dir.filePath(QStringLiteral("liste%1.txt").arg(TRecentFiles::iMost + 1)));
    // With iMost at 4 or more, liste5 is still in the list here, so this moves an entry instead of
    // adding a new one.
    recent.Add(dir.filePath("liste5.txt"));
    QCOMPARE(recent.Files().front(), dir.filePath("liste5.txt"));
    QCOMPARE(recent.Files().count(dir.filePath("liste5.txt")), 1);
    // Opened again by a path relative to the current folder: the same file.
    const QString sCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    recent.Add(QStringLiteral("liste5.txt"));
    // The current folder belongs to the whole process, so it is put back before the checks that
    // follow.
    QVERIFY(QDir::setCurrent(sCurrent));
    QCOMPARE(recent.Files().count(dir.filePath("liste5.txt")), 1);
    QCOMPARE(recent.Files().size(), TRecentFiles::iMost);
    recent.Remove(dir.filePath("liste5.txt"));
    QVERIFY(!recent.Files().contains(dir.filePath("liste5.txt")));
    // Kept between runs.
    QSettings reread(dir.filePath("settings.ini"), QSettings::IniFormat);
    QCOMPARE(TRecentFiles(&reread).Files(), recent.Files());
}

// Settings edited by hand, or by an older version, show no more than the
// menu holds, and no empty entry.
void TestArguments::recentFilesWrittenByHand() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // The empty entry comes first, so it would show at the top if it were kept.
    QStringList aStored{QString()};
    for (int i = 0; i < TRecentFiles::iMost + 3; ++i)
        aStored << dir.filePath(QStringLiteral("liste%1.txt").arg(i));
    // Written straight to the key, past Add and its limit.
    settings.setValue(QStringLiteral("fichiersRecents"), aStored);
    const QStringList aFiles = TRecentFiles(&settings).Files();
    // The empty entry takes none of the iMost places: liste0 to the number iMost - 1 remain, in
    // the stored order, and the last three are dropped.
    QCOMPARE(aFiles, aStored.mid(1, TRecentFiles::iMost));
}

void TestArguments::shownPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString sHome = QDir::homePath();
    QTest::newRow("the home folder") << sHome << "~";
    QTest::newRow("under it") << sHome + "/listes/5e B"
                              << "~/listes/5e B";
    // A bare prefix test would turn this into "~2/listes"; the home folder must match up to a
    // separator.
    QTest::newRow("a folder whose name begins like it") << sHome + "2/listes" << sHome + "2/listes";
    QTest::newRow("elsewhere") << "/etc/plurinoms"
                               << "/etc/plurinoms";
}

void TestArguments::shownPaths() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(HomeShown(path), shown);
    // A recent file's item: its number, its name, its folder, and an &
    // doubled, which the menu would take for the key of its item.
    QCOMPARE(RecentFileItem(3, path + "/a&b.txt"), "&3 a&&b.txt — " + shown);
}

// No widget is created here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestArguments)
#include "tst_listargs.moc"
