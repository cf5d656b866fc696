// The encodings a list arrives in, told from its bytes, and its conversion
// to UTF-8.
#include "conversion.h"
#include "nounlines.h"

#include <QStringEncoder>
#include <QtTest>

namespace {

// sUtf8 in another encoding, through Qt's encoder.
std::string Encoded(const QString& sText, const char* sEncoding) {
    // The encoder writes no byte-order mark by default, so a row that wants one puts it in front
    // by hand, and the rows "without a mark" use this result as it is.
    QStringEncoder encoder(sEncoding);
    const QByteArray aBytes = encoder.encode(sText);
    return aBytes.toStdString();
}

// The text needs bytes above 7F in every encoding tried. The curly apostrophe and œ exist in
// Windows-1252 but not in ISO-8859-1, where they would be lost, so the Latin-1 row below encodes
// another line.
const QString sList = QString::fromStdString(
    "# Liste de la 5e B\u00A0: l’été\r\n" + NounFileLine("gâteau", 'R', "\r\n") +
    NounFileLine("émail", 'L', "\r\n") + NounFileLine("œil", 'I', "\r\n"));

} // namespace

// Detection and conversion are tested apart: converted() is handed the encoding by its row, so a
// fault in DetectEncoding does not hide one in ConvertToUtf8. QtTest fills each table from the
// _data slot and runs the slot of the same name once for each row.
class TestEncoding : public QObject {
    Q_OBJECT

private slots:
    void detected_data();
    void detected();
    void converted_data();
    void converted();
    void badBytesAreRefused_data();
    void badBytesAreRefused();
};

void TestEncoding::detected_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("encoding");
    // The encoding travels through the table as an int, as the test also compares it, so that a
    // failure prints plain numbers.
    const auto row = [](const char* sName, const std::string& s, TTextEncoding encoding) {
        QTest::newRow(sName) << QByteArray::fromStdString(s) << int(encoding);
    };
    row("UTF-8", sList.toStdString(), TTextEncoding::Utf8);
    // ASCII bytes are the same in UTF-8, so a list without accents, like an empty one, counts as
    // UTF-8 and not as Windows-1252.
    row("ASCII", NounFileLine("chat", '-', "\n"), TTextEncoding::Utf8);
    row("empty", "", TTextEncoding::Utf8);
    row("UTF-8 with a mark", "\xEF\xBB\xBF" + sList.toStdString(), TTextEncoding::Utf8Bom);
    row("UTF-16LE with a mark", "\xFF\xFE" + Encoded(sList, "UTF-16LE"), TTextEncoding::Utf16LE);
    row("UTF-16BE with a mark", "\xFE\xFF" + Encoded(sList, "UTF-16BE"), TTextEncoding::Utf16BE);
    // Without a mark the order shows only in where the zero bytes fall: the opening # is 23 00 in
    // little-endian and 00 23 in big-endian.
    row("UTF-16LE without a mark", Encoded(sList, "UTF-16LE"), TTextEncoding::Utf16LE);
    row("UTF-16BE without a mark", Encoded(sList, "UTF-16BE"), TTextEncoding::Utf16BE);
    row("Windows-1252", Encoded(sList, "windows-1252"), TTextEncoding::Windows1252);
    // Windows-1252 is the right answer for Latin-1 too: â is E2 in both, and nothing in these
    // bytes tells them apart.
    row("Latin-1", Encoded(QString::fromStdString(NounFileLine("gâteau", 'R', "\n")), "ISO-8859-1"),
        TTextEncoding::Windows1252);
    // One bad byte among accents in UTF-8 is not a file in another encoding:
    // the checker names its line.
    row("UTF-8 with a bad byte", sList.toStdString() + "\xE9t\xE9\n", TTextEncoding::Utf8);
    // The length is given because a string built from the bare literal would stop at the NUL,
    // after "chat". One zero among seven bytes must not be enough to call the text UTF-16.
    row("a NUL here and there", std::string("chat\0 \n", 7), TTextEncoding::Utf8);
    // À and a no-break space in Windows-1252 are C0 A0, which reads as the
    // start of a UTF-8 sequence, but one that UTF-8 forbids.
    row("Windows-1252 whose pairs only look like UTF-8", "# \xC0\xA0voir\n",
        TTextEncoding::Windows1252);
}

void TestEncoding::detected() {
    QFETCH(QByteArray, data);
    QFETCH(int, encoding);
    QCOMPARE(int(DetectEncoding(data.toStdString())), encoding);
}

void TestEncoding::converted_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* sName, const std::string& s, TTextEncoding encoding,
                        const QString& sText) {
        // The expected text is a QString, so the rows compare characters, whatever bytes they came
        // from.
        QTest::newRow(sName) << QByteArray::fromStdString(s) << int(encoding) << sText;
    };
    row("UTF-8 mark taken off", "\xEF\xBB\xBF" + sList.toStdString(), TTextEncoding::Utf8Bom,
        sList);
    row("UTF-16LE, mark taken off", "\xFF\xFE" + Encoded(sList, "UTF-16LE"), TTextEncoding::Utf16LE,
        sList);
    row("UTF-16BE, mark taken off", "\xFE\xFF" + Encoded(sList, "UTF-16BE"), TTextEncoding::Utf16BE,
        sList);
    row("UTF-16LE without a mark", Encoded(sList, "UTF-16LE"), TTextEncoding::Utf16LE, sList);
    // U+1D11E takes two UTF-16 units, D834 DD1E, which must be joined into the one four-byte
    // sequence F0 9D 84 9E. Converted one by one, the halves would not be valid UTF-8.
    row("UTF-16, beyond the first plane", Encoded(QStringLiteral("# 𝄞\n"), "UTF-16LE"),
        TTextEncoding::Utf16LE, QStringLiteral("# 𝄞\n"));
    // The bytes 92, 96 and 9C are the apostrophe, the dash and œ in Windows-1252, but control
    // codes in Latin-1. This row fails if the conversion reads the bytes as Latin-1.
    row("Windows-1252 apostrophe and accents",
        "# l\x92\xE9t\xE9 \x96 \x9C"
        "il\n",
        TTextEncoding::Windows1252, QStringLiteral("# l’été – œil\n"));
    row("Latin-1 accents", "g\xE2teau\n", TTextEncoding::Windows1252, QStringLiteral("gâteau\n"));
}

void TestEncoding::converted() {
    QFETCH(QByteArray, data);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    std::string sOut;
    QVERIFY(ConvertToUtf8(data.toStdString(), TTextEncoding(encoding), sOut));
    QCOMPARE(QString::fromStdString(sOut), text);
    // What is written is UTF-8 the drill reads: the noun line keeps its columns.
    QCOMPARE(int(DetectEncoding(sOut)), int(TTextEncoding::Utf8));
}

// Text that is not what it claims to be is refused, not converted with
// U+FFFD in place of the bytes: a list saved so would have lost them.
void TestEncoding::badBytesAreRefused_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("encoding");
    // These rows use little-endian, so a unit's low byte comes first: 3D D8 is D83D, a high half,
    // which must be followed by a low half from DC00 to DFFF.
    const int iUtf16 = int(TTextEncoding::Utf16LE);
    QTest::newRow("high half last") << QByteArray("a\0\x3D\xD8", 4) << iUtf16;
    // The literal is split before b because b is a hex digit and would be read as part of the \xD8
    // escape.
    QTest::newRow("high half before a letter") << QByteArray("a\0\x3D\xD8"
                                                             "b\0",
                                                             6)
                                               << iUtf16;
    QTest::newRow("low half alone") << QByteArray("\x00\xDC"
                                                  "b\0",
                                                  4)
                                    << iUtf16;
    // Three bytes make one unit and a half: the last byte has no partner.
    QTest::newRow("an odd byte at the end") << QByteArray("a\0b", 3) << iUtf16;
    QTest::newRow("big-endian, low half alone")
        << QByteArray("\xDC\x00\0b", 4) << int(TTextEncoding::Utf16BE);
    // The mark settles that the text is UTF-8, so a bad byte after it is an error and no reason to
    // try Windows-1252.
    const QByteArray aMark("\xEF\xBB\xBF");
    QTest::newRow("UTF-8 with a mark and a bad byte")
        << aMark + QByteArray("# l\xE9t\xE9\nchat\n") << int(TTextEncoding::Utf8Bom);
    // C3 opens a two-byte sequence, and the text ends before the second byte.
    QTest::newRow("UTF-8 with a mark and a sequence cut at the end")
        << aMark + QByteArray("chat\n\xC3") << int(TTextEncoding::Utf8Bom);
    // C1 BF would decode to 7F, which fits in one byte. UTF-8 forbids the longer form.
    QTest::newRow("UTF-8 with a mark and an overlong sequence") << aMark + QByteArray("ch\xC1\xBF"
                                                                                      "at\n")
                                                                << int(TTextEncoding::Utf8Bom);
}

void TestEncoding::badBytesAreRefused() {
    QFETCH(QByteArray, data);
    QFETCH(int, encoding);
    // The output starts filled, so that finding it empty afterwards proves that a refusal clears
    // it.
    std::string sOut = "left over";
    QVERIFY(!ConvertToUtf8(data.toStdString(), TTextEncoding(encoding), sOut));
    QVERIFY(sOut.empty());
}

QTEST_APPLESS_MAIN(TestEncoding)
#include "tst_listconversion.moc"
