// The loader against the first, straightforward parser (fuzz/), on lines made
// at every edge of its fast paths: the differential fuzz target's check, run
// on the same generated inputs in every build. Each input is copied into a
// buffer of exactly its size, so that the sanitizer build sees any read
// beyond its end.
#include "fixtures.h"

#include "parse_diff.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The problem ParseDiffProblem finds on sData, with sData's bytes; empty
// when the parsers agree.
QString Problem(const std::string& sData) {
    const std::unique_ptr<char[]> pExact(new char[sData.size() + 1]);
    std::memcpy(pExact.get(), sData.data(), sData.size());
    const std::string sProblem = ParseDiffProblem(std::string_view(pExact.get(), sData.size()));
    if (sProblem.empty())
        return {};
    return QString::fromStdString(sProblem) + " on " + QString::fromLatin1(Bytes(sData).toHex(' '));
}

// Checks every input, and names the first on which the parsers differ.
void VerifyAll(const std::vector<std::string>& aInputs) {
    QVERIFY(!aInputs.empty());
    for (const std::string& sData : aInputs) {
        const QString sProblem = Problem(sData);
        if (!sProblem.isEmpty())
            QFAIL(qPrintable(sProblem));
    }
}

// The characters of s, as the list format counts them.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> a;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t iLen = UTF8CharBytes(s, i);
        a.push_back(s.substr(i, iLen));
        i += iLen;
    }
    return a;
}

std::string Joined(const std::vector<std::string>& a, std::size_t iCount) {
    std::string s;
    for (std::size_t i = 0; i < a.size() && i < iCount; ++i)
        s += a[i];
    return s;
}

// Characters that each fast path treats in its own way: ASCII kept and
// trimmed, two-byte letters, the trimmed characters (C2 xx among them) and
// their neighbours that are kept, broken and overlong sequences, lone bytes.
const std::vector<std::string>& Atoms() {
    static const std::vector<std::string> a = {"a",
                                               " ",
                                               "\t",
                                               "\x7F",
                                               std::string(1, '\0'),
                                               "#",
                                               "\xC3\xA9",
                                               "\xC5\x93",
                                               "\xDF\xBF",
                                               "\xC2\xA0",
                                               "\xC2\x80",
                                               "\xC2\x85",
                                               "\xC2\x9F",
                                               "\xC2\xA1",
                                               "\xC0\x80",
                                               "\xC1\xBF",
                                               "\xE2\x80\xA6",
                                               "\xE2\x80\x87",
                                               "\xE2\x80\x8E",
                                               "\xE2\x80\xAF",
                                               "\xEF\xBB\xBF",
                                               "\xE0\x80\xA0",
                                               "\xF0\x9F\x98\x80",
                                               "\x80",
                                               "\xBF",
                                               "\xE9",
                                               "\xC3",
                                               "\xE2\x82",
                                               "\xF8"};
    return a;
}

// Noun lines of 31 characters and a little free text: ASCII, accented, all
// two-byte, with a note, and blank.
const std::vector<std::string>& BaseLines() {
    static const std::vector<std::string> a = {
        NounLine("cheval", 'L', " libre"),
        NounLine("\xC3\xA9mail", 'L', "xyz"),
        [] {
            std::string s;
            for (int i = 0; i < 30; ++i)
                s += "\xC3\xA9";
            return s + "l\xC3\xA9t\xC3\xA9";
        }(),
        NounLine("ciel (paradis)", 'i', "\xC3\xA0 part"),
        NounLine("", '-', "  "),
    };
    return a;
}

// sLine as the first line of data with exactly iReadable bytes from its
// start: the line alone, or followed by a line end and a comment.
std::string WithReadable(const std::string& sLine, std::size_t iReadable) {
    if (iReadable == sLine.size())
        return sLine;
    return sLine + "\n" + std::string(iReadable - sLine.size() - 1, '#');
}

} // namespace

class tst_parsediff : public QObject {
    Q_OBJECT

private slots:
    void charactersAtEveryPlace();
    void readableBytes();
    void ctrlZInTheLastBytes();
    void everyLineEnd();
};

// Every atom at the characters where the cutters change their way (the first,
// the ends of their words and windows, character 30, the code, the free text),
// in every base line, with the window of 64 bytes readable and without it, and
// the line cut short before and after its code.
void tst_parsediff::charactersAtEveryPlace() {
    std::vector<std::string> aInputs;
    for (const std::string& sBase : BaseLines()) {
        const std::vector<std::string> aBase = Characters(sBase);
        for (const std::string& sAtom : Atoms()) {
            for (const std::size_t iPlace : {0, 1, 7, 8, 15, 16, 23, 24, 28, 29, 30, 31, 32}) {
                std::vector<std::string> aChars = aBase;
                aChars[iPlace] = sAtom;
                for (const std::size_t iCount : {std::size_t(30), std::size_t(31), aChars.size()}) {
                    const std::string sLine = Joined(aChars, iCount);
                    aInputs.push_back(sLine);
                    aInputs.push_back(sLine + "\r\n" + sBase);
                    aInputs.push_back(
                        WithReadable(sLine, std::max(sLine.size() + 1, std::size_t{64})));
                    aInputs.push_back(WithReadable(sLine, std::max(sLine.size(), std::size_t{63})));
                }
            }
        }
    }
    VerifyAll(aInputs);
}

// A line with exactly 31, 32, 63, 64 and 65 bytes readable from its start, the
// edges at which the eight-byte cutter and the SSE2 window may read, for lines
// of every kind of character.
void tst_parsediff::readableBytes() {
    std::vector<std::string> aInputs;
    for (const std::string& sBase : BaseLines()) {
        for (const std::string& sAtom : Atoms()) {
            for (const std::size_t iPlace : {0, 15, 29}) {
                std::vector<std::string> aChars = Characters(sBase);
                aChars[iPlace] = sAtom;
                const std::string sLine = Joined(aChars, 31);
                for (const std::size_t iReadable : {31, 32, 33, 63, 64, 65})
                    if (iReadable >= sLine.size())
                        aInputs.push_back(WithReadable(sLine, iReadable));
            }
        }
    }
    VerifyAll(aInputs);
}

// A Ctrl-Z in each of the last 16 bytes of the data, for every length of the
// last line modulo 16: the SSE2 scan goes a whole block of 16 bytes at a time
// from a line's start, so the bytes after the last line's last whole block
// reach the plain loop alone.
void tst_parsediff::ctrlZInTheLastBytes() {
    std::vector<std::string> aInputs;
    for (const char* sEnd : {"\n", "\r", "\r\n"}) {
        for (std::size_t iShift = 0; iShift < 16; ++iShift) {
            const std::string sData =
                NounLine("cheval", 'L') + sEnd + NounLine("\xC3\xA9mail", 'L') + sEnd +
                NounLine("chou", 'L', "abc" + std::string(iShift, 'x')) + sEnd;
            for (std::size_t iBack = 1; iBack <= 16; ++iBack) {
                std::string sCut = sData;
                sCut[sCut.size() - iBack] = '\x1A';
                aInputs.push_back(sCut);
                aInputs.push_back(sData.substr(0, sData.size() - iBack) + "\x1A" +
                                  std::string(iBack - 1, 'z'));
            }
        }
    }
    VerifyAll(aInputs);
}

// Every line end, and every pair of them, between and after noun lines, short
// lines, comments and empty lines.
void tst_parsediff::everyLineEnd() {
    const std::vector<std::string> aEnds = {"",     "\n",   "\r",     "\r\n",
                                            "\n\r", "\x1A", "\r\x1A", "\n\n"};
    const std::vector<std::string> aLines = {
        NounLine("cheval", 'L'), NounLine("\xC3\xA9t\xC3\xA9", '-'), "court", "# commentaire", ""};
    std::vector<std::string> aInputs;
    for (const std::string& sFirst : aLines)
        for (const std::string& sEnd1 : aEnds)
            for (const std::string& sSecond : aLines)
                for (const std::string& sEnd2 : aEnds)
                    aInputs.push_back(sFirst + sEnd1 + sSecond + sEnd2 + NounLine("chou", 'L'));
    VerifyAll(aInputs);
}

QTEST_GUILESS_MAIN(tst_parsediff)
#include "tst_parsediff.moc"
