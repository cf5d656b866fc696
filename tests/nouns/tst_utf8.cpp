// The UTF-8 character operations the noun list format is defined with.
#include "fixtures.h"

// Qt Test calls each private slot as a test and pairs it with the slot of the same name plus
// "_data": that one fills a table, then the test runs once per row. A test slot must therefore
// keep its name in step with its table. Texts travel as QByteArray so that malformed bytes reach
// the functions unchanged.
class tst_utf8 : public QObject {
    Q_OBJECT

private slots:
    void length_data();
    void length();
    void copy_data();
    void copy();
    void right_data();
    void right();
    void trim_data();
    void trim();
    void valid_data();
    void valid();
};

void tst_utf8::length_data() {
    // The name and type given here must match the QFETCH in length(), and the values of a row are
    // streamed in the order the columns were added.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("chars");
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("ascii") << QByteArray("cheval") << 6;
    QTest::newRow("two-byte") << QByteArray("\xC3\xA9mail") << 5;
    QTest::newRow("three-byte") << QByteArray("\xE2\x82\xAC") << 1;
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80!") << 2;
    QTest::newRow("lone continuation") << QByteArray("\x80\x80") << 2;
    // The literal is split because a \x escape takes in as many hex digits as follow, and "A" is
    // one. C3 finds no continuation byte after it, so it counts alone, and the letter makes two.
    QTest::newRow("lead without continuation") << QByteArray("\xC3"
                                                             "A")
                                               << 2;
    QTest::newRow("lead at the end") << QByteArray("a\xC3") << 2;
    QTest::newRow("three-byte cut short") << QByteArray("\xE2\x82") << 2;
    // E2 announces three bytes but the third is a letter, so no sequence forms and each byte
    // counts by itself: E2, 82, "A" give 3.
    QTest::newRow("three-byte broken") << QByteArray("\xE2\x82"
                                                     "A")
                                       << 3;
    QTest::newRow("four-byte cut short") << QByteArray("\xF0\x9F\x98") << 3;
    QTest::newRow("F8 to FF alone") << QByteArray("\xF8\x80\xFF") << 3;
    // Counting takes F0 to F7 as 4-byte leads; validity is judged apart.
    QTest::newRow("F5 to F7 lead a sequence")
        << QByteArray("\xF5\x80\x80\x80\xF7\xBF\xBF\xBF") << 2;
    // Counting looks at the shape of a sequence and not at the code point it yields, so C0 80 is
    // one character here although valid_data() expects overlong forms to be rejected.
    QTest::newRow("overlong counts as a sequence") << QByteArray("\xC0\x80") << 1;
    QTest::newRow("surrogate counts as a sequence") << QByteArray("\xED\xA0\x80") << 1;
    // The explicit size is needed: without it QByteArray would stop at the NUL and hold "a" alone.
    QTest::newRow("NUL is a character") << QByteArray("a\0b", 3) << 3;
}

void tst_utf8::length() {
    QFETCH(QByteArray, text);
    QFETCH(int, chars);
    QCOMPARE(UTF8Length(text.toStdString()), chars);
}

void tst_utf8::copy_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("copy");
    // Start counts from 1 and both numbers are in characters, not bytes: "é" is character 1, so 2
    // and 3 select "m", "a", "i".
    QTest::newRow("middle") << QByteArray("\xC3\xA9mail") << 2 << 3 << QByteArray("mai");
    QTest::newRow("from a multi-byte")
        << QByteArray("a\xC3\xA9z") << 2 << 1 << QByteArray("\xC3\xA9");
    QTest::newRow("past the end") << QByteArray("abc") << 4 << 1 << QByteArray("");
    QTest::newRow("count too large") << QByteArray("abc") << 2 << 10 << QByteArray("bc");
    QTest::newRow("zero count") << QByteArray("abc") << 1 << 0 << QByteArray("");
    // A start of 0 acts as 1 and leaves the count whole: the result is "ab", not the "a" that
    // would remain if the missing position used up one of the two.
    QTest::newRow("start below 1") << QByteArray("abc") << 0 << 2 << QByteArray("ab");
    QTest::newRow("broken lead") << QByteArray("\xC3"
                                               "b")
                                 << 2 << 1 << QByteArray("b");
}

void tst_utf8::copy() {
    QFETCH(QByteArray, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QByteArray, copy);
    // The result becomes a std::string within the same expression, while the temporary from
    // toStdString() still exists, so the comparison holds even if the result only points into its
    // argument.
    QCOMPARE(Bytes(std::string(UTF8Copy(text.toStdString(), start, count))), copy);
}

void tst_utf8::right_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("right");
    QTest::newRow("ascii") << QByteArray("cheval") << 2 << QByteArray("al");
    QTest::newRow("multi-byte") << QByteArray("\xC3\xA9u") << 2 << QByteArray("\xC3\xA9u");
    QTest::newRow("whole") << QByteArray("ail") << 3 << QByteArray("ail");
    // Asking for more characters than the text has gives an empty result, not the whole text, so a
    // caller comparing endings gets no match on a word that is too short.
    QTest::newRow("too short") << QByteArray("u") << 2 << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << 1 << QByteArray("");
    // Counted from the back, the characters are still those of the front.
    QTest::newRow("lone continuation at the end") << QByteArray("a\x80") << 1 << QByteArray("\x80");
    // Stepping back over continuation bytes reaches C3, but that lead covers two bytes only. The
    // final 80 lies outside its sequence and is a character of its own.
    QTest::newRow("continuation after a whole sequence")
        << QByteArray("\xC3\xA9\x80") << 1 << QByteArray("\x80");
    QTest::newRow("whole sequence before a lone continuation")
        << QByteArray("\xC3\xA9\x80") << 2 << QByteArray("\xC3\xA9\x80");
    QTest::newRow("cut sequence: lead and continuation alone")
        << QByteArray("\xE2\x82") << 1 << QByteArray("\x82");
    QTest::newRow("cut sequence, both") << QByteArray("\xE2\x82") << 2 << QByteArray("\xE2\x82");
    QTest::newRow("four bytes") << QByteArray("a\xF0\x9F\x98\x80") << 1
                                << QByteArray("\xF0\x9F\x98\x80");
    // With no lead byte to reach, each continuation byte stands as one character, so two
    // characters are the last two bytes.
    QTest::newRow("five continuations")
        << QByteArray("\x80\x80\x80\x80\x80") << 2 << QByteArray("\x80\x80");
    QTest::newRow("F8 leads nothing") << QByteArray("\xF8\x80") << 1 << QByteArray("\x80");
    // F0 needs three continuation bytes and gets two before the letter, so the text is four
    // characters: F0, 80, 80, "a". The last two are 80 and "a".
    QTest::newRow("sequence cut by an ASCII letter") << QByteArray("\xF0\x80\x80"
                                                                   "a")
                                                     << 2
                                                     << QByteArray("\x80"
                                                                   "a");
    // Two bytes but one character: a count made in bytes would wrongly return the "é".
    QTest::newRow("one character of two bytes, two asked")
        << QByteArray("\xC3\xA9") << 2 << QByteArray("");
    QTest::newRow("lead taken whole, four back")
        << QByteArray("\xC3\xA9\xF0\x9F\x98\x80") << 2 << QByteArray("\xC3\xA9\xF0\x9F\x98\x80");
}

void tst_utf8::right() {
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(QByteArray, right);
    QCOMPARE(Bytes(std::string(UTF8Right(text.toStdString(), count))), right);
}

void tst_utf8::trim_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("spaces") << QByteArray("  abc  ") << QByteArray("abc");
    QTest::newRow("control bytes and DEL") << QByteArray("\t\r\n\x01"
                                                         "abc\x7F\x1F")
                                           << QByteArray("abc");
    // The size of 5 keeps both NULs in the text. Without it the array would end at the first one
    // and be empty.
    QTest::newRow("NUL") << QByteArray("\0abc\0", 5) << QByteArray("abc");
    QTest::newRow("inner blanks kept")
        << QByteArray(" ciel (paradis)   ") << QByteArray("ciel (paradis)");
    QTest::newRow("all blank") << QByteArray(" \t \xC2\xA0 ") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("no-break space and ellipsis") << QByteArray("\xC2\xA0"
                                                               "abc\xE2\x80\xA6")
                                                 << QByteArray("abc");
    QTest::newRow("C1 controls") << QByteArray("\xC2\x80"
                                               "abc\xC2\x85\xC2\x9F")
                                 << QByteArray("abc");
    QTest::newRow("figure space and direction marks") << QByteArray("\xE2\x80\x87\xE2\x80\x8E"
                                                                    "abc\xE2\x80\x8F")
                                                      << QByteArray("abc");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "abc")
                                     << QByteArray("abc");
    QTest::newRow("narrow no-break space stays")
        << QByteArray("abc\xE2\x80\xAF") << QByteArray("abc\xE2\x80\xAF");
    // C2 also leads trimmed characters such as C2 A0, so the lead byte alone cannot decide: the
    // second byte, A1, is what keeps this one.
    QTest::newRow("U+00A1 stays") << QByteArray("\xC2\xA1"
                                                "abc")
                                  << QByteArray("\xC2\xA1"
                                                "abc");
    QTest::newRow("inner no-break space stays") << QByteArray(" a\xC2\xA0"
                                                              "b ")
                                                << QByteArray("a\xC2\xA0"
                                                              "b");
    // C0 A0 would decode to 20, the space, but a character is trimmed only in its shortest form,
    // so these bytes stay.
    QTest::newRow("overlong space stops the trim") << QByteArray("\xC0\xA0"
                                                                 "abc")
                                                   << QByteArray("\xC0\xA0"
                                                                 "abc");
    // The first space goes, then A0 ends the trim. The space behind it is now inside the text and
    // stays.
    QTest::newRow("lone byte A0 stops the trim")
        << QByteArray(" \xA0 abc") << QByteArray("\xA0 abc");
    // The last space is removed first. C2 is then left without a continuation byte, matches no
    // trimmed character, and shields the space before it.
    QTest::newRow("broken sequence stops the trim at the end")
        << QByteArray("abc \xC2 ") << QByteArray("abc \xC2");
    QTest::newRow("cut ellipsis stops the trim")
        << QByteArray("abc\xE2\x80") << QByteArray("abc\xE2\x80");
}

void tst_utf8::trim() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QCOMPARE(Bytes(std::string(UTF8Trim(text.toStdString()))), trimmed);
}

// Validity is stricter than the counting in length_data(): a well-shaped sequence must also be the
// shortest form of a code point up to U+10FFFF that is not a surrogate.
void tst_utf8::valid_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("cheval") << true;
    QTest::newRow("accents") << QByteArray("\xC3\xA9mail \xC5\x93il \xE2\x82\xAC") << true;
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << true;
    // E9 is "é" in Latin-1, but in UTF-8 it leads three bytes, and the "m" after it is no
    // continuation byte.
    QTest::newRow("Latin-1") << QByteArray("\xE9mail") << false;
    QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    QTest::newRow("cut short") << QByteArray("a\xC3") << false;
    QTest::newRow("overlong") << QByteArray("\xC0\xA0") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xA0") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    // F4 90 80 80 decodes to 110000, one past the last code point, so the limit after F4 falls on
    // the second byte: 8F passes and 90 does not.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("F8") << QByteArray("\xF8") << false;
    // The edges of the ranges: each first and last valid sequence, and the
    // forms just outside them.
    QTest::newRow("U+0080, C2 80") << QByteArray("\xC2\x80") << true;
    QTest::newRow("U+07FF, DF BF") << QByteArray("\xDF\xBF") << true;
    QTest::newRow("overlong C1 BF") << QByteArray("\xC1\xBF") << false;
    QTest::newRow("U+0800, E0 A0 80") << QByteArray("\xE0\xA0\x80") << true;
    // E0 9F BF decodes to 7FF, which already has the two-byte form DF BF. After E0 the second byte
    // must therefore be at least A0.
    QTest::newRow("overlong E0 9F BF") << QByteArray("\xE0\x9F\xBF") << false;
    QTest::newRow("U+D7FF, ED 9F BF") << QByteArray("\xED\x9F\xBF") << true;
    QTest::newRow("surrogate ED BF BF") << QByteArray("\xED\xBF\xBF") << false;
    QTest::newRow("U+E000, EE 80 80") << QByteArray("\xEE\x80\x80") << true;
    // U+FFFF is a noncharacter, yet its encoding is well formed, so it must pass.
    QTest::newRow("U+FFFF, EF BF BF") << QByteArray("\xEF\xBF\xBF") << true;
    QTest::newRow("U+10000, F0 90 80 80") << QByteArray("\xF0\x90\x80\x80") << true;
    QTest::newRow("overlong F0 80 80 80") << QByteArray("\xF0\x80\x80\x80") << false;
    // F0 8F BF BF decodes to FFFF, which fits in three bytes. The second byte after F0 must be at
    // least 90.
    QTest::newRow("overlong F0 8F BF BF") << QByteArray("\xF0\x8F\xBF\xBF") << false;
    QTest::newRow("U+10FFFF, F4 8F BF BF") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("F5 80 80 80") << QByteArray("\xF5\x80\x80\x80") << false;
    QTest::newRow("F6 80 80 80") << QByteArray("\xF6\x80\x80\x80") << false;
    QTest::newRow("F7 BF BF BF") << QByteArray("\xF7\xBF\xBF\xBF") << false;
    // A valid beginning must not settle the answer: the check has to go on to the bad bytes after
    // "ok ".
    QTest::newRow("F5 after valid text") << QByteArray("ok \xF5\x80\x80\x80") << false;
}

void tst_utf8::valid() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QCOMPARE(UTF8Valid(text.toStdString()), valid);
}

// This main runs the tests with a QCoreApplication, so no display is needed. The moc include after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_utf8)
#include "tst_utf8.moc"
