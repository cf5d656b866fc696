// The list file on disk: read or refused with a reason, written atomically
// with its permissions kept, and a change by another program noticed.
#include "bound.h"
#include "listfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Write(const QString& sPath, const QByteArray& aBytes) {
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(aBytes), aBytes.size());
}

QByteArray Read(const QString& sPath) {
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Moves the file's time of change by a second, as a later write would.
void Touch(const QString& sPath) {
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(1),
                             QFileDevice::FileModificationTime));
}

} // namespace

class TestListFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readRefusals_data();
    void readRefusals();
    void writeKeepsPermissionsAndLinks();
    void failedWriteLeavesTheFile();
    void changeOnDisk();

private:
    std::unique_ptr<QTemporaryDir> pDir;
    QString path(const QString& sName) const { return pDir->filePath(sName); }
};

void TestListFile::init() {
    pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(pDir->isValid());
}

void TestListFile::readRefusals_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "fichier introuvable";
    QTest::newRow("a folder") << "folder"
                              << "c'est un dossier";
    QTest::newRow("a FIFO") << "fifo"
                            << "ce n'est pas un fichier ordinaire";
}

void TestListFile::readRefusals() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const QString sPath = path(what);
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(sPath));
    if (what == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    std::string sBytes = "left over";
    QString sError;
    // A FIFO with no writer would block a plain read for ever.
    const bool bRead = Bounded("ReadListFile", [&] { return ReadListFile(sPath, sBytes, sError); });
    QVERIFY(!bRead);
    QVERIFY2(sError.startsWith(reason), qPrintable(sError));
    QVERIFY(sBytes.empty());
}

void TestListFile::writeKeepsPermissionsAndLinks() {
    const QString sList = path("plurinoms.txt");
    Write(sList, "ancien\n");
    QVERIFY(QFile::setPermissions(sList, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup));
    const QString sLink = path("lien.txt");
    QVERIFY(QFile::link(sList, sLink));
    QString sError;
    QVERIFY2(WriteListFile(sLink, "nouveau\r\n", sError), qPrintable(sError));
    // The link still points at the list, which holds the new bytes with its
    // permissions, and no temporary file is left behind.
    QVERIFY(QFileInfo(sLink).isSymLink());
    QCOMPARE(Read(sList), QByteArray("nouveau\r\n"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(sList).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(QDir(pDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

void TestListFile::failedWriteLeavesTheFile() {
    const QString sList = path("plurinoms.txt");
    Write(sList, "ancien\n");
    // A write that fails half-way, for root too: files may not grow past 16
    // bytes for a while (the signal that would end the process is ignored).
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = 16;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString sError;
    const bool bWritten = WriteListFile(sList, std::string(100, 'x'), sError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!bWritten);
    QVERIFY(!sError.isEmpty());
    QCOMPARE(Read(sList), QByteArray("ancien\n"));
    QCOMPARE(QDir(pDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"plurinoms.txt"});
}

void TestListFile::changeOnDisk() {
    const QString sList = path("plurinoms.txt");
    Write(sList, "chat\n");
    const TDiskStamp stamp = StampOf(sList, "chat\n");
    const QDateTime stamped = QFileInfo(sList).lastModified();
    QVERIFY(!ChangedOnDisk(sList, stamp));
    // Written again with the same bytes: not a change that saving would lose.
    Touch(sList);
    QVERIFY(!ChangedOnDisk(sList, stamp));
    // Grown, with the time it had: a change, which the size alone tells.
    Write(sList, "chat\nchien\n");
    {
        QFile file(sList);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamped, QFileDevice::FileModificationTime));
    }
    QVERIFY(ChangedOnDisk(sList, stamp));
    // Same size, other bytes, another time: a change.
    Write(sList, "chien");
    Touch(sList);
    QVERIFY(ChangedOnDisk(sList, stamp));
    // Other bytes of the same size at the very time of the stamp: another
    // program wrote between the editor's read and its stamp, or put the
    // file's time back (cp -p). Only the bytes tell.
    Write(sList, "chat\n");
    const TDiskStamp stampNow = StampOf(sList, "chat\n");
    const QDateTime written = QFileInfo(sList).lastModified();
    Write(sList, "chaz\n");
    {
        QFile file(sList);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    QCOMPARE(QFileInfo(sList).lastModified(), written);
    QVERIFY(ChangedOnDisk(sList, stampNow));
    // Gone: saving loses nothing.
    QVERIFY(QFile::remove(sList));
    QVERIFY(!ChangedOnDisk(sList, stamp));
    // Where there was no file, another program put one.
    Write(sList, "chat\n");
    QVERIFY(ChangedOnDisk(sList, StampOf(path("autre.txt"), "")));
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
