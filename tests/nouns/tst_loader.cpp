// Loading the noun list: from bytes in memory and through the real file in a
// temporary current directory.
#include "fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

// The list as "singular|kind" lines, with the kind as two hex digits, so that a
// comparison failure shows every byte.
QStringList Describe(const TNouns& aNouns) {
    QStringList a;
    for (const TNoun& noun : aNouns)
        a << QString::fromLatin1(QByteArray::fromStdString(noun.Singular).toPercentEncoding()) +
                 "|" + QString::number(static_cast<unsigned char>(noun.Kind), 16);
    return a;
}

void VerifyCounts(const TLoad& load) {
    QCOMPARE(load.iNouns, std::int32_t(load.aNouns.size()));
    std::int32_t iNonRegular = 0;
    for (const TNoun& noun : load.aNouns)
        iNonRegular += noun.Kind != '-';
    QCOMPARE(load.iNonRegular, iNonRegular);
}

const std::string sCheval = NounLine("cheval", 'L');
const std::string sMaison = NounLine("maison", '-');
const std::string sCiel = NounLine("ciel (paradis)", 'i', " free text after the code");

// Reads sPath with ReadFileBytes within iMaxBytes and checks its contract:
// the whole of sFile when it fits, else "File too large" with the first
// iMaxBytes bytes kept.
void VerifyLimitedRead(const std::string& sPath, const std::string& sFile, std::size_t iMaxBytes,
                       bool bLoads) {
    std::string sData = "old";
    QString sError;
    try {
        ReadFileBytes(sPath, sData, iMaxBytes);
    } catch (const ENounsError& e) {
        sError = QString::fromUtf8(e.what());
    }
    QCOMPARE(sError, bLoads ? QString() : QString("File too large"));
    QCOMPARE(sData.size(), bLoads ? sFile.size() : iMaxBytes);
    QVERIFY(sData == sFile.substr(0, sData.size()));
}

// The arguments of a process whose command line is read as a file: three
// make one line longer than the loader's buffer, the last holds noun lines.
QStringList LongArguments() {
    return {QString(100'000, 'a'), QString(100'000, 'b'), QString(100'000, 'c'),
            QString::fromStdString("\n" + sCheval + "\n" + sMaison + "\r\n")};
}

// A regular file whose size is not known beforehand (it reads as 0) and
// whose bytes are: the command line of a shell that waits for its input,
// /proc/PID/cmdline, its arguments each ended by a NUL.
class TCommandLineFile {
public:
    // The command line reads as empty for a moment after the shell has
    // started, until the kernel has set it up: it is awaited, within a bound.
    TCommandLineFile() {
        process.start("/bin/sh", QStringList{"-c", "read x", "sh"} + LongArguments());
        if (!process.waitForStarted(30000))
            return;
        const QDeadlineTimer deadline(30000);
        for (;;) {
            QFile file(QString::fromStdString(path()));
            bStarted = file.open(QIODevice::ReadOnly) && file.readAll().toStdString() == bytes();
            if (bStarted || deadline.hasExpired())
                return;
            QThread::msleep(1);
        }
    }
    ~TCommandLineFile() {
        process.kill();
        process.waitForFinished(30000);
    }
    TCommandLineFile(const TCommandLineFile&) = delete;
    TCommandLineFile& operator=(const TCommandLineFile&) = delete;

    bool started() const { return bStarted; }
    std::string path() const { return "/proc/" + std::to_string(process.processId()) + "/cmdline"; }
    static std::string bytes() {
        std::string s;
        for (const QString& sArgument :
             QStringList{"/bin/sh", "-c", "read x", "sh"} + LongArguments())
            s += sArgument.toStdString() + '\0';
        return s;
    }

private:
    QProcess process;
    bool bStarted = false;
};

// Skips the test where the command line file is not what it needs.
#define REQUIRE_COMMAND_LINE_FILE(file)                                                            \
    do {                                                                                           \
        if (!QFile::exists("/proc/self/cmdline"))                                                  \
            QSKIP("no /proc on this system");                                                      \
        QVERIFY2((file).started(), "/bin/sh did not start, or its command line did not show");     \
        QCOMPARE(QFileInfo(QString::fromStdString((file).path())).size(), qint64(0));              \
    } while (false)

} // namespace

class tst_loader : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void fields_data();
    void fields();
    void shortLines_data();
    void shortLines();
    void ctrlZInTheLastBytes_data();
    void ctrlZInTheLastBytes();
    void sameListFromEveryLineEnd();
    void readsTheFile();
    void missingFile();
    void directory();
    void notADirectory();
    void sizeLimit_data();
    void sizeLimit();
    void listOfExactlyTheLimit();
    void failureKeepsWholeLinesRead_data();
    void failureKeepsWholeLinesRead();
    void outputsAreReplaced();
    void lineNumbers_data();
    void lineNumbers();
    void lineNumbersOfPartialRead();
    void piecesGiveTheSameList();
    void fileOfUnknownSize();
    void unknownSizeLimit_data();
    void unknownSizeLimit();
    void listOfUnknownSize();
    void fileAtTheLimit();
};

// Which lines become nouns.
void tst_loader::lines_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("nouns");
    const auto B = Bytes;
    QTest::newRow("empty file") << B("") << QStringList();
    QTest::newRow("only comments and empty lines")
        << B("# a comment\n\n#" + sCheval + "\r\n\r\n") << QStringList();
    QTest::newRow("LF") << B(sCheval + "\n" + sMaison + "\n")
                        << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("last line without line end")
        << B(sCheval + "\n" + sMaison) << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("blank lines between")
        << B(sCheval + "\n\n\r\n\r" + sMaison) << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("Ctrl-Z inside a line ends the file")
        << B(sCheval + "\n" + sMaison.substr(0, 31) +
             "\x1A"
             "tail\n" +
             sCiel)
        << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("Ctrl-Z first") << B("\x1A" + sCheval) << QStringList();
    QTest::newRow("hash only as the first byte")
        << B(NounLine(" #chat", '-') + "\n" + "#" + sCheval) << QStringList{"%23chat|2d"};
    QTest::newRow("CR LF counts as one line end, LF CR as two")
        << B(sCheval + "\n\r" + sMaison + "\r\n") << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("last line of exactly 31 bytes, no line end")
        << B(sCheval + "\n" + sMaison) << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("CR, then Ctrl-Z") << B(sCheval + "\r\x1A" + sMaison) << QStringList{"cheval|4c"};
    QTest::newRow("CR line ends only, free text after the codes")
        << B(sCheval + "abc\r" + sMaison + std::string(1000, 'x') + "\r" + sCiel)
        << QStringList{"cheval|4c", "maison|2d", "ciel%20%28paradis%29|69"};
    QTest::newRow("Ctrl-Z in the free text")
        << B(sCheval + "ab\x1A\n" + sMaison) << QStringList{"cheval|4c"};
    QTest::newRow("duplicates and unknown codes load unchanged")
        << B(sCheval + "\n" + sCheval + "\n" + NounLine("chat", 'x'))
        << QStringList{"cheval|4c", "cheval|4c", "chat|78"};
}

void tst_loader::lines() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, nouns);
    const TLoad load = Parse(data.toStdString());
    QCOMPARE(load.sError, QString());
    QCOMPARE(Describe(load.aNouns), nouns);
    VerifyCounts(load);
}

// How one noun line is cut into its fields.
void tst_loader::fields_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<char>("kind");
    const auto B = Bytes;
    QTest::newRow("regular") << B(sMaison) << B("maison") << '-';
    QTest::newRow("note and free text") << B(sCiel) << B("ciel (paradis)") << 'i';
    QTest::newRow("accented noun: code is byte 32")
        << B("\xC3\xA9mail" + std::string(25, ' ') + "L") << B("\xC3\xA9mail") << 'L';
    QTest::newRow("ligature") << B(NounLine("\xC5\x93uf", '-')) << B("\xC5\x93uf") << '-';
    QTest::newRow("all-blank noun field") << B(std::string(30, ' ') + "-") << B("") << '-';
    QTest::newRow("tabs as padding move the code")
        << B("chat\t\t\t" + std::string(23, ' ') + "-") << B("chat") << '-';
    QTest::newRow("tabs at the end of the field are trimmed")
        << B("chat" + std::string(23, ' ') + "\t\t\tR") << B("chat") << 'R';
    QTest::newRow("noun longer than 30 characters")
        << B("abcdefghijklmnopqrstuvwxyzabcdEFG") << B("abcdefghijklmnopqrstuvwxyzabcd") << 'E';
    QTest::newRow("multi-byte character 31: its first byte")
        << B(NounLine("chat", '\xC3') + "\xA9") << B("chat") << '\xC3';
    QTest::newRow("byte-order mark is the first character") << B("\xEF\xBB\xBF"
                                                                 "cheval" +
                                                                 std::string(23, ' ') + "L")
                                                            << B("cheval") << 'L';
    QTest::newRow("byte-order mark before a hash is no comment")
        << B("\xEF\xBB\xBF#" + std::string(28, ' ') + "-") << B("#") << '-';
    QTest::newRow("Latin-1 bytes count one each")
        << B("\xE9mail" + std::string(25, ' ') + "L") << B("\xE9mail") << 'L';
    QTest::newRow("line of spaces") << B(std::string(40, ' ')) << B("") << ' ';
    QTest::newRow("30th character multi-byte")
        << B(std::string(29, 'a') + "\xC3\xA9L") << B(std::string(29, 'a') + "\xC3\xA9") << 'L';
    QTest::newRow("code after a multi-byte character 31")
        << B(NounLine("chat", '\xE2') + "\x82\xAC-") << B("chat") << '\xE2';
    QTest::newRow("trimmed characters at both edges of the field")
        << B("\xC2\xA0"
             "bal" +
             std::string(25, ' ') + "\xE2\x80\xA6L")
        << B("bal") << 'L';
    QTest::newRow("narrow no-break space at character 30 stays")
        << B("bal" + std::string(26, ' ') + "\xE2\x80\xAFL")
        << B("bal" + std::string(26, ' ') + "\xE2\x80\xAF") << 'L';
    QTest::newRow("trimmed character as character 31")
        << B(NounLine("bal", '\xC2') + "\xA0") << B("bal") << '\xC2';
    QTest::newRow("DEL and control bytes trimmed, 31 ASCII bytes")
        << B("\x7F\x01" + std::string("chou") + std::string(23, ' ') + "\x7FL") << B("chou") << 'L';
    QTest::newRow("broken sequence at character 30 counts one byte")
        << B(std::string(29, 'a') + "\xE2\x82L") << B(std::string(29, 'a') + "\xE2") << '\x82';
    QTest::newRow("NUL in the field") << B(std::string("a\0b", 3) + std::string(27, ' ') + "-")
                                      << B(std::string("a\0b", 3)) << '-';
    // Beside accented letters, where the lines go through the two-byte window.
    const std::string sEte = "\xC3\xA9t\xC3\xA9";
    QTest::newRow("no-break space after an accented noun")
        << B(sEte + "\xC2\xA0" + std::string(26, ' ') + "-") << B(sEte) << '-';
    QTest::newRow("no-break space before an accented noun")
        << B("\xC2\xA0" + sEte + std::string(26, ' ') + "-") << B(sEte) << '-';
    QTest::newRow("U+0080 and U+009F around an accented noun")
        << B("\xC2\x80" + sEte + "\xC2\x9F" + std::string(25, ' ') + "-") << B(sEte) << '-';
    QTest::newRow("U+0085 at character 30 after an accented noun")
        << B(sEte + std::string(26, ' ') + "\xC2\x85-") << B(sEte) << '-';
    QTest::newRow("U+00A1 stays beside an accented noun")
        << B(sEte + "\xC2\xA1" + std::string(26, ' ') + "-") << B(sEte + "\xC2\xA1") << '-';
    QTest::newRow("no-break space inside an accented noun stays")
        << B("\xC3\xA9\xC2\xA0" + sEte + std::string(25, ' ') + "-") << B("\xC3\xA9\xC2\xA0" + sEte)
        << '-';
    QTest::newRow("tab as character 31") << B(NounLine("chat", '\t')) << B("chat") << '\t';
    QTest::newRow("tab as character 31 after an accented noun")
        << B(NounLine(sEte, '\t') + "L") << B(sEte) << '\t';
    QTest::newRow("lone continuation byte as character 30 after an accented noun")
        << B(sEte + std::string(26, ' ') + "\x80L") << B(sEte + std::string(26, ' ') + "\x80")
        << 'L';
    QTest::newRow("Latin-1 byte as character 30 after an accented noun")
        << B(sEte + std::string(26, ' ') + "\xE9L") << B(sEte + std::string(26, ' ') + "\xE9")
        << 'L';
    QTest::newRow("lead without its continuation as character 30")
        << B(sEte + std::string(26, ' ') + "\xC3L") << B(sEte + std::string(26, ' ') + "\xC3")
        << 'L';
}

// Each line alone, where only its own bytes can be read, and followed by a
// long comment, which lets the cutters read whole words and windows of it.
void tst_loader::fields() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, singular);
    QFETCH(char, kind);
    for (const std::string& sAfter : {std::string("\n"), "\n#" + std::string(64, '#')}) {
        const TLoad load = Parse(line.toStdString() + sAfter);
        QCOMPARE(load.sError, QString());
        QCOMPARE(load.aNouns.size(), std::size_t(1));
        QCOMPARE(Bytes(load.aNouns[0].Singular), singular);
        QCOMPARE(load.aNouns[0].Kind, kind);
        VerifyCounts(load);
    }
}

// Lines of fewer than 31 characters are left out and named in one error raised
// after the whole list has been read.
void tst_loader::shortLines_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("nouns");
    QTest::addColumn<QString>("error");
    const auto B = Bytes;
    const QString sTail = "\u00A0: moins de 31 caractères, pas de code de règle";
    QTest::newRow("one") << B(sCheval + "\n#\n" + "chat\n" + sMaison)
                         << QStringList{"cheval|4c", "maison|2d"}
                         << "plurinoms.txt\u00A0: ligne 3" + sTail;
    QTest::newRow("30 characters, accents counted once")
        << B("\xC3\xA9mail" + std::string(25, ' ') + "\r\n" + sCheval) << QStringList{"cheval|4c"}
        << "plurinoms.txt\u00A0: ligne 1" + sTail;
    QTest::newRow("line of spaces") << B("   \n" + sCheval) << QStringList{"cheval|4c"}
                                    << "plurinoms.txt\u00A0: ligne 1" + sTail;
    QTest::newRow("nothing read beyond the line end")
        << B(std::string(30, ' ') + "\n-" + std::string(30, ' ') + "\n") << QStringList{"-|20"}
        << "plurinoms.txt\u00A0: ligne 1" + sTail;
    QTest::newRow("Ctrl-Z cuts the kind code")
        << B(sCheval + "\n" + sMaison.substr(0, 30) +
             "\x1A"
             "-\n")
        << QStringList{"cheval|4c"} << "plurinoms.txt\u00A0: ligne 2" + sTail;
    QTest::newRow("five") << B("a\nb\n" + sMaison + "\nc\rd\r\ne\n") << QStringList{"maison|2d"}
                          << "plurinoms.txt\u00A0: lignes 1, 2, 4, 5, 6" + sTail;
    QTest::newRow("more than five")
        << B("a\nb\nc\nd\ne\nf\ng\n" + sMaison) << QStringList{"maison|2d"}
        << "plurinoms.txt\u00A0: lignes 1, 2, 3, 4, 5 et 2 autres" + sTail;
    QTest::newRow("six") << B("a\nb\nc\nd\ne\nf\n") << QStringList()
                         << "plurinoms.txt\u00A0: lignes 1, 2, 3, 4, 5 et 1 autre" + sTail;
}

void tst_loader::shortLines() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, nouns);
    QFETCH(QString, error);
    const TLoad load = Parse(data.toStdString());
    QCOMPARE(load.sError, error);
    QCOMPARE(Describe(load.aNouns), nouns);
    VerifyCounts(load);
}

// A file that ends in the DOS end-of-file byte, with a few bytes after it or
// none, loads. The line-end scan takes whole blocks of 16 bytes at a time, so
// a Ctrl-Z in the last 15 bytes is found by its plain loop alone.
void tst_loader::ctrlZInTheLastBytes_data() {
    QTest::addColumn<QByteArray>("data");
    for (std::size_t iBack = 1; iBack <= 16; ++iBack) {
        // What follows the Ctrl-Z would make a short line, were it read.
        const std::string sAlone = "\x1A" + std::string(iBack - 1, 'x');
        const std::string sAfterLineEnd =
            iBack >= 3 ? "\x1A\n" + std::string(iBack - 2, 'x') : sAlone;
        QTest::addRow("on a line of its own, byte %zu from the end", iBack)
            << Bytes(sCheval + "\n" + sMaison + "\r\n" + sAlone);
        QTest::addRow("after the last code, byte %zu from the end", iBack)
            << Bytes(sCheval + "\n" + sMaison + sAfterLineEnd);
        QTest::addRow("in the free text, byte %zu from the end", iBack)
            << Bytes(sCheval + "\n" + sMaison + std::string(40, 'y') + sAfterLineEnd);
    }
}

void tst_loader::ctrlZInTheLastBytes() {
    QFETCH(QByteArray, data);
    const TLoad load = Parse(data.toStdString());
    QCOMPARE(load.sError, QString());
    QCOMPARE(Describe(load.aNouns), (QStringList{"cheval|4c", "maison|2d"}));
}

void tst_loader::sameListFromEveryLineEnd() {
    const std::string aLines[] = {"# liste", sCheval, "",
                                  sMaison,   sCiel,   NounLine("\xC3\xA9mail", 'L')};
    QStringList aFirst;
    for (const char* sEnd : {"\n", "\r\n", "\r"}) {
        std::string sData;
        for (const std::string& sLine : aLines)
            sData += sLine + sEnd;
        const TLoad load = Parse(sData);
        QCOMPARE(load.sError, QString());
        QCOMPARE(load.aNouns.size(), std::size_t(4));
        if (aFirst.isEmpty())
            aFirst = Describe(load.aNouns);
        QCOMPARE(Describe(load.aNouns), aFirst);
    }
}

void tst_loader::readsTheFile() {
    TTempCwd cwd;
    cwd.write("plurinoms.txt", "# header\r\n" + sCheval + "\r\n" + sMaison + "\r\n" + sCiel);
    const TLoad load = Read();
    QCOMPARE(load.sError, QString());
    QCOMPARE(Describe(load.aNouns),
             (QStringList{"cheval|4c", "maison|2d", "ciel%20%28paradis%29|69"}));
    QCOMPARE(load.iNouns, 3);
    QCOMPARE(load.iNonRegular, 2);
}

void tst_loader::missingFile() {
    TTempCwd cwd;
    const TLoad load = Read();
    QCOMPARE(load.sError, QString("File not found"));
    QVERIFY(load.aNouns.empty());
    QCOMPARE(load.iNouns, 0);
    QCOMPARE(load.iNonRegular, 0);
}

void tst_loader::directory() {
    TTempCwd cwd;
    QVERIFY(QDir(cwd.path()).mkdir("plurinoms.txt"));
    const TLoad load = Read();
    QCOMPARE(load.sError, QString("Is a directory"));
    QVERIFY(load.aNouns.empty());
    QCOMPARE(load.iNouns, 0);
    QCOMPARE(load.iNonRegular, 0);
}

// A path through a regular file, as if it were a folder, names no file.
void tst_loader::notADirectory() {
    TTempCwd cwd;
    cwd.write("list.txt", sCheval + "\n");
    TLoad load;
    try {
        ReadNounsFile("list.txt/plurinoms.txt", load.aNouns, load.iNouns, load.iNonRegular);
    } catch (const ENounsError& e) {
        load.sError = QString::fromUtf8(e.what());
    }
    QCOMPARE(load.sError, QString("File not found"));
    QVERIFY(load.aNouns.empty());
    std::string sData = "old";
    QString sError;
    try {
        ReadFileBytes("list.txt/plurinoms.txt", sData);
    } catch (const ENounsError& e) {
        sError = QString::fromUtf8(e.what());
    }
    QCOMPARE(sError, QString("File not found"));
    QVERIFY(sData.empty());
}

// A file of exactly the limit is read whole; one byte more is refused, with
// the bytes up to the limit kept. The file is read in blocks of 64 KiB, so the
// limit is tried inside a block and at the edges of one and of two.
void tst_loader::sizeLimit_data() {
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<bool>("loads");
    constexpr int iBlock = 65536;
    QTest::newRow("empty file, limit 0") << 0 << 0 << true;
    QTest::newRow("one byte, limit 0") << 1 << 0 << false;
    QTest::newRow("one byte under the limit") << 99 << 100 << true;
    QTest::newRow("exactly the limit") << 100 << 100 << true;
    QTest::newRow("one byte over the limit") << 101 << 100 << false;
    QTest::newRow("one block, limit one block") << iBlock << iBlock << true;
    QTest::newRow("one block, limit one byte less") << iBlock << iBlock - 1 << false;
    QTest::newRow("one block and a byte, limit one block") << iBlock + 1 << iBlock << false;
    QTest::newRow("two blocks, limit two blocks") << 2 * iBlock << 2 * iBlock << true;
    QTest::newRow("two blocks and a byte, limit two blocks")
        << 2 * iBlock + 1 << 2 * iBlock << false;
    QTest::newRow("a block and a byte, limit two blocks") << iBlock + 1 << 2 * iBlock << true;
}

void tst_loader::sizeLimit() {
    QFETCH(int, fileBytes);
    QFETCH(int, maxBytes);
    QFETCH(bool, loads);
    TTempCwd cwd;
    std::string sFile(std::size_t(fileBytes), 'x');
    for (std::size_t i = 0; i < sFile.size(); ++i)
        sFile[i] = char('a' + i % 26); // no block looks like another
    cwd.write("data.bin", sFile);
    VerifyLimitedRead("data.bin", sFile, std::size_t(maxBytes), loads);
}

// The same limit when loading a noun list: all of a list that fills it is
// loaded, and a line end more is too much.
void tst_loader::listOfExactlyTheLimit() {
    TTempCwd cwd;
    const std::string sList = sCheval + "\n" + sMaison + "\n" + sCiel + "\n";
    cwd.write("exact.txt", sList);
    cwd.write("over.txt", sList + "\n");
    TLoad load;
    try {
        ReadNounsFile("exact.txt", load.aNouns, load.iNouns, load.iNonRegular, sList.size());
    } catch (const ENounsError& e) {
        QFAIL(
            qPrintable("a list of exactly the limit was refused: " + QString::fromUtf8(e.what())));
    }
    QCOMPARE(Describe(load.aNouns),
             (QStringList{"cheval|4c", "maison|2d", "ciel%20%28paradis%29|69"}));
    VerifyCounts(load);
    try {
        ReadNounsFile("over.txt", load.aNouns, load.iNouns, load.iNonRegular, sList.size());
        QFAIL("a list one byte over the limit was loaded");
    } catch (const ENounsError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("File too large"));
    }
    QCOMPARE(load.iNouns, 3); // the whole lines within the limit
}

// A read that fails part-way keeps the nouns of the lines read whole before it.
void tst_loader::failureKeepsWholeLinesRead_data() {
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QStringList>("nouns");
    const int iLine = int(sCheval.size()) + 2; // with its CR LF
    QTest::newRow("inside line 3") << 2 * iLine + 5 << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("after the CR of line 2")
        << 2 * iLine - 1 << QStringList{"cheval|4c", "maison|2d"};
    QTest::newRow("before the CR of line 2") << 2 * iLine - 2 << QStringList{"cheval|4c"};
    QTest::newRow("inside line 1") << 20 << QStringList();
}

void tst_loader::failureKeepsWholeLinesRead() {
    QFETCH(int, maxBytes);
    QFETCH(QStringList, nouns);
    TTempCwd cwd;
    cwd.write("list.txt", sCheval + "\r\n" + sMaison + "\r\n" + sCheval + "\r\nshort\r\n");
    TLoad load;
    try {
        ReadNounsFile("list.txt", load.aNouns, load.iNouns, load.iNonRegular,
                      std::size_t(maxBytes));
    } catch (const ENounsError& e) {
        load.sError = QString::fromUtf8(e.what());
    }
    QCOMPARE(load.sError, QString("File too large"));
    QCOMPARE(Describe(load.aNouns), nouns);
    VerifyCounts(load);
}

void tst_loader::outputsAreReplaced() {
    TNouns aNouns{{"old", 'L'}, {"older", '-'}};
    std::int32_t iNouns = 7, iNonRegular = 5;
    ParseNouns(sMaison, "plurinoms.txt", aNouns, iNouns, iNonRegular);
    QCOMPARE(Describe(aNouns), QStringList{"maison|2d"});
    QCOMPARE(iNouns, 1);
    QCOMPARE(iNonRegular, 0);

    TTempCwd cwd;
    aNouns = {{"old", 'L'}};
    iNouns = 7;
    iNonRegular = 5;
    QVERIFY_THROWS_EXCEPTION(ENounsError, ReadNouns(aNouns, iNouns, iNonRegular));
    QVERIFY(aNouns.empty());
    QCOMPARE(iNouns, 0);
    QCOMPARE(iNonRegular, 0);
}

// The line number of each noun kept, counted as the line ends are: comments,
// empty and short lines count, and so does each line end of every kind.
void tst_loader::lineNumbers_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("nouns");
    QTest::addColumn<QList<int>>("lines");
    const auto B = Bytes;
    QTest::newRow("none") << B("# only a comment\n") << QStringList() << QList<int>();
    QTest::newRow("comments and empty lines")
        << B("# list\n\n" + sCheval + "\n#\n" + sMaison + "\n")
        << QStringList{"cheval|4c", "maison|2d"} << QList<int>{3, 5};
    QTest::newRow("short lines between")
        << B("court\n" + sCheval + "\ncourt\ncourt\n" + sMaison)
        << QStringList{"cheval|4c", "maison|2d"} << QList<int>{2, 5};
    QTest::newRow("every line end")
        << B(sCheval + "\r\n\r" + sMaison + "\r" + sCiel + "\n")
        << QStringList{"cheval|4c", "maison|2d", "ciel%20%28paradis%29|69"} << QList<int>{1, 3, 4};
}

void tst_loader::lineNumbers() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, nouns);
    QFETCH(QList<int>, lines);
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    TNounLines aLines{99}; // replaced, not appended to
    try {
        ParseNouns(data.toStdString(), "plurinoms.txt", aNouns, iNouns, iNonRegular, &aLines);
    } catch (const ENounsError&) {
    }
    QCOMPARE(Describe(aNouns), nouns);
    QCOMPARE(QList<int>(aLines.begin(), aLines.end()), lines);
}

// A read that fails halfway keeps the line numbers of the nouns it kept.
void tst_loader::lineNumbersOfPartialRead() {
    TTempCwd cwd;
    cwd.write("list.txt", "# list\r\n" + sCheval + "\r\n" + sMaison + "\r\n" + sCheval + "\r\n");
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    TNounLines aLines;
    const std::size_t iMaxBytes = 8 + 3 * (sCheval.size() + 2) - 4; // inside line 4
    QVERIFY_THROWS_EXCEPTION(
        ENounsError, ReadNounsFile("list.txt", aNouns, iNouns, iNonRegular, iMaxBytes, &aLines));
    QCOMPARE(Describe(aNouns), (QStringList{"cheval|4c", "maison|2d"}));
    QCOMPARE(aLines, (TNounLines{2, 3}));
}

// Fed in two pieces cut at every byte, or one byte at a time, the parser gives
// the list and the error of the whole: a CR LF, a Ctrl-Z or a multi-byte
// character cut in two changes nothing.
void tst_loader::piecesGiveTheSameList() {
    const std::string sData = "# liste\r\n" + sCheval + "\r\n\r" + NounLine("\xC3\xA9mail", 'L') +
                              "\rchat\n" + sCiel + "\n" + sMaison + "\x1A" + sCheval;
    const TLoad whole = Parse(sData);
    QCOMPARE(whole.sError,
             "plurinoms.txt\u00A0: ligne 5\u00A0: moins de 31 caractères, pas de code de règle");
    QCOMPARE(whole.aNouns.size(), std::size_t(4));
    const auto FedInPieces = [&](const std::vector<std::size_t>& aCuts) {
        TLoad load;
        TNounListParser parser(load.aNouns, load.iNouns, load.iNonRegular);
        std::string sHeld;
        std::size_t iFrom = 0;
        for (std::size_t iCut : aCuts) {
            sHeld += sData.substr(iFrom, iCut - iFrom);
            iFrom = iCut;
            sHeld.erase(0, parser.Feed(sHeld, false));
        }
        sHeld += sData.substr(iFrom);
        parser.Feed(sHeld, true);
        try {
            parser.Finish("plurinoms.txt");
        } catch (const ENounsError& e) {
            load.sError = QString::fromUtf8(e.what());
        }
        return load;
    };
    std::vector<std::size_t> aEveryByte;
    for (std::size_t iCut = 0; iCut <= sData.size(); ++iCut) {
        const TLoad load = FedInPieces({iCut});
        QCOMPARE(load.sError, whole.sError);
        QCOMPARE(Describe(load.aNouns), Describe(whole.aNouns));
        VerifyCounts(load);
        aEveryByte.push_back(iCut);
    }
    const TLoad load = FedInPieces(aEveryByte);
    QCOMPARE(load.sError, whole.sError);
    QCOMPARE(Describe(load.aNouns), Describe(whole.aNouns));
}

// A regular file whose size reads as 0 beforehand is still read whole.
void tst_loader::fileOfUnknownSize() {
    if (!QFile::exists("/proc/self/status"))
        QSKIP("no /proc on this system");
    std::string sData;
    ReadFileBytes("/proc/self/status", sData);
    QVERIFY(sData.starts_with("Name:"));
    QVERIFY(sData.ends_with("\n"));
}

// A file whose size is not known beforehand is read in steps of 64 KiB that
// grow: the limit holds at their edges as it does for any file, and a file
// too large keeps the bytes up to the limit.
void tst_loader::unknownSizeLimit_data() {
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("loads");
    const qint64 iSize = qint64(TCommandLineFile::bytes().size());
    QTest::newRow("limit 0") << qint64(0) << false;
    QTest::newRow("limit 100") << qint64(100) << false;
    QTest::newRow("limit one step less a byte") << qint64(65535) << false;
    QTest::newRow("limit one step") << qint64(65536) << false;
    QTest::newRow("limit one step and a byte") << qint64(65537) << false;
    QTest::newRow("limit two steps") << qint64(131072) << false;
    QTest::newRow("limit a byte short of the file") << iSize - 1 << false;
    QTest::newRow("limit the file's size") << iSize << true;
    QTest::newRow("limit a byte more") << iSize + 1 << true;
    QTest::newRow("the default limit") << qint64(iMaxFileBytes) << true;
}

void tst_loader::unknownSizeLimit() {
    QFETCH(qint64, maxBytes);
    QFETCH(bool, loads);
    TCommandLineFile file;
    REQUIRE_COMMAND_LINE_FILE(file);
    VerifyLimitedRead(file.path(), TCommandLineFile::bytes(), std::size_t(maxBytes), loads);
}

// The noun list of a file whose size is not known beforehand, with a line
// longer than the loader's buffer, is the list of its bytes.
void tst_loader::listOfUnknownSize() {
    TCommandLineFile file;
    REQUIRE_COMMAND_LINE_FILE(file);
    TLoad load;
    try {
        ReadNounsFile(file.path(), load.aNouns, load.iNouns, load.iNonRegular);
    } catch (const ENounsError& e) {
        load.sError = QString::fromUtf8(e.what());
    }
    // The NUL after the last line end makes a short line, named by the file's name.
    const TLoad expected = Parse(TCommandLineFile::bytes());
    QCOMPARE(
        load.sError,
        QString(expected.sError).replace("plurinoms.txt", QString::fromStdString(file.path())));
    QVERIFY(load.sError.contains("ligne 4\u00A0:"));
    QCOMPARE(Describe(load.aNouns), Describe(expected.aNouns));
    QCOMPARE(load.aNouns.size(), std::size_t(3)); // the long line, cheval and maison
    VerifyCounts(load);
}

// A file of exactly the limit is read; one byte less is refused, keeping that many.
void tst_loader::fileAtTheLimit() {
    TTempCwd cwd;
    const std::string sList = sCheval + "\n" + sMaison + "\n";
    cwd.write("list.txt", sList);
    std::string sData;
    ReadFileBytes("list.txt", sData, sList.size());
    QCOMPARE(Bytes(sData), Bytes(sList));
    QVERIFY_THROWS_EXCEPTION(ENounsError, ReadFileBytes("list.txt", sData, sList.size() - 1));
    QCOMPARE(Bytes(sData), Bytes(sList.substr(0, sList.size() - 1)));
}

QTEST_GUILESS_MAIN(tst_loader)
#include "tst_loader.moc"
