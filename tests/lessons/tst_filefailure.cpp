// A file that cannot be written is told in French, with what to do, the
// platform's text after it: a folder where the file goes, a full disk, no
// right to write there (and then the sudo command that has it, for the
// machine's menu).
#include "filefailure.h"
#include "listfile.h"
#include "menuentry.h"
#include "menuentrycommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The data tables keep their cells in QVariant, so addColumn and QFETCH need this type known to
// Qt's meta-type system; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TFileFault)

namespace {

// Changes a colon only when it has a space on both sides, and only the space before it becomes
// no-break. A command put through here would change too, so the tables append it afterwards.
QString Typeset(const char* s) {
    QString t = QString::fromUtf8(s);
    // The messages' French typography, written here with ordinary spaces.
    t.replace(QStringLiteral(" : "), QStringLiteral("\u00A0: "));
    return t;
}

} // namespace

// The three slots with a _data table check the steps one by one: path state and Qt error to fault,
// fault to sentence, arguments to sudo command. The other slots cause real failures on disk and
// check the start or parts of the message, since its end is the system's own text.
class tst_filefailure : public QObject {
    Q_OBJECT

private slots:
    // What the path shows, then Qt's kind of error.
    void faultOf_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("writable");
        // Kept as an int in the table and cast back to QFileDevice::FileError in the test.
        QTest::addColumn<int>("error");
        QTest::addColumn<TFileFault>("fault");
        // The folder decides here, although the path counts as writable and the error is a plain
        // OpenError.
        QTest::newRow("a folder in the way")
            << true << true << int(QFileDevice::OpenError) << TFileFault::Folder;
        QTest::newRow("a full disk")
            << false << true << int(QFileDevice::ResourceError) << TFileFault::DiskFull;
        // The same WriteError gives Other in the last row, where the path is writable; the missing
        // right makes the difference.
        QTest::newRow("no right, as QSaveFile says it")
            << false << false << int(QFileDevice::WriteError) << TFileFault::NoRight;
        QTest::newRow("no right to open")
            << false << false << int(QFileDevice::OpenError) << TFileFault::NoRight;
        // A PermissionsError is enough by itself, even when the path looks writable.
        QTest::newRow("permissions refused")
            << false << true << int(QFileDevice::PermissionsError) << TFileFault::NoRight;
        QTest::newRow("anything else")
            << false << true << int(QFileDevice::WriteError) << TFileFault::Other;
    }
    void faultOf() {
        QFETCH(bool, folder);
        QFETCH(bool, writable);
        QFETCH(int, error);
        QFETCH(TFileFault, fault);
        QCOMPARE(WriteFaultOf({folder, writable}, QFileDevice::FileError(error)), fault);
    }

    // fault → the sentence a teacher reads; the system's text never alone.
    void text_data() {
        QTest::addColumn<TFileFault>("fault");
        QTest::addColumn<QString>("withRights");
        QTest::addColumn<QString>("text");
        // The menu path holds " : " on purpose: the command must reach the message with its
        // ordinary spaces, or the pasted path would name another folder.
        const QString sSudo = "sudo plurinoms-listes --systeme --titre '5e B' --menu '/srv/a : b'";
        QTest::newRow("no right, the machine's menu")
            << TFileFault::NoRight << sSudo
            << Typeset("il faut les droits d'administrateur : ") + sSudo + " (refus)";
        // An empty withRights means there is no command to offer, so the sentence gives advice
        // instead.
        QTest::newRow("no right, the user's own")
            << TFileFault::NoRight << QString()
            << Typeset("vous n'avez pas le droit d'écrire à cet endroit : choisissez un dossier à"
                       " vous, ou demandez à l'administrateur de la machine (refus)");
        // A command is passed here but must not appear, as more rights do not turn a folder into a
        // file.
        QTest::newRow("a folder")
            << TFileFault::Folder << sSudo
            << Typeset("c'est un dossier, pas un fichier : choisissez un autre nom (refus)");
        QTest::newRow("a full disk")
            << TFileFault::DiskFull << QString()
            << Typeset("le disque est plein : libérez de la place, puis recommencez (refus)");
        QTest::newRow("anything else")
            << TFileFault::Other << QString()
            << Typeset("le système a refusé l'écriture : vérifiez le disque, puis recommencez"
                       " (refus)");
    }
    void text() {
        QFETCH(TFileFault, fault);
        QFETCH(QString, withRights);
        QFETCH(QString, text);
        QCOMPARE(WriteFailureText(fault, QStringLiteral("refus"), withRights), text);
    }

    // The command again with sudo, each word as a shell reads it back.
    void commandWithRights_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("command");
        QTest::newRow("plain words") << QStringList{"--systeme", "--retirer", "/srv/5e-B"}
                                     << "sudo plurinoms-listes --systeme --retirer /srv/5e-B";
        QTest::newRow("a space")
            << QStringList{"--systeme", "--titre", "5e B", "--menu", "/srv/5e B"}
            << "sudo plurinoms-listes --systeme --titre '5e B' --menu '/srv/5e B'";
        // A single quote cannot stand inside single quotes: 'l' closes, \' gives the quote, and
        // 'été $HOME' opens again, where the shell leaves $HOME unexpanded.
        QTest::newRow("a quote and a dollar") << QStringList{"--titre", "l'été $HOME"}
                                              << "sudo plurinoms-listes --titre 'l'\\''été $HOME'";
        // Without the '' the shell would drop the empty word and --titre would lose its value.
        QTest::newRow("an empty title")
            << QStringList{"--titre", ""} << "sudo plurinoms-listes --titre ''";
    }
    void commandWithRights() {
        QFETCH(QStringList, args);
        QFETCH(QString, command);
        QCOMPARE(CommandWithRights(args), command);
    }

    // Real failures, which any user meets, root too.
    void folderInTheWay() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString sPath = dir.filePath("plurinoms.txt");
        // Makes a directory named plurinoms.txt, which stops root as well, whereas root passes
        // permission checks.
        QVERIFY(QDir().mkpath(sPath));
        QString sError;
        QVERIFY(!WriteListFile(sPath, "chat", sError));
        QVERIFY2(sError.startsWith(Typeset("c'est un dossier, pas un fichier : choisissez un autre"
                                           " nom (")),
                 qPrintable(sError));
    }
    void diskFull() {
        // Linux's /dev/full opens normally and refuses each write with "no space left".
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full on this system");
        // QFile buffers these few bytes, so the failure shows only at the flush; error and text
        // are read after it.
        full.write("chat");
        QVERIFY(!full.flush());
        const QString sError = WriteFailure(full.fileName(), full.error(), full.errorString());
        QVERIFY2(sError.startsWith(Typeset("le disque est plein : ")), qPrintable(sError));
    }
    // The menu's entry cannot be written where a folder has its name.
    void menuEntryInTheWay() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString sLesson = dir.filePath("5e B"), sMenu = dir.filePath("applications");
        QVERIFY(QDir().mkpath(sLesson));
        QFile list(QDir(sLesson).filePath("plurinoms.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.close();
        // The entry's name is derived from the lesson's path, so the same sLesson must go to
        // PutLessonInMenu for the two to collide.
        const QString sEntry = QDir(sMenu).filePath(LessonEntryId(sLesson));
        QVERIFY(QDir().mkpath(sEntry));
        QString sError;
        // An empty result means failure, with the reason in sError.
        QVERIFY(
            PutLessonInMenu(sMenu, "5e B", sLesson, "/usr/bin/true", sError, "sudo x").isEmpty());
        QVERIFY2(sError.startsWith("impossible d'écrire") && sError.contains(sEntry) &&
                     sError.contains(Typeset("c'est un dossier, pas un fichier : choisissez")),
                 qPrintable(sError));
    }
};

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_filefailure)
#include "tst_filefailure.moc"
