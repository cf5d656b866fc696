// Hostile noun-list files at library level: what ReadNouns and ParseNouns make
// of files that are not noun lists, of broken bytes at every position that
// matters, and of very large files. Each case checks the outcome; none may
// crash or hang (CTest's timeout catches a hang). Big files are made here, in a
// temporary directory, and the load times are printed for the record.
#include "../nouns/fixtures.h"

#include <QElapsedTimer>
#include <QFile>

#include <array>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the list and prints how long it took; timing is reported, not judged.
TLoad TimedRead(const char* sWhat) {
    QElapsedTimer timer;
    timer.start();
    TLoad load = Read();
    qInfo("%s: loaded in %lld ms", sWhat, static_cast<long long>(timer.elapsed()));
    return load;
}

// What holds for every load, whatever the bytes: the counts agree with the
// list, and every noun is a trimmed field of at most 30 characters.
void VerifyLoad(const TLoad& load) {
    QCOMPARE(load.iNouns, std::int32_t(load.aNouns.size()));
    std::int32_t iNonRegular = 0;
    for (const TNoun& noun : load.aNouns) {
        iNonRegular += noun.Kind != '-';
        QVERIFY(UTF8Length(noun.Singular) <= iNounFieldChars);
        QVERIFY(UTF8Trim(noun.Singular) == noun.Singular);
    }
    QCOMPARE(load.iNonRegular, iNonRegular);
}

QByteArray B(const std::string& s) {
    return Bytes(s);
}

void WriteLarge(const QString& sPath, const std::function<void(std::FILE*)>& fnWrite) {
    std::FILE* f = std::fopen(QFile::encodeName(sPath).constData(), "wb");
    QVERIFY(f);
    fnWrite(f);
    QCOMPARE(std::fclose(f), 0);
}

// The 30 characters of a noun field "cheval" padded with spaces, as separate
// byte strings so that one of them can be replaced by a broken sequence.
std::vector<std::string> ChevalField() {
    std::vector<std::string> a(iNounFieldChars, " ");
    const std::string sNoun = "cheval";
    for (std::size_t i = 0; i < sNoun.size(); ++i)
        a[i] = sNoun.substr(i, 1);
    return a;
}

// The field with its space characters trimmed at both ends; the broken
// sequences used here are never trimmed.
std::string TrimmedSpaces(const std::vector<std::string>& aChars) {
    std::size_t iFirst = 0, iLast = aChars.size();
    while (iFirst < iLast && aChars[iFirst] == " ")
        ++iFirst;
    while (iLast > iFirst && aChars[iLast - 1] == " ")
        --iLast;
    std::string s;
    for (std::size_t i = iFirst; i < iLast; ++i)
        s += aChars[i];
    return s;
}

// Byte sequences that count as exactly one character each and are not
// well-formed UTF-8 (the truncated leads are followed by an ASCII byte).
const std::vector<std::pair<const char*, std::string>>& BrokenCharacters() {
    static const std::vector<std::pair<const char*, std::string>> a = {
        {"FF", "\xFF"},
        {"lone continuation 80", "\x80"},
        {"truncated 2-byte lead C3", "\xC3"},
        {"truncated 4-byte lead F0", "\xF0"},
        {"overlong C0 AF", "\xC0\xAF"},
        {"surrogate ED A0 80", "\xED\xA0\x80"},
        {"above U+10FFFF F4 90 80 80", "\xF4\x90\x80\x80"},
    };
    return a;
}

} // namespace

class tst_hostile_nouns : public QObject {
    Q_OBJECT

private slots:
    void notAFile_data();
    void notAFile();
    void unreadableFile();
    void emptyFile();
    void binaryGarbage_data();
    void binaryGarbage();
    void nulBytes_data();
    void nulBytes();
    void brokenUtf8InNounField_data();
    void brokenUtf8InNounField();
    void brokenUtf8AtCharacter31_data();
    void brokenUtf8AtCharacter31();
    void fiftyMegabyteLine_data();
    void fiftyMegabyteLine();
    void twoMillionLines_data();
    void twoMillionLines();
    void sizeLimit_data();
    void sizeLimit();
};

// Things named plurinoms.txt that are not a readable regular file.
void tst_hostile_nouns::notAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("directory") << "directory"
                               << "Is a directory";
    QTest::newRow("symbolic link to a directory") << "link to directory"
                                                  << "Is a directory";
    QTest::newRow("dangling symbolic link") << "dangling link"
                                            << "File not found";
    // A FIFO without a writer would block the open for ever.
    QTest::newRow("FIFO") << "fifo"
                          << "Not a regular file";
    // An endless device would be read until the size limit.
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "Not a regular file";
    // A file that opens but whose read fails.
    QTest::newRow("read error (/proc/self/mem)") << "link to /proc/self/mem"
                                                 << "Disk read error (5)";
}

void tst_hostile_nouns::notAFile() {
    QFETCH(QString, kind);
    QFETCH(QString, error);
    TTempCwd cwd;
    const QByteArray sPath = QFile::encodeName(cwd.path() + "/plurinoms.txt");
    if (kind == "directory")
        QVERIFY(QDir(cwd.path()).mkdir("plurinoms.txt"));
    else if (kind == "link to directory")
        QVERIFY(::symlink(QFile::encodeName(cwd.path()).constData(), sPath.constData()) == 0);
    else if (kind == "dangling link")
        QVERIFY(::symlink("nowhere.txt", sPath.constData()) == 0);
    else if (kind == "fifo")
        QVERIFY(::mkfifo(sPath.constData(), 0600) == 0);
    else if (kind == "link to /dev/zero")
        QVERIFY(::symlink("/dev/zero", sPath.constData()) == 0);
    else if (kind == "link to /proc/self/mem")
        QVERIFY(::symlink("/proc/self/mem", sPath.constData()) == 0);
    const TLoad load = TimedRead(qPrintable(kind));
    QCOMPARE(load.sError, error);
    QVERIFY(load.aNouns.empty());
    QCOMPARE(load.iNouns, 0);
    QCOMPARE(load.iNonRegular, 0);
}

// A file without read permission: the load runs in a child process, which as
// root (who reads any file, as in CI) first gives up its rights.
void tst_hostile_nouns::unreadableFile() {
    TTempCwd cwd;
    cwd.write("plurinoms.txt", NounLine("cheval", 'L') + "\n");
    QVERIFY(::chmod(QFile::encodeName(cwd.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(cwd.path() + "/plurinoms.txt").constData(), 0) == 0);
    int aPipe[2];
    QVERIFY(::pipe(aPipe) == 0);
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        ::close(aPipe[0]);
        std::string sResult;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            sResult = "cannot drop rights";
        } else {
            const TLoad load = Read();
            sResult = load.sError.toStdString() + "|" + std::to_string(load.aNouns.size()) + "|" +
                      std::to_string(load.iNouns) + "|" + std::to_string(load.iNonRegular);
        }
        const ssize_t iWritten = ::write(aPipe[1], sResult.data(), sResult.size());
        ::_exit(iWritten == ssize_t(sResult.size()) ? 0 : 1);
    }
    ::close(aPipe[1]);
    std::string sResult;
    char aBuffer[256];
    for (ssize_t iRead; (iRead = ::read(aPipe[0], aBuffer, sizeof aBuffer)) > 0;)
        sResult.append(aBuffer, std::size_t(iRead));
    ::close(aPipe[0]);
    int iStatus = 0;
    QCOMPARE(::waitpid(pid, &iStatus, 0), pid);
    if (sResult == "cannot drop rights")
        QSKIP("running as root without the right to change user");
    QVERIFY(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0);
    QCOMPARE(QString::fromStdString(sResult), QString("Access denied|0|0|0"));
}

void tst_hostile_nouns::emptyFile() {
    TTempCwd cwd;
    cwd.write("plurinoms.txt", "");
    const TLoad load = Read();
    QCOMPARE(load.sError, QString());
    QVERIFY(load.aNouns.empty());
    QCOMPARE(load.iNouns, 0);
    QCOMPARE(load.iNonRegular, 0);
}

// Bytes that were never a noun list: random bytes, and this test program's own
// executable. The outcome is a list (perhaps empty) or the short-line error;
// either way the counts agree and every noun is a well-formed field.
void tst_hostile_nouns::binaryGarbage_data() {
    QTest::addColumn<QByteArray>("data");
    // A random Ctrl-Z soon ends the data, so two of the files have none.
    for (const unsigned iSeed : {1u, 2u, 3u}) {
        std::mt19937 rnd(iSeed);
        QByteArray a(1 << 20, '\0');
        for (char& c : a)
            c = char(rnd());
        if (iSeed > 1)
            a.replace('\x1A', '\x1B');
        QTest::addRow("random bytes, seed %u%s", iSeed, iSeed > 1 ? ", no Ctrl-Z" : "") << a;
    }
    QFile self(QCoreApplication::applicationFilePath());
    QVERIFY(self.open(QIODevice::ReadOnly));
    QTest::newRow("an executable") << self.readAll();
}

void tst_hostile_nouns::binaryGarbage() {
    QFETCH(QByteArray, data);
    TTempCwd cwd;
    cwd.write("plurinoms.txt", data.toStdString());
    const TLoad load = TimedRead(QTest::currentDataTag());
    QVERIFY2(load.sError.isEmpty() || load.sError.startsWith("plurinoms.txt\u00A0: ligne"),
             qPrintable(load.sError));
    VerifyLoad(load);
    for (const TNoun& noun : load.aNouns) {
        std::string sPlural, sPlural2;
        GetPlural(noun, sPlural, sPlural2);
        QVERIFY(sPlural.empty() || !sPlural2.empty());
    }
}

// NUL bytes are characters like any other: blanks to the trim, kept inside a
// noun, and a kind code that names no rule.
void tst_hostile_nouns::nulBytes_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("singular");
    QTest::addColumn<int>("kind");
    const std::string sNul(1, '\0');
    QTest::newRow("only NUL bytes") << B(std::string(1000, '\0')) << QByteArray() << 0;
    QTest::newRow("NUL as the kind code") << B(NounLine("cheval", '\0')) << B("cheval") << 0;
    QTest::newRow("NUL padding trimmed")
        << B("cheval" + std::string(24, '\0') + "L") << B("cheval") << int('L');
    QTest::newRow("NUL first: no comment")
        << B(sNul + "#" + std::string(28, ' ') + "-") << B("#") << int('-');
    QTest::newRow("NUL after the kind code")
        << B(NounLine("cheval", 'L', std::string(5, '\0') + "\x1A")) << B("cheval") << int('L');
}

void tst_hostile_nouns::nulBytes() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, singular);
    QFETCH(int, kind);
    TTempCwd cwd;
    cwd.write("plurinoms.txt", data.toStdString());
    const TLoad load = Read();
    QCOMPARE(load.sError, QString());
    QCOMPARE(load.aNouns.size(), std::size_t(1));
    QCOMPARE(B(load.aNouns[0].Singular), singular);
    QCOMPARE(int(static_cast<unsigned char>(load.aNouns[0].Kind)), kind);
    VerifyLoad(load);
}

// One broken sequence at each of the 30 positions of the noun field: it counts
// as one character, so the kind code stays at character 31, and it stops the
// trim, so it stays in the noun.
void tst_hostile_nouns::brokenUtf8InNounField_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("singular");
    for (const auto& [sName, sBroken] : BrokenCharacters())
        for (int iPos = 1; iPos <= iNounFieldChars; ++iPos) {
            std::vector<std::string> aChars = ChevalField();
            aChars[std::size_t(iPos - 1)] = sBroken;
            std::string sLine;
            for (const std::string& sChar : aChars)
                sLine += sChar;
            QTest::addRow("%s at %d", sName, iPos)
                << B(sLine + "L free") << B(TrimmedSpaces(aChars));
        }
    // E2 80 at characters 29 and 30: the 3-byte lead lacks its second
    // continuation byte, so E2 and 80 are two characters and "L" is the 31st.
    QTest::newRow("E2 80 before the code") << B("cheval" + std::string(22, ' ') + "\xE2\x80L")
                                           << B("cheval                      \xE2\x80");
}

void tst_hostile_nouns::brokenUtf8InNounField() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, singular);
    const TLoad load = Parse(line.toStdString() + "\n" + NounLine("maison", '-'));
    QCOMPARE(load.sError, QString());
    QCOMPARE(load.aNouns.size(), std::size_t(2));
    QCOMPARE(B(load.aNouns[0].Singular), singular);
    QCOMPARE(load.aNouns[0].Kind, 'L');
    QCOMPARE(B(load.aNouns[1].Singular), QByteArray("maison"));
    VerifyLoad(load);
}

// A broken sequence as character 31: its first byte is the kind code, which
// names no rule, so the noun is non-regular and has no plural.
void tst_hostile_nouns::brokenUtf8AtCharacter31_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("kind");
    for (const auto& [sName, sBroken] : BrokenCharacters())
        QTest::newRow(sName) << B(sBroken + "x") << int(static_cast<unsigned char>(sBroken[0]));
    QTest::newRow("truncated lead at the end of the line") << B("\xC3") << 0xC3;
    QTest::newRow("E2 80 at the end of the line") << B("\xE2\x80") << 0xE2;
    QTest::newRow("5-byte form F8") << B("\xF8\x88\x80\x80\x80") << 0xF8;
}

void tst_hostile_nouns::brokenUtf8AtCharacter31() {
    QFETCH(QByteArray, code);
    QFETCH(int, kind);
    const std::string sField = "cheval" + std::string(24, ' ');
    const TLoad load = Parse(sField + code.toStdString() + "\r\n" + NounLine("maison", '-'));
    QCOMPARE(load.sError, QString());
    QCOMPARE(load.aNouns.size(), std::size_t(2));
    QCOMPARE(B(load.aNouns[0].Singular), QByteArray("cheval"));
    QCOMPARE(int(static_cast<unsigned char>(load.aNouns[0].Kind)), kind);
    QCOMPARE(load.iNonRegular, 1);
    std::string sPlural = "x", sPlural2 = "x";
    GetPlural(load.aNouns[0], sPlural, sPlural2);
    QCOMPARE(sPlural, std::string());
    QCOMPARE(sPlural2, std::string());
    VerifyLoad(load);
}

// One line of 50 MB: only its first 31 characters are read.
void tst_hostile_nouns::fiftyMegabyteLine_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QByteArrayList>("nouns"); // "singular|kind" bytes
    QTest::newRow("ASCII after the code, then a noun")
        << B(NounLine("cheval", 'L')) << QByteArray("x") << B("\n" + NounLine("maison", '-'))
        << QByteArrayList{"cheval|L", "maison|-"};
    QTest::newRow("accented letters, no line end")
        << QByteArray() << QByteArray("\xC3\xA9") << QByteArray()
        << QByteArrayList{QByteArray("\xC3\xA9").repeated(30) + "|\xC3"};
    QTest::newRow("spaces only") << QByteArray() << QByteArray(" ") << QByteArray()
                                 << QByteArrayList{"| "};
    QTest::newRow("lone continuation bytes after a noun")
        << B("chou") << QByteArray("\x80") << B("\r" + NounLine("genou", 'L'))
        << QByteArrayList{"chou" + QByteArray(26, '\x80') + "|\x80", "genou|L"};
}

void tst_hostile_nouns::fiftyMegabyteLine() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArrayList, nouns);
    TTempCwd cwd;
    constexpr std::size_t iBytes = 50'000'000;
    WriteLarge(cwd.path() + "/plurinoms.txt", [&](std::FILE* f) {
        std::fwrite(head.constData(), 1, std::size_t(head.size()), f);
        const std::string sChunk = QByteArray(filler).repeated(65536 / filler.size()).toStdString();
        for (std::size_t i = 0; i < iBytes; i += sChunk.size())
            std::fwrite(sChunk.data(), 1, sChunk.size(), f);
        std::fwrite(tail.constData(), 1, std::size_t(tail.size()), f);
    });
    const TLoad load = TimedRead(QTest::currentDataTag());
    QCOMPARE(load.sError, QString());
    QByteArrayList aSeen;
    for (const TNoun& noun : load.aNouns)
        aSeen << B(noun.Singular) + "|" + QByteArray(1, noun.Kind);
    QCOMPARE(aSeen, nouns);
    VerifyLoad(load);
}

// Two million lines, their line ends taking turns (LF, CR LF, CR); and two
// million lines that are all too short, whose error names only the first five.
void tst_hostile_nouns::twoMillionLines_data() {
    QTest::addColumn<bool>("shortLines");
    QTest::newRow("noun lines, mixed line ends") << false;
    QTest::newRow("short lines") << true;
}

void tst_hostile_nouns::twoMillionLines() {
    QFETCH(bool, shortLines);
    constexpr std::int32_t iLines = 2'000'000;
    TTempCwd cwd;
    const std::array<const char*, 3> aLineEnds = {"\n", "\r\n", "\r"};
    const std::string sRegular = NounLine("maison", '-');
    const std::string sOther = NounLine("cheval", 'L');
    WriteLarge(cwd.path() + "/plurinoms.txt", [&](std::FILE* f) {
        for (std::int32_t i = 0; i < iLines; ++i) {
            const std::string& sLine = i % 4 == 0 ? sOther : sRegular;
            if (shortLines)
                std::fputs("chat", f);
            else
                std::fwrite(sLine.data(), 1, sLine.size(), f);
            std::fputs(aLineEnds[std::size_t(i) % aLineEnds.size()], f);
        }
    });
    const TLoad load = TimedRead(QTest::currentDataTag());
    if (shortLines) {
        QCOMPARE(load.sError,
                 QString("plurinoms.txt\u00A0: lignes 1, 2, 3, 4, 5 et 1999995 autres\u00A0: "
                         "moins de 31 caractères, pas de code de règle"));
        QVERIFY(load.aNouns.empty());
    } else {
        QCOMPARE(load.sError, QString());
        QCOMPARE(load.iNouns, iLines);
        QCOMPARE(load.iNonRegular, iLines / 4);
        QCOMPARE(load.aNouns[0].Singular, std::string("cheval"));
        QCOMPARE(load.aNouns[1].Singular, std::string("maison"));
        QCOMPARE(load.aNouns[4].Singular, std::string("cheval"));
        QCOMPARE(load.aNouns.back().Singular, std::string("maison"));
    }
    VerifyLoad(load);
}

// A file of exactly the real limit loads; one byte over it is refused without
// reading the rest (sparse files: they take no room on the disk). After the
// noun line, the NUL bytes make one more line with an empty noun and code 00.
void tst_hostile_nouns::sizeLimit_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("nouns");
    QTest::newRow("256 MiB") << qint64(iMaxFileBytes) << QString() << 2;
    // The whole lines read before the limit are kept: the one noun line.
    QTest::newRow("256 MiB + 1 byte")
        << qint64(iMaxFileBytes) + 1 << QString("File too large") << 1;
}

void tst_hostile_nouns::sizeLimit() {
    QFETCH(qint64, bytes);
    QFETCH(QString, error);
    QFETCH(int, nouns);
    TTempCwd cwd;
    cwd.write("plurinoms.txt", NounLine("cheval", 'L') + "\n");
    QFile file(cwd.path() + "/plurinoms.txt");
    QVERIFY(file.resize(bytes));
    const TLoad load = TimedRead(QTest::currentDataTag());
    QCOMPARE(load.sError, error);
    QCOMPARE(load.aNouns.size(), std::size_t(nouns));
    QCOMPARE(load.aNouns[0].Singular, std::string("cheval"));
    if (nouns == 2) {
        QCOMPARE(load.aNouns[1].Singular, std::string());
        QCOMPARE(load.aNouns[1].Kind, '\0');
    }
    VerifyLoad(load);
}

QTEST_GUILESS_MAIN(tst_hostile_nouns)
#include "tst_hostile_nouns.moc"
