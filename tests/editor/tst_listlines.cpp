// The lines of a list file as the editor keeps them: split as the loader
// splits them, every byte kept, a noun line written back in the columns the
// loader reads, the header of a list.
#include "listlines.h"
#include "nounlines.h"
#include "nouns.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <random>

namespace {

// The inverse of SplitListLines: each line's text, then the bytes of its own end, then the tail.
// Comparing the result with the input shows that no byte was lost, added or moved, whatever mix of
// line ends the data has.
std::string Joined(const std::vector<TListLine>& aLines, std::string_view sTail) {
    std::string s;
    for (const TListLine& line : aLines)
        s.append(line.Text).append(LineEndBytes(line.End));
    return s.append(sTail);
}

// Gives the bytes of the list as they are on disk, with no text mode that could turn CRLF into LF.
// A file that does not open gives an empty string.
std::string ShippedList() {
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

} // namespace

// Checks the line functions on small tables of rows, on the shipped list and on random bytes. The
// split is judged by joining its pieces again and by comparing them with what ScanNounLines
// reports. The columns are judged by writing a noun line and reading its noun, code and free text
// back.
class TestListLines : public QObject {
    Q_OBJECT

private slots:
    void splitKeepsEveryByte_data();
    void splitKeepsEveryByte();
    void splitAgreesWithTheLoaderOnRandomBytes();
    void lineKinds_data();
    void lineKinds();
    void formattedLineReadsBack_data();
    void formattedLineReadsBack();
    void fieldsOfANounLine();
    void nounFieldErrors_data();
    void nounFieldErrors();
    void header_data();
    void header();
};

void TestListLines::splitKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("tail");
    // The data comes as a std::string so that it may hold a NUL. The tail is a C string, which
    // ends at its first NUL, so a row cannot expect a tail with one inside.
    const auto row = [](const char* sName, const std::string& s, int iLines, const char* sTail) {
        QTest::newRow(sName) << QByteArray::fromStdString(s) << iLines << QByteArray(sTail);
    };
    const std::string sCheval = NounFileLine("cheval", 'L');
    row("empty", "", 0, "");
    row("one line end", "\n", 1, "");
    row("LF", sCheval + "\n" + sCheval + "\n", 2, "");
    row("CRLF", sCheval + "\r\n# c\r\n", 2, "");
    row("CR", sCheval + "\r# c\r", 2, "");
    // Four lines with four different ends: "a" with CRLF, "b" with CR, "c" with LF and "d" with
    // none.
    row("mixed ends", "a\r\nb\rc\nd", 4, "");
    row("CR then LF is one end", "a\r\n\n", 2, "");
    // After "a" and its LF, the CR ends an empty line, and "b" is the third. In the row above, CR
    // and LF in that order make one end, so the same number of end bytes gives one line fewer
    // before the end of the data.
    row("LF then CR is two", "a\n\rb", 3, "");
    row("no end on the last line", "# c\n" + sCheval, 2, "");
    // The Ctrl-Z opens the tail and is part of it. Straight after a line end it adds no empty
    // line.
    row("Ctrl-Z after a line", sCheval + "\r\n\x1A", 1, "\x1A");
    // "abc" before the Ctrl-Z is still a line, though it has no end, and the line end after "def"
    // is not counted because it lies in the tail.
    row("Ctrl-Z in a line",
        "# c\nabc\x1A"
        "def\nghi\n",
        2,
        "\x1A"
        "def\nghi\n");
    row("Ctrl-Z first",
        "\x1A"
        "abc",
        0,
        "\x1A"
        "abc");
    // The mark is neither a line end nor tail, so it has to stay in the text of the first line for
    // the joined bytes to match.
    row("byte-order mark", "\xEF\xBB\xBF# c\n" + sCheval + "\n", 2, "");
    row("free text after the code", NounFileLine("cheval", 'L', "  # chevaux\n"), 1, "");
    row("blank lines at the end", sCheval + "\n\n\n", 3, "");
    // The length 5 is given because a plain C string would stop at the NUL, after "a".
    row("NUL and bad bytes", std::string("a\0b\xFF\n", 5), 1, "");
    const std::string sShipped = ShippedList();
    // Counting LF bytes gives the number of lines as long as each line of the shipped list, the
    // last one too, ends in LF or CRLF.
    row("shipped list", sShipped, int(std::count(sShipped.begin(), sShipped.end(), '\n')), "");
}

void TestListLines::splitKeepsEveryByte() {
    QFETCH(QByteArray, data);
    QFETCH(int, lines);
    QFETCH(QByteArray, tail);
    // Held in a local for the whole test, since the tail comes back as a view and not as a copy.
    const std::string sData = data.toStdString();
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sData, aLines, sTail);
    QCOMPARE(int(aLines.size()), lines);
    // The count is made by a function of its own, which has to agree with the split on where lines
    // end and where a Ctrl-Z stops them.
    QCOMPARE(int(CountListLines(sData)), lines);
    QCOMPARE(QByteArray::fromStdString(std::string(sTail)), tail);
    QCOMPARE(Joined(aLines, sTail), sData);
    // Every line but the last ends.
    for (std::size_t i = 0; i + 1 < aLines.size(); ++i)
        QVERIFY(aLines[i].End != TLineEnd::None);
}

void TestListLines::splitAgreesWithTheLoaderOnRandomBytes() {
    // Bytes drawn from those that decide a line: the lines the loader reads
    // are the split's lines of the same numbers, and nothing is lost.
    std::mt19937 rnd(19);
    // The 10 counts bytes: "é" takes two of them. Bytes are drawn one by one, so halves of "é"
    // turn up alone and the split also meets broken UTF-8. The NUL is added apart to make an
    // eleventh.
    const std::string sAlphabet = std::string("\n\r\x1A#aé L-", 10) + std::string(1, '\0');
    // Lengths run from 0 to 79, so empty data is drawn too. The generator starts from a constant,
    // so a failing round comes back at the next run.
    for (int iRound = 0; iRound < 2000; ++iRound) {
        std::string sData;
        const int iLength = int(rnd() % 80);
        for (int i = 0; i < iLength; ++i)
            sData += sAlphabet[rnd() % sAlphabet.size()];
        std::vector<TListLine> aLines;
        std::string_view sTail;
        SplitListLines(sData, aLines, sTail);
        QCOMPARE(Joined(aLines, sTail), sData);
        QCOMPARE(CountListLines(sData), aLines.size());
        int iSeen = 0;
        ScanNounLines(sData, [&](std::int32_t iLine, std::string_view sLine) {
            ++iSeen;
            // The loader numbers lines from 1 and the vector from 0. A failed QVERIFY leaves the
            // lambda here, before the number is used as an index.
            QVERIFY(iLine >= 1 && iLine <= int(aLines.size()));
            QCOMPARE(std::string(aLines[std::size_t(iLine - 1)].Text), std::string(sLine));
            QVERIFY(LineKindOf(sLine) == TLineKind::Noun || LineKindOf(sLine) == TLineKind::Short);
        });
        // The callback sees just the lines the loader reports. Counting the noun and short lines
        // of the split as well shows that the loader passed none of them over.
        int iNounLines = 0;
        for (const TListLine& line : aLines)
            if (LineKindOf(line.Text) == TLineKind::Noun ||
                LineKindOf(line.Text) == TLineKind::Short)
                ++iNounLines;
        QCOMPARE(iSeen, iNounLines);
    }
}

void TestListLines::lineKinds_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    // The kind travels as an int, so the column needs no metatype for the enum.
    const auto row = [](const char* sName, const std::string& s, TLineKind kind) {
        QTest::newRow(sName) << QByteArray::fromStdString(s) << int(kind);
    };
    row("empty", "", TLineKind::Blank);
    row("comment", "# Noms réguliers", TLineKind::Comment);
    row("a long comment", "#" + std::string(40, 'x'), TLineKind::Comment);
    // A "#" makes a comment in the first column alone. The spaces bring the line to 41 characters,
    // long enough to have a code column and so to be a noun line, not a short one.
    row("space before #", " # pas un commentaire" + std::string(20, ' '), TLineKind::Noun);
    row("noun", NounFileLine("cheval", 'L'), TLineKind::Noun);
    row("30 characters of accents", NounFileLine("émail", '-'), TLineKind::Noun);
    row("noun without code", "cheval", TLineKind::Short);
    // Blank means no characters at all: a line of three spaces is a short line.
    row("spaces only, short", "   ", TLineKind::Short);
    // The noun field is full, but the code would be character 31, so the line is still short.
    row("30 characters, no code", std::string(30, 'a'), TLineKind::Short);
}

void TestListLines::lineKinds() {
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QCOMPARE(int(LineKindOf(line.toStdString())), kind);
}

void TestListLines::formattedLineReadsBack_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QString>("free");
    QTest::newRow("plain") << "cheval" << 'L' << "";
    QTest::newRow("accents count as one") << "émail" << 'L' << "";
    QTest::newRow("note") << "ciel (paradis)" << 'i' << "";
    QTest::newRow("free text kept") << "bijou" << 'L' << "  # exception";
    // The noun takes 60 bytes and fills the field, so the code follows it with no space between.
    QTest::newRow("30 characters") << QString(30, u'é') << '-' << "";
    QTest::newRow("empty noun") << "" << '-' << "";
}

void TestListLines::formattedLineReadsBack() {
    QFETCH(QString, noun);
    QFETCH(char, kind);
    QFETCH(QString, free);
    const std::string sLine = FormatNounLine(noun.toStdString(), kind, free.toStdString());
    TNoun parsed;
    QVERIFY(ParseNounLine(sLine, parsed));
    QCOMPARE(QString::fromStdString(parsed.Singular), noun);
    QCOMPARE(parsed.Kind, kind);
    // The field is measured in characters: "émail" is 5 characters in 6 bytes, so 25 spaces follow
    // it and the field takes 31 bytes. Padding by bytes would put the code one column too early.
    QCOMPARE(UTF8Length(UTF8Copy(sLine, 1, iNounFieldChars)), iNounFieldChars);
    QCOMPARE(QString::fromStdString(std::string(NounLineFree(sLine))), free);
    // The builder of the test fixtures writes the same line.
    QCOMPARE(sLine, NounFileLine(noun.toStdString(), kind, free.toStdString()));
}

void TestListLines::fieldsOfANounLine() {
    const std::string sLine = NounFileLine("  cheval", 'L', "x y");
    QCOMPARE(NounLineNoun(sLine), std::string("cheval"));
    QCOMPARE(std::string(NounLineCode(sLine)), std::string("L"));
    QCOMPARE(std::string(NounLineFree(sLine)), std::string("x y"));
    // A code that is a character of two bytes is taken whole.
    const std::string sAccented = NounFileLine("chat", 'x').substr(0, 30) + "é-";
    // "chat" and its spaces are ASCII, so the first 30 bytes are the 30 characters of the field.
    // The "é" is then character 31, and the hyphen after it is free text.
    QCOMPARE(std::string(NounLineCode(sAccented)), std::string("é"));
    QCOMPARE(std::string(NounLineFree(sAccented)), std::string("-"));
    // A short line has its whole text as noun, and neither code nor free text.
    QCOMPARE(NounLineNoun(" bijou "), std::string("bijou"));
    QCOMPARE(std::string(NounLineCode("bijou")), std::string());
    QCOMPARE(std::string(NounLineFree("bijou")), std::string());
}

void TestListLines::nounFieldErrors_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<bool>("fits");
    QTest::newRow("noun") << "cheval" << true;
    QTest::newRow("note") << "lieu (poisson)" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("30 accented") << QString(30, u'é') << true;
    QTest::newRow("31 characters") << QString(31, u'a') << false;
    // A line end inside the noun would cut its line in two when the list is read again, and a
    // Ctrl-Z would end the list there.
    QTest::newRow("line end") << "che\nval" << false;
    QTest::newRow("carriage return") << "che\rval" << false;
    QTest::newRow("Ctrl-Z") << QString("che") + QChar(0x1A) + "val" << false;
    // Written at the start of a line, this noun would be read back as a comment. Further in, as in
    // "n#1", the "#" has no such effect.
    QTest::newRow("begins with #") << "#cheval" << false;
    QTest::newRow("# inside") << "n#1" << true;
    // The field is filled up with spaces, so a space that ends the noun could not be told from the
    // filling when read back.
    QTest::newRow("space at the end") << "cheval " << false;
    QTest::newRow("no-break space at the start") << QString(QChar(0xA0)) + "cheval" << false;
}

void TestListLines::nounFieldErrors() {
    QFETCH(QString, noun);
    QFETCH(bool, fits);
    const std::string sError = NounFieldError(noun.toStdString());
    // Just the presence of a message is compared, so its wording can change without touching the
    // rows.
    QCOMPARE(sError.empty(), fits);
}

void TestListLines::header_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("header");
    const std::string sNoun = NounFileLine("chat", '-', "\n");
    // The header is the first three lines. The comment after the blank line belongs to the nouns
    // it stands above, so it is left out.
    QTest::newRow("up to the last blank line")
        << QByteArray::fromStdString("# a\n# b\n\n# Noms réguliers\n" + sNoun)
        << QByteArray("# a\n# b\n\n");
    QTest::newRow("comments only before the noun")
        << QByteArray::fromStdString("# a\n# b\n" + sNoun) << QByteArray("# a\n# b\n");
    QTest::newRow("a short line is a noun")
        << QByteArray("# a\n\nbijou\n") << QByteArray("# a\n\n");
    // With no noun to stop at, the whole text is header, even the comment after the blank line.
    QTest::newRow("no noun") << QByteArray("# a\r\n\r\n# b\r\n")
                             << QByteArray("# a\r\n\r\n# b\r\n");
    QTest::newRow("noun first") << QByteArray::fromStdString(sNoun) << QByteArray();
}

void TestListLines::header() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, header);
    QCOMPARE(QByteArray::fromStdString(std::string(ListHeader(data.toStdString()))), header);
}

QTEST_APPLESS_MAIN(TestListLines)
#include "tst_listlines.moc"
