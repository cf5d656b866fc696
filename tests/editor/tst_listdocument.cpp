// The list document: a list loaded and written back without a change is the
// same bytes; a change keeps every line but the last ended, and its undo
// gives the bytes back.
#include "listcommands.h"
#include "listdocument.h"
#include "nounlines.h"

#include <QFile>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

// The file is opened without the Text flag, so its line ends arrive as they are on disk. A file
// that cannot be opened gives an empty string, which roundTrip() turns into a failure.
std::string ShippedList() {
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

// Builds lines that all end in LF, for tests where the line ends are not the point.
std::vector<TDocLine> Lines(std::initializer_list<const char*> aTexts) {
    std::vector<TDocLine> aLines;
    for (const char* sText : aTexts)
        aLines.push_back({sText, TLineEnd::LF});
    return aLines;
}

} // namespace

// Most tests follow one path: Load() takes bytes, Plan() works out a change, Replace() or a
// command on an undo stack applies it, and Bytes() gives the result. Comparing whole byte strings
// also catches damage outside the lines changed.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void newLinesTakeTheFirstLineEnd_data();
    void newLinesTakeTheFirstLineEnd();
    void changes_data();
    void changes();
    void signalsOfAChange();
    void everyLineButTheLastEnded();
    void headerLines_data();
    void headerLines();
};

void TestDocument::roundTrip_data() {
    QTest::addColumn<QByteArray>("data");
    const auto row = [](const char* sName, const std::string& s) {
        QTest::newRow(sName) << QByteArray::fromStdString(s);
    };
    const std::string sCheval = NounFileLine("cheval", 'L');
    const std::string sAil = NounFileLine("ail", 'i');
    row("shipped list", ShippedList());
    row("CRLF", "# c\r\n" + sCheval + "\r\n" + sAil + "\r\n");
    row("CR", "# c\r" + sCheval + "\r" + sAil + "\r");
    row("Ctrl-Z tail", sCheval + "\r\n" + sAil + "\r\n\x1A");
    // The literal is split after \x1A because the a of "ancien" would be taken as another hex
    // digit.
    row("Ctrl-Z and text after it", sCheval +
                                        "\n\x1A"
                                        "ancien texte\n" +
                                        sAil + "\n");
    row("byte-order mark", "\xEF\xBB\xBF" + sCheval + "\n" + sAil + "\n");
    row("free text after the code", NounFileLine("cheval", 'L', " chevaux, pas chevals\n") + sAil);
    row("comments between nouns", sCheval + "\n# les -ail\n\n#\n" + sAil + "\n# fin");
    row("no line end at the end", sCheval + "\n" + sAil);
    // The last of the three blank lines has another line end, so each line must remember its own
    // and not one for the whole list.
    row("blank lines only", "\n\n\r\n");
    row("empty", "");
    // E2 before a t, FF and FE are not valid UTF-8. The document must hand them back untouched and
    // not decode them.
    row("bytes that are not UTF-8", "g\xE2teau                        R\n\xFF\xFE\n");
}

void TestDocument::roundTrip() {
    QFETCH(QByteArray, data);
    // The shipped list was found.
    QVERIFY(!data.isEmpty() || QTest::currentDataTag() == QByteArray("empty"));
    TListDocument doc;
    doc.Load(data.toStdString());
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), data);
}

void TestDocument::newLinesTakeTheFirstLineEnd_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("after");
    // The first line ends in CRLF and the last in LF. The new line takes CRLF, so it is the first
    // that decides and not the nearest.
    QTest::newRow("CRLF") << QByteArray("# a\r\n# b\n") << QByteArray("# a\r\n# b\nx\r\n");
    QTest::newRow("CR") << QByteArray("# a\r") << QByteArray("# a\rx\r");
    // With no line end to copy, LF is used, and "# a" gains one too since it is no longer the last
    // line.
    QTest::newRow("none: LF") << QByteArray("# a") << QByteArray("# a\nx\n");
    QTest::newRow("empty: LF") << QByteArray() << QByteArray("x\n");
}

void TestDocument::newLinesTakeTheFirstLineEnd() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, after);
    TListDocument doc;
    doc.Load(data.toStdString());
    // A start equal to LineCount() with a count of 0 means an append. Plan() works out the change
    // and Replace() carries it out.
    doc.Replace(doc.Plan(doc.LineCount(), 0, {TDocLine{"x", doc.NewLineEnd()}}));
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), after);
}

// Each row reads: starting at "row", replace "count" lines with "lines". A count of 0 is an
// insertion, and an empty "lines" is a deletion.
void TestDocument::changes_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("after");
    const auto lines = [](std::initializer_list<const char*> a) {
        QStringList aList;
        for (const char* s : a)
            aList << QString::fromUtf8(s);
        return aList;
    };
    QTest::newRow("edit keeps the line end")
        << QByteArray("a\r\nb\r\nc") << 1 << 1 << lines({"B"}) << QByteArray("a\r\nB\r\nc");
    QTest::newRow("edit of a last line without end")
        << QByteArray("a\nb") << 1 << 1 << lines({"B"}) << QByteArray("a\nB");
    QTest::newRow("insert in the middle")
        << QByteArray("a\nc\n") << 1 << 0 << lines({"b"}) << QByteArray("a\nb\nc\n");
    // The appended c forces an LF onto b, a line outside the range replaced. The undo must take
    // that LF off again, which changes() checks against the first bytes.
    QTest::newRow("append after a last line without end")
        << QByteArray("a\nb") << 2 << 0 << lines({"c"}) << QByteArray("a\nb\nc\n");
    // Ctrl-Z and what follows it are not a line: the list counts two lines, so row 2 is its end,
    // and c goes in before the mark.
    QTest::newRow("append before a Ctrl-Z")
        << QByteArray("a\nb\x1A") << 2 << 0 << lines({"c"}) << QByteArray("a\nb\nc\n\x1A");
    QTest::newRow("delete the first line")
        << QByteArray("a\nb\nc\n") << 0 << 1 << lines({}) << QByteArray("b\nc\n");
    // The b that becomes last keeps the LF it had; a deletion does not strip it.
    QTest::newRow("delete the last line")
        << QByteArray("a\nb\nc") << 2 << 1 << lines({}) << QByteArray("a\nb\n");
    // The tail from Ctrl-Z on outlives the deletion of every line.
    QTest::newRow("delete everything")
        << QByteArray("a\nb\n\x1Az") << 0 << 2 << lines({}) << QByteArray("\x1Az");
    // Line ends belong to places, not to texts: b moves up and takes CRLF, a moves to the last
    // place and has none.
    QTest::newRow("replaced lines keep the ends of their places")
        << QByteArray("a\r\nb") << 0 << 2 << lines({"b", "a"}) << QByteArray("b\r\na");
    QTest::newRow("more lines than replaced")
        << QByteArray("a\nb\n") << 0 << 1 << lines({"x", "y", "z"}) << QByteArray("x\ny\nz\nb\n");
    QTest::newRow("fewer lines than replaced")
        << QByteArray("a\nb\nc\n") << 0 << 3 << lines({"x"}) << QByteArray("x\n");
}

void TestDocument::changes() {
    QFETCH(QByteArray, data);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, after);
    TListDocument doc;
    doc.Load(data.toStdString());
    std::vector<TDocLine> aNew;
    // For "more lines than replaced", count is 1: x takes the end of row 0, while y and z take
    // NewLineEnd(). The ends are read before the change, while row + k still points to the old
    // lines.
    for (int k = 0; k < int(lines.size()); ++k) {
        // A replaced line keeps its end; a new one takes the list's, as the
        // model gives it.
        const bool bReplacing = k < count;
        aNew.push_back({lines[k].toStdString(), bReplacing ? doc.End(row + k) : doc.NewLineEnd()});
    }
    QUndoStack stack;
    // push() runs the command's redo() at once, so the change is already made when the next line
    // checks it. The stack owns the command and is declared after the document the command refers
    // to, so it is destroyed first.
    stack.push(new TReplaceLinesCommand(doc, doc.Plan(row, count, aNew), QStringLiteral("test")));
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), after);
    stack.undo();
    // Going back to the exact bytes covers the line ends the change touched, and not just the
    // texts.
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), data);
    stack.redo();
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), after);
}

void TestDocument::signalsOfAChange() {
    // A change of one line for three is a change of the first and two lines
    // inserted after it, so that a model can follow with its own signals.
    TListDocument doc;
    doc.Load("a\nb\nc\n");
    // The spies are made after Load(), so they count nothing that loading may emit.
    QSignalSpy changed(&doc, &TListDocument::linesChanged);
    QSignalSpy inserted(&doc, &TListDocument::linesInserted);
    QSignalSpy removed(&doc, &TListDocument::linesRemoved);
    const std::uint64_t iBefore = doc.Revision();
    doc.Replace(doc.Plan(1, 1, Lines({"x", "y", "z"})));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QVariantList{1, 1}));
    QCOMPARE(inserted.count(), 1);
    // The pair is the first row and a count: rows 2 and 3 were inserted, so the second number is 2
    // and not the last row, 3.
    QCOMPARE(inserted.at(0), (QVariantList{2, 2}));
    QCOMPARE(removed.count(), 0);
    // Only a difference is asked of the revision, not a step of one.
    QVERIFY(doc.Revision() != iBefore);
    // The list is now a, x, y, z, c. Putting q for the first four changes row 0 and removes the
    // three lines from row 1 on, hence {1, 3}.
    doc.Replace(doc.Plan(0, 4, Lines({"q"})));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0), (QVariantList{1, 3}));
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), QByteArray("q\nc\n"));
}

// A line given without an end keeps none only where it is the file's last:
// anywhere else it would run into the next line when the list is written.
void TestDocument::everyLineButTheLastEnded() {
    TListDocument doc;
    doc.Load("a\r\nb\r\nc");
    const TDocLine unended{"x", TLineEnd::None};
    // Plan() settles the line ends itself and leaves the document as it is, so the next plan still
    // works on the same three lines.
    const TLinesChange first = doc.Plan(0, 1, {unended});
    QCOMPARE(first.New.size(), std::size_t(1));
    QCOMPARE(int(first.New[0].End), int(TLineEnd::CRLF));
    // The change reaches the end of the file. Its first line is now followed by another and gets
    // CRLF; its second is the file's last and may stay without an end.
    const TLinesChange last = doc.Plan(2, 1, {unended, unended});
    QCOMPARE(int(last.New[0].End), int(TLineEnd::CRLF));
    QCOMPARE(int(last.New[1].End), int(TLineEnd::None));
    doc.Replace(doc.Plan(1, 1, {unended, unended}));
    QCOMPARE(QByteArray::fromStdString(doc.Bytes()), QByteArray("a\r\nx\r\nx\r\nc"));
}

void TestDocument::headerLines_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("lines");
    const std::string sNoun = NounFileLine("chat", '-') + "\n";
    // The header stops after the last blank line above the first noun, so the comment right above
    // the noun belongs to the noun and not to the header.
    QTest::newRow("up to the last blank line")
        << QByteArray::fromStdString("# a\r\n\r\n# Noms réguliers\r\n" + sNoun) << 2;
    // With no blank line above the noun, all the comments before it are the header. The blank line
    // and the comment after the noun do not count.
    QTest::newRow("comments only before the noun")
        << QByteArray::fromStdString("# a\n# b\n" + sNoun + "\n# c\n") << 2;
    // A word with no code still ends the header; otherwise the blank line after "bijou" would
    // lengthen it to four lines.
    QTest::newRow("a short line is a noun") << QByteArray("# a\n\nbijou\n\n") << 2;
    // Without a noun the whole list is header, and the blank line does not cut it: three lines and
    // not two.
    QTest::newRow("no noun") << QByteArray("# a\n\n# b") << 3;
    QTest::newRow("noun first") << QByteArray::fromStdString(sNoun + "# a\n") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

// As many lines as the header's bytes hold.
void TestDocument::headerLines() {
    QFETCH(QByteArray, data);
    QFETCH(int, lines);
    TListDocument doc;
    doc.Load(data.toStdString());
    // The count from the document and the bytes from ListHeader() must agree on where the header
    // ends. Rebuilding the text with its line ends shows a difference of even one line.
    QCOMPARE(doc.HeaderLineCount(), lines);
    std::string sHeader;
    for (const TDocLine& line : doc.Lines(0, lines))
        sHeader += line.Text + std::string(LineEndBytes(line.End));
    QCOMPARE(sHeader, std::string(ListHeader(data.toStdString())));
}

// No application object is needed: the signals are received by direct calls in the same thread,
// without an event loop.
QTEST_APPLESS_MAIN(TestDocument)
#include "tst_listdocument.moc"
