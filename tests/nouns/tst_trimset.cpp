// The trim set, written once as code points, and every faster form of it that
// the loader uses, each held to that one definition on every byte and every
// character that could tell them apart.
#include "fixtures.h"

#include "nounlistfields.h"
#include "utf8trim.h"

#include <bit>
#include <set>

namespace {

// The shortest UTF-8 form of code point c, by the encoding's own table.
std::string Encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Every trimmed character as the bytes that the trim removes.
const std::set<std::string>& TrimmedSequences() {
    static const std::set<std::string> aSet = [] {
        std::set<std::string> a;
        for (char32_t c = 0; c <= 0x10FFFF; ++c)
            if (IsTrimmedCodePoint(c))
                a.insert(Encode(c));
        return a;
    }();
    return aSet;
}

QString Hex(std::string_view s) {
    return QString::fromLatin1(QByteArray(s.data(), qsizetype(s.size())).toHex(' '));
}

const unsigned char* Bytes8(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

bool SameCut(const TNounCut& a, const TNounCut& b) {
    return a.iFirst == b.iFirst && a.iSize == b.iSize && a.cKind == b.cKind;
}

QString Describe(const TNounCut& cut) {
    return QStringLiteral("first %1 size %2 kind %3")
        .arg(cut.iFirst)
        .arg(cut.iSize)
        .arg(int(static_cast<unsigned char>(cut.cKind)), 2, 16, QChar('0'));
}

#if defined(PLURINOMS_SSE2)
// A line of 64 readable bytes: sLine, then spaces.
std::string Padded(const std::string& sLine) {
    return sLine + std::string(sLine.size() < 64 ? 64 - sLine.size() : 0, ' ');
}
#endif

} // namespace

class tst_trimset : public QObject {
    Q_OBJECT

private slots:
    void definition_data();
    void definition();
    void everyCharacter();
    void trimOfEveryCharacter();
    void eightBytesAtATime();
    void asciiCutter();
    void sse2Masks();
    void twoByteCutter();
};

// The set as the list format states it, at each edge of each range.
void tst_trimset::definition_data() {
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("trimmed");
    const std::pair<char32_t, bool> aRows[] = {
        {0x00, true},    {0x09, true},    {0x1F, true},    {0x20, true},     {0x21, false},
        {0x7E, false},   {0x7F, true},    {0x80, true},    {0x85, true},     {0x9F, true},
        {0xA0, true},    {0xA1, false},   {0xE9, false},   {0x7FF, false},   {0x2006, false},
        {0x2007, true},  {0x2008, false}, {0x200D, false}, {0x200E, true},   {0x200F, true},
        {0x2010, false}, {0x2025, false}, {0x2026, true},  {0x2027, false},  {0x202F, false},
        {0xFEFE, false}, {0xFEFF, true},  {0xFF00, false}, {0x10FFFF, false}};
    for (const auto& [c, bTrimmed] : aRows)
        QTest::addRow("U+%04X", unsigned(c)) << uint(c) << bTrimmed;
}

void tst_trimset::definition() {
    QFETCH(uint, codePoint);
    QFETCH(bool, trimmed);
    QCOMPARE(IsTrimmedCodePoint(char32_t(codePoint)), trimmed);
}

// IsTrimmedCharacter on every single byte and every complete sequence of two,
// three and four bytes: trimmed exactly when the bytes are the shortest form
// of a code point of the set (an overlong form, a lone byte of 80 or above are not).
void tst_trimset::everyCharacter() {
    const std::set<std::string>& aTrimmed = TrimmedSequences();
    QString sFirstWrong;
    std::size_t iTried = 0;
    const auto Try = [&](const std::string& s) {
        ++iTried;
        const bool bExpected = aTrimmed.count(s) > 0;
        if (IsTrimmedCharacter(Bytes8(s), s.size()) != bExpected && sFirstWrong.isEmpty())
            sFirstWrong = Hex(s) + (bExpected ? " is trimmed" : " is kept");
    };
    for (unsigned b0 = 0; b0 < 0x100; ++b0) {
        Try(std::string(1, char(b0)));
        const std::size_t iLen = UTF8SequenceLength(static_cast<unsigned char>(b0));
        for (unsigned b1 = 0x80; iLen >= 2 && b1 < 0xC0; ++b1) {
            if (iLen == 2)
                Try({char(b0), char(b1)});
            for (unsigned b2 = 0x80; iLen >= 3 && b2 < 0xC0; ++b2) {
                if (iLen == 3)
                    Try({char(b0), char(b1), char(b2)});
                for (unsigned b3 = 0x80; iLen == 4 && b3 < 0xC0; ++b3)
                    Try({char(b0), char(b1), char(b2), char(b3)});
            }
        }
    }
    QVERIFY2(sFirstWrong.isEmpty(), qPrintable(sFirstWrong));
    QCOMPARE(iTried, std::size_t(256 + 32 * 64 + 16 * 64 * 64 + 8 * 64 * 64 * 64));
}

// UTF8Trim removes every trimmed character from either end, and keeps every
// other character between two letters.
void tst_trimset::trimOfEveryCharacter() {
    const std::set<std::string>& aTrimmed = TrimmedSequences();
    QString sFirstWrong;
    for (char32_t c = 0; c <= 0x10FFFF && sFirstWrong.isEmpty(); ++c) {
        const std::string sChar = Encode(c);
        const bool bTrimmed = aTrimmed.count(sChar) > 0;
        const std::string sText = sChar + "a" + sChar + "b" + sChar;
        const std::string_view sExpected =
            bTrimmed ? std::string_view(sText).substr(sChar.size(), 2 + sChar.size())
                     : std::string_view(sText);
        if (UTF8Trim(sText) != sExpected)
            sFirstWrong = Hex(sText) + " trimmed to " + Hex(UTF8Trim(sText));
    }
    QVERIFY2(sFirstWrong.isEmpty(), qPrintable(sFirstWrong));
}

// KeptAsciiBytes, at every place of the word and beside both kinds of bytes,
// for every ASCII byte.
void tst_trimset::eightBytesAtATime() {
    for (const char cBeside : {'a', ' ', '\x7F', '\0', '~'}) {
        for (unsigned c = 0; c < 0x80; ++c) {
            for (int iPlace = 0; iPlace < 8; ++iPlace) {
                std::string s(8, cBeside);
                s[std::size_t(iPlace)] = char(c);
                const std::uint64_t iKept = KeptAsciiBytes(Load8(Bytes8(s)));
                for (int k = 0; k < 8; ++k) {
                    const auto b = static_cast<unsigned char>(s[std::size_t(k)]);
                    const int iBit =
                        std::endian::native == std::endian::little ? 8 * k + 7 : 8 * (7 - k) + 7;
                    if (((iKept >> iBit) & 1) != !IsTrimmedCodePoint(b))
                        QFAIL(qPrintable(QStringLiteral("byte %1 at %2 in %3")
                                             .arg(b, 2, 16, QChar('0'))
                                             .arg(k)
                                             .arg(Hex(s))));
                }
            }
        }
    }
}

// The ASCII cutter against the plain walk: every ASCII byte in every place of
// the noun field and as the code, in lines that hold a noun or only blanks.
void tst_trimset::asciiCutter() {
    if (!bWordAtATime)
        QSKIP("built without the eight-bytes-at-a-time cutter");
    for (const std::string& sBase :
         {NounLine("chat", '-'), NounLine("  ciel (paradis)", 'i'), std::string(30, ' ') + "L",
          std::string(31, 'a'), "\t" + std::string(29, '\x7F') + "-"}) {
        for (unsigned c = 0; c < 0x80; ++c) {
            for (std::size_t iPlace = 0; iPlace <= std::size_t(iNounFieldChars); ++iPlace) {
                std::string sLine = sBase;
                sLine[iPlace] = char(c);
                const std::string sReadable = sLine + "\n";
                QVERIFY(AsciiThroughKind(Bytes8(sReadable)));
                TNounCut plain;
                QVERIFY(CutLine(Bytes8(sLine), sLine.size(), plain));
                const TNounCut fast = CutAsciiLine(Bytes8(sReadable));
                if (!SameCut(fast, plain))
                    QFAIL(qPrintable(Hex(sLine) + ": " + Describe(fast) + " against " +
                                     Describe(plain)));
            }
        }
    }
}

// The SSE2 window's masks, for every byte in every place of the window.
void tst_trimset::sse2Masks() {
#if defined(PLURINOMS_SSE2)
    // The leads that start a trimmed two-byte character, from the definition.
    std::set<unsigned> aTrimmedLeads;
    for (char32_t c = 0x80; c < 0x800; ++c)
        if (IsTrimmedCodePoint(c))
            aTrimmedLeads.insert(0xC0 | (c >> 6));
    for (unsigned b = 0; b < 0x100; ++b) {
        for (int iPlace = 0; iPlace < 64; ++iPlace) {
            std::string s(64, 'a');
            s[std::size_t(iPlace)] = char(b);
            const TWindowMasks m = WindowMasks(Bytes8(s));
            const auto Bit = [iPlace](std::uint64_t i) { return ((i >> iPlace) & 1) != 0; };
            const QByteArray sWhere =
                QStringLiteral("byte %1 at %2").arg(b, 2, 16).arg(iPlace).toLatin1();
            QVERIFY2(Bit(m.iKeptAscii) == (b < 0x80 && !IsTrimmedCodePoint(b)), sWhere);
            QVERIFY2(Bit(m.iContinuation) == (b >= 0x80 && b < 0xC0), sWhere);
            QVERIFY2(Bit(m.iLead2) == (b >= 0xC0 && b < 0xE0), sWhere);
            QVERIFY2(Bit(m.iOther) == (b >= 0xE0 || aTrimmedLeads.count(b) > 0), sWhere);
            // The rest of the window is the plain letter.
            const std::uint64_t iPlaceBit = std::uint64_t(1) << iPlace;
            QVERIFY2((m.iKeptAscii | iPlaceBit) == ~std::uint64_t(0), sWhere);
            QVERIFY2(((m.iContinuation | m.iLead2 | m.iOther) & ~iPlaceBit) == 0, sWhere);
        }
    }
#else
    QSKIP("built without SSE2");
#endif
}

// The two-byte cutter against the plain walk: every two-byte character, and
// every other multi-byte character whose trim could differ, in every place of
// the noun field and as the code, beside an accented noun. The cutter must
// take the lines it can (the fast path is not left unused) and refuse those
// with a character it does not know how to trim.
void tst_trimset::twoByteCutter() {
#if defined(PLURINOMS_SSE2)
    std::vector<std::string> aChars;
    for (unsigned b0 = 0xC0; b0 < 0xE0; ++b0)
        for (unsigned b1 = 0x80; b1 < 0xC0; ++b1)
            aChars.push_back({char(b0), char(b1)});
    for (const char* sOther : {"\xE2\x80\x87", "\xE2\x80\xA6", "\xE2\x80\xAF", "\xEF\xBB\xBF",
                               "\xF0\x9F\x98\x80", "\xE0\x80\xA0"})
        aChars.push_back(sOther);
    std::size_t iTaken = 0;
    for (const std::string& sChar : aChars) {
        const bool bTwoByte = sChar.size() == 2;
        const bool bTrimmedLead = static_cast<unsigned char>(sChar[0]) == cTrimmedTwoByteLead;
        for (std::int32_t iChar = 0; iChar <= iNounFieldChars; ++iChar) {
            // "é" at both ends of the field around iChar, spaces between.
            std::vector<std::string> aField(std::size_t(iNounFieldChars) + 1, " ");
            aField[0] = "\xC3\xA9";
            aField[std::size_t(iNounFieldChars) - 1] = "\xC3\xA9";
            aField[std::size_t(iNounFieldChars)] = "L";
            aField[std::size_t(iChar)] = sChar;
            std::string sLine;
            for (const std::string& s : aField)
                sLine += s;
            const std::string sReadable = Padded(sLine + "\n");
            TNounCut plain;
            QVERIFY(CutLine(Bytes8(sLine), sLine.size(), plain));
            TNounCut fast;
            const bool bTaken = CutTwoByteLine(Bytes8(sReadable), sLine.size(), fast);
            if (bTaken && !SameCut(fast, plain))
                QFAIL(
                    qPrintable(Hex(sLine) + ": " + Describe(fast) + " against " + Describe(plain)));
            if (bTaken != (bTwoByte && !bTrimmedLead))
                QFAIL(qPrintable(Hex(sLine) + (bTaken ? " taken" : " refused")));
            iTaken += bTaken;
        }
    }
    QVERIFY(iTaken > 0);
#else
    QSKIP("built without SSE2");
#endif
}

QTEST_GUILESS_MAIN(tst_trimset)
#include "tst_trimset.moc"
